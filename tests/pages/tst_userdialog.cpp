/*
 * Runs the administrator page inside the main window: its labels and settings, selecting and
 * clearing accounts, the checks made by Create, Update and Delete User, the interface and report
 * language choices and how they are stored, and the practice logo. Widgets are reached by object
 * name on the page first, and results are read back through the window's user list and direct
 * database logins. The answerer records every message and gives Yes/No and file answers in the
 * order they were queued, so a test can check both what was asked and that nothing was shown.
 * Restart tests destroy and rebuild the MainWindow to see what is read back from settings.
 */
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QApplication>
#include <QTest>

#include <memory>

#include "dbmanager.h"
#include "mainwindow.h"
#include "testsupport.h"
#include "userdialog.h"

// The administrator's page: accounts, language and practice logo.
class TestUserDialog : public MainWindowTestCase
{
    Q_OBJECT

    // The page's own widgets first: the top bar has a ClearPassword button too.
    template<typename T = QWidget>
    T *w(const char *name) const
    {
        if (T *own = window->userDialog->findChild<T *>(QString::fromLatin1(name)))
            return own;
        // Falls back to the whole window for widgets that live outside the page, such as
        // SwitchToUser or the Logout button.
        return findWidget<T>(window.get(), name);
    }
    QPushButton *button(const char *name) const { return w<QPushButton>(name); }
    QLineEdit *edit(const char *name) const { return w<QLineEdit>(name); }
    QListWidget *list() const { return w<QListWidget>("UserlistWidget"); }
    UserDialog *page() const { return window->userDialog; }

    // Logging in as admin is required before the Users page can be opened; the mode check confirms
    // the switch happened.
    void loginAdmin()
    {
        QVERIFY(logIn(*window, QStringLiteral("admin")));
        button("SwitchToUser")->click();
        QCOMPARE(window->currentMode, Mode::Users);
    }

    void select(const QString &login)
    {
        // Exactly one entry must match, compared whole and case-sensitively, so "default" and
        // "Default" stay apart.
        const QList<QListWidgetItem *> items = list()->findItems(login, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QCOMPARE(items.size(), 1);
        // The entry is made current and its click is emitted, because the page acts on
        // itemClicked. Calling this twice on the same login deselects it again, as
        // listingAndSelecting shows.
        list()->setCurrentItem(items.constFirst());
        emit list()->itemClicked(items.constFirst());
    }

    void fill(const QString &name, const QString &login, const QString &password, const QString &confirmation)
    {
        // Sets all four boxes at once: name, login, password and confirmation.
        edit("UserNamelineEdit")->setText(name);
        edit("UserLoginNamelineEdit")->setText(login);
        edit("UserPasswordlineEdit")->setText(password);
        edit("UserConfirmPasswordlineEdit")->setText(confirmation);
    }

    bool canLogin(const QString &login, const QString &password) const
    {
        // Asks the database directly, so the result does not depend on who is logged into the
        // window.
        userStruct user;
        return window->dbManager->UserLogin(user, login, password);
    }

    QStringList listed() const
    {
        // Logins in list order, for comparison against an expected order.
        QStringList logins;
        for (int row = 0; row < list()->count(); ++row)
            logins << list()->item(row)->text();
        return logins;
    }


private slots:
    void formTexts_data()
    {
        // An empty toolTip column means the widget must have no tooltip at all.
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("Language") << "Language" << "Language :" << "";
        QTest::newRow("ReportLanguage") << "ReportLanguage" << "Report language :" << "";
        QTest::newRow("UserName") << "UserName" << "Name :" << "";
        QTest::newRow("UserLoginName") << "UserLoginName" << "Login name :" << "";
        QTest::newRow("UserPassword") << "UserPassword" << "Password :" << "";
        QTest::newRow("UserConfirmPassword") << "UserConfirmPassword" << "Confirm Password :" << "";
        QTest::newRow("ClearName") << "ClearName" << "X" << "Clear user name";
        QTest::newRow("ClearLoginname") << "ClearLoginname" << "X" << "Clear user login name";
        QTest::newRow("ClearPassword") << "ClearPassword" << "X" << "Clear password";
        QTest::newRow("ClearConfirmPassword") << "ClearConfirmPassword" << "X" << "Clear confirm password";
        QTest::newRow("CreateUser") << "CreateUser" << "Create User" << "";
        QTest::newRow("UpdateUser") << "UpdateUser" << "Update User" << "";
        QTest::newRow("DeleteUser") << "DeleteUser" << "Delete User" << "";
        QTest::newRow("ResetUser") << "ResetUser" << "Reset User" << "";
        QTest::newRow("SelectLogo") << "SelectLogo" << "Select Logo" << "";
        QTest::newRow("ConfirmLogo") << "ConfirmLogo" << "Confirm Logo" << "";
        QTest::newRow("ResetLogo") << "ResetLogo" << "Reset Logo" << "";
    }
    void formTexts()
    {
        QFETCH(QString, object);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        // The text is read through the generic text property, so labels and buttons are checked
        // the same way.
        QWidget *widget = page()->findChild<QWidget *>(object);
        QVERIFY(widget);
        QCOMPARE(widget->property("text").toString(), text);
        QCOMPARE(widget->toolTip(), toolTip);
    }

    void formSettings()
    {
        // Runs without logging in, so it sees the page exactly as it was built.
        QCOMPARE(page()->windowTitle(), QStringLiteral("Form"));
        QCOMPARE(page()->minimumSize(), QSize(1280, 600));
        auto *language = w<QComboBox>("LanguageComboBox");
        QCOMPARE(language->toolTip(), QStringLiteral("Select application language"));
        QCOMPARE(language->count(), 3);
        QCOMPARE(language->itemText(0), QStringLiteral("English"));
        QCOMPARE(language->itemText(1), QStringLiteral("Traditional Chinese"));
        QCOMPARE(language->itemText(2), QStringLiteral("Simplified Chinese"));
        // English at index 0 is the starting choice.
        QCOMPARE(language->currentIndex(), 0);
        QCOMPARE(edit("UserNamelineEdit")->placeholderText(), QStringLiteral("User Name"));
        QCOMPARE(edit("UserLoginNamelineEdit")->placeholderText(), QStringLiteral("User Login Name"));
        QCOMPARE(edit("UserPasswordlineEdit")->placeholderText(), QStringLiteral("Password"));
        QCOMPARE(edit("UserConfirmPasswordlineEdit")->placeholderText(), QStringLiteral("Confirm Password"));
        QCOMPARE(edit("UserPasswordlineEdit")->echoMode(), QLineEdit::Password);
        QCOMPARE(edit("UserConfirmPasswordlineEdit")->echoMode(), QLineEdit::Password);
        for (const char *name : {"ClearName", "ClearLoginname", "ClearPassword", "ClearConfirmPassword"})
            QCOMPARE(button(name)->focusPolicy(), Qt::NoFocus);
        QVERIFY(w<QLabel>("SelectLogoView")->pixmap().isNull());
        // Nothing was written or announced while the page was built.
        QVERIFY(answerer->shown.isEmpty());
        // Either the ini file is absent or it lacks the language key; both show that building the
        // page did not store a language.
        QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/language.ini"))
                || !QSettings(QCoreApplication::applicationDirPath() + QStringLiteral("/language.ini"), QSettings::IniFormat)
                        .contains(QStringLiteral("Language/language")));
    }

    void listingAndSelecting()
    {
        // Right after login the list shows admin and default in that order, and nothing is
        // selected.
        loginAdmin();
        QCOMPARE(listed(), (QStringList{"admin", "default"}));
        QVERIFY(list()->selectedItems().isEmpty());

        select(QStringLiteral("default"));
        QCOMPARE(edit("UserNamelineEdit")->text(), QStringLiteral("Default User"));
        QCOMPARE(edit("UserLoginNamelineEdit")->text(), QStringLiteral("default"));
        // Selecting an account fills its name and login but leaves both password boxes empty.
        QCOMPARE(edit("UserPasswordlineEdit")->text(), QString());
        QCOMPARE(edit("UserConfirmPasswordlineEdit")->text(), QString());
        // selectedUser holds the chosen account's id, 2 for default here, and goes back to -1 when
        // nothing is selected.
        QCOMPARE(page()->selectedUser.userid, 2);

        // A second click on the same entry deselects and empties the boxes.
        select(QStringLiteral("default"));
        QVERIFY(list()->selectedItems().isEmpty());
        QCOMPARE(edit("UserNamelineEdit")->text(), QString());
        QCOMPARE(page()->selectedUser.userid, -1);

        // Each Clear button empties only its own box; all four together leave every box empty.
        fill(QStringLiteral("n"), QStringLiteral("l"), QStringLiteral("p"), QStringLiteral("c"));
        for (const char *name : {"ClearName", "ClearLoginname", "ClearPassword", "ClearConfirmPassword"})
            button(name)->click();
        for (const char *name : {"UserNamelineEdit", "UserLoginNamelineEdit", "UserPasswordlineEdit", "UserConfirmPasswordlineEdit"})
            QCOMPARE(edit(name)->text(), QString());

        select(QStringLiteral("admin"));
        // ResetUser drops the selection, the typed texts, selectedUser and currentItem together.
        button("ResetUser")->click();
        QVERIFY(list()->selectedItems().isEmpty());
        QCOMPARE(edit("UserLoginNamelineEdit")->text(), QString());
        QCOMPARE(page()->selectedUser.userid, -1);
        QVERIFY(!page()->currentItem);
    }

    void createRefusals_data()
    {
        // selected says whether default is chosen first, which must block creating an account.
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("account selected") << true << "new" << "secret" << "secret" << "Add User Error"
                                          << "You have selected a user for modification, please use \"Update User button\"!";
        QTest::newRow("empty login") << false << "" << "secret" << "secret" << "Login Name Error" << "Login name cannot be NULL!";
        // With five characters and an empty confirmation the length error is given, not the
        // missing-confirmation one, so length is checked first.
        QTest::newRow("five characters") << false << "new" << "12345" << "" << "Password Error"
                                         << "Password cannot be less than 6 charactors!";
        QTest::newRow("empty password") << false << "new" << "" << "" << "Password Error"
                                        << "Password cannot be less than 6 charactors!";
        // A six-character password is accepted on length, and the empty confirmation is what gets
        // reported.
        QTest::newRow("empty confirmation") << false << "new" << "123456" << "" << "Password Error" << "Password cannot be NULL!";
        QTest::newRow("differ") << false << "new" << "123456" << "123457" << "Password Error" << "Passwords were not consistent!";
        // The login must be new; here it is exactly the existing default.
        QTest::newRow("login exists") << false << "default" << "123456" << "123456" << "Login Name Error"
                                      << "Login name exist, please select a new one!";
    }
    // Every refusal is a single message with only an OK button, and the user list keeps its two
    // accounts.
    void createRefusals()
    {
        QFETCH(bool, selected);
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(QString, title);
        QFETCH(QString, text);
        loginAdmin();
        if (selected)
            select(QStringLiteral("default"));
        fill(QStringLiteral("New User"), login, password, confirmation);
        button("CreateUser")->click();
        QCOMPARE(answerer->shown.size(), 1);
        checkMessage(title, text);
        QCOMPARE(answerer->last().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(window->userList.size(), 2);
    }

    void createAddsOrdinaryAccount()
    {
        loginAdmin();
        // Six characters are enough; a login differing only in letter case is a new login.
        const QString name = QStringLiteral("<b>Dr</b> O'Neil \"x\"; DROP TABLE user; --");
        // The name holds markup, quotes and SQL-like text and must be stored exactly as typed; the
        // login differs from default only in its first letter.
        fill(name, QStringLiteral("Default"), QStringLiteral("abc123"), QStringLiteral("abc123"));
        button("CreateUser")->click();
        QVERIFY(answerer->shown.isEmpty());
        // Creating shows no message and reloads the list, with the new account last.
        QCOMPARE(listed(), (QStringList{"admin", "default", "Default"}));
        const userStruct created = window->userList.at(2);
        QCOMPARE(created.name, name);
        // A created account is an ordinary one, with admin 0.
        QCOMPARE(created.admin, 0);
        QVERIFY(canLogin(QStringLiteral("Default"), QStringLiteral("abc123")));
        // The boxes keep their texts; nothing is selected after the reload.
        QCOMPARE(edit("UserNamelineEdit")->text(), name);
        QVERIFY(list()->selectedItems().isEmpty());

        // The name may be empty.
        fill(QString(), QStringLiteral("nameless"), QStringLiteral("abc123"), QStringLiteral("abc123"));
        button("CreateUser")->click();
        // An empty name is accepted, bringing the list to four accounts.
        QCOMPARE(window->userList.size(), 4);
    }

    void updateRefusals_data()
    {
        // The update rows check the same fields as creation; each expected title must match
        // exactly, letter case included.
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing selected") << false << "default" << "123456" << "123456" << "Update User Error"
                                          << "Please select a user for modification!";
        // Update needs a password typed anew: selecting an account leaves the password boxes
        // empty, and an empty password fails the six-character check.
        QTest::newRow("no password typed") << true << "default" << "" << "" << "Password Error"
                                           << "Password cannot be less than 6 charactors!";
        QTest::newRow("empty confirmation") << true << "default" << "123456" << "" << "Password Error"
                                            << "Password cannot be NULL!";
        QTest::newRow("differ") << true << "default" << "123456" << "654321" << "Password Error"
                                << "Passwords were not consistent!";
        // The login box emptied while the passwords are valid is refused.
        QTest::newRow("empty login") << true << "" << "123456" << "123456" << "Login name Error" << "Login name cannot be NULL!";
    }
    void updateRefusals()
    {
        QFETCH(bool, selected);
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(QString, title);
        QFETCH(QString, text);
        loginAdmin();
        if (selected)
            select(QStringLiteral("default"));
        // Only login and password boxes are set; the name box keeps whatever the selection loaded.
        edit("UserLoginNamelineEdit")->setText(login);
        edit("UserPasswordlineEdit")->setText(password);
        edit("UserConfirmPasswordlineEdit")->setText(confirmation);
        button("UpdateUser")->click();
        QCOMPARE(answerer->shown.size(), 1);
        checkMessage(title, text);
        // After any refused update default still logs in with its starting password, so nothing
        // was written.
        QVERIFY(canLogin(QStringLiteral("default"), QStringLiteral("482604")));
    }

    void updateChangesAccount()
    {
        loginAdmin();
        // Name, login and password all change in one update, and no message is shown.
        select(QStringLiteral("default"));
        fill(QStringLiteral("Jane"), QStringLiteral("jane"), QStringLiteral("newpass"), QStringLiteral("newpass"));
        button("UpdateUser")->click();
        QVERIFY(answerer->shown.isEmpty());
        QCOMPARE(listed(), (QStringList{"admin", "jane"}));
        QVERIFY(canLogin(QStringLiteral("jane"), QStringLiteral("newpass")));
        // The old login with its old password no longer works.
        QVERIFY(!canLogin(QStringLiteral("default"), QStringLiteral("482604")));
        QCOMPARE(window->userList.at(1).name, QStringLiteral("Jane"));

        // Taking another account's login changes nothing and says nothing.
        select(QStringLiteral("jane"));
        // Asking for the admin login on jane's account is dropped without a message, and jane
        // keeps her password.
        fill(QStringLiteral("Jane"), QStringLiteral("admin"), QStringLiteral("other1"), QStringLiteral("other1"));
        button("UpdateUser")->click();
        QVERIFY(answerer->shown.isEmpty());
        QCOMPARE(listed(), (QStringList{"admin", "jane"}));
        QVERIFY(canLogin(QStringLiteral("jane"), QStringLiteral("newpass")));

        // The administrator editing their own account stays administrator.
        button("ResetUser")->click();
        // The page is reset first, then admin is selected and renamed to boss with a new password.
        select(QStringLiteral("admin"));
        fill(QStringLiteral("Boss"), QStringLiteral("boss"), QStringLiteral("bosspw"), QStringLiteral("bosspw"));
        button("UpdateUser")->click();
        userStruct boss;
        QVERIFY(window->dbManager->UserLogin(boss, QStringLiteral("boss"), QStringLiteral("bosspw")));
        // Editing your own account keeps the admin flag at 1.
        QCOMPARE(boss.admin, 1);
    }

    void deleteAccount()
    {
        loginAdmin();
        // Deleting the admin account is refused with a warning.
        select(QStringLiteral("admin"));
        button("DeleteUser")->click();
        checkMessage(QStringLiteral("Delete User Error"), QStringLiteral("You cannot delete administrator!"), QMessageBox::Warning);
        // This second click on admin deselects it, so the next refusal is that no user is
        // selected.
        select(QStringLiteral("admin"));
        button("DeleteUser")->click();
        checkMessage(QStringLiteral("Delete User Error"), QStringLiteral("You have not yet selected user!"), QMessageBox::Warning);

        // An account whose login holds markup is added directly in the database, and PopulateUsers
        // refreshes the list to show it; it is then given one client.
        window->dbManager->AddUser(QStringLiteral("M"), QStringLiteral("<i>mark</i>&"), QStringLiteral("secret1"), 0);
        window->PopulateUsers();
        userStruct mark;
        QVERIFY(window->dbManager->UserLogin(mark, QStringLiteral("<i>mark</i>&"), QStringLiteral("secret1")));
        clientStruct client;
        client.userid = mark.userid;
        client.name = QStringLiteral("Kept");
        int id = -1;
        QVERIFY(window->dbManager->AddClient(client, id));

        select(QStringLiteral("<i>mark</i>&"));
        // No is queued for the confirmation question, so this first attempt must keep the account.
        answerer->answer(QMessageBox::No);
        button("DeleteUser")->click();
        checkMessage(QStringLiteral("Delete User"), QStringLiteral("Do you want to delete user <i>mark</i>&?"),
                     QMessageBox::Question);
        QCOMPARE(answerer->last().buttons, QMessageBox::Yes | QMessageBox::No);
        // Typed names are never read as markup.
        QCOMPARE(answerer->last().textFormat, Qt::PlainText);
        // Three accounts remain after declining.
        QCOMPARE(window->userList.size(), 3);

        answerer->answer(QMessageBox::Yes);
        button("DeleteUser")->click();
        // With Yes the account goes, and the boxes and selectedUser are cleared.
        QCOMPARE(listed(), (QStringList{"admin", "default"}));
        QCOMPARE(edit("UserLoginNamelineEdit")->text(), QString());
        QCOMPARE(page()->selectedUser.userid, -1);
        // Only the account row goes; its clients stay.
        int last = 0;
        // ClientList still finds one client under the deleted account's id.
        QCOMPARE(window->dbManager->ClientList(mark.userid, last).size(), 1);
    }

    void languageChoiceIsStoredAndAnnounced()
    {
        loginAdmin();
        auto *language = w<QComboBox>("LanguageComboBox");
        // Choosing index 2 stores it and shows a single message asking for a reload.
        language->setCurrentIndex(2);
        QCOMPARE(answerer->shown.size(), 1);
        checkMessage(QStringLiteral("Language"), QStringLiteral("Please reload the app to activate the language change!"));
        // The choice is stored as an integer under Language/language in language.ini beside the
        // executable.
        QSettings settings(QCoreApplication::applicationDirPath() + QStringLiteral("/language.ini"), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("Language/language")).toInt(), 2);
        // The running window keeps English; the new language waits for a restart.
        QCOMPARE(window->languageName, QStringLiteral("English"));
    }

    void languageIsReadAtStartWithoutMessage()
    {
        // The old window is destroyed first, then the setting is written and a new window is built
        // from it.
        window.reset();
        TestHome::setSetting(QStringLiteral("Language/language"), 1);
        window = std::make_unique<MainWindow>();
        // Restoring the combo from settings at start must not show the reload message.
        QCOMPARE(w<QComboBox>("LanguageComboBox")->currentIndex(), 1);
        QVERIFY(answerer->shown.isEmpty());
    }

    // The report language: "As the interface" first, then the twelve languages of the knowledge
    // base in their own names; a choice is stored at once, silently, and used by the next report.
    void reportLanguageChoice()
    {
        loginAdmin();
        auto *report = w<QComboBox>("ReportLanguageCombo");
        QCOMPARE(report->toolTip(), QStringLiteral("Select the language reports are written in (from the next report on)"));
        QStringList entries;
        for (int i = 0; i < report->count(); ++i)
            entries << report->itemText(i);
        // The first entry means following the interface language; the twelve after it are shown in
        // their own scripts.
        QCOMPARE(entries, QStringList({"As the interface", "English", "繁體中文", "简体中文", "Español", "Bahasa Melayu",
                                       "한국어", "Português", "Русский", "فارسی", "Polski", "Čeština", "Български"}));
        QCOMPARE(report->currentIndex(), 0);
        // An empty reportLanguage stands for the As the interface choice.
        QCOMPARE(window->reportLanguage, QString());
        // The label names the box it is for.
        QCOMPARE(w<QLabel>("ReportLanguage")->buddy(), report);

        // The entry is found by its shown name, and the value kept is the English key, so Español
        // becomes Spanish.
        report->setCurrentIndex(report->findText(QStringLiteral("Español")));
        QCOMPARE(window->reportLanguage, QStringLiteral("Spanish"));
        // The choice is written straight away under Language/report, with no message.
        QCOMPARE(TestHome::setting(QStringLiteral("Language/report")), QStringLiteral("Spanish"));
        QVERIFY(answerer->shown.isEmpty());
        // The interface language is neither written nor changed.
        QVERIFY(!QSettings(QCoreApplication::applicationDirPath() + QStringLiteral("/language.ini"), QSettings::IniFormat)
                     .contains(QStringLiteral("Language/language")));
        QCOMPARE(window->languageName, QStringLiteral("English"));
        QCOMPARE(w<QComboBox>("LanguageComboBox")->currentIndex(), 0);

        // Going back to the first entry stores and uses an empty string.
        report->setCurrentIndex(0);
        QCOMPARE(window->reportLanguage, QString());
        QCOMPARE(TestHome::setting(QStringLiteral("Language/report")), QString());
        QVERIFY(answerer->shown.isEmpty());
    }

    void reportLanguageIsReadAtStart_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("used");
        // The stored English key is shown in the language's own name and used as stored.
        QTest::newRow("Persian") << "Persian" << "فارسی" << "Persian";
        QTest::newRow("traditional Chinese") << "TraditionalChinese" << "繁體中文" << "TraditionalChinese";
        QTest::newRow("as the interface") << "" << "As the interface" << "";
        // A key that is not in the list shows As the interface and is used as empty.
        QTest::newRow("unknown") << "French" << "As the interface" << "";
    }
    void reportLanguageIsReadAtStart()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, used);
        window.reset();
        TestHome::setSetting(QStringLiteral("Language/report"), stored);
        window = std::make_unique<MainWindow>();
        QCOMPARE(w<QComboBox>("ReportLanguageCombo")->currentText(), shown);
        QCOMPARE(window->reportLanguage, used);
        QCOMPARE(window->languageName, QStringLiteral("English"));
        // Reading settings at start shows no message.
        QVERIFY(answerer->shown.isEmpty());
        // Reading it wrote nothing back.
        QCOMPARE(TestHome::setting(QStringLiteral("Language/report")), stored);
    }

    // A choice made on the page is there again when the program starts again.
    void reportLanguageSurvivesARestart()
    {
        loginAdmin();
        auto *report = w<QComboBox>("ReportLanguageCombo");
        report->setCurrentIndex(report->findText(QStringLiteral("Čeština")));
        // The window is destroyed and rebuilt, so the choice can only come back from the stored
        // setting.
        window.reset();
        window = std::make_unique<MainWindow>();
        QCOMPARE(w<QComboBox>("ReportLanguageCombo")->currentText(), QStringLiteral("Čeština"));
        // The shown name Čeština maps back to the key Czech.
        QCOMPARE(window->reportLanguage, QStringLiteral("Czech"));
    }

    void practiceLogo()
    {
        loginAdmin();
        // With no logo chosen, the window uses the built-in resource logo.
        const QImage builtIn(QStringLiteral(":/logo/VelumoLogo.png"));
        QCOMPARE(window->logoImage, builtIn);

        const QString logo = writePicture(QStringLiteral("practice.png"), Qt::darkGreen, QSize(90, 30));
        answerer->answerFile(logo);
        // The file dialog's title and filter text are recorded as the message title and text.
        button("SelectLogo")->click();
        QCOMPARE(answerer->last().kind, QStringLiteral("file"));
        QCOMPARE(answerer->last().title, QStringLiteral("Select Logo Image file"));
        QCOMPARE(answerer->last().text, QStringLiteral("Image files (*.jpg *.png)"));
        // Selecting only sets the pending path and the preview; nothing is stored until Confirm.
        QCOMPARE(page()->pendingLogoPath, logo);
        QCOMPARE(page()->logoPreviewImage.pixelColor(0, 0), QColor(Qt::darkGreen));
        QVERIFY(!w<QLabel>("SelectLogoView")->pixmap().isNull());

        // Confirm copies the file into the data root, stores its file name in the database and
        // shows it as the window's logo.
        button("ConfirmLogo")->click();
        QVERIFY(QFile::exists(window->dataRootPath + QStringLiteral("/practice.png")));
        QCOMPARE(window->dbManager->ReturnSystemLogo(), QStringLiteral("practice.png"));
        QCOMPARE(window->logoImage.pixelColor(0, 0), QColor(Qt::darkGreen));

        // Reset clears the pending path and the stored name and brings back the built-in logo, but
        // leaves the copied file in the data root.
        button("ResetLogo")->click();
        QCOMPARE(page()->pendingLogoPath, QString());
        QCOMPARE(window->dbManager->ReturnSystemLogo(), QString());
        QCOMPARE(window->logoImage, builtIn);
        QCOMPARE(page()->logoPreviewImage, builtIn);
        QVERIFY(QFile::exists(window->dataRootPath + QStringLiteral("/practice.png")));

        // The same file name again cannot be copied, so the built-in logo stays.
        answerer->answerFile(logo);
        // The same file is selected and confirmed again while practice.png is still in the data
        // root.
        button("SelectLogo")->click();
        button("ConfirmLogo")->click();
        QCOMPARE(window->dbManager->ReturnSystemLogo(), QString());
        QCOMPARE(window->logoImage, builtIn);
        // Only the two file dialogs were shown, so neither logo action put up a message.
        QVERIFY(answerer->shown.size() == 2);
    }

    void logoThatIsNotAPicture()
    {
        loginAdmin();
        // The file has a .png name but holds only text.
        const QString path = home->home() + QStringLiteral("/fake.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("text");
        file.close();
        answerer->answerFile(path);
        button("SelectLogo")->click();
        // The text file gives no picture, so the preview stays the built-in logo.
        QCOMPARE(page()->logoPreviewImage, QImage(QStringLiteral(":/logo/VelumoLogo.png")));
        // After Confirm the window still shows the built-in logo, while the file name fake.png is
        // kept as the stored logo, as the last checks show.
        button("ConfirmLogo")->click();
        QCOMPARE(window->logoImage, QImage(QStringLiteral(":/logo/VelumoLogo.png")));

        // A picked file that vanished before Confirm changes nothing.
        const QString gone = writePicture(QStringLiteral("gone.png"), Qt::red, QSize(90, 30));
        answerer->answerFile(gone);
        button("SelectLogo")->click();
        // The picked file is deleted between Select and Confirm.
        QFile::remove(gone);
        button("ConfirmLogo")->click();
        // The stored name stays fake.png and nothing named gone.png appears in the data root.
        QCOMPARE(window->dbManager->ReturnSystemLogo(), QStringLiteral("fake.png"));
        QVERIFY(!QFile::exists(window->dataRootPath + QStringLiteral("/gone.png")));
    }
};

QTEST_MAIN(TestUserDialog)
#include "tst_userdialog.moc"
