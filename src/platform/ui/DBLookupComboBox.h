#pragma once

#include "platform/ui/DataBinding.h"

#include <QComboBox>

namespace ui {

// The field holds the list query's key field; the box shows its list field.
class DBLookupComboBox : public QComboBox, public DataBinding {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void setList(db::Query *list, const QString &keyField, const QString &listField)
    {
        m_list = list;
        m_keyField = keyField;
        m_listField = listField;
    }

protected:
    void setUpLink(FieldLink *link) override;

private:
    db::Query *m_list = nullptr;
    QString m_keyField, m_listField;
};

} // namespace ui
