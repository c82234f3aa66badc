// The camera side of the main window: device scans, the capture panel and still capture.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "captureview.h"

// Both hotplug signals lead to the same rescan, and the device id they carry is not used.
void MainWindow::onDevInserted(QUsb::Id id)
{
    Q_UNUSED(id)
    checkDeviceList();
}

void MainWindow::onDevRemoved(QUsb::Id id)
{
    Q_UNUSED(id)
    checkDeviceList();
}

void MainWindow::checkDeviceList() {}

void MainWindow::on_ResetDevice_clicked() {}

void MainWindow::on_SelectResolutionCombo_currentIndexChanged(int index)
{
    Q_UNUSED(index)
}

// The title is set before the visibility changes, so a panel being shown appears with the new
// title.
void MainWindow::ShowCaptureView(bool show, const QString &title)
{
    captureView->SetTitle(title);
    captureView->setVisible(show);
}

void MainWindow::takeImage() {}

void MainWindow::hideCaptureView()
{
    // An empty title is passed, so the hidden panel keeps no title from its last use.
    ShowCaptureView(false, QString());
}

void MainWindow::cameraBrightness()
{
    // The level is read from the panel's public field, because the panel's brightnessChanged
    // signal carries no value.
    brightnessValue = captureView->brightnessLevel;
}

void MainWindow::imageSaved(int id, const QString &fileName)
{
    Q_UNUSED(id)
    Q_UNUSED(fileName)
}

void MainWindow::readyForCapture(bool ready)
{
    Q_UNUSED(ready)
}

void MainWindow::cameraImageExposed(int id)
{
    Q_UNUSED(id)
}

void MainWindow::displayCameraError() {}

void MainWindow::displayCaptureError(int id, QImageCapture::Error error, const QString &errorString)
{
    Q_UNUSED(id)
    Q_UNUSED(error)
    Q_UNUSED(errorString)
}

void MainWindow::setImage(const QImage &image)
{
    currentFrame = image;
}

QImage MainWindow::upScaleImage(QImage &image, float factor)
{
    // Both sides are multiplied by factor, and a factor below 1 shrinks the image. For example,
    // 640 × 480 at 1.5 asks for 960 × 720, and KeepAspectRatio then fits the image inside that
    // box. Because int() truncates, the box can be a pixel off the exact ratio, and the aspect
    // rule then decides which side fills it.
    return image.scaled(int(image.width() * factor), int(image.height() * factor), Qt::KeepAspectRatio,
                        Qt::SmoothTransformation);
}

QImage MainWindow::brightness(QImage &image, int value)
{
    Q_UNUSED(value)
    return image;
}

void MainWindow::updateSavedImage(const QString &fileName)
{
    Q_UNUSED(fileName)
}
