#include "platform/net/HttpResponseReader.h"

#include <cstring>
#include <utility>

namespace net {

namespace {

// A chunk-size line holds a few hex digits and perhaps an extension.
constexpr qint64 maxChunkLineBytes = 1024;

bool isTokenChar(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return std::strchr("!#$%&'*+-.^_`|~", c) != nullptr && c != '\0';
}

bool allDigits(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

} // namespace

HttpResponseReader::HttpResponseReader(qint64 maxHeaderBytes, qint64 maxBodyBytes)
    : m_maxHeaderBytes(maxHeaderBytes), m_maxBodyBytes(maxBodyBytes)
{
}

HttpResponseReader::State HttpResponseReader::fail(Problem p)
{
    m_state = State::Failed;
    m_problem = p;
    m_pending.clear();
    m_body.clear();
    return m_state;
}

QByteArray HttpResponseReader::header(QByteArrayView name) const
{
    for (const auto &h : m_headers) {
        if (QByteArrayView(h.first).compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

HttpResponseReader::State HttpResponseReader::feed(QByteArrayView bytes)
{
    if (m_state != State::Reading || bytes.isEmpty())
        return m_state;
    m_anyByte = true;
    if (m_phase == Phase::Body) {
        appendBody(bytes);
        return m_state;
    }
    m_pending.append(bytes);
    step();
    return m_state;
}

HttpResponseReader::State HttpResponseReader::finish()
{
    if (m_state != State::Reading)
        return m_state;
    if (!m_anyByte)
        return fail(Problem::NoAnswer);
    if (m_phase == Phase::Body && m_framing == Framing::UntilClose) {
        m_state = State::Done;
        m_phase = Phase::Finished;
        return m_state;
    }
    return fail(Problem::Incomplete);
}

int HttpResponseReader::takeLine(QByteArray *line, qint64 limit)
{
    const qsizetype end = m_pending.indexOf('\n');
    if (end < 0)
        return m_pending.size() > limit ? -1 : 0;
    if (end > limit)
        return -1;
    *line = m_pending.left(end);
    if (line->endsWith('\r'))
        line->chop(1);
    m_pending.remove(0, end + 1);
    return 1;
}

void HttpResponseReader::step()
{
    while (m_state == State::Reading) {
        switch (m_phase) {
        case Phase::Headers: {
            // The headers end with an empty line, CRLF or a bare LF.
            qsizetype end = -1;
            for (qsizetype i = qMax<qsizetype>(m_scanned, 1); i < m_pending.size(); ++i) {
                const char *p = static_cast<const char *>(
                    std::memchr(m_pending.constData() + i, '\n', size_t(m_pending.size() - i)));
                if (!p)
                    break;
                i = p - m_pending.constData();
                if (m_pending.at(i - 1) == '\n' || (i >= 2 && m_pending.at(i - 1) == '\r' && m_pending.at(i - 2) == '\n')) {
                    end = i + 1;
                    break;
                }
            }
            if (end < 0) {
                m_scanned = m_pending.size();
                if (m_headerBytes + m_pending.size() > m_maxHeaderBytes)
                    fail(Problem::HeadersTooLarge);
                return;
            }
            m_headerBytes += end;
            if (m_headerBytes > m_maxHeaderBytes) {
                fail(Problem::HeadersTooLarge);
                return;
            }
            const QByteArray head = m_pending.left(end);
            m_pending.remove(0, end);
            m_scanned = 0;
            if (!parseHead(head)) {
                fail(Problem::Malformed);
                return;
            }
            if (m_status >= 100 && m_status < 200) {
                if (m_status == 101) {
                    fail(Problem::Malformed);
                    return;
                }
                m_headers.clear();
                continue;
            }
            if (!startBody())
                return;
            break;
        }
        case Phase::Body: {
            const QByteArray rest = std::exchange(m_pending, QByteArray());
            appendBody(rest);
            return;
        }
        case Phase::ChunkSize: {
            QByteArray line;
            const int got = takeLine(&line, maxChunkLineBytes);
            if (got < 0) {
                fail(Problem::Malformed);
                return;
            }
            if (got == 0)
                return;
            const qsizetype semicolon = line.indexOf(';');
            const QByteArray digits = (semicolon < 0 ? line : line.left(semicolon)).trimmed();
            bool ok = digits.size() <= 15 && !digits.isEmpty();
            const qint64 size = ok ? digits.toLongLong(&ok, 16) : 0;
            if (!ok || size < 0) {
                fail(Problem::Malformed);
                return;
            }
            if (size == 0) {
                m_phase = Phase::Trailers;
                break;
            }
            if (m_body.size() + size > m_maxBodyBytes) {
                fail(Problem::BodyTooLarge);
                return;
            }
            m_remaining = size;
            m_phase = Phase::ChunkData;
            break;
        }
        case Phase::ChunkData: {
            const qint64 n = qMin<qint64>(m_remaining, m_pending.size());
            m_body.append(m_pending.constData(), n);
            m_pending.remove(0, n);
            m_remaining -= n;
            if (m_remaining > 0)
                return;
            m_phase = Phase::ChunkEnd;
            break;
        }
        case Phase::ChunkEnd: {
            QByteArray line;
            const int got = takeLine(&line, 2);
            if (got < 0 || (got > 0 && !line.isEmpty())) {
                fail(Problem::Malformed);
                return;
            }
            if (got == 0)
                return;
            m_phase = Phase::ChunkSize;
            break;
        }
        case Phase::Trailers: {
            QByteArray line;
            const int got = takeLine(&line, m_maxHeaderBytes - m_headerBytes);
            if (got < 0) {
                fail(Problem::HeadersTooLarge);
                return;
            }
            if (got == 0)
                return;
            m_headerBytes += line.size() + 2;
            if (line.isEmpty()) {
                m_state = State::Done;
                m_phase = Phase::Finished;
                m_pending.clear();
            }
            break;
        }
        case Phase::Finished:
            return;
        }
    }
}

bool HttpResponseReader::parseHead(QByteArrayView head)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    while (start < head.size()) {
        qsizetype end = head.indexOf('\n', start);
        if (end < 0)
            end = head.size();
        QByteArrayView line = head.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
        start = end + 1;
    }
    if (lines.isEmpty())
        return false;

    // "HTTP/1.x 200 Reason"
    const QByteArrayView statusLine = lines.first();
    if (statusLine.size() < 12 || !statusLine.startsWith("HTTP/1.") || statusLine.at(8) != ' '
        || !allDigits(statusLine.sliced(9, 3)) || (statusLine.size() > 12 && statusLine.at(12) != ' '))
        return false;
    m_status = statusLine.sliced(9, 3).toInt();
    if (m_status < 100 || m_status > 599)
        return false;
    m_reason = statusLine.size() > 13 ? statusLine.sliced(13).first(qMin<qsizetype>(statusLine.size() - 13, 200)).toByteArray() : QByteArray();

    m_headers.clear();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArrayView line = lines.at(i);
        if (line.isEmpty())
            continue;
        // A folded continuation line is obsolete and a classic smuggling trick.
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return false;
        const QByteArrayView name = line.first(colon);
        for (char c : name) {
            if (!isTokenChar(c))
                return false;
        }
        m_headers.append({name.toByteArray().toLower(), line.sliced(colon + 1).trimmed().toByteArray()});
    }
    return true;
}

bool HttpResponseReader::startBody()
{
    for (const auto &h : std::as_const(m_headers)) {
        if (h.first == "content-encoding") {
            const QByteArray coding = h.second.trimmed().toLower();
            if (!coding.isEmpty() && coding != "identity") {
                fail(Problem::Encoded);
                return false;
            }
        }
    }
    if (m_status == 204 || m_status == 304) {
        m_state = State::Done;
        m_phase = Phase::Finished;
        return false;
    }

    bool chunked = false;
    bool otherCoding = false;
    QByteArray length;
    bool lengthsDiffer = false;
    for (const auto &h : std::as_const(m_headers)) {
        if (h.first == "transfer-encoding") {
            if (h.second.trimmed().toLower() == "chunked" && !chunked)
                chunked = true;
            else
                otherCoding = true;
        } else if (h.first == "content-length") {
            if (!length.isNull() && length != h.second)
                lengthsDiffer = true;
            length = h.second;
        }
    }
    if (otherCoding || lengthsDiffer) {
        fail(Problem::Malformed);
        return false;
    }
    if (chunked) {
        m_framing = Framing::Chunked;
        m_phase = Phase::ChunkSize;
        return true;
    }
    if (!length.isNull()) {
        if (!allDigits(length) || length.size() > 18) {
            fail(Problem::Malformed);
            return false;
        }
        m_remaining = length.toLongLong();
        if (m_remaining > m_maxBodyBytes) {
            fail(Problem::BodyTooLarge);
            return false;
        }
        m_framing = Framing::Length;
        m_phase = Phase::Body;
        if (m_remaining == 0) {
            m_state = State::Done;
            m_phase = Phase::Finished;
            return false;
        }
        m_body.reserve(m_remaining);
        return true;
    }
    m_framing = Framing::UntilClose;
    m_phase = Phase::Body;
    return true;
}

bool HttpResponseReader::appendBody(QByteArrayView bytes)
{
    if (m_framing == Framing::Length) {
        const qint64 n = qMin<qint64>(m_remaining, bytes.size());
        m_body.append(bytes.first(n));
        m_remaining -= n;
        if (m_remaining == 0) {
            m_state = State::Done;
            m_phase = Phase::Finished;
        }
        return true;
    }
    if (m_body.size() + bytes.size() > m_maxBodyBytes) {
        fail(Problem::BodyTooLarge);
        return false;
    }
    m_body.append(bytes);
    return true;
}

} // namespace net
