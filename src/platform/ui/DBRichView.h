#pragma once

#include "platform/ui/DataBinding.h"

#include <QTextBrowser>

namespace ui {

// Read-only rich text of a field.
class DBRichView : public QTextBrowser, public DataBinding {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;

protected:
    void setUpLink(FieldLink *link) override;
};

} // namespace ui
