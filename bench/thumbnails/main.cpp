// Times the iris page with a client of 200 photographs of 4000 × 3000 pixels (JPEG), made in a
// temporary folder: how long SetAll takes to return, how long until every thumbnail is shown, the
// same files decoded one after another at thumbnail size on one thread (the floor), and a second
// visit of the same client. Prints medians in milliseconds.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

#include "filestore.h"
#include "irisdialog.h"
#include "mainwindow.h"
#include "thumbnailcache.h"
#include "benchsupport.h"

namespace {

// A photograph-like picture: a gradient, an iris-coloured disc and fine noise, so the JPEG is of
// a realistic size and costs a realistic decode.
QImage photograph(int seed)
{
    // A 4000 × 3000 RGB32 picture has twelve million pixels, and the noise pass below visits each
    // one, so building a picture is costly; main builds only four of them.
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient background(0, 0, 4000, 3000);
    background.setColorAt(0, QColor(200, 170, 150));
    background.setColorAt(1, QColor(120, 90, 80));
    painter.fillRect(image.rect(), background);
    QRadialGradient iris(QPointF(2000, 1500), 1200);
    iris.setColorAt(0, Qt::black);
    // The seed shifts the disc colours so the four originals differ: seed 0 gives (60, 90, 120) at
    // 0.3 and seed 3 gives (120, 90, 120).
    iris.setColorAt(0.3, QColor(60 + seed * 20, 90, 120));
    iris.setColorAt(1, QColor(90, 70 + seed * 10, 50));
    painter.setBrush(iris);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(2000, 1500), 1200, 1200);
    painter.end();
    // The noise generator is seeded with seed + 1 (seed 0 becomes 1), so each original gets the
    // same noise on every run.
    QRandomGenerator random(quint32(seed + 1));
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // bounded(24) yields 0..23, so n runs from -12 to 11. The same n goes to red, green
            // and blue, and each channel is clamped to 0..255.
            const int n = int(random.bounded(24)) - 12;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + n, 255), qBound(0, qGreen(p) + n, 255), qBound(0, qBlue(p) + n, 255));
        }
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    // Both variables are set before QApplication exists, because the platform plugin is chosen
    // when it is built. HOME points at a fresh temporary folder, so nothing read from HOME is left
    // over from earlier runs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    QTextStream out(stdout);

    const int photographs = 200;
    const int runs = 3;
    const int clientId = 1;

    MainWindow window;
    window.show();
    IrisDialog *page = window.irisDialog;
    const QString folder = FileStore::irisFolderPath(window.dataRootPath, clientId);
    QDir().mkpath(folder);

    out << "Writing " << photographs << " photographs of 4000 x 3000 ..." << Qt::endl;
    QStringList paths;
    // Only four pictures are generated and encoded. The 200 files are copies, so file i has the
    // content of original i % 4.
    const int distinct = 4;
    QStringList originals;
    for (int i = 0; i < distinct; ++i) {
        originals << home.path() + QStringLiteral("/original%1.jpg").arg(i);
        photograph(i).save(originals.last(), "JPG", 90);
    }
    for (int i = 0; i < photographs; ++i) {
        // Odd i are named "L" and even i "R", so each strip gets 100. The number is padded to
        // width 10: for i = 7 the name is "L20240000000007.jpg".
        const QString name = (i % 2 ? QStringLiteral("L") : QStringLiteral("R"))
                             + QStringLiteral("2024%1.jpg").arg(i, 10, 10, QLatin1Char('0'));
        paths << folder + QLatin1Char('/') + name;
        QFile::copy(originals.at(i % distinct), paths.last());
    }
    out << "JPEG size: " << QFileInfo(paths.first()).size() / 1024 << " KiB" << Qt::endl;

    // An item whose icon still has the pending icon's cache key has not had its thumbnail set yet.
    // The visit counts as done only when no item in either strip has that key.
    auto allShown = [&] {
        for (QListWidget *strip : {page->findChild<QListWidget *>(QStringLiteral("RightIrisList")),
                                   page->findChild<QListWidget *>(QStringLiteral("LeftIrisList"))}) {
            for (int row = 0; row < strip->count(); ++row) {
                if (strip->item(row)->icon().cacheKey() == page->thumbnails->pendingIcon().cacheKey())
                    return false;
            }
        }
        return true;
    };
    // ResetAll runs before the timer starts, so each visit begins from empty strips. "returned"
    // measures only the synchronous part of SetAll. The loop then handles events for up to 5 ms at
    // a time until every thumbnail is shown.
    auto visit = [&](double &returned, double &shown) {
        page->ResetAll();
        QElapsedTimer timer;
        timer.start();
        page->SetAll(clientId);
        returned = Bench::elapsedMs(timer);
        while (!allShown())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        shown = Bench::elapsedMs(timer);
    };

    QList<double> setAllCold, shownCold, floor, setAllWarm, shownWarm;
    for (int run = 0; run < runs; ++run) {
        // Clearing the cache makes the first visit cold. The second visit, just below, runs
        // without clearing and measures the filled cache.
        page->thumbnails->clear();
        double returned = 0, shown = 0;
        visit(returned, shown);
        setAllCold << returned;
        shownCold << shown;

        visit(returned, shown);
        setAllWarm << returned;
        shownWarm << shown;

        QElapsedTimer timer;
        timer.start();
        // The floor decodes the same files on this thread, at the page's thumbnail size, with no
        // icons or events involved.
        for (const QString &path : std::as_const(paths))
            ThumbnailCache::decode(path, page->thumbnails->thumbnailSize());
        floor << Bench::elapsedMs(timer);
    }

    out << "photographs: " << photographs << ", runs: " << runs << ", threads: " << QThread::idealThreadCount() << Qt::endl;
    out << "SetAll returns (first visit):        " << Bench::median(setAllCold) << " ms" << Qt::endl;
    out << "every thumbnail shown (first visit): " << Bench::median(shownCold) << " ms" << Qt::endl;
    out << "one thread, one after another:       " << Bench::median(floor) << " ms (the floor)" << Qt::endl;
    out << "second visit, SetAll returns:        " << Bench::median(setAllWarm) << " ms" << Qt::endl;
    out << "second visit, every thumbnail shown: " << Bench::median(shownWarm) << " ms" << Qt::endl;
    // For example, 900 ms to show every thumbnail against a 3000 ms floor prints 0.3. Below 1
    // means the page finished sooner than one thread decoding alone.
    out << "first visit / floor: " << Bench::median(shownCold) / Bench::median(floor)
        << ", second visit / floor: " << Bench::median(shownWarm) / Bench::median(floor) << Qt::endl;
    return 0;
}
