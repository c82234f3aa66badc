/*
 * Builds fake practice data folders and hand-made zip archives for the backup tests, and reads
 * back what the code under test left behind. build() fills a data root through DbManager and
 * FileStore with clients, photographs and reports, and tree() and entries() turn folders into maps
 * and lists that tests can compare. writeZip() writes odd archives through libarchive, while
 * honestEntry(), zeroEntry() and writeRawZip() build zip bytes by hand so that sizes and checksums
 * can differ from the real data. zipMethods() reads the central directory back. FileSizeLimit and
 * TinyDisk are scoped guards that make writes fail, one through the process's file-size limit and
 * one through a small tmpfs, and each undoes its change in its destructor.
 */
#include "practicefixture.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>

#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>

#include <csignal>
#include <sys/mount.h>

#include "dbmanager.h"
#include "filestore.h"

namespace PracticeFixture {

namespace {

// Creates any missing parent folders first, so callers can write deep paths in one call; a short
// write stops the whole test run, since a half-built fixture would only cause confusing failures
// later.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Bytes that do not compress, like the data of a JPEG file.
QByteArray noise(int size, quint32 seed)
{
    // A fixed seed gives the same bytes on every run, so hashes taken by tree() are repeatable
    // between runs.
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    // Fills whole 32-bit words only, size / 4 of them: 3000 bytes take 750 words.
    generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

} // namespace

// Files go in first, then clients are added through DbManager so their ids match the database, and
// each client's folder is built from the id the database returned.
QList<int> build(const QString &dataRoot, const Options &options)
{
    QDir().mkpath(dataRoot + QStringLiteral("/data"));
    // A placeholder, not a real knowledge base: the backup code only has to copy its bytes.
    writeFile(dataRoot + QStringLiteral("/data/system.db"), QByteArray("knowledge base stand-in"));
    writeFile(dataRoot + QStringLiteral("/data/male.png"), noise(3000, 1));
    writeFile(dataRoot + QStringLiteral("/data/female.png"), noise(3000, 2));

    QList<int> ids;
    DbManager db;
    // Opens a named connection so the transaction below can reach the same database through
    // QSqlDatabase::database().
    db.SetUserDB(dataRoot + QStringLiteral("/data.db"), QStringLiteral("FixtureDatabase"));
    if (!db.isUserDbOpen())
        qFatal("cannot open the fixture database");
    // One transaction: a disk flush per client would make every test case slow.
    QSqlDatabase::database(QStringLiteral("FixtureDatabase")).transaction();
    for (int i = 0; i < options.clients; ++i) {
        clientStruct client;
        // Every client goes to the same account id.
        client.userid = 2;
        client.name = QStringLiteral("Client %1").arg(i + 1);
        // Genders alternate: 0, 1, 0, and so on.
        client.gender = i % 2;
        client.birthday = QStringLiteral("1980-01-01");
        client.creationdate = QStringLiteral("2026-01-01");
        client.clientreference = QStringLiteral("R%1").arg(i + 1);
        // One photograph under a name that is not ASCII: archives must keep such names.
        client.photopath = i == 0 ? QStringLiteral("客戶照片.jpg") : QStringLiteral("photo.jpg");
        int id = -1;
        if (!db.AddClient(client, id))
            qFatal("cannot add a fixture client");
        ids << id;
        // The folder comes from FileStore from the database id, the same way the program finds it,
        // so the fixture and the code under test agree on paths.
        const QString folder = FileStore::clientFolderPath(dataRoot, id);
        for (const char *sub : {"iris", "skin", "hair", "report"})
            QDir().mkpath(folder + QLatin1Char('/') + QLatin1String(sub));
        // Seeds are 100 + id for the portrait and 1000 * id + p for iris photos, so each file has
        // its own bytes and a mix-up between files shows in the hashes.
        writeFile(folder + QLatin1Char('/') + client.photopath, noise(options.photoBytes, 100 + id));
        for (int p = 0; p < options.photosPerClient; ++p) {
            // Photo p is dated 1 + p March, and the seconds are the client id modulo 60; with the
            // default two photos, the first gets true and the second false as the first argument
            // of irisFileName().
            const QDateTime taken(QDate(2026, 3, 1 + p), QTime(10, 0, id % 60));
            writeFile(folder + QStringLiteral("/iris/") + FileStore::irisFileName(p % 2 == 0, taken),
                      noise(options.photoBytes, 1000 * id + p));
        }
        // Text repeated twenty times compresses well, unlike the noise photographs, so an archive
        // holds both kinds of entry.
        writeFile(folder + QStringLiteral("/report/20260301100000.html"),
                  QStringLiteral("<html><body><p>Report of %1</p><img src=\"../iris/x.jpg\"></body></html>")
                      .arg(client.name)
                      .repeated(20)
                      .toUtf8());
    }
    // Commits before the logo update, so UpdateSystemLogo runs outside the client transaction.
    QSqlDatabase::database(QStringLiteral("FixtureDatabase")).commit();
    if (options.logo) {
        writeFile(dataRoot + QStringLiteral("/PracticeLogo.png"), noise(5000, 7));
        db.UpdateSystemLogo(QStringLiteral("PracticeLogo.png"));
    }
    return ids;
}

// Keys are sorted because the result is a QMap, so two trees compare equal exactly when they have
// the same paths, folders and file hashes.
QMap<QString, QByteArray> tree(const QString &root, const QStringList &skip)
{
    QMap<QString, QByteArray> result;
    const QDir base(root);
    // Hidden and System are included so dot-files and symbolic links also show up in the
    // comparison.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString relative = base.relativeFilePath(it.filePath());
        // Only the first path part is checked against skip: with "data" in skip, "data/system.db"
        // and everything under it are left out.
        if (skip.contains(relative.section(QLatin1Char('/'), 0, 0)))
            continue;
        if (it.fileInfo().isDir()) {
            // The trailing slash keeps a folder from matching a file of the same name, and an
            // empty folder still shows up.
            result.insert(relative + QLatin1Char('/'), QByteArray());
        } else {
            QFile file(it.filePath());
            file.open(QIODevice::ReadOnly);
            result.insert(relative, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex());
        }
    }
    return result;
}

QStringList entries(const QString &folder)
{
    // Sorted by name and including hidden entries, so a test can compare it with an exact list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// Fills the ok flag step by step, so the first failure stops any more entries, but the archive is
// still closed and freed.
bool writeZip(const QString &path, const QList<ZipEntry> &list)
{
    struct archive *a = archive_write_new();
    archive_write_set_format_zip(a);
    // QFile::encodeName turns the path into the file system's own encoding, so names that are not
    // ASCII open correctly.
    bool ok = archive_write_open_filename(a, QFile::encodeName(path).constData()) == ARCHIVE_OK;
    for (const ZipEntry &e : list) {
        if (!ok)
            break;
        struct archive_entry *entry = archive_entry_new();
        const QByteArray name = e.name.toUtf8();
        archive_entry_copy_pathname(entry, name.constData());
        archive_entry_set_perm(entry, 0644);
        // A fixed time rather than the current one.
        archive_entry_set_mtime(entry, 1767225600, 0);
        switch (e.kind) {
        case ZipEntry::File:
            archive_entry_set_filetype(entry, AE_IFREG);
            // The size must be set before the header is written, because the header records it.
            archive_entry_set_size(entry, e.data.size());
            break;
        case ZipEntry::Folder:
            archive_entry_set_filetype(entry, AE_IFDIR);
            break;
        case ZipEntry::Symlink:
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_copy_symlink(entry, e.link.toUtf8().constData());
            break;
        }
        ok = archive_write_header(a, entry) == ARCHIVE_OK;
        if (ok && e.kind == ZipEntry::File && !e.data.isEmpty())
            ok = archive_write_data(a, e.data.constData(), size_t(e.data.size())) == e.data.size();
        archive_entry_free(entry);
    }
    // Close runs first, whatever ok holds, so the archive is always closed; a failure there also
    // counts against the result.
    ok = archive_write_close(a) == ARCHIVE_OK && ok;
    archive_write_free(a);
    return ok;
}

namespace {

// Carries the z_stream between calls, so a caller can deflate in several pieces that join into one
// stream.
QByteArray rawDeflate(const QByteArray &input, int flush, z_stream *stream)
{
    QByteArray out;
    stream->next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.constData()));
    stream->avail_in = uInt(input.size());
    char buffer[65536];
    // Loops while deflate fills the whole 64 KiB buffer, since it may hold back more output; a
    // call that leaves room means everything asked for with this flush is out.
    do {
        stream->next_out = reinterpret_cast<Bytef *>(buffer);
        stream->avail_out = sizeof buffer;
        deflate(stream, flush);
        out.append(buffer, int(sizeof buffer - stream->avail_out));
    } while (stream->avail_out == 0);
    return out;
}

// Zip fields are little-endian: put16(out, 0x1234) appends 0x34 and then 0x12.
void put16(QByteArray &out, quint32 value)
{
    out.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
}

void put32(QByteArray &out, quint32 value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

} // namespace

RawZipEntry honestEntry(const QString &name, const QByteArray &contents, bool deflated)
{
    RawZipEntry entry;
    entry.name = name;
    // The checksum always covers the unpacked contents, whether the data is stored or deflated.
    entry.crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(contents.constData()), uInt(contents.size())));
    entry.declaredSize = quint32(contents.size());
    if (!deflated) {
        entry.data = contents;
        return entry;
    }
    z_stream stream{};
    // Negative window bits give raw deflate with no zlib header or trailer, the form zip uses for
    // method 8.
    deflateInit2(&stream, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    entry.method = 8;
    entry.data = rawDeflate(contents, Z_FINISH, &stream);
    deflateEnd(&stream);
    return entry;
}

RawZipEntry zeroEntry(const QString &name, qint64 realSize, quint32 declaredSize)
{
    // A full flush ends a deflate block on a byte boundary with nothing carried over, so the bytes
    // of one megabyte of zeros may be repeated as often as wanted.
    const qint64 chunk = 1024 * 1024;
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    const QByteArray megabyte = rawDeflate(QByteArray(int(chunk), '\0'), Z_FULL_FLUSH, &stream);
    // For 4 GiB + 1000 bytes: whole is 4096 chunks, and rest deflates the last 1000 zeros and ends
    // the stream.
    const qint64 whole = realSize / chunk;
    // The rest comes from the same stream after the full flush, so it joins straight onto any
    // number of megabyte copies, even none.
    const QByteArray rest = rawDeflate(QByteArray(int(realSize % chunk), '\0'), Z_FINISH, &stream);
    deflateEnd(&stream);

    RawZipEntry entry;
    entry.name = name;
    entry.method = 8;
    entry.declaredSize = declaredSize;
    entry.data.reserve(int(megabyte.size() * whole + rest.size()));
    // Every chunk has the same checksum, so it is computed once and folded in with crc32_combine
    // rather than hashing gigabytes.
    const uLong megabyteCrc = crc32(0, reinterpret_cast<const Bytef *>(QByteArray(int(chunk), '\0').constData()), uInt(chunk));
    uLong crc = 0;
    for (qint64 i = 0; i < whole; ++i) {
        entry.data.append(megabyte);
        crc = crc32_combine(crc, megabyteCrc, z_off_t(chunk));
    }
    entry.data.append(rest);
    // The tail is folded in last, even when empty; then crc32 of nothing is 0, and combining with
    // length 0 leaves the checksum unchanged.
    const QByteArray tail(int(realSize % chunk), '\0');
    crc = crc32_combine(crc, crc32(0, reinterpret_cast<const Bytef *>(tail.constData()), uInt(tail.size())),
                        z_off_t(tail.size()));
    entry.crc = quint32(crc);
    return entry;
}

// Builds the whole archive in memory: local headers with data in entry order, then a central
// directory pointing back at them, then the end record.
bool writeRawZip(const QString &path, const QList<RawZipEntry> &entries)
{
    QByteArray zip;
    QByteArray directory;
    for (const RawZipEntry &e : entries) {
        const QByteArray name = e.name.toUtf8();
        // The offset of each local header is noted before it is written, so the central directory
        // can point at it.
        const quint32 offset = quint32(zip.size());
        // A name ending in "/" is treated as a folder and gets a folder mode below.
        const bool folder = name.endsWith('/');
        // What both headers say alike: version, UTF-8 names, method, a fixed DOS time, checksum,
        // sizes, and the name's length with no extra field.
        const auto common = [&](QByteArray &out) {
            put16(out, 20);
            put16(out, 0x0800);
            put16(out, quint32(e.method));
            put16(out, 0);
            put16(out, 0x5c21);
            put32(out, e.crc);
            // The compressed size is the real length of the stored bytes, so a reader can step
            // through the archive, while the uncompressed size is whatever the entry claims.
            put32(out, quint32(e.data.size()));
            put32(out, e.declaredSize);
            put16(out, quint32(name.size()));
            put16(out, 0);
        };
        put32(zip, 0x04034b50);
        common(zip);
        // The local header starts with the zip local-file signature; name and data follow with no
        // extra field.
        zip.append(name).append(e.data);

        put32(directory, 0x02014b50);
        put16(directory, 0x031e); // made on Unix, so the mode below is read
        common(directory);
        // Comment length, disk number and internal attributes, all zero.
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        // Unix mode in the high half of the external attributes: 040755 for a folder, 0100644 for
        // a file.
        put32(directory, (folder ? 0040755u : 0100644u) << 16);
        put32(directory, offset);
        directory.append(name);
    }
    // Noted before the directory is appended, so the end record points at where the directory
    // starts.
    const quint32 directoryAt = quint32(zip.size());
    zip.append(directory);
    put32(zip, 0x06054b50);
    put16(zip, 0);
    put16(zip, 0);
    // Entries on this disk and in total are the same, since the archive is a single part.
    put16(zip, quint32(entries.size()));
    put16(zip, quint32(entries.size()));
    put32(zip, quint32(directory.size()));
    put32(zip, directoryAt);
    put16(zip, 0);
    QFile file(path);
    // Truncate removes any older, longer file at the path; flush makes sure the bytes have reached
    // the file before the result is returned.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(zip) == zip.size() && file.flush();
}

// Goes by the central directory only, so it reports the methods a reader would use, whatever the
// local headers say.
QMap<QString, int> zipMethods(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray zip = file.readAll();
    auto u16 = [&zip](qsizetype at) { return int(quint8(zip[at])) | int(quint8(zip[at + 1])) << 8; };
    auto u32 = [&](qsizetype at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    QMap<QString, int> methods;
    // The end record is searched from the back, where it sits when the archive has no comment.
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0)
        return methods;
    // In the end record, offset 16 holds where the directory starts and offset 10 holds the total
    // entry count.
    qsizetype at = u32(end + 16);
    const int count = u16(end + 10);
    // Each central header is 46 fixed bytes; the method is at +10, and the name, extra and comment
    // lengths are at +28, +30 and +32.
    for (int i = 0; i < count && at + 46 <= zip.size(); ++i) {
        if (u32(at) != 0x02014b50)
            break;
        const int nameLength = u16(at + 28);
        methods.insert(QString::fromUtf8(zip.mid(at + 46, nameLength)), u16(at + 10));
        // Steps over the name, extra field and comment to reach the next header.
        at += 46 + nameLength + u16(at + 30) + u16(at + 32);
    }
    return methods;
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    ::getrlimit(RLIMIT_FSIZE, &previous);
    // Without this the kernel ends the process instead of failing the write.
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit lower = previous;
    // Only the soft limit is lowered; the hard limit stays, so the destructor can raise the soft
    // limit back.
    lower.rlim_cur = rlim_t(bytes);
    ::setrlimit(RLIMIT_FSIZE, &lower);
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &previous);
}

TinyDisk::TinyDisk(const QString &path, qint64 bytes) : where(path)
{
    // The mount point must exist before mount() can use it.
    QDir().mkpath(path);
    const QByteArray options = "size=" + QByteArray::number(bytes);
    // Mounting needs privileges; when it fails, the object stays usable and mounted() reports
    // false, so a test can skip.
    isMounted = ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, options.constData()) == 0;
}

TinyDisk::~TinyDisk()
{
    // MNT_DETACH unmounts even when files on the disk are still open.
    if (isMounted)
        ::umount2(QFile::encodeName(where).constData(), MNT_DETACH);
}

} // namespace PracticeFixture
