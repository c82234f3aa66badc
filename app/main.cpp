/*
 * Sets DPI rounding, loads the embedded resources and desktop identity, then centres, titles and
 * shows the main window and runs the event loop.
 */
#include <QApplication>
#include <QScreen>

#include "desktopintegration.h"
#include "mainwindow.h"

int main(int argc, char *argv[])
{
    // The rounding policy must be set before QApplication exists.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    Q_INIT_RESOURCE(OculoraIridologySuitQ);

    QApplication app(argc, argv);
    DesktopIntegration::apply();
    MainWindow window;

    // Deliberately without the available area's origin: the window lands where it always has.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // A 1920×1040 available area and a 1000×700 window give the position (460, 170).
    window.move((available.width() - window.geometry().width()) / 2,
                (available.height() - window.geometry().height()) / 2);

    window.setWindowTitle(QStringLiteral("Oculora Iridology Suit ") + QStringLiteral("V1.1.0"));
    window.show();
    return app.exec();
}
