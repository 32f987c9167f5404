// The supplier screen's controls: the tool strip, the record's tabs and the
// pages of the lists, and their texts in the language shown.
#include "registry/supplier/TF_Entidade2_Fornecedor.h"

#include "registry/BotaoLista.h"

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DBNumericEdit.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/DBText.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/ErrorGuard.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds a radio group whose item i stores values[i] in the field. The captions stay blank here
// and are set by index in retranslateUi, so the order of the values and of the captions there must
// change together. For example F, M, W in FORMA_ENVIO_COTACAO go with items 0, 1, 2, captioned
// "Impresso", "E-mail" and "Web".
ui::DBRadioGroup *radio(QWidget *parent, const char *name, db::DataSource *ds, const char *field,
                        const QVariantList &values, int columns)
{
    auto *g = new ui::DBRadioGroup(parent);
    g->setObjectName(QLatin1String(name));
    QStringList vazias;
    // One blank caption per value: setItems gets two parallel lists, and setItemCaption later
    // needs an item at each index.
    for (int i = 0; i < values.size(); ++i)
        vazias << QString();
    g->setItems(vazias, values);
    g->setColumns(columns);
    g->setDataSource(ds, QLatin1String(field));
    return g;
}

// The field behind such a box holds the numbers 1 and 0, not a boolean, so a new column bound
// through here has to follow the same coding.
ui::DBCheckBox *check(QWidget *parent, const char *name, db::DataSource *ds, const char *field)
{
    auto *box = new ui::DBCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setValues(1, 0);
    box->setDataSource(ds, QLatin1String(field));
    return box;
}

// Shows a description that sits in the same row as the code it explains, for example
// DESCRICAO_BANCO next to CODIGO_BANCO. It is the expanding widget of its line, so it takes the
// width that the code box and search button leave.
ui::DBText *nome(QWidget *parent, const char *name, db::DataSource *ds, const char *field)
{
    auto *t = new ui::DBText(parent);
    t->setObjectName(QLatin1String(name));
    t->setDataSource(ds, QLatin1String(field));
    t->setFrameShape(QFrame::StyledPanel);
    t->setMinimumWidth(200);
    t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return t;
}

// Puts widgets side by side in a layout that has no parent yet. The caller must add it to another
// layout, which then owns it; otherwise nothing would delete it. The margins are zero so that the
// line sits flush with the other cells of the grid.
QHBoxLayout *linha(std::initializer_list<QWidget *> widgets)
{
    auto *l = new QHBoxLayout;
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : widgets)
        l->addWidget(w);
    return l;
}

// Shared by the three balance sheet groups. Items 0, 1 and 2 are captioned "Bom", "Ruim" and
// "Ótimo" in retranslateUi, in this order.
const QVariantList sn = {QStringLiteral("B"), QStringLiteral("R"), QStringLiteral("O")};

} // namespace

// Builds the tool button and the tabs, then connects the signals. The queries and dsFornecedor
// must already exist, since the pages bind to them and the connections below use qryFornecedor.
// Captions are left empty throughout; retranslateUi fills them in and has to run afterwards.
void TF_Entidade2_Fornecedor::criaControles()
{
    addToolDivider()->setObjectName(QStringLiteral("Divisor_Bloqueio"));
    b_bloquear = addToolButton(QStringLiteral("b_bloquear"), style()->standardIcon(QStyle::SP_BrowserStop));
    // Its caption is longer than the other buttons'.
    b_bloquear->setFixedWidth(150);
    onClick(b_bloquear, [this] { b_bloquearClick(); });

    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(4, 4, 4, 4);
    PageControl1 = new QTabWidget(clientArea());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Ten tabs: narrower ones, so that they fit the window's width.
    PageControl1->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 7px; }"));
    // The pages are created without a parent and belong to PageControl1 once addTab has taken
    // them. Those from criaAbaVazia carry just an empty layout at this point.
    tsInformacoes = criaAbaInformacoes();
    tsRecebimento = criaAbaRecebimento();
    tsFiscal = criaAbaFiscal();
    tsIndices = criaAbaIndices();
    tsFornecimento = criaAbaVazia("tsFornecimento");
    tsContabilidade = criaAbaContabilidade();
    tsBloqueio = criaAbaBloqueio();
    tsOcorrencia = criaAbaVazia("tsOcorrencia");
    tsArmazem = criaAbaVazia("tsArmazem");
    tsContasBancarias = criaAbaVazia("tsContasBancarias");
    // This order is the tab index, and retranslateUi assigns the titles by that index: tsBloqueio
    // is tab 6 and gets the seventh title. Moving or adding a page here means the same change in
    // the title list.
    for (QWidget *aba : {tsInformacoes, tsRecebimento, tsFiscal, tsIndices, tsFornecimento, tsContabilidade, tsBloqueio,
                         tsOcorrencia, tsArmazem, tsContasBancarias})
        PageControl1->addTab(aba, QString());
    layout->addWidget(PageControl1);
    // Connected after the pages are added, because the first addTab makes tab 0 current and emits
    // currentChanged; connecting earlier would run LimpaModelosRecepcao in the middle of the
    // construction.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { ui::guard([this] { LimpaModelosRecepcao(); }); });

    ligaPesquisas();
    ligaRecepcao();
    connect(qryFornecedor, &db::Query::stateChanged, this, [this] { atualizaEstado(); });
    // Two fields steer other controls. The agency follows the bank's description and not its code,
    // so it is updated when DESCRICAO_BANCO changes in the row. Names are compared without regard
    // to case.
    connect(qryFornecedor, &db::Query::fieldChanged, this, [this](int index) {
        const QString name = qryFornecedor->field(index).fieldName();
        if (name.compare(QLatin1String("DESCRICAO_BANCO"), Qt::CaseInsensitive) == 0)
            habilitaAgencia();
        else if (name.compare(QLatin1String("FORMA_RECEPCAO_PROD_MAT"), Qt::CaseInsensitive) == 0)
            mostraFormaRecepcao();
    });
    // On another row both fields may differ at once, so both updates run without looking at a
    // field name. The same goes for a reset of the data below.
    connect(qryFornecedor, &db::Query::currentChanged, this, [this] {
        habilitaAgencia();
        mostraFormaRecepcao();
    });
    connect(qryFornecedor, &db::Query::dataReset, this, [this] {
        habilitaAgencia();
        mostraFormaRecepcao();
    });
    resize(1000, 580);
}

// Creates a caption label and files it in m_rotulos under its name, the key by which retranslateUi
// later sets the text. The name must be unique: a second label with the same one would replace the
// first in the map and leave it blank. The buddy must already have its parent, because the label
// is created in that same parent.
QLabel *TF_Entidade2_Fornecedor::rotulo(const char *name, QWidget *buddy)
{
    auto *label = new QLabel(buddy->parentWidget());
    label->setObjectName(QLatin1String(name));
    label->setBuddy(buddy);
    m_rotulos.insert(QLatin1String(name), label);
    return label;
}

// The layout installs itself on the page, so code that fills the tab later can reach it through
// layout() and just add widgets.
QWidget *TF_Entidade2_Fornecedor::criaAbaVazia(const char *name)
{
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(name));
    new QVBoxLayout(page);
    return page;
}

// Builds the general data tab. All bound controls work on the current row of dsFornecedor, and the
// code boxes for bank, purchase order layout and supplier type each come with a search button and
// a description text.
QWidget *TF_Entidade2_Fornecedor::criaAbaInformacoes()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsInformacoes"));
    const auto edit = [&](QWidget *parent, const char *name, const char *field, int maxLength,
                          ui::TextEdit::CharCase charCase = ui::TextEdit::CharCase::Upper) {
        auto *e = new ui::DBEdit(parent);
        e->setObjectName(QLatin1String(name));
        e->setDataSource(dsFornecedor, QLatin1String(field));
        // A maxLength of 0 means that no limit is set here, as for CGC_MATRIZ and CBO; it does not
        // make a box of zero characters.
        if (maxLength > 0)
            e->setMaxLength(maxLength);
        e->setCharCase(charCase);
        return e;
    };

    dbeNomeVendedor = edit(page, "dbeNomeVendedor", "NOME_VENDEDOR", 60);
    dbeCGCMatriz = edit(page, "dbeCGCMatriz", "CGC_MATRIZ", 0, ui::TextEdit::CharCase::Normal);
    dbeCodigoBanco = edit(page, "dbeCodigoBanco", "CODIGO_BANCO", 3, ui::TextEdit::CharCase::Normal);
    dbeCodigoBanco->setMaximumWidth(60);
    sbPesquisaBanco = registry::novoBotaoBusca(page, "sbPesquisaBanco");
    dbtBanco = nome(page, "dbtBanco", dsFornecedor, "DESCRICAO_BANCO");
    // Built like the other boxes; whether it can be used is settled by habilitaAgencia, which the
    // connections in criaControles call.
    dbeAgencia = edit(page, "dbeAgencia", "CODIGO_AGENCIA", 10, ui::TextEdit::CharCase::Normal);
    dbeAgencia->setMaximumWidth(120);
    dbeDigitoAgencia = edit(page, "dbeDigitoAgencia", "DIGITO_AGENCIA", 10);
    dbeDigitoAgencia->setMaximumWidth(50);
    dbeContaCorrente = edit(page, "dbeContaCorrente", "CONTA_CORRENTE_FORNECEDOR", 20, ui::TextEdit::CharCase::Normal);
    dbeDigitoConta = edit(page, "dbeDigitoConta", "DIGITO_CONTA_CORRENTE", 10);
    dbeDigitoConta->setMaximumWidth(50);
    dbeLayout = edit(page, "dbeLayout", "ID_LAYOUT_ORDEM_COMPRA", 10, ui::TextEdit::CharCase::Normal);
    dbeLayout->setMaximumWidth(60);
    b_layout = registry::novoBotaoBusca(page, "b_layout");
    dbtLayout = nome(page, "dbtLayout", dsFornecedor, "LAYOUT_ORDEM_COMPRA");
    dbeTipo = edit(page, "dbeTipo", "CODIGO_TIPO_FORNECEDOR", 10, ui::TextEdit::CharCase::Normal);
    dbeTipo->setMaximumWidth(60);
    b_Tipo = registry::novoBotaoBusca(page, "b_Tipo");
    dbtTipo = nome(page, "dbtTipo", dsFornecedor, "DESCRICAO");

    // The last argument is the number of columns: three items in 3 columns make one line, while
    // the four key types in 2 columns make two lines of two.
    rgFormaEnvioCotacao = radio(page, "rgFormaEnvioCotacao", dsFornecedor, "FORMA_ENVIO_COTACAO",
                                {QStringLiteral("F"), QStringLiteral("M"), QStringLiteral("W")}, 3);
    rgFormaPagamento = radio(page, "rgFormaPagamento", dsFornecedor, "FORMA_LANCAMENTO",
                             {QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("P")}, 3);
    // These values are text with a leading zero. Writing them as numbers would turn "01" into 1
    // and no longer match what the field stores.
    rgTipoChave = radio(page, "rgTipoChave", dsFornecedor, "TIPO_CHAVE",
                        {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04")}, 2);
    rgSituacao = radio(page, "rgSituacao", dsFornecedor, "SITUACAO", {QStringLiteral("A"), QStringLiteral("I")}, 2);
    // Numbers here, unlike the text values of the neighbouring groups.
    rgTipoConta = radio(page, "rgTipoConta", dsFornecedor, "TIPO_CONTA", {1, 2}, 2);
    rgTipoFornecedor = radio(page, "rgTipoFornecedor", dsFornecedor, "TIPO_FORNECEDOR",
                             {QStringLiteral("M"), QStringLiteral("P")}, 2);
    memoChavePix = new ui::DBMemo(page);
    memoChavePix->setObjectName(QStringLiteral("memoChavePix"));
    memoChavePix->setDataSource(dsFornecedor, QStringLiteral("CHAVE_PIX"));
    // Without this the Tab key would put a tab character into the Pix key instead of moving on to
    // the next control.
    memoChavePix->setTabChangesFocus(true);
    memoChavePix->setMaximumHeight(48);

    // The two boxes have pnlRG as parent, and rotulo places their labels there too, so hiding or
    // disabling the frame acts on all four at once. gbSEFIP works the same way for the CBO box.
    pnlRG = new QFrame(page);
    pnlRG->setObjectName(QStringLiteral("pnlRG"));
    dbeOrgaoEmissorRG = edit(pnlRG, "dbeOrgaoEmissorRG", "ORGAO_EMISSOR_RG", 20);
    dbeInscricaoINSS = edit(pnlRG, "dbeInscricaoINSS", "NUMERO_INSCRICAO_INSS", 0, ui::TextEdit::CharCase::Normal);
    auto *rgLayout = new QHBoxLayout(pnlRG);
    rgLayout->setContentsMargins(0, 0, 0, 0);
    rgLayout->addWidget(rotulo("lblOrgaoEmissorRG", dbeOrgaoEmissorRG));
    rgLayout->addWidget(dbeOrgaoEmissorRG);
    rgLayout->addWidget(rotulo("lblInscricaoINSS", dbeInscricaoINSS));
    rgLayout->addWidget(dbeInscricaoINSS);

    gbSEFIP = new QGroupBox(page);
    gbSEFIP->setObjectName(QStringLiteral("gbSEFIP"));
    dbeCBO = edit(gbSEFIP, "dbeCBO", "CBO", 0, ui::TextEdit::CharCase::Normal);
    auto *sefip = new QHBoxLayout(gbSEFIP);
    sefip->addWidget(rotulo("lblCBO", dbeCBO));
    sefip->addWidget(dbeCBO);
    chkPrazoFixo = check(page, "chkPrazoFixo", dsFornecedor, "SUJEITO_PRAZO_FIXO_VECTO");

    // Six columns carry the whole tab, and each line spreads its spans over them: the agency line,
    // for instance, uses column 0, columns 1 and 2, column 3, then 4 and 5. Because row is counted
    // up after each line, a new line can be put in without renumbering the rest.
    auto *grid = new QGridLayout(page);
    int row = 0;
    grid->addWidget(rotulo("lblNomeVendedor", dbeNomeVendedor), row, 0);
    grid->addWidget(dbeNomeVendedor, row, 1, 1, 3);
    grid->addWidget(rotulo("lblCGCMatriz", dbeCGCMatriz), row, 4);
    grid->addWidget(dbeCGCMatriz, row, 5);
    ++row;
    grid->addWidget(rotulo("lblBanco", dbeCodigoBanco), row, 0);
    grid->addLayout(linha({dbeCodigoBanco, sbPesquisaBanco, dbtBanco}), row, 1, 1, 5);
    ++row;
    grid->addWidget(rotulo("lblAgencia", dbeAgencia), row, 0);
    grid->addLayout(linha({dbeAgencia, rotulo("lblDigitoAgencia", dbeDigitoAgencia), dbeDigitoAgencia}), row, 1, 1, 2);
    grid->addWidget(rotulo("lblContaCorrente", dbeContaCorrente), row, 3);
    grid->addLayout(linha({dbeContaCorrente, rotulo("lblDigitoConta", dbeDigitoConta), dbeDigitoConta}), row, 4, 1, 2);
    ++row;
    grid->addWidget(rotulo("lblLayout", dbeLayout), row, 0);
    grid->addLayout(linha({dbeLayout, b_layout, dbtLayout}), row, 1, 1, 5);
    ++row;
    grid->addWidget(rotulo("lblTipo", dbeTipo), row, 0);
    grid->addLayout(linha({dbeTipo, b_Tipo, dbtTipo}), row, 1, 1, 5);
    ++row;
    grid->addWidget(rgFormaEnvioCotacao, row, 0, 1, 3);
    grid->addWidget(rgFormaPagamento, row, 3, 1, 3);
    ++row;
    grid->addWidget(rgTipoChave, row, 0, 1, 3);
    // The caption stands above the memo, in a column of its own beside the key types, since both
    // belong to the same Pix data.
    auto *pix = new QVBoxLayout;
    pix->addWidget(rotulo("lblChavePix", memoChavePix));
    pix->addWidget(memoChavePix);
    grid->addLayout(pix, row, 3, 1, 3);
    ++row;
    grid->addWidget(rgSituacao, row, 0, 1, 2);
    grid->addWidget(rgTipoConta, row, 2, 1, 2);
    grid->addWidget(rgTipoFornecedor, row, 4, 1, 2);
    ++row;
    grid->addWidget(pnlRG, row, 0, 1, 4);
    grid->addWidget(gbSEFIP, row, 4, 1, 2);
    ++row;
    grid->addWidget(chkPrazoFixo, row, 0, 1, 6);
    ++row;
    // By now row is 10, one past the check box in row 9. This empty row takes the spare height, so
    // the lines above keep together at the top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(5, 1);
    return page;
}

QWidget *TF_Entidade2_Fornecedor::criaAbaRecebimento()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsRecebimento"));
    cbOrgaoSanitario = new ui::DBLookupComboBox(page);
    cbOrgaoSanitario->setObjectName(QStringLiteral("cbOrgaoSanitario"));
    // The code serves as both the stored and the shown column, so the user sees the code itself.
    // The establishment type on the fiscal tab differs: it stores CODIGO and shows DESCRICAO.
    cbOrgaoSanitario->setList(Q_Orgao_Sanitario, QStringLiteral("CODIGO"), QStringLiteral("CODIGO"));
    cbOrgaoSanitario->setDataSource(dsFornecedor, QStringLiteral("ORGAO_SANITARIO"));
    cbOrgaoSanitario->setFixedWidth(120);
    dbeSIF = new ui::DBEdit(page);
    dbeSIF->setObjectName(QStringLiteral("dbeSIF"));
    dbeSIF->setDataSource(dsFornecedor, QStringLiteral("SIF"));
    dbeSIF->setMaxLength(6);
    dbeSIF->setCharCase(ui::TextEdit::CharCase::Upper);
    dbeSIF->setMaximumWidth(100);
    // A plain combo box with no data source, so it does not follow the record by itself.
    // mostraFormaRecepcao is called for that whenever FORMA_RECEPCAO_PROD_MAT, the row or the data
    // changes.
    cbFormaRecepcao = new QComboBox(page);
    cbFormaRecepcao->setObjectName(QStringLiteral("cbFormaRecepcao"));
    cbFormaRecepcao->setMinimumWidth(420);
    DBE_RecModeloArquivoFornecedor = new ui::DBEdit(page);
    DBE_RecModeloArquivoFornecedor->setObjectName(QStringLiteral("DBE_RecModeloArquivoFornecedor"));
    DBE_RecModeloArquivoFornecedor->setDataSource(dsFornecedor, QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC"));
    DBE_RecModeloArquivoFornecedor->setMaximumWidth(80);
    Btn_RecModeloArquivo = registry::novoBotaoBusca(page, "Btn_RecModeloArquivo");
    dbtModeloArquivo = nome(page, "dbtModeloArquivo", dsFornecedor, "DESCRICAO_MODELO_ARQUIVO");
    DBE_RecModeloEtiquetaFornecedor = new ui::DBEdit(page);
    DBE_RecModeloEtiquetaFornecedor->setObjectName(QStringLiteral("DBE_RecModeloEtiquetaFornecedor"));
    DBE_RecModeloEtiquetaFornecedor->setDataSource(dsFornecedor, QStringLiteral("ID_LAYOUT_ETIQUETA_TERCEIROS"));
    DBE_RecModeloEtiquetaFornecedor->setMaximumWidth(80);
    Btn_RecModeloEtiqueta = registry::novoBotaoBusca(page, "Btn_RecModeloEtiqueta");
    dbtModeloEtiqueta = nome(page, "dbtModeloEtiqueta", dsFornecedor, "DESCRICAO_MODELO_ETIQUETA");

    auto *grid = new QGridLayout(page);
    int row = 0;
    grid->addWidget(rotulo("lblOrgaoSanitario", cbOrgaoSanitario), row, 0);
    QHBoxLayout *orgao = linha({cbOrgaoSanitario, rotulo("lblSIF", dbeSIF), dbeSIF});
    // Both boxes have a limited width; the stretch takes what is left and keeps them together on
    // the left.
    orgao->addStretch(1);
    grid->addLayout(orgao, row, 1);
    ++row;
    grid->addWidget(rotulo("lblFormaRecepcao", cbFormaRecepcao), row, 0);
    // With an alignment given, the combo box keeps its own width at the left instead of filling
    // the stretched column.
    grid->addWidget(cbFormaRecepcao, row, 1, Qt::AlignLeft);
    ++row;
    grid->addWidget(rotulo("lblModeloArquivo", DBE_RecModeloArquivoFornecedor), row, 0);
    grid->addLayout(linha({DBE_RecModeloArquivoFornecedor, Btn_RecModeloArquivo, dbtModeloArquivo}), row, 1);
    ++row;
    grid->addWidget(rotulo("lblModeloEtiqueta", DBE_RecModeloEtiquetaFornecedor), row, 0);
    grid->addLayout(linha({DBE_RecModeloEtiquetaFornecedor, Btn_RecModeloEtiqueta, dbtModeloEtiqueta}), row, 1);
    ++row;
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

// Stacks the tax options in one column. The radio group keeps "U" and "D", which retranslateUi
// captions as single and double base in that order; the check boxes store 1 or 0.
QWidget *TF_Entidade2_Fornecedor::criaAbaFiscal()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsFiscal"));
    rgFormaCalculoDifal = radio(page, "rgFormaCalculoDifal", dsFornecedor, "FORMA_CALCULO_DIFAL",
                                {QStringLiteral("U"), QStringLiteral("D")}, 1);
    chkRetencaoIVA = check(page, "chkRetencaoIVA", dsFornecedor, "SUJEITO_RETENCAO_IVA");
    chkLiminar = check(page, "chkLiminar", dsFornecedor, "LIMINAR_EXCLUIR_ICMS_BASE_PIS");
    chkPrevidencia = check(page, "chkPrevidencia", dsFornecedor, "PREVIDENCIA_SOBRE_RECEITA_BRU");
    cbNaturezaEstabelecimento = new ui::DBLookupComboBox(page);
    cbNaturezaEstabelecimento->setObjectName(QStringLiteral("cbNaturezaEstabelecimento"));
    cbNaturezaEstabelecimento->setList(Q_NaturezaEstabelecimento, QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"));
    cbNaturezaEstabelecimento->setDataSource(dsFornecedor, QStringLiteral("NATUREZA_ESTABELECIMENTO"));
    cbNaturezaEstabelecimento->setMinimumWidth(220);

    auto *v = new QVBoxLayout(page);
    v->addWidget(rgFormaCalculoDifal);
    v->addWidget(chkRetencaoIVA);
    v->addWidget(chkLiminar);
    v->addWidget(chkPrevidencia);
    auto *natureza = new QHBoxLayout;
    natureza->addWidget(rotulo("lblNaturezaEstabelecimento", cbNaturezaEstabelecimento));
    natureza->addWidget(cbNaturezaEstabelecimento);
    natureza->addStretch(1);
    v->addLayout(natureza);
    v->addStretch(1);
    return page;
}

// Builds the performance tab: the numeric scores on the left, the payment history checks beside
// them and the three balance sheet ratings below across the full width.
QWidget *TF_Entidade2_Fornecedor::criaAbaIndices()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsIndices"));
    // The object name given here is more than a label for the widget, as the loop further down
    // derives the caption's name from it.
    const auto numero = [&](const char *name, const char *field) {
        auto *e = new ui::DBNumericEdit(page);
        e->setObjectName(QLatin1String(name));
        e->setDecimals(2);
        e->setDataSource(dsFornecedor, QLatin1String(field));
        e->setMaximumWidth(100);
        return e;
    };
    dbePrecoJusto = numero("dbePrecoJusto", "PRECO_JUSTO");
    dbeQualidade = numero("dbeQualidade", "QUALIDADE");
    dbePontualidade = numero("dbePontualidade", "PONTUALIDADE");
    dbeAtendimento = numero("dbeAtendimento", "ATENDIMENTO");
    dbeTotal = numero("dbeTotal", "INDICE_DESEMPENHO");
    // The overall index is for display only and cannot be typed in.
    dbeTotal->setReadOnly(true);
    chkChequeDevolvido = check(page, "chkChequeDevolvido", dsFornecedor, "CHEQUE_DEVOLVIDO");
    chkChequeRoubado = check(page, "chkChequeRoubado", dsFornecedor, "CHEQUE_ROUBADO");
    chkProtesto = check(page, "chkProtesto", dsFornecedor, "PROTESTO");
    chkAcaoJudicial = check(page, "chkAcaoJudicial", dsFornecedor, "ACAO_JUDICIAL");
    chkPontualidadePagtos = check(page, "chkPontualidadePagtos", dsFornecedor, "PONTUALIDADE_PAGTOS");
    rgBalancoAtual = radio(page, "rgBalancoAtual", dsFornecedor, "BALANCO_ATUAL", sn, 3);
    rgBalancoUltimo = radio(page, "rgBalancoUltimo", dsFornecedor, "BALANCO_ULTIMO", sn, 3);
    rgBalancoPenultimo = radio(page, "rgBalancoPenultimo", dsFornecedor, "BALANCO_PENULTIMO", sn, 3);

    auto *grid = new QGridLayout(page);
    int row = 0;
    for (ui::DBNumericEdit *e : {dbePrecoJusto, dbeQualidade, dbePontualidade, dbeAtendimento, dbeTotal}) {
        // Replaces the first three letters of the object name: "dbePrecoJusto" loses "dbe" and
        // becomes "lblPrecoJusto", the key used in retranslateUi. Renaming one of these boxes
        // therefore means renaming its key there. The buffer from qPrintable lives until the end
        // of the statement, long enough for the call.
        grid->addWidget(rotulo(qPrintable(QStringLiteral("lbl") + e->objectName().mid(3)), e), row, 0);
        grid->addWidget(e, row, 1);
        ++row;
    }
    auto *checks = new QVBoxLayout;
    for (QWidget *w : {chkChequeDevolvido, chkChequeRoubado, chkProtesto, chkAcaoJudicial, chkPontualidadePagtos})
        checks->addWidget(w);
    checks->addStretch(1);
    // After the loop row is 5, and here it is the row span: the checks stand beside score rows 0
    // to 4. The rating groups then take rows 5, 6 and 7, and row 8 stretches.
    grid->addLayout(checks, 0, 2, row, 1);
    grid->addWidget(rgBalancoAtual, row, 0, 1, 3);
    grid->addWidget(rgBalancoUltimo, row + 1, 0, 1, 3);
    grid->addWidget(rgBalancoPenultimo, row + 2, 0, 1, 3);
    grid->setRowStretch(row + 3, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

// Builds the accounting tab with the account and the history code, each a code box, a search
// button and its description from the supplier row.
QWidget *TF_Entidade2_Fornecedor::criaAbaContabilidade()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsContabilidade"));
    dbeContaContabil = new ui::DBEdit(page);
    dbeContaContabil->setObjectName(QStringLiteral("dbeContaContabil"));
    dbeContaContabil->setDataSource(dsFornecedor, QStringLiteral("CONTA"));
    dbeContaContabil->setMaximumWidth(100);
    sbPesquisaContaContabil = registry::novoBotaoBusca(page, "sbPesquisaContaContabil");
    dbtDescricaoConta = nome(page, "dbtDescricaoConta", dsFornecedor, "DESCRICAO_CONTA");
    dbeHistorico = new ui::DBEdit(page);
    dbeHistorico->setObjectName(QStringLiteral("dbeHistorico"));
    dbeHistorico->setDataSource(dsFornecedor, QStringLiteral("CODIGO_HISTORICO"));
    dbeHistorico->setMaximumWidth(100);
    PesquisaHistorico = registry::novoBotaoBusca(page, "PesquisaHistorico");
    dbtDescricaoHistorico = nome(page, "dbtDescricaoHistorico", dsFornecedor, "DESCRICAO_HISTORICO");
    // A holder with an empty layout for the accounting lists. It spans both columns of row 2,
    // which alone has a stretch, so lists placed in it get the remaining height.
    pnlListasContabilidade = new QWidget(page);
    pnlListasContabilidade->setObjectName(QStringLiteral("pnlListasContabilidade"));
    new QVBoxLayout(pnlListasContabilidade);

    auto *grid = new QGridLayout(page);
    grid->addWidget(rotulo("lblContaContabil", dbeContaContabil), 0, 0);
    grid->addLayout(linha({dbeContaContabil, sbPesquisaContaContabil, dbtDescricaoConta}), 0, 1);
    grid->addWidget(rotulo("lblHistorico", dbeHistorico), 1, 0);
    grid->addLayout(linha({dbeHistorico, PesquisaHistorico, dbtDescricaoHistorico}), 1, 1);
    grid->addWidget(pnlListasContabilidade, 2, 0, 1, 2);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

// Shows the blocking history in a grid over qryBloqueio, apart from the supplier row that the
// other bound controls use.
QWidget *TF_Entidade2_Fornecedor::criaAbaBloqueio()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsBloqueio"));
    // The form is the model's parent, not the page, so the model lives as long as the form does.
    m_bloqueioModel = new ui::DatasetModel(qryBloqueio, this);
    // Titles are blank here and set in retranslateUi by position, 0 to 3; reordering the columns
    // means reordering the titles as well.
    m_bloqueioModel->setColumns({
        ui::GridColumn{QStringLiteral("DATA"), QString(), 140},
        ui::GridColumn{QStringLiteral("MOTIVO"), QString(), 380},
        ui::GridColumn{QStringLiteral("DESCRICAO_TIPO"), QString(), 110},
        ui::GridColumn{QStringLiteral("USUARIO"), QString(), 120},
    });
    grdBloqueio = new ui::DataGrid(page);
    grdBloqueio->setObjectName(QStringLiteral("grdBloqueio"));
    grdBloqueio->setDatasetModel(m_bloqueioModel);
    auto *v = new QVBoxLayout(page);
    v->addWidget(grdBloqueio);
    return page;
}

// Sets the texts of the screen again in the current language. criaControles must have run first,
// since the controls are used here without a null test. It can be called repeatedly, because it
// overwrites texts and creates no widgets.
void TF_Entidade2_Fornecedor::retranslateUi()
{
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Fornecedor"));
    B_Grava->setToolTip(tr("Grava os dados do fornecedor"));
    B_Sair->setToolTip(tr("Fecha o formulário do fornecedor"));
    // The caption names the action that a click would take, so it depends on the state in
    // m_bloqueado. The ampersand stands before a "b" in both texts, which keeps Alt+B as the
    // shortcut either way.
    b_bloquear->setText(m_bloqueado ? tr("Des&bloquear Compra") : tr("&Bloquear Compra"));
    // Same order as the addTab loop in criaControles; the position in this list is the tab index.
    const QStringList abas = {tr("Informações"),  tr("Recebimento"), tr("Fiscal"),
                              tr("Índices de desempenho"), tr("Fornecimento"), tr("Contabilidade"),
                              tr("Histórico de bloqueio"), tr("Ocorrência"), tr("Armazém"), tr("Contas Bancárias")};
    for (int i = 0; i < abas.size(); ++i)
        PageControl1->setTabText(i, abas[i]);
    retraduzFornecimento(); // Supply lists

    // Finds a label by the name given to rotulo. An unknown name yields a null pointer from
    // value(), on which setText would then be called, so each name used here needs its label
    // created first.
    const auto set = [this](const char *name, const QString &text) { m_rotulos.value(QLatin1String(name))->setText(text); };
    set("lblNomeVendedor", tr("Vendedor"));
    set("lblCGCMatriz", tr("CNPJ da Matriz"));
    set("lblBanco", tr("Banco"));
    set("lblAgencia", tr("Agência"));
    set("lblDigitoAgencia", tr("Digito"));
    set("lblContaCorrente", tr("Conta"));
    set("lblDigitoConta", tr("Digito"));
    set("lblLayout", tr("Layout da Ordem de Compra"));
    set("lblTipo", tr("Tipo"));
    set("lblChavePix", tr("Chave Pix"));
    set("lblOrgaoEmissorRG", tr("Orgão Emissor RG"));
    set("lblInscricaoINSS", tr("Número Inscrição INSS"));
    set("lblCBO", tr("CBO"));
    rgFormaEnvioCotacao->setTitle(tr("Formato Envio Cotação"));
    rgFormaEnvioCotacao->setItemCaption(0, tr("Impresso"));
    rgFormaEnvioCotacao->setItemCaption(1, tr("E-mail"));
    rgFormaEnvioCotacao->setItemCaption(2, tr("Web"));
    // Items 0, 1 and 2 stand for the stored "D", "B" and "P".
    rgFormaPagamento->setTitle(tr("Forma de Pagamento"));
    rgFormaPagamento->setItemCaption(0, tr("Depósito"));
    rgFormaPagamento->setItemCaption(1, tr("Boleto Bancário"));
    rgFormaPagamento->setItemCaption(2, tr("PIX"));
    // Captions for "01" to "04" in turn, so "03" is shown as "CPF/CNPJ".
    rgTipoChave->setTitle(tr("Tipo Chave Pix"));
    rgTipoChave->setItemCaption(0, tr("Telefone"));
    rgTipoChave->setItemCaption(1, tr("E-mail"));
    rgTipoChave->setItemCaption(2, tr("CPF/CNPJ"));
    rgTipoChave->setItemCaption(3, tr("Chave Aleatória"));
    rgSituacao->setTitle(tr("Situação"));
    rgSituacao->setItemCaption(0, tr("Ativo"));
    rgSituacao->setItemCaption(1, tr("Inativo"));
    // Item 0 stores the number 1 and item 1 the number 2; the caption index is always one lower
    // than the value in this group.
    rgTipoConta->setTitle(tr("Tipo de Conta"));
    rgTipoConta->setItemCaption(0, tr("Conta Corrente"));
    rgTipoConta->setItemCaption(1, tr("Conta Poupança"));
    rgTipoFornecedor->setTitle(tr("Tipo Fornecedor"));
    rgTipoFornecedor->setItemCaption(0, tr("Material"));
    rgTipoFornecedor->setItemCaption(1, tr("Matéria-Prima"));
    gbSEFIP->setTitle(tr("SEFIP"));
    chkPrazoFixo->setText(tr("Sujeito a Prazos Fixos para Vencimentos"));
    chkPrazoFixo->setToolTip(tr("Os vencimentos dos títulos gerados através de Nota Entrada serão ajustados conforme "
                                "prazo fixo estabelecido"));
    sbPesquisaBanco->setToolTip(tr("Pesquisa Banco"));
    b_layout->setToolTip(tr("Pesquisa Layout da Ordem de Compra"));
    b_Tipo->setToolTip(tr("Pesquisa Tipo Fornecedor"));

    set("lblOrgaoSanitario", tr("Órgão Sanitário"));
    set("lblSIF", tr("Código"));
    set("lblFormaRecepcao", tr("Forma Recepção Produtos/Materiais"));
    set("lblModeloArquivo", tr("Modelo Arquivo"));
    set("lblModeloEtiqueta", tr("Modelo Etiqueta"));
    Btn_RecModeloArquivo->setToolTip(tr("Pesquisa Modelo Arquivo"));
    Btn_RecModeloEtiqueta->setToolTip(tr("Pesquisa Modelo Etiqueta"));

    rgFormaCalculoDifal->setTitle(tr("Forma Cálculo Difal"));
    rgFormaCalculoDifal->setItemCaption(0, tr("Base Única (Por Fora)"));
    rgFormaCalculoDifal->setItemCaption(1, tr("Base Dupla (Por Dentro)"));
    chkRetencaoIVA->setText(tr("Sujeito a Retenção IVA"));
    chkLiminar->setText(tr("Possui liminar sobre \"Exclusão do ICMS e FECP da base de cálculo de PIS/COFINS\""));
    chkPrevidencia->setText(tr("Contribuinte da \"Contribuição Previdenciaria sobre a Receita Bruta\""));
    set("lblNaturezaEstabelecimento", tr("Natureza Estabelecimento"));

    set("lblPrecoJusto", tr("Preço Justo"));
    set("lblQualidade", tr("Qualidade"));
    set("lblPontualidade", tr("Pontualidade"));
    set("lblAtendimento", tr("Atendimento"));
    set("lblTotal", tr("Total"));
    chkChequeDevolvido->setText(tr("Cheque Devolvido"));
    chkChequeRoubado->setText(tr("Cheque Roubado"));
    chkProtesto->setText(tr("Protesto"));
    chkAcaoJudicial->setText(tr("Ação Judicial"));
    chkPontualidadePagtos->setText(tr("Pontualidade Pagamento"));
    // The three groups were built from the same value list, so one loop can give them the same
    // captions and only the titles differ.
    const std::pair<ui::DBRadioGroup *, QString> balancos[] = {
        {rgBalancoAtual, tr("Balanço Atual")}, {rgBalancoUltimo, tr("Último Balanço")},
        {rgBalancoPenultimo, tr("Penúltimo Balanço")}};
    for (const auto &[grupo, titulo] : balancos) {
        grupo->setTitle(titulo);
        grupo->setItemCaption(0, tr("Bom"));
        grupo->setItemCaption(1, tr("Ruim"));
        grupo->setItemCaption(2, tr("Ótimo"));
    }

    set("lblContaContabil", tr("Conta Contábil"));
    set("lblHistorico", tr("Histórico"));
    sbPesquisaContaContabil->setToolTip(tr("Pesquisa Conta Contábil"));
    PesquisaHistorico->setToolTip(tr("Pesquisa Histórico"));

    m_bloqueioModel->setColumnTitle(0, tr("Data"));
    m_bloqueioModel->setColumnTitle(1, tr("Motivo"));
    m_bloqueioModel->setColumnTitle(2, tr("Tipo"));
    m_bloqueioModel->setColumnTitle(3, tr("Usuário"));
    retraduzOcorrenciasArmazensContas(); // occurrences, warehouses, bank accounts
    retraduzListasContabilidade(); // accounting lists

    // The lists' captions follow the language: reopened with the new texts.
    ui::guard([this] {
        // Lists are reopened only if they were open before, so setting the texts while the screen
        // is still being built runs no query. One open list is enough for abreListasDeEscolha to
        // be called.
        if (Qry_FormaRecepcao->active() || Q_NaturezaEstabelecimento->active())
            abreListasDeEscolha();
        // Tested separately, because the blocking history has its own query and may be open or
        // closed regardless of the choice lists.
        if (qryBloqueio->active())
            abreBloqueios();
    });
}
