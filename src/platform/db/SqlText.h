#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

namespace db {

// The pieces of a statement as PostgreSQL reads them, plus the ":name"
// parameters our statements are written with.
enum class SqlTokenKind {
    Space,      // blanks: space, tab, line breaks, form feed
    Comment,    // "-- ..." to the end of the line, or "/* ... */", which nests
    String,     // '...', E'...' (backslash escapes), U&'...', B'...', X'...', N'...', $tag$...$tag$
    QuotedName, // "..." or U&"..."
    Name,       // a plain identifier or a key word; may hold "$" after its first character
    Number,
    Parameter,  // ":name" or ":1"
    Positional, // "$1"
    Symbol,     // anything else: one character, or "::" or ":="
};

struct SqlToken {
    SqlTokenKind kind = SqlTokenKind::Symbol;
    qsizetype begin = 0;
    qsizetype size = 0;
    bool closed = true; // false for a literal, quoted name or comment the text ends inside
};

// Splits a statement into tokens, left to right; the tokens cover the text
// without gaps.
//
// A colon starts a parameter when a letter, "_" or a digit follows it, except
// inside square brackets right after an operand (a name, number, literal,
// parameter, ")" or "]"): there it is the bound separator of an array slice.
// So "arr[1:2]" and "arr[lo:hi]" are slices, "arr[:i]" and "arr[:lo:hi]"
// take ":i" and ":lo" as parameters. After a key word inside brackets write
// the parameter in parentheses ("arr[case when a then (:i) end]").
class SqlLexer {
public:
    explicit SqlLexer(QStringView sql) : m_sql(sql) {}

    // The next token, or false at the end of the text.
    bool next(SqlToken &token);

private:
    SqlTokenKind scan(qsizetype &end, bool &closed);
    qsizetype quoted(qsizetype from, QChar quote, bool backslashEscapes, bool &closed) const;
    qsizetype blockComment(qsizetype from, bool &closed) const;
    qsizetype dollarQuoted(qsizetype from, bool &closed) const;
    bool sliceColonHere() const;

    QStringView m_sql;
    qsizetype m_pos = 0;
    QVarLengthArray<QChar, 16> m_brackets; // the "(" and "[" still open
    bool m_afterOperand = false;
};

// A statement with its named parameters (":name") turned into positional ones
// ("$1"). A name repeated in one statement takes one position, so it carries
// one value. Literals, quoted names, comments, casts, named arguments and
// array slices are left alone.
struct PositionalSql {
    QString text;
    QStringList names; // names[i] is the name of "$i+1", as first written
};

PositionalSql toPositional(const QString &sql);

// True when the statement holds nothing but comments and blanks.
bool isOnlyComment(const QString &sql);

} // namespace db
