#include "module/Module.h"

#include "approval/TF_Aprovar_Compra_Detalhes_Novo.h"
#include "common/CarregaParametrosSessao.h"
#include "module/TDataModule_Library.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QWidget>

namespace module {

namespace {

QPointer<QWidget> g_application;
bool g_started = false;

void destroyApplication()
{
    delete g_application.data();
}

// Unloading the library destroys what the application object still owns.
struct Unload {
    ~Unload()
    {
        if (QCoreApplication::instance())
            qRemovePostRoutine(destroyApplication);
        destroyApplication();
    }
} g_unload;

} // namespace

QWidget *application()
{
    if (!g_application) {
        g_application = new QWidget(nullptr, Qt::Window);
        g_application->setObjectName(QStringLiteral("Application"));
        // The host's QApplication may outlive neither the library nor this window.
        qAddPostRoutine(destroyApplication);
    }
    return g_application;
}

bool started()
{
    return g_started;
}

void startUp()
{
    if (g_started)
        return;
    g_started = true;
    QWidget *owner = application();
    DataModule_Library = new TDataModule_Library(owner);
    // Brazilian short dates everywhere.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

void dbSync(const QString &connectionName)
{
    startUp();
    application();
    db::Database &database = DataModule_Library->Database1;
    database.adoptHandle(connectionName);
    const QString params = CarregaParametrosSessao();
    database.adoptHandle(QString());
    database.setParamsText(params);
    database.adoptHandle(connectionName);

    bool ok = false;
    const int language = database.paramValue(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    DataModule_Library->setActiveLanguage(ok ? language : 1);
}

void executaAprovacao(bool modal)
{
    F_Aprovar_Compra_Detalhes_Novo = new TF_Aprovar_Compra_Detalhes_Novo(application());
    if (modal) {
        TF_Aprovar_Compra_Detalhes_Novo *form = F_Aprovar_Compra_Detalhes_Novo;
        form->exec();
        delete form;
        if (F_Aprovar_Compra_Detalhes_Novo == form)
            F_Aprovar_Compra_Detalhes_Novo = nullptr;
    } else {
        F_Aprovar_Compra_Detalhes_Novo->show();
    }
}

void libExit()
{
    delete DataModule_Library;
    DataModule_Library = nullptr;
    g_started = false;
}

} // namespace module
