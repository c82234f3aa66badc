#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

// The one rule for decoding pictures from files: the size a picture claims is read from its
// header first, and only a picture of at most `largestPixels` is decoded. A file of a kilobyte can
// claim 16 000 × 16 000 pixels, and decoding it would take gigabytes. Thumbnails, the large views,
// the analysis page, imports and the pictures of a report all go through here.
class PictureLimit
{
    Q_DECLARE_TR_FUNCTIONS(PictureLimit)

public:
    // 100 megapixels: every capture of the microscope camera, enlarged ones included, and
    // photographs of any camera sold today, at 400 MB once decoded.
    static constexpr qint64 largestPixels = 100LL * 1000 * 1000;

    enum State {
        Readable,   // decoded
        Unreadable, // no picture, damaged, or a format that does not tell its size
        TooLarge    // claims more than largestPixels
    };

    // The picture at `path` (or in `device`), decoded whole when its header allows; a null image
    // otherwise. `state` says which, `claimed` the size the header gave.
    static QImage read(const QString &path, State *state = nullptr, QSize *claimed = nullptr);
    static QImage read(QIODevice *device, State *state = nullptr, QSize *claimed = nullptr);
    // The picture at `path` decoded to fit `box` (aspect ratio kept, never enlarged beyond the
    // picture): JPEG decodes straight at 1/2 … 1/8 scale. Null when it may not be decoded.
    static QImage readScaled(const QString &path, const QSize &box);
    // Looks at the header of the picture at `path` only.
    static State inspect(const QString &path, QSize *claimed = nullptr);

    // The sentence for a picture someone chose that is too large to show.
    static QString tooLargeText(const QString &path, const QSize &claimed);

    // The neutral picture shown in place of one that cannot be shown: a frame with a crack.
    static QImage brokenPicture(const QSize &size);
};
