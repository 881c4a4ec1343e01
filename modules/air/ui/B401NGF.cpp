/*
 * Walks a holding's enterprises level by level and shows the vehicles of the one the list stands
 * on. A region click or a step down or up changes the query's inputs, then requery() reloads the
 * list and enterpriseChanged() refreshes the rest of the card. Moving the cursor in the list runs
 * just that last part, through AfterScroll. The locating_ flag silences AfterScroll while the code
 * itself opens or positions the list, so every such path must call enterpriseChanged() afterwards.
 */
#include "modules/air/ui/B401NGF.h"

#include "modules/air/core/DM.h"
#include "modules/air/ui/AirColumns.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ModuleDM.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/MessageBoxes.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TB401NGF::TB401NGF(QObject* caller) : TVehicleCardForm(caller, true), top_(CurKODP), ngdu_(CurKODP)
{
    setObjectName(QStringLiteral("B401NGF"));

    SPISOK = CreateDataSet();
    SPISOK->Name = QStringLiteral("SPISOK");
    SPISOK->SelectSQL().SetText(QStringLiteral(
        "select a.kodp,a.child, a.naip name,b.inn from spisoklevreg(:NGDU,:REGION,:J)a left join b0002 b ON "
        "a.KODP=b.KOD where B.KOD=A.KODP ORDER BY a.kodp"));
    SPISOK->CanInsert = SPISOK->CanEdit = SPISOK->CanDelete = false;
    // Opening, fetching and Locate() scroll the list too. Without the locating_ test the vehicles
    // could be reopened halfway through a reload, and again by the enterpriseChanged() that
    // follows.
    SPISOK->AfterScroll = [this](TDataSet*) {
        if (!locating_)
            ShowingErrors(this, [this] { enterpriseChanged(); })();
    };
    SpisokSource = new TDataSource(SPISOK);
    NAREG = CreateDataSet();
    NAREG->Name = QStringLiteral("NAREG");
    // STARTING is a prefix match: with REG 12, rows 12 and 12005 both pass. VehicleRegionName()
    // therefore compares the code again.
    NAREG->SelectSQL().SetText(QStringLiteral("SELECT * FROM GETREGLA(:KODP)   WHERE REG STARTING :REG"));

    // The navigation on the left: the region tree over the enterprise list and its two steps.
    auto* navigation = new QWidget(DocPanel);
    navigation->setObjectName(QStringLiteral("NavigationPanel"));
    navigation->setFixedWidth(280);
    auto* navigationLayout = new QVBoxLayout(navigation);
    navigationLayout->setContentsMargins(0, 0, 0, 0);
    TrView = new QTreeWidget(navigation);
    TrView->setObjectName(QStringLiteral("TrView"));
    TrView->setHeaderHidden(true);
    auto* steps = new QToolBar(navigation);
    PodrAct = new QAction(QStringLiteral("Вниз"), this);
    PodrAct->setObjectName(QStringLiteral("PodrAct"));
    PodrAct->setToolTip(QStringLiteral("Подразделения"));
    UpPredprAct = new QAction(QStringLiteral("Вверх"), this);
    UpPredprAct->setObjectName(QStringLiteral("UpPredprAct"));
    UpPredprAct->setToolTip(QStringLiteral("Вышестоящее предприятие"));
    steps->addAction(PodrAct);
    steps->addAction(UpPredprAct);
    SpisokGrid = new TKVGrid(navigation);
    SpisokGrid->setObjectName(QStringLiteral("SpisokGrid"));
    SpisokGrid->ReadOnly = true;
    SpisokGrid->SetShowGlyphs(false);
    SpisokGrid->SetDataSource(SpisokSource);
    SetGridColumns(SpisokGrid, {{"INN", "ИНН", "", 80}, {"KODP", "Код ОКАПО", "", 70}, {"NAME", "Наименование ", "", 200}});
    navigationLayout->addWidget(TrView, 1);
    navigationLayout->addWidget(steps);
    navigationLayout->addWidget(SpisokGrid, 2);
    connect(PodrAct, &QAction::triggered, this, ShowingErrors(this, [this] { GoDown(); }));
    connect(UpPredprAct, &QAction::triggered, this, ShowingErrors(this, [this] { GoUp(); }));
    // The double click goes through the action, so it obeys the same enabled state as the button.
    SpisokGrid->OnDblClick = [this](QObject*) {
        if (PodrAct->isEnabled())
            PodrAct->trigger();
    };
    connect(TrView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        ShowingErrors(this, [this, item] { ChooseRegion(item->data(0, Qt::UserRole).toString()); })();
    });

    // The vehicle part of the card goes to the right of the navigation.
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    auto* body = new QWidget(DocPanel);
    body->setObjectName(QStringLiteral("BodyPanel"));
    auto* bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    auto* vehicles = new QWidget(body);
    auto* vehicleLayout = new QVBoxLayout(vehicles);
    vehicleLayout->setContentsMargins(0, 0, 0, 0);
    const int first = layout->indexOf(PageControl1);
    layout->insertWidget(first, body, 1);
    // Inserting body at first pushed PageControl1 to first + 1. Each removal pulls the next widget
    // into that same index, so the index stays fixed while the loop empties the layout. It stops
    // at Panel2, the status bar or an item that is no widget, which keep their place below the
    // body.
    while (layout->count() > first + 1) {
        QWidget* moved = layout->itemAt(first + 1)->widget();
        if (!moved || moved == Panel2 || moved == static_cast<QWidget*>(StatusBar))
            break;
        layout->removeWidget(moved);
        // Adding to the new layout also reparents the widget. The two grids get the stretch, the
        // other parts keep their own height.
        vehicleLayout->addWidget(moved, moved == DBGrid || moved == ZVGrid ? 1 : 0);
    }
    bodyLayout->addWidget(navigation);
    bodyLayout->addWidget(vehicles, 1);

    ToolBar2->addWidget(PrintButton);
    FileItem->clear();
    FileItem->addMenu(PrintMenu);
    DBNavigator->setVisible(false);
    NameTopEdit->setReadOnly(true);
    CopyAct->setVisible(false);

    // The step actions depend on the row, its CHILD value and the stack of parents; polling spares
    // each place that changes one of these from updating them.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &TB401NGF::UpdateNavigation);
    idle->start(200);

    // A region code longer than two characters hides the tree unless VillageLevel is set. The tree
    // is filled all the same.
    if (CurRegion.size() > 2 && !VillageLevel)
        TrView->hide();
    fillRegionTree();
    requery();
    SetKind(1);
    // requery() keeps AfterScroll silent, so the first enterprise has to be announced here.
    enterpriseChanged();
    showMaximized();
    SpisokGrid->setFocus();
    ApplyReadOnlyMode(kvDataSet);
}

TB401NGF::~TB401NGF()
{
    // The grid is a child widget and outlives this destructor's body, so it must let go of the
    // source before the source is deleted.
    SpisokGrid->SetDataSource(nullptr);
    delete SpisokSource;
}

QString TB401NGF::ChosenEnterprise() const
{
    return SPISOK->Active() && SPISOK->RecordCount() > 0 ? SPISOK->FieldByName(QStringLiteral("KODP"))->AsString() : QString();
}

QString TB401NGF::VehicleRegion() const
{
    return CurRegion;
}

// Gives a name only if the row NAREG stands on is exactly the current region. With region 12 and a
// row for 12005 the result is empty, as it is when NAREG is closed or has no rows.
QString TB401NGF::VehicleRegionName() const
{
    if (!NAREG->Active() || NAREG->RecordCount() == 0)
        return QString();
    return NAREG->FieldByName(QStringLiteral("REG"))->AsString() == CurRegion ? NAREG->FieldByName(QStringLiteral("NAME"))->AsString()
                                                                                 : QString();
}

// The tree has two levels, the module's region and the regions below it, each node carrying its
// code in UserRole for ChooseRegion(). It is filled once, by the constructor, so its root keeps
// the starting region and remains the way back after a lower one was clicked.
void TB401NGF::fillRegionTree()
{
    TrView->clear();
    if (!DM)
        return;
    auto* root = new QTreeWidgetItem(TrView, {CurRegion.isEmpty() ? QStringLiteral("Все регионы")
                                                                   : DM->GetSQL(QStringLiteral("select NAME from FULLNAMEREG(:REG)"), {CurRegion})});
    root->setData(0, Qt::UserRole, CurRegion);
    // The regions below the module's that hold enterprises of the holding.
    const QStringList regions = DM->GetMSQL(QStringLiteral("select distinct NGDU from SPISOKKR where KODP starting with :KODP "
                                                           "and NGDU starting with :REG and NGDU <> :REG order by 1"),
                                            {QStringLiteral("\n"), QString()}, {top_, CurRegion})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& region : regions) {
        auto* node = new QTreeWidgetItem(root, {DM->GetSQL(QStringLiteral("select NAME from KLREG where KOD = :KOD"), {region})});
        node->setData(0, Qt::UserRole, region);
    }
    root->setExpanded(true);
}

// The query is closed before its parameters change, and ngdu_, level_ and CurRegion must be set
// before the call.
void TB401NGF::requery()
{
    SPISOK->Close();
    SPISOK->Params().ParamByName(QStringLiteral("NGDU")).SetAsString(ngdu_);
    SPISOK->Params().ParamByName(QStringLiteral("REGION")).SetAsString(CurRegion);
    SPISOK->Params().ParamByName(QStringLiteral("J")).SetAsInteger(level_);
    locating_ = true;
    SPISOK->Open();
    SPISOK->FetchAll();
    locating_ = false;
}

// Remembers the way back in two stacks. Example with holding A: down on A stores return A and no
// parent, and lists what is below A; down on its enterprise B stores return B and parent A, and
// lists what is below B. Without a row, or with CHILD at zero or less, nothing happens.
void TB401NGF::GoDown()
{
    const QString chosen = ChosenEnterprise();
    if (chosen.isEmpty() || SPISOK->FieldByName(QStringLiteral("CHILD"))->AsInteger() <= 0)
        return;
    returns_.push(chosen);
    if (chosen != top_)
        parents_.push(ngdu_);
    ngdu_ = chosen;
    level_ = 0;
    requery();
    enterpriseChanged();
}

// Undoes GoDown(). From below B the parent A is popped, the list below A returns and the cursor
// goes to B. The next step finds no parent but a row other than A, so level 1 shows the holding
// itself. There, with A chosen, the method returns.
void TB401NGF::GoUp()
{
    if (!parents_.isEmpty()) {
        ngdu_ = parents_.pop();
        level_ = 0;
    } else if (ChosenEnterprise() != top_) {
        ngdu_ = top_;
        level_ = 1;
    } else {
        return;
    }
    requery();
    if (!returns_.isEmpty()) {
        locating_ = true;
        // If the row is no longer listed, enterpriseChanged() simply takes the row the cursor is
        // on.
        SPISOK->Locate(QStringLiteral("KODP"), returns_.pop(), {});
        locating_ = false;
    }
    enterpriseChanged();
}

void TB401NGF::ChooseRegion(const QString& region)
{
    // The region comes first, because requery() and enterpriseChanged() both bind CurRegion.
    SetCurrentRegion(region);
    ngdu_ = top_;
    requery();
    enterpriseChanged();
}

// The boxes are cleared first so that nothing of the previous enterprise stays in them. NAREG is
// reopened before the vehicles, since VehicleRegionName() reads it.
void TB401NGF::enterpriseChanged()
{
    for (QLineEdit* box : {TipunEdit, NameTopEdit, TipdEdit, GroupEdit})
        box->clear();
    NAREG->Close();
    NAREG->Params().ParamByName(QStringLiteral("KODP")).SetAsString(ChosenEnterprise());
    NAREG->Params().ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
    NAREG->Open();
    // A form not yet shown, with its vehicles closed, does not load them here.
    if (kvDataSet->Active() || isVisible())
        ReopenVehicles();
}

// Down needs the same CHILD test as GoDown(). Up needs a remembered parent or a row other than the
// holding, so an empty list with no parent left disables both.
void TB401NGF::UpdateNavigation()
{
    const bool hasRow = SPISOK->Active() && SPISOK->RecordCount() > 0;
    PodrAct->setEnabled(hasRow && SPISOK->FieldByName(QStringLiteral("CHILD"))->AsInteger() > 0);
    UpPredprAct->setEnabled(!parents_.isEmpty() || (hasRow && ChosenEnterprise() != top_));
}
