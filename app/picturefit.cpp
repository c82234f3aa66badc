#include "picturefit.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace PictureFit {

QImage load(const QString &path, const QString &fallback)
{
    QImage image;
    if (!path.isEmpty() && QFileInfo(path).isFile())
        image.load(path);
    if (image.isNull() && !fallback.isEmpty())
        image.load(fallback);
    return image;
}

QImage fitted(const QImage &image, const QSize &box)
{
    if (image.isNull() || box.isEmpty())
        return {};
    // Single precision, as the analysis page has always compared them: a photograph of almost
    // exactly the view's shape keeps the side it was fitted to, so a chart placed on it stays put.
    const float imageRatio = float(image.width()) / float(image.height());
    const float boxRatio = float(box.width()) / float(box.height());
    return imageRatio > boxRatio ? image.scaledToWidth(box.width(), Qt::SmoothTransformation)
                                 : image.scaledToHeight(box.height(), Qt::SmoothTransformation);
}

void show(QLabel *label, const QImage &image)
{
    const QImage scaled = fitted(image, label->contentsRect().size());
    label->setPixmap(scaled.isNull() ? QPixmap() : QPixmap::fromImage(scaled));
}

void showToHeight(QLabel *label, const QImage &image)
{
    label->setPixmap(image.isNull() ? QPixmap()
                                    : QPixmap::fromImage(image.scaledToHeight(label->height(), Qt::SmoothTransformation)));
}

} // namespace PictureFit
