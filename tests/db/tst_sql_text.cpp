// Named parameters become positional ones; everything PostgreSQL reads as a
// literal, a quoted name, a comment, a cast, a named argument or an array
// slice is left as it is. A statement's own WHERE and ORDER BY are found
// outside all of these and outside parentheses, and its sort is replaced there.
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

    // Each statement: where its own WHERE starts (the text from there, empty
    // for none), its own sort list, the statement sorted by "F", and whether
    // it is whole.
    void clauses_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("sorted");
        QTest::addColumn<bool>("complete");
        auto row = [](const char *name, const char *sql, const char *where, const char *list, const char *sorted,
                      bool complete = true) {
            QTest::newRow(name) << QString::fromUtf8(sql) << QString::fromUtf8(where) << QString::fromUtf8(list)
                                << QString::fromUtf8(sorted) << complete;
        };
        row("plain", "select * from t where a = 1 order by b desc", "where a = 1 order by b desc", "b desc",
            "select * from t where a = 1 order by \"F\" ASC");
        row("neither clause", "select * from t", "", "", "select * from t order by \"F\" ASC");
        row("capitals", "SELECT * FROM T WHERE A = 1 ORDER BY A DESC", "WHERE A = 1 ORDER BY A DESC", "A DESC",
            "SELECT * FROM T WHERE A = 1 order by \"F\" ASC");
        row("scalar subquery in the select list",
            "select a, (select max(x) from u where u.k = t.k order by 1 limit 1) m from t where t.b > 0", "where t.b > 0", "",
            "select a, (select max(x) from u where u.k = t.k order by 1 limit 1) m from t where t.b > 0 order by \"F\" ASC");
        row("subquery in from", "select * from (select * from u where k = 1 order by k) x where x.a = 2",
            "where x.a = 2", "", "select * from (select * from u where k = 1 order by k) x where x.a = 2 order by \"F\" ASC");
        row("common table expression", "with x as (select * from u where a = 1 order by a) select * from x order by b", "",
            "b", "with x as (select * from u where a = 1 order by a) select * from x order by \"F\" ASC");
        row("window", "select a, row_number() over (order by b) from t where c = 1", "where c = 1", "",
            "select a, row_number() over (order by b) from t where c = 1 order by \"F\" ASC");
        row("marker comments", "select * from t\n/* Clausula WHERE */\nwhere a = 1\n/* Clausula ORDER BY */\norder by a desc\n",
            "where a = 1\n/* Clausula ORDER BY */\norder by a desc\n", "a desc",
            "select * from t\n/* Clausula WHERE */\nwhere a = 1\n/* Clausula ORDER BY */ order by \"F\" ASC");
        row("marker without a clause", "select * from t\n/* Clausula WHERE */\n/* Clausula ORDER BY */\n", "", "",
            "select * from t\n/* Clausula WHERE */\n/* Clausula ORDER BY */ order by \"F\" ASC");
        row("nested comment", "select * from t /* a /* order by x */ where */ where b = 1", "where b = 1", "",
            "select * from t /* a /* order by x */ where */ where b = 1 order by \"F\" ASC");
        row("line comment", "select * from t -- where a order by b\nwhere c = 1", "where c = 1", "",
            "select * from t -- where a order by b\nwhere c = 1 order by \"F\" ASC");
        row("ends in a line comment", "select * from t -- all", "", "", "select * from t -- all\n order by \"F\" ASC");
        row("literal holding where", "select 'where x order by y' as w from t", "", "",
            "select 'where x order by y' as w from t order by \"F\" ASC");
        row("escape string", "select E'it\\'s where' from t where a = 1", "where a = 1", "",
            "select E'it\\'s where' from t where a = 1 order by \"F\" ASC");
        row("dollar quote", "select $$ where $$ from t", "", "", "select $$ where $$ from t order by \"F\" ASC");
        row("quoted names", "select \"where\", \"order by\" from t order by \"where\"", "", "\"where\"",
            "select \"where\", \"order by\" from t order by \"F\" ASC");
        row("parameters named like key words", "select * from t where a = :order and b = :by", "where a = :order and b = :by",
            "", "select * from t where a = :order and b = :by order by \"F\" ASC");
        row("comment between order and by", "select * from t order /* x */ by a", "", "a", "select * from t order by \"F\" ASC");
        row("union", "select a from t where a > 1 union select a from u where a < 0 order by 1",
            "where a > 1 union select a from u where a < 0 order by 1", "1",
            "select a from t where a > 1 union select a from u where a < 0 order by \"F\" ASC");
        row("limit and offset stay", "select * from t order by a limit 10 offset 5", "", "a",
            "select * from t order by \"F\" ASC limit 10 offset 5");
        row("limit without a sort", "select * from t where a = 1 limit 10", "where a = 1 limit 10", "",
            "select * from t where a = 1 order by \"F\" ASC limit 10");
        row("fetch first", "select * from t order by a fetch first 5 rows only", "", "a",
            "select * from t order by \"F\" ASC fetch first 5 rows only");
        row("fetch as a column", "select fetch from t", "", "", "select fetch from t order by \"F\" ASC");
        row("for update", "select * from t where a = 1 for update", "where a = 1 for update", "",
            "select * from t where a = 1 order by \"F\" ASC for update");
        row("a sort made here", "select * from t order by \"F\" ASC /* ORDER ASC */", "", "\"F\" ASC /* ORDER ASC */",
            "select * from t order by \"F\" ASC");
        row("unclosed comment", "select * from t /* order by a", "", "", "select * from t /* order by a order by \"F\" ASC", false);
        row("unclosed parenthesis", "select (a from t where b", "", "", "select (a from t where b order by \"F\" ASC", false);
        row("unclosed literal", "select 'a from t where b", "", "", "select 'a from t where b order by \"F\" ASC", false);
    }
    void clauses()
    {
        QFETCH(QString, sql);
        QFETCH(QString, where);
        QFETCH(QString, list);
        QFETCH(QString, sorted);
        QFETCH(bool, complete);
        const db::SqlClauses c = db::findClauses(sql);
        QCOMPARE(c.where < 0 ? QString() : sql.mid(c.where), where);
        QCOMPARE(db::orderByList(sql), list);
        QCOMPARE(db::replaceOrderBy(sql, QStringLiteral("\"F\" ASC")), sorted);
        QCOMPARE(c.complete, complete);
    }

    // Where a marker comment stands, first and last; "-" for none.
    void markerComment_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("two at the top") << "select 1\n/* M */ x\n/* M */ y" << "/* M */ x\n/* M */ y" << "/* M */ y";
        QTest::newRow("inside parentheses") << "select * from (select 1 /* M */) s" << "-" << "-";
        QTest::newRow("inside a literal") << "select '/* M */'" << "-" << "-";
        QTest::newRow("inside another comment") << "select 1 /* a /* M */ b */" << "-" << "-";
        QTest::newRow("after a subquery") << "select * from (select 1) s /* M */" << "/* M */" << "/* M */";
        QTest::newRow("other text") << "select 1 /* M2 */" << "-" << "-";
    }
    void markerComment()
    {
        QFETCH(QString, sql);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const auto at = [&](bool last) {
            const qsizetype offset = db::findComment(sql, u"/* M */", last);
            return offset < 0 ? QStringLiteral("-") : sql.mid(offset);
        };
        QCOMPARE(at(false), first);
        QCOMPARE(at(true), last);
    }
};

QTEST_APPLESS_MAIN(SqlTextTest)
#include "tst_sql_text.moc"
