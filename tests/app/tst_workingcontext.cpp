/*
 * Drives a MainWindow through its named widgets and public members to check login, logout, the
 * client combo box, which client is the working one, the client picture and logo loading, and two
 * small helpers for ages and client folder names. Clients are written straight into the database
 * manager with addClient, usually before logging in, and the test then reads the combo box and
 * window fields such as selectedClientId. Login always goes through typeLogin followed by the
 * Login button or Return in the password box. Enabled and disabled widgets are checked by object
 * name, one QVERIFY2 per name, so a failure reports which widget was wrong.
 */
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <memory>

#include "dbmanager.h"
#include "filestore.h"
#include "irisdialog.h"
#include "mainwindow.h"
#include "testsupport.h"

// Login, logout and the choice of the current client.
class TestWorkingContext : public MainWindowTestCase
{
    Q_OBJECT

    void typeLogin(const QString &login, const QString &password)
    {
        // Sets the edit text rather than choosing an index, so any login name can be typed whether
        // or not it is in the list; nothing is submitted until the caller clicks Login or presses
        // Return.
        w<QComboBox>("UserCombo")->setEditText(login);
        w<QLineEdit>("PasswordlineEdit")->setText(password);
    }

    // Stores a client owned by userid and returns its new id. The reference is set to the name,
    // and an empty photo means the client has no picture. id starts at -1 and is filled in by
    // AddClient; a failed store aborts the whole run with qFatal instead of failing only the
    // current slot.
    int addClient(int userid, const QString &name, int gender, const QString &photo = QString())
    {
        clientStruct client;
        client.userid = userid;
        client.name = name;
        client.gender = gender;
        client.photopath = photo;
        client.clientreference = name;
        int id = -1;
        if (!window->dbManager->AddClient(client, id))
            qFatal("client not stored");
        return id;
    }

    // Reads the text of an item of the top-bar client combo by index, without changing the
    // selection.
    QString comboText(int index) const { return w<QComboBox>("ClientCombo")->itemText(index); }

private slots:
    // The user combo lists both accounts in this order, but nothing is preselected, so the index
    // is -1 and the text is empty.
    void usersAreOfferedWithoutSelection()
    {
        auto *combo = w<QComboBox>("UserCombo");
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QStringLiteral("admin"));
        QCOMPARE(combo->itemText(1), QStringLiteral("default"));
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->currentText(), QString());
    }

    // The administrator has no current user id (-1). Only Logout, SwitchToUser and Exit stay
    // enabled; every page, device and login control is disabled, and the client combo stays empty.
    void administratorManagesAccountsOnly()
    {
        typeLogin(QStringLiteral("admin"), QStringLiteral("482604"));
        QTest::mouseClick(w<QPushButton>("Login"), Qt::LeftButton);
        QVERIFY(window->loggedIn);
        QCOMPARE(w<QLabel>("SystemMessage")->text(), QStringLiteral("You are login as administrator"));
        QCOMPARE(window->currentUserId, -1);
        for (const char *name : {"Logout", "SwitchToUser", "Exit"})
            QVERIFY2(w(name)->isEnabled(), name);
        for (const char *name : {"UserCombo", "PasswordlineEdit", "ClearPassword", "Login", "ClientCombo", "SwitchToIris",
                                 "SwitchToClient", "SwitchToReport", "SwitchToImport", "SwitchToAnalysis", "ImageCompare",
                                 "SwitchToDelete", "ResetDevice", "SelectResolutionCombo"})
            QVERIFY2(!w(name)->isEnabled(), name);
        QCOMPARE(w<QComboBox>("ClientCombo")->count(), 0);
    }

    // Both values of the admin column must give a practitioner login, so flag 2 is checked
    // alongside 0.
    void practitionerLogin_data()
    {
        QTest::addColumn<int>("admin");
        QTest::newRow("ordinary account") << 0;
        QTest::newRow("admin flag 2 is ordinary") << 2;
    }
    void practitionerLogin()
    {
        QFETCH(int, admin);
        // PopulateUsers reloads the window's user list so that the new account's id can be taken
        // from userList.last(); this relies on the new user being the last entry.
        QVERIFY(window->dbManager->AddUser(QStringLiteral("Dr Wu"), QStringLiteral("wu"), QStringLiteral("wu-secret"), admin));
        window->PopulateUsers();
        const int wu = window->userList.last().userid;
        addClient(wu, QStringLiteral("Tom"), 0);
        // This client belongs to user id 2, another account, and sits between Wu's two. The combo
        // check below therefore proves both the filtering by owner and that the order follows
        // insertion.
        addClient(2, QStringLiteral("Not Wu's"), 1);
        addClient(wu, QStringLiteral("Ann"), 1);

        typeLogin(QStringLiteral("wu"), QStringLiteral("wu-secret"));
        // Return in the password box logs in like the button.
        QTest::keyClick(w<QLineEdit>("PasswordlineEdit"), Qt::Key_Return);
        QVERIFY(window->loggedIn);
        QCOMPARE(window->currentUserId, wu);
        QCOMPARE(w<QLabel>("SystemMessage")->text(), QStringLiteral("You are login as wu"));
        for (const char *name : {"Logout", "ClientCombo", "SwitchToIris", "SwitchToClient", "SwitchToReport",
                                 "SwitchToImport", "SwitchToAnalysis", "ImageCompare", "SwitchToDelete", "ResetDevice",
                                 "SelectResolutionCombo"})
            QVERIFY2(w(name)->isEnabled(), name);
        // For a practitioner, the user management switch and the Login button are off while every
        // client page is on.
        QVERIFY(!w("SwitchToUser")->isEnabled());
        QVERIFY(!w("Login")->isEnabled());

        // Only this practitioner's clients, none selected.
        auto *combo = w<QComboBox>("ClientCombo");
        QCOMPARE(combo->count(), 2);
        QCOMPARE(comboText(0), QStringLiteral("Tom"));
        QCOMPARE(comboText(1), QStringLiteral("Ann"));
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(window->selectedClientId, -1);
        // Nothing is selected, yet lastClientId already holds the id of the last entry in
        // clientList.
        QCOMPARE(window->lastClientId, window->clientList.last().clientid);
    }

    // A wrong password leaves the user logged out. The typed password stays in its box, the login
    // controls stay enabled, Logout is disabled and no message box is recorded.
    void failedLoginKeepsThePassword()
    {
        typeLogin(QStringLiteral("admin"), QStringLiteral("wrong"));
        QTest::mouseClick(w<QPushButton>("Login"), Qt::LeftButton);
        QVERIFY(!window->loggedIn);
        QCOMPARE(w<QLabel>("SystemMessage")->text(), QStringLiteral("login failed"));
        QCOMPARE(w<QLineEdit>("PasswordlineEdit")->text(), QStringLiteral("wrong"));
        for (const char *name : {"UserCombo", "PasswordlineEdit", "ClearPassword", "Login"})
            QVERIFY2(w(name)->isEnabled(), name);
        QVERIFY(!w("Logout")->isEnabled());
        QVERIFY(answerer->shown.isEmpty());
    }

    // Builds up as much working state as possible first: a selected client, the client page filled
    // with Tom's details and a right iris choice. Logout must then clear all of it.
    void logoutForgetsEverything()
    {
        const int id = addClient(2, QStringLiteral("Tom"), 0);
        typeLogin(QStringLiteral("default"), QStringLiteral("482604"));
        QTest::mouseClick(w<QPushButton>("Login"), Qt::LeftButton);
        // With false the window stays on its page; selectingByNameIsExact shows that true moves on
        // to the iris page.
        window->SelectClientId(id, false);
        window->on_SwitchToClient_clicked();
        auto *list = w<QListWidget>("ClientlistWidget");
        QCOMPARE(list->count(), 1);
        // Clicks the centre of the item's rectangle through the viewport so the list's own click
        // handling fills the detail fields.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCOMPARE(w<QLineEdit>("ClientNamelineEdit")->text(), QStringLiteral("Tom"));
        // Set directly instead of through the iris page, only so that logout has an iris choice to
        // reset.
        window->rightIrisImagePath = QStringLiteral("/x/R1.jpg");
        window->rightIrisSelected = true;
        QTest::mouseClick(w<QPushButton>("Logout"), Qt::LeftButton);

        QVERIFY(!window->loggedIn);
        QCOMPARE(window->currentUserId, -1);
        QCOMPARE(window->selectedClientId, -1);
        QVERIFY(window->clientList.isEmpty());
        QVERIFY(window->rightIrisImagePath.isEmpty());
        QVERIFY(!window->rightIrisSelected);
        QCOMPARE(w<QComboBox>("ClientCombo")->count(), 0);
        QCOMPARE(w<QLineEdit>("PasswordlineEdit")->text(), QString());
        QCOMPARE(w<QLabel>("SystemMessage")->text(), QString());
        QCOMPARE(w<QComboBox>("UserCombo")->currentIndex(), -1);
        QVERIFY(w("Login")->isEnabled());
        QVERIFY(!w("ClientCombo")->isEnabled());
        // Nothing of the practitioner's register stays behind on the client page.
        QCOMPARE(w<QListWidget>("ClientlistWidget")->count(), 0);
        QCOMPARE(w<QLineEdit>("ClientNamelineEdit")->text(), QString());
    }

    // Choosing from the combo sets the selected id, the name, the gender and the picture path, and
    // brings the home page back. Choosing by id does the same, and a client refresh clears the
    // choice.
    void choosingAClient()
    {
        const int tom = addClient(2, QStringLiteral("Tom"), 0, QStringLiteral("tom.png"));
        const int ann = addClient(2, QStringLiteral("Ann"), 1);
        typeLogin(QStringLiteral("default"), QStringLiteral("482604"));
        QTest::mouseClick(w<QPushButton>("Login"), Qt::LeftButton);
        window->on_SwitchToClient_clicked();

        w<QComboBox>("ClientCombo")->setCurrentIndex(0);
        QCOMPARE(window->selectedClientId, tom);
        QCOMPARE(window->selectedClient.name, QStringLiteral("Tom"));
        QVERIFY(window->clientIsMale);
        // The path is the data root, then the id in brackets padded to six digits, then the photo
        // name. For id 3 this gives "/[000003]/tom.png".
        QCOMPARE(window->clientPicturePath,
                 home->dataRoot() + QStringLiteral("/[%1]/tom.png").arg(tom, 6, 10, QLatin1Char('0')));
        // Choosing a client always returns to the home page.
        QCOMPARE(window->currentMode, Mode::Home);
        QCOMPARE(w<QStackedWidget>("stackedWidget")->currentIndex(), 0);
        // The photo file is missing: the male default picture stands in.
        QCOMPARE(window->clientImage, QImage(window->malePictureResource));
        QVERIFY(!w<QLabel>("ClientPicture")->pixmap().isNull());

        window->SelectClientId(ann, false);
        QCOMPARE(window->selectedClientId, ann);
        QVERIFY(!window->clientIsMale);
        // Ann was stored without a photo, so her path is empty and the female default picture is
        // used.
        QVERIFY(window->clientPicturePath.isEmpty());
        QCOMPARE(window->clientImage, QImage(window->femalePictureResource));

        // A refresh keeps nobody selected, even a client still in the list.
        window->PopulateClients();
        QCOMPARE(window->selectedClientId, -1);
        QCOMPARE(w<QComboBox>("ClientCombo")->currentIndex(), -1);
    }

    // Tom chosen in the top bar, Ann merely looked at on the client page: every page after the
    // client page works for Tom again, while the client page's own actions act on Ann.
    void oneWorkingClient()
    {
        // Ann is chosen first and Tom last, so Tom is the top-bar client when the test starts.
        const int ann = chooseNewClient(QStringLiteral("Ann"));
        const int tom = chooseNewClient(QStringLiteral("Tom"));
        const QString tomPhoto = irisPhoto(QStringLiteral("R20240101090000.jpg"));
        // Refreshes the iris dialog for Tom, so the right list holds the photo whose path is
        // checked later through Qt::UserRole.
        window->irisDialog->SetAll(tom);
        QCOMPARE(window->selectedClientId, tom);

        w<QPushButton>("SwitchToClient")->click();
        auto *list = w<QListWidget>("ClientlistWidget");
        // Finds the entry whose text ends in Ann. value(0) yields null when nothing matches, and
        // the QVERIFY below catches that.
        QListWidgetItem *annItem = list->findItems(QStringLiteral("Ann"), Qt::MatchEndsWith).value(0);
        QVERIFY(annItem);
        list->setCurrentItem(annItem);
        // setCurrentItem does not emit itemClicked, so the signal is emitted by hand to run the
        // page's click handler.
        emit list->itemClicked(annItem);
        QCOMPARE(window->selectedClientId, ann);
        QCOMPARE(w<QLineEdit>("ClientNamelineEdit")->text(), QStringLiteral("Ann"));

        w<QPushButton>("SwitchToIris")->click();
        QCOMPARE(window->currentMode, Mode::IrisPictures);
        // Leaving the client page puts the top-bar client, Tom, back as the selected one, although
        // Ann was the last one clicked.
        QCOMPARE(window->selectedClientId, tom);
        QCOMPARE(window->selectedClient.name, QStringLiteral("Tom"));
        QCOMPARE(w<QListWidget>("RightIrisList")->item(0)->data(Qt::UserRole).toString(), tomPhoto);

        // An import from here is filed in Tom's folder, not Ann's.
        const QString picked = writePicture(QStringLiteral("picked.jpg"));
        w<QPushButton>("SwitchToImport")->click();
        answerer->answerFile(picked);
        w<QPushButton>("SelectIrisImage")->click();
        w<QPushButton>("ConfirmIrisImage")->click();
        // Tom's folder now holds two files, the photo from before plus the imported one, while
        // Ann's holds none.
        QCOMPARE(FileStore::listIrisFiles(FileStore::irisFolderPath(window->dataRootPath, tom), true).size(), 2);
        QVERIFY(FileStore::listIrisFiles(FileStore::irisFolderPath(window->dataRootPath, ann), true).isEmpty());

        // Back on the client page, Update still changes the client displayed there.
        w<QPushButton>("SwitchToClient")->click();
        list->setCurrentItem(annItem);
        emit list->itemClicked(annItem);
        w<QLineEdit>("ClientNamelineEdit")->setText(QStringLiteral("Anne"));
        w<QPushButton>("UpdateClient")->click();
        bool renamed = false;
        // Searches the whole client list for Ann's id carrying the new name, so the order of the
        // list does not matter.
        for (const clientStruct &client : std::as_const(window->clientList))
            renamed = renamed || (client.clientid == ann && client.name == QLatin1String("Anne"));
        QVERIFY(renamed);
    }

    void noTopBarClientAfterTheClientPage()
    {
        // PopulateClients then clears the top-bar choice, as choosingAClient shows. Ann becomes
        // selected only through the click on the client page.
        const int ann = chooseNewClient(QStringLiteral("Ann"));
        window->PopulateClients();
        w<QPushButton>("SwitchToClient")->click();
        auto *list = w<QListWidget>("ClientlistWidget");
        list->setCurrentRow(0);
        emit list->itemClicked(list->item(0));
        QCOMPARE(window->selectedClientId, ann);

        // Nobody is chosen in the top bar: the iris page refuses, and the client page, still
        // shown, keeps acting on Ann.
        w<QPushButton>("SwitchToIris")->click();
        checkMessage(QStringLiteral("No Client"), QStringLiteral("Please select a client first!"), QMessageBox::Warning);
        QCOMPARE(window->currentMode, Mode::Clients);
        QCOMPARE(window->selectedClientId, ann);

        // The report page is refused as well: the mode stays on the client page.
        w<QPushButton>("SwitchToReport")->click();
        QCOMPARE(window->currentMode, Mode::Clients);
        w<QPushButton>("SwitchToClient")->click();
        QCOMPARE(window->selectedClientId, ann);
    }

    // Return in the combo's editor selects a client only when the typed text names one, and it
    // never adds an item.
    void typingInTheClientBox()
    {
        addClient(2, QStringLiteral("Tom"), 0);
        const int ann = addClient(2, QStringLiteral("Ann"), 1);
        typeLogin(QStringLiteral("default"), QStringLiteral("482604"));
        QTest::mouseClick(w<QPushButton>("Login"), Qt::LeftButton);
        auto *combo = w<QComboBox>("ClientCombo");
        // A name that is nobody's adds no item to the list.
        combo->setEditText(QStringLiteral("Nobody"));
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        QCOMPARE(combo->count(), 2);
        QCOMPARE(window->selectedClientId, -1);
        combo->setEditText(QStringLiteral("Ann"));
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        QCOMPARE(window->selectedClientId, ann);
    }

    // Writes a 200 by 100 photo into the client's folder under the stored photo name. The window
    // must load it at full size and show it scaled to the label's height.
    void clientPhotoIsShown()
    {
        const int id = addClient(2, QStringLiteral("Tom"), 0, QStringLiteral("tom.png"));
        const QString folder = window->clientFolderPath(id);
        QDir().mkpath(folder);
        QImage photo(200, 100, QImage::Format_RGB32);
        photo.fill(Qt::red);
        QVERIFY(photo.save(folder + QStringLiteral("/tom.png")));
        typeLogin(QStringLiteral("default"), QStringLiteral("482604"));
        QTest::mouseClick(w<QPushButton>("Login"), Qt::LeftButton);
        window->SelectClientId(id, false);
        QCOMPARE(window->clientImage.size(), QSize(200, 100));
        QCOMPARE(w<QLabel>("ClientPicture")->pixmap().height(), w<QLabel>("ClientPicture")->height());
    }

    // Selection by name is case sensitive: "tom" finds nothing and leaves the selection at -1.
    void selectingByNameIsExact()
    {
        addClient(2, QStringLiteral("Tom"), 0);
        typeLogin(QStringLiteral("default"), QStringLiteral("482604"));
        QTest::mouseClick(w<QPushButton>("Login"), Qt::LeftButton);
        window->SelectClient(QStringLiteral("tom"), false);
        QCOMPARE(window->selectedClientId, -1);
        window->SelectClient(QStringLiteral("Tom"), false);
        QVERIFY(window->selectedClientId > 0);
        // Selecting the current client again still moves on to capture when asked.
        window->SelectClient(QStringLiteral("Tom"), true);
        QCOMPARE(window->currentMode, Mode::IrisPictures);
    }

    // Two clients share a name, so only the id tells them apart. The second one, gender 1, must
    // come out as female.
    void sameNameClientsAreToldApartById()
    {
        const int first = addClient(2, QStringLiteral("Lee"), 0);
        const int second = addClient(2, QStringLiteral("Lee"), 1);
        typeLogin(QStringLiteral("default"), QStringLiteral("482604"));
        QTest::mouseClick(w<QPushButton>("Login"), Qt::LeftButton);
        window->SelectClientId(second, false);
        QCOMPARE(window->selectedClientId, second);
        QVERIFY(!window->clientIsMale);
        window->SelectClientId(first, false);
        QCOMPARE(window->selectedClientId, first);
    }

    // The logo named in the system setting is loaded from the data root and shown at its own
    // height of 100. A setting naming a missing file falls back to the built-in default logo.
    void logoFollowsTheSetting()
    {
        QImage logo(300, 100, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        QVERIFY(logo.save(home->dataRoot() + QStringLiteral("/practice.png")));
        QVERIFY(window->dbManager->UpdateSystemLogo(QStringLiteral("practice.png")));
        window->LoadLogo();
        QCOMPARE(window->logoImage.size(), QSize(300, 100));
        QCOMPARE(w<QLabel>("Logo")->pixmap().height(), 100);

        QVERIFY(window->dbManager->UpdateSystemLogo(QStringLiteral("gone.png")));
        window->LoadLogo();
        QCOMPARE(window->logoImage, QImage(window->defaultLogoResource));
    }

    // A birthday later in the year than today gives one year fewer (45 instead of 46). A leap-day
    // birthday counts as reached only on the day after 28 February in a common year, giving 24 and
    // then 25.
    void calAge_data()
    {
        QTest::addColumn<QDate>("birthday");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("age");
        QTest::newRow("birthday today") << QDate(1980, 12, 13) << QDate(2026, 12, 13) << 46;
        QTest::newRow("birthday tomorrow") << QDate(1980, 12, 14) << QDate(2026, 12, 13) << 45;
        QTest::newRow("earlier month") << QDate(1980, 11, 30) << QDate(2026, 12, 13) << 46;
        QTest::newRow("later month") << QDate(1980, 1, 1) << QDate(2026, 12, 13) << 46;
        QTest::newRow("29 Feb on 28 Feb") << QDate(2000, 2, 29) << QDate(2025, 2, 28) << 24;
        QTest::newRow("29 Feb on 1 Mar") << QDate(2000, 2, 29) << QDate(2025, 3, 1) << 25;
        QTest::newRow("born today") << QDate(2026, 12, 13) << QDate(2026, 12, 13) << 0;
    }
    // Uses the static two-date form, so the result does not depend on the day the test runs.
    void calAge()
    {
        QFETCH(QDate, birthday);
        QFETCH(QDate, today);
        QFETCH(int, age);
        QCOMPARE(MainWindow::calAge(birthday, today), age);
    }

    // The id is padded with zeros to six digits inside brackets. Longer ids are not cut, so
    // 1234567 gives [1234567].
    void clientFolderName_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("7") << 7 << "[000007]";
        QTest::newRow("42") << 42 << "[000042]";
        QTest::newRow("seven digits") << 1234567 << "[1234567]";
    }
    void clientFolderName()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        QCOMPARE(FileStore::clientFolderName(id), name);
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is required
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestWorkingContext)
#include "tst_workingcontext.moc"
