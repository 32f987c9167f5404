// The registry's objects in the ERP stand-in, as the registry screens meet
// them through the dataset layer (as the clerk CADASTRO): one row per entity
// and role, refusals the screens recognise by constraint name or SQLSTATE,
// the change log's keys, the pre-registration routine, the document
// functions, the demo rows and the indexes of the browser's searches.
#include "DatasetSql.h"
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/TaxIdCheck.h"

#include <QRegularExpression>
#include <QTest>

using namespace db;

namespace {

using datasetsql::refusal;
using datasetsql::rowsOf;

// An entity without anything referring to it; its code differs from its id.
const QString newEntity = QStringLiteral(
    "insert into kavra_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, ativa)"
    " values (5000, 7000, 'J', '31058247000192', 'TESTE LTDA', 1)");

// A row of each table that refers to that entity, and what the change log
// records for it ("TABLE|key"; none for a table without a log).
struct Child {
    // Names the data row in both tests that run through referringRows, so it has to tell the rows
    // apart: the third party and the employee insert into the same table.
    const char *name;
    // Run after newEntity, so it may refer to id 5000. Each insert gets a data row of its own,
    // which is why the key 900 can come back in several tables.
    const char *insert;
    // Null keeps the row out of theLogNamesTheEntity, while anEntityOthersReferToIsNotDeleted
    // still uses it. The text is compared as it stands, with the table's owner and in capitals.
    const char *logged;
};
// Every row points at id 5000, whose code is 7000, so the expected key shows which of the two a
// table's log entry took: KAVRA_FIN.CLIENTE|7000 is the code, KAVRA_PEC.PECUARISTA|5000 the id.
// With equal numbers a mix-up would pass unseen. A table added here is covered by both the
// deletion test and, if logged is set, the log test.
const Child referringRows[] = {
    {"role", "insert into kavra_ven.relacionamento_entidade values (900, 5000, 23)", nullptr},
    {"e-mail", "insert into kavra_ven.entidade_email values (900, 5000, 'FA', 'a@b.com.br')", nullptr},
    {"phone", "insert into kavra_ven.telefone_entidade values (900, 5000, 'PR', 55, 44, 30251500)", nullptr},
    {"customer", "insert into kavra_fin.cliente (codigo_cliente, id_entidade) values (7000, 5000)", "KAVRA_FIN.CLIENTE|7000"},
    {"supplier", "insert into kavra_mat.fornecedor (codigo_fornecedor, id_entidade) values (7000, 5000)",
     "KAVRA_MAT.FORNECEDOR|7000"},
    // A later employee record's code is no entity's id or code.
    {"employee", "insert into kavra_rh.funcionario (codigo_funcionario, id_entidade, tipo) values (100123, 5000, 'PR')",
     "KAVRA_RH.FUNCIONARIO|5000"},
    {"third party", "insert into kavra_rh.funcionario (codigo_funcionario, id_entidade, tipo) values (100123, 5000, 'TR')",
     "KAVRA_RH.FUNCIONARIO|5000"},
    {"sales agent", "insert into kavra_fin.representante (codigo_representante, id_entidade) values (7000, 5000)",
     "KAVRA_FIN.REPRESENTANTE|7000"},
    {"carrier", "insert into kavra_ven.transportadora (sequencial_transportadora, id_entidade) values (7000, 5000)",
     "KAVRA_VEN.TRANSPORTADORA|7000"},
    {"rancher", "insert into kavra_pec.pecuarista (id_pecuarista, id_entidade) values (900, 5000)", "KAVRA_PEC.PECUARISTA|5000"},
    {"adviser", "insert into kavra_pec.assessor_pecuario (id_assessor_pecuario, id_entidade) values (900, 5000)",
     "KAVRA_PEC.ASSESSOR_PECUARIO|5000"},
    {"member", "insert into kavra_coop.cooperado (id_cooperado, id_entidade) values (900, 5000)", "KAVRA_COOP.COOPERADO|5000"},
    {"pre-registration",
     "insert into kavra_ven.entidade_pre_cadastro (id_entidade_pre_cadastro, id_entidade, situacao) values (900, 5000, 'E')", nullptr},
};

} // namespace

// Qt Test runs each private slot as a test and calls init() before every one, and before every row
// of a slot that has a _data partner. The partner fills the columns which the test then reads with
// QFETCH, by the same name and type.
class RegistryStandinTest : public ScreenTest {
    Q_OBJECT

private slots:
    // Qt Test calls only this init() and not the base class's, so the base has to be called by
    // hand, and first, before the connection is switched to the clerk.
    void init()
    {
        ScreenTest::init();
        // Several expectations name this user: the change log's entries, usuario_criacao_efetiva
        // of an effected pre-registration, and the queries of answers() that filter on the SQL
        // user. Another connection would change their results.
        connectAs(QStringLiteral("CADASTRO"));
    }

    void roleTypesByCode()
    {
        // rowsOf gives the result as one text, with the columns joined by '|' and the rows by ','.
        // Here each id is the code plus 20, and there is no code 8: 7|27|1 is followed by 9|29|1.
        // Other tests rely on these ids, such as 21 for code 1.
        QCOMPARE(rowsOf(QStringLiteral("select codigo_tipo_entidade, id_tipo_entidade, ativado from kavra_ven.tipo_entidade"
                                       " order by codigo_tipo_entidade")),
                 QStringLiteral("1|21|1,2|22|1,3|23|1,4|24|1,5|25|1,6|26|1,7|27|1,9|29|1,10|30|1"));
    }

    void anEntityHasARoleOnce()
    {
        // The argument is the role type's id, not its code. The key comes from the sequence, so
        // repeating the statement can only clash on the pair of entity and role, never on the
        // row's own key.
        const QString add = QStringLiteral(
            "insert into kavra_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)"
            " values (nextval('kavra_ven.sq_relacionamento_entidade'), 1002, %1)");
        // An empty text from refusal means that the statement was accepted; otherwise it gives the
        // SQLSTATE, a space and the constraint's name.
        QCOMPARE(refusal(add.arg(21)), QString());
        QCOMPARE(refusal(add.arg(21)), QStringLiteral("23505 relacionamento_entidade_uk"));
        // Another role for the same entity is accepted, so the unique key covers the pair and not
        // the entity alone.
        QCOMPARE(refusal(add.arg(22)), QString());
        // Role 23 is in the result without having been added here: entity 1002 has it from the
        // demo rows. The single 21 shows that the refused insert left nothing behind.
        QCOMPARE(rowsOf(QStringLiteral("select id_tipo_entidade from kavra_ven.relacionamento_entidade"
                                       " where id_entidade = 1002 order by 1")),
                 QStringLiteral("21,22,23"));
    }

    // Screens recognise these by name, with or without the owner and in any case.
    void namedRefusals_data()
    {
        // The states are PostgreSQL's own: 23514 for a check constraint, 23505 for a unique one
        // and 23503 for a foreign key. The constraint column deliberately varies in owner and
        // case, so that together the rows cover the spellings a screen may use.
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("constraint");
        QTest::newRow("entity without document")
            << "insert into kavra_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, nome, ativa)"
               " values (5001, 5001, 'F', 'SEM DOCUMENTO', 1)"
            << "23514" << "KAVRA_VEN.VEN0580_0009";
        // The same constraint as in the row above, reached by an update instead of an insert and
        // asked for in lower case without its owner.
        QTest::newRow("document cleared") << "update kavra_ven.entidade set cpf_cnpj = null where id_entidade = 1001"
                                          << "23514" << "ven0580_0009";
        QTest::newRow("code taken") << "update kavra_ven.entidade set codigo_entidade = 1002 where id_entidade = 1001"
                                    << "23505" << "kavra_ven.entidade_codigo_uk";
        QTest::newRow("unknown legal form") << "update kavra_ven.entidade set tipo_entidade = 'X' where id_entidade = 1001"
                                            << "23514" << "ENTIDADE_TIPO_CK";
        QTest::newRow("unknown phone type")
            << "insert into kavra_ven.telefone_entidade (id_telefone_entidade, id_entidade, tipo_telefone, numero_telefone)"
               " values (900, 1001, 'ZZ', 30251500)"
            << "23514" << "telefone_entidade_tipo_ck";
        // Role type 21 exists, so only the entity's key can be what is missing.
        QTest::newRow("role of an unknown entity")
            << "insert into kavra_ven.relacionamento_entidade values (900, 999999, 21)" << "23503"
            << "relacionamento_entidade_fk";
    }
    void namedRefusals()
    {
        QFETCH(QString, statement);
        QFETCH(QString, state);
        QFETCH(QString, constraint);
        try {
            // A refusal arrives as an exception, so the next line is reached only when the
            // database let the statement through.
            TempQuery(statement).execSql();
            QFAIL("the statement was accepted");
        } catch (const DatabaseError &e) {
            QCOMPARE(e.sqlState(), state);
            // On a mismatch the output shows the constraint the database really named, which is
            // what is needed to correct the row.
            QVERIFY2(e.violates(constraint), qPrintable(e.constraintName()));
            // Guards against a comparison that is too generous: the same owner with another
            // constraint name must not count as a match.
            QVERIFY(!e.violates(QStringLiteral("KAVRA_VEN.OUTRA_0001")));
        }
    }

    // The layer stores an emptied text as null: an emptied document is refused by name too.
    void anEmptiedDocumentIsRefusedByName()
    {
        TempQuery update(QStringLiteral("update kavra_ven.entidade set cpf_cnpj = :cpf_cnpj where id_entidade = 1001"));
        // Bound as a parameter, unlike the literal null in namedRefusals, so that the dataset
        // layer's own handling of a text value is part of what is tested.
        update.paramByName(QStringLiteral("cpf_cnpj")).setValue(QString());
        try {
            update.execSql();
            QFAIL("an empty document was stored");
        } catch (const DatabaseError &e) {
            QVERIFY(e.violates(QStringLiteral("KAVRA_VEN.VEN0580_0009")));
        }
    }

    // Every table that refers to an entity refuses its deletion (no cascade).
    void anEntityOthersReferToIsNotDeleted_data()
    {
        QTest::addColumn<QString>("child");
        // The control case: without a child the deletion must succeed, so a refusal in the other
        // rows can only come from the child that was inserted.
        QTest::newRow("nothing") << QString();
        for (const Child &child : referringRows)
            QTest::newRow(child.name) << QString::fromLatin1(child.insert);
    }
    void anEntityOthersReferToIsNotDeleted()
    {
        QFETCH(QString, child);
        // A fresh entity is used because nothing refers to it yet; a demo entity could be held by
        // other rows and hide a child table that does not refuse.
        TempQuery(newEntity).execSql();
        if (!child.isEmpty())
            TempQuery(child).execSql();
        const QString remove = QStringLiteral("delete from kavra_ven.entidade where id_entidade = 5000");
        // An empty child stands for the control row, where the deletion is expected to go through
        // and there is nothing more to check.
        if (child.isEmpty()) {
            QCOMPARE(refusal(remove), QString());
            return;
        }
        try {
            TempQuery(remove).execSql();
            QFAIL("an entity with a child was deleted");
        } catch (const DatabaseError &e) {
            // Only the kind of refusal is checked, not the constraint's name, because that differs
            // from one child table to the next.
            QVERIFY2(e.foreignKeyRefusal(), qPrintable(e.sqlState()));
        }
        // Besides checking that the entity is still there, this shows that the connection can be
        // used again after a refused statement.
        QCOMPARE(rowsOf(QStringLiteral("select count(*) from kavra_ven.entidade where id_entidade = 5000")), QStringLiteral("1"));
    }

    void noForeignKeyToAnEntityCascades()
    {
        // In pg_constraint 'f' marks a foreign key and 'a' stands for no action. Anything else on
        // delete or update is counted, so a restrict would fail here as well as a cascade or a set
        // null.
        QCOMPARE(rowsOf(QStringLiteral(
                     "select count(*) from pg_constraint where contype = 'f' and confrelid = 'kavra_ven.entidade'::regclass"
                     " and (confdeltype <> 'a' or confupdtype <> 'a')")),
                 QStringLiteral("0"));
        // A count of 0 would also come out if there were no foreign keys at all, so the tables
        // that have one are listed too. The cast through regclass writes the schema only for
        // tables outside the search path, and the names below expect it to be written.
        const QStringList referring = rowsOf(QStringLiteral(
            "select distinct conrelid::regclass::text from pg_constraint where contype = 'f'"
            " and confrelid = 'kavra_ven.entidade'::regclass")).split(QLatin1Char(','));
        // The same tables that referringRows inserts into, funcionario being there twice. The
        // check is one of containment: a further table that refers to the entity does not fail it,
        // and has to be added to both lists to be covered.
        for (const char *table : {"kavra_ven.relacionamento_entidade", "kavra_ven.entidade_email", "kavra_ven.telefone_entidade",
                                  "kavra_fin.cliente", "kavra_mat.fornecedor", "kavra_rh.funcionario", "kavra_fin.representante",
                                  "kavra_ven.transportadora", "kavra_pec.pecuarista", "kavra_pec.assessor_pecuario",
                                  "kavra_coop.cooperado", "kavra_ven.entidade_pre_cadastro"})
            QVERIFY2(referring.contains(QLatin1String(table)), table);
    }

    // The change log names the entity whose record changed: by the entity's
    // code where the table carries it, else by its id.
    void theLogNamesTheEntity_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("logged"); // "TABLE|key"
        // An update, because the entity already exists when the statement runs. Its key is the
        // code 7000, not the id 5000 that the statement filters on.
        QTest::newRow("entity") << "update kavra_ven.entidade set nome = 'TESTE S.A.' where id_entidade = 5000"
                                << "KAVRA_VEN.ENTIDADE|7000";
        for (const Child &child : referringRows)
            if (child.logged)
                QTest::newRow(child.name) << QString::fromLatin1(child.insert) << QString::fromLatin1(child.logged);
    }
    void theLogNamesTheEntity()
    {
        QFETCH(QString, statement);
        QFETCH(QString, logged);
        // The entity is created before the log is emptied, so that its own insert leaves no entry
        // in the result. Swapping these two lines would add KAVRA_VEN.ENTIDADE to what every child
        // row logs.
        database().execAdmin(newEntity);
        database().execAdmin(QStringLiteral("truncate kavra.parametro_log"));
        // Run on the clerk's connection and not through execAdmin, since the user recorded in the
        // log is compared as well.
        TempQuery(statement).execSql();
        // The distinct folds repeated entries for one change into a single row. An entry for
        // another table, key or user would still add a row after a comma and fail the comparison.
        QCOMPARE(rowsOf(QStringLiteral("select distinct nome_tabela, chave_tabela, usuario from kavra.parametro_log")),
                 logged + QStringLiteral("|CADASTRO"));
    }

    void effectingAPreRegistration_data()
    {
        // A row fills either error or entity. An empty error means that the routine must succeed,
        // and then entity is compared; otherwise entity is not looked at.
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("error");  // the user's text of the refusal
        QTest::addColumn<QString>("entity"); // name|trade name|e-mail|customer code = entity code
        QTest::newRow("new entity") << 1 << "" << "CEREALISTA TRES RIOS LTDA|TRES RIOS|compras@tresrios.com.br|true";
        // An entity of its own keeps what it has and takes what it lacks.
        QTest::newRow("existing entity") << 3 << "" << "COMERCIAL D'AVILA LTDA|D'AVILA|financeiro@davila.com.br|true";
        QTest::newRow("already effective") << 4 << "O pré cadastro 4 não está pendente." << "";
        QTest::newRow("cancelled") << 5 << "O pré cadastro 5 não está pendente." << "";
        QTest::newRow("unknown") << 999 << "O pré cadastro 999 não existe." << "";
    }
    void effectingAPreRegistration()
    {
        QFETCH(int, id);
        QFETCH(QString, error);
        QFETCH(QString, entity);
        // The whole table is kept, not just the row in question, so that a refused call is shown
        // to have changed no pre-registration at all.
        const QString before = rowsOf(QStringLiteral("select * from kavra_ven.entidade_pre_cadastro order by 1"));
        TempQuery effect(QStringLiteral("select pkg_entidade.efetivar_pre_cadastro_cliente(:id)"));
        effect.paramByName(QStringLiteral("id")).setValue(id);
        try {
            effect.execSql();
            // Reached only when the routine raised nothing, so a row that expects a refusal fails
            // here.
            QVERIFY(error.isEmpty());
        } catch (const DatabaseError &e) {
            // The exception's message is passed through the database's own routine to get the text
            // meant for the user, and that text is compared. The query also needs the connection
            // to be usable after the refused call.
            TempQuery text(QStringLiteral("select pkg_erro.mensagem_erro(:t) as texto"));
            text.paramByName(QStringLiteral("t")).setValue(e.message());
            text.open();
            QCOMPARE(text.fieldByName(QStringLiteral("texto")).asString(), error);
            QCOMPARE(rowsOf(QStringLiteral("select * from kavra_ven.entidade_pre_cadastro order by 1")), before);
            return;
        }
        // The joins go from the pre-registration to its entity and on to the customer, so a link
        // that was not made gives an empty result instead of a wrong value. A second customer for
        // the entity would show as a second row.
        QCOMPARE(rowsOf(QStringLiteral(
                     "select e.nome, e.fantasia, e.e_mail, c.codigo_cliente = e.codigo_entidade"
                     " from kavra_ven.entidade_pre_cadastro p join kavra_ven.entidade e on e.id_entidade = p.id_entidade"
                     " join kavra_fin.cliente c on c.id_entidade = e.id_entidade where p.id_entidade_pre_cadastro = %1").arg(id)),
                 entity);
        // The expected text says: status E, effected by the clerk, date filled in, role code 1. As
        // the join gives a row per role, it also holds that the entity has no other role
        // afterwards, for the existing entity of pre-registration 3 too.
        QCOMPARE(rowsOf(QStringLiteral(
                     "select p.situacao, p.usuario_criacao_efetiva, p.data_efetivacao is not null, t.codigo_tipo_entidade"
                     " from kavra_ven.entidade_pre_cadastro p join kavra_ven.relacionamento_entidade r on r.id_entidade = p.id_entidade"
                     " join kavra_ven.tipo_entidade t on t.id_tipo_entidade = r.id_tipo_entidade"
                     " where p.id_entidade_pre_cadastro = %1").arg(id)),
                 QStringLiteral("E|CADASTRO|true|1"));
        QVERIFY(!dataBase().inTransaction()); // the caller commits: here the statement ran on its own
    }

    // The database's CNPJ check answers as the screens' validator does.
    void cnpjCheckAgreesWithTheValidator_data()
    {
        // There is no column for the expected answer, since the validator supplies it; a new case
        // needs only its text. The list covers a last digit off by one (...192 and ...193),
        // letters in either case, letters in place of the check digits, 13 and 15 characters
        // instead of 14, spaces as separators, and texts that are no CNPJ.
        QTest::addColumn<QString>("text");
        for (const char *text : {"31.058.247/0001-92", "31058247000192", "31058247000193", "12.ABC.345/01DE-35",
                                 "12.ABC.345/01DE-36", "12.abc.345/01de-35", "12ABC34501DEAB", "99.999.999/9999-99",
                                 "3105824700019", "310582470001920", "31 058 247 0001 92", "274.815.369-37", "ISENTO"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    void cnpjCheckAgreesWithTheValidator()
    {
        QFETCH(QString, text);
        TempQuery check(QStringLiteral("select kavra_mat.cnpj(:texto) as valido from dual"));
        check.paramByName(QStringLiteral("texto")).setValue(text);
        check.open();
        // The function answers 'S' for a valid number, and anything else counts as not valid. Only
        // agreement is tested: if both sides were wrong in the same way, the row would pass.
        QCOMPARE(check.fieldByName(QStringLiteral("valido")).asString() == QLatin1String("S"), ui::cnpjValid(text));
    }

    // Statements and what they give: the documents' formatted texts, and
    // every case of the demo that the registry screens tell apart.
    void answers_data()
    {
        // The expected text is in the form rowsOf gives: '|' between columns and ',' between rows.
        // Some statements build their own lists with string_agg, where the separator is the one in
        // the statement.
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("expected");
        QTest::newRow("cnpj digits") << "select kavra.formata_cnpj('31058247000192')" << "31.058.247/0001-92";
        QTest::newRow("cnpj formatted") << "select kavra.formata_cnpj('31.058.247/0001-92')" << "31.058.247/0001-92";
        // Letters come back as capitals, along with the punctuation.
        QTest::newRow("alphanumeric cnpj") << "select kavra.formata_cnpj('12abc34501de35')" << "12.ABC.345/01DE-35";
        // A text that cannot be formatted comes back unchanged, and is neither refused nor turned
        // into null.
        QTest::newRow("not a cnpj") << "select kavra.formata_cnpj('1234')" << "1234";
        QTest::newRow("cpf digits") << "select kavra.formata_cpf('27481536937')" << "274.815.369-37";
        QTest::newRow("not a cpf") << "select kavra.formata_cpf('ISENTO')" << "ISENTO";
        // Nine is the number of role types listed in roleTypesByCode; a type added there needs an
        // entity in the demo rows and a new count here.
        QTest::newRow("every role has an entity")
            << "select count(distinct r.id_tipo_entidade) from kavra_ven.relacionamento_entidade r" << "9";
        QTest::newRow("legal forms, active and inactive")
            << "select string_agg(distinct tipo_entidade || ativa, ' ' order by tipo_entidade || ativa) from kavra_ven.entidade"
            << "E1 F0 F1 J0 J1";
        // The result is ordered as numbers: as texts, 1003 would come before 902.
        QTest::newRow("a supplier whose entity is inactive")
            << "select f.codigo_fornecedor from kavra_mat.fornecedor f join kavra_ven.entidade e using (id_entidade)"
               " where e.ativa = 0 order by 1" << "902,1003";
        // A carrier's code is taken before a sales agent's. An entity with neither gives null for
        // the whole concatenation, which string_agg leaves out, so it would not show up in this
        // result.
        QTest::newRow("role codes follow an entity code other than its id")
            << "select string_agg(e.id_entidade || '>' || coalesce(t.sequencial_transportadora, r.codigo_representante), ','"
               " order by e.id_entidade) from kavra_ven.entidade e left join kavra_ven.transportadora t using (id_entidade)"
               " left join kavra_fin.representante r using (id_entidade) where e.codigo_entidade <> e.id_entidade"
            << "1004>4004,1008>2008";
        // Despite its name, cep.codigo_cidade holds the city's id. The second column shows what
        // reading it as the city's number would give: Toledo for Cascavel, Cascavel for Toledo,
        // and nothing for Dourados. Only cities whose number differs from their id are listed, as
        // the others cannot show the mistake.
        QTest::newRow("a postal code's city by id, not by its number")
            << "select c.descricao, (select w.descricao from kavra_fin.cidade w where w.codigo = cep.codigo_cidade)"
               " from kavra_fin.cep cep join kavra_fin.cidade c on c.id_cidade = cep.codigo_cidade"
               " where c.codigo <> c.id_cidade order by 1"
            << "CASCAVEL|TOLEDO,DOURADOS|null,TOLEDO|CASCAVEL";
        QTest::newRow("a company per business branch")
            << "select string_agg(ramo_atividade, ',' order by codigo_empresa) from kavra_fis.empresa where codigo_empresa > 3"
            << "AGRI,OUTR";
        QTest::newRow("the clerk's rights")
            << "select permite_efetivar_pre_cad_entid, permite_bloquear_entidade, permite_desbloquear_entidade"
               " from kavra_rh.funcionario where username = user" << "1|1|1";
        // The setup's username is raised to capitals before it is compared with the SQL user,
        // while the employee's in the row above is compared as stored.
        QTest::newRow("the clerk registers every role")
            << "select count(*) from kavra_ven.setup_entidade s join kavra_ven.item_setup_entidade i using (id_setup_entidade)"
               " where upper(s.username) = user and i.permissao_cadastro = 1" << "9";
        QTest::newRow("pending pre-registrations of two users")
            << "select string_agg(distinct usuario_criacao, ',') from kavra_ven.entidade_pre_cadastro where situacao = 'P'"
            << "APROVADOR,CADASTRO";
        // Counts the customers that lack an e-mail of type FA, so 0 means that every customer has
        // one.
        QTest::newRow("billing e-mails of the customers")
            << "select count(*) from kavra_fin.cliente c where not exists (select 1 from kavra_ven.entidade_email m"
               " where m.id_entidade = c.id_entidade and m.tipo_mail = 'FA')" << "0";
        // Owner and entity are linked by the document's text alone, so both tables must store it
        // in the same form, punctuation included, for the row to be found.
        QTest::newRow("a document of a vehicle owner with a third party")
            << "select f.tipo from kavra_fro.proprietario p join kavra_ven.entidade e on e.cpf_cnpj = p.cnpj_cpf"
               " join kavra_rh.funcionario f on f.id_entidade = e.id_entidade" << "TR";
    }
    void answers()
    {
        QFETCH(QString, statement);
        QFETCH(QString, expected);
        QCOMPARE(rowsOf(statement), expected);
    }

    // The browser's searches can use an index: a trigram one for LIKE with
    // wildcards (the value bound), a plain one for whole values.
    void searchesHaveAnIndex_data()
    {
        // The condition is put into the statement as it is and the value is bound to :v, so every
        // condition has to contain that parameter. The index is given by its full name.
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("index");
        QTest::newRow("name contains") << "nome like :v" << "%SAFRA%" << "entidade_nome_trgm";
        QTest::newRow("name starts") << "nome like :v" << "AGROP%" << "entidade_nome_trgm";
        QTest::newRow("name ends") << "nome like :v" << "%LTDA" << "entidade_nome_trgm";
        // An index on an expression serves only that same expression, so upper(nome) needs its own
        // beside the one on nome. The same goes for the cast to text in the code's row.
        QTest::newRow("name in capitals") << "upper(nome) like :v" << "%SAFRA%" << "entidade_nome_upper_trgm";
        QTest::newRow("trade name") << "fantasia like :v" << "%SAFRA%" << "entidade_fantasia_trgm";
        QTest::newRow("address") << "endereco like :v" << "%BRASIL%" << "entidade_endereco_trgm";
        QTest::newRow("district") << "bairro like :v" << "%ZONA%" << "entidade_bairro_trgm";
        QTest::newRow("city") << "cidade like :v" << "%MARING%" << "entidade_cidade_trgm";
        QTest::newRow("e-mail") << "e_mail like :v" << "%boasafra%" << "entidade_e_mail_trgm";
        QTest::newRow("document part") << "cpf_cnpj like :v" << "%0582%" << "entidade_cpf_cnpj_trgm";
        QTest::newRow("state registration") << "rg_inscricao like :v" << "%SENT%" << "entidade_rg_inscricao_trgm";
        QTest::newRow("identity card") << "numero_rg like :v" << "%4587%" << "entidade_numero_rg_trgm";
        QTest::newRow("remark") << "observacao like :v" << "%CLIENTE%" << "entidade_observacao_trgm";
        QTest::newRow("code as text") << "codigo_entidade::text like :v" << "%100%" << "entidade_codigo_trgm";
        QTest::newRow("whole document") << "cpf_cnpj = :v" << "31058247000192" << "entidade_cpf_cnpj";
    }
    void searchesHaveAnIndex()
    {
        QFETCH(QString, condition);
        QFETCH(QString, value);
        QFETCH(QString, index);
        // On a table as small as the demo's the planner would rather read all of it, whatever
        // indexes exist. With sequential scans discouraged, the plan shows whether an index can
        // serve the condition, not whether it would be chosen for real data.
        TempQuery(QStringLiteral("set enable_seqscan = off")).execSql();
        TempQuery plan(QStringLiteral("explain select id_entidade from kavra_ven.entidade where ") + condition);
        plan.paramByName(QStringLiteral("v")).setValue(value);
        plan.open();
        QStringList lines;
        // Explain returns the plan as rows of one column, a line of the plan in each.
        for (; !plan.eof(); plan.next())
            lines << plan.field(0).asString();
        // The setting lasts for the session, so it is put back before the check: a failed QVERIFY2
        // returns at once, and a reset placed after it would be skipped.
        TempQuery(QStringLiteral("reset enable_seqscan")).execSql();
        const QString text = lines.join(QLatin1Char('\n'));
        // A plan writes "using" before the index of an index scan and "on" before that of a bitmap
        // scan. The word boundaries matter because an underscore counts as part of a word:
        // entidade_cpf_cnpj does not match within entidade_cpf_cnpj_trgm, so the whole document's
        // row cannot pass on the trigram index.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\b(on|using) %1\\b").arg(index))), qPrintable(text));
    }

    void inactiveEntitiesHaveAnIndex()
    {
        TempQuery(QStringLiteral("set enable_seqscan = off")).execSql();
        // Here rowsOf joins the plan's lines with commas, which does no harm to a search for the
        // index's name. The reset again comes before the check.
        const QString plan = rowsOf(QStringLiteral("explain select id_entidade from kavra_ven.entidade where ativa = 0"));
        TempQuery(QStringLiteral("reset enable_seqscan")).execSql();
        QVERIFY2(plan.contains(QStringLiteral("entidade_inativas")), qPrintable(plan));
    }
};

// The class is declared with Q_OBJECT in a .cpp, so moc's output for it has to be included here,
// after the class.
QTEST_MAIN(RegistryStandinTest)
#include "tst_registry_standin.moc"
