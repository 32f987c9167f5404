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
        QTest::newRow("password, another letter case") << "Viagem.SENHA" << "segredo" << "****";
        QTest::newRow("password in English") << "auth.Password" << "segredo" << "****";
        QTest::newRow("api key") << "servico.api_key" << "abc123" << "****";
        QTest::newRow("card, another letter case") << "VIAGEM.CARTAO.NUMERO" << "4111111111111111"
                                                   << "************1111";
        QTest::newRow("fiscal person's document") << "viagem.documento2.pessoafiscal2.documento.numero"
                                                  << "98765432100" << "*******2100";
        QTest::newRow("CIOT issuer's client") << "viagem.ciot.emissor.cliente.documento.numero" << "12345678909"
                                              << "*******8909";
        QTest::newRow("payee's document, another letter case") << "Viagem.Favorecido2.Documento.Numero"
                                                               << "98765432100" << "*******2100";
        QTest::newRow("company's CNPJ stays") << "viagem.contratante.documento.numero" << "76543210000155"
                                              << "76543210000155";
        QTest::newRow("card control number stays") << "viagem.cartao.numero.controle" << "0042" << "0042";
        QTest::newRow("invoice number stays") << "viagem.documento1.numero" << "123456" << "123456";
        QTest::newRow("station's CNPJ stays") << "viagem.posto1.documento.numero" << "11222333000181"
                                              << "11222333000181";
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

    // What the mask learnt from the request's keys, found in free text however
    // it is written.
    void learntValuesHiddenInText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("CPF formatted") << "CPF 123.456.789-09 inválido" << "CPF **********9-09 inválido";
        QTest::newRow("CPF in blocks") << "cpf=123 456 789 09;" << "cpf=**********9 09;";
        QTest::newRow("RG with dots") << "RG 1.234.567-SP" << "RG *****.567-SP";
        QTest::newRow("card with dashes") << "4111-1111-1111-1111" << "***************1111";
        QTest::newRow("password, another letter case") << "senha S3CR3T-PW recusada" << "senha **** recusada";
        QTest::newRow("Basic token") << "Authorization: Basic ZnJldGU6czNjcjN0LXB3"
                                     << "Authorization: Basic ****";
        QTest::newRow("Basic token without padding") << "token ZnJldGU6czNjcjN0LXB3 no fim"
                                                     << "token **** no fim";
        QTest::newRow("part of a longer number stays") << "protocolo 9123456789099" << "protocolo 9123456789099";
        QTest::newRow("company's CNPJ stays") << "CNPJ 76.543.210/0001-55" << "CNPJ 76.543.210/0001-55";
    }
    void learntValuesHiddenInText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        LogMask mask;
        mask.learn(QStringLiteral("viagem.contratante.documento.numero"), QStringLiteral("76543210000155"));
        mask.learn(QStringLiteral("viagem.cartao.portador.documento.numero"), QStringLiteral("12345678909"));
        mask.learn(QStringLiteral("viagem.cartao.portador.rg"), QStringLiteral("1234567"));
        mask.learn(QStringLiteral("Viagem.Cartao.Numero"), QStringLiteral("4111111111111111"));
        net::TextMask channel;
        channel.addCredentials(QStringLiteral("frete"), QStringLiteral("s3cr3t-pw"));
        mask.addSecrets(channel);
        QCOMPARE(mask.text(text), expected);
    }
};

static RegisterTest<FreightCardMaskingTest> registerMasking;

#include "tst_masking.moc"
