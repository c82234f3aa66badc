/*
 * Subclasses QLabel as the analysis view. It paints the background only outside the photograph and
 * reports mouse activity as signals without arguments. Before emitting, it stores the pointer
 * position and the wheel direction in public fields, where the page reads them.
 */
#include "analysisviewlabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QWheelEvent>

AnalysisViewLabel::AnalysisViewLabel(QWidget *parent) : QLabel(parent)
{
    // Mouse tracking makes moves arrive without a button held, so the chart follows the bare
    // pointer.
    setMouseTracking(true);
    // The view repaints on every pointer move. Painting its own background only around the
    // photograph, instead of letting the page and its own style paint beneath it first, keeps
    // that repaint to little more than the photograph's pixels.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AnalysisViewLabel::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        QRegion around(rect());
        const QPixmap shown = pixmap();
        if (!shown.isNull() && pictureOpaque) {
            // The device-independent size matches the logical size that QLabel lays the pixmap out
            // at on high-density screens.
            const QSize size = shown.deviceIndependentSize().toSize();
            const QRect photo = QStyle::alignedRect(layoutDirection(), alignment(), size, contentsRect());
            // With a transparent picture, the whole area is filled so nothing stale shows through
            // it.
            around -= photo;
        }
        for (const QRect &r : around)
            painter.fillRect(r, palette().window());
    }
    QLabel::paintEvent(event);
}

void AnalysisViewLabel::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    pointerX = at.x();
    pointerY = at.y();
    emit Mouse_Pos();
}

void AnalysisViewLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit Mouse_LeftPressed();
    else if (event->button() == Qt::RightButton)
        emit Mouse_RightPressed();
}

void AnalysisViewLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit Mouse_LeftReleased();
    else if (event->button() == Qt::RightButton)
        emit Mouse_RightReleased();
}

void AnalysisViewLabel::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    // A purely horizontal turn gives 0; the last direction is kept, but the signal is still
    // emitted.
    if (delta > 0)
        wheelDirection = 1;
    else if (delta < 0)
        wheelDirection = -1;
    emit Mouse_Wheel();
}

void AnalysisViewLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    emit Mouse_Enter();
}

void AnalysisViewLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    emit Mouse_Left();
}
