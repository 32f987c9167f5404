#pragma once

#include "platform/net/ChannelOptions.h"
#include "platform/net/TextMask.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace net {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct HttpRequest {
    QByteArray method = QByteArrayLiteral("GET");
    QUrl url;
    HttpHeaders headers;   // besides Host, Authorization, Content-Length and Connection
    QByteArray body;       // sent, with its length, for any method but GET
};

struct HttpAnswer {
    int status = 0;
    QString reason;
    QByteArray body;
    QByteArray contentType;
};

// The HTTP side of every web-service client, one exchange per call over its
// own connection. A call blocks its caller as a synchronous call does: it runs
// a local event loop that leaves user input alone and shows the wait cursor.
//
// The rules hold for every client: only https leaves this machine; credentials
// go with the first request; no redirect is followed; the status line and
// headers, and the body, are bounded (a declared length over the bound fails
// as soon as the headers are in); the timeout covers the whole exchange and is
// handed on to whoever reads the answer; an answer cut short, compressed or
// malformed is a failure, never a success. Every failure is a core::Error with
// a Portuguese text naming the service, from which every secret is hidden.
class HttpChannel {
public:
    explicit HttpChannel(ChannelOptions options);
    virtual ~HttpChannel() = default;

    const ChannelOptions &options() const { return m_options; }
    QUrl url() const { return m_options.url; }
    void setUrl(const QUrl &url) { m_options.url = url; }

    // The deadline of a call that starts now.
    QDeadlineTimer startCall() const;

    // One exchange. Any status but a redirect comes back; the caller judges it.
    HttpAnswer exchange(const HttpRequest &request, const QDeadlineTimer &deadline) const;

    // The body of a 2xx answer to a GET; any other status is a core::Error.
    QByteArray get(const QUrl &url, const HttpHeaders &headers = {}) const;
    QByteArray get(const QUrl &url, const HttpHeaders &headers, const QDeadlineTimer &deadline) const;

    // Hides the channel's password, key password and Basic token.
    const TextMask &secretMask() const { return m_secrets; }
    QString hideSecrets(const QString &text) const { return m_secrets.apply(text); }

protected:
    [[noreturn]] void fail(const QString &message) const;
    static QString statusText(const HttpAnswer &answer);

private:
    QByteArray requestBytes(const HttpRequest &request) const;

    ChannelOptions m_options;
    TextMask m_secrets;
};

} // namespace net
