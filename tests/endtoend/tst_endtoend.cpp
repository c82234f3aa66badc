/*
 * Runs one whole consultation through the main window's widgets: login, a new client typed on the
 * client page, two synthetic iris photographs imported and chosen, the chart placed and one
 * finding confirmed on each eye, then the generated report edited, saved and exported to PDF.
 * IrisRenderer draws the photographs with a known centre and pupil and iris radii, and the wreath
 * radius is read back from it, so the chart clicks land on the drawn edges. Photograph coordinates
 * become view coordinates through the session's displayRect and a scale of display width over
 * photograph width. The PDF is read with the external pdftotext and pdfimages tools; only
 * pdftotext is checked for up front.
 */
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>

#include "analysisiris.h"
#include "analysisviewlabel.h"
#include "chartgeometry.h"
#include "filestore.h"
#include "irisrenderer.h"
#include "mainwindow.h"
#include "reportdialog.h"
#include "testaccess.h"
#include "testsupport.h"

// A whole consultation as a practitioner goes through it, from the login to the PDF handed to
// the client, through the widgets only.
class TestEndToEnd : public MainWindowTestCase
{
    Q_OBJECT

    // The synthetic photographs: drawn at this size with a known pupil and iris, so that the
    // chart can be placed on the drawn edges.
    static constexpr int photoWidth = 1280;
    // Together with photoWidth this is the renderer's canvas. It is also the image size that the
    // final check expects to find twice in the PDF.
    static constexpr int photoHeight = 960;

    // A photograph's geometry in photograph pixels plus the renderer seed. wreath stays 0 until
    // renderPhotograph fills it in from the renderer.
    struct Eye
    {
        QPointF centre;
        double pupil;
        double iris;
        quint32 seed;
        double wreath = 0.0;
    };

    QPushButton *button(const char *name) const { return w<QPushButton>(name); }
    AnalysisIris *analysis() const { return window->analysisIris; }
    // Reaches the analysis page's internal session through TestAccess, for the chart, results and
    // display rectangle.
    AnalysisSession &session() const { return TestAccess::session(*analysis()); }
    AnalysisViewLabel *view() const { return w<AnalysisViewLabel>("AnalysisView"); }

    // Returns an empty array when the file cannot be opened. A missing file therefore compares
    // unequal to real content, but equal to another missing file.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // An iris photograph in a folder outside the practice, as a practitioner brings one from
    // another camera.
    QString renderPhotograph(const QString &name, Eye &eye)
    {
        // The Eye is taken by non-const reference because its wreath radius is written back after
        // the renderer is configured.
        IrisRenderer renderer(QSize(photoWidth, photoHeight), eye.seed);
        renderer.setCentre(eye.centre);
        renderer.setPupilRadius(eye.pupil);
        renderer.setIrisRadius(eye.iris);
        eye.wreath = renderer.wreathRadius();
        const QString folder = home->home() + QStringLiteral("/camera");
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + name;
        // Saved as JPEG at quality 92. A failed write aborts the run, because nothing after it
        // could work.
        if (!renderer.render().save(path, "JPG", 92))
            qFatal("photograph not written");
        return path;
    }

    // The side is chosen first. The file answer is queued before Select is clicked, so the file
    // dialog opened by that click receives it. The titles of the last boxes prove that both the
    // choice and the import went through.
    void importPhotograph(const QString &path, bool right)
    {
        w<QRadioButton>(right ? "RightRadioButton" : "LeftRadioButton")->click();
        answerer->answerFile(path);
        button("SelectIrisImage")->click();
        QCOMPARE(answerer->last().title, QStringLiteral("Select Iris Image file"));
        button("ConfirmIrisImage")->click();
        QCOMPARE(answerer->last().title, QStringLiteral("Import Image"));
        QVERIFY2(answerer->last().text.endsWith(QStringLiteral(" was imported successfully.")),
                 qPrintable(answerer->last().text));
    }

    // A real click on the list entry, where the practitioner sees it.
    static void clickEntry(QListWidget *list, int row)
    {
        QListWidgetItem *item = list->item(row);
        QVERIFY(item);
        // Scrolling first keeps visualItemRect inside the viewport, so the click lands on the item
        // itself.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }

    // Pointer moves and clicks on the analysis view, at a point of the displayed photograph.
    void moveTo(QPoint display)
    {
        // Adds displayRect's top-left to turn a point of the displayed photograph into a
        // view-local point. The global cursor is moved too, and QTRY_COMPARE waits until the
        // analysis page has recorded that global position.
        const QPoint local = session().displayRect.topLeft() + display;
        QCursor::setPos(view()->mapToGlobal(local));
        QTest::mouseMove(view(), local);
        QTRY_COMPARE(TestAccess::cursorPos(*analysis()), view()->mapToGlobal(local));
    }

    void clickAt(QPoint display)
    {
        moveTo(display);
        // Press and release use the cursor's actual position, mapped back into the view, rather
        // than the requested point.
        const QPoint local = view()->mapFromGlobal(QCursor::pos());
        QTest::mousePress(view(), Qt::LeftButton, {}, local);
        QTest::mouseRelease(view(), Qt::LeftButton, {}, local);
    }

    // The four clicks of Set on the drawn edges of the photograph: centre, pupil edge, wreath,
    // iris edge.
    void placeChart(const Eye &eye)
    {
        // For example, a display width of 640 gives s = 0.5. The right eye's centre (640, 480) is
        // then clicked at (320, 240), and its pupil edge 55 display pixels to the right of it.
        const double s = double(session().displayRect.width()) / photoWidth;
        const QPoint centre = (eye.centre * s).toPoint();
        button("SetIrisParameters")->click();
        QCOMPARE(button("SetIrisParameters")->text(), QStringLiteral("Cancel set"));
        clickAt(centre);
        clickAt(centre + QPoint(qRound(eye.pupil * s), 0));
        // The wreath is clicked straight above the centre (negative y) and the iris edge to its
        // left, so each click lies on a different drawn edge.
        clickAt(centre + QPoint(0, -qRound(eye.wreath * s)));
        clickAt(centre - QPoint(qRound(eye.iris * s), 0));
        // After the fourth click the button reads Set again and the session has left setting mode.
        QCOMPARE(button("SetIrisParameters")->text(), QStringLiteral("Set"));
        QVERIFY(!session().setting);
    }

    // Rests the pointer on a ring of the chart at an angle until the tool tip names the zone,
    // then clicks and confirms the finding; returns the zone's name.
    QString confirmFinding(int ring, double angle)
    {
        const ChartWorking &chart = session().chart;
        // The ring's inner and outer radius from the chart's stored radii; the pointer goes to the
        // middle of that span at the given angle, in display coordinates.
        const QPair<int, int> span =
            ChartGeometry::ringSpan(ChartGeometry::radii(chart.pupil, chart.wreath, chart.iris), ring);
        moveTo(ChartGeometry::ToPoint(chart.centre, float(angle), (span.first + span.second) / 2));
        const QPoint local = view()->mapFromGlobal(QCursor::pos());
        // A ToolTip help event is sent straight to the view, so its tool tip is produced without
        // waiting for a hover delay.
        QHelpEvent tip(QEvent::ToolTip, local, QCursor::pos());
        QApplication::sendEvent(view(), &tip);
        const QString zone = TestAccess::locationName(*analysis());
        const QString tipText = TestAccess::toolTipText(*analysis());
        // Fails with an empty string when no zone is found under the pointer, when the tip does
        // not name it, or when the tip on screen differs from the one the page built.
        if (zone.isEmpty() || !tipText.contains(zone) || QToolTip::text() != tipText)
            return QString();

        // Yes is queued before the click so the report question gets answered. Exactly one new box
        // titled Report must appear.
        const int shown = int(answerer->shown.size());
        answerer->answer(QMessageBox::Yes);
        QTest::mousePress(view(), Qt::LeftButton, {}, local);
        QTest::mouseRelease(view(), Qt::LeftButton, {}, local);
        if (answerer->shown.size() != shown + 1 || answerer->last().title != QStringLiteral("Report")
            || !answerer->last().text.endsWith(QStringLiteral("Add this to report?")))
            return QString();
        return zone;
    }

    static QString pdfText(const QString &pdf)
    {
        QProcess process;
        // -layout keeps the page's columns in the text, which columnOf relies on, and "-" sends
        // the text to standard output.
        process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                      {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // Waits up to 120000 ms; whatever was printed by then is returned, and it is empty if the
        // tool could not start.
        process.waitForFinished(120000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // Where on its line of the PDF's text a text first stands; -1 when it is not there.
    static int columnOf(const QString &text, const QString &what)
    {
        // Returns the position of the first match within its own line, not within the whole text.
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            const int at = int(line.indexOf(what));
            if (at >= 0)
                return at;
        }
        return -1;
    }

private slots:
    void aConsultationFromLoginToPdf()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils, installed by scripts/setup.sh) is needed");
        // The name and reference hold markup characters and quotes, so the report and the PDF must
        // show them literally.
        const QString name = QStringLiteral("Ann <i>&amp;</i> \"Bo\"");
        const QString reference = QStringLiteral("R&D <7>");
        // The two eyes differ in centre, radii and seed, so a chart placed on the wrong photograph
        // would not fit.
        Eye right{QPointF(640, 480), 110, 400, 7};
        Eye left{QPointF(610, 500), 96, 380, 11};
        const QString rightSource = renderPhotograph(QStringLiteral("right eye.jpg"), right);
        const QString leftSource = renderPhotograph(QStringLiteral("left eye.jpg"), left);

        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        // Log in through the top bar.
        QVERIFY(logIn(*window, QStringLiteral("default")));

        // A new client, typed into the client page.
        button("SwitchToClient")->click();
        QCOMPARE(window->currentMode, Mode::Clients);
        // Clears the form before typing, so only the typed values make up the new client.
        button("ResetClient")->click();
        QTest::keyClicks(w<QLineEdit>("ClientNamelineEdit"), name);
        // Index 1 of the sex combo; the PDF must later say Gender : Female.
        w<QComboBox>("ClientSexcombo")->setCurrentIndex(1);
        const QDate birthday(1980, 5, 17);
        w<QDateEdit>("ClientBirthdaydateEdit")->setDate(birthday);
        w<QLineEdit>("ClientReferencelineEdit")->clear();
        QTest::keyClicks(w<QLineEdit>("ClientReferencelineEdit"), reference);
        button("CreateClient")->click();
        // Creating the client selects it and opens the iris page, and its report folder exists
        // from then on.
        const int clientId = window->selectedClientId;
        QVERIFY(clientId > 0);
        QCOMPARE(window->currentMode, Mode::IrisPictures);
        const QString reportFolder = FileStore::reportFolderPath(window->dataRootPath, clientId);
        QVERIFY(QFileInfo(reportFolder).isDir());

        // Both photographs through the import page.
        button("SwitchToImport")->click();
        QCOMPARE(window->currentMode, Mode::Import);
        importPhotograph(rightSource, true);
        importPhotograph(leftSource, false);

        // Chosen on the iris page.
        button("SwitchToIris")->click();
        QCOMPARE(window->currentMode, Mode::IrisPictures);
        auto *rightList = w<QListWidget>("RightIrisList");
        auto *leftList = w<QListWidget>("LeftIrisList");
        QCOMPARE(rightList->count(), 1);
        QCOMPARE(leftList->count(), 1);
        clickEntry(rightList, 0);
        clickEntry(leftList, 0);
        const QString rightPhoto = window->rightIrisImagePath;
        const QString leftPhoto = window->leftIrisImagePath;
        // Imported files are renamed with R or L by side, yet their bytes are identical to the
        // source photographs.
        QVERIFY(QFileInfo(rightPhoto).fileName().startsWith(QLatin1Char('R')));
        QVERIFY(QFileInfo(leftPhoto).fileName().startsWith(QLatin1Char('L')));
        QCOMPARE(read(rightPhoto), read(rightSource));
        QCOMPARE(read(leftPhoto), read(leftSource));

        // The analysis: the chart on both eyes, then one finding on each.
        button("SwitchToAnalysis")->click();
        QCOMPARE(window->currentMode, Mode::Analysis);
        QCOMPARE(w<QStackedWidget>("stackedWidget")->currentWidget(), analysis());
        // The analysis opens on the right eye and shows its file name.
        QCOMPARE(w<QLabel>("IrisFilename")->text(), QFileInfo(rightPhoto).fileName());
        placeChart(right);
        button("LeftIris")->click();
        QCOMPARE(w<QLabel>("IrisFilename")->text(), QFileInfo(leftPhoto).fileName());
        placeChart(left);
        QVERIFY(session().rightParameters.set && session().leftParameters.set);
        // The stored chart sits on the drawn edges of the photograph, to within a display pixel.
        const double s = double(session().displayRect.width()) / photoWidth;
        // The tolerance is 1.5 display pixels in photograph pixels; with s = 0.5 it is 3.
        QVERIFY(qAbs(session().leftParameters.iris - left.iris) <= 1.5 / s);
        QVERIFY(qAbs(session().leftParameters.centreX - left.centre.x()) <= 1.5 / s);

        button("RightIris")->click();
        button("StartAnalysis")->click();
        QCOMPARE(button("StartAnalysis")->text(), QStringLiteral("Finish Analysis"));
        // Ring 1 at 90 degrees on the right eye must be Stomach. The finding keeps the starting
        // colour, which the PDF shows as Golden Yellow.
        const QString rightZone = confirmFinding(1, 90.0);
        QCOMPARE(rightZone, QStringLiteral("Stomach"));

        button("LeftIris")->click();
        // One step each of colour and type turns the left finding into Brown and Pigment Spot.
        button("NextColor")->click();
        button("NextType")->click();
        const QString leftZone = confirmFinding(6, 180.0);
        QVERIFY(!leftZone.isEmpty());
        QVERIFY(leftZone != rightZone);
        QCOMPARE(session().rightResults.size(), 1);
        QCOMPARE(session().leftResults.size(), 1);
        const resultIrisStruct leftFinding = session().leftResults.constFirst();
        QCOMPARE(leftFinding.colour, QStringLiteral("Brown"));
        QCOMPARE(leftFinding.pattern, QStringLiteral("Pigment Spot"));
        QVERIFY(!leftFinding.symptom.isEmpty());

        const int shownBefore = int(answerer->shown.size());
        // Finishing writes the report without any message box and empties both result lists.
        button("StartAnalysis")->click();
        QCOMPARE(button("StartAnalysis")->text(), QStringLiteral("Start Analysis"));
        // Written without a word: no box at all.
        QCOMPARE(answerer->shown.size(), shownBefore);
        QVERIFY(session().rightResults.isEmpty() && session().leftResults.isEmpty());
        const QStringList reports = QDir(reportFolder).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(reports.size(), 1);
        const QString reportName = reports.constFirst();
        // The name is fourteen digits then .html; its first eight digits are read later as the
        // report date.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{14}\\.html$")).match(reportName).hasMatch());
        const QString reportPath = reportFolder + QLatin1Char('/') + reportName;
        QCOMPARE(TestAccess::reportFilePath(*analysis()), reportPath);
        const QByteArray generated = read(reportPath);

        // The report page: the new report is listed; select, unlock, edit, save.
        button("SwitchToReport")->click();
        QCOMPARE(window->currentMode, Mode::Reports);
        auto *reportList = w<QListWidget>("ReportList");
        QCOMPARE(reportList->count(), 1);
        QCOMPARE(reportList->item(0)->text(), reportName);
        clickEntry(reportList, 0);
        QCOMPARE(w<QLabel>("ReportFilename")->text(), reportName);
        auto *editor = w<QTextEdit>("ReportTextEdit");
        QVERIFY(editor->toPlainText().contains(QStringLiteral("Client : ") + name));
        // Saving stays disabled until the document is unlocked, and unlocking relabels the button
        // Lock.
        QVERIFY(!button("SaveDocument")->isEnabled());
        button("UnlockDocument")->click();
        QCOMPARE(button("UnlockDocument")->text(), QStringLiteral("Lock"));
        const QString note = QStringLiteral("Seen again in spring. ");
        editor->setFocus();
        QTest::keyClicks(editor, note);
        button("SaveDocument")->click();
        checkMessage(QStringLiteral("Report saved"), QStringLiteral("Report was saved!"));
        // Saving keeps the generated text in a .bak copy. The folder then holds exactly the report
        // and its backup, while the list still shows only the report.
        QCOMPARE(read(FileStore::reportBackupPath(reportPath)), generated);
        QVERIFY(QString::fromUtf8(read(reportPath)).contains(note));
        QCOMPARE(QDir(reportFolder).entryList(QDir::Files | QDir::Hidden),
                 QStringList({reportName, reportName + QStringLiteral(".bak")}));
        QCOMPARE(reportList->count(), 1);

        // Exported to PDF, with everything the practitioner saw.
        const QString pdf = home->home() + QStringLiteral("/handout.pdf");
        answerer->answerFile(pdf);
        button("PrintPDF")->click();
        QCOMPARE(answerer->last().title, QStringLiteral("Save to PDF"));
        // The proposed PDF name is the report name up to its first dot, followed by .pdf.
        QCOMPARE(answerer->last().proposedFile, reportName.section(QLatin1Char('.'), 0, 0) + QStringLiteral(".pdf"));
        QVERIFY(read(pdf).startsWith("%PDF"));
        const QString text = pdfText(pdf);
        const QStringList expected{
            note.trimmed(),
            QStringLiteral("Iridology Analysis"),
            QStringLiteral("Client : ") + name,
            QStringLiteral("Reference : ") + reference,
            QStringLiteral("Gender : Female"),
            QStringLiteral("Age : ") + QString::number(window->calAge(birthday)),
            QStringLiteral("Right Iris File : ") + QFileInfo(rightPhoto).baseName(),
            QStringLiteral("Left Iris File : ") + QFileInfo(leftPhoto).baseName(),
            QStringLiteral("Location : ") + rightZone,
            QStringLiteral("Location : ") + leftZone,
            QStringLiteral("Colour : Golden Yellow"),
            QStringLiteral("Colour : Brown"),
            QStringLiteral("Pattern : Pigment Spot"),
        };
        for (const QString &line : expected)
            QVERIFY2(text.contains(line), qPrintable(QStringLiteral("missing \"%1\" in:\n%2").arg(line, text)));
        // The date stands in the picture's narrow column of the header and may be broken there.
        QVERIFY(text.simplified().contains(QStringLiteral("Report Date : ")
                                           + QDate::fromString(reportName.left(8), QStringLiteral("yyyyMMdd"))
                                                 .toString(QStringLiteral("dd/MM/yyyy"))));

        // The right eye's findings stand under the right photograph, the left eye's under the left.
        const int leftColumn = columnOf(text, QStringLiteral("Left Iris File : "));
        QVERIFY(leftColumn > 0);
        QVERIFY2(columnOf(text, QStringLiteral("Location : ") + rightZone) < leftColumn, qPrintable(text));
        QVERIFY2(columnOf(text, QStringLiteral("Location : ") + leftZone) >= leftColumn - 4, qPrintable(text));
        QVERIFY(columnOf(text, QStringLiteral("Right Iris File : ")) < leftColumn);

        // Logo, client picture and both photographs are in the PDF, the photographs at full size.
        QProcess images;
        images.start(QStandardPaths::findExecutable(QStringLiteral("pdfimages")), {QStringLiteral("-list"), pdf});
        QVERIFY(images.waitForFinished(120000));
        const QStringList rows = QString::fromUtf8(images.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList sizes;
        // pdfimages -list prints two header rows, skipped by mid(2). Columns 2, 3 and 4 hold the
        // type, width and height, so only real images are counted, as width x height.
        for (const QString &row : rows.mid(2)) {
            const QStringList columns = row.simplified().split(QLatin1Char(' '));
            if (columns.value(2) == QLatin1String("image"))
                sizes << columns.value(3) + QLatin1Char('x') + columns.value(4);
        }
        // Exactly two images at the photograph size show that both photographs were embedded
        // without scaling. At least four in all leaves room for the logo and the client picture.
        QVERIFY2(sizes.count(QStringLiteral("%1x%2").arg(photoWidth).arg(photoHeight)) == 2, qPrintable(rows.join(QLatin1Char('\n'))));
        QVERIFY2(sizes.size() >= 4, qPrintable(rows.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
