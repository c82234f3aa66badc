/*
 * Checks that every resource picture loads from its path, and that a picture with a fixed expected
 * size has exactly that size. It also checks that paired pictures are not the same image.
 */
#include <QImage>
#include <QTest>

// Every picture the program names by resource path is built into it and loads.
class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    void pictureLoads_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size"); // empty: any size
        QTest::newRow("practice logo") << ":/logo/VelumoLogo.png" << QSize();
        QTest::newRow("form logo") << ":/logo/Velumo600.png" << QSize();
        QTest::newRow("welcome") << ":/logo/Brisko.png" << QSize();
        QTest::newRow("male") << ":/client/male.png" << QSize();
        QTest::newRow("female") << ":/client/female.png" << QSize();
        QTest::newRow("right placeholder") << ":/logo/rightIris.png" << QSize(400, 400);
        QTest::newRow("left placeholder") << ":/logo/leftIris.png" << QSize(400, 400);
        // The five button pictures share one folder, so their paths are built from their names.
        for (const char *name : {"up", "down", "uparrow", "downarrow", "brightness"})
            QTest::newRow(name) << QStringLiteral(":/button/%1.png").arg(QLatin1String(name)) << QSize();
    }
    void pictureLoads()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        // The default QSize() is invalid, so rows without a size skip the size check.
        if (size.isValid())
            QCOMPARE(image.size(), size);
    }

    void defaultClientPicturesDiffer()
    {
        // QImage inequality compares pixels, so this fails if both files of a pair hold the same
        // picture.
        QVERIFY(QImage(QStringLiteral(":/client/male.png")) != QImage(QStringLiteral(":/client/female.png")));
        QVERIFY(QImage(QStringLiteral(":/logo/rightIris.png")) != QImage(QStringLiteral(":/logo/leftIris.png")));
    }
};

// A core application is enough, because loading a QImage opens no window.
QTEST_GUILESS_MAIN(TestArtwork)
#include "tst_artwork.moc"
