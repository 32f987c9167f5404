#include "platform/net/ChannelSettings.h"

#include "platform/core/Error.h"

#include <QCoreApplication>

namespace net {

namespace {

// The texts of this file, for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(net::ChannelSettings)
};

// The whole number in [1, ceiling] a key holds, or its fallback when unset.
qint64 boundedNumber(const core::ModuleSettings &settings, const QString &key, qint64 fallback, qint64 ceiling,
                     const QString &complaint)
{
    const QString text = settings.value(key, QString::number(fallback)).trimmed();
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < 1 || value > ceiling)
        // One pass, so that a "%3" typed into the setting stays as typed.
        throw core::Error(complaint.arg(text, QString::number(ceiling), settings.whereToSet(key)));
    return value;
}

} // namespace

ChannelOptions readChannelOptions(const core::ModuleSettings &s, const QString &serviceCaption,
                                  const QString &certificateKeySetting, int defaultTimeoutSeconds)
{
    ChannelOptions o;
    o.timeoutSeconds = defaultTimeoutSeconds;
    o.serviceCaption = serviceCaption;
    o.timeoutSeconds = int(boundedNumber(
        s, QStringLiteral("timeout"), o.timeoutSeconds, maxTimeoutSeconds,
        Texts::tr("O tempo limite do %1 (\"%2\") não é um número inteiro de segundos de 1 a %3. Corrija %4.")
            .arg(serviceCaption)));
    o.maxAnswerBytes = 1024 * boundedNumber(
        s, QStringLiteral("max_answer_kb"), o.maxAnswerBytes / 1024, maxAnswerCeilingBytes / 1024,
        Texts::tr("O tamanho máximo da resposta do %1 (\"%2\") não é um número inteiro de KB de 1 a %3. Corrija %4.")
            .arg(serviceCaption));
    o.user = s.value(QStringLiteral("user"));
    o.password = s.value(QStringLiteral("password"));
    o.certificateFile = s.value(QStringLiteral("certificate"));
    o.keyFile = s.value(certificateKeySetting);
    o.keyPassword = s.value(QStringLiteral("key_password"));
    o.caCertificatesFile = s.value(QStringLiteral("ca_certificates"));
    return o;
}

} // namespace net
