// Times what the analysis page does on every pointer move over a 2592 x 1944 photograph shown in a
// 1920 x 1080 view with the chart on: repainting the canvas (photograph and chart) and showing it,
// against drawing the scaled photograph alone into the canvas, in the same run. Also times the
// tool-tip look-up of one zone (the finding's five knowledge-base queries, picture and name).
// Prints medians in microseconds.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QResizeEvent>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

#include "analysisiris.h"
#include "analysisviewlabel.h"
#include "chartrenderer.h"
#include "filestore.h"
#include "irisrenderer.h"
#include "mainwindow.h"
#include "testaccess.h"
#include "ui_mainwindow.h"

namespace {

double medianMicros(int rounds, const std::function<void()> &work)
{
    QList<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.append(double(t.nsecsElapsed()) / 1000.0);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // The program keeps its data in the documents folder: give it a throw-away home.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_DOCUMENTS_DIR");
    QDir(home.path()).mkpath(QStringLiteral("Documents"));

    QApplication app(argc, argv);
    QTextStream out(stdout);
    MainWindow window;
    AnalysisIris *page = window.analysisIris;
    AnalysisViewLabel *view = page->findChild<AnalysisViewLabel *>(QStringLiteral("AnalysisView"));
    view->setFixedSize(1920, 1080);
    window.resize(2400, 1400);
    window.show();
    window.ui->stackedWidget->setCurrentWidget(page);
    QApplication::processEvents();

    // A client folder with one photograph of the camera's full size.
    const int clientId = 1;
    QDir().mkpath(FileStore::irisFolderPath(window.dataRootPath, clientId));
    QDir().mkpath(FileStore::reportFolderPath(window.dataRootPath, clientId));
    IrisRenderer renderer(QSize(1296, 972), 5);
    renderer.setCentre(QPointF(648, 486));
    renderer.setPupilRadius(110);
    renderer.setIrisRadius(400);
    const QString photo = FileStore::irisFolderPath(window.dataRootPath, clientId) + QStringLiteral("/R1.jpg");
    renderer.render().scaled(2592, 1944, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(photo, "JPG", 92);

    page->ResetAll();
    page->rightImagePath = photo;
    page->SetAll(clientId);
    // The view rectangle follows the view at the page's next resize.
    QResizeEvent resize(page->size(), page->size());
    QApplication::sendEvent(page, &resize);
    out << "view " << view->width() << " x " << view->height() << ", canvas " << TestAccess::rightCanvas(*page).width() << " x "
        << TestAccess::rightCanvas(*page).height() << "\n";

    AnalysisSession &session = TestAccess::session(*page);
    const QRect shown = session.displayRect;
    session.chart.centre = QPoint(shown.width() / 2, shown.height() / 2);
    session.chart.pupil = 150;
    session.chart.wreath = 260;
    session.chart.iris = 520;
    session.chart.rotation = 7.0f;
    page->on_ShowMap_clicked();
    QCursor::setPos(view->mapToGlobal(shown.topLeft() + QPoint(700, 400)));

    // The machine may be busy: the variants run interleaved, round by round, so that they see the
    // same load, and the medians are compared.
    // The baseline paints into a canvas of its own, as the page's canvas is shared with the view.
    QImage canvas(TestAccess::rightCanvas(*page).size(), TestAccess::rightCanvas(*page).format());
    const QImage &scaled = TestAccess::rightScaledImage(*page);
    const QList<QPair<const char *, std::function<void()>>> variants{
        {"photograph alone into the canvas", [&] {
             QPainter p(&canvas);
             p.drawImage(0, 0, scaled);
         }},
        {"chart alone", [&] {
             QPainter p(&canvas);
             page->drawSomething(p);
         }},
        {"canvas repaint (photograph and chart)", [&] { page->drawRightIris(); }},
        {"view painting the pixmap", [&] { view->repaint(); }},
        {"pointer move (repaint, overlay, show)", [&] { page->Mouse_current_pos(); }},
        {"pointer move with the view painted", [&] {
             page->Mouse_current_pos();
             view->repaint();
         }},
    };
    QList<QList<double>> times(variants.size());
    for (int round = 0; round < 150; ++round) {
        for (int v = 0; v < variants.size(); ++v) {
            QElapsedTimer t;
            t.start();
            variants[v].second();
            times[v].append(double(t.nsecsElapsed()) / 1000.0);
        }
    }
    QList<double> medians;
    for (QList<double> &list : times) {
        std::sort(list.begin(), list.end());
        medians.append(list[list.size() / 2]);
    }
    for (int v = 0; v < variants.size(); ++v) {
        out << QString::fromLatin1(variants[v].first).leftJustified(42) << QString::number(medians[v], 'f', 0)
            << " us";
        if (v >= 4)
            out << "  (" << QString::number(medians[v] / medians[0], 'f', 2) << " x the photograph alone)";
        out << "\n";
    }

    // Tool-tip look-up: ring 5 of the right eye, warm.
    QString picture;
    const int radius = (ChartGeometry::radii(150, 260, 520).ring5 + ChartGeometry::radii(150, 260, 520).ring6) / 2;
    page->findLocation(radius, 100.0, picture, window.languageName);
    const double lookup = medianMicros(2000, [&] { page->findLocation(radius, 100.0, picture, window.languageName); });
    const double finding = medianMicros(2000, [&] { page->readResult(QStringLiteral("Location40"), window.languageName); });
    out << QStringLiteral("tool-tip look-up (finding, picture, name)").leftJustified(42)
        << QString::number(lookup, 'f', 1) << " us  (" << page->returnLocation(QStringLiteral("Location40"), window.languageName)
        << ", " << picture << ")\n";
    out << QStringLiteral("the finding alone (five queries)").leftJustified(42) << QString::number(finding, 'f', 1)
        << " us\n";
    return 0;
}
