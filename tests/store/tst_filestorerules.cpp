/*
 * Checks FileStore's static helpers for folder and file names, and its write and copy helpers,
 * against temporary folders. names_data computes each helper's result next to the string it must
 * equal, and names compares them one row at a time. The listing tests fill a temporary folder with
 * matching names and decoys, then check which names come back and in what order. The write and
 * copy tests check that an existing file is never replaced and that a failed copy leaves no extra
 * file in the folder, hidden files included.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "filestore.h"

// The naming rules of the practice's folder tree and the never-half-written file rule.
class TestFileStoreRules : public QObject
{
    Q_OBJECT

    static void touch(const QString &path, const QByteArray &bytes = "x")
    {
        // QVERIFY inside this helper records the failure and returns from touch only, so the
        // calling test goes on with the file missing or empty.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void names_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // One fixed moment serves every stamp: 2026-03-04 05:06:07 gives 20260304050607, with
        // year, month, day, hour, minute and second each zero-padded.
        const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
        // Client numbers are padded to six digits inside brackets; the 1234567 row shows that a
        // longer number is kept whole, not cut to six.
        QTest::newRow("client 7") << FileStore::clientFolderName(7) << "[000007]";
        QTest::newRow("client 42") << FileStore::clientFolderName(42) << "[000042]";
        QTest::newRow("seven digits") << FileStore::clientFolderName(1234567) << "[1234567]";
        QTest::newRow("client path") << FileStore::clientFolderPath("/d", 42) << "/d/[000042]";
        QTest::newRow("iris folder") << FileStore::irisFolderPath("/d", 42) << "/d/[000042]/iris";
        QTest::newRow("report folder") << FileStore::reportFolderPath("/d", 42) << "/d/[000042]/report";
        QTest::newRow("time stamp") << FileStore::timeStamp(when) << "20260304050607";
        // The side letter comes first, R for true and L for false, followed by the stamp and a
        // .jpg extension.
        QTest::newRow("right iris") << FileStore::irisFileName(true, when) << "R20260304050607.jpg";
        QTest::newRow("left iris") << FileStore::irisFileName(false, when) << "L20260304050607.jpg";
        QTest::newRow("report") << FileStore::reportFileName(when) << "20260304050607.html";
        // The backup path appends .bak to the whole report path rather than replacing its
        // extension.
        QTest::newRow("backup") << FileStore::reportBackupPath("/r/20260304050607.html") << "/r/20260304050607.html.bak";
    }
    void names()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void irisListing()
    {
        QTemporaryDir dir;
        // Decoys: x.jpg has no side letter, R4.png and Rnot.jpeg have other extensions. Lower-case
        // prefixes and mixed-case extensions must still be accepted, and the name with spaces and
        // non-ASCII letters checks that Unicode names survive.
        for (const char *name : {"R2.jpg", "r1.JPG", "R3.Jpg", "L1.jpg", "l0.JPG", "x.jpg", "R4.png", "Rnot.jpeg",
                                 "R with space ’é.jpg"})
            touch(dir.filePath(QString::fromUtf8(name)));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("R9.jpg"))); // a folder is not a photograph
        // The expected order ignores case (r1.JPG sits between the space name and R2.jpg), and the
        // folder named R9.jpg is left out.
        QCOMPARE(FileStore::listIrisFiles(dir.path(), true),
                 QStringList({QString::fromUtf8("R with space ’é.jpg"), "r1.JPG", "R2.jpg", "R3.Jpg"}));
        // The same folder read for the other side yields only the two L files; l0.JPG comes before
        // L1.jpg despite its lower case.
        QCOMPARE(FileStore::listIrisFiles(dir.path(), false), QStringList({"l0.JPG", "L1.jpg"}));
        // A folder that does not exist gives an empty list rather than an error.
        QCOMPARE(FileStore::listIrisFiles(dir.filePath("missing"), true), QStringList());
    }

    void reportListing()
    {
        QTemporaryDir dir;
        // a.html.bak and b.htm must not be taken for reports; only names ending in .html count.
        for (const char *name : {"20260101000000.html", "20250101000000.html", "a.html.bak", "b.htm"})
            touch(dir.filePath(QString::fromLatin1(name)));
        // Report names are time stamps, so this name order is also the order of their dates.
        QCOMPARE(FileStore::listReportFiles(dir.path()), QStringList({"20250101000000.html", "20260101000000.html"}));
        QCOMPARE(FileStore::listReportFiles(dir.filePath("missing")), QStringList());
    }

    void newFileNeverReplaces()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.html");
        QString error;
        QVERIFY(FileStore::writeNewFile(path, "first", &error));
        // The second write to an existing path must fail, fill the error text and leave the first
        // content in place.
        QVERIFY(!FileStore::writeNewFile(path, "second", &error));
        QVERIFY(!error.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("first"));
        // QDir::Hidden is included so that a hidden temporary file left behind by either write
        // would also show up and fail the test.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"a.html"}));
    }

    void copyIsExactAndLeavesNothingOnFailure()
    {
        QTemporaryDir dir;
        // 3 << 20 gives 3 MiB. The filler i * 31 + 7 varies from byte to byte, so a copy that
        // dropped, repeated or reordered a chunk would not compare equal.
        QByteArray bytes(3 << 20, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 31 + 7);
        touch(dir.filePath("src.bin"), bytes);
        QVERIFY(FileStore::copyToNewFile(dir.filePath("src.bin"), dir.filePath("R1.jpg")));
        QFile copy(dir.filePath("R1.jpg"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), bytes);

        QString error;
        // The destination folder does not exist, so the copy must fail and explain why.
        QVERIFY(!FileStore::copyToNewFile(dir.filePath("src.bin"), dir.filePath("missing/R2.jpg"), &error));
        QVERIFY(!error.isEmpty());
        // A missing source must fail too.
        QVERIFY(!FileStore::copyToNewFile(dir.filePath("gone.bin"), dir.filePath("R3.jpg"), &error));
        // After both failures only the original and the one good copy remain: no partial R2.jpg,
        // no R3.jpg and no temporary file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"R1.jpg", "src.bin"}));
    }
};

// QTEST_GUILESS_MAIN runs the test on a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestFileStoreRules)
#include "tst_filestorerules.moc"
