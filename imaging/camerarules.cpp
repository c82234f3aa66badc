/*
 * Stateless decisions about the microscope camera: finding it among video input ids and USB
 * events, building its resolution list, reading a chosen entry back as an enlargement, and filing
 * a capture. The list puts native formats first and then one entry per factor. enlargementFor's
 * index arithmetic follows that layout: an index at or past the native count selects a factor.
 */
#include "camerarules.h"

#include <algorithm>
#include <numeric>

#include "filestore.h"
#include "mode.h"

namespace CameraRules {

bool isMicroscopeInput(const QByteArray &videoInputId)
{
    return QString::fromUtf8(videoInputId).contains(QStringLiteral("09790278"), Qt::CaseSensitive);
}

int lastMicroscopeInput(const QList<QByteArray> &videoInputIds)
{
    // Every match overwrites found, so the last microscope wins; with no match the result stays
    // -1.
    int found = -1;
    for (int i = 0; i < videoInputIds.size(); ++i) {
        if (isMicroscopeInput(videoInputIds.at(i)))
            found = i;
    }
    return found;
}

bool isMicroscopeArrival(const QUsb::Id &id)
{
    return id.vid == microscopeVendor && id.pid == microscopeProduct;
}

bool isMicroscopeRemoval(const QUsb::Id &id)
{
    // Bus snapshots report every device with class 0; insisting on the camera's class would let
    // a camera pulled out in polling mode stay "connected" and keep saving its frozen last frame.
    return isMicroscopeArrival(id) && (id.deviceClass == microscopeClass || id.deviceClass == 0);
}

ResolutionList resolutionList(const QList<Format> &formats, const QList<float> &factors)
{
    ResolutionList list;
    if (formats.isEmpty())
        return list;

    // Indices are sorted rather than the formats, so each entry's formatIndex still points into
    // the caller's list.
    QList<int> order(formats.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal widths keep the camera's own order, so the list is the same at every connection.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return formats.at(a).width < formats.at(b).width; });

    // Formats whose pixel format differs from the narrowest one are skipped, so the same
    // resolution in another pixel format is not listed twice.
    list.pixelFormat = formats.at(order.first()).pixelFormat;
    int base = order.first();
    for (int index : std::as_const(order)) {
        const Format &format = formats.at(index);
        if (format.pixelFormat != list.pixelFormat)
            continue;
        // With several 640 × 480 formats the last one wins. Without any, defaultIndex stays 0, the
        // narrowest format.
        if (format.width == 640 && format.height == 480)
            list.defaultIndex = list.entries.size();
        list.entries.append({QStringLiteral("%1 x %2").arg(format.width).arg(format.height), index, false});
        // This is an integer 4:3 test: 1280 × 960 gives 4·960/3 = 1280 and passes, while 1280 ×
        // 720 gives 960 and fails. base only moves to wider formats, so it ends at the widest 4:3
        // one.
        if (format.width == (4 * format.height) / 3 && format.width > formats.at(base).width)
            base = index;
    }
    list.nativeCount = list.entries.size();
    list.baseFormatIndex = base;

    for (float factor : factors) {
        // Single precision, printed in the shortest form: 1280 x 3.15 reads "4032".
        const float width = float(formats.at(base).width) * factor;
        const float height = float(formats.at(base).height) * factor;
        // Every enlarged entry runs the camera at the base format and is marked enlarged.
        list.entries.append({QStringLiteral("%1 x %2").arg(double(width)).arg(double(height)), base, true});
    }
    return list;
}

Enlargement enlargementFor(int index, int nativeCount, int factorCount)
{
    Enlargement result;
    if (index < nativeCount || factorCount <= 0)
        return result;
    result.active = true;
    // The factor index is clamped: with 5 native entries and 3 factors, index 9 gives 4, which is
    // clamped to 2.
    result.factorIndex = std::min(std::max(index - nativeCount, 0), factorCount - 1);
    return result;
}

QString capturePath(int mode, int subject, const QString &dataRoot, int clientId, const QDateTime &when)
{
    switch (mode) {
    case Mode::Clients:
        return FileStore::clientFolderPath(dataRoot, clientId) + QLatin1Char('/')
               + FileStore::clientPhotoName(clientId, QStringLiteral("jpg"));
    case Mode::IrisPictures:
        // subject == 0 is passed as the right-eye flag.
        return FileStore::irisFolderPath(dataRoot, clientId) + QLatin1Char('/')
               + FileStore::irisFileName(subject == 0, when);
    default:
        return {};
    }
}

} // namespace CameraRules
