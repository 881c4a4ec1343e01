/*
 * Shows the pollutants of the passport year beside the fee figures of the current row and lets the
 * user fill, edit and print them. The grid and the edits hang on one data source, so moving in the
 * grid changes what the groups on the right show. Kes and Kin are shared by the whole window: they
 * are read before the list opens and then reach stored rows through an update, filled rows through
 * the procedure's parameters and rows added by hand through BeforePost.
 */
#include "modules/ecopassport/ui/tables/StationaryFeeWnd.h"

#include "modules/ecopassport/core/DM.h"
#include "modules/ecopassport/core/EcoState.h"
#include "modules/ecopassport/core/tables/AirTables.h"
#include "modules/ecopassport/core/tables/ProductionTables.h"
#include "modules/ecopassport/ui/tables/ListWindowParts.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace naturecard {

namespace {

// A group of labelled edits of the current row, one a line.
QGroupBox* FeeGroup(const QString& title, std::initializer_list<std::pair<const char*, const char*>> fields,
                    TDataSource* source, QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QGridLayout(group);
    int row = 0;
    // The order of the pairs is the order on screen: for the limits group RSG1 lands in grid row 0
    // and RSG2 in row 1.
    for (const auto& [label, field] : fields)
        AddFieldRow(layout, row++, 0, QString::fromUtf8(label), source, QString::fromLatin1(field));
    return group;
}

}   // namespace

TwT6481::TwT6481(QWidget* parent) : TPassportListForm(parent)
{
    setObjectName(QStringLiteral("wT6481"));
    setWindowTitle(QStringLiteral("Плата за выбросы в атмосферу загрязняющих веществ от стационарных источников, таблица 6.4.8.1"));
    setMinimumSize(630, 470);
    kvDataSet->SetTablename(QStringLiteral("TABLE648"));
    const auto keys = kvDataSet->BeforePost;
    kvDataSet->BeforePost = [this, keys](TDataSet* d) {
        // The ID is tested before the inherited handler runs, because that handler may give the
        // row its ID, after which a new row could no longer be told from a stored one.
        const bool added = d->FieldByName(QStringLiteral("ID"))->IsNull();
        keys(d);
        if (added) {
            // A row added by hand was not there when takeCoefficients updated the table, so it
            // gets the same two values here. Edited rows keep what they hold.
            d->FieldByName(QStringLiteral("KES"))->SetAsFloat(Kes);
            d->FieldByName(QStringLiteral("KIN"))->SetAsFloat(Kin);
        }
    };
    // DBGrid is created further down. The lambdas reach it through this when an action runs, so
    // they must not capture the pointer itself at this point.
    BindRowActions(this, [this] { InsertIntoFocusedList({{DBGrid, kvDataSet, nullptr, "NZV"}}); },
                   [this] { DeleteFromFocusedList(this, {{DBGrid, kvDataSet, nullptr, "NZV"}}, kvDataSet); });
    FillAct = AddFormAction(this, "FillAct", QStringLiteral("Заполнить список загрязняющих веществ из таблицы 6.4.6"));
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Печать"), QString(), QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(FillAct, &QAction::triggered, this, ShowingErrors(this, [this] { FillActExecute(); }));
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintActExecute(); }));
    SetFileMenu(this, {AddAct, DelAct, CloseAct});
    QMenu* fill = AddMenuButton(this, ToolBar1, QStringLiteral("Заполнить"));
    fill->menuAction()->setToolTip(QStringLiteral("Заполнить список загрязняющих веществ"));
    fill->addAction(FillAct);
    for (QAction* action : {AddAct, DelAct, PrintAct, CloseAct})
        ToolBar1->addAction(action);

    auto* halves = new QSplitter(this);
    auto* left = new QWidget(halves);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(ListCaption(QStringLiteral("Загрязняющие вещества"), left));
    DBGrid = ListGrid("DBGrid", DataSource, left,
                      {{"KDZV", "Код", "Код загрязняющего вещества", 60},
                       {"NZV", "Наименование", "Наименование загрязняющего вещества", 200},
                       {"MOG", "Мощность выброса, т/год", "Мощность выброса, т/год", 90}});
    // Code and name come from the classifier through PickPollutant. The emission power in column 2
    // is the one typed into the grid.
    DBGrid->Column(0)->SetReadOnly(true);
    DBGrid->Column(1)->SetReadOnly(true);
    ShowHandOverColumns(DBGrid, {0, 1});
    leftLayout->addWidget(DBGrid);
    auto* right = new QWidget(halves);
    auto* rightLayout = new QGridLayout(right);
    rightLayout->addWidget(ListCaption(QStringLiteral("Расчет платы"), right), 0, 0, 1, 2);
    rightLayout->addWidget(FeeGroup(QStringLiteral("Установленные нормативы"), {{"ПДВ, т/год:", "RSG1"}, {"ВСВ, т/год:", "RSG2"}},
                                    DataSource, right), 1, 0);
    rightLayout->addWidget(FeeGroup(QStringLiteral("Фактический выброс"),
                                    {{"ПДВ, т/год:", "RSG1F"}, {"ВСВ, т/год:", "RSG2F"}, {"Сверх лимита, т/год:", "RSG3F"}},
                                    DataSource, right), 1, 1);
    rightLayout->addWidget(FeeGroup(QStringLiteral("Нормативы платы за выброс"),
                                    {{"ПДВ, руб./т:", "RSG1N"}, {"ВСВ, руб./т:", "RSG2N"}, {"Сверх лимита, руб./т:", "RSG3N"}},
                                    DataSource, right), 2, 0);
    auto* coefficients = new QWidget(right);
    auto* coefficientLayout = new QGridLayout(coefficients);
    AddFieldRow(coefficientLayout, 0, 0, QStringLiteral("Коэфф. экологической\r\nситуации:"), DataSource, QStringLiteral("KES"));
    AddFieldRow(coefficientLayout, 1, 0, QStringLiteral("Коэфф. индексации:"), DataSource, QStringLiteral("KIN"));
    rightLayout->addWidget(coefficients, 2, 1);
    rightLayout->addWidget(FeeGroup(QStringLiteral("Размер платы за выброс"),
                                    {{"ПДВ, руб.:", "RSG1P"}, {"ВСВ, руб.:", "RSG2P"}, {"Сверх лимита, руб.:", "RSG3P"},
                                     {"Всего, руб.:", "TOTALP"}},
                                    DataSource, right), 3, 0, 1, 2);
    // The empty row 4 takes the spare height, which keeps the fee groups together at the top.
    rightLayout->setRowStretch(4, 1);
    halves->setStretchFactor(1, 1);
    FitNameColumnOnResize(DBGrid, 1);
    AddContent(halves, 1);
    // Each column but the emission power opens the classifier, the same columns that show the hand
    // cursor. ShowingErrors returns a callable, hence the second pair of brackets that runs it at
    // once.
    DBGrid->OnDblClick = [this](QObject*) {
        if (DBGrid->SelectedIndex() != 2)
            ShowingErrors(this, [this] { PickPollutant(); })();
    };

    // This has to come before the list opens: the update changes the stored rows, and a list read
    // earlier would still show the old coefficients.
    takeCoefficients();
    OpenPassportList(kvDataSet, PassportRowsSelect(QStringLiteral("TABLE648"), QStringLiteral("KDZV")), false);
    EnableWithSavedRow({DelAct}, kvDataSet);
    setWindowState(windowState() | Qt::WindowMaximized);
}

TwT6481::~TwT6481()
{
    // The grid and the edits are child widgets, destroyed later by the QWidget base, so they are
    // cut off from the data while it still exists.
    DetachDataControls(this);
}

void TwT6481::takeCoefficients()
{
    // Looks for a year within four years of the passport year on either side: for 2010 the range
    // is 2006 to 2014. An empty answer is handed to FeeBaseYear as a null variant, not as an empty
    // text.
    const QString development = DM->GetSqlValue(
        QStringLiteral("select GRAZR from B0002 where KOD=:pKOD and GRAZR between :pFROM and :pTO"),
        {CurKODP, CurYear - 4, CurYear + 4});
    const int base = FeeBaseYear(development.isEmpty() ? QVariant() : QVariant(development), CurYear);
    // The base year is also left in the shared state ES, so opening this window changes it for
    // other readers of ES.
    ES.BaseYear = base;
    const QVariantList passport = {CurKODP, CurRegion, base};
    Kes = CoefficientOrOne(DM->GetSqlValue(CoefficientSql(CurYear, base, 3), passport));
    Kin = CoefficientOrOne(DM->GetSqlValue(CoefficientSql(CurYear, base, 8), passport));
    // In read-only mode the members still get their values but the stored rows stay as they are.
    // REG is matched by prefix, so rows whose region code merely begins with CurRegion are updated
    // too.
    if (!ReadOnlyMode)
        DM->ExecSql(QStringLiteral("update TABLE648 set KES=:pKES, KIN=:pKIN where KODP=:pKODP AND REG starting :pREG and YEAR_=:pYEAR"),
                    {Kes, Kin, CurKODP, CurRegion, CurYear});
}

void TwT6481::FillActExecute()
{
    if (ReadOnlyMode)
        return;
    // The commit is part of the refill step, so it is done before RefillAsking queries the rows
    // again. If the user declines, nothing runs and the column widths are left alone.
    const bool filled = RefillAsking(this, kvDataSet, [this] {
        DM->ExecSql(QStringLiteral("execute procedure FILL_T648(:pKODP,:pYEAR,:pREG,:pKES,:pKIN)"), {CurKODP, CurYear, CurRegion, Kes, Kin});
        CommitRetaining(kvDataSet);
    });
    if (filled)
        FitNameColumn(DBGrid, 1);
}

void TwT6481::PickPollutant()
{
    // With an empty list StoreClassifierCode appends a row, which then takes its coefficients in
    // BeforePost like any other new row.
    if (!ReadOnlyMode)
        StoreClassifierCode(kvDataSet, QStringLiteral("KDZV"), QStringLiteral("klzav"));
}

void TwT6481::PrintActExecute()
{
    // The report runs its own queries on the database, so an edit still pending in the window
    // would be absent from the print.
    PostPendingRows();
    PrintReportTemplate(QStringLiteral("PASP_T648M1.dbr"));
}

}   // namespace naturecard
