#pragma once

#include "ScopeGuards.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <string>

// The freight-card settings of one test case: every KAVRA_FREIGHTCARD_*
// variable cleared and a services INI file of its own in a fresh temporary
// folder. Everything is put back when it goes, also after a failed check.
class ServiceSettings {
public:
    ServiceSettings()
    {
        for (const char *name : {"KAVRA_FREIGHTCARD_URL", "KAVRA_FREIGHTCARD_WSDL", "KAVRA_FREIGHTCARD_NAMESPACE",
                                 "KAVRA_FREIGHTCARD_TIMEOUT", "KAVRA_FREIGHTCARD_MAX_ANSWER_KB",
                                 "KAVRA_FREIGHTCARD_USER", "KAVRA_FREIGHTCARD_PASSWORD",
                                 "KAVRA_FREIGHTCARD_CERTIFICATE", "KAVRA_FREIGHTCARD_KEY",
                                 "KAVRA_FREIGHTCARD_KEY_PASSWORD", "KAVRA_FREIGHTCARD_CA_CERTIFICATES"})
            unset(name);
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
