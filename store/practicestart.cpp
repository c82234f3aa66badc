/*
 * Decides, before anything is opened or created, what a missing or empty practice database means.
 * A present database ends the look at once. Otherwise the complete folders a restore leaves beside
 * the data root are gathered and sorted newest first. Then either the newest unpacked practice is
 * renamed into place or all of those folders are reported. Only when there are none do client
 * folders inside the data root mark the database as lost.
 */
#include "practicestart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

#include "databasesnapshot.h"
#include "practicearchive.h"
#include "practicerestore.h"

namespace {

// A practice folder is complete when it was not left half unpacked and its database is sound.
bool isComplete(const QString &folder)
{
    if (QFileInfo::exists(QDir(folder).filePath(PracticeRestore::unfinishedMarker())))
        return false;
    return DatabaseSnapshot::check(QDir(folder).filePath(QStringLiteral("data.db"))).state
           == DatabaseSnapshot::Health::Sound;
}

// A zero-byte file counts as missing; anything else at the path, even a folder, counts as present
// and makes the finding Usable.
bool databaseMissing(const QString &path)
{
    const QFileInfo info(path);
    return !info.exists() || (info.isFile() && info.size() == 0);
}

bool isEmptyFolder(const QString &path)
{
    // Hidden and system entries count as content, so a folder holding only a dot file is not empty
    // and is never removed below.
    return QFileInfo(path).isDir() && QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

namespace PracticeStart {

Finding examine(const QString &dataRoot)
{
    Finding finding;
    const QString root = QDir::cleanPath(dataRoot);
    if (!databaseMissing(QDir(root).filePath(QStringLiteral("data.db"))))
        return finding;

    const QFileInfo rootInfo(root);
    const QDir parent = rootInfo.absoluteDir();
    const QString restoring = rootInfo.fileName() + QStringLiteral("-restoring-");
    const QString before = rootInfo.fileName() + QStringLiteral("-before-restore-");
    // Time stamps sort as text; "-2" … suffixes of the same second sort after their stamp.
    const QStringList besides = parent.entryList({restoring + QLatin1Char('*'), before + QLatin1Char('*')},
                                                 QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    QStringList complete;
    for (const QString &name : besides) {
        if (isComplete(parent.filePath(name)))
            complete << name;
    }
    // Newest stamp first; on equal stamps the greater whole name wins, so "<root>-restoring-<s>"
    // sorts before "<root>-before-restore-<s>", since 'r' comes after 'b'.
    std::sort(complete.begin(), complete.end(), [&](const QString &a, const QString &b) {
        const QString stampA = a.startsWith(restoring) ? a.mid(restoring.size()) : a.mid(before.size());
        const QString stampB = b.startsWith(restoring) ? b.mid(restoring.size()) : b.mid(before.size());
        return stampA != stampB ? stampA > stampB : a > b;
    });

    if (!complete.isEmpty()) {
        const QString newest = complete.constFirst();
        if (newest.startsWith(restoring) && (!rootInfo.exists() || isEmptyFolder(root))) {
            const QString stamp = newest.mid(restoring.size());
            const QString aside = parent.filePath(before + stamp);
            // Completed only when the previous practice was moved aside under exactly the same
            // stamp text; any other case is reported as interrupted.
            if (complete.contains(before + stamp)) {
                // The empty data root is removed first, so that the rename can take its name.
                if (rootInfo.exists())
                    QDir().rmdir(root);
                if (std::rename(QFile::encodeName(parent.filePath(newest)).constData(), QFile::encodeName(root).constData())
                    == 0) {
                    finding.kind = Finding::RestoreCompleted;
                    finding.aside = aside;
                    return finding;
                }
            }
        }
        // Also reached when the rename above fails; the list then names every complete folder, the
        // unpacked one included.
        finding.kind = Finding::RestoreInterrupted;
        for (const QString &name : std::as_const(complete))
            finding.folders << parent.filePath(name);
        return finding;
    }

    if (rootInfo.isDir()) {
        const QStringList folders = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &name : folders) {
            if (PracticeArchive::isClientFolderName(name)) {
                finding.kind = Finding::DatabaseLost;
                return finding;
            }
        }
    }
    return finding;
}

} // namespace PracticeStart
