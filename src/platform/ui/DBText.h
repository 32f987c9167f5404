#pragma once

#include "platform/ui/DataBinding.h"

#include <QLabel>

namespace ui {

// A read-only label showing a field's display text.
class DBText : public QLabel, public DataBinding {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void setUpLink(FieldLink *link) override;
};

} // namespace ui
