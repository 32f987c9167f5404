// The filter criteria compiled: each operator on text, number and date
// fields, apostrophes, lists, connectors and parentheses give a condition
// with placeholders and typed values, and a real list's statement with it
// finds exactly the right rows; what the grammar cannot read is refused with
// its position before any statement exists.
#include "FilterFixture.h"
#include "ScreenTest.h"
#include "TestRegistry.h"
#include "framework/FilterCriterion.h"
#include "framework/FilterStatement.h"
#include "platform/db/PgStatement.h"
#include "platform/db/Query.h"

#include <QTest>

using filterfixture::rowsOf;
using framework::FilterCompiler;
using framework::FilterError;
using framework::FilterField;

namespace {

// Compiles filter criteria, written either as text or as table rows, into conditions with numbered
// placeholders, and runs those over a five-row list to see which rows come back. Before each case
// init() sets up the table and takes the field names and types from the opened list into m_fields,
// which the compilers work from. A FilterCompiler gathers its parameters while it compiles, so
// params() is read after criterion() or rows(). Input that cannot be read ends in a FilterError.
// The last tests cover placeholder names, quoting, the sort list's comma text and the literals
// written for typed values.
const QStringList everyRow{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                           QStringLiteral("5")};

} // namespace

// Expected rows are the list's codigo values as text. Some cases rely on particular contents: row
// 4 has the name x' or '1'='1 and the value 0, and row 5 has neither name nor value.
class FilterCriterionTest : public ScreenTest {
    Q_OBJECT

    QList<FilterField> m_fields;

    // Nests the list's statement so that the condition can use its output columns. The line breaks
    // around %1 keep the closing parenthesis out of a line comment that might end the statement.
    QStringList rowsFound(const QString &condition, const QList<db::Param> &params)
    {
        QString sql = QStringLiteral("select * from (\n%1\n) X").arg(filterfixture::listSql);
        // An empty condition means no filter; a "where" with nothing after it would be a syntax
        // error.
        if (!condition.isEmpty())
            sql += QStringLiteral("\nwhere ") + condition;
        // A fixed order, so the rows found can be compared as a list.
        return filterfixture::codes(sql + QStringLiteral("\norder by codigo"), params);
    }

private slots:
    // Qt Test calls this before every test and every data row, so no case sees what another one
    // left.
    void init()
    {
        // The base class's init() has to be called by hand, since Qt Test calls only this one, and
        // it comes before database() is used.
        ScreenTest::init();
        filterfixture::create(database());
        db::Query list;
        // The list is really opened, because the types that steer the compiler are taken from the
        // result and not written down here.
        list.setSql(filterfixture::listSql);
        list.open();
        m_fields = framework::filterFields(list);
    }

    void listFieldsKeepTheirTypes()
    {
        QCOMPARE(m_fields.size(), 5);
        QCOMPARE(m_fields[0].name, QStringLiteral("codigo"));
        QCOMPARE(m_fields[1].type, db::DataType::String);
        QCOMPARE(m_fields[2].type, db::DataType::Float);
        QCOMPARE(m_fields[3].type, db::DataType::Date);
        QCOMPARE(m_fields[4].type, db::DataType::DateTime);
        // The captions are shown in upper case although the database names the fields in lower
        // case; namesAreQuotedAsTheDatabaseGaveThem has the exception.
        QCOMPARE(framework::fieldCaptions(m_fields),
                 QStringList({"CODIGO", "NOME", "VALOR", "DATA", "MOMENTO"}));
    }

    void criterion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sql");
        // Written as name=kind:value, with S for a text, N for a number and D for a date, so a
        // value bound with the wrong type fails even when the rows agree.
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<QStringList>("rows");

        // The doubled apostrophe is the criterion's own way of writing one; the parameter gets the
        // single apostrophe.
        QTest::newRow("text with a quote") << "\"NOME\" = 'D''AVILA'" << "\"nome\" = :FILTRO_1"
                                           << QStringList{"FILTRO_1=S:D'AVILA"} << QStringList{"1"};
        // The whole typed text ends up as one value. Row 4 bears exactly that name, and it alone
        // is found; had any of the text acted as SQL, the or would have brought every row.
        QTest::newRow("injection matched literally")
            << "\"NOME\" = 'x'' or ''1''=''1'" << "\"nome\" = :FILTRO_1" << QStringList{"FILTRO_1=S:x' or '1'='1"}
            << QStringList{"4"};
        // The field may be written bare and in any case, and comes out quoted as the database has
        // it. Row 5 is missing because a comparison with a null name is never true.
        QTest::newRow("bare field, other case") << "nome <> 'SILVA'" << "\"nome\" <> :FILTRO_1"
                                                << QStringList{"FILTRO_1=S:SILVA"} << QStringList{"1", "3", "4"};
        QTest::newRow("number >") << "\"VALOR\" > 100" << "\"valor\" > :FILTRO_1" << QStringList{"FILTRO_1=N:100"}
                                  << QStringList{"1", "3"};
        QTest::newRow("number <= with a point") << "\"VALOR\" <= 250.5" << "\"valor\" <= :FILTRO_1"
                                                << QStringList{"FILTRO_1=N:250.5"} << QStringList{"2", "3", "4"};
        // A quoted number follows the Brazilian way of writing: the point separates thousands and
        // the comma the decimals, so 1.234,56 becomes 1234.56.
        QTest::newRow("number typed with a comma") << "\"VALOR\" >= '1.234,56'" << "\"valor\" >= :FILTRO_1"
                                                   << QStringList{"FILTRO_1=N:1234.56"} << QStringList{"1"};
        QTest::newRow("negative number <") << "\"VALOR\" < -1" << "\"valor\" < :FILTRO_1"
                                           << QStringList{"FILTRO_1=N:-1"} << QStringList{};
        // The field decides the type, not the way the value is written: 123 is bound as a text
        // here.
        QTest::newRow("number in a text field") << "\"NOME\" = 123" << "\"nome\" = :FILTRO_1"
                                                << QStringList{"FILTRO_1=S:123"} << QStringList{};
        // 05/03 is read as the fifth of March, and the slashes are accepted although the format
        // names dashes.
        QTest::newRow("date = is day/month")
            << "\"DATA\" = TO_DATE('05/03/2024', 'DD-MM-YYYY')" << "\"data\" = :FILTRO_1"
            << QStringList{"FILTRO_1=D:2024-03-05"} << QStringList{"1"};
        // Each end of the period gets its own placeholder, numbered in the order of writing.
        QTest::newRow("date between")
            << "\"DATA\" BETWEEN TO_DATE('01/03/2024', 'DD-MM-YYYY') AND TO_DATE('31/05/2024', 'DD-MM-YYYY')"
            << "\"data\" BETWEEN :FILTRO_1 AND :FILTRO_2"
            << QStringList{"FILTRO_1=D:2024-03-01", "FILTRO_2=D:2024-05-31"} << QStringList{"1", "2"};
        // A plain text next to a date field is read as a date, so TO_DATE is not required.
        QTest::newRow("date as text") << "\"DATA\" > '01/06/2024'" << "\"data\" > :FILTRO_1"
                                      << QStringList{"FILTRO_1=D:2024-06-01"} << QStringList{"3"};
        // The value stays a date on a field with a time. It counts as midnight, so any moment of
        // the fifth of March is already included.
        QTest::newRow("date and time >= a date")
            << "\"MOMENTO\" >= to_date('05/03/2024','DD/MM/YYYY')" << "\"momento\" >= :FILTRO_1"
            << QStringList{"FILTRO_1=D:2024-03-05"} << QStringList{"1", "2"};
        // The operator comes out in upper case, while the pattern with its percent sign goes
        // unchanged into the parameter.
        QTest::newRow("like") << "\"NOME\" like 'SIL%'" << "\"nome\" LIKE :FILTRO_1" << QStringList{"FILTRO_1=S:SIL%"}
                              << QStringList{"2", "3"};
        QTest::newRow("like a quote") << "\"NOME\" LIKE '%''%'" << "\"nome\" LIKE :FILTRO_1"
                                      << QStringList{"FILTRO_1=S:%'%"} << QStringList{"1", "4"};
        // LIKE needs a text, so the number is cast in the statement; 1234.56 then matches %.5% and
        // the pattern itself remains a text parameter.
        QTest::newRow("like on a number") << "\"VALOR\" like '%.5%'" << "CAST(\"valor\" AS text) LIKE :FILTRO_1"
                                          << QStringList{"FILTRO_1=S:%.5%"} << QStringList{"1", "3"};
        // The date is compared in the form the user sees, day first, so %/03/2024 finds a day in
        // March.
        QTest::newRow("like on a date, as shown")
            << "\"DATA\" like '%/03/2024'" << "to_char(\"data\", 'DD/MM/YYYY') LIKE :FILTRO_1"
            << QStringList{"FILTRO_1=S:%/03/2024"} << QStringList{"1"};
        QTest::newRow("like on a date and time")
            << "\"MOMENTO\" like '%10:30%'" << "to_char(\"momento\", 'DD/MM/YYYY HH24:MI:SS') LIKE :FILTRO_1"
            << QStringList{"FILTRO_1=S:%10:30%"} << QStringList{"1"};
        // One placeholder for each item, so a list of three needs three parameters.
        QTest::newRow("in numbers") << "\"CODIGO\" IN (1, 3, 5)" << "\"codigo\" IN (:FILTRO_1, :FILTRO_2, :FILTRO_3)"
                                    << QStringList{"FILTRO_1=N:1", "FILTRO_2=N:3", "FILTRO_3=N:5"}
                                    << QStringList{"1", "3", "5"};
        QTest::newRow("in texts") << "\"NOME\" in ('SILVA','D''AVILA')" << "\"nome\" IN (:FILTRO_1, :FILTRO_2)"
                                  << QStringList{"FILTRO_1=S:SILVA", "FILTRO_2=S:D'AVILA"} << QStringList{"1", "2"};
        QTest::newRow("is null") << "\"NOME\" IS NULL" << "\"nome\" IS NULL" << QStringList{} << QStringList{"5"};
        QTest::newRow("is not null") << "\"NOME\" is not null" << "\"nome\" IS NOT NULL" << QStringList{}
                                     << QStringList{"1", "2", "3", "4"};
        // AND is applied first: SILVEIRA fails on the value above 300 and SILVA passes by itself,
        // giving row 2. Applied the other way round, SILVA with its 10 or less would fail too and
        // no row would be left.
        QTest::newRow("and binds before or")
            << "\"NOME\" = 'SILVA' OR \"NOME\" = 'SILVEIRA' AND \"VALOR\" > 300"
            << "\"nome\" = :FILTRO_1 OR \"nome\" = :FILTRO_2 AND \"valor\" > :FILTRO_3"
            << QStringList{"FILTRO_1=S:SILVA", "FILTRO_2=S:SILVEIRA", "FILTRO_3=N:300"} << QStringList{"2"};
        // The parentheses must survive the compiling. With them both names are held to a value
        // above 100, which leaves only row 3; the extra blanks are not kept.
        QTest::newRow("parentheses as the buttons write them")
            << " (  \"NOME\" = 'SILVA' OR  \"NOME\" = 'SILVEIRA' )  AND  \"VALOR\" > 100"
            << "(\"nome\" = :FILTRO_1 OR \"nome\" = :FILTRO_2) AND \"valor\" > :FILTRO_3"
            << QStringList{"FILTRO_1=S:SILVA", "FILTRO_2=S:SILVEIRA", "FILTRO_3=N:100"} << QStringList{"3"};
        // The parameter is null and nothing equals null, so even row 5, whose name is null, is not
        // found; IS NULL is the way to ask for it.
        QTest::newRow("empty text is null") << "\"NOME\" = ''" << "\"nome\" = :FILTRO_1"
                                            << QStringList{"FILTRO_1=S:null"} << QStringList{};
        // Comments and blanks count as no criterion at all, so the condition is empty and the list
        // stays unfiltered.
        QTest::newRow("blanks and comments only") << "  /* nada */ -- fim\n" << "" << QStringList{} << everyRow;
        QTest::newRow("empty") << "" << "" << QStringList{} << everyRow;
    }

    void criterion()
    {
        QFETCH(QString, text);
        QFETCH(QString, sql);
        QFETCH(QStringList, params);
        QFETCH(QStringList, rows);
        // A new compiler for each case, so the numbering starts at FILTRO_1 again and no earlier
        // parameters remain.
        FilterCompiler compiler(m_fields);
        QCOMPARE(compiler.criterion(text), sql);
        // Read only after criterion() has run, because compiling is what fills the parameters.
        QCOMPARE(filterfixture::describe(compiler.params()), params);
        // The expected text can stand in for the compiled one, as the comparison above has already
        // ended the test if they differ.
        QCOMPARE(rowsFound(sql, compiler.params()), rows);
    }

    void refusal_data()
    {
        QTest::addColumn<QString>("text");
        // Kept as a number, since the enum is not declared as a type that a test column can hold.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");

        const int syntax = int(FilterError::Kind::Syntax);
        const int value = int(FilterError::Kind::Value);
        const int date = int(FilterError::Kind::Date);
        // Positions count from 1. The text 'D' ends at 12 and the last apostrophe, at 18, opens a
        // text that never closes. That is reported before the stray AVILA at 13, so unclosed texts
        // are looked for first.
        QTest::newRow("quote not doubled") << "\"NOME\" = 'D'AVILA'" << syntax
                                           << "Posição 18: texto, nome ou comentário sem fechamento.";
        // Only a field may stand on the left of a comparison, so a condition that is true for
        // every row, such as '1'='1', cannot be written.
        QTest::newRow("widened by a typed quote") << "\"NOME\" = 'x' or '1'='1'" << syntax
                                                  << "Posição 17: esperado o nome de um campo.";
        QTest::newRow("no field") << "1=1" << syntax << "Posição 1: esperado o nome de um campo.";
        // The semicolon is no part of the grammar, so reading stops there and what follows it
        // never gets into a statement.
        QTest::newRow("a second statement") << "\"nome\" = 'x'; delete from t" << syntax
                                            << "Posição 13: esperado AND, OR ou o fim do critério.";
        // The end of the text, one place after its last character, is where the parenthesis is
        // missed; the message also says where it was opened.
        QTest::newRow("parenthesis left open") << "(\"NOME\" = 'x'" << syntax
                                               << "Posição 14: falta fechar o parêntese aberto na posição 1.";
        QTest::newRow("parenthesis closed twice") << "\"NOME\" = 'x')" << syntax
                                                  << "Posição 13: parêntese fechado sem abertura.";
        QTest::newRow("unknown field") << "\"CIDADE\" = 'x'" << value
                                       << "Posição 1: o campo CIDADE não está entre os campos disponíveis.";
        // The criterion is well formed and only the day does not exist, hence the kind Date and
        // not Syntax. The position is that of the whole value.
        QTest::newRow("no such day") << "\"DATA\" = TO_DATE('31/02/2024', 'DD-MM-YYYY')" << date
                                     << "Posição 10: 31/02/2024 não é uma data válida (DD/MM/AAAA).";
        // Four digits are required, so no century has to be guessed.
        QTest::newRow("two-digit year") << "\"DATA\" = '05/03/24'" << date
                                        << "Posição 10: 05/03/24 não é uma data válida (DD/MM/AAAA).";
        // The position points at the format, not at the date. Only the day-first format is taken,
        // as 05/03 would silently mean another day with this one.
        QTest::newRow("month first") << "\"DATA\" = TO_DATE('05/03/2024', 'MM/DD/YYYY')" << syntax
                                     << "Posição 32: formato de data não aceito; use 'DD-MM-YYYY'.";
        // The message names the field as the database does, not as it was typed.
        QTest::newRow("a date for a number") << "\"VALOR\" = TO_DATE('05/03/2024', 'DD-MM-YYYY')" << value
                                             << "Posição 11: o campo valor não é uma data.";
        QTest::newRow("text for a number") << "\"VALOR\" > 'abc'" << value << "Posição 11: abc não é um número.";
        QTest::newRow("pattern not a text") << "\"NOME\" like 5" << syntax
                                            << "Posição 13: o padrão de LIKE deve ser um texto entre aspas simples.";
        // A placeholder of the user's own is refused as a value, since no parameter would be there
        // to fill it.
        QTest::newRow("parameter") << "\"NOME\" = :x" << syntax
                                   << "Posição 10: esperado um valor: um texto entre aspas simples, um número ou "
                                      "TO_DATE('DD/MM/AAAA', 'DD-MM-YYYY').";
        // In an escape string a backslash changes where the text ends, so this form is refused
        // instead of being read as a plain text.
        QTest::newRow("escape string") << "\"NOME\" = E'a\\'b'" << syntax
                                       << "Posição 10: escreva os textos entre aspas simples.";
        QTest::newRow("connector at the end") << "\"NOME\" = 'a' AND" << syntax
                                              << "Posição 17: esperado o nome de um campo.";
        QTest::newRow("no operator") << "\"NOME\" 'a'" << syntax
                                     << "Posição 8: esperado um operador (=, <>, <, >, <=, >=, LIKE, BETWEEN, IN ou IS NULL).";
        QTest::newRow("comment left open") << "\"NOME\" = 'a' /* x" << syntax
                                           << "Posição 14: texto, nome ou comentário sem fechamento.";
        // The first 64 parentheses are read and the 65th is refused, which puts a bound on the
        // nesting however long the input is.
        QTest::newRow("nested too deep") << QString(100, QLatin1Char('(')) << syntax
                                         << "Posição 65: parênteses aninhados demais.";
    }

    void refusal()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QString, message);
        // Taken before compiling starts, so the check at the end shows that a refused criterion
        // reached no statement.
        const quint64 statements = db::statementsExecuted();
        FilterCompiler compiler(m_fields);
        try {
            compiler.criterion(text);
            // Reached only when no FilterError was thrown.
            QFAIL("the criterion was read");
        } catch (const FilterError &e) {
            QCOMPARE(e.message(), message);
            QCOMPARE(int(e.kind()), kind);
        }
        QCOMPARE(db::statementsExecuted(), statements);
    }

    void rows_data()
    {
        // Each row is written as connector|field|operator|value|second value.
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<QStringList>("rows");

        // A value in a row is taken as typed, so its apostrophe is not doubled as it must be in a
        // written criterion.
        QTest::newRow("equal, with a quote") << QStringList{"E|NOME|IGUAL|D'AVILA|"}
                                             << QStringList{"  \"nome\" = :FILTRO_1"}
                                             << QStringList{"FILTRO_1=S:D'AVILA"} << QStringList{"1"};
        // The blanks around the value are dropped before it is bound; with them kept, row 4 would
        // not be found.
        QTest::newRow("injection matched literally")
            << QStringList{"E|NOME|IGUAL| x' or '1'='1 |"} << QStringList{"  \"nome\" = :FILTRO_1"}
            << QStringList{"FILTRO_1=S:x' or '1'='1"} << QStringList{"4"};
        // The operator supplies the percent signs: on both sides for CONTENDO, in front for
        // FINALIZADO and behind for INICIADO.
        QTest::newRow("containing") << QStringList{"E|NOME|CONTENDO|ILV|"} << QStringList{"  \"nome\" LIKE :FILTRO_1"}
                                    << QStringList{"FILTRO_1=S:%ILV%"} << QStringList{"2", "3"};
        // SILVEIRA contains ILV but does not end in VA, so only row 2 remains of the two found
        // above.
        QTest::newRow("ending") << QStringList{"E|NOME|FINALIZADO|VA|"} << QStringList{"  \"nome\" LIKE :FILTRO_1"}
                                << QStringList{"FILTRO_1=S:%VA"} << QStringList{"2"};
        QTest::newRow("starting, on a number") << QStringList{"E|valor|INICIADO|12|"}
                                               << QStringList{"  CAST(\"valor\" AS text) LIKE :FILTRO_1"}
                                               << QStringList{"FILTRO_1=S:12%"} << QStringList{"1"};
        // The thousands point goes and the comma becomes a point, but the final zero is kept:
        // 1000.50.
        QTest::newRow("greater, typed with a comma") << QStringList{"E|VALOR|MAIOR|1.000,50|"}
                                                     << QStringList{"  \"valor\" > :FILTRO_1"}
                                                     << QStringList{"FILTRO_1=N:1000.50"} << QStringList{"1"};
        // Row 4 holds 0 and is left out as equal; row 5 is left out because its value is null.
        QTest::newRow("different") << QStringList{"E|VALOR|DIFERENTE|0|"} << QStringList{"  \"valor\" <> :FILTRO_1"}
                                   << QStringList{"FILTRO_1=N:0"} << QStringList{"1", "2", "3"};
        QTest::newRow("less or equal") << QStringList{"E|VALOR|MENOR IGUAL|10|"}
                                       << QStringList{"  \"valor\" <= :FILTRO_1"} << QStringList{"FILTRO_1=N:10"}
                                       << QStringList{"2", "4"};
        QTest::newRow("date equal") << QStringList{"E|DATA|IGUAL|05/03/2024|"} << QStringList{"  \"data\" = :FILTRO_1"}
                                    << QStringList{"FILTRO_1=D:2024-03-05"} << QStringList{"1"};
        // Only a period uses the second value, the part after the last bar.
        QTest::newRow("date between") << QStringList{"E|DATA|ENTRE|01/03/2024|31/05/2024"}
                                      << QStringList{"  \"data\" BETWEEN :FILTRO_1 AND :FILTRO_2"}
                                      << QStringList{"FILTRO_1=D:2024-03-01", "FILTRO_2=D:2024-05-31"}
                                      << QStringList{"1", "2"};
        QTest::newRow("in numbers") << QStringList{"E|CODIGO|DENTRO|1,2,3|"}
                                    << QStringList{"  \"codigo\" IN (:FILTRO_1, :FILTRO_2, :FILTRO_3)"}
                                    << QStringList{"FILTRO_1=N:1", "FILTRO_2=N:2", "FILTRO_3=N:3"}
                                    << QStringList{"1", "2", "3"};
        // Texts in a list are quoted and double their apostrophes, unlike a single value, because
        // the commas between them have to be told from commas within them.
        QTest::newRow("in texts") << QStringList{"E|NOME|DENTRO|'SILVA', 'D''AVILA'|"}
                                  << QStringList{"  \"nome\" IN (:FILTRO_1, :FILTRO_2)"}
                                  << QStringList{"FILTRO_1=S:SILVA", "FILTRO_2=S:D'AVILA"} << QStringList{"1", "2"};
        // Whatever was left in the value columns is ignored, and no parameter is made for it.
        QTest::newRow("null ignores the values") << QStringList{"E|NOME|NULO|x|y"} << QStringList{"  \"nome\" IS NULL"}
                                                 << QStringList{} << QStringList{"5"};
        // The first row's connector is not written, as nothing stands before it. Its two blanks
        // remain, and the second row starts with the OR made from OU.
        QTest::newRow("or") << QStringList{"E|NOME|IGUAL|SILVA|", "OU|NOME|IGUAL|SILVEIRA|"}
                            << QStringList{"  \"nome\" = :FILTRO_1", "OR  \"nome\" = :FILTRO_2"}
                            << QStringList{"FILTRO_1=S:SILVA", "FILTRO_2=S:SILVEIRA"} << QStringList{"2", "3"};
        // OU on the first row has no effect: only the E of the second row counts, so both
        // conditions must hold and row 3 is out.
        QTest::newRow("and") << QStringList{"OU|NOME|INICIADO|SIL|", "E|VALOR|MENOR|100|"}
                             << QStringList{"  \"nome\" LIKE :FILTRO_1", "AND  \"valor\" < :FILTRO_2"}
                             << QStringList{"FILTRO_1=S:SIL%", "FILTRO_2=N:100"} << QStringList{"2"};
    }

    void rows()
    {
        QFETCH(QStringList, written);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, params);
        QFETCH(QStringList, rows);
        FilterCompiler compiler(m_fields);
        QCOMPARE(compiler.rows(rowsOf(written)), lines);
        QCOMPARE(filterfixture::describe(compiler.params()), params);
        // The lines are joined with line breaks and start on a new line after the where, so this
        // also checks that they form one condition when put together.
        QCOMPARE(rowsFound(QLatin1Char('\n') + lines.join(QLatin1Char('\n')), compiler.params()), rows);
    }

    void rowRefusal_data()
    {
        QTest::addColumn<QStringList>("written");
        // Only the kind is compared here; the exact messages are checked for written criteria in
        // refusal().
        QTest::addColumn<int>("kind");

        const int value = int(FilterError::Kind::Value);
        const int date = int(FilterError::Kind::Date);
        QTest::newRow("no such day") << QStringList{"E|DATA|IGUAL|31/02/2024|"} << date;
        // The table refuses patterns on a date, although a written criterion may use LIKE on one.
        QTest::newRow("a pattern on a date") << QStringList{"E|DATA|CONTENDO|2024|"} << date;
        // The second value is empty, and a period needs both of its dates.
        QTest::newRow("second date of a period") << QStringList{"E|DATA|ENTRE|01/03/2024|"} << date;
        QTest::newRow("text for a number") << QStringList{"E|VALOR|IGUAL|abc|"} << value;
        QTest::newRow("unknown field") << QStringList{"E|CIDADE|IGUAL|x|"} << value;
        // An empty item is refused and not skipped, so a slip in the typing does not quietly
        // change the list.
        QTest::newRow("empty list item") << QStringList{"E|CODIGO|DENTRO|1,,2|"} << value;
        QTest::newRow("quote left open in a list") << QStringList{"E|NOME|DENTRO|'A|"} << value;
        QTest::newRow("unknown operator") << QStringList{"E|NOME|PARECIDO|x|"} << value;
        // The wrong connector is on the second row, because the first row's is not used in the
        // condition.
        QTest::newRow("unknown connector") << QStringList{"E|NOME|IGUAL|x|", "NEM|NOME|IGUAL|y|"} << value;
    }

    void rowRefusal()
    {
        QFETCH(QStringList, written);
        QFETCH(int, kind);
        FilterCompiler compiler(m_fields);
        try {
            compiler.rows(rowsOf(written));
            QFAIL("the rows were read");
        } catch (const FilterError &e) {
            QCOMPARE(int(e.kind()), kind);
        }
    }

    void placeholdersSkipTheListsOwnNames()
    {
        // These names are already taken by the list, and filtro_1 blocks FILTRO_1 in spite of its
        // case. The three values therefore get 2, 4 and 5; a shared name would give the list's own
        // parameter the filter's value.
        FilterCompiler compiler(m_fields, {QStringLiteral("filtro_1"), QStringLiteral("FILTRO_3")});
        QCOMPARE(compiler.criterion(QStringLiteral("nome = 'a' or valor = 1 or codigo = 2")),
                 QStringLiteral("\"nome\" = :FILTRO_2 OR \"valor\" = :FILTRO_4 OR \"codigo\" = :FILTRO_5"));
    }

    void namesAreQuotedAsTheDatabaseGaveThem()
    {
        // A name with quotes, a blank and mixed case, and one with accented letters. Both are
        // typed in upper case below and must come out as the database has them, with inner quotes
        // doubled.
        const QList<FilterField> fields{{QStringLiteral("Nome \"X\""), db::DataType::String},
                                        {QStringLiteral("Descrição"), db::DataType::String}};
        FilterCompiler compiler(fields);
        QCOMPARE(compiler.criterion(QStringLiteral("\"NOME \"\"X\"\"\" = 'a' and \"DESCRIÇÃO\" is null")),
                 QStringLiteral("\"Nome \"\"X\"\"\" = :FILTRO_1 AND \"Descrição\" IS NULL"));
        // Two fields alike but for their case: each shown and found as it is.
        const QList<FilterField> alike{{QStringLiteral("nome"), db::DataType::String},
                                       {QStringLiteral("NOME"), db::DataType::Integer}};
        // In upper case the two captions would be the same, so here the names are shown as they
        // are.
        QCOMPARE(framework::fieldCaptions(alike), QStringList({"nome", "NOME"}));
        // An exact match wins over one that only ignores case; the type tells which of the two was
        // returned.
        QCOMPARE(framework::findField(alike, QStringLiteral("NOME"))->type, db::DataType::Integer);
        // "Nome" fits both fields equally well apart from case, so neither is chosen and the
        // result is null.
        QCOMPARE(framework::findField(alike, QStringLiteral("Nome")), nullptr);
    }

    void sortList_data()
    {
        QTest::addColumn<QString>("commaText");
        QTest::addColumn<QString>("orderBy");

        // An entry with a blank in it is quoted as a whole, so "NOME desc" is one field with its
        // direction and not two fields.
        QTest::newRow("descending, then ascending") << "\"NOME desc\",CODIGO" << "\"nome\" desc, \"codigo\"";
        // The same form that a title click leaves in the list's remembered order, so that order
        // can be handed to the filter as it is.
        QTest::newRow("a title sort's quoted field") << "\"nome\"" << "\"nome\"";
        // Entries are parted at the commas only: "data desc" stays together without quotes, and
        // the blanks at its ends are dropped.
        QTest::newRow("blanks around") << " VALOR , data desc " << "\"valor\", \"data\" desc";
        QTest::newRow("empty") << "" << "";
    }

    void sortList()
    {
        QFETCH(QString, commaText);
        QFETCH(QString, orderBy);
        // Can be const, because a sort list adds no parameters to the compiler.
        const FilterCompiler compiler(m_fields);
        QCOMPARE(compiler.orderBy(framework::splitCommaText(commaText)), orderBy);
    }

    void sortListRefusesAnUnknownField()
    {
        const FilterCompiler compiler(m_fields);
        // A field name cannot be sent as a parameter, so in a sort list it has to be one of the
        // known fields before it is written into the statement.
        QVERIFY_THROWS_EXCEPTION(FilterError, compiler.orderBy({QStringLiteral("CIDADE desc")}));
    }

    void commaTextRoundTrip()
    {
        const QStringList entries{QStringLiteral("NOME desc"), QStringLiteral("CODIGO"), QStringLiteral("Data \"X\"")};
        const QString text = framework::joinCommaText(entries);
        // Quotes are put only around entries that need them, for a blank or a quote inside, and
        // inner quotes are doubled; CODIGO stays bare.
        QCOMPARE(text, QStringLiteral("\"NOME desc\",CODIGO,\"Data \"\"X\"\"\""));
        QCOMPARE(framework::splitCommaText(text), entries);
    }

    void buttonLiterals_data()
    {
        // An index into m_fields: 1 is the text nome, 2 the number valor, 3 the date data and 4
        // the date and time momento.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("literal");

        QTest::newRow("text with a quote") << 1 << "D'AVILA" << "'D''AVILA'";
        QTest::newRow("text looking like SQL") << 1 << "x' or '1'='1" << "'x'' or ''1''=''1'";
        // The literal is written with a decimal point and without quotes, so the criterion reads
        // it as a plain number.
        QTest::newRow("number typed with a comma") << 2 << "1.234,56" << "1234.56";
        QTest::newRow("number with a point") << 2 << "-0.5" << "-0.5";
        // Text that is no number is quoted and passed on instead of being dropped, so the user
        // gets the criterion's own message about it.
        QTest::newRow("no number: a text the criterion refuses") << 2 << "12a" << "'12a'";
        QTest::newRow("date") << 3 << "05/03/2024" << "TO_DATE('05/03/2024', 'DD-MM-YYYY')";
        // The day and the month need two digits each, so 5/3/2024 gives no literal.
        QTest::newRow("no date") << 3 << "5/3/2024" << "";
        QTest::newRow("date of a date and time") << 4 << "31/12/2024" << "TO_DATE('31/12/2024', 'DD-MM-YYYY')";
    }

    void buttonLiterals()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, literal);
        const std::optional<QString> written = framework::criterionLiteral(m_fields[field], typed);
        // A missing literal is compared as an empty text, which is how the row for an unreadable
        // date states it.
        QCOMPARE(written.value_or(QString()), literal);
    }
};

// Registered by a static object while the program starts, like the other test classes.
static RegisterTest<FilterCriterionTest> registerFilterCriterion;

#include "tst_filter_criterion.moc"
