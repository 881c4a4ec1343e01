#pragma once
// A child widget of a dialog named after its component, so tests and screenshots find it, and the
// pages of tab widgets.

#include <QLayout>
#include <QString>
#include <QTabWidget>

namespace feecalc {

template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A page of the tab widget laid out by Layout.
inline QWidget* AddTabPage(QTabWidget* tabs, const QString& caption, QLayout* layout)
{
    auto* page = new QWidget(tabs);
    page->setLayout(layout);
    tabs->addTab(page, caption);
    return page;
}

}   // namespace feecalc
