/*
 * Supplies the desktop entry name and a multi-size icon from embedded resources, and installs both
 * application-wide.
 */
#include "desktopintegration.h"

#include <QGuiApplication>

namespace DesktopIntegration {

QString appId()
{
    return QStringLiteral("com.oculora.iridologysuit");
}

QIcon applicationIcon()
{
    QIcon icon;
    // Each file is registered under its own size, so Qt can choose the closest one for each use.
    for (const int size : { 16, 32, 48, 64, 128, 256 })
        icon.addFile(QStringLiteral(":/icon/appicon-%1.png").arg(size), QSize(size, size));
    return icon;
}

void apply()
{
    QGuiApplication::setDesktopFileName(appId());
    QGuiApplication::setWindowIcon(applicationIcon());
}

} // namespace DesktopIntegration
