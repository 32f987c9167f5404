#pragma once

#include "platform/net/TextMask.h"

#include <QString>

namespace freightcard {

// Hides what an integration log must not keep: card numbers and personal
// documents (all but the last four characters) and secrets (entirely). Values
// are recognised by their key, in any letter case; every card number, document
// and secret the mask was told about is also hidden wherever it turns up in
// free text (a message of the service, a fault, an error), its digits found
// with any separators.
class LogMask {
public:
    void addCardNumber(const QString &number) { m_text.addDocument(number); }
    void addDocument(const QString &number) { m_text.addDocument(number); }
    void addSecret(const QString &secret) { m_text.addSecret(secret); }
    void addSecrets(const net::TextMask &secrets) { m_text.add(secrets); }
    // What a request's value under that key tells the mask: a card number, a
    // document or a secret to look for elsewhere.
    void learn(const QString &key, const QString &value);
    // The same for an answer's value, documents only: a peer's answer chooses
    // how many values there are, and secrets come from the request.
    void learnDocument(const QString &key, const QString &value);

    // The value as a log may show it, given the key it belongs to.
    QString value(const QString &key, const QString &value) const;
    // Free text with every known card number, document and secret hidden.
    QString text(const QString &text) const { return m_text.apply(text); }

    static bool isCardNumberKey(const QString &key);
    static bool isPersonalDocumentKey(const QString &key);
    static bool isSecretKey(const QString &key);
    // "************1111": every character but the last four becomes "*".
    static QString keepLastFour(const QString &value) { return net::TextMask::keepLastFour(value); }

private:
    net::TextMask m_text;
};

} // namespace freightcard
