#include "platform/ui/DataControls.h"

#include "platform/ui/ErrorGuard.h"
#include "platform/core/Formats.h"

namespace ui {

void DataBinding::bind(QWidget *self, db::DataSource *source, const QString &field)
{
    delete m_link;
    m_source = source;
    m_field = field;
    m_link = new FieldLink(self, source, field);
    m_link->onExit = [this] {
        if (m_onExit)
            m_onExit();
    };
    setUpLink(m_link);
    m_link->refresh();
}

void DataBinding::setOnExit(std::function<void()> handler)
{
    m_onExit = std::move(handler);
}

void DataBinding::flush()
{
    if (m_link)
        m_link->flush();
}

void DBEdit::setUpLink(FieldLink *link)
{
    link->readEditor = [this] { return QVariant(value()); };
    link->showValue = [this, link](const QVariant &) {
        const db::Field *f = link->field();
        setValue(!f ? QString() : hasFocus() ? f->asString() : f->displayText());
    };
    connect(this, &TextEdit::valueEdited, link, [link] { link->userChanged(); });
}

void DBNumericEdit::setUpLink(FieldLink *link)
{
    // The text is read as the user left it: the edit takes its own value
    // only after the field was written.
    link->readEditor = [this] {
        double v = 0;
        return text().trimmed().isEmpty() ? QVariant() : core::parseNumber(text(), &v) ? QVariant(v) : QVariant(Value());
    };
    link->showValue = [this](const QVariant &v) { setValue(v.toDouble()); };
    connect(this, &QLineEdit::textEdited, link, [link] { link->userChanged(); });
}

void DBDateEdit::setUpLink(FieldLink *link)
{
    // A text that is not a real date leaves the field as it was.
    link->readEditor = [this] {
        const QDate typed = core::parseDate(text());
        return typed.isValid() ? QVariant(typed.startOfDay()) : date().isValid() ? QVariant(date().startOfDay()) : QVariant();
    };
    link->showValue = [this](const QVariant &v) { setDate(v.toDate()); };
    connect(this, &QLineEdit::textEdited, link, [link] { link->userChanged(); });
}

void DBMemo::setUpLink(FieldLink *link)
{
    link->readEditor = [this] { return QVariant(toPlainText()); };
    link->showValue = [this](const QVariant &v) {
        const QString text = v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
        if (toPlainText() != text)
            setPlainText(text);
    };
    connect(document(), &QTextDocument::contentsChanged, link, [this, link] {
        if (hasFocus())
            link->userChanged();
    });
}

void DBRichView::setUpLink(FieldLink *link)
{
    setReadOnly(true);
    link->showValue = [this](const QVariant &v) {
        const QString text = v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
        if (Qt::mightBeRichText(text))
            setHtml(text);
        else
            setPlainText(text);
    };
}

void DBCheckBox::setUpLink(FieldLink *link)
{
    link->readEditor = [this] { return isChecked() ? m_checked : m_unchecked; };
    link->showValue = [this](const QVariant &v) { setChecked(!v.isNull() && v.toString() == m_checked.toString()); };
    // A click is a whole change: it reaches the field at once.
    connect(this, &QCheckBox::clicked, link, [link] {
        link->userChanged();
        guard([link] { link->updateRecord(); });
    });
}

void DBLookupComboBox::setUpLink(FieldLink *link)
{
    const auto fill = [this] {
        const QSignalBlocker block(this);
        clear();
        if (!m_list || !m_list->active())
            return;
        const int key = m_list->fieldIndex(m_keyField);
        const int shown = m_list->fieldIndex(m_listField);
        for (int r = 0; r < m_list->recordCount(); ++r)
            addItem(m_list->valueAt(r, shown).toString(), m_list->valueAt(r, key));
    };
    fill();
    if (m_list)
        connect(m_list, &db::Query::dataReset, link, [fill, link] {
            fill();
            link->refresh();
        });
    link->readEditor = [this] { return currentIndex() < 0 ? QVariant() : currentData(); };
    link->showValue = [this](const QVariant &v) {
        int found = -1;
        for (int i = 0; i < count() && !v.isNull(); ++i)
            if (itemData(i).toString() == v.toString()
                || (itemData(i).typeId() == QMetaType::Double && itemData(i).toDouble() == v.toDouble())) {
                found = i;
                break;
            }
        const QSignalBlocker block(this);
        setCurrentIndex(found);
    };
    connect(this, &QComboBox::activated, link, [link] {
        link->userChanged();
        guard([link] { link->updateRecord(); });
    });
}

} // namespace ui
