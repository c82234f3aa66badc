#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVideoFrameFormat>

#include "qusb.h"

// The rules of the microscope camera that need no camera: which device it is, which
// resolutions are offered, what an enlarged entry means and where a capture is filed.
namespace CameraRules {

// USB identity of the microscope camera.
constexpr quint16 microscopeVendor = 0x0979;
constexpr quint16 microscopeProduct = 0x0278;
constexpr quint8 microscopeClass = 0xEF;

// A video input is the microscope when its id contains "09790278" (vendor and product as four
// hexadecimal digits each).
bool isMicroscopeInput(const QByteArray &videoInputId);
// Index of the last microscope among the video input ids (the last one wins), -1 when none.
int lastMicroscopeInput(const QList<QByteArray> &videoInputIds);

// A USB arrival of the microscope: vendor and product match.
bool isMicroscopeArrival(const QUsb::Id &id);
// A USB departure of the microscope: vendor and product match and the class is the camera's
// own (hot-plug notifications) or 0 (bus snapshots carry no class).
bool isMicroscopeRemoval(const QUsb::Id &id);

// One video format of a camera, as far as the resolution list cares.
struct Format
{
    int width = 0;
    int height = 0;
    QVideoFrameFormat::PixelFormat pixelFormat = QVideoFrameFormat::Format_Invalid;
};

struct ResolutionEntry
{
    QString text;     // "%1 x %2"
    int formatIndex;  // index into the formats the list was built from
    bool enlarged;
};

struct ResolutionList
{
    QList<ResolutionEntry> entries;  // the native formats first, then one per enlargement factor
    int nativeCount = 0;
    int defaultIndex = 0;            // the (last) 640 x 480 entry, otherwise the narrowest format
    int baseFormatIndex = -1;        // the format enlarged entries run the camera at
    QVideoFrameFormat::PixelFormat pixelFormat = QVideoFrameFormat::Format_Invalid;
};

// The list offered for a camera with these formats: only formats with the pixel format of the
// narrowest one, sorted by width; then the enlargements of the widest 4:3 format (or the
// narrowest, when no wider one is 4:3). Empty when there are no formats.
ResolutionList resolutionList(const QList<Format> &formats, const QList<float> &factors);

// What choosing entry `index` means for saved pictures: whether they are enlarged and by which
// factor (an index into the factors).
struct Enlargement
{
    bool active = false;
    int factorIndex = 0;
};
Enlargement enlargementFor(int index, int nativeCount, int factorCount);

// Where a capture in page mode `mode` is written: Mode::Clients (client page) the client's photograph
// N + ".jpg" in the client folder, Mode::IrisPictures (iris page) "R"/"L" + time stamp + ".jpg" in the iris
// folder (`subject` 0 is the right eye). Empty for every other mode: nothing is saved there.
QString capturePath(int mode, int subject, const QString &dataRoot, int clientId, const QDateTime &when);

} // namespace CameraRules
