#pragma once
// Colour texts as templates and cell functions write them: a colour constant's name ("clRed", in
// any letter case) or a number (decimal, or hex after '$').

#include "report/expr/EngineIntf.h"

#include <QString>

// False when the text is neither a known name nor a number.
bool TryStringToColor(const QString& text, TColor& color);
