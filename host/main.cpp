// The host program: opens the ERP session, writes the session rows, loads the
// module library and calls its entry points in the ERP's order.
#include "HostSession.h"
#include "HostSettings.h"
#include "ModuleLibrary.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

int fail(const QString &message, int code = 1)
{
    std::fprintf(stderr, "kavra_host: %s\n", qPrintable(message));
    return code;
}

// Writes a picture of the module's window once it is up, then closes it, which
// ends the modal loop (or the application, for a modeless window).
void scheduleScreenshot(const QString &file)
{
    QTimer::singleShot(1000, [file] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w) {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->isVisible() && !top->windowTitle().isEmpty()) {
                    w = top;
                    break;
                }
        }
        if (!w) {
            std::fprintf(stderr, "kavra_host: no window to take a picture of\n");
            QApplication::exit(1);
            return;
        }
        if (!w->grab().save(file))
            std::fprintf(stderr, "kavra_host: cannot write %s\n", qPrintable(file));
        else
            std::printf("kavra_host: wrote %s (%s)\n", qPrintable(file), qPrintable(w->windowTitle()));
        QApplication::closeAllWindows();
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kavra_host"));

    HostSettings settings;
    QString error;
    if (!settings.load(QApplication::arguments(), &error))
        return fail(error, 2);
    for (const QString &warning : std::as_const(settings.warnings))
        std::fprintf(stderr, "kavra_host: %s\n", qPrintable(warning));

    HostSession session;
    if (!session.open(settings, &error) || !session.prepare(settings, &error))
        return fail(error);

    ModuleLibrary module;
    if (!module.load(settings.library, &error))
        return fail(error);

    if (!settings.screenshot.isEmpty())
        scheduleScreenshot(settings.screenshot);

    module.dbSync(nullptr, HostSession::connectionName, nullptr);
    module.executaAprovacao(nullptr, !settings.modeless);
    int rc = 0;
    if (settings.modeless)
        rc = QApplication::exec();
    module.libExit();
    module.unload();
    session.close();
    return rc;
}
