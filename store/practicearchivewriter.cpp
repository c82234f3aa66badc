/*
 * Builds one zip of the practice under a data root. write() first takes a consistent copy of
 * "data.db" into a temporary file and counts the clients in that copy. It then gathers a list of
 * Items: the database copy, the manifest made in memory, the "data" folder tree, each client
 * folder and the logo. Their summed sizes are the total the progress callback sees. Entries are
 * streamed through libarchive into a temporary zip, which is synced and renamed onto the target,
 * while Run removes whatever is left on any early return.
 */
#include "practicearchivewriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "databasesnapshot.h"
#include "filestore.h"

namespace {

// One entry to write: a folder carries neither path nor contents, the manifest carries contents
// but no path, and any other file is read from path.
struct Item
{
    QString name; // entry name inside the archive
    QString path; // file on disk; empty for the manifest
    bool folder = false;
    // The byte count taken when the file was listed; the copy loop reads exactly this many bytes,
    // so a file that grew later is cut at this size.
    qint64 size = 0;
    QDateTime modified;
    QByteArray contents; // the manifest's bytes
};

// The folder and everything below it, folders before their contents. Links are not followed
// and not archived: a restore refuses them, and what they point at is not the practice's.
void collect(const QFileInfo &folder, const QString &name, QList<Item> &items)
{
    // The folder entry ends in "/" and comes before its children, so a reader walking in order
    // makes each folder before writing into it.
    Item self;
    self.name = name + QLatin1Char('/');
    self.folder = true;
    self.modified = folder.lastModified();
    items << self;
    // Hidden and System widen the listing to dot files and special entries, but only plain files
    // and folders are kept below; Name order makes the entry order repeat from run to run.
    const QFileInfoList entries = QDir(folder.absoluteFilePath())
                                      .entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                                     QDir::Name);
    for (const QFileInfo &entry : entries) {
        // Tested first because isDir() and isFile() follow a link to its target.
        if (entry.isSymLink())
            continue;
        const QString child = name + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            collect(entry, child, items);
        } else if (entry.isFile()) {
            Item file;
            file.name = child;
            file.path = entry.absoluteFilePath();
            file.size = entry.size();
            file.modified = entry.lastModified();
            items << file;
        }
    }
}

// Owns the libarchive writer and the temporary files of one run; whatever is left when it goes
// out of scope without commit() is removed.
class Run
{
public:
    // Each resource is released only while set; write() keeps a finished archive by clearing
    // archive, fd and tempZip before the Run goes out of scope.
    ~Run()
    {
        if (archive)
            archive_write_free(archive);
        if (fd >= 0)
            ::close(fd);
        if (!tempZip.isEmpty())
            QFile::remove(tempZip);
        if (!tempDb.isEmpty())
            QFile::remove(tempDb);
    }

    struct archive *archive = nullptr;
    int fd = -1;
    QString tempZip;
    QString tempDb;
};

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString archiveError(struct archive *a)
{
    // A positive errno is preferred; otherwise libarchive's own message, or a fixed text when it
    // has none.
    const int code = archive_errno(a);
    // errno says it in the words a person knows ("No space left on device").
    if (code > 0)
        return systemError(code);
    const char *text = archive_error_string(a);
    return text ? QString::fromLocal8Bit(text) : PracticeArchiveWriter::tr("unknown error");
}

} // namespace

PracticeArchiveWriter::PracticeArchiveWriter(const QString &root) : dataRoot(root)
{
}

bool PracticeArchiveWriter::write(const QString &zipPath, const QDateTime &when)
{
    error.clear();
    cancelled = false;
    clients = files = 0;
    bytes = 0;
    auto fail = [this](const QString &why) {
        error = why;
        return false;
    };

    const QString databasePath = dataRoot + QStringLiteral("/data.db");
    if (!QFileInfo(databasePath).isFile())
        return fail(tr("There is no practice database at \"%1\".").arg(databasePath));
    const QFileInfo target(zipPath);
    if (!target.absoluteDir().exists())
        return fail(tr("The folder \"%1\" does not exist.").arg(target.absolutePath()));

    Run run;
    // The copy is taken first: it fixes the moment the archive stands for.
    run.tempDb = FileStore::temporaryNameFor(zipPath + QStringLiteral(".db"));
    QString copyError;
    if (!DatabaseSnapshot::copy(databasePath, run.tempDb, &copyError))
        return fail(tr("The practice database cannot be copied: %1").arg(copyError));

    // Counted from the copy, so the manifest and the archived database agree; an empty result
    // gives an invalid value and so zero.
    clients = DatabaseSnapshot::firstColumn(run.tempDb, QStringLiteral("SELECT COUNT(*) FROM client")).value(0).toInt();

    QList<Item> items;
    Item database;
    database.name = QStringLiteral("data.db");
    database.path = run.tempDb;
    // Measured after the copy is complete, since the copy loop later reads exactly this many
    // bytes.
    database.size = QFileInfo(run.tempDb).size();
    database.modified = when;
    items << database;

    QJsonObject manifest;
    manifest.insert(QStringLiteral("program"), QString::fromLatin1(PracticeArchive::programName()));
    manifest.insert(QStringLiteral("format"), PracticeArchive::formatVersion);
    // The timestamp is converted to a fixed offset so the ISO text carries a numeric offset
    // instead of a bare local time.
    manifest.insert(QStringLiteral("created"), when.toOffsetFromUtc(when.offsetFromUtc()).toString(Qt::ISODate));
    manifest.insert(QStringLiteral("clients"), clients);
    Item manifestItem;
    manifestItem.name = QString::fromLatin1(PracticeArchive::manifestName());
    manifestItem.contents = QJsonDocument(manifest).toJson();
    manifestItem.size = manifestItem.contents.size();
    manifestItem.modified = when;
    items << manifestItem;

    const QDir root(dataRoot);
    const QFileInfo dataFolder(root.filePath(QStringLiteral("data")));
    if (dataFolder.isDir() && !dataFolder.isSymLink())
        collect(dataFolder, QStringLiteral("data"), items);
    const QFileInfoList folders = root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &folder : folders) {
        // Only names such as "[000123]" are taken, and links are skipped like everywhere else.
        if (!folder.isSymLink() && PracticeArchive::isClientFolderName(folder.fileName()))
            collect(folder, folder.fileName(), items);
    }
    // The practice logo lies in the data root under the name the database keeps.
    const QString logo =
        DatabaseSnapshot::firstColumn(run.tempDb, QStringLiteral("SELECT logopath FROM system WHERE systemid = 1")).value(0).toString();
    const QFileInfo logoFile(root.filePath(logo));
    // Only a plain name directly in the root is taken; "data.db" is refused because it would give
    // a second entry of that name, which the reader rejects as held twice.
    if (!logo.isEmpty() && !logo.contains(QLatin1Char('/')) && logo != QLatin1String("data.db") && logoFile.isFile()
        && !logoFile.isSymLink()) {
        Item item;
        item.name = logo;
        item.path = logoFile.absoluteFilePath();
        item.size = logoFile.size();
        item.modified = logoFile.lastModified();
        items << item;
    }

    // Folders add nothing; the database copy and the manifest bytes count like any other file.
    qint64 total = 0;
    for (const Item &item : std::as_const(items))
        total += item.size;
    qint64 done = 0;
    auto progress = [&]() {
        if (report && !report(done, total))
            cancelled = true;
        return !cancelled;
    };
    // One call at zero before anything is written, so the caller can cancel before the temporary
    // zip exists.
    if (!progress())
        return false;

    run.tempZip = FileStore::temporaryNameFor(zipPath);
    // O_EXCL never opens an existing file; on failure tempZip is cleared so the destructor does
    // not remove a file this run did not make.
    run.fd = ::open(QFile::encodeName(run.tempZip).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (run.fd < 0) {
        const int code = errno;
        run.tempZip.clear();
        return fail(tr("\"%1\" cannot be written: %2").arg(zipPath, systemError(code)));
    }
    run.archive = archive_write_new();
    archive_write_set_format_zip(run.archive);
    // Names are written as UTF-8 and flagged so, whatever the locale: client photographs keep
    // the names they were chosen under.
    archive_write_set_options(run.archive, "zip:hdrcharset=UTF-8");
    // Writes go out in 1 MiB blocks; a last block of one byte means the final block is not padded,
    // so the file ends where the zip data ends.
    archive_write_set_bytes_per_block(run.archive, 1 << 20);
    archive_write_set_bytes_in_last_block(run.archive, 1);
    if (archive_write_open_fd(run.archive, run.fd) != ARCHIVE_OK)
        return fail(tr("Writing the archive failed: %1").arg(archiveError(run.archive)));

    QByteArray buffer;
    buffer.resize(1 << 20);
    for (const Item &item : std::as_const(items)) {
        struct archive_entry *entry = archive_entry_new();
        const QByteArray name = item.name.toUtf8();
        archive_entry_set_pathname_utf8(entry, name.constData());
        archive_entry_set_mtime(entry, item.modified.toSecsSinceEpoch(), 0);
        if (item.folder) {
            archive_entry_set_filetype(entry, AE_IFDIR);
            archive_entry_set_perm(entry, 0755);
            archive_entry_set_size(entry, 0);
        } else {
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_perm(entry, 0644);
            archive_entry_set_size(entry, item.size);
        }
        // The compression setting applies to the next header, so it is chosen again for every
        // entry.
        if (PracticeArchive::isStoredAsIs(item.name))
            archive_write_zip_set_compression_store(run.archive);
        else
            archive_write_zip_set_compression_deflate(run.archive);
        const int headerResult = archive_write_header(run.archive, entry);
        archive_entry_free(entry);
        if (headerResult != ARCHIVE_OK)
            return fail(tr("Writing the archive failed: %1").arg(archiveError(run.archive)));
        if (item.folder)
            continue;

        // An empty path marks the manifest, which is written from memory in one call.
        if (item.path.isEmpty()) {
            if (archive_write_data(run.archive, item.contents.constData(), size_t(item.contents.size())) != item.contents.size())
                return fail(tr("Writing the archive failed: %1").arg(archiveError(run.archive)));
            done += item.contents.size();
            if (!progress())
                return false;
        } else {
            QFile in(item.path);
            if (!in.open(QIODevice::ReadOnly))
                return fail(tr("\"%1\" cannot be read: %2").arg(item.path, in.errorString()));
            qint64 left = item.size;
            while (left > 0) {
                const qint64 got = in.read(buffer.data(), qMin<qint64>(buffer.size(), left));
                if (got < 0)
                    return fail(tr("\"%1\" cannot be read: %2").arg(item.path, in.errorString()));
                // End of file before the listed size is reached means the file shrank after it was
                // listed.
                if (got == 0)
                    return fail(tr("\"%1\" changed while it was being backed up.").arg(item.path));
                if (archive_write_data(run.archive, buffer.constData(), size_t(got)) != got)
                    return fail(tr("Writing the archive failed: %1").arg(archiveError(run.archive)));
                left -= got;
                done += got;
                if (!progress())
                    return false;
            }
        }
        // Counts every non-folder entry, the database and manifest included.
        ++files;
        if (archive_write_finish_entry(run.archive) != ARCHIVE_OK)
            return fail(tr("Writing the archive failed: %1").arg(archiveError(run.archive)));
    }

    // Closing writes the zip's central directory; the writer is freed here and nulled so Run does
    // not free it again.
    if (archive_write_close(run.archive) != ARCHIVE_OK)
        return fail(tr("Writing the archive failed: %1").arg(archiveError(run.archive)));
    archive_write_free(run.archive);
    run.archive = nullptr;
    // Only an archive that is on the disk may take the target's name.
    if (::fsync(run.fd) != 0 || ::close(run.fd) != 0) {
        const int code = errno;
        // Set to -1 even when close failed, since the descriptor must not be closed a second time.
        run.fd = -1;
        return fail(tr("Writing the archive failed: %1").arg(systemError(code)));
    }
    run.fd = -1;
    // The rename replaces an existing file at zipPath in one step, so that name names either the
    // old archive or the complete new one.
    if (::rename(QFile::encodeName(run.tempZip).constData(), QFile::encodeName(zipPath).constData()) != 0)
        return fail(tr("\"%1\" cannot be written: %2").arg(zipPath, systemError(errno)));
    // Cleared so the destructor keeps the finished archive.
    run.tempZip.clear();
    // Set only here, so byteCount() stays zero after a failed or cancelled run.
    bytes = total;
    return true;
}
