#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

class PracticeArchiveReader;

// Replaces the data root with the contents of a checked archive without ever losing either.
// unpack() fills a new folder beside the data root ("<root>-restoring-<time stamp>"); only a
// complete, flushed unpack is swapped in by commit(), and the current data root is kept beside
// it as "<root>-before-restore-<time stamp>", never deleted. A process killed while unpacking
// leaves the data root as it was; the unfinished folder carries a marker and is removed by the
// next restore.
class PracticeRestore
{
    Q_DECLARE_TR_FUNCTIONS(PracticeRestore)

public:
    explicit PracticeRestore(const QString &dataRoot);

    static QString stagingPathFor(const QString &dataRoot, const QDateTime &when);
    static QString asidePathFor(const QString &dataRoot, const QDateTime &when);
    // Name of the marker file that an unfinished unpack carries.
    static QString unfinishedMarker();
    // Removes the unfinished unpacks of earlier, interrupted restores beside `dataRoot`.
    static void removeUnfinished(const QString &dataRoot);

    // Unpacks the inspected archive into the staging folder. On failure or cancel the staging
    // folder is removed and nothing else has changed.
    bool unpack(PracticeArchiveReader &reader, const QDateTime &when = QDateTime::currentDateTime());
    // Moves the data root aside and the unpacked practice in its place. The caller closes every
    // file of the data root first. On failure the data root is as it was.
    bool commit();
    // Removes an unpacked practice that will not be committed.
    void discard();

    QString stagingPath() const { return staging; }
    QString asidePath() const { return aside; }
    QString errorString() const { return error; }
    bool wasCancelled() const { return cancelled; }

private:
    QString dataRoot;
    QString staging;
    QString aside;
    QString error;
    bool cancelled = false;
};
