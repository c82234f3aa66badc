/*
 * Implements the analysis page: it loads a client's two iris photographs, fits each into the view,
 * and paints the chart over a per-eye canvas that the view shows as a pixmap. Pointer, wheel and
 * button events are forwarded to the AnalysisSession, and each one ends in a redraw of the eye on
 * display only. While an analysis runs, tool-tip events map the pointer's distance and angle to a
 * zone, then to a zone table and its knowledge-base texts. That lookup leaves the finding in
 * session.currentResult, which a left click offers to add to the report. Start and Finish Analysis
 * bracket this: they block the main window's navigation and hand it back once the report leaves no
 * findings pending.
 */
#include "analysisiris.h"
#include "ui_analysisiris.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QImageReader>
#include <QLocale>
#include <QPainter>
#include <QResizeEvent>
#include <QToolTip>

#include "dbmanager.h"
#include "filestore.h"
#include "irisdetector.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "picturefit.h"

namespace {

// Blanks inside the tool tip's fixed markup pieces (HTML collapses them).
const QString Blanks = QString(29, QLatin1Char(' '));

// Indexed by pattern minus one to build a finding's column names: colour 2 with pattern 1 reads
// the columns "Color2Hole1" to "Color2Hole4".
const char *const PatternWords[] = {"Hole", "lump", "crack"};
// The names of the colours and patterns, by index from 1; a report in another language than the
// interface names them through its own translation of these texts.
const char *const ColourSources[] = {QT_TRANSLATE_NOOP("AnalysisIris", "Golden Yellow"),
                                     QT_TRANSLATE_NOOP("AnalysisIris", "Brown"),
                                     QT_TRANSLATE_NOOP("AnalysisIris", "Deep Brown"),
                                     QT_TRANSLATE_NOOP("AnalysisIris", "Dark")};
// Three entries, matching patternSource's range 1 to 3, as ColourSources holds the four that
// colourSource accepts.
const char *const PatternSources[] = {QT_TRANSLATE_NOOP("AnalysisIris", "Lacuna / Crypts"),
                                      QT_TRANSLATE_NOOP("AnalysisIris", "Pigment Spot"),
                                      QT_TRANSLATE_NOOP("AnalysisIris", "Pit / Radial Furrow")};

// Knowledge-base texts are shown as text: the file lives in the user's folder and could be
// replaced, and markup in it must not change what a tip or question shows or loads. Quotes need
// no escaping outside attributes and are kept, so the shipped texts pass through unchanged.
QString asText(const QString &text)
{
    // The ampersand is replaced first: done after the angle brackets, the "&lt;" made from "a<b"
    // would turn into "&amp;lt;".
    QString out = text;
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return out;
}

} // namespace

// The parent main window is kept for the knowledge base, the data root, the interface language,
// the client's sex and the navigation switch.
AnalysisIris::AnalysisIris(MainWindow *parent)
    : QWidget(parent), ui(new Ui::AnalysisIris), mainWindow(parent)
{
    ui->setupUi(this);
    auto *view = ui->AnalysisView;
    // The view only signals what happened; the page reads the global pointer position itself when
    // a move arrives.
    connect(view, &AnalysisViewLabel::Mouse_Pos, this, &AnalysisIris::Mouse_current_pos);
    connect(view, &AnalysisViewLabel::Mouse_RightPressed, this, &AnalysisIris::Mouse_current_right_pressed);
    connect(view, &AnalysisViewLabel::Mouse_LeftPressed, this, &AnalysisIris::Mouse_current_left_pressed);
    connect(view, &AnalysisViewLabel::Mouse_RightReleased, this, &AnalysisIris::Mouse_current_right_released);
    connect(view, &AnalysisViewLabel::Mouse_LeftReleased, this, &AnalysisIris::Mouse_current_left_released);
    connect(view, &AnalysisViewLabel::Mouse_Left, this, &AnalysisIris::Mouse_current_left);
    connect(view, &AnalysisViewLabel::Mouse_Enter, this, &AnalysisIris::Mouse_current_enter);
    connect(view, &AnalysisViewLabel::Mouse_Wheel, this, &AnalysisIris::Mouse_current_wheel);
    view->setCursor(Qt::CrossCursor);
    // Tracking makes the view get moves with no button held, which hovering tool tips and the
    // pointer chart need.
    view->setMouseTracking(true);

    {
        // The form already holds these; set again so the dial is right whatever the form says,
        // without running the value handler before the page is reset.
        const QSignalBlocker block(ui->Angledial);
        ui->Angledial->setRange(0, 90);
        ui->Angledial->setPageStep(5);
        ui->Angledial->setSingleStep(1);
        ui->Angledial->setNotchTarget(10);
        ui->Angledial->setValue(45);
    }
    ui->Angledial->setEnabled(true);
    // viewRect must hold the view's size before ResetAll, which resets the session to it.
    viewRect = QRect(0, 0, view->width(), view->height());
    session.geometry.initialRing();
    ResetAll();
}

AnalysisIris::~AnalysisIris()
{
    // The form object is owned by the page and not parented, so it is deleted here.
    delete ui;
}

// ---------------------------------------------------------------------------------------------
// Page contract

void AnalysisIris::clearImages()
{
    // The spare canvases are dropped too, so a later canvas of another size never swaps with a
    // stale buffer.
    rightMatrix = cv::Mat();
    leftMatrix = cv::Mat();
    rightImage = QImage();
    leftImage = QImage();
    rightScaledImage = QImage();
    leftScaledImage = QImage();
    rightCanvas = QImage();
    leftCanvas = QImage();
    rightSpareCanvas = QImage();
    leftSpareCanvas = QImage();
    session.forgetPhotographs();
}

// Drops the photographs, paths and results and returns every label and button text to its starting
// state.
void AnalysisIris::ResetAll()
{
    clearImages();
    ui->IrisFilename->clear();
    rightImagePath.clear();
    leftImagePath.clear();
    reportFilePath.clear();
    ui->AnalysisView->setPixmap(QPixmap());
    // A client chosen in the top bar during an analysis resets the page: the navigation the
    // analysis had blocked must come back with it.
    if (session.analysing)
        mainWindow->EnableButton(true);
    // session.analysing is tested above before this reset clears the session, or the blocked
    // navigation would never be enabled again.
    session.reset(viewRect.size());
    showSetButton();
    ui->ShowMap->setText(tr("Show Map"));
    ui->StartAnalysis->setText(tr("Start Analysis"));
    ui->Angledial->setEnabled(true);
    ui->ShowOrgan->setText(tr("Show Organ"));
    ui->IrisColor->setText(colourName(session.colourIndex));
    ui->IrisSymptomType->setText(patternName(session.patternIndex));
    ui->LockMap->setText(tr("Lock Map"));
    locationName.clear();
    organPicturePath.clear();
}

void AnalysisIris::showSetButton()
{
    ui->SetIrisParameters->setText(session.setting ? tr("Cancel set") : tr("Set"));
}

void AnalysisIris::showDial()
{
    ui->Angledial->setEnabled(session.dialEnabled());
}

void AnalysisIris::SetAll(int id)
{
    // A non-positive id or a missing iris or report folder leaves the page as ResetAll left it.
    if (id <= 0)
        return;
    clientId = id;
    irisFolderPath = FileStore::irisFolderPath(mainWindow->dataRootPath, clientId);
    reportFolderPath = FileStore::reportFolderPath(mainWindow->dataRootPath, clientId);
    if (!QDir(irisFolderPath).exists() || !QDir(reportFolderPath).exists())
        return;

    // The results of the client shown before are cleared so their findings cannot reach this
    // client's report.
    clearImages();
    session.rightResults.clear();
    session.leftResults.clear();
    session.currentResult = resultIrisStruct();
    ui->IrisFilename->clear();
    // The paths are set by the main window beforehand; an empty or missing path leaves that eye
    // without a photograph.
    loadPhotograph(rightImagePath, rightImage, session.rightImageWidth, rightMatrix);
    loadPhotograph(leftImagePath, leftImage, session.leftImageWidth, leftMatrix);
    // updateIris leaves displayRect on the left eye when a left photograph exists, so the right
    // eye's rectangle is restored here before showing it.
    updateIris();
    session.rightEyeShown = true;
    ui->IrisFilename->setText(QFileInfo(rightImagePath).fileName());
    session.displayRect = session.rightDisplayRect;
    displayRightIris();
}

void AnalysisIris::loadPhotograph(const QString &path, QImage &image, int &width, cv::Mat &matrix)
{
    // Nothing is touched for an empty path or a non-file, so the outputs keep what clearImages
    // left.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    image = QImage(path);
    // An unreadable file gives a null image of width 0, which placeEye treats as no photograph.
    width = image.width();
    // The matrix owns a copy: it must outlive any release of the image, and greyscale and palette
    // photographs are converted for the detector on the way.
    if (!image.isNull())
        matrix = IrisDetector::matrixFor(image);
}

// Discards the findings of the running analysis without writing a report and gives navigation
// back.
void AnalysisIris::ResetAnalysis()
{
    session.resetAnalysis();
    ui->StartAnalysis->setText(tr("Start Analysis"));
    showDial();
    mainWindow->EnableButton(true);
}

// ---------------------------------------------------------------------------------------------
// Scaling and showing

void AnalysisIris::scaleEye(const QImage &image, QImage &scaled, QImage &canvas, QRect &rect)
{
    // Before the view has a size there is nothing to fit into, and the eye keeps its previous
    // scaled image and rectangle.
    const QSize view = viewRect.size();
    if (view.isEmpty())
        return;
    // The one picture-fitting rule, centred in the view.
    const QImage fitted = PictureFit::fitted(image, view);
    // Greyscale and palette photographs are brought to the canvas's family of formats once here,
    // so that every redraw is a plain copy.
    scaled = fitted.convertToFormat(fitted.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
    // Centring: a 600 by 600 picture in an 800 by 600 view gets the rectangle from (100, 0), size
    // 600 by 600.
    rect = QRect(QPoint((view.width() - scaled.width()) / 2, (view.height() - scaled.height()) / 2), scaled.size());
    // The canvas gets the scaled size and the premultiplied format the overlay is painted in; its
    // pixels come from the next draw.
    canvas = QImage(scaled.size(), QImage::Format_ARGB32_Premultiplied);
}

void AnalysisIris::updateIris()
{
    // displayRect is switched to each eye's rectangle before that eye is drawn; afterwards it
    // holds the last eye drawn, and callers restore the eye shown.
    if (!rightImage.isNull()) {
        scaleEye(rightImage, rightScaledImage, rightCanvas, session.rightDisplayRect);
        session.displayRect = session.rightDisplayRect;
        drawRightIris();
    }
    if (!leftImage.isNull()) {
        scaleEye(leftImage, leftScaledImage, leftCanvas, session.leftDisplayRect);
        session.displayRect = session.leftDisplayRect;
        drawLeftIris();
    }
}

void AnalysisIris::takeUnsharedCanvas(QImage &canvas, QImage &spare)
{
    // The view's pixmap shares the pixels of the canvas it was made from, and painting on a shared
    // canvas would first copy every pixel only to overwrite it. The canvas shown before the last
    // one is free again by now: paint on that one instead.
    if (canvas.isNull() || canvas.isDetached())
        return;
    // The spare is renewed when a resize changed the size, when the format differs, or while
    // something still shares it.
    if (spare.size() != canvas.size() || spare.format() != canvas.format() || !spare.isDetached())
        spare = QImage(canvas.size(), canvas.format());
    // After the swap the shared canvas becomes the spare; it is freed for reuse once the view
    // holds the next pixmap.
    std::swap(canvas, spare);
}

void AnalysisIris::drawRightIris()
{
    takeUnsharedCanvas(rightCanvas, rightSpareCanvas);
    ChartRenderer::repaint(rightCanvas, rightScaledImage, session.overlay());
}

void AnalysisIris::drawLeftIris()
{
    takeUnsharedCanvas(leftCanvas, leftSpareCanvas);
    ChartRenderer::repaint(leftCanvas, leftScaledImage, session.overlay());
}

// The pixmap shares the canvas's pixels. Opaque detection is skipped: it would scan the whole
// canvas on every pointer move to find what the photograph already tells.
void AnalysisIris::displayRightIris()
{
    // Whether the picture is opaque comes from the scaled photograph, because the overlay is
    // painted over it.
    ui->AnalysisView->pictureOpaque = !rightScaledImage.hasAlphaChannel();
    ui->AnalysisView->setPixmap(rightCanvas.isNull() ? QPixmap()
                                                     : QPixmap::fromImage(rightCanvas, Qt::NoOpaqueDetection));
}

void AnalysisIris::displayLeftIris()
{
    ui->AnalysisView->pictureOpaque = !leftScaledImage.hasAlphaChannel();
    ui->AnalysisView->setPixmap(leftCanvas.isNull() ? QPixmap()
                                                    : QPixmap::fromImage(leftCanvas, Qt::NoOpaqueDetection));
}

void AnalysisIris::redraw()
{
    // Only the eye on display is repainted; the other eye's canvas keeps its last state until it
    // is shown.
    if (session.rightEyeShown) {
        drawRightIris();
        displayRightIris();
    } else {
        drawLeftIris();
        displayLeftIris();
    }
}

void AnalysisIris::drawSomething(QPainter &painter)
{
    ChartRenderer::drawSomething(painter, session.overlay());
}

void AnalysisIris::drawCustomMap(QPainter &painter, QPoint centre, int pupilRadius, int wreathRadius, int irisRadius,
                                 float rotation, const QColor &pupilColour, const QColor &wreathColour,
                                 const QColor &irisColour)
{
    ChartRenderer::drawCustomMap(painter, session.rightEyeShown, centre, pupilRadius, wreathRadius, irisRadius, rotation,
                                 pupilColour, wreathColour, irisColour);
}

void AnalysisIris::drawClock(QPainter &painter, QPoint centre, int irisRadius, float rotation, const QColor &colour)
{
    ChartRenderer::drawClock(painter, centre, irisRadius, rotation, colour);
}

void AnalysisIris::drawCross_s(QPainter &painter, QPoint point, float rotation, const QColor &colour)
{
    ChartRenderer::drawCross_s(painter, point, rotation, colour, session.displayRect.size());
}

// ---------------------------------------------------------------------------------------------
// Chart parameters of the eye on display

int AnalysisIris::checkRing(int radius) const
{
    // Rings are judged against the working pupil and iris radii of the eye on display.
    return session.geometry.checkRing(radius, session.chart.pupil, session.chart.iris);
}

int AnalysisIris::checkLocation(int ring, double angle) const
{
    return ChartGeometry::checkLocation(session.rightEyeShown, ring, angle);
}

void AnalysisIris::initialRing()
{
    session.geometry.initialRing();
}

void AnalysisIris::calRing(int wreathRadius)
{
    session.geometry.calRing(session.chart.pupil, wreathRadius, session.chart.iris);
}

QPoint AnalysisIris::ToPoint(QPoint centre, float angle, int radius)
{
    return ChartGeometry::ToPoint(centre, angle, radius);
}

QString AnalysisIris::findLocation(int radius, double angle, QString &organPicture, const QString &language)
{
    // The angle is normalised before the zone lookup, so the lookup sees an angle in the
    // normalised range.
    angle = ChartGeometry::normalised(angle);
    const int zone = checkLocation(checkRing(radius), angle);
    // A point off the chart clears the organ picture and the current finding, so the tip hides and
    // a click offers nothing.
    if (zone <= 0 || zone > 84) {
        organPicture.clear();
        session.currentResult = resultIrisStruct();
        return QString();
    }
    // The zone table depends on the client's sex as well as on the zone.
    const QString table = ChartGeometry::tableForZone(zone, mainWindow->clientIsMale);
    session.currentResult = readResult(table, language);
    organPicture = returnOrganPicture(table, language);
    return returnLocation(table, language);
}

// ---------------------------------------------------------------------------------------------
// Knowledge base

resultIrisStruct AnalysisIris::readResult(const QString &table, const QString &language)
{
    if (table.isEmpty())
        return resultIrisStruct();
    // readFinding leaves the colour and pattern names empty; here they are taken from the panel
    // labels, in the interface's language.
    resultIrisStruct result = readFinding(*mainWindow->dbManager, table, language, session.colourIndex, session.patternIndex);
    // An empty zoneTable means readFinding found nothing, and it is returned without names.
    if (result.zoneTable.isEmpty())
        return result;
    result.colour = ui->IrisColor->text();
    result.pattern = ui->IrisSymptomType->text();
    return result;
}

resultIrisStruct AnalysisIris::readFinding(DbManager &db, const QString &table, const QString &language, int colour,
                                           int pattern)
{
    resultIrisStruct result;
    // Only the pattern is range-checked here; the colour number goes into the column names as it
    // is.
    if (table.isEmpty() || pattern < 1 || pattern > 3)
        return result;
    result.location = db.Location(table, QStringLiteral("Name"), language);
    const QString format = QStringLiteral("Color%1") + QLatin1String(PatternWords[pattern - 1]);
    // The four texts are read in this order, suffix 1 to suffix 4, so "Color2Hole3" fills
    // healthAdvice.
    QString *texts[] = {&result.symptom, &result.precautions, &result.healthAdvice, &result.furtherAdvice};
    for (int k = 1; k <= 4; ++k)
        *texts[k - 1] = db.Location(table, format.arg(colour) + QString::number(k), language);
    // zoneTable is filled only on success; readResult tests it to tell a found finding from an
    // empty one.
    result.zoneTable = table;
    result.colourIndex = colour;
    result.patternIndex = pattern;
    return result;
}

QString AnalysisIris::returnOrganPicture(const QString &table, const QString &language)
{
    return mainWindow->dbManager->Location(table, QStringLiteral("Picture"), language);
}

QString AnalysisIris::returnLocation(const QString &table, const QString &language)
{
    return mainWindow->dbManager->Location(table, QStringLiteral("Name"), language);
}

// ---------------------------------------------------------------------------------------------
// Tool tips

QString AnalysisIris::toolTipMarkup() const
{
    // Four layouts by two switches: name only, name with organ picture, name with details, or name
    // with details beside the picture.
    const resultIrisStruct &currentResult = session.currentResult;
    const bool detailTip = session.detailTip;
    const bool organShown = session.organShown;
    // The header leaves its span, cell, row and table open; each layout below closes them in its
    // own way.
    const QString header = QStringLiteral("<table ID=Iris><tbody>") + Blanks
                           + QStringLiteral("<tr valign=middle align=center>") + Blanks
                           + QStringLiteral("<td valign=middle align=center>") + Blanks
                           + QStringLiteral("<b><span style=\"font-size:xx-large;\">") + asText(locationName);
    QString details;
    for (const QString *field : {&currentResult.colour, &currentResult.pattern, &currentResult.symptom,
                                 &currentResult.precautions, &currentResult.healthAdvice,
                                 &currentResult.furtherAdvice})
        details += asText(*field) + QStringLiteral("<br>");
    // toHtmlEscaped also escapes double quotes, so the path cannot end the quoted src attribute
    // early.
    const QString picture = QStringLiteral("<img src = \"") + organPicturePath.toHtmlEscaped()
                            + QStringLiteral("\"> </td></tr></tbody></table>");

    if (!detailTip && !organShown)
        return header + QStringLiteral("</span></b></td></tr></tbody></table>");
    if (!detailTip)
        return header + QStringLiteral("</span></b></td></tr><tr><td>") + Blanks + picture;
    if (!organShown)
        return header + QStringLiteral("</span></b></td></tr><tr>") + Blanks
               + QStringLiteral("<td style=\"width: 150px;\" valign=middle align=center>") + Blanks
               + QStringLiteral("<span style=\"font-size:x-large;\">") + details
               + QStringLiteral("</span></td></tr></tbody></table>");
    return header + QStringLiteral("</span></b></td></tr><tr><td>") + Blanks
           + QStringLiteral("<td style=\"width: 150px;\" rowspan=\"2\" valign=middle align=center>") + Blanks
           + QStringLiteral("<span style=\"font-size:x-large;\">") + details
           + QStringLiteral("</span></td></tr><tr><td>") + Blanks + picture;
}

void AnalysisIris::showToolTips()
{
    QString picture;
    // The distance and angle come from the session's last pointer position, measured from the
    // chart of the eye on display.
    locationName =
        findLocation(session.pointerDistance(), session.pointerLookupAngle(), picture, mainWindow->languageName);
    if (locationName.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    // Organ pictures are loaded from the application's resource folder, by the file name the
    // knowledge base gives.
    organPicturePath = picture.isEmpty() ? QString() : QStringLiteral(":/Iris/organ/") + picture;
    toolTipText = toolTipMarkup();
    // The tip appears at the global position recorded at the last pointer move.
    QToolTip::showText(cursorPos, toolTipText);
}

bool AnalysisIris::event(QEvent *ev)
{
    // Returning true in both branches keeps QWidget from showing its own tool tip; outside an
    // analysis any tip is hidden.
    if (ev->type() == QEvent::ToolTip) {
        if (session.analysing) {
            showToolTips();
        } else {
            QToolTip::hideText();
            ev->ignore();
        }
        return true;
    }
    return QWidget::event(ev);
}

// ---------------------------------------------------------------------------------------------
// Pointer and buttons

void AnalysisIris::mouseMoveEvent(QMouseEvent *)
{
    // Pointer tracking comes from the view.
}

void AnalysisIris::Mouse_current_pos()
{
    // Global to view coordinates: the pointer at (500, 400) over a view whose origin is at (200,
    // 100) becomes (300, 300).
    cursorPos = QCursor::pos();
    session.movePointer(cursorPos - ui->AnalysisView->mapToGlobal(QPoint(0, 0)));
    redraw();
}

void AnalysisIris::Mouse_current_left_pressed()
{
    // A left press has one meaning, in this priority: a step of the set procedure, then offering a
    // finding, then grabbing the chart if it is not locked.
    if (session.setting) {
        session.stepSetProcedure();
        showSetButton();
    } else if (session.analysing) {
        offerFinding();
    } else if (!session.locked) {
        session.grabAtPointer();
    }
    redraw();
}

void AnalysisIris::offerFinding()
{
    // The finding and the eye are captured before asking, so the answer adds what was under the
    // pointer at the click.
    const resultIrisStruct finding = session.currentResult;
    if (finding.isEmpty())
        return;
    QString text = QStringLiteral("<span style=\"font-size:medium;\">");
    for (const QString *field : {&finding.location, &finding.colour, &finding.pattern, &finding.symptom,
                                 &finding.precautions, &finding.healthAdvice, &finding.furtherAdvice})
        text += asText(*field) + QStringLiteral("<br>");
    // The question follows the finding's texts in the same rich-text message.
    text += QStringLiteral("</span></td></tr><tr><td>\n") + tr("Add this to report?");
    const bool rightEye = session.rightEyeShown;
    // Rich text on purpose: the finding is laid out with markup, its knowledge-base texts escaped.
    if (MessageBox::show(this, QMessageBox::Question, tr("Report"), text, QMessageBox::Yes | QMessageBox::No,
                         Qt::AutoText)
        == QMessageBox::Yes)
        session.addFinding(finding, rightEye);
}

void AnalysisIris::Mouse_current_left_released()
{
    session.releaseAtPointer();
    redraw();
}

void AnalysisIris::Mouse_current_right_pressed()
{
    // A right press steps the set procedure back, then asks for the detailed tip while analysing.
    session.stepSetProcedureBack();
    showSetButton();
    if (session.analysing) {
        session.detailTip = true;
        showToolTips();
    } else {
        session.detailTip = false;
        QToolTip::hideText();
    }
    redraw();
}

void AnalysisIris::Mouse_current_right_released()
{
    // Releasing ends the detailed tip; while analysing the plain tip is shown again in its place.
    session.detailTip = false;
    if (session.analysing)
        showToolTips();
    else
        QToolTip::hideText();
    redraw();
}

void AnalysisIris::Mouse_current_enter()
{
}

void AnalysisIris::Mouse_current_left()
{
}

void AnalysisIris::Mouse_current_wheel()
{
    // The view reports the wheel's direction as a number, used directly as the rotation step.
    rotateBy(float(ui->AnalysisView->wheelDirection));
}

// ---------------------------------------------------------------------------------------------
// Rotation

void AnalysisIris::rotateBy(float step)
{
    // setValue emits valueChanged only when the value differs, and on_Angledial_valueChanged then
    // applies it and redraws.
    if (session.rotateBy(step))
        ui->Angledial->setValue(session.dialValue());
}

void AnalysisIris::on_Angledial_valueChanged(int value)
{
    // The dial's value is applied to the chart first; the status line then shows the resulting
    // rotation in its shortest exact form.
    session.setRotationFromDial(value);
    ui->IrisFilename->setText(tr("Delta Angle ( %1 )")
                                  .arg(QString::number(double(session.chart.rotation), 'g',
                                                       QLocale::FloatingPointShortest)));
    redraw();
}

void AnalysisIris::on_RotateUp_clicked()
{
    rotateBy(1.0f);
}

void AnalysisIris::on_RotateDown_clicked()
{
    rotateBy(-1.0f);
}

// ---------------------------------------------------------------------------------------------
// Buttons of the panel

void AnalysisIris::showEye(bool rightEye)
{
    // The file name replaces the status line, and the dial takes the shown eye's rotation, which
    // also redraws when it changes.
    ui->IrisFilename->setText(QFileInfo(rightEye ? rightImagePath : leftImagePath).fileName());
    session.showEye(rightEye);
    ui->Angledial->setValue(session.dialValue());
    redraw();
}

void AnalysisIris::on_RightIris_clicked()
{
    showEye(true);
}

void AnalysisIris::on_LeftIris_clicked()
{
    showEye(false);
}

void AnalysisIris::on_SetIrisParameters_clicked()
{
    // The view's size is handed over with the toggle, as ResetAll hands it to the session's reset.
    session.toggleSetProcedure(viewRect.size());
    showSetButton();
    redraw();
}

void AnalysisIris::on_Autoset_clicked()
{
    // The detector handles the left photograph first, then the right.
    autoAnalysis(leftMatrix, rightMatrix);
}

void AnalysisIris::on_StartAnalysis_clicked()
{
    // Starting blocks the main window's navigation until the analysis ends or is cancelled.
    if (!session.analysing) {
        session.startAnalysis();
        ui->StartAnalysis->setText(tr("Finish Analysis"));
        showDial();
        mainWindow->EnableButton(false);
        return;
    }
    session.endAnalysis();
    ui->StartAnalysis->setText(tr("Start Analysis"));
    showDial();
    generateHtmlReport();
    if (session.hasFindings()) {
        // The report could not be written and the findings are kept: the analysis stays open, so
        // nothing that resets the page (another page, another client) can discard them unasked, and
        // the next Finish Analysis writes them. Cancel Analysis still discards them after asking.
        session.startAnalysis();
        ui->StartAnalysis->setText(tr("Finish Analysis"));
        showDial();
        return;
    }
    // Navigation comes back only when the report left no findings pending.
    mainWindow->EnableButton(true);
}

void AnalysisIris::on_CancelAnalysis_clicked()
{
    // Outside an analysis there is nothing to cancel and no question is asked.
    if (!session.analysing)
        return;
    if (MessageBox::askYesNo(this, tr("Cancel Analysis"), tr("Do you want to cancel analysis?")))
        ResetAnalysis();
}

const char *AnalysisIris::colourSource(int index)
{
    // Index 1 is the first entry; anything outside 1 to 4 gives null, which colourName turns into
    // an empty string.
    return index >= 1 && index <= 4 ? ColourSources[index - 1] : nullptr;
}

const char *AnalysisIris::patternSource(int index)
{
    return index >= 1 && index <= 3 ? PatternSources[index - 1] : nullptr;
}

QString AnalysisIris::colourName(int index)
{
    const char *source = colourSource(index);
    // The marked source texts are translated here, at call time, in the interface's language.
    return source ? tr(source) : QString();
}

QString AnalysisIris::patternName(int index)
{
    const char *source = patternSource(index);
    return source ? tr(source) : QString();
}

void AnalysisIris::on_NextColor_clicked()
{
    // The label is what readResult later copies into each finding as its colour name.
    session.nextColour();
    ui->IrisColor->setText(colourName(session.colourIndex));
}

void AnalysisIris::on_PerviousColor_clicked()
{
    session.previousColour();
    ui->IrisColor->setText(colourName(session.colourIndex));
}

void AnalysisIris::on_NextType_clicked()
{
    // As with the colour, the label becomes the pattern name of the findings that follow.
    session.nextPattern();
    ui->IrisSymptomType->setText(patternName(session.patternIndex));
}

void AnalysisIris::on_PerviousType_clicked()
{
    session.previousPattern();
    ui->IrisSymptomType->setText(patternName(session.patternIndex));
}

void AnalysisIris::on_ShowOrgan_clicked()
{
    // The switch chooses the tool tip's layout in toolTipMarkup.
    session.organShown = !session.organShown;
    ui->ShowOrgan->setText(session.organShown ? tr("Hide Organ") : tr("Show Organ"));
    redraw();
}

void AnalysisIris::on_ShowMap_clicked()
{
    // Auto also shows the map by setting mapShown and this button's text without this handler.
    session.mapShown = !session.mapShown;
    ui->ShowMap->setText(session.mapShown ? tr("Hide Map") : tr("Show Map"));
    redraw();
}

void AnalysisIris::on_LockMap_clicked()
{
    // After the lock changes, showDial reads the session again to decide whether the dial is
    // enabled.
    session.locked = !session.locked;
    ui->LockMap->setText(session.locked ? tr("Unlock Map") : tr("Lock Map"));
    showDial();
}

// ---------------------------------------------------------------------------------------------
// Resizing

void AnalysisIris::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Both eyes are refitted to the new size, displayRect is set back to the shown eye, and the
    // shown eye's chart is loaded again before redrawing.
    viewRect = QRect(0, 0, ui->AnalysisView->width(), ui->AnalysisView->height());
    updateIris();
    session.displayRect = session.rightEyeShown ? session.rightDisplayRect : session.leftDisplayRect;
    session.loadShownEye();
    redraw();
}
