/*
 * Builds and runs the edit form for one warehouse row of a supplier. The controls are bound to the
 * supplier screen's dsArmazem, while the code reads and writes the row through MainTable, so both
 * must lead to the same record. Searches and exit handlers meet in one path: a search puts the
 * chosen code into the record with define, then calls the exit handler, which reads it back and
 * fills or checks what depends on it. The exit handlers do nothing while the dataset is in browse
 * state, so just looking at a row leaves it unchanged.
 */
#include "registry/supplier/TF_Entidade2_FornecedorArmazemDetalhe.h"

#include "registry/BotaoLista.h"

#include "common/Comum.h"
#include "framework/LookupField.h"
#include "framework/TF_PesquisaGlobal.h"
#include "framework/TF_PesquisaGlobal2.h"
#include "lookups/cep/TF_CEP.h"
#include "platform/core/Error.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DBNumericEdit.h"
#include "platform/ui/DBText.h"
#include "registry/supplier/TF_Entidade2_Fornecedor.h"
#include "tables/TF_Unidade_Medida.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextCursor>
#include <QToolButton>

#include <memory>

namespace {

// Compared with QString::size(), which counts UTF-16 units, so a character outside the basic
// plane, such as an emoji, uses two of the 1000.
constexpr int observacaoMaxima = 1000;

// Gives the data source owned by the supplier screen. Throws when that screen is not open, so the
// form cannot be built without it.
db::DataSource *fonte()
{
    if (!F_Entidade2_Fornecedor)
        throw core::Error(TF_Entidade2_FornecedorArmazemDetalhe::tr("A tela do fornecedor não está aberta."));
    return F_Entidade2_Fornecedor->dsArmazem;
}

} // namespace

// fonte() runs before any control is created, so a missing supplier screen stops construction
// early. The controls are children of the client area and are deleted with it by Qt.
TF_Entidade2_FornecedorArmazemDetalhe::TF_Entidade2_FornecedorArmazemDetalhe(QWidget *owner) : TF_DetailGrid2(owner)
{
    setObjectName(QStringLiteral("F_Entidade2_FornecedorArmazemDetalhe"));
    db::DataSource *ds = fonte();
    QWidget *area = clientArea();
    // Makes a bound edit; a width of 0 leaves the maximum width unset, so the field can grow with
    // the grid's stretching column.
    const auto edit = [ds, area](const char *name, const char *field, int maxLength, int width,
                                 ui::TextEdit::CharCase charCase = ui::TextEdit::CharCase::Normal) {
        auto *e = new ui::DBEdit(area);
        e->setObjectName(QLatin1String(name));
        e->setDataSource(ds, QLatin1String(field));
        e->setMaxLength(maxLength);
        e->setCharCase(charCase);
        if (width > 0)
            e->setMaximumWidth(width);
        return e;
    };
    const auto upper = ui::TextEdit::CharCase::Upper;

    dbeCodigoFornecedor = edit("dbeCodigoFornecedor", "CODIGO_FORNECEDOR", 10, 100);
    // The supplier is shown but cannot be changed here: both the code and its search button are
    // disabled.
    dbeCodigoFornecedor->setEnabled(false);
    bFornecedor = registry::novoBotaoBusca(area, "bFornecedor");
    bFornecedor->setEnabled(false);
    dbtRazaoSocial = new ui::DBText(area);
    dbtRazaoSocial->setObjectName(QStringLiteral("dbtRazaoSocial"));
    dbtRazaoSocial->setDataSource(ds, QStringLiteral("RAZAO_SOCIAL"));
    dbtRazaoSocial->setMinimumWidth(260);
    dbeNome = edit("dbeNome", "NOME", 60, 0, upper);
    dbdtCEP = edit("dbdtCEP", "CEP", 9, 100);
    bCEP = registry::novoBotaoBusca(area, "bCEP");
    bCadRegiao = registry::novoBotaoBusca(area, "bCadRegiao");
    bCadRegiao->setText(QStringLiteral("+"));
    dbeEndereco = edit("dbeEndereco", "ENDERECO", 100, 0, upper);
    dbeBairro = edit("dbeBairro", "BAIRRO", 60, 0, upper);
    dbeCidade = edit("dbeCidade", "CIDADE", 60, 0);
    dbeEstado = edit("dbeEstado", "ESTADO", 2, 50);
    // City and state come from the CEP through CEPExit, so they refuse typing and are skipped by
    // Tab.
    for (ui::DBEdit *e : {dbeCidade, dbeEstado}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    dbeFone = edit("dbeFone", "FONE", 20, 160);
    dbdtUnidade = edit("dbdtUnidade", "UNIDADE_MEDIDA", 6, 80, upper);
    bUnidade = registry::novoBotaoBusca(area, "bUnidade");
    bCadUnidade = registry::novoBotaoBusca(area, "bCadUnidade");
    bCadUnidade->setText(QStringLiteral("+"));
    dbeCapacidade = new ui::DBNumericEdit(area);
    dbeCapacidade->setObjectName(QStringLiteral("dbeCapacidade"));
    dbeCapacidade->setDecimals(3);
    dbeCapacidade->setShowSeparator(true);
    dbeCapacidade->setDataSource(ds, QStringLiteral("CAPACIDADE_ARMAZENAMENTO"));
    dbeCapacidade->setMaximumWidth(160);
    dbmObservacao = new ui::DBMemo(area);
    dbmObservacao->setObjectName(QStringLiteral("dbmObservacao"));
    dbmObservacao->setDataSource(ds, QStringLiteral("OBSERVACAO"));
    // The column holds 1000 characters: no more can be typed or pasted.
    connect(dbmObservacao, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = dbmObservacao->toPlainText();
        // This return also ends the recursion: the removal below fires textChanged again, and that
        // nested call finds exactly 1000 characters and stops here.
        if (texto.size() <= observacaoMaxima)
            return;
        QTextCursor cursor = dbmObservacao->textCursor();
        // Cuts the tail, not the text just entered. With 1005 characters the selection runs from
        // 1000 to 1005 and five are removed; a letter typed in the middle of a full memo pushes
        // out the last one.
        cursor.setPosition(observacaoMaxima);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });

    // Creates a label beside its buddy, under the same parent, and files it in m_rotulos by name.
    // retranslateUi finds it by that name to give it its text, so a label made elsewhere would
    // stay blank.
    const auto rotulo = [this](const char *name, QWidget *buddy) {
        auto *l = new QLabel(buddy->parentWidget());
        l->setObjectName(QLatin1String(name));
        l->setBuddy(buddy);
        m_rotulos.insert(QLatin1String(name), l);
        return l;
    };
    auto *grid = new QGridLayout(area);
    grid->setContentsMargins(12, 12, 12, 12);
    int row = 0;
    // In each pair the label uses row as it is and the field's call advances it afterwards, which
    // keeps both on the same line.
    grid->addWidget(rotulo("lblCodigoFornecedor", dbeCodigoFornecedor), row, 0);
    grid->addLayout(registry::linhaDeBotoes({dbeCodigoFornecedor, bFornecedor, dbtRazaoSocial}), row++, 1);
    grid->addWidget(rotulo("lblNome", dbeNome), row, 0);
    grid->addWidget(dbeNome, row++, 1);
    grid->addWidget(rotulo("lblCEP", dbdtCEP), row, 0);
    grid->addLayout(registry::linhaDeBotoes({dbdtCEP, bCEP, bCadRegiao}), row++, 1);
    grid->addWidget(rotulo("lblEndereco", dbeEndereco), row, 0);
    grid->addWidget(dbeEndereco, row++, 1);
    grid->addWidget(rotulo("lblBairro", dbeBairro), row, 0);
    grid->addWidget(dbeBairro, row++, 1);
    grid->addWidget(rotulo("lblCidade", dbeCidade), row, 0);
    grid->addLayout(registry::linhaDeBotoes({dbeCidade, rotulo("lblEstado", dbeEstado), dbeEstado}), row++, 1);
    grid->addWidget(rotulo("lblFone", dbeFone), row, 0);
    grid->addWidget(dbeFone, row++, 1);
    grid->addWidget(rotulo("lblUnidade", dbdtUnidade), row, 0);
    grid->addLayout(registry::linhaDeBotoes({dbdtUnidade, bUnidade, bCadUnidade}), row++, 1);
    grid->addWidget(rotulo("lblCapacidade", dbeCapacidade), row, 0);
    grid->addWidget(dbeCapacidade, row++, 1);
    grid->addWidget(rotulo("lblObservacao", dbmObservacao), row, 0, Qt::AlignTop);
    // row is not advanced here because the stretch below must go to this same row, number 9, so
    // that the memo takes the spare height.
    grid->addWidget(dbmObservacao, row, 1);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);

    onClick(bCEP, [this] { bCEPClick(); });
    onClick(bCadRegiao, [this] { bCadRegiaoClick(); });
    onClick(bUnidade, [this] { bUnidadeClick(); });
    onClick(bCadUnidade, [this] { bCadUnidadeClick(); });
    framework::pressWithF3(dbdtCEP, bCEP);
    framework::pressWithF3(dbdtUnidade, bUnidade);
    dbdtCEP->setOnExit([this] { CEPExit(); });
    dbdtUnidade->setOnExit([this] { UnidadeExit(); });
    resize(620, 520);
    // Has to come after all the labels and buttons exist, since it dereferences each of them.
    TF_Entidade2_FornecedorArmazemDetalhe::retranslateUi();
}

void TF_Entidade2_FornecedorArmazemDetalhe::retranslateUi()
{
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Armazém Detalhe"));
    // value() gives a null pointer for an unknown name, so every name used here must match one
    // passed to rotulo in the constructor.
    const auto set = [this](const char *name, const QString &text) { m_rotulos.value(QLatin1String(name))->setText(text); };
    set("lblCodigoFornecedor", tr("Código Fornecedor"));
    set("lblNome", tr("Nome Armazém"));
    set("lblCEP", tr("CEP"));
    set("lblEndereco", tr("Endereço"));
    set("lblBairro", tr("Bairro"));
    set("lblCidade", tr("Cidade"));
    set("lblEstado", tr("UF"));
    set("lblFone", tr("Fone"));
    set("lblUnidade", tr("Unidade Medida"));
    set("lblCapacidade", tr("Capacidade de Armazenamento"));
    set("lblObservacao", tr("Observação"));
    bCEP->setToolTip(tr("Pesquisa CEP"));
    bCadRegiao->setToolTip(tr("Cadastrar Cep"));
    bUnidade->setToolTip(tr("Pesquisa Unidade Medida"));
    bCadUnidade->setToolTip(tr("Cadastro de Unidade de Medida"));
}

// Writes a field only when its value really changes, so leaving a control untouched does not put a
// browsed row into edit state. Two nulls count as equal; null against a value counts as a change.
// MainTable must be set, as it is not checked here.
void TF_Entidade2_FornecedorArmazemDetalhe::define(const char *field, const QVariant &value)
{
    db::Query &q = *MainTable;
    db::Field &f = q.fieldByName(QLatin1String(field));
    if ((f.isNull() && value.isNull()) || (!f.isNull() && f.value() == value))
        return;
    // Only browse state needs edit(); a row already being inserted or edited keeps its state.
    if (q.state() == db::DataSetState::Browse)
        q.edit();
    f.setValue(value);
}

// The first field is set before the base class runs so that it is already in place there; it is
// the name because the supplier code is disabled.
void TF_Entidade2_FornecedorArmazemDetalhe::FormShow()
{
    FirstTabField = dbeNome;
    TF_DetailGrid2::FormShow();
    CodigoFornecedorExit();
}

// Fills the supplier's name from its code, or clears it when the code is null. FormShow calls it
// directly, as the disabled code field is never left by the user.
void TF_Entidade2_FornecedorArmazemDetalhe::CodigoFornecedorExit()
{
    if (!MainTable || !MainTable->active() || MainTable->state() == db::DataSetState::Browse)
        return;
    const QVariant codigo = MainTable->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value();
    define("RAZAO_SOCIAL", codigo.isNull() ? QVariant()
                                           : BuscaValor(QStringLiteral("KAVRA_MAT.FORNECEDOR"),
                                                        QStringLiteral("RAZAO_SOCIAL"),
                                                        QStringLiteral("CODIGO_FORNECEDOR"), QString(), codigo));
}

void TF_Entidade2_FornecedorArmazemDetalhe::bCEPClick()
{
    dbdtCEP->setFocus();
    // Owns a search window only when no shared one exists; it is destroyed on return, while the
    // shared window is left alone.
    std::unique_ptr<TF_PesquisaGlobal2> propria;
    TF_PesquisaGlobal2 *pesquisa = F_PesquisaGlobal2;
    if (!pesquisa) {
        propria = std::make_unique<TF_PesquisaGlobal2>(this);
        pesquisa = propria.get();
    }
    const QVariant cep = pesquisa->Open(
        QStringLiteral("SELECT CEP.CEP AS \"%1\", CEP.LOGRADOURO AS \"%2\", C.DESCRICAO AS \"%3\", C.UF AS \"%4\"\n"
                       "  FROM KAVRA_FIN.CEP CEP\n"
                       "  JOIN KAVRA_FIN.CIDADE C ON CEP.CODIGO_CIDADE = C.ID_CIDADE")
            .arg(tr("CEP"), tr("Logradouro"), tr("Cidade"), tr("Estado")),
        1, 3, 1, pgWordSearch);
    // Without a choice the record keeps its CEP and address.
    if (cep.isNull())
        return;
    // The CEP must be in the record before CEPExit runs, because that reads the field and not the
    // edit.
    define("CEP", cep.toString());
    dbdtCEP->setFocus();
    CEPExit();
}

// Makes city, street and state follow the CEP. The district is not part of the lookup and stays as
// typed.
void TF_Entidade2_FornecedorArmazemDetalhe::CEPExit()
{
    if (!MainTable || !MainTable->active() || MainTable->state() == db::DataSetState::Browse)
        return;
    const QString cep = MainTable->fieldByName(QStringLiteral("CEP")).asString();
    // These stay null when the CEP is empty or not registered, so the three defines below then
    // clear the fields instead of leaving the previous CEP's address.
    QVariant cidade, endereco, estado;
    if (!cep.isEmpty()) {
        db::TempQuery q(QStringLiteral("SELECT C.DESCRICAO, CP.LOGRADOURO, C.UF\n"
                                       "  FROM KAVRA_FIN.CEP CP\n"
                                       "  JOIN KAVRA_FIN.CIDADE C ON CP.CODIGO_CIDADE = C.ID_CIDADE\n"
                                       " WHERE CP.CEP = :CEP"));
        q.paramByName(QStringLiteral("CEP")).setAsString(cep);
        q.open();
        if (!q.isEmpty()) {
            cidade = q.fieldByName(QStringLiteral("DESCRICAO")).value();
            endereco = q.fieldByName(QStringLiteral("LOGRADOURO")).value();
            estado = q.fieldByName(QStringLiteral("UF")).value();
        }
    }
    define("CIDADE", cidade);
    define("ENDERECO", endereco);
    define("ESTADO", estado);
}

void TF_Entidade2_FornecedorArmazemDetalhe::bCadRegiaoClick()
{
    // Only the search window, for looking codes up: nothing is taken from it.
    TF_CEP cep(this);
    cep.exec();
}

void TF_Entidade2_FornecedorArmazemDetalhe::bUnidadeClick()
{
    dbdtUnidade->setFocus();
    std::unique_ptr<TF_PesquisaGlobal> propria;
    TF_PesquisaGlobal *pesquisa = F_PesquisaGlobal;
    if (!pesquisa) {
        propria = std::make_unique<TF_PesquisaGlobal>(this);
        pesquisa = propria.get();
    }
    pesquisa->Query->close();
    // The translated captions become the column aliases, hence the double quotes around %1 and %2.
    pesquisa->Query->setSql(QStringList{
        QStringLiteral("SELECT Descricao \"%1\", Codigo_Unidade_Medida \"%2\" ").arg(tr("Descrição"), tr("Código")),
        QStringLiteral("FROM KAVRA_Mat.Unidade_Medida ")});
    // Columns count from 1: the description is 1 and the unit code, which the record stores, is 2.
    pesquisa->ResultField = 2;
    pesquisa->WordSearch = false;
    const QVariant unidade = pesquisa->Open();
    if (unidade.isNull())
        return;
    define("UNIDADE_MEDIDA", unidade.toString());
    dbdtUnidade->setFocus();
    UnidadeExit();
}

// Looks the unit code up by itself. A registered code comes back the same, so define finds no
// change and writes nothing.
void TF_Entidade2_FornecedorArmazemDetalhe::UnidadeExit()
{
    if (!MainTable || !MainTable->active() || MainTable->state() == db::DataSetState::Browse)
        return;
    const QString unidade = MainTable->fieldByName(QStringLiteral("UNIDADE_MEDIDA")).asString();
    // An empty unit is accepted as it is, without a lookup.
    if (unidade.isEmpty())
        return;
    // A unit that is not registered does not stay.
    define("UNIDADE_MEDIDA", BuscaValor(QStringLiteral("KAVRA_MAT.UNIDADE_MEDIDA"),
                                        QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                                        QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QString(), unidade));
}

void TF_Entidade2_FornecedorArmazemDetalhe::bCadUnidadeClick()
{
    // Focus waits on the unit field behind the modal window, so a unit registered there can be
    // typed at once and is checked when the field is left.
    dbdtUnidade->setFocus();
    TF_Unidade_Medida unidades(this);
    unidades.exec();
}
