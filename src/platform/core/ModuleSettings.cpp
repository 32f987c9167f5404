#include "platform/core/ModuleSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace core {

ModuleSettings::ModuleSettings(const QString &group, const QString &environmentPrefix)
    : m_group(group), m_prefix(environmentPrefix)
{
}

QString ModuleSettings::environmentName(const QString &key) const
{
    return m_prefix + QLatin1Char('_') + key.toUpper();
}

QString ModuleSettings::filePath()
{
    const QString configured = qEnvironmentVariable("KAVRA_SERVICES_CONFIG");
    if (!configured.isEmpty())
        return configured;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("kavra/services.ini"));
}

QString ModuleSettings::value(const QString &key, const QString &fallback) const
{
    const QString fromEnvironment = qEnvironmentVariable(environmentName(key).toLocal8Bit().constData());
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;

    const QString path = filePath();
    if (!QFileInfo::exists(path))
        return fallback;
    QSettings ini(path, QSettings::IniFormat);
    const QVariant v = ini.value(m_group + QLatin1Char('/') + key);
    if (!v.isValid())
        return fallback;
    // An unquoted INI value holding commas comes back as a list: join it again.
    if (v.metaType().id() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    const QString text = v.toString();
    return text.isEmpty() ? fallback : text;
}

QString ModuleSettings::whereToSet(const QString &key) const
{
    return QCoreApplication::translate("ModuleSettings", "%1, ou a chave %2 do grupo [%3] de %4")
        .arg(environmentName(key), key, m_group, QDir::toNativeSeparators(filePath()));
}

} // namespace core
