/*
 * Checks that a SQLite file holds exactly the program's four tables plus SQLite's own bookkeeping,
 * in four passes over sqlite_master. Every object found must be expected, and every expected table
 * must be present. No index may carry a statement of its own. Each table's stored statement must
 * equal one of its accepted forms once normalised() has evened out blanks and the final semicolon.
 * The four statement builders give the accepted forms, and the client table also accepts its form
 * without the last column.
 */
#include "practiceschema.h"

#include <QRegularExpression>
#include <QSet>
#include <QVariant>

#include "databasesnapshot.h"

namespace {

// SQLite keeps a statement's text as written, without the final semicolon; ALTER TABLE ADD
// COLUMN appends the new column to it. Runs of blanks are made one so the comparison does not
// depend on layout.
QString normalised(const QString &sql)
{
    // Static, so the pattern is compiled once; \s also matches tabs, so the tab after the id
    // column in clientTable() and a plain space compare equal.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString text = sql.trimmed();
    if (text.endsWith(QLatin1Char(';')))
        text.chop(1);
    // Example: "CREATE TABLE system(systemid\tINTEGER PRIMARY KEY AUTOINCREMENT UNIQUE, logopath
    // TEXT);" comes out as the same text with one space after systemid and no semicolon.
    return text.replace(blanks, QStringLiteral(" ")).trimmed();
}

} // namespace

namespace PracticeSchema {

QString userTable()
{
    return QStringLiteral("CREATE TABLE user(userid INTEGER PRIMARY KEY AUTOINCREMENT UNIQUE, admin INTEGER, "
                          "name TEXT, login TEXT UNIQUE, password BLOB);");
}

QString clientTable()
{
    return QStringLiteral("CREATE TABLE client(clientid\tINTEGER PRIMARY KEY AUTOINCREMENT UNIQUE, userid INTEGER, "
                          "name TEXT, gender INTEGER, birthday TEXT, address TEXT, phone TEXT, mobile TEXT, "
                          "email TEXT, photopath TEXT, creationdate TEXT, clientreference TEXT)");
}

QString reportTable()
{
    return QStringLiteral("CREATE TABLE report(reportid\tINTEGER PRIMARY KEY AUTOINCREMENT UNIQUE, clientid INTEGER, "
                          "type INTEGER, name TEXT, date TEXT, content TEXT)");
}

QString systemTable()
{
    return QStringLiteral("CREATE TABLE system(systemid\tINTEGER PRIMARY KEY AUTOINCREMENT UNIQUE, logopath TEXT)");
}

bool matches(const QString &path, QString *why)
{
    // Every failure returns through this lambda, so `why` is set at most once and the result of
    // such a return is always false.
    auto differs = [why](const QString &what) {
        if (why)
            *why = what;
        return false;
    };
    bool ok = false;
    // Ordered by name, so when several objects are unexpected, the one reported is the first by
    // name.
    const QVariantList objects = DatabaseSnapshot::firstColumn(
        path, QStringLiteral("SELECT type || ' ' || name FROM sqlite_master ORDER BY name"), &ok);
    if (!ok)
        return differs(QStringLiteral("its schema cannot be read"));

    QString olderClientTable = clientTable();
    // The client statement as it read before clientreference was added: the current one with that
    // last column cut off.
    olderClientTable.replace(QStringLiteral(", clientreference TEXT)"), QStringLiteral(")"));
    const QList<QPair<QString, QStringList>> tables = {
        {QStringLiteral("user"), {userTable()}},
        {QStringLiteral("client"), {clientTable(), olderClientTable}},
        {QStringLiteral("report"), {reportTable()}},
        {QStringLiteral("system"), {systemTable()}},
    };
    QSet<QString> expected;
    for (const auto &table : tables)
        expected.insert(QStringLiteral("table ") + table.first);

    QSet<QString> found;
    for (const QVariant &object : objects) {
        const QString entry = object.toString();
        found.insert(entry);
        // A trigger or a view shows up here as, say, "trigger t" or "view v", fits none of these
        // tests, and is rejected below with that text in `why`.
        if (expected.contains(entry) || entry == QLatin1String("table sqlite_sequence"))
            continue;
        // The indexes SQLite makes itself for UNIQUE columns have no statement of their own; they
        // are checked below together with their table.
        if (entry.startsWith(QLatin1String("index sqlite_autoindex_")))
            continue;
        return differs(QStringLiteral("it holds %1").arg(entry));
    }
    // A missing table is reported only after the loop above found no extra object.
    for (const QString &table : std::as_const(expected)) {
        if (!found.contains(table))
            return differs(QStringLiteral("it has no %1").arg(table));
    }
    // An index of our own name pattern must still be one SQLite made: those have no statement.
    const QVariantList madeIndexes = DatabaseSnapshot::firstColumn(
        path, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"));
    if (!madeIndexes.isEmpty())
        return differs(QStringLiteral("it holds index %1").arg(madeIndexes.constFirst().toString()));

    for (const auto &table : tables) {
        // Each table was found present above, so a row exists; an unreadable answer would give an
        // empty string, which matches no accepted statement.
        const QString sql = DatabaseSnapshot::firstColumn(path, QStringLiteral("SELECT sql FROM sqlite_master WHERE "
                                                                               "type = 'table' AND name = '%1'")
                                                                    .arg(table.first))
                                .value(0)
                                .toString();
        bool known = false;
        for (const QString &statement : table.second)
            known = known || normalised(sql) == normalised(statement);
        if (!known)
            return differs(QStringLiteral("its table %1 has other columns").arg(table.first));
    }
    return true;
}

} // namespace PracticeSchema
