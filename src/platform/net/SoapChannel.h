#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace net {

// How a channel reaches its service. Credentials are optional and go only to
// https addresses (or to the local machine); TLS peer verification is always on,
// extra authorities only add to the system's trusted ones.
struct ChannelOptions {
    QUrl url;
    QString serviceCaption;     // "serviço de cartão de frete", for the error texts
    int timeoutSeconds = 30;    // the whole exchange, connection included
    QString user;               // HTTP basic authentication, when set
    QString password;
    QString certificateFile;    // client certificate (PEM), when set
    QString keyFile;            // its private key (PEM)
    QString keyPassword;
    QString caCertificatesFile; // extra trusted authorities (PEM), when set
    qint64 maxAnswerBytes = 16 * 1024 * 1024;
};

// A SOAP-over-HTTP channel. A call blocks its caller as a synchronous call
// does: it runs a local event loop that leaves user input alone, shows the wait
// cursor, and ends at the timeout. Every failure becomes a core::Error with a
// Portuguese text naming the service; no secret appears in it.
class SoapChannel {
public:
    explicit SoapChannel(ChannelOptions options);

    const ChannelOptions &options() const { return m_options; }
    QUrl url() const { return m_options.url; }
    void setUrl(const QUrl &url) { m_options.url = url; }

    // Posts an envelope and returns the body of a 2xx answer. A fault in an
    // error answer becomes a core::Error with the fault's text, any other error
    // status a core::Error naming the status.
    QByteArray post(const QByteArray &envelope, const QString &soapAction = QString()) const;

    // Fetches a document, such as the service description.
    QByteArray get(const QUrl &url) const;

    // The settings' texts that no log or message may show.
    QStringList secrets() const;

    // A message with every secret of this channel hidden.
    QString hideSecrets(QString text) const;

private:
    struct HttpAnswer {
        int status = 0;
        QString reason;
        QByteArray body;
    };
    HttpAnswer send(const QUrl &url, const QByteArray *postBody, const QString &soapAction) const;
    [[noreturn]] void fail(const QString &message) const;
    QString shownAddress(const QUrl &url) const;
    static QString statusText(const HttpAnswer &answer);

    ChannelOptions m_options;
};

} // namespace net
