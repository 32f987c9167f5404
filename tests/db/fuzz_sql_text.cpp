// Fuzzes the statement lexer with arbitrary text: turning parameters into
// positions, the comment test and the identifier checks never crash, and what
// they say holds together.
#include "platform/db/SqlIdentifier.h"
#include "platform/db/SqlText.h"

#include <QSet>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString sql = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const db::PositionalSql positional = db::toPositional(sql);
    // One position per name, whatever its case.
    QSet<QString> names;
    for (const QString &name : positional.names)
        names.insert(name.toLower());
    if (names.size() != positional.names.size())
        std::abort();
    // Without a parameter the text goes out as it came.
    if (positional.names.isEmpty() && positional.text != sql)
        std::abort();
    // What the identifier checks accept cannot end the statement, hide a
    // comment or bring a parameter: a ";" may stand only inside a quoted name.
    if (db::isQualifiedName(sql) || db::isTableReference(sql) || db::isSelectList(sql)) {
        db::SqlLexer lexer(sql);
        db::SqlToken token;
        while (lexer.next(token)) {
            const bool semicolon = token.kind == db::SqlTokenKind::Symbol && sql.at(token.begin) == QLatin1Char(';');
            if (semicolon || token.kind == db::SqlTokenKind::Comment || token.kind == db::SqlTokenKind::Parameter
                || token.kind == db::SqlTokenKind::String || !token.closed)
                std::abort();
        }
    }
    (void)db::isOnlyComment(sql);
    return 0;
}
