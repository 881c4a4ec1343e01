/*
 * Drives a four-panel status bar from a polling timer rather than focus signals. Follow keeps the
 * row source and starts the timer; each tick runs Update, which gets the text from StatusTextOf
 * and asks for the data set afresh before counting. Text returns what the last refresh left in the
 * second panel.
 */
#include "modules/ecopassport/ui/tables/TableStatusBar.h"

#include "shared/grids/KVGrid.h"

#include "platform/data/DataSet.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QTreeView>

namespace naturecard {

TTableStatusBar::TTableStatusBar(QWidget* window) : QStatusBar(window), window_(window)
{
    setObjectName(QStringLiteral("StatusBar"));
    const QString texts[4] = {QStringLiteral("Наименование графы:"), QStringLiteral(" "), QStringLiteral("  Всего записей:"),
                              QString()};
    const int widths[4] = {120, 300, 100, 40};
    for (int i = 0; i < 4; ++i) {
        Panels[i] = new QLabel(texts[i], this);
        Panels[i]->setMinimumWidth(widths[i]);
        addWidget(Panels[i], i == 1 ? 1 : 0);
    }
    Panels[1]->setObjectName(QStringLiteral("StatusText"));
    Panels[3]->setObjectName(QStringLiteral("StatusCount"));
    Panels[3]->setAlignment(Qt::AlignCenter);
}

void TTableStatusBar::Follow(std::function<const TDataSet*()> counted, bool columnNames)
{
    counted_ = std::move(counted);
    columnNames_ = columnNames;
    // The running timer picks up the new values at its next tick, so a repeated call must not
    // start a second one.
    if (idle_)
        return;
    idle_ = new QTimer(this);
    connect(idle_, &QTimer::timeout, this, &TTableStatusBar::Update);
    idle_->start(200);
}

void TTableStatusBar::Update()
{
    try {
        const QWidget* focused = QApplication::focusWidget();
        // Focus in another window, or nowhere, leaves the last text standing while the count still
        // refreshes.
        if (focused && window_->isAncestorOf(focused))
            Panels[1]->setText(StatusTextOf(focused, columnNames_));
        const TDataSet* rows = counted_ ? counted_() : nullptr;
        // A closed data set blanks the panel; an open one without rows shows 0.
        Panels[3]->setText(rows && rows->Active() ? QString::number(rows->RecordCount()) : QString());
    } catch (...) {
        Panels[1]->clear();
        Panels[3]->clear();
    }
}

QString TTableStatusBar::Text() const
{
    return Panels[1]->text();
}

QString StatusTextOf(const QWidget* focused, bool columnNames)
{
    if (!focused)
        return QString();
    // Focus can sit on a child of the grid or tree, such as a cell editor, so the search climbs
    // the parents, up to the window itself.
    if (columnNames)
        for (const QWidget* control = focused; control; control = control->parentWidget()) {
            if (const auto* grid = qobject_cast<const TKVGrid*>(control)) {
                const int column = grid->SelectedIndex();
                return column >= 0 && column < grid->Columns().Count() ? grid->Column(column)->FullName : QString();
            }
            if (const auto* tree = qobject_cast<const QTreeView*>(control))
                return tree->currentIndex().data().toString();
            if (control->isWindow())
                break;
        }
    return focused->toolTip();
}

}   // namespace naturecard
