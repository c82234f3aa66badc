#pragma once

#include <QItemDelegate>

// Makes every popup row of a combo box 28 pixels high, so lists are easy to hit by touch.
class RowHeightDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    using QItemDelegate::QItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
