#include "modules/pipes/ui/HoleShapeFields.h"

#include "shared/formula/ui/MathLabel.h"

#include <QLabel>

namespace pipes {

void ShowHoleShape(const THoleShapeFields& fields, int kind, EHoleFormula family)
{
    const THoleShape shape = HoleShapeOf(kind);
    fields.LabelA->setText(shape.LabelA);
    fields.LabelB->setText(shape.LabelB);
    fields.LabelC->setText(shape.LabelC);
    fields.LabelB->setVisible(shape.ShowsB);
    fields.EditB->setVisible(shape.ShowsB);
    fields.LabelC->setVisible(shape.ShowsC);
    fields.EditC->setVisible(shape.ShowsC);
    fields.Formula->setText(HoleAreaFormula(kind, family));
}

}   // namespace pipes
