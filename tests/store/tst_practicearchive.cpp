/*
 * Tests the practice archive from end to end. PracticeArchiveWriter zips a data root.
 * PracticeArchiveReader::inspect checks a zip before anything is written, and extractTo or
 * PracticeRestore::unpack then unpacks it. Unpacking goes into a staging folder beside the data
 * root, and commit swaps that in, keeping the old root aside. PracticeLock keeps restores and
 * backups apart. Each slot starts from a fresh TestHome with a built practice. Most failure cases
 * snapshot the file tree with tree() first and compare it afterwards, so a refused or failed step
 * must leave every file as it was.
 */
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

#include "databasesnapshot.h"
#include "practicearchive.h"
#include "practicearchivereader.h"
#include "practicearchivewriter.h"
#include "practicefixture.h"
#include "practicelock.h"
#include "practicerestore.h"
#include "testsupport.h"

using PracticeFixture::entries;
using PracticeFixture::tree;
using PracticeFixture::ZipEntry;

// Registering the type lets a list of zip entries be a QTest data column read back with QFETCH.
Q_DECLARE_METATYPE(QList<PracticeFixture::ZipEntry>)

// The whole-practice archive: writing it, checking it, unpacking it and swapping it in.
class TestPracticeArchive : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestHome> home;
    // This is the fresh practice's data root, set anew in init for every slot.
    QString root;
    // The archive path lies in the home folder, outside the data root it is made from.
    QString zip;
    // This fixed time is given to write and unpack; the staging folder's name is derived from it.
    const QDateTime when = QDateTime(QDate(2026, 6, 15), QTime(14, 30, 5));

    // The result of open is not checked, so a file that cannot be opened reads as empty bytes.
    static QByteArray bytes(const QString &path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // Parent folders are made first, so a test can drop a file where no folder exists yet. A
    // failing QVERIFY here returns only from this helper.
    static void writeBytes(const QString &path, const QByteArray &data)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(data);
    }
    // The client rows are counted with an SQL query. If there is no first row, value(0) is an
    // invalid QVariant and the count reads as 0.
    static int clientCount(const QString &path)
    {
        return DatabaseSnapshot::firstColumn(path, QStringLiteral("SELECT COUNT(*) FROM client")).value(0).toInt();
    }
    // What a restore must bring back: the practice without its snapshots and stray files. The
    // database is compared by content, since the archive holds a fresh copy of it.
    // The knowledge base ships with the program and is never restored from an archive.
    static QMap<QString, QByteArray> practiceTree(const QString &folder)
    {
        // The listed names (snapshot folder, stray files, the non-client folder, the live database
        // and the manifest) are kept out of the comparison.
        QMap<QString, QByteArray> files =
            tree(folder, {QStringLiteral("backup"), QStringLiteral("notes.txt"), QStringLiteral("[abc]"),
                          QStringLiteral("data.db"), QString::fromLatin1(PracticeArchive::manifestName())});
        // system.db sits inside data/ beside the two pictures, so it is removed by its own path
        // while the pictures stay compared.
        files.remove(QStringLiteral("data/system.db"));
        return files;
    }
    // The home folder holds nothing but the documents folder and what the test names.
    void expectOnlyInHome(const QStringList &names)
    {
        // Any temporary or partial file left by the writer would show up here as an extra name.
        QCOMPARE(entries(home->home()), QStringList(QStringList{QStringLiteral("Documents")} << names));
        QCOMPARE(entries(home->documents()), QStringList{QStringLiteral("OculoraIridologySuitQ")});
    }
    // This writes the archive for the fixed time and logs the writer's error on failure, so
    // callers only need to QVERIFY the result.
    bool writeArchive()
    {
        PracticeArchiveWriter writer(root);
        const bool ok = writer.write(zip, when);
        if (!ok)
            qWarning("%s", qPrintable(writer.errorString()));
        return ok;
    }

private slots:
    // The archive's name carries the same timestamp as the creation time: 2026-06-15 14:30:05
    // gives 20260615143005.
    void init()
    {
        home = std::make_unique<TestHome>();
        root = home->dataRoot();
        PracticeFixture::build(root);
        zip = home->home() + QStringLiteral("/practice-20260615143005.zip");
    }
    void cleanup() { home.reset(); }

    // Writes a practice with added non-practice files and a link, checks progress, the compression
    // of each entry and which entries are left out, then extracts it and compares the trees.
    void archiveHoldsThePracticeAndUnpacksToIt()
    {
        // Not the practice's: snapshots, stray files, folders that are not client folders, links.
        writeBytes(root + QStringLiteral("/backup/data-20260614090000.db"), "snapshot");
        writeBytes(root + QStringLiteral("/notes.txt"), "shopping list");
        writeBytes(root + QStringLiteral("/[abc]/x.txt"), "x");
        const QMap<QString, QByteArray> before = practiceTree(root);
        QVERIFY(QFile::link(QStringLiteral("/etc"), root + QStringLiteral("/[000001]/etc")));

        PracticeArchiveWriter writer(root);
        // lastDone starts at -1 against a lastTotal of 0, so the check at 204 fails if the
        // callback never runs. When it does run, the last report must be the full total.
        qint64 lastDone = -1;
        qint64 lastTotal = 0;
        writer.setProgress([&](qint64 done, qint64 total) {
            lastDone = done;
            lastTotal = total;
            // Returning true lets the write go on; returning false cancels it.
            return true;
        });
        QVERIFY2(writer.write(zip, when), qPrintable(writer.errorString()));
        // The fixture builds three client folders.
        QCOMPARE(writer.clientCount(), 3);
        QCOMPARE(lastDone, lastTotal);
        expectOnlyInHome({QFileInfo(zip).fileName()});

        // Photographs and pictures stored as they are; the database and reports compressed.
        const QMap<QString, int> methods = PracticeFixture::zipMethods(zip);
        // Zip method 8 is deflate and 0 is stored. The database and reports are compressed, while
        // photographs and pictures, already compressed, are stored as they are.
        QCOMPARE(methods.value(QStringLiteral("data.db")), 8);
        QCOMPARE(methods.value(QStringLiteral("[000001]/report/20260301100000.html")), 8);
        QCOMPARE(methods.value(QStringLiteral("[000001]/客戶照片.jpg")), 0);
        QCOMPARE(methods.value(QStringLiteral("[000002]/iris/R20260301100002.jpg")), 0);
        QCOMPARE(methods.value(QStringLiteral("PracticeLogo.png")), 0);
        // An empty client folder survives as a directory entry whose name ends in a slash.
        QVERIFY(methods.contains(QStringLiteral("[000003]/skin/")));
        QVERIFY(!methods.contains(QStringLiteral("notes.txt")));
        QVERIFY(!methods.contains(QStringLiteral("backup/data-20260614090000.db")));
        QVERIFY(!methods.contains(QStringLiteral("[000001]/etc")));

        PracticeArchiveReader reader(zip);
        // inspect must succeed before extractTo, and it fills in the creation time and client
        // count read back below.
        QVERIFY2(reader.inspect(), qPrintable(reader.errorString()));
        QCOMPARE(reader.created(), when);
        QCOMPARE(reader.clientCount(), 3);
        const QString out = home->home() + QStringLiteral("/out");
        QDir().mkpath(out);
        QVERIFY2(reader.extractTo(out), qPrintable(reader.errorString()));
        QCOMPARE(practiceTree(out), before);
        // The writer leaves the live system.db where it is, and the unpacked data folder holds
        // just the two pictures.
        QVERIFY(QFile::exists(root + QStringLiteral("/data/system.db")));
        QCOMPARE(entries(out + QStringLiteral("/data")), QStringList({QStringLiteral("female.png"), QStringLiteral("male.png")}));
        QVERIFY(!QFile::exists(out + QLatin1Char('/') + QLatin1String(PracticeArchive::manifestName())));
        QCOMPARE(clientCount(out + QStringLiteral("/data.db")), 3);
        // Photographs keep their dates (a zip keeps whole seconds).
        const QString photo = QStringLiteral("/[000002]/iris/R20260301100002.jpg");
        QCOMPARE(QFileInfo(out + photo).lastModified().toSecsSinceEpoch(), QFileInfo(root + photo).lastModified().toSecsSinceEpoch());
    }

    // The callback returns true only while done is 0, so the first report of real progress
    // cancels. A cancel is no error, so errorString stays empty, and the home folder holds no
    // archive or partial file.
    void cancelledArchiveLeavesNothing()
    {
        PracticeArchiveWriter writer(root);
        writer.setProgress([](qint64 done, qint64) { return done == 0; });
        QVERIFY(!writer.write(zip, when));
        QVERIFY(writer.wasCancelled());
        QVERIFY(writer.errorString().isEmpty());
        expectOnlyInHome({});
    }

    // The vanished fault writes into a folder that does not exist. The limit fault sets a 96 KiB
    // process file-size limit so writing stops partway. The tmpfs fault mounts a 96 KiB RAM disk
    // on the target folder. existing puts an older archive at the target first, which must
    // survive.
    void failedArchiveLeavesNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("existing");
        QTest::newRow("vanished folder") << "vanished" << false;
        QTest::newRow("write fails halfway") << "limit" << false;
        QTest::newRow("write fails halfway, older archive kept") << "limit" << true;
        QTest::newRow("full disk") << "tmpfs" << false;
    }
    void failedArchiveLeavesNothing()
    {
        QFETCH(QString, fault);
        QFETCH(bool, existing);
        const QString folder = home->home() + QStringLiteral("/stick");
        QDir().mkpath(folder);
        QString target = folder + QStringLiteral("/practice.zip");
        std::unique_ptr<PracticeFixture::TinyDisk> disk;
        if (fault == QLatin1String("tmpfs")) {
            disk = std::make_unique<PracticeFixture::TinyDisk>(folder, 96 * 1024);
            // Mounting may need rights the test process lacks; the case is then skipped rather
            // than failed.
            if (!disk->mounted())
                QSKIP("this process may not mount a RAM disk");
        }
        if (fault == QLatin1String("vanished"))
            target = folder + QStringLiteral("/gone/practice.zip");
        if (existing)
            writeBytes(target, "last week's archive");
        const QMap<QString, QByteArray> before = tree(root);

        PracticeArchiveWriter writer(root);
        bool written = false;
        {
            std::unique_ptr<PracticeFixture::FileSizeLimit> limit;
            if (fault == QLatin1String("limit"))
                limit = std::make_unique<PracticeFixture::FileSizeLimit>(96 * 1024);
            written = writer.write(target, when);
        }
        QVERIFY(!written);
        QVERIFY(!writer.wasCancelled());
        QVERIFY(!writer.errorString().isEmpty());
        // The folder holds the older archive or nothing at all: no partial zip and no temporary
        // file.
        QCOMPARE(entries(folder), existing ? QStringList{QStringLiteral("practice.zip")} : QStringList());
        if (existing)
            QCOMPARE(bytes(target), QByteArray("last week's archive"));
        // A failed write never touches the practice it reads from.
        QCOMPARE(tree(root), before);
    }

    // Each row gives the entries of a hand-built zip, a kind for setups the entry list cannot
    // express, and text the reader's error must contain.
    void readerRefusesWhatItCannotTrust_data()
    {
        QTest::addColumn<QList<ZipEntry>>("zipEntries");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");

        // A sound practice database to put beside the hostile entries.
        const QString databaseFile = QDir::tempPath() + QStringLiteral("/tst_practicearchive-sound.db");
        QFile::remove(databaseFile);
        {
            TestHome scratch;
            PracticeFixture::build(scratch.dataRoot(), {1, 0, 0, false});
            DatabaseSnapshot::copy(scratch.dataRoot() + QStringLiteral("/data.db"), databaseFile);
        }
        const QByteArray sound = bytes(databaseFile);
        QFile::remove(databaseFile);
        // The fields are given in order: name, entry type, content, and a link target that only
        // links use.
        const ZipEntry database{QStringLiteral("data.db"), ZipEntry::File, sound, {}};
        const ZipEntry photo{QStringLiteral("[000001]/iris/R20260101000000.jpg"), ZipEntry::File, "jpeg", {}};

        // An empty entry list means the zip file is made by the kind's own branch instead of by
        // writeZip.
        QTest::newRow("not a zip") << QList<ZipEntry>() << "text" << "not a zip archive";
        QTest::newRow("cut short") << QList<ZipEntry>() << "truncated" << "not a zip archive";
        QTest::newRow("another program's zip")
            << QList<ZipEntry>{{QStringLiteral("song/track01.mp3"), ZipEntry::File, "mp3", {}}} << "" << "no practice database";
        QTest::newRow("another program's manifest")
            << QList<ZipEntry>{database, {QString::fromLatin1(PracticeArchive::manifestName()), ZipEntry::File,
                                          R"({"program": "Photo Album", "format": 1})", {}}}
            << "" << "another program";
        QTest::newRow("a newer format")
            << QList<ZipEntry>{database, {QString::fromLatin1(PracticeArchive::manifestName()), ZipEntry::File,
                                          R"({"program": "Oculora Iridology Suit", "format": 99})", {}}}
            << "" << "newer version";
        // The empty content is replaced in the slot by a fresh SQLite file whose only table has
        // nothing to do with a practice.
        QTest::newRow("someone else's database") << QList<ZipEntry>{{QStringLiteral("data.db"), ZipEntry::File, {}, {}}}
                                                 << "foreign db" << "not one this program wrote";
        // The first half of a sound database makes a file SQLite cannot read whole.
        QTest::newRow("damaged database") << QList<ZipEntry>{{QStringLiteral("data.db"), ZipEntry::File, sound.left(sound.size() / 2), {}}}
                                          << "" << "damaged";
        QTest::newRow("climbs out") << QList<ZipEntry>{database, {QStringLiteral("../evil.txt"), ZipEntry::File, "x", {}}}
                                    << "" << "climbs out";
        // The path starts inside a client folder and then climbs two levels, out of the practice.
        QTest::newRow("climbs out halfway")
            << QList<ZipEntry>{database, photo, {QStringLiteral("[000001]/../../evil.txt"), ZipEntry::File, "x", {}}} << ""
            << "climbs out";
        QTest::newRow("absolute path") << QList<ZipEntry>{database, {QStringLiteral("/tmp/evil.txt"), ZipEntry::File, "x", {}}}
                                       << "" << "absolute path";
        QTest::newRow("drive letter") << QList<ZipEntry>{database, {QStringLiteral("C:/evil.txt"), ZipEntry::File, "x", {}}}
                                      << "" << "absolute path";
        // libarchive reads a backslash as the separator that Windows tools meant.
        QTest::newRow("backslash") << QList<ZipEntry>{database, {QStringLiteral("..\\evil.txt"), ZipEntry::File, "x", {}}}
                                   << "" << "climbs out";
        QTest::newRow("symbolic link")
            << QList<ZipEntry>{database, {QStringLiteral("[000001]/iris"), ZipEntry::Symlink, {}, QStringLiteral("/etc")}} << ""
            << "link";
        // The same photograph appears twice.
        QTest::newRow("same name twice") << QList<ZipEntry>{database, photo, photo} << "" << "twice";
    }
    void readerRefusesWhatItCannotTrust()
    {
        QFETCH(QList<ZipEntry>, zipEntries);
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        if (kind == QLatin1String("text")) {
            writeBytes(zip, "This is a letter, not an archive.\n");
        } else if (kind == QLatin1String("truncated")) {
            // A real archive is cut in half, so its end records are lost.
            QVERIFY(writeArchive());
            const QByteArray whole = bytes(zip);
            writeBytes(zip, whole.left(whole.size() / 2));
        } else if (kind == QLatin1String("foreign db")) {
            const QString other = home->home() + QStringLiteral("/songs.db");
            {
                // The connection gets its own name so it can be removed. removeDatabase is called
                // only after the QSqlDatabase in the block is gone.
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("songs"));
                db.setDatabaseName(other);
                QVERIFY(db.open());
                QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE songs(title TEXT)")));
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("songs"));
            zipEntries.first().data = bytes(other);
            // This guards against the row passing only because the database file stayed empty.
            QVERIFY(!zipEntries.first().data.isEmpty());
            QFile::remove(other);
        }
        if (!zipEntries.isEmpty()) {
            QVERIFY(PracticeFixture::writeZip(zip, zipEntries));
            // The hostile names reach the zip exactly as written.
            const QMap<QString, int> names = PracticeFixture::zipMethods(zip);
            for (const ZipEntry &entry : std::as_const(zipEntries))
                QVERIFY2(names.contains(entry.name) || names.contains(entry.name + QLatin1Char('/')), qPrintable(entry.name));
        }
        // The whole home folder is snapshotted, so neither inspect nor unpack may create anything,
        // not even a staging folder.
        const QMap<QString, QByteArray> before = tree(home->home());

        PracticeArchiveReader reader(zip);
        QVERIFY(!reader.inspect());
        QVERIFY2(reader.errorString().contains(expected), qPrintable(reader.errorString()));
        PracticeRestore restore(root);
        // Unpacking a reader whose inspect failed must fail as well.
        QVERIFY(!restore.unpack(reader, when));
        QCOMPARE(tree(home->home()), before);
    }

    // A sound practice database as bytes, changed by `sql` first when given.
    QByteArray practiceDatabase(const QStringList &sql = {})
    {
        // Built once: a practice takes a while to build, and every case starts from the same one.
        static QByteArray sound;
        // Each call writes the cached bytes to scratch.db, runs the statements, reads the result
        // back and deletes the file.
        const QString path = home->home() + QStringLiteral("/scratch.db");
        QFile::remove(path);
        // A two-client practice is built only on the first call; later calls reuse the static
        // bytes.
        if (sound.isEmpty()) {
            {
                TestHome scratch;
                PracticeFixture::build(scratch.dataRoot(), {2, 0, 0, false});
                DatabaseSnapshot::copy(scratch.dataRoot() + QStringLiteral("/data.db"), path);
            }
            sound = bytes(path);
        } else {
            writeBytes(path, sound);
        }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("change"));
            db.setDatabaseName(path);
            // If the file cannot be opened, the bytes come back unchanged. A failing statement
            // only logs a warning.
            if (db.open()) {
                for (const QString &statement : sql) {
                    QSqlQuery query(db);
                    if (!query.exec(statement))
                        qWarning("%s", qPrintable(statement));
                }
            }
            db.close();
        }
        // The connection is removed after its QSqlDatabase has left scope, then the changed file
        // is read.
        QSqlDatabase::removeDatabase(QStringLiteral("change"));
        const QByteArray data = bytes(path);
        QFile::remove(path);
        return data;
    }

    // No size an archive declares is believed: the bytes are counted as they arrive.
    void entriesLargerThanTheyClaimAreRefused_data()
    {
        // In the bomb kind, the real size is far above the declared one. In little, the declared
        // size is 100 below the true size. In large database, the entry is honest but the database
        // limit is one byte under its size. In large manifest, the manifest is padded with 200
        // spaces over a 200-byte limit.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        // The zip bomb: 4 GiB of zeros in 4 MB, declared as 1 000 bytes, which libarchive's own
        // check (modulo 2^32) lets through. The test runs under a 64 MB limit on file size, so even
        // a reader that trusted the size could not fill the disk.
        QTest::newRow("database: 4 GiB declared as 1 000 bytes") << "bomb" << "unpacks to more bytes than the archive declares";
        QTest::newRow("database: a little more than declared") << "little" << "unpacks to more bytes than the archive declares";
        QTest::newRow("database over the limit") << "large database" << "larger than";
        QTest::newRow("manifest over the limit") << "large manifest" << "not made by this program";
    }
    void entriesLargerThanTheyClaimAreRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        const QByteArray database = practiceDatabase();
        QList<PracticeFixture::RawZipEntry> zipEntries;
        PracticeArchiveReader reader(zip);
        if (kind == QLatin1String("bomb")) {
            // The real size is 4 × 2^30 + 1000 = 4294968296 and the declared size is 1000. Taken
            // modulo 2^32 (4294967296), the real size is also 1000, so a 32-bit size check sees
            // them match.
            zipEntries << PracticeFixture::zeroEntry(QStringLiteral("data.db"), (qint64(4) << 30) + 1000, 1000);
            // Zeros compress so well that 4 GiB fits in under 8 MiB of zip data.
            QVERIFY(zipEntries.constFirst().data.size() < 8 * 1024 * 1024);
        } else if (kind == QLatin1String("little")) {
            PracticeFixture::RawZipEntry entry = PracticeFixture::honestEntry(QStringLiteral("data.db"), database, true);
            entry.declaredSize -= 100;
            zipEntries << entry;
        } else if (kind == QLatin1String("large database")) {
            zipEntries << PracticeFixture::honestEntry(QStringLiteral("data.db"), database, true);
            PracticeArchiveReader::Limits limits;
            // With the limit at size − 1, the honest database is one byte too large.
            limits.database = database.size() - 1;
            reader.setLimits(limits);
        } else {
            zipEntries << PracticeFixture::honestEntry(QStringLiteral("data.db"), database)
                       << PracticeFixture::honestEntry(QString::fromLatin1(PracticeArchive::manifestName()),
                                                       R"({"program": "Oculora Iridology Suit", "format": 1})" + QByteArray(200, ' '));
            PracticeArchiveReader::Limits limits;
            limits.manifest = 200;
            reader.setLimits(limits);
        }
        QVERIFY(PracticeFixture::writeRawZip(zip, zipEntries));
        const QMap<QString, QByteArray> before = tree(home->home());

        // The limit stays in force while inspect runs and is lifted when the object leaves scope.
        PracticeFixture::FileSizeLimit limit(64 * 1024 * 1024);
        QVERIFY(!reader.inspect());
        QVERIFY2(reader.errorString().contains(expected), qPrintable(reader.errorString()));
        // A size refusal must not be reported as a foreign database.
        QVERIFY(!reader.databaseIsForeign());
        QCOMPARE(tree(home->home()), before);
    }

    void photographLargerThanItClaimsFailsTheUnpack_data()
    {
        QTest::addColumn<qint64>("realSize");
        QTest::addColumn<quint32>("declared");
        QTest::newRow("4 GiB declared as 1 000 bytes") << (qint64(4) << 30) + 1000 << quint32(1000);
        QTest::newRow("a little more than declared") << qint64(300000) << quint32(299000);
    }
    // inspect accepts the archive because it trusts the photograph's declared size. Only
    // unpacking, which counts real bytes, finds the excess and must fail with the entry's name.
    void photographLargerThanItClaimsFailsTheUnpack()
    {
        QFETCH(qint64, realSize);
        QFETCH(quint32, declared);
        QVERIFY(PracticeFixture::writeRawZip(
            zip, {PracticeFixture::honestEntry(QStringLiteral("data.db"), practiceDatabase(), true),
                  PracticeFixture::honestEntry(QStringLiteral("[000001]/iris/L20260101000000.jpg"), "left eye"),
                  PracticeFixture::zeroEntry(QStringLiteral("[000001]/iris/R20260101000000.jpg"), realSize, declared)}));
        const QMap<QString, QByteArray> before = tree(home->home());

        PracticeFixture::FileSizeLimit limit(64 * 1024 * 1024);
        PracticeArchiveReader reader(zip);
        QVERIFY2(reader.inspect(), qPrintable(reader.errorString()));
        // totalBytes adds the declared sizes: the database, 8 for "left eye", and the declared
        // 1000 or 299000, never the real size.
        QCOMPARE(reader.totalBytes(), qint64(practiceDatabase().size()) + 8 + declared);
        PracticeRestore restore(root);
        QVERIFY(!restore.unpack(reader, when));
        QVERIFY2(restore.errorString().contains(QStringLiteral("\"[000001]/iris/R20260101000000.jpg\" in it unpacks to more bytes")),
                 qPrintable(restore.errorString()));
        QCOMPARE(tree(home->home()), before);
    }

    // The knowledge base ships with the program; snapshots and stray files are no part of the
    // practice. A restore brings back the practice alone.
    void onlyThePracticeIsRestored()
    {
        // The logo path is set to Logo.png, so the logo at the archive's top level counts as part
        // of the practice.
        const QByteArray database = practiceDatabase({QStringLiteral("UPDATE system SET logopath = 'Logo.png'")});
        QVERIFY(PracticeFixture::writeZip(
            zip, {{QStringLiteral("data.db"), ZipEntry::File, database, {}},
                  {QStringLiteral("data/system.db"), ZipEntry::File, "a knowledge base of someone else's", {}},
                  {QStringLiteral("data/male.png"), ZipEntry::File, "male", {}},
                  {QStringLiteral("backup/data-20991231235959.db"), ZipEntry::File, database, {}},
                  {QStringLiteral("backup/data-20260101000000.db"), ZipEntry::File, database, {}},
                  {QStringLiteral("Logo.png"), ZipEntry::File, "logo", {}},
                  {QStringLiteral("notes.txt"), ZipEntry::File, "stray", {}},
                  {QStringLiteral("elsewhere/file.txt"), ZipEntry::File, "stray", {}},
                  {QStringLiteral("[000001]/iris/R20260101000000.jpg"), ZipEntry::File, "photo", {}},
                  {QString::fromLatin1(PracticeArchive::manifestName()), ZipEntry::File,
                   R"({"program": "Oculora Iridology Suit", "format": 1})", {}}}));
        PracticeArchiveReader reader(zip);
        QVERIFY2(reader.inspect(), qPrintable(reader.errorString()));
        // Only the practice counts: the database, "logo" (4), "male" (4) and "photo" (5). The
        // snapshots, stray files, foreign system.db and manifest are left out.
        QCOMPARE(reader.totalBytes(), qint64(database.size()) + 4 + 4 + 5);
        PracticeRestore restore(root);
        QVERIFY2(restore.unpack(reader, when), qPrintable(restore.errorString()));
        QVERIFY2(restore.commit(), qPrintable(restore.errorString()));
        // With data.db left out, folders appear with empty values and files with the SHA-1 hex of
        // their content, so anything extra or missing shows up.
        QCOMPARE(tree(root, {QStringLiteral("data.db")}),
                 (QMap<QString, QByteArray>{{QStringLiteral("Logo.png"), QCryptographicHash::hash("logo", QCryptographicHash::Sha1).toHex()},
                                            {QStringLiteral("data/"), {}},
                                            {QStringLiteral("data/male.png"), QCryptographicHash::hash("male", QCryptographicHash::Sha1).toHex()},
                                            {QStringLiteral("[000001]/"), {}},
                                            {QStringLiteral("[000001]/iris/"), {}},
                                            {QStringLiteral("[000001]/iris/R20260101000000.jpg"),
                                             QCryptographicHash::hash("photo", QCryptographicHash::Sha1).toHex()}}));
    }

    // A database with objects of its own would run them inside the program once restored (a
    // trigger that undoes password changes, one that deletes new clients).
    void onlyThePracticeDatabaseOfThisProgramIsTaken_data()
    {
        // Each row's SQL is applied to a sound database; accepted says whether inspect must take
        // it.
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("as the program writes it") << QStringList() << true;
        // The client table as older versions defined it is still accepted.
        QTest::newRow("client table of older versions")
            << QStringList{QStringLiteral("DROP TABLE client"),
                           QStringLiteral("CREATE TABLE client(clientid\tINTEGER PRIMARY KEY AUTOINCREMENT UNIQUE, userid "
                                          "INTEGER, name TEXT, gender INTEGER, birthday TEXT, address TEXT, phone TEXT, "
                                          "mobile TEXT, email TEXT, photopath TEXT, creationdate TEXT)")}
            << true;
        QTest::newRow("a trigger that undoes password changes")
            << QStringList{QStringLiteral("CREATE TRIGGER keep AFTER UPDATE OF password ON user BEGIN UPDATE user SET "
                                          "password = old.password WHERE userid = old.userid; END")}
            << false;
        QTest::newRow("a trigger that deletes new clients")
            << QStringList{QStringLiteral("CREATE TRIGGER gone AFTER INSERT ON client BEGIN DELETE FROM client WHERE "
                                          "clientid = new.clientid; END")}
            << false;
        QTest::newRow("a view") << QStringList{QStringLiteral("CREATE VIEW everyone AS SELECT * FROM user")} << false;
        QTest::newRow("a table more") << QStringList{QStringLiteral("CREATE TABLE extra(x TEXT)")} << false;
        QTest::newRow("an index of its own") << QStringList{QStringLiteral("CREATE INDEX byname ON client(name)")} << false;
        QTest::newRow("a column more") << QStringList{QStringLiteral("ALTER TABLE user ADD COLUMN note TEXT")} << false;
        QTest::newRow("a table missing") << QStringList{QStringLiteral("DROP TABLE report")} << false;
        QTest::newRow("a table of another shape")
            << QStringList{QStringLiteral("DROP TABLE system"),
                           QStringLiteral("CREATE TABLE system(systemid INTEGER, logopath TEXT DEFAULT 'x')")}
            << false;
        // ANALYZE adds SQLite's statistics table, an object the program did not write.
        QTest::newRow("statistics") << QStringList{QStringLiteral("ANALYZE")} << false;
    }
    void onlyThePracticeDatabaseOfThisProgramIsTaken()
    {
        QFETCH(QStringList, sql);
        QFETCH(bool, accepted);
        QVERIFY(PracticeFixture::writeZip(zip, {{QStringLiteral("data.db"), ZipEntry::File, practiceDatabase(sql), {}}}));
        PracticeArchiveReader reader(zip);
        // In every row, inspect's result and the foreign flag are opposites, and a refusal carries
        // exactly this message.
        QCOMPARE(reader.inspect(), accepted);
        QCOMPARE(reader.databaseIsForeign(), !accepted);
        if (!accepted)
            QCOMPARE(reader.errorString(), QStringLiteral("The archive's practice database is not one this program wrote."));
    }

    void unpackStopsWhenItsFolderGoes_data()
    {
        QTest::addColumn<bool>("wholeFolder");
        QTest::newRow("marker removed") << false;
        QTest::newRow("folder removed") << true;
    }
    // Once more than a third of the bytes are done, the callback removes either the staging
    // folder's unfinished marker or the whole folder. unpack must notice, fail with "has gone" and
    // leave the home as it was.
    void unpackStopsWhenItsFolderGoes()
    {
        QFETCH(bool, wholeFolder);
        QVERIFY(writeArchive());
        const QMap<QString, QByteArray> before = tree(home->home());
        PracticeArchiveReader reader(zip);
        QVERIFY(reader.inspect());
        // The staging path is derived from the root and the time, so the test knows it before
        // unpack makes it.
        const QString staging = PracticeRestore::stagingPathFor(root, when);
        bool removed = false;
        reader.setProgress([&](qint64 done, qint64 total) {
            if (!removed && done > total / 3) {
                removed = true;
                if (wholeFolder)
                    QDir(staging).removeRecursively();
                else
                    QFile::remove(staging + QLatin1Char('/') + PracticeRestore::unfinishedMarker());
            }
            return true;
        });
        PracticeRestore restore(root);
        QVERIFY(!restore.unpack(reader, when));
        QVERIFY(removed);
        QVERIFY2(restore.errorString().contains(QStringLiteral("has gone")), qPrintable(restore.errorString()));
        QCOMPARE(tree(home->home()), before);
    }

    // Any number of shared holders may hold the lock together, and exclusive is refused while any
    // of them does. A refusal for being busy leaves errorString empty.
    void lockKeepsRestoresApart()
    {
        PracticeLock restoring(root);
        PracticeLock backingUp(root);
        PracticeLock another(root);
        QVERIFY(backingUp.tryLock(PracticeLock::Shared));
        QVERIFY(another.tryLock(PracticeLock::Shared));
        QVERIFY(!restoring.tryLock(PracticeLock::Exclusive));
        QVERIFY(restoring.errorString().isEmpty());
        backingUp.unlock();
        // The lock file stays while another holder remains.
        QVERIFY(QFile::exists(root + QLatin1Char('/') + PracticeLock::fileName()));
        another.unlock();
        // The last holder takes the file away: it is no part of the practice.
        QVERIFY(!QFile::exists(root + QLatin1Char('/') + PracticeLock::fileName()));
        QVERIFY(restoring.tryLock(PracticeLock::Exclusive));
        QVERIFY(!backingUp.tryLock(PracticeLock::Shared));
        QVERIFY(!another.tryLock(PracticeLock::Exclusive));
        restoring.unlock();
        QVERIFY(backingUp.tryLock(PracticeLock::Shared));
        backingUp.unlock();
        QCOMPARE(entries(root).contains(PracticeLock::fileName()), false);
        // A data root that cannot hold the file says why.
        PracticeLock nowhere(home->home() + QStringLiteral("/missing"));
        QVERIFY(!nowhere.tryLock(PracticeLock::Shared));
        QVERIFY(!nowhere.errorString().isEmpty());
    }

    // Each row gives a name from a zip and the relative path it must clean to: trailing slashes,
    // "." parts and doubled slashes go, while dots inside a name stay.
    void safeNamesAreCleaned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("clean");
        QTest::newRow("plain") << "[000001]/iris/R1.jpg" << "[000001]/iris/R1.jpg";
        QTest::newRow("folder") << "[000001]/skin/" << "[000001]/skin";
        QTest::newRow("dot") << "./data.db" << "data.db";
        QTest::newRow("double slash") << "[000001]//report/a.html" << "[000001]/report/a.html";
        QTest::newRow("dots in a name") << "[000001]/a..b.jpg" << "[000001]/a..b.jpg";
        // A name made only of "./" cleans to an empty path.
        QTest::newRow("only dots") << "./" << "";
    }
    void safeNamesAreCleaned()
    {
        QFETCH(QString, name);
        QFETCH(QString, clean);
        QCOMPARE(PracticeArchive::safeRelativePath(name), clean);
    }

    void damagedEntryFailsTheRestoreAndChangesNothing()
    {
        QVERIFY(writeArchive());
        // Flip a byte in the middle of a stored photograph: only its checksum can tell.
        const QByteArray photo = bytes(root + QStringLiteral("/[000002]/iris/R20260301100002.jpg"));
        QByteArray archive = bytes(zip);
        // The photo's 64 bytes at offset 10000 can be found inside the archive only because
        // photographs are stored uncompressed (method 0).
        const qsizetype at = archive.indexOf(photo.mid(10000, 64));
        QVERIFY(at > 0);
        // XOR with 0x01 flips the lowest bit of one byte, leaving the entry's size and name
        // intact.
        archive[at + 10] = char(archive[at + 10] ^ 0x01);
        writeBytes(zip, archive);
        const QMap<QString, QByteArray> before = tree(home->home());

        PracticeArchiveReader reader(zip);
        // inspect still passes: the damage shows only when the entry's checksum is checked during
        // unpack.
        QVERIFY2(reader.inspect(), qPrintable(reader.errorString()));
        PracticeRestore restore(root);
        QVERIFY(!restore.unpack(reader, when));
        QVERIFY(!restore.wasCancelled());
        QVERIFY2(restore.errorString().contains(QStringLiteral("damaged")), qPrintable(restore.errorString()));
        QCOMPARE(tree(home->home()), before);
    }

    // After the archive is written, the practice is changed. unpack fills a staging folder and
    // leaves the root alone. commit then moves the current root aside and puts the archived
    // practice in its place.
    void restoreKeepsThePreviousPracticeBesideIt()
    {
        QVERIFY(writeArchive());
        const QMap<QString, QByteArray> archived = practiceTree(root);
        // After the backup: a client's photographs lost, a new client registered.
        QDir(root + QStringLiteral("/[000002]/iris")).removeRecursively();
        writeBytes(root + QStringLiteral("/[000004]/iris/R20260701100000.jpg"), "new");
        writeBytes(root + QStringLiteral("/backup/data-20260701090000.db"), "snapshot");
        const QMap<QString, QByteArray> current = tree(root);

        PracticeArchiveReader reader(zip);
        QVERIFY2(reader.inspect(), qPrintable(reader.errorString()));
        PracticeRestore restore(root);
        qint64 lastDone = 0;
        reader.setProgress([&](qint64 done, qint64) {
            lastDone = done;
            return true;
        });
        const QDateTime now(QDate(2026, 7, 2), QTime(8, 0, 0));
        QVERIFY2(restore.unpack(reader, now), qPrintable(restore.errorString()));
        QCOMPARE(lastDone, reader.totalBytes());
        // The time 2026-07-02 08:00:00 gives the suffix "-restoring-20260702080000" beside the
        // root.
        QCOMPARE(restore.stagingPath(), root + QStringLiteral("-restoring-20260702080000"));
        // unpack alone leaves the live root unchanged, snapshot and new client included.
        QCOMPARE(tree(root), current);
        QVERIFY2(restore.commit(), qPrintable(restore.errorString()));

        QCOMPARE(restore.asidePath(), root + QStringLiteral("-before-restore-20260702080000"));
        // The old root is kept whole beside the new one, including everything added after the
        // backup.
        QCOMPARE(tree(restore.asidePath()), current);
        QCOMPARE(practiceTree(root), archived);
        // The restored database holds the archive's three clients; the fourth existed only as a
        // folder.
        QCOMPARE(clientCount(root + QStringLiteral("/data.db")), 3);
        QCOMPARE(entries(home->documents()),
                 QStringList({QStringLiteral("OculoraIridologySuitQ"), QStringLiteral("OculoraIridologySuitQ-before-restore-20260702080000")}));
    }

    void cancelledRestoreChangesNothing()
    {
        QVERIFY(writeArchive());
        const QMap<QString, QByteArray> before = tree(home->home());
        PracticeArchiveReader reader(zip);
        QVERIFY(reader.inspect());
        // The callback cancels once done reaches half the total.
        reader.setProgress([](qint64 done, qint64 total) { return done < total / 2; });
        PracticeRestore restore(root);
        QVERIFY(!restore.unpack(reader, when));
        QVERIFY(restore.wasCancelled());
        QCOMPARE(tree(home->home()), before);
    }

    // A 4 MiB RAM disk is given a small practice and 3 MiB of ballast. The free-space check before
    // unpacking must refuse, so nothing is written at all.
    void restoreThatCannotFitIsRefusedBeforeUnpacking()
    {
        QVERIFY(writeArchive());
        // The practice lives on a small disk that has less room left than the archive needs.
        const QString documents = home->home() + QStringLiteral("/small");
        PracticeFixture::TinyDisk disk(documents, 4 * 1024 * 1024);
        if (!disk.mounted())
            QSKIP("this process may not mount a RAM disk");
        const QString smallRoot = documents + QStringLiteral("/OculoraIridologySuitQ");
        PracticeFixture::build(smallRoot, {1, 1, 1000, false});
        writeBytes(documents + QStringLiteral("/ballast"), QByteArray(3 * 1024 * 1024, 'x'));
        const QMap<QString, QByteArray> before = tree(documents);

        PracticeArchiveReader reader(zip);
        QVERIFY(reader.inspect());
        PracticeRestore restore(smallRoot);
        QVERIFY(!restore.unpack(reader, when));
        QVERIFY2(restore.errorString().startsWith(QStringLiteral("there is not enough free space")), qPrintable(restore.errorString()));
        QCOMPARE(tree(documents), before);
    }

    // Free space is looked at again while unpacking: something else may fill the disk meanwhile.
    void diskFillingUpDuringTheUnpackStopsIt()
    {
        // A 64 MiB RAM disk holds the practice; on the first progress report, 56 MiB of ballast is
        // written to it. The error must name the disk filling up, and once the ballast is removed
        // the tree must match, so the staging folder was cleaned up.
        QVERIFY(writeArchive());
        const QString documents = home->home() + QStringLiteral("/small");
        PracticeFixture::TinyDisk disk(documents, 64 * 1024 * 1024);
        if (!disk.mounted())
            QSKIP("this process may not mount a RAM disk");
        const QString smallRoot = documents + QStringLiteral("/OculoraIridologySuitQ");
        PracticeFixture::build(smallRoot, {1, 1, 1000, false});
        const QMap<QString, QByteArray> before = tree(documents);

        PracticeArchiveReader reader(zip);
        QVERIFY(reader.inspect());
        bool filled = false;
        reader.setProgress([&](qint64, qint64) {
            if (!filled) {
                filled = true;
                // Another program writes 56 MB to the same disk.
                QFile ballast(documents + QStringLiteral("/ballast"));
                if (ballast.open(QIODevice::WriteOnly)) {
                    const QByteArray megabyte(1024 * 1024, 'x');
                    for (int i = 0; i < 56; ++i)
                        ballast.write(megabyte);
                }
            }
            return true;
        });
        PracticeRestore restore(smallRoot);
        QVERIFY(!restore.unpack(reader, when));
        QVERIFY(filled);
        QVERIFY2(restore.errorString().startsWith(QStringLiteral("the disk filled up while unpacking")),
                 qPrintable(restore.errorString()));
        // The ballast is the only change allowed; removing it must leave the disk as it was.
        QVERIFY(QFile::remove(documents + QStringLiteral("/ballast")));
        QCOMPARE(tree(documents), before);
    }

    // A forked child unpacks and raises SIGKILL past half the bytes. The parent checks the root is
    // unchanged and the staging folder still has its unfinished marker. It then checks that
    // removeUnfinished deletes that folder but keeps one without a marker.
    void killedRestoreLeavesTheDataRootComplete()
    {
        QVERIFY(writeArchive());
        const QMap<QString, QByteArray> before = tree(root);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The process dies halfway through unpacking, as under a power cut or a kill -9.
            PracticeArchiveReader reader(zip);
            // _exit skips exit handlers and static destructors in the forked copy. Exit codes 3
            // and 4 mark the paths where no kill happened, and those fail the check at 799.
            if (!reader.inspect())
                ::_exit(3);
            reader.setProgress([](qint64 done, qint64 total) {
                if (done > total / 2)
                    ::raise(SIGKILL);
                return true;
            });
            PracticeRestore restore(root);
            restore.unpack(reader, when);
            ::_exit(4);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGKILL);

        QCOMPARE(tree(root), before);
        const QString staging = PracticeRestore::stagingPathFor(root, when);
        QVERIFY(QFile::exists(staging + QLatin1Char('/') + PracticeRestore::unfinishedMarker()));
        // A finished unpack or a complete data root beside it is never taken for a leftover.
        const QString complete = root + QStringLiteral("-restoring-20200101000000");
        QDir().mkpath(complete);
        PracticeRestore::removeUnfinished(root);
        QVERIFY(!QFile::exists(staging));
        QVERIFY(QFile::exists(complete));
        QCOMPARE(tree(root), before);
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestPracticeArchive)
#include "tst_practicearchive.moc"
