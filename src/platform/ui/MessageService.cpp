#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

namespace ui {

namespace {

struct State {
    bool testMode = false;
    QQueue<Answer> answers;
    QQueue<InputAnswer> inputs;
    QList<ShownMessage> shown;
    MessageService::UnansweredHandler unanswered;
};

State &state()
{
    static State s;
    return s;
}

QList<Answer> offered(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return {Answer::Ok};
    case MessageButtons::YesNo: return {Answer::Yes, Answer::No};
    case MessageButtons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case MessageButtons::OkCancel: return {Answer::Ok, Answer::Cancel};
    }
    return {Answer::Ok};
}

// The answer of closing the dialog without choosing.
Answer escapeAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return Answer::Ok;
    case MessageButtons::YesNo: return Answer::No;
    case MessageButtons::YesNoCancel: return Answer::Cancel;
    case MessageButtons::OkCancel: return Answer::Cancel;
    }
    return Answer::Ok;
}

QMessageBox::Icon iconFor(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Confirmation: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole roleFor(Answer answer)
{
    switch (answer) {
    case Answer::Ok: return QMessageBox::AcceptRole;
    case Answer::Yes: return QMessageBox::YesRole;
    case Answer::No: return QMessageBox::NoRole;
    case Answer::Cancel: return QMessageBox::RejectRole;
    }
    return QMessageBox::AcceptRole;
}

QWidget *ownerFor(QWidget *parent)
{
    return parent ? parent : QApplication::activeWindow();
}

Answer queuedAnswer(const QString &text, MessageButtons buttons)
{
    State &s = state();
    const QList<Answer> allowed = offered(buttons);
    if (buttons == MessageButtons::Ok)
        return Answer::Ok;
    if (s.answers.isEmpty()) {
        MessageService::reportUnanswered(QStringLiteral("MessageService: no answer queued for the question \"%1\"").arg(text));
        return escapeAnswer(buttons);
    }
    const Answer answer = s.answers.dequeue();
    if (!allowed.contains(answer)) {
        MessageService::reportUnanswered(QStringLiteral("MessageService: the queued answer is not offered by \"%1\"").arg(text));
        return escapeAnswer(buttons);
    }
    return answer;
}

Answer runDialog(const QString &caption, const QString &text, MessageKind kind,
                 MessageButtons buttons, QWidget *parent)
{
    QMessageBox box(iconFor(kind), caption, text, QMessageBox::NoButton, ownerFor(parent));
    QList<QPair<QAbstractButton *, Answer>> map;
    for (Answer a : offered(buttons))
        map.append({box.addButton(MessageService::buttonText(a), roleFor(a)), a});
    box.setDefaultButton(qobject_cast<QPushButton *>(map.first().first));
    box.setEscapeButton(map.last().first);
    box.exec();
    for (const auto &[button, answer] : map) {
        if (box.clickedButton() == button)
            return answer;
    }
    return escapeAnswer(buttons);
}

Answer show(ShownMessage::Style style, const QString &caption, const QString &text,
            MessageKind kind, MessageButtons buttons, QWidget *parent)
{
    if (!state().testMode)
        return runDialog(caption, text, kind, buttons, parent);
    const Answer answer = queuedAnswer(text, buttons);
    ShownMessage m;
    m.style = style;
    m.kind = kind;
    m.caption = caption;
    m.text = text;
    m.buttons = buttons;
    m.answer = answer;
    state().shown.append(m);
    return answer;
}

} // namespace

Answer MessageService::messageDlg(const QString &text, MessageKind kind, MessageButtons buttons,
                                  QWidget *parent)
{
    return show(ShownMessage::Style::Dialog, captionFor(kind), text, kind, buttons, parent);
}

Answer MessageService::messageBox(const QString &text, MessageKind iconKind, MessageButtons buttons,
                                  const QString &caption, QWidget *parent)
{
    return show(ShownMessage::Style::Box, caption.isEmpty() ? attentionCaption() : caption, text,
                iconKind, buttons, parent);
}

InputAnswer MessageService::inputQuery(const QString &caption, const QString &prompt,
                                       const QString &value, QWidget *parent)
{
    State &s = state();
    InputAnswer result{false, value};
    if (!s.testMode) {
        QInputDialog dialog(ownerFor(parent));
        dialog.setWindowTitle(caption);
        dialog.setLabelText(prompt);
        dialog.setTextValue(value);
        dialog.setOkButtonText(buttonText(Answer::Ok));
        dialog.setCancelButtonText(buttonText(Answer::Cancel));
        if (dialog.exec() == QDialog::Accepted)
            result = {true, dialog.textValue()};
        return result;
    }
    if (s.inputs.isEmpty())
        reportUnanswered(QStringLiteral("MessageService: no input queued for \"%1\"").arg(prompt));
    else
        result = s.inputs.dequeue();
    if (!result.accepted)
        result.text = value;
    ShownMessage m;
    m.style = ShownMessage::Style::Input;
    m.kind = MessageKind::Confirmation;
    m.caption = caption;
    m.text = prompt;
    m.answer = result.accepted ? Answer::Ok : Answer::Cancel;
    m.value = result.text;
    s.shown.append(m);
    return result;
}

QString MessageService::attentionCaption()
{
    return QCoreApplication::translate("MessageService", "Atenção");
}

QString MessageService::messageCaption()
{
    return QCoreApplication::translate("MessageService", "Mensagem");
}

QString MessageService::captionFor(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information: return QCoreApplication::translate("MessageService", "Informação");
    case MessageKind::Warning: return QCoreApplication::translate("MessageService", "Aviso");
    case MessageKind::Error: return QCoreApplication::translate("MessageService", "Erro");
    case MessageKind::Confirmation: return QCoreApplication::translate("MessageService", "Confirmação");
    }
    return QString();
}

QString MessageService::buttonText(Answer answer)
{
    switch (answer) {
    case Answer::Ok: return QCoreApplication::translate("MessageService", "OK");
    case Answer::Yes: return QCoreApplication::translate("MessageService", "&Sim");
    case Answer::No: return QCoreApplication::translate("MessageService", "&Não");
    case Answer::Cancel: return QCoreApplication::translate("MessageService", "Cancelar");
    }
    return QString();
}

void MessageService::setTestMode(bool on)
{
    state().testMode = on;
}

bool MessageService::testMode()
{
    return state().testMode;
}

void MessageService::queueAnswer(Answer answer)
{
    state().answers.enqueue(answer);
}

void MessageService::queueInput(bool accepted, const QString &text)
{
    state().inputs.enqueue({accepted, text});
}

qsizetype MessageService::pendingAnswers()
{
    return state().answers.size();
}

qsizetype MessageService::pendingInputs()
{
    return state().inputs.size();
}

void MessageService::record(const ShownMessage &message)
{
    if (state().testMode)
        state().shown.append(message);
}

QList<ShownMessage> MessageService::shown()
{
    return state().shown;
}

ShownMessage MessageService::last()
{
    return state().shown.isEmpty() ? ShownMessage() : state().shown.last();
}

void MessageService::clear()
{
    State &s = state();
    s.answers.clear();
    s.inputs.clear();
    s.shown.clear();
}

void MessageService::setUnansweredHandler(UnansweredHandler handler)
{
    state().unanswered = std::move(handler);
}

void MessageService::reportUnanswered(const QString &problem)
{
    // A copy: the handler may install another one while it runs.
    const UnansweredHandler handler = state().unanswered;
    if (handler)
        handler(problem);
    else
        qWarning("%s", qUtf8Printable(problem));
}

} // namespace ui
