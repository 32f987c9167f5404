#include "platform/db/SqlText.h"

#include <utility>

namespace db {

namespace {

// Character classes of PostgreSQL's scanner: any character outside ASCII may
// be part of a name.
bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isNameStart(QChar c) { return isAsciiLetter(c) || c == u'_' || c.unicode() >= 0x80; }
bool isTagChar(QChar c) { return isNameStart(c) || isDigit(c); }
bool isNameChar(QChar c) { return isTagChar(c) || c == u'$'; }
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }
// Parameter names follow the older rule, which admits "#" too.
bool isParameterChar(QChar c) { return isNameChar(c) || c == u'#'; }

bool isOperand(SqlTokenKind kind)
{
    switch (kind) {
    case SqlTokenKind::String:
    case SqlTokenKind::QuotedName:
    case SqlTokenKind::Name:
    case SqlTokenKind::Number:
    case SqlTokenKind::Parameter:
    case SqlTokenKind::Positional:
        return true;
    default:
        return false;
    }
}

} // namespace

bool SqlLexer::next(SqlToken &token)
{
    if (m_pos >= m_sql.size())
        return false;
    qsizetype end = m_pos;
    bool closed = true;
    const SqlTokenKind kind = scan(end, closed);
    token = SqlToken{kind, m_pos, end - m_pos, closed};

    if (kind == SqlTokenKind::Symbol && token.size == 1) {
        const QChar c = m_sql[m_pos];
        if (c == u'(' || c == u'[') {
            m_brackets.append(c);
        } else if ((c == u')' || c == u']') && !m_brackets.isEmpty()) {
            m_brackets.removeLast();
        }
        m_afterOperand = c == u')' || c == u']';
    } else if (kind != SqlTokenKind::Space && kind != SqlTokenKind::Comment) {
        m_afterOperand = isOperand(kind);
    }
    m_pos = end;
    return true;
}

bool SqlLexer::sliceColonHere() const
{
    return m_afterOperand && !m_brackets.isEmpty() && m_brackets.last() == u'[';
}

SqlTokenKind SqlLexer::scan(qsizetype &end, bool &closed)
{
    const QStringView s = m_sql;
    const qsizetype n = s.size();
    const qsizetype i = m_pos;
    const QChar c = s[i];
    const QChar c1 = i + 1 < n ? s[i + 1] : QChar();
    const QChar c2 = i + 2 < n ? s[i + 2] : QChar();

    if (isBlank(c)) {
        end = i + 1;
        while (end < n && isBlank(s[end]))
            ++end;
        return SqlTokenKind::Space;
    }
    if (c == u'-' && c1 == u'-') {
        end = i + 2;
        while (end < n && s[end] != u'\n' && s[end] != u'\r')
            ++end;
        return SqlTokenKind::Comment;
    }
    if (c == u'/' && c1 == u'*') {
        end = blockComment(i, closed);
        return SqlTokenKind::Comment;
    }
    if (c == u'\'') {
        end = quoted(i, c, false, closed);
        return SqlTokenKind::String;
    }
    if (c == u'"') {
        end = quoted(i, c, false, closed);
        return SqlTokenKind::QuotedName;
    }
    if (isNameStart(c)) {
        // A one-letter prefix glued to a quote makes a literal of another kind.
        if ((c == u'e' || c == u'E') && c1 == u'\'') {
            end = quoted(i + 1, c1, true, closed);
            return SqlTokenKind::String;
        }
        if ((c == u'b' || c == u'B' || c == u'x' || c == u'X' || c == u'n' || c == u'N') && c1 == u'\'') {
            end = quoted(i + 1, c1, false, closed);
            return SqlTokenKind::String;
        }
        if ((c == u'u' || c == u'U') && c1 == u'&' && (c2 == u'\'' || c2 == u'"')) {
            end = quoted(i + 2, c2, false, closed);
            return c2 == u'\'' ? SqlTokenKind::String : SqlTokenKind::QuotedName;
        }
        end = i + 1;
        while (end < n && isNameChar(s[end]))
            ++end;
        return SqlTokenKind::Name;
    }
    if (isDigit(c) || (c == u'.' && isDigit(c1))) {
        end = i;
        while (end < n && isDigit(s[end]))
            ++end;
        // "1..2" is a number and "..".
        if (end < n && s[end] == u'.' && !(end + 1 < n && s[end + 1] == u'.')) {
            ++end;
            while (end < n && isDigit(s[end]))
                ++end;
        }
        if (end < n && (s[end] == u'e' || s[end] == u'E')) {
            qsizetype j = end + 1;
            if (j < n && (s[j] == u'+' || s[j] == u'-'))
                ++j;
            if (j < n && isDigit(s[j])) {
                end = j;
                while (end < n && isDigit(s[end]))
                    ++end;
            }
        }
        return SqlTokenKind::Number;
    }
    if (c == u'$') {
        if (isDigit(c1)) {
            end = i + 1;
            while (end < n && isDigit(s[end]))
                ++end;
            return SqlTokenKind::Positional;
        }
        const qsizetype quotedEnd = dollarQuoted(i, closed);
        if (quotedEnd > i) {
            end = quotedEnd;
            return SqlTokenKind::String;
        }
        end = i + 1;
        return SqlTokenKind::Symbol;
    }
    if (c == u':') {
        if (c1 == u':' || c1 == u'=') {
            end = i + 2;
            return SqlTokenKind::Symbol;
        }
        if ((isNameStart(c1) || isDigit(c1)) && !sliceColonHere()) {
            end = i + 1;
            while (end < n && isParameterChar(s[end]))
                ++end;
            return SqlTokenKind::Parameter;
        }
    }
    end = i + 1;
    return SqlTokenKind::Symbol;
}

// End of the quoted text whose opening quote is at from. A doubled quote
// stands for itself; in escape strings a backslash takes the next character.
qsizetype SqlLexer::quoted(qsizetype from, QChar quote, bool backslashEscapes, bool &closed) const
{
    const qsizetype n = m_sql.size();
    qsizetype j = from + 1;
    while (j < n) {
        const QChar c = m_sql[j];
        if (backslashEscapes && c == u'\\') {
            j += 2;
            continue;
        }
        if (c == quote) {
            if (j + 1 < n && m_sql[j + 1] == quote) {
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    closed = false;
    return n;
}

qsizetype SqlLexer::blockComment(qsizetype from, bool &closed) const
{
    const qsizetype n = m_sql.size();
    int depth = 1;
    qsizetype j = from + 2;
    while (j < n) {
        if (m_sql[j] == u'/' && j + 1 < n && m_sql[j + 1] == u'*') {
            ++depth;
            j += 2;
        } else if (m_sql[j] == u'*' && j + 1 < n && m_sql[j + 1] == u'/') {
            j += 2;
            if (--depth == 0)
                return j;
        } else {
            ++j;
        }
    }
    closed = false;
    return n;
}

// End of "$tag$ ... $tag$" starting at from, or from when no tag starts there.
qsizetype SqlLexer::dollarQuoted(qsizetype from, bool &closed) const
{
    const qsizetype n = m_sql.size();
    qsizetype j = from + 1;
    if (j < n && isNameStart(m_sql[j])) {
        while (j < n && isTagChar(m_sql[j]))
            ++j;
    }
    if (j >= n || m_sql[j] != u'$')
        return from;
    const QStringView tag = m_sql.mid(from, j + 1 - from);
    const qsizetype close = m_sql.indexOf(tag, j + 1);
    if (close < 0) {
        closed = false;
        return n;
    }
    return close + tag.size();
}

PositionalSql toPositional(const QString &sql)
{
    PositionalSql out;
    out.text.reserve(sql.size());
    const QStringView all(sql);
    qsizetype copied = 0;
    SqlLexer lexer(all);
    SqlToken t;
    while (lexer.next(t)) {
        if (t.kind != SqlTokenKind::Parameter)
            continue;
        out.text += all.mid(copied, t.begin - copied);
        copied = t.begin + t.size;
        const QStringView name = all.mid(t.begin + 1, t.size - 1);
        qsizetype pos = -1;
        for (qsizetype k = 0; k < out.names.size(); ++k)
            if (name.compare(out.names[k], Qt::CaseInsensitive) == 0) {
                pos = k;
                break;
            }
        if (pos < 0) {
            out.names << name.toString();
            pos = out.names.size() - 1;
        }
        out.text += QLatin1Char('$') + QString::number(pos + 1);
    }
    out.text += all.mid(copied);
    return out;
}

bool isOnlyComment(const QString &sql)
{
    SqlLexer lexer(sql);
    SqlToken t;
    while (lexer.next(t))
        if (t.kind != SqlTokenKind::Space && t.kind != SqlTokenKind::Comment)
            return false;
    return true;
}

qsizetype findComment(const QString &sql, QStringView comment, bool last)
{
    SqlLexer lexer(sql);
    SqlToken t;
    qsizetype found = -1;
    while (lexer.next(t)) {
        if (t.kind == SqlTokenKind::Comment && lexer.depth() == 0 && QStringView(sql).mid(t.begin, t.size) == comment) {
            found = t.begin;
            if (!last)
                break;
        }
    }
    return found;
}

namespace {

bool isWord(QStringView sql, const SqlToken &t, QLatin1StringView word)
{
    return t.kind == SqlTokenKind::Name && sql.mid(t.begin, t.size).compare(word, Qt::CaseInsensitive) == 0;
}

// The text before cut without its trailing blanks; a line break is kept after
// a closing line comment, so that what is appended is not commented out.
QString headBefore(const QString &sql, qsizetype cut)
{
    const QStringView head = QStringView(sql).left(cut);
    SqlLexer lexer(head);
    SqlToken t;
    SqlToken last;
    bool any = false;
    while (lexer.next(t))
        if (t.kind != SqlTokenKind::Space) {
            last = t;
            any = true;
        }
    if (!any)
        return QString();
    QString out = head.left(last.begin + last.size).toString();
    if (last.kind == SqlTokenKind::Comment && head.mid(last.begin).startsWith(QLatin1String("--")))
        out += QLatin1Char('\n');
    return out;
}

} // namespace

SqlClauses findClauses(const QString &sql)
{
    SqlClauses c;
    const QStringView all(sql);
    SqlLexer lexer(all);
    SqlToken t;
    // A key word at the top level that needs the next one to mean a clause.
    enum class Pending { None, Order, Fetch } pending = Pending::None;
    qsizetype pendingAt = -1;
    const auto markTail = [&c](qsizetype at) {
        if (c.tail < 0)
            c.tail = at;
    };
    while (lexer.next(t)) {
        if (!t.closed)
            c.complete = false;
        if (t.kind == SqlTokenKind::Space || t.kind == SqlTokenKind::Comment)
            continue;
        // Brackets change the depth; a word's depth is the one it stands at.
        const bool topLevel = lexer.depth() == 0 && t.kind == SqlTokenKind::Name;
        const Pending was = std::exchange(pending, Pending::None);
        if (!topLevel) {
            if (lexer.depth() == 0 && t.kind == SqlTokenKind::Symbol && all[t.begin] == u';')
                markTail(t.begin);
            continue;
        }
        if (was == Pending::Order && isWord(all, t, QLatin1StringView("by"))) {
            c.orderBy = pendingAt;
            c.orderList = t.begin + t.size;
            c.tail = -1; // what follows this list
            continue;
        }
        if (was == Pending::Fetch && (isWord(all, t, QLatin1StringView("first")) || isWord(all, t, QLatin1StringView("next")))) {
            markTail(pendingAt);
            continue;
        }
        if (isWord(all, t, QLatin1StringView("where"))) {
            if (c.where < 0)
                c.where = t.begin;
        } else if (isWord(all, t, QLatin1StringView("order"))) {
            pending = Pending::Order;
            pendingAt = t.begin;
        } else if (isWord(all, t, QLatin1StringView("fetch"))) {
            pending = Pending::Fetch;
            pendingAt = t.begin;
        } else if (isWord(all, t, QLatin1StringView("limit")) || isWord(all, t, QLatin1StringView("offset"))
                   || isWord(all, t, QLatin1StringView("for"))) {
            markTail(t.begin);
        }
    }
    if (lexer.depth() != 0)
        c.complete = false;
    return c;
}

QString replaceOrderBy(const QString &sql, const QString &orderList)
{
    const SqlClauses c = findClauses(sql);
    const qsizetype cut = c.orderBy >= 0 ? c.orderBy : c.tail >= 0 ? c.tail : sql.size();
    QString out = headBefore(sql, cut);
    out += QLatin1String(" order by ") + orderList;
    if (c.tail >= 0) {
        out += QLatin1Char(' ');
        out += QStringView(sql).mid(c.tail);
    }
    return out;
}

QString orderByList(const QString &sql)
{
    const SqlClauses c = findClauses(sql);
    if (c.orderBy < 0)
        return QString();
    const qsizetype end = c.tail >= 0 ? c.tail : sql.size();
    return sql.mid(c.orderList, end - c.orderList).trimmed();
}

} // namespace db
