#include "cameraimage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "filestore.h"

namespace CameraImage {

namespace {

void releaseMappedFrame(void *info)
{
    auto *frame = static_cast<QVideoFrame *>(info);
    frame->unmap();
    delete frame;
}

// Qt 6.4 writes past the end of its output image when it converts planar 4:2:2 frames, so those
// are converted here.
QImage fromPlanarYuv422(const QVideoFrame &input)
{
    QVideoFrame source(input);
    if (!source.map(QVideoFrame::ReadOnly) || source.planeCount() < 3)
        return {};
    const int width = source.width();
    const int height = source.height();
    const int chromaWidth = (width + 1) / 2;
    auto planeHolds = [&](int plane, int rowBytes) {
        return source.bytesPerLine(plane) >= rowBytes
               && qsizetype(source.bytesPerLine(plane)) * (height - 1) + rowBytes <= source.mappedBytes(plane);
    };
    QImage image;
    // Frames whose chroma planes are narrower than half the width are not 4:2:2 as the format
    // says (Qt's own in-memory frames of this format are laid out so): dropped.
    if (planeHolds(0, width) && planeHolds(1, chromaWidth) && planeHolds(2, chromaWidth)) {
        image = fromYuv422Planes({source.bits(0), source.bits(1), source.bits(2)},
                                 {source.bytesPerLine(0), source.bytesPerLine(1), source.bytesPerLine(2)},
                                 source.size(), input.surfaceFormat().colorSpace(), input.surfaceFormat().colorRange());
    }
    source.unmap();
    return image;
}

} // namespace

QImage fromYuv422Planes(const std::array<const uchar *, 3> &planes, const std::array<int, 3> &strides, QSize size,
                        QVideoFrameFormat::ColorSpace colorSpace, QVideoFrameFormat::ColorRange colorRange)
{
    // Repacked into the packed 4:2:2 layout (the same samples), which Qt converts correctly
    // and with the frame's own colour space.
    const int width = size.width();
    const int height = size.height();
    const int chromaWidth = (width + 1) / 2;
    QVideoFrameFormat packedFormat(QSize(chromaWidth * 2, height), QVideoFrameFormat::Format_YUYV);
    packedFormat.setColorSpace(colorSpace);
    packedFormat.setColorRange(colorRange);
    QVideoFrame packed(packedFormat);
    if (size.isEmpty() || !packed.map(QVideoFrame::WriteOnly))
        return {};
    for (int y = 0; y < height; ++y) {
        const uchar *luma = planes[0] + qsizetype(strides[0]) * y;
        const uchar *u = planes[1] + qsizetype(strides[1]) * y;
        const uchar *v = planes[2] + qsizetype(strides[2]) * y;
        uchar *out = packed.bits(0) + qsizetype(packed.bytesPerLine(0)) * y;
        for (int x = 0; x < chromaWidth; ++x) {
            out[4 * x] = luma[2 * x];
            out[4 * x + 1] = u[x];
            out[4 * x + 2] = 2 * x + 1 < width ? luma[2 * x + 1] : luma[2 * x];
            out[4 * x + 3] = v[x];
        }
    }
    packed.unmap();
    const QImage image = toFrameFormat(packed.toImage());
    return image.width() == width ? image : image.copy(0, 0, width, height);
}

namespace {

// Adds `value` (-255..255) to bytes 0..2 of every 4-byte pixel with saturation, byte 3 unchanged.
void addToColours(const uchar *from, uchar *to, int bytes, int value)
{
    const uchar amount = uchar(std::abs(value));
    const bool raise = value >= 0;
    int i = 0;
#if defined(__SSE2__)
    const __m128i step = _mm_set1_epi32(int(quint32(amount) * 0x010101u));
    for (; i + 16 <= bytes; i += 16) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + i),
                         raise ? _mm_adds_epu8(pixels, step) : _mm_subs_epu8(pixels, step));
    }
#endif
    for (; i < bytes; ++i) {
        if ((i & 3) == 3)
            to[i] = from[i];
        else
            to[i] = uchar(std::clamp(int(from[i]) + value, 0, 255));
    }
}

} // namespace

bool isFrameFormat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
           || format == QImage::Format_ARGB32_Premultiplied;
}

QImage toFrameFormat(const QImage &image)
{
    if (image.isNull() || isFrameFormat(image.format()))
        return image;
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    return image.convertToFormat(image.pixelFormat().premultiplied() == QPixelFormat::Premultiplied
                                     ? QImage::Format_ARGB32_Premultiplied
                                     : QImage::Format_ARGB32);
}

QImage brightness(const QImage &input, int value, QImage reuse)
{
    const QImage image = toFrameFormat(input);
    if (image.isNull())
        return {};

    QImage result;
    if (reuse.size() == image.size() && reuse.format() == image.format() && reuse.isDetached())
        result = std::move(reuse);
    else
        result = QImage(image.size(), image.format());
    if (result.isNull())
        return {};
    result.setDotsPerMeterX(image.dotsPerMeterX());
    result.setDotsPerMeterY(image.dotsPerMeterY());
    result.setOffset(image.offset());

    const int lineBytes = image.width() * 4;
    if (value < -255 || value > 255) {
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(result.scanLine(y), image.constScanLine(y), size_t(lineBytes));
        return result;
    }
    // One saturating pass that reads the frame and writes the copy: bytes 0..2 are blue, green
    // and red, byte 3 is alpha and gets nothing added.
    for (int y = 0; y < image.height(); ++y)
        addToColours(image.constScanLine(y), result.scanLine(y), lineBytes, value);
    return result;
}

QImage upScaled(const QImage &image, float factor)
{
    if (image.isNull())
        return {};
    const int width = int(float(image.width()) * factor);
    if (width <= 0)
        return {};
    return image.scaledToWidth(width, Qt::SmoothTransformation);
}

QImage fromVideoFrame(const QVideoFrame &input)
{
    if (!input.isValid() || input.size().isEmpty())
        return {};
    const QVideoFrameFormat::PixelFormat pixelFormat = input.pixelFormat();
    const QImage::Format direct = QVideoFrameFormat::imageFormatFromPixelFormat(pixelFormat);
    if (direct != QImage::Format_Invalid && input.handleType() == QVideoFrame::NoHandle) {
        // The frame's own memory, read in place: frames in a 32-bit layout then cost no copy
        // before the brightness pass, which writes the one copy the program keeps.
        auto *mapped = new QVideoFrame(input);
        if (!mapped->map(QVideoFrame::ReadOnly)) {
            delete mapped;
            return {};
        }
        const int lineBytes = mapped->bytesPerLine(0);
        const int minimumLine = (QImage::toPixelFormat(direct).bitsPerPixel() * mapped->width() + 7) / 8;
        if (lineBytes < minimumLine || qsizetype(lineBytes) * mapped->height() > mapped->mappedBytes(0)) {
            releaseMappedFrame(mapped);
            return {};
        }
        const QImage view(static_cast<const uchar *>(mapped->bits(0)), mapped->width(), mapped->height(), lineBytes,
                          direct, &releaseMappedFrame, mapped);
        return toFrameFormat(view);
    }
    if (pixelFormat == QVideoFrameFormat::Format_YUV422P)
        return fromPlanarYuv422(input);
    return toFrameFormat(input.toImage());
}

bool saveJpeg(const QImage &picture, const QString &path, bool replace, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (picture.isNull())
        return fail(QCoreApplication::translate("CameraImage", "There is no picture from the camera yet."));
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir())
        return fail(QCoreApplication::translate("CameraImage", "The folder %1 does not exist.").arg(QDir::toNativeSeparators(folder)));

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    if (!writer.write(picture))
        return fail(writer.errorString());
    buffer.close();

    // A photograph that replaces another is written beside it and takes its place only when
    // complete, so a full disk keeps the old one.
    return FileStore::writeNewFile(path, bytes, error,
                                   replace ? FileStore::IfExists::Replace : FileStore::IfExists::Refuse);
}

} // namespace CameraImage
