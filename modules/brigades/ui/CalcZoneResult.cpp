/*
 * Builds a read-only modal table of zone results, one grid row for each row handed in, under a
 * strip of labels that stands in for part of the column headings. The constructor fills the cells
 * and settles whether the evacuation column is shown. Widths are worked out later, on show and on
 * each resize, because they depend on the real width of the viewport. Labels and columns take
 * their widths from the same calculation, so a change to the column layout has to be made in both
 * places.
 */
#include "modules/brigades/ui/CalcZoneResult.h"

#include "shared/data/MDM.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace brigadeplan {

namespace {

// Five significant digits, not five decimals: 1.23456 gives 1.2346 and 12.3456 gives 12.346.
QString km(double value)
{
    return QString::number(value, 'g', 5);
}

}   // namespace

TCalcZoneResultWnd::TCalcZoneResultWnd(const std::vector<TZoneResultRow>& rows, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CalcZoneResultWnd"));
    setWindowTitle(QStringLiteral("Возможность построения индивидуальных зон размещения пожарного депо"));
    resize(900, 400);
    auto* layout = new QVBoxLayout(this);
    // Header panels over the grid's columns, sized with them in resizeColumns.
    auto* headers = new QHBoxLayout;
    headers->setSpacing(0);
    const auto header = [this, headers](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Panel);
        headers->addWidget(label);
        return label;
    };
    NameHeader = header(QStringLiteral("Объект защиты"));
    TevHeader = header(QStringLiteral("Расчетное время эвакуации, мин"));
    MinLHeader = header(QStringLiteral("Минимально допустимое расстояние, км"));
    GoalsHeader = header(QStringLiteral("Расстояния необходимые для выполнения"));
    headers->addStretch(1);
    layout->addLayout(headers);

    Grid = new QTableWidget(int(rows.size()), 7, this);
    Grid->setObjectName(QStringLiteral("ZoneGrid"));
    // The panels above title the other columns; the goals' columns carry their own line under theirs.
    Grid->setHorizontalHeaderLabels({QString(), QString(), QString(), QStringLiteral("цели 1, км"), QStringLiteral("цели 2, км"),
                                     QStringLiteral("цели 3, км"), QString()});
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QColor light = palette().color(QPalette::Midlight);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor red(Qt::red);
    for (int r = 0; r < int(rows.size()); ++r) {
        const TZoneResultRow& row = rows[r];
        // One row with target 2 is enough to show the evacuation column for the whole table. The
        // flag is final only after the last row, which is why the column is hidden below the loop
        // and not in it.
        evacuation_ = evacuation_ || row.FireTarget == 2;
        const auto cell = [&](int column, const QString& text, const QColor& colour) {
            auto* item = new QTableWidgetItem(text);
            item->setBackground(colour);
            Grid->setItem(r, column, item);
        };
        cell(NameColumn, row.Name, light);
        // A negative time leaves the cell blank, while zero still prints as 0.00. The dark
        // background marks rows whose target is below 2.
        cell(TevColumn, row.Taunb >= 0 ? QString::number(row.Taunb, 'f', 2) : QString(), row.FireTarget > 1 ? light : shadow);
        cell(MinLColumn, row.HasMinL ? km(row.MinL) : QString(), light);
        // Goal 1 is judged in every row, goal 2 from target 1 up and goal 3 from target 2 up. A
        // row with target 1 therefore shows L1 and L2, either of which may turn red, and keeps L3
        // blank and light.
        cell(L1Column, km(row.L1), row.GoalHolds(1) ? light : red);
        cell(L2Column, row.FireTarget > 0 ? km(row.L2) : QString(), row.FireTarget > 0 && !row.GoalHolds(2) ? red : light);
        cell(L3Column, row.FireTarget > 1 ? km(row.L3) : QString(), row.FireTarget > 1 && !row.GoalHolds(3) ? red : light);
        cell(ResultColumn, row.ResultText(), row.Holds() ? light : red);
    }
    Grid->setColumnHidden(TevColumn, !evacuation_);
    TevHeader->setVisible(evacuation_);
    layout->addWidget(Grid, 1);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    layout->addLayout(bottom);
}

void TCalcZoneResultWnd::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    resizeColumns();
}

// The first resize comes before the layout has given the grid its width.
void TCalcZoneResultWnd::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Applies the pending layout at once, so that the viewport width read by resizeColumns is the
    // laid-out one.
    layout()->activate();
    resizeColumns();
}

void TCalcZoneResultWnd::resizeColumns()
{
    // The width is cut into equal units: three for the name, one for each visible middle column
    // and the rest for the result. Without the evacuation column a width of 893 gives u = 89, a
    // name of 267, four columns of 89 and a result of 893 - 7 * 89 = 270, so the remainder of the
    // division lands in the last column.
    const int n = evacuation_ ? 11 : 10;
    const int width = Grid->viewport()->width() - 7;
    const int u = width / n;
    Grid->setColumnWidth(NameColumn, 3 * u);
    for (int column = TevColumn; column <= L3Column; ++column)
        Grid->setColumnWidth(column, u);
    Grid->setColumnWidth(ResultColumn, width - (n - 3) * u);
    // The panels start where the columns do, past the row numbers and the frame.
    const int offset = Grid->verticalHeader()->width() + Grid->frameWidth();
    NameHeader->setFixedWidth(offset + Grid->columnWidth(NameColumn));
    TevHeader->setFixedWidth(Grid->columnWidth(TevColumn));
    MinLHeader->setFixedWidth(Grid->columnWidth(MinLColumn));
    // This one panel spans the three goal columns, so it takes the sum of their widths after they
    // have been set.
    GoalsHeader->setFixedWidth(Grid->columnWidth(L1Column) + Grid->columnWidth(L2Column) + Grid->columnWidth(L3Column));
}

void ShowZoneResults(const QString& task, QWidget* parent)
{
    // mdm::DM is dereferenced here, so it has to be set before the call.
    TCalcZoneResultWnd window(ReadZoneResults(*mdm::DM, task), parent);
    window.exec();
}

}   // namespace brigadeplan
