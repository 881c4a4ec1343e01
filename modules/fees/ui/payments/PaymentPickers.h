#pragma once
// The classifier library's pick of a budget classification code as the payment windows take it:
// the chosen klkbk row's KBK.

#include <QString>

namespace feecalc {

// Empty when nothing was chosen; the classifier window is closed afterwards.
QString PickKbkCode(const QString& start = {});

}   // namespace feecalc
