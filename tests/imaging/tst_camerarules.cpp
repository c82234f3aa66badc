/*
 * Tests CameraRules' camera-free functions with literal inputs. These cover building the
 * resolution list from offered formats and enlargement factors, mapping a list index to an
 * enlargement, recognising the microscope by input id and by USB identity, and building the
 * capture file path for each page mode. Each slot is driven by its *_data table, and the shared
 * factors list supplies the five enlargement steps. The result structures are checked field by
 * field, including the indices that point back into the input format list.
 */
#include <QTest>

#include "camerarules.h"
#include "mode.h"

using CameraRules::Format;
using Pixel = QVideoFrameFormat::PixelFormat;

namespace {

// A and B serve only as two distinct pixel formats, so a row can show which one the list keeps.
const Pixel A = QVideoFrameFormat::Format_YUYV;
const Pixel B = QVideoFrameFormat::Format_Jpeg;
// Five factors give five enlarged entries per list. A result such as 1280 × 3.15 = 4032 shows that
// non-integer factors must yield whole pixel counts.
const QList<float> factors = {2.0f, 3.0f, 3.15f, 4.5f, 5.625f};

} // namespace

// The camera's rules that need no camera: its identity, the resolution list and capture paths.
class TestCameraRules : public QObject
{
    Q_OBJECT

private slots:
    void resolutionList_data()
    {
        QTest::addColumn<QList<Format>>("formats");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("nativeCount");
        QTest::addColumn<int>("defaultIndex");
        QTest::addColumn<int>("pixelFormat");

        // The base 1280 × 960 multiplied by each factor in turn: ×2 = 2560 × 1920 up to ×5.625 =
        // 7200 × 5400.
        const QStringList enlarged1280 = {"2560 x 1920", "3840 x 2880", "4032 x 3024", "5760 x 4320", "7200 x 5400"};
        // Only A's three formats are listed, ascending by size. 1280 × 960 is the enlargement
        // base, and 640 × 480 at index 1 is the default.
        QTest::newRow("narrowest pixel format only, 4:3 base, 640 x 480 default")
            << QList<Format>{{1280, 960, A}, {1920, 1080, B}, {640, 480, A}, {320, 240, A}, {800, 600, B}}
            << (QStringList{"320 x 240", "640 x 480", "1280 x 960"} + enlarged1280) << 3 << 1 << int(A);
        // Both formats are 4:3 and the wider one, 1600 × 1200, is the base. For example, 1600 ×
        // 3.15 = 5040 and 1200 × 3.15 = 3780.
        QTest::newRow("no 640 x 480: narrowest is the default")
            << QList<Format>{{1600, 1200, A}, {1280, 960, A}}
            << QStringList{"1280 x 960", "1600 x 1200", "3200 x 2400", "4800 x 3600", "5040 x 3780", "7200 x 5400",
                           "9000 x 6750"}
            << 2 << 0 << int(A);
        // The 16:9 formats are listed natively, but enlargement starts from the only 4:3 format,
        // 640 × 480, as in 640 × 3.15 = 2016.
        QTest::newRow("wide formats do not become the base")
            << QList<Format>{{640, 480, A}, {1280, 720, A}, {1920, 1080, A}}
            << QStringList{"640 x 480", "1280 x 720", "1920 x 1080", "1280 x 960", "1920 x 1440", "2016 x 1512",
                           "2880 x 2160", "3600 x 2700"}
            << 3 << 0 << int(A);
        // With no 4:3 format, the base is 1280 × 720, not the wider 1920 × 1080. That gives 2560 ×
        // 1440 at ×2.
        QTest::newRow("narrowest not 4:3 stays the base when nothing wider is")
            << QList<Format>{{1280, 720, B}, {1920, 1080, B}}
            << QStringList{"1280 x 720", "1920 x 1080", "2560 x 1440", "3840 x 2160", "4032 x 2268", "5760 x 3240",
                           "7200 x 4050"}
            << 2 << 0 << int(B);
        // Duplicates are kept. After sorting, the second 640 × 480 at index 2 is the default.
        QTest::newRow("the last 640 x 480 wins")
            << QList<Format>{{640, 480, A}, {320, 240, A}, {640, 480, A}}
            << QStringList{"320 x 240", "640 x 480", "640 x 480", "1280 x 960", "1920 x 1440", "2016 x 1512",
                           "2880 x 2160", "3600 x 2700"}
            << 3 << 2 << int(A);
        // An empty input yields an empty list, zero counts, and Format_Invalid.
        QTest::newRow("no formats") << QList<Format>{} << QStringList{} << 0 << 0 << int(QVideoFrameFormat::Format_Invalid);
    }
    void resolutionList()
    {
        QFETCH(QList<Format>, formats);
        QFETCH(QStringList, texts);
        QFETCH(int, nativeCount);
        QFETCH(int, defaultIndex);
        QFETCH(int, pixelFormat);

        const CameraRules::ResolutionList list = CameraRules::resolutionList(formats, factors);
        QStringList shown;
        for (const auto &entry : list.entries)
            shown.append(entry.text);
        QCOMPARE(shown, texts);
        QCOMPARE(list.nativeCount, nativeCount);
        QCOMPARE(list.defaultIndex, defaultIndex);
        QCOMPARE(int(list.pixelFormat), pixelFormat);
        // Every entry carries a format of the offered pixel format; enlarged ones carry the base.
        for (int i = 0; i < list.entries.size(); ++i) {
            const auto &entry = list.entries.at(i);
            // The native entries come first, and every entry from nativeCount on is enlarged.
            QCOMPARE(entry.enlarged, i >= nativeCount);
            // formatIndex indexes the unsorted input list, so it must map each sorted entry back
            // to its original format.
            QCOMPARE(int(formats.at(entry.formatIndex).pixelFormat), pixelFormat);
            if (entry.enlarged)
                QCOMPARE(entry.formatIndex, list.baseFormatIndex);
            else
                QCOMPARE(entry.text, QStringLiteral("%1 x %2").arg(formats.at(entry.formatIndex).width)
                                         .arg(formats.at(entry.formatIndex).height));
        }
    }

    // Each row calls enlargementFor with 5 factors. Below nativeCount, including the cleared index
    // -1, nothing is enlarged. Otherwise factorIndex is index - nativeCount clamped to 0..4: 7 - 3
    // = 4, and 12 - 3 = 9 clamps to 4.
    void enlargement_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("nativeCount");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("factorIndex");
        QTest::newRow("native entry") << 2 << 3 << false << 0;
        QTest::newRow("cleared list") << -1 << 3 << false << 0;
        QTest::newRow("first enlarged") << 3 << 3 << true << 0;
        QTest::newRow("last enlarged") << 7 << 3 << true << 4;
        QTest::newRow("past the end clamps to the last factor") << 12 << 3 << true << 4;
        QTest::newRow("entry 0 while the native count is still 0") << 0 << 0 << true << 0;
    }
    void enlargement()
    {
        QFETCH(int, index);
        QFETCH(int, nativeCount);
        const CameraRules::Enlargement e = CameraRules::enlargementFor(index, nativeCount, 5);
        QTEST(e.active, "active");
        QTEST(e.factorIndex, "factorIndex");
    }

    void microscopeInput_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<bool>("microscope");
        // An id containing the digit run matches whether it stands alone or sits inside a device
        // path. The same digits split by a colon do not match, and neither does an empty id.
        QTest::newRow("v4l path with usb ids") << QByteArray("/dev/video0:usb-0000:00:14.0-2:09790278") << true;
        QTest::newRow("ids alone") << QByteArray("09790278") << true;
        QTest::newRow("other camera") << QByteArray("usb-046d0825") << false;
        QTest::newRow("vendor only") << QByteArray("0979:0278") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void microscopeInput()
    {
        QFETCH(QByteArray, id);
        QTEST(CameraRules::isMicroscopeInput(id), "microscope");
    }

    void lastMatchingInputWins()
    {
        // Two ids match, and the later one, at index 2, is returned. With no match or an empty
        // list, the result is -1.
        QCOMPARE(CameraRules::lastMicroscopeInput({"a09790278", "webcam", "b09790278", "other"}), 2);
        QCOMPARE(CameraRules::lastMicroscopeInput({"webcam"}), -1);
        QCOMPARE(CameraRules::lastMicroscopeInput({}), -1);
    }

    void usbIdentity_data()
    {
        QTest::addColumn<QUsb::Id>("id");
        QTest::addColumn<bool>("arrival");
        QTest::addColumn<bool>("removal");
        // The rows differ only in the arguments shown. The "another class" row is accepted as an
        // arrival but not as a removal, so a removal checks more of the identity than an arrival
        // does.
        QTest::newRow("hot-plug, camera class") << QUsb::Id(0x0278, 0x0979, 1, 3, 0xEF, 2) << true << true;
        QTest::newRow("snapshot, class 0") << QUsb::Id(0x0278, 0x0979, 1, 3, 0, 0) << true << true;
        QTest::newRow("same ids, another class") << QUsb::Id(0x0278, 0x0979, 1, 3, 0x09, 0) << true << false;
        QTest::newRow("another product") << QUsb::Id(0x0279, 0x0979, 1, 3, 0xEF, 2) << false << false;
        QTest::newRow("another vendor") << QUsb::Id(0x0278, 0x046d, 1, 3, 0xEF, 2) << false << false;
    }
    void usbIdentity()
    {
        QFETCH(QUsb::Id, id);
        QTEST(CameraRules::isMicroscopeArrival(id), "arrival");
        QTEST(CameraRules::isMicroscopeRemoval(id), "removal");
    }

    void capturePath_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("client");
        QTest::addColumn<QString>("path");
        // The client id is zero-padded to six digits inside the brackets. The client page saves a
        // picture named after the id. The iris page saves under iris, prefixed R for subject 0 and
        // L for subject 1, followed by the timestamp.
        QTest::newRow("client page") << int(Mode::Clients) << 0 << 42 << "/root/[000042]/000042.jpg";
        QTest::newRow("iris page, right eye") << int(Mode::IrisPictures) << 0 << 42 << "/root/[000042]/iris/R20260314092653.jpg";
        QTest::newRow("iris page, left eye") << int(Mode::IrisPictures) << 1 << 7 << "/root/[000007]/iris/L20260314092653.jpg";
        // Ids longer than six digits keep all their digits.
        QTest::newRow("long id unpadded") << int(Mode::Clients) << 0 << 1234567 << "/root/[1234567]/1234567.jpg";
        // Every other mode gets an empty path, meaning no capture is saved.
        for (int mode : {Mode::Home, Mode::Users, Mode::Analysis, Mode::Reports, Mode::Import, Mode::Comparison})
            QTest::addRow("mode %d saves nothing", mode) << mode << 0 << 42 << QString();
    }
    void capturePath()
    {
        QFETCH(int, mode);
        QFETCH(int, subject);
        QFETCH(int, client);
        // A fixed moment keeps the expected file names deterministic.
        const QDateTime when(QDate(2026, 3, 14), QTime(9, 26, 53));
        QTEST(CameraRules::capturePath(mode, subject, QStringLiteral("/root"), client, when), "path");
    }
};

// No widgets are built, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestCameraRules)
#include "tst_camerarules.moc"
