#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The daily copies of the practice database in "backup" under the data root: at most one a day,
// each named "data-" + time stamp + ".db", checked before it is kept, the newest 14 kept. Plain
// file work on a folder given by the caller, so tests point it anywhere.
class DailySnapshots
{
public:
    static constexpr int defaultKeep = 14;

    explicit DailySnapshots(const QString &folder, int keep = defaultKeep);

    // dataRoot + "/backup".
    static QString folderFor(const QString &dataRoot);
    // "data-" + "yyyyMMddHHmmss" + ".db".
    static QString fileName(const QDateTime &when);
    // When the snapshot named `fileName` was taken; invalid for any other name.
    static QDateTime takenAt(const QString &fileName);

    QString folder() const { return folderPath; }
    // Full paths of the snapshots, newest first. Files of other names are not snapshots.
    QStringList list() const;
    // No snapshot was taken on `today` yet.
    bool isDue(const QDate &today) const;
    // Copies `databasePath` as the snapshot of `when` (see DatabaseSnapshot::copy), then keeps
    // only the newest snapshots. A failed copy leaves the folder as it was.
    bool take(const QString &databasePath, const QDateTime &when, QString *path = nullptr, QString *error = nullptr);
    // Removes all but the newest `keep` snapshots.
    void prune() const;
    // The newest snapshot that passes the integrity check; empty when there is none.
    QString newestGood() const;

private:
    QString folderPath;
    int keep;
};
