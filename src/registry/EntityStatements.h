#pragma once

#include <QString>

// The statements of the registry's lists, with their marker lines.
namespace registry {

// The role filter's roles, in the order of the browser's boxes (tipo1 ... tipo9).
struct RoleFilter {
    const char *box;     // the check box's name
    int codigoTipo;      // CODIGO_TIPO_ENTIDADE
    const char *param;   // the list's parameter
};
extern const RoleFilter roleFilters[9];

// The entities with a relationship to one of :tipo1 ... :tipo9, or with none,
// whose ATIVA is :ativa. Ends with the lines "/*CONTINUACAO DA CLAUSULA WHERE*/"
// and "/* Clausula ORDER BY */".
QString entityListStatement();
QString continuationMarker();

// Pending pre-registrations the session's user may see, wrapped as TMP.
QString preRegistrationStatement();

// Field changes of the registry's tables in a date window, newest first.
QString changeHistoryStatement();
// "<<TODAS>>" and the seventeen tables, in the order of the table list.
QStringList historyTables();

} // namespace registry
