#include "analysisiris.h"
#include "ui_analysisiris.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QImageReader>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QResizeEvent>
#include <QToolTip>

#include "dbmanager.h"
#include "filestore.h"
#include "irisdetector.h"
#include "mainwindow.h"
#include "messagebox.h"

namespace {

// Blanks inside the tool tip's fixed markup pieces (HTML collapses them).
const QString Blanks = QString(29, QLatin1Char(' '));

const char *const PatternWords[] = {"Hole", "lump", "crack"};

// Knowledge-base texts are shown as text: the file lives in the user's folder and could be
// replaced, and markup in it must not change what a tip or question shows or loads. Quotes need
// no escaping outside attributes and are kept, so the shipped texts pass through unchanged.
QString asText(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return out;
}

} // namespace

AnalysisIris::AnalysisIris(MainWindow *parent)
    : QWidget(parent), ui(new Ui::AnalysisIris), mainWindow(parent)
{
    ui->setupUi(this);
    auto *view = ui->AnalysisView;
    connect(view, &AnalysisViewLabel::Mouse_Pos, this, &AnalysisIris::Mouse_current_pos);
    connect(view, &AnalysisViewLabel::Mouse_RightPressed, this, &AnalysisIris::Mouse_current_right_pressed);
    connect(view, &AnalysisViewLabel::Mouse_LeftPressed, this, &AnalysisIris::Mouse_current_left_pressed);
    connect(view, &AnalysisViewLabel::Mouse_RightReleased, this, &AnalysisIris::Mouse_current_right_released);
    connect(view, &AnalysisViewLabel::Mouse_LeftReleased, this, &AnalysisIris::Mouse_current_left_released);
    connect(view, &AnalysisViewLabel::Mouse_Left, this, &AnalysisIris::Mouse_current_left);
    connect(view, &AnalysisViewLabel::Mouse_Enter, this, &AnalysisIris::Mouse_current_enter);
    connect(view, &AnalysisViewLabel::Mouse_Wheel, this, &AnalysisIris::Mouse_current_wheel);
    view->setCursor(Qt::CrossCursor);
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
    viewRect = QRect(0, 0, view->width(), view->height());
    geometry.initialRing();
    ResetAll();
}

AnalysisIris::~AnalysisIris()
{
    delete ui;
}

// ---------------------------------------------------------------------------------------------
// Page contract

void AnalysisIris::clearImages()
{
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
    rightImageWidth = 0;
    leftImageWidth = 0;
    rightDisplayRect = QRect();
    leftDisplayRect = QRect();
    displayRect = QRect();
}

void AnalysisIris::ResetAll()
{
    rightAutoConfidence = leftAutoConfidence = -1;
    clearImages();
    ui->IrisFilename->clear();
    rightImagePath.clear();
    leftImagePath.clear();
    reportFilePath.clear();
    ui->AnalysisView->setPixmap(QPixmap());
    rightEyeShown = true;
    rightResults.clear();
    leftResults.clear();
    detailTip = false;
    setStep = 0;
    setting = false;
    ui->SetIrisParameters->setText(tr("Set"));
    mapShown = false;
    ui->ShowMap->setText(tr("Show Map"));
    // A client chosen in the top bar during an analysis resets the page: the navigation the
    // analysis had blocked must come back with it.
    if (analysing)
        mainWindow->EnableButton(true);
    analysing = false;
    ui->StartAnalysis->setText(tr("Start Analysis"));
    ui->Angledial->setEnabled(true);
    organShown = false;
    ui->ShowOrgan->setText(tr("Show Organ"));
    colourIndex = 1;
    patternIndex = 1;
    ui->IrisColor->setText(colourName(colourIndex));
    ui->IrisSymptomType->setText(patternName(patternIndex));
    locked = false;
    ui->LockMap->setText(tr("Lock Map"));
    locationName.clear();
    organPicturePath.clear();
    currentResult = resultIrisStruct();

    const QPoint middle(viewRect.width() / 2, viewRect.height() / 2);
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

void AnalysisIris::SetAll(int id)
{
    if (id <= 0)
        return;
    clientId = id;
    irisFolderPath = FileStore::irisFolderPath(mainWindow->dataRootPath, clientId);
    reportFolderPath = FileStore::reportFolderPath(mainWindow->dataRootPath, clientId);
    if (!QDir(irisFolderPath).exists() || !QDir(reportFolderPath).exists())
        return;

    clearImages();
    rightResults.clear();
    leftResults.clear();
    currentResult = resultIrisStruct();
    ui->IrisFilename->clear();
    loadPhotograph(rightImagePath, rightImage, rightImageWidth, rightMatrix);
    loadPhotograph(leftImagePath, leftImage, leftImageWidth, leftMatrix);
    updateIris();
    rightEyeShown = true;
    ui->IrisFilename->setText(QFileInfo(rightImagePath).fileName());
    displayRect = rightDisplayRect;
    displayRightIris();
}

void AnalysisIris::loadPhotograph(const QString &path, QImage &image, int &width, cv::Mat &matrix)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    image = QImage(path);
    width = image.width();
    // The matrix owns a copy: it must outlive any release of the image, and greyscale and palette
    // photographs are converted for the detector on the way.
    if (!image.isNull())
        matrix = IrisDetector::matrixFor(image);
}

void AnalysisIris::ResetAnalysis()
{
    endAnalysis();
    rightResults.clear();
    leftResults.clear();
    mainWindow->EnableButton(true);
}

void AnalysisIris::endAnalysis()
{
    analysing = false;
    ui->StartAnalysis->setText(tr("Start Analysis"));
    ui->Angledial->setEnabled(!locked);
    currentResult = resultIrisStruct();
}

// ---------------------------------------------------------------------------------------------
// Scaling and showing

void AnalysisIris::scaleEye(const QImage &image, QImage &scaled, QImage &canvas, QRect &rect)
{
    const int vw = viewRect.width();
    const int vh = viewRect.height();
    if (vw <= 0 || vh <= 0)
        return;
    QImage fitted;
    int x = 0;
    int y = 0;
    if (float(image.width()) / float(image.height()) > float(vw) / float(vh)) {
        fitted = image.scaledToWidth(vw, Qt::SmoothTransformation);
        y = (vh - fitted.height()) / 2;
    } else {
        fitted = image.scaledToHeight(vh, Qt::SmoothTransformation);
        x = (vw - fitted.width()) / 2;
    }
    // Greyscale and palette photographs are brought to the canvas's family of formats once here,
    // so that every redraw is a plain copy.
    scaled = fitted.convertToFormat(fitted.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
    rect = QRect(x, y, scaled.width(), scaled.height());
    canvas = QImage(scaled.size(), QImage::Format_ARGB32_Premultiplied);
}

void AnalysisIris::updateIris()
{
    if (!rightImage.isNull()) {
        scaleEye(rightImage, rightScaledImage, rightCanvas, rightDisplayRect);
        displayRect = rightDisplayRect;
        drawRightIris();
    }
    if (!leftImage.isNull()) {
        scaleEye(leftImage, leftScaledImage, leftCanvas, leftDisplayRect);
        displayRect = leftDisplayRect;
        drawLeftIris();
    }
}

ChartOverlay AnalysisIris::overlay() const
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

void AnalysisIris::takeUnsharedCanvas(QImage &canvas, QImage &spare)
{
    // The view's pixmap shares the pixels of the canvas it was made from, and painting on a shared
    // canvas would first copy every pixel only to overwrite it. The canvas shown before the last
    // one is free again by now: paint on that one instead.
    if (canvas.isNull() || canvas.isDetached())
        return;
    if (spare.size() != canvas.size() || spare.format() != canvas.format() || !spare.isDetached())
        spare = QImage(canvas.size(), canvas.format());
    std::swap(canvas, spare);
}

void AnalysisIris::drawRightIris()
{
    takeUnsharedCanvas(rightCanvas, rightSpareCanvas);
    ChartRenderer::repaint(rightCanvas, rightScaledImage, overlay());
}

void AnalysisIris::drawLeftIris()
{
    takeUnsharedCanvas(leftCanvas, leftSpareCanvas);
    ChartRenderer::repaint(leftCanvas, leftScaledImage, overlay());
}

// The pixmap shares the canvas's pixels. Opaque detection is skipped: it would scan the whole
// canvas on every pointer move to find what the photograph already tells.
void AnalysisIris::displayRightIris()
{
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
    if (rightEyeShown) {
        drawRightIris();
        displayRightIris();
    } else {
        drawLeftIris();
        displayLeftIris();
    }
}

void AnalysisIris::drawSomething(QPainter &painter)
{
    ChartRenderer::drawSomething(painter, overlay());
}

void AnalysisIris::drawCustomMap(QPainter &painter, QPoint centre, int pupilRadius, int wreathRadius, int irisRadius,
                                 float rotation, const QColor &pupilColour, const QColor &wreathColour,
                                 const QColor &irisColour)
{
    ChartRenderer::drawCustomMap(painter, rightEyeShown, centre, pupilRadius, wreathRadius, irisRadius, rotation,
                                 pupilColour, wreathColour, irisColour);
}

void AnalysisIris::drawClock(QPainter &painter, QPoint centre, int irisRadius, float rotation, const QColor &colour)
{
    ChartRenderer::drawClock(painter, centre, irisRadius, rotation, colour);
}

void AnalysisIris::drawCross_s(QPainter &painter, QPoint point, float rotation, const QColor &colour)
{
    ChartRenderer::drawCross_s(painter, point, rotation, colour, displayRect.size());
}

// ---------------------------------------------------------------------------------------------
// Chart parameters of the eye on display

ChartParameters &AnalysisIris::shownParameters()
{
    return rightEyeShown ? rightParameters : leftParameters;
}

double AnalysisIris::scaleOf(bool rightEye) const
{
    return rightEye ? ChartGeometry::scaleFactor(rightDisplayRect.width(), rightImageWidth)
                    : ChartGeometry::scaleFactor(leftDisplayRect.width(), leftImageWidth);
}

double AnalysisIris::shownScale() const
{
    return scaleOf(rightEyeShown);
}

void AnalysisIris::loadShownEye()
{
    chart = ChartGeometry::toWorking(shownParameters(), shownScale());
}

int AnalysisIris::checkRing(int radius) const
{
    return geometry.checkRing(radius, chart.pupil, chart.iris);
}

int AnalysisIris::checkLocation(int ring, double angle) const
{
    return ChartGeometry::checkLocation(rightEyeShown, ring, angle);
}

void AnalysisIris::initialRing()
{
    geometry.initialRing();
}

void AnalysisIris::calRing(int wreathRadius)
{
    geometry.calRing(chart.pupil, wreathRadius, chart.iris);
}

QPoint AnalysisIris::ToPoint(QPoint centre, float angle, int radius)
{
    return ChartGeometry::ToPoint(centre, angle, radius);
}

QString AnalysisIris::findLocation(int radius, double angle, QString &organPicture, const QString &language)
{
    angle = ChartGeometry::normalised(angle);
    const int zone = checkLocation(checkRing(radius), angle);
    if (zone <= 0 || zone > 84) {
        organPicture.clear();
        currentResult = resultIrisStruct();
        return QString();
    }
    const QString table = ChartGeometry::tableForZone(zone, mainWindow->clientIsMale);
    currentResult = readResult(table, language);
    organPicture = returnOrganPicture(table, language);
    return returnLocation(table, language);
}

// ---------------------------------------------------------------------------------------------
// Knowledge base

resultIrisStruct AnalysisIris::readResult(const QString &table, const QString &language)
{
    resultIrisStruct result;
    if (table.isEmpty())
        return result;
    DbManager *db = mainWindow->dbManager;
    result.location = db->Location(table, QStringLiteral("Name"), language);
    result.colour = ui->IrisColor->text();
    result.pattern = ui->IrisSymptomType->text();
    if (patternIndex < 1 || patternIndex > 3)
        return resultIrisStruct();
    const QString format = QStringLiteral("Color%1") + QLatin1String(PatternWords[patternIndex - 1]);
    QString *texts[] = {&result.symptom, &result.precautions, &result.healthAdvice, &result.furtherAdvice};
    for (int k = 1; k <= 4; ++k)
        *texts[k - 1] = db->Location(table, format.arg(colourIndex) + QString::number(k), language);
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
    const QString header = QStringLiteral("<table ID=Iris><tbody>") + Blanks
                           + QStringLiteral("<tr valign=middle align=center>") + Blanks
                           + QStringLiteral("<td valign=middle align=center>") + Blanks
                           + QStringLiteral("<b><span style=\"font-size:xx-large;\">") + asText(locationName);
    QString details;
    for (const QString *field : {&currentResult.colour, &currentResult.pattern, &currentResult.symptom,
                                 &currentResult.precautions, &currentResult.healthAdvice,
                                 &currentResult.furtherAdvice})
        details += asText(*field) + QStringLiteral("<br>");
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
    const int radius = ChartGeometry::distance(chart.centre, pointer);
    // The sectors are drawn turned by the rotation; the pointer is turned back by it so that the
    // zone named is the one drawn under it.
    const double angle = ChartGeometry::lookupAngle(ChartGeometry::angle(chart.centre, pointer), chart.rotation);
    QString picture;
    locationName = findLocation(radius, angle, picture, mainWindow->languageName);
    if (locationName.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    organPicturePath = picture.isEmpty() ? QString() : QStringLiteral(":/Iris/organ/") + picture;
    toolTipText = toolTipMarkup();
    QToolTip::showText(cursorPos, toolTipText);
}

bool AnalysisIris::event(QEvent *ev)
{
    if (ev->type() == QEvent::ToolTip) {
        if (analysing) {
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
    cursorPos = QCursor::pos();
    const QPoint local = cursorPos - ui->AnalysisView->mapToGlobal(QPoint(0, 0));
    pointer = QPoint(qBound(0, local.x() - displayRect.x(), qMax(0, displayRect.width())),
                     qBound(0, local.y() - displayRect.y(), qMax(0, displayRect.height())));
    if (!analysing && !locked)
        dragToPointer();
    redraw();
}

void AnalysisIris::dragToPointer()
{
    const int l = ChartGeometry::distance(chart.centre, pointer);
    if (centreGrabbed)
        chart.centre = pointer - grabOffset;
    if (pupilGrabbed)
        chart.pupil = l;
    if (wreathGrabbed) {
        chart.wreath = l;
        calRing(chart.wreath);
    }
    if (irisGrabbed)
        chart.iris = l;
}

void AnalysisIris::Mouse_current_left_pressed()
{
    if (setting)
        stepSetProcedure();
    else if (analysing)
        offerFinding();
    else if (!locked)
        grabAtPointer();
    redraw();
}

void AnalysisIris::stepSetProcedure()
{
    const int r = ChartGeometry::distance(chart.centre, pointer);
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
            ui->SetIrisParameters->setText(tr("Set"));
            ChartParameters &stored = shownParameters();
            ChartGeometry::storeWorking(chart, shownScale(), stored);
            stored.set = true;
            initialRing();
        }
        break;
    default:
        break;
    }
}

void AnalysisIris::stepSetProcedureBack()
{
    if (!setting)
        return;
    if (setStep <= 1) {
        setStep = 0;
        setting = false;
        ui->SetIrisParameters->setText(tr("Set"));
    } else {
        --setStep;
    }
}

void AnalysisIris::offerFinding()
{
    if (currentResult.isEmpty())
        return;
    QString text = QStringLiteral("<span style=\"font-size:medium;\">");
    for (const QString *field : {&currentResult.location, &currentResult.colour, &currentResult.pattern,
                                 &currentResult.symptom, &currentResult.precautions, &currentResult.healthAdvice,
                                 &currentResult.furtherAdvice})
        text += asText(*field) + QStringLiteral("<br>");
    text += QStringLiteral("</span></td></tr><tr><td>\n") + tr("Add this to report?");
    const resultIrisStruct finding = currentResult;
    const bool rightEye = rightEyeShown;
    if (QMessageBox::question(this, tr("Report"), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        (rightEye ? rightResults : leftResults).append(finding);
}

void AnalysisIris::grabAtPointer()
{
    const int d = ChartGeometry::distance(chart.centre, pointer);
    if (d < int(float(chart.pupil) * 0.5f)) {
        if (!centreGrabbed)
            grabOffset = pointer - chart.centre;
        centreGrabbed = true;
    } else {
        grabOffset = QPoint(0, 0);
    }
    if (qAbs(chart.pupil - d) <= 4)
        pupilGrabbed = true;
    if (qAbs(chart.wreath - d) <= 4)
        wreathGrabbed = true;
    if (qAbs(chart.iris - d) <= 4)
        irisGrabbed = true;
}

void AnalysisIris::Mouse_current_left_released()
{
    if (!analysing && !locked && shownParameters().set)
        releaseDrags();
    // A release ends every drag, written back or not, so nothing keeps following the pointer.
    centreGrabbed = pupilGrabbed = wreathGrabbed = irisGrabbed = false;
    redraw();
}

void AnalysisIris::releaseDrags()
{
    const double s = shownScale();
    ChartParameters &stored = shownParameters();
    const int e = ChartGeometry::distance(chart.centre, pointer);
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
        calRing(chart.wreath);
    }
    if (irisGrabbed) {
        chart.iris = e;
        stored.iris = float(e / s);
    }
}

void AnalysisIris::Mouse_current_right_pressed()
{
    stepSetProcedureBack();
    if (analysing) {
        detailTip = true;
        showToolTips();
    } else {
        detailTip = false;
        QToolTip::hideText();
    }
    redraw();
}

void AnalysisIris::Mouse_current_right_released()
{
    detailTip = false;
    if (analysing)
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
    rotateBy(float(ui->AnalysisView->wheelDirection));
}

// ---------------------------------------------------------------------------------------------
// Rotation

void AnalysisIris::rotateBy(float step)
{
    if (analysing || locked)
        return;
    chart.rotation = qBound(-45.0f, chart.rotation + step, 45.0f);
    ui->Angledial->setValue(int(chart.rotation + 45.0f));
}

void AnalysisIris::on_Angledial_valueChanged(int value)
{
    chart.rotation = float(value - 45);
    ui->IrisFilename->setText(
        tr("Delta Angle ( %1 )").arg(QString::number(double(chart.rotation), 'g', QLocale::FloatingPointShortest)));
    shownParameters().rotation = chart.rotation;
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

void AnalysisIris::on_RightIris_clicked()
{
    rightEyeShown = true;
    ui->IrisFilename->setText(QFileInfo(rightImagePath).fileName());
    displayRect = rightDisplayRect;
    loadShownEye();
    calRing(chart.wreath);
    ui->Angledial->setValue(int(chart.rotation + 45.0f));
    drawRightIris();
    displayRightIris();
}

void AnalysisIris::on_LeftIris_clicked()
{
    rightEyeShown = false;
    ui->IrisFilename->setText(QFileInfo(leftImagePath).fileName());
    displayRect = leftDisplayRect;
    loadShownEye();
    calRing(chart.wreath);
    ui->Angledial->setValue(int(chart.rotation + 45.0f));
    drawLeftIris();
    displayLeftIris();
}

void AnalysisIris::on_SetIrisParameters_clicked()
{
    if (!setting) {
        setting = true;
        setStep = 1;
        ui->SetIrisParameters->setText(tr("Cancel set"));
        chart.pupil = chart.wreath = chart.iris = 0;
        chart.rotation = 0.0f;
        chart.centre = QPoint(viewRect.width() / 2, viewRect.height() / 2);
    } else {
        setting = false;
        setStep = 0;
        ui->SetIrisParameters->setText(tr("Set"));
    }
    redraw();
}

void AnalysisIris::on_Autoset_clicked()
{
    autoAnalysis(leftMatrix, rightMatrix);
}

void AnalysisIris::on_StartAnalysis_clicked()
{
    if (!analysing) {
        analysing = true;
        currentResult = resultIrisStruct();
        ui->StartAnalysis->setText(tr("Finish Analysis"));
        ui->Angledial->setEnabled(false);
        mainWindow->EnableButton(false);
        return;
    }
    endAnalysis();
    generateHtmlReport();
    if (!rightResults.isEmpty() || !leftResults.isEmpty()) {
        // The report could not be written and the findings are kept: the analysis stays open, so
        // nothing that resets the page (another page, another client) can discard them unasked, and
        // the next Finish Analysis writes them. Cancel Analysis still discards them after asking.
        analysing = true;
        ui->StartAnalysis->setText(tr("Finish Analysis"));
        ui->Angledial->setEnabled(false);
        return;
    }
    mainWindow->EnableButton(true);
}

void AnalysisIris::on_CancelAnalysis_clicked()
{
    if (!analysing)
        return;
    if (MessageBox::askYesNo(this, tr("Cancel Analysis"), tr("Do you want to cancel analysis?")))
        ResetAnalysis();
}

QString AnalysisIris::colourName(int index)
{
    switch (index) {
    case 1: return tr("Golden Yellow");
    case 2: return tr("Brown");
    case 3: return tr("Deep Brown");
    case 4: return tr("Dark");
    default: return QString();
    }
}

QString AnalysisIris::patternName(int index)
{
    switch (index) {
    case 1: return tr("Lacuna / Crypts");
    case 2: return tr("Pigment Spot");
    case 3: return tr("Pit / Radial Furrow");
    default: return QString();
    }
}

void AnalysisIris::on_NextColor_clicked()
{
    colourIndex = colourIndex < 3 ? colourIndex + 1 : 4;
    ui->IrisColor->setText(colourName(colourIndex));
}

void AnalysisIris::on_PerviousColor_clicked()
{
    colourIndex = colourIndex < 3 ? 1 : colourIndex - 1;
    ui->IrisColor->setText(colourName(colourIndex));
}

void AnalysisIris::on_NextType_clicked()
{
    patternIndex = patternIndex < 2 ? patternIndex + 1 : 3;
    ui->IrisSymptomType->setText(patternName(patternIndex));
}

void AnalysisIris::on_PerviousType_clicked()
{
    patternIndex = patternIndex < 3 ? 1 : patternIndex - 1;
    ui->IrisSymptomType->setText(patternName(patternIndex));
}

void AnalysisIris::on_ShowOrgan_clicked()
{
    organShown = !organShown;
    ui->ShowOrgan->setText(organShown ? tr("Hide Organ") : tr("Show Organ"));
    redraw();
}

void AnalysisIris::on_ShowMap_clicked()
{
    mapShown = !mapShown;
    ui->ShowMap->setText(mapShown ? tr("Hide Map") : tr("Show Map"));
    redraw();
}

void AnalysisIris::on_LockMap_clicked()
{
    locked = !locked;
    ui->LockMap->setText(locked ? tr("Unlock Map") : tr("Lock Map"));
    ui->Angledial->setEnabled(!locked && !analysing);
}

// ---------------------------------------------------------------------------------------------
// Resizing

void AnalysisIris::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    viewRect = QRect(0, 0, ui->AnalysisView->width(), ui->AnalysisView->height());
    updateIris();
    displayRect = rightEyeShown ? rightDisplayRect : leftDisplayRect;
    loadShownEye();
    redraw();
}
