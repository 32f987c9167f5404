#pragma once

#include <QString>
#include <QStringList>

namespace freightcard {

// Hides what an integration log must not keep: card numbers (all but the last
// four characters), personal documents of the card holder and the payees (all
// but the last four) and secrets (entirely). Values are recognised by their key;
// the card numbers and secrets it was told about are also hidden wherever they
// turn up in free text, such as a message of the service that repeats them.
class LogMask {
public:
    void addCardNumber(const QString &number);
    void addSecret(const QString &secret);

    // The value as a log may show it, given the key it belongs to.
    QString value(const QString &key, const QString &value) const;
    // Free text with every known card number and secret hidden.
    QString text(const QString &text) const;

    static bool isCardNumberKey(const QString &key);
    static bool isPersonalDocumentKey(const QString &key);
    static bool isSecretKey(const QString &key);
    // "************1111": every character but the last four becomes "*".
    static QString keepLastFour(const QString &value);

private:
    QStringList m_cardNumbers;
    QStringList m_secrets;
};

} // namespace freightcard
