/*
 * Checks PictureLimit's reading rules: a picture's size is taken from its header before any
 * decoding, and anything above 100 megapixels is refused as TooLarge. Refused pictures are not
 * decoded by either read overload or by readScaled. Pictures within the limit decode normally and
 * scale down to fit a box, keeping their shape. Empty, non-picture and missing files come back as
 * Unreadable, and brokenPicture draws a picture of the requested size.
 */
#include <QBuffer>
#include <QImage>
#include <QTest>

#include "picturelimit.h"
#include "testsupport.h"

// The one rule for decoding pictures: the header's size first, and nothing over 100 megapixels.
class TestPictureLimit : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void sizeIsJudgedFromTheHeader_data()
    {
        QTest::addColumn<QSize>("claimed");
        QTest::addColumn<int>("state");
        // 16 000 × 16 000 is 256 million pixels, about a gigabyte at four bytes each.
        QTest::newRow("16 000 x 16 000 (a gigabyte decoded)") << QSize(16000, 16000) << int(PictureLimit::TooLarge);
        // 10 000 × 10 001 = 100 010 000 is just over the limit. 10 000 × 10 000 is exactly 100
        // million and still readable, so the limit includes its bound.
        QTest::newRow("one row over 100 megapixels") << QSize(10000, 10001) << int(PictureLimit::TooLarge);
        QTest::newRow("exactly 100 megapixels") << QSize(10000, 10000) << int(PictureLimit::Readable);
        // JPEG's widest: 65 500 pixels.
        QTest::newRow("65 500 x 1 500") << QSize(65500, 1500) << int(PictureLimit::Readable);
        // 65 500 × 1 500 = 98 250 000 is within the limit; 65 500 × 1 600 = 104 800 000 is over
        // it.
        QTest::newRow("65 500 x 1 600") << QSize(65500, 1600) << int(PictureLimit::TooLarge);
    }
    void sizeIsJudgedFromTheHeader()
    {
        QFETCH(QSize, claimed);
        QFETCH(int, state);
        const QString path = dir.filePath(QStringLiteral("claim.jpg"));
        writePictureClaiming(path, claimed);
        QSize seen;
        QCOMPARE(int(PictureLimit::inspect(path, &seen)), state);
        // The header size is reported through seen even when the picture is refused.
        QCOMPARE(seen, claimed);
        if (state == PictureLimit::TooLarge) {
            // Refused from its header alone: no decode, no thumbnail.
            PictureLimit::State read = PictureLimit::Readable;
            QVERIFY(PictureLimit::read(path, &read, &seen).isNull());
            QCOMPARE(int(read), state);
            QVERIFY(PictureLimit::readScaled(path, QSize(96, 96)).isNull());
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The QIODevice overload applies the same refusal.
            QVERIFY(PictureLimit::read(&file, &read).isNull());
            QCOMPARE(int(read), state);
            QVERIFY(PictureLimit::tooLargeText(path, claimed).startsWith(QStringLiteral("The picture \"%1\" is ").arg(path)));
        }
    }

    void picturesWithinTheLimitAreDecoded()
    {
        const QString path = dir.filePath(QStringLiteral("photo.png"));
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(path));
        PictureLimit::State state = PictureLimit::TooLarge;
        const QImage read = PictureLimit::read(path, &state);
        QCOMPARE(int(state), int(PictureLimit::Readable));
        QCOMPARE(read.size(), QSize(640, 480));
        QCOMPARE(read.pixelColor(10, 10), QColor(Qt::darkCyan));
        // Scaling keeps the 4:3 shape, so 640×480 fits a 96×96 box as 96×72.
        QCOMPARE(PictureLimit::readScaled(path, QSize(96, 96)).size(), QSize(96, 72));
        // Never enlarged.
        QCOMPARE(PictureLimit::readScaled(path, QSize(2000, 2000)).size(), QSize(640, 480));
    }

    void whatIsNoPictureIsUnreadable_data()
    {
        QTest::addColumn<BrokenPicture>("kind");
        QTest::newRow("zero bytes") << BrokenPicture::Empty;
        QTest::newRow("not a picture") << BrokenPicture::NotAPicture;
        QTest::newRow("truncated") << BrokenPicture::Truncated;
    }
    void whatIsNoPictureIsUnreadable()
    {
        QFETCH(BrokenPicture, kind);
        const QString path = dir.filePath(QStringLiteral("broken.jpg"));
        writeBrokenPicture(path, kind);
        PictureLimit::State state = PictureLimit::Readable;
        const QImage read = PictureLimit::read(path, &state);
        if (kind == BrokenPicture::Truncated) {
            // libjpeg shows what arrived; what matters is that nothing over the limit is decoded.
            QVERIFY(read.isNull() || read.size() == QSize(320, 240));
        } else {
            QVERIFY(read.isNull());
            QCOMPARE(int(state), int(PictureLimit::Unreadable));
        }
        // A file that does not exist is Unreadable too.
        QVERIFY(PictureLimit::read(dir.filePath(QStringLiteral("missing.jpg")), &state).isNull());
        QCOMPARE(int(state), int(PictureLimit::Unreadable));
    }

    void brokenPictureIsDrawn()
    {
        const QImage broken = PictureLimit::brokenPicture(QSize(64, 48));
        QCOMPARE(broken.size(), QSize(64, 48));
        // The centre is drawn while the corner stays fully transparent.
        QVERIFY(broken.pixelColor(32, 24).alpha() > 0);
        QCOMPARE(broken.pixelColor(0, 0).alpha(), 0);
    }
};

QTEST_MAIN(TestPictureLimit)
#include "tst_picturelimit.moc"
