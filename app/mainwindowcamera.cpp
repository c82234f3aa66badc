// The camera side of the main window: device scans, the connection, the resolution list, the
// live picture and still capture. The rules themselves live in CameraRules and CameraImage.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <utility>

#include "cameraimage.h"
#include "camerarules.h"
#include "captureview.h"
#include "clientdialog.h"
#include "irisdialog.h"
#include "messagebox.h"
#include "picturefit.h"
#include "videosurface.h"

void MainWindow::onDevInserted(QUsb::Id id)
{
    if (!CameraRules::isMicroscopeArrival(id))
        return;
    // The video input appears some time after the USB device; the scans wait for it.
    deviceTimer.start(3000);
}

void MainWindow::onDevRemoved(QUsb::Id id)
{
    if (!CameraRules::isMicroscopeRemoval(id))
        return;
    if (camera)
        disconnect(camera, &QCamera::errorOccurred, this, &MainWindow::displayCameraError);
    if (imageCapture) {
        disconnect(imageCapture, &QImageCapture::readyForCaptureChanged, this, &MainWindow::readyForCapture);
        disconnect(imageCapture, &QImageCapture::imageSaved, this, &MainWindow::imageSaved);
        disconnect(imageCapture, &QImageCapture::errorOccurred, this, &MainWindow::displayCaptureError);
    }
    cameraConnected = false;
    ui->DeviceNamelineEdit->clear();
    ui->DeviceNamelineEdit->setEnabled(false);
    ui->SelectResolutionCombo->clear();
    ui->SelectResolutionCombo->setEnabled(false);
    // Forgetting the inputs makes the next scan look again, so a camera plugged back in is
    // connected by the arrival's scans instead of waiting for Reset Device.
    knownVideoInputs.clear();
}

void MainWindow::checkDeviceList()
{
    const QList<QCameraDevice> inputs = QMediaDevices::videoInputs();
    if (cameraConnected && inputs.contains(cameraDevice)) {
        // Another input came or went; the connected camera keeps its picture and resolution.
        knownVideoInputs = inputs;
        deviceTimer.stop();
        return;
    }
    cameraMatched = false;
    if (inputs.size() == knownVideoInputs.size())
        return;
    knownVideoInputs = inputs;
    if (inputs.isEmpty())
        return;

    QList<QByteArray> ids;
    for (const QCameraDevice &input : inputs)
        ids.append(input.id());
    // Connecting every matching input in turn would leave the last one connected; only that
    // one is connected.
    const int match = CameraRules::lastMicroscopeInput(ids);
    if (match < 0)
        return;
    cameraMatched = true;
    cameraDevice = inputs.at(match);
    cameraConnected = ConnectCamera(cameraDevice);
    if (cameraConnected) {
        deviceTimer.stop();
        // A practitioner's top bar offers the resolutions of a camera that came back.
        if (currentUserId >= 0)
            ui->SelectResolutionCombo->setEnabled(true);
    } else {
        // Try again on the next tick: the input may be listed before it can be opened.
        knownVideoInputs.clear();
    }
}

bool MainWindow::InitCamera(const QCameraDevice &device)
{
    return ConnectCamera(device);
}

bool MainWindow::ConnectCamera(const QCameraDevice &device)
{
    QCamera *previous = camera;
    camera = new QCamera(device);
    delete previous;
    if (camera->error() != QCamera::NoError)
        return false;

    ui->DeviceNamelineEdit->setText(cameraMatched ? tr("Oculora Camera") : device.description());
    connect(camera, &QCamera::errorOccurred, this, &MainWindow::displayCameraError);

    QImageCapture *previousCapture = imageCapture;
    imageCapture = new QImageCapture(this);
    captureSession.setCamera(camera);
    captureSession.setImageCapture(imageCapture);
    delete previousCapture;

    QVideoSink *previousSink = captureSession.videoSink();
    auto *surface = new VideoSurface(this);
    connect(surface, &VideoSurface::readyRead, this, &MainWindow::setImage);
    captureSession.setVideoSink(surface);
    if (previousSink != surface)
        delete previousSink;

    connect(imageCapture, &QImageCapture::readyForCaptureChanged, this, &MainWindow::readyForCapture);
    connect(imageCapture, &QImageCapture::imageSaved, this, &MainWindow::imageSaved);
    connect(imageCapture, &QImageCapture::errorOccurred, this, &MainWindow::displayCaptureError);
    connect(imageCapture, &QImageCapture::imageExposed, this, &MainWindow::cameraImageExposed);
    captureView->EnableCapture(imageCapture->isReadyForCapture());

    // Filling the list must not run the choice slot half-way: its entries and nativeFormatCount
    // change together, and the enlarged state is set from the entry finally chosen.
    {
        const QSignalBlocker blocker(ui->SelectResolutionCombo);
        ui->SelectResolutionCombo->clear();
        nativeFormatCount = 0;
        upscaleActive = false;
        upscaleIndex = 0;
        if (camera->cameraFormat().isNull()) {
            const QList<QCameraFormat> formats = device.videoFormats();
            QList<CameraRules::Format> described;
            for (const QCameraFormat &format : formats)
                described.append({format.resolution().width(), format.resolution().height(), format.pixelFormat()});
            const CameraRules::ResolutionList list = CameraRules::resolutionList(described, upscaleFactors);
            if (!list.entries.isEmpty()) {
                cameraPixelFormat = list.pixelFormat;
                for (const CameraRules::ResolutionEntry &entry : list.entries)
                    ui->SelectResolutionCombo->addItem(entry.text, QVariant::fromValue(formats.at(entry.formatIndex)));
                nativeFormatCount = list.nativeCount;
                ui->SelectResolutionCombo->setCurrentIndex(list.defaultIndex);
                const CameraRules::Enlargement enlargement =
                    CameraRules::enlargementFor(list.defaultIndex, nativeFormatCount, int(upscaleFactors.size()));
                upscaleActive = enlargement.active;
                upscaleIndex = enlargement.factorIndex;
                camera->setCameraFormat(formats.at(list.entries.at(list.defaultIndex).formatIndex));
                imageCapture->setResolution(camera->cameraFormat().resolution());
                imageCapture->setFileFormat(QImageCapture::JPEG);
            }
        }
    }

    imageCapture->setQuality(QImageCapture::VeryHighQuality);
    camera->setActive(true);
    return true;
}

void MainWindow::on_ResetDevice_clicked()
{
    cameraConnected = ConnectCamera(cameraDevice);
    ui->SelectResolutionCombo->setEnabled(cameraConnected);
}

void MainWindow::on_SelectResolutionCombo_currentIndexChanged(int index)
{
    const CameraRules::Enlargement enlargement =
        CameraRules::enlargementFor(index, nativeFormatCount, int(upscaleFactors.size()));
    upscaleActive = enlargement.active;
    upscaleIndex = enlargement.factorIndex;
    // A cleared list (a camera that left) leaves the camera alone.
    if (index < 0 || !camera || !imageCapture)
        return;
    const QCameraFormat format = ui->SelectResolutionCombo->itemData(index).value<QCameraFormat>();
    camera->setActive(false);
    camera->setCameraFormat(format);
    imageCapture->setResolution(format.resolution());
    imageCapture->setFileFormat(QImageCapture::JPEG);
    imageCapture->setQuality(QImageCapture::VeryHighQuality);
    camera->setActive(true);
}

void MainWindow::ShowCaptureView(bool show, const QString &title)
{
    captureView->SetTitle(title);
    captureView->setVisible(show);
}

void MainWindow::hideCaptureView()
{
    ShowCaptureView(false, QString());
}

void MainWindow::cameraBrightness()
{
    if (cameraConnected)
        brightnessValue = captureView->brightnessLevel;
}

void MainWindow::setImage(const QImage &image)
{
    if (image.isNull())
        return;
    // The previous frame's pixels are written over when nothing else holds them.
    currentFrame = CameraImage::brightness(image, brightnessValue, std::move(currentFrame));
    PictureFit::show(captureView->frameLabel, currentFrame);
}

QImage MainWindow::brightness(QImage &image, int value)
{
    return CameraImage::brightness(image, value);
}

QImage MainWindow::upScaleImage(QImage &image, float factor)
{
    return CameraImage::upScaled(image, factor);
}

void MainWindow::takeImage()
{
    if (!cameraConnected)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const QString path = CameraRules::capturePath(currentMode, captureSubject, dataRootPath, selectedClientId, now);
    if (path.isEmpty())
        return;

    auto refuse = [this](const QString &reason) {
        MessageBox::warn(this, tr("Image Capture Error"), reason);
        captureView->EnableCapture(true);
    };
    if (selectedClientId < 0) {
        refuse(tr("Please select a client first!"));
        return;
    }
    const bool irisPhoto = currentMode == Mode::IrisPictures;
    // A second capture within the same second would get the name of the first; that photograph
    // is already saved and is never replaced.
    if (irisPhoto && QFileInfo::exists(path)) {
        captureView->EnableCapture(true);
        return;
    }

    currentFrame.setDotsPerMeterX(CameraImage::photoDotsPerMeter);
    currentFrame.setDotsPerMeterY(CameraImage::photoDotsPerMeter);
    // The live frame itself is not enlarged: enlarging it in place would enlarge the enlargement
    // at every further capture of a frozen picture.
    QImage picture = upscaleActive && upscaleIndex >= 0 && upscaleIndex < upscaleFactors.size()
                         ? CameraImage::upScaled(currentFrame, upscaleFactors.at(upscaleIndex))
                         : currentFrame;
    picture.setDotsPerMeterX(CameraImage::photoDotsPerMeter);
    picture.setDotsPerMeterY(CameraImage::photoDotsPerMeter);

    QString error;
    if (!CameraImage::saveJpeg(picture, path, !irisPhoto, &error)) {
        refuse(error);
        return;
    }
    updateSavedImage(path);
}

void MainWindow::updateSavedImage(const QString &fileName)
{
    if (currentMode == Mode::Clients) {
        clientDialog->photoFileName = QFileInfo(fileName).fileName();
        clientDialog->pendingPhotoPath.clear();
        // The client page's own client: the top bar may hold another one.
        clientDialog->LoadClientPic(fileName, clientDialog->isMale, false);
    } else if (currentMode == Mode::IrisPictures) {
        if (captureSubject == 0)
            irisDialog->SelectLastRightIrisImage(fileName);
        else
            irisDialog->SelectLastLeftIrisImage(fileName);
    }
    captureView->EnableCapture(true);
}

void MainWindow::imageSaved(int id, const QString &fileName)
{
    Q_UNUSED(id)
    updateSavedImage(fileName);
}

void MainWindow::readyForCapture(bool ready)
{
    captureView->EnableCapture(ready);
}

void MainWindow::cameraImageExposed(int id)
{
    Q_UNUSED(id)
}

void MainWindow::displayCameraError()
{
    MessageBox::warn(this, tr("Camera Error"), camera ? camera->errorString() : QString());
}

void MainWindow::displayCaptureError(int id, QImageCapture::Error error, const QString &errorString)
{
    Q_UNUSED(id)
    Q_UNUSED(error)
    MessageBox::warn(this, tr("Image Capture Error"), errorString);
}
