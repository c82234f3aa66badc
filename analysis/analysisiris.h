#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <opencv2/core.hpp>

#include "analysissession.h"
#include "chartgeometry.h"
#include "resultirisstruct.h"

class DbManager;
class MainWindow;
class QPainter;

QT_BEGIN_NAMESPACE
namespace Ui {
class AnalysisIris;
}
QT_END_NAMESPACE

// The analysis page: lays the zone chart over a client's two iris photographs, lets the
// practitioner place, turn and lock it, and while an analysis runs names the zone under the
// pointer and collects the confirmed findings of each eye for the report. The chart's geometry
// and its drawing live in ChartGeometry and ChartRenderer, the interaction state and its rules
// (the four-click placement, drags, rotation, lock, analysing, findings) in AnalysisSession; the
// page holds the photographs, the knowledge-base look-ups and the widgets.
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
    // The finding of a zone for a colour (1 to 4) and a pattern (1 to 3) in a language, without
    // the colour's and pattern's names, which the caller gives in its own language. Empty for an
    // empty table or a pattern outside 1 to 3.
    static resultIrisStruct readFinding(DbManager &db, const QString &table, const QString &language, int colour,
                                        int pattern);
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
    // The English texts of those names (translation context "AnalysisIris"); null outside the range.
    static const char *colourSource(int index);
    static const char *patternSource(int index);

    // The photographs to analyse, handed over by the main window after ResetAll and before SetAll.
    QString rightImagePath;
    QString leftImagePath;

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
    friend class TestAccess;

    Ui::AnalysisIris *ui;
    MainWindow *mainWindow;
    // The interaction state and its rules; the page forwards its events to it.
    AnalysisSession session;

    int clientId = -1;
    QString irisFolderPath;
    QString reportFolderPath;
    QString reportFilePath; // the last report written

    QImage rightImage;
    QImage leftImage;
    QImage rightScaledImage;
    QImage leftScaledImage;
    QImage rightCanvas;
    QImage leftCanvas;
    // The canvas shown before the current one, painted on next (see takeUnsharedCanvas).
    QImage rightSpareCanvas;
    QImage leftSpareCanvas;
    // The photographs as the detector sees them: owned copies made when the photographs loaded.
    cv::Mat rightMatrix;
    cv::Mat leftMatrix;

    QRect viewRect;   // (0, 0) to the view's size
    QPoint cursorPos; // global pointer position at the last move: where tool tips appear
    QString locationName;
    QString organPicturePath;
    QString toolTipText;

    void redraw();
    void loadPhotograph(const QString &path, QImage &image, int &width, cv::Mat &matrix);
    void scaleEye(const QImage &image, QImage &scaled, QImage &canvas, QRect &rect);
    void clearImages();
    static void takeUnsharedCanvas(QImage &canvas, QImage &spare);
    void rotateBy(float step);
    void showEye(bool rightEye);
    void showSetButton();
    void showDial();
    void offerFinding();
};
