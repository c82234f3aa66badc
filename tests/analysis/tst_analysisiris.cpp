/*
 * Drives the analysis page through the main window as a practitioner would, using Qt Test. Each
 * test logs in, creates a client with iris and report folders, and writes synthetic photographs
 * with IrisRenderer or reads development photographs from a folder. It then switches pages and
 * works the page with simulated mouse, wheel, button and tooltip events. Results are read back
 * from the page's session through TestAccess, from widget texts found by object name, and from the
 * dialogs the answerer records. The helpers must run in order: selectClient before photograph,
 * because the folder needs clientId, then openAnalysis before any placement, and StartAnalysis
 * before lookups and confirmations.
 */
#include <QApplication>
#include <QCursor>
#include <QDial>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <QToolTip>

#include "analysisiris.h"
#include "analysisviewlabel.h"
#include "dbmanager.h"
#include "filestore.h"
#include "irisrenderer.h"
#include "mainwindow.h"
#include "irisdetector.h"
#include "placementconfidence.h"
#include "testaccess.h"
#include "testsupport.h"

// The analysis page driven as a practitioner drives it: photographs handed over by the main
// window, the chart placed by clicks and drags, turned, locked, and findings confirmed.
class TestAnalysisIris : public MainWindowTestCase
{
    Q_OBJECT

    int clientId = -1;

    static QString eyesFolder()
    {
        // qEnvironmentVariable returns the compile-time default only when the variable is unset,
        // so an environment setting always wins over the build's folder.
        return qEnvironmentVariable("OCULORA_EYES", QStringLiteral(OCULORA_EYES_DIR));
    }

    // One photograph's line of the development set's truth: pupil centre and radius, iris radius
    // and how far the iris centre lies from the pupil's.
    struct Truth
    {
        // All fields start at zero, so a photograph missing from truth.csv, or an unreadable
        // truth.csv, yields an all-zero Truth rather than a failure.
        double pupilX = 0, pupilY = 0, pupil = 0, iris = 0, offset = 0;
    };
    // Scans truth.csv line by line and returns the first row whose first field equals the file
    // name. It uses fields 3 and 4 as the pupil centre, 5 as the pupil radius, 6 and 7 as the iris
    // centre, and 8 as the iris radius. Rows with fewer than ten fields are skipped. The offset is
    // the distance between the two centres. For example, a pupil at 100,80 and an iris centre at
    // 103,84 give an offset of 5.
    static Truth truthOf(const QString &folder, const QString &file)
    {
        QFile f(folder + QStringLiteral("/truth.csv"));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        while (!f.atEnd()) {
            // trimmed() removes the line ending, so the last field converts to a number cleanly.
            const QStringList c = QString::fromUtf8(f.readLine()).trimmed().split(QLatin1Char(','));
            if (c.size() >= 10 && c[0] == file)
                return {c[3].toDouble(), c[4].toDouble(), c[5].toDouble(), c[8].toDouble(),
                        std::hypot(c[3].toDouble() - c[6].toDouble(), c[4].toDouble() - c[7].toDouble())};
        }
        return {};
    }

    AnalysisIris *page() const { return window->analysisIris; }
    // Gives the tests read and write access to the page's session state; several tests set fields
    // in it directly to build a situation that would be awkward to reach by clicking.
    AnalysisSession &session() const { return TestAccess::session(*page()); }
    AnalysisViewLabel *view() const { return w<AnalysisViewLabel>("AnalysisView"); }
    QPushButton *button(const char *name) const { return w<QPushButton>(name); }
    QString labelText(const char *name) const { return w<QLabel>(name)->text(); }

    // A client of the default practitioner with its folders, selected in the top bar.
    void selectClient(int gender = 0)
    {
        // The client is attached to whichever user logIn made current. AddClient writes the new
        // database id into clientId, which the photograph and folder helpers then use.
        QVERIFY(logIn(*window, QStringLiteral("default")));
        clientStruct client;
        client.userid = window->currentUserId;
        client.name = QStringLiteral("Ada Lovelace");
        client.gender = gender;
        client.clientreference = QStringLiteral("A-1");
        QVERIFY(window->dbManager->AddClient(client, clientId));
        window->PopulateClients();
        // The selection is checked at once, because every later step relies on this client being
        // the one the window works with.
        window->SelectClientId(clientId, false);
        QCOMPARE(window->selectedClientId, clientId);
        // Both folders are created because the page loads nothing when the report folder is
        // missing (see aClientWithoutFoldersLeavesThePageEmpty); mkpath also succeeds when a
        // folder already exists.
        QVERIFY(QDir().mkpath(FileStore::irisFolderPath(window->dataRootPath, clientId)));
        QVERIFY(QDir().mkpath(FileStore::reportFolderPath(window->dataRootPath, clientId)));
    }

    // A synthetic iris photograph; drawn small and enlarged, since only its size and format matter here.
    QString photograph(const QString &name, QSize size, QImage::Format format = QImage::Format_RGB32)
    {
        // The requested size is fitted into 320 by 320 with its aspect kept: 1280x960 draws at
        // 320x240, and 1600x600 draws at 320x120. Drawing small keeps rendering fast for the
        // 8000x6000 case.
        const QSize drawn = size.scaled(QSize(320, 320), Qt::KeepAspectRatio);
        IrisRenderer renderer(drawn, 3);
        renderer.setCentre(QPointF(drawn.width() / 2.0, drawn.height() / 2.0));
        // The radii scale with the drawn height. For 320x240 the pupil radius is 28.8 and the iris
        // radius 96; enlarged four times to 1280x960 they become about 115 and 384, the values the
        // Auto test expects.
        renderer.setPupilRadius(drawn.height() * 0.12);
        renderer.setIrisRadius(drawn.height() * 0.4);
        // scaled(QSize) ignores aspect ratio by default, but the drawn size already has the
        // requested aspect, so only rounding is stretched.
        QImage image = renderer.render().scaled(size);
        if (format != QImage::Format_RGB32)
            image = image.convertToFormat(format);
        const QString path = FileStore::irisFolderPath(window->dataRootPath, clientId) + QLatin1Char('/') + name;
        // qFatal stops the whole run here: QVERIFY cannot be used in a function that returns a
        // value, because it expands to a bare return on failure.
        if (!image.save(path))
            qFatal("photograph not written");
        return path;
    }

    // The main window hands the photographs over from the iris page.
    void openAnalysis(const QString &right, const QString &left)
    {
        // The window is shown and exposed first so that the view has its real size before the page
        // fits photographs into it.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        button("SwitchToIris")->click();
        // The paths are assigned while the iris page is current and before the switch to analysis,
        // which is when the page takes them up; an empty path leaves that eye without a
        // photograph.
        window->rightIrisImagePath = right;
        window->leftIrisImagePath = left;
        button("SwitchToAnalysis")->click();
        QCOMPARE(window->currentMode, Mode::Analysis);
        QCOMPARE(w<QStackedWidget>("stackedWidget")->currentWidget(), page());
    }

    // Two equal 1280x960 photographs, so both eyes share one display scale; their names without
    // extension later appear in the report.
    void openTwoPhotographs()
    {
        selectClient();
        openAnalysis(photograph(QStringLiteral("R20240101101010.jpg"), QSize(1280, 960)),
                     photograph(QStringLiteral("L20240101101011.jpg"), QSize(1280, 960)));
    }

    // Moves the pointer to a point of the displayed photograph, as the mouse would.
    void moveTo(QPoint display)
    {
        // Display coordinates are relative to the photograph's rectangle, which is centred in the
        // view. Adding its top-left corner turns them into view coordinates; for example, a corner
        // at 0,15 maps display 300,250 to 300,265.
        const QPoint local = session().displayRect.topLeft() + display;
        // Both the real cursor and a synthetic move are needed, because press and release below,
        // and the page itself, read QCursor::pos().
        QCursor::setPos(view()->mapToGlobal(local));
        QTest::mouseMove(view(), local);
        // QTRY_COMPARE keeps processing events until the page has recorded the new cursor
        // position, so the following press acts on the intended point.
        QTRY_COMPARE(TestAccess::cursorPos(*page()), view()->mapToGlobal(local));
    }

    void press(Qt::MouseButton b = Qt::LeftButton)
    {
        // The press lands wherever the cursor was last put, so it must follow a moveTo; the view's
        // own cursor position decides what gets grabbed.
        QTest::mousePress(view(), b, {}, view()->mapFromGlobal(QCursor::pos()));
    }

    void release(Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseRelease(view(), b, {}, view()->mapFromGlobal(QCursor::pos()));
    }

    void clickAt(QPoint display)
    {
        moveTo(display);
        press();
        release();
    }

    // Places the chart by four clicks: centre, pupil edge, wreath, iris edge (to the right).
    void placeChart(QPoint centre, int pupil, int wreath, int iris)
    {
        // Each radius is measured along the horizontal to the right of the centre. The three radii
        // must grow strictly (pupil < wreath < iris), or the procedure stays at a step and the
        // check that setting ended fails. A failed check here only returns from this helper, so
        // the caller goes on.
        button("SetIrisParameters")->click();
        clickAt(centre);
        clickAt(centre + QPoint(pupil, 0));
        clickAt(centre + QPoint(wreath, 0));
        clickAt(centre + QPoint(iris, 0));
        QVERIFY(!session().setting);
    }

    // The point at an angle and distance from the chart centre, on the display.
    QPoint polar(double angle, int radius) const
    {
        // In these tests 90 degrees points to 12 o'clock on the screen and 0 points right; the
        // radius is in display pixels from the chart's current centre.
        return ChartGeometry::ToPoint(session().chart.centre, float(angle), radius);
    }

    QString reportFolder() const { return FileStore::reportFolderPath(window->dataRootPath, clientId); }
    QListWidget *reportList() const { return w<QListWidget>("ReportList"); }

    // Everything in the report folder, hidden files and folders included.
    QStringList reportFolderEntries() const
    {
        // Hidden and system entries are included so that a leftover temporary file would show up.
        // Sorting by name allows direct comparison with sorted lists.
        return QDir(reportFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                              QDir::Name);
    }

    static QString read(const QString &path)
    {
        QFile file(path);
        // An unreadable file gives an empty string, so the caller's content checks fail instead of
        // crashing.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Looks the zone up at a point of the eye shown and answers Yes to adding it.
    void confirmAt(QPoint display)
    {
        moveTo(display);
        // The lookup must come before the click: without a current result, a click offers no
        // dialog at all.
        page()->showToolTips();
        QVERIFY(!session().currentResult.isEmpty());
        // The answer is queued before the press because the confirmation dialog opens during the
        // press and release, and the answerer replies to it in place of the practitioner.
        answerer->answer(QMessageBox::Yes);
        press();
        release();
        QCOMPARE(answerer->last().title, QStringLiteral("Report"));
    }

    // Both eyes placed and the analysis started.
    void startOnBothEyes()
    {
        // The page starts on the right eye. The left chart is placed after switching, then the
        // right eye is shown again, so the analysis starts with the right eye on display and its
        // findings go to the right list.
        openTwoPhotographs();
        placeChart(QPoint(300, 250), 55, 110, 330);
        button("LeftIris")->click();
        placeChart(QPoint(320, 240), 55, 110, 330);
        button("RightIris")->click();
        button("StartAnalysis")->click();
        QVERIFY(session().analysing);
    }

private slots:
    // Checks the page's fixed wiring: button texts and tooltips, the view's minimum size and
    // crosshair cursor, the dial's range, and the tab order.
    void formCarriesTheNamesTextsAndTabOrder()
    {
        QCOMPARE(page()->windowTitle(), QStringLiteral("Form"));
        const QList<std::array<const char *, 3>> buttons{
            {"RightIris", "Right", "Switch to Right Iris"},
            {"LeftIris", "Left", "Switch to Left Iris"},
            {"SetIrisParameters", "Set", "Set Iris Parameters"},
            {"Autoset", "Auto", "Auto Setting Iris Parameters"},
            {"StartAnalysis", "Start Analysis", "Start Iris Analysis and Generate Report"},
            {"PerviousColor", "<<", "Previous Color"},
            {"NextColor", ">>", "Next Color"},
            {"PerviousType", "<<", "Perious Pattern"},
            {"NextType", ">>", "Next Pattern"},
            {"ShowOrgan", "Show Organ", "Show Hide Organ Image"},
            {"ShowMap", "Show Map", "Show Hide Iris Ring Map"},
            {"LockMap", "Lock Map", "Lock Unlock Iris Ring"},
            {"CancelAnalysis", "X", "Cancel Iris Analysis"},
            {"RotateUp", "Anticlockwise", ""},
            {"RotateDown", "Clockwise", ""},
        };
        for (const auto &b : buttons) {
            QCOMPARE(button(b[0])->text(), QString::fromLatin1(b[1]));
            QCOMPARE(button(b[0])->toolTip(), QString::fromLatin1(b[2]));
        }
        QCOMPARE(labelText("IrisColor"), QStringLiteral("Golden Yellow"));
        QCOMPARE(labelText("IrisSymptomType"), QStringLiteral("Lacuna / Crypts"));
        QVERIFY(view()->minimumSize() == QSize(930, 590));
        QVERIFY(view()->hasMouseTracking());
        QCOMPARE(view()->cursor().shape(), Qt::CrossCursor);
        QCOMPARE(w<QWidget>("analysisFrame")->minimumWidth(), 320);
        QCOMPARE(w<QWidget>("dialFrame")->size(), QSize(320, 60));
        auto *dial = w<QDial>("Angledial");
        QCOMPARE(dial->toolTip(), QStringLiteral("Rotate Iris map"));
        QCOMPARE(dial->minimum(), 0);
        QCOMPARE(dial->maximum(), 90);
        // A dial value of 45 means no rotation; the rotation tests show the chart's rotation
        // equals the dial value minus 45, giving a range of -45 to 45 degrees.
        QCOMPARE(dial->value(), 45);
        QCOMPARE(dial->pageStep(), 5);
        QCOMPARE(dial->singleStep(), 1);
        QCOMPARE(dial->notchTarget(), 10.0);
        QVERIFY(dial->isEnabled());

        const QStringList order{QStringLiteral("RightIris"), QStringLiteral("LeftIris"), QStringLiteral("PerviousColor"),
                                QStringLiteral("NextColor"), QStringLiteral("PerviousType"), QStringLiteral("NextType"),
                                QStringLiteral("SetIrisParameters"), QStringLiteral("Autoset"), QStringLiteral("ShowOrgan"),
                                QStringLiteral("ShowMap"), QStringLiteral("LockMap"), QStringLiteral("StartAnalysis"),
                                QStringLiteral("CancelAnalysis"), QStringLiteral("RotateUp"), QStringLiteral("RotateDown"),
                                QStringLiteral("Angledial")};
        // From each listed widget the focus chain is followed past widgets that cannot take tab
        // focus, such as labels and frames, and the first one that can must be the next name in
        // the list.
        for (int i = 0; i + 1 < order.size(); ++i) {
            QWidget *next = page()->findChild<QWidget *>(order[i])->nextInFocusChain();
            while (!(next->focusPolicy() & Qt::TabFocus))
                next = next->nextInFocusChain();
            QCOMPARE(next->objectName(), order[i + 1]);
        }
    }

    // The 4:3 rows are narrower than the view's aspect and fit by height, while the 1600x600 row
    // is wider and fits by width. The greyscale and palette rows check that other pixel formats
    // load and end up in the same canvas format.
    void photographsAreScaledIntoTheView_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("colour 4:3") << QSize(1280, 960) << QImage::Format_RGB32;
        QTest::newRow("wide") << QSize(1600, 600) << QImage::Format_RGB32;
        QTest::newRow("greyscale") << QSize(800, 600) << QImage::Format_Grayscale8;
        // JPEG has no palette, so this row is written as PNG (see the suffix choice in the test).
        QTest::newRow("palette") << QSize(640, 480) << QImage::Format_Indexed8;
        QTest::newRow("8000 x 6000") << QSize(8000, 6000) << QImage::Format_RGB32;
    }

    void photographsAreScaledIntoTheView()
    {
        QFETCH(QSize, size);
        QFETCH(QImage::Format, format);
        selectClient();
        const QString suffix = format == QImage::Format_Indexed8 ? QStringLiteral(".png") : QStringLiteral(".jpg");
        const QString right = photograph(QStringLiteral("R20240101101010") + suffix, size, format);
        openAnalysis(right, QString());
        QCOMPARE(labelText("IrisFilename"), QFileInfo(right).fileName());
        // The stored width is the photograph's own width, not the displayed one, because placement
        // is kept in photograph pixels.
        QCOMPARE(session().rightImageWidth, size.width());
        const QSize viewSize = view()->size();
        const QRect r = session().displayRect;
        QCOMPARE(r, session().rightDisplayRect);
        // The photograph is letterboxed: if it is relatively wider than the view it fills the
        // width and is centred vertically; otherwise it fills the height and is centred
        // horizontally. For a 930x590 view, 1280x960 fills the 590 height and leaves equal margins
        // left and right.
        if (float(size.width()) / float(size.height()) > float(viewSize.width()) / float(viewSize.height())) {
            QCOMPARE(r.width(), viewSize.width());
            QCOMPARE(r.y(), (viewSize.height() - r.height()) / 2);
        } else {
            QCOMPARE(r.height(), viewSize.height());
            QCOMPARE(r.x(), (viewSize.width() - r.width()) / 2);
        }
        QCOMPARE(view()->pixmap().size(), r.size());
        // Whatever the input format, the canvas drawn on is premultiplied ARGB, so ring and text
        // painting works the same for greyscale and palette photographs.
        QCOMPARE(TestAccess::rightCanvas(*page()).format(), QImage::Format_ARGB32_Premultiplied);
        // The detector works on a reduced copy of a very large photograph, not on a second full one.
        const QSize worked = qMax(size.width(), size.height()) > IrisDetector::largestWorkingSide
                                 ? size.scaled(QSize(IrisDetector::largestWorkingSide, IrisDetector::largestWorkingSide),
                                               Qt::KeepAspectRatio)
                                 : size;
        QCOMPARE(TestAccess::rightMatrix(*page()).cols, worked.width());
        QCOMPARE(TestAccess::rightMatrix(*page()).rows, worked.height());

        // The chart can be placed on it like on any other photograph.
        placeChart(QPoint(r.width() / 2, r.height() / 2), 40, 80, 200);
        QVERIFY(session().rightParameters.set);
    }

    // A photograph claiming 16 000 × 16 000 pixels would take a gigabyte for the picture and
    // another for the detector's copy: it is refused from its header, and the eye stays empty.
    void anEyeWhosePhotographIsTooLargeStaysEmpty()
    {
        selectClient();
        const QString huge = FileStore::irisFolderPath(window->dataRootPath, clientId) + QStringLiteral("/L1.jpg");
        // Only the header is written; the page must refuse it before decoding, leaving image,
        // detector matrix and canvas all empty while the right eye loads normally.
        writeBrokenPicture(huge, BrokenPicture::LargeHeader);
        openAnalysis(photograph(QStringLiteral("R1.jpg"), QSize(640, 480)), huge);
        QVERIFY(!TestAccess::rightImage(*page()).isNull());
        QVERIFY(TestAccess::leftImage(*page()).isNull());
        QVERIFY(TestAccess::leftMatrix(*page()).empty());
        QVERIFY(TestAccess::leftCanvas(*page()).isNull());
        button("LeftIris")->click();
        // Showing the refused eye shows no picture at all rather than a stale right-eye picture.
        QVERIFY(view()->pixmap().isNull());
    }

    void anEyeWithoutPhotographStaysEmpty()
    {
        selectClient();
        const QString broken = FileStore::irisFolderPath(window->dataRootPath, clientId) + QStringLiteral("/L1.jpg");
        writeBrokenPicture(broken, BrokenPicture::NotAPicture);
        openAnalysis(photograph(QStringLiteral("R1.jpg"), QSize(640, 480)), broken);
        // The broken left photograph does not stop the right one from loading and being shown
        // first.
        QVERIFY(!view()->pixmap().isNull());
        QVERIFY(TestAccess::leftCanvas(*page()).isNull());

        button("LeftIris")->click();
        // The file name is shown even though nothing could be read, so the practitioner sees which
        // file failed.
        QCOMPARE(labelText("IrisFilename"), QStringLiteral("L1.jpg"));
        QVERIFY(view()->pixmap().isNull());
        // Starting an analysis on an empty eye is allowed, but lookups there name no zone and
        // produce no result.
        button("StartAnalysis")->click();
        moveTo(QPoint(10, 10));
        page()->showToolTips();
        QVERIFY(TestAccess::locationName(*page()).isEmpty());
        QVERIFY(session().currentResult.isEmpty());

        // Switching back shows the right photograph again, so an empty eye does not disturb the
        // other.
        button("RightIris")->click();
        QVERIFY(!view()->pixmap().isNull());
    }

    void aClientWithoutFoldersLeavesThePageEmpty()
    {
        selectClient();
        const QString right = photograph(QStringLiteral("R1.jpg"), QSize(640, 480));
        // Only the report folder is removed; the photograph and its iris folder remain, yet the
        // page loads nothing.
        QVERIFY(QDir(FileStore::reportFolderPath(window->dataRootPath, clientId)).removeRecursively());
        openAnalysis(right, QString());
        QVERIFY(TestAccess::rightImage(*page()).isNull());
        QVERIFY(view()->pixmap().isNull());
    }

    void fourClicksPlaceTheChart()
    {
        openTwoPhotographs();
        const QPoint c(300, 250);
        button("SetIrisParameters")->click();
        QCOMPARE(button("SetIrisParameters")->text(), QStringLiteral("Cancel set"));
        // setStep counts the clicks still expected: 1 for the centre, 2 for the pupil, 3 for the
        // wreath, 4 for the iris, and 0 once all are placed.
        QCOMPARE(session().setStep, 1);

        // A right press at step 2 goes back to placing the centre.
        clickAt(c + QPoint(20, 0));
        QCOMPARE(session().setStep, 2);
        QTest::mousePress(view(), Qt::RightButton);
        QTest::mouseRelease(view(), Qt::RightButton);
        QCOMPARE(session().setStep, 1);
        // The centre placed by the first click was discarded by the right press; this click places
        // it afresh.
        clickAt(c);
        QCOMPARE(session().chart.centre, c);
        clickAt(c + QPoint(40, 0));
        QCOMPARE(session().setStep, 3);
        QCOMPARE(session().chart.pupil, 40);
        // The wreath must lie outside the pupil, the iris outside the wreath.
        clickAt(c + QPoint(30, 0));
        QCOMPARE(session().setStep, 3);
        clickAt(c + QPoint(0, -80));
        QCOMPARE(session().setStep, 4);
        QCOMPARE(session().chart.wreath, 80);
        clickAt(c + QPoint(-80, 0));
        QCOMPARE(session().setStep, 4);
        QVERIFY(!session().rightParameters.set);
        clickAt(c + QPoint(0, 200));
        QCOMPARE(session().setStep, 0);
        QCOMPARE(button("SetIrisParameters")->text(), QStringLiteral("Set"));

        // Display pixels are turned into photograph pixels by dividing by the display scale. For
        // example, a displayed width of 786 gives a scale of about 0.614, so a centre at x = 300
        // is stored as about 488.6.
        const double s = double(session().rightDisplayRect.width()) / 1280.0;
        const ChartParameters &stored = session().rightParameters;
        QVERIFY(stored.set);
        QCOMPARE(stored.centreX, float(300 / s));
        QCOMPARE(stored.pupil, float(40 / s));
        QCOMPARE(stored.wreath, float(80 / s));
        QCOMPARE(stored.iris, float(200 / s));
        // Only the eye on display is placed.
        QVERIFY(!session().leftParameters.set);
        QCOMPARE(session().leftParameters.iris, 0.0f);

        // A right press at step 1 ends the procedure without storing anything.
        button("SetIrisParameters")->click();
        // A right press at step 1 cancels the procedure; the radii stored by the earlier placement
        // are kept.
        QTest::mousePress(view(), Qt::RightButton);
        QTest::mouseRelease(view(), Qt::RightButton);
        QVERIFY(!session().setting);
        QCOMPARE(button("SetIrisParameters")->text(), QStringLiteral("Set"));
        QCOMPARE(session().rightParameters.iris, float(200 / s));
    }

    void draggingMovesCentreAndRings()
    {
        openTwoPhotographs();
        const QPoint c(300, 250);
        placeChart(c, 40, 80, 200);
        const double s = double(session().rightDisplayRect.width()) / 1280.0;

        // The iris edge, grabbed within 4 px, follows the pointer and is stored on release.
        moveTo(c + QPoint(203, 0));
        press();
        moveTo(c + QPoint(220, 0));
        QCOMPARE(session().chart.iris, 220);
        release();
        // The value is stored in photograph pixels only on release; while dragging, only the
        // displayed chart changes.
        QCOMPARE(session().rightParameters.iris, float(220 / s));
        QVERIFY(!session().irisGrabbed);
        // After release, moving the pointer no longer changes the ring.
        moveTo(c + QPoint(230, 0));
        QCOMPARE(session().chart.iris, 220);

        // The wreath moves the band fractions with it.
        moveTo(c + QPoint(0, -80));
        press();
        moveTo(c + QPoint(0, -120));
        release();
        QCOMPARE(session().chart.wreath, 120);
        // The band fraction is the wreath's share of the distance from pupil to iris: (120 - 40) /
        // (220 - 40), which is about 0.444.
        QCOMPARE(session().geometry.fractions()[1], float(120 - 40) / float(220 - 40));

        // The centre, grabbed inside half the pupil, keeps its offset to the pointer.
        moveTo(c + QPoint(5, 5));
        press();
        moveTo(c + QPoint(55, 35));
        release();
        QCOMPARE(session().chart.centre, c + QPoint(50, 30));
        QCOMPARE(session().rightParameters.centreX, float((c.x() + 50) / s));

        // Dragged past the photograph's edge, the pointer stops at the edge.
        const QPoint nc = session().chart.centre;
        // The centre is grabbed 5 pixels to the right of itself, so when the pointer is clamped at
        // the photograph's right edge, the centre ends up 5 pixels inside it.
        moveTo(nc + QPoint(5, 0));
        press();
        const QPoint outside = QPoint(session().displayRect.width() + 60, nc.y()) - QPoint(0, 0);
        QCursor::setPos(view()->mapToGlobal(session().displayRect.topLeft() + outside));
        QTest::mouseMove(view(), session().displayRect.topLeft() + outside);
        // The pointer is clamped to the displayed width, not carried past it; QTRY waits for the
        // move event to be processed.
        QTRY_COMPARE(session().pointer.x(), session().displayRect.width());
        release();
        QCOMPARE(session().chart.centre.x(), session().displayRect.width() - 5);
    }

    void aReleaseEndsEveryDrag()
    {
        openTwoPhotographs();
        // Nothing placed: all radii are 0, so a press at the centre grabs the three rings.
        const QPoint c = session().chart.centre;
        moveTo(c);
        // With all radii at 0, the press lies within grabbing distance of each ring. The centre
        // needs a press inside half the pupil, which is 0 here, so it is not taken.
        press();
        QVERIFY(session().pupilGrabbed && session().wreathGrabbed && session().irisGrabbed);
        QVERIFY(!session().centreGrabbed);
        moveTo(c + QPoint(50, 0));
        // The three grabbed rings move together, so the iris follows the pointer to 50.
        QCOMPARE(session().chart.iris, 50);
        release();
        // Not placed yet: nothing is stored, but nothing keeps following the pointer either.
        QCOMPARE(session().rightParameters.iris, 0.0f);
        QVERIFY(!session().pupilGrabbed && !session().wreathGrabbed && !session().irisGrabbed);
        moveTo(c + QPoint(90, 0));
        QCOMPARE(session().chart.iris, 50);
    }

    void lockingStopsDragsAndRotation()
    {
        openTwoPhotographs();
        placeChart(QPoint(300, 250), 40, 80, 200);
        button("LockMap")->click();
        // Locking changes the button text, disables the dial, and makes drags, rotate buttons and
        // the wheel do nothing. The press at 500,250 lies on the iris edge of a chart centred at
        // 300,250 with iris 200.
        QCOMPARE(button("LockMap")->text(), QStringLiteral("Unlock Map"));
        auto *dial = w<QDial>("Angledial");
        QVERIFY(!dial->isEnabled());
        moveTo(QPoint(500, 250));
        press();
        moveTo(QPoint(520, 250));
        release();
        QCOMPARE(session().chart.iris, 200);
        button("RotateUp")->click();
        QCOMPARE(session().chart.rotation, 0.0f);
        // An angleDelta of 120 on the vertical axis is one standard wheel notch upward.
        QWheelEvent wheel(QPointF(10, 10), view()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view(), &wheel);
        QCOMPARE(session().chart.rotation, 0.0f);

        // Unlocking during an analysis leaves the dial disabled.
        button("StartAnalysis")->click();
        button("LockMap")->click();
        QCOMPARE(button("LockMap")->text(), QStringLiteral("Lock Map"));
        // The dial stays disabled because the running analysis disables it, independently of the
        // lock.
        QVERIFY(!dial->isEnabled());
        button("StartAnalysis")->click();
        // Finishing the analysis, with nothing confirmed, enables the dial again since the map is
        // now unlocked.
        QVERIFY(dial->isEnabled());
    }

    void rotationByDialWheelAndButtons()
    {
        openTwoPhotographs();
        auto *dial = w<QDial>("Angledial");
        dial->setValue(40);
        // Rotation is the dial value minus 45: 40 gives -5, shown in the file name label and
        // stored for the eye on display.
        QCOMPARE(session().chart.rotation, -5.0f);
        QCOMPARE(labelText("IrisFilename"), QStringLiteral("Delta Angle ( -5 )"));
        QCOMPARE(session().rightParameters.rotation, -5.0f);
        // Each rotate button moves the dial by one step and the rotation by one degree: -5 to -4,
        // then two steps down to -6.
        button("RotateUp")->click();
        QCOMPARE(dial->value(), 41);
        QCOMPARE(labelText("IrisFilename"), QStringLiteral("Delta Angle ( -4 )"));
        button("RotateDown")->click();
        button("RotateDown")->click();
        QCOMPARE(session().chart.rotation, -6.0f);

        QWheelEvent up(QPointF(10, 10), view()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view(), &up);
        // An upward wheel notch records a direction of 1 and turns the chart one degree
        // anticlockwise, from -6 to -5.
        QCOMPARE(view()->wheelDirection, 1);
        QCOMPARE(session().chart.rotation, -5.0f);

        // The rotation stops at its limits.
        dial->setValue(90);
        // At 45 degrees the button changes neither rotation nor dial; at -45 the down button does
        // likewise.
        button("RotateUp")->click();
        QCOMPARE(session().chart.rotation, 45.0f);
        QCOMPARE(dial->value(), 90);
        dial->setValue(0);
        button("RotateDown")->click();
        QCOMPARE(session().chart.rotation, -45.0f);
        QCOMPARE(dial->value(), 0);

        // While analysing the buttons do nothing.
        button("StartAnalysis")->click();
        QVERIFY(!dial->isEnabled());
        button("RotateUp")->click();
        QCOMPARE(session().chart.rotation, -45.0f);
    }

    void coloursAndPatternsStopAtTheirEnds()
    {
        openTwoPhotographs();
        // The colour index runs from 1 to 4 and stops at both ends. A click past either end leaves
        // the label unchanged, so after four clicks forward the index is 4 and the label still
        // reads the last colour.
        button("PerviousColor")->click();
        QCOMPARE(labelText("IrisColor"), QStringLiteral("Golden Yellow"));
        const QStringList colours{QStringLiteral("Brown"), QStringLiteral("Deep Brown"), QStringLiteral("Dark"),
                                  QStringLiteral("Dark")};
        for (const QString &c : colours) {
            button("NextColor")->click();
            QCOMPARE(labelText("IrisColor"), c);
        }
        QCOMPARE(session().colourIndex, 4);
        button("PerviousColor")->click();
        QCOMPARE(labelText("IrisColor"), QStringLiteral("Deep Brown"));

        button("PerviousType")->click();
        QCOMPARE(labelText("IrisSymptomType"), QStringLiteral("Lacuna / Crypts"));
        // Patterns run from 1 to 3. The second of the two further clicks stays on the third
        // pattern, so one click back gives the second.
        button("NextType")->click();
        QCOMPARE(labelText("IrisSymptomType"), QStringLiteral("Pigment Spot"));
        button("NextType")->click();
        button("NextType")->click();
        QCOMPARE(labelText("IrisSymptomType"), QStringLiteral("Pit / Radial Furrow"));
        QCOMPARE(session().patternIndex, 3);
        button("PerviousType")->click();
        QCOMPARE(labelText("IrisSymptomType"), QStringLiteral("Pigment Spot"));

        // A reset brings both back to the first.
        page()->ResetAll();
        QCOMPARE(labelText("IrisColor"), QStringLiteral("Golden Yellow"));
        QCOMPARE(labelText("IrisSymptomType"), QStringLiteral("Lacuna / Crypts"));
    }

    void switchesToggleTheirTexts()
    {
        openTwoPhotographs();
        // The picture is captured before placement so the tests can show that a placed chart stays
        // invisible until the map is shown, and that hiding it restores the exact pixels.
        const QImage plain = view()->pixmap().toImage();
        placeChart(QPoint(300, 250), 40, 80, 200);
        QCOMPARE(view()->pixmap().toImage(), plain);
        button("ShowMap")->click();
        QCOMPARE(button("ShowMap")->text(), QStringLiteral("Hide Map"));
        QVERIFY(view()->pixmap().toImage() != plain);
        button("ShowMap")->click();
        QCOMPARE(button("ShowMap")->text(), QStringLiteral("Show Map"));
        QCOMPARE(view()->pixmap().toImage(), plain);
        // The organ switch only changes its text here; its effect on the tooltip is checked in
        // toolTipMarkupInItsFourForms.
        button("ShowOrgan")->click();
        QCOMPARE(button("ShowOrgan")->text(), QStringLiteral("Hide Organ"));
        button("ShowOrgan")->click();
        QCOMPARE(button("ShowOrgan")->text(), QStringLiteral("Show Organ"));
    }

    // With the chart turned the tip names the zone drawn under the pointer.
    void toolTipNamesTheDrawnZone_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<QString>("zone");
        QTest::newRow("35 turned by 10") << 35.0 << QStringLiteral("Pylorus");
        QTest::newRow("335 turned by 10") << 335.0 << QStringLiteral("Stomach");
    }

    void toolTipNamesTheDrawnZone()
    {
        QFETCH(double, angle);
        QFETCH(QString, zone);
        openTwoPhotographs();
        placeChart(QPoint(300, 250), 55, 110, 330);
        // Dial value 55 turns the chart by 10 degrees. The pointer angle is measured on screen, so
        // the zone found must be the one drawn there after the turn.
        w<QDial>("Angledial")->setValue(55);
        QCOMPARE(session().chart.rotation, 10.0f);
        button("StartAnalysis")->click();
        // Ring 1 spans 55 .. 60 px.
        moveTo(polar(angle, 57));
        // A ToolTip event sent to the page performs the same lookup as showToolTips, which is how
        // a real hover reaches it.
        QEvent tip(QEvent::ToolTip);
        QApplication::sendEvent(page(), &tip);
        QCOMPARE(TestAccess::locationName(*page()), zone);
        QCOMPARE(session().currentResult.location, zone);
        QVERIFY(TestAccess::toolTipText(*page()).contains(zone));
    }

    void toolTipMarkupInItsFourForms()
    {
        openTwoPhotographs();
        placeChart(QPoint(300, 250), 55, 110, 330);
        button("StartAnalysis")->click();
        moveTo(polar(90, 57)); // ring 1 at 12 o'clock: stomach
        // The markup is compared exactly, so the 29 spaces of indentation that the page puts
        // between tags are part of the expected text.
        const QString S(29, QLatin1Char(' '));
        const QString header = QStringLiteral("<table ID=Iris><tbody>") + S + QStringLiteral("<tr valign=middle align=center>")
                               + S + QStringLiteral("<td valign=middle align=center>") + S
                               + QStringLiteral("<b><span style=\"font-size:xx-large;\">Stomach");
        // First form: the zone name alone, as a heading in a one-cell table.
        page()->showToolTips();
        QCOMPARE(TestAccess::toolTipText(*page()), header + QStringLiteral("</span></b></td></tr></tbody></table>"));
        // The organ picture for the zone is resolved to a path in the resources under :/Iris/ even
        // before the organ switch is on.
        QCOMPARE(TestAccess::organPicturePath(*page()), QStringLiteral(":/Iris/organ/o1.jpg"));

        // Second form: with the organ switch on, the picture follows in a second row.
        button("ShowOrgan")->click();
        page()->showToolTips();
        const QString picture = QStringLiteral("<img src = \":/Iris/organ/o1.jpg\"> </td></tr></tbody></table>");
        QCOMPARE(TestAccess::toolTipText(*page()), header + QStringLiteral("</span></b></td></tr><tr><td>") + S + picture);

        const resultIrisStruct &r = session().currentResult;
        const QString details = r.colour + QStringLiteral("<br>") + r.pattern + QStringLiteral("<br>") + r.symptom
                                + QStringLiteral("<br>") + r.precautions + QStringLiteral("<br>") + r.healthAdvice
                                + QStringLiteral("<br>") + r.furtherAdvice + QStringLiteral("<br>");
        QVERIFY(!r.symptom.isEmpty());
        // Third form: holding the right button sets detailTip and adds the finding's details in a
        // cell spanning two rows beside the picture. The details are the seven result texts, each
        // followed by a line break.
        QTest::mousePress(view(), Qt::RightButton);
        QVERIFY(session().detailTip);
        QCOMPARE(TestAccess::toolTipText(*page()),
                 header + QStringLiteral("</span></b></td></tr><tr><td>") + S
                     + QStringLiteral("<td style=\"width: 150px;\" rowspan=\"2\" valign=middle align=center>") + S
                     + QStringLiteral("<span style=\"font-size:x-large;\">") + details
                     + QStringLiteral("</span></td></tr><tr><td>") + S + picture);
        // Releasing the right button clears detailTip, so details show only while the button is
        // held.
        QTest::mouseRelease(view(), Qt::RightButton);
        QVERIFY(!session().detailTip);

        // Fourth form: organ switch off and right button held gives the details in a single cell
        // with no picture row.
        button("ShowOrgan")->click();
        QTest::mousePress(view(), Qt::RightButton);
        QCOMPARE(TestAccess::toolTipText(*page()),
                 header + QStringLiteral("</span></b></td></tr><tr>") + S
                     + QStringLiteral("<td style=\"width: 150px;\" valign=middle align=center>") + S
                     + QStringLiteral("<span style=\"font-size:x-large;\">") + details
                     + QStringLiteral("</span></td></tr></tbody></table>"));
        QTest::mouseRelease(view(), Qt::RightButton);

        // Outside the iris no zone is named.
        moveTo(polar(0, 335));
        page()->showToolTips();
        QVERIFY(TestAccess::locationName(*page()).isEmpty());
        QVERIFY(session().currentResult.isEmpty());
    }

    // A knowledge base replaced in the user's folder must not put markup into tips and questions.
    void knowledgeBaseTextsAreShownAsText()
    {
        openTwoPhotographs();
        button("StartAnalysis")->click();
        // The location name and result are set directly so that the texts can contain markup that
        // a knowledge base might hold.
        TestAccess::locationName(*page()) = QStringLiteral("<img src=\"x\">Liver & Gall");
        session().currentResult = resultIrisStruct{TestAccess::locationName(*page()), QStringLiteral("Brown"), QStringLiteral("Pit"),
                                                 QStringLiteral("<b>bold</b> \"quoted\""), {}, {}, {}};
        session().detailTip = true;
        const QString tip = page()->toolTipMarkup();
        // Angle brackets and ampersands are escaped, while double quotes stay as they are, in both
        // the tooltip and the confirmation dialog.
        QVERIFY(tip.contains(QStringLiteral("&lt;img src=\"x\"&gt;Liver &amp; Gall")));
        QVERIFY(tip.contains(QStringLiteral("&lt;b&gt;bold&lt;/b&gt; \"quoted\"<br>")));
        answerer->answer(QMessageBox::No);
        // The press and release reuse the cursor position from opening the page; the stored
        // current result alone makes the dialog appear.
        press();
        release();
        QVERIFY(answerer->last().text.startsWith(
            QStringLiteral("<span style=\"font-size:medium;\">&lt;img src=\"x\"&gt;Liver &amp; Gall<br>")));
    }

    void toolTipEventsOnlyWhileAnalysing()
    {
        openTwoPhotographs();
        placeChart(QPoint(300, 250), 55, 110, 330);
        moveTo(polar(90, 57));
        QEvent tip(QEvent::ToolTip);
        // Without an analysis, the page handles the event by returning true but leaves it ignored.
        // A fresh QEvent starts accepted, so the isAccepted check shows that the page ignored it
        // and did no lookup.
        QVERIFY(page()->event(&tip));
        QVERIFY(!tip.isAccepted());
        QVERIFY(TestAccess::locationName(*page()).isEmpty());
    }

    void confirmedFindingsGoToTheEyeShown()
    {
        openTwoPhotographs();
        placeChart(QPoint(300, 250), 55, 110, 330);
        button("StartAnalysis")->click();
        QCOMPARE(button("StartAnalysis")->text(), QStringLiteral("Finish Analysis"));

        // No look-up yet: a click offers nothing.
        moveTo(polar(90, 57));
        // No lookup has been made at this point, so the current result is empty and the click
        // shows no dialog.
        press();
        release();
        QVERIFY(answerer->shown.isEmpty());

        page()->showToolTips();
        const resultIrisStruct r = session().currentResult;
        answerer->answer(QMessageBox::Yes);
        press();
        release();
        QCOMPARE(answerer->shown.size(), 1);
        QCOMPARE(answerer->last().title, QStringLiteral("Report"));
        // The dialog lists the location and the six result texts, each followed by a line break,
        // then asks whether to add the finding.
        QCOMPARE(answerer->last().text,
                 QStringLiteral("<span style=\"font-size:medium;\">") + r.location + QStringLiteral("<br>") + r.colour
                     + QStringLiteral("<br>") + r.pattern + QStringLiteral("<br>") + r.symptom + QStringLiteral("<br>")
                     + r.precautions + QStringLiteral("<br>") + r.healthAdvice + QStringLiteral("<br>")
                     + r.furtherAdvice + QStringLiteral("<br>") + QStringLiteral("</span></td></tr><tr><td>\n")
                     + QStringLiteral("Add this to report?"));
        QCOMPARE(answerer->last().buttons, QMessageBox::Yes | QMessageBox::No);
        // The right eye is on display, so the finding goes to the right list; the colour is the
        // one selected in the colour label.
        QCOMPARE(session().rightResults.size(), 1);
        QCOMPARE(session().rightResults.first().location, QStringLiteral("Stomach"));
        QCOMPARE(session().rightResults.first().colour, QStringLiteral("Golden Yellow"));

        // The same finding may be added again; No adds nothing.
        answerer->answer(QMessageBox::Yes);
        press();
        release();
        answerer->answer(QMessageBox::No);
        press();
        release();
        // Two Yes answers give two entries for the same finding, and No adds nothing; the left
        // list stays empty throughout.
        QCOMPARE(session().rightResults.size(), 2);
        QVERIFY(session().leftResults.isEmpty());

        // Finishing ends the analysis; nothing found before offers itself afterwards.
        button("StartAnalysis")->click();
        QCOMPARE(button("StartAnalysis")->text(), QStringLiteral("Start Analysis"));
        // Finishing clears the current result, so after a restart the click offers nothing and no
        // dialog opens. The count stays at three, which also shows that finishing with findings
        // asked no question.
        QVERIFY(session().currentResult.isEmpty());
        button("StartAnalysis")->click();
        press();
        release();
        QCOMPARE(answerer->shown.size(), 3);
    }

    // Finishing writes a report only when something was confirmed, and leaves the report page alone.
    void finishingWithoutFindingsWritesNothing()
    {
        startOnBothEyes();
        moveTo(polar(90, 57));
        page()->showToolTips();
        answerer->answer(QMessageBox::No);
        press();
        release();
        QCOMPARE(answerer->shown.size(), 1);
        // A report filed behind the page's back stays unlisted: nothing refreshes the report page.
        QFile earlier(reportFolder() + QStringLiteral("/20200101000000.html"));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.close();

        button("StartAnalysis")->click();
        QCOMPARE(button("StartAnalysis")->text(), QStringLiteral("Start Analysis"));
        QVERIFY(button("SwitchToReport")->isEnabled());
        // Nothing was confirmed, so finishing writes no report: the folder holds only the file put
        // there by the test, and the report path stays empty.
        QCOMPARE(reportFolderEntries(), QStringList{QStringLiteral("20200101000000.html")});
        QCOMPARE(answerer->shown.size(), 1);
        QCOMPARE(reportList()->count(), 0);
        QVERIFY(TestAccess::reportFilePath(*page()).isEmpty());
    }

    void findingsOnlyForTheLeftEye()
    {
        startOnBothEyes();
        button("LeftIris")->click();
        confirmAt(polar(90, 57));
        QCOMPARE(session().leftResults.size(), 1);
        QVERIFY(session().rightResults.isEmpty());
        const resultIrisStruct finding = session().leftResults.constFirst();

        // Finishing with one confirmed finding writes exactly one report, opens no further dialog,
        // empties the eye's list, and remembers the report's path.
        button("StartAnalysis")->click();
        QCOMPARE(answerer->shown.size(), 1);
        const QStringList written = reportFolderEntries();
        QCOMPARE(written.size(), 1);
        const QString path = reportFolder() + QLatin1Char('/') + written.constFirst();
        QCOMPARE(TestAccess::reportFilePath(*page()), path);
        QVERIFY(session().leftResults.isEmpty());
        const QString html = read(path);
        QVERIFY(html.contains(QStringLiteral("Client : Ada Lovelace")));
        // The report names both photographs without their extensions, even though only the left
        // eye has findings.
        QVERIFY(html.contains(QStringLiteral("Right Iris File : R20240101101010")));
        QVERIFY(html.contains(QStringLiteral("Left Iris File : L20240101101011")));
        // One list of findings, the left eye's, not two columns with an empty one.
        QCOMPARE(html.count(QStringLiteral("Item : ")), 1);
        QVERIFY(html.contains(QStringLiteral("Location : ") + finding.location + QStringLiteral("<br>")));
        QVERIFY(!html.contains(QStringLiteral("<td width=\"50%\" valign=\"top\">")));

        // The report page lists it at once.
        QCOMPARE(reportList()->count(), 1);
        QCOMPARE(reportList()->item(0)->text(), written.constFirst());
        // The list item shows the file name and keeps the full path in its user role.
        QCOMPARE(reportList()->item(0)->data(Qt::UserRole).toString(), path);
    }

    // A report that cannot be written is not lost: both lists stay, the practitioner is told why,
    // nothing half-written is left, and a later Finish writes them.
    void aReportThatCannotBeWrittenKeepsTheFindings_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("name taken by a report") << QStringLiteral("file");
        QTest::newRow("name taken by a folder") << QStringLiteral("folder");
        QTest::newRow("report folder missing") << QStringLiteral("no folder");
    }

    void aReportThatCannotBeWrittenKeepsTheFindings()
    {
        QFETCH(QString, obstacle);
        startOnBothEyes();
        // One finding per eye: the right at 12 o'clock with the first colour, the left at 6
        // o'clock after one click to the next colour.
        confirmAt(polar(90, 57));
        button("LeftIris")->click();
        button("NextColor")->click();
        confirmAt(polar(270, 57));
        const QList<resultIrisStruct> right = session().rightResults;
        const QList<resultIrisStruct> left = session().leftResults;
        QCOMPARE(right.size(), 1);
        QCOMPARE(left.size(), 1);

        const QString kept = QStringLiteral("\nThe findings are kept. Finish the analysis again to write them.");
        QStringList reasons;
        QStringList taken;
        if (obstacle == QLatin1String("no folder")) {
            QVERIFY(QDir(reportFolder()).removeRecursively());
            reasons << QStringLiteral("The report could not be written: The client's report folder ") + reportFolder()
                           + QStringLiteral(" is missing.") + kept;
        } else {
            // Reports finished a moment ago and in the next minute hold every name Finish can take.
            const QDateTime now = QDateTime::currentDateTime();
            // The names cover every second from two before now to sixty after, 63 in all, in the
            // same yyyyMMddHHmmss form Finish uses. Whichever second Finish reads from the clock,
            // its name is already taken, either by a file or by a folder.
            for (int second = -2; second <= 60; ++second) {
                const QString name = now.addSecs(second).toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".html");
                taken << name;
                reasons << QStringLiteral("The report could not be written: A report named ") + name
                               + QStringLiteral(" already exists.") + kept;
                const QString path = reportFolder() + QLatin1Char('/') + name;
                if (obstacle == QLatin1String("folder")) {
                    QVERIFY(QDir().mkdir(path));
                } else {
                    QFile file(path);
                    QVERIFY(file.open(QIODevice::WriteOnly));
                    file.write("an earlier report");
                }
            }
            taken.sort();
        }

        button("StartAnalysis")->click();
        // Three dialogs: the two confirmations and now the warning; finishing asks nothing else.
        QCOMPARE(answerer->shown.size(), 3);
        QCOMPARE(answerer->last().title, QStringLiteral("Report not written"));
        // The message is matched against every possible reason, because which name Finish tried
        // depends on the clock.
        QVERIFY2(reasons.contains(answerer->last().text), qPrintable(answerer->last().text));
        QCOMPARE(answerer->last().icon, QMessageBox::Warning);
        QCOMPARE(answerer->last().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // The warning is plain text with a parent, so a path or name is shown as typed and the box
        // belongs to the window.
        QCOMPARE(answerer->last().textFormat, Qt::PlainText);
        QVERIFY(answerer->last().hasParent);
        QCOMPARE(session().rightResults.size(), 1);
        QCOMPARE(session().rightResults.constFirst().location, right.constFirst().location);
        QCOMPARE(session().leftResults.size(), 1);
        QCOMPARE(session().leftResults.constFirst().colour, QStringLiteral("Brown"));
        // The analysis stays open, so leaving the page cannot discard what it kept.
        QCOMPARE(button("StartAnalysis")->text(), QStringLiteral("Finish Analysis"));
        QVERIFY(session().analysing);
        // Navigation to the report page stays disabled while the analysis is open.
        QVERIFY(!button("SwitchToReport")->isEnabled());
        // Nothing beside the reports that were there, not even a temporary file; they are untouched.
        QCOMPARE(reportFolderEntries(), taken);
        for (const QString &name : std::as_const(taken)) {
            if (obstacle == QLatin1String("file"))
                QCOMPARE(read(reportFolder() + QLatin1Char('/') + name), QStringLiteral("an earlier report"));
        }
        QCOMPARE(reportList()->count(), 0);
        QVERIFY(TestAccess::reportFilePath(*page()).isEmpty());

        // Once the way is clear, the next Finish writes both eyes' findings.
        QVERIFY(QDir(reportFolder()).removeRecursively());
        QVERIFY(QDir().mkpath(reportFolder()));
        button("StartAnalysis")->click();
        // The count stays at three: a successful write shows no dialog.
        QCOMPARE(answerer->shown.size(), 3);
        QCOMPARE(button("StartAnalysis")->text(), QStringLiteral("Start Analysis"));
        QVERIFY(button("SwitchToReport")->isEnabled());
        const QStringList written = reportFolderEntries();
        QCOMPARE(written.size(), 1);
        const QString html = read(reportFolder() + QLatin1Char('/') + written.constFirst());
        QCOMPARE(html.count(QStringLiteral("Item : ")), 2);
        const qsizetype rightAt = html.indexOf(QStringLiteral("Colour : Golden Yellow"));
        const qsizetype leftAt = html.indexOf(QStringLiteral("Colour : Brown"));
        // The right eye's finding is written before the left eye's.
        QVERIFY(rightAt > 0 && leftAt > rightAt);
        QVERIFY(session().rightResults.isEmpty() && session().leftResults.isEmpty());
        QCOMPARE(reportList()->count(), 1);
        QCOMPARE(reportList()->item(0)->text(), written.constFirst());
    }

    void startFinishAndCancelBlockNavigation()
    {
        openTwoPhotographs();
        const char *navigation[] = {"SwitchToIris", "SwitchToClient", "SwitchToImport", "SwitchToReport", "ImageCompare"};
        button("StartAnalysis")->click();
        // While an analysis runs, all five navigation buttons are disabled, so the page cannot be
        // left with unconfirmed findings.
        for (const char *name : navigation)
            QVERIFY2(!button(name)->isEnabled(), name);

        // Cancel asks first; No keeps the analysis running.
        session().rightResults.append(resultIrisStruct{QStringLiteral("Stomach"), {}, {}, {}, {}, {}, {}});
        answerer->answer(QMessageBox::No);
        button("CancelAnalysis")->click();
        QCOMPARE(answerer->last().title, QStringLiteral("Cancel Analysis"));
        QCOMPARE(answerer->last().text, QStringLiteral("Do you want to cancel analysis?"));
        QVERIFY(session().analysing);
        QCOMPARE(session().rightResults.size(), 1);

        answerer->answer(QMessageBox::Yes);
        button("CancelAnalysis")->click();
        QVERIFY(!session().analysing);
        QVERIFY(session().rightResults.isEmpty());
        QCOMPARE(button("StartAnalysis")->text(), QStringLiteral("Start Analysis"));
        for (const char *name : navigation)
            QVERIFY2(button(name)->isEnabled(), name);

        // Without an analysis, Cancel asks nothing.
        answerer->clear();
        button("CancelAnalysis")->click();
        QVERIFY(answerer->shown.isEmpty());

        // Starting and finishing straight away, with nothing confirmed, gives the navigation back.
        button("StartAnalysis")->click();
        button("StartAnalysis")->click();
        for (const char *name : navigation)
            QVERIFY2(button(name)->isEnabled(), name);

        // Another client chosen in the top bar during an analysis gives the navigation back.
        button("StartAnalysis")->click();
        QVERIFY(!button("SwitchToIris")->isEnabled());
        // Choosing another client ends the analysis even though it was started on this page.
        window->ResetClientRelatedDialog();
        QVERIFY(!session().analysing);
        for (const char *name : navigation)
            QVERIFY2(button(name)->isEnabled(), name);
    }

    void eachEyeKeepsItsChart()
    {
        openTwoPhotographs();
        placeChart(QPoint(300, 250), 40, 80, 200);
        // Dial value 50 turns the right chart by 5 degrees.
        w<QDial>("Angledial")->setValue(50);
        button("LeftIris")->click();
        // The dial comes back to the left eye's rotation, and says so in place of the file name.
        QCOMPARE(labelText("IrisFilename"), QStringLiteral("Delta Angle ( 0 )"));
        // The left eye has no chart yet, so its radii are 0 and the dial returns to 45.
        QCOMPARE(session().chart.iris, 0);
        QCOMPARE(w<QDial>("Angledial")->value(), 45);
        placeChart(QPoint(320, 240), 30, 60, 150);

        button("RightIris")->click();
        // Switching back restores the right chart exactly, rotation included, so each eye keeps
        // its own placement and rotation.
        QCOMPARE(session().chart.centre, QPoint(300, 250));
        QCOMPARE(session().chart.pupil, 40);
        QCOMPARE(session().chart.wreath, 80);
        QCOMPARE(session().chart.iris, 200);
        QCOMPARE(session().chart.rotation, 5.0f);
        QCOMPARE(labelText("IrisFilename"), QStringLiteral("Delta Angle ( 5 )"));
        button("LeftIris")->click();
        QCOMPARE(session().chart.iris, 150);
    }

    void resizingKeepsTheChartOnThePhotograph()
    {
        openTwoPhotographs();
        placeChart(QPoint(300, 250), 40, 80, 200);
        const ChartParameters before = session().rightParameters;
        // Growing the window enlarges the view and the displayed photograph; QTRY waits until the
        // page has laid out again and its view rectangle matches the view.
        window->resize(window->width() + 320, window->height() + 240);
        QTRY_VERIFY(session().rightDisplayRect.width() > 0 && TestAccess::viewRect(*page()).width() == view()->width());
        const double s = double(session().rightDisplayRect.width()) / 1280.0;
        // Display values are the stored photograph values times the new scale, truncated to whole
        // pixels. The small 1e-3 keeps a value such as 199.9999 from truncating to 199.
        QCOMPARE(session().chart.iris, int(double(before.iris) * s + 1e-3));
        QCOMPARE(session().chart.centre.x(), int(double(before.centreX) * s + 1e-3));
        QCOMPARE(view()->pixmap().size(), session().rightDisplayRect.size());
    }

    void resetEmptiesThePage()
    {
        openTwoPhotographs();
        placeChart(QPoint(300, 250), 40, 80, 200);
        button("ShowMap")->click();
        button("LockMap")->click();
        button("StartAnalysis")->click();
        page()->showToolTips();
        // A reset during an analysis with the map shown and locked clears images, detector matrix,
        // canvas and pixmap, and returns every switch text to its initial state.
        page()->ResetAll();
        QVERIFY(TestAccess::rightImage(*page()).isNull() && TestAccess::leftCanvas(*page()).isNull());
        QVERIFY(TestAccess::rightMatrix(*page()).empty());
        QVERIFY(view()->pixmap().isNull());
        QVERIFY(labelText("IrisFilename").isEmpty());
        QCOMPARE(button("ShowMap")->text(), QStringLiteral("Show Map"));
        QCOMPARE(button("LockMap")->text(), QStringLiteral("Lock Map"));
        QCOMPARE(button("StartAnalysis")->text(), QStringLiteral("Start Analysis"));
        QVERIFY(session().currentResult.isEmpty());
        // The radii are cleared, but the placed flag is not.
        QCOMPARE(session().rightParameters.iris, 0.0f);
        // Once placed, an eye stays marked as placed for the rest of the run.
        QVERIFY(session().rightParameters.set);
        // The chart centre returns to the middle of the view.
        QCOMPARE(session().chart.centre, QPoint(view()->width() / 2, view()->height() / 2));
    }

    // Five knowledge-base queries per finding; missing tables or rows give empty texts.
    void findingLookup_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("pattern");
        QTest::newRow("lump, deep brown") << QStringLiteral("Location56") << QStringLiteral("English") << 3 << 2;
        QTest::newRow("crack, dark") << QStringLiteral("Location21f") << QStringLiteral("English") << 4 << 3;
        QTest::newRow("hole, golden yellow") << QStringLiteral("Location84") << QStringLiteral("Spanish") << 1 << 1;
        QTest::newRow("missing table") << QStringLiteral("Location999") << QStringLiteral("English") << 1 << 1;
        QTest::newRow("missing language") << QStringLiteral("Location1") << QStringLiteral("Klingon") << 2 << 1;
    }

    void findingLookup()
    {
        QFETCH(QString, table);
        QFETCH(QString, language);
        QFETCH(int, colour);
        QFETCH(int, pattern);
        // Colour and pattern start at 1, so n - 1 clicks select index n; this test uses the page
        // without a client or photographs.
        for (int i = 1; i < colour; ++i)
            button("NextColor")->click();
        for (int i = 1; i < pattern; ++i)
            button("NextType")->click();
        DbManager *db = window->dbManager;
        // The word depends only on the pattern: 1 gives Hole, 2 lump, 3 crack.
        const QString word = QStringList{QStringLiteral("Hole"), QStringLiteral("lump"), QStringLiteral("crack")}[pattern - 1];
        const resultIrisStruct r = page()->readResult(table, language);
        QCOMPARE(r.location, db->Location(table, QStringLiteral("Name"), language));
        QCOMPARE(r.colour, labelText("IrisColor"));
        QCOMPARE(r.pattern, labelText("IrisSymptomType"));
        // The columns are named from colour, pattern word and a digit. For colour 3 and pattern 2
        // the symptom column is Color3lump1 and the further-advice column Color3lump4.
        QCOMPARE(r.symptom, db->Location(table, QStringLiteral("Color") + QString::number(colour) + word + QStringLiteral("1"), language));
        QCOMPARE(r.furtherAdvice, db->Location(table, QStringLiteral("Color") + QString::number(colour) + word + QStringLiteral("4"), language));
        // The two English rows with a real table must give a symptom. A missing table or language
        // gives empty location and symptom, while colour and pattern still come from the labels;
        // the Spanish row is only compared with the database.
        if (language == QStringLiteral("English") && table != QStringLiteral("Location999"))
            QVERIFY(!r.symptom.isEmpty());
        else if (table == QStringLiteral("Location999") || language == QStringLiteral("Klingon"))
            QVERIFY(r.location.isEmpty() && r.symptom.isEmpty() && !r.colour.isEmpty());
        // An empty table name gives a wholly empty result.
        QVERIFY(page()->readResult(QString(), language).isEmpty());
        QCOMPARE(page()->returnOrganPicture(table, language), db->Location(table, QStringLiteral("Picture"), language));
    }

    void zoneTablesFollowTheClientsGender_data()
    {
        QTest::addColumn<int>("gender");
        QTest::addColumn<QString>("name");
        QTest::newRow("male") << 0 << QStringLiteral("Location58m");
        QTest::newRow("female") << 1 << QStringLiteral("Location68f");
    }

    void zoneTablesFollowTheClientsGender()
    {
        QFETCH(int, gender);
        QFETCH(QString, name);
        selectClient(gender);
        openAnalysis(photograph(QStringLiteral("R1.jpg"), QSize(640, 480)), QString());
        // The page decides between the male and female zone tables from the client's gender: 0
        // reads Location58m and 1 reads Location68f at the same point.
        placeChart(QPoint(300, 250), 40, 80, 260);
        // Right eye, ring 5 between 235 and 240 degrees: zone 58.
        const int radius = (ChartGeometry::radii(40, 80, 260).ring5 + ChartGeometry::radii(40, 80, 260).ring6) / 2;
        QString picture;
        // findLocation returns the zone name and writes the organ picture path into its third
        // argument.
        const QString found = page()->findLocation(radius, 238.0, picture, QStringLiteral("English"));
        QCOMPARE(found, window->dbManager->Location(name, QStringLiteral("Name"), QStringLiteral("English")));
        QCOMPARE(picture, window->dbManager->Location(name, QStringLiteral("Picture"), QStringLiteral("English")));
        QVERIFY(!found.isEmpty());
    }

    void autoPlacesBothEyesAndKeepsAChartItCannotFind_data()
    {
        QTest::addColumn<bool>("leftHasEye");
        QTest::newRow("both eyes") << true;
        QTest::newRow("left photograph without an eye") << false;
    }
    void autoPlacesBothEyesAndKeepsAChartItCannotFind()
    {
        QFETCH(bool, leftHasEye);
        selectClient();
        const QString right = photograph(QStringLiteral("R20240101101010.jpg"), QSize(1280, 960));
        QString left = photograph(QStringLiteral("L20240101101011.jpg"), QSize(1280, 960));
        // A uniform grey picture written over the rendered one leaves the left photograph without
        // any eye to find.
        if (!leftHasEye) {
            QImage plain(1280, 960, QImage::Format_RGB32);
            plain.fill(QColor(128, 128, 128));
            QVERIFY(plain.save(left));
        }
        openAnalysis(right, left);
        button("LeftIris")->click();
        // A small hand placement on the left gives a chart that Auto either replaces or, when it
        // finds no eye, keeps.
        placeChart(QPoint(100, 100), 10, 20, 30);
        const ChartParameters leftByHand = session().leftParameters;

        button("Autoset")->click();

        // The photographs are 1280 x 960 with the pupil at the middle, radius 115, and the iris edge at 384.
        const ChartParameters &r = session().rightParameters;
        QVERIFY(r.set);
        QVERIFY2(qAbs(r.centreX - 640) < 20 && qAbs(r.centreY - 480) < 20, qPrintable(QString::number(r.centreX)));
        QVERIFY2(qAbs(r.pupil - 115) < 20, qPrintable(QString::number(r.pupil)));
        QVERIFY2(qAbs(r.iris - 384) < 20, qPrintable(QString::number(r.iris)));
        QVERIFY(r.pupil < r.wreath && r.wreath < r.iris);
        const ChartParameters &l = session().leftParameters;
        if (leftHasEye) {
            QVERIFY2(qAbs(l.iris - 384) < 20, qPrintable(QString::number(l.iris)));
        } else {
            QCOMPARE(l.centreX, leftByHand.centreX);
            QCOMPARE(l.iris, leftByHand.iris);
            // When Auto cannot place the left chart, it keeps the hand-placed centre, iris and
            // placed flag unchanged.
            QCOMPARE(l.set, leftByHand.set);
        }
        // Shown like a switch to the right eye, with the map on.
        QVERIFY(session().rightEyeShown);
        QVERIFY(session().mapShown);
        QCOMPARE(button("ShowMap")->text(), QStringLiteral("Hide Map"));
        QCOMPARE(session().displayRect, session().rightDisplayRect);
        // The displayed iris is the photograph radius times the display scale, truncated, with
        // 0.001 guarding against rounding just below a whole pixel.
        QCOMPARE(session().chart.iris, int(r.iris * session().rightDisplayRect.width() / 1280.0 + 0.001));
        // The status line gives each applied eye's confidence and says which eye kept its chart.
        const QString status = labelText("IrisFilename");
        if (leftHasEye) {
            // Each applied eye's confidence is printed with two decimals between 0 and 1. When an
            // eye is not applied, its sentence follows on a new line instead of a number.
            QVERIFY2(QRegularExpression(QStringLiteral("^Auto: right [01]\\.\\d\\d, left [01]\\.\\d\\d$")).match(status).hasMatch(),
                     qPrintable(status));
        } else {
            QVERIFY2(QRegularExpression(QStringLiteral("^Auto: right [01]\\.\\d\\d\nAuto could not place the chart on the left "
                                                       "eye: place it with Set\\.$"))
                         .match(status)
                         .hasMatch(),
                     qPrintable(status));
        }
        // The right eye was applied only because its confidence reached applyThreshold, and the
        // status shows that same value.
        QVERIFY(session().rightAutoConfidence >= PlacementConfidence::applyThreshold);
        QCOMPARE(status.contains(QString::number(session().rightAutoConfidence, 'f', 2)), true);
    }

    // Real eye photographs of known geometry, read where they lie (research licences: never
    // copied). Auto applies a chart that fits the eye, and says how sure it is.
    void autoPlacesTheChartOnRealPhotographs_data()
    {
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("left");
        QTest::newRow("colour and colour") << "wiki_Iris_-_left_eye_of_a_girl.jpg" << "miche_001_IP5_IN_R_RI_01_2.JPEG";
        QTest::newRow("grey and grey") << "mmu_vimalar1.bmp" << "casia4i_S1039L01.jpg";
    }

    void autoPlacesTheChartOnRealPhotographs()
    {
        QFETCH(QString, right);
        QFETCH(QString, left);
        const QString eyes = eyesFolder();
        // The test is skipped rather than failed when the development photographs are not present.
        if (!QFileInfo::exists(eyes + QStringLiteral("/truth.csv")))
            QSKIP("the development eye photographs are not beside the source tree (../shared/eyes)");
        selectClient();
        openAnalysis(eyes + QLatin1Char('/') + right, eyes + QLatin1Char('/') + left);
        button("Autoset")->click();

        for (bool isRight : {true, false}) {
            const Truth t = truthOf(eyes, isRight ? right : left);
            const ChartParameters &p = isRight ? session().rightParameters : session().leftParameters;
            const QString got = QStringLiteral("%1: centre %2,%3 pupil %4 iris %5")
                                    .arg(isRight ? right : left)
                                    .arg(p.centreX)
                                    .arg(p.centreY)
                                    .arg(p.pupil)
                                    .arg(p.iris);
            QVERIFY2(p.set, qPrintable(got));
            // The project's hit rule, with a pixel for the rounding to whole radii.
            const double tol = 0.05 * t.iris + 1.0;
            // The chart centre is compared with the pupil centre, not the iris centre.
            QVERIFY2(std::hypot(p.centreX - t.pupilX, p.centreY - t.pupilY) <= tol, qPrintable(got));
            QVERIFY2(std::abs(p.pupil - t.pupil) <= tol, qPrintable(got));
            // The iris radius may also be off by the distance between pupil and iris centres,
            // since the chart is centred on the pupil. With an offset of 3 and an iris of 120, the
            // allowance is 10 pixels.
            QVERIFY2(std::abs(p.iris - t.iris) <= tol + t.offset, qPrintable(got));
        }
        const QString status = labelText("IrisFilename");
        // When both eyes are applied, the status line is exactly one line with both confidences.
        QCOMPARE(status, QStringLiteral("Auto: right %1, left %2")
                             .arg(QString::number(session().rightAutoConfidence, 'f', 2),
                                  QString::number(session().leftAutoConfidence, 'f', 2)));
    }

    // A photograph without an eye keeps its chart, and the status line says which eye to place by
    // hand; the eye that was placed keeps its confidence in the same line.
    void autoKeepsTheChartOfAPhotographWithoutAnEye_data()
    {
        QTest::addColumn<bool>("rightHasEye");
        QTest::newRow("left without an eye") << true;
        QTest::newRow("neither has an eye") << false;
    }

    void autoKeepsTheChartOfAPhotographWithoutAnEye()
    {
        QFETCH(bool, rightHasEye);
        const QString eyes = eyesFolder();
        if (!QFileInfo::exists(eyes + QStringLiteral("/truth.csv")))
            QSKIP("the development eye photographs are not beside the source tree (../shared/eyes)");
        selectClient();
        // A wall: plaster with a soft light fall-off.
        QImage wall(1024, 768, QImage::Format_RGB32);
        for (int y = 0; y < wall.height(); ++y)
            for (int x = 0; x < wall.width(); ++x) {
                // Brightness falls from 190 on the left to 141 on the right, plus a texture of 0
                // to 8 from the coordinates. At 0,0 the pixel is 190,182,170, and every channel
                // stays above 120.
                const int v = 190 - 50 * x / wall.width() + (x * 7 + y * 13) % 9;
                wall.setPixel(x, y, qRgb(v, v - 8, v - 20));
            }
        const QString wallPath = FileStore::irisFolderPath(window->dataRootPath, clientId) + QStringLiteral("/L1.jpg");
        QVERIFY(wall.save(wallPath));
        // Without a right eye, the same wall file serves as both photographs.
        const QString right = rightHasEye ? eyes + QStringLiteral("/mmu_vimalar1.bmp") : wallPath;
        openAnalysis(right, wallPath);
        button("LeftIris")->click();
        placeChart(QPoint(200, 200), 20, 40, 90);
        const ChartParameters leftByHand = session().leftParameters;
        button("RightIris")->click();
        // The right chart is captured before Auto, so the case where neither eye is found can show
        // that Auto left it unchanged.
        const ChartParameters rightBefore = session().rightParameters;

        button("Autoset")->click();

        const ChartParameters &l = session().leftParameters;
        QCOMPARE(l.centreX, leftByHand.centreX);
        QCOMPARE(l.centreY, leftByHand.centreY);
        QCOMPARE(l.pupil, leftByHand.pupil);
        QCOMPARE(l.iris, leftByHand.iris);
        QCOMPARE(l.set, true);
        // The left chart keeps its hand placement, and its confidence stays below the threshold
        // that would have applied it.
        QVERIFY(session().leftAutoConfidence < PlacementConfidence::applyThreshold);
        const QString leftSentence = QStringLiteral("Auto could not place the chart on the left eye: place it with Set.");
        if (rightHasEye) {
            QVERIFY(session().rightParameters.set);
            QCOMPARE(labelText("IrisFilename"), QStringLiteral("Auto: right %1\n")
                                                    .arg(QString::number(session().rightAutoConfidence, 'f', 2)) +
                                                    leftSentence);
        } else {
            QCOMPARE(session().rightParameters.set, rightBefore.set);
            QCOMPARE(session().rightParameters.iris, rightBefore.iris);
            // When neither eye is applied, there is no Auto line; the right eye's sentence comes
            // first, then the left's.
            QCOMPARE(labelText("IrisFilename"),
                     QStringLiteral("Auto could not place the chart on the right eye: place it with Set.\n") + leftSentence);
        }
    }

    void autoStatusWording_data()
    {
        QTest::addColumn<bool>("rightTried");
        QTest::addColumn<bool>("rightApplied");
        QTest::addColumn<bool>("leftTried");
        QTest::addColumn<bool>("leftApplied");
        QTest::addColumn<QString>("text");
        const QString r = QStringLiteral("Auto could not place the chart on the right eye: place it with Set.");
        const QString l = QStringLiteral("Auto could not place the chart on the left eye: place it with Set.");
        // The confidences are printed with two decimals, so 0.934 prints as 0.93 and 0.8751 as
        // 0.88. Applied eyes share the first line, right before left. Each eye tried but not
        // applied adds its sentence on a line of its own, again right before left, and an eye not
        // tried is not mentioned.
        QTest::newRow("both placed") << true << true << true << true << "Auto: right 0.93, left 0.88";
        QTest::newRow("right placed") << true << true << true << false << "Auto: right 0.93\n" + l;
        QTest::newRow("left placed") << true << false << true << true << "Auto: left 0.88\n" + r;
        QTest::newRow("neither") << true << false << true << false << r + "\n" + l;
        QTest::newRow("no left photograph") << true << true << false << false << "Auto: right 0.93";
        QTest::newRow("no right photograph, left unsure") << false << false << true << false << l;
    }

    void autoStatusWording()
    {
        QFETCH(bool, rightTried);
        QFETCH(bool, rightApplied);
        QFETCH(bool, leftTried);
        QFETCH(bool, leftApplied);
        QFETCH(QString, text);
        // autoStatus is static, so the wording is checked without any photographs or page state.
        QCOMPARE(AnalysisIris::autoStatus(rightTried, rightApplied, 0.934, leftTried, leftApplied, 0.8751), text);
    }
};

// QTEST_MAIN builds the application and runs each private slot in turn, calling a slot's _data
// companion first to fill its rows. The moc include is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(TestAnalysisIris)
#include "tst_analysisiris.moc"
