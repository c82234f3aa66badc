#pragma once

#include <QImage>
#include <QString>
#include <QVideoFrameFormat>

#include <array>

class QVideoFrame;

// The pixel work of the live picture and of saved photographs, free of any camera or window.
namespace CameraImage {

// True for the 32-bit layouts the brightness pass works on: blue in the low byte, then green,
// red and alpha (or an unused byte).
bool isFrameFormat(QImage::Format format);

// `image` in one of those layouts (the same image when it already is; converted otherwise).
QImage toFrameFormat(const QImage &image);

// A copy of `image` with `value` added to the red, green and blue bytes of every pixel,
// each clamped to 0..255; alpha is kept. Outside -255..255 the copy is unchanged. One pass
// that copies and adjusts together. When `reuse` is an unshared image of the same size and
// format its pixels are overwritten instead of allocating new ones. A non-32-bit image is
// converted first.
QImage brightness(const QImage &image, int value, QImage reuse = QImage());

// `image` scaled to width int(width x factor) (single precision, truncated), height in
// proportion, smooth scaling.
QImage upScaled(const QImage &image, float factor);

// The picture of a video frame as a 32-bit image; null for frames of no size or in a format
// that cannot be read. The image may share the frame's memory (kept mapped until the image
// and its copies are gone), so it is cheap for frames already in a 32-bit layout.
QImage fromVideoFrame(const QVideoFrame &frame);

// Planar 4:2:2 samples (luma, then chroma planes of half width and full height) as a 32-bit
// image.
QImage fromYuv422Planes(const std::array<const uchar *, 3> &planes, const std::array<int, 3> &strides, QSize size,
                        QVideoFrameFormat::ColorSpace colorSpace = QVideoFrameFormat::ColorSpace_BT601,
                        QVideoFrameFormat::ColorRange colorRange = QVideoFrameFormat::ColorRange_Video);

// Writes `picture` as a JPEG file at `path` (dots per metre as the picture says). A new file
// never replaces one of the same name unless `replace`, and a failed write leaves nothing
// behind: the bytes go to a temporary name that is renamed when complete. On failure returns
// false with the reason in `error`.
bool saveJpeg(const QImage &picture, const QString &path, bool replace, QString *error);

// 300 dots per inch, in dots per metre.
constexpr int photoDotsPerMeter = 11811;

} // namespace CameraImage
