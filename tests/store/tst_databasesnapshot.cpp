/*
 * Runs DatabaseSnapshot, DailySnapshots and SnapshotScheduler against a practice database that
 * PracticeFixture builds anew in a temporary TestHome before every test function and data row. The
 * tests expect that database to hold five clients. Tests damage the source or the target in place
 * with overwrite, then judge the outcome only through clientCount (a query through
 * DatabaseSnapshot::firstColumn) and entries (a folder listing). The checks cover single copies
 * and the integrity check, daily snapshots and their retention, a race between four takers, and
 * the scheduler's signals.
 */
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

#include "dailysnapshots.h"
#include "databasesnapshot.h"
#include "dbmanager.h"
#include "practicefixture.h"
#include "snapshotscheduler.h"
#include "testsupport.h"

using PracticeFixture::entries;

// Consistent copies of the practice database, the integrity check and the daily snapshots.
class TestDatabaseSnapshot : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestHome> home;
    QString root;
    QString dbPath;

    // A file that cannot be opened reads as an empty array, since the result of open is not
    // checked.
    static QByteArray bytes(const QString &path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // Truncate matters: shorter data must not leave the tail of the old file behind it.
    static void overwrite(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(data);
    }
    // Clients of the default account in the database at `path`.
    static int clientCount(const QString &path)
    {
        // An unreadable or missing file gives an empty list, so value(0) is invalid and the count
        // reads as 0.
        return DatabaseSnapshot::firstColumn(path, QStringLiteral("SELECT COUNT(*) FROM client")).value(0).toInt();
    }

private slots:
    void init()
    {
        home = std::make_unique<TestHome>();
        root = home->dataRoot();
        // init runs before each test function and each data row, so every case starts from a
        // freshly built database.
        PracticeFixture::build(root, {5, 0, 0, false});
        dbPath = root + QStringLiteral("/data.db");
    }
    // Dropping the TestHome ends this test's home before the next init builds another.
    void cleanup() { home.reset(); }

    // The expected state is stored as int, so the column needs no registered metatype for the
    // Health enum.
    void checkTellsSoundFromDamaged_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("state");
        QTest::newRow("sound") << "none" << int(DatabaseSnapshot::Health::Sound);
        QTest::newRow("missing") << "remove" << int(DatabaseSnapshot::Health::Missing);
        QTest::newRow("text file") << "text" << int(DatabaseSnapshot::Health::Damaged);
        QTest::newRow("truncated to half") << "half" << int(DatabaseSnapshot::Health::Damaged);
        QTest::newRow("truncated inside the header") << "header" << int(DatabaseSnapshot::Health::Damaged);
        QTest::newRow("a page overwritten") << "page" << int(DatabaseSnapshot::Health::Damaged);
    }
    // Each damage keyword in the data rows maps to one branch below that changes the file before
    // the check.
    void checkTellsSoundFromDamaged()
    {
        QFETCH(QString, damage);
        QFETCH(int, state);
        const QByteArray original = bytes(dbPath);
        QByteArray damaged = original;
        // "header" keeps only the first 60 bytes. "page" replaces bytes 4096 to 8191 with one
        // repeated filler byte, which keeps the length unchanged when the file holds at least 8192
        // bytes.
        if (damage == QLatin1String("remove"))
            QFile::remove(dbPath);
        else if (damage == QLatin1String("text"))
            damaged = "These are the minutes of the practice meeting.\n";
        else if (damage == QLatin1String("half"))
            damaged.truncate(original.size() / 2);
        else if (damage == QLatin1String("header"))
            damaged.truncate(60);
        else if (damage == QLatin1String("page"))
            damaged.replace(4096, 4096, QByteArray(4096, '\x5a'));
        // "remove" has already deleted the file and "none" leaves it as it is, so only the other
        // four rows write the damaged bytes back.
        if (damage != QLatin1String("none") && damage != QLatin1String("remove"))
            overwrite(dbPath, damaged);

        const DatabaseSnapshot::Health health = DatabaseSnapshot::check(dbPath);
        QCOMPARE(int(health.state), state);
        // A damaged file must come with a reason the caller can show.
        if (state == DatabaseSnapshot::Health::Damaged)
            QVERIFY(!health.detail.isEmpty());
        // Checking never changes or creates the file.
        if (damage == QLatin1String("remove"))
            QVERIFY(!QFile::exists(dbPath));
        else
            QCOMPARE(bytes(dbPath), damage == QLatin1String("none") ? original : damaged);
    }

    void copyIsCompleteAndChecked()
    {
        // On failure the copy fills error, which QVERIFY2 prints.
        const QString target = root + QStringLiteral("/copy.db");
        QString error;
        QVERIFY2(DatabaseSnapshot::copy(dbPath, target, &error), qPrintable(error));
        QCOMPARE(clientCount(target), 5);
        QCOMPARE(DatabaseSnapshot::check(target).state, DatabaseSnapshot::Health::Sound);
        // The copy is taken through SQLite, not byte by byte, and while the program's own
        // connection stays open and keeps writing.
        DbManager db;
        // Opening DbManager on the same file keeps a second connection alive while the next copy
        // runs.
        db.SetUserDB(dbPath, QStringLiteral("UserDatabase"));
        clientStruct client;
        // Account 2 is the default account, so the new row counts toward the client total.
        client.userid = 2;
        client.name = QStringLiteral("Late arrival");
        int id = 0;
        QVERIFY(db.AddClient(client, id));
        const QString second = root + QStringLiteral("/second.db");
        QVERIFY(DatabaseSnapshot::copy(dbPath, second, &error));
        // Six rather than five shows that the copy sees the row committed through the other
        // connection.
        QCOMPARE(clientCount(second), 6);
        // An existing file is never replaced.
        QVERIFY(!DatabaseSnapshot::copy(dbPath, target, &error));
        QCOMPARE(clientCount(target), 5);
        // No half-written file with the .part suffix, the shape the leftover in
        // failedSnapshotKeepsTheOlderOnes takes, may remain in the root.
        const QStringList names = entries(root);
        for (const QString &name : names)
            QVERIFY2(!name.endsWith(QLatin1String(".part")), qPrintable(name));
    }

    void failedCopyLeavesNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("damaged source") << "damaged";
        QTest::newRow("vanished folder") << "vanished";
        QTest::newRow("write fails halfway") << "limit";
        QTest::newRow("full disk") << "tmpfs";
    }
    // Every fault must make the copy fail with a message and leave the target folder empty.
    void failedCopyLeavesNothing()
    {
        QFETCH(QString, fault);
        // The folder sits under the home rather than the data root, so the source database is
        // never inside it.
        QString folder = home->home() + QStringLiteral("/copies");
        QDir().mkpath(folder);
        std::unique_ptr<PracticeFixture::TinyDisk> disk;
        std::unique_ptr<PracticeFixture::FileSizeLimit> limit;
        if (fault == QLatin1String("damaged")) {
            QByteArray half = bytes(dbPath);
            half.truncate(half.size() / 2);
            overwrite(dbPath, half);
        } else if (fault == QLatin1String("vanished")) {
            // The target's parent folder is never created.
            folder += QStringLiteral("/gone");
        } else if (fault == QLatin1String("limit")) {
            limit = std::make_unique<PracticeFixture::FileSizeLimit>(8192);
        } else {
            // The tiny disk is 8192 bytes, and the row is skipped where mounting is not permitted.
            disk = std::make_unique<PracticeFixture::TinyDisk>(folder, 8192);
            if (!disk->mounted())
                QSKIP("this process may not mount a RAM disk");
        }
        QString error;
        QVERIFY(!DatabaseSnapshot::copy(dbPath, folder + QStringLiteral("/copy.db"), &error));
        // The size limit is lifted straight after the copy, so the later checks run without it.
        limit.reset();
        QVERIFY(!error.isEmpty());
        QCOMPARE(entries(folder), QStringList());
    }

    void dailySnapshotsOnePerDayNewestFourteenKept()
    {
        // Without a second argument the retention count is the default, which the checks below
        // show to be fourteen.
        DailySnapshots snapshots(DailySnapshots::folderFor(root));
        QCOMPARE(snapshots.folder(), root + QStringLiteral("/backup"));
        const QDateTime first(QDate(2026, 5, 1), QTime(9, 30, 0));
        QVERIFY(snapshots.isDue(first.date()));
        QString path;
        QString error;
        QVERIFY2(snapshots.take(dbPath, first, &path, &error), qPrintable(error));
        // Snapshot names follow the pattern data-yyyyMMddhhmmss.db, built from the time passed in
        // rather than the clock.
        QCOMPARE(path, root + QStringLiteral("/backup/data-20260501093000.db"));
        QCOMPARE(clientCount(path), 5);
        // One snapshot makes the whole day not due, while the next day is due again.
        QVERIFY(!snapshots.isDue(first.date()));
        QVERIFY(snapshots.isDue(first.date().addDays(1)));

        // Files that are not snapshots are never touched, whatever their age.
        QFile(root + QStringLiteral("/backup/notes.txt")).open(QIODevice::WriteOnly);
        QFile(root + QStringLiteral("/backup/data-2020.db")).open(QIODevice::WriteOnly);
        // Days 2 to 16 add fifteen snapshots to the first, sixteen in all. The two oldest are then
        // pruned, leaving days 3 to 16, listed newest first.
        for (int day = 2; day <= 16; ++day)
            QVERIFY(snapshots.take(dbPath, first.addDays(day - 1), nullptr, &error));
        const QStringList kept = snapshots.list();
        QCOMPARE(kept.size(), 14);
        QCOMPARE(QFileInfo(kept.first()).fileName(), QStringLiteral("data-20260516093000.db"));
        QCOMPARE(QFileInfo(kept.last()).fileName(), QStringLiteral("data-20260503093000.db"));
        // Fourteen snapshots plus notes.txt and data-2020.db make sixteen entries, so neither
        // foreign file was pruned.
        QCOMPARE(entries(snapshots.folder()).size(), 16);
        QVERIFY(QFile::exists(root + QStringLiteral("/backup/notes.txt")));
    }

    void failedSnapshotKeepsTheOlderOnes()
    {
        // A retention of two keeps the rounds short.
        DailySnapshots snapshots(DailySnapshots::folderFor(root), 2);
        const QDateTime day(QDate(2026, 5, 1), QTime(9, 30, 0));
        QVERIFY(snapshots.take(dbPath, day));
        QVERIFY(snapshots.take(dbPath, day.addDays(1)));
        // The two good snapshots are recorded before the failure so the folder can be compared
        // afterwards.
        const QStringList before = entries(snapshots.folder());
        // A leftover of a run killed halfway is cleared by the next run.
        QFile(snapshots.folder() + QStringLiteral("/.data-20260502093000.db.0badcafe.part")).open(QIODevice::WriteOnly);
        QByteArray half = bytes(dbPath);
        half.truncate(half.size() / 2);
        overwrite(dbPath, half);
        QString error;
        // Half the source is gone, so the copy fails its check. The folder must then match before
        // exactly: the older two stay, and the planted leftover is gone.
        QVERIFY(!snapshots.take(dbPath, day.addDays(2), nullptr, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(entries(snapshots.folder()), before);
    }

    void newestGoodSkipsDamagedSnapshots()
    {
        DailySnapshots snapshots(DailySnapshots::folderFor(root));
        // An empty folder yields an empty path.
        QCOMPARE(snapshots.newestGood(), QString());
        const QDateTime day(QDate(2026, 5, 1), QTime(9, 30, 0));
        QVERIFY(snapshots.take(dbPath, day));
        QVERIFY(snapshots.take(dbPath, day.addDays(1)));
        // list() is newest first, so this breaks the newer snapshot and newestGood must fall back
        // to the older one.
        overwrite(snapshots.list().first(), "broken");
        QCOMPARE(snapshots.newestGood(), root + QStringLiteral("/backup/data-20260501093000.db"));
    }

    // Snapshot names that cannot be real (planted, or written under a wrong clock) must neither
    // push the real ones out nor make the one just taken go at once.
    void snapshotsOrderByTheirDatesAndKeepTheOneJustTaken_data()
    {
        // planted holds names written into the folder before the take; kept is the expected list()
        // afterwards, newest first.
        QTest::addColumn<QStringList>("planted");
        QTest::addColumn<QStringList>("kept");
        const QStringList real = {QStringLiteral("data-20260501093000.db"), QStringLiteral("data-20260502093000.db")};
        QStringList future;
        for (int day = 1; day <= 14; ++day)
            future << QStringLiteral("data-2099%1%2000000.db").arg(day % 12 + 1, 2, 10, QLatin1Char('0')).arg(day + 10);
        // With a retention of two, the result holds only the new snapshot and the newer real one,
        // so none of the planted names counted toward the limit.
        QTest::newRow("fourteen from the future")
            << (real + future) << QStringList{QStringLiteral("data-20260510093000.db"), real.at(1)};
        QTest::newRow("names that are no dates")
            << QStringList{QStringLiteral("data-20261399000000.db"), QStringLiteral("data-99999999999999.db")}
            << QStringList{QStringLiteral("data-20260510093000.db")};
        // Taken later than the new one by a clock that ran ahead, yet in the past now.
        QTest::newRow("newer than the one taken")
            << QStringList{QStringLiteral("data-20260511093000.db"), QStringLiteral("data-20260512093000.db"),
                           QStringLiteral("data-20260513093000.db")}
            << QStringList{QStringLiteral("data-20260513093000.db"), QStringLiteral("data-20260512093000.db"),
                           QStringLiteral("data-20260510093000.db")};
    }
    void snapshotsOrderByTheirDatesAndKeepTheOneJustTaken()
    {
        QFETCH(QStringList, planted);
        QFETCH(QStringList, kept);
        DailySnapshots snapshots(DailySnapshots::folderFor(root), 2);
        // The folder must exist before planting, since take has not created it yet.
        QDir().mkpath(snapshots.folder());
        for (const QString &name : std::as_const(planted))
            overwrite(snapshots.folder() + QLatin1Char('/') + name, bytes(dbPath));
        const QDateTime when(QDate(2026, 5, 10), QTime(9, 30, 0));
        QString path;
        QString error;
        QVERIFY2(snapshots.take(dbPath, when, &path, &error), qPrintable(error));
        QVERIFY(QFile::exists(path));
        QStringList listed;
        for (const QString &file : snapshots.list())
            listed << QFileInfo(file).fileName();
        QCOMPARE(listed, kept);
        QVERIFY(!snapshots.isDue(when.date()));
        // What is not a snapshot of the past is left where it is.
        for (const QString &name : std::as_const(planted)) {
            // Only planted names that are not a valid past time are checked here; the others may
            // have been pruned.
            if (!DailySnapshots::takenAt(name).isValid() || DailySnapshots::takenAt(name) > QDateTime::currentDateTime())
                QVERIFY2(QFile::exists(snapshots.folder() + QLatin1Char('/') + name), qPrintable(name));
        }
    }

    // Four threads, each with its own DailySnapshots on the same folder and the same time, stand
    // in for four programs starting at once.
    void twoProgramsTakeTheDaysSnapshotOnce()
    {
        const QString folder = DailySnapshots::folderFor(root);
        const QDateTime now = QDateTime::currentDateTime();
        // Each outcome starts as Failed, so a thread that never reports counts as a failure.
        QList<DailySnapshots::Outcome> outcomes(4, DailySnapshots::Failed);
        QStringList errors(4);
        QList<QThread *> threads;
        for (int i = 0; i < 4; ++i) {
            // The lists are captured by reference but i by value, so each thread writes only its
            // own slot.
            threads << QThread::create([&, i] {
                DailySnapshots snapshots(folder);
                outcomes[i] = snapshots.takeIfDue(dbPath, now, nullptr, &errors[i]);
            });
        }
        for (QThread *thread : std::as_const(threads))
            thread->start();
        for (QThread *thread : std::as_const(threads)) {
            // Threads are joined before deletion, and a hang of over a minute fails the test.
            QVERIFY(thread->wait(60000));
            delete thread;
        }
        QCOMPARE(outcomes.count(DailySnapshots::Taken), 1);
        QCOMPARE(outcomes.count(DailySnapshots::NotDue), 3);
        QCOMPARE(DailySnapshots(folder).list().size(), 1);
        // One entry overall means the losers left no partial files behind.
        QCOMPARE(entries(folder).size(), 1);
    }

    void schedulerTakesTodaysSnapshotOnce()
    {
        SnapshotScheduler scheduler;
        QSignalSpy taken(&scheduler, &SnapshotScheduler::snapshotTaken);
        QSignalSpy failed(&scheduler, &SnapshotScheduler::snapshotFailed);
        QSignalSpy checked(&scheduler, &SnapshotScheduler::checked);
        const QString folder = DailySnapshots::folderFor(root);
        // start runs a first check at once; checked fires after every check, whatever its result.
        scheduler.start(dbPath, folder);
        QVERIFY(checked.wait());
        QCOMPARE(taken.size(), 1);
        QCOMPARE(failed.size(), 0);
        // The first argument of snapshotTaken is the path of the new file.
        const QString path = taken.first().first().toString();
        QCOMPARE(DailySnapshots::takenAt(QFileInfo(path).fileName()).date(), QDate::currentDate());
        QCOMPARE(clientCount(path), 5);

        // A second check on the same day must find the snapshot already taken and add nothing.
        scheduler.checkNow();
        QVERIFY(checked.wait());
        QCOMPARE(taken.size(), 1);
        QCOMPARE(entries(folder).size(), 1);
    }

    void schedulerReportsAFailure()
    {
        SnapshotScheduler scheduler;
        QSignalSpy failed(&scheduler, &SnapshotScheduler::snapshotFailed);
        QSignalSpy checked(&scheduler, &SnapshotScheduler::checked);
        // A file where the folder should be: the folder cannot be made.
        const QString folder = DailySnapshots::folderFor(root);
        // Creating an empty file at the folder's path blocks mkpath.
        QFile(folder).open(QIODevice::WriteOnly);
        scheduler.start(dbPath, folder);
        QVERIFY(checked.wait());
        QCOMPARE(failed.size(), 1);
        // The failure message names the folder, so a user can see where the error lies.
        QVERIFY(failed.first().first().toString().contains(folder));
    }
};

// QTEST_GUILESS_MAIN supplies main with a QCoreApplication, which QSignalSpy::wait needs for its
// event loop.
QTEST_GUILESS_MAIN(TestDatabaseSnapshot)
#include "tst_databasesnapshot.moc"
