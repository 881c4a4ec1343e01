#include "modules/waste/ui/form2tp/ListStatusBar.h"

#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/ui/DBGridColumns.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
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

QStatusBar* AddListStatusBar(QWidget* window, QVBoxLayout* column, QLabel* (&panels)[4], const QString& countCaption,
                             const std::function<void()>& update)
{
    QStatusBar* bar = CreateListStatusBar(window, panels, countCaption);
    column->addWidget(bar);
    QObject::connect(qApp, &QApplication::focusChanged, bar, [update] { update(); });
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

TKVGrid* AddTickedEnterpriseGrid(QSplitter* splitter, TDataSource* source, const TTickedEnterprises& ticks)
{
    auto* grid = new TKVGrid(splitter);
    grid->setObjectName(QStringLiteral("Grid"));
    AddGridColumns(grid, {{"KODP", "", "Отметка", 22},
                          {"SNAZ", "Природопользователь", "Наименование природопользователя", 300},
                          {"OKPO", "ОКПО", "ОКПО", 90},
                          {"INN", "ИНН", "ИНН", 100},
                          {"OKOH1", "ОКВЭД", "ОКВЭД", 80},
                          {"OKOH", "ОКОНХ", "ОКОНХ", 80}});
    grid->SetDataSource(source);
    const auto listed = [source] { return source->DataSet()->Active() && !source->DataSet()->IsEmpty(); };
    grid->OnDrawColumnCell = [grid, ticks, listed](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*,
                                                   TGridDrawState) {
        if (dataCol != 0 || !listed())
            return;
        painter.fillRect(rect, grid->palette().base());
        const bool ticked = ticks.Ticked.contains(ticks.Current());
        if (!ticked && !ticks.CrossUnticked)
            return;
        const QIcon icon = grid->style()->standardIcon(ticked ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogCancelButton);
        painter.drawPixmap(rect.topLeft() + QPoint(2, 1), icon.pixmap(14, 14));
    };
    grid->OnGetCellParams = [grid, ticks, listed](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool) {
        if (listed())
            fontColor = ticks.Invalid.contains(ticks.Current()) ? QColor(Qt::red) : grid->palette().color(QPalette::WindowText);
    };
    return grid;
}

}   // namespace waste
