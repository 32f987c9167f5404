#include "errors/TF_Erro.h"

#include "errors/InconsistenciasContabeis.h"
#include "platform/core/Error.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/TempQuery.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

TF_Erro *F_Erro = nullptr;

namespace {

const QColor navy(0x00, 0x00, 0x80);

QString unixLineEnds(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// False in a transaction that a failed statement aborted: the server refuses
// anything there but a rollback; false on a dead connection too. Without
// Data_Base the look-up itself fails.
bool statementsMayRun()
{
    const db::Database *database = db::Database::find(db::dataBaseAlias());
    if (database && database->connectionLost())
        return false;
    return !database || !database->connected() || !database->transactionAborted();
}

bool connectionLost()
{
    const db::Database *database = db::Database::find(db::dataBaseAlias());
    return database && database->connectionLost();
}

bool lostConnectionError(const std::exception &error)
{
    const auto *dbError = dynamic_cast<const db::DatabaseError *>(&error);
    return dbError && dbError->connectionLost();
}

} // namespace

TF_Erro::TF_Erro(QWidget *owner) : Retranslatable(owner)
{
    setObjectName(QStringLiteral("F_Erro"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(479, 208);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // No picture: a thin frame, since a borderless window has no edge of its own.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 479, 208);
    Image1->setFrameShape(QFrame::Box);
    Image1->setStyleSheet(QStringLiteral("color: #000080;"));

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(16, 16, 53, 57);
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(85, 24, 305, 90);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    QPalette memo = Memo1->palette();
    memo.setColor(QPalette::Base, Qt::white);
    memo.setColor(QPalette::Text, navy);
    Memo1->setPalette(memo);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(479 - 100 - 16, 208 - 25 - 14, 100, 25);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    QFont bold = SpeedButton1->font();
    bold.setBold(true);
    SpeedButton1->setFont(bold);
    QPalette button = SpeedButton1->palette();
    button.setColor(QPalette::ButtonText, navy);
    SpeedButton1->setPalette(button);
    ui::connectGuarded(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    ui::connectGuarded(Copiarinformaestcnicas1, &QAction::triggered, this, [this] { Copiarinformaestcnicas1Click(); });
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Fechar1->setShortcutContext(Qt::WindowShortcut);
    addAction(Fechar1); // Enter closes while the menu is closed too
    ui::connectGuarded(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, PopupMenu1,
            [this](const QPoint &at) { PopupMenu1->popup(Memo1->viewport()->mapToGlobal(at)); });

    TF_Erro::retranslateUi();
}

void TF_Erro::retranslateUi()
{
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::SpeedButton1Click()
{
    done(QDialog::Accepted);
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    QApplication::clipboard()->setText(informacoesTecnicas());
}

QString TF_Erro::informacoesTecnicas() const
{
    const QStringList lines{tr("****** Mensagem Exibida ******"), Memo1->toPlainText(), QString(),
                            tr("****** Mensagem Técnica ******"), sMensagemTecnica};
    QString text;
    for (const QString &line : lines)
        text += unixLineEnds(line) + QLatin1Char('\n');
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void TF_Erro::Translate(const std::exception &error) noexcept
{
    if (dynamic_cast<const core::Abort *>(&error))
        return;
    QString raw;
    try {
        raw = ui::errorText(error);
        if (m_showing) {
            // Not again on top of itself: the platform's message instead.
            ui::MessageService::error(lostConnectionError(error) ? db::Database::connectionLostText() : userText(raw));
            return;
        }
        // The session died under the module: one clear text instead of the
        // driver's, and no statement on the dead connection.
        if (lostConnectionError(error)) {
            showLost(raw);
            return;
        }
        // Case-sensitive, as the accounting writes it.
        if (raw.contains(QLatin1String("CTB_ONLINE")) && !m_accountingRoad) {
            bool listed = false;
            QString failure;
            m_accountingRoad = true;
            try {
                listed = ProcessaInconsistenciasContabeis(parentWidget());
            } catch (const std::exception &e) {
                failure = ui::errorText(e);
            }
            m_accountingRoad = false;
            // A refusal must never look like success: with nothing listed, or
            // a list that failed, the ordinary road shows the refusal itself.
            if (!listed)
                ordinaryRoad(raw, failure);
            return;
        }
        ordinaryRoad(raw, QString());
    } catch (const std::exception &e) {
        qWarning("Error form failed: %s (while showing: %s)", e.what(), qPrintable(raw));
        try {
            ui::MessageService::error(raw);
        } catch (...) {
        }
    } catch (...) {
        qWarning("Error form failed while showing: %s", qPrintable(raw));
    }
}

void TF_Erro::showLost(const QString &raw)
{
    sMensagemTecnica = raw;
    Memo1->setPlainText(db::Database::connectionLostText());
    display();
}

void TF_Erro::ordinaryRoad(const QString &raw, const QString &otherError)
{
    QString lookupError;
    QString text = userText(raw, &lookupError);
    // Another error met a dead session (or the look-up found it dead): the
    // error's own text, and what became of the connection.
    if (connectionLost())
        text += QStringLiteral("\n\n") + db::Database::connectionLostText();
    sMensagemTecnica = raw;
    for (const QString &other : {otherError, lookupError})
        if (!other.isEmpty())
            sMensagemTecnica += QStringLiteral("\n\n") + other;
    Memo1->setPlainText(unixLineEnds(text));
    display();
}

QString TF_Erro::userText(const QString &raw, QString *otherError) const
{
    if (!statementsMayRun())
        return raw;
    try {
        // A failed look-up must not abort the caller's open transaction.
        db::RecoverableWork work(db::Data_Base());
        db::TempQuery q(QStringLiteral("select pkg_erro.mensagem_erro(:1) mensagem from dual"));
        q.paramByName(QStringLiteral("1")).setAsString(raw);
        q.open();
        work.done();
        return q.fieldByName(QStringLiteral("mensagem")).asString();
    } catch (const std::exception &e) {
        if (otherError)
            *otherError = ui::errorText(e);
        return raw;
    }
}

void TF_Erro::display()
{
    if (ui::MessageService::testMode()) {
        ui::ShownMessage shown;
        shown.style = ui::ShownMessage::Style::ErrorForm;
        shown.kind = ui::MessageKind::Error;
        shown.caption = windowTitle();
        shown.text = Memo1->toPlainText();
        shown.detail = sMensagemTecnica;
        ui::MessageService::record(shown);
        return;
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_showing = true;
    struct Shown {
        bool &flag;
        ~Shown() { flag = false; }
    } shown{m_showing};
    exec();
}

void InstalaTratamentoErros()
{
    ui::setErrorHandler([](const std::exception &error) {
        if (F_Erro)
            F_Erro->Translate(error);
        else
            ui::defaultErrorHandler(error);
    });
}
