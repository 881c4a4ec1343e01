// The layout of the second-generation limit card: fixed heights and widths by the client size, the
// waste-details panel that opens and folds, and the same rules again when the splitter moves.

#include "modules/waste/ui/limits/NewLimitWnd.h"

#include "shared/grids/KVGrid.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace waste {

namespace {

// A short window keeps the project's fields on a tab of their own and gives the placement pages
// a fixed share; the rules read this height when the splitter is moved.
constexpr int CompactHeight = 650;
constexpr int SplitterRuleHeight = 400;
constexpr int PlacementCompactHeight = 200;

QWidget* detailsPanel(const QWidget* window)
{
    return window->findChild<QWidget*>(QStringLiteral("WastePanel"));
}

}   // namespace

void TNewLimitWnd::buildLayoutRules()
{
    DetailsAct = new QAction(this);
    DetailsAct->setObjectName(QStringLiteral("DetailsAct"));
    connect(DetailsAct, &QAction::triggered, this, [this] { showDetails(!DetailsOpen); });
    QWidget* panel = detailsPanel(this);
    auto* button = new QToolButton(panel);
    button->setObjectName(QStringLiteral("DetailsButton"));
    button->setDefaultAction(DetailsAct);
    qobject_cast<QGridLayout*>(panel->layout())->addWidget(button, 0, 3);
    panel->layout()->setContentsMargins(2, 2, 2, 2);
    // the user's splitter position is kept; the rest follows the rules for a 400 high page control
    auto* splitter = findChild<QSplitter*>(QStringLiteral("Splitter"));
    // the pages scroll or clip rather than hold a short window open
    MainPages->setMinimumHeight(1);
    connect(splitter, &QSplitter::splitterMoved, this, [this] { ApplyLayout(SplitterRuleHeight); });
    showDetails(false);
}

void TNewLimitWnd::showDetails(bool open)
{
    DetailsOpen = open;
    DetailsAct->setText(open ? QStringLiteral("Свернуть панель") : QStringLiteral("Открыть панель"));
    QWidget* panel = detailsPanel(this);
    // folded, only the first row (the waste's name) and the button stay
    auto* grid = qobject_cast<QGridLayout*>(panel->layout());
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        if (QWidget* cell = grid->itemAt(i)->widget(); cell && row > 0)
            cell->setVisible(open);
    }
    panel->setFixedHeight(open ? 115 : 30);
}

void TNewLimitWnd::ApplyLayout(int clientHeight)
{
    const bool tall = clientHeight > CompactHeight;
    const bool limitsShown = LimitGrid->isVisibleTo(this);
    MainPages->setTabVisible(2, !tall);
    ProjectPanel->setVisible(tall);
    // the waste's card is one click away when the card has no room for its panel
    AddInfoAct->setVisible(!tall || limitsShown);
    AddInfoAct->setEnabled(!tall || limitsShown);
    LimitGrid->setFixedHeight(tall ? 70 : 55);
    if (tall) {
        PlacementPages->setMinimumHeight(0);
        PlacementPages->setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        PlacementPages->setFixedHeight(PlacementCompactHeight);
    }
    WasteGrid->setFixedHeight(!tall ? 65 : clientHeight <= 750 ? 150 : 300);
    if (auto* page = qobject_cast<QSplitter*>(WasteGrid->parentWidget()))
        if (auto* scroll = qobject_cast<QScrollArea*>(page->widget(1))) {
            scroll->setMinimumWidth(0);
            scroll->setFixedWidth(width() <= 800 ? 440 : 500);
        }
    QWidget* panel = detailsPanel(this);
    panel->setVisible(clientHeight > 500 && !limitsShown);
    // a window that turns tall opens the panel, one that turns short folds it; the button rules between
    if (const int tallNow = clientHeight > 750 ? 1 : 0; tallNow != detailsTall_) {
        detailsTall_ = tallNow;
        showDetails(tallNow == 1);
    }
}

void TNewLimitWnd::ResizeAll()
{
    TLimitWnd::ResizeAll();
    if (!DetailsAct)
        return;
    ApplyLayout(height());
    auto* splitter = findChild<QSplitter*>(QStringLiteral("Splitter"));
    // a tall card gives the placement pages what the wastes leave; a short one fixes them above
    if (height() > CompactHeight) {
        const int top = WasteGrid->maximumHeight() + MainPages->tabBar()->sizeHint().height() + 8;
        splitter->setSizes({top, std::max(0, splitter->height() - top)});
    }
}

}   // namespace waste
