#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// The one way screens talk to the user in a dialog: the message dialog with a
// kind and buttons, the plain message box captioned "Atenção", and the input
// box. Captions and button texts follow the active language.
//
// In test mode no dialog opens, questions take the queued answers in order,
// and every message is recorded for the test to read. Only a test turns test
// mode on (setTestMode); on any platform, offscreen too, the service otherwise
// opens the real dialogs.
namespace ui {

enum class MessageKind { Information, Warning, Error, Confirmation };
enum class MessageButtons { Ok, YesNo, YesNoCancel, OkCancel };
enum class Answer { Ok, Yes, No, Cancel };

struct ShownMessage {
    // ErrorForm: a screen of its own that shows errors (the error form),
    // recorded through record().
    enum class Style { Dialog, Box, Input, ErrorForm };
    Style style = Style::Dialog;
    MessageKind kind = MessageKind::Information;
    QString caption;
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
    // For an input box: Ok when accepted, Cancel otherwise.
    Answer answer = Answer::Ok;
    // For an input box: the text given back.
    QString value;
    // For the error form: the technical text the user can copy.
    QString detail;
};

struct InputAnswer {
    bool accepted = false;
    QString text;
};

class MessageService {
public:
    // The platform's message dialog, captioned by its kind.
    static Answer messageDlg(const QString &text, MessageKind kind,
                             MessageButtons buttons = MessageButtons::Ok, QWidget *parent = nullptr);
    // The plain message box; the caption is "Atenção" unless given.
    static Answer messageBox(const QString &text, MessageKind iconKind = MessageKind::Warning,
                             MessageButtons buttons = MessageButtons::Ok,
                             const QString &caption = QString(), QWidget *parent = nullptr);
    // Asks for one text; the value is the text offered at first.
    static InputAnswer inputQuery(const QString &caption, const QString &prompt,
                                  const QString &value = QString(), QWidget *parent = nullptr);

    static void information(const QString &text) { messageDlg(text, MessageKind::Information); }
    static void warning(const QString &text) { messageDlg(text, MessageKind::Warning); }
    static void error(const QString &text) { messageDlg(text, MessageKind::Error); }
    // A Yes/No confirmation; true for Yes.
    static bool confirm(const QString &text)
    {
        return messageDlg(text, MessageKind::Confirmation, MessageButtons::YesNo) == Answer::Yes;
    }

    // Texts in the active language.
    static QString attentionCaption(); // "Atenção"
    static QString messageCaption();   // "Mensagem"
    static QString captionFor(MessageKind kind);
    static QString buttonText(Answer answer);

    // --- Tests ---
    static void setTestMode(bool on);
    static bool testMode();
    // Next answer to a question (Yes/No, Yes/No/Cancel or OK/Cancel), taken in test mode
    // only. Messages with the OK button alone take no queued answer.
    static void queueAnswer(Answer answer);
    // Next answer to an input box, taken in test mode only.
    static void queueInput(bool accepted, const QString &text = QString());
    static qsizetype pendingAnswers();
    static qsizetype pendingInputs();
    // A screen that talks to the user in a window of its own records here,
    // in test mode, what it would show instead of showing it.
    static void record(const ShownMessage &message);
    // Every message shown in test mode since the last clear(), oldest first.
    static QList<ShownMessage> shown();
    // The latest message; a default ShownMessage when none.
    static ShownMessage last();
    // Forgets the shown messages and the unused queued answers.
    static void clear();

    // Told, in test mode, of a question the queue cannot answer (none queued,
    // or one the question does not offer) and of an input box with no queued
    // input; the question is then closed as with Esc. The platform cannot fail
    // a test by itself, so a test installs a handler that does; without one
    // the problem is logged as a warning.
    using UnansweredHandler = std::function<void(const QString &problem)>;
    static void setUnansweredHandler(UnansweredHandler handler);
    // Hands a problem to that handler (the modal driver's timeout goes here too).
    static void reportUnanswered(const QString &problem);
};

} // namespace ui
