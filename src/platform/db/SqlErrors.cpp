#include "platform/db/SqlErrors.h"

#include "platform/db/DatabaseError.h"

#include <QRegularExpression>

namespace db {

QString constraintNameOf(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("constraint \"([^\"]+)\""));
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

void throwSqlError(const QSqlError &error, const QString &statement)
{
    Q_UNUSED(statement);
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    throw Error(text, error.nativeErrorCode(), constraintNameOf(text));
}

} // namespace db
