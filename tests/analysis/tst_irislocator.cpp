/*
 * Checks the colour-photograph placement from two sides: PlacementConfidence, which judges a
 * PlacementEvidence record plausible or not and scores it between 0 and 1 against applyThreshold,
 * and IrisLocator, which locates candidates in a matrix, measures evidence for given circles and
 * refines a pupil found by other means. clearPair supplies evidence that passes, and single fields
 * are then weakened to watch each rule act. IrisDetector::place(m) returns an Outcome whose
 * applies() and notAnEye are checked both on rendered eyes, scored against the scene through
 * hit(), and on pictures holding no eye.
 */
#include <QImage>
#include <QPainter>
#include <QTest>

#include <opencv2/imgproc.hpp>

#include "irisdetector.h"
#include "irislocator.h"
#include "irisscene.h"
#include "placementconfidence.h"

// The placement for colour photographs: its steps on rendered eyes of known geometry, the rules
// that turn what it measured into a confidence, and pictures that hold no eye.
class TestIrisLocator : public QObject
{
    Q_OBJECT

    // Evidence of a clear, well-placed pair.
    static PlacementEvidence clearPair()
    {
        // Strong values in every field; confidenceFollowsTheEvidence relies on this pair scoring
        // at or above applyThreshold and plausible() accepting it.
        PlacementEvidence e;
        e.pupilEdgeShare = 0.95;
        e.irisEdgeShare = 0.85;
        e.pupilContrast = 60;
        e.irisContrast = 70;
        e.irisLift = 62;
        e.ratio = 0.35;
        e.offset = 0.04;
        e.inFrame = 1.0;
        e.pupilHidden = 0.05;
        e.margin = 1.0;
        return e;
    }

    static bool hit(const IrisPlacement &p, const IrisScene &s)
    {
        // Leaves the judgement of a correct placement to the scene, which holds the true circles.
        return s.isHit(QPointF(p.centre.x, p.centre.y), p.pupilRadius, p.irisRadius);
    }

    static QString describe(const IrisDetector::Outcome &o)
    {
        return QStringLiteral("centre %1,%2 pupil %3 iris %4 confidence %5")
            .arg(o.placement.centre.x)
            .arg(o.placement.centre.y)
            .arg(o.placement.pupilRadius)
            .arg(o.placement.irisRadius)
            .arg(o.confidence);
    }

private slots:
    // A pair that cannot be an eye gets no confidence at all, whatever its edges.
    void implausiblePairsGetNoConfidence_data()
    {
        // Each row names fields and their new values as word pairs, parsed in the test below.
        QTest::addColumn<QString>("change");
        QTest::newRow("pupil too small for the iris") << "ratio 0.09";
        QTest::newRow("pupil too large for the iris") << "ratio 0.81";
        QTest::newRow("centres too far apart") << "offset 0.31";
        QTest::newRow("pupil reaching past the iris") << "offset 0.25 ratio 0.78";
        QTest::newRow("iris mostly outside the picture") << "frame 0.55";
        QTest::newRow("no darker pupil") << "pupil contrast 3";
        QTest::newRow("no lighter surround") << "iris contrast 1";
        // A circle inside a pupil, around a reflection, has pupil for its iris.
        QTest::newRow("iris as dark as the pupil's rim") << "lift 25";
    }

    void implausiblePairsGetNoConfidence()
    {
        QFETCH(QString, change);
        PlacementEvidence e = clearPair();
        QVERIFY(PlacementConfidence::plausible(e));
        const QStringList w = change.split(QLatin1Char(' '));
        // Reads each word with its successor as the value, and "contrast" looks back one word to
        // learn which contrast: for "pupil contrast 3", at i = 0 "pupil" matches nothing, at i = 1
        // "contrast" follows "pupil" and sets pupilContrast to 3, and the loop stops before "3"
        // since i + 1 < size fails.
        for (int i = 0; i + 1 < w.size(); ++i) {
            const double v = w[i + 1].toDouble();
            if (w[i] == QLatin1String("ratio"))
                e.ratio = v;
            else if (w[i] == QLatin1String("offset"))
                e.offset = v;
            else if (w[i] == QLatin1String("frame"))
                e.inFrame = v;
            else if (w[i] == QLatin1String("lift"))
                e.irisLift = v;
            else if (w[i] == QLatin1String("contrast") && w[i - 1] == QLatin1String("pupil"))
                e.pupilContrast = v;
            else if (w[i] == QLatin1String("contrast") && w[i - 1] == QLatin1String("iris"))
                e.irisContrast = v;
        }
        // An implausible pair must score exactly 0, not merely fall below the threshold.
        QVERIFY(!PlacementConfidence::plausible(e));
        QCOMPARE(PlacementConfidence::of(e), 0.0);
    }

    // Each piece of evidence moves the confidence one way only, and the clear pair is applied
    // while a pair whose circles are half missing is not.
    void confidenceFollowsTheEvidence_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("weaker");
        QTest::addColumn<bool>("stillApplied");
        // Half an edge missing, or an offset just under the 0.31 that plausibility rejects, must
        // drop the pair below applyThreshold; a rival pair as good (margin 0) or half the pupil
        // hidden only lowers it.
        QTest::newRow("pupil edge half found") << "pupilEdge" << 0.45 << false;
        QTest::newRow("both edges half found") << "bothEdges" << 0.45 << false;
        QTest::newRow("centres nearly 0.3 apart") << "offset" << 0.29 << false;
        QTest::newRow("another pair as good elsewhere") << "margin" << 0.0 << true;
        QTest::newRow("pupil half behind reflections") << "hidden" << 0.5 << true;
    }

    void confidenceFollowsTheEvidence()
    {
        QFETCH(QString, field);
        QFETCH(double, weaker);
        QFETCH(bool, stillApplied);
        const PlacementEvidence strong = clearPair();
        PlacementEvidence weak = strong;
        // Any field name not matched here falls through to pupilHidden.
        if (field == QLatin1String("pupilEdge"))
            weak.pupilEdgeShare = weaker;
        else if (field == QLatin1String("bothEdges"))
            weak.pupilEdgeShare = weak.irisEdgeShare = weaker;
        else if (field == QLatin1String("offset"))
            weak.offset = weaker;
        else if (field == QLatin1String("margin"))
            weak.margin = weaker;
        else
            weak.pupilHidden = weaker;
        const double a = PlacementConfidence::of(strong), b = PlacementConfidence::of(weak);
        QVERIFY(a >= PlacementConfidence::applyThreshold && a <= 1.0);
        QVERIFY2(b < a && b >= 0.0, qPrintable(QStringLiteral("%1 -> %2").arg(a).arg(b)));
        QCOMPARE(b >= PlacementConfidence::applyThreshold, stillApplied);
        // Agreement of a second method only ever helps.
        weak.agreement = true;
        QVERIFY(PlacementConfidence::of(weak) >= b);
    }

    // Colour photographs of the whole eye, as a camera with a flash takes them: found, right and
    // sure, including a brown iris whose pupil the flash has greyed to the iris's own grey.
    void placesColourPhotographsOfTheWholeEye_data()
    {
        QTest::addColumn<int>("pupilGreyBelowIris");
        QTest::addColumn<bool>("flash");
        QTest::newRow("dark pupil") << 60 << false;
        QTest::newRow("greyed pupil, flash spot") << 15 << true;
        QTest::newRow("pupil as grey as the iris") << 0 << false;
    }

    void placesColourPhotographsOfTheWholeEye()
    {
        QFETCH(int, pupilGreyBelowIris);
        QFETCH(bool, flash);
        IrisScene s;
        s.frame = QSize(960, 640);
        s.irisCentre = QPointF(470, 330);
        // The pupil sits 4 right and 2 down from the iris centre, so the circles are not
        // concentric.
        s.pupilCentre = QPointF(474, 332);
        s.irisRadius = 170;
        s.pupilRadius = 60;
        IrisRenderer &r = s.renderer;
        r = IrisRenderer(s.frame, 5);
        r.setCentre(s.irisCentre);
        r.setPupilOffset(s.pupilCentre - s.irisCentre);
        r.setIrisRadius(s.irisRadius);
        r.setPupilRadius(s.pupilRadius);
        const QColor brown(104, 64, 32);
        r.setIrisColour(brown);
        // qGray weighs red, green and blue 11:16:5 over 32, so brown (104, 64, 32) gives 2328 / 32
        // = 72; the rows then paint the pupil at 12, 57 and 72, the last matching the iris's own
        // grey.
        const int irisGrey = qGray(brown.rgb());
        const int g = std::max(0, irisGrey - pupilGreyBelowIris);
        r.setPupilColour(QColor(g, g, g));
        if (flash)
            r.setFlashSpot(QPointF(0.5, -0.6), 0.25);
        // Lids, lashes, an upper shadow and skin make the picture a whole eye rather than a bare
        // iris.
        r.setLids(0.8, 0.95);
        r.setLashes(50);
        r.setUpperShadow(0.3);
        r.setSkinColour(QColor(204, 153, 128));

        const cv::Mat m = IrisDetector::matrixFor(r.render());
        const IrisLocator locator(m);
        // Each stage is checked in turn: the locator accepts the matrix, finds at least one
        // candidate, and the full place() applies a placement the scene counts as a hit.
        QVERIFY(locator.usable());
        const std::vector<IrisLocator::Candidate> found = locator.locate();
        QVERIFY(!found.empty());
        const IrisDetector::Outcome o = IrisDetector::place(m);
        QVERIFY2(o.applies() && hit(o.placement, s), qPrintable(describe(o)));
        QCOMPARE(o.notAnEye, false);
        QCOMPARE(o.placement.wreathRadius, IrisDetector::wreathRadiusFor(o.placement.pupilRadius, o.placement.irisRadius));
    }

    // The evidence tells the true circles from circles beside them.
    void evidenceFavoursTheTrueCircles()
    {
        IrisScene s = IrisScene::wholeEye(3);
        const cv::Mat m = IrisDetector::matrixFor(s.renderer.render());
        const IrisLocator locator(m);
        EyeCircles truth;
        truth.pupilCentre = cv::Point2d(s.pupilCentre.x(), s.pupilCentre.y());
        truth.pupilRadius = s.pupilRadius;
        truth.irisCentre = cv::Point2d(s.irisCentre.x(), s.irisCentre.y());
        truth.irisRadius = s.irisRadius;
        const PlacementEvidence right = locator.measure(truth);
        // The wrong pair moves the pupil half a radius sideways, widens it by 30% and shrinks the
        // iris by 20%; each edge share must fall by more than 0.3 and its score below
        // applyThreshold.
        EyeCircles beside = truth;
        beside.pupilCentre.x += 0.5 * s.pupilRadius;
        beside.pupilRadius *= 1.3;
        beside.irisRadius *= 0.8;
        const PlacementEvidence wrong = locator.measure(beside);
        QVERIFY2(right.pupilEdgeShare > 0.7 && right.irisEdgeShare > 0.6,
                 qPrintable(QStringLiteral("%1 %2").arg(right.pupilEdgeShare).arg(right.irisEdgeShare)));
        QVERIFY(wrong.pupilEdgeShare < right.pupilEdgeShare - 0.3);
        QVERIFY(wrong.irisEdgeShare < right.irisEdgeShare - 0.3);
        QVERIFY(PlacementConfidence::of(wrong) < PlacementConfidence::applyThreshold);
        QVERIFY(PlacementConfidence::of(right) >= PlacementConfidence::applyThreshold);
    }

    // A pupil found by another method is refined and gets its iris edge from the photograph.
    void measuresAPupilFromElsewhere()
    {
        // A dark-pupilled eye centred at (330,236) with pupil 55 and iris 180.
        IrisRenderer r(QSize(640, 480), 8);
        r.setCentre(QPointF(330, 236));
        r.setPupilRadius(55);
        r.setIrisRadius(180);
        r.setPupilColour(QColor(25, 25, 25));
        const IrisLocator locator(IrisDetector::matrixFor(r.render()));
        IrisLocator::Candidate k;
        // The starting guess is 10 pixels off (8 right, 6 up) and 9 short in radius; the refined
        // pupil must land within 3 pixels in centre and radius, and the iris edge, never given,
        // within 6.
        QVERIFY(locator.measurePupil(cv::Point2d(338, 230), 46, k));
        QVERIFY2(std::hypot(k.circles.pupilCentre.x - 330, k.circles.pupilCentre.y - 236) < 3 &&
                     std::abs(k.circles.pupilRadius - 55) < 3 && std::abs(k.circles.irisRadius - 180) < 6,
                 qPrintable(QStringLiteral("%1,%2 %3 %4")
                                .arg(k.circles.pupilCentre.x)
                                .arg(k.circles.pupilCentre.y)
                                .arg(k.circles.pupilRadius)
                                .arg(k.circles.irisRadius)));
        QVERIFY(k.confidence >= PlacementConfidence::applyThreshold);
    }

    // No eye: nothing applied, and the photograph is called no eye at all.
    void picturesWithoutAnEye_data()
    {
        QTest::addColumn<QImage>("picture");
        // Four pictures: flat grey, a wall, a random colour texture, and a distant face whose eyes
        // are real rendered eyes but small.
        QImage blank(800, 600, QImage::Format_RGB32);
        blank.fill(qRgb(128, 128, 128));
        QImage wall(800, 600, QImage::Format_RGB32);
        for (int y = 0; y < wall.height(); ++y)
            for (int x = 0; x < wall.width(); ++x) {
                const int v = 190 - 50 * x / wall.width() + (x * 7 + y * 13) % 9 - (std::abs(y - 200) < 3 ? 40 : 0);
                wall.setPixel(x, y, qRgb(v, v - 8, v - 20));
            }
        cv::Mat noise(40, 52, CV_8UC3);
        cv::randu(noise, 0, 255);
        cv::Mat big;
        // A 40x52 grid of random colours enlarged about fifteen times by cubic interpolation gives
        // smooth blotches rather than pixel noise; Format_BGR888 matches OpenCV's channel order.
        cv::resize(noise, big, cv::Size(800, 600), 0, 0, cv::INTER_CUBIC);
        const QImage texture =
            QImage(big.data, big.cols, big.rows, int(big.step), QImage::Format_BGR888).convertToFormat(QImage::Format_RGB32);
        // A face from afar: two small eyes in a large picture.
        QImage face(1600, 1200, QImage::Format_RGB32);
        face.fill(qRgb(205, 160, 135));
        {
            // The eye is shrunk to 240 wide and drawn twice, the second mirrored, so real eye
            // structure is present but at a scale where the test expects no placement.
            const QImage eye = IrisScene::wholeEye(7).renderer.render().scaledToWidth(240, Qt::SmoothTransformation);
            QPainter p(&face);
            p.drawImage(QPoint(430, 430), eye);
            p.drawImage(QPoint(930, 430), eye.mirrored(true, false));
        }
        QTest::newRow("blank") << blank;
        QTest::newRow("wall") << wall;
        QTest::newRow("random texture") << texture;
        QTest::newRow("face") << face;
    }

    void picturesWithoutAnEye()
    {
        QFETCH(QImage, picture);
        const IrisDetector::Outcome o = IrisDetector::place(IrisDetector::matrixFor(picture));
        // Not applying is not enough: the outcome must also mark the picture as holding no eye.
        QVERIFY2(!o.applies(), qPrintable(describe(o)));
        QVERIFY2(o.notAnEye, qPrintable(describe(o)));
        IrisPlacement p;
        p.irisRadius = -5;
        // The overload taking a placement must refuse too and leave the -5 sentinel.
        QVERIFY(!IrisDetector::place(IrisDetector::matrixFor(picture), p));
        QCOMPARE(p.irisRadius, -5);
    }
};

// Supplies main() without a GUI application; the .moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(TestIrisLocator)
#include "tst_irislocator.moc"
