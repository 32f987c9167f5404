#include "platform/net/SoapChannel.h"

#include "platform/core/Error.h"
#include "platform/net/SoapEnvelope.h"

#include <QCoreApplication>

namespace net {

namespace {

// The texts of this file, for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(net::SoapChannel)
};

XmlLimits limitsUntil(const QDeadlineTimer &deadline)
{
    XmlLimits limits;
    limits.deadline = deadline;
    return limits;
}

} // namespace

XmlElement SoapChannel::call(const QByteArray &envelope, const QString &soapAction) const
{
    return std::move(callBody(envelope, soapAction).children.front());
}

XmlElement SoapChannel::callBody(const QByteArray &envelope, const QString &soapAction) const
{
    const QDeadlineTimer deadline = startCall();
    HttpRequest request;
    request.method = QByteArrayLiteral("POST");
    request.url = url();
    request.headers = {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("text/xml; charset=utf-8")},
                       {QByteArrayLiteral("SOAPAction"), '"' + soapAction.toUtf8() + '"'}};
    request.body = envelope;
    const HttpAnswer answer = exchange(request, deadline);
    const QString &caption = options().serviceCaption;
    try {
        if (answer.status >= 200 && answer.status < 300)
            return soapBody(answer.body, caption, limitsUntil(deadline));
        if (const std::optional<QString> fault = soapFaultText(answer.body, limitsUntil(deadline)))
            fail(soapFaultMessage(caption, *fault));
    } catch (const core::Error &e) {
        fail(e.message());
    }
    fail(Texts::tr("O %1 respondeu com o erro HTTP %2.").arg(caption, statusText(answer)));
}

XmlElement SoapChannel::fetchXml(const QUrl &address) const
{
    const QDeadlineTimer deadline = startCall();
    const QByteArray bytes = get(address, {}, deadline);
    try {
        return parseXml(bytes, options().serviceCaption, limitsUntil(deadline));
    } catch (const core::Error &e) {
        fail(e.message());
    }
}

} // namespace net
