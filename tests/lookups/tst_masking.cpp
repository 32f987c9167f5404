#include "TestRegistry.h"

#include "lookups/freightcard/LogMask.h"

#include <QTest>

using namespace freightcard;

class FreightCardMaskingTest : public QObject {
    Q_OBJECT
private slots:
    void keepLastFour_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("card") << "4111111111111111" << "************1111";
        QTest::newRow("with blanks") << "4111 1111 1111 1234" << "***************1234";
        QTest::newRow("five") << "12345" << "*2345";
        QTest::newRow("four") << "1234" << "****";
        QTest::newRow("empty") << "" << "";
    }
    void keepLastFour()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QCOMPARE(LogMask::keepLastFour(value), expected);
    }

    void valueByKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("card") << "viagem.cartao.numero" << "4111111111111111" << "************1111";
        QTest::newRow("payee's card") << "viagem.favorecido1.cartao.numero" << "5500000000000004"
                                      << "************0004";
        QTest::newRow("toll card") << "viagem.pedagio.cartao.numero" << "6062825624254001" << "************4001";
        QTest::newRow("holder's CPF") << "viagem.cartao.portador.documento.numero" << "12345678909"
                                      << "*******8909";
        QTest::newRow("holder's RG") << "viagem.cartao.portador.rg" << "1234567" << "***4567";
        QTest::newRow("payee's document") << "viagem.favorecido1.documento1.numero" << "98765432100"
                                          << "*******2100";
        QTest::newRow("password") << "viagem.senha" << "segredo" << "****";
        QTest::newRow("company's CNPJ stays") << "viagem.contratante.documento.numero" << "76543210000155"
                                              << "76543210000155";
        QTest::newRow("card control number stays") << "viagem.cartao.numero.controle" << "0042" << "0042";
        QTest::newRow("invoice number stays") << "viagem.documento1.numero" << "123456" << "123456";
        QTest::newRow("empty card") << "viagem.cartao.numero" << "" << "";
    }
    void valueByKey()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QCOMPARE(LogMask().value(key, value), expected);
    }

    // A card number or a secret repeated in free text, such as a message of
    // the service, is hidden as well, also without the blanks it was typed with.
    void knownValuesHiddenInText()
    {
        LogMask mask;
        mask.addCardNumber(QStringLiteral("4111 1111 1111 1234"));
        mask.addSecret(QStringLiteral("s3cr3t-pw"));
        const QString text = mask.text(QStringLiteral("Cartão 4111111111111234 (4111 1111 1111 1234) recusado; "
                                                      "senha s3cr3t-pw"));
        QCOMPARE(text, QStringLiteral("Cartão ************1234 (***************1234) recusado; senha ****"));
        QCOMPARE(mask.value(QStringLiteral("mensagem.descricao"), QStringLiteral("s3cr3t-pw 4111111111111234")),
                 QStringLiteral("**** ************1234"));
    }
};

static RegisterTest<FreightCardMaskingTest> registerMasking;

#include "tst_masking.moc"
