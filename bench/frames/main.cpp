// Times the live picture's per-frame work on a 1920 x 1080 frame: the brightness pass against a
// plain memcpy of the frame, and the whole path from a camera frame to the 800 x 600 picture
// label (the sink, conversion, brightness, fitting) against a memcpy plus a smooth scale to
// 800 x 600. Prints medians in milliseconds.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTextStream>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "cameraimage.h"
#include "picturefit.h"
#include "captureview.h"
#include "videosurface.h"
#include "benchsupport.h"

namespace {

struct Pair
{
    double baseline = 0;
    double candidate = 0;
    double ratio = 0;  // median of the per-run ratios
};

// Runs `baseline` and `candidate` alternately, so both see the same load on a shared machine.
Pair timePair(const std::function<void()> &baseline, const std::function<void()> &candidate, int runs,
              const std::function<void()> &prepare = {})
{
    auto once = [&](const std::function<void()> &work) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        return double(timer.nsecsElapsed()) / 1e6;
    };
    once(baseline);  // warm the buffers once
    once(candidate);
    std::vector<double> a, b, ratios;
    for (int i = 0; i < runs; ++i) {
        a.push_back(once(baseline));
        b.push_back(once(candidate));
        ratios.push_back(b.back() / a.back());
    }
    return {Bench::median(a), Bench::median(b), Bench::median(ratios)};
}

QVideoFrame cameraFrame(QVideoFrameFormat::PixelFormat format, QSize size)
{
    QVideoFrame frame(QVideoFrameFormat(size, format));
    frame.map(QVideoFrame::WriteOnly);
    for (int plane = 0; plane < frame.planeCount(); ++plane) {
        uchar *bits = frame.bits(plane);
        for (qsizetype i = 0; i < frame.mappedBytes(plane); ++i)
            bits[i] = uchar((i * 7) & 0xff);
    }
    frame.unmap();
    return frame;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int runs = 60;
    const QSize size(1920, 1080);
    const int value = 30;

    QImage frame(size, QImage::Format_RGB32);
    for (int y = 0; y < frame.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(frame.scanLine(y));
        for (int x = 0; x < frame.width(); ++x)
            line[x] = 0xff000000u | quint32((x * 13 + y * 7) & 0xffffff);
    }
    std::vector<uchar> copy(size_t(frame.sizeInBytes()));
    auto copyFrame = [&] { std::memcpy(copy.data(), frame.constBits(), copy.size()); };

    // 1. The brightness pass against memcpy of the same frame.
    QImage adjusted;
    const Pair pass = timePair(copyFrame, [&] { adjusted = CameraImage::brightness(frame, value, std::move(adjusted)); }, runs);

    // 2. The whole per-frame path against memcpy plus a smooth scale to 800 x 600.
    CaptureView panel(nullptr);
    QLabel *label = panel.frameLabel;
    QImage currentFrame;
    VideoSurface surface;
    QObject::connect(&surface, &VideoSurface::readyRead, [&](const QImage &image) {
        // What the main window does with every frame.
        currentFrame = CameraImage::brightness(image, value, std::move(currentFrame));
        PictureFit::show(label, currentFrame);
    });
    QImage scaled;
    auto copyAndScale = [&] {
        copyFrame();
        scaled = frame.scaled(800, 600, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };
    // A new frame every time, as from a camera (Qt keeps the picture of a frame it converted).
    QVideoFrame live;
    auto next = [&](const QVideoFrame &source) {
        return [&live, source] {
            QVideoFrame in(source);
            in.map(QVideoFrame::ReadOnly);
            live = QVideoFrame(source.surfaceFormat());
            live.map(QVideoFrame::WriteOnly);
            for (int plane = 0; plane < in.planeCount(); ++plane)
                std::memcpy(live.bits(plane), in.bits(plane), size_t(in.mappedBytes(plane)));
            live.unmap();
            in.unmap();
        };
    };
    auto present = [&] { surface.present(live); };
    const Pair bgrx = timePair(copyAndScale, present, runs, next(cameraFrame(QVideoFrameFormat::Format_BGRX8888, size)));
    // For reference: frames that need a conversion first.
    const Pair yuyv = timePair(copyAndScale, present, runs / 2, next(cameraFrame(QVideoFrameFormat::Format_YUYV, size)));
    const Pair nv12 = timePair(copyAndScale, present, runs / 2, next(cameraFrame(QVideoFrameFormat::Format_NV12, size)));

    out << "Frame 1920 x 1080, 32 bits per pixel; medians of " << runs << " alternating runs (ms)\n";
    out << QStringLiteral("memcpy of the frame                      %1\n").arg(pass.baseline, 0, 'f', 3);
    out << QStringLiteral("brightness pass                          %1  (%2x memcpy, goal 1.5x)\n")
               .arg(pass.candidate, 0, 'f', 3)
               .arg(pass.ratio, 0, 'f', 2);
    out << QStringLiteral("memcpy + smooth scale to 800 x 600       %1\n").arg(bgrx.baseline, 0, 'f', 3);
    out << QStringLiteral("per-frame path, BGRX frame to the label  %1  (%2x baseline, goal 2.5x)\n")
               .arg(bgrx.candidate, 0, 'f', 3)
               .arg(bgrx.ratio, 0, 'f', 2);
    out << QStringLiteral("per-frame path, YUYV frame               %1  (%2x baseline)\n")
               .arg(yuyv.candidate, 0, 'f', 3)
               .arg(yuyv.ratio, 0, 'f', 2);
    out << QStringLiteral("per-frame path, NV12 frame               %1  (%2x baseline)\n")
               .arg(nv12.candidate, 0, 'f', 3)
               .arg(nv12.ratio, 0, 'f', 2);
    return 0;
}
