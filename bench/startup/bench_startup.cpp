// Process start-up to an idle main window, offscreen: a first start (empty data root), a second
// start (everything already there), and a bare QApplication with an empty QMainWindow as yardstick.
// Each sample is a whole child process, from launch until it has shown its window, drained its
// event queue and exited.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

#include "mainwindow.h"
#include "benchsupport.h"

namespace {

int runChild(int argc, char *argv[], bool bare)
{
    QApplication app(argc, argv);
    QMainWindow *window = bare ? new QMainWindow : new MainWindow;
    window->show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    const int code = app.exec();
    delete window;
    return code;
}

double launch(const QString &mode, const QString &home)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home);
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    child.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), mode});
    child.waitForFinished(60000);
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "--child")
        return runChild(argc, argv, QByteArray(argv[2]) == "bare");

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 15;
    QList<double> bare, first, second;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir home;
        bare << launch(QStringLiteral("bare"), home.path());
        first << launch(QStringLiteral("app"), home.path());
        second << launch(QStringLiteral("app"), home.path());
    }
    QTextStream out(stdout);
    const double b = Bench::median(bare), f = Bench::median(first), s = Bench::median(second);
    out << "runs: " << runs << "\n";
    out << "bare QMainWindow   median " << b << " ms\n";
    out << "first start        median " << f << " ms  (" << f / b << "x bare)\n";
    out << "second start       median " << s << " ms  (" << s / b << "x bare)\n";
    return 0;
}
