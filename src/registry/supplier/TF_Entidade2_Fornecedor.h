#pragma once

#include "framework/TF_DetailGrid2.h"
#include "registry/detail/Papeis.h"

#include <QHash>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace db {
class DataSource;
class Field;
class Query;
class UpdateSql;
} // namespace db
namespace ui {
class DBCheckBox;
class DBEdit;
class DBLookupComboBox;
class DBMemo;
class DBNumericEdit;
class DBRadioGroup;
class DBText;
class DataGrid;
class DatasetModel;
} // namespace ui

// "Fornecedor": the supplier role of the entity that F_Entidade2_Detalhe is
// prepared for. The record is written inside the detail's transaction and
// committed by the detail after this screen closes. Opened to look only
// (somenteLeitura), everything stays locked but "&Sair" and nothing is written.
class TF_Entidade2_Fornecedor : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Fornecedor(QWidget *owner = nullptr, bool somenteLeitura = false);
    ~TF_Entidade2_Fornecedor() override;

    // Saves the record being edited or inserted (the copy of the entity, the
    // relationship row); false when nothing was saved. Errors go on to the caller.
    bool GravaFornecedor();
    // The supplier record exists in the database before a row hangs on it:
    // an empty record is inserted, one being edited is saved; false when that failed.
    bool FornecedorGravado();
    // The Pix key's shape as its type asks; false after the message.
    bool VerificaChavePix();
    void VerificaContasDisponiveis(int empresa);
    void LimpaModelosRecepcao();
    void HabilitaOrgaoSanitario();
    bool somenteLeitura() const { return m_somenteLeitura; }

    // Set by the list sub-forms: a row is being changed.
    bool modifica = false;
    QString MASK_CNPJ;

    // Datasets.
    db::Query *qryFornecedor = nullptr;
    db::UpdateSql *usqlFornecedor = nullptr;
    db::DataSource *dsFornecedor = nullptr;
    db::Query *qryBloqueio = nullptr;
    db::DataSource *dsBloqueio = nullptr;
    db::Query *Q_Orgao_Sanitario = nullptr;
    db::Query *Qry_FormaRecepcao = nullptr;
    db::Query *Q_NaturezaEstabelecimento = nullptr;

    // Tool strip.
    QToolButton *b_bloquear = nullptr;

    // Tabs.
    QTabWidget *PageControl1 = nullptr;
    QWidget *tsInformacoes = nullptr;
    QWidget *tsRecebimento = nullptr;
    QWidget *tsFiscal = nullptr;
    QWidget *tsIndices = nullptr;
    QWidget *tsFornecimento = nullptr;
    QWidget *tsContabilidade = nullptr;
    QWidget *tsBloqueio = nullptr;
    QWidget *tsOcorrencia = nullptr;
    QWidget *tsArmazem = nullptr;
    QWidget *tsContasBancarias = nullptr;

    // "Informações".
    ui::DBEdit *dbeNomeVendedor = nullptr;
    ui::DBEdit *dbeCGCMatriz = nullptr;
    ui::DBEdit *dbeCodigoBanco = nullptr;
    QToolButton *sbPesquisaBanco = nullptr;
    ui::DBText *dbtBanco = nullptr;
    ui::DBEdit *dbeAgencia = nullptr;
    ui::DBEdit *dbeDigitoAgencia = nullptr;
    ui::DBEdit *dbeContaCorrente = nullptr;
    ui::DBEdit *dbeDigitoConta = nullptr;
    ui::DBEdit *dbeLayout = nullptr;
    QToolButton *b_layout = nullptr;
    ui::DBText *dbtLayout = nullptr;
    ui::DBEdit *dbeTipo = nullptr;
    QToolButton *b_Tipo = nullptr;
    ui::DBText *dbtTipo = nullptr;
    ui::DBRadioGroup *rgFormaEnvioCotacao = nullptr;
    ui::DBRadioGroup *rgFormaPagamento = nullptr;
    ui::DBRadioGroup *rgTipoChave = nullptr;
    ui::DBRadioGroup *rgSituacao = nullptr;
    ui::DBRadioGroup *rgTipoConta = nullptr;
    ui::DBRadioGroup *rgTipoFornecedor = nullptr;
    ui::DBMemo *memoChavePix = nullptr;
    QFrame *pnlRG = nullptr;
    ui::DBEdit *dbeOrgaoEmissorRG = nullptr;
    ui::DBEdit *dbeInscricaoINSS = nullptr;
    QGroupBox *gbSEFIP = nullptr;
    ui::DBEdit *dbeCBO = nullptr;
    ui::DBCheckBox *chkPrazoFixo = nullptr;

    // "Recebimento".
    ui::DBLookupComboBox *cbOrgaoSanitario = nullptr;
    ui::DBEdit *dbeSIF = nullptr;
    QComboBox *cbFormaRecepcao = nullptr;
    ui::DBEdit *DBE_RecModeloArquivoFornecedor = nullptr;
    QToolButton *Btn_RecModeloArquivo = nullptr;
    ui::DBText *dbtModeloArquivo = nullptr;
    ui::DBEdit *DBE_RecModeloEtiquetaFornecedor = nullptr;
    QToolButton *Btn_RecModeloEtiqueta = nullptr;
    ui::DBText *dbtModeloEtiqueta = nullptr;

    // "Fiscal".
    ui::DBRadioGroup *rgFormaCalculoDifal = nullptr;
    ui::DBCheckBox *chkRetencaoIVA = nullptr;
    ui::DBCheckBox *chkLiminar = nullptr;
    ui::DBCheckBox *chkPrevidencia = nullptr;
    ui::DBLookupComboBox *cbNaturezaEstabelecimento = nullptr;

    // "Índices de desempenho".
    ui::DBNumericEdit *dbePrecoJusto = nullptr;
    ui::DBNumericEdit *dbeQualidade = nullptr;
    ui::DBNumericEdit *dbePontualidade = nullptr;
    ui::DBNumericEdit *dbeAtendimento = nullptr;
    ui::DBNumericEdit *dbeTotal = nullptr;
    ui::DBCheckBox *chkChequeDevolvido = nullptr;
    ui::DBCheckBox *chkChequeRoubado = nullptr;
    ui::DBCheckBox *chkProtesto = nullptr;
    ui::DBCheckBox *chkAcaoJudicial = nullptr;
    ui::DBCheckBox *chkPontualidadePagtos = nullptr;
    ui::DBRadioGroup *rgBalancoAtual = nullptr;
    ui::DBRadioGroup *rgBalancoUltimo = nullptr;
    ui::DBRadioGroup *rgBalancoPenultimo = nullptr;

    // "Contabilidade": the supplier's own account and history.
    ui::DBEdit *dbeContaContabil = nullptr;
    QToolButton *sbPesquisaContaContabil = nullptr;
    ui::DBText *dbtDescricaoConta = nullptr;
    ui::DBEdit *dbeHistorico = nullptr;
    QToolButton *PesquisaHistorico = nullptr;
    ui::DBText *dbtDescricaoHistorico = nullptr;

    // "Histórico de bloqueio".
    ui::DataGrid *grdBloqueio = nullptr;

    // Lists (next task): the contents of "Fornecimento", "Ocorrência",
    // "Armazém", "Contas Bancárias" and the lists of "Contabilidade" go into
    // these pages (their own files: _Fornecimento.cpp, _Contabilidade.cpp,
    // _Listas.cpp), built by criaListas() and opened by abreListas().
    QWidget *pnlListasContabilidade = nullptr;

    // Supply lists: the families and groups the supplier delivers and, for
    // the family/group chosen, its materials (TF_Entidade2_Fornecedor_Fornecimento.cpp).
    db::Query *qryGrupoFornecedor = nullptr;
    db::DataSource *dsGrupoFornecedor = nullptr;
    db::Query *qryFornecimento = nullptr;
    db::DataSource *dsFornecimento = nullptr;
    db::Query *Q_ExisteMaterial = nullptr;
    ui::DataGrid *grdFamiliaGrupo = nullptr;
    ui::DataGrid *grdMaterial = nullptr;
    QComboBox *cbPesquisaFamiliaGrupo = nullptr;
    QLineEdit *edtPesquisaFamiliaGrupo = nullptr;
    QComboBox *cbPesquisaMaterial = nullptr;
    QLineEdit *edtPesquisaMaterial = nullptr;
    QToolButton *btnAdicionaFamiliaGrupo = nullptr;
    QToolButton *btnModificaFamiliaGrupo = nullptr;
    QToolButton *btnExcluiFamiliaGrupo = nullptr;
    QToolButton *btnAdicionaTodos = nullptr;
    QToolButton *btnAdicionaMaterial = nullptr;
    QToolButton *btnModificaMaterial = nullptr;
    QToolButton *btnExcluiMaterial = nullptr;
    // Reopen a list and go to the row with these keys, else to the last row.
    void AtualizaGridFamiliaGrupo(int CFornec, int CFamilia, int CGrupo);
    void AtualizaGridMaterial(int CFornec, double CMaterial);
    void AtualizaBotoesFornecimento();
    void criaFornecimento();
    void abreFornecimento();
    void mostraFornecimento();
    void retraduzFornecimento();
    void AdicionaFamiliaGrupoClick();
    void ModificaFamiliaGrupoClick();
    void ExcluiFamiliaGrupoClick();
    void AdicionaTodosClick();
    void AdicionaMaterialClick();
    void ModificaMaterialClick();
    void ExcluiMaterialClick();
    // Supply lists end.
    // Occurrences, warehouses, bank accounts
    // (TF_Entidade2_Fornecedor_Listas.cpp): each row is edited in its
    // framework sub-form and written as soon as it is posted or deleted.
    db::Query *Q_Ocorrencia = nullptr;
    db::UpdateSql *usqlOcorrencia = nullptr;
    db::DataSource *dsOcorrencia = nullptr;
    db::Query *qryArmazem = nullptr;
    db::UpdateSql *usqlArmazem = nullptr;
    db::DataSource *dsArmazem = nullptr;
    db::Query *Q_ContaCorrenteEntidade = nullptr;
    db::UpdateSql *usqlContaCorrenteEntidade = nullptr;
    db::DataSource *DsContaCorrenteEntidade = nullptr;
    ui::DataGrid *grdOcorrencia = nullptr;
    QToolButton *btnAdicionaOcorrencia = nullptr;
    QToolButton *btnModificaOcorrencia = nullptr;
    QToolButton *btnExcluiOcorrencia = nullptr;
    ui::DataGrid *grdArmazem = nullptr;
    QToolButton *btnAdicionaArmazem = nullptr;
    QToolButton *btnModificaArmazem = nullptr;
    QToolButton *btnExcluiArmazem = nullptr;
    ui::DataGrid *grdContaCorrente = nullptr;
    QToolButton *btnAdicionaConta = nullptr;
    QToolButton *btnModificaConta = nullptr;
    QToolButton *btnExcluiConta = nullptr;
    // Reopens the three lists for the supplier's code and entity.
    void abreOcorrenciasArmazensContas();

private:
    enum class Lista { Ocorrencia, Armazem, ContaCorrente };
    enum class Operacao { Adiciona, Modifica, Exclui };
    void criaOcorrenciasArmazensContas();
    void retraduzOcorrenciasArmazensContas();
    void criaDatasetsOcorrenciasArmazensContas();
    void abreListaConta();
    // A list button: the supplier saved first, then its framework sub-form.
    void botaoLista(Lista lista, Operacao operacao);
    void antesDePostarOcorrencia();
    void antesDePostarConta();
    ui::DatasetModel *m_ocorrenciaModel = nullptr;
    ui::DatasetModel *m_armazemModel = nullptr;
    ui::DatasetModel *m_contaModel = nullptr;

public:
    // Accounting lists: the supplier's account per company (edited in the
    // grid, each row written at once), its account per entry category (the
    // sub-form TF_Entidade2_Fornecedor_Conta_Categoria) and the analytic
    // account made for it (TF_Entidade2_Fornecedor_Contabilidade.cpp).
public:
    // Reopens the accounts by entry category of the supplier, on the row of
    // that sequence when one is given (else the first).
    void AtualizaGridContabilidade(qlonglong CFornec, qlonglong CSequencial = 0);
    // The analytic account panel: cleared, and open to use only while the
    // supplier has no analytic account in the current company's chart.
    void PreparaContaAnalitica();
    // Whether a synthetic account's classification is the one the company
    // group's parameters make suppliers' analytic accounts under; false after the message.
    bool TipoContaSinteticaValido(const QString &classificacao, const QVariant &empresa);

    db::Query *Q_ParametroConta = nullptr;
    db::UpdateSql *usqlParametroConta = nullptr;
    db::DataSource *dsParametroConta = nullptr;
    db::Query *qryContaCategoria = nullptr;
    db::DataSource *dsContaCategoria = nullptr;
    db::Query *qryDelContaCategoria = nullptr;

    QGroupBox *gbContaEmpresa = nullptr;
    ui::DataGrid *grdParametroConta = nullptr;
    QToolButton *btnAdicionaContaEmpresa = nullptr;
    QToolButton *btnExcluiContaEmpresa = nullptr;
    QGroupBox *gbContaCategoria = nullptr;
    ui::DataGrid *grdContaCategoria = nullptr;
    QToolButton *btnAdicionaContaCategoria = nullptr;
    QToolButton *btnModificaContaCategoria = nullptr;
    QToolButton *btnExcluiContaCategoria = nullptr;
    QGroupBox *pnlContaAnalitica = nullptr;
    QLineEdit *edtContaSintetica = nullptr;
    QToolButton *SpB_ContaSintetica = nullptr;
    QLabel *lblDescricaoContaSintetica = nullptr;
    QToolButton *btnConfirmaContaAnalitica = nullptr;

private:
    void criaListasContabilidade();
    void abreListasContabilidade();
    void retraduzListasContabilidade();
    void atualizaBotoesContabilidade();
    void abaContabilidadeMostrada();
    // Accounts per company.
    void adicionaContaEmpresa();
    void excluiContaEmpresa();
    void saidaColunaContaEmpresa(int coluna);
    // Selects the column of the current row without running a column exit.
    void vaiParaColunaContaEmpresa(int coluna);
    void pesquisaColunaContaEmpresa();
    void postaContaEmpresaPendente();
    void antesDePostarContaEmpresa();
    // Accounts by entry category.
    void adicionaContaCategoria();
    void modificaContaCategoria();
    void excluiContaCategoria();
    // The analytic account.
    bool usaContaAnalitica();
    void pesquisaContaSintetica();
    void saidaContaSintetica();
    void confirmaContaAnalitica();

    ui::DatasetModel *m_parametroContaModel = nullptr;
    ui::DatasetModel *m_contaCategoriaModel = nullptr;
    bool m_insereContaEmpresa = false;
    bool m_voltandoColuna = false;
    QString m_contaSinteticaVerificada;

protected:
    void FormShow() override;
    void B_GravaClick() override;
    void B_SairClick() override;
    bool canClose() override;
    void retranslateUi() override;

private:
    // Construction (TF_Entidade2_Fornecedor_Layout.cpp).
    void criaDatasets();
    void criaControles();
    QWidget *criaAbaInformacoes();
    QWidget *criaAbaRecebimento();
    QWidget *criaAbaFiscal();
    QWidget *criaAbaIndices();
    QWidget *criaAbaContabilidade();
    QWidget *criaAbaBloqueio();
    QWidget *criaAbaVazia(const char *name);
    QLabel *rotulo(const char *name, QWidget *buddy);
    void FormCreate();

    // The record.
    db::Field &campo(const char *name) const;
    bool editando() const;
    // Puts a value into the record, into edit state first when needed.
    void defineCampo(const char *name, const QVariant &value);
    void novoRegistro();
    void atualizaEstado();
    // The entity is marked inactive: the screen is locked.
    bool entidadeInativa() const;
    bool bloqueada() const { return m_somenteLeitura || m_inativa; }
    void travaTela();

    // Validation before post (TF_Entidade2_Fornecedor_Validacao.cpp).
    void ValidaAntesDeGravar();
    [[noreturn]] void recusa(const QString &mensagem, QWidget *aba, QWidget *foco);

    // Look-ups (TF_Entidade2_Fornecedor_Pesquisas.cpp).
    void ligaPesquisas();
    QVariant pesquisa(const QString &sql, int resultado, const QString &titulo = QString());
    void sbPesquisaBancoClick();
    void PesquisaHistoricoClick();
    void b_layoutClick();
    void b_TipoClick();
    void sbPesquisaContaContabilClick();
    void Btn_RecModeloArquivoClick();
    void Btn_RecModeloEtiquetaClick();
    void CodigoBancoExit();
    void HistoricoExit();
    void LayoutExit();
    void TipoExit();
    void ContaExit();
    void ModeloArquivoExit();
    void ModeloEtiquetaExit();
    void habilitaAgencia();

    // Reception, sanitary organ and the Pix key (TF_Entidade2_Fornecedor_Recepcao.cpp).
    void ligaRecepcao();
    void abreListasDeEscolha();
    void mostraFormaRecepcao();
    void FormaRecepcaoChange(int index);
    void TipoChaveClick();
    void ChavePixExit();
    bool teclaChavePix(QKeyEvent *event);
    friend class ChavePixFilter;

    // Blocking purchases (TF_Entidade2_Fornecedor_Bloqueio.cpp).
    void b_bloquearClick();
    void abreBloqueios();
    void atualizaBotaoBloqueio();

    ui::DatasetModel *m_bloqueioModel = nullptr;
    QHash<QString, QLabel *> m_rotulos;
    QHash<QString, QGroupBox *> m_grupos;
    bool m_somenteLeitura = false;
    bool m_inativa = false;
    bool m_bloqueado = false;
    bool m_fechando = false;
};

// The supplier screen open now; its sub-forms reach it only through here.
extern TF_Entidade2_Fornecedor *F_Entidade2_Fornecedor;

namespace registry {
// The detail's supplier role screen.
RoleFormFactory fornecedorRoleForm();
} // namespace registry
