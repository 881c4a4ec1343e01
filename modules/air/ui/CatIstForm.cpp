/*
 * Shows and prints categories computed by two stored procedures of the database. The first form
 * lists the result of oprcatist in a read-only grid with bound fields of the current row below it.
 * The second is a small dialog that picks one site or all and prints the result of oprkatpr. Both
 * print through a temporary data set of their own, filled with the current year, enterprise and
 * region and handed to a report template.
 */
#include "modules/air/ui/CatIstForm.h"

#include "modules/air/core/DM.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/DataSetPrint.h"
#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

// Query, hooks, columns and actions are all set up before FormCreate of the base form runs; only
// the heading label is set after it.
TCatIstForm::TCatIstForm(QObject* caller) : TKvForm(caller)
{
    setObjectName(QStringLiteral("CatIstForm"));
    setWindowTitle(QStringLiteral("Определение категории источников выбросов"));
    kvDataSet->SelectSQL().SetText(QStringLiteral("select * from oprcatist(:YEAR_,:KODP,:REG)"));
    kvDataSet->CanInsert = false;
    kvDataSet->CanDelete = false;
    kvDataSet->CanEdit = false;
    // The fields are looked up after opening, and the format is set again on each reopening. With
    // it 0.0456 is shown as 0.046.
    kvDataSet->AfterOpen = [this](TDataSet*) {
        for (const char* name : {"POKF", "POKQ"})
            kvDataSet->FieldByName(QLatin1String(name))->DisplayFormat = QStringLiteral("0.000");
    };
    const std::pair<const char*, const char*> columns[] = {
        {"NIZ", "№ ист."}, {"KDZV", "Код ЗВ"}, {"NZV", "Наименование ЗВ"}, {"PDK", "ПДК"}, {"MKONC", "Концентрация "},
        {"MOS", "Выброс, г/с"}, {"POKF", "Парам. Ф"}, {"POKQ", "Парам. Q"}, {"KAT", "Категория"},
    };
    for (const auto& [field, title] : columns)
        AddGridColumn(DBGrid, QLatin1String(field), QString::fromUtf8(title), QString(), true)->SetWidth(QLatin1String(field) == QLatin1String("NZV") ? 220 : 70);
    DBGrid->ReadOnly = true;
    auto* panel = new QWidget(DocPanel);
    auto* form = new QFormLayout(panel);
    const std::pair<const char*, const char*> edits[] = {
        {"NAMENIZ", "Источник"}, {"NAMEZV", "Наименование ЗВ"}, {"VS", "Высота источника"}, {"KPDG", "КПД ГОУ"},
        {"PERIODCONTR", "Периодичность контроля"}, {"NP", "Номер площадки"},
    };
    for (const auto& [field, caption] : edits)
        form->addRow(QString::fromUtf8(caption), BoundEdit(panel, DataSource, QLatin1String(field)));
    // The cast relies on the base form giving DocPanel a vertical box layout. The panel goes
    // directly under the grid; were the grid not in that layout, indexOf would give -1 and the
    // panel would land at the top.
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    layout->insertWidget(layout->indexOf(DBGrid) + 1, panel);
    // The rows are a procedure's result, so adding, deleting and copying have nothing to act on.
    for (QAction* action : {AddAct, DelAct, CopyAct})
        action->setVisible(false);
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Печать"));
    ToolBar2->addAction(PrintAct);
    // Printing runs the same SQL on a separate data set, so the grid keeps its current row. Only
    // the text is copied, hence all three parameters have to be set again.
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                TkvIBDataSet list(&DM->MainDB, &DM->MainTR);
                list.SelectSQL().SetText(kvDataSet->SelectSQL().Text());
                list.Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
                list.Params().ParamByName(QStringLiteral("KODP")).SetAsString(GetKODP());
                list.Params().ParamByName(QStringLiteral("REG")).SetAsString(GetReg());
                PrintDataSetTemplate(&list, QStringLiteral("CatIst.dbr"));
            }));
    FormCreate();
    YearLabel->setText(GetKODP() + QLatin1Char(' ') + PredprName);
}

// ---- the hazard category ----

TOprCatPrForm::TOprCatPrForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("OprCatPrForm"));
    setWindowTitle(QStringLiteral("Определение категории опасности"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Площадка"), this));
    SiteBox = new QComboBox(this);
    SiteBox->setObjectName(QStringLiteral("SiteBox"));
    // This item must stay first and carries no data: Site recognises it by its index 0.
    SiteBox->addItem(QStringLiteral("Все"));
    // The region is matched as a prefix, so a shorter code takes in all regions beginning with it,
    // and an empty one does not narrow the list. Rows without a site are left out.
    const QString sites = DM->GetMSQL(
        QStringLiteral("select distinct np from b0302 where year_=:YEAR_ and kodp=:KODP and reg starting :REG and np is not "
                       "null order by 1"),
        {QStringLiteral("\n")}, {CurYear, CurKODP, CurRegion});
    // With no sites found the split gives no parts and only the first item remains. The number is
    // kept as item data, so the query gets an integer and not the caption.
    for (const QString& site : sites.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        SiteBox->addItem(site.trimmed(), site.trimmed().toInt());
    row->addWidget(SiteBox, 1);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    auto* print = new QPushButton(QStringLiteral("Печать"), this);
    print->setObjectName(QStringLiteral("PrintButton"));
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    buttons->addWidget(print);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(print, &QPushButton::clicked, this, [this] { PrintExecute(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Gives an empty QVariant both for the first item and for no selection (index -1). With the sites
// 1 and 3 listed, index 2 gives 3.
QVariant TOprCatPrForm::Site() const
{
    return SiteBox->currentIndex() <= 0 ? QVariant() : SiteBox->currentData();
}

// Leaves the dialog open, so another site can be printed next. An empty Site goes to the procedure
// as the NP value that stands for all sites.
void TOprCatPrForm::PrintExecute()
{
    TkvIBDataSet list(&DM->MainDB, &DM->MainTR);
    list.SelectSQL().SetText(QStringLiteral("select * from oprkatpr(:YEAR_,:KODP,:REG,:NP) order by kdzv"));
    list.Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
    list.Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
    list.Params().ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
    list.Params().ParamByName(QStringLiteral("NP")).SetValue(Site());
    PrintDataSetTemplate(&list, QStringLiteral("OprCatPr.dbr"));
}
