// The detail's controls: the tool strip, the "Dados" tab with the record and
// the role panel, and the e-mail and phone tabs.
#include "registry/detail/TF_Entidade2_Detalhe.h"

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/DBText.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/ErrorGuard.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using registry::Papel;

// Builds the form in a fixed order: tool buttons, banner, the three tab pages, then the wiring
// that needs those pages. Controls are mostly made without text here; retranslateUi fills in the
// captions, so it has to run after this method.
void TF_Entidade2_Detalhe::criaControles()
{
    B_Historico = addToolButton(QStringLiteral("B_Historico"), style()->standardIcon(QStyle::SP_FileDialogContentsView));
    B_Bloquear = addToolButton(QStringLiteral("B_Bloquear"), style()->standardIcon(QStyle::SP_BrowserStop));
    // This list sets the order of the strip. B_Novo, B_Grava and B_Sair are not created in this
    // method and must exist before it runs.
    arrangeToolBar({B_Novo, B_Grava, B_Historico, B_Bloquear, B_Sair});
    onClick(B_Historico, [this] { B_HistoricoClick(); });
    onClick(B_Bloquear, [this] { B_BloquearClick(); });

    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(4, 4, 4, 4);
    PnlEntidadeBloqueada = new QFrame(clientArea());
    PnlEntidadeBloqueada->setObjectName(QStringLiteral("PnlEntidadeBloqueada"));
    // The red background is tied to the object name set above, so the two must change together.
    // The QLabel rule reaches the label inside the banner.
    PnlEntidadeBloqueada->setStyleSheet(QStringLiteral("QFrame#PnlEntidadeBloqueada { background: #d00000; }"
                                                       "QLabel { color: white; font-weight: bold; font-size: 14pt; }"));
    auto *banner = new QHBoxLayout(PnlEntidadeBloqueada);
    m_bannerLabel = new QLabel(PnlEntidadeBloqueada);
    m_bannerLabel->setAlignment(Qt::AlignCenter);
    banner->addWidget(m_bannerLabel);
    // Starts hidden. A hidden widget takes no room in the layout, so the tabs move up to the top.
    PnlEntidadeBloqueada->setVisible(false);
    layout->addWidget(PnlEntidadeBloqueada);

    PageControl1 = new QTabWidget(clientArea());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tsDados = criaAbaDados();
    tsEmail = criaAbaEmail();
    tsTelefones = criaAbaTelefones();
    // The tabs are added without text, and retranslateUi names them by index 0, 1 and 2. Changing
    // this order without changing the indexes there would put captions on the wrong pages.
    PageControl1->addTab(tsDados, QString());
    PageControl1->addTab(tsEmail, QString());
    PageControl1->addTab(tsTelefones, QString());
    layout->addWidget(PageControl1);
    // The connecting steps come after all three pages are built, so they can rely on the controls
    // of any tab.
    ligaListas();
    ligaCep();
    ligaSefaz();
    ligaEntrada();

    // A state change can alter both the save button and which roles may be chosen, so both are
    // refreshed. A plain field change, connected below, refreshes only the button. The role
    // refresh runs inside ui::guard, unlike the button's.
    connect(qryEntidade, &db::Query::stateChanged, this, [this] {
        atualizaBotaoGrava();
        ui::guard([this] { HabilitaTiposEntidade(); });
    });
    connect(qryEntidade, &db::Query::fieldChanged, this, [this] { atualizaBotaoGrava(); });
    resize(745, 640);
}

// Creates a label beside its buddy and files it in m_rotulos under its name. The buddy must
// already exist, since the label takes its parent from it. No text is set here: retranslateUi
// looks the label up by the same name, so a name spelled differently in the two places finds
// nothing to write to.
QLabel *TF_Entidade2_Detalhe::rotulo(const char *name, QWidget *buddy)
{
    auto *label = new QLabel(buddy->parentWidget());
    label->setObjectName(QLatin1String(name));
    label->setBuddy(buddy);
    m_rotulos.insert(QLatin1String(name), label);
    return label;
}

// Creates the bound controls first and places them in the grid afterwards. By default Qt moves the
// Tab key through widgets in the order they were created, which differs from the grid here: dbeCEP
// is created after dbeUF although it sits several rows above it.
QWidget *TF_Entidade2_Detalhe::criaAbaDados()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsDados"));
    // Makes an edit on the page bound to a field of dsEntidade. Text is upper case unless the call
    // says otherwise, so codes, phones and the e-mail pass their own setting.
    const auto edit = [&](const char *name, const char *field, int maxLength,
                          ui::TextEdit::CharCase charCase = ui::TextEdit::CharCase::Upper) {
        auto *e = new ui::DBEdit(page);
        e->setObjectName(QLatin1String(name));
        e->setDataSource(dsEntidade, QLatin1String(field));
        e->setMaxLength(maxLength);
        e->setCharCase(charCase);
        return e;
    };
    // Takes the parent as an argument because some boxes live on inner panels, not on the page.
    // The bound field holds 1 when checked and 0 when not.
    const auto check = [&](QWidget *parent, const char *name, const char *field) {
        auto *box = new ui::DBCheckBox(parent);
        box->setObjectName(QLatin1String(name));
        box->setValues(1, 0);
        box->setDataSource(dsEntidade, QLatin1String(field));
        return box;
    };
    const auto tool = [&](const char *name, const QString &text) {
        auto *b = new QToolButton(page);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        // Without a focus policy, clicking the button leaves the cursor in the edit being filled,
        // and the Tab key skips the button.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };

    dbrgFormaJuridica = new ui::DBRadioGroup(page);
    dbrgFormaJuridica->setObjectName(QStringLiteral("dbrgFormaJuridica"));
    // The three captions stay empty until retranslateUi sets them by index, so the order of the
    // stored values is a contract: J is index 0, F is 1 and E is 2.
    dbrgFormaJuridica->setItems({QString(), QString(), QString()},
                                {QStringLiteral("J"), QStringLiteral("F"), QStringLiteral("E")});
    dbrgFormaJuridica->setColumns(3);
    dbrgFormaJuridica->setDataSource(dsEntidade, QStringLiteral("TIPO_ENTIDADE"));

    dbeEntidade = edit("dbeEntidade", "CODIGO_ENTIDADE", 10, ui::TextEdit::CharCase::Normal);
    // A length of 20 leaves room for a punctuated CNPJ, which has 18 characters.
    dbeCPF_CNPJ = edit("dbeCPF_CNPJ", "CPF_CNPJ", 20);
    sbPesquisaCPF_CNPJ = tool("sbPesquisaCPF_CNPJ", QStringLiteral("..."));
    CB_DocumentoTemporario = check(page, "CB_DocumentoTemporario", "DOCUMENTO_TEMPORARIO");
    // The RG label and edit share one frame, so showing or hiding the frame affects both. The edit
    // is built by hand because the helper above always uses the page as parent.
    Panel4 = new QFrame(page);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    DBERG = new ui::DBEdit(Panel4);
    DBERG->setObjectName(QStringLiteral("DBERG"));
    DBERG->setDataSource(dsEntidade, QStringLiteral("NUMERO_RG"));
    DBERG->setCharCase(ui::TextEdit::CharCase::Upper);
    DBERG->setMaxLength(20);
    auto *rgLayout = new QHBoxLayout(Panel4);
    rgLayout->setContentsMargins(0, 0, 0, 0);
    rgLayout->addWidget(rotulo("lblRG", DBERG));
    rgLayout->addWidget(DBERG);

    dbeRazaoSocial = edit("dbeRazaoSocial", "NOME", 100);
    dbeNomeFantasia = edit("dbeNomeFantasia", "FANTASIA", 100);
    dbeEndereco = edit("dbeEndereco", "ENDERECO", 100);
    DBENUMERO = edit("DBENUMERO", "NUMERO", 10);
    DBECOMPLEMENTOENDERECO = edit("DBECOMPLEMENTOENDERECO", "COMPLEMENTO_ENDERECO", 60);
    dbeBairro = edit("dbeBairro", "BAIRRO", 60);
    dbeCidade = edit("dbeCidade", "CIDADE", 60);
    dbeUF = edit("dbeUF", "UF", 2);
    // Nine characters fit a postal code with its hyphen: five digits, the hyphen and three digits.
    dbeCEP = edit("dbeCEP", "CEP", 9, ui::TextEdit::CharCase::Normal);
    sbPesquisaCEP = tool("sbPesquisaCEP", QStringLiteral("..."));
    sbCadastroCep = tool("sbCadastroCep", QStringLiteral("+"));
    DBEPais = edit("DBEPais", "CODIGO_PAIS", 6, ui::TextEdit::CharCase::Normal);
    b_pais = tool("b_pais", QStringLiteral("..."));
    DBText2 = new ui::DBText(page);
    DBText2->setObjectName(QStringLiteral("DBText2"));
    DBText2->setDataSource(dsEntidade, QStringLiteral("DESCRICAO_PAIS"));
    // The one edit here that forces lower case; the helper's default would turn the address into
    // capitals.
    dbeEMail = edit("dbeEMail", "E_MAIL", 100, ui::TextEdit::CharCase::Lower);
    dbeCaixaPostal = edit("dbeCaixaPostal", "CAIXA_POSTAL", 10);
    dbeTelefone = edit("dbeTelefone", "FONE", 20, ui::TextEdit::CharCase::Normal);
    dbeFAX = edit("dbeFAX", "FAX", 20, ui::TextEdit::CharCase::Normal);
    DBEdit1 = edit("DBEdit1", "CELULAR", 20, ui::TextEdit::CharCase::Normal);
    dbeRG_IE = edit("dbeRG_IE", "RG_INSCRICAO", 20);
    DBIE_MUNI = edit("DBIE_MUNI", "INSCRICAO_MUNICIPAL", 20);
    dbeObservacoes = edit("dbeObservacoes", "OBSERVACAO", 500);
    DBContato = new ui::DBMemo(page);
    DBContato->setObjectName(QStringLiteral("DBContato"));
    DBContato->setDataSource(dsEntidade, QStringLiteral("CONTATO"));
    DBContato->setMaximumHeight(48);
    DBCodigoIntegracao = edit("DBCodigoIntegracao", "CODIGO_ANTIGO", 10, ui::TextEdit::CharCase::Normal);
    DBText1 = new ui::DBText(page);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    DBText1->setDataSource(dsEntidade, QStringLiteral("CADASTRO"));
    dbeCNAE = edit("dbeCNAE", "CODIGO_CNAE", 10, ui::TextEdit::CharCase::Normal);
    // Hidden but still bound to its field, so it follows the record without being shown.
    dbeCNAE->setVisible(false);

    GrbDadosAdicionais = new QGroupBox(page);
    GrbDadosAdicionais->setObjectName(QStringLiteral("GrbDadosAdicionais"));
    // Four panels are stacked in this box, each with its own row of controls. The vertical layout
    // closes up over a hidden panel, so panels can be switched on and off without leaving gaps.
    auto *adicionais = new QVBoxLayout(GrbDadosAdicionais);
    PnlDadosAddJ = new QFrame(GrbDadosAdicionais);
    PnlDadosAddJ->setObjectName(QStringLiteral("PnlDadosAddJ"));
    auto *addJ = new QHBoxLayout(PnlDadosAddJ);
    addJ->setContentsMargins(0, 0, 0, 0);
    SpeedButton1 = new QToolButton(PnlDadosAddJ);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    // This text is fixed; retranslateUi changes only the button's tooltip.
    SpeedButton1->setText(QStringLiteral("SEFAZ"));
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    CkSimplesNacional = check(PnlDadosAddJ, "CkSimplesNacional", "SIMPLES_NACIONAL");
    addJ->addWidget(SpeedButton1);
    addJ->addWidget(CkSimplesNacional);
    addJ->addStretch();
    PnlDadosAddF = new QFrame(GrbDadosAdicionais);
    PnlDadosAddF->setObjectName(QStringLiteral("PnlDadosAddF"));
    auto *addF = new QHBoxLayout(PnlDadosAddF);
    addF->setContentsMargins(0, 0, 0, 0);
    dbeDataNascimento = new ui::DBDateEdit(PnlDadosAddF);
    dbeDataNascimento->setObjectName(QStringLiteral("dbeDataNascimento"));
    dbeDataNascimento->setDataSource(dsEntidade, QStringLiteral("DATA_NASCIMENTO"));
    // The label is created with the date edit as buddy, so it lands on the same panel and is shown
    // or hidden along with it.
    addF->addWidget(rotulo("lblDataNascimento", dbeDataNascimento));
    addF->addWidget(dbeDataNascimento);
    addF->addStretch();
    pnlDados = new QFrame(GrbDadosAdicionais);
    pnlDados->setObjectName(QStringLiteral("pnlDados"));
    auto *dados = new QHBoxLayout(pnlDados);
    dados->setContentsMargins(0, 0, 0, 0);
    CB_NaoContribuenteICMS = check(pnlDados, "CB_NaoContribuenteICMS", "NAO_CONTRIBUINTE_ICMS");
    chkParteRelacional = check(pnlDados, "chkParteRelacional", "PARTE_RELACIONADA");
    dados->addWidget(CB_NaoContribuenteICMS);
    dados->addWidget(chkParteRelacional);
    dados->addStretch();
    pnlRegimeEspecial = new QFrame(GrbDadosAdicionais);
    pnlRegimeEspecial->setObjectName(QStringLiteral("pnlRegimeEspecial"));
    auto *regime = new QHBoxLayout(pnlRegimeEspecial);
    regime->setContentsMargins(0, 0, 0, 0);
    chkRegimeEspecial = check(pnlRegimeEspecial, "chkRegimeEspecial", "REGIME_ESPECIAL");
    regime->addWidget(chkRegimeEspecial);
    regime->addStretch();
    // Starts hidden, unlike the three panels above it, although its check box is already bound.
    pnlRegimeEspecial->setVisible(false);
    for (QWidget *w : {static_cast<QWidget *>(PnlDadosAddJ), static_cast<QWidget *>(PnlDadosAddF),
                       static_cast<QWidget *>(pnlDados), static_cast<QWidget *>(pnlRegimeEspecial)})
        adicionais->addWidget(w);

    // The grid has six columns, mostly captions in 0, 2 and 4 with their fields in 1, 3 and 5. The
    // counter moves down one line at a time, so a new line can be inserted without renumbering
    // those below it.
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setVerticalSpacing(3);
    int row = 0;
    grid->addWidget(dbrgFormaJuridica, row, 0, 1, 4);
    grid->addWidget(rotulo("lblEntidade", dbeEntidade), row, 4);
    grid->addWidget(dbeEntidade, row, 5);
    ++row;
    // The label is kept in a member as well as in m_rotulos. A caption set through the member is
    // overwritten the next time retranslateUi runs, because that method writes the default text
    // through the map. The same holds for m_rotuloNome and m_rotuloIE.
    m_rotuloDocumento = rotulo("lblCPF_CNPJ", dbeCPF_CNPJ);
    grid->addWidget(m_rotuloDocumento, row, 0);
    grid->addWidget(dbeCPF_CNPJ, row, 1);
    grid->addWidget(sbPesquisaCPF_CNPJ, row, 2);
    grid->addWidget(CB_DocumentoTemporario, row, 3);
    grid->addWidget(Panel4, row, 4, 1, 2);
    ++row;
    m_rotuloNome = rotulo("lblRazaoSocial", dbeRazaoSocial);
    grid->addWidget(m_rotuloNome, row, 0);
    grid->addWidget(dbeRazaoSocial, row, 1, 1, 5);
    ++row;
    grid->addWidget(rotulo("lblNomeFantasia", dbeNomeFantasia), row, 0);
    grid->addWidget(dbeNomeFantasia, row, 1, 1, 5);
    ++row;
    grid->addWidget(rotulo("lblCEP", dbeCEP), row, 0);
    // The edit and its two buttons share one grid cell through this inner layout. The stretch at
    // its end keeps them together on the left when the column grows.
    auto *cepRow = new QHBoxLayout;
    cepRow->addWidget(dbeCEP);
    cepRow->addWidget(sbPesquisaCEP);
    cepRow->addWidget(sbCadastroCep);
    cepRow->addStretch();
    grid->addLayout(cepRow, row, 1);
    grid->addWidget(rotulo("lblPais", DBEPais), row, 2);
    auto *paisRow = new QHBoxLayout;
    paisRow->addWidget(DBEPais);
    paisRow->addWidget(b_pais);
    // The stretch factor gives the country's description whatever width the code and its button
    // leave over.
    paisRow->addWidget(DBText2, 1);
    grid->addLayout(paisRow, row, 3, 1, 3);
    ++row;
    grid->addWidget(rotulo("lblEndereco", dbeEndereco), row, 0);
    grid->addWidget(dbeEndereco, row, 1, 1, 3);
    // The number has no label of its own; the caption of the address line, "Endereço/Número",
    // covers both edits.
    grid->addWidget(DBENUMERO, row, 4, 1, 2);
    ++row;
    grid->addWidget(rotulo("lblComplemento", DBECOMPLEMENTOENDERECO), row, 0);
    grid->addWidget(DBECOMPLEMENTOENDERECO, row, 1, 1, 5);
    ++row;
    grid->addWidget(rotulo("lblBairro", dbeBairro), row, 0);
    grid->addWidget(dbeBairro, row, 1);
    grid->addWidget(rotulo("lblCidade", dbeCidade), row, 2);
    grid->addWidget(dbeCidade, row, 3);
    grid->addWidget(rotulo("lblUF", dbeUF), row, 4);
    grid->addWidget(dbeUF, row, 5);
    ++row;
    grid->addWidget(rotulo("lblEMail", dbeEMail), row, 0);
    grid->addWidget(dbeEMail, row, 1, 1, 3);
    grid->addWidget(rotulo("lblCaixaPostal", dbeCaixaPostal), row, 4);
    grid->addWidget(dbeCaixaPostal, row, 5);
    ++row;
    grid->addWidget(rotulo("lblTelefone", dbeTelefone), row, 0);
    grid->addWidget(dbeTelefone, row, 1);
    grid->addWidget(rotulo("lblFAX", dbeFAX), row, 2);
    grid->addWidget(dbeFAX, row, 3);
    grid->addWidget(rotulo("lblCelular", DBEdit1), row, 4);
    grid->addWidget(DBEdit1, row, 5);
    ++row;
    m_rotuloIE = rotulo("lblRG_IE", dbeRG_IE);
    grid->addWidget(m_rotuloIE, row, 0);
    grid->addWidget(dbeRG_IE, row, 1);
    grid->addWidget(rotulo("lblIE_MUNI", DBIE_MUNI), row, 2);
    grid->addWidget(DBIE_MUNI, row, 3);
    grid->addWidget(rotulo("lblCodigoIntegracao", DBCodigoIntegracao), row, 4);
    grid->addWidget(DBCodigoIntegracao, row, 5);
    ++row;
    grid->addWidget(rotulo("lblObservacoes", dbeObservacoes), row, 0);
    grid->addWidget(dbeObservacoes, row, 1, 1, 5);
    ++row;
    // Aligned to the top because the memo is taller than one line and the label would otherwise be
    // centred beside it.
    grid->addWidget(rotulo("lblContato", DBContato), row, 0, Qt::AlignTop);
    grid->addWidget(DBContato, row, 1, 1, 5);
    ++row;
    grid->addWidget(GrbDadosAdicionais, row, 0, 1, 3);
    // The role panel is created at this point and takes the right half of the line, beside the
    // additional data.
    grid->addWidget(criaPainelPapeis(page), row, 3, 2, 3);
    ++row;
    auto *cadastro = new QHBoxLayout;
    cadastro->setSpacing(8);
    cadastro->addWidget(rotulo("lblCadastro", DBText1));
    cadastro->addWidget(DBText1, 1);
    grid->addLayout(cadastro, row, 0, 1, 3, Qt::AlignBottom);
    // Given a line of its own below the last one. While it stays hidden, that line adds no field
    // to the form.
    grid->addWidget(dbeCNAE, row + 1, 0);
    // Columns 1, 3 and 5 share the width about 2 to 2 to 1, so 500 pixels would split into 200,
    // 200 and 100. The caption columns have no stretch and stay close to their natural width.
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 2);
    grid->setColumnStretch(5, 1);
    return page;
}

// Creates one radio button and one check box for each entry of the role table, and stores both
// under the role's index. The named members are then looked up from those, so a new role in the
// table gets its controls from the loop but still needs a caption in retranslateUi.
QWidget *TF_Entidade2_Detalhe::criaPainelPapeis(QWidget *parent)
{
    gbTiposEntidade = new QGroupBox(parent);
    gbTiposEntidade->setObjectName(QStringLiteral("gbTiposEntidade"));
    auto *grid = new QGridLayout(gbTiposEntidade);
    grid->setVerticalSpacing(1);
    int row = 0;
    for (const registry::PapelInfo &info : registry::papeis()) {
        auto *radio = new QRadioButton(gbTiposEntidade);
        radio->setObjectName(QLatin1String(info.radio));
        auto *box = new QCheckBox(gbTiposEntidade);
        box->setObjectName(QLatin1String(info.indicador));
        // The box starts disabled, so it shows a role without being clickable. B_NovoClick and
        // canClose read these boxes to see whether the entity has a role at all.
        box->setEnabled(false);
        // The slot comes from the role itself and not from the loop counter, so the order of the
        // table affects only the position on screen.
        const size_t i = size_t(registry::indice(info.papel));
        m_radios[i] = radio;
        m_indicadores[i] = box;
        grid->addWidget(radio, row / 2 * 1, (row % 2) * 2);
        grid->addWidget(box, row / 2 * 1, (row % 2) * 2 + 1);
        // The clicked signal comes from a click and not from setChecked, so code can move the
        // selection without running SelecionaTipo.
        ui::connectGuarded(radio, &QRadioButton::clicked, this, [this] { SelecionaTipo(); });
        ++row;
    }
    // These lookups must follow the loop, which creates the controls they return. The members are
    // second names for the same widgets, not further copies.
    rbAssessorPecuario = papelRadio(Papel::AssessorPecuario);
    rbCliente = papelRadio(Papel::Cliente);
    rbFornecedor = papelRadio(Papel::Fornecedor);
    rbFuncionario = papelRadio(Papel::Funcionario);
    rbPecuarista = papelRadio(Papel::Pecuarista);
    rbRepresentante = papelRadio(Papel::Representante);
    rbTransportadora = papelRadio(Papel::Transportadora);
    rbCooperado = papelRadio(Papel::Cooperado);
    rbTerceiro = papelRadio(Papel::Terceiro);
    cbAssessorPecuario = papelIndicador(Papel::AssessorPecuario);
    cbCliente = papelIndicador(Papel::Cliente);
    cbFornecedor = papelIndicador(Papel::Fornecedor);
    cbFuncionario = papelIndicador(Papel::Funcionario);
    cbPecuarista = papelIndicador(Papel::Pecuarista);
    cbRepresentante = papelIndicador(Papel::Representante);
    cbTransportadora = papelIndicador(Papel::Transportadora);
    cbCooperado = papelIndicador(Papel::Cooperado);
    cbTerceiro = papelIndicador(Papel::Terceiro);

    bbEditTipoEntidade = new QPushButton(gbTiposEntidade);
    bbEditTipoEntidade->setObjectName(QStringLiteral("bbEditTipoEntidade"));
    bbEditTipoEntidade->setEnabled(false);
    bbDelTipoEntidade = new QPushButton(gbTiposEntidade);
    bbDelTipoEntidade->setObjectName(QStringLiteral("bbDelTipoEntidade"));
    bbDelTipoEntidade->setEnabled(false);
    // A push button in a QDialog is auto-default unless told otherwise, so pressing Enter in the
    // form could trigger one of these two, and one of them deletes a role.
    for (QPushButton *b : {bbEditTipoEntidade, bbDelTipoEntidade})
        b->setAutoDefault(false);
    ui::connectGuarded(bbEditTipoEntidade, &QPushButton::clicked, this, [this] { AbreTipoEntidade(); });
    ui::connectGuarded(bbDelTipoEntidade, &QPushButton::clicked, this, [this] { ExcluiTipoEntidade(); });
    grid->addWidget(bbEditTipoEntidade, (registry::papelCount + 1) / 2, 0, 1, 2);
    grid->addWidget(bbDelTipoEntidade, (registry::papelCount + 1) / 2, 2, 1, 2);
    return gbTiposEntidade;
}

// Sets the texts of the form again and can be run repeatedly. It uses the controls without
// checking them, so they must all have been created before the first call.
void TF_Entidade2_Detalhe::retranslateUi()
{
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Entidade Detalhe"));
    B_Novo->setToolTip(tr("Abre uma nona entidade"));
    B_Grava->setToolTip(tr("Grava os dados da entidade atual"));
    B_Sair->setToolTip(tr("Fecha o formulário de detalhe"));
    B_Historico->setText(tr("&Histórico"));
    B_Historico->setToolTip(tr("Histórico de alterações"));
    // The button offers the opposite of the current state, so the state is asked again here.
    // Otherwise a change of language on an inactive entity would bring back the wrong caption.
    const bool ativa = !entidadeInativa();
    B_Bloquear->setText(ativa ? tr("&Inativar") : tr("&Ativar"));
    B_Bloquear->setToolTip(tr("Ativar/Inativar Entidade"));
    m_bannerLabel->setText(tr("ENTIDADE INATIVADA"));
    // These indexes follow the order of the addTab calls in criaControles.
    PageControl1->setTabText(0, tr("Dados"));
    PageControl1->setTabText(1, tr("E&mail"));
    PageControl1->setTabText(2, tr("&Telefones"));

    // The positions match the stored values J, F and E given in criaAbaDados.
    dbrgFormaJuridica->setItemCaption(0, tr("Pessoa Jurídica"));
    dbrgFormaJuridica->setItemCaption(1, tr("Pessoa Física"));
    dbrgFormaJuridica->setItemCaption(2, tr("Exterior"));
    // Finds a label by the name given to rotulo. The result is used unchecked, so each name below
    // needs a label created under exactly that spelling.
    const auto set = [this](const char *name, const QString &text) { m_rotulos.value(QLatin1String(name))->setText(text); };
    set("lblEntidade", tr("Entidade"));
    set("lblCPF_CNPJ", tr("CPF/CNPJ"));
    set("lblRG", tr("RG"));
    set("lblRazaoSocial", tr("Razão Social"));
    set("lblNomeFantasia", tr("Nome de Fantasia"));
    set("lblEndereco", tr("Endereço/Número"));
    set("lblComplemento", tr("Complemento"));
    set("lblBairro", tr("Bairro"));
    set("lblCidade", tr("Cidade"));
    set("lblUF", tr("UF"));
    set("lblCEP", tr("CEP"));
    set("lblPais", tr("País"));
    set("lblEMail", tr("E-Mail"));
    set("lblCaixaPostal", tr("Caixa Postal"));
    set("lblTelefone", tr("Telefone"));
    set("lblFAX", tr("FAX"));
    set("lblCelular", tr("Celular"));
    set("lblRG_IE", tr("Inscrição Estadual"));
    set("lblIE_MUNI", tr("Inscr. Municipal"));
    set("lblObservacoes", tr("Observação"));
    set("lblContato", tr("Contato"));
    set("lblCodigoIntegracao", tr("Código Integração"));
    set("lblCadastro", tr(" Cadastro"));
    set("lblDataNascimento", tr("Data Nascimento"));
    sbPesquisaCPF_CNPJ->setToolTip(tr("Pesquisa CPF/CNPJ existente"));
    sbCadastroCep->setToolTip(tr("Cadastrar Cep"));
    CB_DocumentoTemporario->setText(tr("Doc. Temporário"));
    GrbDadosAdicionais->setTitle(tr("Dados Adicionais"));
    SpeedButton1->setToolTip(tr("Obter dados na SEFAZ e atualizar"));
    CkSimplesNacional->setText(tr("Optante Simples Nacional"));
    CB_NaoContribuenteICMS->setText(tr("Não contribuinte de ICMS"));
    chkParteRelacional->setText(tr("Parte Relacionada"));
    chkRegimeEspecial->setText(tr("Regime Especial"));

    gbTiposEntidade->setTitle(tr("Tipos da Entidade"));
    rbAssessorPecuario->setText(tr("Assessor Pecuário"));
    rbCliente->setText(tr("Cliente"));
    rbFornecedor->setText(tr("Fornecedor"));
    rbFuncionario->setText(tr("Funcionário"));
    rbPecuarista->setText(tr("Pecuarista"));
    // The caption on screen differs from the role's name in the code: Representante is shown as
    // "Agente".
    rbRepresentante->setText(tr("Agente"));
    rbTransportadora->setText(tr("Transportadora"));
    rbCooperado->setText(tr("Cooperado"));
    rbTerceiro->setText(tr("Terceiro"));
    bbEditTipoEntidade->setText(tr("&Detalhe"));
    bbDelTipoEntidade->setText(tr("&Excluir"));

    // Titles go by column position, so they must keep the order in which the two models list their
    // columns.
    m_emailModel->setColumnTitle(0, tr("Tipo"));
    m_emailModel->setColumnTitle(1, tr("E-Mail"));
    m_telefoneModel->setColumnTitle(0, tr("Tipo"));
    m_telefoneModel->setColumnTitle(1, tr("DDI"));
    m_telefoneModel->setColumnTitle(2, tr("DDD"));
    m_telefoneModel->setColumnTitle(3, tr("Número"));
    retraduzListas();
    // This label is not created directly in the methods that build the tabs' fields, yet it is
    // used unchecked here, so the SEFAZ part of the form has to be set up first.
    m_rotuloSefaz->setText(tr("Realizando consulta na SEFAZ, por favor aguarde!"));
}
