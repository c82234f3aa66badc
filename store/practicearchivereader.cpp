#include "practicearchivereader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QVariant>

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "databasesnapshot.h"

namespace {

// The largest manifest worth reading; ours is a few hundred bytes.
const qint64 manifestLimit = 64 * 1024;

class Reader
{
public:
    explicit Reader(const QString &zipPath)
    {
        archive = archive_read_new();
        // Only zip, read through its central directory: what is listed there is what is unpacked.
        archive_read_support_format_zip_seekable(archive);
        opened = archive_read_open_filename(archive, QFile::encodeName(zipPath).constData(), 1 << 20) == ARCHIVE_OK;
    }
    ~Reader() { archive_read_free(archive); }
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    QString errorText() const
    {
        const char *text = archive_error_string(archive);
        return text ? QString::fromLocal8Bit(text) : QString();
    }

    struct archive *archive = nullptr;
    bool opened = false;
};

QString entryName(struct archive_entry *entry)
{
    if (const char *utf8 = archive_entry_pathname_utf8(entry))
        return QString::fromUtf8(utf8);
    if (const char *raw = archive_entry_pathname(entry))
        return QString::fromLocal8Bit(raw);
    return {};
}

// Why an entry of this kind may not be unpacked; empty for plain files and folders.
QString refusedKind(struct archive_entry *entry, const QString &name)
{
    if (archive_entry_hardlink(entry) || archive_entry_filetype(entry) == AE_IFLNK)
        return PracticeArchiveReader::tr("it holds a link, \"%1\"").arg(name);
    const auto type = archive_entry_filetype(entry);
    if (type != AE_IFREG && type != AE_IFDIR)
        return PracticeArchiveReader::tr("it holds \"%1\", which is neither a file nor a folder").arg(name);
    return {};
}

// The entry's path inside the data root, or empty with `refusal` set when the entry may not be
// unpacked: a path that climbs out or is absolute, a link, or something other than a file or folder.
QString acceptedPath(struct archive_entry *entry, QString *refusal)
{
    const QString name = entryName(entry);
    QString reason;
    const QString relative = PracticeArchive::safeRelativePath(name, &reason);
    if (relative.isEmpty()) {
        *refusal = PracticeArchiveReader::tr("it holds %1, \"%2\"").arg(reason, name);
        return {};
    }
    *refusal = refusedKind(entry, name);
    return refusal->isEmpty() ? relative : QString();
}

enum class Walked { Done, Damaged, Refused, Stopped };

// The one walk through the archive's entries, for inspecting and for unpacking: each entry's path
// and kind are checked before `visit` sees it with its path inside the data root. Ends at the last
// entry, at a header that cannot be read, at an entry that may not be unpacked (`refusal` says
// why), or when `visit` returns false.
template<typename Visit>
Walked walkEntries(Reader &reader, QString *refusal, Visit visit)
{
    struct archive_entry *entry = nullptr;
    for (;;) {
        const int result = archive_read_next_header(reader.archive, &entry);
        if (result == ARCHIVE_EOF)
            return Walked::Done;
        if (result < ARCHIVE_WARN)
            return Walked::Damaged;
        const QString relative = acceptedPath(entry, refusal);
        if (relative.isEmpty())
            return Walked::Refused;
        if (!visit(entry, relative))
            return Walked::Stopped;
    }
}

// How a walk ended, as the reader's result: false with `error` set to `damaged` for a header that
// could not be read, to the refusal for a refused entry, and left as `visit` set it when it stopped.
bool walkedThrough(Walked walked, const QString &refusal, const QString &damaged, QString &error)
{
    switch (walked) {
    case Walked::Done:
        return true;
    case Walked::Damaged:
        error = damaged;
        return false;
    case Walked::Refused:
        error = refusal;
        return false;
    case Walked::Stopped:
        break;
    }
    return false;
}

} // namespace

PracticeArchiveReader::PracticeArchiveReader(const QString &zipPath) : path(zipPath)
{
}

bool PracticeArchiveReader::inspect()
{
    error.clear();
    inspected = false;
    clients = 0;
    total = 0;
    entries = 0;
    createdAt = QDateTime();
    auto fail = [this](const QString &why) {
        error = why;
        return false;
    };

    if (!QFileInfo(path).isFile())
        return fail(tr("the file does not exist"));
    if (!scratch.isValid())
        return fail(tr("no temporary folder can be made: %1").arg(scratch.errorString()));
    Reader reader(path);
    if (!reader.opened)
        return fail(tr("it is not a zip archive, or it is damaged (%1)").arg(reader.errorText()));

    const QString databaseCopy = scratch.filePath(QStringLiteral("data.db"));
    QFile::remove(databaseCopy);
    bool haveDatabase = false;
    QByteArray manifestBytes;
    bool haveManifest = false;
    QDateTime databaseTime;
    QSet<QString> names;

    QString refusal;
    const Walked walked = walkEntries(reader, &refusal, [&](struct archive_entry *entry, const QString &relative) {
        if (names.contains(relative))
            return fail(tr("it holds \"%1\" twice").arg(relative));
        names.insert(relative);
        ++entries;

        const bool isFile = archive_entry_filetype(entry) == AE_IFREG;
        if (isFile)
            total += archive_entry_size(entry);
        if (isFile && relative == QLatin1String("data.db")) {
            const int fd = ::open(QFile::encodeName(databaseCopy).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (fd < 0)
                return fail(tr("no temporary folder can be made: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
            const int copied = archive_read_data_into_fd(reader.archive, fd);
            ::close(fd);
            if (copied != ARCHIVE_OK)
                return fail(tr("it is damaged (%1)").arg(reader.errorText()));
            haveDatabase = true;
            if (archive_entry_mtime_is_set(entry))
                databaseTime = QDateTime::fromSecsSinceEpoch(archive_entry_mtime(entry));
        } else if (isFile && relative == QLatin1String(PracticeArchive::manifestName())) {
            if (archive_entry_size(entry) > manifestLimit)
                return fail(tr("it was not made by this program"));
            manifestBytes.resize(archive_entry_size(entry));
            if (archive_read_data(reader.archive, manifestBytes.data(), size_t(manifestBytes.size())) != manifestBytes.size())
                return fail(tr("it is damaged (%1)").arg(reader.errorText()));
            haveManifest = true;
        } else {
            archive_read_data_skip(reader.archive);
        }
        return true;
    });
    if (!walkedThrough(walked, refusal, tr("it is not a zip archive, or it is damaged (%1)").arg(reader.errorText()),
                       error))
        return false;

    if (haveManifest) {
        const QJsonObject manifest = QJsonDocument::fromJson(manifestBytes).object();
        if (manifest.value(QStringLiteral("program")).toString() != QLatin1String(PracticeArchive::programName()))
            return fail(tr("it was made by another program"));
        if (manifest.value(QStringLiteral("format")).toInt() > PracticeArchive::formatVersion)
            return fail(tr("it was made by a newer version of this program"));
        createdAt = QDateTime::fromString(manifest.value(QStringLiteral("created")).toString(), Qt::ISODate).toLocalTime();
    }
    if (!haveDatabase)
        return fail(tr("it holds no practice database \"data.db\"; it was not made by this program"));

    const DatabaseSnapshot::Health health = DatabaseSnapshot::check(databaseCopy);
    if (health.state != DatabaseSnapshot::Health::Sound)
        return fail(tr("its practice database is damaged (%1)").arg(health.detail));
    const QVariantList tables =
        DatabaseSnapshot::firstColumn(databaseCopy, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    for (const char *table : {"user", "client", "system"}) {
        if (!tables.contains(QVariant(QString::fromLatin1(table))))
            return fail(tr("its database is not a practice database of this program"));
    }
    clients = DatabaseSnapshot::firstColumn(databaseCopy, QStringLiteral("SELECT COUNT(*) FROM client")).value(0).toInt();
    if (!createdAt.isValid())
        createdAt = databaseTime.isValid() ? databaseTime : QFileInfo(path).lastModified();
    QFile::remove(databaseCopy);
    inspected = true;
    return true;
}

bool PracticeArchiveReader::extractTo(const QString &folder)
{
    error.clear();
    cancelled = false;
    auto fail = [this](const QString &why) {
        error = why;
        return false;
    };
    if (!inspected)
        return fail(tr("the archive was not checked"));
    const QDir target(folder);
    if (!target.exists())
        return fail(tr("the folder \"%1\" does not exist").arg(folder));

    Reader reader(path);
    if (!reader.opened)
        return fail(tr("it is not a zip archive, or it is damaged (%1)").arg(reader.errorText()));

    qint64 done = 0;
    auto progress = [&]() {
        if (report && !report(done, total))
            cancelled = true;
        return !cancelled;
    };
    if (!progress())
        return false;

    QByteArray zeros;
    // Every entry is checked again: the file may have been replaced since inspect().
    QString refusal;
    const Walked walked = walkEntries(reader, &refusal, [&](struct archive_entry *entry, const QString &relative) {
        const QString destination = target.filePath(relative);
        if (archive_entry_filetype(entry) == AE_IFDIR) {
            if (!QDir().mkpath(destination))
                return fail(tr("the folder \"%1\" cannot be made").arg(destination));
            return true;
        }
        if (!QDir().mkpath(QFileInfo(destination).absolutePath()))
            return fail(tr("the folder \"%1\" cannot be made").arg(QFileInfo(destination).absolutePath()));
        QFile out(destination);
        // NewOnly: an entry never replaces what another entry wrote.
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return fail(tr("\"%1\" cannot be written: %2").arg(destination, out.errorString()));
        qint64 written = 0;
        for (;;) {
            const void *block = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            const int r = archive_read_data_block(reader.archive, &block, &size, &offset);
            if (r == ARCHIVE_EOF)
                break;
            // A checksum that does not match comes as a mere warning; for a restore it is fatal.
            if (r != ARCHIVE_OK)
                return fail(tr("it is damaged (%1)").arg(reader.errorText()));
            if (offset > written) {
                zeros.fill('\0', int(qMin<qint64>(offset - written, 1 << 20)));
                while (written < offset) {
                    const qint64 n = qMin<qint64>(zeros.size(), offset - written);
                    if (out.write(zeros.constData(), n) != n)
                        return fail(tr("\"%1\" cannot be written: %2").arg(destination, out.errorString()));
                    written += n;
                }
            }
            if (out.write(static_cast<const char *>(block), qint64(size)) != qint64(size))
                return fail(tr("\"%1\" cannot be written: %2").arg(destination, out.errorString()));
            written += qint64(size);
            done += qint64(size);
            if (!progress())
                return false;
        }
        if (!out.flush())
            return fail(tr("\"%1\" cannot be written: %2").arg(destination, out.errorString()));
        if (archive_entry_mtime_is_set(entry))
            out.setFileTime(QDateTime::fromSecsSinceEpoch(archive_entry_mtime(entry)), QFileDevice::FileModificationTime);
        out.close();
        if (out.error() != QFileDevice::NoError)
            return fail(tr("\"%1\" cannot be written: %2").arg(destination, out.errorString()));
        return true;
    });
    if (!walkedThrough(walked, refusal, tr("it is damaged (%1)").arg(reader.errorText()), error))
        return false;

    // One flush of the whole file system instead of one per file: the restored practice must be
    // on the disk before it replaces the current one.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        const bool synced = ::syncfs(fd) == 0;
        const int code = errno;
        ::close(fd);
        if (!synced)
            return fail(tr("\"%1\" cannot be written: %2").arg(folder, QString::fromLocal8Bit(std::strerror(code))));
    }
    return true;
}
