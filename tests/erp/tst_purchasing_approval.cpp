// The approval routines of the purchasing stand-in: every rule in one table
// over the demo orders, a busy order refused at once, and sessions racing on
// the same orders deciding each of them once.
#include "ErpSql.h"
#include "PurchaseState.h"
#include "PurchaseGenerator.h"
#include "TestDatabase.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <thread>

using namespace erpsql;

namespace {

// The arguments go by position: year, order number, user, flag, company. itemCall takes the
// material third and no company, but both keep the order number second, which rules() needs to
// find the order it inspects.
const QString orderCall = QStringLiteral("select kavra_mat.aprova_ordem_compra(?, ?, ?, ?, ?)");
const QString itemCall = QStringLiteral("select kavra_mat.aprova_item_compra(?, ?, ?, ?, ?)");

// The year is fixed at 2025, that of the demo orders, so the racing test, which works on a
// generated year, builds its own list.
QVariantList orderArgs(int numero, const QString &usuario, int flag, int empresa)
{
    return {2025.0, double(numero), usuario, double(flag), double(empresa)};
}

QVariantList itemArgs(int numero, int material, const QString &usuario, int flag)
{
    return {2025.0, double(numero), double(material), usuario, double(flag)};
}

// The user's text of a failed call, or empty when it went through.
QString refusal(const QSqlDatabase &db, const QSqlQuery &q)
{
    // The empty string on success lets a table row state "goes through" as "" and be compared in
    // the same way as a refusal.
    return q.lastError().isValid() ? userMessage(db, q.lastError().databaseText()) : QString();
}

} // namespace

// The calls here change orders, so each test, and each row of a table, starts on a database of its
// own; the expected states hold only from the demo orders' initial state.
class PurchasingApprovalTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

private slots:
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
    }
    void cleanup()
    {
        // A failed QVERIFY or QCOMPARE returns from the test at once, so the named sessions are
        // closed here, before the database they use goes away. This also runs after tests that
        // never opened "a" or "b".
        for (const char *name : {"a", "b"})
            TestDatabase::disconnect(QString::fromLatin1(name));
        m_db.reset();
    }

    // One row per rule. A call that goes through leaves the order as
    // "expected" says; a refused one shows the user "expected" and leaves the
    // order as it was.
    void rules_data()
    {
        // An expected state has three parts split by bars: the order's decision, its steps as
        // user/priority/situation, and its items as material:decision:user. A dash means
        // undecided, so "-|APROVADOR/2/S|3003:-:-" is an order signed once and still open.
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("expected");

        const QString a = QStringLiteral("APROVADOR");
        const QString x = QStringLiteral("ADMIN");
        auto accept = [&](const char *name, const QString &user, const QString &call, const QVariantList &args,
                          const char *state) { QTest::newRow(name) << user << call << args << false << QString::fromUtf8(state); };
        auto refuse = [&](const char *name, const QString &user, const QString &call, const QVariantList &args,
                          const char *text) { QTest::newRow(name) << user << call << args << true << QString::fromUtf8(text); };

        // Order 3 already carries APROVADOR's signature, so ADMIN's completes the two needed in
        // company 1. Approval fills only the undecided line: 3001 becomes 1:ADMIN, while 3002
        // keeps its earlier rejection.
        accept("the second signature approves", x, orderCall, orderArgs(3, x, 1, 1),
               "S|COMPRADOR/1/S,APROVADOR/2/S,ADMIN/3/S|3001:1:ADMIN,3002:0:APROVADOR");
        accept("first of two signatures", a, orderCall, orderArgs(1, a, 1, 1), "-|APROVADOR/2/S|1001:-:-,1002:-:-");
        // One signature is enough in this company, so a call like the one that leaves order 1 open
        // decides order 15 and its item at once.
        accept("one signature approves in company 2", a, orderCall, orderArgs(15, a, 1, 2), "S|APROVADOR/2/S|1001:1:APROVADOR");
        accept("user name in small letters", a, orderCall, orderArgs(4, QStringLiteral("aprovador"), 1, 1),
               "S|ADMIN/3/S,APROVADOR/2/S|2001:1:APROVADOR");
        // One rejection settles the order however many signatures an approval needs, and unlike an
        // approval it leaves the items undecided.
        accept("rejection", a, orderCall, orderArgs(1, a, 0, 1), "N|APROVADOR/2/N|1001:-:-,1002:-:-");
        accept("rejection of a partly approved order", x, orderCall, orderArgs(3, x, 0, 1),
               "N|COMPRADOR/1/S,APROVADOR/2/S,ADMIN/3/N|3001:-:-,3002:0:APROVADOR");
        accept("rejection within a higher tier", x, orderCall, orderArgs(6, x, 0, 1), "N|ADMIN/3/N|4001:-:-");
        accept("value cut to cents is the limit", a, orderCall, orderArgs(7, a, 1, 1), "-|APROVADOR/2/S|3003:-:-");
        // Order 14 has no items, hence the empty last part of the state. Company 1 still takes the
        // signature, while company 2 refuses order 16 for its 325,00 against a minimum of
        // 1.000,00.
        accept("below a minimum the company does not use", a, orderCall, orderArgs(14, a, 1, 1), "-|APROVADOR/2/S|");

        refuse("second signature of one user", a, orderCall, orderArgs(3, a, 1, 1),
               "O usuário APROVADOR já assinou a ordem de compra 2025/3.");
        refuse("missing order", a, orderCall, orderArgs(999, a, 1, 1), "A ordem de compra 2025/999 não existe.");
        refuse("another company's order", a, orderCall, orderArgs(1, a, 1, 2),
               "A ordem de compra 2025/1 é da empresa 1, não da empresa 2.");
        refuse("approved order", x, orderCall, orderArgs(10, x, 1, 1), "A ordem de compra 2025/10 já foi aprovada.");
        refuse("rejected order", x, orderCall, orderArgs(11, x, 0, 1), "A ordem de compra 2025/11 já foi reprovada.");
        refuse("order sent to the supplier", a, orderCall, orderArgs(8, a, 1, 1),
               "A ordem de compra 2025/8 já foi enviada ao fornecedor.");
        refuse("order out of the workflow", a, orderCall, orderArgs(9, a, 1, 1), "A ordem de compra 2025/9 não está em aprovação.");
        refuse("user without a tier", QStringLiteral("CADASTRO"), orderCall, orderArgs(1, QStringLiteral("CADASTRO"), 1, 1),
               "O usuário CADASTRO não tem alçada de aprovação na empresa 1.");
        refuse("company the user may not use", a, orderCall, orderArgs(12, a, 1, 3),
               "O usuário APROVADOR não tem permissão na empresa 3.");
        refuse("above the user's limit", a, orderCall, orderArgs(6, a, 1, 1),
               "O valor da ordem de compra 2025/6 (60.000,00) excede o limite de aprovação do usuário APROVADOR (50.000,00).");
        // The limit binds a rejection as much as an approval: with flag 0, 60.000,00 against
        // 50.000,00 is refused with the same text.
        refuse("rejection above the user's limit", a, orderCall, orderArgs(6, a, 0, 1),
               "O valor da ordem de compra 2025/6 (60.000,00) excede o limite de aprovação do usuário APROVADOR (50.000,00).");
        refuse("below the minimum of a company that uses it", a, orderCall, orderArgs(16, a, 1, 2),
               "O valor da ordem de compra 2025/16 (325,00) está abaixo do valor mínimo de aprovação do usuário APROVADOR (1.000,00).");
        // The session is APROVADOR's and the argument says ADMIN. The name is checked against the
        // session, so passing another one does not sign for that user.
        refuse("another user's name", a, orderCall, orderArgs(1, x, 1, 1),
               "A aprovação é feita pelo usuário da sessão (APROVADOR), não por ADMIN.");
        refuse("unknown flag", a, orderCall, orderArgs(1, a, 2, 1), "Indicador de aprovação inválido: 2 (1 aprova, 0 não aprova).");

        // An item decision adds no step and leaves the order open; only the line of the named
        // material changes.
        accept("item rejected", a, itemCall, itemArgs(1, 1002, a, 0), "-||1001:-:-,1002:0:APROVADOR");
        // The call names a material, not a line. Order 5 has 3001 on two lines, and one call
        // decides both.
        accept("every line of the material", a, itemCall, itemArgs(5, 3001, a, 0),
               "-||3001:0:APROVADOR,3001:0:APROVADOR,3002:-:-");
        // Having signed bars a second signature but not a later item decision, and an item's
        // decision can be turned round: 3002 goes from 0 to 1.
        accept("rejected item approved by a user who signed", a, itemCall, itemArgs(3, 3002, a, 1),
               "-|COMPRADOR/1/S,APROVADOR/2/S|3001:-:-,3002:1:APROVADOR");
        refuse("material not in the order", a, itemCall, itemArgs(1, 4001, a, 0),
               "O material 4001 não faz parte da ordem de compra 2025/1.");
        refuse("item of an approved order", x, itemCall, itemArgs(10, 4001, x, 0), "A ordem de compra 2025/10 já foi aprovada.");
        refuse("item of a sent order", a, itemCall, itemArgs(8, 1001, a, 0), "A ordem de compra 2025/8 já foi enviada ao fornecedor.");
        refuse("item of a missing order", a, itemCall, itemArgs(999, 1001, a, 0), "A ordem de compra 2025/999 não existe.");
        // The item call passes no company, so the company named in this text is the order's own.
        refuse("item by a user without a tier", QStringLiteral("CADASTRO"), itemCall, itemArgs(1, 1001, QStringLiteral("CADASTRO"), 0),
               "O usuário CADASTRO não tem alçada de aprovação na empresa 1.");
        refuse("item above the user's limit", a, itemCall, itemArgs(6, 4001, a, 0),
               "O valor da ordem de compra 2025/6 (60.000,00) excede o limite de aprovação do usuário APROVADOR (50.000,00).");
        refuse("item in another user's name", a, itemCall, itemArgs(1, 1001, x, 0),
               "A aprovação é feita pelo usuário da sessão (APROVADOR), não por ADMIN.");
    }
    void rules()
    {
        QFETCH(QString, user);
        QFETCH(QString, call);
        QFETCH(QVariantList, args);
        QFETCH(bool, refused);
        QFETCH(QString, expected);
        const int numero = args.at(1).toInt();
        // Read before the call, because a refused row is compared with this and not with a state
        // written in the table.
        const QString before = orderState(*m_db, 2025, numero);

        QSqlDatabase db = m_db->connect(user);
        QSqlQuery q = run(db, call, args);
        if (refused) {
            QVERIFY(q.lastError().isValid());
            // ORA-20000 to ORA-20999 is the range Oracle leaves to errors raised by application
            // code. Asking for it tells a rule's refusal from a failure such as a wrong column
            // name, which would make lastError() valid too.
            QVERIFY2(q.lastError().databaseText().contains(QRegularExpression(QStringLiteral("ORA-20[0-9]{3}: "))), qPrintable(failure(q)));
            QCOMPARE(refusal(db, q), expected);
            QCOMPARE(orderState(*m_db, 2025, numero), before);
        } else {
            EXEC_OK(q);
            QCOMPARE(orderState(*m_db, 2025, numero), expected);
        }
    }

    void stepRecordsTheServerClock()
    {
        QSqlDatabase db = m_db->connect();
        // The last argument, false, makes the setting last for the session and not just the
        // transaction, so the approval must run on this same connection to see the fixed clock.
        EXEC_OK(run(db, QStringLiteral("select set_config('kavra.sysdate', '2025-07-15 09:30:00', false)")));
        EXEC_OK(run(db, orderCall, orderArgs(1, QStringLiteral("APROVADOR"), 1, 1)));
        QCOMPARE(m_db->valueAdmin(QStringLiteral("select to_char(data, 'DD/MM/YYYY HH24:MI:SS') from kavra_mat.aprovacao_ordem_compra"
                                                 " where numero_ordem_compra = 1")).toString(),
                 QStringLiteral("15/07/2025 09:30:00"));
    }

    // Session a holds the order in an open transaction; b is refused at once
    // (a lock wait would end in b's statement timeout instead), and once a
    // commits, b's call meets a's outcome.
    void busyOrderIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("holding");
        QTest::addColumn<QString>("afterwards"); // b's refusal once a committed; empty: b goes through
        QTest::addColumn<QString>("state");
        // Order 1 starts unsigned: a's signature is the first of two, so b's retry is the second
        // and approves the order with both items.
        QTest::newRow("first signature")
            << "select kavra_mat.aprova_ordem_compra(2025, 1, 'APROVADOR', 1, 1)" << ""
            << "S|APROVADOR/2/S,ADMIN/3/S|1001:1:ADMIN,1002:1:ADMIN";
        // Order 4 already has ADMIN's signature, so a's completes it and b's retry meets a decided
        // order.
        QTest::newRow("completing signature")
            << "select kavra_mat.aprova_ordem_compra(2025, 4, 'APROVADOR', 1, 1)"
            << "A ordem de compra 2025/4 já foi aprovada." << "S|ADMIN/3/S,APROVADOR/2/S|2001:1:APROVADOR";
        QTest::newRow("rejection") << "select kavra_mat.aprova_ordem_compra(2025, 1, 'APROVADOR', 0, 1)"
                                   << "A ordem de compra 2025/1 já foi reprovada." << "N|APROVADOR/2/N|1001:-:-,1002:-:-";
        QTest::newRow("item decision") << "select kavra_mat.aprova_item_compra(2025, 1, 1002, 'APROVADOR', 0)" << ""
                                       << "-|ADMIN/3/S|1001:-:-,1002:0:APROVADOR";
        // A plain update of a line makes the order busy as well, since the database keeps the
        // order's total in step with its items. The retry then signs as usual.
        QTest::newRow("quantity change")
            << "update kavra_mat.item_compra set quantidade = 250, valor_total = 475"
               " where numero_ordem_compra = 1 and codigo_material = 1002"
            << "" << "-|ADMIN/3/S|1001:-:-,1002:-:-";
    }
    void busyOrderIsRefusedAtOnce()
    {
        QFETCH(QString, holding);
        QFETCH(QString, afterwards);
        QFETCH(QString, state);
        QSqlDatabase a = m_db->connect(QStringLiteral("APROVADOR"), QStringLiteral("a"));
        QSqlDatabase b = m_db->connect(QStringLiteral("ADMIN"), QStringLiteral("b"));
        EXEC_OK(run(b, QStringLiteral("select set_config('statement_timeout', '10s', false)")));
        // The order is read out of the statement's text: only the completing signature contains
        // "2025, 4", and the other rows work on order 1. A row on a third order needs a case here.
        const int numero = holding.contains(QStringLiteral("2025, 4")) ? 4 : 1;
        const QVariantList bArgs = orderArgs(numero, QStringLiteral("ADMIN"), 1, 1);

        // Without an open transaction a's statement would commit by itself and b would find the
        // order free.
        QVERIFY(a.transaction());
        EXEC_OK(run(a, holding));
        // b opens no transaction, so this failure ends with its own statement and the same session
        // can repeat the call below.
        QSqlQuery busy = run(b, orderCall, bArgs);
        QCOMPARE(refusal(b, busy),
                 QStringLiteral("A ordem de compra 2025/%1 está em uso por outro usuário. Tente novamente em instantes.").arg(numero));
        QVERIFY(a.commit());

        QCOMPARE(refusal(b, run(b, orderCall, bArgs)), afterwards);
        QCOMPARE(orderState(*m_db, 2025, numero), state);
    }

    // Two sessions approve and reject the same orders at the same moment:
    // each order is decided once, by whichever came first, and the other is
    // told why.
    void racingSessionsDecideOnce()
    {
        const int ano = 2031;
        purchase::generate(*m_db, 100, ano);
        QList<int> orders;
        QSqlQuery q = run(m_db->connect(QStringLiteral("ADMIN")),
                          QStringLiteral("select numero_ordem_compra from kavra_mat.ordem_compra"
                                         " where ano_ordem_compra = ? and codigo_empresa = 2 order by 1"),
                          {double(ano)});
        while (q.next())
            orders << q.value(0).toInt();
        // A fifth of the 100 generated orders belong to company 2. That company needs one
        // signature, so each call that goes through decides its order.
        QCOMPARE(orders.size(), 20);

        struct Racer {
            QString user;
            int flag;
            QStringList refusals;
            int decided = 0;
        };
        Racer racers[2] = {{QStringLiteral("APROVADOR"), 1, {}}, {QStringLiteral("ADMIN"), 0, {}}};
        // A Qt SQL connection may be used only by the thread that created it, so each racer opens
        // its own here and closes it before the thread ends; cleanup() knows only "a" and "b".
        auto race = [&](Racer &r, const QString &connection) {
            QSqlDatabase db = m_db->connect(r.user, connection);
            for (int numero : orders) {
                QSqlQuery call = run(db, orderCall, {double(ano), double(numero), r.user, double(r.flag), 2.0});
                // The order number is masked, "2031/17" becoming "2031/#", so that refusals of
                // different orders can be matched against three fixed texts.
                if (call.lastError().isValid())
                    r.refusals << refusal(db, call).replace(QStringLiteral("%1/%2").arg(ano).arg(numero), QStringLiteral("%1/#").arg(ano));
                else
                    ++r.decided;
            }
            TestDatabase::disconnect(connection);
        };
        // std::thread copies its arguments; std::ref makes each racer write its counts into the
        // array that is checked after the joins.
        std::thread first(race, std::ref(racers[0]), QStringLiteral("race_a"));
        std::thread second(race, std::ref(racers[1]), QStringLiteral("race_b"));
        first.join();
        second.join();

        // An order decided twice would push the sum above 20, and one that neither session decided
        // would leave it below.
        QCOMPARE(racers[0].decided + racers[1].decided, orders.size());
        const QStringList reasons{QStringLiteral("A ordem de compra %1/# está em uso por outro usuário. Tente novamente em instantes.").arg(ano),
                                  QStringLiteral("A ordem de compra %1/# já foi aprovada.").arg(ano),
                                  QStringLiteral("A ordem de compra %1/# já foi reprovada.").arg(ano)};
        for (const Racer &r : racers)
            for (const QString &text : r.refusals)
                QVERIFY2(reasons.contains(text), qPrintable(text));
        // One step per order, and the order says what its step says.
        QCOMPARE(m_db->valueAdmin(QStringLiteral(
                                      "select count(*) from kavra_mat.ordem_compra o where o.ano_ordem_compra = ? and o.codigo_empresa = 2"
                                      " and o.aprovado = (select string_agg(a.situacao, '') from kavra_mat.aprovacao_ordem_compra a"
                                      "  where a.ano_ordem_compra = o.ano_ordem_compra and a.numero_ordem_compra = o.numero_ordem_compra)"),
                                  {double(ano)})
                     .toInt(),
                 orders.size());
        // The count takes in both companies: 20 decisions plus 20 generated signatures make 40, so
        // a surplus step on any order of the year shows up.
        QCOMPARE(m_db->valueAdmin(QStringLiteral("select count(*) from kavra_mat.aprovacao_ordem_compra where ano_ordem_compra = ?"),
                                  {double(ano)})
                     .toInt(),
                 orders.size() + 20); // the generator's ADMIN signatures on company 1 orders
    }
};

// Runs the tests under a QCoreApplication, with no window system. The .moc include has to follow
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(PurchasingApprovalTest)
#include "tst_purchasing_approval.moc"
