#pragma once

#include "platform/ui/DataBinding.h"

#include <QGroupBox>
#include <QVariantList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace ui {

// Radio buttons bound to a field: item i stores values[i] (its caption when
// no values were given), laid out in columns; a value that is no item's
// checks none. A click on another item, or an arrow key, is a whole change:
// it reaches the field at once, then itemClicked tells the screen.
class DBRadioGroup : public QGroupBox, public DataBinding {
    Q_OBJECT
public:
    explicit DBRadioGroup(QWidget *parent = nullptr);

    void setItems(const QStringList &captions, const QVariantList &values = {});
    // A caption again in the active language.
    void setItemCaption(int index, const QString &caption);
    void setColumns(int columns);
    int columns() const { return m_columns; }

    int count() const { return int(m_buttons.size()); }
    QRadioButton *button(int index) const { return m_buttons.value(index); }
    // The checked item, -1 for none.
    int itemIndex() const;
    QVariant value() const;

signals:
    void itemClicked(int index);

protected:
    void setUpLink(FieldLink *link) override;

private:
    void check(int index);
    void layOut();

    QButtonGroup *m_group;
    QGridLayout *m_layout;
    QList<QRadioButton *> m_buttons;
    QVariantList m_values;
    int m_columns = 1;
};

} // namespace ui
