#pragma once

#include <QString>
#include <QStringList>

namespace db {

// A statement with its named parameters (":name") turned into positional ones
// ("$1"). A name repeated in one statement takes one position, so it carries
// one value. Literals, quoted names, comments and "::" casts are left alone.
struct PositionalSql {
    QString text;
    QStringList names; // names[i] is the name of "$i+1", as first written
};

PositionalSql toPositional(const QString &sql);

// True when the statement holds nothing but comments and blanks.
bool isOnlyComment(const QString &sql);

} // namespace db
