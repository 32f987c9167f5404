#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace net {

// The hard ceilings of every channel. A setting may ask for less, never more.
inline constexpr int maxTimeoutSeconds = 120;
inline constexpr qint64 maxAnswerCeilingBytes = 16 * 1024 * 1024;
// Status line and headers together; no service needs more than a few hundred bytes.
inline constexpr qint64 maxHeaderBytes = 64 * 1024;

// How a channel reaches its service. Every address that is not on this
// machine must be https; credentials go with the first request. TLS peer
// verification is always on, extra authorities only add to the system's ones.
struct ChannelOptions {
    QUrl url;
    QString serviceCaption;     // "serviço de cartão de frete", for the error texts
    int timeoutSeconds = 30;    // the whole exchange, reading the answer included
    QString user;               // HTTP basic authentication, when set
    QString password;
    QString certificateFile;    // client certificate (PEM), when set
    QString keyFile;            // its private key (PEM)
    QString keyPassword;
    QString caCertificatesFile; // extra trusted authorities (PEM), when set
    qint64 maxAnswerBytes = 1024 * 1024;
    // Further secrets the channel hides from its messages, such as an access
    // key that travels in the request's body.
    QStringList secrets;
};

} // namespace net
