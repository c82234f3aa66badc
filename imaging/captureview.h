#pragma once

#include <QDialog>
#include <QPoint>

class MainWindow;
class QLabel;
class QWidget;

// The floating panel showing the live microscope picture. It knows nothing of cameras or files:
// the main window draws into its picture label and listens to its three signals.
class CaptureView : public QDialog
{
    Q_OBJECT
public:
    explicit CaptureView(MainWindow *parent);
    ~CaptureView() override;

    void SetTitle(const QString &title);
    void EnableCapture(bool enable);

    QWidget *viewfinderWidget = nullptr;
    QLabel *frameLabel = nullptr;
    int brightnessLevel = 0;

signals:
    void captureimage();
    void hideCapture();
    void brightnessChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    MainWindow *mainWindow;
    bool dragging = false;
    QPoint dragOffset;
};
