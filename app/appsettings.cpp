/*
 * Reads and writes single keys of the INI file beside the executable, building a fresh QSettings
 * on each call.
 */
#include "appsettings.h"

#include <QCoreApplication>
#include <QSettings>

namespace AppSettings {

QString filePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/language.ini");
}

QVariant value(const QString &key, const QVariant &defaultValue)
{
    QSettings settings(filePath(), QSettings::IniFormat);
    return settings.value(key, defaultValue);
}

void setValue(const QString &key, const QVariant &value)
{
    QSettings settings(filePath(), QSettings::IniFormat);
    // QSettings writes the change out when it is destroyed at the end of this call.
    settings.setValue(key, value);
}

} // namespace AppSettings
