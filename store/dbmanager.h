#pragma once

#include <QByteArray>
#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <functional>

#include "clientstruct.h"
#include "symptomstruct.h"
#include "userstruct.h"

class QAESEncryption;
class QSqlQuery;

// The practice database (accounts, clients, system settings) and the read-only knowledge base,
// each reached through a named connection. Failures are reported by results, never by messages.
class DbManager
{
public:
    DbManager();
    ~DbManager();
    DbManager(const DbManager &) = delete;
    DbManager &operator=(const DbManager &) = delete;

    void SetUserDB(const QString &path, const QString &connectionName);
    void SetSystemDB(const QString &path, const QString &connectionName);
    bool isUserDbOpen() const;
    bool isSystemDbOpen() const;
    QSqlError lastUserDbError() const;
    QSqlError lastSystemDbError() const;

    // Accounts
    bool AddUser(const userStruct &user);
    bool AddUser(const QString &name, const QString &login, const QString &password, int admin);
    bool UpdateUser(const userStruct &user);
    bool UpdateUser(const QString &name, const QString &login, const QString &password, int userid, int admin);
    bool DeleteUser(int userid);
    bool IsUserExist(const QString &login);
    userStruct ReturnUser(int userid);
    bool UserLogin(userStruct &user, const QString &login, const QString &password);
    QList<userStruct> UserList();

    // Clients
    bool AddClient(const clientStruct &client, int &newId);
    // The same, with `prepare(id)` run before the new row is made lasting (the client's folder is
    // made there): when it returns false, or the row cannot be made lasting, nothing is stored and
    // the id is given out again.
    bool AddClient(const clientStruct &client, int &newId, const std::function<bool(int)> &prepare);
    bool UpdateClient(const clientStruct &client);
    bool DeleteClient(int clientid);
    QList<clientStruct> ClientList(int userid, int &lastId);
    bool IsClientReferenctExit(int userid, int clientid, const QString &reference);

    // System settings
    QString ReturnSystemLogo();
    bool UpdateSystemLogo(const QString &path);

    // Knowledge base
    symptomTableStruct ReturnSymptomGood(const QString &language);
    symptomTableStruct ReturnSymptomSix(const QString &language);
    symptomTableStruct ReturnSymptomTwelve(const QString &language);
    QString Location(const QString &table, const QString &column, const QString &language);

    // The seal of a password as older versions stored it in the `user` table. Passwords are now
    // stored as hashes (PasswordHash); a sealed one still logs in and is then replaced by its hash.
    QByteArray sealPassword(const QString &password) const;

    static bool isColumnExist(QSqlQuery &query, const QString &table, const QString &column);

    // Why the last change of the practice database failed (SQLite's words, or ours when the
    // database is not open or a password cannot be stored); empty after a change that worked.
    QString lastErrorText() const { return lastFailure; }

private:
    void initUser();
    void initClient();
    void initReport();
    void initSystemLogo();
    bool tableExists(const QString &connectionName, const QString &table) const;
    void replaceSealedPassword(userStruct &user, const QString &password);
    bool run(QSqlQuery &query);
    QString failureText(const QSqlError &error) const;
    QByteArray hashForStoring(const QString &password);
    symptomTableStruct readSymptomTable(const QString &table, const QString &language);

    QAESEncryption *encryption;
    QByteArray key;
    QByteArray iv;
    QString userDbName;
    QString systemDbName;
    QString initialPassword;
    // The knowledge base is read-only: its table list is read once, when it is opened.
    QStringList systemTables;
    QString lastFailure;
};
