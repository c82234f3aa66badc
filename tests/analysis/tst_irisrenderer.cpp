#include <QImage>
#include <QTest>
#include <QtMath>

#include "irisrenderer.h"

// Tests of the automatic chart placement rely on rendered photographs having exactly the
// geometry they were asked for; these checks hold the renderer to that.
class TestIrisRenderer : public QObject
{
    Q_OBJECT

    static double luminance(const QImage &img, QPointF p)
    {
        const QRgb c = img.pixel(qRound(p.x()), qRound(p.y()));
        return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
    }

    // Distance from the centre at which the luminance along a ray first crosses the midpoint
    // between its values at `from` and `to` (sub-pixel, by linear interpolation).
    static double edgeAlongRay(const QImage &img, QPointF centre, double angleDeg, double from, double to)
    {
        const double a = qDegreesToRadians(angleDeg);
        const QPointF dir(std::cos(a), -std::sin(a));
        // Sample along exact pixel rows/columns so no interpolation blurs the edge.
        const double lo = luminance(img, centre + dir * from), hi = luminance(img, centre + dir * to);
        const double mid = (lo + hi) / 2.0;
        double prev = lo;
        for (double r = from + 1; r <= to; r += 1) {
            const double v = luminance(img, centre + dir * r);
            if ((v - mid) * (prev - mid) <= 0 && v != prev)
                return r - 1 + (mid - prev) / (v - prev);
            prev = v;
        }
        return -1;
    }

private slots:
    void edgesLieAtTheRequestedRadii_data()
    {
        QTest::addColumn<double>("cx");
        QTest::addColumn<double>("cy");
        QTest::addColumn<double>("pupil");
        QTest::addColumn<double>("iris");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("centred blue") << 320.0 << 240.0 << 60.0 << 200.0 << QColor(88, 128, 170);
        QTest::newRow("offset brown") << 300.0 << 250.0 << 45.0 << 180.0 << QColor(104, 64, 32);
        QTest::newRow("wide pupil") << 330.0 << 235.0 << 95.0 << 210.0 << QColor(118, 152, 184);
    }

    void edgesLieAtTheRequestedRadii()
    {
        QFETCH(double, cx);
        QFETCH(double, cy);
        QFETCH(double, pupil);
        QFETCH(double, iris);
        QFETCH(QColor, colour);
        IrisRenderer r(QSize(640, 480), 7);
        r.setCentre(QPointF(cx, cy));
        r.setPupilRadius(pupil);
        r.setIrisRadius(iris);
        r.setIrisColour(colour);
        r.setReflex(false);
        const QImage img = r.render();
        QCOMPARE(img.size(), QSize(640, 480));
        // Along the axes the samples are whole pixels: the pixel a step inside an edge and the one
        // a step outside must differ, with the crossing between them.
        for (double angle : {0.0, 90.0, 180.0, 270.0}) {
            const double p = edgeAlongRay(img, QPointF(cx, cy), angle, pupil - 3, pupil + 1);
            QVERIFY2(qAbs(p - pupil) <= 1.0, qPrintable(QStringLiteral("pupil edge at %1 for angle %2").arg(p).arg(angle)));
            const double i = edgeAlongRay(img, QPointF(cx, cy), angle, iris - 1, iris + 3);
            QVERIFY2(qAbs(i - iris) <= 1.0, qPrintable(QStringLiteral("iris edge at %1 for angle %2").arg(i).arg(angle)));
        }
        // The pupil is dark throughout and the sclera beside the iris light.
        QVERIFY(luminance(img, QPointF(cx + pupil * 0.5, cy)) < 20);
        QVERIFY(luminance(img, QPointF(cx - iris - 12, cy)) > 120);
    }

    void sameSeedSamePicture()
    {
        IrisRenderer a(QSize(320, 240), 42);
        IrisSign spot;
        spot.kind = IrisSign::PigmentSpot;
        a.addSign(spot);
        IrisRenderer b = a;
        QCOMPARE(a.render(), b.render());
        IrisRenderer c(QSize(320, 240), 43);
        c.addSign(spot);
        QVERIFY(a.render() != c.render());
    }

    void signsStayWhereTheyArePlaced_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("lacuna") << int(IrisSign::Lacuna);
        QTest::newRow("crypt") << int(IrisSign::Crypt);
        QTest::newRow("pigment spot") << int(IrisSign::PigmentSpot);
        QTest::newRow("radial furrow") << int(IrisSign::RadialFurrow);
    }

    // A sign drawn at 3 o'clock changes the iris there and leaves 9 o'clock untouched.
    void signsStayWhereTheyArePlaced()
    {
        QFETCH(int, kind);
        IrisRenderer plain(QSize(640, 480), 5);
        plain.setCentre(QPointF(320, 240));
        plain.setPupilRadius(60);
        plain.setIrisRadius(200);
        IrisRenderer marked = plain;
        IrisSign s;
        s.kind = IrisSign::Kind(kind);
        s.angle = 0;
        s.radius = 0.5;
        s.length = 0.25;
        s.width = 12;
        marked.addSign(s);
        const QImage a = plain.render(), b = marked.render();
        const int atSign = 320 + 60 + 70; // half-way across the band, to the right
        const int opposite = 320 - 60 - 70;
        int changedAtSign = 0, changedOpposite = 0;
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -6; dx <= 6; ++dx) {
                changedAtSign += a.pixel(atSign + dx, 240 + dy) != b.pixel(atSign + dx, 240 + dy);
                changedOpposite += a.pixel(opposite + dx, 240 + dy) != b.pixel(opposite + dx, 240 + dy);
            }
        QVERIFY2(changedAtSign > 20, qPrintable(QString::number(changedAtSign)));
        QCOMPARE(changedOpposite, 0);
    }
};

QTEST_GUILESS_MAIN(TestIrisRenderer)
#include "tst_irisrenderer.moc"
