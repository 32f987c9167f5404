/*
 * Builds a colour key for purchase orders and their items out of small coloured squares with
 * captions. The constructor takes the colours from approval::orderStateColour and
 * approval::itemColour and keeps no copies, so a change in those functions shows here too. It
 * creates the labels empty and stores each with its source text in m_captions; retranslateUi then
 * fills them in, and can be run again for another language.
 */
#include "approval/TF_Aprovar_Compra_Legenda.h"

#include "approval/OrderColours.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

TF_Aprovar_Compra_Legenda *F_Aprovar_Compra_Legenda = nullptr;

namespace {

// The name must start with the six characters "Label_", and the caption must be a string literal,
// because m_captions keeps the pointer after the constructor's tables are gone.
struct Entry {
    const char *name;
    QColor colour;
    const char *caption;
};

} // namespace

TF_Aprovar_Compra_Legenda::TF_Aprovar_Compra_Legenda(QWidget *owner) : TF_Single_Form(owner)
{
    setObjectName(QStringLiteral("F_Aprovar_Compra_Legenda"));
    using approval::OrderState;
    const QColor black = approval::orderStateColour(OrderState::Awaiting);
    const QColor red = approval::orderStateColour(OrderState::NotApproved);
    const Entry orders[] = {
        {"Label_Aguardando", black, QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Legenda", "Aguardando Aprovação")},
        {"Label_Em_Aprovacao", approval::orderStateColour(OrderState::InApproval),
         QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Legenda", "Em Aprovação")},
        {"Label_Itens_Nao_Aprovado", approval::orderStateColour(OrderState::InApprovalRejectedItems),
         QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Legenda", "Em Aprovação com Itens Não Aprovado")},
        {"Label_Ordem_Nao_Aprovado", red, QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Legenda", "Não Aprovado")},
    };
    const Entry items[] = {
        {"Label_Item_Aprovado", approval::itemColour(1), QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Legenda", "Aprovado")},
        {"Label_Item_Nao_Aprovado", approval::itemColour(0), QT_TRANSLATE_NOOP("TF_Aprovar_Compra_Legenda", "Não Aprovado")},
    };

    auto *layout = new QVBoxLayout(clientArea());
    const auto frame = [&](const char *name, const auto &entries) {
        auto *box = new QGroupBox(clientArea());
        box->setObjectName(QLatin1String(name));
        auto *grid = new QGridLayout(box);
        int row = 0;
        for (const Entry &e : entries) {
            auto *square = new QFrame(box);
            // Dropping the first six characters turns Label_Item_Aprovado into
            // Shape_Item_Aprovado, so square and label share a suffix.
            square->setObjectName(QStringLiteral("Shape_%1").arg(QLatin1String(e.name).mid(6)));
            square->setFixedSize(16, 16);
            // Without the automatic fill the frame would not paint its Window colour and the
            // square would stay blank.
            square->setAutoFillBackground(true);
            QPalette p = square->palette();
            p.setColor(QPalette::Window, e.colour);
            square->setPalette(p);
            auto *label = new QLabel(box);
            label->setObjectName(QLatin1String(e.name));
            m_captions << qMakePair(label, e.caption);
            grid->addWidget(square, row, 0);
            grid->addWidget(label, row, 1);
            ++row;
        }
        grid->setColumnStretch(1, 1);
        layout->addWidget(box);
        return box;
    };
    GroupBox_Ordem = frame("GroupBox_Ordem", orders);
    GroupBox_Itens = frame("GroupBox_Itens", items);
    layout->addStretch();
    resize(300, 260);
    // Has to come last, since retranslateUi uses both group boxes.
    retranslateUi();
}

void TF_Aprovar_Compra_Legenda::retranslateUi()
{
    TF_Single_Form::retranslateUi();
    setWindowTitle(tr("Legenda"));
    GroupBox_Ordem->setTitle(tr("Ordem de Compra"));
    GroupBox_Itens->setTitle(tr("Itens da Compra"));
    // The context string must match the one in the QT_TRANSLATE_NOOP marks, or the lookup falls
    // back to the source text.
    for (const auto &[label, text] : std::as_const(m_captions))
        label->setText(QCoreApplication::translate("TF_Aprovar_Compra_Legenda", text));
}
