#include "dailysnapshots.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "databasesnapshot.h"
#include "filestore.h"

namespace {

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

QString DailySnapshots::fileName(const QDateTime &when)
{
    return QStringLiteral("data-") + FileStore::timeStamp(when) + QStringLiteral(".db");
}

QDateTime DailySnapshots::takenAt(const QString &name)
{
    const QRegularExpressionMatch match = snapshotName().match(name);
    if (!match.hasMatch())
        return {};
    return QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMddHHmmss"));
}

QStringList DailySnapshots::list() const
{
    const QDir dir(folderPath);
    QStringList paths;
    // Time stamps sort as text, so name order is age order.
    const QStringList names = dir.entryList({QStringLiteral("data-*.db")}, QDir::Files, QDir::Name | QDir::Reversed);
    for (const QString &name : names) {
        if (takenAt(name).isValid())
            paths << dir.filePath(name);
    }
    return paths;
}

bool DailySnapshots::isDue(const QDate &today) const
{
    const QStringList paths = list();
    for (const QString &path : paths) {
        if (takenAt(QFileInfo(path).fileName()).date() == today)
            return false;
    }
    return true;
}

bool DailySnapshots::take(const QString &databasePath, const QDateTime &when, QString *path, QString *error)
{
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
    prune();
    return true;
}

void DailySnapshots::prune() const
{
    const QStringList paths = list();
    for (int i = keep; i < paths.size(); ++i)
        QFile::remove(paths.at(i));
}

QString DailySnapshots::newestGood() const
{
    const QStringList paths = list();
    for (const QString &path : paths) {
        if (DatabaseSnapshot::check(path).state == DatabaseSnapshot::Health::Sound)
            return path;
    }
    return {};
}
