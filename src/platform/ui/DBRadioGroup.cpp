#include "platform/ui/DBRadioGroup.h"

#include "platform/ui/ErrorGuard.h"
#include "platform/ui/LookupKey.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace ui {

DBRadioGroup::DBRadioGroup(QWidget *parent)
    : QGroupBox(parent), m_group(new QButtonGroup(this)), m_layout(new QGridLayout(this))
{
    // Without a field a click is the screen's at once.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        if (!link())
            emit itemClicked(id);
    });
}

void DBRadioGroup::setItems(const QStringList &captions, const QVariantList &values)
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_values.clear();
    for (qsizetype i = 0; i < captions.size(); ++i) {
        auto *button = new QRadioButton(captions[i], this);
        m_group->addButton(button, int(i));
        m_buttons << button;
        m_values << (i < values.size() ? values[i] : QVariant(captions[i]));
    }
    layOut();
    if (link())
        link()->refresh();
}

void DBRadioGroup::setItemCaption(int index, const QString &caption)
{
    if (QRadioButton *b = button(index))
        b->setText(caption);
}

void DBRadioGroup::setColumns(int columns)
{
    m_columns = qMax(1, columns);
    layOut();
}

// Items fill the columns top to bottom, as many rows as the count needs.
void DBRadioGroup::layOut()
{
    const int rows = (count() + m_columns - 1) / m_columns;
    for (int i = 0; i < count(); ++i) {
        m_layout->removeWidget(m_buttons[i]);
        m_layout->addWidget(m_buttons[i], rows ? i % rows : 0, rows ? i / rows : 0);
    }
}

int DBRadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

QVariant DBRadioGroup::value() const
{
    const int i = itemIndex();
    return i < 0 ? QVariant() : m_values[i];
}

void DBRadioGroup::check(int index)
{
    // An exclusive group cannot show no choice: exclusivity pauses for that.
    m_group->setExclusive(false);
    for (int i = 0; i < count(); ++i)
        m_buttons[i]->setChecked(i == index);
    m_group->setExclusive(true);
}

void DBRadioGroup::setUpLink(FieldLink *link)
{
    link->readEditor = [this] { return value(); };
    link->showValue = [this](const QVariant &v) {
        int found = -1;
        for (int i = 0; i < count() && !v.isNull(); ++i)
            if (sameLookupKey(m_values[i], v)) {
                found = i;
                break;
            }
        check(found);
    };
    connect(m_group, &QButtonGroup::idClicked, link, [this, link](int id) {
        const db::Field *before = link->field();
        if (before && id < m_values.size() && !before->isNull() && sameLookupKey(before->value(), m_values[id]))
            return; // the checked item clicked again
        link->userChanged();
        guard([link] { link->updateRecord(); });
        // Only a value the record took is a click the screen hears of.
        const db::Field *f = link->field();
        if (f && id < m_values.size() && sameLookupKey(f->value(), m_values[id]))
            emit itemClicked(id);
    });
}

} // namespace ui
