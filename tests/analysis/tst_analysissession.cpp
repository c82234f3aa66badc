/*
 * Exercises the analysis session's rules headlessly through its public methods and fields: each
 * private slot is one test case, and the two data functions supply rows to the test of the same
 * name. The static helpers build the shared starting states, first a shown photograph for each eye
 * and then a right-eye chart fully placed by clicks, so that each case starts from a known
 * geometry. Positions are given in display coordinates and turned into view positions before they
 * reach the session.
 */
#include <QTest>

#include "analysissession.h"

// The analysis page's rules without any window: a session over a right-eye photograph 1000 pixels
// wide shown 500 wide (scale 0.5) at (100, 50) of a 700 × 400 view.
class TestAnalysisSession : public QObject
{
    Q_OBJECT

    static constexpr QSize viewSize{700, 400};

    // Both eyes get a width and a rectangle before showEye runs, so the eye it shows finds its
    // rectangle already set; the left eye also has scale 400 / 800 = 0.5.
    static AnalysisSession shownPhotograph()
    {
        AnalysisSession s;
        s.reset(viewSize);
        s.rightImageWidth = 1000;
        s.rightDisplayRect = QRect(100, 50, 500, 300);
        s.leftImageWidth = 800;
        s.leftDisplayRect = QRect(150, 50, 400, 300);
        s.showEye(true);
        return s;
    }

    // The pointer at a display position (the view position is that plus the rectangle's corner).
    static void pointAt(AnalysisSession &s, QPoint display) { s.movePointer(s.displayRect.topLeft() + display); }

    // One click moves the pointer there and then advances the set procedure by one step.
    static void click(AnalysisSession &s, QPoint display)
    {
        pointAt(s, display);
        s.stepSetProcedure();
    }

    // Centre (200, 150), pupil 20, wreath 60, iris 120 placed by four clicks.
    static AnalysisSession placed()
    {
        // toggleSetProcedure starts at step 1, so the first click sets the centre and the next
        // three set the radii as distances from it.
        AnalysisSession s = shownPhotograph();
        s.toggleSetProcedure(viewSize);
        click(s, {200, 150});
        click(s, {220, 150});
        click(s, {260, 150});
        click(s, {320, 150});
        return s;
    }

private slots:
    void resetPlacesEverythingAtTheViewsMiddle()
    {
        AnalysisSession s = placed();
        // Every flag is raised first, so each one cleared by reset shows up in the checks.
        s.analysing = s.locked = s.mapShown = s.organShown = s.detailTip = true;
        s.colourIndex = 4;
        s.rightResults.append(resultIrisStruct{QStringLiteral("Liver"), {}, {}, {}, {}, {}, {}});
        s.reset(viewSize);
        // Half of the 700 × 400 view.
        QCOMPARE(s.chart.centre, QPoint(350, 200));
        QCOMPARE(s.chart.pupil + s.chart.wreath + s.chart.iris, 0);
        QCOMPARE(s.rightParameters.centreX, 350.0f);
        QCOMPARE(s.leftParameters.iris, 0.0f);
        QVERIFY(!s.analysing && !s.locked && !s.mapShown && !s.organShown && !s.detailTip && !s.setting);
        QCOMPARE(s.colourIndex, 1);
        QVERIFY(!s.hasFindings());
        QVERIFY(s.dialEnabled());
    }

    // Each radius must exceed the one before it or the step does not advance: a wreath at 15,
    // inside the pupil's 20, leaves the step at 3, while a full valid set returns to step 0 and
    // stores.
    void setProcedure_data()
    {
        QTest::addColumn<QList<int>>("radii"); // clicks after the centre, at these distances
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("stored");
        QTest::newRow("pupil only") << QList<int>{20} << 3 << false;
        QTest::newRow("wreath not beyond the pupil") << QList<int>{20, 15} << 3 << false;
        QTest::newRow("wreath beyond the pupil") << QList<int>{20, 60} << 4 << false;
        QTest::newRow("iris not beyond the wreath") << QList<int>{20, 60, 60} << 4 << false;
        QTest::newRow("complete") << QList<int>{20, 60, 120} << 0 << true;
    }

    void setProcedure()
    {
        QFETCH(QList<int>, radii);
        QFETCH(int, step);
        QFETCH(bool, stored);
        AnalysisSession s = shownPhotograph();
        s.toggleSetProcedure(viewSize);
        QCOMPARE(s.setStep, 1);
        click(s, {200, 150});
        QCOMPARE(s.chart.centre, QPoint(200, 150));
        bool completed = false;
        for (int r : radii) {
            // Each radius is measured along x from the centre at (200, 150).
            pointAt(s, QPoint(200 + r, 150));
            completed = s.stepSetProcedure();
        }
        QCOMPARE(s.setStep, step);
        QCOMPARE(completed, stored);
        // Setting stays on until the chart is stored.
        QCOMPARE(s.setting, !stored);
        QCOMPARE(s.rightParameters.set, stored);
        QVERIFY(!s.leftParameters.set);
        if (stored) {
            // Stored in full-size pixels: display pixels divided by the scale 0.5.
            QCOMPARE(s.rightParameters.centreX, 400.0f);
            QCOMPARE(s.rightParameters.pupil, 40.0f);
            QCOMPARE(s.rightParameters.wreath, 120.0f);
            QCOMPARE(s.rightParameters.iris, 240.0f);
        }
    }

    // From step 2 one step back returns to step 1; a second leaves the procedure without storing
    // anything.
    void rightClickStepsBack()
    {
        AnalysisSession s = shownPhotograph();
        s.toggleSetProcedure(viewSize);
        click(s, {200, 150});
        s.stepSetProcedureBack();
        QCOMPARE(s.setStep, 1);
        QVERIFY(s.setting);
        s.stepSetProcedureBack();
        QCOMPARE(s.setStep, 0);
        QVERIFY(!s.setting);
        QVERIFY(!s.rightParameters.set);
    }

    // The pointer at x = 222 is 2 px from the pupil edge at 20 and 2 px from the wreath edge at
    // 24, so both rings are taken; moving to 240 then sets both radii to 40.
    void pressNearTwoRingsGrabsBoth()
    {
        AnalysisSession s = placed();
        s.chart.wreath = 24; // 4 px from the pupil edge
        pointAt(s, {222, 150});
        s.grabAtPointer();
        QVERIFY(s.pupilGrabbed && s.wreathGrabbed);
        QVERIFY(!s.irisGrabbed && !s.centreGrabbed);
        pointAt(s, {240, 150});
        QCOMPARE(s.chart.pupil, 40);
        QCOMPARE(s.chart.wreath, 40);
    }

    // The grab keeps the offset (5, 2) from the centre, so the pointer at (255, 102) puts the
    // centre at (250, 100), stored on release as 250 / 0.5 = 500 and 100 / 0.5 = 200.
    void releaseWritesDragsBackScaled()
    {
        AnalysisSession s = placed();
        pointAt(s, {205, 152}); // within half the pupil radius: the centre
        s.grabAtPointer();
        QVERIFY(s.centreGrabbed);
        QCOMPARE(s.grabOffset, QPoint(5, 2));
        pointAt(s, {255, 102});
        QCOMPARE(s.chart.centre, QPoint(250, 100));
        s.releaseAtPointer();
        QVERIFY(!s.centreGrabbed);
        QCOMPARE(s.rightParameters.centreX, 500.0f);
        QCOMPARE(s.rightParameters.centreY, 200.0f);
    }

    void lockedOrAnalysingChartStaysPut_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("analysing");
        QTest::newRow("locked") << true << false;
        QTest::newRow("analysing") << false << true;
    }

    // The ring is grabbed before the flag is set, so the check is that moving, rotating and the
    // dial are refused afterwards; release still writes the unchanged iris, 120 / 0.5 = 240.
    void lockedOrAnalysingChartStaysPut()
    {
        QFETCH(bool, locked);
        QFETCH(bool, analysing);
        AnalysisSession s = placed();
        pointAt(s, {320, 150});
        s.grabAtPointer();
        QVERIFY(s.irisGrabbed);
        s.locked = locked;
        s.analysing = analysing;
        pointAt(s, {340, 150});
        QCOMPARE(s.chart.iris, 120);
        QVERIFY(!s.rotateBy(1.0f));
        QCOMPARE(s.chart.rotation, 0.0f);
        QVERIFY(!s.dialEnabled());
        s.releaseAtPointer();
        QCOMPARE(s.rightParameters.iris, 240.0f);
    }

    // The view point (20, 900) minus the corner (100, 50) is (-80, 850), which is clamped to the
    // 500 × 300 rectangle as (0, 300).
    void pointerIsClampedToThePhotograph()
    {
        AnalysisSession s = shownPhotograph();
        s.movePointer(QPoint(20, 900));
        QCOMPARE(s.pointer, QPoint(0, 300));
    }

    // All 50 one-degree steps report success even though the angle stops at 45; the dial reads
    // rotation + 45 = 90, so dial value 30 gives -15, stored for the right eye only.
    void rotationStopsAtFortyFive()
    {
        AnalysisSession s = placed();
        for (int i = 0; i < 50; ++i)
            QVERIFY(s.rotateBy(1.0f));
        QCOMPARE(s.chart.rotation, 45.0f);
        QCOMPARE(s.dialValue(), 90);
        s.setRotationFromDial(30);
        QCOMPARE(s.chart.rotation, -15.0f);
        QCOMPARE(s.rightParameters.rotation, -15.0f);
        QCOMPARE(s.leftParameters.rotation, 0.0f);
    }

    // The left eye was never placed, so its chart has no iris; switching back restores the right
    // chart.
    void eyesKeepTheirOwnCharts()
    {
        AnalysisSession s = placed();
        s.showEye(false);
        QCOMPARE(s.displayRect, QRect(150, 50, 400, 300));
        QCOMPARE(s.chart.iris, 0);
        s.showEye(true);
        QCOMPARE(s.chart.centre, QPoint(200, 150));
        QCOMPARE(s.chart.iris, 120);
    }

    // With no reset, stepping back stays at 1; five steps forward stop colour at 4 and pattern at
    // 3.
    void colourAndPatternHoldAtTheEnds()
    {
        AnalysisSession s;
        s.previousColour();
        s.previousPattern();
        QCOMPARE(s.colourIndex, 1);
        QCOMPARE(s.patternIndex, 1);
        for (int i = 0; i < 5; ++i) {
            s.nextColour();
            s.nextPattern();
        }
        QCOMPARE(s.colourIndex, 4);
        QCOMPARE(s.patternIndex, 3);
    }

    void findingsGoToTheirEyeAndAResetDropsThem()
    {
        AnalysisSession s = placed();
        s.startAnalysis();
        const resultIrisStruct finding{QStringLiteral("Liver"), QStringLiteral("Brown"), {}, {}, {}, {}, {}};
        // The flag true sends a finding to the right eye and false to the left; the same finding
        // added twice is kept twice.
        s.addFinding(finding, true);
        s.addFinding(finding, true);
        s.addFinding(finding, false);
        QCOMPARE(s.rightResults.size(), 2);
        QCOMPARE(s.leftResults.size(), 1);
        s.endAnalysis();
        QVERIFY(s.hasFindings());
        s.resetAnalysis();
        QVERIFY(!s.hasFindings());
        QVERIFY(!s.analysing);
    }
};

// Runs the cases with a non-GUI application object, since no window is needed.
QTEST_GUILESS_MAIN(TestAnalysisSession)
#include "tst_analysissession.moc"
