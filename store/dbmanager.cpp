/*
 * Holds the program's two SQLite connections by name. The first is the practice database, which is
 * created and migrated on open and through which users, clients and the logo path are read and
 * written. The second is the knowledge base, opened read-only and read for symptom tables and
 * single values. Passwords are stored as PasswordHash salted hashes; a password in the older
 * sealed form, AES-encrypted with a key and vector taken from settings, is still accepted at login
 * and then replaced by a hash. Write methods go through run(), which sets lastFailure, and
 * SetUserDB and SetSystemDB must come before any read or write on their connection.
 */
#include "dbmanager.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <future>

#include "appsettings.h"
#include "passwordhash.h"
#include "practiceschema.h"
#include "qaesencryption.h"

namespace {

// The pass phrases and the first-run password are settings so a practice can change them; the
// defaults keep seals byte-identical with every other installation.
const char *const defaultKeyPhrase = "plumorchard";
const char *const defaultVectorPhrase = "Q7RW3";
const char *const defaultInitialPassword = "482604";

// The "QObject" context matches the QT_TRANSLATE_NOOP entries in initUser, so both sides find the
// same translations of the built-in names.
QString trObject(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

// Each column is found by name on every call; a missing column gives index -1, whose value is
// invalid and reads as 0 or empty.
userStruct readUser(const QSqlQuery &query)
{
    const QSqlRecord record = query.record();
    userStruct user;
    user.userid = query.value(record.indexOf(QStringLiteral("userid"))).toInt();
    user.admin = query.value(record.indexOf(QStringLiteral("admin"))).toInt();
    user.name = query.value(record.indexOf(QStringLiteral("name"))).toString();
    user.login = query.value(record.indexOf(QStringLiteral("login"))).toString();
    user.password = query.value(record.indexOf(QStringLiteral("password"))).toByteArray();
    return user;
}

// Column positions of a `client` row, located by name once per result: the migrated column
// `clientreference` may sit anywhere.
struct ClientColumns
{
    // Built once from the result's record, so one name lookup serves every row; only
    // clientreference is tested for absence, and read() leaves it empty when a database not yet
    // migrated lacks it.
    explicit ClientColumns(const QSqlRecord &r)
        : clientid(r.indexOf(QStringLiteral("clientid"))), userid(r.indexOf(QStringLiteral("userid"))),
          name(r.indexOf(QStringLiteral("name"))), gender(r.indexOf(QStringLiteral("gender"))),
          birthday(r.indexOf(QStringLiteral("birthday"))), address(r.indexOf(QStringLiteral("address"))),
          phone(r.indexOf(QStringLiteral("phone"))), mobile(r.indexOf(QStringLiteral("mobile"))),
          email(r.indexOf(QStringLiteral("email"))), photopath(r.indexOf(QStringLiteral("photopath"))),
          creationdate(r.indexOf(QStringLiteral("creationdate"))),
          clientreference(r.indexOf(QStringLiteral("clientreference")))
    {
    }
    clientStruct read(const QSqlQuery &q) const
    {
        clientStruct c;
        c.clientid = q.value(clientid).toInt();
        c.userid = q.value(userid).toInt();
        c.name = q.value(name).toString();
        c.gender = q.value(gender).toInt();
        c.birthday = q.value(birthday).toString();
        c.address = q.value(address).toString();
        c.phone = q.value(phone).toString();
        c.mobile = q.value(mobile).toString();
        c.email = q.value(email).toString();
        c.photopath = q.value(photopath).toString();
        c.creationdate = q.value(creationdate).toString();
        c.clientreference = clientreference < 0 ? QString() : q.value(clientreference).toString();
        return c;
    }
    int clientid, userid, name, gender, birthday, address, phone, mobile, email, photopath, creationdate,
        clientreference;
};

// The details an insert and an update of a client both write.
void bindClientDetails(QSqlQuery &query, const clientStruct &client)
{
    query.bindValue(QStringLiteral(":name"), client.name);
    query.bindValue(QStringLiteral(":gender"), client.gender);
    query.bindValue(QStringLiteral(":birthday"), client.birthday);
    query.bindValue(QStringLiteral(":address"), client.address);
    query.bindValue(QStringLiteral(":phone"), client.phone);
    query.bindValue(QStringLiteral(":mobile"), client.mobile);
    query.bindValue(QStringLiteral(":email"), client.email);
    query.bindValue(QStringLiteral(":photopath"), client.photopath);
    query.bindValue(QStringLiteral(":clientreference"), client.clientreference);
}

// Returns quietly for an empty or unknown name, so the destructor may call it for a connection
// that was never set. The inner scope drops the last handle before removeDatabase.
void closeConnection(const QString &name)
{
    if (name.isEmpty() || !QSqlDatabase::contains(name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

// The key is the SHA-256 of the key phrase, 32 bytes as AES-256 needs; the vector is the MD5 of
// the vector phrase, 16 bytes, one AES block. Both phrases come from the settings file, so
// changing either changes what sealPassword produces, and older sealed passwords no longer match
// at login.
DbManager::DbManager() : encryption(new QAESEncryption(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::ISO))
{
    const QString keyPhrase = AppSettings::value(QStringLiteral("Security/keyPhrase"), QString::fromLatin1(defaultKeyPhrase)).toString();
    const QString vectorPhrase = AppSettings::value(QStringLiteral("Security/vectorPhrase"), QString::fromLatin1(defaultVectorPhrase)).toString();
    initialPassword = AppSettings::value(QStringLiteral("Accounts/initialPassword"), QString::fromLatin1(defaultInitialPassword)).toString();
    key = QCryptographicHash::hash(keyPhrase.toLocal8Bit(), QCryptographicHash::Sha256);
    iv = QCryptographicHash::hash(vectorPhrase.toLocal8Bit(), QCryptographicHash::Md5);
}

DbManager::~DbManager()
{
    closeConnection(userDbName);
    closeConnection(systemDbName);
    delete encryption;
}

// UserLogin compares this result byte for byte with a stored value that is not a hash.
QByteArray DbManager::sealPassword(const QString &password) const
{
    return encryption->encode(password.toLocal8Bit(), key, iv);
}

// While the practice database is not open, every failure gets this one sentence in place of the
// driver's text.
QString DbManager::failureText(const QSqlError &error) const
{
    if (!isUserDbOpen())
        return QCoreApplication::translate("DbManager", "The practice database is not open.");
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

// lastFailure is cleared on success, so after a successful run it holds nothing.
bool DbManager::run(QSqlQuery &query)
{
    if (query.exec()) {
        lastFailure.clear();
        return true;
    }
    lastFailure = failureText(query.lastError());
    return false;
}

// An empty result signals failure with lastFailure set: either the password is badly formed, or
// PasswordHash::hash returned nothing, which the message treats as lack of memory.
QByteArray DbManager::hashForStoring(const QString &password)
{
    if (!PasswordHash::isWellFormed(password)) {
        lastFailure = QCoreApplication::translate("DbManager", "The password holds a character that cannot be stored.");
        return {};
    }
    const QByteArray hashed = PasswordHash::hash(password);
    if (hashed.isEmpty())
        lastFailure = QCoreApplication::translate("DbManager", "There is not enough memory to protect the password.");
    return hashed;
}

// The name is recorded before opening, so the is-open and error methods look at this connection
// even when opening fails; then no table is created or migrated. Each init step creates or adds
// only what is missing.
void DbManager::SetUserDB(const QString &path, const QString &connectionName)
{
    userDbName = connectionName;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(path);
    if (!db.open())
        return;
    initUser();
    initClient();
    initReport();
    initSystemLogo();
}

// systemTables is read once here, and Location checks table names against it; when opening fails
// it is not filled.
void DbManager::SetSystemDB(const QString &path, const QString &connectionName)
{
    systemDbName = connectionName;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(path);
    // Nothing in the program writes to the knowledge base.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (db.open())
        systemTables = db.tables(QSql::Tables);
}

bool DbManager::isUserDbOpen() const
{
    // QSqlDatabase::database with its default open argument tries to open a closed connection
    // first, so this check can reopen it.
    return !userDbName.isEmpty() && QSqlDatabase::database(userDbName).isOpen();
}

bool DbManager::isSystemDbOpen() const
{
    return !systemDbName.isEmpty() && QSqlDatabase::database(systemDbName).isOpen();
}

QSqlError DbManager::lastUserDbError() const
{
    // open=false, so reading the error does not start an open that would replace it.
    return QSqlDatabase::database(userDbName, false).lastError();
}

QSqlError DbManager::lastSystemDbError() const
{
    return QSqlDatabase::database(systemDbName, false).lastError();
}

bool DbManager::tableExists(const QString &connectionName, const QString &table) const
{
    // Exact, case-sensitive match against the table names SQLite lists.
    return QSqlDatabase::database(connectionName).tables(QSql::Tables).contains(table, Qt::CaseSensitive);
}

bool DbManager::isColumnExist(QSqlQuery &query, const QString &table, const QString &column)
{
    if (!query.exec(QStringLiteral("PRAGMA table_info(") + table + QStringLiteral(")")))
        return false;
    const int nameColumn = query.record().indexOf(QStringLiteral("name"));
    const QString wanted = column.toLower();
    while (query.next()) {
        if (query.value(nameColumn).toString().toLower() == wanted)
            return true;
    }
    return false;
}

void DbManager::initUser()
{
    QSqlDatabase db = QSqlDatabase::database(userDbName);
    // No user table means the first start on this database. Both built-in accounts get the
    // interface language's name and login and the initialPassword from the settings.
    if (!tableExists(userDbName, QStringLiteral("user"))) {
        userStruct admin;
        admin.admin = 1;
        admin.name = trObject("Administrator");
        admin.login = trObject("admin");
        userStruct standard;
        standard.admin = 0;
        standard.name = trObject("Default User");
        standard.login = trObject("default");
        // Hashed one by one: each account gets a salt of its own, even with the same password. The
        // two hashes run side by side, so the first start waits for one, not two, and both are
        // made before the database is locked for writing.
        std::future<QByteArray> secondHash = std::async(std::launch::async, PasswordHash::hash, initialPassword);
        admin.password = PasswordHash::hash(initialPassword);
        standard.password = secondHash.get();
        // If either hash failed, nothing has been written and the table does not exist, so the
        // next start tries again.
        if (admin.password.isEmpty() || standard.password.isEmpty())
            return;

        // The table and its two accounts appear together or not at all: a first start stopped
        // between them would leave a practice nobody can log in to, and a second copy started at
        // the same moment must not see the table before its accounts.
        db.transaction();
        QSqlQuery query(db);
        if (!query.exec(PracticeSchema::userTable())) {
            db.rollback();
            return;
        }
        if (!AddUser(admin) || !AddUser(standard) || !db.commit()) {
            db.rollback();
            return;
        }
        // The logins as created in this language are recorded, so later starts still recognise the
        // built-in accounts after the language, and with it the translation, has changed.
        AppSettings::setValue(QStringLiteral("Language/admin"), admin.login);
        AppSettings::setValue(QStringLiteral("Language/default"), standard.login);
        return;
    }

    // Built-in accounts follow the interface language as long as the practice kept their logins.
    struct BuiltIn
    {
        int userid;
        const char *settingKey;
        const char *name;
        const char *login;
    };
    // Ids 1 and 2 are the accounts this method treats as built in.
    const BuiltIn builtIns[] = {
        {1, "Language/admin", QT_TRANSLATE_NOOP("QObject", "Administrator"), QT_TRANSLATE_NOOP("QObject", "admin")},
        {2, "Language/default", QT_TRANSLATE_NOOP("QObject", "Default User"), QT_TRANSLATE_NOOP("QObject", "default")},
    };
    for (const BuiltIn &builtIn : builtIns) {
        const QString settingKey = QString::fromLatin1(builtIn.settingKey);
        const QString recorded = AppSettings::value(settingKey).toString();
        userStruct user = ReturnUser(builtIn.userid);
        // An account counts as unchanged when its login is the one last recorded or the
        // untranslated source login. Example: the account still has the previous language's word
        // for admin, which is also recorded; after a language switch its name and login become the
        // new words and the setting is rewritten, so the next switch recognises it again.
        if (user.login == recorded || user.login == QLatin1String(builtIn.login)) {
            const QString name = trObject(builtIn.name);
            const QString login = trObject(builtIn.login);
            // Most starts change nothing; skipping the no-op writes keeps start-up free of disk syncs.
            if (user.name != name || user.login != login) {
                user.name = name;
                user.login = login;
                // ReturnUser's password is written back as read, so the stored hash stays.
                UpdateUser(user);
            }
            if (recorded != login)
                AppSettings::setValue(settingKey, login);
        }
    }
}

void DbManager::initClient()
{
    QSqlQuery query(QSqlDatabase::database(userDbName));
    // A new table is made whole from the schema; the column migration below applies only to tables
    // that already exist.
    if (!tableExists(userDbName, QStringLiteral("client"))) {
        query.exec(PracticeSchema::clientTable());
        return;
    }
    // Databases made before clientreference get the column here; existing rows hold NULL, which
    // ClientColumns::read turns into an empty string.
    if (!isColumnExist(query, QStringLiteral("client"), QStringLiteral("clientreference"))) {
        QSqlQuery alter(QSqlDatabase::database(userDbName));
        alter.exec(QStringLiteral("ALTER TABLE client ADD COLUMN clientreference TEXT"));
    }
}

void DbManager::initReport()
{
    if (tableExists(userDbName, QStringLiteral("report")))
        return;
    QSqlQuery query(QSqlDatabase::database(userDbName));
    query.exec(PracticeSchema::reportTable());
}

void DbManager::initSystemLogo()
{
    // One row with no logo is inserted when the table is made, because UpdateSystemLogo only
    // updates and would otherwise change nothing.
    if (tableExists(userDbName, QStringLiteral("system")))
        return;
    const QSqlDatabase db = QSqlDatabase::database(userDbName);
    QSqlQuery query(db);
    if (!query.exec(PracticeSchema::systemTable()))
        return;
    QSqlQuery insert(db);
    insert.exec(QStringLiteral("INSERT INTO system(logopath) values(NULL)"));
}

// user.password is stored as given, so it must already be a hash; initUser and the string overload
// make it one.
bool DbManager::AddUser(const userStruct &user)
{
    QSqlQuery query(QSqlDatabase::database(userDbName));
    query.prepare(QStringLiteral("INSERT INTO user(admin, name, login, password) values(:admin, :name, :login, :password)"));
    query.bindValue(QStringLiteral(":admin"), user.admin);
    query.bindValue(QStringLiteral(":name"), user.name);
    query.bindValue(QStringLiteral(":login"), user.login);
    query.bindValue(QStringLiteral(":password"), user.password);
    return run(query);
}

// Hashes first; when that fails it returns false with lastFailure set, and nothing is inserted.
bool DbManager::AddUser(const QString &name, const QString &login, const QString &password, int admin)
{
    userStruct user;
    user.admin = admin;
    user.name = name;
    user.login = login;
    user.password = hashForStoring(password);
    if (user.password.isEmpty())
        return false;
    return AddUser(user);
}

// Returns true even when no row has this userid, since run reports only whether the statement ran.
bool DbManager::UpdateUser(const userStruct &user)
{
    QSqlQuery query(QSqlDatabase::database(userDbName));
    query.prepare(QStringLiteral("UPDATE user set name = :name, login = :login, passWord = :password WHERE userid = :userid"));
    query.bindValue(QStringLiteral(":name"), user.name);
    query.bindValue(QStringLiteral(":login"), user.login);
    query.bindValue(QStringLiteral(":password"), user.password);
    query.bindValue(QStringLiteral(":userid"), user.userid);
    return run(query);
}

// Each call hashes again with a new salt, so even an unchanged password is stored as different
// bytes.
bool DbManager::UpdateUser(const QString &name, const QString &login, const QString &password, int userid, int admin)
{
    userStruct user;
    user.userid = userid;
    user.admin = admin;
    user.name = name;
    user.login = login;
    user.password = hashForStoring(password);
    if (user.password.isEmpty())
        return false;
    return UpdateUser(user);
}

// True also when no row had this id.
bool DbManager::DeleteUser(int userid)
{
    QSqlQuery query(QSqlDatabase::database(userDbName));
    query.prepare(QStringLiteral("DELETE FROM user WHERE userid = :userid"));
    query.bindValue(QStringLiteral(":userid"), userid);
    return run(query);
}

// True when at least one row has exactly this login; a failed statement also gives false.
bool DbManager::IsUserExist(const QString &login)
{
    QSqlQuery query(QSqlDatabase::database(userDbName));
    query.prepare(QStringLiteral("SELECT * FROM user WHERE login = :login"));
    query.bindValue(QStringLiteral(":login"), login);
    return query.exec() && query.next();
}

// An empty userStruct when no row has this id or the statement fails.
userStruct DbManager::ReturnUser(int userid)
{
    QSqlQuery query(QSqlDatabase::database(userDbName));
    query.prepare(QStringLiteral("SELECT * FROM user WHERE userid = :userid"));
    query.bindValue(QStringLiteral(":userid"), userid);
    if (query.exec() && query.next())
        return readUser(query);
    return {};
}

bool DbManager::UserLogin(userStruct &user, const QString &login, const QString &password)
{
    // The account is found by its login and the password checked here: a salted hash cannot be
    // compared inside the statement.
    QSqlQuery query(QSqlDatabase::database(userDbName));
    query.prepare(QStringLiteral("SELECT * FROM user WHERE login = :login"));
    query.bindValue(QStringLiteral(":login"), login);
    if (!query.exec())
        return false;
    if (query.next()) {
        userStruct found = readUser(query);
        // The read is ended before replaceSealedPassword writes to the same table on this
        // connection.
        query.finish();
        // A stored value in the hash format is checked only as a hash; any other value is taken to
        // be the older sealed form.
        if (PasswordHash::isHash(found.password)) {
            if (PasswordHash::verify(found.password, password)) {
                user = found;
                return true;
            }
        } else if (PasswordHash::isWellFormed(password)
                   && PasswordHash::equalBytes(found.password, sealPassword(password))) {
            // A password sealed by an older version: it is right, so its hash can now be made, and
            // the sealed form, which anyone with the program can open, leaves the database.
            replaceSealedPassword(found, password);
            user = found;
            return true;
        }
    }
    // Every failed login, whether the login is unknown or the password wrong, ends here and clears
    // `user`, so no record from an earlier call remains in it.
    user = userStruct();
    return false;
}

// If hashing fails, the login still succeeds and the sealed value stays until a later login.
// user.password changes only when exactly one row was rewritten, so the caller's copy matches what
// is stored.
void DbManager::replaceSealedPassword(userStruct &user, const QString &password)
{
    const QByteArray hashed = PasswordHash::hash(password);
    if (hashed.isEmpty())
        return;
    QSqlQuery query(QSqlDatabase::database(userDbName));
    // Only the value that was checked is replaced: a password changed meanwhile stays.
    query.prepare(QStringLiteral("UPDATE user set password = :password WHERE userid = :userid AND password = :sealed"));
    query.bindValue(QStringLiteral(":password"), hashed);
    query.bindValue(QStringLiteral(":userid"), user.userid);
    query.bindValue(QStringLiteral(":sealed"), user.password);
    if (query.exec() && query.numRowsAffected() == 1)
        user.password = hashed;
}

// All accounts, in the order SQLite returns them; empty also when the statement fails.
QList<userStruct> DbManager::UserList()
{
    QList<userStruct> users;
    QSqlQuery query(QSqlDatabase::database(userDbName));
    query.prepare(QStringLiteral("SELECT * FROM user"));
    if (!query.exec())
        return users;
    while (query.next())
        users.append(readUser(query));
    return users;
}

bool DbManager::AddClient(const clientStruct &client, int &newId)
{
    // Refused before any SQL only when the name is empty and the account is also -1, the
    // clientStruct default.
    if (client.name.isEmpty() && client.userid == -1) {
        lastFailure = QCoreApplication::translate("DbManager", "A client needs a name or an account.");
        return false;
    }
    const QSqlDatabase db = QSqlDatabase::database(userDbName);
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "INSERT INTO client(userid, name, gender, birthday, address, phone, mobile, email, photopath, creationdate, "
        "clientreference) values(:userid, :name, :gender, :birthday, :address, :phone, :mobile, :email, :photopath, "
        ":creationdate, :clientreference)"));
    query.bindValue(QStringLiteral(":userid"), client.userid);
    bindClientDetails(query, client);
    query.bindValue(QStringLiteral(":creationdate"), client.creationdate);
    if (!run(query))
        return false;
    // last_insert_rowid belongs to this connection, so it is the row just inserted; if it cannot
    // be read, newId is left as it was and true is still returned.
    QSqlQuery idQuery(db);
    if (idQuery.exec(QStringLiteral("SELECT last_insert_rowid()")) && idQuery.next())
        newId = idQuery.value(0).toInt();
    return true;
}

// Matches on clientid alone, whatever the account.
bool DbManager::UpdateClient(const clientStruct &client)
{
    QSqlQuery query(QSqlDatabase::database(userDbName));
    query.prepare(QStringLiteral(
        "UPDATE client set name = :name, gender = :gender, birthday = :birthday, address = :address, phone = :phone, "
        "mobile = :mobile, email = :email, photopath = :photopath, clientreference = :clientreference WHERE clientid = "
        ":clientid"));
    bindClientDetails(query, client);
    query.bindValue(QStringLiteral(":clientid"), client.clientid);
    return run(query);
}

bool DbManager::DeleteClient(int clientid)
{
    QSqlQuery query(QSqlDatabase::database(userDbName));
    query.prepare(QStringLiteral("DELETE FROM client WHERE clientid = :clientid"));
    query.bindValue(QStringLiteral(":clientid"), clientid);
    return run(query);
}

// The inner AddClient opens no transaction, so the row and what prepare does on this connection
// commit or roll back together. Example: prepare(57) returning false rolls the row back and
// empties lastFailure, which lets a caller tell its own refusal from a database failure that
// leaves text there. newId is written only after the commit.
bool DbManager::AddClient(const clientStruct &client, int &newId, const std::function<bool(int)> &prepare)
{
    QSqlDatabase db = QSqlDatabase::database(userDbName);
    if (!db.transaction()) {
        lastFailure = failureText(db.lastError());
        return false;
    }
    int id = -1;
    if (!AddClient(client, id)) {
        db.rollback();
        return false;
    }
    if (!prepare(id)) {
        db.rollback();
        lastFailure.clear();
        return false;
    }
    if (!db.commit()) {
        lastFailure = failureText(db.lastError());
        db.rollback();
        return false;
    }
    newId = id;
    return true;
}

// lastId ends as the clientid of the last row read, in SQLite's order since there is no ORDER BY,
// and is not touched when the account has no clients. Forward-only lets the driver drop rows
// already read.
QList<clientStruct> DbManager::ClientList(int userid, int &lastId)
{
    QList<clientStruct> clients;
    QSqlQuery query(QSqlDatabase::database(userDbName));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT * FROM client WHERE userid = :userid"));
    query.bindValue(QStringLiteral(":userid"), userid);
    if (!query.exec())
        return clients;
    const ClientColumns columns(query.record());
    while (query.next()) {
        clients.append(columns.read(query));
        lastId = clients.constLast().clientid;
    }
    return clients;
}

// The client `clientid` itself is excluded, so an edit that keeps its own reference is no clash;
// for a new client pass an id no row has, such as -1.
bool DbManager::IsClientReferenctExit(int userid, int clientid, const QString &reference)
{
    QSqlQuery query(QSqlDatabase::database(userDbName));
    query.prepare(QStringLiteral("SELECT * FROM client WHERE userid = :userid AND clientid != :clientid AND "
                                 "clientreference = :clientreference"));
    query.bindValue(QStringLiteral(":userid"), userid);
    query.bindValue(QStringLiteral(":clientid"), clientid);
    query.bindValue(QStringLiteral(":clientreference"), reference);
    return query.exec() && query.next();
}

// Empty both when the row is missing and when logopath is NULL.
QString DbManager::ReturnSystemLogo()
{
    QSqlQuery query(QSqlDatabase::database(userDbName));
    query.prepare(QStringLiteral("SELECT * FROM system WHERE systemid = 1"));
    if (!query.exec() || !query.next())
        return {};
    return query.value(query.record().indexOf(QStringLiteral("logopath"))).toString();
}

bool DbManager::UpdateSystemLogo(const QString &path)
{
    QSqlQuery query(QSqlDatabase::database(userDbName));
    query.prepare(QStringLiteral("UPDATE system set logopath = :logopath WHERE systemid = 1"));
    query.bindValue(QStringLiteral(":logopath"), path);
    return run(query);
}

symptomTableStruct DbManager::readSymptomTable(const QString &table, const QString &language)
{
    // `table` goes into the statement unbound, so only the fixed names from the three callers
    // below reach it; the language is bound.
    symptomTableStruct result;
    const QSqlDatabase db = QSqlDatabase::database(systemDbName);
    {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE Language = :Language"));
        query.bindValue(QStringLiteral(":Language"), language);
        if (!query.exec())
            return result;
        const QSqlRecord record = query.record();
        const int typeColumn = record.indexOf(QStringLiteral("Type"));
        const int itemColumn = record.indexOf(QStringLiteral("Item"));
        // The count stored in the file is believed only as far as the table has the columns of
        // its entries: a count of 2^31 in a damaged or planted knowledge base must not keep every
        // start busy for ever.
        int entries = 0;
        // Counts Symptom1, Symptom2 and so on while each column exists, stopping at the first gap.
        // Example: columns Symptom1 to Symptom3 with a stored Item of 2147483647 give item 3; a
        // negative Item gives 0.
        while (record.indexOf(QStringLiteral("Symptom%1").arg(entries + 1)) >= 0)
            ++entries;
        // Only the first row for the language is read; with none, type stays empty and item 0, so
        // no entries are read.
        if (query.next()) {
            result.type = query.value(typeColumn).toString();
            result.item = qBound(0, query.value(itemColumn).toInt(), entries);
        }
    }
    // One statement per entry; an entry whose statement fails or returns no row is skipped, so
    // symptoms can hold fewer than item entries.
    for (int i = 1; i <= result.item; ++i) {
        const QString columns = QStringLiteral("Symptom%1, SymptomDiscription%1, ImageList%1").arg(i);
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + table
                      + QStringLiteral(" WHERE Language = :Language"));
        query.bindValue(QStringLiteral(":Language"), language);
        if (!query.exec())
            continue;
        const QSqlRecord record = query.record();
        const int symptomColumn = record.indexOf(QStringLiteral("Symptom%1").arg(i));
        const int descriptionColumn = record.indexOf(QStringLiteral("SymptomDiscription%1").arg(i));
        const int imagesColumn = record.indexOf(QStringLiteral("ImageList%1").arg(i));
        if (!query.next())
            continue;
        symptomStruct entry;
        entry.symptom = query.value(symptomColumn).toString();
        entry.description = query.value(descriptionColumn).toString();
        // Split on '|' keeping empty parts: an empty ImageList gives one empty string, and "a||b"
        // gives three entries.
        entry.images = query.value(imagesColumn).toString().split(QLatin1Char('|'), Qt::KeepEmptyParts, Qt::CaseSensitive);
        result.symptoms.append(entry);
    }
    return result;
}

symptomTableStruct DbManager::ReturnSymptomGood(const QString &language)
{
    return readSymptomTable(QStringLiteral("good"), language);
}

symptomTableStruct DbManager::ReturnSymptomSix(const QString &language)
{
    return readSymptomTable(QStringLiteral("six"), language);
}

symptomTableStruct DbManager::ReturnSymptomTwelve(const QString &language)
{
    return readSymptomTable(QStringLiteral("twelve"), language);
}

QString DbManager::Location(const QString &table, const QString &column, const QString &language)
{
    // Table and column are written into the statement, so both must be names we know to be safe:
    // the table one of the knowledge base's own, the column a plain identifier.
    static const QRegularExpression plainIdentifier(QStringLiteral("^[A-Za-z][A-Za-z0-9]*$"));
    // Only letters and digits, starting with a letter, so the column name can be written into the
    // statement.
    if (!plainIdentifier.match(column).hasMatch())
        return {};
    // systemTables holds the names read when the knowledge base was opened; when it is empty, as
    // after a failed open, every table is refused.
    if (!systemTables.contains(table, Qt::CaseSensitive))
        return {};
    QSqlQuery query(QSqlDatabase::database(systemDbName));
    query.prepare(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table
                  + QStringLiteral(" WHERE Language = :Language"));
    query.bindValue(QStringLiteral(":Language"), language);
    // Only the first row for the language is used.
    if (!query.exec() || !query.next())
        return {};
    const QSqlRecord record = query.record();
    // The value is found by comparing field names without regard to case, so a column written in
    // other case still matches.
    for (int i = 0; i < record.count(); ++i) {
        if (record.fieldName(i).compare(column, Qt::CaseInsensitive) == 0)
            return query.value(i).toString();
    }
    return {};
}
