#include "CardFixtures.h"
#include "TestRegistry.h"

#include "lookups/freightcard/CardRequests.h"
#include "lookups/freightcard/Messages.h"
#include "lookups/freightcard/TTComunicacaoPamCard.h"
#include "platform/core/Error.h"
#include "platform/net/SoapEnvelope.h"

#include <QTest>

using namespace freightcard;

Q_DECLARE_METATYPE(freightcard::ARFields)

namespace {

// The keys of the slots, "" for an empty slot.
QStringList slotKeys(const requestTO &request)
{
    QStringList out;
    for (const std::optional<fieldTO> &slot : request.fields)
        out << (slot ? slot->key : QString());
    return out;
}

fixtures::Pairs entryPairs(const ARFields &entries)
{
    fixtures::Pairs out;
    for (const RFields &e : entries)
        out.append({TTComunicacaoPamCard::fieldsTitle(e.field), e.value});
    return out;
}

} // namespace

class FreightCardRequestTest : public QObject {
    Q_OBJECT
private slots:
    void everyEntryWithValueBecomesAPairInOrder()
    {
        const ARFields keys = {
            {fContratanteDocNum, "76543210000155"},
            {fCartaoNum, "4111111111111111"},
            {fCartaoNumero, "5555444433332222"},
            {fAnttCiotNum, "123"},
        };
        const requestTO request = TTComunicacaoPamCard::buildRequest(cFinCard, keys);
        QCOMPARE(request.context, QStringLiteral("FindCard"));
        QCOMPARE(request.fields.size(), 4);
        QCOMPARE(slotKeys(request), QStringList({"viagem.contratante.documento.numero", "viagem.cartao.numero",
                                                 "viagem.cartao.numero", "viagem.antt.ciot.numero"}));
        QCOMPARE(request.fields.at(3)->value, QStringLiteral("123"));
    }

    void emptyValuesLeaveEmptySlots()
    {
        const ARFields keys = {
            {fContratanteDocNum, "76543210000155"},
            {fCartaoNum, ""},
            {fCartaoPortadorNome, "JOÃO"},
        };
        const requestTO request = TTComunicacaoPamCard::buildRequest(cInsertCardFreight, keys);
        QCOMPARE(request.context, QStringLiteral("InsertCardFreight"));
        QCOMPARE(slotKeys(request), QStringList({"viagem.contratante.documento.numero", "",
                                                 "viagem.cartao.portador.nome"}));
    }

    void freightItemsAreNumbered_data()
    {
        QTest::addColumn<ARFields>("keys");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("type and value twice")
            << ARFields{{fFreteItemTipo, "1"}, {fFreteItemValor, "10,00"}, {fFreteItemTipo, "2"},
                        {fFreteItemValor, "20,00"}}
            << QStringList{"viagem.frete.item1.tipo", "viagem.frete.item1.valor", "viagem.frete.item2.tipo",
                           "viagem.frete.item2.valor"};
        QTest::newRow("value before any type")
            << ARFields{{fFreteItemValor, "5,00"}, {fFreteItemTipo, "1"}, {fFreteItemValor, "6,00"}}
            << QStringList{"viagem.frete.item0.valor", "viagem.frete.item1.tipo", "viagem.frete.item1.valor"};
        QTest::newRow("an empty type does not count")
            << ARFields{{fFreteItemTipo, ""}, {fFreteItemValor, "5,00"}, {fFreteItemTipo, "3"},
                        {fFreteItemValor, ""}, {fFreteItemTipo, "4"}}
            << QStringList{"", "viagem.frete.item0.valor", "viagem.frete.item1.tipo", "",
                           "viagem.frete.item2.tipo"};
        QTest::newRow("other keys in between")
            << ARFields{{fFreteItemQtde, "2"}, {fFreteItemTipo, "1"}, {fFreteValorBruto, "100"},
                        {fFreteItemValor, "50"}}
            << QStringList{"viagem.frete.item.qtde", "viagem.frete.item1.tipo", "viagem.frete.valor.bruto",
                           "viagem.frete.item1.valor"};
    }
    void freightItemsAreNumbered()
    {
        QFETCH(ARFields, keys);
        QFETCH(QStringList, expected);
        QCOMPARE(slotKeys(TTComunicacaoPamCard::buildRequest(cInsertFreightContract, keys)), expected);
    }

    void findCardEntries()
    {
        const ARFields keys = findCardFields(fixtures::companyDocument, fixtures::cardNumber);
        QCOMPARE(entryPairs(keys), fixtures::Pairs({{"viagem.contratante.documento.numero", "76543210000155"},
                                                    {"viagem.cartao.numero", "4111111111111111"}}));
        QCOMPARE(keys.at(1).field, fCartaoNum);
    }

    void insertCardFreightEntries_data()
    {
        QTest::addColumn<CardHolder>("holder");
        QTest::addColumn<fixtures::Pairs>("expected");
        QTest::newRow("legal person: 31 entries, company last") << fixtures::legalPerson()
                                                                << fixtures::legalPersonPairs();
        QTest::newRow("natural person: 28, phone for mobile") << fixtures::naturalPerson()
                                                              << fixtures::naturalPersonPairs();
    }
    void insertCardFreightEntries()
    {
        QFETCH(CardHolder, holder);
        QFETCH(fixtures::Pairs, expected);
        const ARFields keys = insertCardFreightFields(fixtures::companyDocument, holder);
        QCOMPARE(entryPairs(keys), expected);
        // The entries whose key is shared are the ones the table names.
        QCOMPARE(keys.at(1).field, fCartaoNum);
        QCOMPARE(keys.at(15).field, fCartaoPortadorEndCocomplemento);
    }

    void missingDatesAreEmptyAndSkipped()
    {
        CardHolder h = fixtures::legalPerson();
        h.dataEmissaoRg = QDate();
        h.resideDesde = QDate();
        const ARFields keys = insertCardFreightFields(fixtures::companyDocument, h);
        QCOMPARE(keys.size(), 31);
        const requestTO request = TTComunicacaoPamCard::buildRequest(cInsertCardFreight, keys);
        QVERIFY(!request.fields.at(7));
        QVERIFY(!request.fields.at(22));
        QVERIFY(request.fields.at(8));
    }

    // The request as the integration log keeps it: every entry, the empty ones
    // too, and the card number hidden but for its last four digits.
    void requestLogText()
    {
        const ARFields keys = {
            {fContratanteDocNum, "76543210000155"},
            {fCartaoNum, "4111111111111111"},
            {fCartaoPortadorRg, ""},
            {fFreteItemTipo, "1"},
            {fFreteItemValor, "10,00"},
        };
        QCOMPARE(TTComunicacaoPamCard::requestLogText(keys),
                 QStringLiteral("viagem.contratante.documento.numero = 76543210000155\r"
                                "viagem.cartao.numero = ************1111\r"
                                "viagem.cartao.portador.rg = \r"
                                "viagem.frete.item1.tipo = 1\r"
                                "viagem.frete.item1.valor = 10,00\r"));
    }

    void namespaceIsAPlainUri_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<bool>("valid");
        QTest::newRow("urn") << "urn:kavra:test:freightcard" << true;
        QTest::newRow("http") << "http://webservice.exemplo.com.br/" << true;
        QTest::newRow("quote") << "urn:x\"y" << false;
        QTest::newRow("markup") << "urn:x><y" << false;
        QTest::newRow("ampersand") << "http://a.b/?x=1&y=2" << false;
        QTest::newRow("blank") << "urn:a b" << false;
        QTest::newRow("line break") << "urn:a\nb" << false;
        QTest::newRow("no scheme") << "exemplo/frete" << false;
        QTest::newRow("scheme only") << "urn:" << false;
        QTest::newRow("not ASCII") << "urn:transportação" << false;
        QTest::newRow("empty") << "" << false;
    }
    void namespaceIsAPlainUri()
    {
        QFETCH(QString, uri);
        QFETCH(bool, valid);
        QCOMPARE(net::isNamespaceUri(uri), valid);
        // The writer never puts an invalid one into a request.
        QString error;
        try {
            writeExecuteRequest(TTComunicacaoPamCard::buildRequest(cFinCard, {{fCartaoNum, "1"}}), uri);
        } catch (const core::Error &e) {
            error = e.message();
        }
        QCOMPARE(error.isEmpty(), valid);
    }
};


static RegisterTest<FreightCardRequestTest> registerRequest;

#include "tst_request.moc"
