/*
 * Rewrites the ORDER BY of a grid's open query for the clicked column and opens it again. The
 * direction is read from the statement itself, so no sort state is kept elsewhere. A failure
 * restores the previous text before the click is aborted.
 */
#include "framework/OrdenarPorTitulo.h"

#include "platform/core/WaitCursor.h"
#include "platform/db/Query.h"
#include "platform/db/SqlIdentifier.h"
#include "platform/db/SqlText.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MessageService.h"

#include <QCoreApplication>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(OrdenarPorTitulo)
};

// Opens the statement; in a caller's transaction a failure undoes only itself.
void reopen(db::Query &query)
{
    query.close();
    db::RecoverableWork work(query.database());
    query.open();
    work.done();
}

} // namespace

void OrdenarPorTitulo(ui::DataGrid *grid, int column)
{
    core::WaitCursor wait;
    ui::DatasetModel *model = grid ? grid->datasetModel() : nullptr;
    db::Query *query = model ? model->query() : nullptr;
    const int field = model ? model->fieldIndexOf(column) : -1;
    if (!query || !query->active() || field < 0 || field >= query->fieldCount())
        return;

    // The original lines are kept as they were, to be put back if the sorted statement fails.
    const QStringList old = query->sql();
    const QString text = old.join(QLatin1Char('\n'));
    const QString name = db::quoteName(query->field(field).fieldName());
    const QString ascending = name + QStringLiteral(" ASC /* ORDER ASC */");
    // The whole list is compared, marker comment included. A first click writes ASC, the second
    // finds exactly that text and writes DESC, and the third no longer finds it and writes ASC
    // again.
    const QString direction = db::orderByList(text) == ascending ? QStringLiteral(" DESC /* ORDER DESC */")
                                                                  : QStringLiteral(" ASC /* ORDER ASC */");
    // Parameters keep their values: the sorted statement names the same ones.
    query->setSql(db::replaceOrderBy(text, name + direction));
    try {
        reopen(*query);
    } catch (const core::Error &) {
        ui::MessageService::messageDlg(Texts::tr("Erro no filtro!"), ui::MessageKind::Error, ui::MessageButtons::Ok);
        query->setSql(old);
        reopen(*query);
        throw core::Abort();
    }
}
