/*
 * Shows a consolidated form read-only, with five section queries behind inherited grids and a
 * sixth listing the organisations on a page added here. setQueries writes the six statements from
 * a procedure name and its arguments; RefreshConsolidated then binds their context, opens them and
 * updates the captions. TSum2tpForm reuses this with other procedures after storing the picked
 * codes in a table. UseStatisticsSources replaces section 2 with an in-memory version that merges
 * the substances not marked for statistics into one row.
 */
#include "modules/air/ui/F2tpSvod.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/DM2.h"
#include "modules/air/ui/PrZVForm.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/ObFunc.h"
#include "shared/data/kvMemoryData.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/DBGridColumns.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>

namespace {

constexpr int OtherSubstancesCode = 8888;   // the statistics edition's row of the other substances

const char* const Section2Amounts[] = {"C2", "C3", "C4", "C5"};

}   // namespace

TSvodForm::TSvodForm(QObject* caller, bool start) : TF2tpForm(caller, false)
{
    setObjectName(QStringLiteral("SvodForm"));
    setWindowTitle(QStringLiteral("Сводная форма"));
    // The order is fixed: indexes 0 to 4 are sections 1 to 5 and index 5 is the organisation list.
    // setQueries and the source loop below depend on it.
    for (int i = 0; i < 6; ++i) {
        queries_.push_back(std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR));
        queries_.back()->CanEdit = false;
        queries_.back()->CanInsert = false;
        queries_.back()->CanDelete = false;
        queries_.back()->AfterOpen = AttachF2tpDisplay;
    }
    Query1 = queries_[0].get();
    Query2 = queries_[1].get();
    Query3 = queries_[2].get();
    Query4 = queries_[3].get();
    Query5 = queries_[4].get();
    ListPrQuery = queries_[5].get();
    query2Stat_ = std::make_unique<TkvMemoryData>();
    Query2Stat = query2Stat_.get();
    setQueries(QStringLiteral("(:YEAR_, :REG, null, :KODP)"), QStringLiteral("svod"),
               QStringLiteral("select * from ListPr(:YEAR_,:REG, null, :KODP)"));
    TDataSource* sources[] = {R1Source, R2Source, R3Source, R4Source, R5Source};
    for (int i = 0; i < 5; ++i)
        sources[i]->SetDataSet(queries_[i].get());
    for (TKVGrid* grid : {KVGrid1, KVGrid2, KVGrid3, KVGrid4, KVGrid5, KVGrid6})
        grid->ReadOnly = true;

    QWidget* page = addPage(QStringLiteral("Организации"), QString(), QString());
    listSource_ = new TDataSource(ListPrQuery);
    auto* list = new TKVGrid(page);
    list->setObjectName(QStringLiteral("ListPrGrid"));
    list->ReadOnly = true;
    TColumn* name = list->Columns().Add(QStringLiteral("NAME"));
    name->SetTitle(QStringLiteral("Наименование организации"));
    name->SetWidth(400);
    list->SetDataSource(listSource_);
    page->layout()->addWidget(list);
    CountLabel = new QLabel(page);
    CountLabel->setObjectName(QStringLiteral("CountLabel"));
    page->layout()->addWidget(CountLabel);

    PrZVAct = new QAction(QStringLiteral("Организации по ЗВ"), this);
    PrZVAct->setObjectName(QStringLiteral("PrZVAct"));
    PrZVAct->setToolTip(QStringLiteral("Организации выбрасывающие ЗВ"));
    ToolBar1->addAction(PrZVAct);
    connect(PrZVAct, &QAction::triggered, this, [this] {
        // The window is created on first use and kept, so later clicks bring the same one forward.
        if (!PrZVForm)
            PrZVForm = new TPrZVForm(this, Query2);
        PrZVForm->show();
        PrZVForm->raise();
    });
    // Keeps that window in step with the current row of section 2, once it exists.
    Query2->AfterScroll = [this](TDataSet*) {
        if (PrZVForm)
            PrZVForm->Refresh();
    };

    // A derived class passes false to stop here, so that it can set its own statements before the
    // first opening. TSum2tpForm does so.
    if (!start)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor even if a query throws.
    auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    TDM2::InitReportYear();
    YearEdit->setText(QString::number(CurYear));
    PageControl1->setCurrentIndex(0);
    RefreshConsolidated();
    setWindowState(windowState() | Qt::WindowMaximized);
    UpdateActions();
}

// The inherited sources are detached first, so that none still points to a query when the queries
// are destroyed.
TSvodForm::~TSvodForm()
{
    for (TDataSource* source : {R1Source, R2Source, R3Source, R4Source, R5Source})
        source->SetDataSet(nullptr);
    delete listSource_;
}

// With procedure "svod", section 1 becomes "select * from svod1(:YEAR_, :REG, null, :KODP) order
// by ca", while sections 2 and 4 get no order clause. The queries are left closed;
// RefreshConsolidated opens them.
void TSvodForm::setQueries(const QString& arguments, const QString& procedure, const QString& listSelect)
{
    for (int section = 1; section <= 5; ++section) {
        TkvIBDataSet* query = queries_[section - 1].get();
        query->Close();
        query->SelectSQL().SetText(QStringLiteral("select * from %1%2%3%4")
                                       .arg(procedure)
                                       .arg(section)
                                       .arg(arguments, section == 2 || section == 4 ? QString() : QStringLiteral(" order by ca")));
    }
    ListPrQuery->Close();
    ListPrQuery->SelectSQL().SetText(listSelect);
}

void TSvodForm::RefreshConsolidated()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    bool read = false;
    const int year = YearEdit->text().trimmed().toInt(&read);
    // Text that is not a whole number leaves the current year unchanged.
    if (read)
        SetYearPR(year);
    // Each query is closed before its context is bound, so that opening it runs with the new
    // values.
    for (auto& query : queries_) {
        query->Close();
        BindF2tpContext(query.get());
        query->Open();
    }
    // Read the whole list first, so that the count below covers more than the rows fetched so far.
    ListPrQuery->FetchAll();
    if (PrZVForm)
        PrZVForm->Refresh();
    CountLabel->setText(QStringLiteral("Количество организаций - %1").arg(ListPrQuery->RecordCount()));
    DM->LoadEnterpriseName();
    YearLabel->setText(GetModuleCaption());
    showRegionName();
}

// Call this while R2Source still holds the section 2 query, because that is what gets copied; at
// the end the source is switched to Query2Stat.
void TSvodForm::UseStatisticsSources()
{
    TDataSet* section2 = R2Source->DataSet();
    Query2Stat->Close();
    Query2Stat->CopyStructure(section2);
    Query2Stat->Open();
    Query2Stat->EmptyTable();
    double others[4] = {0, 0, 0, 0};
    section2->DisableControls();
    // The copy loop moves the query's cursor, so the guard puts it back on the first row and lets
    // the controls follow again, also after an exception.
    auto enable = qScopeGuard([section2] {
        section2->First();
        section2->EnableControls();
    });
    // The copied rows are numbered from 201, as the counter is raised before use.
    int row = 200;
    auto append = [&](const QVariant& code, const QString& name, const double* amounts) {
        Query2Stat->Append();
        Query2Stat->FieldByName(QStringLiteral("CA"))->SetAsInteger(++row);
        Query2Stat->FieldByName(QStringLiteral("C1"))->SetAsVariant(code);
        Query2Stat->FieldByName(QStringLiteral("CB"))->SetAsString(name);
        // RoundDigits is applied when a row is written, so the merged amounts are summed
        // unrounded: two of 0.0004 give 0.0008 before rounding.
        for (int i = 0; i < 4; ++i)
            Query2Stat->FieldByName(QString::fromLatin1(Section2Amounts[i]))->SetAsFloat(RoundDigits(amounts[i], 3));
        Query2Stat->Post();
    };
    for (section2->First(); !section2->Eof(); section2->Next()) {
        const QString code = section2->FieldByName(QStringLiteral("C1"))->AsString();
        // Codes are compared as numbers, so "0301" and "301" find the same substance.
        const QString stat =
            DM->GetSQL(QStringLiteral("select stat from klzav where cast(kdzv as integer) = :KDZV"), {code.toInt()});
        double amounts[4];
        for (int i = 0; i < 4; ++i)
            amounts[i] = section2->FieldByName(QString::fromLatin1(Section2Amounts[i]))->AsFloat();
        // A substance with stat 1 keeps its own row; the amounts of the others go into the common
        // totals.
        if (stat.trimmed() == QLatin1String("1")) {
            append(code.toInt(), section2->FieldByName(QStringLiteral("CB"))->AsString(), amounts);
            continue;
        }
        for (int i = 0; i < 4; ++i)
            others[i] += amounts[i];
    }
    if (others[0] > 0 || others[2] > 0 || others[3] > 0)
        append(OtherSubstancesCode, QStringLiteral("Другие вещества (всего) :"), others);
    Query2Stat->First();
    Query2Stat->DisableControls();
    R2Source->SetDataSet(Query2Stat);
}

// The base class sets the actions first and this method then overrides it, so the order must stay.
// Editing actions are disabled because the data is consolidated.
void TSvodForm::UpdateActions()
{
    TF2tpForm::UpdateActions();
    for (QAction* action : {VubAct, DelAct, FormAct, NewYearAct})
        action->setEnabled(false);
    SumAct->setVisible(false);
    RegAct->setVisible(false);
    if (PrZVAct)
        PrZVAct->setEnabled(PageControl1->currentIndex() == 1);
}

// ---- the sum of the picked forms ----

TSum2tpForm::TSum2tpForm(QObject* caller, const QStringList& codes) : TSvodForm(caller, false), Codes(codes)
{
    setObjectName(QStringLiteral("Sum2tpForm"));
    setWindowTitle(QStringLiteral("Сводная форма по подразделениям"));
    // The left join keeps a picked code in the list even when b0002 has no name for it.
    setQueries(QStringLiteral("(:YEAR_, :REG)"), QStringLiteral("sum2tp"),
               QStringLiteral("select snaz name, kod kodp from tmpspisok a left join b0002 b on a.kodp=b.kod"));
    YearEdit->setReadOnly(true);
    // The picks replace what an earlier sum on this connection left.
    DM->ExecSQL(QStringLiteral("delete from tmpspisok"));
    // The list query reads this table, so it must be filled before RefreshConsolidated.
    for (const QString& code : Codes)
        DM->ExecSQL(QStringLiteral("insert into tmpspisok(kodp) values(:KODP)"), {code});
    YearEdit->setText(QString::number(CurYear));
    PageControl1->setCurrentIndex(0);
    RefreshConsolidated();
    setWindowState(windowState() | Qt::WindowMaximized);
    UpdateActions();
}

// Runs after the consolidated rules, which merely disable the new year action; here it is hidden
// as well.
void TSum2tpForm::UpdateActions()
{
    TSvodForm::UpdateActions();
    NewYearAct->setVisible(false);
}
