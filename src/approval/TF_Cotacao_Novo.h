#pragma once

#include "framework/TF_Single_Form.h"

#include <QColor>

class QFrame;
class QScrollArea;
class QVBoxLayout;

namespace db {
class DataSource;
class Query;
} // namespace db
namespace ui {
class DBText;
}

// "Cotação": the offers for the approval screen's current item in its
// order's purchase process, from the buyer's offers and from the suppliers'
// quotations alike, the winning ones first. One panel per offer; a click
// makes an offer current.
class TF_Cotacao_Novo : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Cotacao_Novo(QWidget *owner = nullptr);

    db::Query *Q_Proposta = nullptr;
    db::DataSource *DSQ_Proposta = nullptr;
    ui::DBText *DBText_Material = nullptr;
    QScrollArea *DBCtrlGrid1 = nullptr;

    // The panel of each offer, in the query's order.
    QList<QFrame *> panels() const { return m_panels; }

    static constexpr int panelWidth = 566;
    static constexpr int panelHeight = 211;
    // The current offer's panel (16119285).
    static QColor selectedColour() { return QColor(245, 245, 245); }

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    void FormShow();
    void Q_PropostaAfterOpen();

private:
    void buildPanels();
    QFrame *buildPanel(int row);
    void markCurrent();

    QWidget *m_panelHolder = nullptr;
    QVBoxLayout *m_panelLayout = nullptr;
    QList<QFrame *> m_panels;
    QList<QPair<QWidget *, const char *>> m_titles;
    class QLabel *m_materialCaption = nullptr;
};

extern TF_Cotacao_Novo *F_Cotacao_Novo;
