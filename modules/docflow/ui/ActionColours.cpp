/*
 * Overwrites the caller's font and colours by priority: selection first, then highlighting, then
 * the stored pair.
 */
#include "modules/docflow/ui/ActionColours.h"

#include "shared/data/ColorSettings.h"

#include <QPalette>

namespace paperflow {

void ApplyActionColours(bool highlighted, const QString& colorVal, bool selected, QFont& font, QColor& fontColor,
                        QColor& background)
{
    if (selected)
        return;
    if (highlighted) {
        // The font colour stays as passed in, since a highlighted row returns before colorVal is
        // read.
        font.setBold(true);
        background = QPalette().color(QPalette::Base);
        return;
    }
    if (const QColor colour = FontColorOf(colorVal); colour.isValid())
        fontColor = colour;
    if (const QColor colour = BackgroundColorOf(colorVal); colour.isValid())
        background = colour;
}

}   // namespace paperflow
