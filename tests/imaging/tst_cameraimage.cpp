/*
 * Tests CameraImage's pixel routines, the frame-to-picture path of VideoSurface, and PictureFit's
 * label scaling, using synthetic single-colour inputs built in this file. solidFrame writes one
 * colour into a mapped QVideoFrame in each layout the tests use, converting to limited-range YUV
 * where the layout needs it. solidImage does the same for a QImage, and near compares only the RGB
 * channels within a tolerance. Each data-driven slot is fed row by row from its *_data table
 * through QFETCH or QTEST. Results are checked at corner and interior pixels, through
 * CameraImage::isFrameFormat for the output format, and for JPEG saving by reading files back from
 * a temporary directory.
 */
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include "cameraimage.h"
#include "picturefit.h"
#include "videosurface.h"

// These declarations let QTest::addColumn and QFETCH carry the two enum types in data rows.
Q_DECLARE_METATYPE(QImage::Format)
Q_DECLARE_METATYPE(QVideoFrameFormat::PixelFormat)

namespace {

// A video frame in `format` whose every pixel shows the same colour, filled the way a camera
// back end fills its buffers: plane by plane, in the format's own byte order.
QVideoFrame solidFrame(QVideoFrameFormat::PixelFormat format, QSize size, QColor colour)
{
    // The frame allocates its own memory, and a write-only map exposes its planes. qFatal aborts
    // the whole run if mapping fails, because no row could build its input otherwise.
    QVideoFrame frame(QVideoFrameFormat(size, format));
    if (!frame.map(QVideoFrame::WriteOnly))
        qFatal("frame not mappable");
    const int r = colour.red(), g = colour.green(), b = colour.blue(), a = colour.alpha();
    // BT.601 limited range, as a camera delivers it.
    const int y = qRound(16 + 0.257 * r + 0.504 * g + 0.098 * b);
    // Worked example for colour (200, 120, 40): y = 16 + 51.4 + 60.48 + 3.92 = 131.8, which rounds
    // to 132. u = 128 - 29.6 - 34.92 + 17.56 = 81.04, which rounds to 81. v = 128 + 87.8 - 44.16 -
    // 2.84 = 168.8, which rounds to 169.
    const int u = qRound(128 - 0.148 * r - 0.291 * g + 0.439 * b);
    const int v = qRound(128 + 0.439 * r - 0.368 * g - 0.071 * b);
    // Walks the plane one stride at a time until mappedBytes is covered, so the padding past each
    // line's pixels is filled as well. The pattern index restarts at 0 on every line, which keeps
    // each line starting on a pixel's first byte whatever the stride is.
    auto fillPlane = [&](int plane, const QByteArray &pattern) {
        for (int row = 0; row * frame.bytesPerLine(plane) < frame.mappedBytes(plane); ++row) {
            uchar *line = frame.bits(plane) + row * frame.bytesPerLine(plane);
            // A last line shorter than the stride is cut to the bytes actually mapped, so writes
            // stay inside the plane.
            const int bytes = std::min<qsizetype>(frame.bytesPerLine(plane), frame.mappedBytes(plane) - row * frame.bytesPerLine(plane));
            for (int i = 0; i < bytes; ++i)
                line[i] = uchar(pattern.at(i % pattern.size()));
        }
    };
    // Turns channel values into raw bytes by truncating each int to char. All values here lie
    // within 0..255: QColor channels, or the limited-range y, u and v.
    auto bytes = [](std::initializer_list<int> values) {
        QByteArray out;
        for (int value : values)
            out.append(char(value));
        return out;
    };
    // Each case writes the bytes in the order the format keeps them in memory, with 255 in the
    // unused X byte. NV12 gets an interleaved u/v pair in plane 1. YUV420P and YUV422P share code
    // because each plane is one repeated byte and the plane sizes come from the frame itself. Any
    // other format aborts the run.
    switch (format) {
    case QVideoFrameFormat::Format_BGRA8888: fillPlane(0, bytes({b, g, r, a})); break;
    case QVideoFrameFormat::Format_BGRX8888: fillPlane(0, bytes({b, g, r, 255})); break;
    case QVideoFrameFormat::Format_RGBX8888: fillPlane(0, bytes({r, g, b, 255})); break;
    case QVideoFrameFormat::Format_RGBA8888: fillPlane(0, bytes({r, g, b, a})); break;
    case QVideoFrameFormat::Format_XRGB8888: fillPlane(0, bytes({255, r, g, b})); break;
    case QVideoFrameFormat::Format_YUYV: fillPlane(0, bytes({y, u, y, v})); break;
    case QVideoFrameFormat::Format_UYVY: fillPlane(0, bytes({u, y, v, y})); break;
    case QVideoFrameFormat::Format_NV12: fillPlane(0, bytes({y})); fillPlane(1, bytes({u, v})); break;
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_YUV422P:
        fillPlane(0, bytes({y}));
        fillPlane(1, bytes({u}));
        fillPlane(2, bytes({v}));
        break;
    case QVideoFrameFormat::Format_Y8: fillPlane(0, bytes({y})); break;
    default: qFatal("format not filled by the test");
    }
    // Unmapped before returning so the code under test can map the frame for reading.
    frame.unmap();
    return frame;
}

// QImage::fill converts the QColor into the image's own format, so the stored bytes depend on that
// format.
QImage solidImage(QImage::Format format, QSize size, QColor colour)
{
    QImage image(size, format);
    image.fill(colour);
    return image;
}

// Alpha is ignored. The tolerance absorbs YUV round trips and formats with fewer bits per channel.
bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

// The live picture's pixel work: brightness, enlargement, frames in every format, JPEG files.
class TestCameraImage : public QObject
{
    Q_OBJECT

private slots:
    // The rows fix the rule that each colour channel gets value added and is clamped to 0..255,
    // while alpha stays as it was. Values beyond ±255 leave the picture unchanged. Example: 200 +
    // 100 = 300 clamps to 255, and 10 + 100 = 110.
    void brightness_data()
    {
        QTest::addColumn<QColor>("before");
        QTest::addColumn<int>("value");
        QTest::addColumn<QColor>("after");
        QTest::newRow("+100") << QColor(16, 32, 48, 255) << 100 << QColor(116, 132, 148, 255);
        QTest::newRow("+100 saturates at 255") << QColor(200, 155, 10, 255) << 100 << QColor(255, 255, 110, 255);
        QTest::newRow("-100 saturates at 0") << QColor(60, 100, 250, 255) << -100 << QColor(0, 0, 150, 255);
        QTest::newRow("alpha kept") << QColor(10, 20, 30, 77) << 35 << QColor(45, 55, 65, 77);
        QTest::newRow("+255") << QColor(0, 1, 2, 255) << 255 << QColor(255, 255, 255, 255);
        QTest::newRow("-255") << QColor(254, 255, 1, 255) << -255 << QColor(0, 0, 0, 255);
        QTest::newRow("256 leaves it unchanged") << QColor(16, 32, 48, 200) << 256 << QColor(16, 32, 48, 200);
        QTest::newRow("-256 leaves it unchanged") << QColor(16, 32, 48, 200) << -256 << QColor(16, 32, 48, 200);
        QTest::newRow("0") << QColor(16, 32, 48, 9) << 0 << QColor(16, 32, 48, 9);
    }
    void brightness()
    {
        QFETCH(QColor, before);
        QFETCH(int, value);
        QFETCH(QColor, after);
        // Non-premultiplied, so the bytes in memory are the channel values themselves.
        const QImage input = solidImage(QImage::Format_ARGB32, QSize(7, 3), before);
        const QImage output = CameraImage::brightness(input, value);
        QCOMPARE(output.size(), input.size());
        QCOMPARE(output.format(), QImage::Format_ARGB32);
        QCOMPARE(output.pixelColor(6, 2), after);
        // Checking both the last and the first pixel shows every row was processed, not only the
        // first.
        QCOMPARE(output.pixelColor(0, 0), after);
        QCOMPARE(input.pixelColor(3, 1), before);  // the input is never changed
    }

    void brightnessKeepsRowPaddingOut()
    {
        // A 3-pixel-wide view into a wider buffer: lines are 8 pixels apart.
        QImage wide = solidImage(QImage::Format_RGB32, QSize(8, 4), QColor(10, 10, 10));
        // This read-only view over wide's memory is 3 pixels wide, but its lines are 32 bytes
        // apart. Brightness must step by bytesPerLine rather than width × 4, or rows 1 to 3 would
        // start at the wrong pixels.
        const QImage view(wide.constBits(), 3, 4, wide.bytesPerLine(), QImage::Format_RGB32);
        const QImage output = CameraImage::brightness(view, 20);
        QCOMPARE(output.size(), QSize(3, 4));
        QCOMPARE(output.pixelColor(2, 3), QColor(30, 30, 30));
        // Column 7 lies in the view's line padding, and it still holding 10 shows those bytes were
        // neither brightened nor written.
        QCOMPARE(wide.pixelColor(7, 3), QColor(10, 10, 10));
    }

    // Formats that isFrameFormat does not accept must come back converted to one it does, with the
    // brightness still applied.
    void brightnessConvertsOtherFormats_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("24-bit RGB") << QImage::Format_RGB888;
        QTest::newRow("RGBA byte order") << QImage::Format_RGBA8888;
        QTest::newRow("16-bit") << QImage::Format_RGB16;
        QTest::newRow("grey") << QImage::Format_Grayscale8;
    }
    void brightnessConvertsOtherFormats()
    {
        QFETCH(QImage::Format, format);
        const QImage input = solidImage(format, QSize(4, 4), QColor(96, 96, 96));
        const QImage output = CameraImage::brightness(input, 40);
        QVERIFY(CameraImage::isFrameFormat(output.format()));
        // 96 + 40 = 136, checked with tolerance 4 because RGB16 keeps only 5 or 6 bits per channel
        // and rounds both the input and the result.
        QVERIFY2(near(output.pixelColor(1, 1), QColor(136, 136, 136), 4), qPrintable(output.pixelColor(1, 1).name()));
    }

    // The third argument offers a buffer for the result. Moved in with no other reference, it must
    // be written in place, which equal constBits pointers prove. Each channel then goes up by 1,
    // from (1, 2, 3) to (2, 3, 4).
    void brightnessReusesAnUnsharedBuffer()
    {
        const QImage input = solidImage(QImage::Format_RGB32, QSize(16, 9), QColor(1, 2, 3));
        QImage previous = solidImage(QImage::Format_RGB32, QSize(16, 9), Qt::white);
        const uchar *buffer = previous.constBits();
        const QImage output = CameraImage::brightness(input, 1, std::move(previous));
        QCOMPARE(output.constBits(), buffer);
        QCOMPARE(output.pixelColor(5, 5), QColor(2, 3, 4));

        // A buffer someone else still holds is never written over.
        QImage held = solidImage(QImage::Format_RGB32, QSize(16, 9), Qt::white);
        const QImage holder = held;
        // Passing held by value makes a copy, so the data now has three references. Brightness
        // must allocate fresh memory rather than overwrite what holder still shows.
        const QImage second = CameraImage::brightness(input, 1, held);
        QVERIFY(second.constBits() != holder.constBits());
        QCOMPARE(holder.pixelColor(5, 5), QColor(Qt::white));
    }

    // Each side is multiplied by the factor. For example, 640 × 3.15 = 2016 and 480 × 3.15 = 1512,
    // while 640 × 5.625 = 3600 and 480 × 5.625 = 2700.
    void upScaled_data()
    {
        QTest::addColumn<float>("factor");
        QTest::addColumn<QSize>("size");
        QTest::newRow("2") << 2.0f << QSize(1280, 960);
        QTest::newRow("3.15") << 3.15f << QSize(2016, 1512);
        QTest::newRow("5.625") << 5.625f << QSize(3600, 2700);
    }
    void upScaled()
    {
        QFETCH(float, factor);
        const QImage image = solidImage(QImage::Format_RGB32, QSize(640, 480), QColor(50, 60, 70));
        const QImage big = CameraImage::upScaled(image, factor);
        QTEST(big.size(), "size");
        QCOMPARE(big.pixelColor(big.width() / 2, big.height() / 2), QColor(50, 60, 70));
    }

    void framesInEveryFormat_data()
    {
        QTest::addColumn<QVideoFrameFormat::PixelFormat>("format");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("BGRA8888") << QVideoFrameFormat::Format_BGRA8888 << 0;
        QTest::newRow("BGRX8888") << QVideoFrameFormat::Format_BGRX8888 << 0;
        QTest::newRow("RGBX8888") << QVideoFrameFormat::Format_RGBX8888 << 0;
        QTest::newRow("RGBA8888") << QVideoFrameFormat::Format_RGBA8888 << 0;
        QTest::newRow("XRGB8888") << QVideoFrameFormat::Format_XRGB8888 << 0;
        QTest::newRow("YUYV") << QVideoFrameFormat::Format_YUYV << 4;
        QTest::newRow("UYVY") << QVideoFrameFormat::Format_UYVY << 4;
        QTest::newRow("NV12") << QVideoFrameFormat::Format_NV12 << 4;
        QTest::newRow("YUV420P") << QVideoFrameFormat::Format_YUV420P << 4;
    }
    void framesInEveryFormat()
    {
        QFETCH(QVideoFrameFormat::PixelFormat, format);
        QFETCH(int, tolerance);
        // Each RGB layout is copied byte for byte, so its tolerance is 0. The YUV layouts round
        // once when the frame is built and again when it is converted, so they allow 4.
        const QColor colour(200, 120, 40);
        VideoSurface surface;
        QSignalSpy spy(&surface, &VideoSurface::readyRead);
        // As a capture session delivers frames, and as a direct call.
        surface.setVideoFrame(solidFrame(format, QSize(64, 48), colour));
        // Both entry points must emit readyRead exactly once, carrying a QImage as the first
        // argument.
        surface.present(solidFrame(format, QSize(64, 48), colour));
        QCOMPARE(spy.count(), 2);
        for (const QList<QVariant> &call : std::as_const(spy)) {
            const QImage image = call.at(0).value<QImage>();
            QCOMPARE(image.size(), QSize(64, 48));
            QVERIFY2(CameraImage::isFrameFormat(image.format()), qPrintable(QString::number(image.format())));
            // Two corners and an interior point confirm that the subsampled chroma is spread over
            // the whole picture.
            for (QPoint p : {QPoint(0, 0), QPoint(63, 47), QPoint(31, 20)})
                QVERIFY2(near(image.pixelColor(p), colour, tolerance), qPrintable(image.pixelColor(p).name()));
        }
    }

    void planarYuv422_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("even width") << QSize(64, 48) << QColor(200, 120, 40);
        QTest::newRow("odd width, padded lines") << QSize(33, 5) << QColor(Qt::gray);
    }
    void planarYuv422()
    {
        // Qt 6.4 cannot convert this layout itself (it writes past its output), so it is
        // converted from the planes as a camera back end delivers them.
        QFETCH(QSize, size);
        QFETCH(QColor, colour);
        const int r = colour.red(), g = colour.green(), b = colour.blue();
        // The strides are deliberately wider than the pixels need, so the conversion has to honour
        // them. For width 33, luma is 40 bytes apart and each chroma plane (33 + 1) / 2 + 3 = 20
        // bytes apart. Each chroma plane holds one sample per two pixels on every line.
        const int strides[3] = {size.width() + 7, (size.width() + 1) / 2 + 3, (size.width() + 1) / 2 + 3};
        const QByteArray luma(strides[0] * size.height(), char(qRound(16 + 0.257 * r + 0.504 * g + 0.098 * b)));
        const QByteArray u(strides[1] * size.height(), char(qRound(128 - 0.148 * r - 0.291 * g + 0.439 * b)));
        const QByteArray v(strides[2] * size.height(), char(qRound(128 + 0.439 * r - 0.368 * g - 0.071 * b)));
        const QImage image = CameraImage::fromYuv422Planes(
            {reinterpret_cast<const uchar *>(luma.constData()), reinterpret_cast<const uchar *>(u.constData()),
             reinterpret_cast<const uchar *>(v.constData())},
            {strides[0], strides[1], strides[2]}, size);
        QCOMPARE(image.size(), size);
        QVERIFY(CameraImage::isFrameFormat(image.format()));
        // With an odd width, the last pixel reads the rounded-up final chroma sample of its line.
        for (QPoint p : {QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1)})
            QVERIFY2(near(image.pixelColor(p), colour, 4), qPrintable(image.pixelColor(p).name()));
    }

    void misshapenPlanarFrameIsDropped()
    {
        // Qt's own in-memory frames of this format have chroma planes a quarter of the width
        // wide; they are not what the format says, and are dropped rather than misread.
        VideoSurface surface;
        QSignalSpy spy(&surface, &VideoSurface::readyRead);
        // The misshapen frame must produce no picture at all, so readyRead never fires.
        surface.present(solidFrame(QVideoFrameFormat::Format_YUV422P, QSize(64, 48), Qt::gray));
        QCOMPARE(spy.count(), 0);
    }

    // Covers a null frame, a zero-size frame, a JPEG frame without JPEG data, and a 10-bit planar
    // format. None of them may emit readyRead.
    void unusableFramesAreDropped()
    {
        VideoSurface surface;
        QSignalSpy spy(&surface, &VideoSurface::readyRead);
        surface.present(QVideoFrame());
        surface.present(QVideoFrame(QVideoFrameFormat(QSize(0, 0), QVideoFrameFormat::Format_BGRX8888)));
        // A JPEG frame whose bytes are no JPEG, and a format Qt cannot turn into a picture.
        QVideoFrame jpeg(QVideoFrameFormat(QSize(16, 16), QVideoFrameFormat::Format_Jpeg));
        surface.present(jpeg);
        surface.present(QVideoFrame(QVideoFrameFormat(QSize(16, 16), QVideoFrameFormat::Format_YUV420P10)));
        QCOMPARE(spy.count(), 0);
    }

    void framePictureOutlivesTheFrame()
    {
        QImage kept;
        {
            const QVideoFrame frame = solidFrame(QVideoFrameFormat::Format_BGRX8888, QSize(8, 8), QColor(9, 8, 7));
            // The frame is destroyed at the end of this block, so the image stays readable only if
            // fromVideoFrame gave it its own copy of the pixels.
            kept = CameraImage::fromVideoFrame(frame);
        }
        QCOMPARE(kept.pixelColor(7, 7), QColor(9, 8, 7));
        // Writing to the picture never writes into the camera's buffer.
        kept.setPixelColor(0, 0, Qt::red);
        QCOMPARE(kept.pixelColor(0, 0), QColor(Qt::red));
    }

    // PictureFit::show scales to fit the label while keeping the aspect ratio, and it enlarges as
    // well as shrinks. 1920 × 1080 becomes 800 × (1080 × 800 / 1920) = 800 × 450. 640 × 480 grows
    // to 800 × 600. 300 × 600 is limited by the label's height of 600.
    void fittedIntoTheLabel()
    {
        QLabel label;
        label.resize(800, 600);
        PictureFit::show(&label, solidImage(QImage::Format_RGB32, QSize(1920, 1080), Qt::blue));
        QCOMPARE(label.pixmap().size(), QSize(800, 450));
        PictureFit::show(&label, solidImage(QImage::Format_RGB32, QSize(640, 480), Qt::blue));
        QCOMPARE(label.pixmap().size(), QSize(800, 600));
        PictureFit::show(&label, solidImage(QImage::Format_RGB32, QSize(300, 600), Qt::blue));
        QCOMPARE(label.pixmap().size(), QSize(300, 600));
    }

    void savedPhotograph()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("R20260314092653.jpg"));
        QImage picture = solidImage(QImage::Format_RGB32, QSize(320, 240), QColor(90, 140, 190));
        // photoDotsPerMeter is stored in the file. Converting it back with 0.0254 metres per inch
        // must give 300 dots per inch.
        picture.setDotsPerMeterX(CameraImage::photoDotsPerMeter);
        picture.setDotsPerMeterY(CameraImage::photoDotsPerMeter);
        QString error;
        QVERIFY2(CameraImage::saveJpeg(picture, path, false, &error), qPrintable(error));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage back = reader.read();
        QCOMPARE(back.size(), QSize(320, 240));
        QCOMPARE(qRound(back.dotsPerMeterX() * 0.0254), 300);
        QCOMPARE(qRound(back.dotsPerMeterY() * 0.0254), 300);
        // JPEG is lossy, so the colour is compared within 3.
        QVERIFY(near(back.pixelColor(100, 100), QColor(90, 140, 190), 3));

        // A new photograph never replaces one of the same name.
        QVERIFY(!CameraImage::saveJpeg(solidImage(QImage::Format_RGB32, QSize(8, 8), Qt::red), path, false, &error));
        QCOMPARE(QImage(path).size(), QSize(320, 240));
        // A client photograph does.
        QVERIFY2(CameraImage::saveJpeg(solidImage(QImage::Format_RGB32, QSize(8, 8), Qt::red), path, true, &error), qPrintable(error));
        QCOMPARE(QImage(path).size(), QSize(8, 8));
        // Only the final file remains, hidden entries included, so no helper or temporary file is
        // left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("R20260314092653.jpg")});
    }

    void failedSaveLeavesNothing_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("new photograph") << false;
        QTest::newRow("replacing photograph") << true;
    }
    // Runs for both replace settings. Each failure must return false, set the exact error text,
    // and leave the directory empty.
    void failedSaveLeavesNothing()
    {
        QFETCH(bool, replace);
        QTemporaryDir dir;
        QString error;
        QVERIFY(!CameraImage::saveJpeg(QImage(), dir.filePath(QStringLiteral("a.jpg")), replace, &error));
        // A null image is refused before any file or folder is touched.
        QCOMPARE(error, QStringLiteral("There is no picture from the camera yet."));
        const QString missing = dir.filePath(QStringLiteral("[000009]/iris"));
        QVERIFY(!CameraImage::saveJpeg(solidImage(QImage::Format_RGB32, QSize(8, 8), Qt::red), missing + QStringLiteral("/R1.jpg"),
                                       replace, &error));
        // The error names the missing folder, not the file inside it.
        QCOMPARE(error, QStringLiteral("The folder %1 does not exist.").arg(missing));
        // Neither the folder nor any partial file was created.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
};

QTEST_MAIN(TestCameraImage)
#include "tst_cameraimage.moc"
