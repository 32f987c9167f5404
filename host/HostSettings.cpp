#include "HostSettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

QString envOr(const char *name, const QString &fallback)
{
    const QByteArray v = qgetenv(name);
    return v.isEmpty() ? fallback : QString::fromLocal8Bit(v);
}

const QStringList sslModes = {QStringLiteral("disable"), QStringLiteral("allow"), QStringLiteral("prefer"),
                              QStringLiteral("require"), QStringLiteral("verify-ca"), QStringLiteral("verify-full")};

// A file holding a password that others may read is worth a word.
QString exposedPasswordWarning(const QString &iniPath)
{
    const QFile::Permissions others = QFile::ReadGroup | QFile::ReadOther;
    if (!(QFileInfo(iniPath).permissions() & others))
        return QString();
    return QStringLiteral("warning: %1 holds the database password and other users can read it; "
                          "make it private with: chmod 600 %1")
        .arg(iniPath);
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
    const QCommandLineOption sslModeOpt({QStringLiteral("sslmode")}, QStringLiteral("TLS mode of the database connection (libpq's sslmode)."), QStringLiteral("mode"));
    const QCommandLineOption userOpt({QStringLiteral("user")}, QStringLiteral("ERP user (login role)."), QStringLiteral("user"));
    const QCommandLineOption libraryOpt({QStringLiteral("library")}, QStringLiteral("Module library to load."), QStringLiteral("path"));
    const QCommandLineOption languageOpt({QStringLiteral("language")}, QStringLiteral("Screen language: 1 Portuguese, 2 Spanish, 3 English."), QStringLiteral("n"));
    const QCommandLineOption companyOpt({QStringLiteral("company")}, QStringLiteral("Current company code."), QStringLiteral("code"));
    const QCommandLineOption modelessOpt({QStringLiteral("modeless")}, QStringLiteral("Open the approval screen modelessly."));
    const QCommandLineOption shotOpt({QStringLiteral("screenshot")}, QStringLiteral("Write a picture of the window to a PNG file and close it."), QStringLiteral("file"));
    p.addOptions({configOpt, hostOpt, portOpt, databaseOpt, sslModeOpt, userOpt, libraryOpt, languageOpt, companyOpt, modelessOpt, shotOpt});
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
        dbSslMode = ini.value(QStringLiteral("sslmode"), dbSslMode).toString();
        if (!ini.value(QStringLiteral("password")).toString().isEmpty()) {
            const QString warning = exposedPasswordWarning(iniPath);
            if (!warning.isEmpty())
                warnings << warning;
        }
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
    dbSslMode = envOr("KAVRA_DB_SSLMODE", dbSslMode);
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
    if (p.isSet(sslModeOpt))
        dbSslMode = p.value(sslModeOpt);
    dbSslMode = dbSslMode.trimmed();
    // It goes into the connection options as it is: only a known word may.
    if (!dbSslMode.isEmpty() && !sslModes.contains(dbSslMode)) {
        *error = QStringLiteral("the TLS mode \"%1\" (--sslmode, KAVRA_DB_SSLMODE or [database] sslmode) is not one of %2")
                     .arg(dbSslMode, sslModes.join(QStringLiteral(", ")));
        return false;
    }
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
