/*
 * Holds the analysis page's state and the rules that change it: which eye is shown, the chart
 * placed on its photograph, the pointer, the modes, the drags and the confirmed findings. Each eye
 * keeps a stored set in full-size photograph pixels. The working chart is that set multiplied by
 * the eye's display scale. Pointer moves and drags change only the working chart; a completed Set
 * procedure or a release after a drag writes it back through the scale. The lookup fractions in
 * `geometry` follow the wreath and are recomputed whenever the wreath or the shown eye changes.
 */
#include "analysissession.h"

#include <QtGlobal>

void AnalysisSession::reset(QSize viewSize)
{
    rightEyeShown = true;
    rightResults.clear();
    leftResults.clear();
    detailTip = false;
    setStep = 0;
    setting = false;
    mapShown = false;
    analysing = false;
    organShown = false;
    colourIndex = 1;
    patternIndex = 1;
    locked = false;
    currentResult = resultIrisStruct();
    rightAutoConfidence = leftAutoConfidence = -1;

    const QPoint middle(viewSize.width() / 2, viewSize.height() / 2);
    chart = ChartWorking();
    chart.centre = middle;
    for (ChartParameters *stored : {&rightParameters, &leftParameters}) {
        stored->centreX = float(middle.x());
        stored->centreY = float(middle.y());
        stored->pupil = stored->wreath = stored->iris = stored->rotation = 0.0f;
    }
    grabOffset = QPoint(0, 0);
    centreGrabbed = pupilGrabbed = wreathGrabbed = irisGrabbed = false;
}

// With both widths 0, scaleFactor returns 1, so stored values pass through unchanged until new
// photographs are measured.
void AnalysisSession::forgetPhotographs()
{
    rightImageWidth = 0;
    leftImageWidth = 0;
    rightDisplayRect = QRect();
    leftDisplayRect = QRect();
    displayRect = QRect();
}

// ---------------------------------------------------------------------------------------------
// Eyes

ChartParameters &AnalysisSession::shownParameters()
{
    // A reference into the session, so writes through it change that eye's stored set.
    return rightEyeShown ? rightParameters : leftParameters;
}

double AnalysisSession::scaleOf(bool rightEye) const
{
    // For example, a 1600-pixel-wide photograph shown 400 pixels wide gives a scale of 0.25.
    return rightEye ? ChartGeometry::scaleFactor(rightDisplayRect.width(), rightImageWidth)
                    : ChartGeometry::scaleFactor(leftDisplayRect.width(), leftImageWidth);
}

double AnalysisSession::shownScale() const
{
    return scaleOf(rightEyeShown);
}

void AnalysisSession::loadShownEye()
{
    chart = ChartGeometry::toWorking(shownParameters(), shownScale());
}

void AnalysisSession::showEye(bool rightEye)
{
    // The flag must change before loadShownEye, because shownParameters and shownScale read it;
    // calRing then runs on the new eye's radii.
    rightEyeShown = rightEye;
    displayRect = rightEye ? rightDisplayRect : leftDisplayRect;
    loadShownEye();
    geometry.calRing(chart.pupil, chart.wreath, chart.iris);
}

// ---------------------------------------------------------------------------------------------
// Pointer and drags

void AnalysisSession::movePointer(QPoint local)
{
    // The upper bound is at least 0, so an empty rectangle maps every pointer to (0, 0). For
    // example, with a rectangle at (100, 50) that is 400 wide, local (90, 300) becomes (0, 250).
    pointer = QPoint(qBound(0, local.x() - displayRect.x(), qMax(0, displayRect.width())),
                     qBound(0, local.y() - displayRect.y(), qMax(0, displayRect.height())));
    if (!analysing && !locked)
        dragToPointer();
}

int AnalysisSession::pointerDistance() const
{
    return ChartGeometry::distance(chart.centre, pointer);
}

double AnalysisSession::pointerLookupAngle() const
{
    // The sectors are drawn turned by the rotation; the pointer is turned back by it so that the
    // zone named is the one drawn under it.
    return ChartGeometry::lookupAngle(ChartGeometry::angle(chart.centre, pointer), chart.rotation);
}

void AnalysisSession::dragToPointer()
{
    // Only the working chart follows the pointer; the stored set changes only on release.
    const int l = pointerDistance();
    if (centreGrabbed)
        chart.centre = pointer - grabOffset;
    if (pupilGrabbed)
        chart.pupil = l;
    if (wreathGrabbed) {
        // Moving the wreath moves every outer ring boundary, so the lookup fractions are
        // recomputed at once.
        chart.wreath = l;
        geometry.calRing(chart.pupil, chart.wreath, chart.iris);
    }
    if (irisGrabbed)
        chart.iris = l;
}

void AnalysisSession::grabAtPointer()
{
    const int d = pointerDistance();
    // The centre is grabbed within half the pupil radius; an offset already taken is kept, so a
    // second press does not make the centre jump.
    if (d < int(float(chart.pupil) * 0.5f)) {
        if (!centreGrabbed)
            grabOffset = pointer - chart.centre;
        centreGrabbed = true;
    } else {
        grabOffset = QPoint(0, 0);
    }
    // Each ring is grabbed within 4 pixels of its radius, so close rings can be grabbed together:
    // with pupil 40 and wreath 43, a distance of 41 grabs both.
    if (qAbs(chart.pupil - d) <= 4)
        pupilGrabbed = true;
    if (qAbs(chart.wreath - d) <= 4)
        wreathGrabbed = true;
    if (qAbs(chart.iris - d) <= 4)
        irisGrabbed = true;
}

void AnalysisSession::releaseAtPointer()
{
    // Drags of an eye whose Set procedure never completed are not stored.
    if (!analysing && !locked && shownParameters().set)
        writeBackDrags();
    // A release ends every drag, written back or not, so nothing keeps following the pointer.
    centreGrabbed = pupilGrabbed = wreathGrabbed = irisGrabbed = false;
}

void AnalysisSession::writeBackDrags()
{
    // Dividing by the scale gives photograph pixels: at scale 0.25, a pupil of 30 display pixels
    // is stored as 120.
    const double s = shownScale();
    ChartParameters &stored = shownParameters();
    const int e = pointerDistance();
    if (centreGrabbed) {
        chart.centre = pointer - grabOffset;
        stored.centreX = float(chart.centre.x() / s);
        stored.centreY = float(chart.centre.y() / s);
    }
    if (pupilGrabbed) {
        chart.pupil = e;
        stored.pupil = float(e / s);
    }
    if (wreathGrabbed) {
        chart.wreath = e;
        stored.wreath = float(e / s);
        geometry.calRing(chart.pupil, chart.wreath, chart.iris);
    }
    if (irisGrabbed) {
        chart.iris = e;
        stored.iris = float(e / s);
    }
}

// ---------------------------------------------------------------------------------------------
// The Set procedure

void AnalysisSession::toggleSetProcedure(QSize viewSize)
{
    // A second call cancels and leaves the chart with the zero radii set when it started.
    if (setting) {
        setting = false;
        setStep = 0;
        return;
    }
    setting = true;
    setStep = 1;
    chart.pupil = chart.wreath = chart.iris = 0;
    chart.rotation = 0.0f;
    chart.centre = QPoint(viewSize.width() / 2, viewSize.height() / 2);
}

bool AnalysisSession::stepSetProcedure()
{
    const int r = pointerDistance();
    // Step 1 places the centre. Step 2 sets the pupil, with the wreath following. Step 3 sets the
    // wreath, with the iris following. Step 4 sets the iris. Steps 3 and 4 advance only when the
    // click lies beyond the previous ring.
    switch (setStep) {
    case 1:
        chart.centre = pointer;
        setStep = 2;
        break;
    case 2:
        chart.pupil = chart.wreath = r;
        setStep = 3;
        break;
    case 3:
        chart.wreath = chart.iris = r;
        if (chart.pupil < r)
            setStep = 4;
        break;
    case 4:
        chart.iris = r;
        if (chart.wreath < r) {
            setStep = 0;
            setting = false;
            ChartParameters &stored = shownParameters();
            // storeWorking leaves rotation and the set flag alone, so both are written here and
            // through the dial.
            ChartGeometry::storeWorking(chart, shownScale(), stored);
            stored.set = true;
            // A freshly placed chart starts from the default ring proportions.
            geometry.initialRing();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void AnalysisSession::stepSetProcedureBack()
{
    if (!setting)
        return;
    // Going back from the first step ends the procedure.
    if (setStep <= 1) {
        setStep = 0;
        setting = false;
    } else {
        --setStep;
    }
}

// ---------------------------------------------------------------------------------------------
// Rotation

bool AnalysisSession::rotateBy(float step)
{
    if (analysing || locked)
        return false;
    // For example, a rotation of 44 turned by 2 stops at 45.
    chart.rotation = qBound(-45.0f, chart.rotation + step, 45.0f);
    return true;
}

void AnalysisSession::setRotationFromDial(int value)
{
    // Dial values 0..90 map to -45..45 degrees. The stored set is written at once, whatever the
    // modes.
    chart.rotation = float(value - 45);
    shownParameters().rotation = chart.rotation;
}

// ---------------------------------------------------------------------------------------------
// Analysis

void AnalysisSession::startAnalysis()
{
    analysing = true;
    // Clearing the result means no lookup from before the analysis is shown.
    currentResult = resultIrisStruct();
}

void AnalysisSession::endAnalysis()
{
    analysing = false;
    currentResult = resultIrisStruct();
}

void AnalysisSession::resetAnalysis()
{
    endAnalysis();
    rightResults.clear();
    leftResults.clear();
}

void AnalysisSession::addFinding(const resultIrisStruct &finding, bool rightEye)
{
    (rightEye ? rightResults : leftResults).append(finding);
}

ChartOverlay AnalysisSession::overlay() const
{
    ChartOverlay o;
    o.rightEye = rightEyeShown;
    o.chart = chart;
    o.mapShown = mapShown;
    o.setting = setting;
    o.setStep = setStep;
    o.pointer = pointer;
    o.displaySize = displayRect.size();
    return o;
}
