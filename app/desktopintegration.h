#pragma once

#include <QIcon>
#include <QString>

// What ties the running program to its desktop menu entry: the entry's name, which Wayland and
// the task bars match windows against, and the application icon. The icon is built into the
// program, so windows carry it on a desktop without an icon theme (or without the package's
// theme icons, as when run from the build folder). Nothing here needs a system tray.
namespace DesktopIntegration {

// "com.oculora.iridologysuit", the base name of the menu entry, the metadata and the theme icon.
QString appId();
// The icon in every size the program carries.
QIcon applicationIcon();
// Names the application after its menu entry and gives every window the icon.
void apply();

} // namespace DesktopIntegration
