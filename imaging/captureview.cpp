#include "captureview.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "mainwindow.h"

CaptureView::CaptureView(MainWindow *parent) : QDialog(parent), mainWindow(parent)
{
    setObjectName(QStringLiteral("CaptureView"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    auto *layout = new QVBoxLayout(this);
    frameLabel = new QLabel(this);
    frameLabel->setObjectName(QStringLiteral("frame"));
    frameLabel->setMinimumSize(640, 480);
    frameLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(frameLabel);
}

CaptureView::~CaptureView() = default;

void CaptureView::SetTitle(const QString &title)
{
    setWindowTitle(title);
}

void CaptureView::EnableCapture(bool enable)
{
    Q_UNUSED(enable)
}

void CaptureView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        dragging = true;
        dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
}

void CaptureView::mouseMoveEvent(QMouseEvent *event)
{
    if (dragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - dragOffset);
}

void CaptureView::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    dragging = false;
}
