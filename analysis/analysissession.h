#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "chartgeometry.h"
#include "chartrenderer.h"
#include "resultirisstruct.h"

// The analysis as the page sees it, without the page: which eye is shown and where its photograph
// lies in the view, the chart placed on it, the pointer, the three independent modes (the
// four-click Set procedure, analysing, locked), the drags, the switches, the sign being marked and
// the findings confirmed for the report. The rules that change this state live here too, so they
// are tested without a window; AnalysisIris turns mouse and button events into these calls and
// draws and shows what results.
//
// Positions are in display pixels: relative to the top-left corner of the eye's scaled photograph
// (its display rectangle). Stored chart parameters are in pixels of the full-size photograph.
class AnalysisSession
{
public:
    // --- The eyes and where they lie in the view --------------------------------------------------
    bool rightEyeShown = true;
    QRect rightDisplayRect;
    QRect leftDisplayRect;
    // The rectangle the pointer is mapped through: the shown eye's, except after Auto (see there).
    QRect displayRect;
    int rightImageWidth = 0; // width of the full-size photograph, 0 when the eye has none
    int leftImageWidth = 0;

    // --- The chart ---------------------------------------------------------------------------------
    ChartWorking chart; // of the shown eye, in display pixels
    ChartParameters rightParameters;
    ChartParameters leftParameters;
    ChartGeometry geometry; // the lookup fractions, one set for both eyes

    // --- Pointer and modes -------------------------------------------------------------------------
    QPoint pointer;    // display position, clamped to the display rectangle
    QPoint grabOffset; // pointer minus centre when the centre was grabbed
    bool setting = false;
    int setStep = 0; // 1..4 while setting
    bool centreGrabbed = false;
    bool pupilGrabbed = false;
    bool wreathGrabbed = false;
    bool irisGrabbed = false;
    bool analysing = false;
    bool locked = false;
    bool mapShown = false;
    bool organShown = false;
    bool detailTip = false; // right button held while analysing: the tool tip shows every text

    // --- Automatic placement -------------------------------------------------------------------------
    // How sure the last Auto was of each eye (0 … 1), -1 for an eye it had no photograph of.
    double rightAutoConfidence = -1;
    double leftAutoConfidence = -1;

    // --- Findings ----------------------------------------------------------------------------------
    int colourIndex = 1;  // 1..4
    int patternIndex = 1; // 1..3
    resultIrisStruct currentResult; // the finding of the zone last looked up
    QList<resultIrisStruct> rightResults;
    QList<resultIrisStruct> leftResults;

    // Everything back to an empty page whose view is `viewSize`: right eye, no modes, colour and
    // pattern 1, no findings, the chart and both stored sets at the view's middle with radii and
    // rotation 0. The photographs' rectangles and widths are left to forgetPhotographs.
    void reset(QSize viewSize);
    void forgetPhotographs();

    // The shown eye's stored set and scale (display width / photograph width).
    ChartParameters &shownParameters();
    double scaleOf(bool rightEye) const;
    double shownScale() const;
    // The chart of the shown eye from its stored set (the lookup fractions are left alone).
    void loadShownEye();
    // Makes `rightEye` the shown eye, maps the pointer through its rectangle and takes its chart
    // and lookup fractions. The dial value to show then is dialValue().
    void showEye(bool rightEye);

    // The pointer moved to `local` (view coordinates): clamped into the display rectangle, and
    // unless analysing or locked the grabbed centre and rings follow it.
    void movePointer(QPoint local);
    // Distance of the pointer from the centre, and the angle to look its zone up at.
    int pointerDistance() const;
    double pointerLookupAngle() const;

    // The Set procedure: start (everything placed at `viewSize`'s middle, radii and rotation 0) or
    // cancel; one left click (true when the procedure completed and stored the shown eye's set);
    // one right click back.
    void toggleSetProcedure(QSize viewSize);
    bool stepSetProcedure();
    void stepSetProcedureBack();

    // A left press (not setting, not analysing, not locked) grabs the centre and the rings near
    // the pointer; a left release writes the drags of a placed eye back and ends every drag.
    void grabAtPointer();
    void releaseAtPointer();

    // Rotation. rotateBy turns by `step` within ±45° unless analysing or locked (false then);
    // the dial then shows dialValue(), whose change comes back through setRotationFromDial.
    bool rotateBy(float step);
    void setRotationFromDial(int value);
    int dialValue() const { return int(chart.rotation + 45.0f); }
    bool dialEnabled() const { return !locked && !analysing; }

    void nextColour() { colourIndex = colourIndex < 3 ? colourIndex + 1 : 4; }
    void previousColour() { colourIndex = colourIndex < 3 ? 1 : colourIndex - 1; }
    void nextPattern() { patternIndex = patternIndex < 2 ? patternIndex + 1 : 3; }
    void previousPattern() { patternIndex = patternIndex < 3 ? 1 : patternIndex - 1; }

    // Analysis: start, end (the lists are kept for the report), or reset (the lists are dropped).
    void startAnalysis();
    void endAnalysis();
    void resetAnalysis();
    void addFinding(const resultIrisStruct &finding, bool rightEye);
    bool hasFindings() const { return !rightResults.isEmpty() || !leftResults.isEmpty(); }

    // What the drawing of the shown eye depends on.
    ChartOverlay overlay() const;

private:
    void dragToPointer();
    void writeBackDrags();
};
