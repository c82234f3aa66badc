/*
 * Exercises MainWindow's top bar and page stack from a MainWindowTestCase: widget sizes and names,
 * the tab order, which buttons a logged-out window enables, and how each switch button moves
 * currentMode and the stacked page. Pages other than users and clients need a selected client, and
 * compare and analysis also need an iris picture; without them a warning is recorded by the
 * answerer and the mode stays put. selectClient adds a client through the DbManager, makes its
 * iris folder and logs in, so makeIrisPicture can write into that folder. Deletion is driven
 * through on_SwitchToDelete_clicked with the answerer replying Yes or No.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <memory>

#include "iriscompare.h"
#include "analysisiris.h"
#include "dbmanager.h"
#include "mainwindow.h"
#include "testsupport.h"

// The top bar and the page stack: widget tree, page switching, picture deletion.
class TestMainWindow : public MainWindowTestCase
{
    Q_OBJECT

    QWidget *currentPage() const { return w<QStackedWidget>("stackedWidget")->currentWidget(); }

    void login(const QString &login) { QVERIFY(logIn(*window, login)); }

    // Logs in as the default practitioner with one client, selected in the client box.
    void selectClient()
    {
        // Filled in by AddClient with the new client's id.
        int id = 0;
        clientStruct client;
        client.userid = 2;
        client.name = QStringLiteral("Mia Chen");
        client.gender = 1;
        client.clientreference = QStringLiteral("000001");
        QVERIFY(window->dbManager->AddClient(client, id));
        // The iris folder is made before login so makeIrisPicture can later write into it.
        QDir().mkpath(window->clientFolderPath(id) + QStringLiteral("/iris"));
        login(QStringLiteral("default"));
        window->SelectClientId(id, false);
        QCOMPARE(window->selectedClientId, id);
    }

    QString makeIrisPicture(const QString &name)
    {
        // Writes a 64 by 48 JPEG into the selected client's iris folder and returns its path.
        const QString path = window->clientFolderPath(window->selectedClientId) + QStringLiteral("/iris/") + name;
        ::writePicture(path, Qt::darkCyan, QSize(64, 48), "JPG");
        return path;
    }

private slots:
    void widgetTree()
    {
        QCOMPARE(window->objectName(), QStringLiteral("MainWindow"));
        // Size and minimum size are equal, so the window cannot shrink below its laid-out size.
        QCOMPARE(window->size(), QSize(1280, 750));
        QCOMPARE(window->minimumSize(), QSize(1280, 750));
        QCOMPARE(w("Logo")->size(), QSize(150, 100));
        QCOMPARE(w("topGroupBox")->size(), QSize(1100, 130));
        QCOMPARE(w("ClientPicture")->size(), QSize(120, 100));
        QCOMPARE(w("UserCombo")->size(), QSize(240, 28));
        QCOMPARE(w("PasswordlineEdit")->size(), QSize(210, 28));
        QCOMPARE(w("SystemMessage")->size(), QSize(480, 30));
        QCOMPARE(w<QLineEdit>("PasswordlineEdit")->echoMode(), QLineEdit::Password);
        QCOMPARE(w<QPushButton>("ClearPassword")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(w<QComboBox>("UserCombo")->lineEdit()->placeholderText(), QStringLiteral("User Name"));
        QCOMPARE(w<QComboBox>("ClientCombo")->lineEdit()->placeholderText(), QStringLiteral("Client Name"));
        QCOMPARE(w<QLineEdit>("DeviceNamelineEdit")->placeholderText(), QStringLiteral("Device Name"));

        // Welcome page first, then the eight pages in their fixed order.
        auto *stack = w<QStackedWidget>("stackedWidget");
        // Nine pages: the welcome page at index 0 and the eight dialogs at 1 to 8.
        QCOMPARE(stack->count(), 9);
        QCOMPARE(stack->widget(0)->objectName(), QStringLiteral("Welcome"));
        const QStringList pages = {"UserDialog", "ClientDialog", "IrisDialog", "AnalysisIris",
                                   "ReportDialog", "IrisSample", "ImportIris", "IrisCompare"};
        for (int i = 0; i < pages.size(); ++i)
            QCOMPARE(stack->widget(i + 1)->metaObject()->className(), qPrintable(pages[i]));
        QVERIFY(!w<QLabel>("WelcomeMessage")->pixmap().isNull());
        QVERIFY(!window->logoImage.isNull());
    }

    void tabOrder()
    {
        // Expected order along the focus chain; widgets not listed are ignored.
        const QStringList order = {"UserCombo", "PasswordlineEdit", "ClearPassword", "Login", "Logout", "ClientCombo",
                                   "SwitchToIris", "SwitchToClient", "SwitchToUser", "SwitchToImport", "SwitchToAnalysis",
                                   "ResetDevice", "SwitchToDelete", "SwitchToReport", "ImageCompare",
                                   "SelectResolutionCombo", "Exit"};
        QStringList seen;
        QWidget *start = w(qPrintable(order.first()));
        QWidget *next = start;
        // Walks the circular focus chain once from the first widget, recording each listed name
        // the first time it is met; the loop ends on returning to start.
        do {
            if (order.contains(next->objectName()) && !seen.contains(next->objectName()))
                seen << next->objectName();
            next = next->nextInFocusChain();
        } while (next != start);
        QCOMPARE(seen, order);
    }

    void loggedOutTopBar()
    {
        // Right after construction, only the login controls and Exit are usable.
        for (const char *name : {"UserCombo", "PasswordlineEdit", "ClearPassword", "Login", "Exit"})
            QVERIFY2(w(name)->isEnabled(), name);
        for (const char *name : {"Logout", "ClientCombo", "ResetDevice", "ImageCompare", "SwitchToIris", "SwitchToUser",
                                 "SwitchToClient", "SwitchToDelete", "SwitchToImport", "SwitchToReport",
                                 "SwitchToAnalysis", "SwitchToIrisSample", "DeviceNamelineEdit", "SelectResolutionCombo"})
            QVERIFY2(!w(name)->isEnabled(), name);
        // Outside the iris page the sample button is hidden, not only disabled.
        QVERIFY(w("SwitchToIrisSample")->isHidden());
        QCOMPARE(window->currentMode, Mode::Home);
        // -1 means no client is selected.
        QCOMPARE(window->selectedClientId, -1);
    }

    void switchesNeedingAClientWarn_data()
    {
        QTest::addColumn<QString>("button");
        for (const char *b : {"SwitchToIris", "SwitchToReport", "SwitchToImport", "ImageCompare", "SwitchToAnalysis"})
            QTest::newRow(b) << QString::fromLatin1(b);
    }
    void switchesNeedingAClientWarn()
    {
        QFETCH(QString, button);
        // Logged in with no client selected, each of these buttons must warn once and leave the
        // page and mode unchanged.
        login(QStringLiteral("default"));
        QWidget *before = currentPage();
        QTest::mouseClick(w<QPushButton>(qPrintable(button)), Qt::LeftButton);
        QCOMPARE(answerer->shown.size(), 1);
        QCOMPARE(answerer->last().title, QStringLiteral("No Client"));
        QCOMPARE(answerer->last().text, QStringLiteral("Please select a client first!"));
        QCOMPARE(answerer->last().icon, QMessageBox::Warning);
        QCOMPARE(answerer->last().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(currentPage(), before);
        QCOMPARE(window->currentMode, Mode::Home);
    }

    void userAndClientPagesNeedNoClient()
    {
        // The slots are called directly because the buttons are disabled while logged out; these
        // two pages open without a client.
        window->on_SwitchToUser_clicked();
        QCOMPARE(window->currentMode, Mode::Users);
        QCOMPARE(currentPage()->objectName(), QStringLiteral("UserDialog"));
        window->on_SwitchToClient_clicked();
        QCOMPARE(window->currentMode, Mode::Clients);
        QCOMPARE(currentPage()->objectName(), QStringLiteral("ClientDialog"));
        QVERIFY(w("SwitchToIrisSample")->isHidden());
        QVERIFY(!w("SwitchToDelete")->isEnabled());
        QVERIFY(answerer->shown.isEmpty());
    }

    void pagesWithAClient()
    {
        selectClient();
        QTest::mouseClick(w<QPushButton>("SwitchToIris"), Qt::LeftButton);
        QCOMPARE(window->currentMode, Mode::IrisPictures);
        // On the iris page the sample button shows and deletion is enabled.
        QVERIFY(!w("SwitchToIrisSample")->isHidden());
        QVERIFY(w("SwitchToDelete")->isEnabled());

        // The sample page keeps the mode it was opened from.
        QTest::mouseClick(w<QPushButton>("SwitchToIrisSample"), Qt::LeftButton);
        QCOMPARE(currentPage()->objectName(), QStringLiteral("IrisSample"));
        QCOMPARE(window->currentMode, Mode::IrisPictures);

        QTest::mouseClick(w<QPushButton>("SwitchToReport"), Qt::LeftButton);
        QCOMPARE(window->currentMode, Mode::Reports);
        QVERIFY(w("SwitchToIrisSample")->isHidden());
        QVERIFY(!w("SwitchToDelete")->isEnabled());

        // Import, Compare and Analysis are reachable from the iris page only.
        for (const char *name : {"SwitchToImport", "ImageCompare", "SwitchToAnalysis"}) {
            // From the Reports page these clicks change nothing and show no box.
            QTest::mouseClick(w<QPushButton>(name), Qt::LeftButton);
            QCOMPARE(window->currentMode, Mode::Reports);
        }
        QVERIFY(answerer->shown.isEmpty());

        window->on_SwitchToIris_clicked();
        // Back on the iris page, Import switches the mode again.
        QTest::mouseClick(w<QPushButton>("SwitchToImport"), Qt::LeftButton);
        QCOMPARE(window->currentMode, Mode::Import);
    }

    void compareAndAnalysisNeedAPicture_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("compare") << "ImageCompare" << "Please select client iris images before comparing!";
        QTest::newRow("analysis") << "SwitchToAnalysis" << "Please select client iris images before analysis!";
    }
    void compareAndAnalysisNeedAPicture()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        selectClient();
        window->on_SwitchToIris_clicked();
        // No picture is chosen on either side, so the box says what is missing.
        QTest::mouseClick(w<QPushButton>(qPrintable(button)), Qt::LeftButton);
        QCOMPARE(answerer->shown.size(), 1);
        QCOMPARE(answerer->last().title, QStringLiteral("No Client Iris Image"));
        QCOMPARE(answerer->last().text, text);
        QCOMPARE(window->currentMode, Mode::IrisPictures);
    }

    void compareAndAnalysisWithOnePicture()
    {
        selectClient();
        window->on_SwitchToIris_clicked();
        // Only the left path is set; the file need not exist for the switch.
        window->leftIrisImagePath = QStringLiteral("/some/L20261213101010.jpg");
        window->on_ImageCompare_clicked();
        QCOMPARE(window->currentMode, Mode::Comparison);
        QCOMPARE(window->irisCompare->leftReferencePath, window->leftIrisImagePath);
        QCOMPARE(window->irisCompare->rightReferencePath, QString());
        // The comparison opens on the right eye, which has no photograph chosen.
        QCOMPARE(answerer->shown.size(), 1);
        QCOMPARE(answerer->last().text, QStringLiteral("Please select a iris image for comparing!"));
        // Cleared so the analysis switch below can be shown to raise no box.
        answerer->clear();

        window->on_SwitchToIris_clicked();
        window->on_SwitchToAnalysis_clicked();
        QCOMPARE(window->currentMode, Mode::Analysis);
        // Analysis receives the same left path.
        QCOMPARE(window->analysisIris->leftImagePath, window->leftIrisImagePath);
        QVERIFY(answerer->shown.isEmpty());
    }

    void deletePicture()
    {
        selectClient();
        window->on_SwitchToIris_clicked();

        // Nothing selected, or a file that has vanished: no question at all.
        window->on_SwitchToDelete_clicked();
        // The right side is selected but its path names no file, and this still asks nothing.
        window->rightIrisSelected = true;
        window->rightIrisImagePath = QStringLiteral("/nowhere/R20260101000000.jpg");
        window->on_SwitchToDelete_clicked();
        QVERIFY(answerer->shown.isEmpty());

        const QString path = makeIrisPicture(QStringLiteral("R20261213101010.jpg"));
        window->rightIrisImagePath = path;
        // The answerer replies No to the next question, so the file and the path stay.
        answerer->answer(QMessageBox::No);
        window->on_SwitchToDelete_clicked();
        QCOMPARE(answerer->last().title, QStringLiteral("Delete image"));
        QCOMPARE(answerer->last().text, QStringLiteral("Do you want to delete image ") + path + QStringLiteral("?"));
        QCOMPARE(answerer->last().icon, QMessageBox::Question);
        // Plain text, so the path is shown as given rather than read as markup.
        QCOMPARE(answerer->last().textFormat, Qt::PlainText);
        QVERIFY(QFile::exists(path));
        QCOMPARE(window->rightIrisImagePath, path);

        // Yes deletes the file and clears the path; the right side stays selected.
        answerer->answer(QMessageBox::Yes);
        window->on_SwitchToDelete_clicked();
        QVERIFY(!QFile::exists(path));
        QVERIFY(window->rightIrisImagePath.isEmpty());
        QVERIFY(window->rightIrisSelected);

        // Outside the iris page the button does nothing.
        const QString other = makeIrisPicture(QStringLiteral("R20261213101011.jpg"));
        window->rightIrisImagePath = other;
        // From the client page the delete slot does nothing.
        window->on_SwitchToClient_clicked();
        window->on_SwitchToDelete_clicked();
        QVERIFY(QFile::exists(other));
    }

    void enableButtonCoversTheNavigation()
    {
        login(QStringLiteral("default"));
        // EnableButton(false) disables these navigation buttons but leaves SwitchToAnalysis
        // enabled.
        window->EnableButton(false);
        for (const char *name : {"SwitchToIris", "SwitchToClient", "SwitchToImport", "SwitchToReport", "ImageCompare"})
            QVERIFY2(!w(name)->isEnabled(), name);
        QVERIFY(w("SwitchToAnalysis")->isEnabled());
        window->EnableButton(true);
        // EnableButton(true) enables them again.
        QVERIFY(w("SwitchToIris")->isEnabled());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
