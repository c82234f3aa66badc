/*
 * Checks what ChartRenderer paints by routing QPainter into a recording paint device. The device
 * keeps each circle, line and text together with the pen colour in force. The slots then filter
 * those records by kind, colour and centre, and compare them with radii, angles and counts worked
 * out from ChartGeometry. The chart, its turned sector lines, the clock numbers, the cross and the
 * step-by-step placement previews are all checked this way. Only the last slot paints into real
 * QImages, to see the photograph under the chart and a null canvas left null.
 */
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTest>
#include <QTextItem>

#include <functional>

#include "chartrenderer.h"

namespace {

// A paint device that records what is drawn on it: circles, lines and texts with the pen colour
// they were drawn in, so the chart's geometry can be checked exactly and independently of fonts
// and antialiasing.
struct Drawn
{
    enum Kind { Circle, Line, Text };
    Kind kind;
    QColor colour;
    QRect rect;   // circles
    QLine line;   // lines
    QPoint at;    // texts
    QString text;
};

class RecordingEngine : public QPaintEngine
{
public:
    // Claiming every feature keeps QPainter from emulating primitives, so ellipses, lines and text
    // reach the overrides below as such.
    RecordingEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // Only the pen is tracked. Each record takes its colour from the last pen set, which is how
    // the slots tell the chart's parts apart.
    void updateState(const QPaintEngineState &changed) override
    {
        if (changed.state() & DirtyPen)
            pen = changed.pen();
    }
    // Pixmaps and polygons are accepted and dropped, so they never appear among the records.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    Type type() const override { return User; }
    // Ellipse rectangles are rounded to integers so radiiIn can compare them exactly with a QRect
    // about the centre.
    void drawEllipse(const QRectF &r) override { drawn.append({Drawn::Circle, pen.color(), r.toRect(), {}, {}, {}}); }
    void drawEllipse(const QRect &r) override { drawn.append({Drawn::Circle, pen.color(), r, {}, {}, {}}); }
    void drawLines(const QLine *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            drawn.append({Drawn::Line, pen.color(), {}, lines[i], {}, {}});
    }
    // Float lines are rounded too, so they compare with QLine values built from
    // ChartGeometry::ToPoint.
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            drawn.append({Drawn::Line, pen.color(), {}, lines[i].toLine(), {}, {}});
    }
    // Texts keep only their baseline position and string, so checks do not depend on font metrics.
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        drawn.append({Drawn::Text, pen.color(), {}, {}, p.toPoint(), item.text()});
    }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}

    QPen pen;
    QList<Drawn> drawn;
};

// A fixed 1000 by 800 device at 96 dpi with a pixel ratio of 1, so painter coordinates reach the
// engine unscaled; every other metric reads 0.
class RecordingDevice : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 1000;
        case PdmHeight: return 800;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }
    // mutable because paintEngine() is const yet must hand out the engine that collects the
    // records.
    mutable RecordingEngine engine;
};

// Paints on a fresh device, ends the painter, then returns a copy of the records before the device
// is destroyed on return.
QList<Drawn> record(const std::function<void(QPainter &)> &paint)
{
    RecordingDevice device;
    QPainter painter(&device);
    paint(painter);
    painter.end();
    return device.engine.drawn;
}

int count(const QList<Drawn> &drawn, Drawn::Kind kind)
{
    return int(std::count_if(drawn.begin(), drawn.end(), [kind](const Drawn &d) { return d.kind == kind; }));
}

// Secondary parts of the chart and cross are expected in this exact shade, so filters can tell
// them from the base colour.
const QColor Lighter(const QColor &c)
{
    return c.lighter(150);
}

} // namespace

Q_DECLARE_METATYPE(QList<int>)

// The chart and the previews of the four-click placement, as painted onto the canvas.
class TestChartRenderer : public QObject
{
    Q_OBJECT

    static QList<int> radiiIn(const QList<Drawn> &drawn, const QColor &colour, QPoint centre)
    {
        // Collects, in drawing order, half the width of each circle of the given colour whose
        // bounding rect is exactly centred on centre. A zero-radius circle has the rect (x, y, 0,
        // 0) and still counts, as 0.
        QList<int> radii;
        for (const Drawn &d : drawn) {
            if (d.kind != Drawn::Circle || d.colour != colour)
                continue;
            const int r = d.rect.width() / 2;
            if (d.rect == QRect(centre.x() - r, centre.y() - r, 2 * r, 2 * r))
                radii.append(r);
        }
        return radii;
    }

    static QList<QLine> linesIn(const QList<Drawn> &drawn, const QColor &colour)
    {
        // Keeps drawing order, so comparing with an expected list also checks the order of the
        // lines.
        QList<QLine> lines;
        for (const Drawn &d : drawn)
            if (d.kind == Drawn::Line && d.colour == colour)
                lines.append(d.line);
        return lines;
    }

private slots:
    // Colours by role: pupil green, wreath yellow, ring edges inside the wreath lighter yellow,
    // ring edges outside it lighter blue, iris blue. The line count is a sum of per-ring sector
    // line counts, 2 and 6 of them for rings 1 and 2.
    void chartDependsOnTheRadii_data()
    {
        QTest::addColumn<int>("pupil");
        QTest::addColumn<int>("wreath");
        QTest::addColumn<int>("iris");
        QTest::addColumn<QList<int>>("green");
        QTest::addColumn<QList<int>>("yellow");
        QTest::addColumn<QList<int>>("lightYellow");
        QTest::addColumn<QList<int>>("lightBlue");
        QTest::addColumn<QList<int>>("blue");
        QTest::addColumn<int>("texts");
        QTest::addColumn<int>("lines");
        // Nothing set: only a degenerate pupil circle.
        QTest::newRow("all zero") << 0 << 0 << 0 << QList<int>{0} << QList<int>{} << QList<int>{} << QList<int>{}
                                  << QList<int>{} << 0 << 0;
        // Wreath set but no iris beyond it: inner circles and the lines of rings 1 and 2 only.
        QTest::newRow("iris not beyond the wreath") << 50 << 86 << 86 << QList<int>{50} << QList<int>{86}
                                                    << QList<int>{50 + 36 * 2 / 55, 86} << QList<int>{}
                                                    << QList<int>{} << 0 << 2 + 6;
        // In the previous row, ring 1's edge comes from the pupil-to-iris band. With iris 86 the
        // band is 36, and 36 * 2 / 55 is 1 in integer arithmetic, so the edge sits at 51 and the
        // wreath ring's edge collapses onto 86. In this row the radii match ChartGeometry::radii
        // for 50, 86 and 160.
        QTest::newRow("whole chart") << 50 << 86 << 160 << QList<int>{50} << QList<int>{86} << QList<int>{54, 88}
                                     << QList<int>{96, 124, 142, 151} << QList<int>{160} << 12
                                     << 2 + 6 + 25 + 45 + 45;
    }

    // Right eye, no rotation; each QTEST compares a filtered list with the data column of the same
    // name.
    void chartDependsOnTheRadii()
    {
        QFETCH(int, pupil);
        QFETCH(int, wreath);
        QFETCH(int, iris);
        const QPoint c(400, 300);
        const QList<Drawn> drawn = record([&](QPainter &p) {
            ChartRenderer::drawCustomMap(p, true, c, pupil, wreath, iris, 0.0f, Qt::green, Qt::yellow, Qt::blue);
        });
        QTEST(radiiIn(drawn, QColor(Qt::green), c), "green");
        QTEST(radiiIn(drawn, QColor(Qt::yellow), c), "yellow");
        QTEST(radiiIn(drawn, Lighter(Qt::yellow), c), "lightYellow");
        QTEST(radiiIn(drawn, Lighter(Qt::blue), c), "lightBlue");
        QTEST(radiiIn(drawn, QColor(Qt::blue), c), "blue");
        QTEST(count(drawn, Drawn::Text), "texts");
        QTEST(count(drawn, Drawn::Line), "lines");
    }

    // Rotation adds to the sector angles and wraps. Right ring 1's bounds at 30 and 330 become 75
    // and 375, which is drawn at 15, when turned 45, and 345 and 285 when turned -45.
    void sectorLinesTurnWithTheChart_data()
    {
        QTest::addColumn<float>("rotation");
        QTest::addColumn<QList<int>>("angles");
        QTest::newRow("not turned") << 0.0f << QList<int>{30, 330};
        QTest::newRow("turned 10 counter-clockwise") << 10.0f << QList<int>{40, 340};
        QTest::newRow("turned past 360") << 45.0f << QList<int>{75, 15};
        QTest::newRow("turned clockwise") << -45.0f << QList<int>{345, 285};
    }

    void sectorLinesTurnWithTheChart()
    {
        QFETCH(float, rotation);
        QFETCH(QList<int>, angles);
        const QPoint c(400, 300);
        const QList<Drawn> drawn = record([&](QPainter &p) {
            ChartRenderer::drawCustomMap(p, true, c, 50, 86, 160, rotation, Qt::green, Qt::yellow, Qt::blue);
        });
        // Ring 1 of the right eye runs from the pupil edge to the outer edge of ring 1 (54).
        QList<QLine> ring1;
        // Only ring 1's lines start at or inside the pupil radius 50; the other lighter yellow
        // lines start further out.
        for (const QLine &l : linesIn(drawn, Lighter(Qt::yellow)))
            if (ChartGeometry::distance(c, l.p1()) <= 50)
                ring1.append(l);
        QList<QLine> expected;
        for (int a : angles)
            expected.append(QLine(ChartGeometry::ToPoint(c, float(a), 50), ChartGeometry::ToPoint(c, float(a), 54)));
        QCOMPARE(ring1, expected);
    }

    // Left ring 1's first bound is 150, where zoneOfAngle switches from zone 1 to 82, so the first
    // lighter yellow line is drawn there.
    void leftEyeUsesItsOwnSectors()
    {
        const QPoint c(400, 300);
        const QList<Drawn> drawn = record([&](QPainter &p) {
            ChartRenderer::drawCustomMap(p, false, c, 50, 86, 160, 0.0f, Qt::green, Qt::yellow, Qt::blue);
        });
        QCOMPARE(linesIn(drawn, Lighter(Qt::yellow)).first(),
                 QLine(ChartGeometry::ToPoint(c, 150.0f, 50), ChartGeometry::ToPoint(c, 150.0f, 54)));
        // 2 + 4 inner lines, 27 + 45 + 45 outer ones.
        QCOMPARE(count(drawn, Drawn::Line), 2 + 4 + 27 + 45 + 45);
    }

    void clockNumbers_data()
    {
        QTest::addColumn<float>("rotation");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QPoint>("at");
        // Iris 100 about (400, 300): the numbers stand on a circle of 110.
        QTest::newRow("12 straight above") << 0.0f << QStringLiteral("12") << QPoint(400, 190);
        QTest::newRow("3 to the right") << 0.0f << QStringLiteral("3") << QPoint(510, 300);
        // 9 and 6 sit off the circle, 20 left and 20 down, while 12 and 3 sit exactly on it.
        QTest::newRow("9 pulled 20 left") << 0.0f << QStringLiteral("9") << QPoint(290 - 20, 300);
        QTest::newRow("6 pushed 20 down") << 0.0f << QStringLiteral("6") << QPoint(400, 410 + 20);
        // Turned 90, the 12 lands at the 9 o'clock position and takes the 20 px left shift there.
        // The shift follows where a label falls, not which number it is.
        QTest::newRow("12 turned 90") << 90.0f << QStringLiteral("12") << ChartGeometry::ToPoint(QPoint(400, 300), 180.0f, 110) + QPoint(-20, 0);
    }

    void clockNumbers()
    {
        QFETCH(float, rotation);
        QFETCH(QString, label);
        QFETCH(QPoint, at);
        const QList<Drawn> drawn = record([&](QPainter &p) {
            ChartRenderer::drawClock(p, QPoint(400, 300), 100, rotation, Qt::blue);
        });
        // Exactly twelve labels; the loop checks position and colour of the first text matching
        // the row's label.
        QCOMPARE(count(drawn, Drawn::Text), 12);
        for (const Drawn &d : drawn) {
            if (d.text == label) {
                QCOMPARE(d.at, at);
                QCOMPARE(d.colour, QColor(Qt::blue));
                return;
            }
        }
        QFAIL("label not drawn");
    }

    // The cross spans the area passed in, not the device. Unturned, it is one horizontal and one
    // vertical red line through the point, with no lighter red line.
    void crossTurnsWithTheChart()
    {
        const QSize area(800, 600);
        QList<Drawn> drawn = record([&](QPainter &p) {
            ChartRenderer::drawCross_s(p, QPoint(300, 200), 0.0f, Qt::red, area);
        });
        QCOMPARE(linesIn(drawn, QColor(Qt::red)), (QList<QLine>{QLine(0, 200, 800, 200), QLine(300, 0, 300, 600)}));
        QVERIFY(linesIn(drawn, Lighter(Qt::red)).isEmpty());

        drawn = record([&](QPainter &p) { ChartRenderer::drawCross_s(p, QPoint(300, 200), 45.0f, Qt::red, area); });
        QCOMPARE(linesIn(drawn, QColor(Qt::red)).size(), 2);
        // The lighter pair are the turned lines. With y up, the 45 degree line through (300, 200)
        // has y = 500 at x = 0 and y = -300 at x = 800, beyond the area. The other line meets y =
        // 0 at x = 100 and y = 600 at x = 700.
        const QList<QLine> turned = linesIn(drawn, Lighter(Qt::red));
        QCOMPARE(turned.size(), 2);
        // tan 45 is a hair below 1 in single precision: the turned lines go through the point.
        QVERIFY(qAbs(turned[0].p1().y() - 500) <= 1 && qAbs(turned[0].p2().y() - (-300)) <= 1);
        QVERIFY(qAbs(turned[1].p1().x() - 100) <= 1 && qAbs(turned[1].p2().x() - 700) <= 1);
    }

    // The circle being placed takes the pointer's distance 100. Step 1 draws only a cross at the
    // pointer. Step 2 adds a green circle of 100 round the centre. Step 3 adds the pupil at 40 and
    // a yellow circle of 100. Step 4 adds pupil 40, wreath 70 and a blue circle of 100. The map
    // flag changes none of this.
    void setPreviews_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("map");
        QTest::addColumn<QPoint>("crossAt");
        QTest::addColumn<QList<int>>("green");
        QTest::addColumn<QList<int>>("yellow");
        QTest::addColumn<QList<int>>("blue");
        // Centre (400, 300), pupil 40, wreath 70; the pointer 100 px right of the centre.
        const QPoint pointer(500, 300);
        QTest::newRow("step 1 follows the pointer") << 1 << false << pointer << QList<int>{} << QList<int>{}
                                                   << QList<int>{};
        QTest::newRow("step 2 plain") << 2 << false << QPoint(400, 300) << QList<int>{100} << QList<int>{}
                                      << QList<int>{};
        QTest::newRow("step 2 map") << 2 << true << QPoint(400, 300) << QList<int>{100} << QList<int>{}
                                    << QList<int>{};
        QTest::newRow("step 3 plain") << 3 << false << QPoint(400, 300) << QList<int>{40} << QList<int>{100}
                                      << QList<int>{};
        QTest::newRow("step 3 map") << 3 << true << QPoint(400, 300) << QList<int>{40} << QList<int>{100}
                                    << QList<int>{};
        QTest::newRow("step 4 plain") << 4 << false << QPoint(400, 300) << QList<int>{40} << QList<int>{70}
                                      << QList<int>{100};
        QTest::newRow("step 4 map") << 4 << true << QPoint(400, 300) << QList<int>{40} << QList<int>{70}
                                    << QList<int>{100};
    }

    // With setting true, the outermost circle follows the pointer at every step, so the stored
    // iris 150 never shows.
    void setPreviews()
    {
        QFETCH(int, step);
        QFETCH(bool, map);
        QFETCH(QPoint, crossAt);
        ChartOverlay o;
        o.chart.centre = QPoint(400, 300);
        o.chart.pupil = 40;
        o.chart.wreath = 70;
        o.chart.iris = 150;
        o.mapShown = map;
        o.setting = true;
        o.setStep = step;
        o.pointer = QPoint(500, 300);
        o.displaySize = QSize(800, 600);
        const QList<Drawn> drawn = record([&](QPainter &p) { ChartRenderer::drawSomething(p, o); });
        // The red lines must be exactly the full-size cross through crossAt, and no other red line
        // may be drawn.
        const QList<QLine> cross = linesIn(drawn, QColor(Qt::red));
        QCOMPARE(cross, (QList<QLine>{QLine(0, crossAt.y(), 800, crossAt.y()), QLine(crossAt.x(), 0, crossAt.x(), 600)}));
        QTEST(radiiIn(drawn, QColor(Qt::green), o.chart.centre), "green");
        QTEST(radiiIn(drawn, QColor(Qt::yellow), o.chart.centre), "yellow");
        QTEST(radiiIn(drawn, QColor(Qt::blue), o.chart.centre), "blue");
    }

    // A default overlay with only the chart and display size set draws nothing; setting mapShown
    // alone makes the chart appear.
    void mapHiddenDrawsNothingOverThePhotograph()
    {
        ChartOverlay o;
        o.chart.centre = QPoint(400, 300);
        o.chart.pupil = 40;
        o.chart.wreath = 70;
        o.chart.iris = 150;
        o.displaySize = QSize(800, 600);
        QVERIFY(record([&](QPainter &p) { ChartRenderer::drawSomething(p, o); }).isEmpty());
        o.mapShown = true;
        QVERIFY(!record([&](QPainter &p) { ChartRenderer::drawSomething(p, o); }).isEmpty());
    }

    // The canvas shows the photograph with the chart over it; an eye without a canvas is left alone.
    void repaintPaintsPhotographThenChart_data()
    {
        // Photographs in three formats are painted onto an ARGB canvas, and the same grey must
        // come through in each.
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("colour") << QImage::Format_RGB32;
        QTest::newRow("with alpha") << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("greyscale") << QImage::Format_Grayscale8;
    }

    void repaintPaintsPhotographThenChart()
    {
        QFETCH(QImage::Format, format);
        QImage photo(400, 300, format);
        photo.fill(QColor(60, 60, 60));
        QImage canvas(400, 300, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::white);
        ChartOverlay o;
        o.chart.centre = QPoint(200, 150);
        o.chart.pupil = 30;
        o.chart.wreath = 60;
        o.chart.iris = 120;
        o.mapShown = true;
        o.displaySize = photo.size();
        // The corner and the centre both keep the photograph's grey, so the photograph covers the
        // canvas and the chart leaves the centre unpainted.
        ChartRenderer::repaint(canvas, photo, o);
        QCOMPARE(canvas.pixelColor(5, 5), QColor(60, 60, 60));
        QCOMPARE(canvas.pixelColor(200, 150), QColor(60, 60, 60));
        // The blue iris circle crosses the horizontal through the centre at x = 320.
        const QColor edge = canvas.pixelColor(319, 150);
        // The margin of 40 allows blending with the grey underneath while still requiring blue to
        // dominate at the iris edge.
        QVERIFY2(edge.blue() > edge.red() + 40, qPrintable(edge.name()));

        // A null canvas is skipped and stays null.
        QImage none;
        ChartRenderer::repaint(none, photo, o);
        QVERIFY(none.isNull());
    }
};

// QTEST_MAIN creates an application object, which text drawing with QPainter needs for fonts.
QTEST_MAIN(TestChartRenderer)
#include "tst_chartrenderer.moc"
