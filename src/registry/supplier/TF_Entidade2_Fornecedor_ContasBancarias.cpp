/*
 * Edits one bank account row through data-bound controls that share the supplier screen's data
 * source, so that screen must be open first. The constructor binds and places the controls,
 * retranslateUi gives them their captions, and FormShow fits the mask and the third-party rule to
 * the row shown. A supplier or bank code, typed or picked from a search list, is looked up when
 * its box is left, and the results reach MainTable through define. The supplier lookup finishes
 * with the mask and bank steps, which read what it has just written.
 */
#include "registry/supplier/TF_Entidade2_Fornecedor_ContasBancarias.h"

#include "registry/BotaoLista.h"

#include "common/Comum.h"
#include "framework/LookupField.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "platform/core/Error.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/DBText.h"
#include "platform/ui/MessageService.h"
#include "registry/supplier/TF_Entidade2_Fornecedor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <memory>

namespace {

// Throws instead of returning null, so the constructor can bind its controls to the result without
// checking it.
db::DataSource *fonte()
{
    if (!F_Entidade2_Fornecedor)
        throw core::Error(TF_Entidade2_Fornecedor_ContasBancarias::tr("A tela do fornecedor não está aberta."));
    return F_Entidade2_Fornecedor->DsContaCorrenteEntidade;
}

// The module's pick list of the later generation; a screen opened alone makes its own.
QVariant pesquisa5(QWidget *owner, const QString &sql)
{
    // Empty unless a dialog has to be made here; when it is, it lives until the return below has
    // produced its result.
    std::unique_ptr<TF_PesquisaGlobal5> propria;
    TF_PesquisaGlobal5 *dialogo = F_PesquisaGlobal5;
    if (!dialogo) {
        propria = std::make_unique<TF_PesquisaGlobal5>(owner);
        dialogo = propria.get();
    }
    // A null result means nothing was chosen; both callers test for it and leave the row as it
    // was.
    return dialogo->Open(sql, 1, 2, 1, pgWordSearch, QString());
}

} // namespace

TF_Entidade2_Fornecedor_ContasBancarias::TF_Entidade2_Fornecedor_ContasBancarias(QWidget *owner) : TF_DetailGrid5(owner)
{
    setObjectName(QStringLiteral("F_Entidade2_Fornecedor_ContasBancarias"));
    // Taken before any control is made: if the supplier screen is not open, the constructor fails
    // here with nothing half bound.
    db::DataSource *ds = fonte();
    QWidget *area = clientArea();
    // A maxLength or width of 0 sets no limit, as for edtCnpjCpf (no length) and DBEdit6 (no
    // width).
    const auto edit = [ds, area](const char *name, const char *field, int maxLength, int width) {
        auto *e = new ui::DBEdit(area);
        e->setObjectName(QLatin1String(name));
        e->setDataSource(ds, QLatin1String(field));
        if (maxLength > 0)
            e->setMaxLength(maxLength);
        if (width > 0)
            e->setMaximumWidth(width);
        return e;
    };
    const auto texto = [ds, area](const char *name, const char *field) {
        auto *t = new ui::DBText(area);
        t->setObjectName(QLatin1String(name));
        t->setDataSource(ds, QLatin1String(field));
        t->setMinimumWidth(240);
        return t;
    };
    // The values are what the field stores, and their position is the button's index. Captions
    // start blank, one per value, and retranslateUi fills them by that index.
    const auto radio = [ds, area](const char *name, const char *field, const QVariantList &values) {
        auto *g = new ui::DBRadioGroup(area);
        g->setObjectName(QLatin1String(name));
        QStringList vazias;
        for (int i = 0; i < values.size(); ++i)
            vazias << QString();
        g->setItems(vazias, values);
        // As many columns as values puts the buttons side by side in one row.
        g->setColumns(int(values.size()));
        g->setDataSource(ds, QLatin1String(field));
        return g;
    };
    const auto rotulo = [area](QWidget *buddy) {
        auto *l = new QLabel(area);
        l->setBuddy(buddy);
        return l;
    };

    Q_Aux = new db::Query(this);
    Q_Aux->setObjectName(QStringLiteral("Q_Aux"));
    // Picks one of two mask columns by person type: 'J' reads MASCARA_CNPJ and 'F' reads
    // MASCARA_CPF. The cast gives the bare parameter a type for the comparison.
    Q_Aux->setSql(QStringList{
        QStringLiteral("SELECT CASE CAST(:TIPO_ENTIDADE AS VARCHAR(1)) WHEN 'J' THEN C.MASCARA_CNPJ "
                       "WHEN 'F' THEN C.MASCARA_CPF END MASCARA"),
        QStringLiteral("  FROM KAVRA.CONFIG_KAVRA C")});

    chkTerceiro = new ui::DBCheckBox(area);
    chkTerceiro->setObjectName(QStringLiteral("chkTerceiro"));
    // A ticked box stores 1 and an unticked one 0.
    chkTerceiro->setValues(1, 0);
    chkTerceiro->setDataSource(ds, QStringLiteral("BENEFICIARIO_TERCEIRO"));
    edtFavorecido = edit("edtFavorecido", "CODIGO_FORNECEDOR", 10, 100);
    btnFavorecido = registry::novoBotaoBusca(area, "btnFavorecido");
    dbtFavorecido = texto("dbtFavorecido", "RAZAO_FAVORECIDO");
    DBEdit6 = edit("DBEdit6", "NOME", 100, 0);
    DBEdit6->setCharCase(ui::TextEdit::CharCase::Upper);
    // The order fixes the indexes: 0 is J and 1 is F. setarMascara and retranslateUi test these
    // indexes, so reordering the values means changing both.
    rdgTipo = radio("rdgTipo", "TIPO_PESSOA_FAVORECIDO", {QStringLiteral("J"), QStringLiteral("F")});
    Label9 = new QLabel(area);
    Label9->setObjectName(QStringLiteral("Label9"));
    // No length limit is set here; the input's shape comes from the mask that setarMascara puts on
    // the field.
    edtCnpjCpf = edit("edtCnpjCpf", "CNPJ_CPF_FAVORECIDO", 0, 180);
    Label9->setBuddy(edtCnpjCpf);
    DBEdit1 = edit("DBEdit1", "CODIGO_BANCO", 3, 60);
    b_pesquisaBanco = registry::novoBotaoBusca(area, "b_pesquisaBanco");
    dbtNomeBanco = texto("dbtNomeBanco", "NOME_BANCO");
    dbeAgencia = edit("dbeAgencia", "AGENCIA", 10, 100);
    dbeDigitoAgencia = edit("dbeDigitoAgencia", "DIGITO_AGENCIA", 2, 40);
    dbeConta = edit("dbeConta", "CONTA", 20, 160);
    dbeDigitoConta = edit("dbeDigitoConta", "DIGITO_CONTA", 2, 40);
    // Index 0 stores 1 and index 1 stores 2; the captions in retranslateUi follow the same order.
    rdgTipoFavorecido = radio("rdgTipoFavorecido", "TIPO_CONTA", {1, 2});
    rdgAtiva = radio("rdgAtiva", "ATIVA", {1, 0});

    lblFavorecido = rotulo(edtFavorecido);
    lblRazao = rotulo(DBEdit6);
    lblBanco = rotulo(DBEdit1);
    lblAgencia = rotulo(dbeAgencia);
    lblDigitoAgencia = rotulo(dbeDigitoAgencia);
    lblConta = rotulo(dbeConta);
    lblDigitoConta = rotulo(dbeDigitoConta);

    auto *grid = new QGridLayout(area);
    grid->setContentsMargins(12, 12, 12, 12);
    // row advances with the last item placed on each line, so a label and its control share a row
    // and a new pair can be inserted without renumbering.
    int row = 0;
    grid->addWidget(chkTerceiro, row++, 1);
    grid->addWidget(lblFavorecido, row, 0);
    grid->addLayout(registry::linhaDeBotoes({edtFavorecido, btnFavorecido, dbtFavorecido}), row++, 1);
    grid->addWidget(lblRazao, row, 0);
    grid->addWidget(DBEdit6, row++, 1);
    grid->addWidget(rdgTipo, row++, 0, 1, 2);
    grid->addWidget(Label9, row, 0);
    grid->addWidget(edtCnpjCpf, row++, 1);
    grid->addWidget(lblBanco, row, 0);
    grid->addLayout(registry::linhaDeBotoes({DBEdit1, b_pesquisaBanco, dbtNomeBanco}), row++, 1);
    grid->addWidget(lblAgencia, row, 0);
    grid->addLayout(registry::linhaDeBotoes({dbeAgencia, lblDigitoAgencia, dbeDigitoAgencia}), row++, 1);
    grid->addWidget(lblConta, row, 0);
    grid->addLayout(registry::linhaDeBotoes({dbeConta, lblDigitoConta, dbeDigitoConta}), row++, 1);
    grid->addWidget(rdgTipoFavorecido, row++, 0, 1, 2);
    grid->addWidget(rdgAtiva, row++, 0, 1, 2);
    // The empty row after the last control takes the spare height and keeps the controls together
    // at the top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);

    onClick(btnFavorecido, [this] { btnFavorecidoClick(); });
    onClick(b_pesquisaBanco, [this] { b_pesquisaBancoClick(); });
    framework::pressWithF3(edtFavorecido, btnFavorecido);
    framework::pressWithF3(DBEdit1, b_pesquisaBanco);
    // Leaving a code box runs its lookup, which also serves codes typed by hand and not picked
    // from the list.
    edtFavorecido->setOnExit([this] { FavorecidoExit(); });
    DBEdit1->setOnExit([this] { BancoExit(); });
    // The check box writes its value first (its own connection), then the rule runs.
    connect(chkTerceiro, &QCheckBox::clicked, this, [this] { ui::guard([this] { regraFavorecido(); }); });
    connect(rdgTipo, &ui::DBRadioGroup::itemClicked, this, [this] { ui::guard([this] { setarMascara(); }); });
    resize(560, 470);
    // Comes last because it uses all the controls made above. The class name is written out
    // because a virtual call inside a constructor does not reach a derived class.
    TF_Entidade2_Fornecedor_ContasBancarias::retranslateUi();
}

void TF_Entidade2_Fornecedor_ContasBancarias::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Contas Bancárias"));
    chkTerceiro->setText(tr("Terceiro(Favorecido)"));
    lblFavorecido->setText(tr("Favorecido"));
    lblRazao->setText(tr("Razão"));
    rdgTipo->setTitle(tr("Tipo Favorecido"));
    rdgTipo->setItemCaption(0, tr("Pessoa Jurídica"));
    rdgTipo->setItemCaption(1, tr("Pessoa Física"));
    // With no person type chosen the index is -1, and the caption falls to CNPJ.
    Label9->setText(rdgTipo->itemIndex() == 1 ? tr("CPF") : tr("CNPJ"));
    lblBanco->setText(tr("Banco"));
    lblAgencia->setText(tr("Agência"));
    lblDigitoAgencia->setText(tr("Dígito"));
    lblConta->setText(tr("Conta"));
    lblDigitoConta->setText(tr("Dígito"));
    rdgTipoFavorecido->setTitle(tr("Tipo"));
    rdgTipoFavorecido->setItemCaption(0, tr("Conta Corrente"));
    rdgTipoFavorecido->setItemCaption(1, tr("Conta Poupança"));
    rdgAtiva->setTitle(tr("Ativa"));
    rdgAtiva->setItemCaption(0, tr("Sim"));
    rdgAtiva->setItemCaption(1, tr("Não"));
    btnFavorecido->setToolTip(tr("Pesquisa Favorecido"));
    b_pesquisaBanco->setToolTip(tr("Pesquisa Banco"));
}

// For code that cannot go on without the row; it throws when MainTable is not set, whereas
// editando just answers false.
db::Query &TF_Entidade2_Fornecedor_ContasBancarias::conta() const
{
    if (!MainTable)
        throw core::Error(tr("%1: o formulário não recebeu a tabela do registro.").arg(objectName()));
    return *MainTable;
}

bool TF_Entidade2_Fornecedor_ContasBancarias::editando() const
{
    return MainTable && (MainTable->state() == db::DataSetState::Edit || MainTable->state() == db::DataSetState::Insert);
}

// Writes a field only when the value differs, so repeating a rule on an unchanged row neither
// marks it as changed nor starts an edit.
void TF_Entidade2_Fornecedor_ContasBancarias::define(const char *field, const QVariant &value)
{
    db::Query &q = conta();
    db::Field &f = q.fieldByName(QLatin1String(field));
    // Equal means both null or both with the same text, so a numeric field holding 341 matches a
    // value of 341 of another numeric type.
    if ((f.isNull() && value.isNull()) || (!f.isNull() && !value.isNull() && f.asString() == value.toString()))
        return;
    // A row being browsed is put into edit first; one already in edit or insert is written
    // directly.
    if (q.state() == db::DataSetState::Browse)
        q.edit();
    f.setValue(value);
}

void TF_Entidade2_Fornecedor_ContasBancarias::FormShow()
{
    TF_DetailGrid5::FormShow();
    // Once the row is on screen its person type decides the mask. Neither this step nor the next
    // writes field values while the row is only being browsed.
    setarMascara();
    regraFavorecido();
}

void TF_Entidade2_Fornecedor_ContasBancarias::setarMascara()
{
    const int tipo = rdgTipo->itemIndex();
    // With no type chosen, the caption and the mask stay as they are.
    if (tipo < 0)
        return;
    Label9->setText(tipo == 0 ? tr("CNPJ") : tr("CPF"));
    Q_Aux->close();
    Q_Aux->paramByName(QStringLiteral("TIPO_ENTIDADE")).setAsString(tipo == 0 ? QStringLiteral("J") : QStringLiteral("F"));
    Q_Aux->open();
    // Without a configuration row the mask is empty.
    const QString mascara = Q_Aux->isEmpty() ? QString() : Q_Aux->fieldByName(QStringLiteral("MASCARA")).asString();
    Q_Aux->close();
    // The mask belongs to the field and not to the edit box, so MainTable must be set by now or
    // conta throws.
    conta().fieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).setEditMask(mascara);
}

void TF_Entidade2_Fornecedor_ContasBancarias::regraFavorecido()
{
    const bool terceiro = chkTerceiro->isChecked();
    // Unticking drops the link to the other supplier but keeps the name, document and bank data.
    // The editando test stops the mere opening of a row from changing it.
    if (!terceiro && editando())
        for (const char *campo : {"ID_ENTIDADE_FAVORECIDO", "RAZAO_FAVORECIDO", "CODIGO_FORNECEDOR"})
            define(campo, QVariant());
    // For a third party, the name and document come from that supplier's record, so they cannot be
    // typed over; the person type is locked below for the same reason.
    for (ui::DBEdit *e : {DBEdit6, edtCnpjCpf}) {
        e->setReadOnly(terceiro);
        // Read-only in the button face's colour, editable in the window's.
        QPalette cores = e->palette();
        cores.setColor(QPalette::Base, palette().color(terceiro ? QPalette::Button : QPalette::Base));
        e->setPalette(cores);
    }
    rdgTipo->setEnabled(!terceiro);
    edtFavorecido->setEnabled(terceiro);
    btnFavorecido->setEnabled(terceiro);
}

void TF_Entidade2_Fornecedor_ContasBancarias::btnFavorecidoClick()
{
    edtFavorecido->setFocus();
    const QVariant codigo = pesquisa5(
        this, QStringLiteral("SELECT F.CODIGO_FORNECEDOR \"%1\", F.RAZAO_SOCIAL \"%2\"\n"
                             "  FROM KAVRA_MAT.FORNECEDOR F\n"
                             " WHERE F.SITUACAO = 'A'\n"
                             " ORDER BY F.CODIGO_FORNECEDOR")
                  .arg(tr("Código"), tr("Razão Social")));
    if (codigo.isNull())
        return;
    // On a browsed row this starts the edit when the code differs, and FavorecidoExit below does
    // nothing unless the row is being edited.
    define("CODIGO_FORNECEDOR", codigo.toLongLong());
    edtFavorecido->setFocus();
    // Runs the lookup at once, so the supplier's data show without waiting for the box to be left.
    FavorecidoExit();
}

void TF_Entidade2_Fornecedor_ContasBancarias::FavorecidoExit()
{
    if (!editando())
        return;
    db::Query &q = conta();
    const QVariant codigo = q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value();
    // An empty or zero code means no favoured supplier: the three link fields are cleared and the
    // bank data stay.
    if (codigo.isNull() || q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asInteger() == 0) {
        for (const char *campo : {"CODIGO_FORNECEDOR", "ID_ENTIDADE_FAVORECIDO", "RAZAO_FAVORECIDO"})
            define(campo, QVariant());
        return;
    }
    // The condition on SITUACAO leaves out inactive suppliers, so an inactive code ends in the
    // same branch as an unknown one.
    const std::unique_ptr<db::Params> fornecedor = BuscaRegistro(
        QStringLiteral("KAVRA_MAT.FORNECEDOR"),
        QStringLiteral("ID_ENTIDADE, RAZAO_SOCIAL, CGC, TIPO_PESSOA, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, "
                       "CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_CORRENTE"),
        QStringLiteral("CODIGO_FORNECEDOR"), QStringLiteral("SITUACAO = 'A'"), codigo);
    if (!fornecedor) {
        // Clears the code along with the person type and bank data, so the rejected supplier's
        // code does not stay in the row.
        for (const char *campo : {"CODIGO_FORNECEDOR", "ID_ENTIDADE_FAVORECIDO", "RAZAO_FAVORECIDO",
                                  "TIPO_PESSOA_FAVORECIDO", "CODIGO_BANCO", "AGENCIA", "CONTA", "DIGITO_AGENCIA",
                                  "DIGITO_CONTA", "NOME_BANCO"})
            define(campo, QVariant());
        ui::MessageService::messageDlg(tr("Favorecido inválido, ou não ativo no Sistema!"), ui::MessageKind::Warning,
                                       ui::MessageButtons::Ok, this);
        // Stops the caller too, so no later step works on the row just cleared.
        throw core::Abort();
    }
    // Turns empty text into null, so a blank column of the supplier clears the account's field
    // instead of storing an empty string.
    const auto valor = [&fornecedor](const char *name) {
        const QString texto = fornecedor->find(QLatin1String(name))->asString();
        return texto.isEmpty() ? QVariant() : QVariant(texto);
    };
    define("ID_ENTIDADE_FAVORECIDO", valor("ID_ENTIDADE"));
    define("RAZAO_FAVORECIDO", valor("RAZAO_SOCIAL"));
    // The company name goes to two fields: RAZAO_FAVORECIDO, shown beside the code, and NOME, the
    // account's holder.
    define("NOME", valor("RAZAO_SOCIAL"));
    define("CNPJ_CPF_FAVORECIDO", valor("CGC"));
    define("TIPO_PESSOA_FAVORECIDO", valor("TIPO_PESSOA"));
    define("CODIGO_BANCO", valor("CODIGO_BANCO"));
    define("AGENCIA", valor("CODIGO_AGENCIA"));
    define("DIGITO_AGENCIA", valor("DIGITO_AGENCIA"));
    define("CONTA", valor("CONTA_CORRENTE_FORNECEDOR"));
    define("DIGITO_CONTA", valor("DIGITO_CONTA_CORRENTE"));
    // The document shown with the mask of the favoured party's person type.
    setarMascara();
    // The supplier's record gives only the bank's code, so its name is looked up here, after
    // CODIGO_BANCO has been written.
    BancoExit();
}

void TF_Entidade2_Fornecedor_ContasBancarias::b_pesquisaBancoClick()
{
    DBEdit1->setFocus();
    const QVariant codigo = pesquisa5(this, QStringLiteral("SELECT B.CODIGO_BANCO \"%1\", B.NOME \"%2\"\n"
                                                           "  FROM KAVRA_FIN.BANCO B\n"
                                                           " ORDER BY B.CODIGO_BANCO")
                                                .arg(tr("Código"), tr("Descrição")));
    if (codigo.isNull())
        return;
    // Same sequence as the supplier search: write the code first, which may start the edit, then
    // run the lookup that depends on it.
    define("CODIGO_BANCO", codigo.toLongLong());
    DBEdit1->setFocus();
    BancoExit();
}

void TF_Entidade2_Fornecedor_ContasBancarias::BancoExit()
{
    if (!editando())
        return;
    const QVariant codigo = conta().fieldByName(QStringLiteral("CODIGO_BANCO")).value();
    if (codigo.isNull())
        return;
    // The extra condition is empty, so the bank is found by its code alone.
    const QVariant nome = BuscaValor(QStringLiteral("KAVRA_FIN.BANCO"), QStringLiteral("NOME"),
                                     QStringLiteral("CODIGO_BANCO"), QString(), codigo);
    if (!nome.isNull())
        define("NOME_BANCO", nome);
}
