#include "lookups/freightcard/LogMask.h"

#include <QRegularExpression>

namespace freightcard {

void LogMask::learn(const QString &key, const QString &value)
{
    if (value.isEmpty())
        return;
    if (isSecretKey(key))
        m_text.addSecret(value);
    else if (isCardNumberKey(key) || isPersonalDocumentKey(key))
        m_text.addDocument(value);
}

void LogMask::learnDocument(const QString &key, const QString &value)
{
    if (!value.isEmpty() && (isCardNumberKey(key) || isPersonalDocumentKey(key)))
        m_text.addDocument(value);
}

bool LogMask::isCardNumberKey(const QString &key)
{
    return key.endsWith(QLatin1String("cartao.numero"), Qt::CaseInsensitive);
}

bool LogMask::isPersonalDocumentKey(const QString &key)
{
    // The CPF and RG of the card holder, the payees, the fiscal persons of the
    // transport documents and the CIOT issuer's client, any of whom may be a
    // natural person; the contracting company's, units' and stations' CNPJ and
    // the invoice numbers stay readable.
    static const QRegularExpression personal(
        QStringLiteral("^viagem\\.("
                       "(cartao\\.portador|favorecido\\d*)\\.(documento\\d*\\.numero|rg)"
                       "|documento\\d+\\.pessoafiscal\\d*\\.documento\\.numero"
                       "|ciot\\.emissor\\.cliente\\.documento\\.numero"
                       ")$"),
        QRegularExpression::CaseInsensitiveOption);
    return personal.match(key.trimmed()).hasMatch();
}

bool LogMask::isSecretKey(const QString &key)
{
    static const QRegularExpression secret(
        QStringLiteral("senha|password|passwd|passphrase|pwd|token|secret|segredo|credencia|hash|auth|api[._-]?key"),
        QRegularExpression::CaseInsensitiveOption);
    return secret.match(key).hasMatch();
}

QString LogMask::value(const QString &key, const QString &value) const
{
    if (value.isEmpty())
        return value;
    if (isSecretKey(key))
        return net::TextMask::secretMark;
    if (isCardNumberKey(key) || isPersonalDocumentKey(key))
        return keepLastFour(value);
    return text(value);
}

} // namespace freightcard
