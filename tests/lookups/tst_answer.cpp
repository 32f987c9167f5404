#include "TestRegistry.h"

#include "lookups/freightcard/Messages.h"
#include "lookups/freightcard/TReturnPamCard.h"
#include "platform/core/Error.h"
#include "platform/net/SoapEnvelope.h"

#include <QTest>

using namespace freightcard;

namespace {

responseTO response(const QList<QPair<QString, QString>> &pairs)
{
    responseTO r;
    for (const auto &p : pairs)
        r.fields.append({p.first, p.second});
    return r;
}

// The error text of a call that must fail, or a note that it did not.
template <class F>
QString errorOf(F &&call)
{
    try {
        call();
    } catch (const core::Error &e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

const QByteArray envelopeStart = "<?xml version=\"1.0\"?>"
                                 "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>";
const QByteArray envelopeEnd = "</S:Body></S:Envelope>";

QByteArray answer(const QByteArray &returnContent)
{
    return envelopeStart + "<ns2:executeResponse xmlns:ns2=\"urn:kavra:test:freightcard\">" + returnContent
        + "</ns2:executeResponse>" + envelopeEnd;
}

} // namespace

class FreightCardAnswerTest : public QObject {
    Q_OBJECT
private slots:
    void threePairs()
    {
        const TReturnPamCard a = TReturnPamCard::fromResponse(
            response({{"mensagem.codigo", "0"}, {"mensagem.descricao", "Consulta OK"}, {"viagem.cartao.id", "77"}}));
        QCOMPARE(a.codigoResultado(), 0);
        QVERIFY(a.succeeded());
        QCOMPARE(a.codigoStatus(), 0);
        QCOMPARE(a.count(), 3);
        QCOMPARE(a.toString(), QStringLiteral("\rmensagem.codigo - 0\rmensagem.descricao - Consulta OK"
                                              "\rviagem.cartao.id - 77"));
        QCOMPARE(a.arrayReturn().at(2).codigo, QStringLiteral("viagem.cartao.id"));
        QCOMPARE(a.arrayReturn().at(2).valor, QStringLiteral("77"));
    }

    void emptyAnswerHasCodeZero()
    {
        const TReturnPamCard a = TReturnPamCard::fromResponse(responseTO());
        QCOMPARE(a.codigoResultado(), 0);
        QCOMPARE(a.toString(), QString());
    }

    void resultCode_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("valid");
        QTest::newRow("zero") << "0" << 0 << true;
        QTest::newRow("refusal") << "1" << 1 << true;
        QTest::newRow("negative") << "-20" << -20 << true;
        QTest::newRow("surrounded by blanks") << " 3\n" << 3 << true;
        QTest::newRow("empty") << "" << 0 << false;
        QTest::newRow("text") << "OK" << 0 << false;
        QTest::newRow("decimal") << "1.5" << 0 << false;
        QTest::newRow("beyond an integer") << "99999999999" << 0 << false;
    }
    void resultCode()
    {
        QFETCH(QString, first);
        QFETCH(int, code);
        QFETCH(bool, valid);
        const responseTO r = response({{"mensagem.codigo", first}, {"mensagem.descricao", "x"}});
        if (valid) {
            QCOMPARE(TReturnPamCard::fromResponse(r).codigoResultado(), code);
        } else {
            const QString error = errorOf([&] { TReturnPamCard::fromResponse(r); });
            QVERIFY2(error.startsWith(QStringLiteral("O código de resultado do serviço de cartão de frete não é um "
                                                     "número inteiro")),
                     qPrintable(error));
        }
    }

    void readingByPosition()
    {
        const TReturnPamCard a = TReturnPamCard::fromResponse(
            response({{"c", "0"}, {"m", "Cartão encontrado"}, {"3", "c"}, {"4", "d"}, {"5", "e"}, {"6", "f"},
                      {"viagem.cartao.status.descricao", "BLOQUEADO"}}));
        QCOMPARE(a.userMessage(), QStringLiteral("Cartão encontrado"));
        QCOMPARE(a.cardStatus(), QStringLiteral("BLOQUEADO"));
        QCOMPARE(a.valueAt(0), QStringLiteral("0"));
        QVERIFY(a.hasPair(6));
        QVERIFY(!a.hasPair(7));
        QVERIFY(!a.hasPair(-1));
    }

    void readingBeyondTheAnswerIsAnError()
    {
        const TReturnPamCard a =
            TReturnPamCard::fromResponse(response({{"mensagem.codigo", "1"}, {"mensagem.descricao", "Não"}}));
        QCOMPARE(errorOf([&] { a.cardStatus(); }),
                 QStringLiteral("A resposta do serviço de cartão de frete tem 2 par(es) e não traz o 7º par "
                                "esperado."));
        const TReturnPamCard empty;
        QVERIFY(errorOf([&] { empty.userMessage(); }).contains(QStringLiteral("tem 0 par(es)")));
    }

    void readingByKey()
    {
        const TReturnPamCard a = TReturnPamCard::fromResponse(
            response({{"c", "0"}, {"viagem.cartao.status.descricao", "ATIVO"}, {"dup", "1"}, {"dup", "2"}}));
        QCOMPARE(a.value(a.status(cFinCard)), QStringLiteral("ATIVO"));
        QCOMPARE(a.value("dup"), QStringLiteral("1"));
        QVERIFY(a.contains("dup"));
        QVERIFY(!a.contains("none"));
        QCOMPARE(errorOf([&] { a.value("viagem.cartao.tipo"); }),
                 QStringLiteral("A resposta do serviço de cartão de frete não traz a chave \"viagem.cartao.tipo\"."));
    }

    void statusKeyPerContext()
    {
        const TReturnPamCard a;
        QCOMPARE(a.status(cFinCard), QStringLiteral("viagem.cartao.status.descricao"));
        for (int c = 1; c < contextCount; ++c)
            QCOMPARE(a.status(TContext(c)), QString());
    }

    void commasAndPointsSwap_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("thousands") << "1.234,56" << "1,234.56";
        QTest::newRow("none") << "1234" << "1234";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("many") << ",.,." << ".,.,";
    }
    void commasAndPointsSwap()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(TReturnPamCard::TrocaVirgPPto(text), expected);
    }

    // The reader of the service's answer document.
    void readAnswer_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("pairs"); // key, value, key, value...
        QTest::addColumn<QString>("error");

        QTest::newRow("pairs in order")
            << answer("<return><fields><key>mensagem.codigo</key><value>0</value></fields>"
                      "<fields><key>mensagem.descricao</key><value>Cart&#xe3;o &amp; portador</value></fields>"
                      "</return>")
            << QStringList{"mensagem.codigo", "0", "mensagem.descricao", "Cartão & portador"} << QString();
        QTest::newRow("nil and missing value")
            << answer("<return xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
                      "<fields><key>a</key><value xsi:nil=\"true\"/></fields><fields><key>b</key></fields></return>")
            << QStringList{"a", "", "b", ""} << QString();
        QTest::newRow("no return") << answer("") << QStringList() << QString();
        QTest::newRow("soap 1.1 fault")
            << envelopeStart + "<S:Fault><faultcode>S:Server</faultcode><faultstring>Sem saldo</faultstring>"
                               "</S:Fault>" + envelopeEnd
            << QStringList() << "O serviço de cartão de frete devolveu um erro: Sem saldo";
        QTest::newRow("soap 1.2 fault")
            << QByteArray("<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body><e:Fault>"
                          "<e:Code><e:Value>e:Receiver</e:Value></e:Code><e:Reason><e:Text xml:lang=\"pt\">Fora do ar"
                          "</e:Text></e:Reason></e:Fault></e:Body></e:Envelope>")
            << QStringList() << "O serviço de cartão de frete devolveu um erro: Fora do ar";
        QTest::newRow("not xml") << QByteArray("Erro interno <b>sem fim") << QStringList()
                                 << "A resposta do serviço de cartão de frete não é um XML válido";
        QTest::newRow("nothing") << QByteArray() << QStringList()
                                 << "A resposta do serviço de cartão de frete não é um XML válido";
        QTest::newRow("document type")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaa\">]><x>&a;</x>") << QStringList()
            << "A resposta do serviço de cartão de frete não é um XML válido";
        QTest::newRow("too deep") << QByteArray("<a>").repeated(100) + QByteArray("</a>").repeated(100)
                                  << QStringList()
                                  << "A resposta do serviço de cartão de frete não é um XML válido (aninhamento";
        QTest::newRow("declared EBCDIC") << QByteArray("<?xml version=\"1.0\" encoding=\"IBM037\"?><a/>")
                                         << QStringList()
                                         << "A resposta do serviço de cartão de frete não é um XML válido (codificação";
        QTest::newRow("Latin-1 declared")
            << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?>") + answer("<return><fields><key>k</key>"
                                                                                  "<value>Jo\xe3o</value></fields></return>").mid(21)
            << QStringList{"k", "João"} << QString();
        QTest::newRow("xml but not soap") << QByteArray("<html><body>Manutenção</body></html>") << QStringList()
                                          << "A resposta do serviço de cartão de frete não é uma mensagem SOAP.";
        QTest::newRow("empty body") << envelopeStart + envelopeEnd << QStringList()
                                    << "A resposta do serviço de cartão de frete veio sem conteúdo.";
        QTest::newRow("another operation")
            << envelopeStart + "<ns2:otherResponse xmlns:ns2=\"urn:x\"/>" + envelopeEnd << QStringList()
            << "A resposta do serviço de cartão de frete não é a resposta da operação execute.";
        QTest::newRow("two documents") << answer("") + answer("") << QStringList()
                                       << "A resposta do serviço de cartão de frete não é um XML válido";
    }
    void readAnswer()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, pairs);
        QFETCH(QString, error);
        if (!error.isEmpty()) {
            const QString actual = errorOf([&] { readExecuteAnswer(bytes); });
            QVERIFY2(actual.startsWith(error), qPrintable(actual));
            return;
        }
        QStringList actual;
        for (const fieldTO &f : readExecuteAnswer(bytes).fields)
            actual << f.key << f.value;
        QCOMPARE(actual, pairs);
    }

    // The call's timeout keeps running while its answer is read.
    void readingStopsAtTheDeadline()
    {
        net::XmlLimits limits;
        limits.deadline = QDeadlineTimer(0);
        const QString error = errorOf([&] {
            net::soapBodyContent(answer("<return/>"), QStringLiteral("serviço de cartão de frete"), limits);
        });
        QCOMPARE(error, QStringLiteral("A resposta do serviço de cartão de frete não pôde ser lida dentro do tempo "
                                       "limite."));
    }
};

static RegisterTest<FreightCardAnswerTest> registerAnswer;

#include "tst_answer.moc"
