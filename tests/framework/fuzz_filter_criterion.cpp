// Fuzzes the filter criterion with arbitrary text: the parser never crashes,
// refuses with a position inside the text, and what it accepts compiles to a
// condition made only of the list's quoted names, placeholders with a value
// each and our own words, never of typed text. Whatever an operator button
// writes for a typed value reads back as that value. The same holds for the
// criterion rows, split from the input.
#include "framework/FilterCriterion.h"
#include "platform/db/SqlIdentifier.h"
#include "platform/db/SqlText.h"

#include <QSet>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const QList<framework::FilterField> fields{
    {QStringLiteral("codigo"), db::DataType::Integer}, {QStringLiteral("nome"), db::DataType::String},
    {QStringLiteral("valor"), db::DataType::Float},    {QStringLiteral("data"), db::DataType::Date},
    {QStringLiteral("momento"), db::DataType::DateTime}, {QStringLiteral("Nome \"X\""), db::DataType::Memo},
};

void require(bool holds)
{
    if (!holds)
        std::abort();
}

// The condition holds nothing but quoted field names, placeholders of the
// compiled parameters, fixed words, and the two formats of to_char.
void checkCondition(const QString &sql, const framework::FilterCompiler &compiler)
{
    static const QSet<QString> words{QStringLiteral("AND"), QStringLiteral("OR"),   QStringLiteral("LIKE"),
                                     QStringLiteral("BETWEEN"), QStringLiteral("IN"), QStringLiteral("IS"),
                                     QStringLiteral("NOT"), QStringLiteral("NULL"), QStringLiteral("CAST"),
                                     QStringLiteral("AS"),  QStringLiteral("text"), QStringLiteral("to_char")};
    QSet<QString> names;
    for (const framework::FilterField &f : fields)
        names.insert(db::quoteName(f.name));
    QSet<QString> params;
    for (const db::Param &p : compiler.params())
        params.insert(p.name());
    require(params.size() == compiler.params().size());

    db::SqlLexer lexer(sql);
    db::SqlToken token;
    int depth = 0;
    while (lexer.next(token)) {
        const QString text = sql.mid(token.begin, token.size);
        require(token.closed);
        switch (token.kind) {
        case db::SqlTokenKind::Space:
            break;
        case db::SqlTokenKind::QuotedName:
            require(names.contains(text));
            break;
        case db::SqlTokenKind::Parameter:
            require(params.contains(text.mid(1)));
            break;
        case db::SqlTokenKind::Name:
            require(words.contains(text));
            break;
        case db::SqlTokenKind::String:
            require(text == QLatin1String("'DD/MM/YYYY'") || text == QLatin1String("'DD/MM/YYYY HH24:MI:SS'"));
            break;
        case db::SqlTokenKind::Symbol:
            require(text.size() == 1 && QStringLiteral("()=<>,").contains(text));
            depth += text == QLatin1String("(") ? 1 : text == QLatin1String(")") ? -1 : 0;
            require(depth >= 0);
            break;
        default:
            std::abort(); // no comment, number or positional parameter
        }
    }
    require(depth == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    framework::FilterCompiler compiler(fields, {QStringLiteral("FILTRO_2")});
    try {
        checkCondition(compiler.criterion(input), compiler);
    } catch (const framework::FilterError &e) {
        require(e.position() >= 1 && e.position() <= input.size() + 1);
    }

    // A typed value, written by a button, reads back as itself.
    for (const framework::FilterField &field : fields) {
        const std::optional<QString> literal = framework::criterionLiteral(field, input);
        if (!literal)
            continue;
        framework::FilterCompiler back(fields);
        try {
            back.criterion(db::quoteName(field.name) + QLatin1String(" = ") + *literal);
        } catch (const framework::FilterError &e) {
            require(field.type == db::DataType::Integer || field.type == db::DataType::Float); // "12a": no number
            continue;
        }
        require(back.params().size() == 1);
        if (field.type == db::DataType::String || field.type == db::DataType::Memo)
            require(back.params().first().value().toString() == input);
    }

    // The rows: five texts a line, as the table holds them.
    const QStringList lines = input.split(QLatin1Char('\n'));
    QList<framework::CriterioFiltro> rows;
    for (const QString &line : lines) {
        const QStringList p = line.split(QLatin1Char('|'));
        rows.append(framework::CriterioFiltro{p.value(0), p.value(1), p.value(2), p.value(3), p.value(4)});
    }
    framework::FilterCompiler table(fields);
    try {
        const QStringList compiled = table.rows(rows);
        require(compiled.size() == rows.size());
        for (qsizetype i = 0; i < compiled.size(); ++i) {
            const QString &line = compiled[i];
            const qsizetype blanks = line.indexOf(QLatin1String("  "));
            const QString connector = line.left(blanks);
            require(blanks >= 0
                    && (i == 0 ? connector.isEmpty() : connector == QLatin1String("AND") || connector == QLatin1String("OR")));
            checkCondition(line.mid(blanks), table);
        }
    } catch (const framework::FilterError &) {
    }
    return 0;
}
