#pragma once
// The personal account's small pictures, drawn in code: a status icon for each ledger status that has
// one, the tick of "Отметить", the two marks of the act by the 2019 order, the two images of
// "Отбор" and the markers of the restructuring schedule.

#include "modules/fees/core/payments/PersonalAccount.h"

#include <QPixmap>

class QPainter;
class QRect;

namespace feecalc {

constexpr int AccountIconSize = 16;

// The icon of a status code of StatusIcons(); a blank picture for any other code.
QPixmap StatusPixmap(int icon);
QPixmap MarkPixmap(TAccountMark mark);
// The funnel of "Отбор": hollow, or filled while the rows are narrowed (its second image).
QPixmap FilterPixmap(bool on);
// The marker of a restructuring schedule's row: blue for a planned repayment, red for an actual one.
QPixmap ScheduleMarkerPixmap(bool planned);
// The picture as an inline image of rich text, for the legend.
QString PixmapHtml(const QPixmap& pixmap);
// The row's pictures at the left of the cell, the mark over the status icon.
void DrawRowPictures(QPainter& painter, const QRect& cell, const TRowPictures& pictures);

}   // namespace feecalc
