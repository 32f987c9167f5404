#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>

namespace net {

// Reads one HTTP/1.1 answer as its bytes arrive, within fixed bounds: the
// status line and headers together, and the body, whose declared length is
// refused as soon as the headers are in. Interim (1xx) answers are skipped.
// Compressed bodies are refused, since no request asks for them.
class HttpResponseReader {
public:
    enum class State { Reading, Done, Failed };
    enum class Problem {
        None,
        NoAnswer,      // the peer closed before sending a byte
        HeadersTooLarge,
        BodyTooLarge,  // declared or received
        Malformed,
        Encoded,       // a Content-Encoding other than identity
        Incomplete,    // the peer closed before the end of the answer
    };

    HttpResponseReader(qint64 maxHeaderBytes, qint64 maxBodyBytes);

    // Takes the next bytes; after Done or Failed further bytes are ignored.
    State feed(QByteArrayView bytes);
    // The peer closed the connection.
    State finish();

    State state() const { return m_state; }
    Problem problem() const { return m_problem; }
    bool headersDone() const { return m_phase > Phase::Headers; }

    int status() const { return m_status; }
    QByteArray reason() const { return m_reason; }
    // The first value of a header, by its name in any letter case.
    QByteArray header(QByteArrayView name) const;
    // The body; taken out, it leaves the reader empty.
    QByteArray takeBody() { return std::move(m_body); }

private:
    enum class Phase { Headers, Body, ChunkSize, ChunkData, ChunkEnd, Trailers, Finished };
    enum class Framing { None, Length, Chunked, UntilClose };

    State fail(Problem p);
    bool parseHead(QByteArrayView head);
    bool startBody();
    bool appendBody(QByteArrayView bytes);
    void step();
    // Moves the next line of the pending bytes, without its end, into *line:
    // 1 when done, 0 while none is complete, -1 when it would pass the limit.
    int takeLine(QByteArray *line, qint64 limit);

    qint64 m_maxHeaderBytes;
    qint64 m_maxBodyBytes;
    State m_state = State::Reading;
    Problem m_problem = Problem::None;
    Phase m_phase = Phase::Headers;
    Framing m_framing = Framing::None;
    QByteArray m_pending;
    qint64 m_scanned = 0;      // pending bytes already searched for the end of the headers
    qint64 m_headerBytes = 0;  // of all answers so far, interim ones included
    bool m_anyByte = false;
    int m_status = 0;
    QByteArray m_reason;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    qint64 m_remaining = 0;    // of the declared length or the current chunk
    QByteArray m_body;
};

} // namespace net
