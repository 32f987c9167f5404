#pragma once

#include <QString>

namespace core {

// One group of the module's settings (a web-service client, the database role,
// the state-registration checker). A value comes from the environment variable
// <prefix>_<KEY> when it is set, else from the key in the [group] of the
// services INI file, else from the fallback. The INI file is
// KAVRA_SERVICES_CONFIG or kavra/services.ini in the user's configuration folder.
class ModuleSettings {
public:
    ModuleSettings(const QString &group, const QString &environmentPrefix);

    QString value(const QString &key, const QString &fallback = QString()) const;

    // "KAVRA_FREIGHTCARD_URL" for the key "url".
    QString environmentName(const QString &key) const;
    // Where a user sets the key, for messages about a missing or wrong setting.
    QString whereToSet(const QString &key) const;

    static QString filePath();

private:
    QString m_group;
    QString m_prefix;
};

} // namespace core
