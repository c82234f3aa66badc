#pragma once

#include <QString>
#include <QVariantList>

// Consistent copies of an SQLite database and the check that tells a sound file from a damaged
// one. Each call opens its own short-lived connection by path, so it may run on any thread and
// never disturbs the program's named connections.
namespace DatabaseSnapshot {

struct Health
{
    enum State {
        Sound,      // passes PRAGMA integrity_check
        Damaged,    // not a database, or fails the check
        Unreadable, // could not be checked (locked, no permission, I/O error): not known to be damaged
        Missing     // no file
    };
    State state = Missing;
    QString detail; // SQLite's words for what is wrong, untranslated
};

// Runs PRAGMA integrity_check on the file at `path`. A missing file is reported as Missing and
// is not created.
Health check(const QString &path);

// Writes a consistent copy of the database `source` (VACUUM INTO, so a copy taken while another
// connection writes is still whole) to the new file `target`: first under a temporary name in the
// target's folder, flushed to disk and checked with PRAGMA integrity_check, and only then given
// its name. An existing `target` is never replaced. On failure nothing is left behind and `error`
// says why.
bool copy(const QString &source, const QString &target, QString *error = nullptr);

// The first column of every row `sql` returns from the file at `path`, read on a connection of
// its own; empty when the file cannot be opened or the statement fails (then `ok` is false).
QVariantList firstColumn(const QString &path, const QString &sql, bool *ok = nullptr);

} // namespace DatabaseSnapshot
