// The names the common routines write into a statement: what each grammar
// admits and what it refuses.
#include "platform/core/Error.h"
#include "platform/db/SqlIdentifier.h"

#include <QTest>

namespace {

enum Check { Name, Table, Columns };

bool accepts(Check check, const QString &text)
{
    switch (check) {
    case Name:
        return db::isQualifiedName(text);
    case Table:
        return db::isTableReference(text);
    case Columns:
        return db::isSelectList(text);
    }
    return false;
}

} // namespace

class SqlIdentifierTest : public QObject {
    Q_OBJECT
private slots:
    void grammar_data()
    {
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        auto row = [](Check check, const char *text, bool accepted) {
            const char *kind = check == Name ? "name" : check == Table ? "table" : "columns";
            const QString shown = QString::fromUtf8(text).replace(u'\n', QStringLiteral("\\n"));
            QTest::addRow("%s %s: %s", accepted ? "accepts" : "refuses", kind, qPrintable(shown))
                << int(check) << QString::fromUtf8(text) << accepted;
        };
        // Names: key columns, configuration columns, sequences.
        for (const char *ok : {"CODIGO_EMPRESA", "mascara_cpf", "Total_Itens_Nota", "E.CODIGO_ENTIDADE", "kavra.sq_preferencia_usuario",
                               "kavra_ven.entidade.codigo_entidade", "sys.user$", "_x1", "\"Nome Misto\"", "\"a\"\"b\"",
                               "kavra.\"Config\"", "descrição", "  UF  "})
            row(Name, ok, true);
        for (const char *bad : {"", " ", "1abc", "$x", "a b", "a.b.c.d", "a .b", "a. b", "a.", ".a", "a..b", "\"\"", "\"a",
                                "U&\"a\"", "a;", "a; drop table t", "a--", "a/**/", "a -- x", "(a)", "a = 1", "a or 1=1",
                                "'a'", "E'a'", "$$a$$", ":a", "$1", "a,b", "a(1)", "*", "select", "USER", "e.from",
                                "left", "a#b", "a\u00a0b", "a\vb"})
            row(Name, bad, false);

        // Tables, with an optional alias.
        for (const char *ok : {"KAVRA_FIS.EMPRESA", "KAVRA_VEN.ENTIDADE E", "KAVRA_FIS.V_CTE_UNIDADE_MEDIDA U",
                               "kavra_fin.cep\n  c", "kavra.\"Tabela\" \"T\"", " KAVRA_FIN.CIDADE "})
            row(Table, ok, true);
        for (const char *bad : {"", "KAVRA_VEN.ENTIDADE E F", "KAVRA_VEN.ENTIDADE AS E", "t, u", "t e.x", "t join u",
                                "t left", "t where", "t;", "(select 1) s", "t /* x */", "t -- x", "t e(a)", "only t",
                                "t\"", "t E'x'"})
            row(Table, bad, false);

        // Selected columns: every form the screens use, and nothing more.
        for (const char *ok : {"NOME_FANTASIA", "E.NOME", "U.DESCRICAO", "substr(nome,1,60)", "substr( nome , 1 , 60 )",
                               "CODIGO_EMPRESA, UF, RAMO_ATIVIDADE", "SEQUENCIAL_ESPECIE_TITULO,DESCRICAO",
                               "ID_ENTIDADE, RAZAO_SOCIAL, CGC, TIPO_PESSOA, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, "
                               "CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_CORRENTE",
                               "left(nome, 3)", "kavra.f(a.b, 2.5)", "sysdate()", "\"Nome\", x"})
            row(Columns, ok, true);
        for (const char *bad : {"", ",", "a,", ",a", "a,,b", "*", "e.*", "count(*)", "a b", "a as b", "a || b", "a + 1",
                                "substr(nome,1,60", "substr(nome,-1)", "substr(nome, 'x')", "f(g(x))", "f(select 1)",
                                "(select senha from t)", "1", "a; delete from t", "a -- x", "a /* x */", "a, :p",
                                "a, $1", "nvl(a, $$x$$)", "distinct a", "all", "left", "f(left)", "a)", "f((a))"})
            row(Columns, bad, false);
    }
    void grammar()
    {
        QFETCH(int, check);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(accepts(Check(check), text), accepted);
    }

    // A refused name stops with a text for the user that names it.
    void refusalMessages()
    {
        const QString bad = QStringLiteral("x; delete from t");
        struct Case {
            void (*check)(const QString &);
            QString message;
        };
        const Case cases[] = {
            {db::checkTableReference, QStringLiteral("Nome de tabela inválido: x; delete from t")},
            {db::checkSelectList, QStringLiteral("Lista de colunas inválida: x; delete from t")},
            {db::checkColumnName, QStringLiteral("Nome de coluna inválido: x; delete from t")},
        };
        for (const Case &c : cases) {
            try {
                c.check(bad);
                QFAIL("accepted");
            } catch (const core::Error &e) {
                QCOMPARE(e.message(), c.message);
            }
        }
        db::checkTableReference(QStringLiteral("KAVRA_VEN.ENTIDADE E"));
        db::checkSelectList(QStringLiteral("substr(nome,1,60)"));
        db::checkColumnName(QStringLiteral("E.CODIGO_ENTIDADE"));
    }
};

QTEST_APPLESS_MAIN(SqlIdentifierTest)
#include "tst_sql_identifier.moc"
