#pragma once

#include <QCache>
#include <QDateTime>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QThreadPool>

// Thumbnails of photographs, decoded at thumbnail size off the GUI thread and kept in memory for
// the run. A client may have years of 12-megapixel photographs: decoding them whole on the GUI
// thread would freeze a page for seconds on every visit. An entry is valid only while the file
// keeps its size and modification time, so a replaced photograph is decoded again. Nothing is
// ever written to disk.
class ThumbnailCache : public QObject
{
    Q_OBJECT
public:
    explicit ThumbnailCache(const QSize &size, QObject *parent = nullptr);
    ~ThumbnailCache() override;

    // The icon of `path` when its thumbnail is ready: the picture, or the broken-picture icon for a
    // file that cannot be read. Otherwise a null icon, and the decode is queued; `ready` follows.
    QIcon icon(const QString &path);

    // The photograph at `path` decoded to fit `size` (aspect ratio kept); null when unreadable.
    static QImage decode(const QString &path, const QSize &size);
    // A neutral picture for a file that exists but cannot be shown.
    QIcon brokenIcon() const { return broken; }
    // A blank picture of thumbnail size, so a strip keeps its layout while it fills.
    QIcon pendingIcon() const { return pending; }
    QSize thumbnailSize() const { return size; }

    // Drops queued decodes that have not started (the strips that wanted them are gone).
    void cancelPending();
    // Forgets every thumbnail.
    void clear();
    int pendingCount() const { return int(queued.size()); }
    bool waitForDone(int msecs = -1) { return pool.waitForDone(msecs); }

signals:
    // A queued thumbnail is ready; `icon` is the broken-picture icon for an unreadable file.
    void ready(const QString &path, const QIcon &icon);

private:
    struct Entry
    {
        qint64 bytes = -1;
        QDateTime modified;
        QIcon icon;
    };
    static QString keyOf(const QString &path, qint64 bytes, const QDateTime &modified);
    void finished(const QString &key, const QString &path, qint64 bytes, const QDateTime &modified,
                  const QImage &image);

    QSize size;
    QIcon broken;
    QIcon pending;
    QCache<QString, Entry> entries;
    QSet<QString> queued;
    QThreadPool pool;
};
