#include "lookups/freightcard/LogMask.h"

#include <QRegularExpression>

#include <algorithm>

namespace freightcard {

namespace {

const QString secretMark = QStringLiteral("****");

QString digitsOnly(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c.isDigit())
            out += c;
    }
    return out;
}

} // namespace

void LogMask::addCardNumber(const QString &number)
{
    const QString trimmed = number.trimmed();
    if (trimmed.isEmpty())
        return;
    m_cardNumbers << trimmed;
    // The service may echo the number without the blanks or dashes typed.
    const QString digits = digitsOnly(trimmed);
    if (digits.size() > 4 && digits != trimmed)
        m_cardNumbers << digits;
    // Longest first, so a number is never half-replaced by a shorter form.
    std::sort(m_cardNumbers.begin(), m_cardNumbers.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
}

void LogMask::addSecret(const QString &secret)
{
    if (!secret.isEmpty())
        m_secrets << secret;
}

bool LogMask::isCardNumberKey(const QString &key)
{
    return key.endsWith(QLatin1String("cartao.numero"), Qt::CaseInsensitive);
}

bool LogMask::isPersonalDocumentKey(const QString &key)
{
    // The card holder's and the payees' CPF and RG; company and fiscal document
    // numbers (CNPJ, invoices) stay readable.
    static const QRegularExpression personal(
        QStringLiteral("^viagem\\.(cartao\\.portador|favorecido\\d*)\\.(documento\\d*\\.numero|rg)$"),
        QRegularExpression::CaseInsensitiveOption);
    return personal.match(key).hasMatch();
}

bool LogMask::isSecretKey(const QString &key)
{
    static const QRegularExpression secret(QStringLiteral("senha|password|token|secret|credencia"),
                                           QRegularExpression::CaseInsensitiveOption);
    return secret.match(key).hasMatch();
}

QString LogMask::keepLastFour(const QString &value)
{
    if (value.size() <= 4)
        return QString(value.size(), QLatin1Char('*'));
    return QString(value.size() - 4, QLatin1Char('*')) + value.right(4);
}

QString LogMask::value(const QString &key, const QString &value) const
{
    if (value.isEmpty())
        return value;
    if (isSecretKey(key))
        return secretMark;
    if (isCardNumberKey(key) || isPersonalDocumentKey(key))
        return keepLastFour(value);
    return text(value);
}

QString LogMask::text(const QString &text) const
{
    QString out = text;
    for (const QString &secret : m_secrets)
        out.replace(secret, secretMark);
    for (const QString &number : m_cardNumbers)
        out.replace(number, keepLastFour(number));
    return out;
}

} // namespace freightcard
