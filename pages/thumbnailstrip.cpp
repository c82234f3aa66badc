/*
 * Keeps a QListWidget strip in step with a ThumbnailCache. append and fill add items at once, with
 * a blank icon until the thumbnail is ready. apply then puts in the finished icon, finding items
 * by the absolute path each one keeps as user-role data.
 */
#include "thumbnailstrip.h"

#include <QFileInfo>
#include <QIcon>
#include <QListWidget>

#include "thumbnailcache.h"
#include "touchscroll.h"

namespace ThumbnailStrip {

void setUp(QListWidget *strip)
{
    TouchScroll::setUp(strip);
}

QListWidgetItem *append(QListWidget *strip, const QString &path, ThumbnailCache *cache)
{
    // Made absolute first, so that this path, the cache key and the path later passed to apply all
    // compare equal.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    auto *item = new QListWidgetItem(QFileInfo(absolute).fileName());
    item->setData(Qt::UserRole, absolute);
    const QIcon icon = cache->icon(absolute);
    item->setIcon(icon.isNull() ? cache->pendingIcon() : icon);
    strip->addItem(item);
    return item;
}

void fill(QListWidget *strip, const QString &folder, const QStringList &names, ThumbnailCache *cache)
{
    strip->setUpdatesEnabled(false);
    strip->clear();
    for (const QString &name : names)
        append(strip, folder + QLatin1Char('/') + name, cache);
    strip->setUpdatesEnabled(true);
}

void apply(QListWidget *strip, const QString &path, const QIcon &icon)
{
    for (int row = 0; row < strip->count(); ++row) {
        QListWidgetItem *item = strip->item(row);
        if (item->data(Qt::UserRole).toString() == path)
            item->setIcon(icon);
    }
}

QString pathOf(const QListWidgetItem *item)
{
    return item ? item->data(Qt::UserRole).toString() : QString();
}

} // namespace ThumbnailStrip
