#pragma once

#include "framework/FilterCriterion.h"
#include "framework/TFilter5.h"

#include <QList>
#include <QString>

class QLabel;
class QTableView;
class QToolButton;

namespace db {
class Query;
}

namespace framework {
class CriteriaDelegate;
class CriteriaModel;
}

// The criterion table of the variant-5 lists ("Filtro"): rows of field,
// operator, values and connector. "&OK" rewrites the list's own WHERE part
// between its marker lines, tries it with an always-false condition and
// reopens the list.
//
// How a list uses it, for one call:
//
//     TF_FiltroGlobal2 dialog(listForm);
//     dialog.setCriterios(rememberedRows);
//     dialog.Filtro(query);
//     if (dialog.OK)
//         rememberedRows = dialog.criterios();
//
// The statement keeps its lines up to its last "/* Clausula WHERE */" line
// and from its last "/* Clausula ORDER BY */" line (neither counts on the
// first line); in between go the marker, "WHERE " and one line per row:
//
//     /* Clausula WHERE */
//     WHERE
//       "descricao" LIKE :FILTRO_1
//     OR  "codigo" IN (:FILTRO_2, :FILTRO_3)
//
// Each value is a bound parameter (:FILTRO_k, a number the list's own
// parameters use is skipped) typed by its field: a number read as typed
// ("1.234,56" or "1234.56"), a date as dd/mm/yyyy. The list's own parameters
// keep their values by name. A statement whose lines before the marker have
// a WHERE of their own keeps it and gets "AND (" rows ")" instead: a fixed
// condition of a list goes before the marker, in parentheses when it has OR.
// A bad date shows "Data Inválida!"; any other refusal, or a failed try,
// "Erro no Critério de Seleção!", and the list stays as it was.
class TF_FiltroGlobal2 : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget *owner = nullptr);

    void Filtro(db::Query &MTable);

    void setCriterios(const QList<framework::CriterioFiltro> &rows);
    QList<framework::CriterioFiltro> criterios() const;

    // The first field's name; a new row takes it.
    QString CampoDefault;
    // The last Filtro applied a new statement.
    bool OK = false;

    QLabel *Label1 = nullptr; // "Critério de Seleção"
    QToolButton *nbInsert = nullptr;
    QToolButton *nbDelete = nullptr;
    QTableView *DBCtrlGrid1 = nullptr;

protected:
    void retranslateUi() override;

private:
    void insertRow();
    void deleteRow();
    void apply(db::Query &MTable, const QList<framework::FilterField> &fields);

    framework::CriteriaModel *m_model = nullptr;
    framework::CriteriaDelegate *m_delegate = nullptr;
};
