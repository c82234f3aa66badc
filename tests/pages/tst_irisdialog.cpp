/*
 * Tests the iris page by clicking its strips and views: which files each eye's strip lists and in
 * what order, how clicks choose and release photographs, and how that choice is mirrored in the
 * main window's path and selection fields. Photographs are written to disk first, and SetAll must
 * run afterwards for the strips to show them. Other cases cover thumbnails that arrive after
 * listing, unreadable or vanished files, a missing folder, resizing, a capture that finishes,
 * starting a capture, deleting, and a change of client.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "captureview.h"
#include "clickablelabel.h"
#include "dbmanager.h"
#include "irisdialog.h"
#include "mainwindow.h"
#include "testsupport.h"
#include "thumbnailcache.h"

// The iris page, driven through its strips and views as a practitioner would.
class TestIrisDialog : public MainWindowTestCase
{
    Q_OBJECT

    IrisDialog *page() const { return window->irisDialog; }
    QListWidget *strip(bool right) const { return w<QListWidget>(right ? "RightIrisList" : "LeftIrisList"); }
    // The folder is formed from the client folder plus "/iris", not through FileStore.
    QString iris() const { return window->clientFolderPath(window->selectedClientId) + QStringLiteral("/iris"); }

    // withFolder false creates a client without a folder, which missingIrisFolder needs.
    int chooseClient(bool withFolder = true)
    {
        const int id = chooseNewClient(QStringLiteral("Tom"), withFolder);
        window->show();
        window->on_SwitchToIris_clicked();
        return id;
    }

    QString photo(const QString &name, const QColor &colour = Qt::darkCyan) { return irisPhoto(name, colour); }

    static QStringList texts(const QListWidget *list)
    {
        QStringList names;
        for (int row = 0; row < list->count(); ++row)
            names << list->item(row)->text();
        return names;
    }

    // Matches the shown text exactly; null when absent, which makes click fail with the name in
    // its message.
    QListWidgetItem *itemNamed(bool right, const QString &name) const
    {
        const auto found = strip(right)->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.constFirst();
    }

    void click(bool right, const QString &name)
    {
        QListWidgetItem *item = itemNamed(right, name);
        QVERIFY2(item, qPrintable(name));
        // The row is made current before the signal, as a real mouse click would select it too.
        strip(right)->setCurrentItem(item);
        emit strip(right)->itemClicked(item);
    }

    // The view shows the eye's placeholder: a square as high as the view.
    void expectPlaceholder(bool right)
    {
        const QLabel *view = w<QLabel>(right ? "RightIrisView" : "LeftIrisView");
        QVERIFY((right ? page()->rightImage : page()->leftImage).isNull());
        QCOMPARE(view->pixmap().size(), QSize(view->height(), view->height()));
    }

    // True when each row's icon is non-null and is the cache's icon for that row's path; false
    // while any thumbnail is still pending. An empty strip gives true.
    bool allThumbnailsShown(bool right) const
    {
        for (int row = 0; row < strip(right)->count(); ++row) {
            const QIcon icon = page()->thumbnails->icon(strip(right)->item(row)->data(Qt::UserRole).toString());
            if (icon.isNull() || icon.cacheKey() != strip(right)->item(row)->icon().cacheKey())
                return false;
        }
        return true;
    }

private slots:
    // Layout settles after show, so the column order is checked with a retrying check.
    void form()
    {
        window->show();
        chooseClient();
        QCOMPARE(page()->windowTitle(), QStringLiteral("Iris Dialog"));
        QCOMPARE(page()->minimumSize(), QSize(1280, 600));
        QVERIFY(qobject_cast<ClickableLabel *>(w("RightIrisView")));
        QCOMPARE(w("RightIrisView")->toolTip(),
                 QStringLiteral("<table background-color=Qt::white><tbody><tr valign=middle align=center><td valign=middle "
                                "align=center><b><span style=\"font-size:x-large;\">Click to take right iris image</span>"
                                "</b></td></tr></tbody></table>"));
        QVERIFY(w("LeftIrisView")->toolTip().contains(QStringLiteral(">Click to take left iris image<")));
        QCOMPARE(strip(true)->toolTip(), QStringLiteral("Right iris images list"));
        QCOMPARE(strip(false)->toolTip(), QStringLiteral("Left iris images list"));
        for (bool right : {true, false}) {
            QCOMPARE(strip(right)->viewMode(), QListView::IconMode);
            QCOMPARE(strip(right)->iconSize(), QSize(100, 80));
            QCOMPARE(strip(right)->flow(), QListView::LeftToRight);
            QVERIFY(!strip(right)->isWrapping());
            QCOMPARE(strip(right)->spacing(), 10);
            QCOMPARE(strip(right)->selectionMode(), QAbstractItemView::SingleSelection);
            QCOMPARE(strip(right)->height(), 140);
        }
        QCOMPARE(w("RightIrisFilename")->height(), 30);
        // Left column to the right of the right column.
        QTRY_VERIFY(w("LeftIrisView")->x() > w("RightIrisView")->x());
    }

    // Only files named with a leading "r" or "l" of either case and a ".jpg" extension of any case
    // appear, sorted ignoring case, so the space in "r 'quoted' name.jpg" puts it first. "x.jpg"
    // belongs to neither eye, and a folder named "r-old.jpg" is not listed.
    void listsEachEyeInNameOrder()
    {
        chooseClient();
        for (const char *name : {"R2.JPG", "r1.jpg", "Rx.Jpg", "x.jpg", "l1.jpg", "L0.JPG", "r 'quoted' name.jpg"})
            photo(QString::fromLatin1(name));
        photo(QStringLiteral("r虹膜.jpg"));
        QDir().mkpath(iris() + QStringLiteral("/r-old.jpg"));
        page()->SetAll(window->selectedClientId);

        QCOMPARE(texts(strip(true)), (QStringList{QStringLiteral("r 'quoted' name.jpg"), QStringLiteral("r1.jpg"),
                                                  QStringLiteral("R2.JPG"), QStringLiteral("Rx.Jpg"), QStringLiteral("r虹膜.jpg")}));
        QCOMPARE(texts(strip(false)), (QStringList{QStringLiteral("L0.JPG"), QStringLiteral("l1.jpg")}));
        QCOMPARE(strip(true)->item(1)->data(Qt::UserRole).toString(), QFileInfo(iris() + QStringLiteral("/r1.jpg")).absoluteFilePath());
        // Nothing is selected: both views keep their placeholders.
        expectPlaceholder(true);
        expectPlaceholder(false);
        QVERIFY(w<QLabel>("RightIrisFilename")->text().isEmpty());

        // The thumbnails arrive after SetAll has returned, and each shows its own picture.
        QTRY_VERIFY_WITH_TIMEOUT(allThumbnailsShown(true), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(allThumbnailsShown(false), 30000);
        // Thumbnails fit the strip's 100 x 80 icon size and are more than 50 wide, so they are
        // scaled pictures rather than tiny marks.
        const QSize shown = strip(true)->item(0)->icon().availableSizes().value(0);
        QVERIFY(shown.width() <= 100 && shown.height() <= 80 && shown.width() > 50);

        click(true, QStringLiteral("r虹膜.jpg"));
        QVERIFY(!page()->rightImage.isNull());
        QCOMPARE(w<QLabel>("RightIrisFilename")->text(), QStringLiteral("r虹膜.jpg"));
    }

    // Clicking a photograph makes its eye the current one; clicking it again releases it and hands
    // the current eye to the other eye if that eye still has a photograph, otherwise no eye is
    // current.
    void choosingAndDroppingPhotographs()
    {
        chooseClient();
        const QString r1 = photo(QStringLiteral("R20240101090000.jpg"));
        const QString l1 = photo(QStringLiteral("L20240101090000.jpg"));
        page()->SetAll(window->selectedClientId);

        click(true, QStringLiteral("R20240101090000.jpg"));
        QCOMPARE(window->rightIrisImagePath, r1);
        QCOMPARE(page()->rightImagePath, r1);
        QVERIFY(window->rightIrisSelected);
        QVERIFY(!window->leftIrisSelected);
        QVERIFY(!page()->rightImage.isNull());
        QCOMPARE(w<QLabel>("RightIrisFilename")->text(), QStringLiteral("R20240101090000.jpg"));

        click(false, QStringLiteral("L20240101090000.jpg"));
        QCOMPARE(window->leftIrisImagePath, l1);
        QVERIFY(window->leftIrisSelected);
        QVERIFY(!window->rightIrisSelected);
        QCOMPARE(window->rightIrisImagePath, r1);

        // A second click lets the left photograph go and hands the current eye back to the right.
        click(false, QStringLiteral("L20240101090000.jpg"));
        QVERIFY(window->leftIrisImagePath.isEmpty());
        QVERIFY(!window->leftIrisSelected);
        QVERIFY(window->rightIrisSelected);
        QVERIFY(strip(false)->selectedItems().isEmpty());
        QVERIFY(w<QLabel>("LeftIrisFilename")->text().isEmpty());
        expectPlaceholder(false);

        // Dropping the right one too: no other eye has a photograph, so no eye is current.
        click(true, QStringLiteral("R20240101090000.jpg"));
        QVERIFY(!window->rightIrisSelected);
        QVERIFY(!window->leftIrisSelected);
        QVERIFY(answerer->shown.isEmpty());
    }

    // Five kinds of damaged file: each must get the broken icon in the strip, leave the
    // placeholder in the view and raise no message, while the path is still recorded as chosen.
    void unreadablePhotographs_data()
    {
        QTest::addColumn<BrokenPicture>("kind");
        QTest::newRow("zero bytes") << BrokenPicture::Empty;
        QTest::newRow("truncated") << BrokenPicture::Truncated;
        QTest::newRow("not a picture") << BrokenPicture::NotAPicture;
        QTest::newRow("40000 x 40000") << BrokenPicture::HugeHeader;
        QTest::newRow("16000 x 16000, within Qt's allocation limit") << BrokenPicture::LargeHeader;
    }
    void unreadablePhotographs()
    {
        QFETCH(BrokenPicture, kind);
        chooseClient();
        const QString path = iris() + QStringLiteral("/R20240101090000.jpg");
        writeBrokenPicture(path, kind);
        page()->SetAll(window->selectedClientId);
        QCOMPARE(strip(true)->count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(strip(true)->item(0)->icon().cacheKey(), page()->thumbnails->brokenIcon().cacheKey(), 30000);

        click(true, QStringLiteral("R20240101090000.jpg"));
        QCOMPARE(window->rightIrisImagePath, QFileInfo(path).absoluteFilePath());
        expectPlaceholder(true);
        QVERIFY(answerer->shown.isEmpty());
    }

    // A file removed between listing and clicking leaves the placeholder and raises no message.
    void photographGoneBeforeTheClick()
    {
        chooseClient();
        const QString path = photo(QStringLiteral("R20240101090000.jpg"));
        page()->SetAll(window->selectedClientId);
        QVERIFY(QFile::remove(path));
        click(true, QStringLiteral("R20240101090000.jpg"));
        expectPlaceholder(true);
        QVERIFY(answerer->shown.isEmpty());
    }

    // A client without a folder gets empty strips and placeholders; a folder removed after listing
    // leaves the placeholder when the eye is re-listed and reloaded.
    void missingIrisFolder()
    {
        chooseClient(false);
        QCOMPARE(strip(true)->count(), 0);
        QCOMPARE(strip(false)->count(), 0);
        expectPlaceholder(true);
        expectPlaceholder(false);

        // A folder removed while the page is shown: re-listing leaves things as they were.
        QDir().mkpath(iris());
        photo(QStringLiteral("R20240101090000.jpg"));
        page()->SetAll(window->selectedClientId);
        QCOMPARE(strip(true)->count(), 1);
        QVERIFY(QDir(iris()).removeRecursively());
        page()->PopulateRightIris();
        page()->LoadRightIrisPic();
        expectPlaceholder(true);
    }

    // After the file is deleted, a bigger window still gets a bigger picture, so resizing scales
    // the picture already held instead of reading the file again.
    void resizingReadsNoFile()
    {
        chooseClient();
        const QString path = photo(QStringLiteral("R20240101090000.jpg"));
        page()->SetAll(window->selectedClientId);
        window->show();
        click(true, QStringLiteral("R20240101090000.jpg"));
        const QSize before = w<QLabel>("RightIrisView")->pixmap().size();
        // Gone from disk: only the picture already held can fill the bigger view.
        QVERIFY(QFile::remove(path));
        window->resize(1600, 1000);
        QTRY_VERIFY(w<QLabel>("RightIrisView")->pixmap().size().width() > before.width());
        QVERIFY(!page()->rightImage.isNull());
    }

    // A newly captured left photograph becomes the last row, is selected and current, and makes
    // the left eye current while the right path is kept; the dark-red pixel shows the new file was
    // loaded.
    void afterACapture()
    {
        chooseClient();
        const QString right = photo(QStringLiteral("R20240101090000.jpg"));
        photo(QStringLiteral("L20240101090000.jpg"));
        page()->SetAll(window->selectedClientId);
        click(true, QStringLiteral("R20240101090000.jpg"));

        const QString shot = photo(QStringLiteral("L20240202090000.jpg"), Qt::darkRed);
        page()->SelectLastLeftIrisImage(shot);
        QCOMPARE(texts(strip(false)).last(), QStringLiteral("L20240202090000.jpg"));
        QCOMPARE(strip(false)->currentRow(), 1);
        QVERIFY(strip(false)->item(1)->isSelected());
        QCOMPARE(page()->currentLeftItem, strip(false)->item(1));
        QCOMPARE(window->leftIrisImagePath, QFileInfo(shot).absoluteFilePath());
        QVERIFY(window->leftIrisSelected);
        QVERIFY(!window->rightIrisSelected);
        QCOMPARE(window->rightIrisImagePath, right);
        QCOMPARE(page()->leftImage.pixelColor(80, 60).red() > 100, true);
        QCOMPARE(w<QLabel>("LeftIrisFilename")->text(), QStringLiteral("L20240202090000.jpg"));
    }

    // Without a camera, clicking a view opens no capture; with cameraConnected set, a click on the
    // left view opens it with subject 1, and SwitchToRightImageCapture sets subject 0.
    void aClickOnAViewStartsACapture()
    {
        chooseClient();
        emit w<ClickableLabel>("LeftIrisView")->Mouse_Clicked();
        QVERIFY(!window->captureView->isVisible());
        QCOMPARE(window->captureSubject, 0);

        window->cameraConnected = true;
        emit w<ClickableLabel>("LeftIrisView")->Mouse_Clicked();
        QVERIFY(window->captureView->isVisible());
        QCOMPARE(window->captureSubject, 1);
        page()->SwitchToRightImageCapture();
        QCOMPARE(window->captureSubject, 0);
    }

    // With Yes answered, the top bar's delete removes the chosen file, re-lists the strip,
    // restores the placeholder and clears the stored path.
    void deleteFromTheTopBar()
    {
        chooseClient();
        const QString path = photo(QStringLiteral("R20240101090000.jpg"));
        photo(QStringLiteral("R20240102090000.jpg"));
        page()->SetAll(window->selectedClientId);
        click(true, QStringLiteral("R20240101090000.jpg"));
        answerer->answer(QMessageBox::Yes);
        w<QPushButton>("SwitchToDelete")->click();
        QVERIFY(!QFile::exists(path));
        QCOMPARE(texts(strip(true)), QStringList{QStringLiteral("R20240102090000.jpg")});
        expectPlaceholder(true);
        QVERIFY(window->rightIrisImagePath.isEmpty());
    }

    // ResetSelectedClient sets the page's client id to -1, empties the strips and clears the
    // chosen path and current item.
    void anotherClientEmptiesThePage()
    {
        chooseClient();
        photo(QStringLiteral("R20240101090000.jpg"));
        page()->SetAll(window->selectedClientId);
        click(true, QStringLiteral("R20240101090000.jpg"));
        window->ResetSelectedClient();
        QCOMPARE(page()->clientId, -1);
        QCOMPARE(strip(true)->count(), 0);
        QVERIFY(page()->rightImagePath.isEmpty());
        QCOMPARE(page()->currentRightItem, nullptr);
        expectPlaceholder(true);
    }
};

QTEST_MAIN(TestIrisDialog)
#include "tst_irisdialog.moc"
