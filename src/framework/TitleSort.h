#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Query;
}
namespace ui {
class DataGrid;
}

// Sorting a list by a clicked column title. List statements carry the marker
// lines "/* Clausula WHERE */" and "/* Clausula ORDER BY */"; a sort replaces
// what stands from the ORDER BY marker on and leaves the rest alone.
namespace framework {

QString whereMarker();
QString orderByMarker();

// Where the marker stands in the statement as a comment of its own at the top
// level (not inside a literal, a quoted name or parentheses): the offset of
// its first or last occurrence in the lines joined by line breaks, or -1.
qsizetype markerOffset(const QStringList &sql, const QString &marker, bool last);
// The line of that occurrence, or -1.
int markerLine(const QStringList &sql, const QString &marker, bool last);

// The statement with only the text before its first ORDER BY marker kept,
// then the marker line and the order line; a statement without the marker is
// wrapped as "SELECT * FROM (" ... ") X" first, so later sorts only replace
// the part after the marker.
QStringList orderedStatement(const QStringList &sql, const QString &orderLine);

// When the later generation's sort adds a WHERE marker line before its own.
enum class WhereMarkerRule {
    WhenNoOrderByMarker, // record forms: whenever no ORDER BY marker was cut off
    WhenNoWhereMarker,   // list forms: whenever the statement holds none
};
// The later generation's sort: lines from the last ORDER BY marker on (one on
// the first line does not count) are dropped, a WHERE marker line is added by
// the rule, then the ORDER BY marker line and the order line.
QStringList orderedStatement5(const QStringList &sql, const QString &orderLine, WhereMarkerRule rule);

// What a click on a grid's column title sorts: the grid's query and the field
// as the database names it, quoted. None for a column without a field of the
// query, or a calculated one (the statement knows nothing of it).
struct SortTarget {
    db::Query *query = nullptr;
    QString field;
};
std::optional<SortTarget> sortTarget(ui::DataGrid *grid, int column);

// Replaces the query's statement and opens it again, with the wait cursor.
void reopenWith(db::Query &query, const QStringList &sql);

// The later generation's title sort: the grid's query ascending by the column.
void sortByTitle5(ui::DataGrid *grid, int column, WhereMarkerRule rule);

// Remembers a title sort as the order the list form's next filter dialog
// starts with, when the query is the filter's query of the form showing the grid.
void rememberSortOrder(ui::DataGrid *grid, db::Query *query, const QString &field);

} // namespace framework

// Sorts the grid's query ascending by the clicked column.
void OrdenarPorColuna(ui::DataGrid *grid, int column);
