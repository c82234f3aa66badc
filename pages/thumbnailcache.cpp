#include "thumbnailcache.h"

#include <QFileInfo>
#include <QPixmap>

#include "picturelimit.h"


ThumbnailCache::ThumbnailCache(const QSize &thumbSize, QObject *parent)
    : QObject(parent), size(thumbSize), broken(QPixmap::fromImage(PictureLimit::brokenPicture(thumbSize)))
{
    QPixmap blank(size);
    blank.fill(Qt::transparent);
    pending = QIcon(blank);
    // A thumbnail costs size × 4 bytes; the cost counts kilobytes, so this holds about 6 000.
    entries.setMaxCost(192 * 1024);
}

ThumbnailCache::~ThumbnailCache()
{
    // The workers post their results to this object; none may still run once it is gone.
    pool.clear();
    pool.waitForDone();
}

QString ThumbnailCache::keyOf(const QString &path, qint64 bytes, const QDateTime &modified)
{
    return path + QLatin1Char('\n') + QString::number(bytes) + QLatin1Char('\n')
           + QString::number(modified.toMSecsSinceEpoch());
}

QImage ThumbnailCache::decode(const QString &path, const QSize &target)
{
    // libjpeg decodes straight at 1/2 … 1/8 scale when told the size wanted, which is most of the
    // saving. A picture too large for the large view has no thumbnail either: the strip must not
    // promise what the view cannot show.
    return PictureLimit::readScaled(path, target);
}

QIcon ThumbnailCache::icon(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return broken;
    const qint64 bytes = info.size();
    const QDateTime modified = info.lastModified();
    const QString key = keyOf(path, bytes, modified);
    if (const Entry *entry = entries.object(key))
        return entry->icon;
    if (queued.contains(key))
        return {};

    queued.insert(key);
    const QSize target = size;
    pool.start([this, key, path, bytes, modified, target] {
        const QImage image = decode(path, target);
        QMetaObject::invokeMethod(
            this, [this, key, path, bytes, modified, image] { finished(key, path, bytes, modified, image); },
            Qt::QueuedConnection);
    });
    return {};
}

void ThumbnailCache::finished(const QString &key, const QString &path, qint64 bytes, const QDateTime &modified,
                              const QImage &image)
{
    queued.remove(key);
    auto *entry = new Entry;
    entry->bytes = bytes;
    entry->modified = modified;
    entry->icon = image.isNull() ? broken : QIcon(QPixmap::fromImage(image));
    const QIcon result = entry->icon;
    const int cost = image.isNull() ? 1 : int(qMax<qsizetype>(1, image.sizeInBytes() / 1024));
    entries.insert(key, entry, cost);
    emit ready(path, result);
}

void ThumbnailCache::cancelPending()
{
    pool.clear();
    // Decodes already running still report; only the queue is forgotten.
    queued.clear();
}

void ThumbnailCache::clear()
{
    cancelPending();
    pool.waitForDone();
    entries.clear();
}
