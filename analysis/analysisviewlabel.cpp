#include "analysisviewlabel.h"

#include <QMouseEvent>
#include <QWheelEvent>

AnalysisViewLabel::AnalysisViewLabel(QWidget *parent) : QLabel(parent)
{
    setMouseTracking(true);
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
