#pragma once

#include "platform/net/HttpChannel.h"
#include "platform/net/XmlTree.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace net {

// A SOAP-over-HTTP channel: the HTTP channel's rules, and the answer read
// within the same call's timeout and the XML bounds.
class SoapChannel : public HttpChannel {
public:
    using HttpChannel::HttpChannel;

    // Posts an envelope to the channel's address and returns the first element
    // of the answer's body. A fault, in any answer, becomes a core::Error with
    // the fault's text; any other error status a core::Error naming the status.
    XmlElement call(const QByteArray &envelope, const QString &soapAction = QString()) const;
    // The same, giving the whole body of the answer (an encoded answer keeps
    // the elements its first one refers to beside it).
    XmlElement callBody(const QByteArray &envelope, const QString &soapAction = QString()) const;

    // Fetches and reads an XML document, such as the service description.
    XmlElement fetchXml(const QUrl &url) const;
};

} // namespace net
