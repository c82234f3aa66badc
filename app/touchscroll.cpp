/*
 * Prepares item views and combo-box pop-ups for kinetic dragging: touch events accepted, per-pixel
 * scrolling both ways, and a QScroller gesture grabbed on the viewport.
 */
#include "touchscroll.h"

#include <QAbstractItemView>
#include <QComboBox>

#include "rowheightdelegate.h"

namespace TouchScroll {

void setUp(QAbstractItemView *view, QScroller::ScrollerGestureType gesture)
{
    view->setAttribute(Qt::WA_AcceptTouchEvents);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The gesture goes on the viewport, the widget that receives the pointer and touch events.
    QScroller::grabGesture(view->viewport(), gesture);
}

void setUp(QComboBox *combo)
{
    // Parented to the combo box, so the delegate is deleted with it.
    combo->setItemDelegate(new RowHeightDelegate(combo));
    combo->setAttribute(Qt::WA_AcceptTouchEvents);
    // A combo box without a view gets only the delegate and the touch attribute.
    if (QAbstractItemView *popup = combo->view()) {
        popup->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        popup->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        QScroller::grabGesture(popup->viewport(), QScroller::LeftMouseButtonGesture);
    }
}

} // namespace TouchScroll
