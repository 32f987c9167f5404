#pragma once

#include <QString>

// Edit masks written the platform's way ("00000\-000;1;_", ">ll",
// "000.000.000-00;0;_") translated into Qt input masks.
namespace ui {

struct EditMask {
    // The Qt input mask without its blank part; empty when there is no mask.
    QString qtMask;
    // Whether the editor's value carries the mask's literal characters.
    bool keepLiterals = true;
    // The character shown in places not typed yet.
    QChar blank = u'_';

    bool isEmpty() const { return qtMask.isEmpty(); }
    // What QLineEdit::setInputMask takes ("99999-999;_"), empty for no mask.
    QString inputMask() const;
    bool operator==(const EditMask &) const = default;
};

// Platform mask characters: 0 digit, 9 optional digit, # optional digit or
// sign, L letter, l optional letter, A letter or digit, a optional letter or
// digit, C any character, c optional character, > upper case, < lower case,
// <> no case change, \ the next character is literal, _ a blank, ! ignored,
// anything else literal. The second section "0" drops the literals from the
// value (any other text, or none, keeps them); the third is the blank character.
EditMask translateEditMask(const QString &platformMask);

// The value of a masked editor from what it shows: the typed characters, with
// the mask's literals when the mask keeps them; empty when nothing was typed.
QString maskedValue(const EditMask &mask, const QString &displayText);

} // namespace ui
