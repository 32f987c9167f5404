// The RPC style with the SOAP encoding: a call's typed arguments, and answers
// whose values sit beside them as referenced elements, read whatever the
// prefixes, with references that lead nowhere, in circles or to an answer
// that multiplies refused; the postal-code answers on top of it.
#include "TestRegistry.h"

#include "lookups/cep/CepMessages.h"
#include "platform/core/Error.h"
#include "platform/net/SoapEncoding.h"
#include "platform/net/SoapEnvelope.h"

#include <QTest>
#include <QXmlStreamReader>

namespace {

const QByteArray head = "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\""
                        " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><e:Body>";
const QByteArray tail = "</e:Body></e:Envelope>";

QByteArray answer(const QByteArray &body)
{
    return head + body + tail;
}

// The element as one line: name(text)[children], attributes left out.
QString shape(const net::XmlElement &e)
{
    QString out = e.name;
    if (!e.text.trimmed().isEmpty())
        out += QLatin1Char('(') + e.text + QLatin1Char(')');
    if (!e.children.empty()) {
        QStringList children;
        for (const net::XmlElement &c : e.children)
            children << shape(c);
        out += QLatin1Char('[') + children.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    return out;
}

QByteArray doubling(int levels)
{
    QByteArray out = "<r:ConsultaCepResponse xmlns:r=\"urn:U_QRV-IQRVCep\"><return href=\"#0\"/></r:ConsultaCepResponse>";
    for (int i = 0; i < levels; ++i)
        out += "<x id=\"" + QByteArray::number(i) + "\"><i href=\"#" + QByteArray::number(i + 1) + "\"/><i href=\"#"
               + QByteArray::number(i + 1) + "\"/></x>";
    return out + "<x id=\"" + QByteArray::number(levels) + "\">folha</x>";
}

} // namespace

class SoapEncodingTest : public QObject {
    Q_OBJECT
private slots:
    void callCarriesTypedArguments()
    {
        const QByteArray envelope = net::writeRpcCall(QStringLiteral("urn:U_QRV-IQRVCep"), QStringLiteral("serviço"),
                                                      QStringLiteral("ConsultaEndereco"),
                                                      {{QStringLiteral("endereco"), QStringLiteral("RUA A & B\x01")},
                                                       {QStringLiteral("limit"), 30}});
        QXmlStreamReader x(envelope);
        QStringList seen;
        while (x.readNextStartElement()) {
            QString entry = x.namespaceUri().toString() + QLatin1Char(' ') + x.name().toString();
            const QXmlStreamAttributes a = x.attributes();
            if (a.hasAttribute(net::soap11Namespace, QStringLiteral("encodingStyle")))
                entry += QStringLiteral(" encoded");
            if (a.hasAttribute(net::xsiNamespace, QStringLiteral("type")))
                entry += QLatin1Char(' ') + a.value(net::xsiNamespace, QStringLiteral("type")).toString()
                         + QLatin1Char('=') + x.readElementText();
            seen << entry;
        }
        QVERIFY2(!x.hasError(), qPrintable(x.errorString()));
        QCOMPARE(seen, (QStringList{net::soap11Namespace + " Envelope", net::soap11Namespace + " Body",
                                    "urn:U_QRV-IQRVCep ConsultaEndereco encoded", " endereco xsd:string=RUA A & B",
                                    " limit xsd:int=30"}));
        // The type's prefix is declared where the values are.
        QVERIFY(envelope.contains("xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""));
    }

    void references_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("resolved"); // or the error's start
        QTest::newRow("inline") << QByteArray("<a><b>1</b></a><z id=\"1\">no</z>") << "a[b(1)]";
        QTest::newRow("array and items by reference, any order")
            << QByteArray("<a><return href=\"#arr\"/></a><s id=\"i2\"><v>2</v></s>"
                          "<arr id=\"arr\"><item href=\"#i1\"/><item href=\"#i2\"/></arr><s id=\"i1\"><v>1</v></s>")
            << "a[return[item[v(1)],item[v(2)]]]";
        QTest::newRow("one element referred to twice") << QByteArray("<a><b href=\"#x\"/><c href=\"#x\"/></a><x id=\"x\">t</x>")
                                                       << "a[b(t),c(t)]";
        QTest::newRow("reference inside a referenced element")
            << QByteArray("<a><b href=\"#1\"/></a><x id=\"1\"><c href=\"#2\"/></x><x id=\"2\">fim</x>") << "a[b[c(fim)]]";
        QTest::newRow("to nothing") << QByteArray("<a><b href=\"#9\"/></a>")
                                    << "A resposta do serviço refere-se ao elemento \"#9\", que ela não traz.";
        QTest::newRow("elsewhere") << QByteArray("<a><b href=\"http://example.invalid/x\"/></a>")
                                   << "A resposta do serviço traz uma referência externa";
        QTest::newRow("in a circle") << QByteArray("<a><b href=\"#1\"/></a><x id=\"1\"><c href=\"#2\"/></x><x id=\"2\"><d href=\"#1\"/></x>")
                                     << "A resposta do serviço traz uma referência circular (\"#1\").";
        QTest::newRow("to itself") << QByteArray("<a><b href=\"#1\"/></a><x id=\"1\"><c href=\"#1\"/></x>")
                                   << "A resposta do serviço traz uma referência circular";
        // Sixteen doublings: 65536 elements from a few hundred bytes.
        QTest::newRow("multiplying") << doubling(16) << "A resposta do serviço cresce além do limite";
        QTest::newRow("doubling within the limit") << doubling(8) << "ConsultaCepResponse[return[i[i[i[i[i[i[i[i(folha),i(folha)]";
    }

    void references()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, resolved);
        QString got;
        try {
            got = shape(net::resolveReferences(net::soapBody(answer(body), QStringLiteral("serviço")),
                                               QStringLiteral("serviço")));
        } catch (const core::Error &e) {
            got = e.message();
        }
        QVERIFY2(got.startsWith(resolved), qPrintable(got));
    }

    void postalCodeAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("read"); // ceps joined by ",", or the error's start
        const QByteArray item = "<item><cep>87020000</cep><bairro xsi:nil=\"true\">x</bairro></item>";
        QTest::newRow("inline") << "<p:ConsultaCepResponse xmlns:p=\"urn:U_QRV-IQRVCep\"><return>" + item + item
                                       + "</return></p:ConsultaCepResponse>"
                                << "87020000|,87020000|";
        QTest::newRow("nil array") << QByteArray("<p:ConsultaCepResponse xmlns:p=\"urn:U_QRV-IQRVCep\">"
                                                 "<return xsi:nil=\"true\"/></p:ConsultaCepResponse>")
                                   << "";
        QTest::newRow("no array") << QByteArray("<p:ConsultaCepResponse xmlns:p=\"urn:U_QRV-IQRVCep\"/>") << "";
        QTest::newRow("accessor named otherwise")
            << "<p:ConsultaCepResponse xmlns:p=\"urn:U_QRV-IQRVCep\"><Result>" + item + "</Result></p:ConsultaCepResponse>"
            << "87020000|";
        QTest::newRow("another operation's answer")
            << QByteArray("<p:ConsultaEnderecoResponse xmlns:p=\"urn:U_QRV-IQRVCep\"/>")
            << "A resposta do serviço de CEP não é a da operação ConsultaCep (veio \"ConsultaEnderecoResponse\").";
    }

    void postalCodeAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, read);
        QString got;
        try {
            QStringList ceps;
            for (const postalcode::CepStruct &a : postalcode::readCepAnswer(answer(body), QStringLiteral("ConsultaCep")))
                ceps << a.cep + QLatin1Char('|') + a.bairro;
            got = ceps.join(QLatin1Char(','));
        } catch (const core::Error &e) {
            got = e.message();
        }
        QVERIFY2(read.isEmpty() ? got.isEmpty() : got.startsWith(read), qPrintable(got));
    }
};

static RegisterTest<SoapEncodingTest> registerSoapEncoding;

#include "tst_soap_encoding.moc"
