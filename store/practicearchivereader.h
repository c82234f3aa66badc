#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

#include <functional>

#include "practicearchive.h"

// Reads a whole-practice archive. inspect() decides whether the file may be restored at all: a
// zip whose every entry is a plain file or folder with a name that stays inside the target, that
// holds a practice database of this program (exactly its tables, nothing more) passing the
// integrity check, and whose manifest (when there is one) names this program. extractTo() then
// unpacks the practice into an empty folder.
//
// Only the practice is unpacked: "data.db", the client folders, the "data" folder without the
// knowledge base (which ships with the program) and the practice logo. Snapshots ("backup/"),
// the manifest and anything else in the archive are passed over.
//
// No size an archive declares is trusted: every entry's bytes are counted as they arrive and the
// run fails the moment an entry gives more than it declared (libarchive's own check compares the
// sizes modulo 2^32, so 4 GiB declared as 1 000 bytes would pass it).
class PracticeArchiveReader
{
    Q_DECLARE_TR_FUNCTIONS(PracticeArchiveReader)

public:
    struct Limits
    {
        qint64 database = qint64(2) * 1024 * 1024 * 1024; // "data.db"
        qint64 manifest = 1024 * 1024;
    };
    // Asked before each entry is unpacked and after every few megabytes, with the bytes unpacked so
    // far; an answer that is not empty stops the unpack with that reason.
    using Guard = std::function<QString(qint64 done)>;

    explicit PracticeArchiveReader(const QString &zipPath);

    void setProgress(PracticeArchive::Progress progress) { report = std::move(progress); }
    void setLimits(const Limits &limits) { caps = limits; }
    void setGuard(Guard guard) { check = std::move(guard); }

    bool inspect();
    // Unpacks the practice into the existing `folder`, only after inspect() succeeded. Files are
    // created new: one that exists already fails the run, so nothing there is ever replaced.
    // Entries are read again and checked against their checksums, so a damaged archive fails here
    // at the latest. On failure the folder keeps what was unpacked so far: the caller owns it and
    // removes it.
    bool extractTo(const QString &folder);

    // Whether the entry of this clean relative path is part of the practice a restore unpacks.
    bool isRestored(const QString &relativePath) const;

    QString zipPath() const { return path; }
    QString errorString() const { return error; }
    bool wasCancelled() const { return cancelled; }
    // inspect() failed because the archive's "data.db" is not a practice database this program
    // wrote (other tables or columns, triggers, views, indexes of its own).
    bool databaseIsForeign() const { return foreign; }
    // The sentence for that case.
    static QString foreignDatabaseText();

    // Known after inspect():
    QDateTime created() const { return createdAt; } // when the archive was written
    int clientCount() const { return clients; }     // clients in its database
    qint64 totalBytes() const { return total; }     // unpacked size of the files restored
    int entryCount() const { return entries; }

private:
    QString path;
    PracticeArchive::Progress report;
    Guard check;
    Limits caps;
    QString error;
    bool cancelled = false;
    bool inspected = false;
    bool foreign = false;
    QDateTime createdAt;
    int clients = 0;
    qint64 total = 0;
    int entries = 0;
    QString logoName;
    QTemporaryDir scratch;
};
