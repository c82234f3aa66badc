#pragma once

#include <QString>
#include <QStringList>

// The tables of the practice database, as this program creates them, and the check that a
// database file holds exactly those. A practice database that holds anything more (a trigger, a
// view, another table or index) would run code of someone else's inside the program, for example
// undoing a password change or deleting new clients, so a restored one must pass this check.
namespace PracticeSchema {

// The statements that create the four tables; stored formats, used exactly as they stand.
QString userTable();
QString clientTable();
QString reportTable();
QString systemTable();

// Whether the SQLite file at `path` holds exactly the program's tables with their columns (the
// client table also as older versions made it, before it had `clientreference`), SQLite's own
// bookkeeping (`sqlite_sequence`, the indexes of UNIQUE columns), and nothing else. When it does
// not, or cannot be read, `why` says what differs, in SQLite's words or names (untranslated).
bool matches(const QString &path, QString *why = nullptr);

} // namespace PracticeSchema
