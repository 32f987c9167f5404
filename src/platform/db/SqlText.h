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
    // The "(" and "[" open after the last token read: 0 outside them.
    int depth() const { return int(m_brackets.size()); }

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

// Where the comment stands as a token of its own outside literals, quoted
// names, parentheses and brackets: the offset of its first or last
// occurrence, or -1. List statements mark their clauses with such comments.
qsizetype findComment(const QString &sql, QStringView comment, bool last);

// Where a statement's own clauses are: key words outside comments, literals,
// quoted names, parentheses and brackets, so that a subquery's WHERE, an
// "over (order by ...)" or a marker comment naming a clause does not count.
struct SqlClauses {
    qsizetype where = -1;     // the first WHERE, or -1
    qsizetype orderBy = -1;   // the ORDER of the last ORDER BY, or -1
    qsizetype orderList = -1; // the blank after its BY, where the sort list starts
    // The first LIMIT, OFFSET, FETCH FIRST/NEXT, FOR or ";" after the ORDER BY
    // (anywhere when there is none): what follows the sort list; -1 for none.
    qsizetype tail = -1;
    // False when the text ends inside a literal, quoted name, comment or
    // parenthesis: the statement is broken, and splitting it means nothing.
    bool complete = true;
};

SqlClauses findClauses(const QString &sql);

// The statement sorted by orderList: its own ORDER BY list replaced (what
// follows the list, such as LIMIT, stays), or an ORDER BY added before the
// tail or at the end. The text before the clause is kept as it is.
QString replaceOrderBy(const QString &sql, const QString &orderList);

// The statement's own sort list as written, trimmed; empty without one.
QString orderByList(const QString &sql);

} // namespace db
