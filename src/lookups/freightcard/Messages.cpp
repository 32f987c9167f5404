#include "lookups/freightcard/Messages.h"

#include "platform/core/Error.h"
#include "platform/net/SoapEnvelope.h"

#include <QCoreApplication>
#include <QXmlStreamWriter>

namespace freightcard {

namespace {

// The texts of this file, for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(freightcard::Messages)
};

// XML 1.0 cannot carry most control characters, not even escaped: a stray one
// in a registry field would make the whole request unreadable to the service.
QString xmlText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF) {
            continue;
        } else if (u >= 0x20 || u == u'\t' || u == u'\n' || u == u'\r') {
            out += c;
        }
    }
    return out;
}

QString leafText(const net::XmlElement *e)
{
    return e && !e->isNil() ? e->text : QString();
}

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
        w.writeTextElement(QStringLiteral("context"), xmlText(arg0.context));
        for (const std::optional<fieldTO> &slot : arg0.fields) {
            if (!slot)
                continue;
            w.writeStartElement(QStringLiteral("fields"));
            w.writeTextElement(QStringLiteral("key"), xmlText(slot->key));
            w.writeTextElement(QStringLiteral("value"), xmlText(slot->value));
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
        answer.fields.append({leafText(item.child(QStringLiteral("key"))),
                              leafText(item.child(QStringLiteral("value")))});
    }
    return answer;
}

} // namespace freightcard
