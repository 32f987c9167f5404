#include "module/Module.h"

#include "approval/SupplierDetails.h"
#include "approval/TF_Aprovar_Compra_Detalhes_Novo.h"
#include "common/CarregaParametrosSessao.h"
#include "common/Comum.h"
#include "errors/TF_Erro.h"
#include "framework/TF_PesquisaGlobal.h"
#include "framework/TF_PesquisaGlobal2.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TF_PesquisaGlobal5Report.h"
#include "module/TDataModule_Library.h"
#include "platform/ui/MessageService.h"
#include "registry/detail/AbreDetalhe.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace module {

namespace {

QPointer<QWidget> g_application;
bool g_started = false;
std::function<QDateTime()> g_localClock;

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

// At most three hours (0.125 day) between the server's clock and ours.
constexpr qint64 maxClockDifferenceMs = 3 * 60 * 60 * 1000;

template <class T>
void freeGlobal(T *&variable)
{
    delete std::exchange(variable, nullptr);
}

} // namespace

void setLocalClock(std::function<QDateTime()> clock)
{
    g_localClock = std::move(clock);
}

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

void wireLayers()
{
    approval::setSupplierDetailsOpener([](QWidget *owner, const QVariant &idEntidade) {
        registry::abrePapelSemDetalhe(owner, idEntidade, registry::Papel::Fornecedor, true);
    });
}

void startUp()
{
    if (g_started)
        return;
    g_started = true;
    wireLayers();
    QWidget *owner = application();
    // The search dialogs, then the error form, before the data module.
    F_PesquisaGlobal = new TF_PesquisaGlobal(owner);
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2(owner);
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5(owner);
    // LibExit leaves it to the application object: one from an earlier start serves again.
    if (!F_PesquisaGlobal5Report)
        F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report(owner);
    F_Erro = new TF_Erro(owner);
    DataModule_Library = new TDataModule_Library(owner);
    // Brazilian short dates everywhere.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

void dbSync(const QString &connectionName)
{
    startUp();
    application();
    InstalaTratamentoErros();
    db::Database &database = DataModule_Library->Database1;
    database.adoptHandle(connectionName);
    const QString params = CarregaParametrosSessao();
    // The parameter list changes only while no handle is held.
    database.adoptHandle(QString());
    database.setParamsText(params);
    database.adoptHandle(connectionName);

    bool ok = false;
    const int language = database.paramValue(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(ok ? language : 1);
}

void executaAprovacao(bool modal)
{
    F_Aprovar_Compra_Detalhes_Novo = new TF_Aprovar_Compra_Detalhes_Novo(application());
    TF_Aprovar_Compra_Detalhes_Novo *form = F_Aprovar_Compra_Detalhes_Novo;
    // A modal form is freed afterwards, also when something fails; a modeless
    // one lives until the module unloads.
    struct Free {
        TF_Aprovar_Compra_Detalhes_Novo *form;
        ~Free()
        {
            if (!form)
                return;
            if (F_Aprovar_Compra_Detalhes_Novo == form)
                F_Aprovar_Compra_Detalhes_Novo = nullptr;
            delete form;
        }
    } free{modal ? form : nullptr};
    // The server's time is read in both modes, before the flag is looked at.
    const QDateTime server = DataHoraServidor();
    const QDateTime local = g_localClock ? g_localClock() : QDateTime::currentDateTime();
    if (!modal) {
        form->show();
        return;
    }
    const qint64 difference = local.msecsTo(server);
    if (difference > maxClockDifferenceMs || difference < -maxClockDifferenceMs) {
        ui::MessageService::messageDlg(
            QCoreApplication::translate("Module", "Data/hora do servidor é muito diferente do computador local."),
            ui::MessageKind::Warning, ui::MessageButtons::Ok);
        return;
    }
    form->exec();
}

void libExit()
{
    // Each variable is set to none before its object goes, in this order.
    freeGlobal(F_PesquisaGlobal);
    freeGlobal(F_PesquisaGlobal2);
    freeGlobal(F_PesquisaGlobal5);
    freeGlobal(F_Erro);
    delete DataModule_Library;
    DataModule_Library = nullptr;
    g_started = false;
}

} // namespace module
