// The session's user, company, clock, rights and roles.
#include "common/Comum.h"

#include "platform/db/TempQuery.h"

bool TemPermissao(const QString &, const QString &)
{
    // Every right is granted in this module.
    return true;
}

QString UsuarioAtual()
{
    db::TempQuery q(QStringLiteral("select user \"USER\" from dual"));
    q.open();
    return q.fieldByName(QStringLiteral("USER")).asString();
}

QVariant EmpresaAtual()
{
    db::TempQuery q(QStringLiteral("select pkg_kavra.get_empresa() EMPRESA from dual"));
    q.open();
    return QVariant(int(q.fieldByName(QStringLiteral("EMPRESA")).asInteger()));
}

QDateTime DataHoraServidor()
{
    db::TempQuery q(QStringLiteral("SELECT SYSDATE() \"Data\" FROM DUAL"));
    q.open();
    const QDateTime now = q.fieldByName(QStringLiteral("Data")).asDateTime();
    q.close();
    return now;
}

bool PossuiRole(const QString &role)
{
    // Only direct grants count: sysauth$ holds no row for a role reached through another.
    db::TempQuery q(QStringLiteral(
        "SELECT name USERNAME, \"user#\" USER_ID FROM sys.user$ WHERE exists (select * from sys.sysauth$ privs, "
        "sys.user$ role where privs.\"grantee#\" = user$.\"user#\" and privs.\"privilege#\" = role.\"user#\" and "
        "role.name = :ROLE) AND name = USER"));
    q.paramByName(QStringLiteral("ROLE")).setAsString(role);
    q.open();
    return !q.isEmpty();
}
