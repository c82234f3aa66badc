/*
 * Builds the names and paths of a client's folder tree and lists the photographs and reports found
 * in it. The tree is the zero-padded id folder, its iris and report subfolders, and time-stamped
 * file names. Every write goes through writeThrough. It takes a temporary name beside the target
 * from temporaryNameFor, lets a fill function write into it, flushes and fsyncs it, then hands it
 * to publishNewFile, which gives it its final name with rename() or link(). writeNewFile and
 * copyToNewFile differ only in the fill function they pass.
 */
#include "filestore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <functional>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace FileStore {

namespace {

QString existsText()
{
    return QCoreApplication::translate("FileStore", "A file of that name already exists.");
}

} // namespace

QString clientFolderName(int clientid)
{
    // Width 6 pads with zeros but never cuts: id 42 gives "[000042]", while id 1234567 gives
    // "[1234567]".
    return QStringLiteral("[%1]").arg(clientid, 6, 10, QLatin1Char('0'));
}

QString clientFolderPath(const QString &dataRoot, int clientid)
{
    return dataRoot + QLatin1Char('/') + clientFolderName(clientid);
}

QString irisFolderPath(const QString &dataRoot, int clientid)
{
    return clientFolderPath(dataRoot, clientid) + QStringLiteral("/iris");
}

QString reportFolderPath(const QString &dataRoot, int clientid)
{
    return clientFolderPath(dataRoot, clientid) + QStringLiteral("/report");
}

QString clientPhotoName(int clientid, const QString &suffix)
{
    // Same padding as the folder name, so client 42 with suffix "png" gives "000042.png".
    return QStringLiteral("%1.").arg(clientid, 6, 10, QLatin1Char('0')) + suffix;
}

QString dateFormat()
{
    return QStringLiteral("dd/MM/yyyy");
}

QString timeStamp(const QDateTime &when)
{
    return when.toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString irisFileName(bool right, const QDateTime &when)
{
    // The stamp has fixed-width digits from year down to second, so within one eye the order of
    // names is the order of time, which listIrisFiles relies on.
    return (right ? QStringLiteral("R") : QStringLiteral("L")) + timeStamp(when) + QStringLiteral(".jpg");
}

QString reportFileName(const QDateTime &when)
{
    return timeStamp(when) + QStringLiteral(".html");
}

QString reportBackupPath(const QString &reportPath)
{
    return reportPath + QStringLiteral(".bak");
}

QStringList irisNameFilters(bool right)
{
    return right ? QStringList{QStringLiteral("r*.jpg"), QStringLiteral("r*.JPG")}
                 : QStringList{QStringLiteral("l*.jpg"), QStringLiteral("l*.JPG")};
}

QStringList listIrisFiles(const QString &irisFolder, bool right)
{
    QDir dir(irisFolder);
    if (irisFolder.isEmpty() || !dir.exists())
        return {};
    // QDir matches name filters without case unless told otherwise, so "r*.jpg" also takes "R…JPG".
    return dir.entryList(irisNameFilters(right), QDir::Files | QDir::NoDotAndDotDot,
                         QDir::Name | QDir::IgnoreCase);
}

QStringList listReportFiles(const QString &reportFolder)
{
    QDir dir(reportFolder);
    if (reportFolder.isEmpty() || !dir.exists())
        return {};
    // Report names start with the fixed-width time stamp, so plain name order is the order they
    // were saved.
    return dir.entryList({QStringLiteral("*.html")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

QString temporaryNameFor(const QString &path)
{
    const QFileInfo info(path);
    // Retries until a random 32-bit value, written as eight hex digits, gives a name that is not
    // there yet. The temporary file stays in the target's folder, so rename() and link() work
    // within one file system.
    for (;;) {
        const QString candidate = info.absolutePath() + QStringLiteral("/.") + info.fileName()
                                  + QStringLiteral(".%1.part").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

bool publishNewFile(const QString &tempPath, const QString &path, QString *error, IfExists ifExists)
{
    const QByteArray from = QFile::encodeName(tempPath);
    const QByteArray to = QFile::encodeName(path);
    bool published = false;
    int publishError = 0;
    if (ifExists == IfExists::Replace) {
        // rename() swaps the new file in for an existing one in one step.
        published = ::rename(from.constData(), to.constData()) == 0;
        // errno is taken right after the call, before unlink() or strerror() can change it.
        publishError = errno;
    } else {
        // link() fails when the target exists, so two writers can never replace each other's
        // file, which a check followed by rename() could.
        published = ::link(from.constData(), to.constData()) == 0;
        publishError = errno;
    }
    // With Refuse, a successful link() leaves the temporary name as a second name of the file, so
    // it is unlinked here and only `path` remains. On any failure the temporary file is removed
    // too. After a successful rename() the temporary name no longer exists.
    if (!published || ifExists == IfExists::Refuse)
        ::unlink(from.constData());
    if (!published && error)
        *error = publishError == EEXIST ? existsText() : QString::fromLocal8Bit(std::strerror(publishError));
    return published;
}

namespace {

// The one way a file is written: into a temporary file beside `path`, filled by `fill`, flushed
// and synced to disk, then published under its name. On failure nothing is left behind and the
// reason is `fill`'s, or else the temporary file's.
bool writeThrough(const QString &path, const std::function<bool(QFile &out, QString &reason)> &fill, QString *error,
                  IfExists ifExists)
{
    // This early check reports an existing file before anything is written. link() in
    // publishNewFile still refuses a file that appears in the meantime.
    if (ifExists == IfExists::Refuse && QFileInfo::exists(path)) {
        if (error)
            *error = existsText();
        return false;
    }
    const QString temp = temporaryNameFor(path);
    QFile out(temp);
    // NewOnly makes the open fail if another writer took the temporary name after temporaryNameFor
    // checked it.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (error)
            *error = out.errorString();
        return false;
    }
    QString reason;
    // The order matters: fill, then flush Qt's buffer to the descriptor, then fsync, so the data
    // is on disk before any name points at it.
    if (!fill(out, reason) || !out.flush() || ::fsync(out.handle()) != 0) {
        if (error)
            *error = reason.isEmpty() ? out.errorString() : reason;
        out.close();
        QFile::remove(temp);
        return false;
    }
    out.close();
    return publishNewFile(temp, path, error, ifExists);
}

} // namespace

bool writeNewFile(const QString &path, const QByteArray &bytes, QString *error, IfExists ifExists)
{
    return writeThrough(
        path, [&bytes](QFile &out, QString &) { return out.write(bytes) == bytes.size(); }, error, ifExists);
}

bool copyToNewFile(const QString &source, const QString &path, QString *error, IfExists ifExists)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = in.errorString();
        return false;
    }
    return writeThrough(
        path,
        [&in](QFile &out, QString &reason) {
            bool ok = true;
            while (ok && !in.atEnd()) {
                // Copies in chunks of one MiB. An empty chunk before the end stops the loop and
                // fails the copy.
                const QByteArray chunk = in.read(1 << 20);
                ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
            }
            // A read error on the source is reported in place of the output file's error string.
            if (in.error() != QFile::NoError) {
                reason = in.errorString();
                return false;
            }
            return ok;
        },
        error, ifExists);
}

} // namespace FileStore
