#pragma once
// How a row of the card's grids shows its regulated action: an overdue case or one on its red line
// in bold on the window colour, any other in the action's colour pair (COLOR_VAL "font|background|",
// each colour applied only when given). A selected cell keeps the grid's own colours.

#include <QColor>
#include <QFont>
#include <QString>

namespace paperflow {

void ApplyActionColours(bool highlighted, const QString& colorVal, bool selected, QFont& font, QColor& fontColor,
                        QColor& background);

}   // namespace paperflow
