/*
 * Rewrites the SQL of a grid's query so that it is ordered by one column, then opens the query
 * again. sortTarget turns the clicked column into a query and a quoted field, orderedStatement or
 * orderedStatement5 builds the new lines around the marker comments, and reopenWith runs them.
 * OrdenarPorColuna also records the field for the list form's filter, which sortByTitle5 does not.
 */
#include "framework/TitleSort.h"

#include "framework/TF_EntryGrid2.h"
#include "platform/core/WaitCursor.h"
#include "platform/db/Query.h"
#include "platform/db/SqlIdentifier.h"
#include "platform/db/SqlText.h"
#include "platform/ui/DataGrid.h"

namespace framework {

QString whereMarker()
{
    return QStringLiteral("/* Clausula WHERE */");
}

QString orderByMarker()
{
    return QStringLiteral("/* Clausula ORDER BY */");
}

qsizetype markerOffset(const QStringList &sql, const QString &marker, bool last)
{
    return db::findComment(sql.join(QLatin1Char('\n')), marker, last);
}

int markerLine(const QStringList &sql, const QString &marker, bool last)
{
    const qsizetype at = markerOffset(sql, marker, last);
    if (at < 0)
        return -1;
    return int(QStringView(sql.join(QLatin1Char('\n'))).left(at).count(QLatin1Char('\n')));
}

QStringList orderedStatement(const QStringList &sql, const QString &orderLine)
{
    QStringList lines;
    const qsizetype at = markerOffset(sql, orderByMarker(), false);
    if (at < 0) {
        // Each part on a line of its own: a comment ending a line of the
        // statement cannot swallow the closing parenthesis.
        lines << QStringLiteral("SELECT * FROM (") << sql << QStringLiteral(") X");
    } else {
        // Cuts by character, so SQL standing before the marker on its own line is kept. When the
        // marker begins a line, the kept text ends in a break and split leaves an empty last line,
        // dropped below.
        lines = sql.join(QLatin1Char('\n')).left(at).split(QLatin1Char('\n'));
        if (lines.last().trimmed().isEmpty())
            lines.removeLast(); // the marker began its line
    }
    lines << orderByMarker() << orderLine;
    return lines;
}

QStringList orderedStatement5(const QStringList &sql, const QString &orderLine, WhereMarkerRule rule)
{
    QStringList lines = sql;
    const int at = markerLine(sql, orderByMarker(), true);
    const bool cut = at > 0;
    if (cut)
        lines = lines.mid(0, at);
    const bool addWhere = rule == WhereMarkerRule::WhenNoOrderByMarker ? !cut : markerOffset(sql, whereMarker(), false) < 0;
    if (addWhere)
        lines << whereMarker();
    lines << orderByMarker() << orderLine;
    return lines;
}

std::optional<SortTarget> sortTarget(ui::DataGrid *grid, int column)
{
    ui::DatasetModel *model = grid ? grid->datasetModel() : nullptr;
    db::Query *query = model ? model->query() : nullptr;
    const int index = model ? model->fieldIndexOf(column) : -1;
    // A missing grid, model or query ends here too; the index is tested before the field is read
    // with it.
    if (!query || index < 0 || query->field(index).calculated())
        return std::nullopt;
    return SortTarget{query, db::quoteName(query->field(index).fieldName())};
}

void reopenWith(db::Query &query, const QStringList &sql)
{
    core::WaitCursor wait;
    query.close();
    query.setSql(sql);
    query.open();
}

void sortByTitle5(ui::DataGrid *grid, int column, WhereMarkerRule rule)
{
    const std::optional<SortTarget> target = sortTarget(grid, column);
    if (target)
        reopenWith(*target->query, orderedStatement5(target->query->sql(), QStringLiteral("ORDER BY ") + target->field, rule));
}

void rememberSortOrder(ui::DataGrid *grid, db::Query *query, const QString &field)
{
    // window() gives the top-level widget, so nothing is recorded for a grid shown in another kind
    // of window.
    auto *form = qobject_cast<TF_EntryGrid2 *>(grid->window());
    if (form && form->MainTableFiltro == query)
        form->ULTIMO_ORDER_BY_Filtro = field;
}

} // namespace framework

void OrdenarPorColuna(ui::DataGrid *grid, int column)
{
    const std::optional<framework::SortTarget> target = framework::sortTarget(grid, column);
    if (!target)
        return;
    framework::reopenWith(*target->query,
                          framework::orderedStatement(target->query->sql(), QStringLiteral("ORDER BY ") + target->field));
    // Comes after the reopening, so an order whose statement throws is not remembered.
    framework::rememberSortOrder(grid, target->query, target->field);
}
