/*
 * Opens a throwaway SQLite connection for each call, to check a file's integrity, copy a database
 * or read one column. check sorts open and query failures into Damaged or Unreadable by SQLite's
 * result code. copy writes to a temporary name, syncs that file to disk, runs check on it, and
 * only then hands it to FileStore::publishNewFile under the final name. OwnConnection ties each
 * connection to a scope, so every return path closes and removes it.
 */
#include "databasesnapshot.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <unistd.h>

#include "filestore.h"

namespace {

// A connection of its own for one check or copy, removed again when it goes out of scope. The
// name is unique per process, so checks on several threads never share a connection.
class OwnConnection
{
public:
    explicit OwnConnection(const QString &path)
    {
        // fetch_add gives each construction a distinct number even across threads; a repeated name
        // would make addDatabase replace a connection still in use.
        static std::atomic<int> counter{0};
        name = QStringLiteral("DatabaseSnapshot-%1").arg(counter.fetch_add(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        opened = db.open();
        if (!opened)
            openError = db.lastError();
    }
    ~OwnConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    OwnConnection(const OwnConnection &) = delete;
    OwnConnection &operator=(const OwnConnection &) = delete;

    // open=false, so asking for the handle never tries to reopen a connection that failed.
    QSqlDatabase database() const { return QSqlDatabase::database(name, false); }

    QString name;
    bool opened = false;
    QSqlError openError;
};

// SQLite's primary result codes that mean the file itself is bad.
bool meansDamage(const QSqlError &error)
{
    // Extended result codes carry the primary code in their low byte: an extended code of 267
    // masks to 11.
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == 11 /* SQLITE_CORRUPT */ || code == 26 /* SQLITE_NOTADB */;
}

QString sqliteWords(const QSqlError &error)
{
    // SQLite's own message when the driver has one, else Qt's text.
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

} // namespace

namespace DatabaseSnapshot {

Health check(const QString &path)
{
    Health health;
    const QFileInfo info(path);
    // Tested before any connection is made, since opening an absent path in SQLite creates an
    // empty file.
    if (!info.exists()) {
        health.state = Health::Missing;
        return health;
    }
    // A directory or other non-file exists but cannot be a database; it is reported as not
    // checkable rather than damaged.
    if (!info.isFile()) {
        health.state = Health::Unreadable;
        health.detail = QStringLiteral("not a plain file");
        return health;
    }
    OwnConnection connection(path);
    if (!connection.opened) {
        // A failure to open counts as damage only for the corrupt and not-a-database codes; locks
        // and permissions stay Unreadable.
        health.state = meansDamage(connection.openError) ? Health::Damaged : Health::Unreadable;
        health.detail = sqliteWords(connection.openError);
        return health;
    }
    QSqlQuery query(connection.database());
    if (!query.exec(QStringLiteral("PRAGMA integrity_check"))) {
        health.state = meansDamage(query.lastError()) ? Health::Damaged : Health::Unreadable;
        health.detail = sqliteWords(query.lastError());
        return health;
    }
    QStringList findings;
    while (query.next())
        findings << query.value(0).toString();
    // An error while stepping through the results, after exec succeeded, is sorted the same way.
    if (query.lastError().isValid()) {
        health.state = meansDamage(query.lastError()) ? Health::Damaged : Health::Unreadable;
        health.detail = sqliteWords(query.lastError());
        return health;
    }
    // A sound file yields exactly one row reading "ok"; anything else is a list of findings.
    if (findings == QStringList{QStringLiteral("ok")}) {
        health.state = Health::Sound;
        return health;
    }
    health.state = Health::Damaged;
    // The first findings say enough; a badly damaged file can list hundreds.
    health.detail = findings.mid(0, 5).join(QLatin1Char('\n'));
    return health;
}

bool copy(const QString &source, const QString &target, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // A missing source is reported before any temporary file is made, so nothing needs removing.
    if (!QFileInfo(source).isFile())
        return fail(QCoreApplication::translate("DatabaseSnapshot", "The database \"%1\" does not exist.").arg(source));
    // An existing target is refused up front, so no copy work is spent on a name that cannot be
    // used.
    if (QFileInfo::exists(target))
        return fail(QCoreApplication::translate("FileStore", "A file of that name already exists."));

    const QString temp = FileStore::temporaryNameFor(target);
    {
        OwnConnection connection(source);
        if (!connection.opened)
            return fail(sqliteWords(connection.openError));
        QSqlQuery query(connection.database());
        // VACUUM INTO takes an expression, so the temporary path is bound rather than quoted into
        // the text.
        query.prepare(QStringLiteral("VACUUM INTO :target"));
        query.bindValue(QStringLiteral(":target"), temp);
        if (!query.exec()) {
            const QString why = sqliteWords(query.lastError());
            // VACUUM INTO may have left a partial file; it is removed before reporting.
            QFile::remove(temp);
            return fail(why);
        }
    }

    // SQLite does not flush the file VACUUM INTO writes; a copy is only worth keeping once it is
    // on the disk.
    {
        QFile written(temp);
        // The file is opened only to get a descriptor for fsync; any failure to open or sync
        // discards the copy.
        if (!written.open(QIODevice::ReadWrite) || ::fsync(written.handle()) != 0) {
            const QString why = written.errorString();
            written.close();
            QFile::remove(temp);
            return fail(why);
        }
    }

    // The copy is checked under its temporary name, so a damaged copy never appears under the
    // snapshot name.
    const Health health = check(temp);
    if (health.state != Health::Sound) {
        QFile::remove(temp);
        return fail(QCoreApplication::translate("DatabaseSnapshot", "The copy failed its integrity check: %1")
                        .arg(health.detail));
    }
    // The copy is given its final name only here, after it passed the check; on failure
    // publishNewFile fills `error`.
    return FileStore::publishNewFile(temp, target, error);
}

QVariantList firstColumn(const QString &path, const QString &sql, bool *ok)
{
    // Set false first, so every early return leaves it false.
    if (ok)
        *ok = false;
    if (!QFileInfo(path).isFile())
        return {};
    OwnConnection connection(path);
    if (!connection.opened)
        return {};
    QSqlQuery query(connection.database());
    if (!query.exec(sql))
        return {};
    QVariantList values;
    while (query.next())
        values << query.value(0);
    // True only when stepping ended without error; an empty list with `ok` true means the
    // statement returned no rows.
    if (ok)
        *ok = !query.lastError().isValid();
    return values;
}

} // namespace DatabaseSnapshot
