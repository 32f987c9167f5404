// The reception form and its models, the sanitary organ and the Pix key box.
#include "registry/supplier/TF_Entidade2_Fornecedor.h"

#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"

#include <QComboBox>
#include <QTabWidget>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTextCursor>

// The Pix key box's typing rules, by the key type of the record.
class ChavePixFilter : public QObject {
public:
    // The form is both parent and rule source, so Qt frees the filter with the form and m_form
    // cannot outlive its target.
    ChavePixFilter(TF_Entidade2_Fornecedor *form) : QObject(form), m_form(form) {}

protected:
    // A true result swallows the key press before the box sees it; other event types pass
    // untouched. consumida is assigned when teclaChavePix returns, so it stays false if that call
    // throws inside the guard.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        bool consumida = false;
        ui::guard([&] { consumida = m_form->teclaChavePix(static_cast<QKeyEvent *>(event)); });
        return consumida;
    }

private:
    TF_Entidade2_Fornecedor *m_form;
};

namespace {

// Gives the greatest length of a key by its type, with -1 for no limit, which is also the answer
// for an empty or unknown type. For "01" the 14 is "+55" plus 11 digits; for "03" it is the longer
// of the two lengths VerificaChavePix accepts, 11 and 14.
int tamanhoChave(const QString &tipo)
{
    if (tipo == QLatin1String("01") || tipo == QLatin1String("03"))
        return 14;
    if (tipo == QLatin1String("02"))
        return 77;
    if (tipo == QLatin1String("04"))
        return 32;
    return -1;
}

} // namespace

// The widgets must exist before this runs, since each is dereferenced here. QComboBox::activated
// fires on a user's choice and not on setCurrentIndex, so showing a record's form does not run
// FormaRecepcaoChange and clear its models.
void TF_Entidade2_Fornecedor::ligaRecepcao()
{
    connect(cbFormaRecepcao, &QComboBox::activated, this,
            [this](int index) { ui::guard([this, index] { FormaRecepcaoChange(index); }); });
    connect(rgTipoFornecedor, &ui::DBRadioGroup::itemClicked, this,
            [this] { ui::guard([this] { HabilitaOrgaoSanitario(); }); });
    connect(rgTipoChave, &ui::DBRadioGroup::itemClicked, this, [this] { ui::guard([this] { TipoChaveClick(); }); });
    memoChavePix->installEventFilter(new ChavePixFilter(this));
    memoChavePix->setOnExit([this] { ChavePixExit(); });
}

void TF_Entidade2_Fornecedor::abreListasDeEscolha()
{
    if (!Q_Orgao_Sanitario->active())
        Q_Orgao_Sanitario->open();

    // QT_TR_NOOP just marks the texts for translation; tr() runs in the loop below, so each call
    // of this method uses the language of that moment.
    static const char *const formas[] = {
        QT_TR_NOOP("Sem Regra Definida"),
        QT_TR_NOOP("Recepcionar pela Etiqueta do Fornecedor usando dados do arquivo"),
        QT_TR_NOOP("Recepcionar pela Etiqueta do Fornecedor usando dados do codbar"),
        QT_TR_NOOP("Recepcionar com Etiqueta Própria e completar dados"),
        QT_TR_NOOP("Recepcionar com Etiqueta Própria manualmente"),
        QT_TR_NOOP("Gerar Etiquetas Automaticamente usando dados do arquivo"),
    };
    Qry_FormaRecepcao->close();
    // Fills D0 to D5 while the query is closed, so that the open below runs with the new texts.
    // The bound 6 must follow the length of formas.
    for (int i = 0; i < 6; ++i)
        Qry_FormaRecepcao->paramByName(QStringLiteral("D%1").arg(i)).setAsString(tr(formas[i]));
    Qry_FormaRecepcao->open();
    {
        const QSignalBlocker block(cbFormaRecepcao);
        cbFormaRecepcao->clear();
        for (Qry_FormaRecepcao->first(); !Qry_FormaRecepcao->eof(); Qry_FormaRecepcao->next())
            cbFormaRecepcao->addItem(Qry_FormaRecepcao->fieldByName(QStringLiteral("DESC_FORMA_RECEPCAO_PROD_MAT")).asString(),
                                     Qry_FormaRecepcao->fieldByName(QStringLiteral("CODIGO")).value());
    }
    // Refilling the list lost the selection, so the record's own form is selected again.
    mostraFormaRecepcao();

    static const char *const naturezas[] = {
        "", QT_TR_NOOP("Distribuidor"), QT_TR_NOOP("Fabricante"), QT_TR_NOOP("Operador Logístico"),
        QT_TR_NOOP("Importador"),
    };
    Q_NaturezaEstabelecimento->close();
    for (int i = 0; i < 5; ++i)
        Q_NaturezaEstabelecimento->paramByName(QStringLiteral("D%1").arg(i))
            .setAsString(i == 0 ? QString() : tr(naturezas[i]));
    Q_NaturezaEstabelecimento->open();
}

// The drop-down shows the record's reception form; any other value is "Sem Regra Definida".
void TF_Entidade2_Fornecedor::mostraFormaRecepcao()
{
    if (!cbFormaRecepcao || cbFormaRecepcao->count() == 0)
        return;
    // The field is read when a row is being edited, even in an otherwise empty result, or when the
    // result has rows; in other cases the form counts as empty.
    const QString forma = qryFornecedor->active() && (editando() || !qryFornecedor->isEmpty())
                              ? campo("FORMA_RECEPCAO_PROD_MAT").asString()
                              : QString();
    // Index 0 is the fallback, so the query's first row has to be the one without a rule. The
    // search starts at 1: a match at index 4 selects 4, no match leaves 0.
    int indice = 0;
    for (int i = 1; i < cbFormaRecepcao->count(); ++i)
        if (!forma.isEmpty() && cbFormaRecepcao->itemData(i).toString() == forma)
            indice = i;
    const QSignalBlocker block(cbFormaRecepcao);
    cbFormaRecepcao->setCurrentIndex(indice);
}

// Stores the chosen code, or null when the item has an empty one. The field must be set before
// LimpaModelosRecepcao, which reads it back to decide which models to drop.
void TF_Entidade2_Fornecedor::FormaRecepcaoChange(int index)
{
    if (bloqueada())
        return;
    const QVariant codigo = cbFormaRecepcao->itemData(index);
    defineCampo("FORMA_RECEPCAO_PROD_MAT", codigo.toString().isEmpty() ? QVariant() : codigo);
    LimpaModelosRecepcao();
}

// Drops the models the chosen form does not use, identifier and description together so that they
// never disagree. Form "0" keeps the file model and loses the label model; "1" and "4" do the
// reverse; any other value, an empty one included, loses both.
void TF_Entidade2_Fornecedor::LimpaModelosRecepcao()
{
    if (!qryFornecedor->active() || !editando())
        return;
    const QString forma = campo("FORMA_RECEPCAO_PROD_MAT").asString();
    const bool limpaEtiqueta = forma != QLatin1String("1") && forma != QLatin1String("4");
    const bool limpaArquivo = forma != QLatin1String("0");
    if (limpaEtiqueta) {
        campo("ID_LAYOUT_ETIQUETA_TERCEIROS").clear();
        campo("DESCRICAO_MODELO_ETIQUETA").clear();
    }
    if (limpaArquivo) {
        campo("ID_LAYOUT_ARQUIVO_EXP_REC").clear();
        campo("DESCRICAO_MODELO_ARQUIVO").clear();
    }
}

// The inspection code and the sanitary organ are open for type "P" alone, and not while the form
// is locked. Disabling them leaves their values in the record.
void TF_Entidade2_Fornecedor::HabilitaOrgaoSanitario()
{
    const bool materiaPrima = rgTipoFornecedor->value().toString() == QLatin1String("P");
    const bool habilita = materiaPrima && !bloqueada();
    dbeSIF->setEnabled(habilita);
    cbOrgaoSanitario->setEnabled(habilita);
}

// A key typed for one type does not fit the rules of another, so a change of type empties it. The
// document's signals are blocked, so its listeners do not react to the clearing, and the field is
// set to null explicitly.
void TF_Entidade2_Fornecedor::TipoChaveClick()
{
    if (bloqueada())
        return;
    const QSignalBlocker block(memoChavePix->document());
    memoChavePix->clear();
    defineCampo("CHAVE_PIX", QVariant());
}

// Returns true to reject the key. Types "01" and "03" take single digits, then the length limit
// applies to every type that has one.
bool TF_Entidade2_Fornecedor::teclaChavePix(QKeyEvent *event)
{
    if (bloqueada() || !qryFornecedor->active())
        return false;
    const QString tipo = (editando() || !qryFornecedor->isEmpty()) ? campo("TIPO_CHAVE").asString() : QString();
    const int tecla = event->key();
    // Deleting must work even when the box is full, so these two keys leave before the length
    // check.
    if (tecla == Qt::Key_Backspace || tecla == Qt::Key_Delete)
        return false;
    const QString texto = event->text();
    // Arrows, Enter and control combinations carry no printable text and go on to the box.
    if (texto.isEmpty() || !texto.at(0).isPrint())
        return false;
    const bool soDigitos = tipo == QLatin1String("01") || tipo == QLatin1String("03");
    if (soDigitos && !(texto.size() == 1 && texto.at(0).isDigit()))
        return true;
    // The prefix is added on the second digit: with "1" in the box, another "1" first turns the
    // text into "+551", then the box appends the digit and shows "+5511". The cursor goes to the
    // end so that the digit lands after the prefix.
    QString atual = memoChavePix->toPlainText();
    if (tipo == QLatin1String("01") && atual.size() == 1 && atual.at(0).isDigit()) {
        // The country code goes in front of a phone key as it is typed.
        atual = QStringLiteral("+55") + atual;
        memoChavePix->setPlainText(atual);
        memoChavePix->moveCursor(QTextCursor::End);
    }
    // Selected text will be replaced by the key, so it does not count: 14 characters with 3
    // selected leave 11, and a limit of 14 still accepts the key.
    const int maximo = tamanhoChave(tipo);
    const int selecionado = memoChavePix->textCursor().selectedText().size();
    return maximo >= 0 && atual.size() - selecionado >= maximo;
}

// Returns false after showing the refusal, true when the key may stand or nothing is being edited.
// An empty key passes here; ValidaAntesDeGravar demands one when the payment form is "P".
bool TF_Entidade2_Fornecedor::VerificaChavePix()
{
    if (!qryFornecedor->active() || !editando())
        return true;
    // Flushed before the fields are read, so that the check judges what is in the box now.
    memoChavePix->flush();
    const QString tipo = campo("TIPO_CHAVE").asString();
    const QString chave = campo("CHAVE_PIX").asString().trimmed();
    QString recusa;
    if (tipo == QLatin1String("02") && !chave.isEmpty() && !chave.contains(QLatin1Char('@')))
        recusa = tr("Padrão tipo chave E-mail está incorreto! Por favor, verifique!");
    else if (tipo == QLatin1String("03") && !chave.isEmpty() && chave.size() != 11 && chave.size() != 14)
        recusa = tr("Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!");
    if (recusa.isEmpty())
        return true;
    ui::MessageService::messageDlg(recusa, ui::MessageKind::Error, ui::MessageButtons::Ok, this);
    PageControl1->setCurrentWidget(tsInformacoes);
    // The tab is changed first, so that the box is on show when it takes the focus.
    if (memoChavePix->isEnabled())
        memoChavePix->setFocus();
    return false;
}

// VerificaChavePix has already shown the message, so the throw just breaks off the step that was
// under way.
void TF_Entidade2_Fornecedor::ChavePixExit()
{
    if (editando() && !VerificaChavePix())
        throw core::Abort();
}
