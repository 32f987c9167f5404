#pragma once

#include "lookups/sefaz/TXMLCadastro.h"
#include "platform/ui/Retranslatable.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TF_CEP;

// "Consulta Cadastro": a firm's data from the state tax registry, asked
// through the company's electronic-document gateway. ConsultaCNPJ asks at
// once, without the window; ConsultaNovoCNPJ shows the window, in which the
// user picks the state, presses "&Prosseguir", and chooses between the
// registry's address and the one the postal-code service knows for the
// registry's postal code before "C&onfirmar". The entity detail keeps one
// and reads XMLCadastro after each query.
class TF_SEFAZ : public ui::Retranslatable<QDialog> {
    Q_OBJECT
public:
    explicit TF_SEFAZ(QWidget *owner = nullptr);
    ~TF_SEFAZ() override;

    // The window's result codes.
    enum { SemResposta = -1, Ativo = 0, Inativo = 1, CepDesconhecido = 3, FalhaCep = 9 };

    // Shows the window for a CNPJ and gives its result: -1 no usable answer
    // (also when the window is closed before any query), 0 found (active, or
    // with a postal code the postal-code service knows), 1 found and not
    // active, 3 found with a postal code unknown to the service, 9 found but
    // the postal-code service failed.
    int ConsultaNovoCNPJ(const QString &CNPJ, double CodigoEmpresa);
    // Asks about a CNPJ in a state without the window: 0 an active
    // registration, 1 one not active, -1 no usable answer (the reason in
    // XMLCadastro.MotivoRetorno). Never shows a message.
    int ConsultaCNPJ(const QString &CNPJ, const QString &UF, double CodigoEmpresa);
    // "CNPJ", "IE" or "CPF".
    QString NomeDocumento() const;
    // XMLCadastro emptied, Resultado -1.
    void Inicializa(double CodigoEmpresa);
    static QString GetValueTag(const QString &sTag, const QString &sXML);
    static bool FindString(const QString &sSubString, const QString &sString);

    TXMLCadastro XMLCadastro;
    double CodigoEmpresa = 0; // kept; the query is always the session's current company's
    TTipoDocumentoConsulta TipoDocumento = tdCNPJ;
    QString Documento;
    int Resultado = 0;
    int v_Height = 0;
    TF_CEP *F_CEP = nullptr;

    // The state list ignores typed characters.
    QComboBox *cmbUF = nullptr;
    QLabel *LTipoDocumento = nullptr;
    QLineEdit *edDocumento = nullptr;
    QLabel *LProgresso = nullptr;
    QPushButton *cxButton1 = nullptr;
    QFrame *Panel1 = nullptr;
    QLabel *L_nome = nullptr;
    QRadioButton *R_endereco1 = nullptr;
    QLabel *L_cep = nullptr;
    QRadioButton *R_endereco2 = nullptr;
    QPushButton *b_confirmar = nullptr;

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cxButton1Click();
    void b_confirmarClick();
    void FormShow();
    // The step's text, painted at once.
    void progresso(const QString &text);
    // The name, the registry's address and the postal code of XMLCadastro.
    void mostraCadastro();

    QLabel *lblUF = nullptr;
    QLabel *lblProgresso = nullptr;
    QLabel *lblNome = nullptr;
    QLabel *lblEndereco = nullptr;
    QLabel *lblCep = nullptr;
    bool m_consultou = false; // the first hint stays until a query writes the progress
};
