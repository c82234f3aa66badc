/*
 * Drives the client register page of the main window through its widgets, as a practitioner would:
 * it clicks buttons, types into fields and clicks list items, then checks what lands in the
 * database, the client folders and the main window's selection state. The helpers build on each
 * other. login() leaves the page in Clients mode, fillForm() resets the form before filling it,
 * and create() submits the form and returns to the page, since a successful create opens the iris
 * capture page. Dialogs are not shown; answerer records each one and supplies canned answers
 * queued before the click that raises it. stored() reads the database directly, so checks see what
 * was saved rather than what the list shows.
 */
#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QApplication>
#include <QTest>
#include <QTextEdit>

#include <memory>

#include "captureview.h"
#include "clientdialog.h"
#include "dbmanager.h"
#include "mainwindow.h"
#include "testsupport.h"

// The client register page, driven through its widgets as a practitioner would.
class TestClientDialog : public MainWindowTestCase
{
    Q_OBJECT

    QPushButton *button(const char *name) const { return w<QPushButton>(name); }
    QLineEdit *edit(const char *name) const { return w<QLineEdit>(name); }
    // List items carry the client id in Qt::UserRole; itemOf and the checks rely on it.
    QListWidget *list() const { return w<QListWidget>("ClientlistWidget"); }
    ClientDialog *page() const { return window->clientDialog; }

    // Logs out first when someone is logged in, then logs in and opens the client page; a failed
    // QVERIFY here only returns from the helper, and the test is still marked failed.
    void login(const QString &login, const QString &password = QStringLiteral("482604"))
    {
        if (window->loggedIn)
            button("Logout")->click();
        QVERIFY(logIn(*window, login, password));
        button("SwitchToClient")->click();
        QCOMPARE(window->currentMode, Mode::Clients);
    }

    // Adds a user whose name and login are both login, then logs in through the database manager
    // only to read back the new id.
    int addUser(const QString &login)
    {
        window->dbManager->AddUser(login, login, QStringLiteral("secret1"), 0);
        userStruct user;
        window->dbManager->UserLogin(user, login, QStringLiteral("secret1"));
        return user.userid;
    }

    // Reset first, so earlier field values and any selected client are cleared; an omitted email
    // leaves the email field empty.
    void fillForm(const QString &name, const QString &reference, const QString &email = QString())
    {
        button("ResetClient")->click();
        edit("ClientNamelineEdit")->setText(name);
        edit("ClientReferencelineEdit")->setText(reference);
        edit("ClientEmaillineEdit")->setText(email);
    }

    // Creates a client through the form and comes back to the client page; returns its id.
    int create(const QString &name, const QString &reference)
    {
        // The id is read before switching back, while the create still holds the new client as
        // selected.
        fillForm(name, reference);
        button("CreateClient")->click();
        const int id = window->selectedClientId;
        button("SwitchToClient")->click();
        return id;
    }

    // Linear search by id; nullptr when the client is not listed, for example another
    // practitioner's client.
    QListWidgetItem *itemOf(int clientid) const
    {
        for (int row = 0; row < list()->count(); ++row) {
            if (list()->item(row)->data(Qt::UserRole).toInt() == clientid)
                return list()->item(row);
        }
        return nullptr;
    }

    // setCurrentItem alone does not emit itemClicked, so the signal is emitted by hand to run the
    // page's click handler.
    void click(int clientid)
    {
        QListWidgetItem *item = itemOf(clientid);
        QVERIFY(item);
        list()->setCurrentItem(item);
        emit list()->itemClicked(item);
    }

    // Reads the current user's clients from the database, not from the list; returns a default
    // clientStruct when the id is absent. last is only the out-parameter ClientList needs.
    clientStruct stored(int clientid) const
    {
        int last = 0;
        for (const clientStruct &client : window->dbManager->ClientList(window->currentUser.userid, last)) {
            if (client.clientid == clientid)
                return client;
        }
        return clientStruct();
    }

    QString folder(int clientid) const { return window->clientFolderPath(clientid); }

    // The answer is queued before the click that opens the file dialog; an empty path acts as a
    // cancelled dialog.
    void choosePhoto(const QString &path)
    {
        answerer->answerFile(path);
        button("SelectClientPhoto")->click();
    }

private slots:
    // One row per widget object name, with the text it must show.
    void formTexts_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("text");
        const QList<QPair<const char *, const char *>> texts = {
            {"PreviousSearch", "<-"}, {"NextSearch", "->"}, {"ClearSearch", "X"},
            {"TakeClientPhoto", "Take Photo"}, {"SelectClientPhoto", "Select Client Photo"},
            {"ClientName", "Name :"}, {"ClientGender", "Gender :"}, {"ClientBirthday", "Birthday :"},
            {"ClientAge", "Age :"}, {"ClientAddress", "Address :"}, {"ClientEmail", "e-mail  :"},
            {"ClientPhone", "Phone  :"}, {"ClientMobile", "Mobile  :"}, {"ClientReference", "Reference :"},
            {"ClearClientName", "X"}, {"ClearClientReference", "X"}, {"CreateClient", "Create Client"},
            {"UpdateClient", "Update Client"}, {"DeleteClient", "Delete Client"}, {"ResetClient", "Reset Client"},
            {"selectCurrentClient", "Select Current Client"}};
        for (const auto &[object, text] : texts)
            QTest::newRow(object) << QString::fromLatin1(object) << QString::fromUtf8(text);
    }
    void formTexts()
    {
        QFETCH(QString, object);
        QFETCH(QString, text);
        QWidget *widget = page()->findChild<QWidget *>(object);
        QVERIFY(widget);
        // The text property serves labels and buttons alike.
        const QString shown = widget->property("text").toString();
        QCOMPARE(shown, text);
    }

    void formSettings()
    {
        QCOMPARE(page()->windowTitle(), QStringLiteral("Form"));
        QCOMPARE(page()->minimumSize(), QSize(1280, 600));
        QCOMPARE(edit("ClientNamelineEdit")->placeholderText(), QStringLiteral("Client Name"));
        QCOMPARE(w<QTextEdit>("ClientAddresstextEdit")->placeholderText(), QStringLiteral("Address"));
        QCOMPARE(edit("ClientEmaillineEdit")->placeholderText(), QStringLiteral("e-mail"));
        QCOMPARE(edit("ClientPhonelineEdit")->placeholderText(), QStringLiteral("Phone"));
        QCOMPARE(edit("ClientMobilelineEdit")->placeholderText(), QStringLiteral("Mobile"));
        // Phone and mobile share the same mask, with _ as the blank character.
        QCOMPARE(edit("ClientPhonelineEdit")->inputMask(), QStringLiteral("(999) 999 999 999 999;_"));
        QCOMPARE(edit("ClientMobilelineEdit")->inputMask(), QStringLiteral("(999) 999 999 999 999;_"));
        QCOMPARE(w<QDateEdit>("ClientBirthdaydateEdit")->displayFormat(), QStringLiteral("dd-MM-yyyy"));
        auto *gender = w<QComboBox>("ClientSexcombo");
        QCOMPARE(gender->toolTip(), QStringLiteral("Select Gender"));
        QCOMPARE(gender->count(), 2);
        QCOMPARE(gender->itemText(0), QStringLiteral("Male"));
        QCOMPARE(gender->itemText(1), QStringLiteral("Female"));
        auto *calendar = w<QCalendarWidget>("ClientBirthdaycalendarWidget");
        QCOMPARE(calendar->firstDayOfWeek(), Qt::Monday);
        QVERIFY(!calendar->isGridVisible());
        QCOMPARE(calendar->horizontalHeaderFormat(), QCalendarWidget::NoHorizontalHeader);
        QCOMPARE(calendar->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
        QVERIFY(edit("ClientAgelineEdit")->isReadOnly());
        QCOMPARE(edit("ClientAgelineEdit")->focusPolicy(), Qt::NoFocus);
        for (const char *name : {"ClearClientName", "ClearClientAddress", "ClearClientEmail", "ClearClientPhone",
                                 "ClearClientMobile", "ClearClientReference"})
            QCOMPARE(button(name)->focusPolicy(), Qt::NoFocus);

        // Tab order as the form lists it.
        const QList<const char *> order = {"SearchlineEdit", "ClearSearch", "PreviousSearch", "NextSearch",
                                           "ClientlistWidget", "TakeClientPhoto", "SelectClientPhoto",
                                           "ClientReferencelineEdit", "ClientNamelineEdit", "ClientSexcombo",
                                           "ClientBirthdaydateEdit", "ClientBirthdaycalendarWidget",
                                           "ClientAddresstextEdit", "ClientEmaillineEdit", "ClientPhonelineEdit",
                                           "ClientMobilelineEdit", "CreateClient", "UpdateClient", "ResetClient",
                                           "DeleteClient"};
        // True when widget lies inside a listed widget, such as the inner line edit of the date
        // edit.
        auto insideListed = [&](QWidget *widget) {
            for (const char *name : order) {
                if (w(name)->isAncestorOf(widget))
                    return true;
            }
            return false;
        };
        // Walks the focus chain from each listed widget to the next, skipping widgets that take no
        // focus or sit inside a listed widget; it stops at the first other tab stop, and the
        // compare then names that widget.
        QWidget *at = w(order.constFirst());
        for (int i = 1; i < order.size(); ++i) {
            QWidget *next = at->nextInFocusChain();
            // Labels, "X" buttons and the inner parts of composite widgets are not tab stops of the form.
            for (int guard = 0; next != w(order.at(i)) && guard < 500; ++guard) {
                if (next->focusPolicy() != Qt::NoFocus && !insideListed(next))
                    break;
                next = next->nextInFocusChain();
            }
            QCOMPARE(next->objectName(), QString::fromLatin1(order.at(i)));
            at = next;
        }
    }

    // A user without clients gets an empty list, reference 000001, age 0, today's date and the
    // first gender.
    void emptyFormAndProposedReference()
    {
        login(QStringLiteral("default"));
        QCOMPARE(list()->count(), 0);
        // Six digits with leading zeros.
        QCOMPARE(edit("ClientReferencelineEdit")->text(), QStringLiteral("000001"));
        QCOMPARE(edit("ClientAgelineEdit")->text(), QStringLiteral("0"));
        QCOMPARE(w<QDateEdit>("ClientBirthdaydateEdit")->date(), QDate::currentDate());
        QCOMPARE(w<QComboBox>("ClientSexcombo")->currentIndex(), 0);
        QCOMPARE(window->selectedClientId, -1);

        // The proposal follows the id of the last listed client, not the number of clients.
        clientStruct client;
        client.userid = window->currentUserId;
        client.name = QStringLiteral("Old");
        client.clientreference = QStringLiteral("A");
        int id = -1;
        // 41 clients get ids 1 to 41 in the fresh database; deleting ids 1 to 40 leaves only 41,
        // so the proposal is 41 + 1 = 000042, while the client count would give 000002.
        for (int i = 0; i < 41; ++i)
            window->dbManager->AddClient(client, id);
        for (int i = 1; i < 41; ++i)
            window->dbManager->DeleteClient(i);
        window->PopulateClients();
        QCOMPARE(list()->count(), 1);
        // Cleared first, so the reset must fill the reference anew.
        edit("ClientReferencelineEdit")->clear();
        button("ResetClient")->click();
        QCOMPARE(edit("ClientReferencelineEdit")->text(), QStringLiteral("000042"));
        edit("ClientReferencelineEdit")->setText(QStringLiteral("typed"));
        // The clear button restores the proposal instead of leaving the field blank.
        button("ClearClientReference")->click();
        QCOMPARE(edit("ClientReferencelineEdit")->text(), QStringLiteral("000042"));
    }

    // Markup, quotes, SQL text and 300 copies of one CJK character must round-trip with no
    // escaping or truncation.
    void createStoresEveryFieldExactly()
    {
        login(QStringLiteral("default"));
        const QString name = QStringLiteral("<b>O'Brien</b> \"Bob\"; DROP TABLE client; -- ") + QString(300, QChar(0x4e2d));
        const QString address = QStringLiteral("<i>1 Main St</i>\n2nd line & 'quotes' %_\\");
        const QString reference = QStringLiteral("R' OR '1'='1");
        fillForm(name, reference, QStringLiteral("Bob.Smith+x@Example.CO.uk"));
        w<QComboBox>("ClientSexcombo")->setCurrentIndex(1);
        w<QTextEdit>("ClientAddresstextEdit")->setPlainText(address);
        w<QDateEdit>("ClientBirthdaydateEdit")->setDate(QDate(1980, 2, 29));
        // Typed, so the input mask formats the number; the stored phone is compared with the field
        // as shown.
        QTest::keyClicks(edit("ClientPhonelineEdit"), QStringLiteral("12345678"));
        const QString phone = edit("ClientPhonelineEdit")->text();
        const QString photo = writePicture(QStringLiteral("me.png"));
        choosePhoto(photo);
        QCOMPARE(answerer->last().kind, QStringLiteral("file"));
        QCOMPARE(answerer->last().title, QStringLiteral("Select Logo Image file"));
        QCOMPARE(answerer->last().text, QStringLiteral("Image files (*.jpg *.png)"));
        // The chosen file is only held as pending until Create copies it.
        QCOMPARE(page()->pendingPhotoPath, photo);
        answerer->clear();

        button("CreateClient")->click();
        // A valid form raises no dialog at all.
        QVERIFY(answerer->shown.isEmpty());

        QCOMPARE(window->clientList.size(), 1);
        const clientStruct client = window->clientList.constFirst();
        QCOMPARE(client.userid, window->currentUserId);
        QCOMPARE(client.name, name);
        QCOMPARE(client.gender, 1);
        // Stored as dd/MM/yyyy while the edit shows dd-MM-yyyy; 29 February checks a leap day.
        QCOMPARE(client.birthday, QStringLiteral("29/02/1980"));
        QCOMPARE(client.address, address);
        QCOMPARE(client.phone, phone);
        QCOMPARE(client.email, QStringLiteral("Bob.Smith+x@Example.CO.uk"));
        // Only the file name is stored, not the chosen path.
        QCOMPARE(client.photopath, QStringLiteral("me.png"));
        QCOMPARE(client.creationdate, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(client.clientreference, reference);

        // Folder, the four sub-folders and the photograph under its own name.
        const QDir dir(folder(client.clientid));
        QVERIFY(dir.exists());
        for (const char *sub : {"iris", "skin", "hair", "report"})
            QVERIFY2(dir.exists(QLatin1String(sub)), sub);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("me.png"))));

        // The new client becomes current and the right-eye capture page opens.
        QCOMPARE(window->selectedClientId, client.clientid);
        QCOMPARE(window->selectedClient.clientid, client.clientid);
        QCOMPARE(window->currentMode, Mode::IrisPictures);

        // Shown back exactly as typed.
        button("SwitchToClient")->click();
        click(client.clientid);
        // List entries read "[ reference ] name".
        QCOMPARE(list()->currentItem()->text(), QStringLiteral("[ ") + reference + QStringLiteral(" ] ") + name);
        QCOMPARE(edit("ClientNamelineEdit")->text(), name);
        QCOMPARE(w<QTextEdit>("ClientAddresstextEdit")->toPlainText(), address);
        QCOMPARE(edit("ClientReferencelineEdit")->text(), reference);
        QCOMPARE(edit("ClientPhonelineEdit")->text(), phone);
        QCOMPARE(w<QDateEdit>("ClientBirthdaydateEdit")->date(), QDate(1980, 2, 29));
        QCOMPARE(w<QComboBox>("ClientSexcombo")->currentIndex(), 1);
        QCOMPARE(page()->photoFileName, QStringLiteral("me.png"));
        // The copied picture is loaded back, and its pixel at (10, 10) reads red.
        QCOMPARE(page()->photoImage.pixelColor(10, 10), QColor(Qt::red));
    }

    // One refusal per row; the client with reference R1 exists in every row before the form is
    // filled.
    void createRefusals_data()
    {
        QTest::addColumn<bool>("selectFirst");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // With an existing client selected, Create refuses and points to Update.
        QTest::newRow("client selected") << true << "New" << "" << "R9" << "Client Error"
                                         << "You have selected a client for modification, please use \"Update Client button\"!";
        QTest::newRow("empty name") << false << "" << "" << "R9" << "Client Name Error" << "Client name cannot be NULL!";
        QTest::newRow("bad email") << false << "New" << "a@b" << "R9" << "Client email Error" << "Client email format error!";
        QTest::newRow("empty reference") << false << "New" << "" << "" << "Client Reference Error"
                                         << "Client Reference cannot be NULL!";
        // R1 is the reference of the client created first.
        QTest::newRow("duplicate reference") << false << "New" << "" << "R1" << "Client Reference Error"
                                             << "Duplicated Client Reference!";
    }
    void createRefusals()
    {
        QFETCH(bool, selectFirst);
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, reference);
        QFETCH(QString, title);
        QFETCH(QString, text);
        login(QStringLiteral("default"));
        const int first = create(QStringLiteral("First"), QStringLiteral("R1"));
        fillForm(name, reference, email);
        if (selectFirst)
            list()->setCurrentItem(itemOf(first));
        answerer->clear();
        button("CreateClient")->click();
        // Exactly one message per refusal.
        QCOMPARE(answerer->shown.size(), 1);
        checkMessage(title, text);
        QCOMPARE(answerer->last().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // Only the first client exists afterwards.
        QCOMPARE(window->clientList.size(), 1);
        if (reference.isEmpty())
            QCOMPARE(edit("ClientReferencelineEdit")->text(), QStringLiteral("%1").arg(first + 1, 6, 10, QLatin1Char('0')));
        // Red only in the rows that typed an email, which here is always the bad one.
        QCOMPARE(edit("ClientEmaillineEdit")->styleSheet(),
                 email.isEmpty() ? QStringLiteral("QLineEdit { color: black;}") : QStringLiteral("QLineEdit { color: red;}"));
    }

    // A top-level part of four letters is accepted and one of five refused; an address without a
    // dot after the at sign or without an at sign is refused.
    void emailPattern_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "john.doe@example.com" << true;
        QTest::newRow("upper case") << "JOHN@EXAMPLE.ORG" << true;
        QTest::newRow("four letters") << "a_b%c@mail.host.info" << true;
        QTest::newRow("no dot ending") << "john@example" << false;
        QTest::newRow("five letters") << "john@example.abcde" << false;
        QTest::newRow("no at sign") << "john.example.com" << false;
    }
    void emailPattern()
    {
        QFETCH(QString, email);
        QFETCH(bool, accepted);
        login(QStringLiteral("default"));
        fillForm(QStringLiteral("Mail"), QStringLiteral("M1"));
        // Typed, so the validator refuses what can never match, as it does for the user.
        QTest::keyClicks(edit("ClientEmaillineEdit"), email);
        button("CreateClient")->click();
        QCOMPARE(window->clientList.size(), accepted ? 1 : 0);
        if (accepted) {
            QCOMPARE(window->clientList.constFirst().email, email);
        } else {
            checkMessage(QStringLiteral("Client email Error"), QStringLiteral("Client email format error!"));
            QCOMPARE(edit("ClientEmaillineEdit")->styleSheet(), QStringLiteral("QLineEdit { color: red;}"));
            // Clearing the email also resets its colour to black.
            button("ClearClientEmail")->click();
            QCOMPARE(edit("ClientEmaillineEdit")->text(), QString());
            QCOMPARE(edit("ClientEmaillineEdit")->styleSheet(), QStringLiteral("QLineEdit { color: black;}"));
        }
    }

    // The record is stored, but the existing folder is left untouched: no photograph and no
    // sub-folders appear in it.
    void createIntoLeftoverFolderStoresRecordOnly()
    {
        login(QStringLiteral("default"));
        const int first = create(QStringLiteral("First"), QStringLiteral("R1"));
        // The next id's folder already exists, left over from an earlier database.
        const QString leftover = folder(first + 1);
        QVERIFY(QDir().mkpath(leftover));
        fillForm(QStringLiteral("Second"), QStringLiteral("R2"));
        choosePhoto(writePicture(QStringLiteral("p.jpg")));
        button("CreateClient")->click();
        QCOMPARE(window->clientList.size(), 2);
        QCOMPARE(window->clientList.at(1).clientid, first + 1);
        QVERIFY(QDir(leftover).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    void createWithUnusablePhotoStoresNoPhoto_data()
    {
        QTest::addColumn<bool>("vanishes");
        QTest::newRow("not a picture") << false;
        QTest::newRow("vanished") << true;
    }
    // Either row leaves the record without a photograph, copies no file into the client folder and
    // shows the female picture for gender 1.
    void createWithUnusablePhotoStoresNoPhoto()
    {
        QFETCH(bool, vanishes);
        login(QStringLiteral("default"));
        fillForm(QStringLiteral("Anna"), QStringLiteral("A1"));
        w<QComboBox>("ClientSexcombo")->setCurrentIndex(1);
        // In the vanished row a valid picture is removed after being chosen; in the other a text
        // file named .png fails to load.
        const QString path = vanishes ? writePicture(QStringLiteral("gone.png")) : writeText(QStringLiteral("text.png"));
        choosePhoto(path);
        if (vanishes)
            QFile::remove(path);
        else
            QVERIFY(page()->photoImage.isNull());
        button("CreateClient")->click();
        QCOMPARE(window->clientList.size(), 1);
        const clientStruct client = window->clientList.constFirst();
        QCOMPARE(client.photopath, QString());
        QCOMPARE(QDir(folder(client.clientid)).entryList(QDir::Files), QStringList());
        button("SwitchToClient")->click();
        click(client.clientid);
        QCOMPARE(page()->photoImage, QImage(QStringLiteral(":/client/female.png")));
    }

    // Two clients share a name, so the update must target b by id and not by name.
    void updateChangesRecordAndKeepsSelection()
    {
        login(QStringLiteral("default"));
        const int a = create(QStringLiteral("Same"), QStringLiteral("R1"));
        const int b = create(QStringLiteral("Same"), QStringLiteral("R2"));
        click(b);
        edit("ClientNamelineEdit")->setText(QStringLiteral("Same"));
        w<QTextEdit>("ClientAddresstextEdit")->setPlainText(QStringLiteral("<p>new</p>"));
        answerer->clear();
        button("UpdateClient")->click();
        QVERIFY(answerer->shown.isEmpty());
        QCOMPARE(stored(b).address, QStringLiteral("<p>new</p>"));
        // An update keeps the original creation date.
        QCOMPARE(stored(b).creationdate, stored(a).creationdate);
        QCOMPARE(stored(a).address, QString());
        // The updated client, not its namesake, is current and on display.
        QCOMPARE(window->selectedClientId, b);
        QCOMPARE(window->selectedClient.clientid, b);
        // The top bar shows b after the update.
        QCOMPARE(w<QComboBox>("ClientCombo")->currentData().toInt(), b);
        QCOMPARE(list()->currentItem()->data(Qt::UserRole).toInt(), b);
        QCOMPARE(page()->selectedClient.clientid, b);

        // Its own reference again is fine; the other client's is not; another practitioner's is.
        button("SwitchToClient")->click();
        click(b);
        edit("ClientReferencelineEdit")->setText(QStringLiteral("R1"));
        button("UpdateClient")->click();
        checkMessage(QStringLiteral("Client Reference Error"), QStringLiteral("Duplicated Client Reference!"));
        // The refused update leaves b's reference as it was.
        QCOMPARE(stored(b).clientreference, QStringLiteral("R2"));
    }

    void updateRefusals_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing selected") << 0 << "Update Client Error" << "Please select a client for modification!";
        QTest::newRow("form cleared by a search") << 1 << "Update Client Error" << "Please select a client for modification!";
        QTest::newRow("empty name") << 2 << "Client Name Error" << "Client name cannot be NULL!";
        QTest::newRow("empty reference") << 3 << "Client Reference Error" << "Client Reference cannot be NULL!";
    }
    // Steps build on each other: 0 selects nothing, 1 selects a and then runs a fruitless search,
    // 2 and 3 select a and then clear the name or the reference.
    void updateRefusals()
    {
        QFETCH(int, step);
        QFETCH(QString, title);
        QFETCH(QString, text);
        login(QStringLiteral("default"));
        const int a = create(QStringLiteral("Alice"), QStringLiteral("R1"));
        // Reset drops the selection that create left behind.
        button("ResetClient")->click();
        if (step > 0)
            click(a);
        if (step == 1) {
            // The entry stays highlighted while a fruitless search empties the form.
            edit("SearchlineEdit")->setText(QStringLiteral("nobody"));
            // The search leaves no client selected, so the typed values must not be written to a.
            button("NextSearch")->click();
            edit("ClientNamelineEdit")->setText(QStringLiteral("Typed"));
            edit("ClientReferencelineEdit")->setText(QStringLiteral("R5"));
        }
        if (step == 2)
            edit("ClientNamelineEdit")->clear();
        if (step == 3)
            edit("ClientReferencelineEdit")->clear();
        answerer->clear();
        button("UpdateClient")->click();
        QCOMPARE(answerer->shown.size(), 1);
        checkMessage(title, text);
        // In every row a keeps its name and reference.
        QCOMPARE(stored(a).name, QStringLiteral("Alice"));
        QCOMPARE(stored(a).clientreference, QStringLiteral("R1"));
    }

    // Update copies the chosen photograph under the zero-padded id and its extension, for example
    // id 3 gives 000003.png, whatever the chosen file was called.
    void updateReplacesPhotoWithBackup()
    {
        login(QStringLiteral("default"));
        const int id = create(QStringLiteral("Pic"), QStringLiteral("P1"));
        const QString padded = QStringLiteral("%1").arg(id, 6, 10, QLatin1Char('0'));
        const QString target = folder(id) + QLatin1Char('/') + padded + QStringLiteral(".png");

        click(id);
        choosePhoto(writePicture(QStringLiteral("me.png"), Qt::green));
        button("UpdateClient")->click();
        QCOMPARE(stored(id).photopath, padded + QStringLiteral(".png"));
        QCOMPARE(QImage(target).pixelColor(1, 1), QColor(Qt::green));

        // A second replacement overwrites through the backup, which is then removed.
        button("SwitchToClient")->click();
        click(id);
        choosePhoto(writePicture(QStringLiteral("other.png"), Qt::blue));
        button("UpdateClient")->click();
        QCOMPARE(QImage(target).pixelColor(1, 1), QColor(Qt::blue));
        QVERIFY(!QFile::exists(folder(id) + QLatin1Char('/') + padded + QStringLiteral(".backup")));
        QCOMPARE(page()->photoImage.pixelColor(1, 1), QColor(Qt::blue));
    }

    void updateWithUnusablePhotoKeepsPrevious_data()
    {
        QTest::addColumn<bool>("vanishes");
        QTest::newRow("not a picture") << false;
        QTest::newRow("vanished") << true;
    }
    // The other fields are still saved, the previous photograph stays in place and no .backup file
    // is left behind.
    void updateWithUnusablePhotoKeepsPrevious()
    {
        QFETCH(bool, vanishes);
        login(QStringLiteral("default"));
        const int id = create(QStringLiteral("Pic"), QStringLiteral("P1"));
        const QString padded = QStringLiteral("%1").arg(id, 6, 10, QLatin1Char('0'));
        const QString target = folder(id) + QLatin1Char('/') + padded + QStringLiteral(".png");
        click(id);
        choosePhoto(writePicture(QStringLiteral("me.png"), Qt::green));
        button("UpdateClient")->click();
        button("SwitchToClient")->click();

        click(id);
        edit("ClientNamelineEdit")->setText(QStringLiteral("Renamed"));
        const QString bad = vanishes ? writePicture(QStringLiteral("gone.png")) : writeText(QStringLiteral("bad.png"));
        choosePhoto(bad);
        if (vanishes)
            QFile::remove(bad);
        button("UpdateClient")->click();
        QCOMPARE(stored(id).name, QStringLiteral("Renamed"));
        QCOMPARE(stored(id).photopath, padded + QStringLiteral(".png"));
        QCOMPARE(QImage(target).pixelColor(1, 1), QColor(Qt::green));
        QCOMPARE(QDir(folder(id)).entryList({QStringLiteral("*.backup")}, QDir::Files), QStringList());
    }

    // Simulates a capture: the shot is written under the id-based name and set as the page's file
    // name, with no pending file choice, and the record changes only when Update is clicked.
    void cameraPhotoIsRecordedByUpdate()
    {
        login(QStringLiteral("default"));
        const int id = create(QStringLiteral("Cam"), QStringLiteral("C1"));
        click(id);
        choosePhoto(writePicture(QStringLiteral("picked.png")));
        // What the main window does after a capture on this page.
        const QString name = QStringLiteral("%1.jpg").arg(id, 6, 10, QLatin1Char('0'));
        QImage shot(40, 40, QImage::Format_RGB32);
        shot.fill(Qt::yellow);
        QVERIFY(shot.save(folder(id) + QLatin1Char('/') + name));
        page()->photoFileName = name;
        page()->pendingPhotoPath.clear();
        page()->LoadClientPic(folder(id) + QLatin1Char('/') + name, true, false);
        QCOMPARE(page()->photoImage.size(), QSize(40, 40));
        // Loading the shot does not write the record.
        QCOMPARE(stored(id).photopath, QString());

        button("UpdateClient")->click();
        QCOMPARE(stored(id).photopath, name);
        QCOMPARE(page()->photoImage.size(), QSize(40, 40));
    }

    // With nothing selected Delete warns; an answer of No keeps the client; Yes removes the record
    // and clears the list, the selection and the form, but keeps the client folder.
    void deleteAsksAndKeepsFolder()
    {
        login(QStringLiteral("default"));
        const int id = create(QStringLiteral("<b>Del</b> & \"x\""), QStringLiteral("D1"));

        button("ResetClient")->click();
        answerer->clear();
        button("DeleteClient")->click();
        checkMessage(QStringLiteral("Delete Client Error"), QStringLiteral("You have not yet selected a client!"),
                     QMessageBox::Warning);

        click(id);
        answerer->answer(QMessageBox::No);
        button("DeleteClient")->click();
        // The name appears in the question exactly as typed.
        checkMessage(QStringLiteral("Delete Client"), QStringLiteral("Do you want to delete client <b>Del</b> & \"x\"?"),
                     QMessageBox::Question);
        QCOMPARE(answerer->last().buttons, QMessageBox::Yes | QMessageBox::No);
        // Typed names are never read as markup.
        QCOMPARE(answerer->last().textFormat, Qt::PlainText);
        QCOMPARE(window->clientList.size(), 1);

        answerer->answer(QMessageBox::Yes);
        button("DeleteClient")->click();
        QCOMPARE(window->clientList.size(), 0);
        QCOMPARE(list()->count(), 0);
        QCOMPARE(window->selectedClientId, -1);
        QCOMPARE(edit("ClientNamelineEdit")->text(), QString());
        QVERIFY(QDir(folder(id)).exists(QStringLiteral("report")));
    }

    // steps and shown are parallel lists; results is the number of matches after the last step.
    void search_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("steps"); // "n" next, "p" previous
        QTest::addColumn<QStringList>("shown"); // names on display after each step
        QTest::addColumn<int>("results");
        // Case-sensitive: Lee matches Leeds and Lee but not lee, and a further Next stays on the
        // last match.
        QTest::newRow("case-sensitive") << "Lee" << QStringList{"n", "n", "n"} << QStringList{"Leeds", "Lee", "Lee"} << 2;
        // The pattern is a regular expression, so the dot also matches the x in axb.
        QTest::newRow("pattern not literal") << "a.b" << QStringList{"n", "n"} << QStringList{"axb", "a.b"} << 2;
        // Kim matches the client Kim by name and again by its reference Kim-5, and the client Lee
        // by Kim-6, giving three results: Kim, Kim, Lee, then back through Kim, Kim.
        QTest::newRow("name and reference") << "Kim" << QStringList{"n", "n", "n", "p", "p"}
                                            << QStringList{"Kim", "Kim", "Lee", "Kim", "Kim"} << 3;
        // Previous before any Next goes to the first match.
        QTest::newRow("previous first") << "Lee" << QStringList{"p"} << QStringList{"Leeds"} << 2;
        // A pattern that does not compile finds nothing and raises no message.
        QTest::newRow("invalid pattern") << "(Lee" << QStringList{"n"} << QStringList{""} << 0;
        QTest::newRow("no match") << "zzz" << QStringList{"n"} << QStringList{""} << 0;
    }
    void search()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        QFETCH(int, results);
        login(QStringLiteral("default"));
        for (const auto &[name, reference] : QList<QPair<QString, QString>>{
                 {"Leeds", "1"}, {"lee", "2"}, {"axb", "3"}, {"a.b", "4"}, {"Kim", "Kim-5"}, {"Lee", "Kim-6"}})
            create(name, reference);
        const int comboIndex = w<QComboBox>("ClientCombo")->currentIndex();
        edit("SearchlineEdit")->setText(pattern);
        for (int i = 0; i < steps.size(); ++i) {
            button(steps.at(i) == QLatin1String("n") ? "NextSearch" : "PreviousSearch")->click();
            QCOMPARE(edit("ClientNamelineEdit")->text(), shown.at(i));
            // An empty name means no match, and then no client is selected.
            if (shown.at(i).isEmpty()) {
                QCOMPARE(window->selectedClientId, -1);
                continue;
            }
            QCOMPARE(window->selectedClientId, page()->selectedClient.clientid);
            QCOMPARE(list()->currentItem()->data(Qt::UserRole).toInt(), page()->selectedClient.clientid);
        }
        QCOMPARE(page()->searchResults.size(), results);
        // The search never touches the main window's client box.
        QCOMPARE(w<QComboBox>("ClientCombo")->currentIndex(), comboIndex);
        QVERIFY(answerer->shown.isEmpty());

        // Clearing the search empties the field, the form and the results, and resets the index to
        // -1.
        button("ClearSearch")->click();
        QCOMPARE(edit("SearchlineEdit")->text(), QString());
        QCOMPARE(edit("ClientNamelineEdit")->text(), QString());
        QCOMPARE(page()->searchIndex, -1);
        QVERIFY(page()->searchResults.isEmpty());
        QCOMPARE(window->selectedClientId, -1);
    }

    // Clicking a client selects it only for the pages; a double-click or Select Current Client
    // also sets the top bar and opens the iris capture page; Reset forgets the client.
    void choosingClients()
    {
        login(QStringLiteral("default"));
        const int a = create(QStringLiteral("Twin"), QStringLiteral("T1"));
        const int b = create(QStringLiteral("Twin"), QStringLiteral("T2"));
        login(QStringLiteral("default"));
        auto *combo = w<QComboBox>("ClientCombo");

        // A click shows the client and makes it current for the pages, but not in the top bar.
        click(b);
        QCOMPARE(window->selectedClientId, b);
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(window->currentMode, Mode::Clients);

        // A double-click hands exactly that client over, even when another bears its name.
        emit list()->itemDoubleClicked(itemOf(b));
        QCOMPARE(combo->currentData().toInt(), b);
        QCOMPARE(window->selectedClient.clientid, b);
        QCOMPARE(window->currentMode, Mode::IrisPictures);

        button("SwitchToClient")->click();
        list()->setCurrentItem(itemOf(a));
        // Select Current Client uses the list's current item.
        button("selectCurrentClient")->click();
        QCOMPARE(combo->currentData().toInt(), a);
        QCOMPARE(window->selectedClientId, a);
        QCOMPARE(window->currentMode, Mode::IrisPictures);

        // Reset forgets the client everywhere the page wrote it.
        button("SwitchToClient")->click();
        click(a);
        button("ResetClient")->click();
        QCOMPARE(window->selectedClientId, -1);
        QVERIFY(list()->selectedItems().isEmpty());
        QCOMPARE(edit("ClientNamelineEdit")->text(), QString());
        // After the reset the proposal follows the last client, b + 1.
        QCOMPARE(edit("ClientReferencelineEdit")->text(), QStringLiteral("%1").arg(b + 1, 6, 10, QLatin1Char('0')));

        // Select Current Client with nothing selected does nothing.
        button("selectCurrentClient")->click();
        QCOMPARE(window->currentMode, Mode::Clients);
    }

    // The other practitioner sees none of the first's clients, may reuse the reference SAME, and
    // cannot find the first's client by search.
    void practitionersSeeOnlyTheirOwnClients()
    {
        const int other = addUser(QStringLiteral("other"));
        QVERIFY(other > 0);
        login(QStringLiteral("default"));
        const int mine = create(QStringLiteral("Mine"), QStringLiteral("SAME"));

        login(QStringLiteral("other"), QStringLiteral("secret1"));
        QCOMPARE(list()->count(), 0);
        QCOMPARE(edit("ClientReferencelineEdit")->text(), QStringLiteral("000001"));
        // The same reference is free for another practitioner.
        const int theirs = create(QStringLiteral("Theirs"), QStringLiteral("SAME"));
        QVERIFY(theirs > mine);
        QCOMPARE(list()->count(), 1);
        QCOMPARE(list()->item(0)->data(Qt::UserRole).toInt(), theirs);
        QVERIFY(!itemOf(mine));
        edit("SearchlineEdit")->setText(QStringLiteral("Mine"));
        button("NextSearch")->click();
        QCOMPARE(edit("ClientNamelineEdit")->text(), QString());
        QCOMPARE(window->selectedClientId, -1);

        // After a logout the page acts for nobody, whatever it still holds.
        button("Logout")->click();
        // After logout Create adds nothing and raises no message: the other practitioner still has
        // only one client.
        fillForm(QStringLiteral("Ghost"), QStringLiteral("G1"));
        button("CreateClient")->click();
        int last = 0;
        // last is only the out-parameter ClientList needs.
        QCOMPARE(window->dbManager->ClientList(other, last).size(), 1);
        QVERIFY(answerer->shown.isEmpty());
    }

    // Take Photo opens the capture view only while a camera is marked connected; a cancelled file
    // dialog keeps the pending choice; a stored photograph that cannot be found falls back to the
    // male picture for gender 0.
    void photoSourcesAndPictures()
    {
        login(QStringLiteral("default"));
        // Without a camera Take Photo does nothing.
        button("TakeClientPhoto")->click();
        QVERIFY(!window->captureView->isVisible());
        window->cameraConnected = true;
        button("TakeClientPhoto")->click();
        QVERIFY(window->captureView->isVisible());
        window->cameraConnected = false;

        // A cancelled file dialog keeps the current choice.
        const QString photo = writePicture(QStringLiteral("face.jpg"));
        choosePhoto(photo);
        choosePhoto(QString());
        QCOMPARE(page()->pendingPhotoPath, photo);
        QVERIFY(!w<QLabel>("ClientPhotoView")->pixmap().isNull());

        // Gender pictures for clients without a usable photograph.
        const int male = create(QStringLiteral("Man"), QStringLiteral("M"));
        clientStruct record = stored(male);
        // Points the record at a file that does not exist in the client folder.
        record.photopath = QStringLiteral("missing.jpg");
        window->dbManager->UpdateClient(record);
        window->PopulateClients();
        click(male);
        QCOMPARE(page()->photoImage, QImage(QStringLiteral(":/client/male.png")));
        QVERIFY(!w<QLabel>("ClientPhotoView")->pixmap().isNull());
    }

    void birthdayAndAge()
    {
        login(QStringLiteral("default"));
        auto *date = w<QDateEdit>("ClientBirthdaydateEdit");
        const QDate today = QDate::currentDate();
        // Exactly 30 years ago gives age 30; one day later the birthday is still ahead, giving 29.
        date->setDate(today.addYears(-30));
        QCOMPARE(edit("ClientAgelineEdit")->text(), QStringLiteral("30"));
        // The one-day-later case is skipped on 31 December, when that date moves into the
        // following year.
        if (today.month() != 12 || today.day() != 31) {
            date->setDate(today.addYears(-30).addDays(1));
            QCOMPARE(edit("ClientAgelineEdit")->text(), QStringLiteral("29"));
        }
        auto *calendar = w<QCalendarWidget>("ClientBirthdaycalendarWidget");
        const QDate before = calendar->selectedDate();
        // A calendar click sets the date edit, but Reset moves only the date edit back to today
        // and leaves the calendar's selection as it was.
        emit calendar->clicked(QDate(1990, 5, 17));
        QCOMPARE(date->date(), QDate(1990, 5, 17));
        // The calendar follows nothing the form does.
        button("ResetClient")->click();
        QCOMPARE(date->date(), today);
        QCOMPARE(calendar->selectedDate(), before);
    }
};

// Provides main(), which creates the application object and runs every private slot in order.
QTEST_MAIN(TestClientDialog)
#include "tst_clientdialog.moc"
