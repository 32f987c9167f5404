// How the registry's answers are read as text: the element rule, the
// character references, the postal code's digits and the gateway's errors.
#include "ScreenTest.h"
#include "TestRegistry.h"

#include "lookups/sefaz/RegistryText.h"

#include <QTest>

class RegistryTextTest : public ScreenTest {
    Q_OBJECT
public:
    RegistryTextTest() : ScreenTest(WithoutDatabase) {}

private slots:
    void valueOfTag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "cStat" << "<a><cStat>111</cStat></a>" << "111";
        QTest::newRow("first of several") << "IE" << "<IE>1</IE><IE>2</IE>" << "1";
        QTest::newRow("empty element") << "xCpl" << "<xCpl></xCpl>" << "";
        QTest::newRow("missing") << "xFant" << "<xNome>A</xNome>" << "";
        QTest::newRow("no closing") << "xNome" << "<xNome>A" << "";
        QTest::newRow("closing first") << "UF" << "</UF>x<UF>PR" << "";
        QTest::newRow("closing before the first opening") << "UF" << "</UF><UF>PR</UF>" << "";
        QTest::newRow("other case") << "cstat" << "<cStat>111</cStat>" << "";
        QTest::newRow("with attributes") << "infCad" << "<infCad a=\"1\"><IE>1</IE></infCad>" << "";
        QTest::newRow("nested text kept") << "ender" << "<ender><nro>1</nro></ender>" << "<nro>1</nro>";
        QTest::newRow("prefixed") << "cStat" << "<ns:cStat>111</ns:cStat>" << "";
    }

    void valueOfTag()
    {
        QFETCH(QString, tag);
        QFETCH(QString, xml);
        QFETCH(QString, value);
        QCOMPARE(registry::GetValueTag(tag, xml), value);
    }

    void references_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decoded");
        QTest::newRow("none") << "AGRO BOA SAFRA" << "AGRO BOA SAFRA";
        QTest::newRow("xml five") << "A &amp; B &lt;C&gt; &quot;D&quot; &apos;E&apos;" << "A & B <C> \"D\" 'E'";
        QTest::newRow("decimal") << "COMERCIALIZA&#199;&#195;O" << "COMERCIALIZAÇÃO";
        QTest::newRow("hexadecimal") << "S&#xC3;O &#XE9;" << "SÃO é";
        QTest::newRow("latin-1 names") << "Jo&atilde;o &Ccedil;a&ccedil;ador &eacute; &nbsp;&ordm;"
                                       << QString::fromUtf8("João Çaçador é \u00a0º");
        QTest::newRow("once only") << "&amp;lt;" << "&lt;";
        QTest::newRow("unknown name") << "&bogus; &" << "&bogus; &";
        QTest::newRow("no semicolon") << "A &amp B" << "A &amp B";
        QTest::newRow("invalid numbers") << "&#0; &#xD800; &#x110000; &#12a; &#;" << "&#0; &#xD800; &#x110000; &#12a; &#;";
        QTest::newRow("beyond the basic plane") << "&#x1F33E;" << QString::fromUtf8("🌾");
    }

    void references()
    {
        QFETCH(QString, text);
        QFETCH(QString, decoded);
        QCOMPARE(registry::decodifica(text), decoded);
    }

    void postalCodeDigits_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("digits");
        QTest::newRow("digits") << "87020000" << "87020000";
        QTest::newRow("dot and hyphen") << "87.020-000" << "87020000";
        QTest::newRow("leading zero dropped") << "1310100" << "01310100";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("no digits") << "-" << "";
    }

    void postalCodeDigits()
    {
        QFETCH(QString, given);
        QFETCH(QString, digits);
        QCOMPARE(registry::cepDigitos(given), digits);
    }

    void errorAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("gateway exception") << "EspdManNFeException|Certificado vencido;" << true << "Certificado vencido";
        QTest::newRow("upper-case marker") << "EXCEPTION: falha|x;" << true << ": falhax";
        QTest::newRow("markers in any case removed") << "EXCEPTION espdmannfeexception exception" << true << "  ";
        QTest::newRow("lower case is no error") << "exception" << false << "";
        QTest::newRow("registry answer") << "<cStat>111</cStat>" << false << "";
    }

    void errorAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(bool, error);
        QFETCH(QString, reason);
        QCOMPARE(registry::respostaDeErro(answer), error);
        if (error)
            QCOMPARE(registry::motivoDoErro(answer), reason);
    }
};

static RegisterTest<RegistryTextTest> registerRegistryText;

#include "tst_registry_text.moc"
