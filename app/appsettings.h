#pragma once

#include <QString>
#include <QVariant>

// The one settings file beside the program, "/language.ini" (INI format). Opened, read or
// written and closed again on every call: nothing keeps it open.
namespace AppSettings {

QString filePath();
QVariant value(const QString &key, const QVariant &defaultValue = QVariant());
void setValue(const QString &key, const QVariant &value);

} // namespace AppSettings
