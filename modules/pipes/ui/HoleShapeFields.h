#pragma once
// The dimension fields of an opening as its shape asks: the labels of A, B and C, B and C shown
// only for the shapes that have them, and the area formula.

#include "modules/pipes/core/HoleKernels.h"

class QLabel;
class QWidget;
class TMathLabel;

namespace pipes {

struct THoleShapeFields
{
    QLabel *LabelA = nullptr, *LabelB = nullptr, *LabelC = nullptr;
    QWidget *EditB = nullptr, *EditC = nullptr;
    TMathLabel* Formula = nullptr;
};

void ShowHoleShape(const THoleShapeFields& fields, int kind, EHoleFormula family);

}   // namespace pipes
