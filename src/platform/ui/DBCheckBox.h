#pragma once

#include "platform/ui/DataBinding.h"

#include <QCheckBox>

namespace ui {

// A check box storing its checked and unchecked values ("S"/"N", 1/0).
class DBCheckBox : public QCheckBox, public DataBinding {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
    void setValues(const QVariant &checked, const QVariant &unchecked)
    {
        m_checked = checked;
        m_unchecked = unchecked;
    }

protected:
    void setUpLink(FieldLink *link) override;

private:
    QVariant m_checked = QStringLiteral("S");
    QVariant m_unchecked = QStringLiteral("N");
};

} // namespace ui
