#include "thumbnailcache.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

namespace {

QIcon drawBrokenIcon(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(pixmap.rect()).adjusted(size.width() * 0.2, size.height() * 0.15,
                                                        -size.width() * 0.2, -size.height() * 0.15);
    painter.setPen(QPen(QColor(0x8a, 0x86, 0x70), 2));
    painter.setBrush(QColor(0xf2, 0xef, 0xe0));
    painter.drawRect(frame);
    // A torn corner and a zig-zag crack: the usual sign of a picture that did not load.
    QPolygonF crack;
    const double step = frame.width() / 6.0;
    for (int i = 0; i <= 6; ++i)
        crack << QPointF(frame.left() + i * step, frame.center().y() + ((i % 2) ? -step * 0.6 : step * 0.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(crack);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8a, 0x86, 0x70));
    painter.drawEllipse(QPointF(frame.left() + frame.width() * 0.3, frame.top() + frame.height() * 0.28),
                        frame.width() * 0.07, frame.width() * 0.07);
    painter.end();
    return QIcon(pixmap);
}

} // namespace

ThumbnailCache::ThumbnailCache(const QSize &thumbSize, QObject *parent)
    : QObject(parent), size(thumbSize), broken(drawBrokenIcon(thumbSize))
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
    QImageReader reader(path);
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty())
        return {};
    // A scaled decode needs little memory whatever the header claims, but the large view reads
    // the whole picture and will refuse it: the strip must not promise what the view cannot show.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (limit > 0 && qint64(full.width()) * full.height() * 4 > limit)
        return {};
    // libjpeg decodes straight at 1/2 … 1/8 scale when told the size wanted, which is most of the
    // saving; the reader refuses sizes beyond Qt's allocation limit on its own.
    const QSize scaled = full.scaled(target, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    reader.setScaledSize(scaled);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    return image;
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
