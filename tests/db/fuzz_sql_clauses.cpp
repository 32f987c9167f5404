// Fuzzes the clause scanner with arbitrary text: it never crashes, the
// clauses it finds are key words standing outside brackets, comments and
// literals, and a whole statement sorted anew keeps its head and tail and
// reads back with exactly the new sort.
#include "platform/db/SqlText.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// True when a plain word token stands at that position outside any bracket.
bool topLevelWord(const QString &sql, qsizetype at, QLatin1StringView word)
{
    db::SqlLexer lexer(sql);
    db::SqlToken t;
    while (lexer.next(t)) {
        if (t.begin == at)
            return t.kind == db::SqlTokenKind::Name && lexer.depth() == 0
                   && QStringView(sql).mid(t.begin, t.size).compare(word, Qt::CaseInsensitive) == 0;
        if (t.begin > at)
            return false;
    }
    return false;
}

void require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString sql = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const db::SqlClauses c = db::findClauses(sql);
    if (c.where >= 0)
        require(topLevelWord(sql, c.where, QLatin1StringView("where")));
    if (c.orderBy >= 0) {
        require(topLevelWord(sql, c.orderBy, QLatin1StringView("order")));
        require(c.orderList > c.orderBy && c.orderList <= sql.size());
        require(QStringView(sql).mid(c.orderList - 2, 2).compare(QLatin1StringView("by"), Qt::CaseInsensitive) == 0);
    }
    if (c.tail >= 0)
        require(c.tail < sql.size() && c.tail >= c.orderList);
    (void)db::orderByList(sql);

    const QString list = QStringLiteral("\"F\" ASC /* ORDER ASC */");
    const QString sorted = db::replaceOrderBy(sql, list);
    if (!c.complete)
        return 0;
    const db::SqlClauses s = db::findClauses(sorted);
    require(s.complete);
    require(db::orderByList(sorted) == list);
    const qsizetype cut = c.orderBy >= 0 ? c.orderBy : c.tail >= 0 ? c.tail : sql.size();
    if (c.where >= 0 && c.where < cut)
        require(s.where == c.where);
    if (c.tail >= 0)
        require(s.tail >= 0 && sorted.mid(s.tail) == sql.mid(c.tail));
    return 0;
}
