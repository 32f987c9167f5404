#include "common/CarregaParametrosSessao.h"

#include "platform/db/Database.h"
#include "platform/db/SqlErrors.h"

#include <QSqlQuery>
#include <QStringList>

QString CarregaParametrosSessao()
{
    QSqlQuery q(db::Data_Base().connection());
    q.prepare(QStringLiteral("select * from kavra.kavra_session where name like '*BDE*%' order by n_value"));
    if (!q.exec())
        db::throwSqlError(q.lastError(), q.lastQuery());
    QStringList lines;
    while (q.next()) {
        QString name = q.value(QStringLiteral("name")).toString();
        name.remove(QStringLiteral("*BDE*"), Qt::CaseSensitive);
        lines << name + QLatin1Char('=') + q.value(QStringLiteral("c_value")).toString();
    }
    q.prepare(QStringLiteral("delete from kavra.kavra_session where name like '*BDE*%'"));
    if (!q.exec())
        db::throwSqlError(q.lastError(), q.lastQuery());
    return lines.join(QLatin1Char('\n'));
}
