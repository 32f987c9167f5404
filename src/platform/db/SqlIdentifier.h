#pragma once

#include <QString>

// Checks for the names a routine writes into a statement's text (a table, the
// columns to select, a key column). Values are bound and never written into a
// statement; names cannot be bound, so they are held to a small grammar that
// cannot end the statement, comment it out, quote text or open a subquery.
//
// A name is a plain identifier (a letter or "_", then letters, digits, "_" or
// "$", not a reserved key word) or a quoted one ("Nome", with "" for a quote),
// qualified by up to two others with dots and no blanks: "nome", "E.NOME",
// "kavra_ven.entidade", "sys.user$".
namespace db {

// A name as above.
bool isQualifiedName(const QString &text);
// A name with an optional alias: "KAVRA_VEN.ENTIDADE E".
bool isTableReference(const QString &text);
// Columns separated by commas, each a name or a call whose arguments are
// names or plain numbers: "CODIGO_EMPRESA, UF", "substr(nome,1,60)".
bool isSelectList(const QString &text);

// The same checks, throwing core::Error with a text for the user.
void checkTableReference(const QString &text);
void checkSelectList(const QString &text);
void checkColumnName(const QString &text);

// A name exactly as the database reported it, as a quoted name: in double
// quotes, each quote doubled ("Código", "a""b"). Generated statements name
// the fields of a result this way, so case and accents match.
QString quoteName(const QString &name);

} // namespace db
