#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <sys/resource.h>

// Practices on disk and archives for the backup tests.
namespace PracticeFixture {

struct Options
{
    int clients = 3;
    int photosPerClient = 2;
    int photoBytes = 20000;
    bool logo = true;
};

// Fills `dataRoot` as a practice in use: "data.db" with the two built-in accounts and
// `clients` clients of the default account, the "data" folder, each client's folder with its
// photograph (one under a Chinese name), iris photographs, a report and the empty "skin" and
// "hair" folders, and a practice logo named in the database. Returns the ids of the clients.
QList<int> build(const QString &dataRoot, const Options &options = Options());

// Every folder (name ending in "/", empty value) and file (SHA-1 of its bytes) under `root`,
// by path relative to it; top-level names in `skip` are left out.
QMap<QString, QByteArray> tree(const QString &root, const QStringList &skip = {});

// The names of the snapshots etc. a test expects to find: every entry of `folder`.
QStringList entries(const QString &folder);

struct ZipEntry
{
    enum Kind { File, Folder, Symlink };
    QString name;
    Kind kind = File;
    QByteArray data;
    QString link; // target of a symbolic link
};
// Writes a zip entry by entry, names exactly as given: archives a practice would never make.
bool writeZip(const QString &path, const QList<ZipEntry> &entries);
// A zip entry written byte by byte, with the sizes and checksum it declares given apart from its
// data: archives that lie about their contents.
struct RawZipEntry
{
    QString name;
    int method = 0;          // 0 stored, 8 deflated (`data` is then a raw deflate stream)
    QByteArray data;         // the bytes as stored in the zip
    quint32 crc = 0;         // of the unpacked bytes
    quint32 declaredSize = 0; // the unpacked size the entry claims (32 bits, as zip keeps it)
};
// A plain file entry that tells the truth about `contents`, stored or deflated.
RawZipEntry honestEntry(const QString &name, const QByteArray &contents, bool deflate = false);
// A deflated entry of `realSize` zero bytes that declares `declaredSize`. The deflate stream is
// about a thousandth of the real size: 4 GiB + 1 000 zeros take 4 MB and declare 1 000 bytes.
RawZipEntry zeroEntry(const QString &name, qint64 realSize, quint32 declaredSize);
bool writeRawZip(const QString &path, const QList<RawZipEntry> &entries);

// Entry name -> compression method (0 stored, 8 deflated), from the zip's central directory.
QMap<QString, int> zipMethods(const QString &path);

// Lowers this process's limit on the size of files it writes: a write beyond `bytes` fails
// (EFBIG), as on a full disk. The old limit comes back when the object goes.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    struct rlimit previous;
};

// A tiny RAM disk mounted at `path`, when the process may mount one (root with the right
// capability); mounted() says whether it worked. Unmounted when the object goes.
class TinyDisk
{
public:
    TinyDisk(const QString &path, qint64 bytes);
    ~TinyDisk();
    TinyDisk(const TinyDisk &) = delete;
    TinyDisk &operator=(const TinyDisk &) = delete;
    bool mounted() const { return isMounted; }

private:
    QString where;
    bool isMounted = false;
};

} // namespace PracticeFixture
