#pragma once

#include <QString>

#include <sys/types.h>

// The lock that keeps a restore of the practice apart from everything else that reads the whole
// practice: a file in the data root, locked with flock(). A restore holds it exclusively from
// the unpack until the swap; a backup holds it shared, so backups may run side by side but never
// beside a restore. The lock belongs to the open file, so it is gone when the process is, however
// it ends; nothing stale can block the practice. The last holder removes the file again.
class PracticeLock
{
public:
    enum Mode { Shared, Exclusive };

    explicit PracticeLock(const QString &dataRoot);
    // A lock of the same kind on the file `name` in `folder`, for work of its own (the daily
    // snapshot).
    PracticeLock(const QString &folder, const QString &name);
    ~PracticeLock();
    PracticeLock(const PracticeLock &) = delete;
    PracticeLock &operator=(const PracticeLock &) = delete;

    // The lock file's name in the data root.
    static QString fileName();

    // Takes the lock without waiting; false when another holder keeps it in a conflicting mode
    // (or the file cannot be made: `errorString` then says why).
    bool tryLock(Mode mode);
    // Releases the lock; the last holder removes the lock file.
    void unlock();
    // The data root holding the lock file was renamed to `dataRoot` (a restore moved it aside).
    void moveTo(const QString &dataRoot);
    bool isLocked() const { return fd >= 0; }
    QString errorString() const { return error; }

private:
    QString path;
    QString error;
    int fd = -1;
};

// Which file a path names right now (device and inode): a practice database swapped by a restore
// in another window keeps its path but not its identity.
struct FileIdentity
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;

    static FileIdentity of(const QString &path);
    bool operator==(const FileIdentity &other) const
    {
        return exists == other.exists && device == other.device && inode == other.inode;
    }
    bool operator!=(const FileIdentity &other) const { return !(*this == other); }
};
