#pragma once

#include "framework/TF_DetailGrid2.h"
#include "registry/detail/Papeis.h"
#include "registry/detail/TEntidade.h"

#include <QBitArray>
#include <QHash>
#include <QPointer>

#include <array>
#include <optional>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TF_CEP;
class TF_Historico_Entidade;
class TF_SEFAZ;

namespace db {
class DataSource;
class Field;
class Query;
} // namespace db
namespace ui {
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBMemo;
class DBRadioGroup;
class DBText;
class DataGrid;
class DatasetModel;
} // namespace ui

// "Entidade Detalhe": one entity of the registry and the hub of its roles.
// Callers create it, store it in F_Entidade2_Detalhe, call PreparaDetalhe,
// set situacao and show it (or, to open only a role screen, do not show it).
// The role screens read the entity through F_Entidade2_Detalhe.
//
// The detail works inside one transaction: PreparaDetalhe (or the show)
// begins it when none is open, and the detail commits it after a role screen
// returns, on "&Novo" and on closing, only when it began it itself; a
// transaction the host had open stays the host's.
class TF_Entidade2_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Detalhe(QWidget *owner = nullptr);
    ~TF_Entidade2_Detalhe() override;

    void PreparaDetalhe(qlonglong IDEnt, bool Insere);
    void PegaDadosEntidade(TEntidade &Entidade) const;
    bool Verifica_Permissao_Manutencao_Agente();
    // Saves the entity (the postal code checked first); false when nothing was applied.
    bool GravaEntidade();
    // Opens the screen of the checked role (the "&Detalhe" button).
    void AbreTipoEntidade();
    // Commits the detail's own transaction: after a failure it rolls back,
    // says so and reloads the entity; false then. True when there was none.
    bool ConfirmaTransacao();
    // Whether the transaction now open is the one the detail began.
    bool transacaoPropria() const { return m_transacaoPropria; }

    // Whether the entity has the role (its indicator box), and the role's row.
    bool temPapel(registry::Papel papel) const;
    db::Query *papelQuery(registry::Papel papel) const { return m_papelQueries[size_t(registry::indice(papel))]; }
    QRadioButton *papelRadio(registry::Papel papel) const { return m_radios[size_t(registry::indice(papel))]; }
    QCheckBox *papelIndicador(registry::Papel papel) const { return m_indicadores[size_t(registry::indice(papel))]; }
    // The role's ID_TIPO_ENTIDADE, from Q_Parametro_Setup.
    QVariant idTipoEntidade(registry::Papel papel) const;
    // The checked role radio button's role, or none.
    std::optional<registry::Papel> papelMarcado() const;

    // The tax registry's answer for a CNPJ, in one of its modes: a new
    // entity's data (Cadastro), a customer's check recorded as an occurrence
    // (Consulta), or the data offered for update (ConsultaParcial).
    enum TTipoConsulta { Cadastro, Consulta, Pesquisa, ConsultaParcial };
    void ConsultarDadosSefaz(const QString &CNPJ, const QString &UF, double codigoEmpresa, double codigoCliente,
                             TTipoConsulta tipo);
    // A phone number's length and repeated digits (tipo "T", "F" or "C");
    // false after the refusal's message, the focus moved.
    bool ValidaTelefone(int modo, const QString &texto, const QString &tipo);

    // Opened to look only: the controls stay locked, nothing can be saved.
    void setSomenteLeitura(bool on) { m_somenteLeitura = on; }

    // State the callers and role screens read or set.
    QString situacao;
    bool alterandoCliente = false;
    bool ativandoDaTelaVeiculos = false;
    bool cadastraEnderecoCliente = false;
    double codigoFuncionarioVeiculo = 0;
    QString cidade, endereco;
    QString cnpj, MASK_CPF, MASK_CNPJ;

    // The roles the entity has and the roles the user may register, shared by every instance.
    static QBitArray TiposCadastrados;
    static QBitArray TiposPermitidos;

    // Datasets.
    db::Query *qryEntidade = nullptr;
    db::DataSource *dsEntidade = nullptr;
    db::Query *Q_Parametro_Setup = nullptr;
    db::Query *Q_ConfigKavra = nullptr;
    db::Query *qryTiposEntidade = nullptr;
    db::Query *qrySetupEntidade = nullptr;
    db::Query *qryLocalizaEnderecoClientes = nullptr;
    db::DataSource *dsLocalizaEnderecoClientes = nullptr;
    db::Query *Q_Email = nullptr;
    db::Query *Q_Telefones = nullptr;
    db::Query *qryAssessorPecuario = nullptr;
    db::Query *qryCliente = nullptr;
    db::Query *qryFornecedor = nullptr;
    db::Query *qryFuncionario = nullptr;
    db::Query *qryPecuarista = nullptr;
    db::Query *qryRepresentante = nullptr;
    db::Query *qryTransportadora = nullptr;
    db::Query *qry_Cooperado = nullptr;
    db::Query *qryTerceiro = nullptr;

    // Tool strip.
    QToolButton *B_Historico = nullptr;
    QToolButton *B_Bloquear = nullptr;

    // Tabs.
    QTabWidget *PageControl1 = nullptr;
    QWidget *tsDados = nullptr;
    QWidget *tsEmail = nullptr;
    QWidget *tsTelefones = nullptr;
    QFrame *PnlEntidadeBloqueada = nullptr;

    // "Dados".
    ui::DBRadioGroup *dbrgFormaJuridica = nullptr;
    ui::DBEdit *dbeEntidade = nullptr;
    ui::DBEdit *dbeCPF_CNPJ = nullptr;
    QToolButton *sbPesquisaCPF_CNPJ = nullptr;
    ui::DBCheckBox *CB_DocumentoTemporario = nullptr;
    QFrame *Panel4 = nullptr;
    ui::DBEdit *DBERG = nullptr;
    ui::DBEdit *dbeRazaoSocial = nullptr;
    ui::DBEdit *dbeNomeFantasia = nullptr;
    ui::DBEdit *dbeEndereco = nullptr;
    ui::DBEdit *DBENUMERO = nullptr;
    ui::DBEdit *DBECOMPLEMENTOENDERECO = nullptr;
    ui::DBEdit *dbeBairro = nullptr;
    ui::DBEdit *dbeCidade = nullptr;
    ui::DBEdit *dbeUF = nullptr;
    ui::DBEdit *dbeCEP = nullptr;
    QToolButton *sbPesquisaCEP = nullptr;
    QToolButton *sbCadastroCep = nullptr;
    ui::DBEdit *DBEPais = nullptr;
    QToolButton *b_pais = nullptr;
    ui::DBText *DBText2 = nullptr;
    ui::DBEdit *dbeEMail = nullptr;
    ui::DBEdit *dbeCaixaPostal = nullptr;
    ui::DBEdit *dbeTelefone = nullptr;
    ui::DBEdit *dbeFAX = nullptr;
    ui::DBEdit *DBEdit1 = nullptr;
    ui::DBEdit *dbeRG_IE = nullptr;
    ui::DBEdit *DBIE_MUNI = nullptr;
    ui::DBEdit *dbeObservacoes = nullptr;
    ui::DBMemo *DBContato = nullptr;
    ui::DBEdit *DBCodigoIntegracao = nullptr;
    ui::DBText *DBText1 = nullptr;
    QGroupBox *GrbDadosAdicionais = nullptr;
    QFrame *PnlDadosAddJ = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    ui::DBCheckBox *CkSimplesNacional = nullptr;
    QFrame *PnlDadosAddF = nullptr;
    ui::DBDateEdit *dbeDataNascimento = nullptr;
    QFrame *pnlDados = nullptr;
    ui::DBCheckBox *CB_NaoContribuenteICMS = nullptr;
    ui::DBCheckBox *chkParteRelacional = nullptr;
    QFrame *pnlRegimeEspecial = nullptr;
    ui::DBCheckBox *chkRegimeEspecial = nullptr;
    ui::DBEdit *dbeCNAE = nullptr;

    QFrame *PnlSefaz = nullptr;

    // The roles.
    QGroupBox *gbTiposEntidade = nullptr;
    QRadioButton *rbAssessorPecuario = nullptr, *rbCliente = nullptr, *rbFornecedor = nullptr,
                 *rbFuncionario = nullptr, *rbPecuarista = nullptr, *rbRepresentante = nullptr,
                 *rbTransportadora = nullptr, *rbCooperado = nullptr, *rbTerceiro = nullptr;
    QCheckBox *cbAssessorPecuario = nullptr, *cbCliente = nullptr, *cbFornecedor = nullptr, *cbFuncionario = nullptr,
              *cbPecuarista = nullptr, *cbRepresentante = nullptr, *cbTransportadora = nullptr,
              *cbCooperado = nullptr, *cbTerceiro = nullptr;
    QPushButton *bbEditTipoEntidade = nullptr;
    QPushButton *bbDelTipoEntidade = nullptr;

    // "E&mail" and "&Telefones".
    ui::DataGrid *GridEmail = nullptr;
    QToolButton *SpeedButton24 = nullptr; // "&Adiciona"
    QToolButton *SpeedButton25 = nullptr; // "E&xclui"
    ui::DataGrid *cc = nullptr;
    QToolButton *B_Adiciona = nullptr;
    QToolButton *B_Exclui = nullptr;
    db::Query *Q_TipoEmail = nullptr;

protected:
    void FormShow() override;
    void B_NovoClick() override;
    void B_GravaClick() override;
    void B_SairClick() override;
    bool canClose() override;
    void retranslateUi() override;

private:
    // Construction.
    void criaDatasets();
    void criaControles();
    QWidget *criaAbaDados();
    QWidget *criaPainelPapeis(QWidget *parent);
    QWidget *criaAbaEmail();
    QWidget *criaAbaTelefones();
    void FormCreate();

    // The e-mail and phone lists (TF_Entidade2_Detalhe_Listas.cpp): their
    // tabs, the events of Q_Email and Q_Telefones, reopened per entity.
    void ligaListas();
    // The postal code's exit, search and register (TF_Entidade2_Detalhe_Cep.cpp).
    void ligaCep();
    // The SEFAZ button and panel (TF_Entidade2_Detalhe_Sefaz.cpp).
    void ligaSefaz();

    // The roles.
    void AbreTiposEntidade(bool abre);
    void CarregaTiposEntidade();
    void CarregaPermissoesTipos();
    void MarcaTiposEntidade();
    void HabilitaTiposEntidade();
    void SelecionaTipo();
    void ExcluiTipoEntidade();
    // Opens a role's screen as the table of roles says; false when it stopped before.
    bool abrePapel(registry::Papel papel);
    bool abreCliente();
    void executaFormulario(registry::Papel papel);
    int papelPorTipo(const QVariant &idTipo) const;

    // Saving and closing.
    void onUpdateRecord();
    void insereNovoRegistro();
    void copiaParaPapeis(const TEntidade &e);
    bool editando() const;
    bool inserindo() const;
    bool RegraEmailFaturamento();
    void postaEmailPendente();
    bool fechamentoPermitido();
    void iniciaTransacao();
    void falhaConfirmacao();

    // Activation.
    void B_BloquearClick();
    void aplicaEstadoAtivacao();
    // The entity read is marked inactive (nothing read yet counts as active).
    bool entidadeInativa() const;
    // What the record's state allows: the code box only for a new entity,
    // the legal form not for an existing one, "&Grava" while editing.
    void aplicaRegrasDeEdicao();
    void atualizaBotaoGrava();
    // The e-mail and phone lists of the current entity.
    void abreListas();
    void B_HistoricoClick();
    QLabel *rotulo(const char *name, QWidget *buddy);

    bool cepEncontrado();

    // Data entry (TF_Entidade2_Detalhe_Entrada.cpp, _Validacao.cpp).
    void ligaEntrada();
    db::Field &campo(const char *name) const;
    QVariant config(const char *column) const;
    bool paisBrasil() const;
    // Moves the focus to the box and stops quietly (its message was shown).
    [[noreturn]] void recusa(QWidget *foco);
    void defineCampo(const char *name, const QVariant &value);
    void aplicaMascaras();
    void FormaJuridicaClick();
    void FormaJuridicaExit();
    bool ValidaDocumento();
    bool VerificaDocumentoDuplicado();
    void dbeCPF_CNPJExit();
    void sbPesquisaCPF_CNPJClick();
    void dbeRG_IEExit();
    void b_paisClick();
    void DBEPaisExit();
    void ValidaAntesDeGravar();
    // The rights of the user's roles decide whether the document may change.
    void permissaoDocumento();

    std::array<db::Query *, registry::papelCount> m_papelQueries{};
    std::array<QRadioButton *, registry::papelCount> m_radios{};
    std::array<QCheckBox *, registry::papelCount> m_indicadores{};
    std::array<QLabel *, 24> m_labels{};
    ui::DatasetModel *m_emailModel = nullptr;
    ui::DatasetModel *m_telefoneModel = nullptr;
    TF_CEP *m_cep = nullptr;
    TF_SEFAZ *m_sefaz = nullptr;
    QLabel *m_bannerLabel = nullptr;
    QHash<QString, QLabel *> m_rotulos;
    QLabel *m_rotuloDocumento = nullptr;
    QLabel *m_rotuloNome = nullptr;
    QLabel *m_rotuloIE = nullptr;
    TF_Historico_Entidade *m_historico = nullptr;
    bool m_transacaoPropria = false;
    bool m_somenteLeitura = false;
    bool m_okAoFechar = false;
    bool m_fechando = false;

    // Lists: the e-mail and phone tabs (TF_Entidade2_Detalhe_Listas.cpp), the
    // postal code (_Cep.cpp) and the tax registry (_Sefaz.cpp).
public:
    QAction *Adiciona1 = nullptr;
    QAction *Exclui1 = nullptr;
    QAction *Modifica1 = nullptr;
    // Whether the postal code is in the code table; says so when it is not.
    bool VerificaCEPCadastrado(const QString &cep);
    void RegistraOcorrenciaSefaz(const QString &CNPJ, double codigoCliente);
    void RegistraBloqueioSefaz(double codigoCliente);

private:
    void retraduzListas();
    // The entity saved before a row of its lists is written; false when it was not.
    bool entidadeGravadaParaLista();
    void adicionaEmail();
    void excluiEmail();
    void adicionaTelefone();
    void excluiTelefone();
    void antesDePostarEmail();
    void antesDePostarTelefone();
    void dbeCEPExit();
    void sbPesquisaCEPClick();
    void sbCadastroCepClick();
    void SpeedButton1Click();
    QWidget *m_botoesEmail = nullptr;
    QWidget *m_botoesTelefone = nullptr;
    QLabel *m_rotuloSefaz = nullptr;
    QString m_cidadeAberta, m_ufAberta;
    bool m_postandoEmail = false;
};

// The detail in use; role screens reach it only through here.
extern TF_Entidade2_Detalhe *F_Entidade2_Detalhe;
