#pragma once

#include "platform/net/ChannelOptions.h"

#include <QList>
#include <QSslConfiguration>
#include <QSslError>
#include <QString>

namespace net {

// The client's TLS configuration: the system's authorities plus the extra ones
// of the options, peer verification on, and the client certificate when set.
// A file that cannot be read is a core::Error naming the service and the file.
QSslConfiguration tlsConfiguration(const ChannelOptions &options);

// Why a handshake failed, as the user reads it: the certificate errors when
// there are any, else what the TLS library said, sorted into a refused protocol
// version, a peer that does not speak TLS, or another handshake failure.
QString tlsFailureMessage(const QString &serviceCaption, const QString &address,
                          const QList<QSslError> &certificateErrors, const QString &libraryText);

} // namespace net
