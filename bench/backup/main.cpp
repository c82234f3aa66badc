// Whole-practice archive and restore of a practice of 50 clients with 10 photographs of 500 KB
// each, against copying the same data root with `cp -r` in the same run (and `cp -r` followed by
// `sync`, since the archive and the restore flush what they write before they finish). Prints
// the medians.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <sys/resource.h>

#include "practicearchivereader.h"
#include "practicearchivewriter.h"
#include "practicefixture.h"
#include "practicerestore.h"
#include "testsupport.h"
#include "benchsupport.h"

namespace {

// Processor time (user + system) of this process or of its finished children, in ms: on a shared
// machine it says what a step costs even when the wall clock is disturbed by others.
double cpuMs(int who)
{
    struct rusage usage;
    ::getrusage(who, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

double run(const QString &program, const QStringList &arguments)
{
    QElapsedTimer timer;
    timer.start();
    if (QProcess::execute(program, arguments) != 0)
        qFatal("%s failed", qPrintable(program));
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 5;
    TestHome home;
    const QString root = home.dataRoot();
    PracticeFixture::build(root, {50, 10, 500 * 1024, true});
    const QString zip = home.home() + QStringLiteral("/practice.zip");
    const QString copy = home.home() + QStringLiteral("/copy");

    QList<double> copyTimes, copySyncTimes, archiveTimes, restoreTimes;
    QList<double> copyCpu, archiveCpu, restoreCpu;
    qint64 zipSize = 0;
    for (int i = 0; i < runs; ++i) {
        double cpu = cpuMs(RUSAGE_CHILDREN);
        copyTimes << run(QStringLiteral("cp"), {QStringLiteral("-r"), root, copy});
        copyCpu << cpuMs(RUSAGE_CHILDREN) - cpu;
        QDir(copy).removeRecursively();
        copySyncTimes << run(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("cp -r \"$0\" \"$1\" && sync"), root, copy});
        QDir(copy).removeRecursively();

        QFile::remove(zip);
        QElapsedTimer timer;
        timer.start();
        cpu = cpuMs(RUSAGE_SELF);
        PracticeArchiveWriter writer(root);
        if (!writer.write(zip))
            qFatal("archive: %s", qPrintable(writer.errorString()));
        archiveTimes << timer.nsecsElapsed() / 1e6;
        archiveCpu << cpuMs(RUSAGE_SELF) - cpu;
        zipSize = QFileInfo(zip).size();

        timer.restart();
        cpu = cpuMs(RUSAGE_SELF);
        PracticeArchiveReader reader(zip);
        PracticeRestore restore(root);
        if (!reader.inspect() || !restore.unpack(reader) || !restore.commit())
            qFatal("restore: %s %s", qPrintable(reader.errorString()), qPrintable(restore.errorString()));
        restoreTimes << timer.nsecsElapsed() / 1e6;
        restoreCpu << cpuMs(RUSAGE_SELF) - cpu;
        QDir(restore.asidePath()).removeRecursively();
    }

    QTextStream out(stdout);
    const double c = Bench::median(copyTimes), cs = Bench::median(copySyncTimes), a = Bench::median(archiveTimes), r = Bench::median(restoreTimes);
    out << "practice: 50 clients x 10 photographs of 500 KB; archive " << zipSize / (1024 * 1024) << " MiB; runs: " << runs << "\n";
    out << "cp -r              median " << c << " ms  (processor " << Bench::median(copyCpu) << " ms)\n";
    out << "cp -r && sync      median " << cs << " ms\n";
    out << "archive            median " << a << " ms  (" << a / c << "x cp -r, " << a / cs << "x cp -r && sync; processor "
        << Bench::median(archiveCpu) << " ms)\n";
    out << "restore            median " << r << " ms  (" << r / c << "x cp -r, " << r / cs << "x cp -r && sync; processor "
        << Bench::median(restoreCpu) << " ms)\n";
    return 0;
}
