/*
 * Moves the grid and the panel under it, both built by the base window, onto the single page of a
 * new tab control, so descendants can add further pages beside the list.
 */
#include "modules/airfee/ui/Kv2Form.h"

#include "shared/grids/KVGrid.h"

#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace emissionfee {

TKv2Form::TKv2Form(QObject* caller) : TKvForm(caller)
{
    setObjectName(QStringLiteral("Kv2Form"));
    ToolButton10->setText(QStringLiteral("Файл"));
    FileItem->setTitle(QStringLiteral("Файл"));
    auto* content = static_cast<QVBoxLayout*>(DocPanel->layout());
    // Read before the grid leaves the layout, so that the tab control can take over its position.
    const int at = content->indexOf(DBGrid);
    PageControl1 = new QTabWidget(DocPanel);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* page = new QVBoxLayout(TabSheet1);
    page->setContentsMargins(0, 0, 0, 0);
    // removeWidget only ends the layout's hold; the widgets live on and get the page as parent
    // when added there.
    content->removeWidget(DBGrid);
    content->removeWidget(Panel2);
    page->addWidget(DBGrid, 1);
    page->addWidget(Panel2);
    PageControl1->addTab(TabSheet1, QString());
    content->insertWidget(at, PageControl1, 1);
}

}   // namespace emissionfee
