/*
 * Gives every item this delegate paints a fixed 28-pixel height hint.
 */
#include "rowheightdelegate.h"

QSize RowHeightDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(1, 28);
}
