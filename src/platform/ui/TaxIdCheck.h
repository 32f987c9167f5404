#pragma once

#include <QString>

// The two validators of Brazilian tax numbers: CPF (natural persons) and CNPJ
// (legal persons, whose class keeps its old name CGC).
namespace ui {

// The rules. CPF: true when the text holds only digits, blanks, "-" and "."
// and either no digit at all or exactly 11 digits whose last two are the CPF
// check digits (modulus 11); repeated digits such as 111.111.111-11 pass the
// modulus rule and are therefore valid.
bool cpfValid(const QString &text);
// CNPJ: only digits, blanks, "-", "." and "/" and either no digit at all or
// exactly 14 characters whose last two are the CNPJ check digits (modulus 11).
// The first twelve may also be capital letters A-Z (the alphanumeric CNPJ
// issued from July 2026): each character counts as its character code minus
// 48, so digits keep their value.
bool cnpjValid(const QString &text);

// A validator component: the number to check and whether it is valid.
template <bool (*Rule)(const QString &)>
class TaxIdCheck {
public:
    TaxIdCheck() = default;
    explicit TaxIdCheck(const QString &input) : m_input(input) {}

    QString input() const { return m_input; }
    void setInput(const QString &input) { m_input = input; }
    bool Valid() const { return Rule(m_input); }

    static bool isValid(const QString &text) { return Rule(text); }

private:
    QString m_input;
};

using TCheckCPF = TaxIdCheck<&cpfValid>;
using TCheckCGC = TaxIdCheck<&cnpjValid>;

} // namespace ui
