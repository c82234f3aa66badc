/*
 * Accepts every mouse press on the label and emits Mouse_Clicked in its place.
 */
#include "clickablelabel.h"

#include <QMouseEvent>

ClickableLabel::ClickableLabel(QWidget *parent) : QLabel(parent) {}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit Mouse_Clicked();
}
