#pragma once

#include "platform/net/XmlLimits.h"

#include <QByteArrayView>
#include <QString>

namespace net {

// Measures a document's raw bytes against the limits in one linear pass,
// before the stream reader spends anything on it: names, tags, attributes
// per element and in all, and elements. Only encodings that keep "<", ">" and
// quotes as single bytes (UTF-8, ASCII, Latin-1, Windows-1252) can be measured
// so; any other, declared or marked, and a document type declaration, is
// refused here as well. A refusal is a
// core::Error saying, like the reader's, that the answer is not valid XML.
void checkXmlBounds(QByteArrayView bytes, const XmlLimits &limits, const QString &serviceCaption);

} // namespace net
