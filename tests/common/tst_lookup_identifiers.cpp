// The names the look-up routines write into their statements, on the real
// server: a refused one stops before anything is sent and leaves the caller's
// transaction as it was; every form the screens use still runs.
#include "TestDatabase.h"
#include "common/Comum.h"
#include "platform/core/Error.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/PgStatement.h"
#include "platform/db/TempQuery.h"

#include <QTest>

#include <functional>
#include <memory>

class LookupIdentifiersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<db::Database> m_dataBase;

    static void exec(const QString &sql)
    {
        db::TempQuery q(sql);
        q.execSql();
    }
    static QVariant value(const QString &sql)
    {
        db::TempQuery q(sql);
        q.open();
        return q.field(0).value();
    }

    // Runs call inside a transaction that already wrote a row, expects the
    // error message without a statement sent, then writes again and commits.
    void expectRefusedInTransaction(const std::function<void()> &call, const QString &message)
    {
        exec(QStringLiteral("create temporary table marca (n integer)"));
        m_dataBase->startTransaction();
        exec(QStringLiteral("insert into marca values (1)"));
        const quint64 sent = db::statementsExecuted();
        try {
            call();
            QFAIL("accepted");
        } catch (const db::DatabaseError &e) {
            QFAIL(qPrintable(QStringLiteral("reached the server: ") + e.message()));
        } catch (const core::Error &e) {
            QCOMPARE(e.message(), message);
        }
        QCOMPARE(db::statementsExecuted(), sent);
        QVERIFY(m_dataBase->inTransaction());
        exec(QStringLiteral("insert into marca values (2)"));
        m_dataBase->commit();
        QCOMPARE(value(QStringLiteral("select count(*) from marca")).toInt(), 2);
    }

private slots:
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        m_db->connect(QStringLiteral("APROVADOR"));
        m_dataBase = std::make_unique<db::Database>(db::dataBaseAlias());
        m_dataBase->adoptHandle(QStringLiteral("kavra_host"));
    }
    void cleanup()
    {
        m_dataBase.reset();
        m_db.reset();
    }

    void refusedNames_data()
    {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("message");
        const QString table = QStringLiteral("KAVRA_FIS.EMPRESA");
        const QString columns = QStringLiteral("NOME_FANTASIA");
        const QString key = QStringLiteral("CODIGO_EMPRESA");
        const QString badTable = QStringLiteral("KAVRA_FIS.EMPRESA; delete from kavra.preferencia_usuario");
        const QString subquery = QStringLiteral("(select rolname from pg_roles limit 1)");
        const QString badKey = QStringLiteral("CODIGO_EMPRESA = 0 or CODIGO_EMPRESA");
        QTest::newRow("value: table ends the statement")
            << "BuscaValor" << badTable << columns << key << QStringLiteral("Nome de tabela inválido: ") + badTable;
        QTest::newRow("value: table is a subquery")
            << "BuscaValor" << subquery + " E" << columns << key << QStringLiteral("Nome de tabela inválido: ") + subquery + " E";
        QTest::newRow("value: column is a subquery")
            << "BuscaValor" << table << subquery << key << QStringLiteral("Lista de colunas inválida: ") + subquery;
        QTest::newRow("value: column comments out the rest")
            << "BuscaValor" << table << "NOME_FANTASIA FROM pg_roles --" << key
            << QStringLiteral("Lista de colunas inválida: NOME_FANTASIA FROM pg_roles --");
        QTest::newRow("value: key column widens the condition")
            << "BuscaValor" << table << columns << badKey << QStringLiteral("Nome de coluna inválido: ") + badKey;
        QTest::newRow("record: table with a union")
            << "BuscaRegistro" << "KAVRA_FIS.EMPRESA union select 1" << columns << key
            << QStringLiteral("Nome de tabela inválido: KAVRA_FIS.EMPRESA union select 1");
        QTest::newRow("record: column literal") << "BuscaRegistro" << table << "UF, 'x'" << key
                                               << QStringLiteral("Lista de colunas inválida: UF, 'x'");
        QTest::newRow("record: key column with a comment")
            << "BuscaRegistro" << table << columns << "CODIGO_EMPRESA /*" << QStringLiteral("Nome de coluna inválido: CODIGO_EMPRESA /*");
        QTest::newRow("configuration: another table")
            << "LeConfiguracao" << QString() << "mascara_cpf from kavra.role_senha --" << QString()
            << QStringLiteral("Nome de coluna inválido: mascara_cpf from kavra.role_senha --");
        QTest::newRow("configuration: empty") << "LeConfiguracao" << QString() << QString() << QString()
                                              << QStringLiteral("Nome de coluna inválido: ");
    }
    void refusedNames()
    {
        QFETCH(QString, routine);
        QFETCH(QString, table);
        QFETCH(QString, columns);
        QFETCH(QString, key);
        QFETCH(QString, message);
        expectRefusedInTransaction(
            [&] {
                if (routine == QLatin1String("BuscaValor"))
                    BuscaValor(table, columns, key, QString(), 1);
                else if (routine == QLatin1String("BuscaRegistro"))
                    BuscaRegistro(table, columns, key, QString(), 1);
                else
                    LeConfiguracao(columns);
            },
            message);
    }

    // A malformed sequence name is a missing sequence; nothing is sent.
    void malformedSequence_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("statement end") << "kavra.sq_preferencia_usuario; delete from kavra.preferencia_usuario";
        QTest::newRow("quote") << "kavra.sq_preferencia_usuario'";
        QTest::newRow("blank inside") << "kavra.sq preferencia";
        QTest::newRow("call") << "nextval('kavra.sq_preferencia_usuario')";
        QTest::newRow("empty") << "  ";
    }
    void malformedSequence()
    {
        QFETCH(QString, name);
        expectRefusedInTransaction([&] { ProximoSequencial(name); },
                                   QStringLiteral("Sequence ") + name.trimmed() + QStringLiteral(" não existe!"));
    }

    // The forms the screens pass, on the server.
    void acceptedForms()
    {
        QCOMPARE(BuscaValor(QStringLiteral("KAVRA_FIS.EMPRESA E"), QStringLiteral("substr(E.RAZAO_SOCIAL,1,10)"),
                            QStringLiteral("E.CODIGO_EMPRESA"), QStringLiteral("E.UF = 'PR'"), 2)
                     .toString(),
                 QStringLiteral("Vale Verde"));
        QVERIFY(BuscaValor(QStringLiteral("KAVRA_FIS.EMPRESA E"), QStringLiteral("E.NOME_FANTASIA"), QStringLiteral("E.CODIGO_EMPRESA"),
                           QStringLiteral("E.UF = 'PR'"), 3)
                    .isNull());

        std::unique_ptr<db::Params> record =
            BuscaRegistro(QStringLiteral(" kavra_fis.\"empresa\" "), QStringLiteral("\"nome_fantasia\", left(uf, 1)"),
                          QStringLiteral("\"codigo_empresa\""), QString(), 3);
        QVERIFY(record);
        QCOMPARE(record->count(), 2);
        QCOMPARE((*record)[0].asString(), QStringLiteral("Vale Verde Pecuária"));
        QCOMPARE((*record)[1].asString(), QStringLiteral("M"));

        for (const QString &column : {QStringLiteral("MASCARA_CPF"), QStringLiteral("\"mascara_cpf\""),
                                      QStringLiteral("config_kavra.mascara_cpf")})
            QCOMPARE(LeConfiguracao(column).toString(), QStringLiteral("000.000.000-00;0;_"));

        const double first = ProximoSequencial(QStringLiteral("kavra.\"sq_preferencia_usuario\""));
        QCOMPARE(ProximoSequencial(QStringLiteral("KAVRA.SQ_PREFERENCIA_USUARIO")), first + 1);
    }
};

QTEST_GUILESS_MAIN(LookupIdentifiersTest)
#include "tst_lookup_identifiers.moc"
