// Named parameters become positional ones without touching literals, quoted
// names, comments or casts.
#include "platform/db/SqlText.h"

#include <QTest>

class SqlTextTest : public QObject {
    Q_OBJECT
private slots:
    void toPositional_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("plain") << "select * from t where a = :a and b = :B" << "select * from t where a = $1 and b = $2"
                               << QStringList{"a", "B"};
        QTest::newRow("repeated, any case") << "select :x + :X, :y, :x" << "select $1 + $1, $2, $1" << QStringList{"x", "y"};
        QTest::newRow("numbered") << "where k = :1" << "where k = $1" << QStringList{"1"};
        QTest::newRow("cast") << "select a::text from t where b = :b" << "select a::text from t where b = $1"
                              << QStringList{"b"};
        QTest::newRow("literal") << "select ':nao', 'it''s :no' from t where c = :c"
                                 << "select ':nao', 'it''s :no' from t where c = $1" << QStringList{"c"};
        QTest::newRow("quoted name") << "select \":x\" from t" << "select \":x\" from t" << QStringList{};
        QTest::newRow("comments") << "select /* :a */ 1 -- :b\nfrom t where d = :d" << "select /* :a */ 1 -- :b\nfrom t where d = $1"
                                  << QStringList{"d"};
        QTest::newRow("old value") << "update t set k = :k where k = :OLD_k" << "update t set k = $1 where k = $2"
                                   << QStringList{"k", "OLD_k"};
        QTest::newRow("marker") << "SELECT /*PRG #1478*/ * FROM t\n/* Clausula WHERE */\nWHERE a = :a"
                                << "SELECT /*PRG #1478*/ * FROM t\n/* Clausula WHERE */\nWHERE a = $1" << QStringList{"a"};
    }
    void toPositional()
    {
        QFETCH(QString, sql);
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        const db::PositionalSql p = db::toPositional(sql);
        QCOMPARE(p.text, text);
        QCOMPARE(p.names, names);
    }

    void onlyComment_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("onlyComment");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("block") << "  /* nada a fazer */ " << true;
        QTest::newRow("line") << "-- nada\n  " << true;
        QTest::newRow("statement") << "/* x */ delete from t" << false;
        QTest::newRow("literal") << "'x'" << false;
    }
    void onlyComment()
    {
        QFETCH(QString, sql);
        QFETCH(bool, onlyComment);
        QCOMPARE(db::isOnlyComment(sql), onlyComment);
    }
};

QTEST_APPLESS_MAIN(SqlTextTest)
#include "tst_sql_text.moc"
