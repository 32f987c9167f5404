// Named parameters become positional ones; everything PostgreSQL reads as a
// literal, a quoted name, a comment, a cast, a named argument or an array
// slice is left as it is.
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
        auto row = [](const char *name, const char *sql, const char *text, const QStringList &names) {
            QTest::newRow(name) << QString::fromUtf8(sql) << QString::fromUtf8(text) << names;
        };
        row("plain", "select * from t where a = :a and b = :B", "select * from t where a = $1 and b = $2", {"a", "B"});
        row("repeated, any case", "select :x + :X, :y, :x", "select $1 + $1, $2, $1", {"x", "y"});
        row("numbered", "where k = :1", "where k = $1", {"1"});
        row("numbered, two digits and a name", "where k = :12 and j = :1a", "where k = $1 and j = $2", {"12", "1a"});
        row("old value", "update t set k = :k where k = :OLD_k", "update t set k = $1 where k = $2", {"k", "OLD_k"});
        row("name with $ and #", "where a = :a$b and c = :c#1", "where a = $1 and c = $2", {"a$b", "c#1"});
        row("at the end", "where a=:a", "where a=$1", {"a"});
        row("lone colon", "select ':' || : from t", "select ':' || : from t", {});

        // Literals.
        row("standard string, doubled quote", "select ':nao', 'it''s :no' from t where c = :c",
            "select ':nao', 'it''s :no' from t where c = $1", {"c"});
        row("backslash ends a standard string", R"(select 'a\' , :p)", R"(select 'a\' , $1)", {"p"});
        row("escape string", R"(select E'it\'s :y', :z)", R"(select E'it\'s :y', $1)", {"z"});
        row("escape string, small e and doubled quote", R"(select e'a\\', e'b'':c', :d)", R"(select e'a\\', e'b'':c', $1)",
            {"d"});
        row("escape string, backslash at the end", R"(select E'\\' || :q)", R"(select E'\\' || $1)", {"q"});
        row("unicode string", "select U&'d\\0061t:a', u&'x''y:z', :w", "select U&'d\\0061t:a', u&'x''y:z', $1", {"w"});
        row("bit, hex and national strings", "select B'1:0', x':f', N':n', :v", "select B'1:0', x':f', N':n', $1", {"v"});
        row("name ending in e is no prefix", R"(select nome'\' , :p)", R"(select nome'\' , $1)", {"p"});
        row("dollar quote", "select $$ :x ' \" -- $$, :y", "select $$ :x ' \" -- $$, $1", {"y"});
        row("tagged dollar quote", "do $body$ begin :x; $$ :y $$; end $body$; select :z",
            "do $body$ begin :x; $$ :y $$; end $body$; select $1", {"z"});
        row("tag is case-sensitive", "select $a$ :x $A$ :y $a$, :z", "select $a$ :x $A$ :y $a$, $1", {"z"});
        row("positional marker is no dollar quote", "select $1, :a, $1", "select $1, $1, $1", {"a"});
        row("name holding $ is no dollar quote", "select sys.user$, x$y$ , :p, $$:q$$", "select sys.user$, x$y$ , $1, $$:q$$",
            {"p"});
        row("unclosed dollar quote", "select $t$ :x", "select $t$ :x", {});

        // Quoted names.
        row("quoted name", "select \":x\", \"a\"\":b\" from t where c = :c", "select \":x\", \"a\"\":b\" from t where c = $1",
            {"c"});
        row("unicode quoted name", "select U&\"d\\0061t:a\" from t where c = :c", "select U&\"d\\0061t:a\" from t where c = $1",
            {"c"});

        // Casts and named arguments.
        row("cast", "select a::text from t where b = :b", "select a::text from t where b = $1", {"b"});
        row("cast with precision", "select x::numeric(12,2), :p::numeric(12,2)", "select x::numeric(12,2), $1::numeric(12,2)",
            {"p"});
        row("cast of a slice", "select arr[1:2]::text", "select arr[1:2]::text", {});
        row("named argument :=", "select f(a := :a, b := 1)", "select f(a := $1, b := 1)", {"a"});
        row("named argument =>", "select f(a => :a, b=>:b)", "select f(a => $1, b=>$2)", {"a", "b"});

        // Array subscripts and slices.
        row("slice of numbers", "select arr[1:2], arr[ 1 : 2 ]", "select arr[1:2], arr[ 1 : 2 ]", {});
        row("slice of names", "select arr[lo:hi] from t where k = :k", "select arr[lo:hi] from t where k = $1", {"k"});
        row("slice after a call or subscript", "select arr[f(x):n], m[i][j:k]", "select arr[f(x):n], m[i][j:k]", {});
        row("open slice", "select arr[lo:], arr[:]", "select arr[lo:], arr[:]", {});
        row("parameter as subscript", "select arr[:i], arr[ :i ]", "select arr[$1], arr[ $1 ]", {"i"});
        row("parameter as lower bound", "select arr[:lo:hi]", "select arr[$1:hi]", {"lo"});
        row("parameters on both sides", "select arr[:lo : (:hi)]", "select arr[$1 : ($2)]", {"lo", "hi"});
        row("parameter after an operator", "select arr[n + :d], arr[lo: :hi]", "select arr[n + $1], arr[lo: $2]", {"d", "hi"});
        row("array constructor", "select array[:a, :b]", "select array[$1, $2]", {"a", "b"});
        row("subquery in a subscript", "select arr[(select n from t where k = :k)]",
            "select arr[(select n from t where k = $1)]", {"k"});
        row("after the brackets", "select arr[i] from t where a = :a", "select arr[i] from t where a = $1", {"a"});

        // Comments.
        row("comments", "select /* :a */ 1 -- :b\nfrom t where d = :d", "select /* :a */ 1 -- :b\nfrom t where d = $1", {"d"});
        row("nested block comment", "select /* a /* b */ :c */ :d", "select /* a /* b */ :c */ $1", {"d"});
        row("line comment inside a block comment", "/* -- */ :a", "/* -- */ $1", {"a"});
        row("block comment inside a line comment", "-- /*\n:a", "-- /*\n$1", {"a"});
        row("line comment ends at a carriage return", "select 1 -- x\r:a", "select 1 -- x\r$1", {"a"});
        row("unclosed block comment", "select 1 /* :a /* */", "select 1 /* :a /* */", {});
        row("marker", "SELECT /*PRG #1478*/ * FROM t\n/* Clausula WHERE */\nWHERE a = :a",
            "SELECT /*PRG #1478*/ * FROM t\n/* Clausula WHERE */\nWHERE a = $1", {"a"});
        row("minus and slash are no comments", "select 1 - :a / :b", "select 1 - $1 / $2", {"a", "b"});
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
        QTest::newRow("nested") << "/* a /* b */ delete from t */" << true;
        QTest::newRow("after a nested comment") << "/* a /* b */ c */ delete from t" << false;
        QTest::newRow("statement") << "/* x */ delete from t" << false;
        QTest::newRow("literal") << "'x'" << false;
        QTest::newRow("dollar quote") << "$$ -- $$" << false;
        QTest::newRow("parameter") << ":a" << false;
        QTest::newRow("non-breaking space is no blank") << "\u00a0" << false;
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
