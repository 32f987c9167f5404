#pragma once

#include "platform/net/XmlLimits.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace net {

// An element of a small XML document held in memory: enough for the flat
// messages of the web services, read without a DOM dependency.
struct XmlElement {
    struct Attribute {
        QString namespaceUri;
        QString name;
        QString value;
    };

    QString namespaceUri;
    QString name; // local name, without prefix
    QString text; // character data directly inside the element
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;

    // The first child with that local name, or null.
    const XmlElement *child(const QString &localName) const;
    // The value of the attribute with that local name, or an empty text.
    QString attribute(const QString &localName) const;
    // True for xsi:nil="true".
    bool isNil() const;
};

// Reads a whole document. Anything that is not well-formed XML, a document
// type declaration (never part of a SOAP message, and the door to entity
// expansion) or a document beyond the limits becomes a core::Error whose text
// names the service ("A resposta do <serviceCaption> não é um XML válido ...");
// so does passing the limits' deadline.
XmlElement parseXml(const QByteArray &bytes, const QString &serviceCaption, const XmlLimits &limits = XmlLimits());

} // namespace net
