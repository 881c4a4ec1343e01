/*
 * Shows the sources of many enterprises: a region tree and an enterprise list sit above the panes
 * inherited from the base card, which become view-only here. Choosing a region or changing level
 * reopens the enterprise list through openEnterprises; moving its cursor runs enterpriseScrolled,
 * which makes that enterprise current and reopens its sources. Two stacks, parents_ and returns_,
 * remember the way down so that the way up can land on the row it left. Windows opened for a
 * listed enterprise borrow the module-wide globals through forEnterprise. The last function
 * chooses between this card and the single-enterprise one.
 */
#include "modules/air/ui/B302SForm.h"

#include "modules/air/core/AirShell.h"
#include "modules/air/core/DM.h"
#include "modules/air/core/SiteCoordinates.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/B301Form.h"
#include "modules/air/ui/B305Form.h"
#include "modules/air/ui/F2tpPSForm.h"
#include "modules/air/ui/F2tpPrint.h"
#include "modules/air/ui/TaskDispatch.h"
#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FillReg.h"
#include "shared/forms/TreeNodes.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The prefix match keeps an enterprise that has no sources of its own when a code below it has
// some in the year: a source under 0105 also keeps 01 in the list.
const QString EnterpriseSelect = QStringLiteral(
    "select a.kodp,a.child, a.naip, b.inn  from spisoklevreg2(:NGDU,:REG,:ROOT) a left join b0002 b on a.kodp=b.kod\n"
    "where exists(select kodp from b0302 where year_=:YEAR_ and kodp starting a.kodp)\n"
    "order by a.naip");
// The stored coordinates are renamed X1, Y1, X2 and Y2 because KN1, KN2, KK1 and KK2 are taken by
// the calculated fields that hold the converted values. Both source queries share this list, so
// calcCoordinates finds the same names in either.
const QString SourceColumns = QStringLiteral(
    "a.niz, a.np, a.kodp, a.year_, a.TIZ, a.VID, a.VR, a.VS, a.DI, a.DL, a.SH, a.OB, a.SK, a.TE, a.KN1 X1, a.KN2 Y1, "
    "a.KK1 X2, a.KK2 Y2, a.PL, a.REG, a.STAC, a.KF, a.NTIZ, a.FULLTIZ, a.NKIZ, a.SSS, a.TIPV, a.NTIPV, a.nz, a.nnz, "
    "a.NREG, c.UGOL, c.OX, c.OY, c.RASP");
// The left join keeps the sources of an enterprise that has no row in coord. The region is matched
// by prefix, so 77 also takes 7701.
const QString RegionSourcesSelect = QStringLiteral("select ") + SourceColumns + QStringLiteral(
    " from b0302 a left join coord c on a.kodp=c.kodp\n"
    "where a.KODP=:KODP and a.year_=:YEAR_ and a.reg starting :REG\n"
    "order by a.niz");
// The conditions on d drop the unmatched rows of the right join, so a source appears here just
// when the period's layer has a row for it.
const QString PeriodSourcesSelect = QStringLiteral(
    "select d.kv, ") + SourceColumns + QStringLiteral(
    " from (b0316 d right join b0302 a on d.kodp=a.kodp and d.year_=a.year_ and d.niz=a.niz) left join coord c on "
    "a.kodp=c.kodp\n"
    "where d.KODP=:KODP and d.year_=:YEAR_ and d.REG starting :REG and d.KV=:KV\n"
    "order by a.niz, a.np");

// A widget of a tool bar shows and hides through the bar's action for it.
void SetToolWidgetVisible(QWidget* widget, bool visible)
{
    if (auto* bar = qobject_cast<QToolBar*>(widget->parentWidget()))
        for (QAction* action : bar->actions())
            if (bar->widgetForAction(action) == widget) {
                action->setVisible(visible);
                return;
            }
    // Reached when the widget's parent is no tool bar or the bar holds no action for it.
    widget->setVisible(visible);
}

QToolButton* ActionButton(QToolBar* bar, QAction* action)
{
    bar->addAction(action);
    return qobject_cast<QToolButton*>(bar->widgetForAction(action));
}

}   // namespace

// start_ keeps the enterprise the card was opened for. The current one changes with the list,
// while start_ stays the fixed point that marks the top level for the Down and Up actions.
TB302SForm::TB302SForm(QObject* caller) : TB302Form(caller), start_(CurKODP)
{
    setObjectName(QStringLiteral("B302SForm"));
    kvDataSet->Close();
    SpisokDS = CreateDataSet();
    SpisokDS->Name = QStringLiteral("SpisokDS");
    SpisokDS->SelectSQL().SetText(EnterpriseSelect);
    // While scrollSuspended_ is set, a jump within the list does not reopen the sources; the code
    // that set it calls enterpriseScrolled itself afterwards.
    SpisokDS->AfterScroll = [this](TDataSet*) {
        if (!scrollSuspended_)
            enterpriseScrolled();
    };
    SpisokSource = new TDataSource(SpisokDS);

    // The list shows what is stored, with the coordinates turned into the city system.
    for (const char* name : {"KN1", "KN2", "KK1", "KK2"})
        kvDataSet->AddField<TIntegerField>(QLatin1String(name), fkCalculated);
    kvDataSet->OnCalcFields = [this](TDataSet* d) { calcCoordinates(d); };
    // The override has to be called from this constructor, since during the base constructor a
    // virtual call still resolves to the base version.
    setStatements();
    ZVDataSet->CanInsert = false;
    ZVDataSet->CanEdit = false;
    ZVDataSet->CanDelete = false;
    DBGrid->ReadOnly = true;
    ZVGrid->ReadOnly = true;
    DBGrid->OnSelectedList = nullptr;
    ZVGrid->OnSelectedList = nullptr;
    for (auto& [field, edit] : ParameterEdits)
        edit->setReadOnly(true);

    // The columns of this card: the site first, the gas cleaning left empty.
    DBGrid->Columns().Clear();
    AddGridColumn(DBGrid, QStringLiteral("NP"), QStringLiteral("№ пл."))->SetWidth(40);
    AddGridColumn(DBGrid, QStringLiteral("NIZ"), QStringLiteral("№ ист."))->SetWidth(50);
    AddGridColumn(DBGrid, QStringLiteral("NKIZ"), QStringLiteral("Источник выброса"))->SetWidth(200);
    // Index 2 is NKIZ, the third column added, counting from 0. Putting another column before it
    // means changing this number, or the spare width goes to the wrong column.
    nameColumn_ = 2;
    AddGridColumn(DBGrid, QStringLiteral("NZ"), QStringLiteral("Цех"))->SetWidth(40);
    AddGridColumn(DBGrid, QStringLiteral("NTIZ"), QStringLiteral("Тип источника"))->SetWidth(100);
    AddGridColumn(DBGrid, QStringLiteral("VID"), QStringLiteral("Вид источника"))->SetWidth(90);
    for (const auto& [field, title] : {std::pair{"VR", "Время"}, {"VS", "Высота"}, {"DL", "Длина"}, {"SH", "Ширина"},
                                       {"DI", "Диаметр"}, {"OG", "ГОУ"}})
        AddGridColumn(DBGrid, QLatin1String(field), QString::fromUtf8(title))->SetWidth(50);

    for (QAction* action : {AddAct, DelAct, CopyAct, GOUAct, VubAct, CoordAct, RasttgAct, FormDataAct, FormDataZvAction,
                            CopyNizAct, B310Act})
        action->setVisible(false);
    for (QWidget* widget : {static_cast<QWidget*>(diagramButton_), static_cast<QWidget*>(TizButton),
                            static_cast<QWidget*>(NzButton), static_cast<QWidget*>(TipvButton), static_cast<QWidget*>(StacBox)})
        SetToolWidgetVisible(widget, false);
    StacBox->setEnabled(false);
    // "Поиск" without a caption.
    disconnect(FindAct, &QAction::triggered, this, nullptr);
    connect(FindAct, &QAction::triggered, this, ShowingErrors(this, [this] { DBGrid->ShowFindDialog(); }));
    // The enterprise-bound actions work for the enterprise of the list.
    disconnect(IstAct, &QAction::triggered, this, nullptr);
    // The base handler is disconnected first, otherwise one click would run both. The enterprise
    // comes from the source row, and the window opens read-only.
    connect(IstAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                forEnterprise(kvDataSet->FieldByName(QStringLiteral("KODP"))->AsString(), true,
                              [this] { ShowReleaseSourceCard(this, kvDataSet, Period(), 0); });
            }));
    disconnect(NormAct, &QAction::triggered, this, nullptr);
    // Passing false leaves ReadOnlyMode as it is, so the norms can be edited if the card itself
    // was not opened read-only. The modal exec keeps the borrowed enterprise in force until the
    // window closes.
    connect(NormAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                forEnterprise(kvDataSet->FieldByName(QStringLiteral("KODP"))->AsString(), false, [this] {
                    TaskMode = static_cast<std::int16_t>(Period());
                    TB305Form(this, Period()).exec();
                });
            }));
    disconnect(PerAct, &QAction::triggered, this, nullptr);
    // The vehicles window is optional: with no function installed in the links the action does
    // nothing. The code comes from the enterprise list and not from a source row, so it also works
    // for an enterprise whose source list is empty.
    connect(PerAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                forEnterprise(listCode(), true, [this] {
                    TaskMode = static_cast<std::int16_t>(Period());
                    if (SourceCardLinks().Vehicles)
                        SourceCardLinks().Vehicles(this);
                });
            }));

    // The panel must exist before the steps below: the tree is filled into RegTreeView, and
    // openEnterprises writes to CountLabel.
    createTopPanel();
    createRegionPrints();

    // The tree: the module's region, or the installation's regions under the country.
    const bool ownRegion = !CurRegion.isEmpty();
    FillRegionTree(&DM->MainDB, RegTreeView, regionCodes_, QString(), 99, 97, 98, GetRegionCodeMaxLength(),
                   ownRegion ? CurRegion : Regions, ownRegion ? QString() : QStringLiteral("Российская федерация"));
    // Counting stops at two, enough to tell a real choice from a lone node, for which the tree is
    // hidden.
    int nodes = 0;
    for (QTreeWidgetItemIterator it(RegTreeView); *it && nodes < 2; ++it)
        ++nodes;
    RegSplitter->setVisible(nodes > 1);
    // Connected after the tree is filled, so that a current item set during filling does not
    // reopen the list before the card is ready.
    connect(RegTreeView, &QTreeWidget::currentItemChanged, this,
            ShowingErrors(this, [this] { ChooseRegionNode(RegTreeView->currentItem()); }));

    if (AppType == 2) {
        for (QAction* item : {Print2tp1Item, Print2tp2Item, Print2tp3Item, Print2tp4Item})
            item->setVisible(false);
        // The position is fixed by createRegionPrints: index 0 is SvedVbrItem and index 1 the
        // separator. An item inserted above it would be hidden in its place.
        PrintItem3->actions().at(1)->setVisible(false);   // the separator before them
    }
    if (AppType == 2 || start_.isEmpty()) {
        RnBox->setVisible(false);
        regionLabel_->setVisible(false);
    }
    if (start_.isEmpty())
        LocationButton->setVisible(false);

    // The first list is opened after the panes, handlers and region are set up, because it leads
    // straight into enterpriseScrolled.
    openEnterprises(CurKODP, 1);
    PrintButton->setMenu(CurYear == 0 ? PrintItem : PrintItem3);
    UpdateCardActions();
}

// The controls let go of their data sources before SpisokSource is deleted, as PrGrid is bound to
// it. AfterScroll is cleared so that later work on the list cannot call back into a card being
// destroyed.
TB302SForm::~TB302SForm()
{
    DetachDataControls(this);
    SpisokDS->AfterScroll = nullptr;
    delete SpisokSource;
}

void TB302SForm::createTopPanel()
{
    auto* top = new QSplitter(Qt::Horizontal, DocPanel);
    top->setObjectName(QStringLiteral("TopPanel"));
    RegTreeView = new QTreeWidget(top);
    RegTreeView->setObjectName(QStringLiteral("RegTreeView"));
    RegTreeView->setHeaderHidden(true);
    // RegSplitter is the tree itself under a second name, so hiding it hides the tree pane and
    // leaves the enterprise list the full width.
    RegSplitter = RegTreeView;
    auto* list = new QWidget(top);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(list);
    bar->setObjectName(QStringLiteral("PrToolBar"));
    PodrAct = AddFormAction(this, "PodrAct", QStringLiteral("Вниз"), QStringLiteral("Подчиненные предприятия"));
    UpPredprAct = AddFormAction(this, "UpPredprAct", QStringLiteral("Вверх"), QStringLiteral("На уровень выше"));
    FindPrAct = AddFormAction(this, "FindPrAct", QStringLiteral("Поиск"), QStringLiteral("Поиск предприятия"));
    for (QAction* action : {PodrAct, UpPredprAct, FindPrAct})
        ActionButton(bar, action);
    column->addWidget(bar);
    PrGrid = new TKVGrid(list);
    PrGrid->setObjectName(QStringLiteral("PrGrid"));
    PrGrid->ReadOnly = true;
    PrGrid->SetDataSource(SpisokSource);
    AddGridColumn(PrGrid, QStringLiteral("CHILD"), QString())->SetWidth(24);
    AddGridColumn(PrGrid, QStringLiteral("INN"), QStringLiteral("ИНН"))->SetWidth(90);
    AddGridColumn(PrGrid, QStringLiteral("KODP"), QStringLiteral("Код"))->SetWidth(90);
    AddGridColumn(PrGrid, QStringLiteral("NAIP"), QStringLiteral("Наименование"))->SetWidth(360);
    column->addWidget(PrGrid, 1);
    CountLabel = new QLabel(list);
    CountLabel->setObjectName(QStringLiteral("CountLabel"));
    column->addWidget(CountLabel);
    top->addWidget(RegTreeView);
    top->addWidget(list);
    top->setSizes({180, 700});

    // The enterprises above the card's own panes.
    auto* splitter = DocPanel->findChild<QSplitter*>(QStringLiteral("Splitter"));
    splitter->insertWidget(0, top);
    splitter->setSizes({200, 300, 150});

    connect(PodrAct, &QAction::triggered, this, ShowingErrors(this, [this] { PodrActExecute(); }));
    connect(UpPredprAct, &QAction::triggered, this, ShowingErrors(this, [this] { UpPredprActExecute(); }));
    connect(FindPrAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrGrid->ShowFindDialog(); }));
    // A double click bypasses the action, so its enabled state is checked here; otherwise one
    // could go down into an enterprise without subordinates. The trailing parentheses run the
    // wrapped call at once.
    PrGrid->OnDblClick = [this](QObject*) {
        if (PodrAct->isEnabled())
            ShowingErrors(this, [this] { PodrActExecute(); })();
    };
}

void TB302SForm::createRegionPrints()
{
    PrintItem3 = new QMenu(QStringLiteral("Печать"), this);
    PrintItem3->setObjectName(QStringLiteral("PrintItem3"));
    SvedVbrItem = PrintItem3->addAction(QStringLiteral("Сведения по выбросам загрязняющих веществ"));
    PrintItem3->addSeparator();
    Print2tp1Item = PrintItem3->addAction(QStringLiteral("Форма 2-тп (воздух) для статистики"));
    Print2tp2Item = PrintItem3->addAction(QStringLiteral("Форма 2-тп (воздух)"));
    Print2tp3Item = PrintItem3->addAction(QStringLiteral("Форма 2-тп (воздух) за 1 полугодие"));
    Print2tp4Item = PrintItem3->addAction(QStringLiteral("Пояснительная записка к форме 2-тп (воздух)"));
    const std::pair<QAction*, std::function<void()>> prints[] = {
        {SvedVbrItem, [] { PrintTemplate(QStringLiteral("B316svvbr.dbr"), nullptr, QString()); }},
        {Print2tp1Item, [] { Print2tpAirForm(1); }},
        {Print2tp2Item, [] { Print2tpAirForm(0); }},
        {Print2tp3Item, [] { PrintTemplate(QStringLiteral("2TPVP.dbr"), nullptr, QString()); }},
        {Print2tp4Item, [this] {
             auto* note = new TF2tpPSForm(this);
             note->exec();
             delete note;
         }},
    };
    for (const auto& [item, print] : prints)
        connect(item, &QAction::triggered, this, ShowingErrors(this, print));
}

// The base runs first and its source query is then replaced. Clearing the four other statements
// and switching AutoGen off leaves the list with nothing but its select. The pollutant query stays
// the one the base chose for the period.
void TB302SForm::setStatements()
{
    const bool plan = Period() == PlanPeriod;
    TB302Form::setStatements();
    kvDataSet->SelectSQL().SetText(plan ? RegionSourcesSelect : PeriodSourcesSelect);
    kvDataSet->AutoGen = false;
    kvDataSet->CanInsert = false;
    kvDataSet->CanEdit = false;
    kvDataSet->CanDelete = false;
    for (TSQLStrings* statement : {&kvDataSet->InsertSQL(), &kvDataSet->ModifySQL(), &kvDataSet->RefreshSQL(),
                                   &kvDataSet->DeleteSQL()})
        statement->Clear();
    ZVDataSet->AutoGen = false;
}

// Turns the stored site coordinates of both points into city ones, using the enterprise's axes
// from the joined coord row: X1 and Y1 go to KN1 and KN2, X2 and Y2 to KK1 and KK2.
void TB302SForm::calcCoordinates(TDataSet* d)
{
    TSiteAxes axes;
    axes.Angle = d->FieldByName(QStringLiteral("UGOL"))->AsInteger();
    axes.ShiftX = d->FieldByName(QStringLiteral("OX"))->AsInteger();
    axes.ShiftY = d->FieldByName(QStringLiteral("OY"))->AsInteger();
    axes.Layout = d->FieldByName(QStringLiteral("RASP"))->AsInteger();
    const std::pair<const char*, const char*> points[] = {{"X1", "Y1"}, {"X2", "Y2"}};
    const std::pair<const char*, const char*> shown[] = {{"KN1", "KN2"}, {"KK1", "KK2"}};
    for (int i = 0; i < 2; ++i) {
        TField* x = d->FieldByName(QLatin1String(points[i].first));
        TField* y = d->FieldByName(QLatin1String(points[i].second));
        // A point is skipped, and its shown fields stay unset, when both coordinates are null.
        // With just one of them null it is still converted.
        if (x->IsNull() && y->IsNull())
            continue;
        const QPoint city = ToCityCoordinates(QPoint(x->AsInteger(), y->AsInteger()), axes);
        d->FieldByName(QLatin1String(shown[i].first))->SetAsInteger(city.x());
        d->FieldByName(QLatin1String(shown[i].second))->SetAsInteger(city.y());
    }
}

void TB302SForm::openEnterprises(const QString& ngdu, int root)
{
    // Callers may pass CurKODP itself by reference, so the value is copied before the list moves.
    // PodrActExecute later pushes this copy as the level to come back to.
    ngdu_ = ngdu;
    root_ = root;
    SpisokDS->Close();
    SpisokDS->Params().ParamByName(QStringLiteral("NGDU")).SetAsString(ngdu_);
    SpisokDS->Params().ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
    SpisokDS->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
    SpisokDS->Params().ParamByName(QStringLiteral("ROOT")).SetAsInteger(root_);
    SpisokDS->Open();
    // RecordCount covers the rows fetched so far, so the whole list is read before it is counted.
    SpisokDS->FetchAll();
    showCount();
    // An empty list has no row to scroll to, so the handler is called directly to drop the
    // previous enterprise's sources.
    if (SpisokDS->IsEmpty())
        enterpriseScrolled();
}

void TB302SForm::showCount()
{
    CountLabel->setText(QStringLiteral(" Количество предприятий - ") + QString::number(SpisokDS->RecordCount()) + QStringLiteral("   "));
}

QString TB302SForm::listCode() const
{
    return SpisokDS->Active() && !SpisokDS->IsEmpty() ? SpisokDS->FieldByName(QStringLiteral("KODP"))->AsString() : QString();
}

// Brings the lower panes in line with the current list row. With no row the code is empty: the
// panes stay visible but the sources stay closed. An enterprise the host refuses gets its panes,
// actions and print button hidden, and its sources are not opened.
void TB302SForm::enterpriseScrolled()
{
    const QString code = listCode();
    const bool allowed = code.isEmpty() || HostAllowsEnterprise(code);
    for (QWidget* pane : {static_cast<QWidget*>(DBGrid), parameterPanel_, static_cast<QWidget*>(ZVGrid)})
        pane->setVisible(allowed);
    lowerPanel_->setVisible(false);   // its pickers have no place here
    for (QAction* action : {SZZAct, IstAct, FindAct, PerAct})
        action->setVisible(allowed);
    SetToolWidgetVisible(istButton_, allowed);
    SetToolWidgetVisible(PrintButton, allowed);
    // The enterprise is made current before the sources reopen, because this method passes them no
    // enterprise code of its own.
    SetCurrentKODP(code);
    YearLabel->setText(GetModuleCaption() + QLatin1Char(' ') + CurRegionName);
    kvDataSet->Close();
    if (allowed && !code.isEmpty())
        kvDataSet->Open();
    applyFieldRules();
}

// Starting at 01, going down from row 01 gives returns_ [01] and leaves parents_ empty; going down
// again from 0105 gives returns_ [01, 0105] and parents_ [01]. The start enterprise pushes no
// parent, since UpPredprActExecute rebuilds that top level from start_ with root 1.
void TB302SForm::PodrActExecute()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const QString code = listCode();
    returns_ << code;
    if (code != start_)
        parents_ << ngdu_;
    openEnterprises(code, 0);
}

// Undoes one step down. Continuing the example, the first call takes 01 from parents_, lists its
// subordinates and returns to row 0105. The second finds parents_ empty, reopens the top level
// from start_ and returns to row 01.
void TB302SForm::UpPredprActExecute()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    if (!parents_.isEmpty())
        openEnterprises(parents_.takeLast(), 0);
    else if (!start_.isEmpty() && listCode() != start_)
        openEnterprises(start_, 1);
    if (returns_.isEmpty())
        return;
    // Locate would fire the scroll handler on its own. Suspending it and calling the handler once
    // afterwards gives a single refresh, also when the row is not found and the cursor stays put.
    scrollSuspended_ = true;
    SpisokDS->Locate(QStringLiteral("KODP"), returns_.takeLast(), {});
    scrollSuspended_ = false;
    enterpriseScrolled();
}

void TB302SForm::ChooseRegionNode(QTreeWidgetItem* node)
{
    if (!node)
        return;
    // Each node is expected to carry its position in regionCodes_; a node with an index outside
    // the list changes nothing.
    const int index = node->data(0, NodeStateIndexRole).toInt();
    if (index < 0 || index >= regionCodes_.size())
        return;
    // Region and name are set before the list reopens: openEnterprises passes CurRegion to the
    // query, and enterpriseScrolled writes CurRegionName into the caption.
    SetRegion(regionCodes_[index]);
    CurRegionName = node->text(0);
    openEnterprises(CurKODP, 1);
}

void TB302SForm::UpdateCardActions()
{
    TB302Form::UpdateCardActions();
    const bool listed = SpisokDS && SpisokDS->Active() && !SpisokDS->IsEmpty();
    const QString code = listCode();
    // CHILD decides both actions: above 0 one can go down, at exactly 0 the vehicles window is
    // offered, so the two are not enabled for the same row.
    PodrAct->setEnabled(listed && !code.isEmpty() && SpisokDS->FieldByName(QStringLiteral("CHILD"))->AsInteger() > 0);
    UpPredprAct->setEnabled(!parents_.isEmpty() || code != start_);
    PerAct->setEnabled(listed && !code.isEmpty() && SpisokDS->FieldByName(QStringLiteral("CHILD"))->AsInteger() == 0);
    for (QAction* action : {AddAct, DelAct, CopyAct, GOUAct, VubAct, CoordAct})
        action->setEnabled(false);
    RasttgAct->setVisible(false);
    PaymentAct->setVisible(false);
}

// Runs the action as if the module were opened for the given enterprise. The guard restores code,
// name and read-only flag on return or on an exception, so the action must finish its work before
// returning. An empty code keeps the current enterprise, and readOnly can switch the mode on but
// does not lift it.
void TB302SForm::forEnterprise(const QString& code, bool readOnly, const std::function<void()>& action)
{
    const QString kodp = CurKODP;
    const QString name = PredprName;
    const bool wasReadOnly = ReadOnlyMode;
    const auto restore = qScopeGuard([kodp, name, wasReadOnly] {
        CurKODP = kodp;
        PredprName = name;
        ReadOnlyMode = wasReadOnly;
    });
    if (!code.isEmpty() && code != CurKODP) {
        CurKODP = code;
        DM->LoadEnterpriseName();
    }
    if (readOnly)
        ReadOnlyMode = true;
    action();
}

// The region-level branch returns early, so the two hiding flags and the source number affect just
// the single-enterprise card.
void OpenSourcesWindow(bool hidePollutantColumns, bool hideLinkButtons)
{
    if (CurKODP.isEmpty() || DM->CurrentHasSubdivisions()) {
        CurrentTaskWindow = new TB302SForm(nullptr);
        return;
    }
    auto* card = new TB302Form(nullptr);
    CurrentTaskWindow = card;
    // A source number that is no number, or names no source, leaves the card on its first row.
    bool isNumber = false;
    // The condition reads isNumber after the conversion has set it: 12 moves to source 12, while
    // 12a fails and skips the search.
    if (const int niz = SourceNumberText.toInt(&isNumber); isNumber)
        card->kvDataSet->Locate(QStringLiteral("NIZ"), niz, {});
    if (hideLinkButtons)
        card->HideMonitoringButtons();
    if (hidePollutantColumns)
        card->HidePollutantValues();
}
