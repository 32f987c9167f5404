#pragma once

#include "platform/ui/EditMask.h"

#include <QLineEdit>

class QValidator;

namespace ui {

// The plain edit box: character case, maximum length (QLineEdit's) and an edit
// mask written the platform's way. value() is the text the record keeps.
class TextEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class CharCase { Normal, Upper, Lower };
    Q_ENUM(CharCase)

    explicit TextEdit(QWidget *parent = nullptr);

    CharCase charCase() const { return m_charCase; }
    void setCharCase(CharCase charCase);

    // "00000\-000;1;_"; an empty text removes the mask.
    QString editMask() const { return m_platformMask; }
    void setEditMask(const QString &platformMask);
    const EditMask &mask() const { return m_mask; }

    // Without a mask the text; with one the typed characters (and the mask's
    // literals when it keeps them), empty when nothing was typed.
    QString value() const;
    // Shows a value in the edit's case; does not emit valueEdited.
    void setValue(const QString &value);

signals:
    // The user changed the value (typing, pasting, deleting).
    void valueEdited();

private:
    QString applyCase(const QString &text) const;
    void updateInputRules();

    CharCase m_charCase = CharCase::Normal;
    QString m_platformMask;
    EditMask m_mask;
    QValidator *m_caseValidator = nullptr;
};

} // namespace ui
