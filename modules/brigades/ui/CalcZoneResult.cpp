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
    auto* headers = new QHBoxLayout;
    headers->addWidget(new QLabel(QStringLiteral("Объект защиты"), this), 3);
    TevHeader = new QLabel(QStringLiteral("Расчетное время эвакуации, мин"), this);
    headers->addWidget(TevHeader, 1);
    headers->addWidget(new QLabel(QStringLiteral("Минимально допустимое расстояние, км"), this), 1);
    headers->addWidget(new QLabel(QStringLiteral("Расстояния необходимые для выполнения"), this), 3);
    headers->addStretch(2);
    layout->addLayout(headers);

    Grid = new QTableWidget(int(rows.size()), 7, this);
    Grid->setObjectName(QStringLiteral("ZoneGrid"));
    Grid->setHorizontalHeaderLabels({QStringLiteral("Объект защиты"), QStringLiteral("Время эвакуации, мин"),
                                     QStringLiteral("Мин. расстояние, км"),
                                     QStringLiteral("цели 1, км"), QStringLiteral("цели 2, км"), QStringLiteral("цели 3, км"),
                                     QString()});
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QColor light = palette().color(QPalette::Midlight);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor red(Qt::red);
    for (int r = 0; r < int(rows.size()); ++r) {
        const TZoneResultRow& row = rows[r];
        evacuation_ = evacuation_ || row.FireTarget == 2;
        const auto cell = [&](int column, const QString& text, const QColor& colour) {
            auto* item = new QTableWidgetItem(text);
            item->setBackground(colour);
            Grid->setItem(r, column, item);
        };
        cell(NameColumn, row.Name, light);
        cell(TevColumn, row.Taunb >= 0 ? QString::number(row.Taunb, 'f', 2) : QString(), row.FireTarget > 1 ? light : shadow);
        cell(MinLColumn, row.HasMinL ? km(row.MinL) : QString(), light);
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
    layout()->activate();
    resizeColumns();
}

void TCalcZoneResultWnd::resizeColumns()
{
    const int n = evacuation_ ? 11 : 10;
    const int width = Grid->viewport()->width() - 7;
    const int u = width / n;
    Grid->setColumnWidth(NameColumn, 3 * u);
    for (int column = TevColumn; column <= L3Column; ++column)
        Grid->setColumnWidth(column, u);
    Grid->setColumnWidth(ResultColumn, width - (n - 3) * u);
}

void ShowZoneResults(const QString& task, QWidget* parent)
{
    TCalcZoneResultWnd window(ReadZoneResults(*mdm::DM, task), parent);
    window.exec();
}

}   // namespace brigadeplan
