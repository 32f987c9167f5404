#include "tables/TF_Unidade_Medida_Detalhe.h"

#include "common/Comum.h"
#include "framework/LookupField.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/DBText.h"
#include "platform/ui/MessageService.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace {

const QString cteField = QStringLiteral("UNIDADE_MEDIDA_CTE");
const QString cteDescriptionField = QStringLiteral("DESCRICAO_UNIDADE_CTE");

// Writes a value only when it differs, so that merely passing through a box
// leaves the record unchanged.
void setIfChanged(db::Query &q, const QString &field, const QVariant &value)
{
    db::Field &f = q.fieldByName(field);
    if (f.value() == value || (f.isNull() && value.isNull()))
        return;
    if (q.state() == db::DataSetState::Browse)
        q.edit();
    f.setValue(value);
}

} // namespace

TF_Unidade_Medida_Detalhe::TF_Unidade_Medida_Detalhe(QWidget *owner, db::DataSource *source) : TF_DetailGrid2(owner)
{
    setObjectName(QStringLiteral("F_Unidade_Medida_Detalhe"));
    const auto edit = [&](const char *name, const char *field, int maxLength) {
        auto *e = new ui::DBEdit(clientArea());
        e->setObjectName(QLatin1String(name));
        e->setDataSource(source, QLatin1String(field));
        e->setMaxLength(maxLength);
        return e;
    };
    DBEdit2 = edit("DBEdit2", "CODIGO_UNIDADE_MEDIDA", 6);
    DBEdit2->setCharCase(ui::TextEdit::CharCase::Upper);
    DBEdit2->setMaximumWidth(80);
    DBEdit3 = edit("DBEdit3", "DESCRICAO", 60);

    cxDBRadioGroup1 = new ui::DBRadioGroup(clientArea());
    cxDBRadioGroup1->setObjectName(QStringLiteral("cxDBRadioGroup1"));
    cxDBRadioGroup1->setItems({QString(), QString()}, {QStringLiteral("I"), QStringLiteral("D")});
    cxDBRadioGroup1->setColumns(2);
    cxDBRadioGroup1->setDataSource(source, QStringLiteral("FATOR"));

    DBUnidMedCte = edit("DBUnidMedCte", "UNIDADE_MEDIDA_CTE", 2);
    DBUnidMedCte->setMaximumWidth(50);
    DBUnidMedCte->setOnExit([this] { DBUnidMedCteExit(); });
    b_unidadeCTE = new QToolButton(clientArea());
    b_unidadeCTE->setObjectName(QStringLiteral("b_unidadeCTE"));
    b_unidadeCTE->setText(QStringLiteral("..."));
    b_unidadeCTE->setFocusPolicy(Qt::NoFocus);
    onClick(b_unidadeCTE, [this] { b_unidadeCTEClick(); });
    framework::pressWithF3(DBUnidMedCte, b_unidadeCTE);
    DBText1 = new ui::DBText(clientArea());
    DBText1->setObjectName(QStringLiteral("DBText1"));
    DBText1->setDataSource(source, cteDescriptionField);

    Label1 = new QLabel(clientArea());
    Label2 = new QLabel(clientArea());
    Label3 = new QLabel(clientArea());
    Label1->setBuddy(DBEdit2);
    Label2->setBuddy(DBEdit3);
    Label3->setBuddy(DBUnidMedCte);
    auto *grid = new QGridLayout(clientArea());
    grid->setContentsMargins(12, 12, 12, 12);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(DBEdit2, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(DBEdit3, 1, 1, 1, 3);
    grid->addWidget(cxDBRadioGroup1, 2, 0, 1, 4);
    grid->addWidget(Label3, 3, 0);
    grid->addWidget(DBUnidMedCte, 3, 1);
    grid->addWidget(b_unidadeCTE, 3, 2);
    grid->addWidget(DBText1, 3, 3);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(4, 1);
    resize(480, 220);
    TF_Unidade_Medida_Detalhe::retranslateUi();
}

void TF_Unidade_Medida_Detalhe::retranslateUi()
{
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhe de Unidade de Medida"));
    Label1->setText(tr("Sigla"));
    Label2->setText(tr("Descrição"));
    Label3->setText(tr("Unidade Medida CTe"));
    cxDBRadioGroup1->setTitle(tr("Fator"));
    cxDBRadioGroup1->setItemCaption(0, tr("Inteiro"));
    cxDBRadioGroup1->setItemCaption(1, tr("Decimal"));
    b_unidadeCTE->setToolTip(tr("Pesquisa a unidade de medida do CTe (F3)"));
}

void TF_Unidade_Medida_Detalhe::FormShow()
{
    FirstTabField = DBEdit2;
    TF_DetailGrid2::FormShow();
}

void TF_Unidade_Medida_Detalhe::b_unidadeCTEClick()
{
    DBUnidMedCte->setFocus();
    const QVariant code = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG# 9111*/ U.CODIGO_UNIDADE_MEDIDA \"Código\", U.DESCRICAO \"Descrição\"\n"
                       "  FROM KAVRA_FIS.V_CTE_UNIDADE_MEDIDA U\n"
                       " ORDER BY U.DESCRICAO"),
        1, 2, 3, pgWordSearch, QString());
    if (code.isNull())
        return;
    setIfChanged(*MainTable, cteField, code.toString());
    DBUnidMedCte->setFocus();
    DBUnidMedCteExit();
}

void TF_Unidade_Medida_Detalhe::DBUnidMedCteExit()
{
    // Also run when the box goes with the form, after the list's rows.
    if (!MainTable || !MainTable->active())
        return;
    db::Query &q = *MainTable;
    const db::Field &code = q.fieldByName(cteField);
    if (code.asString().isEmpty()) {
        setIfChanged(q, cteField, QVariant());
        setIfChanged(q, cteDescriptionField, QVariant());
        return;
    }
    const QVariant description = BuscaValor(QStringLiteral("KAVRA_FIS.V_CTE_UNIDADE_MEDIDA U"),
                                            QStringLiteral("U.DESCRICAO"), QStringLiteral("U.CODIGO_UNIDADE_MEDIDA"),
                                            QString(), code.asString());
    if (!description.isNull()) {
        setIfChanged(q, cteDescriptionField, description);
        return;
    }
    // The description goes with the code, so that none stays beside an empty box.
    setIfChanged(q, cteField, QVariant());
    setIfChanged(q, cteDescriptionField, QVariant());
    ui::MessageService::messageDlg(tr("ATENÇÃO! Unidade Medida não localizada, por favor verifique!"),
                                   ui::MessageKind::Warning, ui::MessageButtons::Ok, this);
}
