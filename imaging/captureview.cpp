#include "captureview.h"
#include "ui_captureview.h"

#include <QMouseEvent>

CaptureView::CaptureView(QWidget *parent) : QDialog(parent), ui(new Ui::CaptureView)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setModal(false);
    setMouseTracking(true);
    setFixedSize(810, 645);

    viewfinderWidget = ui->cameraViewfinder;
    viewfinderWidget->hide();
    frameLabel = ui->frame;
    connect(ui->frame, &ClickableLabel::Mouse_Clicked, this, &CaptureView::FrameMouse_Clicked);
}

CaptureView::~CaptureView()
{
    delete ui;
}

void CaptureView::SetTitle(const QString &title)
{
    ui->captureTitle->setText(title);
}

void CaptureView::EnableCapture(bool on)
{
    ui->CaptureButton->setEnabled(on);
}

void CaptureView::on_CaptureButton_clicked()
{
    // The main window enables the button again once the picture is saved; until then repeated
    // presses take nothing.
    ui->CaptureButton->setEnabled(false);
    emit captureimage();
}

void CaptureView::FrameMouse_Clicked()
{
    ui->CaptureButton->setEnabled(false);
    emit captureimage();
}

void CaptureView::on_hideCapture_clicked()
{
    emit hideCapture();
}

void CaptureView::on_BrightnessSlider_actionTriggered(int action)
{
    // Only dragging the handle changes the picture; keys, the wheel and clicks on the groove
    // move the slider without changing it until the next drag.
    if (action != QAbstractSlider::SliderMove)
        return;
    brightnessLevel = ui->BrightnessSlider->sliderPosition();
    ui->BrightnessValue->setText(QString::number(brightnessLevel));
    emit brightnessChanged();
}

void CaptureView::on_BrightnessSlider_valueChanged(int value)
{
    ui->BrightnessSlider->setSliderPosition(value);
    ui->BrightnessValue->setText(QString::number(value));
}

void CaptureView::mousePressEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        dragging = true;
        dragOrigin = event->globalPosition();
    }
}

void CaptureView::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging)
        return;
    const QPointF delta = event->globalPosition() - dragOrigin;
    move(int(x() + delta.x()), int(y() + delta.y()));
    dragOrigin = event->globalPosition();
}

void CaptureView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        dragging = false;
}
