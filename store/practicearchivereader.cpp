#include "practicearchivereader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSet>
#include <QVariant>

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "databasesnapshot.h"
#include "practiceschema.h"

namespace {

// The guard is asked again after this many bytes of one entry.
const qint64 guardInterval = 32 * 1024 * 1024;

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

// The declared size of a file entry, or -1 when it gives none.
qint64 declaredSize(struct archive_entry *entry)
{
    if (!archive_entry_size_is_set(entry) || archive_entry_size(entry) < 0)
        return -1;
    return archive_entry_size(entry);
}

// Copies the data of the entry just read, block by block, to `sink`, counting the bytes: the copy
// fails the moment they exceed what the entry declared or `limit`, before the block is written.
// Holes (a block that starts past what was written) count as the zeros they stand for and reach
// the sink as zeros. `sink` and `afterBlock` stop the copy by returning false, having set
// `failure` (or left it empty for a cancelled run).
struct EntryCopy
{
    Reader &reader;
    QString name;
    qint64 declared = 0;
    qint64 limit = -1; // none
    QString limitText;
    std::function<bool(const char *data, qint64 size)> sink;
    std::function<bool(qint64 bytes)> afterBlock;
    QString failure;

    bool run()
    {
        static const QByteArray zeros(64 * 1024, '\0');
        qint64 written = 0;
        for (;;) {
            const void *block = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            const int r = archive_read_data_block(reader.archive, &block, &size, &offset);
            if (r == ARCHIVE_EOF)
                return true;
            if (r < ARCHIVE_WARN || offset < written)
                return fail(PracticeArchiveReader::tr("it is damaged (%1)").arg(reader.errorText()));
            const qint64 end = qint64(offset) + qint64(size);
            if (end > declared)
                return fail(PracticeArchiveReader::tr("\"%1\" in it unpacks to more bytes than the archive declares for it")
                                .arg(name));
            if (limit >= 0 && end > limit)
                return fail(limitText);
            // A checksum that does not match comes as a mere warning; for a restore it is fatal.
            if (r != ARCHIVE_OK)
                return fail(PracticeArchiveReader::tr("it is damaged (%1)").arg(reader.errorText()));
            while (written < offset) {
                const qint64 n = qMin<qint64>(zeros.size(), offset - written);
                if (!sink(zeros.constData(), n))
                    return false;
                written += n;
            }
            if (size > 0 && !sink(static_cast<const char *>(block), qint64(size)))
                return false;
            written = end;
            if (afterBlock && !afterBlock(qint64(size)))
                return false;
        }
    }

    bool fail(const QString &why)
    {
        failure = why;
        return false;
    }
};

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

bool isKnowledgeBase(const QString &relative)
{
    return relative == QLatin1String("data/system.db");
}

} // namespace

PracticeArchiveReader::PracticeArchiveReader(const QString &zipPath) : path(zipPath)
{
}

QString PracticeArchiveReader::foreignDatabaseText()
{
    return tr("The archive's practice database is not one this program wrote.");
}

bool PracticeArchiveReader::isRestored(const QString &relative) const
{
    if (relative == QLatin1String("data.db") || relative == QLatin1String("data"))
        return true;
    const QString top = relative.section(QLatin1Char('/'), 0, 0);
    if (top == QLatin1String("data"))
        return !isKnowledgeBase(relative);
    if (PracticeArchive::isClientFolderName(top))
        return true;
    return !logoName.isEmpty() && relative == logoName;
}

bool PracticeArchiveReader::inspect()
{
    error.clear();
    inspected = false;
    foreign = false;
    clients = 0;
    total = 0;
    entries = 0;
    logoName.clear();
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
    const QString databaseTooLarge =
        tr("its practice database is larger than %1, more than this program ever writes")
            .arg(QLocale().formattedDataSize(caps.database));
    bool haveDatabase = false;
    QByteArray manifestBytes;
    bool haveManifest = false;
    QDateTime databaseTime;
    QSet<QString> names;
    QList<QPair<QString, qint64>> files;

    QString refusal;
    const Walked walked = walkEntries(reader, &refusal, [&](struct archive_entry *entry, const QString &relative) {
        if (names.contains(relative))
            return fail(tr("it holds \"%1\" twice").arg(relative));
        names.insert(relative);
        ++entries;

        if (archive_entry_filetype(entry) != AE_IFREG)
            return true;
        const qint64 declared = declaredSize(entry);
        if (declared < 0)
            return fail(tr("it does not say how large \"%1\" is").arg(relative));
        files.append({relative, declared});
        if (relative == QLatin1String("data.db")) {
            if (declared > caps.database)
                return fail(databaseTooLarge);
            QFile copy(databaseCopy);
            if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return fail(tr("no temporary folder can be made: %1").arg(copy.errorString()));
            EntryCopy data{reader, relative, declared, caps.database, databaseTooLarge, {}, {}, {}};
            data.sink = [&copy, &data](const char *bytes, qint64 size) {
                if (copy.write(bytes, size) == size)
                    return true;
                return data.fail(tr("no temporary folder can be made: %1").arg(copy.errorString()));
            };
            const bool copied = data.run();
            copy.close();
            if (!copied)
                return fail(data.failure);
            haveDatabase = true;
            if (archive_entry_mtime_is_set(entry))
                databaseTime = QDateTime::fromSecsSinceEpoch(archive_entry_mtime(entry));
        } else if (relative == QLatin1String(PracticeArchive::manifestName())) {
            const QString notOurs = tr("it was not made by this program");
            if (declared > caps.manifest)
                return fail(notOurs);
            EntryCopy data{reader, relative, declared, caps.manifest, notOurs, {}, {}, {}};
            data.sink = [&manifestBytes](const char *bytes, qint64 size) {
                manifestBytes.append(bytes, size);
                return true;
            };
            if (!data.run())
                return fail(data.failure);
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
    // A database with a trigger, a view or tables of someone else's would run their code inside
    // the program once restored: only exactly the program's own tables are taken.
    if (!PracticeSchema::matches(databaseCopy)) {
        foreign = true;
        return fail(foreignDatabaseText());
    }
    clients = DatabaseSnapshot::firstColumn(databaseCopy, QStringLiteral("SELECT COUNT(*) FROM client")).value(0).toInt();
    // The practice logo is the one file of the data root's own that belongs to the practice.
    const QString logo =
        DatabaseSnapshot::firstColumn(databaseCopy, QStringLiteral("SELECT logopath FROM system WHERE systemid = 1"))
            .value(0)
            .toString();
    if (!logo.isEmpty() && PracticeArchive::safeRelativePath(logo) == logo && !logo.contains(QLatin1Char('/'))
        && logo != QLatin1String("data.db"))
        logoName = logo;
    for (const auto &file : std::as_const(files)) {
        if (isRestored(file.first))
            total += file.second;
    }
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
    qint64 sinceGuard = 0;
    auto progress = [&]() {
        if (report && !report(done, total))
            cancelled = true;
        return !cancelled;
    };
    auto guarded = [&](QString *why) {
        sinceGuard = 0;
        if (check)
            *why = check(done);
        return why->isEmpty();
    };
    if (!progress())
        return false;

    // Every entry is checked again: the file may have been replaced since inspect().
    QString refusal;
    const Walked walked = walkEntries(reader, &refusal, [&](struct archive_entry *entry, const QString &relative) {
        if (!isRestored(relative)) {
            archive_read_data_skip(reader.archive);
            return true;
        }
        QString stop;
        if (!guarded(&stop))
            return fail(stop);

        const QString destination = target.filePath(relative);
        if (archive_entry_filetype(entry) == AE_IFDIR) {
            if (!QDir().mkpath(destination))
                return fail(tr("the folder \"%1\" cannot be made").arg(destination));
            return true;
        }
        const qint64 declared = declaredSize(entry);
        if (declared < 0)
            return fail(tr("it does not say how large \"%1\" is").arg(relative));
        if (!QDir().mkpath(QFileInfo(destination).absolutePath()))
            return fail(tr("the folder \"%1\" cannot be made").arg(QFileInfo(destination).absolutePath()));
        QFile out(destination);
        // NewOnly: an entry never replaces what another entry wrote.
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return fail(tr("\"%1\" cannot be written: %2").arg(destination, out.errorString()));
        const QString writeFailure = tr("\"%1\" cannot be written: %2");
        EntryCopy data{reader, relative, declared, relative == QLatin1String("data.db") ? caps.database : -1,
                       tr("its practice database is larger than %1, more than this program ever writes")
                           .arg(QLocale().formattedDataSize(caps.database)),
                       {}, {}, {}};
        data.sink = [&](const char *bytes, qint64 size) {
            if (out.write(bytes, size) == size)
                return true;
            return data.fail(writeFailure.arg(destination, out.errorString()));
        };
        data.afterBlock = [&](qint64 size) {
            done += size;
            sinceGuard += size;
            QString why;
            if (sinceGuard >= guardInterval && !guarded(&why))
                return data.fail(why);
            return progress();
        };
        if (!data.run())
            return cancelled ? false : fail(data.failure);
        if (!out.flush())
            return fail(writeFailure.arg(destination, out.errorString()));
        if (archive_entry_mtime_is_set(entry))
            out.setFileTime(QDateTime::fromSecsSinceEpoch(archive_entry_mtime(entry)), QFileDevice::FileModificationTime);
        out.close();
        if (out.error() != QFileDevice::NoError)
            return fail(writeFailure.arg(destination, out.errorString()));
        return true;
    });
    if (!walkedThrough(walked, refusal, tr("it is damaged (%1)").arg(reader.errorText()), error))
        return false;
    QString stop;
    if (!guarded(&stop))
        return fail(stop);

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
