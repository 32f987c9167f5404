#include "lookups/freightcard/Messages.h"

#include "platform/core/Error.h"
#include "platform/net/SoapEncoding.h"
#include "platform/net/SoapEnvelope.h"

#include <QCoreApplication>
#include <QXmlStreamWriter>

namespace freightcard {

namespace {

// The texts of this file, for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(freightcard::Messages)
};

} // namespace

QString serviceCaption()
{
    return Texts::tr("serviço de cartão de frete");
}

QByteArray writeExecuteRequest(const requestTO &arg0, const QString &serviceNamespace)
{
    return net::writeSoapEnvelope(serviceNamespace, serviceCaption(), [&](QXmlStreamWriter &w) {
        w.writeStartElement(serviceNamespace, QStringLiteral("execute"));
        w.writeStartElement(QStringLiteral("arg0"));
        w.writeTextElement(QStringLiteral("context"), net::xmlText(arg0.context));
        for (const std::optional<fieldTO> &slot : arg0.fields) {
            if (!slot)
                continue;
            w.writeStartElement(QStringLiteral("fields"));
            w.writeTextElement(QStringLiteral("key"), net::xmlText(slot->key));
            w.writeTextElement(QStringLiteral("value"), net::xmlText(slot->value));
            w.writeEndElement();
        }
        w.writeEndElement();
        w.writeEndElement();
    });
}

responseTO readExecuteAnswer(const QByteArray &bytes)
{
    return readExecuteAnswer(net::soapBodyContent(bytes, serviceCaption()));
}

responseTO readExecuteAnswer(const net::XmlElement &content)
{
    if (content.name != QLatin1String("executeResponse"))
        throw core::Error(Texts::tr("A resposta do %1 não é a resposta da operação execute.").arg(serviceCaption()));
    responseTO answer;
    const net::XmlElement *result = content.child(QStringLiteral("return"));
    if (!result || result->isNil())
        return answer;
    for (const net::XmlElement &item : result->children) {
        if (item.name != QLatin1String("fields") || item.isNil())
            continue;
        answer.fields.append({net::valueText(item.child(QStringLiteral("key"))),
                              net::valueText(item.child(QStringLiteral("value")))});
    }
    return answer;
}

} // namespace freightcard
