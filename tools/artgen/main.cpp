// Draws the program's pictures into a resource folder at build time:
//     oculora-artgen <output folder> <name>...
// Each name is a path below the folder, e.g. logo/VelumoLogo.png. The application icon is asked
// for as icon/appicon-<size>.png or icon/appicon.svg.

#include "appicon.h"
#include "artwork.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <cstdio>
#include <functional>

namespace {

// Written through a temporary file so that an interrupted build never leaves half a picture
// that the resource compiler would then take as up to date.
bool save(const QString &path, const std::function<bool(QIODevice *)> &write)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !write(&file) || !file.commit()) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: %s <output folder> <name>...\nnames: %s\n", argv[0],
                     qPrintable(Artwork::names().join(QLatin1Char(' '))));
        return 2;
    }
    const QDir out(args.at(1));
    static const QRegularExpression iconPng(QStringLiteral("^icon/appicon-(\\d+)\\.png$"));
    for (const QString &name : args.mid(2)) {
        const QString path = out.filePath(name);
        if (name == QLatin1String("icon/appicon.svg")) {
            if (!save(path, [](QIODevice *d) { return d->write(AppIcon::svg()) >= 0; }))
                return 1;
            continue;
        }
        const QRegularExpressionMatch icon = iconPng.match(name);
        const QImage image = icon.hasMatch() ? AppIcon::render(icon.captured(1).toInt()) : Artwork::render(name);
        if (image.isNull()) {
            std::fprintf(stderr, "artgen: no picture called %s\n", qPrintable(name));
            return 1;
        }
        if (!save(path, [&image](QIODevice *d) { return QImageWriter(d, "png").write(image); }))
            return 1;
    }
    return 0;
}
