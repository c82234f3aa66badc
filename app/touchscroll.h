#pragma once

#include <QScroller>

class QAbstractItemView;
class QComboBox;

// Lists and combo-box pop-ups that can be dragged with a finger or, on the main window's and the
// sample page's combo boxes, with the mouse: touch events accepted, per-pixel scrolling both
// ways, kinetic scrolling by the given gesture.
namespace TouchScroll {

void setUp(QAbstractItemView *view, QScroller::ScrollerGestureType gesture = QScroller::TouchGesture);

// The combo box's pop-up scrolls as above, dragged with the left mouse button, and its rows are
// 28 pixels high (RowHeightDelegate).
void setUp(QComboBox *combo);

} // namespace TouchScroll
