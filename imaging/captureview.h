#pragma once

#include <QDialog>
#include <QPointF>

class QLabel;
class QWidget;

namespace Ui {
class CaptureView;
}

// The floating panel showing the live microscope picture. It knows nothing of cameras or files:
// the main window draws into its picture label and listens to its three signals.
class CaptureView : public QDialog
{
    Q_OBJECT
public:
    explicit CaptureView(QWidget *parent);
    ~CaptureView() override;

    void SetTitle(const QString &title);
    void EnableCapture(bool on);

    Ui::CaptureView *ui;
    QWidget *viewfinderWidget = nullptr;
    QLabel *frameLabel = nullptr;
    int brightnessLevel = 0;
    bool dragging = false;
    QPointF dragOrigin;

signals:
    void captureimage();
    void hideCapture();
    void brightnessChanged();

public slots:
    void on_CaptureButton_clicked();
    void on_hideCapture_clicked();
    void on_BrightnessSlider_actionTriggered(int action);
    void on_BrightnessSlider_valueChanged(int value);
    void FrameMouse_Clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
