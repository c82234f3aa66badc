/*
 * Exercises ChartGeometry as plain functions on numbers. Data-driven slots feed radii, angles and
 * zone numbers through the ring and sector look-ups, the zone-to-table naming, the polar helpers
 * and the drawn ring radii, and compare each result with a hand-worked value. One slot keeps a
 * single ChartGeometry across several calRing calls, so its checks depend on the order of those
 * calls, and it ends by restoring the defaults with initialRing. The last slot round-trips working
 * parameters through storeWorking and toWorking at several display-to-photograph scales.
 */
#include <QSet>
#include <QTest>

#include "chartgeometry.h"

Q_DECLARE_METATYPE(ChartGeometry::Radii)

// The zone chart without widgets: rings, sectors, tables, the band fractions, the polar rule and
// the scaling between stored and working parameters.
class TestChartGeometry : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a distance from the centre and the ring expected for it. The band from 50 to
    // 160 is 55 units, so a radius maps to (radius - 50) / 2 units: 53 gives 1.5 (ring 1), 54
    // gives 2 (ring 2), 86 gives 18 (ring 3) and 145 gives 47.5 (ring 7). The pupil edge counts as
    // ring 1, the iris edge as outside. With unset radii or a band of zero width, every radius
    // gives -1.
    void ringOfDistance_data()
    {
        QTest::addColumn<int>("pupil");
        QTest::addColumn<int>("iris");
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("ring");
        // Band of 110 px from 50 to 160: one chart unit is 2 px.
        QTest::newRow("inside the pupil") << 50 << 160 << 49 << 0;
        QTest::newRow("on the pupil edge") << 50 << 160 << 50 << 1;
        QTest::newRow("ring 1 outer part") << 50 << 160 << 53 << 1;
        QTest::newRow("ring 2 starts at 2 units") << 50 << 160 << 54 << 2;
        QTest::newRow("wreath ring at 18 units") << 50 << 160 << 86 << 3;
        QTest::newRow("inner organ ring at 19 units") << 50 << 160 << 88 << 4;
        QTest::newRow("organ ring") << 50 << 160 << 100 << 5;
        // 130 is 40 units, past the 37 units at which the default fractions()[4] closes ring 5, so
        // it reads as ring 6.
        QTest::newRow("outer organ ring") << 50 << 160 << 130 << 6;
        QTest::newRow("lymph ring") << 50 << 160 << 145 << 7;
        QTest::newRow("skin ring") << 50 << 160 << 159 << 8;
        QTest::newRow("on the iris edge") << 50 << 160 << 160 << -1;
        QTest::newRow("beyond the iris") << 50 << 160 << 161 << -1;
        QTest::newRow("nothing set, centre") << 0 << 0 << 0 << -1;
        QTest::newRow("nothing set, away") << 0 << 0 << 40 << -1;
        QTest::newRow("band of no width") << 80 << 80 << 80 << -1;
    }

    // checkRing runs on a default-constructed object, so these rows hold only for the default
    // fractions; fractionsFollowTheWreath covers moved ones.
    void ringOfDistance()
    {
        QFETCH(int, pupil);
        QFETCH(int, iris);
        QFETCH(int, radius);
        QFETCH(int, ring);
        ChartGeometry g;
        QCOMPARE(g.checkRing(radius, pupil, iris), ring);
    }

    // Angles are degrees counter-clockwise from 3 o'clock, and a sector includes its upper bound.
    // In left ring 1, 150 still returns zone 1 while 150.5 already returns 82, and 210 returns 82
    // while 210.5 goes back to 1. Rows marked anywhere expect one zone whatever the angle. Ring 0
    // returns 0 for the pupil; rings outside 0 to 8 and negative angles return -1.
    void zoneOfAngle_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("ring");
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("zone");
        QTest::newRow("left ring 1 at 150 belongs below") << false << 1 << 150.0 << 1;
        QTest::newRow("left ring 1 just past 150") << false << 1 << 150.5 << 82;
        QTest::newRow("left ring 1 at 210") << false << 1 << 210.0 << 82;
        QTest::newRow("left ring 1 just past 210") << false << 1 << 210.5 << 1;
        QTest::newRow("right ring 5 at 0") << true << 5 << 0.0 << 28;
        QTest::newRow("right ring 5 at 10") << true << 5 << 10.0 << 28;
        QTest::newRow("right ring 5 at 350") << true << 5 << 350.0 << 27;
        QTest::newRow("right ring 1 at 3 o'clock") << true << 1 << 0.0 << 81;
        QTest::newRow("right ring 1 at 12 o'clock") << true << 1 << 90.0 << 1;
        QTest::newRow("right wreath anywhere") << true << 3 << 123.0 << 84;
        QTest::newRow("left lymph anywhere") << false << 7 << 300.0 << 71;
        QTest::newRow("left skin anywhere") << false << 8 << 5.0 << 72;
        QTest::newRow("right ring 6 at 238") << true << 6 << 238.0 << 68;
        QTest::newRow("left ring 4 just past 0") << false << 4 << 0.5 << 75;
        // 330 lies past the last bound of left ring 4, so the lookup returns the final entry of
        // zones, 15.
        QTest::newRow("left ring 4 past the last bound") << false << 4 << 330.0 << 15;
        QTest::newRow("ring 0 is the pupil") << true << 0 << 45.0 << 0;
        QTest::newRow("ring beyond the iris") << true << -1 << 45.0 << -1;
        QTest::newRow("ring 9 does not exist") << true << 9 << 45.0 << -1;
        QTest::newRow("negative angle") << true << 2 << -1.0 << -1;
    }

    void zoneOfAngle()
    {
        QFETCH(bool, right);
        QFETCH(int, ring);
        QFETCH(double, angle);
        QFETCH(int, zone);
        // checkLocation is static and needs no radii, only the eye, the ring and the angle.
        QCOMPARE(ChartGeometry::checkLocation(right, ring, angle), zone);
    }

    // Checks the shape checkLocation relies on, for every ring of both eyes. Each ring has one
    // more zone than bounds, so bound i separates zone i from zone i + 1, and the bounds strictly
    // rise. A set of 84 numbers with minimum 1 and maximum 84 can only be 1 to 84 each exactly
    // once, so no zone is missing and none is foreign.
    void sectorTablesAreWellFormed()
    {
        QSet<int> zones;
        for (bool right : {true, false}) {
            for (int ring = 1; ring <= ChartGeometry::RingCount; ++ring) {
                const ChartGeometry::Sectors &s = ChartGeometry::sectors(right, ring);
                QCOMPARE(s.zones.size(), s.bounds.size() + 1);
                for (int i = 1; i < s.bounds.size(); ++i)
                    QVERIFY2(s.bounds[i - 1] < s.bounds[i], qPrintable(QStringLiteral("ring %1").arg(ring)));
                for (int z : s.zones)
                    zones.insert(z);
            }
        }
        // Every zone of the knowledge base is somewhere on the chart, and nothing else is.
        QCOMPARE(zones.size(), 84);
        QCOMPARE(*std::min_element(zones.begin(), zones.end()), 1);
        QCOMPARE(*std::max_element(zones.begin(), zones.end()), 84);
        // Rings 5 and 6 share their boundaries.
        QCOMPARE(ChartGeometry::sectors(true, 5).bounds, ChartGeometry::sectors(true, 6).bounds);
        // Left ring 5 has 45 bounds, hence 46 zone entries; the renderer tests count 45 drawn
        // lines for a ring like this.
        QCOMPARE(ChartGeometry::sectors(false, 5).bounds.size(), 45);
    }

    // Most zones map to Location followed by the number. Some add an m or f suffix by sex. Zones
    // 58 and 68 share one table per sex, Location58m for men and Location68f for women. Several
    // zones reuse another zone's table, such as 24 and 25 with Location23. Zone 0 and anything
    // above 84 give a null QString.
    void tableOfZone_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<bool>("male");
        QTest::addColumn<QString>("table");
        QTest::newRow("plain zone") << 1 << true << QStringLiteral("Location1");
        QTest::newRow("84") << 84 << false << QStringLiteral("Location84");
        QTest::newRow("21 male") << 21 << true << QStringLiteral("Location21m");
        QTest::newRow("21 female") << 21 << false << QStringLiteral("Location21f");
        QTest::newRow("58 male") << 58 << true << QStringLiteral("Location58m");
        QTest::newRow("58 female") << 58 << false << QStringLiteral("Location68f");
        QTest::newRow("68 male") << 68 << true << QStringLiteral("Location58m");
        QTest::newRow("68 female") << 68 << false << QStringLiteral("Location68f");
        QTest::newRow("59 female") << 59 << false << QStringLiteral("Location59f");
        QTest::newRow("65 male") << 65 << true << QStringLiteral("Location65m");
        QTest::newRow("24") << 24 << true << QStringLiteral("Location23");
        QTest::newRow("25") << 25 << false << QStringLiteral("Location23");
        QTest::newRow("46") << 46 << true << QStringLiteral("Location14");
        QTest::newRow("77") << 77 << false << QStringLiteral("Location18");
        QTest::newRow("50") << 50 << true << QStringLiteral("Location48");
        QTest::newRow("no zone") << 0 << true << QString();
        QTest::newRow("out of range") << 85 << true << QString();
    }

    void tableOfZone()
    {
        QFETCH(int, zone);
        QFETCH(bool, male);
        QFETCH(QString, table);
        QCOMPARE(ChartGeometry::tableForZone(zone, male), table);
    }

    // The fractions are the outer edges of rings 1 to 8 as parts of the pupil-to-iris band: 2/55
    // closes ring 1, 37/55 closes ring 5, and 1 is the iris. The same object is reused across the
    // calRing calls below, so each block starts from the state the previous one left.
    void fractionsFollowTheWreath()
    {
        ChartGeometry g;
        const auto defaults = g.fractions();
        QCOMPARE(defaults[0], 2.0f / 55.0f);
        QCOMPARE(defaults[4], 37.0f / 55.0f);
        QCOMPARE(defaults[7], 1.0f);

        // The wreath at its default place leaves the fractions where they were.
        g.calRing(0, 18 * 10, 55 * 10);
        for (int k = 0; k < ChartGeometry::RingCount; ++k)
            QVERIFY2(qAbs(g.fractions()[k] - defaults[k]) < 1e-5f, qPrintable(QString::number(k)));

        // A wreath dragged outward keeps ring 4 open, and F1 and F8 never move.
        g.calRing(40, 150, 200);
        QVERIFY(g.fractions()[2] < g.fractions()[3]);
        QCOMPARE(g.fractions()[0], defaults[0]);
        QCOMPARE(g.fractions()[7], 1.0f);
        QCOMPARE(g.checkRing(150, 40, 200), 3);

        // A wreath inside the pupil is no error; rings 2 to 4 simply vanish.
        g.calRing(100, 60, 200);
        QVERIFY(g.fractions()[1] < 0);
        QCOMPARE(g.checkRing(110, 100, 200), 5);

        // A band of no width: no ring anywhere.
        g.calRing(80, 80, 80);
        QCOMPARE(g.fractions()[1], 80.0f);
        QCOMPARE(g.checkRing(80, 80, 80), -1);

        // initialRing must restore every fraction exactly, not just within the tolerance used
        // above.
        g.initialRing();
        QCOMPARE(g.fractions(), defaults);
    }

    // The drawn chart turns with the rotation; the look-up must name the zone drawn under the pointer.
    void lookupFollowsTheDrawnChart_data()
    {
        QTest::addColumn<double>("pointerAngle");
        QTest::addColumn<float>("rotation");
        QTest::addColumn<int>("zone");
        // lookupAngle subtracts the rotation and wraps into [0, 360). So 5 - 10 = -5 becomes 355,
        // and 355 + 10 = 365 becomes 5. Both lie in right ring 1's zone 81 around 3 o'clock.
        // Unturned 35 is past the bound at 30 and gives zone 1.
        QTest::newRow("35 with 10 turned is 25: pyloric") << 35.0 << 10.0f << 81;
        QTest::newRow("335 with 10 turned is 325: stomach") << 335.0 << 10.0f << 1;
        QTest::newRow("5 with 10 turned wraps to 355") << 5.0 << 10.0f << 81;
        QTest::newRow("355 turned back 10 wraps to 5") << 355.0 << -10.0f << 81;
        QTest::newRow("not turned") << 35.0 << 0.0f << 1;
    }

    void lookupFollowsTheDrawnChart()
    {
        QFETCH(double, pointerAngle);
        QFETCH(float, rotation);
        QFETCH(int, zone);
        const double angle = ChartGeometry::lookupAngle(pointerAngle, rotation);
        // The range check lets the wrapped result go straight to checkLocation, which answers -1
        // for negative angles.
        QVERIFY(angle >= 0 && angle < 360);
        QCOMPARE(ChartGeometry::checkLocation(true, 1, angle), zone);
    }

    // Screen y grows downward, but angles are measured with y up: (100, 60), above the centre,
    // gives 90 and (100, 120) gives 270. Distance is truncated: (103, 103) lies about 4.24 away
    // and reads 4. The centre itself gives distance 0 and angle 0.
    void polarCoordinates_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("distance");
        QTest::addColumn<double>("angle");
        QTest::newRow("3 o'clock") << QPoint(150, 100) << 50 << 0.0;
        QTest::newRow("12 o'clock, screen y up") << QPoint(100, 60) << 40 << 90.0;
        QTest::newRow("9 o'clock") << QPoint(70, 100) << 30 << 180.0;
        QTest::newRow("6 o'clock") << QPoint(100, 120) << 20 << 270.0;
        QTest::newRow("distance truncated") << QPoint(103, 103) << 4 << 315.0;
        QTest::newRow("the centre itself") << QPoint(100, 100) << 0 << 0.0;
    }

    void polarCoordinates()
    {
        QFETCH(QPoint, point);
        QFETCH(int, distance);
        QFETCH(double, angle);
        const QPoint centre(100, 100);
        QCOMPARE(ChartGeometry::distance(centre, point), distance);
        QVERIFY2(qAbs(ChartGeometry::angle(centre, point) - angle) < 1e-4,
                 qPrintable(QString::number(ChartGeometry::angle(centre, point))));
    }

    // ToPoint uses the same y-up convention and truncates. At 30 degrees and radius 100 about
    // (200, 200), the offsets are 86.6 and 50, giving (286, 150). Angles outside 0 to 360 land on
    // the same point as their wrapped value.
    void toPoint_data()
    {
        QTest::addColumn<float>("angle");
        QTest::addColumn<int>("radius");
        QTest::addColumn<QPoint>("point");
        QTest::newRow("0") << 0.0f << 100 << QPoint(300, 200);
        QTest::newRow("90 is up") << 90.0f << 100 << QPoint(200, 100);
        QTest::newRow("180") << 180.0f << 100 << QPoint(100, 200);
        QTest::newRow("270 is down") << 270.0f << 100 << QPoint(200, 300);
        QTest::newRow("360 wraps to 0") << 360.0f << 100 << QPoint(300, 200);
        QTest::newRow("-90 wraps to 270") << -90.0f << 100 << QPoint(200, 300);
        QTest::newRow("30 truncates") << 30.0f << 100 << QPoint(286, 150);
        QTest::newRow("radius 0") << 123.0f << 0 << QPoint(200, 200);
    }

    void toPoint()
    {
        QFETCH(float, angle);
        QFETCH(int, radius);
        QFETCH(QPoint, point);
        QCOMPARE(ChartGeometry::ToPoint(QPoint(200, 200), angle, radius), point);
    }

    void drawnRadiiFollowTheRingModel()
    {
        // Pupil 50, wreath 86, iris 160: the outer band is 74 px, two per unit from the wreath.
        const ChartGeometry::Radii r = ChartGeometry::radii(50, 86, 160);
        // ringSpan builds inner and outer radii from these fields: ring 1 runs from the pupil to
        // ring1, ring 2 from ring1 to the wreath, and ring 8 from ring8 to the iris. ring1 = 50 +
        // 110 * 2 / 55 = 54 uses the whole band. The outer fields count 2 px per unit from the
        // wreath: 88 = 86 + 2 and 124 = 86 + 38.
        QCOMPARE(r.ring1, 54);
        QCOMPARE(r.wreathRing, 88);
        QCOMPARE(r.ring5, 96);
        QCOMPARE(r.ring6, 124);
        QCOMPARE(r.ring7, 142);
        QCOMPARE(r.ring8, 151);
        QCOMPARE(ChartGeometry::ringSpan(r, 1), qMakePair(50, 54));
        QCOMPARE(ChartGeometry::ringSpan(r, 2), qMakePair(54, 86));
        QCOMPARE(ChartGeometry::ringSpan(r, 8), qMakePair(151, 160));
    }

    // The rows cover shrinking, heavy shrinking and enlarging. They also cover the no-photograph
    // case, where scaleFactor must still return a positive factor.
    void storedAndWorkingParameters_data()
    {
        QTest::addColumn<int>("displayWidth");
        QTest::addColumn<int>("photoWidth");
        QTest::newRow("2592 into 1440") << 1440 << 2592;
        QTest::newRow("1280 into 930") << 930 << 1280;
        QTest::newRow("8000 into 786") << 786 << 8000;
        QTest::newRow("small photograph enlarged") << 930 << 640;
        QTest::newRow("no photograph") << 0 << 0;
    }

    // A chart placed on the display comes back to the same pixels after being stored in
    // photograph pixels, however many times the eye is switched.
    void storedAndWorkingParameters()
    {
        QFETCH(int, displayWidth);
        QFETCH(int, photoWidth);
        const double s = ChartGeometry::scaleFactor(displayWidth, photoWidth);
        QVERIFY(s > 0);
        // Values step by 7 up to 693, and pupil, wreath and the centre's y come from integer
        // division. Non-round numbers are therefore converted both ways at every scale, and each
        // must come back unchanged.
        for (int v = 0; v < 700; v += 7) {
            ChartWorking w;
            w.centre = QPoint(v, v / 2 + 1);
            w.pupil = v / 3;
            w.wreath = v / 2;
            w.iris = v;
            w.rotation = 12.5f;
            ChartParameters stored;
            // The stored rotation is set first to show that storeWorking leaves it alone and
            // toWorking returns it. The 12.5 in the working copy is never stored.
            stored.rotation = -3.0f;
            ChartGeometry::storeWorking(w, s, stored);
            QCOMPARE(stored.rotation, -3.0f);
            const ChartWorking back = ChartGeometry::toWorking(stored, s);
            QCOMPARE(back.centre, w.centre);
            QCOMPARE(back.pupil, w.pupil);
            QCOMPARE(back.wreath, w.wreath);
            QCOMPARE(back.iris, w.iris);
            QCOMPARE(back.rotation, -3.0f);
        }
    }
};

// No application object is created; nothing in these slots paints or uses fonts.
QTEST_APPLESS_MAIN(TestChartGeometry)
#include "tst_chartgeometry.moc"
