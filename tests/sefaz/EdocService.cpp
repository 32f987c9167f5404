/*
 * Answers loopback HTTP requests in the gateway's place and keeps each one for the tests to
 * inspect. handle copies the parsed request into a Received, lets check judge its credentials and
 * shape, and records it before any reply, so refused requests are on record too. A wrong shape is
 * answered first, with 400, then wrong credentials with 401. Only a request that passes both gets
 * the reply chosen by m_behaviour.
 */
#include "EdocService.h"

#include <QTcpSocket>
#include <QTimer>

const QByteArray EdocService::path = QByteArrayLiteral("/ManagerAPIWeb/nfe/conscad");

QString EdocService::Received::parameter(const QString &name) const
{
    // The first pair with the name wins. A missing parameter gives a null string, which isEmpty
    // does not tell from one sent empty.
    for (const auto &[n, v] : parameters)
        if (n == name)
            return v;
    return QString();
}

EdocService::EdocService(const QString &user, const QString &password, const QString &grupo, const QString &cnpj,
                         QObject *parent)
    : LoopbackService(parent), m_user(user), m_password(password), m_grupo(grupo), m_cnpj(cnpj)
{
}

void EdocService::handle(QTcpSocket *socket, const LoopbackRequest &read)
{
    Received request;
    // Only the base part is assigned; the added fields keep their defaults until check fills them.
    static_cast<LoopbackRequest &>(request) = read;
    check(request);
    m_received.append(request);
    if (!request.shapeError.isEmpty()) {
        reply(socket, 400, "Bad Request", "text/plain", request.shapeError.toUtf8());
        return;
    }
    if (!request.authorized) {
        reply(socket, 401, "Unauthorized", "text/plain", "credenciais recusadas");
        return;
    }
    switch (m_behaviour) {
    case Behaviour::Answer:
        reply(socket, 200, "OK", "text/xml; charset=utf-8", m_body);
        break;
    case Behaviour::ServerError:
        reply(socket, 500, "Internal Server Error", "text/html", "<html><body>Erro interno</body></html>");
        break;
    case Behaviour::Vanishes: {
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: "
                                + QByteArray::number(m_body.size()) + "\r\n\r\n";
        // The head promises the whole length but half follows: of a 10-byte body, 5 bytes are
        // sent.
        socket->write(head + m_body.left(m_body.size() / 2));
        // abort discards what is still buffered, so the half answer has to be pushed out first.
        socket->flush();
        socket->abort();
        break;
    }
    case Behaviour::Slow: {
        const QByteArray body = m_body;
        // The body is captured by value, so a later setBody does not change this answer. The
        // socket as context cancels the call if it is destroyed before the delay ends.
        QTimer::singleShot(m_slowDelayMs, socket, [socket, body] { reply(socket, 200, "OK", "text/xml", body); });
        break;
    }
    }
}

void EdocService::check(Received &request) const
{
    const QByteArray expected = "Basic " + (m_user + QLatin1Char(':') + m_password).toUtf8().toBase64();
    // Set before the shape checks, which may return early, so it holds for misshapen requests too.
    request.authorized = request.headers.value("authorization") == expected;
    QString &error = request.shapeError;
    if (request.method != "GET") {
        error = QStringLiteral("método %1").arg(QString::fromLatin1(request.method));
        return;
    }
    const qsizetype question = request.path.indexOf('?');
    if (request.path.left(question) != path) {
        error = QStringLiteral("caminho %1").arg(QString::fromLatin1(request.path));
        return;
    }
    const QStringList names{"grupo", "cnpj", "CNPJConsCad", "UF"};
    const QList<QByteArray> pairs = request.path.mid(question + 1).split('&');
    if (question < 0 || pairs.size() != names.size()) {
        error = QStringLiteral("parâmetros %1").arg(QString::fromLatin1(request.path.mid(question + 1)));
        return;
    }
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        const qsizetype equals = pairs[i].indexOf('=');
        const QString name = QString::fromLatin1(pairs[i].left(equals));
        QByteArray value = pairs[i].mid(equals + 1);
        // The plus must become a space before percent-decoding: "a+b%2Bc" gives "a b+c".
        value.replace('+', ' ');
        if (equals < 0 || name != names[i]) {
            error = QStringLiteral("parâmetro %1 em vez de %2").arg(name, names[i]);
            return;
        }
        request.parameters.append({name, QString::fromUtf8(QByteArray::fromPercentEncoding(value))});
    }
    if (request.parameter(QStringLiteral("grupo")) != m_grupo || request.parameter(QStringLiteral("cnpj")) != m_cnpj)
        error = QStringLiteral("grupo ou cnpj da empresa errados: %1, %2")
                    .arg(request.parameter(QStringLiteral("grupo")), request.parameter(QStringLiteral("cnpj")));
    else if (request.headers.value("encode") != "true")
        error = QStringLiteral("cabeçalho encode");
    else if (QString::fromUtf8(request.headers.value("cnpj")) != m_cnpj
             || QString::fromUtf8(request.headers.value("grupo")) != m_grupo)
        error = QStringLiteral("cabeçalhos cnpj ou grupo");
}
