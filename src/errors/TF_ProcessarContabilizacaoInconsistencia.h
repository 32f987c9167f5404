#pragma once

#include "framework/TF_Single_Form5.h"
#include "platform/report/ReportDocument.h"

#include <memory>

class RelatorioInconsistencias;
class QToolButton;

namespace db {
class Query;
}
namespace ui {
class DataGrid;
class DatasetModel;
}

// The accounting inconsistencies of an operation the on-line accounting
// refused, listed and printable. Opened only by the error form.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *owner = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    db::Query *Q_Inconsistencia = nullptr;
    ui::DatasetModel *DS_Inconsistencia = nullptr;
    ui::DataGrid *cxGrid1 = nullptr;
    QToolButton *B_Imprime = nullptr;

    // Printed in the report's header.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // The report's pages, as the printer gets them.
    report::ReportDocument PreparaRelatorio();

protected:
    void retranslateUi() override;

private:
    void FormCreate();
    void B_ImprimeClick();
    void RelatorioBeforePrint();

    std::unique_ptr<RelatorioInconsistencias> m_relatorio;
};

extern TF_ProcessarContabilizacaoInconsistencia *F_ProcessarContabilizacaoInconsistencia;
