#pragma once
// The pictures of the document flow's sections on the card's cases and legend panel.

#include <QPixmap>
#include <QString>

namespace paperflow {

// Sections 1 to 5 their own, 404 that of section 4, any other that of other documents.
QPixmap SectionPicture(int section);
// The legend of a picture (sections 1 to 5, then 0 for the other documents).
QString SectionLegend(int section);

}   // namespace paperflow
