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
    // Full paths of the snapshots, newest first by the time stamps in their names read as dates.
    // Files of other names are not snapshots, and names later than `notAfter` (the present unless
    // given) are passed over: a snapshot cannot have been taken in the future, so such a file was
    // put there, or written under a wrong clock, and must neither push real snapshots out nor be
    // deleted as one.
    QStringList list(const QDateTime &notAfter = QDateTime()) const;
    // No snapshot was taken on `today` yet (counting those up to `notAfter`, the present unless given).
    bool isDue(const QDate &today, const QDateTime &notAfter = QDateTime()) const;
    // Copies `databasePath` as the snapshot of `when` (see DatabaseSnapshot::copy), then keeps
    // only the newest snapshots, never the one just taken. A failed copy leaves the folder as it was.
    bool take(const QString &databasePath, const QDateTime &when, QString *path = nullptr, QString *error = nullptr);
    // What takeIfDue() did.
    enum Outcome { NotDue, Taken, Failed };
    // Takes the snapshot of `when` when none was taken that day. Two programs on one practice that
    // look at the same moment take it once between them: the look and the copy hold a lock in the
    // snapshot folder, so the second finds the first one's snapshot and is done.
    Outcome takeIfDue(const QString &databasePath, const QDateTime &when, QString *path = nullptr,
                      QString *error = nullptr);
    // Removes all but the newest `keep` snapshots up to `notAfter`; `spare` is never removed.
    void prune(const QDateTime &notAfter = QDateTime(), const QString &spare = QString()) const;
    // The newest snapshot that passes the integrity check; empty when there is none.
    QString newestGood() const;

private:
    QString folderPath;
    int keep;
};
