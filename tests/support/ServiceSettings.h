#pragma once

#include "ScopeGuards.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <string>

// The settings of a web-service client for one test case: every variable of
// its prefix (KAVRA_FREIGHTCARD_*) cleared and a services INI file of its own
// in a fresh temporary folder. Everything is put back when it goes, also after
// a failed check.
class ServiceSettings {
public:
    explicit ServiceSettings(const QString &environmentPrefix = QStringLiteral("KAVRA_FREIGHTCARD"))
    {
        const QString prefix = environmentPrefix + QLatin1Char('_');
        for (const QString &name : QProcessEnvironment::systemEnvironment().keys()) {
            if (name.startsWith(prefix))
                unset(name.toLocal8Bit().constData());
        }
        set("KAVRA_SERVICES_CONFIG", iniPath());
    }

    bool isValid() const { return m_dir.isValid(); }
    QString iniPath() const { return m_dir.filePath(QStringLiteral("services.ini")); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    void set(const char *name, const QString &value) { variable(name).set(value); }
    void unset(const char *name) { variable(name).set(std::nullopt); }

    bool writeIni(const QByteArray &text) const
    {
        QFile ini(iniPath());
        return ini.open(QIODevice::WriteOnly | QIODevice::Truncate) && ini.write(text) == text.size();
    }
    void removeIni() const { QFile::remove(iniPath()); }

private:
    EnvironmentVariable &variable(const char *name)
    {
        std::unique_ptr<EnvironmentVariable> &slot = m_variables[name];
        if (!slot)
            slot = std::make_unique<EnvironmentVariable>(name, qEnvironmentVariableIsSet(name)
                                                                   ? std::optional<QString>(qEnvironmentVariable(name))
                                                                   : std::nullopt);
        return *slot;
    }

    QTemporaryDir m_dir;
    std::map<std::string, std::unique_ptr<EnvironmentVariable>> m_variables;
};
