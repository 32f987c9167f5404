#include "TestRegistry.h"

#include "platform/net/HttpResponseReader.h"

#include <QTest>

using net::HttpResponseReader;

Q_DECLARE_METATYPE(HttpResponseReader::Problem)

// The answer reader on its own, fed a byte at a time so that every line end,
// chunk size and length straddles two reads.
class HttpResponseReaderTest : public QObject {
    Q_OBJECT
private slots:
    void byteByByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("close");   // the peer closes after the bytes
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<HttpResponseReader::Problem>("problem");
        using P = HttpResponseReader::Problem;

        QTest::newRow("length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello") << false << 200
                                << QByteArray("hello") << P::None;
        QTest::newRow("bare line ends") << QByteArray("HTTP/1.0 404 Not Found\nContent-Length: 2\n\nno") << false
                                        << 404 << QByteArray("no") << P::None;
        QTest::newRow("chunks, extension and trailer")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\n3;x=y\r\nabc\r\nA\r\n0123456789\r\n"
                          "0\r\nExpires: never\r\n\r\n")
            << false << 200 << QByteArray("abc0123456789") << P::None;
        QTest::newRow("until close") << QByteArray("HTTP/1.1 200 OK\r\n\r\nrest of it") << true << 200
                                     << QByteArray("rest of it") << P::None;
        QTest::newRow("interim answers first")
            << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 102 Processing\r\n\r\n"
                          "HTTP/1.1 201 Created\r\nContent-Length: 2\r\n\r\nok")
            << false << 201 << QByteArray("ok") << P::None;
        QTest::newRow("no content") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << false << 204 << QByteArray()
                                    << P::None;
        QTest::newRow("bytes past the length are ignored")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nokEXTRA") << false << 200 << QByteArray("ok")
            << P::None;

        QTest::newRow("length not a number")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n") << false << 0 << QByteArray()
            << P::Malformed;
        QTest::newRow("chunk size not hex") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n")
                                            << false << 0 << QByteArray() << P::Malformed;
        QTest::newRow("chunk without its line end")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabXY\r\n") << false << 0
            << QByteArray() << P::Malformed;
        QTest::newRow("other transfer coding")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n") << false << 0 << QByteArray()
            << P::Malformed;
        QTest::newRow("switching protocols") << QByteArray("HTTP/1.1 101 Switching Protocols\r\n\r\n") << false << 0
                                             << QByteArray() << P::Malformed;
        QTest::newRow("status of two digits") << QByteArray("HTTP/1.1 20 OK\r\n\r\n") << false << 0 << QByteArray()
                                              << P::Malformed;
        QTest::newRow("chunk over the body bound")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n41\r\n") << false << 0
            << QByteArray() << P::BodyTooLarge;
        QTest::newRow("headers over their bound")
            << "HTTP/1.1 200 OK\r\nX: " + QByteArray(200, 'a') + "\r\n\r\n" << false << 0 << QByteArray()
            << P::HeadersTooLarge;
        QTest::newRow("closed inside a chunk")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nab") << true << 0 << QByteArray()
            << P::Incomplete;
        QTest::newRow("closed at once") << QByteArray() << true << 0 << QByteArray() << P::NoAnswer;
    }
    void byteByByte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, close);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(HttpResponseReader::Problem, problem);
        // Small bounds, so that the rows can pass them.
        HttpResponseReader reader(128, 64);
        for (char c : std::as_const(bytes))
            reader.feed(QByteArrayView(&c, 1));
        if (close)
            reader.finish();
        QCOMPARE(reader.problem(), problem);
        if (problem == HttpResponseReader::Problem::None) {
            QCOMPARE(reader.state(), HttpResponseReader::State::Done);
            QCOMPARE(reader.status(), status);
            QCOMPARE(reader.takeBody(), body);
        } else {
            QCOMPARE(reader.state(), HttpResponseReader::State::Failed);
        }
    }

    void headersByName()
    {
        HttpResponseReader reader(1024, 1024);
        reader.feed("HTTP/1.1 302 Found\r\nLOCATION: https://outro.exemplo/x\r\nContent-Length: 0\r\n\r\n");
        QCOMPARE(reader.state(), HttpResponseReader::State::Done);
        QCOMPARE(reader.header("location"), QByteArray("https://outro.exemplo/x"));
        QCOMPARE(reader.reason(), QByteArray("Found"));
    }
};

static RegisterTest<HttpResponseReaderTest> registerHttpReader;

#include "tst_http_reader.moc"
