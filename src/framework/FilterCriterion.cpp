/*
 * Turns a user's filter into SQL conditions whose values travel as parameters instead of being
 * written into the text. A filter arrives either as one criterion text, which CriterionParser
 * tokenizes and reads by recursive descent, or as table rows, which rows() translates one by one.
 * Both paths look names up in the compiler's field list, convert values by the field's kind and
 * register them through addParam(), so the parameters pile up in the FilterCompiler beside the
 * returned text. Input that cannot be used is refused with a FilterError. The remaining functions
 * handle sort entries, captions, literals and comma lists.
 */
#include "framework/FilterCriterion.h"

#include "platform/core/Decimal.h"
#include "platform/core/Formats.h"
#include "platform/db/SqlIdentifier.h"
#include "platform/db/SqlText.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>

namespace framework {

namespace {

// Gives the code here, which belongs to no QObject, a tr() with the translation context
// framework::FilterCriterion. Changing that context would detach the texts from their
// translations.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(framework::FilterCriterion)
};

enum class ValueKind { Text, Number, Date };

// Decides how a typed value is converted before it is bound. DateTime shares the Date kind, so its
// values are bound as a day without a time, and every type not listed is treated as text.
ValueKind kindOf(db::DataType type)
{
    switch (type) {
    case db::DataType::Integer:
    case db::DataType::Float:
        return ValueKind::Number;
    case db::DataType::Date:
    case db::DataType::DateTime:
        return ValueKind::Date;
    default:
        return ValueKind::Text;
    }
}

// What a pattern is matched against: the field as the grid shows it (the
// server has no LIKE for numbers and dates).
QString patternSide(const FilterField &field)
{
    const QString name = db::quoteName(field.name);
    switch (field.type) {
    case db::DataType::String:
    case db::DataType::Memo:
        return name;
    case db::DataType::Date:
        return QStringLiteral("to_char(%1, 'DD/MM/YYYY')").arg(name);
    case db::DataType::DateTime:
        return QStringLiteral("to_char(%1, 'DD/MM/YYYY HH24:MI:SS')").arg(name);
    default:
        return QStringLiteral("CAST(%1 AS text)").arg(name);
    }
}

// The text between the quotes of a literal or quoted name, the doubled quote undone.
QString unquoted(QStringView quoted)
{
    // The first character tells which quote is doubled inside, so 'a''b' becomes a'b and "a""b"
    // becomes a"b. The argument must hold at least the two quotes, since front() on an empty view
    // is undefined.
    const QChar quote = quoted.front();
    QString inner = quoted.mid(1, quoted.size() - 2).toString();
    return inner.replace(QString(2, quote), QString(quote));
}

// The operator words of the criterion rows that compare, with their SQL.
const QHash<QString, QString> &rowComparisons()
{
    // The keys are in upper case because rows() trims and uppercases the operator before looking
    // it up.
    static const QHash<QString, QString> table{
        {QStringLiteral("IGUAL"), QStringLiteral("=")},        {QStringLiteral("DIFERENTE"), QStringLiteral("<>")},
        {QStringLiteral("MAIOR"), QStringLiteral(">")},        {QStringLiteral("MAIOR IGUAL"), QStringLiteral(">=")},
        {QStringLiteral("MENOR"), QStringLiteral("<")},        {QStringLiteral("MENOR IGUAL"), QStringLiteral("<=")},
    };
    return table;
}

// Nesting deeper than this is refused rather than followed.
constexpr int maxDepth = 64;

} // namespace

// Each word here is handled in rows(), six through rowComparisons() and six by a branch of their
// own. A word added to this list alone would be refused there as unknown.
const QStringList &criterionOperators()
{
    static const QStringList words{
        QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"),      QStringLiteral("DIFERENTE"),
        QStringLiteral("ENTRE"),    QStringLiteral("FINALIZADO"),  QStringLiteral("IGUAL"),
        QStringLiteral("INICIADO"), QStringLiteral("MAIOR"),       QStringLiteral("MAIOR IGUAL"),
        QStringLiteral("MENOR"),    QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO"),
    };
    return words;
}

// Reads one criterion text, left to right, into the compiler's condition.
class CriterionParser {
public:
    // Splits the whole text into tokens before any parsing and drops blanks and comments, so the
    // grammar methods need not expect them. Tokens hold offsets into the text and m_text is a
    // reference, so the string must outlive the parser.
    CriterionParser(FilterCompiler &compiler, const QString &text) : m_compiler(compiler), m_text(text)
    {
        db::SqlLexer lexer(m_text);
        db::SqlToken token;
        while (lexer.next(token)) {
            // Tested before comments are dropped, so an unclosed comment is refused too instead of
            // silently swallowing the rest of the criterion.
            if (!token.closed)
                fail(FilterError::Kind::Syntax, token.begin + 1,
                     Texts::tr("Posição %1: texto, nome ou comentário sem fechamento."));
            if (token.kind != db::SqlTokenKind::Space && token.kind != db::SqlTokenKind::Comment)
                m_tokens.append(token);
        }
    }

    QString parse()
    {
        // A text of nothing but blanks and comments is no error: it gives an empty condition.
        if (m_tokens.isEmpty())
            return QString();
        const QString condition = orExpr(0);
        if (atEnd())
            return condition;
        // orExpr() stops at the first token it cannot use. A leftover closing parenthesis, as in
        // "A = 1)", gets its own message because the general one would mislead.
        if (isSymbol(u')'))
            fail(FilterError::Kind::Syntax, position(), Texts::tr("Posição %1: parêntese fechado sem abertura."));
        fail(FilterError::Kind::Syntax, position(), Texts::tr("Posição %1: esperado AND, OR ou o fim do critério."));
    }

private:
    // The position counts from 1 and marks where the literal began, including its sign or TO_DATE,
    // so that value() can still point there after the tokens were consumed.
    struct Literal {
        enum class Kind { Text, Number, Date } kind;
        QString text; // a text's content, a number as written, a date's text
        qsizetype position;
    };

    // Refuses the criterion with a message naming the position (%1) and
    // what it is about (%2).
    [[noreturn]] static void fail(FilterError::Kind kind, qsizetype position, const QString &message,
                                  const QString &about = QString())
    {
        // The two-argument arg() replaces both markers in one pass, so user text containing "%1"
        // is not itself substituted.
        throw FilterError(kind, position,
                          about.isNull() ? message.arg(position) : message.arg(QString::number(position), about));
    }

    bool atEnd() const { return m_at >= m_tokens.size(); }
    const db::SqlToken *peek(qsizetype ahead = 0) const
    {
        // Returns null past the end, which lets callers look ahead freely. The token list does not
        // change after construction, so the pointer stays valid while parsing advances.
        return m_at + ahead < m_tokens.size() ? &m_tokens[m_at + ahead] : nullptr;
    }
    QStringView textOf(const db::SqlToken &t) const { return QStringView(m_text).mid(t.begin, t.size); }
    // Where the next token starts, from 1; past the end when there is none.
    qsizetype position() const { return atEnd() ? m_text.size() + 1 : m_tokens[m_at].begin + 1; }

    bool isKeyword(const char *word, qsizetype ahead = 0) const
    {
        const db::SqlToken *t = peek(ahead);
        // A quoted name is a different token kind, so "OR" in double quotes remains a field name
        // and does not act as a connector.
        return t && t->kind == db::SqlTokenKind::Name
            && textOf(*t).compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool keyword(const char *word)
    {
        if (!isKeyword(word))
            return false;
        ++m_at;
        return true;
    }
    bool isSymbol(QChar c, qsizetype ahead = 0) const
    {
        const db::SqlToken *t = peek(ahead);
        return t && t->kind == db::SqlTokenKind::Symbol && t->size == 1 && m_text.at(t->begin) == c;
    }
    bool symbol(QChar c)
    {
        if (!isSymbol(c))
            return false;
        ++m_at;
        return true;
    }
    void expectSymbol(QChar c)
    {
        if (!symbol(c))
            fail(FilterError::Kind::Syntax, position(), Texts::tr("Posição %1: esperado \"%2\"."), QString(c));
    }
    void expectKeyword(const char *word)
    {
        if (!keyword(word))
            fail(FilterError::Kind::Syntax, position(),
                 Texts::tr("Posição %1: esperado \"%2\"."), QLatin1String(word));
    }
    // The next symbol when it touches this one ("<=" but not "< =").
    bool gluedSymbol(QChar c) const
    {
        // When isSymbol(c, 1) holds there is also a current token, so dereferencing peek() is
        // valid.
        return isSymbol(c, 1) && peek(1)->begin == peek()->begin + 1;
    }

    // Lowest level of the grammar. Because each operand is a full andExpr(), "A = 1 OR B = 2 AND C
    // = 3" groups the last two comparisons. The output adds no parentheses for this, since SQL
    // gives AND the same precedence.
    QString orExpr(int depth)
    {
        QString condition = andExpr(depth);
        while (keyword("OR"))
            condition += QLatin1String(" OR ") + andExpr(depth);
        return condition;
    }

    QString andExpr(int depth)
    {
        QString condition = primary(depth);
        while (keyword("AND"))
            condition += QLatin1String(" AND ") + primary(depth);
        return condition;
    }

    QString primary(int depth)
    {
        const qsizetype opened = position();
        if (!symbol(u'('))
            return term();
        // The depth starts at 0 and grows by one per open parenthesis, so 64 levels pass and the
        // 65th is refused. The limit bounds the recursion through orExpr(), andExpr() and
        // primary(), which would otherwise use stack in proportion to the input.
        if (depth >= maxDepth)
            fail(FilterError::Kind::Syntax, opened, Texts::tr("Posição %1: parênteses aninhados demais."));
        const QString inner = orExpr(depth + 1);
        if (!symbol(u')'))
            fail(FilterError::Kind::Syntax, position(),
                 Texts::tr("Posição %1: falta fechar o parêntese aberto na posição %2."), QString::number(opened));
        // The parentheses are written back because the grouping they express would otherwise be
        // lost in the SQL.
        return QLatin1Char('(') + inner + QLatin1Char(')');
    }

    // Reads one comparison: a field, an operator, then its values. The name written to the SQL is
    // the one from the field list, quoted, and not the user's spelling. The operator is tried
    // before any value is read because the field's type decides how the values are converted.
    QString term()
    {
        const FilterField &field = fieldRef();
        const QString name = db::quoteName(field.name);
        if (const QString op = comparison(); !op.isEmpty())
            return name + QLatin1Char(' ') + op + QLatin1Char(' ') + value(field, literal());
        if (keyword("LIKE")) {
            const std::optional<Literal> pattern = text();
            if (!pattern)
                fail(FilterError::Kind::Syntax, position(),
                     Texts::tr("Posição %1: o padrão de LIKE deve ser um texto entre aspas simples."));
            // The pattern is bound as a string whatever the field's type, which fits because
            // patternSide() has turned the field into text. An empty pattern becomes a null
            // parameter, and LIKE with NULL matches no row.
            return patternSide(field) + QLatin1String(" LIKE ")
                + m_compiler.addParam(pattern->text.isEmpty() ? QVariant() : QVariant(pattern->text),
                                      db::DataType::String);
        }
        if (keyword("BETWEEN")) {
            const QString low = value(field, literal());
            // This AND belongs to BETWEEN and has to be consumed here. In "A BETWEEN 1 AND 5 AND B
            // = 2" andExpr() then sees just the second AND.
            expectKeyword("AND");
            const QString high = value(field, literal());
            return name + QLatin1String(" BETWEEN ") + low + QLatin1String(" AND ") + high;
        }
        if (keyword("IN")) {
            expectSymbol(u'(');
            QStringList items;
            // At least one value is read, so "IN ()" is refused by literal() and no empty list
            // reaches the server.
            do
                items << value(field, literal());
            while (symbol(u','));
            expectSymbol(u')');
            return name + QLatin1String(" IN (") + items.join(QLatin1String(", ")) + QLatin1Char(')');
        }
        if (keyword("IS")) {
            const bool negated = keyword("NOT");
            expectKeyword("NULL");
            return name + (negated ? QLatin1String(" IS NOT NULL") : QLatin1String(" IS NULL"));
        }
        fail(FilterError::Kind::Syntax, position(),
             Texts::tr("Posição %1: esperado um operador (=, <>, <, >, <=, >=, LIKE, BETWEEN, IN ou IS NULL)."));
    }

    // Takes a bare name or one in double quotes and requires it to be in the compiler's field
    // list. The position is kept from before the token is consumed, so that an unknown field is
    // reported where it stands.
    const FilterField &fieldRef()
    {
        const qsizetype at = position();
        const db::SqlToken *t = peek();
        QString written;
        if (t && t->kind == db::SqlTokenKind::QuotedName && m_text.at(t->begin) == u'"')
            written = unquoted(textOf(*t));
        else if (t && t->kind == db::SqlTokenKind::Name && !reserved(textOf(*t)))
            written = textOf(*t).toString();
        else
            fail(FilterError::Kind::Syntax, at, Texts::tr("Posição %1: esperado o nome de um campo."));
        ++m_at;
        const FilterField *field = m_compiler.field(written);
        if (!field)
            fail(FilterError::Kind::Value, at,
                 Texts::tr("Posição %1: o campo %2 não está entre os campos disponíveis."), written);
        return *field;
    }

    // Words of the grammar do not count as bare field names, so a missing field, as in "AND = 1",
    // is reported at once. A field that really has such a name can be written in double quotes.
    static bool reserved(QStringView word)
    {
        static const char *const words[] = {"AND", "OR", "LIKE", "BETWEEN", "IN", "IS", "NOT", "NULL", "TO_DATE"};
        for (const char *w : words)
            if (word.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

    // "=", "<>", "<", ">", "<=", ">=", consumed; empty when none is next.
    QString comparison()
    {
        QString op;
        if (isSymbol(u'=')) {
            op = QStringLiteral("=");
        } else if (isSymbol(u'<')) {
            op = gluedSymbol(u'=') ? QStringLiteral("<=") : gluedSymbol(u'>') ? QStringLiteral("<>") : QStringLiteral("<");
        } else if (isSymbol(u'>')) {
            op = gluedSymbol(u'=') ? QStringLiteral(">=") : QStringLiteral(">");
        }
        // Each symbol is a token of one character, so the operator's length is also the number of
        // tokens to skip: 2 for "<=", 1 for "<", and 0 when nothing matched.
        m_at += op.size();
        return op;
    }

    // A text between single quotes, or nothing when the next token is none.
    std::optional<Literal> text()
    {
        const qsizetype at = position();
        const db::SqlToken *t = peek();
        if (!t || t->kind != db::SqlTokenKind::String)
            return std::nullopt;
        // unquoted() takes the first character for the quote, so a string token that opens with
        // anything but a single quote has to be stopped here.
        if (m_text.at(t->begin) != u'\'')
            fail(FilterError::Kind::Syntax, at, Texts::tr("Posição %1: escreva os textos entre aspas simples."));
        ++m_at;
        return Literal{Literal::Kind::Text, unquoted(textOf(*t)), at};
    }

    Literal literal()
    {
        const qsizetype at = position();
        if (std::optional<Literal> t = text())
            return *t;
        QString sign;
        // The sign is consumed just when a number follows; otherwise it stays unread and the error
        // below points at it. Since blanks were dropped, "- 5" is read as "-5".
        if ((isSymbol(u'-') || isSymbol(u'+')) && peek(1) && peek(1)->kind == db::SqlTokenKind::Number) {
            sign = m_text.at(peek()->begin);
            ++m_at;
        }
        if (const db::SqlToken *t = peek(); t && t->kind == db::SqlTokenKind::Number) {
            ++m_at;
            return Literal{Literal::Kind::Number, sign + textOf(*t).toString(), at};
        }
        if (keyword("TO_DATE")) {
            expectSymbol(u'(');
            const std::optional<Literal> date = text();
            if (!date)
                fail(FilterError::Kind::Syntax, position(), Texts::tr("Posição %1: escreva a data entre aspas simples."));
            expectSymbol(u',');
            const qsizetype formatAt = position();
            const std::optional<Literal> format = text();
            // The format is checked and then dropped: either accepted spelling leads to the same
            // core::parseDate() call in value(), which reads the date text by itself.
            if (!format
                || (format->text.compare(QLatin1String("DD-MM-YYYY"), Qt::CaseInsensitive) != 0
                    && format->text.compare(QLatin1String("DD/MM/YYYY"), Qt::CaseInsensitive) != 0))
                fail(FilterError::Kind::Syntax, formatAt,
                     Texts::tr("Posição %1: formato de data não aceito; use 'DD-MM-YYYY'."));
            expectSymbol(u')');
            return Literal{Literal::Kind::Date, date->text, at};
        }
        fail(FilterError::Kind::Syntax, at,
             Texts::tr("Posição %1: esperado um valor: um texto entre aspas simples, um número ou "
                       "TO_DATE('DD/MM/AAAA', 'DD-MM-YYYY')."));
    }

    // The literal as a placeholder whose value has the field's type.
    QString value(const FilterField &field, const Literal &literal)
    {
        const qsizetype at = literal.position;
        switch (kindOf(field.type)) {
        case ValueKind::Text:
            if (literal.kind == Literal::Kind::Date)
                fail(FilterError::Kind::Value, at, Texts::tr("Posição %1: o campo %2 não é uma data."), field.name);
            // A number literal is accepted for a text field and bound as written, so a criterion
            // such as CODE = 12 compares with the text "12". An empty text is bound as null.
            return m_compiler.addParam(literal.text.isEmpty() ? QVariant() : QVariant(literal.text), db::DataType::String);
        case ValueKind::Number: {
            if (literal.kind == Literal::Kind::Date)
                fail(FilterError::Kind::Value, at, Texts::tr("Posição %1: o campo %2 não é uma data."), field.name);
            std::optional<core::Decimal> number;
            core::Decimal typed;
            // A bare number is parsed as core::Decimal directly, while a quoted one goes through
            // core::parseNumberText(), the reader that rows() uses for typed values.
            if (literal.kind == Literal::Kind::Number)
                number = core::Decimal::parse(QStringView(literal.text));
            else if (core::parseNumberText(literal.text, &typed))
                number = typed;
            if (!number)
                fail(FilterError::Kind::Value, at, Texts::tr("Posição %1: %2 não é um número."), literal.text);
            return m_compiler.addParam(QVariant::fromValue(*number), db::DataType::Float);
        }
        case ValueKind::Date: {
            // A number is no date, so it is given an invalid QDate and falls into the refusal
            // below. A quoted text and a TO_DATE literal take the same path.
            const QDate date = literal.kind == Literal::Kind::Number ? QDate() : core::parseDate(literal.text);
            if (!date.isValid())
                fail(FilterError::Kind::Date, at,
                     Texts::tr("Posição %1: %2 não é uma data válida (DD/MM/AAAA)."), literal.text);
            return m_compiler.addParam(date, db::DataType::Date);
        }
        }
        return QString();
    }

    FilterCompiler &m_compiler;
    const QString &m_text;
    QList<db::SqlToken> m_tokens;
    qsizetype m_at = 0;
};

FilterCompiler::FilterCompiler(QList<FilterField> fields, const QStringList &takenNames)
    : m_fields(std::move(fields)), m_taken(takenNames)
{
}

// Shows a name in upper case unless another field has the same name in other letter case. A lone
// "Valor" is shown as VALOR, but "Valor" and "valor" both stay as written, so findField() can lead
// each caption back to its field.
QStringList fieldCaptions(const QList<FilterField> &fields)
{
    QHash<QString, int> uses;
    for (const FilterField &f : fields)
        ++uses[f.name.toUpper()];
    QStringList out;
    out.reserve(fields.size());
    for (const FilterField &f : fields)
        out << (uses.value(f.name.toUpper()) > 1 ? f.name : f.name.toUpper());
    return out;
}

// An exact match wins at once, even after fields that differ in case were passed. Without one, a
// name that matches a single field regardless of case is accepted.
const FilterField *findField(const QList<FilterField> &fields, const QString &name)
{
    const FilterField *found = nullptr;
    int alike = 0;
    for (const FilterField &f : fields) {
        if (f.name == name)
            return &f;
        if (f.name.compare(name, Qt::CaseInsensitive) == 0) {
            found = &f;
            ++alike;
        }
    }
    return alike == 1 ? found : nullptr; // two in other cases: neither is meant
}

// Stores the value under a new parameter name and returns its placeholder. The counter moves on
// with every try, so no number is used twice: if it stands at 3 and filtro_3 is taken, the value
// becomes FILTRO_4 and the next search starts at 5. The type is given apart from the value, so a
// null still has one.
QString FilterCompiler::addParam(const QVariant &value, db::DataType type)
{
    QString name;
    do
        name = QStringLiteral("FILTRO_%1").arg(m_next++);
    while (m_taken.contains(name, Qt::CaseInsensitive));
    db::Param param(name, type);
    param.setValue(value);
    m_params.append(param);
    return QLatin1Char(':') + name;
}

// Parameters are added while the text is parsed. After a FilterError those registered before the
// refusal remain in the compiler, without a condition that uses them.
QString FilterCompiler::criterion(const QString &text)
{
    return CriterionParser(*this, text).parse();
}

namespace {

[[noreturn]] void refuseRow(FilterError::Kind kind, const QString &message)
{
    // Position 0 means no position in a text, since those of the parser count from 1. The row is
    // named in the message instead.
    throw FilterError(kind, 0, message);
}

// The pieces of a text between commas outside quotes, trimmed; *balanced
// tells whether every quote was closed (a doubled one toggles twice).
QStringList commaSeparated(const QString &text, QChar quote, bool *balanced = nullptr)
{
    // The list starts with one empty piece, so an empty text yields one empty entry, not an empty
    // list. The quotes stay in the pieces: "'a,b', c" split with the single quote gives 'a,b' and
    // c.
    QStringList pieces{QString()};
    bool quoted = false;
    for (QChar c : text) {
        if (c == quote)
            quoted = !quoted;
        if (c == u',' && !quoted)
            pieces << QString();
        else
            pieces.last() += c;
    }
    for (QString &piece : pieces)
        piece = piece.trimmed();
    if (balanced)
        *balanced = !quoted;
    return pieces;
}

bool inQuotes(const QString &piece, QChar quote)
{
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    return piece.size() >= 2 && piece.startsWith(quote) && piece.endsWith(quote);
}

// The values of an IN list typed as "1,2,3" or "'A','B'", each out of its quotes.
QStringList listItems(const QString &text, int line)
{
    bool balanced = false;
    QStringList items;
    for (const QString &item : commaSeparated(text, u'\'', &balanced)) {
        const bool quoted = inQuotes(item, u'\'');
        // An unclosed quote refuses the list at its first item, because the splitting itself can
        // then not be relied on. An empty item is refused, as in "1,,2" or a blank value, while ''
        // in quotes passes as an empty text.
        if (!balanced || item.isEmpty() || (item.contains(u'\'') && !quoted))
            refuseRow(FilterError::Kind::Value,
                      Texts::tr("Linha %1: informe os valores da lista separados por vírgula.").arg(line));
        items << (quoted ? unquoted(item) : item);
    }
    return items;
}

} // namespace

// Returns one line per row, made of the connector, two blanks and the condition. No parentheses
// are added, so once the lines are joined AND binds tighter than OR.
QStringList FilterCompiler::rows(const QList<CriterioFiltro> &rows)
{
    QStringList lines;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const CriterioFiltro &row = rows[i];
        const int line = int(i) + 1;
        QString connector;
        // The first row has nothing to connect to, so its connector is neither used nor checked.
        // In later rows a blank one counts as AND.
        if (i > 0) {
            const QString word = row.conector.trimmed().toUpper();
            if (word == QLatin1String("OU"))
                connector = QStringLiteral("OR");
            else if (word == QLatin1String("E") || word.isEmpty())
                connector = QStringLiteral("AND");
            else
                refuseRow(FilterError::Kind::Value, Texts::tr("Linha %1: conector %2 desconhecido.").arg(QString::number(line), word));
        }

        const FilterField *field = this->field(row.campo.trimmed());
        if (!field)
            refuseRow(FilterError::Kind::Value,
                      Texts::tr("Linha %1: o campo %2 não está entre os campos disponíveis.").arg(QString::number(line), row.campo.trimmed()));
        const QString name = db::quoteName(field->name);
        const QString op = row.operador.trimmed().toUpper();
        const QString value1 = row.valor1.trimmed();
        // Does for a typed cell what CriterionParser::value() does for a literal, without quotes
        // to undo. Text and number return inside the switch; a date breaks out of it to the code
        // below.
        const auto bind = [&](const QString &typed) {
            switch (kindOf(field->type)) {
            case ValueKind::Text:
                return addParam(typed.isEmpty() ? QVariant() : QVariant(typed), db::DataType::String);
            case ValueKind::Number: {
                core::Decimal number;
                if (!core::parseNumberText(typed, &number))
                    refuseRow(FilterError::Kind::Value, Texts::tr("Linha %1: %2 não é um número.").arg(QString::number(line), typed));
                return addParam(QVariant::fromValue(number), db::DataType::Float);
            }
            case ValueKind::Date:
                break;
            }
            const QDate date = core::parseDate(typed);
            if (!date.isValid())
                refuseRow(FilterError::Kind::Date,
                          Texts::tr("Linha %1: %2 não é uma data válida (DD/MM/AAAA).").arg(QString::number(line), typed));
            return addParam(date, db::DataType::Date);
        };
        const auto pattern = [&](const QString &value) {
            // A pattern is no date: the date rule refuses it as it refuses any other text.
            if (kindOf(field->type) == ValueKind::Date)
                refuseRow(FilterError::Kind::Date,
                          Texts::tr("Linha %1: %2 não é uma data válida (DD/MM/AAAA).").arg(QString::number(line), value));
            return patternSide(*field) + QLatin1String(" LIKE ") + addParam(value, db::DataType::String);
        };

        QString condition;
        if (const auto cmp = rowComparisons().constFind(op); cmp != rowComparisons().constEnd())
            condition = name + QLatin1Char(' ') + *cmp + QLatin1Char(' ') + bind(value1);
        else if (op == QLatin1String("INICIADO"))
            condition = pattern(value1 + QLatin1Char('%'));
        else if (op == QLatin1String("FINALIZADO"))
            condition = pattern(QLatin1Char('%') + value1);
        else if (op == QLatin1String("CONTENDO"))
            condition = pattern(QLatin1Char('%') + value1 + QLatin1Char('%'));
        else if (op == QLatin1String("ENTRE")) {
            // The lower bound is bound in a statement of its own because the evaluation order
            // inside the concatenation below is not fixed. This way it gets the earlier parameter
            // and is the first to be refused.
            const QString low = bind(value1);
            condition = name + QLatin1String(" BETWEEN ") + low + QLatin1String(" AND ") + bind(row.valor2.trimmed());
        } else if (op == QLatin1String("DENTRO")) {
            QStringList placeholders;
            // Each item is converted by the field's kind, so "1,2,3" on a number field gives three
            // numeric parameters.
            for (const QString &item : listItems(value1, line))
                placeholders << bind(item);
            condition = name + QLatin1String(" IN (") + placeholders.join(QLatin1String(", ")) + QLatin1Char(')');
        } else if (op == QLatin1String("NULO"))
            condition = name + QLatin1String(" IS NULL");
        else
            refuseRow(FilterError::Kind::Value, Texts::tr("Linha %1: operador %2 desconhecido.").arg(QString::number(line), op));

        lines << connector + QLatin1String("  ") + condition;
    }
    return lines;
}

// Finds the field of one sort entry and whether it sorts downward. The whole entry is tried as a
// name first, so a field whose own name ends in " desc" is still found. The descending pointer may
// be null; otherwise it is set to false at the start and to true after a field was found without
// the suffix.
const FilterField *FilterCompiler::orderField(const QString &entry, bool *descending) const
{
    const auto named = [this](QString written) {
        written = written.trimmed();
        if (written.size() >= 2 && written.startsWith(u'"') && written.endsWith(u'"'))
            written = unquoted(written);
        return field(written);
    };
    if (descending)
        *descending = false;
    if (const FilterField *f = named(entry))
        return f;
    const QString trimmed = entry.trimmed();
    if (!trimmed.endsWith(QLatin1String(" desc"), Qt::CaseInsensitive))
        return nullptr;
    // Five is the length of " desc". For "Valor DESC" the lookup is repeated with "Valor", and a
    // name in double quotes loses them at this second try, as the suffix had hidden the closing
    // one.
    const FilterField *f = named(trimmed.chopped(5));
    if (f && descending)
        *descending = true;
    return f;
}

// Joins the sort fields without the words ORDER BY and gives an empty text when all entries are
// blank. The names are taken from the field list, so the user's entry is not copied into the SQL.
QString FilterCompiler::orderBy(const QStringList &entries) const
{
    QStringList out;
    for (const QString &entry : entries) {
        if (entry.trimmed().isEmpty())
            continue;
        bool descending = false;
        const FilterField *f = orderField(entry, &descending);
        if (!f)
            throw FilterError(FilterError::Kind::Value, 0,
                              Texts::tr("Campo de classificação desconhecido: %1.").arg(entry.trimmed()));
        out << db::quoteName(f->name) + (descending ? QLatin1String(" desc") : QLatin1String(""));
    }
    return out.join(QLatin1String(", "));
}

// The reverse of unquoted() for single quotes: a'b becomes 'a''b', which CriterionParser reads
// back as a'b.
QString textLiteral(const QString &text)
{
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

// Writes a typed value as a literal that CriterionParser accepts for this field. An invalid date
// gives nullopt, leaving the caller to react before a criterion is built.
std::optional<QString> criterionLiteral(const FilterField &field, const QString &typed)
{
    switch (kindOf(field.type)) {
    case ValueKind::Text:
        break;
    case ValueKind::Number: {
        // Not a number: written as a text, which the criterion then refuses by name.
        core::Decimal number;
        if (core::parseNumberText(typed, &number))
            return number.toString();
        break;
    }
    case ValueKind::Date: {
        const QDate date = core::parseDate(typed);
        if (!date.isValid())
            return std::nullopt;
        // The format is one of the two that literal() accepts, so the text can be parsed again.
        return QStringLiteral("TO_DATE('%1', 'DD-MM-YYYY')").arg(core::formatDate(date));
    }
    }
    return textLiteral(typed);
}

// Empty pieces are dropped, but "" in quotes is kept as an empty entry, because the test is made
// before the quotes are removed.
QStringList splitCommaText(const QString &text)
{
    QStringList entries;
    for (const QString &entry : commaSeparated(text, u'"'))
        if (!entry.isEmpty())
            entries << (inQuotes(entry, u'"') ? unquoted(entry) : entry);
    return entries;
}

QString joinCommaText(const QStringList &entries)
{
    QStringList out;
    for (const QString &entry : entries) {
        // Entries are quoted where splitCommaText() would otherwise change them: an empty one
        // would be dropped, outer blanks trimmed, a comma taken as a separator and a quote as a
        // delimiter.
        if (entry.isEmpty() || entry.contains(u' ') || entry.contains(u',') || entry.contains(u'"'))
            out << db::quoteName(entry); // the same quoting as a name's
        else
            out << entry;
    }
    return out.join(QLatin1Char(','));
}

} // namespace framework
