#include "platform/db/SqlIdentifier.h"

#include "platform/core/Error.h"
#include "platform/db/SqlText.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <iterator>
#include <optional>

namespace db {

namespace {

// PostgreSQL's reserved key words: never a plain identifier.
constexpr const char *reservedWords[] = {
    "ALL", "ANALYSE", "ANALYZE", "AND", "ANY", "ARRAY", "AS", "ASC", "ASYMMETRIC", "BOTH", "CASE", "CAST", "CHECK",
    "COLLATE", "COLUMN", "CONSTRAINT", "CREATE", "CURRENT_CATALOG", "CURRENT_DATE", "CURRENT_ROLE", "CURRENT_TIME",
    "CURRENT_TIMESTAMP", "CURRENT_USER", "DEFAULT", "DEFERRABLE", "DESC", "DISTINCT", "DO", "ELSE", "END", "EXCEPT",
    "FALSE", "FETCH", "FOR", "FOREIGN", "FROM", "GRANT", "GROUP", "HAVING", "IN", "INITIALLY", "INTERSECT", "INTO",
    "LATERAL", "LEADING", "LIMIT", "LOCALTIME", "LOCALTIMESTAMP", "NOT", "NULL", "OFFSET", "ON", "ONLY", "OR", "ORDER",
    "PLACING", "PRIMARY", "REFERENCES", "RETURNING", "SELECT", "SESSION_USER", "SOME", "SYMMETRIC", "TABLE", "THEN",
    "TO", "TRAILING", "TRUE", "UNION", "UNIQUE", "USER", "USING", "VARIADIC", "WHEN", "WHERE", "WINDOW", "WITH",
};
// Reserved too, but allowed as a function's name ("left(nome, 3)").
constexpr const char *functionWords[] = {
    "AUTHORIZATION", "BINARY", "COLLATION", "CONCURRENTLY", "CROSS", "CURRENT_SCHEMA", "FREEZE", "FULL",
    "ILIKE", "INNER", "IS", "ISNULL", "JOIN", "LEFT", "LIKE", "NATURAL", "NOTNULL", "OUTER", "OVERLAPS",
    "RIGHT", "SIMILAR", "TABLESAMPLE", "VERBOSE",
};

template<size_t N>
bool listed(const char *const (&words)[N], QStringView word)
{
    return std::any_of(std::begin(words), std::end(words),
                       [&](const char *w) { return word.compare(QLatin1String(w), Qt::CaseInsensitive) == 0; });
}

// The server takes any character outside ASCII into a plain name; we take
// letters, digits and accents, not invisible blanks.
bool visible(QStringView name)
{
    return std::all_of(name.begin(), name.end(),
                       [](QChar c) { return c.unicode() < 0x80 || c.isLetterOrNumber() || c.isMark(); });
}

struct Piece {
    SqlTokenKind kind;
    QStringView text;
    bool spaced; // blanks come before it
};

// The tokens without blanks; nothing when the text holds a comment, a
// literal, a parameter or an unclosed quote.
std::optional<QList<Piece>> pieces(QStringView text)
{
    QList<Piece> out;
    SqlLexer lexer(text);
    SqlToken t;
    bool spaced = false;
    while (lexer.next(t)) {
        switch (t.kind) {
        case SqlTokenKind::Space:
            spaced = true;
            continue;
        case SqlTokenKind::Name:
        case SqlTokenKind::QuotedName:
        case SqlTokenKind::Number:
        case SqlTokenKind::Symbol:
            if (!t.closed)
                return std::nullopt;
            out.append(Piece{t.kind, text.mid(t.begin, t.size), spaced});
            spaced = false;
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

class Reader {
public:
    explicit Reader(QList<Piece> pieces) : m_pieces(std::move(pieces)) {}

    bool atEnd() const { return m_at >= m_pieces.size(); }

    bool symbol(QChar c)
    {
        if (atEnd() || m_pieces[m_at].kind != SqlTokenKind::Symbol || m_pieces[m_at].text != QStringView(&c, 1))
            return false;
        ++m_at;
        return true;
    }

    bool number()
    {
        if (atEnd() || m_pieces[m_at].kind != SqlTokenKind::Number)
            return false;
        ++m_at;
        return true;
    }

    // One identifier; functionWord notes a key word that only a function may be named.
    bool identifier(bool &functionWord)
    {
        if (atEnd())
            return false;
        const Piece &p = m_pieces[m_at];
        if (p.kind == SqlTokenKind::Name) {
            if (listed(reservedWords, p.text) || !visible(p.text))
                return false;
            functionWord = functionWord || listed(functionWords, p.text);
        } else if (p.kind == SqlTokenKind::QuotedName) {
            // Not U&"...", not empty, no NUL.
            if (!p.text.startsWith(u'"') || p.text.size() < 3 || p.text.contains(QChar(0)))
                return false;
        } else {
            return false;
        }
        ++m_at;
        return true;
    }

    bool qualifiedName(bool &functionWord)
    {
        if (!identifier(functionWord))
            return false;
        for (int parts = 1; parts < 3 && peekGluedDot(); ++parts) {
            ++m_at;
            if (atEnd() || m_pieces[m_at].spaced || !identifier(functionWord))
                return false;
        }
        return !peekGluedDot();
    }

    bool plainName()
    {
        bool functionWord = false;
        return qualifiedName(functionWord) && !functionWord;
    }

private:
    bool peekGluedDot() const
    {
        return !atEnd() && m_pieces[m_at].kind == SqlTokenKind::Symbol && m_pieces[m_at].text == u"."
            && !m_pieces[m_at].spaced;
    }

    QList<Piece> m_pieces;
    qsizetype m_at = 0;
};

std::optional<Reader> reader(const QString &text)
{
    std::optional<QList<Piece>> p = pieces(text);
    if (!p)
        return std::nullopt;
    return Reader(std::move(*p));
}

// A selected column: a name, or a call of names and numbers.
bool selectItem(Reader &r)
{
    bool functionWord = false;
    if (!r.qualifiedName(functionWord))
        return false;
    if (!r.symbol(u'('))
        return !functionWord;
    if (r.symbol(u')'))
        return true;
    do {
        if (!r.number() && !r.plainName())
            return false;
    } while (r.symbol(u','));
    return r.symbol(u')');
}

[[noreturn]] void refuse(const char *message, const QString &text)
{
    throw core::Error(QCoreApplication::translate("db::SqlIdentifier", message).arg(text.trimmed()));
}

} // namespace

bool isQualifiedName(const QString &text)
{
    std::optional<Reader> r = reader(text);
    return r && r->plainName() && r->atEnd();
}

bool isTableReference(const QString &text)
{
    std::optional<Reader> r = reader(text);
    if (!r || !r->plainName())
        return false;
    if (r->atEnd())
        return true;
    bool functionWord = false;
    return r->identifier(functionWord) && !functionWord && r->atEnd();
}

bool isSelectList(const QString &text)
{
    std::optional<Reader> r = reader(text);
    if (!r)
        return false;
    do {
        if (!selectItem(*r))
            return false;
    } while (r->symbol(u','));
    return r->atEnd();
}

void checkTableReference(const QString &text)
{
    if (!isTableReference(text))
        refuse(QT_TRANSLATE_NOOP("db::SqlIdentifier", "Nome de tabela inválido: %1"), text);
}

void checkSelectList(const QString &text)
{
    if (!isSelectList(text))
        refuse(QT_TRANSLATE_NOOP("db::SqlIdentifier", "Lista de colunas inválida: %1"), text);
}

void checkColumnName(const QString &text)
{
    if (!isQualifiedName(text))
        refuse(QT_TRANSLATE_NOOP("db::SqlIdentifier", "Nome de coluna inválido: %1"), text);
}

QString quoteName(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace db
