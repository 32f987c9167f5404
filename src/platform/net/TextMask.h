#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace net {

// Hides what no message or log may show, wherever it turns up in a text:
// secrets entirely ("****", in any letter case), and documents such as card
// numbers and CPFs all but their last four characters, their digits found
// with or without separators ("123.456.789-09" for 12345678909) but never as
// the middle of a longer number. The work grows with the text, not with the
// number of documents, so a mask may learn from a peer's answer too.
class TextMask {
public:
    void addSecret(const QString &secret);
    // The password, and the Basic token that carries it, in its usual forms.
    void addCredentials(const QString &user, const QString &password);
    void addDocument(const QString &number);
    // Everything another mask hides.
    void add(const TextMask &other);

    QString apply(const QString &text) const;

    // "************1111": every character but the last four becomes "*".
    static QString keepLastFour(const QString &value);
    static const QString secretMark;

private:
    QString hideDocuments(const QString &text) const;

    QStringList m_secrets;                     // longest first
    QHash<qsizetype, QSet<QString>> m_digits;  // documents' digits, by their count
    QStringList m_literals;                    // documents with too few digits, matched as written
};

} // namespace net
