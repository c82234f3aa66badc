// Automatic chart placement on synthetic photographs of known geometry: hit rates of the whole
// placement and of the classic detector alone, over typical and hard photographs, and the cost of
// one eye's placement against decoding the same 2592 x 1944 photograph from JPEG.
//
//   bench_autoplace [count] [first seed] [folder for the misses]

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "irisdetector.h"
#include "irisscene.h"
#include "benchsupport.h"

namespace {

void drawPlacement(QImage &img, const IrisPlacement &p, const QColor &colour)
{
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, std::max(2.0, img.width() / 400.0)));
    const QPointF c(p.centre.x, p.centre.y);
    painter.drawEllipse(c, p.pupilRadius, p.pupilRadius);
    painter.drawEllipse(c, p.wreathRadius, p.wreathRadius);
    painter.drawEllipse(c, p.irisRadius, p.irisRadius);
}

} // namespace

int main(int argc, char **argv)
{
    // Painting only into images: no display needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int count = args.size() > 1 ? args[1].toInt() : 240;
    const quint32 first = args.size() > 2 ? args[2].toUInt() : 1;
    const QString missDir = args.size() > 3 ? args[3] : QString();
    if (!missDir.isEmpty())
        QDir().mkpath(missDir);

    int hits[2] = {}, totals[2] = {}, classicHits = 0, fallbackUsed = 0;
    for (int i = 0; i < count; ++i) {
        const quint32 seed = first + quint32(i);
        const bool hard = i % 3 == 2;
        IrisScene scene = IrisScene::random(seed, hard);
        const QImage photo = scene.renderer.render();
        const cv::Mat m = IrisDetector::matrixFor(photo);
        IrisPlacement placed, classic;
        IrisDetector::Method used = IrisDetector::None;
        const bool ok = IrisDetector::place(m, placed, &used);
        const bool hit = ok && scene.isHit(QPointF(placed.centre.x, placed.centre.y), placed.pupilRadius, placed.irisRadius);
        const bool classicOk = IrisDetector::classic(m, classic);
        classicHits += classicOk && scene.isHit(QPointF(classic.centre.x, classic.centre.y), classic.pupilRadius,
                                                classic.irisRadius);
        fallbackUsed += used == IrisDetector::Fallback;
        ++totals[hard];
        hits[hard] += hit;
        if (!hit) {
            std::printf("miss seed %u %s %dx%d [%s] truth c=(%.0f,%.0f) p=%.0f i=%.0f  got %s c=(%.0f,%.0f) p=%d i=%d\n",
                        seed, hard ? "hard" : "typical", photo.width(), photo.height(),
                        qPrintable(scene.description), scene.pupilCentre.x(), scene.pupilCentre.y(),
                        scene.pupilRadius, scene.irisRadius,
                        !ok ? "nothing" : used == IrisDetector::Classic ? "classic" : "fallback", placed.centre.x,
                        placed.centre.y, placed.pupilRadius, placed.irisRadius);
            if (!missDir.isEmpty()) {
                QImage shot = photo.convertToFormat(QImage::Format_RGB32);
                if (ok)
                    drawPlacement(shot, placed, Qt::green);
                shot.scaledToWidth(800, Qt::SmoothTransformation).save(missDir + QStringLiteral("/miss-%1.png").arg(seed));
            }
        }
        std::fflush(stdout);
    }
    const int all = totals[0] + totals[1];
    std::printf("photographs: %d (%d typical, %d hard)\n", all, totals[0], totals[1]);
    std::printf("hit rate overall: %.1f %%\n", 100.0 * (hits[0] + hits[1]) / std::max(all, 1));
    std::printf("hit rate typical: %.1f %%\n", 100.0 * hits[0] / std::max(totals[0], 1));
    std::printf("hit rate hard:    %.1f %%\n", 100.0 * hits[1] / std::max(totals[1], 1));
    std::printf("hit rate classic detector alone: %.1f %%\n", 100.0 * classicHits / std::max(all, 1));
    std::printf("fallback detector used: %d of %d\n", fallbackUsed, all);

    // Speed, in one run on one 2592 x 1944 photograph.
    QImage photo;
    {
        IrisRenderer br(QSize(2592, 1944), 99);
        br.setCentre(QPointF(1296, 972));
        br.setIrisRadius(800);
        br.setPupilRadius(260);
        br.setPupilColour(QColor(50, 50, 52));
        photo = br.render();
    }
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "JPG", 90);
    }
    std::vector<double> decode, autoPlace, withMatrix, classicOnly, fallbackOnly;
    for (int run = 0; run < 9; ++run) {
        QElapsedTimer t;
        t.start();
        QImage decoded;
        decoded.loadFromData(jpeg, "JPG");
        decode.push_back(t.nsecsElapsed() / 1e6);

        t.restart();
        cv::Mat m = IrisDetector::matrixFor(decoded);
        const double conversion = t.nsecsElapsed() / 1e6;
        t.restart();
        IrisPlacement p;
        IrisDetector::place(m, p);
        autoPlace.push_back(t.nsecsElapsed() / 1e6);
        withMatrix.push_back(conversion + autoPlace.back());
        t.restart();
        IrisDetector::classic(m, p);
        classicOnly.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        IrisDetector::fallback(m, p);
        fallbackOnly.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("2592 x 1944: JPEG decode median %.1f ms; Auto per eye median %.1f ms (%.1f ms with making the matrix)\n",
                Bench::median(decode), Bench::median(autoPlace), Bench::median(withMatrix));
    std::printf("classic detector alone median %.1f ms, fallback detector alone median %.1f ms\n", Bench::median(classicOnly),
                Bench::median(fallbackOnly));
    std::printf("speed ratio Auto / decode: %.2f (%.2f with making the matrix)\n", Bench::median(autoPlace) / Bench::median(decode),
                Bench::median(withMatrix) / Bench::median(decode));
    return 0;
}
