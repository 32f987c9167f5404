// The ERP stand-in's routines and tables as the module's statements meet them:
// account tree, session-private accounting inconsistencies and the on-line
// accounting refusal, the change log, the role password and the approval
// routines' signatures. Plain Qt Sql on demo-user connections.
#include "ErpSql.h"
#include "TestDatabase.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <memory>

using namespace erpsql;

namespace {

// Runs the accounting, change-log, role and approval routines through plain Qt Sql and compares
// their results as text. Fixtures create extra tables, triggers and grants as administrator, then
// the statements under test go through user connections, either the default one or the two named
// here. A connection must be opened through the TestDatabase before QSqlDatabase::database() can
// look it up by name. Outcomes are read back by the session itself, by the other session, or by
// the administrator when rows of all sessions count.
const QString s1 = QStringLiteral("s1");
const QString s2 = QStringLiteral("s2");

// Spliced into statement texts because an object name cannot be bound as a value. Rows are
// inserted through this view, while the table behind it ends in _sessao.
const QString inconsistencias = QStringLiteral("kavra_fis.inconsistencia_contabilizacao");
// The date is formatted by the server, so the expected text does not depend on how Qt prints
// dates. The sort still uses the date column itself, and descricao_erro settles ties: both
// refusals of NF 500 share date and kind, and "Conta" comes before "Período".
const QString inconsistenciaColumns = QStringLiteral(
    "select codigo_empresa, to_char(data, 'DD/MM/YYYY'), chave, especie, documento, descricao_erro"
    " from kavra_fis.inconsistencia_contabilizacao order by data, especie, descricao_erro");

} // namespace

// QtTest runs init() and cleanup() around each data row, not just each test function. The fixtures
// create their tables without dropping them first, so they count on every new TestDatabase
// starting without those tables.
class ErpStandinTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

    // Two sessions of the same user: privacy is per session, not per user.
    void openTwoSessions()
    {
        // Qt keeps one connection per name, so two names give two server sessions even though the
        // user is the same. Tests fetch them again by name.
        m_db->connect(QStringLiteral("CADASTRO"), s1);
        m_db->connect(QStringLiteral("CADASTRO"), s2);
    }

    // Documents whose insert runs the on-line accounting check, and the
    // refusals the accounting holds for some of them.
    void prepareAccounting()
    {
        // The trigger looks problems up by company, kind and key before the row goes in. NF 500
        // exists for companies 1 and 2 with different problems, so a lookup that ignored the
        // company would mix them; company 1 has two problems for it, to show that all are listed.
        // The grant is needed because the tests insert as ordinary users.
        m_db->execAdmin(QStringLiteral(
            "insert into kavra_fis.ctb_online_pendencia (codigo_empresa, especie, chave, data, documento, descricao_erro) values"
            " (1, 'NF', 500, date '2025-03-05', 'NF 500', 'Conta contábil do fornecedor não parametrizada'),"
            " (1, 'NF', 500, date '2025-03-05', 'NF 500', 'Período contábil encerrado'),"
            " (1, 'NF', 501, date '2025-03-06', 'NF 501', 'Histórico padrão inexistente'),"
            " (2, 'NF', 500, date '2025-03-07', 'NF 500', 'Empresa 2 sem parâmetros');"
            "create table kavra_fis.teste_nota (codigo_empresa numeric(6), especie varchar(10), chave numeric(15),"
            " primary key (codigo_empresa, especie, chave));"
            "create function kavra_fis.teste_nota_ctb() returns trigger language plpgsql as $$"
            " begin perform kavra_fis.ctb_online_verifica(new.codigo_empresa, new.especie, new.chave); return new; end $$;"
            "create trigger teste_nota_ctb before insert on kavra_fis.teste_nota"
            " for each row execute function kavra_fis.teste_nota_ctb();"
            "grant all on kavra_fis.teste_nota to kavra_user"));
    }

    // Inserts a document in a transaction that the refusal aborts, then
    // rolls back as the module does; returns the error text.
    QString refusedInsert(const QString &connection, int empresa, int chave)
    {
        // An empty result means the insert was accepted, but it is rolled back in that case too,
        // so this helper leaves no document behind.
        QSqlDatabase db = QSqlDatabase::database(connection);
        db.transaction();
        QSqlQuery q = run(db, QStringLiteral("insert into kavra_fis.teste_nota values (?, 'NF', ?)"),
                          {QVariant(double(empresa)), QVariant(double(chave))});
        // Taken before the rollback, and as the server's own text without the driver's part,
        // because userMessage() hands it back to the database for translation.
        const QString text = q.lastError().isValid() ? q.lastError().databaseText() : QString();
        // After an error PostgreSQL rejects further statements until the transaction ends, so
        // without this the next query on the connection would fail. Rows written during the insert
        // go as well, which is why the inconsistencies have to be recorded by a separate call
        // afterwards.
        db.rollback();
        return text;
    }

    // Calls a routine without arguments on an open named connection, outside any explicit
    // transaction, so what it writes is committed at once. The error is printed here because the
    // callers' QVERIFY would show only the failed expression.
    static bool call(const QString &connection, const QString &routine)
    {
        QSqlQuery q = run(QSqlDatabase::database(connection), QStringLiteral("select ") + routine + QStringLiteral("()"));
        if (q.lastError().isValid())
            qWarning("%s: %s", qPrintable(routine), qPrintable(failure(q)));
        return !q.lastError().isValid();
    }

    // The registry-like table the change-log cases write, and a log that
    // holds their rows only (demo rows may have been logged on loading).
    void prepareLoggedTable()
    {
        // The order matters: Ana's row goes in before the trigger exists, so it is not logged and
        // the log starts empty. The trigger's first argument names the key column, and the one
        // with a minus sign names a column to leave out.
        m_db->execAdmin(QStringLiteral(
            "truncate kavra.parametro_log;"
            "create table kavra_ven.teste_cadastro (codigo numeric(6) primary key, nome varchar(40),"
            " limite numeric(12,2), nascimento date, senha_web varchar(20), user_password text, observacao text);"
            "insert into kavra_ven.teste_cadastro values (7, 'Ana', 100.50, date '1980-05-17', 'segredo', 'hash1', 'obs');"
            "create trigger teste_cadastro_log after insert or update or delete on kavra_ven.teste_cadastro"
            " for each row execute function kavra.registra_log('codigo', '-observacao');"
            "grant all on kavra_ven.teste_cadastro to kavra_user"));
    }

private slots:
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
    }
    // Runs after a failed test too. The named connections are closed before the TestDatabase
    // object is destroyed; this also happens for tests that never opened them, or that already
    // closed one.
    void cleanup()
    {
        TestDatabase::disconnect(s1);
        TestDatabase::disconnect(s2);
        m_db.reset();
    }

    // ---- chart of accounts

    void possuiFilhos_data()
    {
        // Keys are values of codigo_conta_contabil, not account numbers. Key 4 is the account with
        // number 1121, which possuiFilhosFollowsTheTree gives a child for a moment.
        QTest::addColumn<double>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("root synthetic account") << 1.0 << 1;
        QTest::newRow("inner synthetic account") << 3.0 << 1;
        QTest::newRow("last-level account") << 4.0 << 0;
        QTest::newRow("inactive last-level account") << 12.0 << 0;
        QTest::newRow("last level of another company") << 25.0 << 0;
        QTest::newRow("unknown key") << 999999.0 << 0;
    }
    void possuiFilhos()
    {
        QFETCH(double, key);
        QFETCH(int, expected);
        // Selecting from dual yields one row whatever the key, so an unknown account still has to
        // answer 0 instead of giving an empty result.
        QSqlQuery q = run(m_db->connect(), QStringLiteral("select pkg_conta_contabil.possui_filhos(?) from dual"), {key});
        EXEC_OK(q);
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), expected);
    }

    // The answer must follow the rows as they are now: 0, then 1 once account 500 is placed under
    // account 4, then 0 again after it is deleted. A result remembered by the session would fail
    // the second or third comparison.
    void possuiFilhosFollowsTheTree()
    {
        QSqlDatabase db = m_db->connect();
        const QString sql = QStringLiteral("select pkg_conta_contabil.possui_filhos(codigo_conta_contabil)"
                                           " from kavra_fis.conta_contabil where conta = ?");
        // Each call runs the query afresh on the same session, outside a transaction, so it sees
        // what the administrator has just committed. -1 means that account 1121 itself was not
        // found, as opposed to 0 for no children.
        auto children = [&] {
            QSqlQuery q = run(db, sql, {1121.0});
            return q.next() ? q.value(0).toInt() : -1;
        };
        QCOMPARE(children(), 0);
        m_db->execAdmin(QStringLiteral(
            "insert into kavra_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao,"
            " tipo_classificacao, codigo_conta_superior) values (500, 1, 11211, '1.1.2.001.01', 'SUBCONTA', 'A', 4)"));
        QCOMPARE(children(), 1);
        m_db->execAdmin(QStringLiteral("delete from kavra_fis.conta_contabil where codigo_conta_contabil = 500"));
        QCOMPARE(children(), 0);
    }

    // ---- accounting inconsistencies

    void inconsistenciesAreSessionPrivate_data()
    {
        QTest::addColumn<QString>("object");
        QTest::newRow("public view") << inconsistencias;
        QTest::newRow("base table") << QStringLiteral("kavra_fis.inconsistencia_contabilizacao_sessao");
    }
    // Inserts go through the view in both rows; only the object that is counted, deleted from and
    // updated changes. Access to the base table must therefore be as private as access to the
    // view.
    void inconsistenciesAreSessionPrivate()
    {
        QFETCH(QString, object);
        openTwoSessions();
        QSqlDatabase a = QSqlDatabase::database(s1);
        QSqlDatabase b = QSqlDatabase::database(s2);
        const QString insert = QStringLiteral("insert into ") + inconsistencias
                               + QStringLiteral(" (codigo_empresa, data, chave, especie, documento, descricao_erro)"
                                                " values (1, current_date, ?, 'NF', 'NF', 'erro')");
        EXEC_OK(run(a, insert, {1.0}));
        EXEC_OK(run(a, insert, {2.0}));
        EXEC_OK(run(b, insert, {3.0}));

        QCOMPARE(count(a, object), 2);
        QCOMPARE(count(b, object), 1);

        // There is no where clause on purpose: the statement aims at the whole object, yet it may
        // reach only the one row of session b.
        QSqlQuery del = run(b, QStringLiteral("delete from ") + object);
        EXEC_OK(del);
        QCOMPARE(del.numRowsAffected(), 1);
        QCOMPARE(count(a, object), 2);

        // Session b has no rows left, so this must run without error and touch nothing, although
        // the two rows of session a are still stored. The next query confirms that their text is
        // unchanged.
        QSqlQuery upd = run(b, QStringLiteral("update ") + object + QStringLiteral(" set descricao_erro = 'alterado'"));
        EXEC_OK(upd);
        QCOMPARE(upd.numRowsAffected(), 0);
        QCOMPARE(rows(run(a, QStringLiteral("select distinct descricao_erro from ") + inconsistencias)),
                 QStringList{QStringLiteral("erro")});

        // The administrator sees the rows of all sessions: 3 inserted less the 1 deleted by b
        // leaves 2. This shows that privacy comes from filtering a shared table and that b's row
        // is really gone.
        QCOMPARE(m_db->valueAdmin(QStringLiteral("select count(*) from kavra_fis.inconsistencia_contabilizacao_sessao")).toInt(), 2);
    }

    void noSessionWritesIntoAnother()
    {
        openTwoSessions();
        QSqlDatabase a = QSqlDatabase::database(s1);
        QSqlDatabase b = QSqlDatabase::database(s2);
        // The server process id of session a serves as the session value that b tries to write
        // under. The insert must raise an error, and a must still see nothing.
        QSqlQuery pid = run(a, QStringLiteral("select pg_backend_pid()"));
        QVERIFY(pid.next());
        QSqlQuery q = run(b, QStringLiteral("insert into kavra_fis.inconsistencia_contabilizacao_sessao"
                                            " (sessao, codigo_empresa, descricao_erro) values (?, 1, 'intruso')"),
                          {pid.value(0)});
        QVERIFY(q.lastError().isValid());
        QCOMPARE(count(a, inconsistencias), 0);
    }

    void refusedOperationListsItsInconsistencies()
    {
        prepareAccounting();
        m_db->connect(QStringLiteral("CADASTRO"), s1);
        m_db->connect(QStringLiteral("APROVADOR"), s2);
        QSqlDatabase a = QSqlDatabase::database(s1);
        QSqlDatabase b = QSqlDatabase::database(s2);

        const QString refusal = refusedInsert(s1, 1, 500);
        QVERIFY2(refusal.contains(QStringLiteral("CTB_ONLINE")), qPrintable(refusal));
        // The translated text must not be a raw code. userMessage() answers "ORA-no answer" when
        // its query returns no row, so a failing translation trips this check as well.
        QVERIFY(!userMessage(a, refusal).startsWith(QStringLiteral("ORA-")));
        QCOMPARE(m_db->valueAdmin(QStringLiteral("select count(*) from kavra_fis.teste_nota")).toInt(), 0);
        // Another session is refused meanwhile, for another document.
        QVERIFY(refusedInsert(s2, 1, 501).contains(QStringLiteral("CTB_ONLINE")));

        // A refusal alone lists nothing. The rows appear only once grava_inconsistencia is called
        // on the same session after the rollback.
        QCOMPARE(count(a, inconsistencias), 0);
        QVERIFY(call(s1, QStringLiteral("pkg_inconsistencia_contabil.grava_inconsistencia")));
        const QStringList expected{
            QStringLiteral("1|05/03/2025|500|NF|NF 500|Conta contábil do fornecedor não parametrizada"),
            QStringLiteral("1|05/03/2025|500|NF|NF 500|Período contábil encerrado")};
        QCOMPARE(rows(run(a, inconsistenciaColumns)), expected);
        // Session b has been refused too, but has not recorded yet, so it sees neither its own
        // problem nor those of a.
        QCOMPARE(count(b, inconsistencias), 0);

        QVERIFY(call(s2, QStringLiteral("pkg_inconsistencia_contabil.grava_inconsistencia")));
        QCOMPARE(rows(run(b, inconsistenciaColumns)),
                 QStringList{QStringLiteral("1|06/03/2025|501|NF|NF 501|Histórico padrão inexistente")});
        QCOMPARE(rows(run(a, inconsistenciaColumns)), expected);

        // The error handler's clean-up.
        QVERIFY(call(s1, QStringLiteral("pkg_inconsistencia_contabil.zera_inconsistencia")));
        // The delete follows the routine as a second step and must succeed even if no rows are
        // left. Session b keeps its one row through both.
        EXEC_OK(run(a, QStringLiteral("delete from ") + inconsistencias));
        QCOMPARE(count(a, inconsistencias), 0);
        QCOMPARE(count(b, inconsistencias), 1);

        // Cleared means forgotten: recording again finds nothing.
        QVERIFY(call(s1, QStringLiteral("pkg_inconsistencia_contabil.grava_inconsistencia")));
        QCOMPARE(count(a, inconsistencias), 0);

        // A document without pending problems goes through.
        EXEC_OK(run(a, QStringLiteral("insert into kavra_fis.teste_nota values (1, 'NF', 502)")));
        QCOMPARE(m_db->valueAdmin(QStringLiteral("select count(*) from kavra_fis.teste_nota")).toInt(), 1);
    }

    // Two refusals in a row, then one recording: only the single problem of company 2 may appear.
    // If refusals piled up, the list would have three rows, the two of company 1 included.
    void lastRefusalIsTheOneRecorded()
    {
        prepareAccounting();
        m_db->connect(QStringLiteral("CADASTRO"), s1);
        QVERIFY(refusedInsert(s1, 1, 500).contains(QStringLiteral("CTB_ONLINE")));
        QVERIFY(refusedInsert(s1, 2, 500).contains(QStringLiteral("CTB_ONLINE")));
        QVERIFY(call(s1, QStringLiteral("pkg_inconsistencia_contabil.grava_inconsistencia")));
        QCOMPARE(rows(run(QSqlDatabase::database(s1), inconsistenciaColumns)),
                 QStringList{QStringLiteral("2|07/03/2025|500|NF|NF 500|Empresa 2 sem parâmetros")});
    }

    void rowsOfEndedSessionsAreDropped()
    {
        openTwoSessions();
        QSqlQuery q = run(QSqlDatabase::database(s2), QStringLiteral("insert into ") + inconsistencias
                                                          + QStringLiteral(" (codigo_empresa, descricao_erro) values (1, 'antiga')"));
        EXEC_OK(q);
        // The inserted row was committed at once, so it outlives its session and stays in the
        // table until something removes it.
        TestDatabase::disconnect(s2);
        // The backend ends a moment after the client closes.
        // Only this database's sessions: other tests run as the same user at the same time.
        QTRY_COMPARE(m_db->valueAdmin(QStringLiteral("select count(*) from pg_stat_activity where usename = 'CADASTRO'"
                                                     " and datname = current_database()")).toInt(),
                     1);
        // Session s1 was never refused, so it has nothing of its own to record. The call is made
        // for its side effect of dropping rows of ended sessions, and the administrator's count
        // must then be 0. The wait above expects exactly one CADASTRO session, so opening another
        // one in this test would make it time out.
        QVERIFY(call(s1, QStringLiteral("pkg_inconsistencia_contabil.grava_inconsistencia")));
        QCOMPARE(m_db->valueAdmin(QStringLiteral("select count(*) from kavra_fis.inconsistencia_contabilizacao_sessao")).toInt(), 0);
    }

    // ---- change log

    void changeLog_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("expected"); // "FIELD|old|new"

        // Assigning a column its own value does not count as a change, so nascimento is missing.
        // Values appear as the column stores them: 200 in a numeric(12,2) is logged as 200.00.
        QTest::newRow("two fields changed")
            << "update kavra_ven.teste_cadastro set nome = 'Bia', limite = 200, nascimento = nascimento where codigo = 7"
            << "7" << QStringList{"NOME|Ana|Bia", "LIMITE|100.50|200.00"};
        QTest::newRow("nothing changed")
            << "update kavra_ven.teste_cadastro set nome = 'Ana' where codigo = 7" << "" << QStringList{};
        // The trigger names only observacao as left out, so the absence of both password columns
        // is the log routine's own doing.
        QTest::newRow("password columns only")
            << "update kavra_ven.teste_cadastro set senha_web = 'outra', user_password = 'hash2' where codigo = 7"
            << "" << QStringList{};
        QTest::newRow("password beside a field")
            << "update kavra_ven.teste_cadastro set senha_web = 'outra', nome = 'Caio' where codigo = 7"
            << "7" << QStringList{"NOME|Ana|Caio"};
        QTest::newRow("column left out by the trigger")
            << "update kavra_ven.teste_cadastro set observacao = 'nova' where codigo = 7" << "" << QStringList{};
        QTest::newRow("date in Brazilian form")
            << "update kavra_ven.teste_cadastro set nascimento = date '1981-06-18' where codigo = 7"
            << "7" << QStringList{"NASCIMENTO|17/05/1980|18/06/1981"};
        QTest::newRow("value cleared")
            << "update kavra_ven.teste_cadastro set limite = null where codigo = 7" << "7" << QStringList{"LIMITE|100.50|null"};
        // An update is logged under the new key, here 9, while the old one survives as the
        // previous value of the CODIGO field.
        QTest::newRow("key changed")
            << "update kavra_ven.teste_cadastro set codigo = 9 where codigo = 7" << "9" << QStringList{"CODIGO|7|9"};
        // Null columns give no row, so limite and nascimento are missing, and the password columns
        // and observacao stay out as they do on update. Only 2 of the 7 columns are logged.
        QTest::newRow("insert logs the filled fields")
            << "insert into kavra_ven.teste_cadastro values (8, 'Davi', null, null, 's', 'p', 'o')"
            << "8" << QStringList{"CODIGO|null|8", "NOME|null|Davi"};
        QTest::newRow("delete logs the filled fields")
            << "delete from kavra_ven.teste_cadastro where codigo = 7"
            << "7" << QStringList{"CODIGO|7|null", "NOME|Ana|null", "LIMITE|100.50|null", "NASCIMENTO|17/05/1980|null"};
    }
    void changeLog()
    {
        QFETCH(QString, statement);
        QFETCH(QString, key);
        QFETCH(QStringList, expected);
        prepareLoggedTable();
        QSqlDatabase db = m_db->connect(QStringLiteral("CADASTRO"));
        EXEC_OK(run(db, statement));

        // Sorting by id gives the order in which the fields were logged, which the expected lists
        // write in the table's column order.
        QSqlQuery q = run(db, QStringLiteral(
            "select nome_campo, valor_anterior, valor_atual from kavra.parametro_log order by id_parametro_log"));
        EXEC_OK(q);
        QCOMPARE(rows(q), expected);
        if (expected.isEmpty())
            return;
        // Rows of one statement must share user, table and key, so distinct folds them into one
        // line. The time is checked only as being within 60 seconds of the server's clock, since
        // an exact value cannot be predicted. With nothing logged there would be no line at all,
        // hence the early return above.
        QCOMPARE(rows(run(db, QStringLiteral(
                     "select distinct usuario, nome_tabela, chave_tabela,"
                     " abs(extract(epoch from data_alteracao - localtimestamp)) < 60 from kavra.parametro_log"))),
                 QStringList{QStringLiteral("CADASTRO|KAVRA_VEN.TESTE_CADASTRO|") + key + QStringLiteral("|true")});
    }

    void changeLogKeyDefaultsToThePrimaryKey()
    {
        // The trigger gets no arguments here, so the key must come from the primary key: its
        // columns in order, joined by a semicolon, 3 and 5 giving "3;5".
        m_db->execAdmin(QStringLiteral(
            "create table kavra_fin.teste_lista (codigo_cliente numeric(6), sequencia numeric(3), descricao varchar(20),"
            " primary key (codigo_cliente, sequencia));"
            "create trigger teste_lista_log after insert or update or delete on kavra_fin.teste_lista"
            " for each row execute function kavra.registra_log();"
            "grant all on kavra_fin.teste_lista to kavra_user"));
        QSqlDatabase db = m_db->connect(QStringLiteral("CADASTRO"));
        EXEC_OK(run(db, QStringLiteral("insert into kavra_fin.teste_lista values (3, 5, 'x')")));
        EXEC_OK(run(db, QStringLiteral("update kavra_fin.teste_lista set descricao = 'y'")));
        // This log was not emptied first and the insert has written to it too, so only the newest
        // row, the one from the update, is compared.
        QCOMPARE(rows(run(db, QStringLiteral("select nome_tabela, chave_tabela, nome_campo, valor_atual"
                                             " from kavra.parametro_log order by id_parametro_log desc limit 1"))),
                 QStringList{QStringLiteral("KAVRA_FIN.TESTE_LISTA|3;5|DESCRICAO|y")});
    }

    void usersCannotWriteTheLog_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<bool>("refused"); // else it silently touches nothing (row security)
        QTest::newRow("insert") << "insert into kavra.parametro_log (data_alteracao, usuario, nome_tabela, nome_campo,"
                                   " valor_atual) values (localtimestamp, 'CADASTRO', 'KAVRA_FIN.CLIENTE', 'NOME', 'falso')"
                                << true;
        QTest::newRow("update") << "update kavra.parametro_log set valor_atual = 'falso'" << true;
        QTest::newRow("delete") << "delete from kavra.parametro_log" << true;
        QTest::newRow("truncate") << "truncate kavra.parametro_log" << true;
    }
    void usersCannotWriteTheLog()
    {
        QFETCH(QString, statement);
        QFETCH(bool, refused);
        prepareLoggedTable();
        QSqlDatabase db = m_db->connect(QStringLiteral("CADASTRO"));
        // The user's own update makes the trigger write one log row, which shows that logging
        // works for someone who may not write the log directly. It also gives the update, delete
        // and truncate cases a row to damage.
        EXEC_OK(run(db, QStringLiteral("update kavra_ven.teste_cadastro set nome = 'Bia'")));
        const QStringList before = rows(run(db, QStringLiteral("select * from kavra.parametro_log")));
        QCOMPARE(before.size(), 1);

        QSqlQuery q = run(db, statement);
        QCOMPARE(q.lastError().isValid(), refused);
        if (!refused)
            QCOMPARE(q.numRowsAffected(), 0);
        // The refused statement ran outside a transaction, so the same connection can still read.
        // All columns are compared, not just the number of rows.
        QCOMPARE(rows(run(db, QStringLiteral("select * from kavra.parametro_log"))), before);
    }

    // ---- role password

    void habilitaRole_data()
    {
        const QString password = TestDatabase::demoSetting(QStringLiteral("kavra_user_role_password"));
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("error"); // empty: enabled
        QTest::newRow("right password") << "KAVRA_USER" << password << "";
        QTest::newRow("role name in small letters") << "kavra_user" << password << "";
        QTest::newRow("wrong password") << "KAVRA_USER" << "errada" << "ORA-01979";
        // This row needs a demo password with at least one capital letter; otherwise the lowered
        // text would equal the right password and be accepted.
        QTest::newRow("password in other letters") << "KAVRA_USER" << password.toLower() << "ORA-01979";
        QTest::newRow("no password") << "KAVRA_USER" << "" << "ORA-01979";
        QTest::newRow("unknown role") << "KAVRA_INEXISTENTE" << password << "ORA-01924";
    }
    void habilitaRole()
    {
        QFETCH(QString, role);
        QFETCH(QString, password);
        QFETCH(QString, error);
        // An empty setting would make the "right password" and "no password" rows pass the same
        // value while expecting opposite results.
        QVERIFY(!TestDatabase::demoSetting(QStringLiteral("kavra_user_role_password")).isEmpty());
        QSqlDatabase db = m_db->connect(QStringLiteral("CADASTRO"));
        QSqlQuery q = run(db, QStringLiteral("select kavra.habilita_role(?, ?)"), {role, password});
        if (error.isEmpty()) {
            EXEC_OK(q);
        } else {
            QVERIFY(q.lastError().isValid());
            QVERIFY2(q.lastError().databaseText().contains(error + QStringLiteral(": ")), qPrintable(failure(q)));
            // The error must not echo the password that was tried. The empty one is exempt because
            // every string contains the empty string.
            QVERIFY(!q.lastError().databaseText().contains(password) || password.isEmpty());
        }
        // Asked on the same connection because the setting belongs to the session. The second
        // argument of current_setting gives null instead of an error when it was never set, so a
        // refused call reads as an empty text and a successful one as S.
        QCOMPARE(rows(run(db, QStringLiteral("select user, coalesce(current_setting('kavra.role_kavra_user', true), '')"))),
                 QStringList{QStringLiteral("CADASTRO|") + (error.isEmpty() ? QStringLiteral("S") : QString())});
    }

    void rolePasswordIsKeptHashedAndHidden()
    {
        const QString password = TestDatabase::demoSetting(QStringLiteral("kavra_user_role_password"));
        QSqlDatabase db = m_db->connect(QStringLiteral("CADASTRO"));
        // count() returns -1 when the query fails and 0 when it runs without finding rows, so
        // either way of hiding the table passes.
        QVERIFY(count(db, QStringLiteral("kavra.role_senha")) <= 0); // refused, or no row visible
        const QString hash = m_db->valueAdmin(QStringLiteral("select senha_hash from kavra.role_senha where role = 'kavra_user'")).toString();
        // Bcrypt hashes start with "$2", so a password stored as plain text or under another
        // scheme would normally fail here.
        QVERIFY(hash.startsWith(QStringLiteral("$2")));
        QVERIFY(!hash.contains(password));
    }

    // ---- approval routines and the small registers

    void approvalRoutines_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("signature");
        // The placeholders have names, but run() binds by position, so the values must follow the
        // order in which the names appear in the statement.
        QTest::newRow("order") << "select kavra_mat.aprova_ordem_compra(:ano, :numero, :usuario, :flag, :empresa)"
                               << QVariantList{2025.0, 123.0, QStringLiteral("APROVADOR"), 1.0, 1.0}
                               << "aprova_ordem_compra(ano numeric, numero numeric, usuario text, flag numeric, empresa numeric)";
        QTest::newRow("item") << "select kavra_mat.aprova_item_compra(:ano, :numero, :codigo_material, :usuario, :flag)"
                              << QVariantList{2025.0, 123.0, 4567.0, QStringLiteral("APROVADOR"), 0.0}
                              << "aprova_item_compra(ano numeric, numero numeric, codigo_material numeric, usuario text, flag numeric)";
    }
    void approvalRoutines()
    {
        QFETCH(QString, statement);
        QFETCH(QVariantList, values);
        QFETCH(QString, signature);
        QSqlDatabase db = m_db->connect(QStringLiteral("APROVADOR"));
        // The catalogue must hold exactly this routine, with these argument names and types in
        // this order. The name is cut from the signature at the opening bracket, and a second
        // overload would add a row and fail the comparison.
        QCOMPARE(rows(run(db, QStringLiteral("select p.proname || '(' || pg_get_function_identity_arguments(p.oid) || ')'"
                                             " from pg_proc p join pg_namespace n on n.oid = p.pronamespace"
                                             " where n.nspname = 'kavra_mat' and p.proname = ?"),
                          {signature.section(QLatin1Char('('), 0, 0)})),
                 QStringList{signature});

        // Both success and refusal are accepted, since the check is about the call and not the
        // order's state. A missing function or a wrong argument type gives an error without an
        // ORA-20nnn code and so fails.
        QSqlQuery q = run(db, statement, values);
        if (q.lastError().isValid()) {
            // Refusals come from the routine itself, in the form the error text function turns into the user's text.
            const QString text = q.lastError().databaseText();
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("ORA-20[0-9]{3}: "))), qPrintable(text));
            QVERIFY(!userMessage(db, text).startsWith(QStringLiteral("ORA-")));
        }
    }

    void commonRoutineStatements_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<double>("key");
        QTest::addColumn<QString>("expected");
        // The mixed case works because PostgreSQL folds unquoted names to small letters.
        const QString categoria = QStringLiteral(
            "Select Ativa from KAVRA_VEN.CATEGORIA_PEDIDO where sequencial_categoria_pedido = :sequencial_categoria_pedido");
        const QString layout = QStringLiteral("SELECT ativo FROM kavra_ven.layout_exp WHERE id_layout_exp = :id_layout_exp");
        QTest::newRow("active category") << categoria << 1.0 << "1";
        QTest::newRow("inactive category") << categoria << 4.0 << "0";
        QTest::newRow("unknown category") << categoria << 999.0 << "";
        QTest::newRow("active layout") << layout << 1.0 << "1";
        QTest::newRow("inactive layout") << layout << 3.0 << "0";
        QTest::newRow("unknown layout") << layout << 999.0 << "";
    }
    void commonRoutineStatements()
    {
        QFETCH(QString, statement);
        QFETCH(double, key);
        QFETCH(QString, expected);
        QSqlQuery q = run(m_db->connect(), statement, {key});
        EXEC_OK(q);
        // Joining turns no row into an empty text and a single row into its value. A null flag
        // would read "null", so it cannot pass for an unknown key.
        QCOMPARE(rows(q).join(QString()), expected);
    }
};

// Only a QCoreApplication is created, which is enough for the Qt Sql drivers and the polling wait,
// so the test runs without a display.
QTEST_GUILESS_MAIN(ErpStandinTest)
#include "tst_erp_standin.moc"
