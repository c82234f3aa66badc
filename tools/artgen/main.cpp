// Draws the program's pictures into a resource folder at build time:
//     oculora-artgen <output folder> <name>...
// Each name is a path below the folder, e.g. logo/VelumoLogo.png.

#include "artwork.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <cstdio>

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
    for (const QString &name : args.mid(2)) {
        const QImage image = Artwork::render(name);
        if (image.isNull()) {
            std::fprintf(stderr, "artgen: no picture called %s\n", qPrintable(name));
            return 1;
        }
        const QString path = out.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Written through a temporary file so that an interrupted build never leaves half a picture
        // that the resource compiler would then take as up to date.
        QSaveFile file(path);
        QImageWriter writer(&file, "png");
        if (!file.open(QIODevice::WriteOnly) || !writer.write(image) || !file.commit()) {
            std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
