/*
 * Decodes pictures only after their header has passed the pixel cap. judge reads the size a header
 * claims and classifies it, decode runs judge and reads the whole picture only when the verdict is
 * Readable, and the public readers differ in where the picture comes from and whether it is
 * scaled. A path that is empty or is not a file counts as Unreadable before any reader is opened.
 * brokenPicture draws a substitute image for pictures that cannot be shown.
 */
#include "picturelimit.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QPainter>

namespace {

PictureLimit::State judge(QImageReader &reader, QSize *claimed)
{
    const QSize size = reader.size();
    // claimed is filled whatever the verdict, so a caller can still put the size of a refused
    // picture into tooLargeText.
    if (claimed)
        *claimed = size;
    // A header that gives no size, or a zero size, is refused without any decoding.
    if (!size.isValid() || size.isEmpty())
        return PictureLimit::Unreadable;
    // Both sides are widened to 64 bits before multiplying, because 50 000 × 50 000 is 2.5 billion
    // and would overflow int.
    if (qint64(size.width()) * qint64(size.height()) > PictureLimit::largestPixels)
        return PictureLimit::TooLarge;
    return PictureLimit::Readable;
}

QImage decode(QImageReader &reader, PictureLimit::State *state, QSize *claimed)
{
    PictureLimit::State verdict = judge(reader, claimed);
    QImage image;
    if (verdict == PictureLimit::Readable) {
        image = reader.read();
        // The header passed but the data did not decode, for example a truncated file. This case
        // is reported as Unreadable with a null image.
        if (image.isNull())
            verdict = PictureLimit::Unreadable;
    }
    if (state)
        *state = verdict;
    return image;
}

} // namespace

QImage PictureLimit::read(const QString &path, State *state, QSize *claimed)
{
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        if (state)
            *state = Unreadable;
        return {};
    }
    QImageReader reader(path);
    return decode(reader, state, claimed);
}

QImage PictureLimit::read(QIODevice *device, State *state, QSize *claimed)
{
    QImageReader reader(device);
    return decode(reader, state, claimed);
}

QImage PictureLimit::readScaled(const QString &path, const QSize &box)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    QSize full;
    if (judge(reader, &full) != Readable)
        return {};
    // For example, 4000 × 3000 in a 400 × 400 box becomes 400 × 300. 800 × 600 in a 1000 × 1000
    // box would scale up to 1000 × 750, and boundedTo keeps it at 800 × 600. 10000 × 1 in a 100 ×
    // 100 box gives 100 × 0, and expandedTo raises it to 100 × 1.
    reader.setScaledSize(full.scaled(box, Qt::KeepAspectRatio).boundedTo(full).expandedTo(QSize(1, 1)));
    return reader.read();
}

PictureLimit::State PictureLimit::inspect(const QString &path, QSize *claimed)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return Unreadable;
    QImageReader reader(path);
    return judge(reader, claimed);
}

QString PictureLimit::tooLargeText(const QString &path, const QSize &claimed)
{
    // %4 is largestPixels in whole megapixels by integer division. All three numbers are formatted
    // in the user's locale.
    return tr("The picture \"%1\" is %2 × %3 pixels, more than the %4 megapixels this program shows. Please choose "
              "a smaller picture.")
        .arg(path, QLocale().toString(claimed.width()), QLocale().toString(claimed.height()),
             QLocale().toString(largestPixels / 1000000));
}

QImage PictureLimit::brokenPicture(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The frame is inset 20% at the left and right and 15% at the top and bottom, so a 100 × 100
    // image gets a 60 × 70 frame.
    const QRectF frame = QRectF(image.rect()).adjusted(size.width() * 0.2, size.height() * 0.15,
                                                       -size.width() * 0.2, -size.height() * 0.15);
    painter.setPen(QPen(QColor(0x8a, 0x86, 0x70), 2));
    painter.setBrush(QColor(0xf2, 0xef, 0xe0));
    painter.drawRect(frame);
    // A torn corner and a zig-zag crack: the usual sign of a picture that did not load.
    QPolygonF crack;
    const double step = frame.width() / 6.0;
    // Seven points at sixth-widths alternate 0.6 of a step below and above the frame's middle:
    // even i goes down, odd i goes up.
    for (int i = 0; i <= 6; ++i)
        crack << QPointF(frame.left() + i * step, frame.center().y() + ((i % 2) ? -step * 0.6 : step * 0.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(crack);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8a, 0x86, 0x70));
    painter.drawEllipse(QPointF(frame.left() + frame.width() * 0.3, frame.top() + frame.height() * 0.28),
                        frame.width() * 0.07, frame.width() * 0.07);
    // The painter is ended before the image is returned, so no painting is still attached to it.
    painter.end();
    return image;
}
