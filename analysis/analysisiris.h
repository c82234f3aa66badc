#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <opencv2/core.hpp>

#include "chartgeometry.h"
#include "chartrenderer.h"
#include "clientreportdatastruct.h"
#include "resultirisstruct.h"

class MainWindow;
class QPainter;

QT_BEGIN_NAMESPACE
namespace Ui {
class AnalysisIris;
}
QT_END_NAMESPACE

// An OpenCV matrix over a photograph, for the automatic chart placement.
cv::Mat QImageToCvMat(const QImage &image, bool clone);

// The analysis page: lays the zone chart over a client's two iris photographs, lets the
// practitioner place, turn and lock it, and while an analysis runs names the zone under the
// pointer and collects the confirmed findings of each eye for the report. The chart's geometry
// and its drawing live in ChartGeometry and ChartRenderer; the page holds the state and the
// mouse modes (placing by four clicks, dragging, analysing).
class AnalysisIris : public QWidget
{
    Q_OBJECT

public:
    explicit AnalysisIris(MainWindow *parent);
    ~AnalysisIris() override;

    void SetAll(int id);
    void ResetAll();
    void ResetAnalysis();

    void updateIris();
    void displayRightIris();
    void displayLeftIris();
    void drawRightIris();
    void drawLeftIris();
    void showToolTips();

    // Chart geometry of the eye on display, with the working parameters.
    int checkRing(int radius) const;
    int checkLocation(int ring, double angle) const;
    QString findLocation(int radius, double angle, QString &organPicture, const QString &language);
    void initialRing();
    void calRing(int wreathRadius);
    static QPoint ToPoint(QPoint centre, float angle, int radius);

    // Drawing, onto the painter of the canvas of the eye on display.
    void drawSomething(QPainter &painter);
    void drawCustomMap(QPainter &painter, QPoint centre, int pupilRadius, int wreathRadius, int irisRadius,
                       float rotation, const QColor &pupilColour, const QColor &wreathColour, const QColor &irisColour);
    void drawClock(QPainter &painter, QPoint centre, int irisRadius, float rotation, const QColor &colour);
    void drawCross_s(QPainter &painter, QPoint point, float rotation, const QColor &colour);

    // Knowledge-base look-ups of a zone table in a language.
    resultIrisStruct readResult(const QString &table, const QString &language);
    QString returnOrganPicture(const QString &table, const QString &language);
    QString returnLocation(const QString &table, const QString &language);

    void generateHtmlReport();
    void autoAnalysis(cv::Mat &left, cv::Mat &right);
    // The status line after Auto: the confidence of each eye it placed, and for each eye it left
    // as it was the sentence that says so.
    static QString autoStatus(bool rightTried, bool rightApplied, double rightConfidence, bool leftTried,
                              bool leftApplied, double leftConfidence);
    // The classic detector of one photograph; leaves the outputs unchanged when it gives up.
    static void findCenter(cv::Mat &image, cv::Point_<float> &centre, int &pupilRadius, int &irisRadius,
                           int &wreathRadius);

    // The tool tip's rich text for a location, by the detail and organ switches.
    QString toolTipMarkup() const;
    static QString colourName(int index);
    static QString patternName(int index);

    Ui::AnalysisIris *ui;
    MainWindow *mainWindow;

    int clientId = -1;
    QString irisFolderPath;
    QString reportFolderPath;
    QString reportFilePath;
    QString rightImagePath;
    QString leftImagePath;

    bool rightEyeShown = true;
    QImage rightImage;
    QImage leftImage;
    QImage rightScaledImage;
    QImage leftScaledImage;
    QImage rightCanvas;
    QImage leftCanvas;
    // The photographs as OpenCV sees them; they may share the pixels of the images above, so they
    // are emptied whenever those are released.
    cv::Mat rightMatrix;
    cv::Mat leftMatrix;

    QRect viewRect;
    QRect rightDisplayRect;
    QRect leftDisplayRect;
    QRect displayRect;
    int rightImageWidth = 0;
    int leftImageWidth = 0;

    QPoint pointer;
    QPoint grabOffset;
    QPoint cursorPos;

    ChartWorking chart;
    ChartParameters rightParameters;
    ChartParameters leftParameters;
    ChartGeometry geometry;

    bool setting = false;
    int setStep = 0;
    bool centreGrabbed = false;
    bool pupilGrabbed = false;
    bool wreathGrabbed = false;
    bool irisGrabbed = false;
    bool analysing = false;
    bool locked = false;
    bool mapShown = false;
    bool organShown = false;
    bool detailTip = false;
    int colourIndex = 1;
    int patternIndex = 1;

    resultIrisStruct currentResult;
    QString locationName;
    QString organPicturePath;
    QString toolTipText;
    clientReportDataStruct reportData;
    QList<resultIrisStruct> rightResults;
    QList<resultIrisStruct> leftResults;

    // Outputs of the last automatic placement per eye, in full-size pixels.
    cv::Point2f rightDetectedCentre;
    cv::Point2f leftDetectedCentre;
    int rightDetectedPupil = 0;
    int rightDetectedIris = 0;
    int rightDetectedWreath = 0;
    int leftDetectedPupil = 0;
    int leftDetectedIris = 0;
    int leftDetectedWreath = 0;
    // How sure the last Auto was of each eye (0 … 1), -1 for an eye it had no photograph of.
    double rightAutoConfidence = -1;
    double leftAutoConfidence = -1;
    // The wreath lies this far from the pupil edge towards the iris edge.
    double wreathRatio = 1.0 / 3.0;

public slots:
    void Mouse_current_pos();
    void Mouse_current_right_pressed();
    void Mouse_current_left_pressed();
    void Mouse_current_right_released();
    void Mouse_current_left_released();
    void Mouse_current_enter();
    void Mouse_current_left();
    void Mouse_current_wheel();
    void mouseMoveEvent(QMouseEvent *event) override;
    bool event(QEvent *ev) override;
    void on_RightIris_clicked();
    void on_LeftIris_clicked();
    void on_SetIrisParameters_clicked();
    void on_Autoset_clicked();
    void on_StartAnalysis_clicked();
    void on_PerviousColor_clicked();
    void on_NextColor_clicked();
    void on_PerviousType_clicked();
    void on_NextType_clicked();
    void on_ShowOrgan_clicked();
    void on_ShowMap_clicked();
    void on_Angledial_valueChanged(int value);
    void on_LockMap_clicked();
    void on_CancelAnalysis_clicked();
    void on_RotateUp_clicked();
    void on_RotateDown_clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The canvas shown before the current one, painted on next (see takeUnsharedCanvas).
    QImage rightSpareCanvas;
    QImage leftSpareCanvas;

    ChartParameters &shownParameters();
    double shownScale() const;
    double scaleOf(bool rightEye) const;
    ChartOverlay overlay() const;
    void redraw();
    void loadShownEye();
    void loadPhotograph(const QString &path, QImage &image, int &width, cv::Mat &matrix);
    void scaleEye(const QImage &image, QImage &scaled, QImage &canvas, QRect &rect);
    void clearImages();
    static void takeUnsharedCanvas(QImage &canvas, QImage &spare);
    void rotateBy(float step);
    void endAnalysis();

    // Mouse modes.
    void stepSetProcedure();
    void stepSetProcedureBack();
    void offerFinding();
    void grabAtPointer();
    void dragToPointer();
    void releaseDrags();
};
