#include "common/CarregaParametrosSessao.h"

#include "platform/db/TempQuery.h"

#include <QStringList>

QString CarregaParametrosSessao()
{
    db::TempQuery q(QStringLiteral("select * from kavra.kavra_session where name like '*BDE*%' order by n_value"));
    q.open();
    QStringList lines;
    while (!q.eof()) {
        QString name = q.fieldByName(QStringLiteral("NAME")).asString();
        name.remove(QStringLiteral("*BDE*"), Qt::CaseSensitive);
        lines << name + QLatin1Char('=') + q.fieldByName(QStringLiteral("C_VALUE")).asString();
        q.next();
    }
    q.close();
    q.setSql(QStringLiteral("delete from kavra.kavra_session where name like '*BDE*%'"));
    q.execSql();
    return lines.join(QLatin1Char('\n'));
}
