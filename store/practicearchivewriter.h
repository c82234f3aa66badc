#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include "practicearchive.h"

// Writes the whole practice under a data root into one zip (see PracticeArchive for what goes
// in). The zip is written under a temporary name beside the target, flushed to disk and only then
// renamed to the target, so a cancelled, failed or interrupted run never leaves a partial archive.
class PracticeArchiveWriter
{
    Q_DECLARE_TR_FUNCTIONS(PracticeArchiveWriter)

public:
    explicit PracticeArchiveWriter(const QString &dataRoot);

    void setProgress(PracticeArchive::Progress progress) { report = std::move(progress); }

    // Writes the archive to `zipPath`, replacing a file of that name only once the new archive is
    // complete. False on failure (errorString) or when the progress callback cancelled.
    bool write(const QString &zipPath, const QDateTime &when = QDateTime::currentDateTime());

    QString errorString() const { return error; }
    bool wasCancelled() const { return cancelled; }
    // What the last successful write archived.
    int clientCount() const { return clients; }
    int fileCount() const { return files; }
    qint64 byteCount() const { return bytes; }

private:
    QString dataRoot;
    PracticeArchive::Progress report;
    QString error;
    bool cancelled = false;
    int clients = 0;
    int files = 0;
    qint64 bytes = 0;
};
