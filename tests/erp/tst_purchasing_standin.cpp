// The purchasing stand-in as the approval screen meets it: the list functions,
// the screen's statements over the demo orders, the order totals the database
// keeps, what the users' role may not write, the quotation texts, and the
// large set the benchmarks generate.
#include "ErpSql.h"
#include "PurchaseState.h"
#include "PurchaseGenerator.h"
#include "TestDatabase.h"
#include "approval/ApprovalStatements.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace erpsql;

// Each test and each table row gets a fresh database, so the updates and deletes below never reach
// another test. The expected lists and totals count on the demo orders as they are first loaded.
class PurchasingStandinTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

    // "numero:TIPO:APROVADO" of each listed order, in list order.
    QStringList listed(const QString &user, bool minimum, int empresa)
    {
        // The user is no parameter of the statement: the list depends on whose session runs it, so
        // the connection is opened for the user under test.
        QSqlQuery q = runNamed(m_db->connect(user), approval::orderList(minimum), {{QStringLiteral("codigo_empresa"), double(empresa)}});
        // The error text comes back as the only entry. An empty list would pass for "no orders",
        // which is just what the rows for company 3 and for a user without a tier expect.
        if (q.lastError().isValid())
            return {failure(q)};
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1:%2:%3").arg(q.value(QStringLiteral("numero_ordem_compra")).toString(),
                                                  q.value(QStringLiteral("tipo")).toString(),
                                                  q.value(QStringLiteral("aprovado")).toString());
        return out;
    }

private slots:
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
    }
    void cleanup()
    {
        m_db.reset();
    }

    // Each function as the list calls it, for the session user in the first
    // column. The stock date is the one the balances are read on.
    void listFunctions_data()
    {
        // The expression is SQL text, and the expected value is what rows() makes of the single
        // result: SQL null reads "null", and numbers keep their scale, as in 50000.00.
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("expected");
        const QString a = QStringLiteral("APROVADOR");
        // Order 3 holds two steps with situation S, COMPRADOR's at priority 1 and APROVADOR's at
        // 2, and only the second counts.
        QTest::newRow("signatures, buyer's step not counted") << a << "kavra_mat.assinaturas_contidas(2025, 3)" << "1";
        QTest::newRow("signatures of an approved order") << a << "kavra_mat.assinaturas_contidas(2025, 10)" << "2";
        // A rejection is a step but no signature, and the count is then 0, while the list of
        // signers of an order without any is null.
        QTest::newRow("no signature, only a rejection") << a << "kavra_mat.assinaturas_contidas(2025, 11)" << "0";
        QTest::newRow("signers in the screen's format") << a << "kavra_mat.usuarios_aprova_ordem_compra(2025, 10)" << "APROVADOR; ADMIN";
        QTest::newRow("no signers") << a << "kavra_mat.usuarios_aprova_ordem_compra(2025, 1)" << "null";
        // Order 1 has two materials, 1001 and 1002, yet the family is named once: the names are
        // made distinct before they are joined.
        QTest::newRow("one family of two materials") << a << "kavra_mat.familia_ordem_compra(2025, 1)" << "FERTILIZANTES";
        QTest::newRow("families of an order without items") << a << "kavra_mat.familia_ordem_compra(2025, 14)" << "null";
        // The arguments are order number, year and company, unlike the functions above, which take
        // the year first. Swapping them raises no type error, since all are plain numbers.
        QTest::newRow("limit in company 1, number before year") << a << "kavra_mat.valor_limite_ordem_compra(1, 2025, 1)" << "50000.00";
        QTest::newRow("limit in company 2") << a << "kavra_mat.valor_limite_ordem_compra(15, 2025, 2)" << "20000.00";
        QTest::newRow("no tier, no limit") << a << "kavra_mat.valor_limite_ordem_compra(12, 2025, 3)" << "null";
        // The same expression as for APROVADOR in company 1 gives another amount, so the limit
        // follows the session's user and not an argument.
        QTest::newRow("another user's limit") << "ADMIN" << "kavra_mat.valor_limite_ordem_compra(1, 2025, 1)" << "1000000.00";
        QTest::newRow("minimum") << a << "pkg_alcada.valor_minimo(2)" << "1000.00";
        // Without a tier the minimum is 0, whereas the limit above is null; code that reads both
        // has to treat the two cases differently.
        QTest::newRow("minimum without a tier") << "CADASTRO" << "pkg_alcada.valor_minimo(1)" << "0";
        QTest::newRow("supplier's unit") << a << "kavra_mat.f_unidade_conversao_compra(1001, 901, 2025, 10)" << "SC";
        // With no process given and another supplier, the unit falls back to the material's own,
        // KG; supplier 901 in process 2025/10 gives SC for the same material.
        QTest::newRow("material's unit") << a << "kavra_mat.f_unidade_conversao_compra(1001, 903, null, null)" << "KG";
        QTest::newRow("stock over the company's warehouses")
            << a << "kavra_mat.estoque_atual(1001, timestamp '2025-07-15 00:00:00', 1)" << "8749.5000";
        QTest::newRow("stock of an earlier date") << a << "kavra_mat.estoque_atual(1001, timestamp '2025-04-15 00:00:00', 1)"
                                                  << "9000.0000";
        // A balance counts from its own date on: 31/03 and 15/04 both read 9000.0000. Before the
        // first balance the stock is 0, not null.
        QTest::newRow("stock on a balance's own date") << a << "kavra_mat.estoque_atual(1001, timestamp '2025-03-31 00:00:00', 1)"
                                                       << "9000.0000";
        QTest::newRow("stock before any balance") << a << "kavra_mat.estoque_atual(1001, timestamp '2025-01-15 00:00:00', 1)" << "0";
        QTest::newRow("stock of another company") << a << "kavra_mat.estoque_atual(1001, timestamp '2025-07-15 00:00:00', 2)"
                                                  << "500.0000";
        // The names are in alphabetical order with a comma between them, while signers and payment
        // terms are joined by semicolons.
        QTest::newRow("requesters of a process") << a << "kavra_mat.f_solicitantes_compras(2025, 10)"
                                                 << "JOÃO CARLOS PEREIRA, MARIA APARECIDA SOUZA, PEDRO HENRIQUE LIMA";
        QTest::newRow("requesters of no process") << a << "kavra_mat.f_solicitantes_compras(0, 0)" << "null";
        // Each term is a percentage with a decimal comma followed by either a form of payment or a
        // date, and the shares add up to 100: 30,00 and 70,00 here.
        QTest::newRow("agreed payment terms") << a << "kavra_mat.concatena_pagamento_compra(2025, 10, 901)"
                                              << "30,00% BOLETO BANCÁRIO; 70,00% 15/08/2025";
        QTest::newRow("quoted payment terms") << a << "pkg_cotacao_compra_pagamento.concatena_pagamento(2)"
                                              << "50,00% BOLETO BANCÁRIO 30 DIAS; 50,00% BOLETO BANCÁRIO 60 DIAS";
        QTest::newRow("no quoted terms") << a << "pkg_cotacao_compra_pagamento.concatena_pagamento(4)" << "null";
        QTest::newRow("payment condition") << a << "pkg_condicao_pagamento_compra.concatena_pagamento(2)" << "28 DIAS";
    }
    void listFunctions()
    {
        QFETCH(QString, user);
        QFETCH(QString, expression);
        QFETCH(QString, expected);
        // A function call cannot be bound as a value, so the expression is pasted into the
        // statement; the text comes only from the table above.
        QSqlQuery q = run(m_db->connect(user), QStringLiteral("select ") + expression);
        EXEC_OK(q);
        QCOMPARE(rows(q), QStringList{expected});
    }

    // The order list over the demo orders: per user, company (0 is
    // "<Todos>") and list variant.
    void orderList_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("empresa");
        QTest::addColumn<bool>("minimum");
        QTest::addColumn<QStringList>("expected");
        // Order 6 is absent because its 60,000.00 exceeds APROVADOR's limit of 50,000.00; orders 8
        // to 11 are sent, out of the workflow or decided. PA marks the orders that already carry a
        // signature beyond the buyer's, 3 and 4, and PE the unsigned ones.
        const QStringList company1{"1:PC:PE", "2:DI:PE", "3:DI:PA", "4:PC:PA", "5:DI:PE", "7:DI:PE", "14:DI:PE"};
        QTest::newRow("company 1") << "APROVADOR" << 1 << false << company1;
        // The first six entries: only order 14, with its total of 0.00, falls below the minimum.
        // The approval routine still accepts that order, so the minimum narrows the list more than
        // it narrows the decision.
        QTest::newRow("company 1, minimum") << "APROVADOR" << 1 << true << company1.mid(0, 6);
        QTest::newRow("company 2") << "APROVADOR" << 2 << false << QStringList{"15:DI:PE", "16:DI:PE", "17:PC:PE"};
        // Order 16 is worth 325.00, under the minimum of 1000.00 in company 2, and drops out from
        // the middle of the list.
        QTest::newRow("company 2, minimum") << "APROVADOR" << 2 << true << QStringList{"15:DI:PE", "17:PC:PE"};
        // The entries do not run by order number, and the lists are compared in sequence, so a
        // changed sort fails here even when the same orders come back.
        QTest::newRow("every company") << "APROVADOR" << 0 << false
                                       << QStringList{"1:PC:PE", "2:DI:PE", "15:DI:PE", "3:DI:PA", "16:DI:PE", "4:PC:PA",
                                                      "17:PC:PE", "5:DI:PE", "7:DI:PE", "14:DI:PE"};
        // A company the user may not use gives an empty list and no error, unlike the approval
        // call, which refuses it with a text.
        QTest::newRow("company 3, not permitted") << "APROVADOR" << 3 << false << QStringList{};
        // APROVADOR's ten orders plus two: 6, which is above APROVADOR's limit, and 12, of company
        // 3.
        const QStringList admin{"1:PC:PE", "2:DI:PE", "15:DI:PE", "3:DI:PA", "16:DI:PE", "4:PC:PA", "17:PC:PE",
                                "5:DI:PE", "6:DI:PE", "7:DI:PE", "12:DI:PE", "14:DI:PE"};
        QTest::newRow("higher tier, every company") << "ADMIN" << 0 << false << admin;
        // With a minimum of 0 nothing is cut off, not even order 14 at 0.00, so both variants must
        // give the same twelve orders.
        QTest::newRow("higher tier, minimum 0") << "ADMIN" << 0 << true << admin;
        QTest::newRow("no tier") << "CADASTRO" << 0 << false << QStringList{};
    }
    void orderList()
    {
        QFETCH(QString, user);
        QFETCH(int, empresa);
        QFETCH(bool, minimum);
        QFETCH(QStringList, expected);
        QCOMPARE(listed(user, minimum, empresa), expected);
    }

    // What the list carries for its colours is what the one order's colour
    // statement reads, for every order an approver of every company sees.
    void orderListColoursAsTheOrdersOwn()
    {
        // ADMIN's list takes in all three companies and both tiers' orders, which makes it the
        // widest set to compare.
        QSqlDatabase db = m_db->connect(QStringLiteral("ADMIN"));
        QSqlQuery list = runNamed(db, approval::orderList(false), {{QStringLiteral("codigo_empresa"), 0.0}});
        EXEC_OK(list);
        int orders = 0;
        while (list.next()) {
            ++orders;
            // The keys come straight from the list's row, so the second statement reads the very
            // order whose colour columns are being checked.
            QSqlQuery own = runNamed(db, approval::orderColours(),
                                     {{QStringLiteral("p_ano_ordem"), list.value(QStringLiteral("ano_ordem_compra"))},
                                      {QStringLiteral("p_numero_ordem"), list.value(QStringLiteral("numero_ordem_compra"))}});
            EXEC_OK(own);
            const QStringList columns{"item_aprovado", "item_nao_aprovado", "situacao"};
            // This local hides the helper method of the same name. Joined with a bar, it has the
            // form rows() gives to one row, and the one-entry list also demands that the colour
            // statement returns a single row.
            QStringList listed;
            for (const QString &c : columns)
                listed << list.value(c).toString();
            QCOMPARE(rows(own, columns), QStringList{listed.join(QLatin1Char('|'))});
        }
        // Without this count an empty list would pass, as the loop would compare nothing. Twelve
        // is the length of ADMIN's list above.
        QCOMPARE(orders, 12);
    }

    void orderListColumns()
    {
        QSqlQuery q = runNamed(m_db->connect(), approval::orderList(false), {{QStringLiteral("codigo_empresa"), 1.0}});
        EXEC_OK(q);
        const QStringList seen = rows(q, {"tipo", "ano_numero_ordem_compra", "ano_numero_processo", "subtotal", "valor_total",
                                          "valor_total_previsto", "nomes", "moeda", "id_entidade", "codigo_nome_fornecedor"});
        // Four rows cover the variants: orders 1 and 4 come from a process, and 2 and 3 show null
        // for it. Order 3 names APROVADOR but not COMPRADOR, whose step is no signature, and order
        // 4 stays listed although its id_entidade is null.
        QCOMPARE(seen.mid(0, 4),
                 (QStringList{"PC|2025/ 00000001|2025/ 00000010|3800.00|3950.00|3800.00|null|REAL|901| 00000901 - AGROQUÍMICA PARANÁ LTDA",
                              "DI|2025/ 00000002|null|12000.00|11925.50|12000.00|null|REAL|903| 00000903 - COMERCIAL DIESEL SUL LTDA",
                              "DI|2025/ 00000003|null|1109.00|1199.45|1109.00|APROVADOR|REAL|902| 00000902 - MECÂNICA RURAL OESTE LTDA",
                              "PC|2025/ 00000004|2025/ 00000011|7750.00|8137.50|7750.00|ADMIN|DÓLAR COMERCIAL|null|"
                              " 00000904 - PEÇAS AVULSAS DO CAMPO ME"}));
    }

    // The item list of the order with a discount and of the one with two
    // lines of a material, with stock as of 15/07/2025.
    void orderItems_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QStringList>("expected"); // material|qty|discount|name|unit|APROVA|stock|CONTADOR
        QTest::newRow("discount") << 2 << QStringList{"4001|2000.0000|246.80000000|ÓLEO DIESEL S10|L|null|4000.0000|0"};
        // Lines are not merged by material: both lines of 3001 come back with their own quantity,
        // and each repeats the material's full stock of 12.0000.
        QTest::newRow("two lines of one material")
            << 5
            << QStringList{"3001|4.0000|0.00000000|ROLAMENTO 6205 2RS|PC|null|12.0000|0",
                           "3001|6.0000|0.00000000|ROLAMENTO 6205 2RS|PC|null|12.0000|0",
                           "3002|2.0000|0.00000000|CORREIA EM V A-42|PC|null|0|0"};
        // CONTADOR is 1 on both lines though only 3002 carries a decision, so it is a figure of
        // the order and not of the line.
        QTest::newRow("a rejected item")
            << 3 << QStringList{"3001|10.0000|0.00000000|ROLAMENTO 6205 2RS|PC|null|12.0000|1",
                                "3002|20.0000|0.00000000|CORREIA EM V A-42|PC|N|0|1"};
        // The unit is the one agreed with the supplier where there is one, SC for 1001, and
        // otherwise the material's, KG for 1002.
        QTest::newRow("unit sold by the bag") << 1
                                              << QStringList{"1001|1000.0000|0.00000000|UREIA AGRÍCOLA 45% N|SC|null|8749.5000|0",
                                                             "1002|500.0000|0.00000000|SUPERFOSFATO SIMPLES 18% P2O5|KG|null|3500.0000|0"};
    }
    void orderItems()
    {
        QFETCH(int, numero);
        QFETCH(QStringList, expected);
        QSqlDatabase db = m_db->connect();
        // The stock column reads the balances as of the session's date. Fixing it keeps 8749.5000
        // from depending on the day the test runs, and the setting lives in this session, so the
        // list must use the same connection.
        EXEC_OK(run(db, QStringLiteral("select set_config('kavra.sysdate', '2025-07-15 14:00:00', false)")));
        QSqlQuery q = runNamed(db, approval::orderItems(),
                               {{QStringLiteral("ano_ordem_compra"), 2025.0}, {QStringLiteral("numero_ordem_compra"), double(numero)}});
        EXEC_OK(q);
        const QStringList seen = rows(q, {"codigo_material", "quantidade", "total_desconto", "nome_material", "unidade_medida",
                                          "aprova", "estoque_atual", "contador"});
        QCOMPARE(seen, expected);
    }

    void itemRequests()
    {
        // The label is bound as a parameter and comes back at the front of each note; the
        // statement itself closes the note with a bar separator, which the expected text includes
        // with its blanks.
        QSqlQuery q = runNamed(m_db->connect(), approval::itemRequests(),
                               {{QStringLiteral("material"), 1002.0}, {QStringLiteral("ano"), 2025.0}, {QStringLiteral("numero"), 10.0},
                                {QStringLiteral("rotulo_obs"), QStringLiteral("OBSERVAÇÃO: ")}});
        EXEC_OK(q);
        const QStringList seen = rows(q, {"ano_solicitacao", "numero_solicitacao", "solicitante", "objeto_custo", "empenho", "obs"});
        // A request keeps its own year: number 390 of 2024 was bought in process 2025/10 and sorts
        // ahead of the one of 2025.
        QCOMPARE(seen, (QStringList{"2024|390|JOÃO CARLOS PEREIRA|FAZENDA SANTA RITA|INSUMOS DA SAFRA 2025/26|OBSERVAÇÃO: PEDIDO DO ANO "
                                    "ANTERIOR, COMPRADO NO PROCESSO 2025/10   ||   ",
                                    "2025|103|PEDRO HENRIQUE LIMA|FAZENDA SANTA RITA|INSUMOS DA SAFRA 2025/26|OBSERVAÇÃO: PLANTIO DA "
                                    "SOJA   ||   "}));
        // A request without cost object or commitment is listed all the same.
        QSqlQuery other = runNamed(m_db->connect(), approval::itemRequests(),
                                   {{QStringLiteral("material"), 1001.0}, {QStringLiteral("ano"), 2025.0}, {QStringLiteral("numero"), 10.0},
                                    {QStringLiteral("rotulo_obs"), QStringLiteral("OBSERVAÇÃO: ")}});
        QCOMPARE(rows(other).size(), 2);
    }

    // The colour inputs: ordem, items approved (undecided count), items
    // rejected, latest step other than the buyer's.
    void orderColours_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("expected");
        // No step exists yet, and the situation reads PE instead of null. Both items are
        // undecided, hence the 2.
        QTest::newRow("waiting") << 1 << "null|2|0|PE";
        // One line is undecided and one rejected, which gives 1 and 1. An item's rejection leaves
        // the order's own decision null and its latest step S.
        QTest::newRow("signed, an item rejected") << 3 << "null|1|1|S";
        QTest::newRow("signed") << 4 << "null|1|0|S";
        QTest::newRow("approved") << 10 << "S|1|0|S";
        QTest::newRow("rejected") << 11 << "N|1|0|N";
    }
    void orderColours()
    {
        QFETCH(int, numero);
        QFETCH(QString, expected);
        QSqlQuery q = runNamed(m_db->connect(), approval::orderColours(),
                               {{QStringLiteral("p_ano_ordem"), 2025.0}, {QStringLiteral("p_numero_ordem"), double(numero)}});
        EXEC_OK(q);
        QCOMPARE(rows(q, {"ordem", "item_aprovado", "item_nao_aprovado", "situacao"}), QStringList{expected});
    }

    // The item screen's own update, as the users' role runs it: the database
    // keeps the order's total, and refuses the change on a decided order.
    void quantityChange_data()
    {
        // An empty refusal means the update goes through. The total is checked in both cases, so
        // for a decided order it is the unchanged figure.
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("material");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("total");
        // Order 1 has items of 3800.00 and a total of 3950.00, so 150.00 are charges. Halving the
        // line of 950.00 takes off 475.00: 3325.00 + 150.00 = 3475.00.
        QTest::newRow("pending order") << 1 << 1002 << "" << "3475.00";
        QTest::newRow("charges and discounts kept") << 2 << 4001 << "" << "6048.90";
        QTest::newRow("approved order")
            << 10 << 4001
            << "A ordem de compra 2025/10 já foi aprovada: as quantidades e os valores dos seus itens não podem mais ser alterados."
            << "3025.00";
        QTest::newRow("rejected order")
            << 11 << 1001
            << "A ordem de compra 2025/11 já foi reprovada: as quantidades e os valores dos seus itens não podem mais ser alterados."
            << "864.00";
    }
    // Both assignments in the update read the row as it was before, as SQL prescribes, so
    // "quantidade / 2" is the same half in each: 500 becomes 250, and the value 250 times the unit
    // price.
    void quantityChange()
    {
        QFETCH(int, numero);
        QFETCH(int, material);
        QFETCH(QString, refusal);
        QFETCH(QString, total);
        QSqlDatabase db = m_db->connect();
        // Half the quantity at the unit price: the discount goes.
        QSqlQuery q = run(db, QStringLiteral("update kavra_mat.item_compra set quantidade = quantidade / 2,"
                                             " valor_total = quantidade / 2 * valor_unitario"
                                             " where ano_ordem_compra = 2025 and numero_ordem_compra = ? and codigo_material = ?"),
                          {double(numero), double(material)});
        if (refusal.isEmpty())
            EXEC_OK(q);
        else
            QCOMPARE(userMessage(db, q.lastError().databaseText()), refusal);
        // Read through the administrator's connection and not the user's, after a refused update
        // as well, to show that the order's total did not move.
        QCOMPARE(m_db->valueAdmin(QStringLiteral("select valor_total::text from kavra_mat.ordem_compra"
                                                 " where ano_ordem_compra = 2025 and numero_ordem_compra = ?"),
                                  {double(numero)})
                     .toString(),
                 total);
    }

    void totalsFollowEveryItemChange()
    {
        // Order 14 starts without items, so each step's effect on its total can be worked out by
        // hand. The steps build on one another and cannot be reordered.
        auto total = [&] {
            return m_db->valueAdmin(QStringLiteral("select valor_total::text from kavra_mat.ordem_compra where numero_ordem_compra = 14"))
                .toString();
        };
        // The total of an order without items is 0.00 and not null, so a sum over no rows has to
        // be turned into zero.
        QCOMPARE(total(), QStringLiteral("0.00"));
        m_db->execAdmin(QStringLiteral("insert into kavra_mat.item_compra (ano_ordem_compra, numero_ordem_compra, codigo_material,"
                                       " quantidade, valor_unitario, valor_total) values (2025, 14, 3001, 3, 45.9, 137.7)"));
        QCOMPARE(total(), QStringLiteral("137.70"));
        // A change to the order's own charges recalculates as well: 137.70 + 10.00 - 2.50 =
        // 145.20.
        m_db->execAdmin(QStringLiteral("update kavra_mat.ordem_compra set frete = 10, valor_descontos = 2.5 where numero_ordem_compra = 14"));
        QCOMPARE(total(), QStringLiteral("145.20"));
        // Moving a line touches two orders, and both totals must follow. Order 14 keeps only its
        // charges, 10.00 - 2.50 = 7.50, while order 5 gains 137.70 and goes from 512.60 to 650.30.
        m_db->execAdmin(QStringLiteral("update kavra_mat.item_compra set numero_ordem_compra = 5 where numero_ordem_compra = 14"));
        QCOMPARE(total(), QStringLiteral("7.50"));
        QCOMPARE(m_db->valueAdmin(QStringLiteral("select valor_total::text from kavra_mat.ordem_compra where numero_ordem_compra = 5"))
                     .toString(),
                 QStringLiteral("650.30"));
        // The line of 3002 is worth 65.00, and 650.30 - 65.00 = 585.30; the line moved in from
        // order 14 stays.
        m_db->execAdmin(QStringLiteral("delete from kavra_mat.item_compra where numero_ordem_compra = 5 and codigo_material = 3002"));
        QCOMPARE(m_db->valueAdmin(QStringLiteral("select valor_total::text from kavra_mat.ordem_compra where numero_ordem_compra = 5"))
                     .toString(),
                 QStringLiteral("585.30"));
    }

    // Only the approval routines decide: the users' role cannot write orders,
    // steps, tiers or item decisions, whatever the grants gave it.
    void usersCannotDecideDirectly_data()
    {
        // Each statement is complete and names existing tables, so that it fails for want of a
        // privilege and not for its form.
        QTest::addColumn<QString>("statement");
        QTest::newRow("approve an order") << "update kavra_mat.ordem_compra set aprovado = 'S' where numero_ordem_compra = 1";
        QTest::newRow("mark an order partly approved") << "update kavra_mat.ordem_compra set nomes = 'APROVADOR' where numero_ordem_compra = 1";
        QTest::newRow("insert an order") << "insert into kavra_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_empresa,"
                                            " codigo_fornecedor, data_emissao) values (2025, 500, 1, 901, current_date)";
        QTest::newRow("delete an order's steps") << "delete from kavra_mat.aprovacao_ordem_compra";
        QTest::newRow("forge a signature") << "insert into kavra_mat.aprovacao_ordem_compra (ano_ordem_compra, numero_ordem_compra,"
                                              " prioridade, situacao, usuario) values (2025, 1, 2, 'S', 'ADMIN')";
        // A view is a second way to the steps' table, so it needs its own refusal even though the
        // direct insert is already refused.
        QTest::newRow("sign through the signatures' view")
            << "insert into kavra_mat.assinatura_ordem_compra (ano_ordem_compra, numero_ordem_compra, prioridade, situacao, usuario)"
               " values (2025, 1, 2, 'S', 'ADMIN')";
        // The same role may change quantity and value in this table, as quantityChange() shows, so
        // the refusal has to tell columns apart and not just tables.
        QTest::newRow("decide an item") << "update kavra_mat.item_compra set aprovado = 1 where numero_ordem_compra = 1";
        QTest::newRow("add an item") << "insert into kavra_mat.item_compra (ano_ordem_compra, numero_ordem_compra, codigo_material,"
                                        " quantidade, valor_unitario, valor_total) values (2025, 1, 1001, 1, 1, 1)";
        QTest::newRow("delete an item") << "delete from kavra_mat.item_compra where numero_ordem_compra = 1";
        // No order changes here, but a higher limit would let the user sign orders now refused;
        // the sums checked at the end catch such a write.
        QTest::newRow("raise one's limit") << "update kavra_mat.alcada_aprovacao set valor_limite = 99999999";
        QTest::newRow("give oneself a tier") << "insert into kavra_mat.alcada_aprovacao (codigo_empresa, username, prioridade,"
                                                " valor_limite) values (3, 'APROVADOR', 2, 1)";
        QTest::newRow("fewer signatures") << "update kavra_mat.parametro_materiais set assinaturas_necessarias = 1";
        QTest::newRow("call the shared checks") << "select kavra_mat.verifica_decisao_ordem_compra(2025, 1, 'APROVADOR', 1, 1)";
    }
    void usersCannotDecideDirectly()
    {
        QFETCH(QString, statement);
        const QString before = orderState(*m_db, 2025, 1);
        QSqlDatabase db = m_db->connect();
        QSqlQuery q = run(db, statement);
        QVERIFY2(q.lastError().isValid(), qPrintable(statement));
        // 42501 is PostgreSQL's code for insufficient privilege. Checking it keeps a row from
        // passing because of a misspelt column or a broken constraint, which have other codes.
        QCOMPARE(q.lastError().nativeErrorCode(), QStringLiteral("42501"));
        QCOMPARE(orderState(*m_db, 2025, 1), before);
        // orderState() does not cover tiers or parameters, so their sums are compared too: limits
        // of 1670000.00 in all and 4 required signatures over all companies. A new demo tier or
        // company changes these figures.
        QCOMPARE(m_db->valueAdmin(QStringLiteral("select sum(valor_limite)::text || '/' || (select sum(assinaturas_necessarias)"
                                                 " from kavra_mat.parametro_materiais) from kavra_mat.alcada_aprovacao"))
                     .toString(),
                 QStringLiteral("1670000.00/4"));
    }

    void quotationSources()
    {
        // Prices come from two sources, proposals marked P and quotations marked C; the mark also
        // keeps the union from merging equal rows of the two. Zero prices are left out. Sorting by
        // the fourth column downwards puts the winner, S, before N, and the supplier number
        // settles the rest.
        QSqlQuery q = run(m_db->connect(),
                          QStringLiteral("select 'P', p.codigo_fornecedor, p.valor_unitario, p.vencedor from kavra_mat.proposta_compra p"
                                         " where p.ano_processo = 2025 and p.numero_processo = 10 and p.codigo_material = 1001"
                                         " and p.valor_unitario <> 0"
                                         " union select 'C', cf.codigo_fornecedor, cm.valor_unitario, cm.vencedor"
                                         " from kavra_mat.cotacao_compra c"
                                         " join kavra_mat.cotacao_compra_fornecedor cf on cf.id_cotacao_compra = c.id_cotacao_compra"
                                         " join kavra_mat.cotacao_compra_material cm on cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor"
                                         " where c.ano_processo = 2025 and c.numero_processo = 10 and cm.codigo_material = 1001"
                                         " and cm.valor_unitario <> 0 order by 4 desc, 2"));
        EXEC_OK(q);
        QCOMPARE(rows(q), (QStringList{"P|901|2.8500|S", "C|902|2.9900|N", "P|903|3.0500|N"}));
    }

    // The benchmarks' set: every order pending and in APROVADOR's list,
    // totals kept, requests behind every process order's items.
    void generatedSet()
    {
        purchase::generate(*m_db, 50, 2031);
        // Four counts over one year: all orders, those still pending, those whose stored total
        // equals the recalculated one to the cent, and those from a process with no item lacking a
        // request. Half of the 50 come from a process, hence 25.
        QCOMPARE(m_db->valueAdmin(QStringLiteral(
                                      "select count(*) || '/' || count(*) filter (where aprovado is null and workflow = 1 and enviada = 0)"
                                      " || '/' || count(*) filter (where valor_total = round(kavra_mat.total_ordem_compra(ano_ordem_compra,"
                                      " numero_ordem_compra, frete, ipi, valor_acrescimos, valor_descontos), 2))"
                                      " || '/' || count(*) filter (where ano_processo is not null and not exists (select 1"
                                      " from kavra_mat.item_compra i where i.ano_ordem_compra = o.ano_ordem_compra"
                                      " and i.numero_ordem_compra = o.numero_ordem_compra and not exists (select 1"
                                      " from kavra_mat.solicitacao_compra s where s.ano_processo = o.ano_processo"
                                      " and s.numero_processo = o.numero_processo and s.codigo_material = i.codigo_material)))"
                                      " from kavra_mat.ordem_compra o where ano_ordem_compra = 2031"))
                     .toString(),
                 QStringLiteral("50/50/50/25"));
        QStringList all = listed(QStringLiteral("APROVADOR"), true, 0);
        // A failed list returns its error text as an entry, which does not match this pattern, so
        // the two sizes would differ.
        QCOMPARE(all.filter(QRegularExpression(QStringLiteral("^\\d+:(PC|DI):(PE|PA)$"))).size(), all.size());
        // The eight are the six of company 1 and the two of company 2 that orderList_data()
        // expects with the minimum; company 0 lists them together.
        QCOMPARE(all.size(), 50 + 8); // with the demo orders the minimum variant lists
        // The same arguments give the same set.
        const QString first = m_db->valueAdmin(QStringLiteral("select sum(valor_total)::text from kavra_mat.item_compra where ano_ordem_compra = 2031")).toString();
        // The second set goes into another year, so both exist side by side and their item sums
        // can be compared without clearing the first.
        purchase::generate(*m_db, 50, 2032);
        QCOMPARE(m_db->valueAdmin(QStringLiteral("select sum(valor_total)::text from kavra_mat.item_compra where ano_ordem_compra = 2032")).toString(),
                 first);
    }
};

// No test here needs a GUI, so a QCoreApplication is enough and the program also runs on a machine
// without a display.
QTEST_GUILESS_MAIN(PurchasingStandinTest)
#include "tst_purchasing_standin.moc"
