/*
 * Runs the administrator's practice backup and restore end to end. A fixture turns the data root
 * into a practice with three clients and their photographs, and the test logs in as admin. The
 * modal answerer is given file names and Yes/No answers in advance and records every dialog shown,
 * so each test checks the number, titles, icons and texts of the messages. Backups are judged by
 * their confirmation text, and restores by byte-for-byte trees of the data root. Every refusal or
 * failure must leave the compared tree exactly as it was, and a restore must log everyone out and
 * keep the replaced practice in a separate folder.
 */
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "clientdialog.h"
#include "dbmanager.h"
#include "filestore.h"
#include "mainwindow.h"
#include "practicefixture.h"
#include "testsupport.h"
#include "userdialog.h"

using PracticeFixture::entries;
using PracticeFixture::tree;

// The administrator's Back Up Practice and Restore Practice, used as a practice would.
class TestPracticeBackup : public MainWindowTestCase
{
    Q_OBJECT

    QList<int> clients;

    QPushButton *pageButton(const char *name) const
    {
        // The administrator page is searched first, falling back to the whole window, so a button
        // on that page is found even if another widget in the window has the same object name.
        if (auto *own = window->userDialog->findChild<QPushButton *>(QString::fromLatin1(name)))
            return own;
        return w<QPushButton>(name);
    }
    // The archive goes straight into the test home folder, beside the documents folder rather than
    // inside the practice's data root.
    QString zipPath() const { return home->home() + QStringLiteral("/practice-backup.zip"); }

    // The window's fresh data root becomes a practice in use: three clients with photographs.
    void practice() { clients = PracticeFixture::build(home->dataRoot()); }

    // Logs out any current user first, so this can follow a practitioner's session, as the
    // deletion test does, before switching to the Users page.
    void asAdministrator()
    {
        if (window->loggedIn)
            w<QPushButton>("Logout")->click();
        QVERIFY(logIn(*window, QStringLiteral("admin")));
        w<QPushButton>("SwitchToUser")->click();
        QCOMPARE(window->currentMode, Mode::Users);
    }
    // Two dialogs are expected: the file chooser and then an Information message. Its text starts
    // with the archive path and the count of 3 clients that the fixture created.
    void backUp()
    {
        answerer->clear();
        answerer->answerFile(zipPath());
        pageButton("BackupPractice")->click();
        // The answerer is cleared just above, so shown holds only this backup's dialogs, in order.
        QCOMPARE(answerer->shown.size(), 2);
        QCOMPARE(answerer->shown.at(0).kind, QStringLiteral("file"));
        QCOMPARE(answerer->shown.at(0).title, QStringLiteral("Back Up Practice"));
        QCOMPARE(answerer->last().title, QStringLiteral("Back Up Practice"));
        QCOMPARE(answerer->last().icon, QMessageBox::Information);
        QVERIFY2(answerer->last().text.startsWith(QStringLiteral("The practice was backed up to \"%1\": 3 client(s), ").arg(zipPath())),
                 qPrintable(answerer->last().text));
    }
    // Every refusal must be a plain-text warning that quotes the archive path, names the reason
    // somewhere in the text and ends by saying nothing changed.
    void checkRefused(const QString &archive, const QString &reason)
    {
        QCOMPARE(answerer->last().title, QStringLiteral("Restore Practice"));
        QCOMPARE(answerer->last().icon, QMessageBox::Warning);
        QCOMPARE(answerer->last().textFormat, Qt::PlainText);
        const QString text = answerer->last().text;
        QVERIFY2(text.startsWith(QStringLiteral("\"%1\" cannot be restored: ").arg(archive)), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral("Nothing was changed.")));
    }

private slots:

    void buttonsSitOnTheAdministratorsPage()
    {
        QCOMPARE(pageButton("BackupPractice")->text(), QStringLiteral("Back Up Practice"));
        QCOMPARE(pageButton("RestorePractice")->text(), QStringLiteral("Restore Practice"));
        QVERIFY(window->userDialog->isAncestorOf(pageButton("BackupPractice")));
        QVERIFY(window->userDialog->isAncestorOf(pageButton("RestorePractice")));
    }

    void suggestedNameCarriesATimeStamp()
    {
        practice();
        asAdministrator();
        QString suggested;
        // The zero-delay timer fires once the file dialog's own event loop is running, so it can
        // read the proposed file name while the dialog is still open.
        QTimer::singleShot(0, this, [&] {
            // Looked at before the answerer closes the dialog.
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
                suggested = dialog->selectedFiles().value(0);
        });
        // An empty file answer cancels the dialog, so no archive should be written.
        answerer->answerFile(QString());
        pageButton("BackupPractice")->click();
        // The proposed name must be practice- followed by fourteen digits and .zip, placed
        // directly in the documents folder.
        QVERIFY2(QRegularExpression(QStringLiteral("^%1/practice-\\d{14}\\.zip$").arg(QRegularExpression::escape(home->documents())))
                     .match(suggested)
                     .hasMatch(),
                 qPrintable(suggested));
        // Cancelled: nothing is written.
        QCOMPARE(entries(home->documents()), QStringList{QStringLiteral("OculoraIridologySuitQ")});
    }

    void clientDeletedByMistakeComesBackWithPhotographsAndReports()
    {
        practice();
        asAdministrator();
        backUp();
        // The snapshot leaves out the backup folder and data.db; the database is checked instead
        // through the restored client count and logins.
        const QMap<QString, QByteArray> backedUp = tree(home->dataRoot(), {QStringLiteral("backup"), QStringLiteral("data.db")});

        // A practitioner deletes a client, and the client's photographs go too.
        w<QPushButton>("Logout")->click();
        QVERIFY(logIn(*window, QStringLiteral("default")));
        QCOMPARE(window->clientList.size(), 3);
        w<QPushButton>("SwitchToClient")->click();
        auto *list = window->clientDialog->findChild<QListWidget *>(QStringLiteral("ClientlistWidget"));
        QListWidgetItem *item = nullptr;
        // The row is matched by the client id stored under Qt::UserRole, not by its position in
        // the list.
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->data(Qt::UserRole).toInt() == clients.at(1))
                item = list->item(row);
        }
        QVERIFY(item);
        list->setCurrentItem(item);
        emit list->itemClicked(item);
        answerer->answer(QMessageBox::Yes);
        // The Yes queued just above answers the delete confirmation.
        window->clientDialog->findChild<QPushButton *>(QStringLiteral("DeleteClient"))->click();
        QCOMPARE(window->clientList.size(), 2);
        // The client's photograph folder is removed by hand as well, so the restore has to bring
        // the photographs back from the archive.
        QVERIFY(QDir(FileStore::irisFolderPath(home->dataRoot(), clients.at(1))).removeRecursively());

        asAdministrator();
        answerer->clear();
        // Answers are used in the order they are queued: the archive path for the file chooser,
        // then Yes for the confirmation.
        answerer->answerFile(zipPath());
        answerer->answer(QMessageBox::Yes);
        pageButton("RestorePractice")->click();
        // Three dialogs: the file chooser, the Yes/No question and the closing Information
        // message.
        QCOMPARE(answerer->shown.size(), 3);
        const ModalAnswerer::Shown question = answerer->shown.at(1);
        QCOMPARE(question.title, QStringLiteral("Restore Practice"));
        QCOMPARE(question.icon, QMessageBox::Question);
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
        // The question gives the archive's date and time to the minute and its client count, 3,
        // taken from the archive rather than from the live practice, which now has 2.
        QVERIFY2(QRegularExpression(QStringLiteral("^Restore the practice from the archive of \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d "
                                                   "with 3 client\\(s\\)\\?"))
                     .match(question.text)
                     .hasMatch(),
                 qPrintable(question.text));
        QCOMPARE(answerer->last().title, QStringLiteral("Restore Practice"));
        QCOMPARE(answerer->last().icon, QMessageBox::Information);

        // Everyone is logged out, on the home page, with the restored accounts offered.
        QVERIFY(!window->loggedIn);
        QCOMPARE(window->currentMode, Mode::Home);
        QVERIFY(w<QPushButton>("Login")->isEnabled());
        QVERIFY(!w<QPushButton>("SwitchToUser")->isEnabled());
        // Two accounts are offered, the ones held in the restored database.
        QCOMPARE(w<QComboBox>("UserCombo")->count(), 2);

        QVERIFY(logIn(*window, QStringLiteral("default")));
        QCOMPARE(window->clientList.size(), 3);
        window->SelectClientId(clients.at(1), false);
        QCOMPARE(window->selectedClientId, clients.at(1));
        // The deleted client comes back with one photograph and one report, and the rest of the
        // tree matches the snapshot byte for byte.
        QCOMPARE(FileStore::listIrisFiles(FileStore::irisFolderPath(home->dataRoot(), clients.at(1)), true).size(), 1);
        QCOMPARE(FileStore::listReportFiles(FileStore::reportFolderPath(home->dataRoot(), clients.at(1))).size(), 1);
        QCOMPARE(tree(home->dataRoot(), {QStringLiteral("backup"), QStringLiteral("data.db"),
                                         QStringLiteral("oculora-practice.json")}),
                 backedUp);

        // The practice as it was before the restore is kept beside it, never deleted.
        const QStringList documents = entries(home->documents());
        // The documents folder now holds the data folder and one set-aside copy, expected as the
        // second entry, whose full path the closing message must mention.
        QCOMPARE(documents.size(), 2);
        QVERIFY(documents.at(1).startsWith(QStringLiteral("OculoraIridologySuitQ-before-restore-")));
        QVERIFY2(answerer->last().text.contains(home->documents() + QLatin1Char('/') + documents.at(1)),
                 qPrintable(answerer->last().text));
        const QString aside = home->documents() + QLatin1Char('/') + documents.at(1);
        // The copy is the practice as it stood just before the restore, so it lacks the deleted
        // client's photographs but still has a database.
        QVERIFY(!QDir(FileStore::irisFolderPath(aside, clients.at(1))).exists());
        QVERIFY(QFile::exists(aside + QStringLiteral("/data.db")));
    }

    void restoreAnsweredNoChangesNothing()
    {
        practice();
        asAdministrator();
        backUp();
        // The whole home folder, archive included, is snapshotted, so any file written, moved or
        // removed by a declined restore would show up.
        const QMap<QString, QByteArray> before = tree(home->home());
        answerer->clear();
        answerer->answerFile(zipPath());
        answerer->answer(QMessageBox::No);
        pageButton("RestorePractice")->click();
        // Only the file chooser and the question appear; answering No ends it with no further
        // message, still logged in on the Users page.
        QCOMPARE(answerer->shown.size(), 2);
        QCOMPARE(answerer->last().icon, QMessageBox::Question);
        QCOMPARE(tree(home->home()), before);
        QVERIFY(window->loggedIn);
        QCOMPARE(window->currentMode, Mode::Users);
    }

    void restoreRefusesWhatItCannotTrust_data()
    {
        // Each row names an archive kind to build and a phrase the refusal text must contain.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a letter") << "letter" << "it is not a zip archive";
        QTest::newRow("another program's zip") << "photos" << "it holds no practice database \"data.db\"";
        // An entry whose path leads two folders up must be refused, and the refusal text quotes
        // that entry path.
        QTest::newRow("path out of the folder") << "climb" << "climbs out of the practice folder, \"../../evil.txt\"";
    }
    void restoreRefusesWhatItCannotTrust()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        practice();
        const QString archive = home->home() + QStringLiteral("/other.zip");
        // The letter is plain text saved under a .zip name, so it is not a zip archive at all.
        if (kind == QLatin1String("letter")) {
            QFile file(archive);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Dear colleague,\n");
        } else if (kind == QLatin1String("photos")) {
            QVERIFY(PracticeFixture::writeZip(archive, {{QStringLiteral("holiday/beach.jpg"), PracticeFixture::ZipEntry::File, "jpeg", {}}}));
        } else {
            QFile database(home->dataRoot() + QStringLiteral("/data.db"));
            QVERIFY(database.open(QIODevice::ReadOnly));
            // This archive carries the practice's real data.db, so the escaping entry is the only
            // reason left for refusing it.
            QVERIFY(PracticeFixture::writeZip(archive, {{QStringLiteral("data.db"), PracticeFixture::ZipEntry::File, database.readAll(), {}},
                                                        {QStringLiteral("../../evil.txt"), PracticeFixture::ZipEntry::File, "x", {}}}));
        }
        asAdministrator();
        const QMap<QString, QByteArray> before = tree(home->home());
        answerer->clear();
        answerer->answerFile(archive);
        pageButton("RestorePractice")->click();
        QCOMPARE(answerer->shown.size(), 2);
        checkRefused(archive, reason);
        // Nothing anywhere under home has changed, so no entry was unpacked before the archive was
        // refused.
        QCOMPARE(tree(home->home()), before);
        QVERIFY(window->loggedIn);
        QCOMPARE(window->currentMode, Mode::Users);
    }

    void failedBackupWarnsAndLeavesNothing()
    {
        practice();
        asAdministrator();
        // Only the data root is snapshotted here, because the checks below look for leftover files
        // in the home folder separately.
        const QMap<QString, QByteArray> before = tree(home->dataRoot());
        answerer->clear();
        answerer->answerFile(zipPath());
        {
            // The stick fills up halfway through the photographs.
            PracticeFixture::FileSizeLimit limit(64 * 1024);
            // The limit object lives only for this block, so the backup runs with files capped at
            // 64 KiB and the checks after it run without the cap.
            pageButton("BackupPractice")->click();
        }
        QCOMPARE(answerer->last().title, QStringLiteral("Back Up Practice"));
        QCOMPARE(answerer->last().icon, QMessageBox::Warning);
        QVERIFY2(answerer->last().text.startsWith(QStringLiteral("The practice could not be backed up: ")),
                 qPrintable(answerer->last().text));
        // The warning must start with the failure and end by saying no archive was written and the
        // practice is unchanged.
        QVERIFY(answerer->last().text.endsWith(QStringLiteral("No archive was written; the practice is unchanged.")));
        // Neither the named archive nor any leftover .part file may remain in the home folder
        // after the failure.
        QVERIFY(!entries(home->home()).contains(QFileInfo(zipPath()).fileName()));
        for (const QString &name : entries(home->home()))
            QVERIFY2(!name.endsWith(QLatin1String(".part")), qPrintable(name));
        QCOMPARE(tree(home->dataRoot()), before);
    }
};

QTEST_MAIN(TestPracticeBackup)
#include "tst_practicebackup.moc"
