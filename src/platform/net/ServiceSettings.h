#pragma once

#include <QString>

namespace net {

// The settings of one web-service client. A value comes from the environment
// variable <prefix>_<KEY> when it is set, else from the key in the client's
// [group] of the services INI file, else from the fallback. The INI file is
// KAVRA_SERVICES_CONFIG or kavra/services.ini in the user's configuration folder.
class ServiceSettings {
public:
    ServiceSettings(const QString &group, const QString &environmentPrefix);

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

} // namespace net
