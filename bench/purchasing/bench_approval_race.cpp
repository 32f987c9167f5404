// Reliability of the approval routines: twenty sessions (half APROVADOR, half
// ADMIN) decide the same generated orders at once, each calling the routines
// as the screen does: mostly signatures, some rejections and item decisions.
// Groups of five sessions start on the same order, so every order is fought
// over. Afterwards the database is checked against what each session was told:
// decisions lost, doubled or left inconsistent, deadlocks, and every refusal
// with its text. The same calls from one session on a like set give the
// baseline of the time figures. Reports figures; never fails on a time.
//
//   build/bin/bench_approval_race [sessions] [orders]
#include "PurchaseGenerator.h"
#include "TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <latch>
#include <thread>
#include <vector>

namespace {

// The materials are distinct, and there is at least one, since loadOrders joins each order to its
// items. session relies on that when it draws one at random.
struct Order {
    int numero = 0;
    int empresa = 0;
    QList<int> materials;
};

// What one session asked and what it was told. flag is 1 to approve and 0 to reject; material
// stays 0 for a decision on a whole order, and sqlState and text stay empty when the call went
// through.
struct Call {
    int numero = 0;
    QString user;
    bool item = false;
    int material = 0;
    int flag = 0;
    bool ok = false;
    QString sqlState;
    QString text; // the database's message when refused
    double ms = 0;
};

// seconds is the wall time of all sessions together, not the sum of the calls' ms.
struct Run {
    std::vector<Call> calls;
    double seconds = 0;
};

// Even numbers are APROVADOR, so an odd count of sessions has one more of them, and the single
// baseline session, number 0, is APROVADOR.
QString userOf(int session)
{
    return session % 2 == 0 ? QStringLiteral("APROVADOR") : QStringLiteral("ADMIN");
}

// Each order with its company and materials, as the administrator sees them.
QList<Order> loadOrders(TestDatabase &database, int ano)
{
    QList<Order> orders;
    {
        // The inner block ends the query before the connection is dropped below; Qt expects no
        // query to be alive on a connection that is removed.
        QSqlQuery q(database.connect(QStringLiteral("ADMIN"), QStringLiteral("plan")));
        // The materials come as one text per order, so "12,7" becomes the list 12, 7. A material
        // on several lines of an order appears once.
        q.prepare(QStringLiteral("select o.numero_ordem_compra, o.codigo_empresa, string_agg(distinct i.codigo_material::text, ',')"
                                 " from kavra_mat.ordem_compra o join kavra_mat.item_compra i using (ano_ordem_compra, numero_ordem_compra)"
                                 " where o.ano_ordem_compra = ? group by 1, 2 order by 1"));
        q.addBindValue(double(ano));
        if (!q.exec())
            qFatal("%s", qPrintable(q.lastError().text()));
        while (q.next()) {
            Order o{q.value(0).toInt(), q.value(1).toInt(), {}};
            for (const QString &m : q.value(2).toString().split(QLatin1Char(',')))
                o.materials << m.toInt();
            orders << o;
        }
    }
    TestDatabase::disconnect(QStringLiteral("plan"));
    return orders;
}

// One session: its calls over every order, starting at its group's place.
void session(TestDatabase &database, int number, int sessions, int ano, const QList<Order> &orders, std::latch &start,
             std::vector<Call> &out)
{
    // A Qt database connection may be used only in the thread that opened it, so each session
    // opens its own under a unique name.
    const QString connection = QStringLiteral("race_%1").arg(number);
    const QString user = userOf(number);
    {
        QSqlDatabase db = database.connect(user, connection);
        QSqlQuery orderCall(db), itemCall(db);
        // Both statements are prepared before the latch, which keeps that cost out of the timed
        // calls. They take their five values in different orders, and the binding below has to
        // follow each one.
        orderCall.prepare(QStringLiteral("select kavra_mat.aprova_ordem_compra(?, ?, ?, ?, ?)"));
        itemCall.prepare(QStringLiteral("select kavra_mat.aprova_item_compra(?, ?, ?, ?, ?)"));
        // The fixed seed gives a session the same draws each time the program runs on a like set;
        // only the interleaving with the other sessions varies.
        QRandomGenerator rng(1000 + number);
        // With 500 orders the four groups start at 0, 125, 250 and 375, and sessions 0, 4, 8, 12
        // and 16 share the first. Since number % 4 keeps the parity, a group holds one user only;
        // the two users meet on an order at different points of their rounds.
        const int offset = sessions > 1 ? (number % 4) * orders.size() / 4 : 0;
        // Nobody goes on until every session is connected and prepared and decide has arrived as
        // well.
        start.arrive_and_wait();
        for (int k = 0; k < orders.size(); ++k) {
            // The modulo wraps round the end, so each session visits every order once: from offset
            // 375 of 500, step 125 lands on index 0.
            const Order &o = orders.at((offset + k) % orders.size());
            Call c;
            c.numero = o.numero;
            c.user = user;
            // Of the values 0 to 99, 0 to 69 sign the order, 70 to 79 reject it, and 80 to 99
            // decide one material, approving or rejecting with even odds.
            const int kind = rng.bounded(100);
            c.item = kind >= 80;
            c.flag = kind < 70 ? 1 : kind < 80 ? 0 : int(rng.bounded(2));
            // Values are bound by position: an order call ends with user, flag, company, an item
            // call with material, user, flag.
            QSqlQuery &q = c.item ? itemCall : orderCall;
            q.addBindValue(double(ano));
            q.addBindValue(double(o.numero));
            if (c.item) {
                c.material = o.materials.at(rng.bounded(int(o.materials.size())));
                q.addBindValue(double(c.material));
                q.addBindValue(user);
                q.addBindValue(double(c.flag));
            } else {
                q.addBindValue(user);
                q.addBindValue(double(c.flag));
                q.addBindValue(double(o.empresa));
            }
            QElapsedTimer t;
            t.start();
            c.ok = q.exec();
            // Taken before the error is read, so it covers the call alone, including the time
            // spent waiting for rows locked by other sessions.
            c.ms = t.nsecsElapsed() / 1e6;
            if (!c.ok) {
                // For PostgreSQL this is the SQLSTATE, which main compares with 40P01 to count
                // deadlocks.
                c.sqlState = q.lastError().nativeErrorCode();
                c.text = q.lastError().databaseText();
            }
            // Frees the result so that the prepared query can be bound and run again for a later
            // order.
            q.finish();
            // No lock is needed, as out belongs to this session alone and decide reads it only
            // after the join.
            out.push_back(c);
        }
    }
    TestDatabase::disconnect(connection);
}

// Runs the sessions in parallel and returns once all have ended, so the caller can check the
// database at rest.
Run decide(TestDatabase &database, int sessions, int ano, const QList<Order> &orders)
{
    // Sized in full before any thread starts and not resized afterwards, because each thread holds
    // a reference to its own element.
    std::vector<std::vector<Call>> calls(sessions);
    // One more than the sessions, for this thread: 20 sessions make 21 arrivals.
    std::latch start(sessions + 1);
    std::vector<std::thread> threads;
    for (int s = 0; s < sessions; ++s)
        threads.emplace_back(session, std::ref(database), s, sessions, ano, std::cref(orders), std::ref(start), std::ref(calls[s]));
    start.arrive_and_wait();
    // The clock starts once the latch has opened, so connecting and preparing are left out. It
    // runs until the last thread has ended, including its disconnect.
    QElapsedTimer t;
    t.start();
    for (std::thread &th : threads)
        th.join();
    Run run;
    run.seconds = t.nsecsElapsed() / 1e9;
    // The calls end up grouped by session, not in the order in which they happened.
    for (auto &c : calls)
        run.calls.insert(run.calls.end(), c.begin(), c.end());
    return run;
}

// Counts of what the database holds against what the sessions were told.
struct Check {
    // lost counts what a session was told but the database lacks, doubled what the database holds
    // but no session was told, inconsistent the states that contradict themselves.
    int lost = 0, doubled = 0, inconsistent = 0;
    QStringList samples;
};

Check verify(const QSqlDatabase &db, int ano, qlonglong stepsBefore, const std::vector<Call> &calls)
{
    Check check;
    // Every finding is counted, but only the first ten, over all three counters together, keep a
    // text for the report.
    auto note = [&](int &counter, const QString &what) {
        ++counter;
        if (check.samples.size() < 10)
            check.samples << what;
    };

    // Steps the race wrote, per order, user and situation, against the calls that went through.
    QHash<QString, int> told, written;
    // Order decisions that went through are counted under keys such as "17 ADMIN S"; item
    // decisions are left out here and checked further down.
    for (const Call &c : calls)
        if (c.ok && !c.item)
            ++told[QStringLiteral("%1 %2 %3").arg(c.numero).arg(c.user, c.flag ? QStringLiteral("S") : QStringLiteral("N"))];
    QSqlQuery steps(db);
    // The sequence limit leaves out the steps that existed before the race, and the year leaves
    // out the baseline set.
    steps.prepare(QStringLiteral("select numero_ordem_compra, usuario, situacao from kavra_mat.aprovacao_ordem_compra"
                                 " where ano_ordem_compra = ? and sequencial_aprovacao_ordem > ?"));
    steps.addBindValue(double(ano));
    steps.addBindValue(stepsBefore);
    steps.exec();
    while (steps.next())
        ++written[QStringLiteral("%1 %2 %3").arg(steps.value(0).toInt()).arg(steps.value(1).toString(), steps.value(2).toString())];
    // Both key sets are needed: a step found on one side only would otherwise go unseen.
    QSet<QString> keys(told.keyBegin(), told.keyEnd());
    keys.unite(QSet<QString>(written.keyBegin(), written.keyEnd()));
    for (const QString &k : keys) {
        // At most one of these two loops runs for a key. Told 2 and written 1 gives one lost; told
        // 0 and written 1 gives one doubled.
        for (int i = written.value(k); i < told.value(k); ++i)
            note(check.lost, QStringLiteral("step told but not written: ") + k);
        for (int i = told.value(k); i < written.value(k); ++i)
            note(check.doubled, QStringLiteral("step written but not told: ") + k);
    }

    // Each order as a whole.
    QSqlQuery orders(db);
    // A missing decision or step reads as '-'. The last column compares the stored total with one
    // computed afresh and rounded to 2 decimals; if either is null the comparison is null, reads
    // as false, and the order counts as wrong.
    orders.prepare(QStringLiteral(
        "select o.numero_ordem_compra, coalesce(o.aprovado, '-'),"
        // counted here without the stand-in's own function, which is under test
        " (select count(*) from kavra_mat.aprovacao_ordem_compra a where a.ano_ordem_compra = o.ano_ordem_compra"
        "   and a.numero_ordem_compra = o.numero_ordem_compra and a.situacao = 'S' and a.prioridade <> 1),"
        " (select count(*) from kavra_mat.aprovacao_ordem_compra a where a.ano_ordem_compra = o.ano_ordem_compra"
        "   and a.numero_ordem_compra = o.numero_ordem_compra and a.situacao = 'N'),"
        " coalesce((select a.situacao from kavra_mat.aprovacao_ordem_compra a where a.ano_ordem_compra = o.ano_ordem_compra"
        "   and a.numero_ordem_compra = o.numero_ordem_compra order by a.sequencial_aprovacao_ordem desc limit 1), '-'),"
        " p.assinaturas_necessarias,"
        " exists (select 1 from kavra_mat.item_compra i where i.ano_ordem_compra = o.ano_ordem_compra"
        "   and i.numero_ordem_compra = o.numero_ordem_compra and i.aprovado is null),"
        " o.valor_total = round(kavra_mat.total_ordem_compra(o.ano_ordem_compra, o.numero_ordem_compra, o.frete, o.ipi,"
        "   o.valor_acrescimos, o.valor_descontos), 2)"
        " from kavra_mat.ordem_compra o join kavra_mat.parametro_materiais p using (codigo_empresa)"
        " where o.ano_ordem_compra = ?"));
    orders.addBindValue(double(ano));
    orders.exec();
    // Kept for the item check below, which needs to know whether an order was approved.
    QHash<int, QString> decision;
    while (orders.next()) {
        const int numero = orders.value(0).toInt();
        const QString aprovado = orders.value(1).toString();
        const int signatures = orders.value(2).toInt(), rejections = orders.value(3).toInt();
        const QString last = orders.value(4).toString();
        const int required = orders.value(5).toInt();
        const bool undecidedItems = orders.value(6).toBool(), totalKept = orders.value(7).toBool();
        decision[numero] = aprovado;
        // An approved order has exactly the signatures required, no rejection and no undecided
        // line; a rejected one has a single rejection as its last step; a pending one has no
        // rejection and too few signatures. With 2 required, a third signature on an approved
        // order fails the test.
        const bool consistent = aprovado == QLatin1String("S")   ? signatures == required && rejections == 0 && !undecidedItems
                                : aprovado == QLatin1String("N") ? rejections == 1 && last == QLatin1String("N") && signatures < required
                                                                 : rejections == 0 && signatures < required;
        // An order that fails both tests is still counted once.
        if (!consistent || !totalKept)
            note(check.inconsistent, QStringLiteral("order %1: %2, %3 signatures of %4, %5 rejections, total %6")
                                         .arg(numero).arg(aprovado).arg(signatures).arg(required).arg(rejections)
                                         .arg(totalKept ? QStringLiteral("kept") : QStringLiteral("wrong")));
    }

    // Every line of a material carries one decision: one some session was
    // told it made, or, untouched, the one of the order.
    QHash<QString, QSet<QString>> itemTold;
    // All decisions told for a material are kept as a set, such as "1 ADMIN" and "0 APROVADOR",
    // because the calls do not show which one the database took last. Any of them is accepted as
    // the final state.
    for (const Call &c : calls)
        if (c.ok && c.item)
            itemTold[QStringLiteral("%1 %2").arg(c.numero).arg(c.material)] << QStringLiteral("%1 %2").arg(c.flag).arg(c.user);
    QSqlQuery items(db);
    // The pair is compared as a row, so an undecided line beside a decided one counts as two
    // states. When there is one state, min simply reads the value that all the lines share.
    items.prepare(QStringLiteral("select numero_ordem_compra, codigo_material, count(distinct (aprovado, usuario)),"
                                 " min(aprovado), min(usuario) from kavra_mat.item_compra where ano_ordem_compra = ? group by 1, 2"));
    items.addBindValue(double(ano));
    items.exec();
    while (items.next()) {
        const QString key = QStringLiteral("%1 %2").arg(items.value(0).toInt()).arg(items.value(1).toInt());
        // An empty state stands for an undecided material, which keeps it apart from a rejection,
        // "0" and the user.
        const QString state = items.value(3).isNull() ? QString()
                                                      : QStringLiteral("%1 %2").arg(items.value(3).toInt()).arg(items.value(4).toString());
        // The branches exclude each other, so a material is noted at most once. One that no
        // session decided must be undecided, or approved as part of an approved order.
        if (items.value(2).toInt() > 1)
            note(check.inconsistent, QStringLiteral("lines of one material differ: ") + key);
        else if (itemTold.contains(key) && !itemTold.value(key).contains(state))
            note(check.lost, QStringLiteral("item decision lost: ") + key + QStringLiteral(" is '") + state + QLatin1Char('\''));
        else if (!itemTold.contains(key) && !state.isEmpty()
                 && !(decision.value(items.value(0).toInt()) == QLatin1String("S") && items.value(3).toInt() == 1))
            note(check.doubled, QStringLiteral("item decided by nobody: ") + key);
    }
    return check;
}

// Takes a copy because it sorts. Of 10 values, 0.5 picks index 5, and 1.0 would give index 10, so
// it is held to 9, the largest. An empty list gives 0.
double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(p * v.size()))];
}

std::vector<double> times(const std::vector<Call> &calls)
{
    std::vector<double> ms;
    for (const Call &c : calls)
        ms.push_back(c.ms);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // There are at least two sessions, since one alone has nobody to race; the single-session
    // figure comes from the baseline run.
    const int sessions = argc > 1 ? std::max(2, std::atoi(argv[1])) : 20;
    const int count = argc > 2 ? std::atoi(argv[2]) : 500;
    // Separate years keep the two sets apart, so the baseline session meets orders that the race
    // has not decided.
    const int ano = 2040, baselineAno = 2041;

    TestDatabase database;
    purchase::generate(database, count, ano);
    purchase::generate(database, count, baselineAno);
    const QList<Order> orders = loadOrders(database, ano);
    const QList<Order> baselineOrders = loadOrders(database, baselineAno);
    // Has to be read after both sets are generated and before the race starts, since verify takes
    // every later step of the race's year for one the sessions wrote.
    const qlonglong stepsBefore =
        database.valueAdmin(QStringLiteral("select coalesce(max(sequencial_aprovacao_ordem), 0) from kavra_mat.aprovacao_ordem_compra"))
            .toLongLong();

    const Run race = decide(database, sessions, ano, orders);
    Check check;
    QString outcome;
    {
        // The block ends the query and the connection's handle before the disconnect that follows
        // it.
        QSqlDatabase db = database.connect(QStringLiteral("ADMIN"), QStringLiteral("check"));
        check = verify(db, ano, stepsBefore, race.calls);
        QSqlQuery q(db);
        q.prepare(QStringLiteral("select count(*) filter (where aprovado = 'S') || ' approved, ' || count(*) filter (where aprovado = 'N')"
                                 " || ' rejected, ' || count(*) filter (where aprovado is null) || ' still pending'"
                                 " from kavra_mat.ordem_compra where ano_ordem_compra = ?"));
        q.addBindValue(double(ano));
        q.exec();
        outcome = q.next() ? q.value(0).toString() : QString();
    }
    TestDatabase::disconnect(QStringLiteral("check"));
    // This is session number 0 again: APROVADOR, seed 1000, starting at the first order, with
    // nobody to wait for. Its outcome is timed but not verified.
    const Run single = decide(database, 1, baselineAno, baselineOrders);

    int companyTwo = 0;
    for (const Order &o : orders)
        companyTwo += o.empresa == 2;
    int signed_ = 0, rejected = 0, itemDecisions = 0, deadlocks = 0;
    QMap<QString, int> refusals;
    QStringList unclear;
    // Takes the codes 20000 to 20999 and the rest of that line, leaving out any context PostgreSQL
    // appends on further lines.
    static const QRegularExpression erpText(QStringLiteral("ORA-(20[0-9]{3}): *([^\\n]*)"));
    // Digits in a refusal become #, so texts that differ only in an order number or an amount are
    // counted as one kind.
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    for (const Call &c : race.calls) {
        if (c.ok) {
            (c.item ? itemDecisions : c.flag ? signed_ : rejected)++;
            continue;
        }
        // A deadlock does not end the handling of the call: without an ERP text it is also among
        // the other errors.
        if (c.sqlState == QLatin1String("40P01"))
            ++deadlocks;
        const QRegularExpressionMatch m = erpText.match(c.text);
        if (m.hasMatch())
            ++refusals[m.captured(1) + QLatin1Char(' ') + m.captured(2).replace(digits, QStringLiteral("#"))];
        else if (unclear.size() < 5)
            unclear << c.sqlState + QLatin1Char(' ') + c.text.simplified();
    }
    int refused = 0;
    for (int n : refusals)
        refused += n;
    // What is left is each failure without an ERP text, so the five groups add up to the number of
    // calls.
    const int others = int(race.calls.size()) - signed_ - rejected - itemDecisions - refused;

    std::printf("%d sessions (%d APROVADOR, %d ADMIN) deciding the same %d orders (%d in company 1 with 2 signatures,"
                " %d in company 2 with 1)\n",
                sessions, (sessions + 1) / 2, sessions / 2, int(orders.size()), int(orders.size()) - companyTwo, companyTwo);
    std::printf("calls: %d in %.2f s, %.0f calls/s; per call median %.2f ms, p95 %.2f ms, max %.2f ms\n", int(race.calls.size()),
                race.seconds, race.calls.size() / race.seconds, percentile(times(race.calls), 0.5), percentile(times(race.calls), 0.95),
                percentile(times(race.calls), 1.0));
    std::printf("went through: %d signatures, %d rejections, %d item decisions\n", signed_, rejected, itemDecisions);
    std::printf("refused with the ERP's text: %d\n", refused);
    // QMap iterates in key order, so the refusals are listed by code and then by text.
    for (auto it = refusals.begin(); it != refusals.end(); ++it)
        std::printf("  %6d  ORA-%s\n", it.value(), qPrintable(it.key()));
    std::printf("other errors: %d%s\n", others, others ? " (first ones below)" : "");
    for (const QString &u : unclear)
        std::printf("  %s\n", qPrintable(u));
    std::printf("deadlocks: %d (goal 0)\n", deadlocks);
    std::printf("decisions lost: %d, doubled: %d, orders left inconsistent: %d (goal 0 each)\n", check.lost, check.doubled,
                check.inconsistent);
    for (const QString &s : check.samples)
        std::printf("  %s\n", qPrintable(s));
    std::printf("orders afterwards: %s\n", qPrintable(outcome));
    std::printf("one session, the same calls on a like set: %d calls in %.2f s; per call median %.2f ms\n", int(single.calls.size()),
                single.seconds, percentile(times(single.calls), 0.5));
    // Shows what contention costs a typical call: a median of 6 ms in the race against 2 ms alone
    // prints 3.00.
    std::printf("time ratio per call %.2f (median, %d sessions / 1 session)\n",
                percentile(times(race.calls), 0.5) / percentile(times(single.calls), 0.5), sessions);
    return 0;
}
