/*
 * Drives the main window's camera handling with no real device, by setting its members directly
 * and calling its slots. It then checks the capture panel, the saved files and the message boxes.
 * Most tests start from readyToCapture, which logs in, adds a client with its folders, marks the
 * camera connected, feeds a 640×480 frame and clicks the panel's capture button.
 * pretendConnectedCamera instead fills the device fields that a disconnection must clear. Error
 * boxes are recorded by the fixture's answerer rather than shown, so tests check answerer->shown
 * for how many appeared and what they said.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "captureview.h"
#include "clientdialog.h"
#include "dbmanager.h"
#include "filestore.h"
#include "mainwindow.h"
#include "testsupport.h"

namespace {

// The two ids share their first four fields and differ only in class and subclass. The removal
// rows show the window treats both as its camera, while the same fields with class 0x09 are
// ignored.
const QUsb::Id microscopeHotplug(0x0278, 0x0979, 1, 4, 0xEF, 2);
const QUsb::Id microscopeSnapshot(0x0278, 0x0979, 1, 4, 0, 0);

// A uniformly filled frame, so any pixel a test reads back has the given colour before brightness
// is added.
QImage solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

// The main window's camera side, driven without a camera: the USB reactions, a connection that
// fails at once, the live picture, and captures on each page.
class TestMainWindowCamera : public MainWindowTestCase
{
    Q_OBJECT

    int clientId = -1;

    // Looked up by object name inside the panel on each call, so it always finds the panel's
    // current button.
    QPushButton *captureButton() const { return findWidget<QPushButton>(window->captureView, "CaptureButton"); }
    QString clientFolder() const { return FileStore::clientFolderPath(window->dataRootPath, clientId); }

    // A practitioner with one client whose folder exists, the camera taken as connected and a
    // live frame shown, the panel open with its button pressed.
    void readyToCapture(int mode, bool withIrisFolder = true, bool connected = true)
    {
        QVERIFY(logIn(*window, QStringLiteral("default")));
        clientStruct client;
        client.userid = window->currentUserId;
        client.name = QStringLiteral("Ann");
        client.gender = 1;
        client.clientreference = QStringLiteral("A1");
        // AddClient fills clientId, which clientFolder and irisFiles depend on, so it must succeed
        // before any folder is made.
        QVERIFY(window->dbManager->AddClient(client, clientId));
        QVERIFY(QDir().mkpath(clientFolder()));
        // Passing withIrisFolder false leaves the iris folder missing, which makes the save fail.
        if (withIrisFolder)
            QVERIFY(QDir().mkpath(FileStore::irisFolderPath(window->dataRootPath, clientId)));
        // These members are set directly rather than through the pages. The capture code then sees
        // a selected client, the page given by mode and, unless connected is false, a connected
        // camera.
        window->selectedClientId = clientId;
        window->currentMode = mode;
        window->cameraConnected = connected;
        // Brightness is added to this frame. With the brightnessValue of 20 that irisCapture sets,
        // the saved centre pixel becomes about (120, 130, 140).
        window->setImage(solid(QSize(640, 480), QColor(100, 110, 120)));
        window->ShowCaptureView(true, QStringLiteral("Capture Right Iris"));
        window->captureView->EnableCapture(true);
        QTest::mouseClick(captureButton(), Qt::LeftButton);  // the panel's own click: disables, then captures
    }

    QStringList irisFiles() const
    {
        // Hidden files are listed too, so any file a capture left in the iris folder is counted.
        return QDir(FileStore::irisFolderPath(window->dataRootPath, clientId)).entryList(QDir::Files | QDir::Hidden);
    }

    // The panel's state and the main window's camera members as a connected camera has them.
    void pretendConnectedCamera()
    {
        window->cameraConnected = true;
        // One entry is enough for removal to check whether the list was cleared.
        window->knownVideoInputs = {QCameraDevice()};
        auto *name = w<QLineEdit>("DeviceNamelineEdit");
        auto *combo = w<QComboBox>("SelectResolutionCombo");
        name->setText(QStringLiteral("Oculora Camera"));
        combo->addItems({QStringLiteral("640 x 480"), QStringLiteral("1280 x 960"), QStringLiteral("2560 x 1920")});
        combo->setEnabled(true);
        // With two native formats, index 2 is the first enlarged entry, giving upscaleIndex 2 − 2
        // = 0. The removal rows expect upscaling to stay on when the camera is not the device
        // removed.
        window->nativeFormatCount = 2;
        combo->setCurrentIndex(2);
        window->setImage(solid(QSize(64, 48), Qt::darkCyan));
    }

private slots:
    void startsWithoutCamera()
    {
        QVERIFY(!window->cameraConnected);
        QVERIFY(!window->deviceTimer.isActive());
        QVERIFY(!w("DeviceNamelineEdit")->isEnabled());
        QVERIFY(!w("SelectResolutionCombo")->isEnabled());
        QCOMPARE(w<QComboBox>("SelectResolutionCombo")->count(), 0);
        QVERIFY(window->mediaDevices);
        // For resolution entries past the native formats, the choice indexes these five factors, 0
        // to 4.
        QCOMPARE(window->upscaleFactors, (QList<float>{2.0f, 3.0f, 3.15f, 4.5f, 5.625f}));
        QVERIFY(!window->captureView->isVisible());
    }

    void arrivalStartsTheScans()
    {
        // An id other than the camera's leaves the scan timer stopped.
        window->onDevInserted(QUsb::Id(0x0825, 0x046d, 1, 2, 0xEF, 2));
        QVERIFY(!window->deviceTimer.isActive());
        window->onDevInserted(microscopeSnapshot);
        QVERIFY(window->deviceTimer.isActive());
        // The arrival starts a repeating three-second scan.
        QCOMPARE(window->deviceTimer.interval(), 3000);
        QVERIFY(!window->deviceTimer.isSingleShot());
        // The USB monitor's signal reaches the same slot.
        window->deviceTimer.stop();
        emit window->usb.deviceInserted(microscopeHotplug);
        QVERIFY(window->deviceTimer.isActive());
    }

    void removal_data()
    {
        QTest::addColumn<QUsb::Id>("id");
        QTest::addColumn<bool>("disconnects");
        QTest::newRow("hot-plug, camera class") << microscopeHotplug << true;
        QTest::newRow("polling snapshot, class 0") << microscopeSnapshot << true;
        QTest::newRow("same ids, other class") << QUsb::Id(0x0278, 0x0979, 1, 4, 0x09, 0) << false;
        QTest::newRow("another camera") << QUsb::Id(0x0825, 0x046d, 1, 4, 0xEF, 2) << false;
    }
    void removal()
    {
        QFETCH(QUsb::Id, id);
        QFETCH(bool, disconnects);
        // The panel starts out connected with three resolution entries, so every expected value
        // differs between the disconnecting rows and the others.
        pretendConnectedCamera();
        const QImage lastFrame = window->currentFrame;
        const QPixmap shown = window->captureView->frameLabel->pixmap();
        emit window->usb.deviceRemoved(id);

        auto *name = w<QLineEdit>("DeviceNamelineEdit");
        auto *combo = w<QComboBox>("SelectResolutionCombo");
        // A disconnection clears the name, empties and disables the combo and turns upscaling off.
        // Any other removal leaves all of these as they were.
        QCOMPARE(window->cameraConnected, !disconnects);
        QCOMPARE(name->text().isEmpty(), disconnects);
        QCOMPARE(combo->count(), disconnects ? 0 : 3);
        QCOMPARE(combo->isEnabled(), !disconnects);
        // Forgotten inputs: the next scan looks at the inputs again and finds a returning camera.
        QCOMPARE(window->knownVideoInputs.isEmpty(), disconnects);
        QCOMPARE(window->upscaleActive, !disconnects);
        // The last picture stays.
        QCOMPARE(window->currentFrame, lastFrame);
        QCOMPARE(window->captureView->frameLabel->pixmap().size(), shown.size());
        // A removal raises no message box either way.
        QVERIFY(answerer->shown.isEmpty());
    }

    void cameraThatFailsAtOnceIsNotConnected()
    {
        // No camera on this machine: a camera object for the default input reports an error
        // as soon as it exists.
        QVERIFY(logIn(*window, QStringLiteral("default")));
        auto *combo = w<QComboBox>("SelectResolutionCombo");
        // This entry shows that the failed connection leaves the combo alone: it still holds one
        // entry afterwards.
        combo->addItem(QStringLiteral("640 x 480"));
        QVERIFY(!window->ConnectCamera(QCameraDevice()));
        QVERIFY(!window->InitCamera(QCameraDevice()));
        QCOMPARE(combo->count(), 1);
        QVERIFY(w<QLineEdit>("DeviceNamelineEdit")->text().isEmpty());

        // The combo stays enabled after the failed connection; only the reset button disables it.
        QVERIFY(combo->isEnabled());
        QTest::mouseClick(w<QPushButton>("ResetDevice"), Qt::LeftButton);
        QVERIFY(!window->cameraConnected);
        QVERIFY(!combo->isEnabled());
        // Lets any queued message box appear before checking that none was shown.
        QCoreApplication::processEvents();
        QVERIFY(answerer->shown.isEmpty());
    }

    void errorBoxes()
    {
        window->displayCaptureError(3, QImageCapture::ResourceError, QStringLiteral("Device busy"));
        // QTRY_COMPARE waits because the box may come through the event loop rather than at once.
        QTRY_COMPARE(answerer->shown.size(), 1);
        QCOMPARE(answerer->last().title, QStringLiteral("Image Capture Error"));
        QCOMPARE(answerer->last().text, QStringLiteral("Device busy"));
        QCOMPARE(answerer->last().icon, QMessageBox::Warning);

        // The failed connection still leaves window->camera set, so displayCameraError can read
        // its error string.
        QVERIFY(!window->ConnectCamera(QCameraDevice()));
        window->displayCameraError();
        QCOMPARE(answerer->shown.size(), 2);
        QCOMPARE(answerer->last().title, QStringLiteral("Camera Error"));
        QCOMPARE(answerer->last().text, window->camera->errorString());
        QCOMPARE(answerer->last().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void resolutionChoiceSetsEnlargement()
    {
        // With three native formats, an index i of 3 or more selects factor i − 3. Index 7 gives
        // upscaleIndex 4, the last factor, 5.625.
        window->nativeFormatCount = 3;
        window->on_SelectResolutionCombo_currentIndexChanged(7);
        QVERIFY(window->upscaleActive);
        QCOMPARE(window->upscaleIndex, 4);
        // Index 99 would give 96, beyond the factor list, so upscaleIndex stays 4.
        window->on_SelectResolutionCombo_currentIndexChanged(99);
        QCOMPARE(window->upscaleIndex, 4);
        window->on_SelectResolutionCombo_currentIndexChanged(3);
        QCOMPARE(window->upscaleIndex, 0);
        // An index below the native count turns upscaling off and resets the index to 0.
        window->on_SelectResolutionCombo_currentIndexChanged(2);
        QVERIFY(!window->upscaleActive);
        QCOMPARE(window->upscaleIndex, 0);
    }

    void liveFrames()
    {
        // Brightness is added to each channel and clipped, so (10, 20, 250) + 30 gives (40, 50,
        // 255).
        window->brightnessValue = 30;
        window->setImage(solid(QSize(1920, 1080), QColor(10, 20, 250)));
        QCOMPARE(window->currentFrame.size(), QSize(1920, 1080));
        QCOMPARE(window->currentFrame.pixelColor(5, 5), QColor(40, 50, 255));
        // The 1920×1080 frame is shown at 800×450, keeping its shape, while currentFrame keeps the
        // full size.
        QCOMPARE(window->captureView->frameLabel->pixmap().size(), QSize(800, 450));
        QCOMPARE(window->captureView->frameLabel->pixmap().toImage().pixelColor(400, 200), QColor(40, 50, 255));

        // A frame in another layout is shown like any other; a null one changes nothing.
        QImage packed(400, 600, QImage::Format_RGB888);
        packed.fill(QColor(0, 0, 0));
        // The RGB888 frame is brightened like any other, black becoming (30, 30, 30), and is shown
        // at its own 400×600.
        window->setImage(packed);
        QCOMPARE(window->currentFrame.pixelColor(0, 0), QColor(30, 30, 30));
        QCOMPARE(window->captureView->frameLabel->pixmap().size(), QSize(400, 600));
        // A null frame is ignored, so the earlier frame stays current.
        window->setImage(QImage());
        QCOMPARE(window->currentFrame.size(), QSize(400, 600));

        // The public helpers give the same results.
        QImage frame = solid(QSize(4, 4), QColor(16, 32, 48));
        // (16, 32, 48) + 100 gives (116, 132, 148); without a level the colour comes back
        // unchanged.
        QCOMPARE(window->brightness(frame, 100).pixelColor(0, 0), QColor(116, 132, 148));
        QCOMPARE(window->brightness(frame).pixelColor(0, 0), QColor(16, 32, 48));
        // 4 × 5.625 = 22.5, and the enlarged width comes out as 22.
        QCOMPARE(window->upScaleImage(frame, 5.625f).width(), 22);
    }

    void brightnessFollowsThePanelWhileConnected()
    {
        window->captureView->brightnessLevel = 35;
        emit window->captureView->brightnessChanged();
        // While no camera is connected, the panel's level is not taken over.
        QCOMPARE(window->brightnessValue, 0);
        window->cameraConnected = true;
        emit window->captureView->brightnessChanged();
        QCOMPARE(window->brightnessValue, 35);
    }

    void panelIsShownAndHidden()
    {
        window->ShowCaptureView(true, QStringLiteral("Take Client Photo"));
        QVERIFY(window->captureView->isVisible());
        QCOMPARE(findWidget<QLabel>(window->captureView, "captureTitle")->text(), QStringLiteral("Take Client Photo"));
        QTest::mouseClick(findWidget<QPushButton>(window->captureView, "hideCapture"), Qt::LeftButton);
        QVERIFY(!window->captureView->isVisible());
        // Hiding the panel also clears its title.
        QCOMPARE(findWidget<QLabel>(window->captureView, "captureTitle")->text(), QString());

        window->readyForCapture(false);
        QVERIFY(!captureButton()->isEnabled());
        window->readyForCapture(true);
        QVERIFY(captureButton()->isEnabled());
    }

    void irisCapture_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("right eye") << 0 << "R";
        QTest::newRow("left eye") << 1 << "L";
    }
    void irisCapture()
    {
        QFETCH(int, subject);
        QFETCH(QString, prefix);
        window->brightnessValue = 20;
        window->captureSubject = subject;
        // captureSubject chooses the name prefix: 0 gives R and 1 gives L.
        readyToCapture(Mode::IrisPictures);

        const QStringList files = irisFiles();
        QCOMPARE(files.size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^%1\\d{14}\\.jpg$").arg(prefix)).match(files.first()).hasMatch());
        QImageReader reader(FileStore::irisFolderPath(window->dataRootPath, clientId) + QLatin1Char('/') + files.first());
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage saved = reader.read();
        QCOMPARE(saved.size(), QSize(640, 480));
        // 300 dots per inch is about 11811 dots per metre.
        QCOMPARE(qRound(saved.dotsPerMeterX() * 0.0254), 300);
        // What was saved is what the panel showed: brightness included.
        const QColor pixel = saved.pixelColor(320, 240);
        // JPEG shifts colours slightly, so red and blue are compared within 3 of 120 and 140,
        // which are the frame's 100 and 120 plus brightness 20.
        QVERIFY2(qAbs(pixel.red() - 120) <= 3 && qAbs(pixel.blue() - 140) <= 3, qPrintable(pixel.name()));
        // The button the click disabled is enabled again after a successful save.
        QVERIFY(captureButton()->isEnabled());
        QVERIFY(answerer->shown.isEmpty());
    }

    void clientPhotoCapture()
    {
        readyToCapture(Mode::Clients);
        // The photo name depends only on the client and the extension, so every photograph of this
        // client lands on the same path.
        const QString name = FileStore::clientPhotoName(clientId, QStringLiteral("jpg"));
        const QString path = clientFolder() + QLatin1Char('/') + name;
        QCOMPARE(QImage(path).size(), QSize(640, 480));
        // The client dialog takes over the saved name and picture and drops any pending file path.
        QCOMPARE(window->clientDialog->photoFileName, name);
        QVERIFY(window->clientDialog->pendingPhotoPath.isEmpty());
        QCOMPARE(window->clientDialog->photoImage.size(), QSize(640, 480));
        QVERIFY(captureButton()->isEnabled());

        // A second photograph replaces the first.
        window->setImage(solid(QSize(320, 240), Qt::white));
        window->takeImage();
        QCOMPARE(QImage(path).size(), QSize(320, 240));
        // After the second capture the folder still holds just the one file.
        QCOMPARE(QDir(clientFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    void enlargedCapture()
    {
        window->nativeFormatCount = 3;
        // Index 7 with three native formats selects factor 5.625, so the saved 640×480 frame
        // becomes 3600×2700.
        window->on_SelectResolutionCombo_currentIndexChanged(7);
        readyToCapture(Mode::IrisPictures);
        const QStringList files = irisFiles();
        QCOMPARE(files.size(), 1);
        QCOMPARE(QImage(FileStore::irisFolderPath(window->dataRootPath, clientId) + QLatin1Char('/') + files.first()).size(),
                 QSize(3600, 2700));
        // The live frame is not enlarged in place.
        QCOMPARE(window->currentFrame.size(), QSize(640, 480));
        // The live frame keeps its size but carries the 300 dpi resolution, 11811 dots per metre.
        QCOMPARE(window->currentFrame.dotsPerMeterX(), 11811);
    }

    void nothingSavedOnOtherPages_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("connected");
        // On the reports, home and analysis pages, or with the camera not connected, the click
        // saves nothing.
        QTest::newRow("reports page") << int(Mode::Reports) << true;
        QTest::newRow("home page") << int(Mode::Home) << true;
        QTest::newRow("analysis page") << int(Mode::Analysis) << true;
        QTest::newRow("iris page, camera not connected") << int(Mode::IrisPictures) << false;
    }
    void nothingSavedOnOtherPages()
    {
        QFETCH(int, mode);
        QFETCH(bool, connected);
        readyToCapture(mode, true, connected);
        QCOMPARE(irisFiles(), QStringList());
        QCOMPARE(QDir(clientFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
        // The button the panel disabled stays disabled.
        QVERIFY(!captureButton()->isEnabled());
        // No message box appears either: the capture is skipped silently.
        QVERIFY(answerer->shown.isEmpty());
    }

    void failedCaptureIsNotReportedAsSaved()
    {
        readyToCapture(Mode::IrisPictures, false);
        // The missing iris folder makes the save fail, and the error is reported with the folder's
        // path.
        QTRY_COMPARE(answerer->shown.size(), 1);
        QCOMPARE(answerer->last().title, QStringLiteral("Image Capture Error"));
        QCOMPARE(answerer->last().text, QStringLiteral("The folder %1 does not exist.")
                                            .arg(FileStore::irisFolderPath(window->dataRootPath, clientId)));
        QVERIFY(captureButton()->isEnabled());
        // The failed save does not create the missing folder.
        QVERIFY(!QFileInfo::exists(FileStore::irisFolderPath(window->dataRootPath, clientId)));

        // On the client page the page keeps its photograph.
        window->currentMode = Mode::Clients;
        // Removing the client folder makes the client photo save fail as well.
        QVERIFY(QDir(clientFolder()).removeRecursively());
        window->clientDialog->photoFileName = QStringLiteral("picked.png");
        window->takeImage();
        QCOMPARE(answerer->shown.size(), 2);
        // The dialog keeps the photograph name it had, since nothing was saved.
        QCOMPARE(window->clientDialog->photoFileName, QStringLiteral("picked.png"));

        // No frame from the camera yet.
        QVERIFY(QDir().mkpath(clientFolder()));
        // A null current frame is refused with its own message, and nothing is written.
        window->currentFrame = QImage();
        window->takeImage();
        QCOMPARE(answerer->shown.size(), 3);
        QCOMPARE(answerer->last().text, QStringLiteral("There is no picture from the camera yet."));
        QCOMPARE(QDir(clientFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());

        // No client on the client page.
        window->selectedClientId = -1;
        // A valid frame is given, so that only the missing client can cause the message.
        window->setImage(solid(QSize(8, 8), Qt::red));
        window->takeImage();
        QCOMPARE(answerer->shown.size(), 4);
        QCOMPARE(answerer->last().text, QStringLiteral("Please select a client first!"));
    }

    void photographOfTheSameSecondIsKept()
    {
        // In Home mode the setup click saves nothing, so the only save attempt is the takeImage
        // call below.
        readyToCapture(Mode::Home);
        window->currentMode = Mode::IrisPictures;
        // Whatever second the capture falls in, a photograph of that name exists already.
        const QDateTime now = QDateTime::currentDateTime();
        const QString folder = FileStore::irisFolderPath(window->dataRootPath, clientId);
        // Files for this second and the next two cover whichever second takeImage falls in, since
        // the iris name is built from the time to the second.
        for (int s = 0; s < 3; ++s) {
            QFile file(folder + QLatin1Char('/') + FileStore::irisFileName(true, now.addSecs(s)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("first");
        }
        window->takeImage();
        // Each file still holds the bytes written above and the count stays three. The existing
        // file was neither overwritten nor joined by another, and no error box was raised.
        for (const QString &name : irisFiles()) {
            QFile file(folder + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("first"));
        }
        QCOMPARE(irisFiles().size(), 3);
        QVERIFY(captureButton()->isEnabled());
        QVERIFY(answerer->shown.isEmpty());
    }

    void cameraKeyTakesOnePicture()
    {
        readyToCapture(Mode::Home);
        // Home mode again keeps the setup click from saving, and the page is then switched to the
        // client page.
        window->currentMode = Mode::Clients;
        const QString path = clientFolder() + QLatin1Char('/') + FileStore::clientPhotoName(clientId, QStringLiteral("jpg"));
        // An auto-repeated key press is ignored, so holding the key does not take a photograph on
        // each repeat.
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Camera, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(window.get(), &repeated);
        QVERIFY(!QFileInfo::exists(path));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Camera, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &press);
        // A plain press is accepted and saves the client photo.
        QVERIFY(press.isAccepted());
        QVERIFY(QFileInfo::exists(path));
    }

    void panelClickCaptures()
    {
        readyToCapture(Mode::Home);
        window->currentMode = Mode::IrisPictures;
        // Pressing on the shown frame captures just as the button does, and the button is enabled
        // again afterwards.
        QTest::mousePress(window->captureView->frameLabel, Qt::LeftButton);
        QCOMPARE(irisFiles().size(), 1);
        QVERIFY(captureButton()->isEnabled());
    }
};

QTEST_MAIN(TestMainWindowCamera)
#include "tst_mainwindowcamera.moc"
