/*
 * Tests ThumbnailCache. decode scales a picture to fit a box. icon returns a null icon while a
 * decode is pending and signals ready when the decode finishes, and the icon is kept and reused
 * until its file changes. Empty, non-picture and oversized files, and files that are gone, all
 * give the cache's broken icon. Pictures are written into a temporary folder owned by the test
 * object.
 */
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "testsupport.h"
#include "thumbnailcache.h"

// Thumbnails decoded off the GUI thread and kept while their file stays the same.
class TestThumbnailCache : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    // Asks for the icon and waits for the decode when it is not ready yet.
    static QIcon iconOf(ThumbnailCache &cache, const QString &file)
    {
        QIcon icon = cache.icon(file);
        if (!icon.isNull())
            return icon;
        // Waits up to 30 seconds for one ready signal and then asks again; on a timeout it returns
        // a null icon, so the caller's comparison fails.
        QSignalSpy spy(&cache, &ThumbnailCache::ready);
        if (!spy.wait(30000))
            return {};
        return cache.icon(file);
    }

private slots:
    // Caps Qt's image allocations at 1024 MB for the whole run: a 40000x40000 header needs about
    // 6100 MB at 4 bytes per pixel and is over the cap, while 16000x16000 needs about 977 MB and
    // is within it.
    void initTestCase() { QImageReader::setAllocationLimit(1024); }

    void decodesToFit()
    {
        writePicture(path("wide.jpg"), Qt::darkGreen, QSize(800, 400), "JPG");
        const QImage image = ThumbnailCache::decode(path("wide.jpg"), QSize(100, 80));
        // Fitting 800x400 into 100x80 takes the smaller scale, min(100/800, 80/400) = 0.125, which
        // gives 100x50 with the shape kept.
        QCOMPARE(image.size(), QSize(100, 50));
        QVERIFY(ThumbnailCache::decode(path("missing.jpg"), QSize(100, 80)).isNull());
    }

    void keptWhileTheFileStaysTheSame()
    {
        ThumbnailCache cache(QSize(100, 80));
        writePicture(path("r1.jpg"), Qt::darkRed, QSize(400, 300), "JPG");
        QVERIFY(cache.icon(path("r1.jpg")).isNull());
        QCOMPARE(cache.pendingCount(), 1);
        const QIcon first = iconOf(cache, path("r1.jpg"));
        QVERIFY(!first.isNull());
        QCOMPARE(cache.pendingCount(), 0);
        // The same cacheKey shows that the stored icon is returned instead of a new decode.
        QCOMPARE(cache.icon(path("r1.jpg")).cacheKey(), first.cacheKey());

        // Replaced by another photograph: decoded again, not taken from the cache.
        QVERIFY(QFile::remove(path("r1.jpg")));
        writePicture(path("r1.jpg"), Qt::darkBlue, QSize(640, 320), "JPG");
        QVERIFY(cache.icon(path("r1.jpg")).isNull());
        const QIcon second = iconOf(cache, path("r1.jpg"));
        // A different cacheKey proves a fresh decode; 640x320 into 100x80 scales by min(0.156,
        // 0.25) and again gives 100x50.
        QVERIFY(second.cacheKey() != first.cacheKey());
        QCOMPARE(second.pixmap(QSize(100, 80)).size(), QSize(100, 50));
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<BrokenPicture>("kind");
        QTest::newRow("zero bytes") << BrokenPicture::Empty;
        QTest::newRow("not a picture") << BrokenPicture::NotAPicture;
        QTest::newRow("40000 x 40000") << BrokenPicture::HugeHeader;
        QTest::newRow("16000 x 16000, within Qt's allocation limit") << BrokenPicture::LargeHeader;
    }
    void unreadableFiles()
    {
        QFETCH(BrokenPicture, kind);
        ThumbnailCache cache(QSize(100, 80));
        writeBrokenPicture(path("bad.jpg"), kind);
        // Every broken kind, including the 16000x16000 header that is within Qt's limit, ends in
        // the cache's single broken icon.
        QCOMPARE(iconOf(cache, path("bad.jpg")).cacheKey(), cache.brokenIcon().cacheKey());
        // A file that has gone is broken at once, without a decode.
        QCOMPARE(cache.icon(path("gone.jpg")).cacheKey(), cache.brokenIcon().cacheKey());
        // Once the broken results are in, no decode is left waiting.
        QCOMPARE(cache.pendingCount(), 0);
    }
};

QTEST_MAIN(TestThumbnailCache)
#include "tst_thumbnailcache.moc"
