/*
 * Turns a column, an operator, a case mode and a typed text into one WHERE condition with a single
 * bound parameter. Predicado takes one of two paths: the comparison operators on number and date
 * columns go to typedComparison, which compares values, while the patterns and the other columns
 * are compared as text through columnText. Input that cannot be read leaves through refuse, which
 * throws, so no half-built condition reaches the caller. The caller puts sql into a statement and
 * then calls bind on that statement's parameters, since the two parts belong together.
 */
#include "framework/SearchPredicate.h"

#include "platform/core/Error.h"
#include "platform/core/Formats.h"
#include "platform/db/Field.h"
#include "platform/db/SqlIdentifier.h"
#include "platform/ui/MessageService.h"

#include <QCoreApplication>
#include <QDateTime>

namespace framework {

namespace {

// Holds no data; it lends the free functions here a tr() with its own translation context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(framework::Predicado)
};

bool isPattern(SearchOperator op)
{
    return op == SearchOperator::Contendo || op == SearchOperator::Iniciado || op == SearchOperator::Finalizado;
}

QString comparison(SearchOperator op)
{
    switch (op) {
    case SearchOperator::Igual: return QStringLiteral("=");
    case SearchOperator::Menor: return QStringLiteral("<");
    case SearchOperator::MenorIgual: return QStringLiteral("<=");
    case SearchOperator::Maior: return QStringLiteral(">");
    case SearchOperator::MaiorIgual: return QStringLiteral(">=");
    case SearchOperator::Diferente: return QStringLiteral("<>");
    // The three patterns share LIKE; what tells them apart is where Predicado puts the percent
    // signs in the value.
    default: return QStringLiteral("LIKE");
    }
}

// The column as the grid shows it, as text. PostgreSQL converts no number or
// date to text by itself.
QString columnText(const QString &column, db::DataType type)
{
    switch (type) {
    case db::DataType::Integer:
    case db::DataType::Float:
        // 1234.5 becomes the text 1234,5, so a pattern typed with the decimal comma, such as 4,5,
        // finds it.
        return QStringLiteral("replace(CAST(%1 AS text), '.', ',')").arg(column);
    case db::DataType::Date:
        return QStringLiteral("to_char(%1, 'DD/MM/YYYY')").arg(column);
    case db::DataType::DateTime:
        // The grid leaves midnight out.
        return QStringLiteral("CASE WHEN %1 = date_trunc('day', %1) THEN to_char(%1, 'DD/MM/YYYY')"
                              " ELSE to_char(%1, 'DD/MM/YYYY HH24:MI:SS') END")
            .arg(column);
    case db::DataType::String:
    case db::DataType::Memo:
    case db::DataType::Unknown:
        return column;
    default:
        return QStringLiteral("CAST(%1 AS text)").arg(column);
    }
}

// Throws after the message, so code after a call can rely on the checked text being valid.
[[noreturn]] void refuse(const QString &text)
{
    ui::MessageService::messageDlg(text, ui::MessageKind::Error, ui::MessageButtons::Ok);
    throw core::Abort();
}

bool isNumber(db::DataType type)
{
    return type == db::DataType::Integer || type == db::DataType::Float;
}

bool isDate(db::DataType type)
{
    return type == db::DataType::Date || type == db::DataType::DateTime;
}

// A number or date column compared with a value of its own kind.
SearchCondition typedComparison(const QString &column, db::DataType type, SearchOperator op, const QString &text)
{
    SearchCondition c;
    c.sql = column + QLatin1Char(' ') + comparison(op) + QStringLiteral(" :") + searchParameterName();
    if (isNumber(type)) {
        c.valueType = db::DataType::Float;
        core::Decimal number;
        // An empty text skips the parser and leaves the value null. bind then sends a typed null,
        // and an SQL comparison with null is true for no row.
        if (!text.isEmpty() && !core::parseNumberText(text, &number))
            refuse(Texts::tr("Número Inválido!"));
        if (!text.isEmpty())
            c.value = QVariant::fromValue(number);
        return c;
    }
    const QDate day = core::parseDate(text);
    const QDateTime moment = QDateTime::fromString(text, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    // A text with a time passes through moment on a DateTime column only; a Date column needs a
    // plain day.
    if (!text.isEmpty() && !day.isValid() && !(type == db::DataType::DateTime && moment.isValid()))
        refuse(Texts::tr("Data Inválida!\n\rFormato válido : DD/MM/AAAA"));
    // With 05/03/2024 typed, casting the column to date makes "=" match a row of 14:30 that day,
    // and makes ">" start with the next day.
    if (type == db::DataType::DateTime && day.isValid()) {
        // A day typed alone stands for the whole day.
        c.sql = QStringLiteral("CAST(%1 AS date) %2 :%3").arg(column, comparison(op), searchParameterName());
        c.valueType = db::DataType::Date;
        c.value = day;
    } else if (type == db::DataType::DateTime) {
        // Reached with a full date and time or with an empty text, which leaves the value null.
        c.valueType = db::DataType::DateTime;
        if (moment.isValid())
            c.value = moment;
    } else {
        c.valueType = db::DataType::Date;
        if (day.isValid())
            c.value = day;
    }
    return c;
}

} // namespace

QString searchParameterName()
{
    return QStringLiteral("PESQUISA_VALOR");
}

void SearchCondition::bind(db::Params &params) const
{
    db::Param &p = params.byName(searchParameterName(), QStringLiteral("Query"));
    // A null carries no type of its own, so the one chosen with the condition is given here.
    if (value.isNull())
        p.setNull(valueType);
    else
        p.setValue(value);
}

SearchCondition Predicado(const db::Field &field, SearchOperator operador, CaseMode mode, const QString &valor,
                          bool columnAsStored)
{
    const QString column = db::quoteName(field.fieldName());
    const db::DataType type = field.dataType();
    const QString text = valor.trimmed();
    // A pattern on a number or date column does not stop here: it goes on to be matched against
    // the column's text.
    if (!isPattern(operador) && (isNumber(type) || isDate(type)))
        return typedComparison(column, type, operador, text);

    QString expression = columnText(column, type);
    QString value = text;
    if (mode == CaseMode::Maiusculas) {
        // A function around the column would keep an index on the bare column from serving, so
        // here only the value changes case.
        if (!columnAsStored)
            expression = QStringLiteral("Upper(%1)").arg(expression);
        value = value.toUpper();
    } else if (mode == CaseMode::Minusculas) {
        if (!columnAsStored)
            expression = QStringLiteral("Lower(%1)").arg(expression);
        value = value.toLower();
    }
    // For Ana the value becomes %Ana%, Ana% or %Ana. An empty text still gets its percent signs,
    // and such a pattern matches every text that is not null.
    if (operador == SearchOperator::Contendo)
        value = QLatin1Char('%') + value + QLatin1Char('%');
    else if (operador == SearchOperator::Iniciado)
        value += QLatin1Char('%');
    else if (operador == SearchOperator::Finalizado)
        value.prepend(QLatin1Char('%'));
    SearchCondition c;
    c.sql = expression + QLatin1Char(' ') + comparison(operador) + QStringLiteral(" :") + searchParameterName();
    c.value = value;
    c.valueType = db::DataType::String;
    return c;
}

} // namespace framework
