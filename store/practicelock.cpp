#include "practicelock.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

PracticeLock::PracticeLock(const QString &dataRoot) : path(QDir(dataRoot).filePath(fileName()))
{
}

PracticeLock::PracticeLock(const QString &folder, const QString &name) : path(QDir(folder).filePath(name))
{
}

PracticeLock::~PracticeLock()
{
    unlock();
}

QString PracticeLock::fileName()
{
    return QStringLiteral(".practice.lock");
}

bool PracticeLock::tryLock(Mode mode)
{
    unlock();
    error.clear();
    const QByteArray name = QFile::encodeName(path);
    // The last holder removes the file; a file locked just as it was removed is no lock at all,
    // so the lock taken must still be on the file the path names.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int handle = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (handle < 0) {
            error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        if (::flock(handle, (mode == Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
            ::close(handle);
            return false;
        }
        struct stat held;
        struct stat named;
        if (::fstat(handle, &held) == 0 && ::stat(name.constData(), &named) == 0 && held.st_dev == named.st_dev
            && held.st_ino == named.st_ino) {
            fd = handle;
            return true;
        }
        ::close(handle);
    }
    error = QString::fromLocal8Bit(std::strerror(EAGAIN));
    return false;
}

void PracticeLock::moveTo(const QString &dataRoot)
{
    path = QDir(dataRoot).filePath(fileName());
}

void PracticeLock::unlock()
{
    if (fd < 0)
        return;
    // The lock file is no part of the practice: the last holder takes it away again, which only
    // it can know, by being able to hold it alone.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        const QByteArray name = QFile::encodeName(path);
        struct stat held;
        struct stat named;
        if (::fstat(fd, &held) == 0 && ::stat(name.constData(), &named) == 0 && held.st_dev == named.st_dev
            && held.st_ino == named.st_ino)
            ::unlink(name.constData());
    }
    ::close(fd);
    fd = -1;
}

FileIdentity FileIdentity::of(const QString &path)
{
    FileIdentity identity;
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return identity;
    identity.exists = true;
    identity.device = info.st_dev;
    identity.inode = info.st_ino;
    return identity;
}
