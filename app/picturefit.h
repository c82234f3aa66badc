#pragma once

class QImage;
class QLabel;
class QSize;

namespace PictureFit {

// The image scaled to fit `box`: to the box's width when the image is relatively wider than the
// box, otherwise to its height; aspect ratio kept, smooth scaling. Null stays null.
QImage fitted(const QImage &image, const QSize &box);

// Shows the image fitted into the label's contents; a null image empties the label.
void show(QLabel *label, const QImage &image);

} // namespace PictureFit
