// The module's start as the host starts it, on the demo data: the library
// loaded with dlopen, DBSync, executa_aprovacao (modeless) and the first paint
// of the approval screen, against the first paint of a bare window of the same
// size in the same process. Reports figures, never fails on a time.
//
//   build/bin/bench_approval_start
#include "FirstPaint.h"
#include "TestDatabase.h"
#include "module/Exports.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <cstdio>

#include <dlfcn.h>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestDatabase database;
    {
        // The host's session, its company and its session rows.
        QSqlDatabase host = database.connect(QStringLiteral("APROVADOR"), QStringLiteral("kavra_host"));
        QSqlQuery(host).exec(QStringLiteral("select pkg_kavra.set_empresa(1)"));
        TestDatabase::writeSessionRows(host, {{QStringLiteral("*BDE*USER NAME"), QStringLiteral("APROVADOR")},
                                              {QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("1")},
                                              {QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("1")}});
    }

    // The platform's own cost of a first paint.
    double bareMs = 0;
    {
        FirstPaint painted(QStringLiteral("bare"));
        QElapsedTimer t;
        t.start();
        QDialog bare;
        bare.setObjectName(QStringLiteral("bare"));
        bare.resize(1024, 720);
        bare.show();
        if (!painted.wait())
            qFatal("the bare window was not painted");
        bareMs = elapsedMs(t);
    }

    FirstPaint painted(QStringLiteral("F_Aprovar_Compra_Detalhes_Novo"));
    QElapsedTimer t;
    t.start();
    void *lib = dlopen(qPrintable(QCoreApplication::applicationDirPath() + QStringLiteral("/libkavra_aprovacao.so")),
                       RTLD_NOW | RTLD_LOCAL);
    if (!lib)
        qFatal("%s", dlerror());
    const auto dbSync = reinterpret_cast<DBSyncFunction>(dlsym(lib, "DBSync"));
    const auto executa = reinterpret_cast<ExecutaAprovacaoFunction>(dlsym(lib, "executa_aprovacao"));
    const auto libExit = reinterpret_cast<LibExitFunction>(dlsym(lib, "LibExit"));
    if (!dbSync || !executa || !libExit)
        qFatal("the module library lacks an export");
    const double loadMs = elapsedMs(t);
    dbSync(nullptr, "kavra_host", nullptr);
    const double syncMs = elapsedMs(t);
    executa(nullptr, false);
    const double shownMs = elapsedMs(t);
    if (!painted.wait())
        qFatal("the approval screen was not painted");
    const double paintedMs = elapsedMs(t);

    std::printf("module load:                 %8.1f ms\n", loadMs);
    std::printf("+ DBSync:                    %8.1f ms\n", syncMs);
    std::printf("+ executa_aprovacao:         %8.1f ms\n", shownMs);
    std::printf("+ first paint of the screen: %8.1f ms (target under 1000 ms)\n", paintedMs);
    std::printf("first paint of a bare window: %7.1f ms\n", bareMs);
    std::printf("start ratio %.2f (module load to first paint / first paint of a bare window)\n", paintedMs / bareMs);

    libExit();
    QApplication::closeAllWindows();
    dlclose(lib);
    TestDatabase::disconnect();
    return 0;
}
