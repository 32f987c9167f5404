// The supplier role's objects in the ERP stand-in, as the supplier screens
// meet them through the dataset layer (as the clerk CADASTRO): refusals they
// recognise by name, the block history's defaults, the routines that link
// families and groups and make a supplier's analytic account, and the demo
// cases the screens tell apart.
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/TempQuery.h"

#include <QTest>

using namespace db;

namespace {

// The statement's refusal as "SQLSTATE constraint", or the "ORA-20nnn" code
// of a routine's own refusal; "" when it ran.
QString refusal(const QString &sql)
{
    // Only a DatabaseError becomes text here. Anything else thrown passes through to the calling
    // test.
    try {
        TempQuery(sql).execSql();
    } catch (const DatabaseError &e) {
        const int ora = e.message().indexOf(QLatin1String("ORA-20"));
        // indexOf gives -1 when the text holds no such code. Nine characters from the match are
        // the whole code: "ORA-20204: ..." gives "ORA-20204", so the wording after it plays no
        // part in the comparison.
        if (ora >= 0)
            return e.message().mid(ora, 9);
        // The space is added even when the constraint name is empty, so a refusal can't be
        // mistaken for the empty text of a statement that ran.
        return e.sqlState() + QLatin1Char(' ') + e.constraintName();
    }
    // A null QString compares equal to the empty "refused" column, so one QCOMPARE serves accepted
    // and refused statements alike.
    return QString();
}

// The rows of a statement as "a|b" lines joined by ",", nulls as "null".
QString rowsOf(const QString &sql)
{
    TempQuery q(sql);
    q.open();
    QStringList rows;
    for (; !q.eof(); q.next()) {
        QStringList values;
        // Null is tested before the value is read as text, so a null and an empty string stay
        // apart in the result.
        for (int c = 0; c < q.fieldCount(); ++c)
            values << (q.field(c).isNull() ? QStringLiteral("null") : q.field(c).asString());
        rows << values.join(QLatin1Char('|'));
    }
    // No rows give an empty string, which the linking cases expect for a supplier without pairs.
    // Rows keep the order the statement returns them in, so a statement that may return several
    // needs its own "order by".
    return rows.join(QLatin1Char(','));
}

} // namespace

// The tests speak SQL directly and compare with literal values of the demo data, such as suppliers
// 1001 to 1003 and companies 1 to 4. A change to that data has to be followed here.
class SupplierStandinTest : public ScreenTest {
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls this slot before each test function and each data row. It stands in for
        // the base class's slot, so the base's preparation has to be called by hand, and the
        // clerk's connection comes after it.
        ScreenTest::init();
        connectAs(QStringLiteral("CADASTRO"));
    }

    // Screens recognise these by name (or, for a foreign key, by SQLSTATE).
    void refusals_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("refused");
        QTest::newRow("family and group twice")
            << "insert into kavra_mat.grupo_fornecedor values (1001, 1, 1)" << "23505 mat0148_0005";
        QTest::newRow("material twice")
            << "insert into kavra_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, codigo_material)"
               " values (nextval('kavra_mat.sq_material_fornecedor'), 1001, 1001)"
            << "23505 mat0166_0001";
        QTest::newRow("category and account twice")
            << "insert into kavra_mat.conta_categoria (sequencial_conta_categoria, sequencial_categoria_entrada,"
               " codigo_fornecedor, codigo_conta_contabil) values (nextval('kavra_mat.sq_conta_categoria'), 1, 1001, 11)"
            << "23505 mat0135_0001";
        // Differs from the case above only in the account, 10 instead of 11. It shows that the
        // uniqueness covers category and account together, not the category alone.
        QTest::newRow("same category, other account")
            << "insert into kavra_mat.conta_categoria (sequencial_conta_categoria, sequencial_categoria_entrada,"
               " codigo_fornecedor, codigo_conta_contabil) values (nextval('kavra_mat.sq_conta_categoria'), 1, 1001, 10)"
            << "";
        // The account per company must be of that company: 25 is company 2's.
        QTest::newRow("account of another company")
            << "insert into kavra_fis.parametro_fornecedor values (nextval('kavra_fis.sq_parametro_fornecedor'), 1002, 1, 25)"
            << "23503 parametro_fornecedor_conta_fk";
        // The same supplier and account as the case above with company 2 instead of 1, so the
        // refusal there can only come from the mismatch of company and account.
        QTest::newRow("account of its company")
            << "insert into kavra_fis.parametro_fornecedor values (nextval('kavra_fis.sq_parametro_fornecedor'), 1002, 2, 25)"
            << "";
        QTest::newRow("a second account for a company")
            << "insert into kavra_fis.parametro_fornecedor values (nextval('kavra_fis.sq_parametro_fornecedor'), 1001, 1, 10)"
            << "23505 parametro_fornecedor_uk";
        // This and the next two cases need supplier 1002 to exist: an update that matches no row
        // violates no check, and the refusal would come back empty.
        QTest::newRow("unknown payment form")
            << "update kavra_mat.fornecedor set forma_lancamento = 'X' where codigo_fornecedor = 1002"
            << "23514 fornecedor_forma_lancamento_ck";
        QTest::newRow("unknown Pix key type")
            << "update kavra_mat.fornecedor set tipo_chave = '05' where codigo_fornecedor = 1002"
            << "23514 fornecedor_tipo_chave_ck";
        QTest::newRow("unknown reception form")
            << "update kavra_mat.fornecedor set forma_recepcao_prod_mat = '5' where codigo_fornecedor = 1002"
            << "23514 fornecedor_forma_recepcao_ck";
        QTest::newRow("a supplier with lists")
            << "delete from kavra_mat.fornecedor where codigo_fornecedor = 1001" << "23503 *";
    }
    void refusals()
    {
        QFETCH(QString, statement);
        QFETCH(QString, refused);
        // An expectation such as "23503 *" is cut to "23503 " and matched as a prefix. Without the
        // star the whole text must match, so renaming a constraint the screens look for fails its
        // case.
        const QString got = refusal(statement);
        // "*": any constraint (a supplier has several lists, any may be named).
        if (refused.endsWith(QLatin1Char('*')))
            QVERIFY2(got.startsWith(refused.chopped(1)), qPrintable(got));
        else
            QCOMPARE(got, refused);
    }

    // The block button inserts reason, type and supplier only.
    void aBlockRecordsWhoAndWhen()
    {
        // Fixes the server's idea of the current time for the expected value below. The last
        // argument, false, makes the setting last for the session; with true it would end with its
        // own transaction, before the insert reads it.
        TempQuery(QStringLiteral("select set_config('kavra.sysdate', '2025-03-10 12:34:56', false)")).open();
        TempQuery(QStringLiteral("insert into kavra_mat.historico_bloqueio_fornecedor (motivo, tipo, codigo_fornecedor)"
                                 " values ('ATRASO', 'B', 1002)")).execSql();
        // The sequence number is only compared with 3, so its exact value stays open. The date
        // goes in as 2025-03-10 and is read back as 10/03/2025, and a second history row for
        // supplier 1002 would add another line and fail.
        QCOMPARE(rowsOf(QStringLiteral("select to_char(data, 'DD/MM/YYYY HH24:MI:SS'), usuario, sequencial_historico_bloqueio > 3"
                                       " from kavra_mat.historico_bloqueio_fornecedor where codigo_fornecedor = 1002")),
                 QStringLiteral("10/03/2025 12:34:56|CADASTRO|true"));
    }

    // Family 1 has groups 1 and 2 active and 3 retired; supplier 1002 has none.
    void linkingFamiliesAndGroups_data()
    {
        QTest::addColumn<int>("familia");
        QTest::addColumn<int>("grupo");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("linked");
        QTest::newRow("one pair") << 1 << 2 << "" << "1/2";
        // Group 0 asks for the groups of the family that are active: family 1 gives 1/1 and 1/2,
        // and the retired 3 is left out without a refusal.
        QTest::newRow("a family") << 1 << 0 << "" << "1/1,1/2";
        // Family 0 with group 0 widens the request to the active groups of the other families too,
        // seven pairs in the demo data.
        QTest::newRow("everything") << 0 << 0 << "" << "1/1,1/2,2/1,3/1,3/2,3/3,4/1";
        // A retired group is refused only when it is named outright; the two cases above pass over
        // it in silence.
        QTest::newRow("a retired group") << 1 << 3 << "ORA-20204" << "";
        QTest::newRow("an unknown group") << 1 << 9 << "ORA-20203" << "";
        QTest::newRow("an unknown family") << 9 << 0 << "ORA-20202" << "";
    }
    void linkingFamiliesAndGroups()
    {
        QFETCH(int, familia);
        QFETCH(int, grupo);
        QFETCH(QString, refused);
        QFETCH(QString, linked);
        // The routine takes family, supplier, group in that order, so the fixed 1002 stands
        // between the two filled-in values: family 1 and group 2 give incluir(1, 1002, 2).
        const QString call = QStringLiteral("select pkg_grupo_fornecedor.incluir(%1, 1002, %2)").arg(familia).arg(grupo);
        // Sorting by the joined text gives a fixed order to compare with. It is a text order,
        // enough for the one-digit codes used here.
        const QString pairs = QStringLiteral("select codigo_familia || '/' || codigo_grupo from kavra_mat.grupo_fornecedor"
                                             " where codigo_fornecedor = 1002 order by 1");
        // The refused cases expect an empty list afterwards, so a refusal must also leave no pair
        // behind.
        QCOMPARE(refusal(call), refused);
        QCOMPARE(rowsOf(pairs), linked);
        // Again: nothing new, no refusal of a pair it has.
        QCOMPARE(refusal(call), refused);
        QCOMPARE(rowsOf(pairs), linked);
    }

    void linkingKeepsWhatTheSupplierHas()
    {
        // Supplier 1001 already has 1/1, which refusals() relies on to provoke a duplicate. Asking
        // for the whole of family 1 must add only what is lacking, and 2/1, from a family the call
        // doesn't name, must stay.
        QCOMPARE(refusal(QStringLiteral("select pkg_grupo_fornecedor.incluir(1, 1001, 0)")), QString());
        QCOMPARE(rowsOf(QStringLiteral("select codigo_familia || '/' || codigo_grupo from kavra_mat.grupo_fornecedor"
                                       " where codigo_fornecedor = 1001 order by 1")),
                 QStringLiteral("1/1,1/2,2/1"));
        QCOMPARE(refusal(QStringLiteral("select pkg_grupo_fornecedor.incluir(1, 999999, 0)")), QStringLiteral("ORA-20201"));
    }

    // The analytic account made for a supplier under a synthetic account
    // (by its number) of the company's chart, or of the chart its branch uses.
    void makingTheAnalyticAccount_data()
    {
        QTest::addColumn<int>("empresa");
        QTest::addColumn<int>("fornecedor");
        QTest::addColumn<int>("sintetica");
        QTest::addColumn<QString>("refused");
        QTest::newRow("company 1") << 1 << 1001 << 211 << "";
        // Company 4 has no chart of its own here: the checks for this case are those of company 1,
        // and the new account must belong to company 1.
        QTest::newRow("a branch of company 1") << 4 << 1002 << 211 << "";
        QTest::newRow("a company that makes none") << 2 << 1001 << 5211 << "ORA-20211";
        QTest::newRow("a company without parameters") << 3 << 1001 << 211 << "ORA-20211";
        // The number is the one used for company 2 above, but the refusal differs: there the
        // company itself is turned down with ORA-20211, here the company may make accounts and its
        // chart lacks the number.
        QTest::newRow("a number not in the chart") << 1 << 1001 << 5211 << "ORA-20212";
        QTest::newRow("an analytic account") << 1 << 1001 << 2111 << "ORA-20214";
        QTest::newRow("an account of another kind") << 1 << 1001 << 11 << "ORA-20215";
        QTest::newRow("a supplier that has one") << 1 << 1003 << 211 << "ORA-20216";
        QTest::newRow("an unknown supplier") << 1 << 999999 << 211 << "ORA-20201";
    }
    void makingTheAnalyticAccount()
    {
        QFETCH(int, empresa);
        QFETCH(int, fornecedor);
        QFETCH(int, sintetica);
        QFETCH(QString, refused);
        // Counts the accounts of all companies, so one left behind in another company's chart
        // would show up as well.
        const QString chart = QStringLiteral("select count(*) from kavra_fis.conta_contabil");
        const QString before = rowsOf(chart);
        // Of the suppliers used, only 1003 starts with an account in company 1's chart. The "N"
        // for the others gives the "S" after the call its meaning, and the unknown supplier 999999
        // must also answer "N" instead of raising an error.
        QCOMPARE(rowsOf(QStringLiteral("select pkg_parametro_fornecedor.existe_conta_contabil_fornec(1, %1)").arg(fornecedor)),
                 QLatin1String(fornecedor == 1003 ? "S" : "N"));
        QCOMPARE(refusal(QStringLiteral("select pkg_parametro_fornecedor.insere_conta_analitica_fornec(%1, %2, %3)")
                             .arg(empresa).arg(fornecedor).arg(sintetica)),
                 refused);
        // A refused call must leave the chart as it was, and there is no new account to look at.
        // The checks further down reach the account through inner joins, so a missing link yields
        // no row, hence an empty text, and fails the comparison.
        if (!refused.isEmpty()) {
            QCOMPARE(rowsOf(chart), before);
            return;
        }
        // A last-level account of company 1 under 211, named after the
        // supplier, with a number and classification of its own, that
        // suppliers may use and that the supplier is linked to.
        QCOMPARE(rowsOf(QStringLiteral(
                     "select c.codigo_empresa, s.conta, c.descricao = f.razao_social, c.tipo_classificacao, c.ativa,"
                     " pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil), cf.codigo_fornecedor = f.codigo_fornecedor,"
                     " c.classificacao like s.classificacao || '.___'"
                     " from kavra_mat.fornecedor f join kavra_fis.conta_contabil c on c.codigo_conta_contabil = f.codigo_conta_contabil"
                     " join kavra_fis.conta_contabil s on s.codigo_conta_contabil = c.codigo_conta_superior"
                     " join kavra_fis.conta_contabil_fornecedor cf on cf.codigo_conta_contabil = c.codigo_conta_contabil"
                     " where f.codigo_fornecedor = %1").arg(fornecedor)),
                 QStringLiteral("1|211|true|P|1|0|true|true"));
        // The inner count looks for accounts of company 1 sharing the new one's number or
        // classification and must find 1, the account itself. A clash would make it 2, the row
        // would drop out, and the outer count would be 0.
        QCOMPARE(rowsOf(QStringLiteral("select count(*) from kavra_fis.conta_contabil c join kavra_mat.fornecedor f"
                                       " on f.codigo_conta_contabil = c.codigo_conta_contabil where f.codigo_fornecedor = %1"
                                       " and (select count(*) from kavra_fis.conta_contabil o where o.codigo_empresa = 1"
                                       " and (o.conta = c.conta or o.classificacao = c.classificacao)) = 1").arg(fornecedor)),
                 QStringLiteral("1"));
        // One arg() call fills both places marked %1. The first answer was "N" before the account
        // was made.
        QCOMPARE(rowsOf(QStringLiteral("select pkg_parametro_fornecedor.existe_conta_contabil_fornec(1, %1),"
                                       " pkg_parametro_fornecedor.existe_conta_vinculada(1, %1)").arg(fornecedor)),
                 QStringLiteral("S|S"));
        // A second one in the same chart is refused.
        QCOMPARE(refusal(QStringLiteral("select pkg_parametro_fornecedor.insere_conta_analitica_fornec(1, %1, 211)")
                             .arg(fornecedor)),
                 QStringLiteral("ORA-20216"));
    }

    void anInactiveSyntheticAccountIsRefused()
    {
        // The update goes by the key, 9, and the call by the account number, 211: both name the
        // same account of company 1. The call matches the accepted "company 1" case, so only the
        // inactive state can cause the refusal.
        database().execAdmin(QStringLiteral("update kavra_fis.conta_contabil set ativa = 0 where codigo_conta_contabil = 9"));
        QCOMPARE(refusal(QStringLiteral("select pkg_parametro_fornecedor.insere_conta_analitica_fornec(1, 1001, 211)")),
                 QStringLiteral("ORA-20213"));
    }

    // The demo cases the supplier screens tell apart.
    void answers_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("expected");
        // Number 2112 is account 11 in company 1 and account 26 in company 2, so a number
        // identifies an account only together with its company.
        QTest::newRow("an account number two companies have")
            << "select string_agg(codigo_empresa || ':' || codigo_conta_contabil, ',' order by codigo_empresa)"
               " from kavra_fis.conta_contabil where conta = 2112" << "1:11,2:26";
        // The last column, 0, says that the account has no children, which is what makes it
        // analytic.
        QTest::newRow("the default supplier account is analytic, of company 1")
            << "select c.codigo_empresa, c.conta, pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil)"
               " from kavra.config_kavra k join kavra_fis.conta_contabil c on c.codigo_conta_contabil = k.conta_contabil_default_fornec"
            << "1|2111|0";
        // Code, payment form and key type are run together, with "-" for a null key type:
        // "1002P03" is supplier 1002, form P, key type 03.
        QTest::newRow("payment forms and keys")
            << "select string_agg(codigo_fornecedor || forma_lancamento || coalesce(tipo_chave, '-'), ',' order by 1)"
               " from kavra_mat.fornecedor where codigo_fornecedor > 1000" << "1001D-,1002P03,1003B-";
        // After the colon come the reception flag and then the active flag: 1:11 is usable, 2:10
        // is for reception but inactive, 3:01 is active but not for reception.
        QTest::newRow("reception models: usable, inactive, not for reception")
            << "select string_agg(id_layout_arquivo_exp_rec || ':' || recepcao || ativo, ',' order by 1)"
               " from kavra_ven.layout_arquivo_exp_rec" << "1:11,2:10,3:01";
        QTest::newRow("label models, active and inactive")
            << "select string_agg(id_layout_etiqueta_terceiros || ':' || ativo, ',' order by 1)"
               " from kavra_ven.layout_etiqueta_terceiros" << "1:1,2:0";
        QTest::newRow("sanitary organs") << "select string_agg(codigo, ',' order by codigo) from kavra_mat.v_orgao_sanitario"
                                         << "SIE,SIF,SIM";
        // The newest block is the one with the highest sequence number, not the latest date.
        // Supplier 1002 is absent because it has no history in the demo data.
        QTest::newRow("the newest block of each supplier")
            << "select string_agg(codigo_fornecedor || tipo, ',' order by codigo_fornecedor) from kavra_mat.historico_bloqueio_fornecedor h"
               " where sequencial_historico_bloqueio = (select max(sequencial_historico_bloqueio)"
               " from kavra_mat.historico_bloqueio_fornecedor x where x.codigo_fornecedor = h.codigo_fornecedor)"
            << "1001D,1003B";
        QTest::newRow("a supplier's materials with their family and group")
            << "select string_agg(codigo_material || ':' || codigo_familia_material || '/' || codigo_grupo_material || ':' || nome,"
               " ',' order by codigo_material) from kavra_mat.v_material_fornecedor where codigo_fornecedor = 1001"
            << "1001:1/1:UREIA AGRÍCOLA 45% N,1002:1/2:SUPERFOSFATO SIMPLES 18% P2O5";
        QTest::newRow("the purchasing view carries the supplier's own columns")
            << "select forma_calculo_difal, situacao, codigo_entidade from kavra_mat.v_fornecedor where codigo_fornecedor = 1002"
            << "U|A|1002";
        // A company is listed when it has both switches on and a branch, or when it is a branch of
        // such a company: company 1 with its branch 4 gives "1,4". The join to filial leaves out a
        // company that has the switches but no branch row.
        QTest::newRow("the analytic-account switches of the current company's group")
            << "select string_agg(distinct e.codigo_empresa::text, ',') from kavra_fis.empresa e where exists ("
               " select 1 from kavra_fis.parametros p join kavra_fis.filial f on f.codigo_empresa = p.codigo_empresa"
               " where p.criar_conta_analit_fornecedor = 1 and p.utiliza_contas_analiticas = 1"
               " and e.codigo_empresa in (f.codigo_empresa, f.codigo_empresa_filial))" << "1,4";
    }
    void answers()
    {
        QFETCH(QString, statement);
        QFETCH(QString, expected);
        // Most statements gather their answer into one row, so the commas come from SQL and not
        // from rowsOf. An aggregate over no rows gives "null" there, not an empty text.
        QCOMPARE(rowsOf(statement), expected);
    }
};

// Supplies main(), so this test is a program of its own. The moc include below it is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(SupplierStandinTest)
#include "tst_supplier_standin.moc"
