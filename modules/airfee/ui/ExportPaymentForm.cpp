/*
 * Lets the user choose a period, tick calculations and write the ticked ones to a package. The
 * TPaymentExport member holds the period and the excluded ids, and the grid only mirrors it: each
 * change goes to that member first and the ticks are then read back from it. A change of period
 * refills the whole grid, while a double click changes one row. Both paths end by recomputing
 * whether the export button is enabled.
 */
#include "modules/airfee/ui/ExportPaymentForm.h"

#include "modules/airfee/core/DM.h"

#include "shared/data/ModuleSettings.h"

#include "platform/files/FileNames.h"
#include "platform/text/Exception.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace emissionfee {

TExportPaymentForm::TExportPaymentForm(QWidget* owner, int period, const QString& folder)
    : QDialog(owner), Export(&DM->MainDB, &DM->MainTR), folder_(IncludeTrailingPathDelimiter(folder))
{
    setObjectName(QStringLiteral("ExportPaymentForm"));
    setWindowTitle(QStringLiteral("Выгрузка расчетов  платы за загрязнение атмосферного воздуха"));
    DM->LoadReportNames();
    PeriodBox = new QComboBox(this);
    PeriodBox->setObjectName(QStringLiteral("PeriodBox"));
    PeriodBox->addItems({QStringLiteral("Год"), QStringLiteral("1 квартал"), QStringLiteral("2 квартал"),
                         QStringLiteral("3 квартал"), QStringLiteral("4 квартал")});
    PeriodBox->setToolTip(QStringLiteral("Расчетный период"));
    YearLabel = new QLabel(QString::number(CurYear) + QStringLiteral(" год"), this);
    YearLabel->setObjectName(QStringLiteral("YearLabel"));
    DBGrid = new QTableWidget(0, 5, this);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->setHorizontalHeaderLabels({QString(), QStringLiteral("Отчетный период"), QStringLiteral("Разрешение"),
                                       QStringLiteral("Начало периода"), QStringLiteral("Конец периода")});
    DBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid->verticalHeader()->hide();
    DBGrid->setColumnWidth(0, 24);
    DBGrid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    ExpButton = new QPushButton(QStringLiteral("Выгрузить"), this);
    ExpButton->setObjectName(QStringLiteral("ExpButton"));
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Отчетный период"), this));
    top->addWidget(PeriodBox);
    top->addWidget(YearLabel);
    top->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(ExpButton);
    bottom->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid, 1);
    layout->addLayout(bottom);
    resize(640, 360);

    // The period doubles as the index in PeriodBox: 0 is the year and 3 is "3 квартал", while a
    // value such as 7 falls back to 0. The order of the box's items must therefore stay as it is.
    Export.Period = period >= 0 && period <= 4 ? period : 0;
    PeriodBox->setCurrentIndex(Export.Period);
    fill();
    // The activated signal comes only from a choice by the user, so setting the index in code does
    // not fill the grid a second time.
    connect(PeriodBox, &QComboBox::activated, this, [this] { PeriodBoxClick(); });
    connect(DBGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (column == 0)
            ToggleRow(row);
    });
    connect(ExpButton, &QPushButton::clicked, this, [this] { ExpActExecute(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Rebuilds the rows and ids_ together, so that ids_[row] is the calculation shown in that row;
// ToggleRow depends on this match. The table owns its items, and setItem deletes the one it
// replaces.
void TExportPaymentForm::fill()
{
    const QList<TExportedCalculation> list = Export.OpenCalculations();
    DBGrid->setRowCount(int(list.size()));
    ids_.clear();
    for (int row = 0; row < list.size(); ++row) {
        const TExportedCalculation& calculation = list[row];
        ids_ << calculation.Id;
        const QStringList texts = {QString(), calculation.Period, calculation.Permit, calculation.DateB, calculation.DateE};
        for (int column = 0; column < texts.size(); ++column)
            DBGrid->setItem(row, column, new QTableWidgetItem(texts[column]));
    }
    // Column 0 already has an item in each row from the loop above, so item() cannot return null
    // here.
    for (int row = 0; row < ids_.size(); ++row)
        DBGrid->item(row, 0)->setText(Export.IsSelected(ids_[row]) ? QStringLiteral("✔") : QString());
    UpdateExportAction();
}

void TExportPaymentForm::PeriodBoxClick()
{
    Export.Period = PeriodBox->currentIndex();
    fill();
}

// Excluded lists the calculations taken out, not those chosen: the first double click adds the id
// and the next removes it. A row outside ids_ is ignored.
void TExportPaymentForm::ToggleRow(int row)
{
    if (row < 0 || row >= ids_.size())
        return;
    const qint64 id = ids_[row];
    if (Export.Excluded.contains(id))
        Export.Excluded.removeAll(id);
    else
        Export.Excluded << id;
    DBGrid->item(row, 0)->setText(Export.IsSelected(id) ? QStringLiteral("✔") : QString());
    UpdateExportAction();
}

// One ticked calculation is enough to enable the button; an empty list leaves it disabled.
void TExportPaymentForm::UpdateExportAction()
{
    bool any = false;
    for (qint64 id : std::as_const(ids_))
        any |= Export.IsSelected(id);
    ExpButton->setEnabled(any);
}

// The folder was given its trailing delimiter in the constructor. An exception from the export
// skips accept(), so the dialog stays open with its ticks and the user can try again.
void TExportPaymentForm::ExpActExecute()
{
    try {
        const QString path = Export.Export(folder_, QApplication::applicationDisplayName(), PredprName, CurRegionName);
        accept();
        // The dialog is already hidden by accept(), so the box takes the dialog's parent as its
        // owner. The extension is added to the returned path for display.
        QMessageBox::information(parentWidget(), QStringLiteral("Выгрузка"),
                                 QStringLiteral("Данные успешно сохранены в файл:\r\n") + path + QStringLiteral(".kvpkg "));
    } catch (...) {
        QMessageBox::critical(this, QStringLiteral("Ошибка"), ExceptionMessage(std::current_exception()));
    }
}

}   // namespace emissionfee
