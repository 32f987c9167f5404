// Data entry: the legal-form switch with its masks, the document, state
// registration, name, country and phone exits, and the document checks.
#include "registry/detail/TF_Entidade2_Detalhe.h"

#include "common/Comum.h"
#include "framework/LookupField.h"
#include "framework/TF_PesquisaGlobal2.h"
#include "lookups/sefaz/TF_SEFAZ.h"
#include "platform/core/Error.h"
#include "platform/core/Formats.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/DBText.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/TaxIdCheck.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QToolButton>

using registry::Papel;

namespace {

// The registration boxes take no punctuation.
class SemPontuacao : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true swallows the key press before the box sees it; returning false lets it
    // through.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString text = static_cast<QKeyEvent *>(event)->text();
        // Keys that yield no text, such as the arrows, fail the length test and pass. The locale's
        // decimal point is added to the fixed characters because it can differ from both comma and
        // point.
        return text.size() == 1
               && (text == QLatin1String(",") || text == QLatin1String("-") || text == QLatin1String(".")
                   || text == QLocale().decimalPoint());
    }
};

// Five digits, a literal hyphen and three digits, the shape of 00000-000.
const QString cepMask = QStringLiteral("00000\\-000;1;_");

} // namespace

db::Field &TF_Entidade2_Detalhe::campo(const char *name) const
{
    return qryEntidade->fieldByName(QLatin1String(name));
}

QVariant TF_Entidade2_Detalhe::config(const char *column) const
{
    return Q_ConfigKavra->fieldByName(QLatin1String(column)).value();
}

// This tells the country of the company from the setup, not that of the entity. The document,
// duplicate and state registration checks below apply only when it holds.
bool TF_Entidade2_Detalhe::paisBrasil() const
{
    return config("CODIGO_PAIS_EMPRESA").toInt() == 55;
}

void TF_Entidade2_Detalhe::recusa(QWidget *foco)
{
    // A disabled or hidden box cannot take the focus; the refusal then just stops the caller. As
    // the method never returns, nothing after a call to it runs.
    if (foco && foco->isEnabled() && foco->isVisible())
        foco->setFocus();
    throw core::Abort();
}

// Connects the entry boxes to their checks. Each box is checked when it is left, and
// ValidaAntesDeGravar is hooked to the post so that a record cannot be posted without passing
// through it. The controls and qryEntidade must exist by now, since they are all dereferenced
// here.
void TF_Entidade2_Detalhe::ligaEntrada()
{
    // The click arrives through a Qt signal, and exceptions must not escape from a slot into Qt's
    // event loop, hence the guard.
    connect(dbrgFormaJuridica, &ui::DBRadioGroup::itemClicked, this,
            [this] { ui::guard([this] { FormaJuridicaClick(); }); });
    dbrgFormaJuridica->setOnExit([this] { FormaJuridicaExit(); });
    dbeCPF_CNPJ->setOnExit([this] { dbeCPF_CNPJExit(); });
    onClick(sbPesquisaCPF_CNPJ, [this] { sbPesquisaCPF_CNPJClick(); });
    for (ui::DBEdit *e : {dbeRG_IE, DBIE_MUNI})
        e->setOnExit([this] { dbeRG_IEExit(); });
    // Each filter is a child of its box, which deletes it; one shared filter would need an owner
    // that outlives all three.
    for (ui::DBEdit *e : {DBERG, dbeRG_IE, DBIE_MUNI})
        e->installEventFilter(new SemPontuacao(e));
    dbeRazaoSocial->setOnExit([this] {
        if (campo("NOME").asString().isEmpty()) {
            ui::MessageService::messageDlg(tr("O campo Nome deve ser preenchido! "), ui::MessageKind::Information,
                                           ui::MessageButtons::Ok, this);
            dbeRazaoSocial->setFocus();
        }
    });
    onClick(b_pais, [this] { b_paisClick(); });
    framework::pressWithF3(DBEPais, b_pais);
    DBEPais->setOnExit([this] { DBEPaisExit(); });
    // The letter tells ValidaTelefone which label to show and which box to send the focus back to.
    const std::pair<ui::DBEdit *, const char *> telefones[] = {{dbeTelefone, "T"}, {dbeFAX, "F"}, {DBEdit1, "C"}};
    for (const auto &[box, tipo] : telefones) {
        box->setOnExit([this, box, tipo] {
            // An empty box passes, so a phone number stays optional here; only a filled one is
            // checked, and a refusal stops the exit.
            if (!box->text().isEmpty() && !ValidaTelefone(0, box->text(), QLatin1String(tipo)))
                throw core::Abort();
        });
    }
    qryEntidade->beforePost = [this](db::Query &) { ValidaAntesDeGravar(); };
}

// Puts a value into the record, into edit state first when needed.
void TF_Entidade2_Detalhe::defineCampo(const char *name, const QVariant &value)
{
    if (qryEntidade->state() == db::DataSetState::Browse)
        qryEntidade->edit();
    campo(name).setValue(value);
}

// Sets the display masks from the entity's type and the company's country. With country 55, type
// "J" gets MASK_CNPJ and "F" gets MASK_CPF; with another country both masks come from the setup.
// Any other type leaves the document without a mask, and "E" also loses the postal code's mask.
void TF_Entidade2_Detalhe::aplicaMascaras()
{
    if (!qryEntidade->active())
        return;
    const QString tipo = campo("TIPO_ENTIDADE").asString();
    const bool brasil = paisBrasil();
    campo("UF").setEditMask(QStringLiteral(">ll"));
    QString documento;
    if (tipo == QLatin1String("J"))
        documento = brasil ? MASK_CNPJ : config("EXTERIOR_MASCARA_PESSOA_JURID").toString();
    else if (tipo == QLatin1String("F"))
        documento = brasil ? MASK_CPF : config("EXTERIOR_MASCARA_PESSOA_FISICA").toString();
    campo("CPF_CNPJ").setEditMask(documento);
    campo("CEP").setEditMask(tipo == QLatin1String("E") ? QString() : cepMask);
}

// Adapts the form to the legal form chosen: item 0 is stored as "J", 1 as "F" and 2 as "E".
// Labels, panels and locks change even while the record is only viewed, the type is written while
// editing, and clearing fields or setting the country is kept for a new entity. An existing entity
// therefore keeps its document when its form is merely shown.
void TF_Entidade2_Detalhe::FormaJuridicaClick()
{
    if (!qryEntidade->active() || qryEntidade->isEmpty())
        return;
    const bool editing = editando();
    const bool inserting = inserindo();
    const bool brasil = paisBrasil();
    const int item = dbrgFormaJuridica->itemIndex();
    campo("CEP").setEditMask(cepMask);
    // A document typed for one legal form does not suit another, so a new entity starts over with
    // both numbers.
    if (inserting) {
        campo("CPF_CNPJ").clear();
        campo("RG_INSCRICAO").clear();
    }
    // Undoes the lock left by the third form, whose branch below sets it again.
    dbeCEP->setEnabled(true);
    sbPesquisaCEP->setEnabled(true);
    const auto enable = [](QWidget *w, bool on) { w->setEnabled(on); };
    // The code alone is not enough on screen, so DBEPaisExit is run to fetch the country's
    // description.
    const auto paisDaEmpresa = [this](const QVariant &codigo) {
        campo("CODIGO_PAIS").setValue(codigo);
        DBEPaisExit();
    };
    // Only a null registration is filled, so a number already entered is kept.
    const auto isento = [this] {
        if (campo("RG_INSCRICAO").isNull())
            campo("RG_INSCRICAO").setValue(QStringLiteral("ISENTO"));
    };
    if (item == 0 || item == 1) {
        const bool juridica = item == 0;
        PnlDadosAddJ->setVisible(juridica);
        PnlDadosAddF->setVisible(!juridica);
        sbPesquisaCPF_CNPJ->setVisible(!(juridica && brasil));
        Panel4->setVisible(!juridica);
        // City and state are locked because they come from the postal code; the third form, which
        // has no code to look up, opens them for typing.
        enable(dbeCidade, false);
        enable(dbeUF, false);
        if (brasil) {
            m_rotuloDocumento->setText(juridica ? tr("CNPJ") : tr("CPF"));
            m_rotuloNome->setText(juridica ? tr("Razão Social") : tr("Nome"));
            enable(DBEPais, false);
            enable(b_pais, false);
            if (editing)
                campo("TIPO_ENTIDADE").setValue(juridica ? QStringLiteral("J") : QStringLiteral("F"));
            // Only a natural person gets the default here; a legal person's registration is left
            // as it is.
            if (editing && !juridica)
                isento();
            if (inserting) {
                // A new entity gets the home country and the country box stays locked. An existing
                // one with no country has the box and its button unlocked so that the gap can be
                // filled.
                paisDaEmpresa(55);
            } else if (campo("CODIGO_PAIS").isNull()) {
                enable(DBEPais, true);
                enable(b_pais, true);
            }
        } else {
            // The setup names the document as it is called abroad; when that text is empty the
            // Brazilian label is used.
            const QString nome = config(juridica ? "NOMENCLATURA_REGISTRO_EXTERIOR" : "EXTERIOR_NOMENCLATURA_FISICA").toString();
            m_rotuloDocumento->setText(!nome.isEmpty() ? nome : juridica ? tr("CNPJ") : tr("CPF"));
            m_rotuloNome->setText(tr("Nome"));
            enable(DBEPais, true);
            enable(b_pais, !juridica);
            if (editing) {
                campo("TIPO_ENTIDADE").setValue(juridica ? QStringLiteral("J") : QStringLiteral("F"));
                isento();
            }
            if (inserting) {
                // Abroad, a new natural person starts with the entity's code as document: code
                // 1234 gives document 1234.
                if (!juridica)
                    campo("CPF_CNPJ").setValue(campo("CODIGO_ENTIDADE").value());
                paisDaEmpresa(config("CODIGO_PAIS_EMPRESA"));
            }
        }
    } else if (item == 2) {
        PnlDadosAddJ->setVisible(false);
        PnlDadosAddF->setVisible(true);
        sbPesquisaCPF_CNPJ->setVisible(true);
        Panel4->setVisible(false);
        m_rotuloDocumento->setText(tr("NºDocumento"));
        m_rotuloNome->setText(tr("Nome"));
        // The document becomes the entity's own code, and the registration is overwritten whatever
        // it held, unlike in the other two forms.
        if (editing) {
            campo("CPF_CNPJ").setValue(campo("CODIGO_ENTIDADE").value());
            campo("RG_INSCRICAO").setValue(QStringLiteral("ISENTO"));
        }
        campo("CEP").setEditMask(QString());
        for (QWidget *w : {static_cast<QWidget *>(dbeCidade), static_cast<QWidget *>(dbeUF),
                           static_cast<QWidget *>(DBEPais), static_cast<QWidget *>(b_pais)})
            enable(w, true);
        // No country is assumed for this form; the user picks one with the controls just enabled.
        if (inserting) {
            campo("CODIGO_PAIS").clear();
            campo("DESCRICAO_PAIS").clear();
        }
        if (editing) {
            campo("TIPO_ENTIDADE").setValue(QStringLiteral("E"));
            // A fixed code is stored and its box locked below; dbeCEPExit ignores type "E", so
            // this code is not looked up.
            campo("CEP").setValue(QStringLiteral("00000-000"));
        }
        dbeCEP->setEnabled(false);
        sbPesquisaCEP->setEnabled(false);
    }
    // This must follow the writes above, because the masks are chosen from TIPO_ENTIDADE. Run
    // earlier, it would apply the mask of the previous form.
    aplicaMascaras();
    m_rotuloIE->setText(tr("Inscrição Estadual"));
    m_rotuloIE->setVisible(true);
    dbeRG_IE->setVisible(true);
    const bool exterior = item == 2;
    m_rotulos.value(QStringLiteral("lblComplemento"))->setVisible(exterior);
    DBECOMPLEMENTOENDERECO->setVisible(exterior);
}

void TF_Entidade2_Detalhe::FormaJuridicaExit()
{
    // On a new entity this overwrites whatever was typed as registration, where FormaJuridicaClick
    // may have filled only a null one.
    if (inserindo() && (campo("TIPO_ENTIDADE").asString() == QLatin1String("E") || !paisBrasil()))
        campo("RG_INSCRICAO").setValue(QStringLiteral("ISENTO"));
}

// Returns true when the document may stand, which includes the cases where nothing is checked: the
// setting is off, the document is already marked temporary, the type is "E" or the company is not
// in Brazil. A refused number is either marked temporary or turned down, depending on
// UTILIZA_CONTROLE_CNPJ_TEMP.
bool TF_Entidade2_Detalhe::ValidaDocumento()
{
    const QString tipo = campo("TIPO_ENTIDADE").asString();
    if (LeConfiguracao(QStringLiteral("validar_cnpj_cpf")).toInt() != 1
        || campo("DOCUMENTO_TEMPORARIO").asInteger() != 0 || tipo == QLatin1String("E") || !paisBrasil())
        return true;
    const bool temporarios = LeConfiguracao(QStringLiteral("UTILIZA_CONTROLE_CNPJ_TEMP")).toInt() == 1;
    const QString documento = campo("CPF_CNPJ").asString();
    const auto marcaTemporario = [this] {
        dbeCPF_CNPJ->setFocus();
        // Once set, this flag makes later calls return at the top, so the same number does not
        // raise the message again.
        campo("DOCUMENTO_TEMPORARIO").setValue(1);
    };
    if (tipo == QLatin1String("F")) {
        const QString digitos = core::digitsOnly(documento);
        // Eleven equal digits such as 111.111.111-11 satisfy the check digit arithmetic of a CPF,
        // so they are refused separately. The size is tested first because at(0) needs a
        // character.
        const bool repetido = digitos.size() == 11 && digitos.count(digitos.at(0)) == 11;
        if (ui::TCheckCPF::isValid(documento) && !repetido)
            return true;
        ui::MessageService::messageDlg(tr("CPF inválido !"), ui::MessageKind::Error, ui::MessageButtons::Ok, this);
        if (temporarios) {
            // Accepted as temporary, except the plainly false one of equal digits.
            marcaTemporario();
            return !repetido;
        }
        dbeCPF_CNPJ->setFocus();
        return false;
    }
    db::TempQuery q(QStringLiteral("SELECT KAVRA_MAT.CNPJ(:documento) AS VALIDO FROM DUAL"));
    q.paramByName(QStringLiteral("documento")).setAsString(documento);
    q.open();
    // The database function answers "N" for an invalid number, and any other answer counts as
    // valid. Fourteen nines are refused whatever it says.
    if (q.fieldByName(QStringLiteral("VALIDO")).asString() != QLatin1String("N")
        && core::digitsOnly(documento) != QLatin1String("99999999999999"))
        return true;
    ui::MessageService::messageDlg(tr("CNPJ inválido! "), ui::MessageKind::Information, ui::MessageButtons::Ok, this);
    if (temporarios) {
        marcaTemporario();
        return true;
    }
    // The focus is not moved here; dbeCPF_CNPJExit does that through recusa.
    return false;
}

// Returns true when no other entity holds the document, and also when the question does not arise:
// outside editing, for type "E" or outside Brazil. A blank document is refused before the search.
bool TF_Entidade2_Detalhe::VerificaDocumentoDuplicado()
{
    if (!editando() || campo("TIPO_ENTIDADE").asString() == QLatin1String("E") || !paisBrasil())
        return true;
    // Text still pending in the boxes is brought into the record first, or the search would use
    // the previous document.
    qryEntidade->updateRecord();
    const QString documento = campo("CPF_CNPJ").asString();
    if (documento.trimmed().isEmpty()) {
        ui::MessageService::messageBox(tr("O campo CPF/CNPJ não pode ser nulo."), ui::MessageKind::Warning,
                                       ui::MessageButtons::Ok, ui::MessageService::messageCaption(), this);
        dbeCPF_CNPJ->setFocus();
        return false;
    }
    db::TempQuery q(QStringLiteral(
        "SELECT ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ FROM KAVRA_VEN.ENTIDADE\n"
        " WHERE CPF_CNPJ = :CPF_CNPJ AND ID_ENTIDADE <> :OLD_ID_ENTIDADE"));
    q.paramByName(QStringLiteral("CPF_CNPJ")).setAsString(documento);
    // The entity's own row is left out, so saving it again with an unchanged document does not
    // report it as its own duplicate.
    q.paramByName(QStringLiteral("OLD_ID_ENTIDADE")).setValue(campo("ID_ENTIDADE").value());
    q.open();
    if (q.isEmpty())
        return true;
    const QString outra = tr("\"%1\" (código %2)")
                              .arg(q.fieldByName(QStringLiteral("NOME")).asString(),
                                   q.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asString());
    // Both texts go in through one arg call, so a percent sign inside the name is not taken for a
    // placeholder.
    ui::MessageService::messageBox(tr("A entidade %1 já possui o CPF/CNPJ \"%2\".").arg(outra, dbeCPF_CNPJ->text()),
                                   ui::MessageKind::Warning, ui::MessageButtons::Ok,
                                   ui::MessageService::messageCaption(), this);
    dbeCPF_CNPJ->setFocus();
    return false;
}

// Runs the checks from the cheapest to the costliest: the number's validity, then another entity
// with it, then the tax registry. Each refusal leaves through recusa, so the registry is not asked
// about a rejected document. An unmodified field is skipped, so merely passing through the box
// repeats no message.
void TF_Entidade2_Detalhe::dbeCPF_CNPJExit()
{
    if (!editando() || !campo("CPF_CNPJ").modified())
        return;
    // The value without the mask's literals: an empty box is no document.
    const QString texto = campo("CPF_CNPJ").asString();
    if (!texto.trimmed().isEmpty()) {
        if (!ValidaDocumento())
            recusa(dbeCPF_CNPJ);
        cnpj = campo("CPF_CNPJ").asString();
        if (paisBrasil()) {
            db::TempQuery q(QStringLiteral(
                "SELECT ATIVA FROM KAVRA_VEN.ENTIDADE WHERE CPF_CNPJ = :cnpj AND ID_ENTIDADE <> :id ORDER BY ID_ENTIDADE"));
            q.paramByName(QStringLiteral("cnpj")).setAsString(cnpj);
            q.paramByName(QStringLiteral("id")).setValue(campo("ID_ENTIDADE").value());
            q.open();
            if (!q.isEmpty()) {
                // Another holder is refused whether active or not; its state only picks the
                // message, which tells the user of an inactive entity. With several holders, the
                // lowest ID_ENTIDADE decides.
                const bool ativa = q.fieldByName(QStringLiteral("ATIVA")).asInteger() == 1;
                ui::MessageService::messageDlg(
                    ativa ? tr("Este Documento já existe! ")
                          : tr("Este CNPJ/CPF já está cadastrado e a Entidade encontra-se Inativa, por favor verifique! "),
                    ui::MessageKind::Error, ui::MessageButtons::Ok, this);
                recusa(dbeCPF_CNPJ);
            }
        }
    }
    // The registry is asked for new legal persons only, and not again for the CNPJ it last
    // answered. Digits alone are compared, so 12.345/6 and 123456 count as the same number.
    if (inserindo() && campo("TIPO_ENTIDADE").asString() == QLatin1String("J")
        && core::digitsOnly(campo("CPF_CNPJ").asString()) != core::digitsOnly(m_sefaz->XMLCadastro.CNPJ)) {
        const double codigoCliente = qryCliente->active() && !qryCliente->isEmpty()
                                         ? qryCliente->fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat()
                                         : 0;
        ConsultarDadosSefaz(campo("CPF_CNPJ").asString(), QString(), codigoCliente, 0, Cadastro);
    }
}

void TF_Entidade2_Detalhe::sbPesquisaCPF_CNPJClick()
{
    if (!sbPesquisaCEP->isEnabled())
        return;
    dbeCPF_CNPJ->setFocus();
    // The column heading follows the setup for a legal person abroad: the registration's name
    // first, then the one for natural persons, and CPF/CNPJ when both are empty.
    QString titulo = tr("CPF/CNPJ");
    if (!paisBrasil() && campo("TIPO_ENTIDADE").asString() == QLatin1String("J")) {
        const QString registro = config("NOMENCLATURA_REGISTRO_EXTERIOR").toString();
        const QString fisica = config("EXTERIOR_NOMENCLATURA_FISICA").toString();
        if (!registro.isEmpty())
            titulo = registro;
        else if (!fisica.isEmpty())
            titulo = fisica;
    }
    // The title is a setting: quoted as an identifier, its quotes doubled.
    titulo.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    const QVariant valor = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT NOME \"%1\", CPF_CNPJ \"%2\", CODIGO_ENTIDADE \"%3\" FROM KAVRA_VEN.ENTIDADE")
            .arg(tr("Razão Social"), titulo, tr("Código")),
        2, 1, 1, pgWordSearch);
    if (valor.isNull())
        return;
    // defineCampo comes first because dbeCPF_CNPJExit returns at once when the record is not being
    // edited. The chosen document then passes the same checks as a typed one.
    defineCampo("CPF_CNPJ", valor.toString());
    dbeCPF_CNPJExit();
}

void TF_Entidade2_Detalhe::dbeRG_IEExit()
{
    const QString tipo = campo("TIPO_ENTIDADE").asString();
    if ((tipo != QLatin1String("J") && tipo != QLatin1String("F"))
        || LeConfiguracao(QStringLiteral("validar_inscricao_estadual")).toInt() != 1 || !paisBrasil())
        return;
    // The state is passed along because each Brazilian state has its own rule for this number.
    // Only the result 1 is a refusal.
    if (ValidaInscricaoEstadual(campo("RG_INSCRICAO").asString(), campo("UF").asString()) == 1) {
        ui::MessageService::messageDlg(tr("A Inscrição Estadual não é válida !"), ui::MessageKind::Error,
                                       ui::MessageButtons::Ok, this);
        recusa(dbeRG_IE);
    }
}

void TF_Entidade2_Detalhe::b_paisClick()
{
    const QVariant valor = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT CODIGO_PAIS \"%1\", DESCRICAO \"%2\" FROM KAVRA_FIS.PAIS").arg(tr("Código"), tr("País")),
        1, 2, 1, pgWordSearch);
    if (valor.isNull())
        return;
    // defineCampo puts a browsed record into edit, without which DBEPaisExit would leave the old
    // description in place.
    defineCampo("CODIGO_PAIS", valor);
    DBEPais->setFocus();
    DBEPaisExit();
}

// Keeps the country's description in step with its code. Without a code, type "E" loses the
// description and the other types keep what they have. FormaJuridicaClick and b_paisClick call it
// after setting a code, since they bypass the box.
void TF_Entidade2_Detalhe::DBEPaisExit()
{
    if (!editando())
        return;
    const QVariant codigo = campo("CODIGO_PAIS").value();
    if (codigo.isNull()) {
        if (campo("TIPO_ENTIDADE").asString() == QLatin1String("E"))
            campo("DESCRICAO_PAIS").clear();
        return;
    }
    campo("DESCRICAO_PAIS").setValue(BuscaValor(QStringLiteral("KAVRA_FIS.PAIS"), QStringLiteral("DESCRICAO"),
                                                QStringLiteral("CODIGO_PAIS"), QString(), codigo));
}

// Checks length first and repetition second. With modo 0 the message names the field and both
// checks run; with modo 1 the message is general and the repetition check runs only if
// telemarketing is in use. The length counts every character of the text, not just digits.
bool TF_Entidade2_Detalhe::ValidaTelefone(int modo, const QString &texto, const QString &tipo)
{
    const QString rotulo = tipo == QLatin1String("F") ? tr("FAX") : tipo == QLatin1String("C") ? tr("Celular") : tr("Telefone");
    const bool telemarketing = LeConfiguracao(QStringLiteral("utiliza_telemarketing")).toInt() == 1;
    const auto moveFoco = [&] {
        // With telemarketing in use the main phone box is not focused after a refusal; the fax and
        // mobile boxes still are.
        QWidget *alvo = tipo == QLatin1String("T") ? (telemarketing ? nullptr : dbeTelefone)
                        : tipo == QLatin1String("F") ? static_cast<QWidget *>(dbeFAX)
                        : tipo == QLatin1String("C") ? static_cast<QWidget *>(DBEdit1)
                                                     : nullptr;
        if (alvo && alvo->isEnabled() && alvo->isVisible())
            alvo->setFocus();
    };
    if (texto.size() < 8) {
        ui::MessageService::messageDlg(modo == 0 ? tr("Campo %1, obrigatório ter no mínimo 8 dígitos!").arg(rotulo)
                                                 : tr("Campo Telefone, obrigatório ter no mínimo 8 dígitos!"),
                                       ui::MessageKind::Warning, ui::MessageButtons::Ok, this);
        moveFoco();
        return false;
    }
    if (modo == 1 && !telemarketing)
        return true;
    // ValidaDigitosRepetidos: the first character eight times or more.
    if (texto.count(texto.at(0)) > 7) {
        ui::MessageService::messageDlg(tr("Número de %1 Inválido!").arg(rotulo), ui::MessageKind::Warning,
                                       ui::MessageButtons::Ok, this);
        moveFoco();
        return false;
    }
    return true;
}

// The smallest right over the entity's roles decides.
void TF_Entidade2_Detalhe::permissaoDocumento()
{
    static const Papel ordem[] = {Papel::Cliente, Papel::Representante, Papel::Fornecedor, Papel::Transportadora,
                                  Papel::Pecuarista, Papel::Funcionario, Papel::AssessorPecuario, Papel::Cooperado,
                                  Papel::Terceiro};
    QStringList codigos;
    for (Papel papel : ordem)
        if (temPapel(papel))
            codigos << QString::number(registry::papelInfo(papel).codigo);
    // An entity without roles searches for code 0, so the list handed to the query is not empty.
    if (codigos.isEmpty())
        codigos << QStringLiteral("0");
    // Ascending order puts the smallest right in the first row, the only one read: with 1 for one
    // role and 0 for another, 0 comes first and the box is locked. USER ties the setup to the name
    // of the database session.
    db::TempQuery q(QStringLiteral(
        "SELECT I.ALTERA_CPF_CNPJ\n"
        "  FROM KAVRA_VEN.SETUP_ENTIDADE S\n"
        "  JOIN KAVRA_VEN.ITEM_SETUP_ENTIDADE I ON I.ID_SETUP_ENTIDADE = S.ID_SETUP_ENTIDADE\n"
        "  JOIN KAVRA_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = I.ID_TIPO_ENTIDADE\n"
        " WHERE T.CODIGO_TIPO_ENTIDADE::text = ANY (string_to_array(:codigos, ','))\n"
        "   AND UPPER(S.USERNAME) = USER\n"
        " ORDER BY I.ALTERA_CPF_CNPJ"));
    // One text parameter carries any number of roles: codes 1 and 3 would travel as "1,3", which
    // string_to_array splits again.
    q.paramByName(QStringLiteral("codigos")).setAsString(codigos.join(QLatin1Char(',')));
    q.open();
    // Without a setup row for this user and these roles, the box keeps the read-only state it had.
    if (q.isEmpty())
        return;
    dbeCPF_CNPJ->setReadOnly(q.fieldByName(QStringLiteral("ALTERA_CPF_CNPJ")).asInteger() == 0);
}
