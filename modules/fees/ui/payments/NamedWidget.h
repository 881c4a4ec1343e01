#pragma once
// A child widget of a dialog named after its component, so tests and screenshots find it.

#include <QString>

namespace feecalc {

template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

}   // namespace feecalc
