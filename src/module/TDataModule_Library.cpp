#include "module/TDataModule_Library.h"

#include "platform/ui/GridLocalizer.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/TempQuery.h"
#include "platform/core/ModuleSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>

TDataModule_Library *DataModule_Library = nullptr;

TDataModule_Library::TDataModule_Library(QObject *owner)
    : QObject(owner), siLangDispatcher_Main(new ui::LanguageDispatcher(this))
{
    setObjectName(QStringLiteral("DataModule_Library"));
    siLangDispatcher_Main->setObjectName(QStringLiteral("siLangDispatcher_Main"));
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    if (!m_ownConnection.isEmpty()) {
        Database1.adoptHandle(QString());
        QSqlDatabase::database(m_ownConnection, false).close();
        QSqlDatabase::removeDatabase(m_ownConnection);
    }
}

QString TDataModule_Library::gridTranslationsPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("traducaodevexpress.ini"));
}

void TDataModule_Library::DataModuleCreate()
{
    // When present, the file's second language replaces the grids' built-in captions.
    const QString path = gridTranslationsPath();
    if (QFileInfo::exists(path))
        GridLocalizer::instance().load(path, 1);
}

void TDataModule_Library::SetEmpresa(double empresa)
{
    db::TempQuery q(QStringLiteral("select pkg_kavra.set_empresa(:empresa)"));
    q.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    q.execSql();
}

void TDataModule_Library::connectItself(const QString &password)
{
    // SERVER NAME is "host:port/database".
    const QString server = Database1.paramValue(QStringLiteral("SERVER NAME"));
    const qsizetype slash = server.lastIndexOf(QLatin1Char('/'));
    const qsizetype colon = server.lastIndexOf(QLatin1Char(':'), slash);
    m_ownConnection = QStringLiteral("Data_Base_own");
    QSqlDatabase conn = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_ownConnection);
    conn.setHostName(colon > 0 ? server.left(colon) : server.left(slash));
    if (colon > 0)
        conn.setPort(server.mid(colon + 1, slash - colon - 1).toInt());
    conn.setDatabaseName(server.mid(slash + 1));
    conn.setUserName(Database1.paramValue(QStringLiteral("USER NAME")));
    conn.setPassword(password);
    if (!conn.open())
        throw db::DatabaseError(conn.lastError().databaseText().trimmed(), QStringLiteral("08001"), QString());
    Database1.adoptHandle(m_ownConnection);
    Database1AfterConnect();
}

void TDataModule_Library::Database1AfterConnect()
{
    const core::ModuleSettings settings(QStringLiteral("database"), QStringLiteral("KAVRA_DB"));
    db::TempQuery q(QStringLiteral("select kavra.habilita_role('KAVRA_USER', :senha)"));
    q.paramByName(QStringLiteral("senha")).setAsString(settings.value(QStringLiteral("role_password")));
    q.execSql();

    q.setSql(QStringLiteral("select kavra.set_nls_parameters()"));
    q.execSql();

    bool ok = false;
    double empresa = Database1.paramValue(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
    if (!ok)
        empresa = 1;
    q.setSql(QStringLiteral("select pkg_kavra.set_empresa(:empresa)"));
    q.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    q.execSql();
}
