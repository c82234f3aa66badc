/*
 * Drives a MainWindow from MainWindowTestCase through its start-up backup work. The snapshot
 * scheduler takes one daily snapshot only after the window is shown, and a failed write raises one
 * warning for the day. A damaged practice database found while the window is built is reported in
 * a plain-text box, left untouched and never snapshotted. The helpers read and overwrite files
 * directly, wait on the scheduler's checked signal, and rebuild the window so start-up runs again.
 * They use the home, window and answerer the base class provides; the answerer records message
 * boxes for inspection.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "dailysnapshots.h"
#include "databasesnapshot.h"
#include "dbmanager.h"
#include "mainwindow.h"
#include "practicefixture.h"
#include "testaccess.h"
#include "testsupport.h"

using PracticeFixture::entries;

// What the main window does for backups on its own: the daily snapshot once it is shown, and the
// check of the practice database at start.
class TestBackupStart : public MainWindowTestCase
{
    Q_OBJECT

    QString dbPath() const { return home->dataRoot() + QStringLiteral("/data.db"); }
    QString backupFolder() const { return home->dataRoot() + QStringLiteral("/backup"); }

    // Returns the whole file content; when the file cannot be opened, readAll on the unopened
    // QFile yields an empty array.
    static QByteArray bytes(const QString &path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // Truncate matters when the new data is shorter, as with a halved database, or the old tail
    // would remain; a missing file is created, which is how a plain file comes to stand where the
    // backup folder belongs.
    static void overwrite(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(data);
    }
    // Shows the window and waits for its first look at the snapshots.
    void showAndWaitForSnapshot()
    {
        // The spy is attached before show() so a checked signal emitted while showing is not
        // missed; wait() fails the test if no signal arrives within QSignalSpy's default timeout.
        QSignalSpy checked(&TestAccess::snapshotScheduler(*window), &SnapshotScheduler::checked);
        window->show();
        QVERIFY(checked.wait());
    }
    void restart()
    {
        // The old window is destroyed before the new one is built, so the new one meets the data
        // root the old one left and runs its start-up checks again, unshown.
        window.reset();
        window = std::make_unique<MainWindow>();
    }

private slots:
    void snapshotOnlyAfterTheWindowIsShownAndOncePerDay()
    {
        // Before any show(), no backup folder may exist yet.
        QVERIFY(!QFileInfo::exists(backupFolder()));
        showAndWaitForSnapshot();
        QStringList names = entries(backupFolder());
        QCOMPARE(names.size(), 1);
        // The snapshot's name must carry today's date, as DailySnapshots::takenAt reads it back.
        QCOMPARE(DailySnapshots::takenAt(names.first()).date(), QDate::currentDate());
        QCOMPARE(DatabaseSnapshot::check(backupFolder() + QLatin1Char('/') + names.first()).state,
                 DatabaseSnapshot::Health::Sound);

        // The practice is in use meanwhile: the snapshot never stands in its way.
        QVERIFY(logIn(*window, QStringLiteral("default")));
        restart();
        showAndWaitForSnapshot();
        // The same single entry after a restart on the same day: the second check finds today's
        // snapshot and takes no other.
        QCOMPARE(entries(backupFolder()), names);
    }

    void failedSnapshotWarnsAndLeavesThePracticeAlone()
    {
        // A fresh, unshown window is built before the folder is blocked, so the scheduler's first
        // check meets the blocking file.
        restart();
        // Where the folder should be, a file: no snapshot can be written.
        overwrite(backupFolder(), "not a folder");
        // Kept to prove the failed snapshot leaves the database byte for byte as it was.
        const QByteArray database = bytes(dbPath());
        answerer->clear();
        showAndWaitForSnapshot();
        // The warning may come after the checked signal, so the count is polled rather than
        // compared once.
        QTRY_COMPARE(answerer->shown.size(), 1);
        QCOMPARE(answerer->last().title, QStringLiteral("Daily Backup"));
        QCOMPARE(answerer->last().icon, QMessageBox::Warning);
        QVERIFY2(answerer->last().text.startsWith(
                     QStringLiteral("Today's snapshot of the practice database could not be written to \"%1\": ").arg(backupFolder())),
                 qPrintable(answerer->last().text));
        QCOMPARE(bytes(dbPath()), database);
        QVERIFY(logIn(*window, QStringLiteral("admin")));

        // Tried again later the same day, it fails again without a second box.
        QSignalSpy checked(&TestAccess::snapshotScheduler(*window), &SnapshotScheduler::checked);
        // checkNow forces a second check on the same day; the count staying at one shows the
        // failure warning is given once for the day.
        TestAccess::snapshotScheduler(*window).checkNow();
        QVERIFY(checked.wait());
        QCOMPARE(answerer->shown.size(), 1);
    }

    void damagedDatabaseIsReportedAndLeftAlone_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("snapshot");
        QTest::newRow("truncated, with a snapshot") << "truncated" << true;
        QTest::newRow("truncated, no snapshot") << "truncated" << false;
        QTest::newRow("not a database") << "text" << true;
    }
    void damagedDatabaseIsReportedAndLeftAlone()
    {
        QFETCH(QString, damage);
        QFETCH(bool, snapshot);
        // The window is dropped after the fixture is rebuilt, so snapshots can be taken and the
        // file damaged with no window holding it open.
        PracticeFixture::build(home->dataRoot(), {2, 0, 0, false});
        window.reset();
        DailySnapshots snapshots(backupFolder());
        // The test expects take() to name each file after its time, so newest is the second
        // snapshot's file and the overwrite below damages exactly that snapshot.
        const QString older = backupFolder() + QStringLiteral("/data-20260101080000.db");
        const QString newest = backupFolder() + QStringLiteral("/data-20260102080000.db");
        if (snapshot) {
            QVERIFY(snapshots.take(dbPath(), QDateTime(QDate(2026, 1, 1), QTime(8, 0))));
            // The newest snapshot is damaged too: the warning names the newest good one.
            QVERIFY(snapshots.take(dbPath(), QDateTime(QDate(2026, 1, 2), QTime(8, 0))));
            overwrite(newest, "garbage");
        }
        QByteArray damaged = bytes(dbPath());
        // Truncated damage keeps the first half, for example 8192 bytes become 4096; otherwise one
        // line of text replaces the whole file.
        if (damage == QLatin1String("truncated"))
            damaged.truncate(damaged.size() / 2);
        else
            damaged = "Minutes of the practice meeting\n";
        overwrite(dbPath(), damaged);

        answerer->clear();
        // The damage check runs in the constructor: the box is already counted after construction,
        // without showing the window.
        window = std::make_unique<MainWindow>();
        QCOMPARE(answerer->shown.size(), 1);
        QCOMPARE(answerer->last().title, QStringLiteral("Practice Database Damaged"));
        QCOMPARE(answerer->last().icon, QMessageBox::Warning);
        QCOMPARE(answerer->last().textFormat, Qt::PlainText);
        const QString text = answerer->last().text;
        QVERIFY2(text.startsWith(QStringLiteral("The practice database \"%1\" is damaged (").arg(dbPath())), qPrintable(text));
        if (snapshot)
            QVERIFY2(text.contains(QStringLiteral("The newest good snapshot is \"%1\", taken 2026-01-01 08:00.").arg(older)),
                     qPrintable(text));
        else
            QVERIFY2(text.contains(QStringLiteral("There is no good snapshot of it in \"%1\".").arg(backupFolder())), qPrintable(text));
        QCOMPARE(w<QLabel>("SystemMessage")->text(), QStringLiteral("The practice database is damaged."));
        // The damaged file is not kept open, and logging in is refused.
        QVERIFY(!window->dbManager->isUserDbOpen());
        QVERIFY(!logIn(*window, QStringLiteral("admin")));

        // Shown and closed again: no snapshot of a damaged file, and the file as it was.
        const QStringList before = entries(backupFolder());
        window->show();
        // Lets the scheduler's show-time work run before the window is destroyed, so a snapshot
        // attempt would have had its chance.
        QCoreApplication::processEvents();
        window.reset();
        QCOMPARE(bytes(dbPath()), damaged);
        QCOMPARE(entries(backupFolder()), before);
        // No SQLite rollback journal is left beside the damaged file.
        QVERIFY(!QFile::exists(dbPath() + QStringLiteral("-journal")));
    }
};

QTEST_MAIN(TestBackupStart)
#include "tst_backupstart.moc"
