#pragma once

#include "analysisiris.h"
#include "mainwindow.h"

class SnapshotScheduler;

// The one door through which tests reach what the main window and the analysis page keep to
// themselves. What the pages share stays public on the classes; only state no other class has any
// business with is reached here.
class TestAccess
{
public:
    static SnapshotScheduler &snapshotScheduler(MainWindow &window) { return window.snapshotScheduler; }

    // The analysis page's interaction state, and what the page itself holds.
    static AnalysisSession &session(AnalysisIris &page) { return page.session; }
    static Ui::AnalysisIris *ui(AnalysisIris &page) { return page.ui; }
    static QImage &rightImage(AnalysisIris &page) { return page.rightImage; }
    static QImage &rightScaledImage(AnalysisIris &page) { return page.rightScaledImage; }
    static QImage &rightCanvas(AnalysisIris &page) { return page.rightCanvas; }
    static QImage &leftCanvas(AnalysisIris &page) { return page.leftCanvas; }
    static cv::Mat &rightMatrix(AnalysisIris &page) { return page.rightMatrix; }
    static QRect &viewRect(AnalysisIris &page) { return page.viewRect; }
    static QPoint &cursorPos(AnalysisIris &page) { return page.cursorPos; }
    static QString &locationName(AnalysisIris &page) { return page.locationName; }
    static QString &organPicturePath(AnalysisIris &page) { return page.organPicturePath; }
    static QString &toolTipText(AnalysisIris &page) { return page.toolTipText; }
    static QString &reportFilePath(AnalysisIris &page) { return page.reportFilePath; }
};
