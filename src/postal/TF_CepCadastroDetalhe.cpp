#include "postal/TF_CepCadastroDetalhe.h"

#include "common/Comum.h"
#include "framework/LookupField.h"
#include "framework/TF_PesquisaGlobal2.h"
#include "platform/db/Query.h"
#include "platform/ui/DBEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

TF_CepCadastroDetalhe::TF_CepCadastroDetalhe(QWidget *owner, db::DataSource *source) : TF_DetailGrid2(owner)
{
    setObjectName(QStringLiteral("F_CepCadastroDetalhe"));
    const auto edit = [&](const char *name, const char *field) {
        auto *e = new ui::DBEdit(clientArea());
        e->setObjectName(QLatin1String(name));
        e->setDataSource(source, QLatin1String(field));
        return e;
    };
    DBEdit1 = edit("DBEdit1", "CEP");
    DBEdit1->setMaximumWidth(90);
    DBEdit2 = edit("DBEdit2", "LOGRADOURO");
    DBEdit2->setMaxLength(100);
    DBEdit3 = edit("DBEdit3", "CODIGO_CIDADE");
    DBEdit3->setMaximumWidth(90);
    DBEdit3->setOnExit([this] { DBEdit3Exit(); });
    DBEdit4 = edit("DBEdit4", "CIDADE");
    DBEdit4->setReadOnly(true);
    DBEdit4->setFocusPolicy(Qt::NoFocus);
    b_cep = new QToolButton(clientArea());
    b_cep->setObjectName(QStringLiteral("b_cep"));
    b_cep->setText(QStringLiteral("..."));
    b_cep->setFocusPolicy(Qt::NoFocus);
    onClick(b_cep, [this] { b_cepClick(); });
    framework::pressWithF3(DBEdit3, b_cep);

    Label1 = new QLabel(clientArea());
    Label2 = new QLabel(clientArea());
    Label3 = new QLabel(clientArea());
    Label1->setBuddy(DBEdit1);
    Label2->setBuddy(DBEdit2);
    Label3->setBuddy(DBEdit3);
    auto *grid = new QGridLayout(clientArea());
    grid->setContentsMargins(12, 12, 12, 12);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(DBEdit1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(DBEdit2, 1, 1, 1, 3);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(DBEdit3, 2, 1);
    grid->addWidget(b_cep, 2, 2);
    grid->addWidget(DBEdit4, 2, 3);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(3, 1);
    resize(520, 180);
    TF_CepCadastroDetalhe::retranslateUi();
}

void TF_CepCadastroDetalhe::retranslateUi()
{
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Cep"));
    Label1->setText(tr("Cep"));
    Label2->setText(tr("Logradouro"));
    Label3->setText(tr("Cidade"));
    b_cep->setToolTip(tr("Pesquisa a cidade (F3)"));
}

void TF_CepCadastroDetalhe::FormShow()
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow();
}

void TF_CepCadastroDetalhe::b_cepClick()
{
    DBEdit3->setFocus();
    const QVariant code = F_PesquisaGlobal2->Open(
        QStringLiteral("select id_cidade \"Código\", descricao \"Descrição\", uf \"UF\" from kavra_fin.cidade"), 1, 2, 1,
        pgWordSearch);
    if (code.isNull())
        return;
    db::Query &q = *MainTable;
    if (q.state() == db::DataSetState::Browse)
        q.edit();
    q.fieldByName(QStringLiteral("CODIGO_CIDADE")).setValue(code);
    DBEdit3Exit();
}

void TF_CepCadastroDetalhe::DBEdit3Exit()
{
    // Also run when the box goes with the form, after the list's rows.
    if (!MainTable || !MainTable->active())
        return;
    db::Query &q = *MainTable;
    const db::Field &code = q.fieldByName(QStringLiteral("CODIGO_CIDADE"));
    const QVariant name = code.isNull() ? QVariant()
                                        : BuscaValor(QStringLiteral("KAVRA_FIN.CIDADE"), QStringLiteral("DESCRICAO"),
                                                     QStringLiteral("ID_CIDADE"), QString(), code.asString());
    db::Field &city = q.fieldByName(QStringLiteral("CIDADE"));
    if (city.value() == name)
        return;
    if (q.state() == db::DataSetState::Browse)
        q.edit();
    city.setValue(name);
}
