// The approval screen over the generated set (5,000 pending orders by
// default), as APROVADOR in company 1: opening the screen until its list is
// painted, against the bare list statement run alone in the same session;
// the statements sent while the list is repainted and scrolled without
// moving the current order; and the statements and time of a move to another
// order, against one read of an order by its key. Reports figures, never
// fails on a time.
//
//   build/bin/bench_approval_screen [orders]
#include "FirstPaint.h"
#include "PurchaseGenerator.h"
#include "TestDatabase.h"
#include "approval/ApprovalStatements.h"
#include "approval/TF_Aprovar_Compra_Detalhes_Novo.h"
#include "platform/db/Database.h"
#include "platform/db/PgStatement.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::unique_ptr<TF_Aprovar_Compra_Detalhes_Novo> openScreen(double *ms)
{
    QElapsedTimer t;
    t.start();
    auto screen = std::make_unique<TF_Aprovar_Compra_Detalhes_Novo>();
    F_Aprovar_Compra_Detalhes_Novo = screen.get();
    FirstPaint painted(screen->DBGrid1->viewport());
    screen->show();
    if (!painted.wait())
        qFatal("the approval screen was not painted");
    *ms = elapsedMs(t);
    return screen;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int orders = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int runs = 5;
    const int moves = 200;
    // A refusal shown on screen would wait for a click: none is expected.
    ui::MessageService::setTestMode(true);

    TestDatabase database;
    purchase::generate(database, orders, 2030);
    database.connect(QStringLiteral("APROVADOR"), QStringLiteral("kavra_host"));
    db::Database dataBase(db::dataBaseAlias());
    dataBase.adoptHandle(QStringLiteral("kavra_host"));
    {
        db::TempQuery company(QStringLiteral("select pkg_kavra.set_empresa(1)"));
        company.execSql();
    }

    std::vector<double> bare, open;
    int listed = 0;
    for (int r = 0; r < runs; ++r) {
        // The list statement alone (without the colour inputs the screen's
        // list carries), read whole as the screen reads it.
        db::Query list;
        list.setSql(approval::orderList(false, false));
        list.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(1);
        QElapsedTimer t;
        t.start();
        list.open();
        bare.push_back(elapsedMs(t));
        listed = list.recordCount();
        double ms = 0;
        const quint64 before = db::statementsExecuted();
        auto screen = openScreen(&ms);
        open.push_back(ms);
        if (r == 0)
            std::printf("statements of one opening: %llu\n", static_cast<unsigned long long>(db::statementsExecuted() - before));
    }
    std::printf("company 1, %d orders listed, runs: %d (median)\n", listed, runs);
    std::printf("bare list statement:       %8.1f ms\n", median(bare));
    std::printf("opening until painted:     %8.1f ms\n", median(open));
    std::printf("open ratio %.2f (opening the screen / bare list statement; target 1.20)\n", median(open) / median(bare));

    double ms = 0;
    auto screen = openScreen(&ms);
    ui::DataGrid *grid = screen->DBGrid1;
    QScrollBar *bar = grid->verticalScrollBar();
    const quint64 beforeScroll = db::statementsExecuted();
    int repaints = 0;
    QElapsedTimer scrollTimer;
    scrollTimer.start();
    for (int value = 0; value <= bar->maximum(); value += std::max(1, bar->pageStep())) {
        bar->setValue(value);
        grid->viewport()->repaint();
        ++repaints;
    }
    bar->setValue(0);
    screen->repaint();
    ++repaints;
    const double scrollMs = elapsedMs(scrollTimer);
    std::printf("repaints and scrolls of the whole list: %d in %.1f ms, statements %llu (target 0)\n", repaints, scrollMs,
                static_cast<unsigned long long>(db::statementsExecuted() - beforeScroll));

    // Moves as the user clicks the next order.
    std::vector<double> moveMs;
    quint64 most = 0, total = 0;
    const int count = std::min(moves, grid->model()->rowCount() - 1);
    for (int r = 1; r <= count; ++r) {
        const quint64 before = db::statementsExecuted();
        QElapsedTimer t;
        t.start();
        grid->setCurrentIndex(grid->model()->index(r, 0));
        moveMs.push_back(elapsedMs(t));
        const quint64 sent = db::statementsExecuted() - before;
        most = std::max(most, sent);
        total += sent;
    }
    std::vector<double> keyMs;
    for (int r = 0; r < count; ++r) {
        db::TempQuery order(QStringLiteral("select * from kavra_mat.ordem_compra where ano_ordem_compra = 2030"
                                           " and numero_ordem_compra = :n"));
        order.paramByName(QStringLiteral("n")).setAsInteger(r + 1);
        QElapsedTimer t;
        t.start();
        order.open();
        keyMs.push_back(elapsedMs(t));
    }
    std::printf("order moves: %d, statements (round trips) per move: at most %llu, %.2f on average (target at most 3)\n", count,
                static_cast<unsigned long long>(most), double(total) / count);
    std::printf("order by its key:          %8.2f ms (median)\n", median(keyMs));
    std::printf("move to another order:     %8.2f ms (median)\n", median(moveMs));
    std::printf("move ratio %.2f (move to another order / one read of an order by its key)\n", median(moveMs) / median(keyMs));
    F_Aprovar_Compra_Detalhes_Novo = nullptr;
    screen.reset();
    dataBase.adoptHandle(QString());
    TestDatabase::disconnect();
    return 0;
}
