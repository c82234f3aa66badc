#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

#include "practicearchive.h"

// Reads a whole-practice archive. inspect() decides whether the file may be restored at all: a
// zip whose every entry is a plain file or folder with a name that stays inside the target, that
// holds a practice database of this program passing the integrity check, and whose manifest (when
// there is one) names this program. extractTo() then unpacks it into an empty folder.
class PracticeArchiveReader
{
    Q_DECLARE_TR_FUNCTIONS(PracticeArchiveReader)

public:
    explicit PracticeArchiveReader(const QString &zipPath);

    void setProgress(PracticeArchive::Progress progress) { report = std::move(progress); }

    bool inspect();
    // Unpacks every entry into the existing `folder`, only after inspect() succeeded. Files are
    // created new: one that exists already fails the run, so nothing there is ever replaced. Entries are read again and checked against their checksums, so a damaged archive
    // fails here at the latest. On failure the folder keeps what was unpacked so far: the caller
    // owns it and removes it.
    bool extractTo(const QString &folder);

    QString zipPath() const { return path; }
    QString errorString() const { return error; }
    bool wasCancelled() const { return cancelled; }

    // Known after inspect():
    QDateTime created() const { return createdAt; } // when the archive was written
    int clientCount() const { return clients; }     // clients in its database
    qint64 totalBytes() const { return total; }     // unpacked size of its files
    int entryCount() const { return entries; }

private:
    QString path;
    PracticeArchive::Progress report;
    QString error;
    bool cancelled = false;
    bool inspected = false;
    QDateTime createdAt;
    int clients = 0;
    qint64 total = 0;
    int entries = 0;
    QTemporaryDir scratch;
};
