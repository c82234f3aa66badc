// Times a report with 100 findings per eye: generating it against writing the same bytes with one
// QFile write; loading it into the report page against QTextDocument::setHtml of the same text
// alone; exporting it to PDF. Prints medians in milliseconds.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextStream>

#include <algorithm>
#include <unistd.h>

#include "dbmanager.h"
#include "filestore.h"
#include "mainwindow.h"
#include "reportdialog.h"
#include "reportgenerator.h"
#include "benchsupport.h"

namespace {

// Texts of the length the knowledge base gives a finding.
QList<resultIrisStruct> findings(const QString &eye)
{
    // Each eye gets 100 findings numbered from 1. The location contains an ampersand and the
    // symptom contains angle brackets, characters that have a meaning in HTML.
    QList<resultIrisStruct> list;
    for (int i = 1; i <= 100; ++i) {
        resultIrisStruct f;
        f.location = eye + QStringLiteral(" zone %1: stomach & duodenum").arg(i);
        f.colour = QStringLiteral("Deep Brown");
        f.pattern = QStringLiteral("Pigment Spot");
        f.symptom = QStringLiteral("Sluggish digestion with a tendency to acidity; bloating after meals and a "
                                   "feeling of fullness that lasts long after eating <%1>.").arg(i);
        f.precautions = QStringLiteral("Avoid large late meals, strong coffee and alcohol; eat slowly and chew "
                                       "well. Keep regular meal times.");
        f.healthAdvice = QStringLiteral("Warm, cooked food; bitter greens before meals; a short walk after eating.");
        // Only every third finding (i = 3, 6, …, 99) carries further advice, so 33 of the 100 have
        // it.
        f.furtherAdvice = i % 3 ? QString() : QStringLiteral("See a physician when the complaints persist.");
        list << f;
    }
    return list;
}

} // namespace

// Builds a client with two photographs and 100 findings per eye, then times report generation
// against plain writes and against FileStore::writeNewFile, and repeats generation on /dev/shm
// when that is available. It then times loading the report into the page against setHtml alone,
// and times PDF export. Returns 1 when a report is not written.
int main(int argc, char **argv)
{
    // Everything is set before QApplication is built, with Documents created beforehand inside the
    // temporary home.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QDir(home.path()).mkpath(QStringLiteral("Documents"));
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int runs = 15;

    MainWindow window;
    window.show();
    const QString dataRoot = window.dataRootPath;

    clientStruct client;
    // The client folder and the report folder are both derived from this id through FileStore.
    client.clientid = 42;
    client.name = QStringLiteral("Mei Chan");
    client.gender = 1;
    client.clientreference = QStringLiteral("MC-7");
    const QString folder = FileStore::clientFolderPath(dataRoot, client.clientid);
    QDir(folder).mkpath(QStringLiteral("iris"));
    QDir(folder).mkpath(QStringLiteral("report"));
    QImage photo(1280, 960, QImage::Format_RGB32);
    photo.fill(QColor(120, 90, 60));
    const QString right = folder + QStringLiteral("/iris/R20260304050000.jpg");
    const QString left = folder + QStringLiteral("/iris/L20260304050001.jpg");
    // Both photographs are the same flat-coloured 1280 x 960 image, saved in the format given by
    // the .jpg suffix.
    photo.save(right);
    photo.save(left);
    const QList<resultIrisStruct> rightFindings = findings(QStringLiteral("Right"));
    const QList<resultIrisStruct> leftFindings = findings(QStringLiteral("Left"));
    const QString reportFolder = FileStore::reportFolderPath(dataRoot, client.clientid);
    const QString plainFolder = home.path() + QStringLiteral("/plain");
    QDir().mkpath(plainFolder);

    // Generation: header, writing beside the final name, on the disk, published.
    QList<double> generate, plainWrite, plainWriteSynced, safeWrite;
    QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    QString reportPath;
    for (int run = 0; run < runs; ++run) {
        // Moving the time forward one second per run means the generator never gets the same time
        // twice.
        when = when.addSecs(1);
        QElapsedTimer timer;
        timer.start();
        const ReportGenerator::Result result =
            ReportGenerator::generate(dataRoot, client, 40, right, left, rightFindings, leftFindings, when);
        generate << Bench::elapsedMs(timer);
        // The benchmark stops at the first failed generation and prints its error.
        if (!result.written) {
            out << "report not written: " << result.error << "\n";
            return 1;
        }
        // The last report's path is kept, and its bytes are reused for every baseline write and
        // load.
        reportPath = result.path;
    }
    QFile generated(reportPath);
    generated.open(QIODevice::ReadOnly);
    const QByteArray bytes = generated.readAll();
    generated.close();
    for (int run = 0; run < runs; ++run) {
        // Every run writes twice, first without fsync and then with it, to names such as
        // "3-0.html" and "3-1.html", because QIODevice::NewOnly fails on an existing file.
        for (bool synced : {false, true}) {
            QFile file(plainFolder + QStringLiteral("/%1-%2.html").arg(run).arg(synced));
            QElapsedTimer timer;
            timer.start();
            file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
            file.write(bytes);
            file.flush();
            if (synced)
                ::fsync(file.handle());
            file.close();
            (synced ? plainWriteSynced : plainWrite) << Bench::elapsedMs(timer);
        }
        // The same bytes written the way a report is: beside the name, on the disk, then published.
        QElapsedTimer timer;
        timer.start();
        // The target name differs from the plain writes' names, so none of them collide.
        FileStore::writeNewFile(plainFolder + QStringLiteral("/%1-safe.html").arg(run), bytes);
        safeWrite << Bench::elapsedMs(timer);
    }

    // The same two on a memory file system, where reaching the disk costs nothing: what is left is
    // the work of generating the report itself.
    QList<double> generateInMemory, plainWriteInMemory;
    QTemporaryDir memory(QStringLiteral("/dev/shm/bench_reports-XXXXXX"));
    // If /dev/shm cannot be used, this whole section and its output line are skipped.
    const bool haveMemory = memory.isValid();
    if (haveMemory) {
        const QString memoryRoot = memory.path();
        // The memory root has no client folder, so the client folder name and its report folder
        // are created first.
        QDir(memoryRoot).mkpath(FileStore::clientFolderName(client.clientid) + QStringLiteral("/report"));
        for (int run = 0; run < runs; ++run) {
            when = when.addSecs(1);
            QElapsedTimer timer;
            timer.start();
            // The result is not checked here; these runs only supply the in-memory timing.
            ReportGenerator::generate(memoryRoot, client, 40, right, left, rightFindings, leftFindings, when);
            generateInMemory << Bench::elapsedMs(timer);

            // The file object is built before the timer starts, so only the open, the write and
            // the close are measured.
            QFile file(memoryRoot + QStringLiteral("/plain%1.html").arg(run));
            timer.start();
            file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
            file.write(bytes);
            file.close();
            plainWriteInMemory << Bench::elapsedMs(timer);
        }
    }

    // Loading into the report page, against the rich-text engine's parse alone.
    ReportDialog *page = window.reportDialog;
    window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->setCurrentWidget(page);
    // The page is made current and its pending events are run, so the first timed load finds it
    // already laid out.
    app.processEvents();
    const QString text = QString::fromUtf8(bytes);
    auto *pageEditor = page->findChild<QTextEdit *>(QStringLiteral("ReportTextEdit"));
    QTextEdit bareEditor;
    // Giving the bare editor the page editor's size means the text is laid out at the same width.
    bareEditor.resize(pageEditor->size());
    bareEditor.show();
    QList<double> load, loadShown, setHtml, editorSetHtml;
    for (int run = 0; run < runs; ++run) {
        page->currentFile = reportPath;
        QElapsedTimer timer;
        timer.start();
        // The load is timed up to LoadReport's return; the same timer then keeps running through
        // the events and the repaint, so loadShown includes load.
        page->LoadReport();
        load << Bench::elapsedMs(timer);
        // Whatever the load left to the event loop is waited for too, up to the painted page.
        app.processEvents();
        pageEditor->viewport()->repaint();
        loadShown << Bench::elapsedMs(timer);

        // A new document every run, so each parse starts from an empty document.
        QTextDocument document;
        timer.start();
        document.setHtml(text);
        setHtml << Bench::elapsedMs(timer);

        // What any view pays to show it: a bare, shown editor of the page's editor's size.
        timer.start();
        bareEditor.setHtml(text);
        editorSetHtml << Bench::elapsedMs(timer);
        app.processEvents();
    }

    // Export of the shown report.
    QList<double> pdf;
    qint64 pdfSize = 0;
    // Export gets five runs, and only the size of the last PDF is reported.
    for (int run = 0; run < 5; ++run) {
        const QString target = home.path() + QStringLiteral("/export%1.pdf").arg(run);
        QElapsedTimer timer;
        timer.start();
        page->exportPdf(target);
        pdf << Bench::elapsedMs(timer);
        pdfSize = QFileInfo(target).size();
    }

    out << "report: 100 findings per eye, " << bytes.size() << " bytes; runs: " << runs << "\n";
    out << "generation (header, write beside, fsync, publish) median ms: " << Bench::median(generate) << "\n";
    out << "  one QFile write of the same bytes, median ms: " << Bench::median(plainWrite)
        << "  (ratio " << Bench::median(generate) / Bench::median(plainWrite) << ")\n";
    out << "  the same with fsync, median ms: " << Bench::median(plainWriteSynced)
        << "  (ratio " << Bench::median(generate) / Bench::median(plainWriteSynced) << ")\n";
    out << "  the same bytes through FileStore::writeNewFile (beside, fsync, publish), median ms: "
        << Bench::median(safeWrite) << "  (ratio " << Bench::median(generate) / Bench::median(safeWrite) << ")\n";
    if (haveMemory)
        out << "on /dev/shm: generation median ms: " << Bench::median(generateInMemory) << ", one QFile write: "
            << Bench::median(plainWriteInMemory) << "  (ratio " << Bench::median(generateInMemory) / Bench::median(plainWriteInMemory)
            << ")\n";
    out << "loading into the report page (read, setHtml, 12 pt, cursor) median ms: " << Bench::median(load) << "\n";
    out << "  loading and showing (the events that follow, the painted editor), median ms: " << Bench::median(loadShown)
        << "\n";
    out << "  QTextDocument::setHtml of the same text alone, median ms: " << Bench::median(setHtml)
        << "  (ratio " << Bench::median(load) / Bench::median(setHtml) << ")\n";
    out << "  QTextEdit::setHtml of the same text in a shown editor (parse and layout), median ms: "
        << Bench::median(editorSetHtml) << "  (ratio " << Bench::median(load) / Bench::median(editorSetHtml) << ")\n";
    out << "  ratio of loading and showing to setHtml alone: " << Bench::median(loadShown) / Bench::median(setHtml) << "\n";
    out << "PDF export (A4) median ms: " << Bench::median(pdf) << " (" << pdfSize << " bytes)\n";
    return 0;
}
