/*
 * Drives the import page through the main window as a user would: a client is chosen, the page is
 * opened, a picture path is handed to the file dialog through the answerer, and Confirm is
 * clicked. Each test then checks the client's iris folder on disk, the message box the answerer
 * recorded, and the strips of the iris page. The helpers depend on order: openPage chooses the
 * client that iris() reads, and pick must come before Confirm. Cases cover nothing picked, an
 * import for either eye, a name that is taken, a missing folder, a folder path blocked by a file,
 * and a picked file removed before confirming.
 */
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "filestore.h"
#include "importiris.h"
#include "irisdialog.h"
#include "mainwindow.h"
#include "testsupport.h"
#include "thumbnailcache.h"

// The import page: a picture from elsewhere becomes an iris photograph of the chosen client.
class TestImportIris : public MainWindowTestCase
{
    Q_OBJECT

    ImportIris *page() const { return window->importIris; }
    // Built from the selected client, so it only points at the right folder once openPage has
    // chosen that client.
    QString iris() const { return FileStore::irisFolderPath(window->dataRootPath, window->selectedClientId); }

    // Each call creates a new client named Ann, so every test starts with a fresh iris folder.
    void openPage()
    {
        chooseNewClient(QStringLiteral("Ann"));
        window->show();
        // The import button is clicked only after the iris page has been opened; the mode check
        // then confirms the import page is really current.
        w<QPushButton>("SwitchToIris")->click();
        w<QPushButton>("SwitchToImport")->click();
        QCOMPARE(window->currentMode, Mode::Import);
    }

    // The answerer holds the path as the reply to the next file dialog, and the click opens that
    // dialog. An empty path stands for a cancelled dialog.
    void pick(const QString &path)
    {
        answerer->answerFile(path);
        w<QPushButton>("SelectIrisImage")->click();
    }

    // A file that cannot be opened yields an empty array instead of failing here.
    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Besides title, text and icon, each message box on this page must offer only Close and must
    // have no parent widget.
    void checkBox(QMessageBox::Icon icon, const QString &title, const QString &text)
    {
        checkMessage(title, text, icon);
        QCOMPARE(answerer->last().buttons, QMessageBox::StandardButtons(QMessageBox::Close));
        QVERIFY(!answerer->last().hasParent);
    }

    // Lists hidden files too, and keeps any name that contains ".part" anywhere, so half-written
    // copies are found whatever their exact name.
    QStringList leftovers() const
    {
        return QDir(iris()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".part"));
    }

private slots:
    // Fixed sizes and texts of the form, and the right eye chosen by default.
    void form()
    {
        QCOMPARE(page()->windowTitle(), QStringLiteral("Form"));
        QCOMPARE(w("ImportGroupBox")->size(), QSize(601, 351));
        QCOMPARE(w("ImportIrisImageView")->size(), QSize(400, 300));
        QCOMPARE(w<QRadioButton>("RightRadioButton")->text(), QStringLiteral("Select Right Iris"));
        QVERIFY(w<QRadioButton>("RightRadioButton")->isChecked());
        QCOMPARE(w<QRadioButton>("LeftRadioButton")->text(), QStringLiteral("Select Left Iris"));
        QCOMPARE(w<QPushButton>("SelectIrisImage")->text(), QStringLiteral("Select Iris Image"));
        QCOMPARE(w<QPushButton>("ConfirmIrisImage")->text(), QStringLiteral("Confirm"));
        QCOMPARE(w("ConfirmIrisImage")->size(), QSize(160, 30));
    }

    // Confirming with no file picked warns and writes nothing; a cancelled dialog then leaves the
    // source path empty.
    void nothingPicked()
    {
        openPage();
        w<QPushButton>("ConfirmIrisImage")->click();
        checkBox(QMessageBox::Warning, QStringLiteral("Import Image"), QStringLiteral("Iris image not exists."));
        QVERIFY(QDir(iris()).isEmpty());

        // Cancelling the file dialog changes nothing either.
        pick(QString());
        // The answerer records the dialog's title and filter, which are checked here.
        QCOMPARE(answerer->last().title, QStringLiteral("Select Iris Image file"));
        QCOMPARE(answerer->last().text, QStringLiteral("Image files (*.jpg *.png)"));
        QVERIFY(page()->sourcePath.isEmpty());
    }

    // One row per eye; the PNG row checks that the stored copy keeps the PNG bytes even though its
    // name ends in ".jpg".
    void importsUnchangedBytesUnderACaptureName_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("source");
        QTest::newRow("right, JPEG") << true << "photo.jpg";
        QTest::newRow("left, PNG kept as PNG") << false << "photo.png";
    }
    void importsUnchangedBytesUnderACaptureName()
    {
        QFETCH(bool, right);
        QFETCH(QString, source);
        openPage();
        // A photograph of the other eye goes in first so the test can show that its strip is left
        // alone after the import.
        const QString other = irisPhoto(right ? QStringLiteral("L20200101000000.jpg") : QStringLiteral("R20200101000000.jpg"));
        // Lists the client's photographs, so the other eye's strip holds that one photograph
        // before the import.
        window->irisDialog->SetAll(window->selectedClientId);
        // The 300 x 200 size is what the iris page must report when it later opens the imported
        // copy.
        const QString picked = writePicture(source, Qt::darkGreen, QSize(300, 200));
        pick(picked);
        QCOMPARE(page()->sourcePath, picked);
        QVERIFY(!page()->previewImage.isNull());
        QVERIFY(!w<QLabel>("ImportIrisImageView")->pixmap().isNull());
        if (!right)
            w<QRadioButton>("LeftRadioButton")->setChecked(true);

        // One second is taken off because the name's stamp has whole seconds: a click at
        // 12:00:00.700 yields stamp 12:00:00, which is later than the 11:59:59.700 bound.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        w<QPushButton>("ConfirmIrisImage")->click();
        // Only files of the chosen eye are counted, so the photograph of the other eye does not
        // make this two.
        const QStringList names = FileStore::listIrisFiles(iris(), right);
        QCOMPARE(names.size(), 1);
        const QString name = names.constFirst();
        QVERIFY(name.startsWith(right ? QLatin1Char('R') : QLatin1Char('L')));
        QVERIFY(name.endsWith(QLatin1String(".jpg")));
        // The name is the eye's letter followed by a 14-digit stamp; for "R20240101090000.jpg",
        // mid(1, 14) gives "20240101090000".
        const QDateTime stamp = QDateTime::fromString(name.mid(1, 14), QStringLiteral("yyyyMMddHHmmss"));
        QVERIFY(stamp >= before && stamp <= QDateTime::currentDateTime());
        // Identical bytes show the picture was copied, not decoded and written again.
        QCOMPARE(bytesOf(iris() + QLatin1Char('/') + name), bytesOf(picked));
        checkBox(QMessageBox::Information, QStringLiteral("Import Image"),
                 QStringLiteral("File ") + name + QStringLiteral(" was imported successfully."));

        // The strip of that eye is listed again; the other one is untouched.
        const auto *strip = w<QListWidget>(right ? "RightIrisList" : "LeftIrisList");
        QCOMPARE(strip->count(), 1);
        QCOMPARE(strip->item(0)->text(), name);
        // The other eye's first item still carries the path of the photograph written before the
        // import.
        QCOMPARE(w<QListWidget>(right ? "LeftIrisList" : "RightIrisList")->item(0)->data(Qt::UserRole).toString(), other);
        QVERIFY(leftovers().isEmpty());

        // The page keeps its file, preview and eye; the photograph shows on the iris page.
        QCOMPARE(page()->sourcePath, picked);
        QCOMPARE(w<QRadioButton>("RightRadioButton")->isChecked(), right);
        // Listing again and clicking the new item makes the iris page load the copy, whose decoded
        // size must match the 300 x 200 source.
        window->irisDialog->SetAll(window->selectedClientId);
        auto *item = w<QListWidget>(right ? "RightIrisList" : "LeftIrisList")->item(0);
        emit w<QListWidget>(right ? "RightIrisList" : "LeftIrisList")->itemClicked(item);
        QCOMPARE((right ? window->irisDialog->rightImage : window->irisDialog->leftImage).size(), QSize(300, 200));
        // Read by content, the thumbnail too: a PNG under a ".jpg" name is no broken picture.
        QTRY_VERIFY_WITH_TIMEOUT(!window->irisDialog->thumbnails->icon(item->data(Qt::UserRole).toString()).isNull(), 30000);
        QVERIFY(window->irisDialog->thumbnails->icon(item->data(Qt::UserRole).toString()).cacheKey()
                != window->irisDialog->thumbnails->brokenIcon().cacheKey());
    }

    // Confirming must never overwrite an existing photograph: the clash is reported and the
    // existing file keeps its bytes.
    void neverReplacesAPhotograph()
    {
        openPage();
        const QString picked = writePicture(QStringLiteral("photo.jpg"), Qt::darkGreen);
        pick(picked);
        // Whatever second the confirmation falls in, its name is taken already.
        QStringList taken;
        const QDateTime now = QDateTime::currentDateTime();
        // The names for this second and the next three are all written, so the clash happens even
        // if the click lands up to three seconds later.
        for (int s = 0; s < 4; ++s) {
            taken << FileStore::irisFileName(true, now.addSecs(s));
            ::writePicture(iris() + QLatin1Char('/') + taken.last(), Qt::red, QSize(20, 20), "JPG");
        }
        const QByteArray kept = bytesOf(iris() + QLatin1Char('/') + taken.constFirst());
        w<QPushButton>("ConfirmIrisImage")->click();
        QCOMPARE(answerer->last().title, QStringLiteral("Import Image Error"));
        const QString text = answerer->last().text;
        QVERIFY2(std::any_of(taken.cbegin(), taken.cend(),
                             [&](const QString &name) { return text == QStringLiteral("File ") + name + QStringLiteral(" is already existed."); }),
                 qPrintable(text));
        QCOMPARE(answerer->last().icon, QMessageBox::Warning);
        QCOMPARE(bytesOf(iris() + QLatin1Char('/') + taken.constFirst()), kept);
        // Still four files, so no extra copy was left beside the taken ones.
        QCOMPARE(QDir(iris()).entryList(QDir::Files).size(), 4);
    }

    // The iris folder is removed after the page is open; importing recreates it and stores the
    // photograph.
    void missingFolderIsCreated()
    {
        openPage();
        QVERIFY(QDir(iris()).removeRecursively());
        pick(writePicture(QStringLiteral("photo.jpg")));
        w<QPushButton>("ConfirmIrisImage")->click();
        QCOMPARE(answerer->last().icon, QMessageBox::Information);
        QCOMPARE(FileStore::listIrisFiles(iris(), true).size(), 1);
    }

    // A plain file sits where the iris folder should be, so the copy cannot be written.
    void failedCopyLeavesNothing()
    {
        openPage();
        // A file where the iris folder should be: nothing can be written below it.
        QVERIFY(QDir(iris()).removeRecursively());
        QFile blocker(iris());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        pick(writePicture(QStringLiteral("photo.jpg")));
        w<QPushButton>("ConfirmIrisImage")->click();
        QCOMPARE(answerer->last().title, QStringLiteral("Import Image Error"));
        // The right eye is chosen by default, so the failed name starts with "R".
        QVERIFY(answerer->last().text.startsWith(QLatin1String("Import file R")));
        QVERIFY(answerer->last().text.endsWith(QLatin1String(".jpg was failed.")));
        // The blocking file is still there, so a failure does not remove what was in the way.
        QVERIFY(QFileInfo(iris()).isFile());
    }

    // A file deleted after picking but before confirming gives the same warning as no pick at all.
    void pickedFileGone()
    {
        openPage();
        const QString picked = writePicture(QStringLiteral("photo.jpg"));
        pick(picked);
        QVERIFY(QFile::remove(picked));
        w<QPushButton>("ConfirmIrisImage")->click();
        checkBox(QMessageBox::Warning, QStringLiteral("Import Image"), QStringLiteral("Iris image not exists."));
        QVERIFY(QDir(iris()).isEmpty());
    }
};

// Creates the application object and runs each private slot in turn as a test.
QTEST_MAIN(TestImportIris)
#include "tst_importiris.moc"
