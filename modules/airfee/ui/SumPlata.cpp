/*
 * Shows the air fee as totals or as one enterprise's calculation, docked in a subdivisions window.
 * A panel runs a select of sums with the current year, region, period and enterprise, then writes
 * the single row into labels. The window decides between a panel and a calculation and refreshes a
 * docked form of the right kind instead of building a new one. A descendant swaps both kinds by
 * overriding the methods that create, recognise and refresh them. RegionMode has to be set before
 * Refresh, since it decides both the enterprise parameter and the units.
 */
#include "modules/airfee/ui/SumPlata.h"

#include "modules/airfee/core/DM.h"
#include "modules/airfee/ui/B501Form.h"
#include "modules/airfee/ui/FeeFormHelpers.h"
#include "modules/airfee/ui/PaymentListForm.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/ObFunc.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/FieldClasses.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace emissionfee {

// ---- the totals panels ----

TFeeSummaryPanel::TFeeSummaryPanel(QObject* caller, int period, const QString& title, const QString& tab,
                                   const QString& select, const QStringList& headings, const std::vector<TLine>& lines)
    : TKv2Form(caller), period_(period >= 0 && period <= 4 ? period : 0), lines_(lines)
{
    setWindowTitle(title);
    kvDataSet->SelectSQL().SetText(select);
    // The parameters are read at each opening and not stored, so a changed year, region or
    // enterprise needs no more than Refresh. The inherited BeforeOpen runs first, so the values
    // set here stand over any it sets.
    kvDataSet->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        TParams& params = kvDataSet->Params();
        params.ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
        params.ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
        params.ParamByName(QStringLiteral("KV")).SetAsInteger(period_);
        // In region mode the enterprise goes out empty even though CurKODP may still hold the one
        // chosen last.
        params.ParamByName(QStringLiteral("KODP")).SetAsString(RegionMode ? QString() : CurKODP);
    };
    SetControlTag(StatusBar, 1);
    StatusPanels[2]->clear();
    ToolBar1->hide();
    DBGrid->hide();
    for (QAction* action : {AddAct, DelAct, CopyAct, CountRecAct})
        action->setVisible(false);
    PageControl1->setTabText(0, tab);
    // Handlers already connected to the action are cut off first, as one click would otherwise run
    // them along with the new one.
    disconnect(HelpAct, &QAction::triggered, nullptr, nullptr);
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\payment"), QString()); });
    disconnect(NormDocAct, &QAction::triggered, nullptr, nullptr);
    connect(NormDocAct, &QAction::triggered, this,
            [] { ShowHelp(QStringLiteral("air\\airnormdoc"), QStringLiteral("204.html")); });

    auto* page = static_cast<QVBoxLayout*>(TabSheet1->layout());
    auto* panel = new QWidget(TabSheet1);
    panel->setObjectName(QStringLiteral("SummaryPanel"));
    auto* grid = new QGridLayout(panel);
    grid->addWidget(new QLabel(QStringLiteral("Расчетный период"), panel), 0, 0);
    PeriodBox = new QComboBox(panel);
    PeriodBox->setObjectName(QStringLiteral("PeriodBox"));
    PeriodBox->addItems({QStringLiteral("Год"), QStringLiteral("1 квартал"), QStringLiteral("2 квартал"),
                         QStringLiteral("3 квартал"), QStringLiteral("4 квартал")});
    // The index is the KV parameter as well; a period outside 0 to 4, such as 7, has already
    // become 0, the year.
    PeriodBox->setCurrentIndex(period_);
    grid->addWidget(PeriodBox, 0, 1);
    for (int i = 0; i < headings.size(); ++i)
        grid->addWidget(new QLabel(headings[i], panel), 1, 1 + i);
    // Grid rows 0 and 1 hold the period box and the headings, so entry 0 of lines_ sits in row 2.
    // showValues subtracts the same 2 to get back to the entry, so both must change together.
    int line = 2;
    for (const TLine& each : lines_) {
        auto* caption = new QLabel(panel);
        captions_.push_back(caption);
        grid->addWidget(caption, line, 0);
        for (int i = 0; i < each.Fields.size(); ++i) {
            // An empty name leaves its cell out but still uses up the column, so later fields stay
            // under their headings.
            if (each.Fields[i].isEmpty())
                continue;
            auto* value = new QLabel(panel);
            value->setObjectName(each.Fields[i] + QStringLiteral("Text%1").arg(line));
            value->setFrameShape(QFrame::StyledPanel);
            value->setMinimumWidth(110);
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(value, line, 1 + i);
            // The row is part of the key because a field may stand in several lines: SUMRSG2 gives
            // "SUMRSG2#3" and "SUMRSG2#4". Keyed by name alone, emplace would drop the second
            // label and it would stay blank.
            values_.emplace(each.Fields[i] + QLatin1Char('#') + QString::number(line), value);
        }
        ++line;
    }
    // The empty column and the row after the last line take up the spare space, which keeps the
    // cells together at the top left.
    grid->setColumnStretch(int(headings.size()) + 2, 1);
    grid->setRowStretch(line, 1);
    page->insertWidget(0, panel, 1);
    // The activated signal comes from the user's choice only. ChangePeriod can therefore set the
    // index itself without being called again.
    connect(PeriodBox, &QComboBox::activated, this,
            ShowingErrors(this, [this] { ChangePeriod(PeriodBox->currentIndex()); }));
    FormCreate();
    // Has to follow the loop above, which fills captions_ and values_. RegionMode is still false
    // at this point, so a caller that turns it on must call Refresh afterwards.
    showValues();
}

// Takes the first key whose part before '#' matches. For SUMRSG2 that is row 3; row 4 shows the
// same amount in the same unit. An unknown field gives an empty string.
QString TFeeSummaryPanel::ValueText(const QString& field) const
{
    for (const auto& [key, label] : values_)
        if (key.section(QLatin1Char('#'), 0, 0) == field)
            return label->text();
    return QString();
}

// The line counts from 0 as in lines_, not by grid row; out of range gives an empty string.
QString TFeeSummaryPanel::LineCaption(int line) const
{
    return line >= 0 && line < int(captions_.size()) ? captions_[line]->text() : QString();
}

void TFeeSummaryPanel::showValues()
{
    // The units depend on whether a region and a single enterprise are selected, so they are
    // worked out anew each time and the captions are rewritten with them.
    scale_ = SummaryScale(!CurRegion.isEmpty(), !RegionMode && !CurKODP.isEmpty());
    for (size_t i = 0; i < lines_.size(); ++i)
        captions_[i]->setText(lines_[i].Caption + QLatin1Char(' ') + (lines_[i].Quantity ? scale_.Quantity : scale_.Money));
    // Sums over no rows still yield one row, with nulls in it. A null, a field the select lacks
    // and a closed data set are all passed on as no value, which keeps them apart from a real 0.
    const bool row = kvDataSet->Active() && !kvDataSet->IsEmpty();
    for (const auto& [key, label] : values_) {
        const QString field = key.section(QLatin1Char('#'), 0, 0);
        const int line = key.section(QLatin1Char('#'), 1).toInt() - 2;
        TField* value = row ? kvDataSet->FindField(field) : nullptr;
        label->setText(SummaryValueText(value && !value->IsNull() ? TOptional(value->AsFloat()) : std::nullopt, scale_,
                                        lines_[line].Quantity));
    }
}

void TFeeSummaryPanel::Refresh()
{
    TWaitCursor wait;
    kvDataSet->Close();
    kvDataSet->Open();
    showValues();
}

void TFeeSummaryPanel::ChangePeriod(int period)
{
    period_ = period;
    PeriodBox->setCurrentIndex(period);
    Refresh();
}

// The field names in the lines are the column aliases of the select. The last line takes only its
// first and last sums from the privilege columns and repeats SUMRSG2 and SUMLIMG from the line
// above.
TSumPaymentForm::TSumPaymentForm(QObject* caller, int period)
    : TFeeSummaryPanel(
          caller, period, QStringLiteral("Расчет платы за выбросы загрязняющих веществ стационарными источниками"),
          QStringLiteral("Стационарные источники"),
          QStringLiteral("select sum(mog) mog, sum(rsg1) rsg1, sum(rsg2) rsg2, sum(limg) limg, sum(sumrsg1) sumrsg1, "
                         "sum(sumrsg2) sumrsg2, sum(sumlimg) sumlimg, sum(sumall) sumall, sum(sumrsg1l) sumrsg1l, "
                         "sum(sumalll) sumalll from PRINT308L(:YEAR_, :KODP, :KV, :REG)"),
          {QStringLiteral("в пределах ПДВ       (из себестоимости)"), QStringLiteral("в пределах ВСВ (из прибыли)"),
           QStringLiteral("сверх лимита (из прибыли)"), QStringLiteral("всего")},
          {{QStringLiteral("Выброс загрязняющих веществ,"), true,
            {QStringLiteral("RSG1"), QStringLiteral("RSG2"), QStringLiteral("LIMG"), QStringLiteral("MOG")}},
           {QStringLiteral("Плата с учетом коэффициентов,"), false,
            {QStringLiteral("SUMRSG1"), QStringLiteral("SUMRSG2"), QStringLiteral("SUMLIMG"), QStringLiteral("SUMALL")}},
           {QStringLiteral("Плата с учетом льгот,"), false,
            {QStringLiteral("SUMRSG1L"), QStringLiteral("SUMRSG2"), QStringLiteral("SUMLIMG"), QStringLiteral("SUMALLL")}}})
{
    setObjectName(QStringLiteral("SumPaymentForm"));
}

// Without coalesce, a null sum of privileges would make the whole difference null: 1200.50 less
// nothing has to stay 1200.50. There are no headings, so grid row 1 remains empty.
TSum501Form::TSum501Form(QObject* caller, int period)
    : TFeeSummaryPanel(
          caller, period, QStringLiteral("Расчет платы за выбросы загрязняющих веществ передвижными источниками"),
          QStringLiteral("Передвижные источники"),
          // PLATAKL is no column of the procedure: the fee less the privileges, to kopecks.
          QStringLiteral("select sum(platak) platak, sum(sumlgota) sumlgota, round(sum(platak) - coalesce(sum(sumlgota), "
                         "0), 2) platakl from B501KV(:YEAR_, :KODP, :KV, :REG)"),
          {},
          {{QStringLiteral("Плата за передвижные источники, "), false, {QStringLiteral("PLATAK")}},
           {QStringLiteral("Сумма льгот,"), false, {QStringLiteral("SUMLGOTA")}},
           {QStringLiteral("Плата с учетом льгот,"), false, {QStringLiteral("PLATAKL")}}})
{
    setObjectName(QStringLiteral("Sum501Form"));
}

// ---- the summaries ----

TSumPlataForm::TSumPlataForm(QObject* caller, bool withList, int period) : TSumPlataForm(caller, withList, period, true)
{
}

TSumPlataForm::TSumPlataForm(QObject* caller, bool withList, int period, bool start)
    : TSvedPodrForm(caller, withList), period_(period >= 0 && period <= 4 ? period : 0), withList_(withList)
{
    setObjectName(QStringLiteral("SumPlataForm"));
    setWindowTitle(QStringLiteral("Плата за загрязнение атмосферного воздуха стационарными источниками"));
    if (KVGrid1->Columns().Count() > 0)
        KVGrid1->Columns()[0]->SetTitle(QStringLiteral("Наименование природопользователя"));
    SetCallSumAct([this] { CallSumAct(); });
    // Without the list the region tree drives the display. With it, ListRowChanged does, and a
    // tree change is ignored here.
    connect(RegTreeView, &QTreeWidget::currentItemChanged, this, ShowingErrors(this, [this] {
                if (!withList_)
                    ShowRegionSummary();
            }));
    // While this constructor runs, virtual calls reach this class's own methods, not a
    // descendant's. A descendant therefore passes false and calls start itself, or it would first
    // get the stationary panel.
    if (start)
        this->start();
}

void TSumPlataForm::start()
{
    if (withList_)
        ShowSelectedEnterprise();
    else
        ShowRegionSummary();
}

TFeeSummaryPanel* TSumPlataForm::CreateSummary()
{
    return new TSumPaymentForm(this, period_);
}

TVestraForm* TSumPlataForm::CreateCalculation()
{
    auto* calculation = new TPaymentListForm(this, true, period_);
    calculation->HideRegionBar();
    return calculation;
}

bool TSumPlataForm::IsCalculation(TVestraForm* form) const
{
    return qobject_cast<TPaymentListForm*>(form) != nullptr;
}

// The cast is unchecked: call this only for a form that IsCalculation has accepted, as
// ShowSelectedEnterprise does. A descendant must override the two together.
void TSumPlataForm::RefreshCalculation(TVestraForm* form)
{
    static_cast<TPaymentListForm*>(form)->RefreshCalculations();
}

void TSumPlataForm::dock(TVestraForm* form)
{
    // Docked, the form is part of this window: "Выход" is the summary's own.
    if (auto* list = qobject_cast<TKvForm*>(form))
        list->CloseAct->setEnabled(false);
    DockDataForm(form);
}

void TSumPlataForm::ShowRegionSummary()
{
    TVestraForm* docked = DockedForm();
    if (auto* panel = qobject_cast<TFeeSummaryPanel*>(docked)) {
        panel->RegionMode = true;
        panel->Refresh();
        return;
    }
    // What is docked here is a calculation or nothing, and deleting null does nothing. The new
    // panel was built with RegionMode false, so it is switched and refreshed before docking.
    delete docked;
    TFeeSummaryPanel* panel = CreateSummary();
    panel->RegionMode = true;
    panel->Refresh();
    dock(panel);
}

void TSumPlataForm::ShowSelectedEnterprise()
{
    // CurRegion is put back on every way out, exceptions included. CurKODP is not: it keeps the
    // code of the list's current row.
    const QString region = CurRegion;
    const auto restore = qScopeGuard([region] { CurRegion = region; });
    const bool listed = kvDataSet->Active() && !kvDataSet->IsEmpty();
    if (listed) {
        const QString code = kvDataSet->FieldByName(QStringLiteral("KODP"))->AsString();
        if (!code.isEmpty())
            CurKODP = code;
    }
    const bool registered =
        !DM->GetSQL(QStringLiteral("select kodp from spisokkr where kodp=:KODP and ngdu=:REG"), {CurKODP, CurRegion})
             .isEmpty();
    // With an empty list there is no enterprise to show, so the right side is cleared.
    if (!listed) {
        delete DockedForm();
        return;
    }
    TVestraForm* docked = DockedForm();
    // The calculation needs an enterprise without subdivisions, registered in the current region,
    // the summary switch off and a region code of 4 or more characters. "0101" qualifies, "01"
    // gets the totals panel.
    if (!HasSubdivisions() && registered && !summary_ && CurRegion.length() >= 4) {
        if (docked && IsCalculation(docked)) {
            RefreshCalculation(docked);
            return;
        }
        delete docked;
        dock(CreateCalculation());
        return;
    }
    // A panel left from region mode is reused, so the flag must be reset or it would go on summing
    // the whole region.
    if (auto* panel = qobject_cast<TFeeSummaryPanel*>(docked)) {
        panel->RegionMode = false;
        panel->Refresh();
        return;
    }
    delete docked;
    dock(CreateSummary());
}

void TSumPlataForm::CallSumAct()
{
    // Only the switch changes here. The selection is then judged again, so where the calculation
    // is not allowed anyway the panel simply refreshes.
    summary_ = !summary_;
    ShowSelectedEnterprise();
}

void TSumPlataForm::ListRowChanged()
{
    // ShowingErrors returns a wrapped callable, and the trailing parentheses run it at once.
    ShowingErrors(this, [this] { ShowSelectedEnterprise(); })();
}

TSumPerPlataForm::TSumPerPlataForm(QObject* caller, bool withList, int period)
    : TSumPlataForm(caller, withList, period, false)
{
    setObjectName(QStringLiteral("SumPerPlataForm"));
    setWindowTitle(QStringLiteral("Плата за загрязнение атмосферного воздуха передвижными источниками"));
    // By now the object is a TSumPerPlataForm, so start reaches the overrides below and docks the
    // forms for mobile sources.
    start();
}

TFeeSummaryPanel* TSumPerPlataForm::CreateSummary()
{
    return new TSum501Form(this, period_);
}

TVestraForm* TSumPerPlataForm::CreateCalculation()
{
    auto* calculation = new TB501Form(this, true, period_);
    calculation->OblPanel->hide();
    return calculation;
}

bool TSumPerPlataForm::IsCalculation(TVestraForm* form) const
{
    return qobject_cast<TB501Form*>(form) != nullptr;
}

void TSumPerPlataForm::RefreshCalculation(TVestraForm* form)
{
    auto* calculation = static_cast<TB501Form*>(form);
    // Hands the window its own period and year, so a choice made there is kept; period_ would
    // bring back the one given at opening.
    calculation->ChangePeriod(calculation->Period(), calculation->Year());
}

}   // namespace emissionfee
