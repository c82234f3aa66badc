#pragma once

#include <QString>

class QImage;
class QLabel;
class QSize;

namespace PictureFit {

// The picture at `path` when that file exists and loads within the picture limit (PictureLimit),
// otherwise the one at `fallback` (a resource, or empty for none); a null image when neither loads.
QImage load(const QString &path, const QString &fallback = QString());

// The image scaled to fit `box`: to the box's width when the image is relatively wider than the
// box, otherwise to its height; aspect ratio kept, smooth scaling. Null stays null.
QImage fitted(const QImage &image, const QSize &box);

// Shows the image fitted into the label's contents; a null image empties the label.
void show(QLabel *label, const QImage &image);

// Shows the image scaled to the label's height; a null image empties the label.
void showToHeight(QLabel *label, const QImage &image);

} // namespace PictureFit
