#include "HostSettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

QString envOr(const char *name, const QString &fallback)
{
    const QByteArray v = qgetenv(name);
    return v.isEmpty() ? fallback : QString::fromLocal8Bit(v);
}

bool toInt(const QString &text, int *out)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (ok)
        *out = v;
    return ok;
}

} // namespace

bool HostSettings::load(const QStringList &arguments, QString *error)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Runs the purchase-approval module against a database."));
    p.addHelpOption();
    const QCommandLineOption configOpt({QStringLiteral("config")}, QStringLiteral("INI file with a [database] section."), QStringLiteral("file"));
    const QCommandLineOption hostOpt({QStringLiteral("host")}, QStringLiteral("Database host or socket folder."), QStringLiteral("host"));
    const QCommandLineOption portOpt({QStringLiteral("port")}, QStringLiteral("Database port."), QStringLiteral("port"));
    const QCommandLineOption databaseOpt({QStringLiteral("database")}, QStringLiteral("Database name."), QStringLiteral("name"));
    const QCommandLineOption userOpt({QStringLiteral("user")}, QStringLiteral("ERP user (login role)."), QStringLiteral("user"));
    const QCommandLineOption libraryOpt({QStringLiteral("library")}, QStringLiteral("Module library to load."), QStringLiteral("path"));
    const QCommandLineOption languageOpt({QStringLiteral("language")}, QStringLiteral("Screen language: 1 Portuguese, 2 Spanish, 3 English."), QStringLiteral("n"));
    const QCommandLineOption companyOpt({QStringLiteral("company")}, QStringLiteral("Current company code."), QStringLiteral("code"));
    const QCommandLineOption modelessOpt({QStringLiteral("modeless")}, QStringLiteral("Open the approval screen modelessly."));
    const QCommandLineOption shotOpt({QStringLiteral("screenshot")}, QStringLiteral("Write a picture of the window to a PNG file and close it."), QStringLiteral("file"));
    p.addOptions({configOpt, hostOpt, portOpt, databaseOpt, userOpt, libraryOpt, languageOpt, companyOpt, modelessOpt, shotOpt});
    if (!p.parse(arguments)) {
        *error = p.errorText();
        return false;
    }
    if (p.isSet(QStringLiteral("help"))) {
        *error = p.helpText();
        return false;
    }

    // The INI file: --config, KAVRA_HOST_CONFIG, or host.ini in the user's configuration folder.
    QString iniPath = p.value(configOpt);
    if (iniPath.isEmpty())
        iniPath = envOr("KAVRA_HOST_CONFIG", QString());
    if (iniPath.isEmpty())
        iniPath = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                      .filePath(QStringLiteral("kavra/host.ini"));
    if (QFileInfo::exists(iniPath)) {
        QSettings ini(iniPath, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("database"));
        dbHost = ini.value(QStringLiteral("host"), dbHost).toString();
        dbPort = ini.value(QStringLiteral("port"), dbPort).toInt();
        dbName = ini.value(QStringLiteral("name"), dbName).toString();
        dbUser = ini.value(QStringLiteral("user"), dbUser).toString();
        dbPassword = ini.value(QStringLiteral("password"), dbPassword).toString();
        ini.endGroup();
        ini.beginGroup(QStringLiteral("module"));
        library = ini.value(QStringLiteral("library"), library).toString();
        language = ini.value(QStringLiteral("language"), language).toInt();
        company = ini.value(QStringLiteral("company"), company).toInt();
        ini.endGroup();
    }

    dbHost = envOr("KAVRA_DB_HOST", dbHost);
    toInt(envOr("KAVRA_DB_PORT", QString()), &dbPort);
    dbName = envOr("KAVRA_DB_NAME", dbName);
    dbUser = envOr("KAVRA_DB_USER", dbUser);
    dbPassword = envOr("KAVRA_DB_PASSWORD", dbPassword);
    library = envOr("KAVRA_MODULE_LIBRARY", library);
    toInt(envOr("KAVRA_LANGUAGE", QString()), &language);
    toInt(envOr("KAVRA_COMPANY", QString()), &company);

    if (p.isSet(hostOpt))
        dbHost = p.value(hostOpt);
    if (p.isSet(portOpt) && !toInt(p.value(portOpt), &dbPort)) {
        *error = QStringLiteral("--port needs a number");
        return false;
    }
    if (p.isSet(databaseOpt))
        dbName = p.value(databaseOpt);
    if (p.isSet(userOpt))
        dbUser = p.value(userOpt);
    if (p.isSet(libraryOpt))
        library = p.value(libraryOpt);
    if (p.isSet(languageOpt) && !toInt(p.value(languageOpt), &language)) {
        *error = QStringLiteral("--language needs 1, 2 or 3");
        return false;
    }
    if (p.isSet(companyOpt) && !toInt(p.value(companyOpt), &company)) {
        *error = QStringLiteral("--company needs a number");
        return false;
    }
    modeless = p.isSet(modelessOpt);
    screenshot = p.value(shotOpt);

    if (library.isEmpty())
        library = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libkavra_aprovacao.so"));
    if (dbUser.isEmpty()) {
        *error = QStringLiteral("no database user: set --user, KAVRA_DB_USER or [database] user in the INI file");
        return false;
    }
    return true;
}
