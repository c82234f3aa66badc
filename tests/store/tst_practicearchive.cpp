#include <QCoreApplication>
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
#include "practicerestore.h"
#include "testsupport.h"

using PracticeFixture::entries;
using PracticeFixture::tree;
using PracticeFixture::ZipEntry;

Q_DECLARE_METATYPE(QList<PracticeFixture::ZipEntry>)

// The whole-practice archive: writing it, checking it, unpacking it and swapping it in.
class TestPracticeArchive : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestHome> home;
    QString root;
    QString zip;
    const QDateTime when = QDateTime(QDate(2026, 6, 15), QTime(14, 30, 5));

    static QByteArray bytes(const QString &path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    static void writeBytes(const QString &path, const QByteArray &data)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(data);
    }
    static int clientCount(const QString &path)
    {
        return DatabaseSnapshot::firstColumn(path, QStringLiteral("SELECT COUNT(*) FROM client")).value(0).toInt();
    }
    // What a restore must bring back: the practice without its snapshots and stray files. The
    // database is compared by content, since the archive holds a fresh copy of it.
    // The knowledge base ships with the program and is never restored from an archive.
    static QMap<QString, QByteArray> practiceTree(const QString &folder)
    {
        QMap<QString, QByteArray> files =
            tree(folder, {QStringLiteral("backup"), QStringLiteral("notes.txt"), QStringLiteral("[abc]"),
                          QStringLiteral("data.db"), QString::fromLatin1(PracticeArchive::manifestName())});
        files.remove(QStringLiteral("data/system.db"));
        return files;
    }
    // The home folder holds nothing but the documents folder and what the test names.
    void expectOnlyInHome(const QStringList &names)
    {
        QCOMPARE(entries(home->home()), QStringList(QStringList{QStringLiteral("Documents")} << names));
        QCOMPARE(entries(home->documents()), QStringList{QStringLiteral("OculoraIridologySuitQ")});
    }
    bool writeArchive()
    {
        PracticeArchiveWriter writer(root);
        const bool ok = writer.write(zip, when);
        if (!ok)
            qWarning("%s", qPrintable(writer.errorString()));
        return ok;
    }

private slots:
    void init()
    {
        home = std::make_unique<TestHome>();
        root = home->dataRoot();
        PracticeFixture::build(root);
        zip = home->home() + QStringLiteral("/practice-20260615143005.zip");
    }
    void cleanup() { home.reset(); }

    void archiveHoldsThePracticeAndUnpacksToIt()
    {
        // Not the practice's: snapshots, stray files, folders that are not client folders, links.
        writeBytes(root + QStringLiteral("/backup/data-20260614090000.db"), "snapshot");
        writeBytes(root + QStringLiteral("/notes.txt"), "shopping list");
        writeBytes(root + QStringLiteral("/[abc]/x.txt"), "x");
        const QMap<QString, QByteArray> before = practiceTree(root);
        QVERIFY(QFile::link(QStringLiteral("/etc"), root + QStringLiteral("/[000001]/etc")));

        PracticeArchiveWriter writer(root);
        qint64 lastDone = -1;
        qint64 lastTotal = 0;
        writer.setProgress([&](qint64 done, qint64 total) {
            lastDone = done;
            lastTotal = total;
            return true;
        });
        QVERIFY2(writer.write(zip, when), qPrintable(writer.errorString()));
        QCOMPARE(writer.clientCount(), 3);
        QCOMPARE(lastDone, lastTotal);
        expectOnlyInHome({QFileInfo(zip).fileName()});

        // Photographs and pictures stored as they are; the database and reports compressed.
        const QMap<QString, int> methods = PracticeFixture::zipMethods(zip);
        QCOMPARE(methods.value(QStringLiteral("data.db")), 8);
        QCOMPARE(methods.value(QStringLiteral("[000001]/report/20260301100000.html")), 8);
        QCOMPARE(methods.value(QStringLiteral("[000001]/客戶照片.jpg")), 0);
        QCOMPARE(methods.value(QStringLiteral("[000002]/iris/R20260301100002.jpg")), 0);
        QCOMPARE(methods.value(QStringLiteral("PracticeLogo.png")), 0);
        QVERIFY(methods.contains(QStringLiteral("[000003]/skin/")));
        QVERIFY(!methods.contains(QStringLiteral("notes.txt")));
        QVERIFY(!methods.contains(QStringLiteral("backup/data-20260614090000.db")));
        QVERIFY(!methods.contains(QStringLiteral("[000001]/etc")));

        PracticeArchiveReader reader(zip);
        QVERIFY2(reader.inspect(), qPrintable(reader.errorString()));
        QCOMPARE(reader.created(), when);
        QCOMPARE(reader.clientCount(), 3);
        const QString out = home->home() + QStringLiteral("/out");
        QDir().mkpath(out);
        QVERIFY2(reader.extractTo(out), qPrintable(reader.errorString()));
        QCOMPARE(practiceTree(out), before);
        QVERIFY(QFile::exists(root + QStringLiteral("/data/system.db")));
        QCOMPARE(entries(out + QStringLiteral("/data")), QStringList({QStringLiteral("female.png"), QStringLiteral("male.png")}));
        QVERIFY(!QFile::exists(out + QLatin1Char('/') + QLatin1String(PracticeArchive::manifestName())));
        QCOMPARE(clientCount(out + QStringLiteral("/data.db")), 3);
        // Photographs keep their dates (a zip keeps whole seconds).
        const QString photo = QStringLiteral("/[000002]/iris/R20260301100002.jpg");
        QCOMPARE(QFileInfo(out + photo).lastModified().toSecsSinceEpoch(), QFileInfo(root + photo).lastModified().toSecsSinceEpoch());
    }

    void cancelledArchiveLeavesNothing()
    {
        PracticeArchiveWriter writer(root);
        writer.setProgress([](qint64 done, qint64) { return done == 0; });
        QVERIFY(!writer.write(zip, when));
        QVERIFY(writer.wasCancelled());
        QVERIFY(writer.errorString().isEmpty());
        expectOnlyInHome({});
    }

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
        QCOMPARE(entries(folder), existing ? QStringList{QStringLiteral("practice.zip")} : QStringList());
        if (existing)
            QCOMPARE(bytes(target), QByteArray("last week's archive"));
        QCOMPARE(tree(root), before);
    }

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
        const ZipEntry database{QStringLiteral("data.db"), ZipEntry::File, sound, {}};
        const ZipEntry photo{QStringLiteral("[000001]/iris/R20260101000000.jpg"), ZipEntry::File, "jpeg", {}};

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
        QTest::newRow("someone else's database") << QList<ZipEntry>{{QStringLiteral("data.db"), ZipEntry::File, {}, {}}}
                                                 << "foreign db" << "not one this program wrote";
        QTest::newRow("damaged database") << QList<ZipEntry>{{QStringLiteral("data.db"), ZipEntry::File, sound.left(sound.size() / 2), {}}}
                                          << "" << "damaged";
        QTest::newRow("climbs out") << QList<ZipEntry>{database, {QStringLiteral("../evil.txt"), ZipEntry::File, "x", {}}}
                                    << "" << "climbs out";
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
            QVERIFY(writeArchive());
            const QByteArray whole = bytes(zip);
            writeBytes(zip, whole.left(whole.size() / 2));
        } else if (kind == QLatin1String("foreign db")) {
            const QString other = home->home() + QStringLiteral("/songs.db");
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("songs"));
                db.setDatabaseName(other);
                QVERIFY(db.open());
                QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE songs(title TEXT)")));
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("songs"));
            zipEntries.first().data = bytes(other);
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
        const QMap<QString, QByteArray> before = tree(home->home());

        PracticeArchiveReader reader(zip);
        QVERIFY(!reader.inspect());
        QVERIFY2(reader.errorString().contains(expected), qPrintable(reader.errorString()));
        PracticeRestore restore(root);
        QVERIFY(!restore.unpack(reader, when));
        QCOMPARE(tree(home->home()), before);
    }

    void safeNamesAreCleaned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("clean");
        QTest::newRow("plain") << "[000001]/iris/R1.jpg" << "[000001]/iris/R1.jpg";
        QTest::newRow("folder") << "[000001]/skin/" << "[000001]/skin";
        QTest::newRow("dot") << "./data.db" << "data.db";
        QTest::newRow("double slash") << "[000001]//report/a.html" << "[000001]/report/a.html";
        QTest::newRow("dots in a name") << "[000001]/a..b.jpg" << "[000001]/a..b.jpg";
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
        const qsizetype at = archive.indexOf(photo.mid(10000, 64));
        QVERIFY(at > 0);
        archive[at + 10] = char(archive[at + 10] ^ 0x01);
        writeBytes(zip, archive);
        const QMap<QString, QByteArray> before = tree(home->home());

        PracticeArchiveReader reader(zip);
        QVERIFY2(reader.inspect(), qPrintable(reader.errorString()));
        PracticeRestore restore(root);
        QVERIFY(!restore.unpack(reader, when));
        QVERIFY(!restore.wasCancelled());
        QVERIFY2(restore.errorString().contains(QStringLiteral("damaged")), qPrintable(restore.errorString()));
        QCOMPARE(tree(home->home()), before);
    }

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
        QCOMPARE(restore.stagingPath(), root + QStringLiteral("-restoring-20260702080000"));
        QCOMPARE(tree(root), current);
        QVERIFY2(restore.commit(), qPrintable(restore.errorString()));

        QCOMPARE(restore.asidePath(), root + QStringLiteral("-before-restore-20260702080000"));
        QCOMPARE(tree(restore.asidePath()), current);
        QCOMPARE(practiceTree(root), archived);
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
        reader.setProgress([](qint64 done, qint64 total) { return done < total / 2; });
        PracticeRestore restore(root);
        QVERIFY(!restore.unpack(reader, when));
        QVERIFY(restore.wasCancelled());
        QCOMPARE(tree(home->home()), before);
    }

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

    void killedRestoreLeavesTheDataRootComplete()
    {
        QVERIFY(writeArchive());
        const QMap<QString, QByteArray> before = tree(root);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The process dies halfway through unpacking, as under a power cut or a kill -9.
            PracticeArchiveReader reader(zip);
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

QTEST_GUILESS_MAIN(TestPracticeArchive)
#include "tst_practicearchive.moc"
