#include "picturefit.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace PictureFit {

QImage fitted(const QImage &image, const QSize &box)
{
    if (image.isNull() || box.isEmpty())
        return {};
    const double imageRatio = double(image.width()) / double(image.height());
    const double boxRatio = double(box.width()) / double(box.height());
    return imageRatio > boxRatio ? image.scaledToWidth(box.width(), Qt::SmoothTransformation)
                                 : image.scaledToHeight(box.height(), Qt::SmoothTransformation);
}

void show(QLabel *label, const QImage &image)
{
    const QImage scaled = fitted(image, label->contentsRect().size());
    label->setPixmap(scaled.isNull() ? QPixmap() : QPixmap::fromImage(scaled));
}

} // namespace PictureFit
