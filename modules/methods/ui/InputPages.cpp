#include "modules/methods/ui/InputPages.h"

#include <QGridLayout>
#include <QTabBar>
#include <QTabWidget>

namespace methodbook {

QTabWidget* NewInputPages(QWidget* parent)
{
    auto* pages = new QTabWidget(parent);
    pages->tabBar()->hide();
    return pages;
}

QGridLayout* AddInputPage(QTabWidget* pages, const QString& title)
{
    auto* widget = new QWidget(pages);
    auto* grid = new QGridLayout(widget);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(12, 1);
    pages->addTab(widget, title);
    return grid;
}

}   // namespace methodbook
