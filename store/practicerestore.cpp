#include "practicerestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "databasesnapshot.h"
#include "filestore.h"
#include "practicearchivereader.h"
#include "practiceschema.h"

namespace {

// Room left over after an unpack, for the database's journal and whatever else runs meanwhile.
const qint64 spareBytes = 16 * 1024 * 1024;

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// A free name: the time stamp, then "-2", "-3" … when a folder of that name exists already.
QString freeName(const QString &base)
{
    QString candidate = base;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = base + QStringLiteral("-%1").arg(n);
    return candidate;
}

bool renamePath(const QString &from, const QString &to, int *code)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    *code = errno;
    return false;
}

// Renames and removals become lasting only once their folder is flushed.
void syncFolder(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

PracticeRestore::PracticeRestore(const QString &root) : dataRoot(QDir::cleanPath(root))
{
}

QString PracticeRestore::stagingPathFor(const QString &root, const QDateTime &when)
{
    return QDir::cleanPath(root) + QStringLiteral("-restoring-") + FileStore::timeStamp(when);
}

QString PracticeRestore::asidePathFor(const QString &root, const QDateTime &when)
{
    return QDir::cleanPath(root) + QStringLiteral("-before-restore-") + FileStore::timeStamp(when);
}

QString PracticeRestore::unfinishedMarker()
{
    return QStringLiteral(".restore-unfinished");
}

void PracticeRestore::removeUnfinished(const QString &root)
{
    const QFileInfo rootInfo(QDir::cleanPath(root));
    const QDir parent = rootInfo.absoluteDir();
    const QStringList folders =
        parent.entryList({rootInfo.fileName() + QStringLiteral("-restoring-*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &name : folders) {
        // Without the marker the folder is complete: a finished unpack, or a data root whose move
        // aside was cut short. Either is someone's practice and stays.
        QDir folder(parent.filePath(name));
        if (QFileInfo(folder.filePath(unfinishedMarker())).isFile())
            folder.removeRecursively();
    }
}

bool PracticeRestore::unpack(PracticeArchiveReader &reader, const QDateTime &when)
{
    error.clear();
    cancelled = false;
    removeUnfinished(dataRoot);
    // Asked first, so a practice that cannot fit never half fills the disk the current one is on.
    const QStorageInfo storage(QFileInfo(dataRoot).absolutePath());
    const qint64 needed = reader.totalBytes() + spareBytes;
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < needed) {
        error = tr("there is not enough free space beside the practice folder: %1 needed, %2 free")
                    .arg(QLocale().formattedDataSize(needed), QLocale().formattedDataSize(storage.bytesAvailable()));
        return false;
    }
    staging = freeName(stagingPathFor(dataRoot, when));
    aside = freeName(asidePathFor(dataRoot, when));
    if (!QDir().mkdir(staging)) {
        error = tr("the folder \"%1\" cannot be made").arg(staging);
        staging.clear();
        return false;
    }
    const QString marker = QDir(staging).filePath(unfinishedMarker());
    QFile markerFile(marker);
    if (!markerFile.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        error = tr("the folder \"%1\" cannot be written: %2").arg(staging, markerFile.errorString());
        discard();
        return false;
    }
    markerFile.close();

    // Asked between entries and every few megabytes: the unpack stops when its folder or marker
    // has gone (someone else removed or replaced the folder, which must then not be filled again
    // by creating its parents anew), or when the disk fills up meanwhile after all.
    const qint64 total = reader.totalBytes();
    const QString folder = staging;
    reader.setGuard([marker, folder, total](qint64 done) -> QString {
        if (!QFileInfo(marker).isFile())
            return tr("the folder \"%1\" that the archive was being unpacked into has gone").arg(folder);
        // A look at the file system's figures costs a microsecond or two, even per entry.
        const QStorageInfo disk(folder);
        const qint64 stillNeeded = qMax<qint64>(0, total - done) + spareBytes;
        if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < stillNeeded)
            return tr("the disk filled up while unpacking: %1 still needed, %2 free")
                .arg(QLocale().formattedDataSize(stillNeeded), QLocale().formattedDataSize(disk.bytesAvailable()));
        return {};
    });
    const bool ok = reader.extractTo(staging);
    reader.setGuard({});
    if (!ok) {
        cancelled = reader.wasCancelled();
        error = reader.errorString();
        discard();
        return false;
    }
    const QString database = QDir(staging).filePath(QStringLiteral("data.db"));
    const DatabaseSnapshot::Health health = DatabaseSnapshot::check(database);
    if (health.state != DatabaseSnapshot::Health::Sound) {
        error = tr("the unpacked practice database is damaged (%1)").arg(health.detail);
        discard();
        return false;
    }
    // Checked again on what was unpacked: the archive may have been replaced since it was inspected.
    if (!PracticeSchema::matches(database)) {
        error = PracticeArchiveReader::foreignDatabaseText();
        discard();
        return false;
    }
    QFile::remove(marker);
    syncFolder(staging);
    return true;
}

bool PracticeRestore::commit()
{
    error.clear();
    if (staging.isEmpty() || !QFileInfo(staging).isDir()) {
        error = tr("there is nothing unpacked to restore");
        return false;
    }
    int code = 0;
    if (!QFileInfo::exists(dataRoot)) {
        if (renamePath(staging, dataRoot, &code)) {
            syncFolder(QFileInfo(dataRoot).absolutePath());
            staging.clear();
            aside.clear();
            return true;
        }
        error = tr("\"%1\" cannot be renamed: %2").arg(staging, systemError(code));
        return false;
    }
    // Swapping both names in one step means there is no moment without a complete data root;
    // file systems that cannot do that get two renames, undone when the second fails.
    if (::renameat2(AT_FDCWD, QFile::encodeName(staging).constData(), AT_FDCWD, QFile::encodeName(dataRoot).constData(),
                    RENAME_EXCHANGE)
        == 0) {
        // The former data root now sits under the staging name; give it its lasting one.
        if (!renamePath(staging, aside, &code))
            aside = staging;
        syncFolder(QFileInfo(dataRoot).absolutePath());
        staging.clear();
        return true;
    }
    if (!renamePath(dataRoot, aside, &code)) {
        error = tr("\"%1\" cannot be renamed: %2").arg(dataRoot, systemError(code));
        return false;
    }
    if (!renamePath(staging, dataRoot, &code)) {
        error = tr("\"%1\" cannot be renamed: %2").arg(staging, systemError(code));
        int undo = 0;
        renamePath(aside, dataRoot, &undo);
        return false;
    }
    syncFolder(QFileInfo(dataRoot).absolutePath());
    staging.clear();
    return true;
}

void PracticeRestore::discard()
{
    if (!staging.isEmpty())
        QDir(staging).removeRecursively();
    staging.clear();
}
