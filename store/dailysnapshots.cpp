/*
 * Keeps dated copies of a database in one folder, each named by the time it was taken, and reads
 * those names back to decide order, whether today's copy exists and which copies to delete.
 * takenAt parses a name through the one pattern snapshotName holds, and list builds every later
 * decision on it: isDue scans its result for today's date, prune keeps its first entries, and
 * newestGood checks them in order. take copies through DatabaseSnapshot::copy and then prunes.
 * takeIfDue wraps isDue and take in a file lock, so two programs sharing the folder take one copy
 * a day.
 */
#include "dailysnapshots.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>

#include "databasesnapshot.h"
#include "filestore.h"
#include "practicelock.h"

namespace {

// One compiled pattern serves every call: exactly 14 digits between "data-" and ".db", anchored at
// both ends, so a name with anything before or after them is not a snapshot.
const QRegularExpression &snapshotName()
{
    static const QRegularExpression pattern(QStringLiteral("^data-(\\d{14})\\.db$"));
    return pattern;
}

} // namespace

DailySnapshots::DailySnapshots(const QString &folder, int keepCount) : folderPath(folder), keep(keepCount)
{
}

QString DailySnapshots::folderFor(const QString &dataRoot)
{
    return dataRoot + QStringLiteral("/backup");
}

// FileStore::timeStamp must give the 14 digits the pattern expects; otherwise takenAt could not
// read the file back and list would skip it.
QString DailySnapshots::fileName(const QDateTime &when)
{
    return QStringLiteral("data-") + FileStore::timeStamp(when) + QStringLiteral(".db");
}

QDateTime DailySnapshots::takenAt(const QString &name)
{
    const QRegularExpressionMatch match = snapshotName().match(name);
    if (!match.hasMatch())
        return {};
    // Digits that form no real date or time, such as a month of 13, give an invalid value, and
    // callers treat such a file as not a snapshot.
    return QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMddHHmmss"));
}

QStringList DailySnapshots::list(const QDateTime &notAfter) const
{
    // The present is read once, so every file is compared with the same instant.
    const QDateTime limit = notAfter.isValid() ? notAfter : QDateTime::currentDateTime();
    const QDir dir(folderPath);
    QList<QPair<QDateTime, QString>> found;
    // The wildcard also lets through names like "data-old.db"; takenAt filters those out.
    const QStringList names = dir.entryList({QStringLiteral("data-*.db")}, QDir::Files);
    for (const QString &name : names) {
        const QDateTime taken = takenAt(name);
        if (taken.isValid() && taken <= limit)
            found.append({taken, dir.filePath(name)});
    }
    // Newest first: of two stamps an hour apart, the later one comes first.
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList paths;
    for (const auto &entry : std::as_const(found))
        paths << entry.second;
    return paths;
}

bool DailySnapshots::isDue(const QDate &today, const QDateTime &notAfter) const
{
    const QStringList paths = list(notAfter);
    for (const QString &path : paths) {
        // Only the date part of each stamp is compared, so a snapshot taken at any hour of `today`
        // counts.
        if (takenAt(QFileInfo(path).fileName()).date() == today)
            return false;
    }
    return true;
}

bool DailySnapshots::take(const QString &databasePath, const QDateTime &when, QString *path, QString *error)
{
    // Made first because the copy writes its temporary file inside this folder.
    if (!QDir().mkpath(folderPath)) {
        if (error)
            *error = QCoreApplication::translate("DailySnapshots", "The folder \"%1\" cannot be created.").arg(folderPath);
        return false;
    }
    // Temporary files of a run that was killed halfway are of no use to anyone.
    const QStringList leftovers = QDir(folderPath).entryList({QStringLiteral(".data-*.part")}, QDir::Files | QDir::Hidden);
    for (const QString &name : leftovers)
        QFile::remove(QDir(folderPath).filePath(name));

    const QString target = QDir(folderPath).filePath(fileName(when));
    if (!DatabaseSnapshot::copy(databasePath, target, error))
        return false;
    if (path)
        *path = target;
    // The limit is the later of `when` and now, so a snapshot stamped ahead of the clock still
    // appears in the list and is counted.
    prune(qMax(when, QDateTime::currentDateTime()), target);
    return true;
}

DailySnapshots::Outcome DailySnapshots::takeIfDue(const QString &databasePath, const QDateTime &when, QString *path,
                                                  QString *error)
{
    if (!QDir().mkpath(folderPath)) {
        if (error)
            *error = QCoreApplication::translate("DailySnapshots", "The folder \"%1\" cannot be created.").arg(folderPath);
        return Failed;
    }
    // Held while looking and copying; a second program waits here, then finds today's snapshot.
    // A copy takes a second or two; a lock held far longer is stuck, and this look gives way to the
    // next one rather than keep the program from closing.
    PracticeLock lock(folderPath, QStringLiteral(".snapshot.lock"));
    QElapsedTimer waited;
    waited.start();
    // Polls every 50 ms; once more than 10000 ms have passed, it returns NotDue without looking or
    // copying.
    while (!lock.tryLock(PracticeLock::Exclusive)) {
        if (!lock.errorString().isEmpty())
            break; // no lock file can be made; the copy will say why
        if (waited.elapsed() > 10000)
            return NotDue;
        QThread::msleep(50);
    }
    Outcome outcome = NotDue;
    // The same later-of limit as in take, so a snapshot just stamped ahead of the clock counts as
    // today's.
    if (isDue(when.date(), qMax(when, QDateTime::currentDateTime())))
        outcome = take(databasePath, when, path, error) ? Taken : Failed;
    return outcome;
}

void DailySnapshots::prune(const QDateTime &notAfter, const QString &spare) const
{
    const QStringList paths = list(notAfter);
    int kept = 0;
    for (const QString &path : paths) {
        // The spare counts toward kept but is never removed. Example: keep 14, 16 listed, spare
        // the oldest: the first 14 stay, the 15th goes, the 16th stays, so 15 remain.
        if (path == spare || kept < keep) {
            ++kept;
            continue;
        }
        QFile::remove(path);
    }
}

QString DailySnapshots::newestGood() const
{
    const QStringList paths = list();
    for (const QString &path : paths) {
        // Each candidate gets a full integrity check, newest first, so the cost grows with every
        // damaged snapshot newer than the first sound one.
        if (DatabaseSnapshot::check(path).state == DatabaseSnapshot::Health::Sound)
            return path;
    }
    return {};
}
