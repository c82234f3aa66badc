/*
 * Tests DbManager against a new SQLite file in a fresh TestHome per test: creating the schema and
 * two built-in accounts on first open, upgrading an old client table, login and password storage
 * rules, client and account changes, the system logo, and quiet failure when the file cannot be
 * opened. open() makes a new manager on the same file, so dropping it and calling open() again
 * acts like a restart. column() reads the file through its own connection, so assertions never
 * rely on the code under test. TestHome::setting and setSetting read and steer the values
 * DbManager keeps in settings.
 */
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <memory>

#include "dbmanager.h"
#include "testsupport.h"

class TestDbManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestHome> home;
    QString dbPath;

    // Each call makes an independent manager with the connection name UserDatabase; open().reset()
    // creates or upgrades the schema and closes it at once.
    std::unique_ptr<DbManager> open()
    {
        auto db = std::make_unique<DbManager>();
        db->SetUserDB(dbPath, QStringLiteral("UserDatabase"));
        return db;
    }

    // A second, independent look at the file, so checks do not go through the code under test.
    static QVariantList column(const QString &path, const QString &sql)
    {
        // The inner scope destroys the QSqlDatabase handle before removeDatabase, since Qt warns
        // about and keeps a connection that is still referenced. Any failure yields an empty list.
        QVariantList values;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
            db.setDatabaseName(path);
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(sql))
                    while (q.next())
                        values << q.value(0);
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
        return values;
    }

    static clientStruct client(int userid, const QString &name, const QString &reference)
    {
        // Only owner, name, gender and reference are set; the rest keep clientStruct's defaults.
        clientStruct c;
        c.userid = userid;
        c.name = name;
        c.gender = 0;
        c.clientreference = reference;
        return c;
    }

private slots:
    void init()
    {
        home = std::make_unique<TestHome>();
        // No file exists at this path yet, so the first open goes through first-run creation.
        dbPath = home->home() + QStringLiteral("/data.db");
    }
    void cleanup() { home.reset(); }

    void firstRunCreatesSchemaAndAccounts()
    {
        {
            auto db = open();
            QVERIFY(db->isUserDbOpen());
            const QList<userStruct> users = db->UserList();
            // Exactly two accounts: the administrator with id 1 and the default user with id 2.
            QCOMPARE(users.size(), 2);
            QCOMPARE(users[0].userid, 1);
            QCOMPARE(users[0].admin, 1);
            QCOMPARE(users[0].name, QStringLiteral("Administrator"));
            QCOMPARE(users[0].login, QStringLiteral("admin"));
            QCOMPARE(users[1].userid, 2);
            QCOMPARE(users[1].admin, 0);
            QCOMPARE(users[1].name, QStringLiteral("Default User"));
            QCOMPARE(users[1].login, QStringLiteral("default"));
            // Stored as salted hashes, one salt per account: the same first password, two values.
            QVERIFY2(users[0].password.startsWith("$argon2id$"), users[0].password.constData());
            QVERIFY2(users[1].password.startsWith("$argon2id$"), users[1].password.constData());
            QVERIFY(users[0].password != users[1].password);
            // The stored value must not contain the plain initial password.
            QVERIFY(!users[0].password.contains("482604"));

            userStruct user;
            QVERIFY(db->UserLogin(user, QStringLiteral("admin"), QStringLiteral("482604")));
            QCOMPARE(user.userid, 1);
            QVERIFY(db->UserLogin(user, QStringLiteral("default"), QStringLiteral("482604")));
            QCOMPARE(user.admin, 0);
            QCOMPARE(db->ReturnSystemLogo(), QString());
        }
        // A new database has no clients or reports and exactly one system row, whose logo path is
        // null.
        QCOMPARE(column(dbPath, QStringLiteral("SELECT count(*) FROM client")).value(0).toInt(), 0);
        QCOMPARE(column(dbPath, QStringLiteral("SELECT count(*) FROM report")).value(0).toInt(), 0);
        QCOMPARE(column(dbPath, QStringLiteral("SELECT count(*) FROM system")).value(0).toInt(), 1);
        QVERIFY(column(dbPath, QStringLiteral("SELECT logopath FROM system WHERE systemid = 1")).value(0).isNull());
        // Each built-in login is recorded in the Language settings group under its own key.
        QCOMPARE(TestHome::setting(QStringLiteral("Language/admin")), QStringLiteral("admin"));
        QCOMPARE(TestHome::setting(QStringLiteral("Language/default")), QStringLiteral("default"));
    }

    void tablesAreCreatedWithTheExactStatements_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("statement");
        // The expected texts keep the tab after the id column names in client, report and system,
        // so the statements must match character for character.
        QTest::newRow("user") << "user"
                              << "CREATE TABLE user(userid INTEGER PRIMARY KEY AUTOINCREMENT UNIQUE, admin INTEGER, name TEXT, "
                                 "login TEXT UNIQUE, password BLOB)";
        QTest::newRow("client") << "client"
                                << "CREATE TABLE client(clientid\tINTEGER PRIMARY KEY AUTOINCREMENT UNIQUE, userid INTEGER, "
                                   "name TEXT, gender INTEGER, birthday TEXT, address TEXT, phone TEXT, mobile TEXT, "
                                   "email TEXT, photopath TEXT, creationdate TEXT, clientreference TEXT)";
        QTest::newRow("report") << "report"
                                << "CREATE TABLE report(reportid\tINTEGER PRIMARY KEY AUTOINCREMENT UNIQUE, clientid INTEGER, "
                                   "type INTEGER, name TEXT, date TEXT, content TEXT)";
        QTest::newRow("system") << "system"
                                << "CREATE TABLE system(systemid\tINTEGER PRIMARY KEY AUTOINCREMENT UNIQUE, logopath TEXT)";
    }
    void tablesAreCreatedWithTheExactStatements()
    {
        QFETCH(QString, table);
        QFETCH(QString, statement);
        // Opening once creates the tables, and the reset releases the connection before the file
        // is read.
        open().reset();
        // SQLite keeps the statement's text without its final semicolon.
        QCOMPARE(column(dbPath, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(table)).value(0).toString(),
                 statement);
    }

    void oldClientTableGainsReferenceOnce()
    {
        {
            // Builds an old client table that lacks the clientreference column and holds one row.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
            db.setDatabaseName(dbPath);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE client(clientid\tINTEGER PRIMARY KEY AUTOINCREMENT UNIQUE, userid "
                                          "INTEGER, name TEXT, gender INTEGER, birthday TEXT, address TEXT, phone TEXT, "
                                          "mobile TEXT, email TEXT, photopath TEXT, creationdate TEXT)")));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO client(userid, name, gender) VALUES(2, 'Ann Old', 1)")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("old"));

        // Opening twice checks that the upgrade adds the column on the first start and does
        // nothing on the second.
        for (int start = 0; start < 2; ++start) {
            auto db = open();
            int last = 0;
            const QList<clientStruct> clients = db->ClientList(2, last);
            QCOMPARE(clients.size(), 1);
            QCOMPARE(clients[0].name, QStringLiteral("Ann Old"));
            QCOMPARE(clients[0].clientreference, QString());
            // last receives the id of the last client listed.
            QCOMPARE(last, clients[0].clientid);
        }
        // Exactly one clientreference column must exist after both starts.
        QCOMPARE(column(dbPath, QStringLiteral("SELECT count(*) FROM pragma_table_info('client') WHERE name = 'clientreference'"))
                     .value(0)
                     .toInt(),
                 1);
    }

    void builtInAccountsFollowTheLanguage()
    {
        // The first start creates the built-in accounts.
        open().reset();
        // As if the accounts had been named by a start in another language.
        {
            auto db = open();
            userStruct admin = db->ReturnUser(1);
            admin.login = QStringLiteral("管理員");
            admin.name = QStringLiteral("系統管理員");
            QVERIFY(db->UpdateUser(admin));
            userStruct standard = db->ReturnUser(2);
            standard.login = QStringLiteral("reception");
            QVERIFY(db->UpdateUser(standard));
        }
        // The setting now holds the foreign login, as if recorded by that earlier start.
        TestHome::setSetting(QStringLiteral("Language/admin"), QStringLiteral("管理員"));

        auto db = open();
        const userStruct admin = db->ReturnUser(1);
        // On restart, account 1 gets its login and name back and the setting is reset to match.
        QCOMPARE(admin.login, QStringLiteral("admin"));
        QCOMPARE(admin.name, QStringLiteral("Administrator"));
        QCOMPARE(TestHome::setting(QStringLiteral("Language/admin")), QStringLiteral("admin"));
        // The password survives the renaming.
        userStruct user;
        QVERIFY(db->UserLogin(user, QStringLiteral("admin"), QStringLiteral("482604")));
        // A login the practice chose itself is left alone.
        QCOMPARE(db->ReturnUser(2).login, QStringLiteral("reception"));
    }

    // Each row must fail: an unknown login, a password off by one digit, a login in another case,
    // an empty password and a quote in the login.
    void loginFailuresLeaveAnEmptyAccount_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::newRow("unknown login") << "nobody" << "482604";
        QTest::newRow("wrong password") << "admin" << "482605";
        QTest::newRow("login in other case") << "Admin" << "482604";
        QTest::newRow("empty password") << "admin" << "";
        QTest::newRow("quote in login") << "admin' OR '1'='1" << "482604";
    }
    void loginFailuresLeaveAnEmptyAccount()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        auto db = open();
        // The account is filled beforehand, so the checks prove that a failure clears it rather
        // than leaving it unchanged.
        userStruct user = db->ReturnUser(1);
        QVERIFY(!db->UserLogin(user, login, password));
        // After a failure the account is empty: id -1, not admin, with empty login and password.
        QCOMPARE(user.userid, -1);
        QCOMPARE(user.admin, 0);
        QVERIFY(user.login.isEmpty());
        QVERIFY(user.password.isEmpty());
    }

    void accounts()
    {
        auto db = open();
        QVERIFY(db->AddUser(QStringLiteral("Dr <b>Lee</b>"), QStringLiteral("lee"), QStringLiteral("secret1"), 0));
        // The second account reuses "lee" and is refused.
        QVERIFY(!db->AddUser(QStringLiteral("Other"), QStringLiteral("lee"), QStringLiteral("secret2"), 0));
        QVERIFY(db->IsUserExist(QStringLiteral("lee")));
        // Login lookups are case-sensitive.
        QVERIFY(!db->IsUserExist(QStringLiteral("Lee")));
        QCOMPARE(db->UserList().size(), 3);

        userStruct lee;
        QVERIFY(db->UserLogin(lee, QStringLiteral("lee"), QStringLiteral("secret1")));
        QCOMPARE(lee.name, QStringLiteral("Dr <b>Lee</b>"));

        // An update never changes the administrator flag, and re-seals the new password.
        QVERIFY(db->UpdateUser(QStringLiteral("Lee"), QStringLiteral("lee2"), QStringLiteral("secret9"), lee.userid, 1));
        userStruct updated;
        QVERIFY(db->UserLogin(updated, QStringLiteral("lee2"), QStringLiteral("secret9")));
        QCOMPARE(updated.admin, 0);
        // Taking another account's login fails in the database.
        QVERIFY(!db->UpdateUser(QStringLiteral("Lee"), QStringLiteral("admin"), QStringLiteral("secret9"), lee.userid, 0));

        QVERIFY(db->DeleteUser(lee.userid));
        QVERIFY(!db->IsUserExist(QStringLiteral("lee2")));
        // A deleted account reads back with id -1.
        QCOMPARE(db->ReturnUser(lee.userid).userid, -1);
    }

    void clients()
    {
        auto db = open();
        int newId = -7;
        clientStruct nameless;
        // A default clientStruct is refused and newId keeps its sentinel -7, so nothing is
        // written.
        QVERIFY(!db->AddClient(nameless, newId));
        QCOMPARE(newId, -7);
        QCOMPARE(column(dbPath, QStringLiteral("SELECT count(*) FROM client")).value(0).toInt(), 0);

        nameless.userid = 2;
        // Once the owner is set, an empty name is accepted.
        QVERIFY(db->AddClient(nameless, newId));
        QCOMPARE(newId, 1);

        // Quotes, markup and SQL fragments must be stored and read back exactly as given.
        const QString tricky = QStringLiteral("O'Brien \"Bob\" <i>x</i>; DROP TABLE client;--");
        clientStruct full = client(2, tricky, QStringLiteral("000002"));
        full.birthday = QStringLiteral("29/02/1980");
        full.address = QStringLiteral("Line 1\nLine 2");
        full.creationdate = QStringLiteral("13/12/2026");
        QVERIFY(db->AddClient(full, newId));
        QCOMPARE(newId, 2);
        // Account 3 may reuse reference 000002, since references are unique per account.
        QVERIFY(db->AddClient(client(3, QStringLiteral("Other practitioner"), QStringLiteral("000002")), newId));

        int last = 0;
        QList<clientStruct> list = db->ClientList(2, last);
        // Account 2 owns ids 1 and 2, listed in that order, so list[1] is the tricky client.
        QCOMPARE(list.size(), 2);
        QCOMPARE(last, 2);
        QCOMPARE(list[1].name, tricky);
        QCOMPARE(list[1].address, QStringLiteral("Line 1\nLine 2"));
        QCOMPARE(list[1].birthday, QStringLiteral("29/02/1980"));

        int untouched = 41;
        // For an account with no clients, last keeps its value of 41.
        QVERIFY(db->ClientList(99, untouched).isEmpty());
        QCOMPARE(untouched, 41);

        // References are unique per account only, and a client never clashes with itself.
        QVERIFY(db->IsClientReferenctExit(2, -1, QStringLiteral("000002")));
        QVERIFY(!db->IsClientReferenctExit(2, 2, QStringLiteral("000002")));
        QVERIFY(!db->IsClientReferenctExit(4, -1, QStringLiteral("000002")));

        // Updates never touch the owner or the creation date.
        clientStruct changed = list[1];
        changed.name = QStringLiteral("Renamed");
        changed.userid = 3;
        changed.creationdate = QStringLiteral("01/01/2000");
        QVERIFY(db->UpdateClient(changed));
        // The renamed client is still listed under account 2, so the owner change was ignored.
        list = db->ClientList(2, last);
        QCOMPARE(list[1].name, QStringLiteral("Renamed"));
        QCOMPARE(list[1].creationdate, QStringLiteral("13/12/2026"));

        QVERIFY(db->DeleteClient(2));
        QCOMPARE(db->ClientList(2, last).size(), 1);
        // Ids are never reused.
        QVERIFY(db->AddClient(client(2, QStringLiteral("New"), QStringLiteral("000005")), newId));
        // Ids 1 to 3 were used and 2 deleted; AUTOINCREMENT hands out 4 rather than reusing 2.
        QCOMPARE(newId, 4);
    }

    void systemLogo()
    {
        auto db = open();
        QCOMPARE(db->ReturnSystemLogo(), QString());
        QVERIFY(db->UpdateSystemLogo(QStringLiteral("practice.png")));
        QCOMPARE(db->ReturnSystemLogo(), QStringLiteral("practice.png"));
        // Clearing with an empty string reads back as empty.
        QVERIFY(db->UpdateSystemLogo(QString()));
        QCOMPARE(db->ReturnSystemLogo(), QString());
    }

    void sealMaterialComesFromSettings()
    {
        // Both settings are written before the first open, so the built-in accounts are created
        // with them.
        TestHome::setSetting(QStringLiteral("Accounts/initialPassword"), QStringLiteral("first-day"));
        TestHome::setSetting(QStringLiteral("Security/keyPhrase"), QStringLiteral("another key"));
        auto db = open();
        userStruct user;
        QVERIFY(!db->UserLogin(user, QStringLiteral("admin"), QStringLiteral("482604")));
        QVERIFY(db->UserLogin(user, QStringLiteral("admin"), QStringLiteral("first-day")));
        // The stored value must differ from the seal of the built-in initial password.
        QVERIFY(user.password.toHex() != QByteArray("351c011ba1e3dc222493a6ad4caa4850"));
    }

    // A practice from before passwords were hashed: the accounts carry the AES seals.
    void sealedPasswordsStillLogInAndAreReplacedByHashes()
    {
        // The first open creates the accounts; then a separate connection overwrites every
        // password with the old seal.
        open().reset();
        const QByteArray seal = QByteArray::fromHex("351c011ba1e3dc222493a6ad4caa4850"); // seal of "482604"
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
            db.setDatabaseName(dbPath);
            QVERIFY(db.open());
            QSqlQuery q(db);
            q.prepare(QStringLiteral("UPDATE user SET password = :seal"));
            q.bindValue(QStringLiteral(":seal"), seal);
            QVERIFY(q.exec());
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("old"));
        auto db = open();
        // sealPassword must still reproduce the old seal exactly, or old accounts could not log
        // in.
        QCOMPARE(db->sealPassword(QStringLiteral("482604")), seal);

        userStruct user;
        // A wrong password must fail and leave the seal in place.
        QVERIFY(!db->UserLogin(user, QStringLiteral("default"), QStringLiteral("482605")));
        QCOMPARE(column(dbPath, QStringLiteral("SELECT password FROM user WHERE userid = 2")).value(0).toByteArray(), seal);

        QVERIFY(db->UserLogin(user, QStringLiteral("default"), QStringLiteral("482604")));
        QCOMPARE(user.userid, 2);
        const QByteArray stored = column(dbPath, QStringLiteral("SELECT password FROM user WHERE userid = 2")).value(0).toByteArray();
        QVERIFY2(stored.startsWith("$argon2id$"), stored.constData());
        // A successful login replaces the seal with a hash, and the returned account carries the
        // new stored value.
        QCOMPARE(user.password, stored);
        // The other account keeps its seal until it logs in itself.
        QCOMPARE(column(dbPath, QStringLiteral("SELECT password FROM user WHERE userid = 1")).value(0).toByteArray(), seal);
        // After the upgrade, the right password still works and a wrong one still fails.
        QVERIFY(db->UserLogin(user, QStringLiteral("default"), QStringLiteral("482604")));
        QVERIFY(!db->UserLogin(user, QStringLiteral("default"), QStringLiteral("482605")));
        QVERIFY(db->UserLogin(user, QStringLiteral("admin"), QStringLiteral("482604")));
        // Once both accounts have logged in, no seal remains.
        QCOMPARE(column(dbPath, QStringLiteral("SELECT count(*) FROM user WHERE password = X'351c011ba1e3dc222493a6ad4caa4850'"))
                     .value(0)
                     .toInt(),
                 0);
    }

    void samePasswordTwiceStoresTwoValues()
    {
        auto db = open();
        QVERIFY(db->AddUser(QStringLiteral("Ann"), QStringLiteral("ann"), QStringLiteral("common1"), 0));
        QVERIFY(db->AddUser(QStringLiteral("Bo"), QStringLiteral("bo"), QStringLiteral("common1"), 0));
        const QVariantList stored = column(dbPath, QStringLiteral("SELECT password FROM user WHERE login IN ('ann', 'bo')"));
        QCOMPARE(stored.size(), 2);
        // Per-account salts make the same password store two different values.
        QVERIFY(stored[0].toByteArray() != stored[1].toByteArray());
        userStruct user;
        QVERIFY(db->UserLogin(user, QStringLiteral("ann"), QStringLiteral("common1")));
        QVERIFY(db->UserLogin(user, QStringLiteral("bo"), QStringLiteral("common1")));
        // Updating to the same password again gives a new value too.
        QVERIFY(db->UpdateUser(QStringLiteral("Bo"), QStringLiteral("bo"), QStringLiteral("common1"), user.userid, 0));
        QVERIFY(column(dbPath, QStringLiteral("SELECT password FROM user WHERE login = 'bo'")).value(0).toByteArray()
                != stored[1].toByteArray());
    }

    void passwordsWithALoneSurrogateAreRefused()
    {
        auto db = open();
        // broken ends in a lone high surrogate and other in a lone low surrogate; both are invalid
        // UTF-16.
        const QString broken = QStringLiteral("secret") + QChar(0xD800);
        const QString other = QStringLiteral("secret") + QChar(0xDC00);
        // Refusing broken leaves no account behind.
        QVERIFY(!db->AddUser(QStringLiteral("Cy"), QStringLiteral("cy"), broken, 0));
        QVERIFY(!db->IsUserExist(QStringLiteral("cy")));
        QVERIFY(db->AddUser(QStringLiteral("Cy"), QStringLiteral("cy"), QStringLiteral("secret1"), 0));
        userStruct user;
        QVERIFY(db->UserLogin(user, QStringLiteral("cy"), QStringLiteral("secret1")));
        QVERIFY(!db->UpdateUser(QStringLiteral("Cy"), QStringLiteral("cy"), broken, user.userid, 0));
        QVERIFY(!db->UserLogin(user, QStringLiteral("cy"), broken));
        // A different invalid password must not be taken for the refused one either.
        QVERIFY(!db->UserLogin(user, QStringLiteral("cy"), other));
        QVERIFY(db->UserLogin(user, QStringLiteral("cy"), QStringLiteral("secret1")));
    }

    void unopenedDatabaseFailsQuietly()
    {
        DbManager db;
        // The folder does not exist, so opening fails.
        db.SetUserDB(home->home() + QStringLiteral("/missing/folder/data.db"), QStringLiteral("UserDatabase"));
        QVERIFY(!db.isUserDbOpen());
        // Each call then returns an empty result or false instead of touching the database.
        QVERIFY(db.UserList().isEmpty());
        userStruct user;
        QVERIFY(!db.UserLogin(user, QStringLiteral("admin"), QStringLiteral("482604")));
        QCOMPARE(db.ReturnSystemLogo(), QString());
        int id = 0;
        QVERIFY(!db.AddClient(client(2, QStringLiteral("x"), QStringLiteral("1")), id));
    }
};

// QTEST_GUILESS_MAIN supplies main with a QCoreApplication, and the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestDbManager)
#include "tst_dbmanager.moc"
