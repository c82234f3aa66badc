/*
 * Checks the eye-chart placement from several sides: how QImage formats become OpenCV matrices,
 * the classic detector's grey, size and nearness rules on small hand-built pictures, its radius
 * arithmetic, and the full place() call on rendered eyes and on pictures without one. The helpers
 * build white matrices with grey rectangles and run findCenter into an Outputs record whose -1
 * defaults show whether anything was written. Negative sentinel radii in an IrisPlacement do the
 * same for place(), so a false return can be checked to leave the caller's placement as it was.
 */
#include <QImage>
#include <QPainter>
#include <QTest>

#include <opencv2/imgproc.hpp>

#include "irisdetector.h"
#include "irisscene.h"

// Registers the enum with Qt's meta-type system, which addColumn and QFETCH need for a
// QImage::Format column.
Q_DECLARE_METATYPE(QImage::Format)

// The automatic chart placement: the conversion table, the classic detector's rules on small
// constructed pictures, and the whole placement on rendered photographs of known geometry and on
// pictures that hold no eye.
class TestIrisDetector : public QObject
{
    Q_OBJECT

    // A 320-wide picture (so the classic detector works on it unscaled): white, with filled
    // rectangles of the given greys.
    struct Patch
    {
        QRect rect;
        int grey;
    };
    // Each grey goes into all three channels, so OpenCV's blue-green-red order makes no
    // difference; later patches paint over earlier ones where they overlap.
    static cv::Mat picture(const QList<Patch> &patches, QSize size = QSize(320, 240))
    {
        cv::Mat m(size.height(), size.width(), CV_8UC3, cv::Scalar(255, 255, 255));
        for (const Patch &p : patches)
            cv::rectangle(m, cv::Rect(p.rect.x(), p.rect.y(), p.rect.width(), p.rect.height()),
                          cv::Scalar(p.grey, p.grey, p.grey), cv::FILLED);
        return m;
    }

    // Starts every output at -1 so untouched() can tell a findCenter call that wrote nothing from
    // one that found something; a real result equal to all four sentinels would be read as none.
    struct Outputs
    {
        cv::Point2f centre{-1, -1};
        int pupil = -1, iris = -1, wreath = -1;
        bool untouched() const { return centre == cv::Point2f(-1, -1) && pupil == -1 && iris == -1 && wreath == -1; }
    };
    // Takes the matrix by value, a header copy that shares the pixels, and passes fresh Outputs so
    // each call starts from the sentinels.
    static Outputs runFindCenter(cv::Mat m)
    {
        Outputs o;
        IrisDetector::findCenter(m, o.centre, o.pupil, o.iris, o.wreath);
        return o;
    }

private slots:
    void conversionFollowsTheFormatTable_data()
    {
        // Each row gives the source format, whether a deep copy is asked for, the expected matrix
        // type (-1 for an empty result) and whether the matrix must point straight into the
        // QImage's bits; RGB32 and RGB888 are expected to become three-channel copies, while the
        // ARGB formats keep four channels and may be wrapped in place.
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<bool>("clone");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("shares");
        QTest::newRow("Indexed8 shared") << QImage::Format_Indexed8 << false << CV_8UC1 << true;
        QTest::newRow("Indexed8 cloned") << QImage::Format_Indexed8 << true << CV_8UC1 << false;
        QTest::newRow("RGB32") << QImage::Format_RGB32 << false << CV_8UC3 << false;
        QTest::newRow("ARGB32 shared") << QImage::Format_ARGB32 << false << CV_8UC4 << true;
        QTest::newRow("ARGB32 cloned") << QImage::Format_ARGB32 << true << CV_8UC4 << false;
        QTest::newRow("ARGB32 premultiplied") << QImage::Format_ARGB32_Premultiplied << false << CV_8UC4 << true;
        QTest::newRow("RGB888") << QImage::Format_RGB888 << false << CV_8UC3 << false;
        // Formats outside the table are expected to give an empty matrix whatever the clone flag.
        QTest::newRow("Grayscale8 unhandled") << QImage::Format_Grayscale8 << false << -1 << false;
        QTest::newRow("RGB16 unhandled") << QImage::Format_RGB16 << true << -1 << false;
    }

    void conversionFollowsTheFormatTable()
    {
        QFETCH(QImage::Format, format);
        QFETCH(bool, clone);
        QFETCH(int, type);
        QFETCH(bool, shares);
        // Starts from a 7x5 picture with one distinct pixel at (6,4), the last column and row, so
        // a wrong row stride or a swapped channel order shows up in that one place.
        QImage colour(7, 5, QImage::Format_RGB32);
        colour.fill(qRgb(10, 20, 30));
        colour.setPixel(6, 4, qRgb(200, 100, 50));
        const QImage image = colour.convertToFormat(format);
        const cv::Mat m = QImageToCvMat(image, clone);
        if (type < 0) {
            QVERIFY(m.empty());
            return;
        }
        QCOMPARE(m.type(), type);
        QCOMPARE(m.cols, 7);
        QCOMPARE(m.rows, 5);
        QCOMPARE(m.data == image.constBits(), shares);
        // A shared 7-pixel Indexed8 row holds 7 bytes of data but Qt pads scanlines to 32 bits,
        // giving bytesPerLine 8; the matrix must use that step or every row after the first would
        // be read skewed.
        if (shares)
            QCOMPARE(m.step[0], size_t(image.bytesPerLine()));
        if (m.channels() >= 3) {
            // OpenCV's order: blue, green, red.
            const uchar *px = m.ptr<uchar>(4) + 6 * m.channels();
            QCOMPARE(int(px[0]), 50);
            QCOMPARE(int(px[1]), 100);
            QCOMPARE(int(px[2]), 200);
        } else {
            // Single-channel results hold the palette index rather than a grey, so they are
            // compared with pixelIndex.
            QCOMPARE(int(m.at<uchar>(4, 6)), image.pixelIndex(6, 4));
        }
    }

    // Palette and greyscale photographs are converted instead of being skipped, and the matrix
    // owns its pixels, so releasing the photograph leaves it valid.
    void matrixForOwnsItsPixels_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("RGB32") << QImage::Format_RGB32;
        QTest::newRow("ARGB32") << QImage::Format_ARGB32;
        QTest::newRow("Indexed8") << QImage::Format_Indexed8;
        QTest::newRow("Grayscale8") << QImage::Format_Grayscale8;
        QTest::newRow("RGB888") << QImage::Format_RGB888;
    }

    void matrixForOwnsItsPixels()
    {
        QFETCH(QImage::Format, format);
        QImage colour(9, 6, QImage::Format_RGB32);
        colour.fill(qRgb(90, 90, 90));
        // The photograph lives on the heap and is deleted before the pixel read, so a matrix that
        // merely wrapped its bits would no longer read the 90.
        QImage *photo = new QImage(colour.convertToFormat(format));
        const cv::Mat m = IrisDetector::matrixFor(*photo);
        QVERIFY(!m.empty());
        QVERIFY(m.channels() >= 3);
        QVERIFY(m.data != photo->constBits());
        delete photo;
        // Reads the last pixel (8,5), first channel; the fill is a neutral grey, so any channel
        // order gives 90.
        QCOMPARE(int(m.ptr<uchar>(5)[8 * m.channels()]), 90);
        // A null image must give an empty matrix rather than fail.
        QVERIFY(IrisDetector::matrixFor(QImage()).empty());
    }

    // A second dark region keeps the search going; whether the middle one is the pupil depends
    // on its grey alone.
    void pupilGreyRange_data()
    {
        QTest::addColumn<int>("grey");
        QTest::addColumn<bool>("found");
        // Rows sit on both sides of each bound: 29 and 81 fail, 30 and 80 pass, so the accepted
        // pupil grey is 30 to 80 inclusive.
        QTest::newRow("29") << 29 << false;
        QTest::newRow("30") << 30 << true;
        QTest::newRow("55") << 55 << true;
        QTest::newRow("80") << 80 << true;
        QTest::newRow("81") << 81 << false;
    }

    void pupilGreyRange()
    {
        QFETCH(int, grey);
        QFETCH(bool, found);
        // The middle square spans 150-169 by 110-129, centre (159.5, 119.5); the corner squares,
        // centred at (19.5, 19.5) and (289.5, 209.5), are the second dark region the search needs
        // and both lie over 150 pixels from the middle, well outside the 50 margin below.
        const cv::Mat m = picture({{QRect(150, 110, 20, 20), grey}, {QRect(10, 10, 20, 20), 50}, {QRect(280, 200, 20, 20), 50}});
        const Outputs o = runFindCenter(m);
        if (!found) {
            // Only the corner squares are candidates: the pupil is the nearer of them, never the middle.
            QVERIFY(o.untouched() || std::hypot(o.centre.x - 159.5, o.centre.y - 119.5) > 50);
            return;
        }
        QVERIFY2(std::hypot(o.centre.x - 159.5, o.centre.y - 119.5) < 1.0,
                 qPrintable(QStringLiteral("%1,%2").arg(o.centre.x).arg(o.centre.y)));
        // The square's contour (through the edge pixels' centres) has area 19 x 19.
        QCOMPARE(o.pupil, IrisDetector::pupilRadiusFromArea(19 * 19, 1.0f));
    }

    // Both a lone dark region and an empty matrix must leave every output at its -1 sentinel.
    void onlyOneDarkRegionGivesUp()
    {
        QVERIFY(runFindCenter(picture({{QRect(150, 110, 20, 20), 50}})).untouched());
        QVERIFY(runFindCenter(cv::Mat()).untouched());
    }

    // A rectangle of w x h pixels has a contour of area (w - 1) x (h - 1).
    void candidatesMustBeLargerThan50_data()
    {
        QTest::addColumn<QSize>("middle");
        QTest::addColumn<bool>("middleChosen");
        // Traced through the rule above: 6x11 gives 5 x 10 = 50 and is rejected, 4x18 gives 3 x 17
        // = 51 and is accepted, so the bound is strictly above 50.
        QTest::newRow("area 50") << QSize(6, 11) << false;
        QTest::newRow("area 51") << QSize(4, 18) << true;
    }

    void candidatesMustBeLargerThan50()
    {
        QFETCH(QSize, middle);
        QFETCH(bool, middleChosen);
        // Centres the rectangle by integer halving: a 6x11 one covers 157-162 by 115-125.
        const QRect mid(QPoint(160 - middle.width() / 2, 120 - middle.height() / 2), middle);
        const cv::Mat m = picture({{mid, 50}, {QRect(20, 100, 30, 30), 50}, {QRect(280, 20, 30, 30), 50}});
        const Outputs o = runFindCenter(m);
        const bool atMiddle = std::hypot(o.centre.x - 160, o.centre.y - 120) < 5;
        QCOMPARE(atMiddle, middleChosen);
        // The left square spans 20-49 by 100-129, centre (34.5, 114.5), about 126 from (160,120);
        // the other, centred at (294.5, 34.5), is about 159 away.
        if (!middleChosen)
            QVERIFY(std::hypot(o.centre.x - 34.5, o.centre.y - 114.5) < 1.0); // the nearer square
    }

    void nearestCandidate_data()
    {
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<int>("expected");
        QTest::newRow("nearest wins") << QList<QPointF>{{0, 0}, {150, 110}, {300, 200}} << 1;
        // Ties keep the earlier index: (140,120) and (180,120) are both 20 from (160,120), so 0
        // wins; in the next row (161,120) is only 1 away and wins though it comes last.
        QTest::newRow("equal distances: first found") << QList<QPointF>{{140, 120}, {180, 120}} << 0;
        QTest::newRow("equal distances, nearer later") << QList<QPointF>{{140, 120}, {180, 120}, {161, 120}} << 2;
        // A single point 5840 away lies beyond the 5000 limit; it and an empty list both give -1.
        QTest::newRow("nothing within 5000") << QList<QPointF>{{6000, 120}} << -1;
        QTest::newRow("none") << QList<QPointF>{} << -1;
    }

    void nearestCandidate()
    {
        QFETCH(QList<QPointF>, points);
        QFETCH(int, expected);
        std::vector<cv::Point2d> pts;
        for (const QPointF &p : points)
            pts.emplace_back(p.x(), p.y());
        QCOMPARE(IrisDetector::nearestToCentre(pts, cv::Point(160, 120)), expected);
    }

    void radiusArithmetic_data()
    {
        QTest::addColumn<double>("area");
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("pupil");
        QTest::addColumn<int>("iris");
        QTest::addColumn<int>("wreath");
        // The expected pupil is sqrt(area / π) over the scale: sqrt(1963 / π) ≈ 24.997, over 0.25
        // ≈ 99.99, which the table expects as 99 rather than 100; 314.159 unscaled gives exactly
        // 10.
        QTest::newRow("area 1963 at s = 0.25") << 1963.0 << 0.25f << 99 << 400 << 199;
        QTest::newRow("unscaled") << 314.159265359 << 1.0f << 10 << 40 << 20;
        // The wreath column fits pupil + (iris − pupil) / 3: 99 + 301 / 3 gives 199, 10 + 30 / 3 =
        // 20, and with no iris 99 − 99 / 3 = 66, inside the pupil.
        QTest::newRow("no iris: wreath inside the pupil") << 1963.0 << 0.25f << 99 << 0 << 66;
    }

    void radiusArithmetic()
    {
        QFETCH(double, area);
        QFETCH(float, scale);
        QFETCH(int, pupil);
        QFETCH(int, iris);
        QFETCH(int, wreath);
        QCOMPARE(IrisDetector::pupilRadiusFromArea(area, scale), pupil);
        // Feeds the table's pupil rather than the computed one, so each function is checked
        // against its own row values.
        QCOMPARE(IrisDetector::wreathRadiusFor(pupil, iris), wreath);
    }

    // Without an iris circle the classic detector collapses the chart (iris radius 0); the
    // placement never hands that on.
    void collapsedChartIsNeverPlaced()
    {
        // A pupil square plus a second dark region but no iris ring around it: findCenter still
        // finds the pupil and reports iris 0, leaving the wreath inside the pupil as in the
        // arithmetic rows.
        cv::Mat m = picture({{QRect(150, 110, 20, 20), 50}, {QRect(10, 10, 20, 20), 50}});
        const Outputs o = runFindCenter(m);
        QCOMPARE(o.iris, 0);
        QVERIFY(o.wreath < o.pupil);
        IrisPlacement p;
        // The -7 sentinel shows whether place() wrote anything: a refusal must leave it, and an
        // acceptance must give an iris wider than the pupil.
        p.irisRadius = -7;
        const bool placed = IrisDetector::place(m, p);
        QVERIFY(!placed || p.irisRadius > p.pupilRadius);
        if (!placed)
            QCOMPARE(p.irisRadius, -7);
    }

    // Photographs the classic detector handles and photographs that break its assumptions.
    void placesTheChartOnRenderedEyes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<double>("pupil");
        QTest::addColumn<double>("iris");
        QTest::addColumn<int>("pupilGrey");
        QTest::addColumn<QString>("condition");
        // The condition string picks extra rendering: glare on the pupil, lids with lashes, a
        // light surround without the eye surround, a vignette darkening the corners, or conversion
        // to greyscale after rendering.
        QTest::newRow("classic case") << QSize(800, 600) << QPointF(400, 300) << 80.0 << 270.0 << 50 << QString();
        QTest::newRow("black pupil") << QSize(800, 600) << QPointF(390, 310) << 70.0 << 240.0 << 8 << QString();
        QTest::newRow("greyed pupil") << QSize(800, 600) << QPointF(410, 295) << 90.0 << 250.0 << 45 << "glare";
        QTest::newRow("lids and lashes") << QSize(800, 600) << QPointF(400, 300) << 75.0 << 260.0 << 40 << "lids";
        QTest::newRow("single dark region") << QSize(800, 600) << QPointF(400, 300) << 80.0 << 230.0 << 45 << "bright";
        QTest::newRow("small, off centre, 16:9") << QSize(960, 540) << QPointF(600, 250) << 30.0 << 110.0 << 40
                                                 << "dark corners";
        QTest::newRow("greyscale photograph") << QSize(800, 600) << QPointF(400, 300) << 80.0 << 250.0 << 20
                                              << "greyscale";
    }

    void placesTheChartOnRenderedEyes()
    {
        QFETCH(QSize, size);
        QFETCH(QPointF, centre);
        QFETCH(double, pupil);
        QFETCH(double, iris);
        QFETCH(int, pupilGrey);
        QFETCH(QString, condition);
        // The second argument is the renderer's seed, which the renderer tests show fixes the
        // picture, so each row renders the same image every run.
        IrisRenderer r(size, 11);
        r.setCentre(centre);
        r.setPupilRadius(pupil);
        r.setIrisRadius(iris);
        r.setPupilColour(QColor(pupilGrey, pupilGrey, pupilGrey));
        if (condition == QLatin1String("glare"))
            r.setPupilGlare(0.6);
        if (condition == QLatin1String("lids")) {
            r.setLids(0.7, 0.9);
            r.setLashes(40);
        }
        if (condition == QLatin1String("bright")) {
            r.setEyeSurround(false);
            r.setSurroundColour(QColor(220, 215, 210));
        }
        if (condition == QLatin1String("dark corners"))
            r.setVignette(1.1);
        QImage photo = r.render();
        if (condition == QLatin1String("greyscale"))
            photo = photo.convertToFormat(QImage::Format_Grayscale8);

        IrisPlacement p;
        QVERIFY(IrisDetector::place(IrisDetector::matrixFor(photo), p));
        const QString got = QStringLiteral("centre %1,%2 pupil %3 iris %4")
                                .arg(p.centre.x).arg(p.centre.y).arg(p.pupilRadius).arg(p.irisRadius);
        // Tolerance scales with the iris: 5% of 270 allows 13.5 pixels in the classic case, 5.5 in
        // the 110-radius eye.
        const double tol = 0.05 * iris;
        QVERIFY2(std::hypot(p.centre.x - centre.x(), p.centre.y - centre.y()) <= tol, qPrintable(got));
        QVERIFY2(std::abs(p.pupilRadius - pupil) <= tol, qPrintable(got));
        QVERIFY2(std::abs(p.irisRadius - iris) <= tol, qPrintable(got));
        // Whatever radii place() finds, its wreath must equal wreathRadiusFor of those same radii.
        QCOMPARE(p.wreathRadius, IrisDetector::wreathRadiusFor(p.pupilRadius, p.irisRadius));
    }

    void badPicturesLeaveTheEyeAlone_data()
    {
        QTest::addColumn<QImage>("photo");
        QImage uniform(640, 480, QImage::Format_RGB32);
        uniform.fill(qRgb(120, 110, 100));
        QImage black(640, 480, QImage::Format_RGB32);
        black.fill(Qt::black);
        QImage white(640, 480, QImage::Format_RGB32);
        white.fill(Qt::white);
        QImage tiny(40, 30, QImage::Format_RGB32);
        tiny.fill(qRgb(40, 40, 40));
        // A 64x4000 sliver and, below, a 10000x1200 strip, both flat, check that shape or size
        // alone yields no placement.
        QImage sliver(64, 4000, QImage::Format_RGB32);
        sliver.fill(qRgb(60, 60, 60));
        // No eye: soft stripes and blotches of every grey.
        QImage noEye(640, 480, QImage::Format_RGB32);
        for (int y = 0; y < noEye.height(); ++y)
            for (int x = 0; x < noEye.width(); ++x) {
                // Values swing between 28 and 228, so the 30-80 pupil range appears in soft
                // blotches across the picture.
                const int v = int(128 + 100 * std::sin(x * 0.05) * std::cos(y * 0.031));
                noEye.setPixel(x, y, qRgb(v, v, v));
            }
        QImage wide(10000, 1200, QImage::Format_RGB32);
        wide.fill(qRgb(200, 190, 180));
        QTest::newRow("null") << QImage();
        QTest::newRow("tiny") << tiny;
        QTest::newRow("uniform") << uniform;
        QTest::newRow("black") << black;
        QTest::newRow("white") << white;
        QTest::newRow("no eye") << noEye;
        QTest::newRow("sliver") << sliver;
        QTest::newRow("10000 wide") << wide;
    }

    void badPicturesLeaveTheEyeAlone()
    {
        QFETCH(QImage, photo);
        cv::Mat m = IrisDetector::matrixFor(photo);
        IrisPlacement p;
        // The -3 sentinel shows place() leaves the placement untouched when it fails.
        p.pupilRadius = -3;
        QVERIFY(!IrisDetector::place(m, p));
        QCOMPARE(p.pupilRadius, -3);
        const Outputs o = runFindCenter(m);
        // The classic detector alone may still report something, but only a collapsed chart with
        // iris 0, which place() refuses.
        QVERIFY(o.untouched() || o.iris == 0);
    }
};

// Supplies main() without a GUI application; the .moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(TestIrisDetector)
#include "tst_irisdetector.moc"
