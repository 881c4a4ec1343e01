#include "modules/waste/ui/form2tp/ListStatusBar.h"

#include "shared/grids/KVGrid.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/ui/DBGridColumns.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

namespace waste {

QStatusBar* CreateListStatusBar(QWidget* window, QLabel* (&panels)[4], const QString& countCaption)
{
    auto* bar = new QStatusBar(window);
    bar->setObjectName(QStringLiteral("StatusBar"));
    const QString texts[] = {QStringLiteral("Наименование графы:"), QString(), countCaption, QString()};
    for (int i = 0; i < 4; ++i) {
        panels[i] = new QLabel(texts[i], bar);
        bar->addWidget(panels[i], i == 1 ? 1 : 0);
    }
    return bar;
}

void ShowListStatus(QWidget* window, QLabel* (&panels)[4])
{
    QWidget* focused = QApplication::focusWidget();
    if (!window->isVisible() || !focused || !window->isAncestorOf(focused))
        return;
    panels[1]->clear();
    panels[3]->clear();
    if (auto* grid = qobject_cast<TKVGrid*>(focused)) {
        const int index = grid->SelectedIndex();
        if (index >= 0 && index < grid->Columns().Count())
            panels[1]->setText(grid->Column(index)->FullName);
        TDataSet* set = grid->DataSource() ? grid->DataSource()->DataSet() : nullptr;
        panels[3]->setText(QString::number(set && set->Active() ? set->RecordCount() : 0));
    } else {
        panels[1]->setText(focused->toolTip());
    }
}

QPlainTextEdit* AddErrorsPane(QSplitter* splitter, QWidget* grid)
{
    auto* lower = new QWidget(splitter);
    auto* lowerColumn = new QVBoxLayout(lower);
    lowerColumn->setContentsMargins(4, 2, 4, 2);
    lowerColumn->addWidget(new QLabel(QStringLiteral("Ошибки:"), lower));
    auto* memo = new QPlainTextEdit(lower);
    memo->setObjectName(QStringLiteral("ErrorsMemo"));
    memo->setReadOnly(true);
    lowerColumn->addWidget(memo);
    splitter->addWidget(grid);
    splitter->addWidget(lower);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    return memo;
}

}   // namespace waste
