#pragma once

#include <QString>
#include <QStringList>

class QIcon;
class QListWidget;
class QListWidgetItem;
class ThumbnailCache;

// The thumbnail strips of the iris and comparison pages: one item per photograph, its picture as
// icon, its file name as text and its absolute path as user-role data.
namespace ThumbnailStrip {

// Touch and kinetic scrolling; the rest of the strip's look is set in the forms.
void setUp(QListWidget *strip);

// Appends the item of the photograph at `path`; its icon is the thumbnail when `cache` has it,
// otherwise a blank until `apply` fills it in.
QListWidgetItem *append(QListWidget *strip, const QString &path, ThumbnailCache *cache);

// Clears the strip and lists the photographs `names` of `folder`, in that order.
void fill(QListWidget *strip, const QString &folder, const QStringList &names, ThumbnailCache *cache);

// Gives every item of `path` its finished icon.
void apply(QListWidget *strip, const QString &path, const QIcon &icon);

// The absolute path an item stands for.
QString pathOf(const QListWidgetItem *item);

} // namespace ThumbnailStrip
