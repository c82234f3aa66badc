/*
 * Checks how MainWindow lays out and opens its data root under a fresh home for each test. First
 * start copies the knowledge base and pictures out of the resources, and later starts keep the
 * practice's own copies and restore only missing ones. A non-SQLite database file or a read-only
 * folder leaves the window logged out, with login failing. init and cleanup give each test a new
 * TestHome and ModalAnswerer, and each window lives in its own scope so it is gone before files
 * are inspected. Files are compared by SHA-256 hash.
 */
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <unistd.h>

#include "dbmanager.h"
#include "mainwindow.h"
#include "testsupport.h"

namespace {

// Returns an empty array when the file cannot be opened, so two unreadable files would hash equal.
QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Root ignores permission bits, so a read-only folder is only read-only to another user.
class AsUnprivilegedUser
{
public:
    // Drops the effective user only when running as root and seteuid succeeds; active records
    // whether the destructor must switch back.
    AsUnprivilegedUser() : active(geteuid() == 0 && seteuid(65534) == 0) {}
    ~AsUnprivilegedUser()
    {
        // If root cannot be regained, the process stops at once rather than go on as the other
        // user.
        if (active && seteuid(0) != 0)
            qFatal("cannot return to root");
    }
    // False when the process runs as root and may not change its user (a container without
    // CAP_SETUID): permission bits then mean nothing to it.
    bool permissionsApply() const { return active || geteuid() != 0; }

private:
    bool active;
};

} // namespace

// The data root and its shared files, and start-up against damaged or unusable data.
class TestFileStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestHome> home;
    std::unique_ptr<ModalAnswerer> answerer;

    static bool tryLogin(MainWindow &window) { return logIn(window, QStringLiteral("admin")); }

    // Expects Home mode, logged out, the Login button usable, and an admin login attempt that
    // fails with "login failed" shown.
    static void expectLoggedOutAndLoginFails(MainWindow &window)
    {
        QCOMPARE(window.currentMode, Mode::Home);
        QVERIFY(!window.loggedIn);
        QVERIFY(window.findChild<QWidget *>(QStringLiteral("Login"))->isEnabled());
        QVERIFY(!tryLogin(window));
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("SystemMessage"))->text(), QStringLiteral("login failed"));
    }

private slots:
    // A new home for each test, so each one starts with no data root.
    void init()
    {
        home = std::make_unique<TestHome>();
        answerer = std::make_unique<ModalAnswerer>();
    }
    void cleanup()
    {
        answerer.reset();
        home.reset();
    }

    void firstStartCreatesTheStore()
    {
        {
            // Scoped so the window is destroyed before the files are inspected below.
            MainWindow window;
            QCOMPARE(window.documentsPath, home->documents());
            QCOMPARE(window.dataRootPath, home->dataRoot());
            QCOMPARE(window.userDbPath, home->dataRoot() + QStringLiteral("/data.db"));
            QCOMPARE(window.systemDbPath, home->dataRoot() + QStringLiteral("/data/system.db"));
            QVERIFY(window.dbManager->isUserDbOpen());
            QVERIFY(window.dbManager->isSystemDbOpen());
            QVERIFY(tryLogin(window));
        }
        const QString data = home->dataRoot() + QStringLiteral("/data/");
        QVERIFY(QFile::exists(home->dataRoot() + QStringLiteral("/data.db")));
        // Each copy must equal its resource byte for byte.
        QCOMPARE(fileHash(data + QStringLiteral("system.db")), fileHash(QStringLiteral(":/data/system.db")));
        QCOMPARE(fileHash(data + QStringLiteral("VelumoLogo.png")), fileHash(QStringLiteral(":/logo/VelumoLogo.png")));
        QCOMPARE(fileHash(data + QStringLiteral("male.png")), fileHash(QStringLiteral(":/client/male.png")));
        QCOMPARE(fileHash(data + QStringLiteral("female.png")), fileHash(QStringLiteral(":/client/female.png")));
        // Guards the comparisons above, since two unreadable files would both hash to empty and
        // compare equal.
        QVERIFY(!fileHash(data + QStringLiteral("male.png")).isEmpty());
        // The copies belong to the practice: they can be replaced by hand.
        QVERIFY(QFileInfo(data + QStringLiteral("male.png")).isWritable());
        QVERIFY(answerer->shown.isEmpty());
    }

    void laterStartsKeepThePracticesFiles()
    {
        { MainWindow window; }
        const QString logo = home->dataRoot() + QStringLiteral("/data/VelumoLogo.png");
        QImage own(10, 10, QImage::Format_RGB32);
        own.fill(Qt::green);
        QVERIFY(own.save(logo));
        const QByteArray ownHash = fileHash(logo);
        const QString systemDb = home->dataRoot() + QStringLiteral("/data/system.db");
        QVERIFY(QFile::remove(systemDb));

        { MainWindow window; }
        // The second start kept the replaced logo rather than copying the resource over it.
        QCOMPARE(fileHash(logo), ownHash);
        // A removed knowledge base comes back fresh from the program.
        QCOMPARE(fileHash(systemDb), fileHash(QStringLiteral(":/data/system.db")));
    }

    void missingDocumentsFolderIsCreated()
    {
        // The whole documents folder goes; the window must recreate the path down to the data
        // folder.
        QVERIFY(QDir(home->documents()).removeRecursively());
        MainWindow window;
        QVERIFY(QFileInfo(home->dataRoot() + QStringLiteral("/data")).isDir());
        QVERIFY(tryLogin(window));
    }

    void notAnSqliteFile()
    {
        QVERIFY(QDir().mkpath(home->dataRoot()));
        const QString dbPath = home->dataRoot() + QStringLiteral("/data.db");
        QFile file(dbPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // About 6000 bytes of text (30 bytes repeated 200 times), so the file is not empty and
        // cannot pass for a fresh database.
        file.write(QByteArray("Client notes, not a database.\n").repeated(200));
        file.close();
        const QByteArray before = fileHash(dbPath);

        {
            MainWindow window;
            // No users could be read from it.
            QCOMPARE(window.findChild<QComboBox *>(QStringLiteral("UserCombo"))->count(), 0);
            expectLoggedOutAndLoginFails(window);
        }
        // Same hash: the window did not rewrite or repair the file.
        QCOMPARE(fileHash(dbPath), before);
        // Said once, in a warning, and the file is left for recovery.
        QCOMPARE(answerer->shown.size(), 1);
        QCOMPARE(answerer->last().title, QStringLiteral("Practice Database Damaged"));
        QCOMPARE(answerer->last().icon, QMessageBox::Warning);
    }

    void zeroByteDatabaseStartsAfresh()
    {
        QVERIFY(QDir().mkpath(home->dataRoot()));
        QFile file(home->dataRoot() + QStringLiteral("/data.db"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // An empty file is treated as new: the window creates the two built-in accounts in it.
        MainWindow window;
        QCOMPARE(window.userList.size(), 2);
        QVERIFY(tryLogin(window));
    }

    void readOnlyDataRoot()
    {
        QVERIFY(QDir().mkpath(home->dataRoot()));
        // home and documents stay open to other users so the unprivileged user can reach dataRoot,
        // which is readable and searchable but not writable.
        QVERIFY(QFile::setPermissions(home->home(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                                        | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(home->documents(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                             | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(home->dataRoot(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        {
            AsUnprivilegedUser user;
            if (!user.permissionsApply()) {
                // The write bit is given back before skipping so cleanup can remove the folder.
                QFile::setPermissions(home->dataRoot(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                QSKIP("running as root without the right to drop privileges: a read-only folder is writable here");
            }
            MainWindow window;
            QVERIFY(!window.dbManager->isUserDbOpen());
            expectLoggedOutAndLoginFails(window);
        }
        // Nothing was created inside the read-only data root.
        QVERIFY(QDir(home->dataRoot()).isEmpty());
        // Restores write permission so cleanup can remove the home.
        QFile::setPermissions(home->dataRoot(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

QTEST_MAIN(TestFileStore)
#include "tst_filestore.moc"
