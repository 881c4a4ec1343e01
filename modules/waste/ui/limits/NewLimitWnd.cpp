/*
 * Extends the base limit card with a grid of limits and adapts the inherited heading, tool bar and
 * commands to it. LimitId and ObjectId, fixed at construction, decide what the card covers, and
 * the methods ask limitsListed and groupLimit or test LimitId to tell the cases apart. The
 * overridden commands look at the active grid, handle the cases this card adds and pass the rest
 * to TLimitWnd. The current row of Limit is shared state: the heading, the enterprise of the
 * wastes and the enabled actions follow it.
 */
#include "modules/waste/ui/limits/NewLimitWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/limits/LimitRows.h"
#include "modules/waste/core/limits/NewLimitRows.h"
#include "modules/waste/core/limits/SummaryLimitRows.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/limits/StoreSelectorWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/DateTime.h"
#include "platform/text/Encoding.h"
#include "platform/ui/DBGridColumns.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QToolBar>
#include <QVBoxLayout>

namespace waste {

// The window is built here and not in the base constructor, where virtual calls would still reach
// the base's versions and ObjectId would not yet be set. The order matters: buildCard puts its
// grid and actions into the body and tool bar that BuildWindow must have made, and UpdateData
// comes when the controls it refreshes exist.
TNewLimitWnd::TNewLimitWnd(const QString& limitId, const QString& objectId)
    : TLimitWnd(limitId, TDeferredBuild{}), ObjectId(objectId)
{
    setObjectName(QStringLiteral("NewLimitWnd"));
    addCalculatedFields();
    BuildWindow();
    buildCard();
    UpdateData();
}

// The data sets belong to the base class and outlive this body. Their handlers are removed here,
// because a later event would otherwise call into a part of the object that is already destroyed.
TNewLimitWnd::~TNewLimitWnd()
{
    LimitGrid->SetDataSource(nullptr);
    for (TDataSet* set : {static_cast<TDataSet*>(Wastes), static_cast<TDataSet*>(Own), static_cast<TDataSet*>(Others)})
        set->OnCalcFields = nullptr;
    Own->AfterScroll = nullptr;
    ChosenObjects.reset();
}

// False in one case, a LimitId without an ObjectId: the card then shows a single limit and its
// grid stays hidden. An empty LimitId gives a list with or without an object.
bool TNewLimitWnd::limitsListed() const
{
    return LimitId.isEmpty() || !ObjectId.isEmpty();
}

bool TNewLimitWnd::groupLimit() const
{
    return ObjectId == GroupLimitObject;
}

TNamedSql TNewLimitWnd::LimitsSelect() const
{
    return NewLimitCardSelect({LimitId, ObjectId, WS.Kodp, WS.Region});
}

QString TNewLimitWnd::WasteEnterprise() const
{
    // the limits of a list or a group may be of other enterprises
    const QString holder = limitsListed() ? limitText("KODP") : QString();
    // A single limit, or a row without KODP, falls back to the enterprise in WS.
    return holder.isEmpty() ? WS.Kodp : holder;
}

void TNewLimitWnd::buildCard()
{
    LimitGrid = NewWatchedGrid(DocPanel, "LimitGrid", this);
    LimitGrid->ReadOnly = true;
    const bool members = !LimitId.isEmpty();
    AddGridColumns(LimitGrid, {{"LIMN", "Номер", "Регистрационный номер лимита", 110},
                               {"LIMD1", "Действует с", "Дата начала действия лимита", 85},
                               {"LIMD2", "Действует по", "Дата окончания действия лимита", 85},
                               {"LIMD3", "Дата выдачи", "Дата выдачи лимита", 85}});
    if (members)
        AddGridColumns(LimitGrid, {{"NAIP", "Природопользователь", "Природопользователь", 300}});
    else
        AddGridColumns(LimitGrid, {{"NOTE", "Примечание", "Примечание", 300}});
    LimitGrid->SetDataSource(LimitSource);
    LimitGrid->setVisible(limitsListed());
    // an edit of the limit's heading is kept once the user moves on from its row
    LimitGrid->OnExit = [this](QObject*) {
        // ShowingErrors returns a callable, hence the extra parentheses that run it at once. Post
        // is limited to the two editing states, as there is nothing to store in the others.
        ShowingErrors(this, [this] {
            if (Limit->State() == dsEdit || Limit->State() == dsInsert)
                Limit->Post();
        })();
    };
    // a limit issued for one object in blue, a group's master with its sign
    LimitGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColour, QColor&, bool) {
        if (HasRows(Limit) && !Limit->FieldByName(QStringLiteral("IDPOL"))->IsNull())
            fontColour = Qt::blue;
    };
    LimitGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol == 0 && HasRows(Limit) && Limit->FieldByName(QStringLiteral("GROUP_CNT"))->AsInteger() != 0)
            painter.drawText(rect.adjusted(0, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Σ"));
    };
    Body->insertWidget(1, LimitGrid);

    MarkAct = AddWindowAction(this, QStringLiteral("Отметить"), "MarkAct", QKeySequence(), [this] { ToggleMark(); });
    WasteGrid->OnDblClick = [this](QObject*) { ShowingErrors(this, [this] { ToggleMark(); })(); };
    WasteGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColour, QColor&, bool) {
        if (HasRows(Wastes) && MarkedWastes.contains(Wastes->FieldByName(QStringLiteral("ID"))->AsString()))
            fontColour = Qt::red;
    };
    AnalysisAct = AddWindowAction(this, QStringLiteral("Анализ"), "AnalysisAct", QKeySequence(), [this] {
        TDataSet* rows = ActiveGrid() == OwnGrid ? static_cast<TDataSet*>(Own) : static_cast<TDataSet*>(Others);
        if (!Siblings.DumpShow)
            return;
        // With AppType 1, TaskValue "5" and object "17" this gives "51112;1;5;17". The last two
        // values go into one arg call, so a percent mark followed by a digit inside the first is
        // not taken for a placeholder.
        const QString task = QStringLiteral("51112;%1;%2;%3").arg(WS.AppType).arg(WS.TaskValue, CurrentText(rows, "ID_POLIG"));
        const QByteArray year = QByteArray::number(DateToQt(Limit->FieldByName(QStringLiteral("LIMD1"))->AsDateTime()).year());
        Siblings.DumpShow(ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(), ToWin1251(WS.DbPath).constData(), "",
                          year.constData(), ToWin1251(WS.Region).constData(), ToWin1251(task).constData());
    });
    AnalysisAct->setToolTip(QStringLiteral("Анализ наполняемости полигонов"));
    ToolBar->insertAction(FindAct, MarkAct);
    ToolBar->insertAction(FindAct, AnalysisAct);

    // the first card's own ways of placing are not offered here
    for (QAction* hidden : {StoreAllAct, PoligAct})
        hidden->setVisible(false);
    // The window is not on screen yet, so isVisible would give false; isVisibleTo tells whether
    // the grid will show once the window does.
    LegendAct->setVisible(LimitGrid->isVisibleTo(this));
    CloseAct->setText(LimitId.isEmpty() ? QStringLiteral("Выход") : QStringLiteral("Назад"));
    buildHeading();
    buildPlacementMenus();
    buildDocumentMenus();
    buildLayoutRules();
}

void TNewLimitWnd::buildHeading()
{
    // the first card's row of number and dates gives way to this card's: a list of limits shows
    // only the start of the current one
    QWidget* box = OrganizationEdit->parentWidget();
    auto* heading = qobject_cast<QGridLayout*>(box->layout());
    // Deleting a widget also takes its item out of the layout, which frees row 1 for the new
    // fields. A cell without a widget yields null, and deleting that does nothing.
    for (int column = heading->columnCount() - 1; column >= 0; --column)
        if (QLayoutItem* cell = heading->itemAtPosition(1, column))
            delete cell->widget();
    struct THeadingField
    {
        const char* Label;
        const char* Field;
        bool InList;
    };
    // Advances only for fields that are shown, so a skipped one leaves no gap: the list puts its
    // single label and editor in columns 0 and 1, the other cards fill 0 to 7.
    int column = 0;
    for (const THeadingField& field : {THeadingField{"Регистрационный номер:", "LIMN", false}, THeadingField{"Дата выдачи:", "LIMD3", false},
                                       THeadingField{"Действует с:", "LIMD1", true}, THeadingField{"Действует по:", "LIMD2", false}}) {
        if (LimitId.isEmpty() && !field.InList)
            continue;
        heading->addWidget(new QLabel(QString::fromUtf8(field.Label), box), 1, column++);
        heading->addWidget(NewFieldEdit(box, LimitSource, field.Field, WS.ReadOnly), 1, column++);
    }
}

void TNewLimitWnd::UpdateData()
{
    TLimitWnd::UpdateData();
    // a group opens on its master
    if (!LimitId.isEmpty())
        Limit->Locate(QStringLiteral("ID"), LimitId, {});
    if (!ObjectId.isEmpty() && !groupLimit()) {
        const QString object = DM->GetSqlValue(QStringLiteral("select NAME from POLIGONS where ID = ?"), QVariantList{ObjectId});
        if (!object.isEmpty())
            OrganizationEdit->setText(OrganizationEdit->text() + QStringLiteral(", ") + object);
    }
    // Both come after the Locate above, since the actions depend on the limit that is current.
    ApplyUnitView();
    UpdateActions();
}

void TNewLimitWnd::AddNewLimit()
{
    if (WS.ReadOnly || !LimitId.isEmpty())
        return;
    FinishEditing();
    // GroupLimitObject is a marker and not the identifier of a disposal object, so it is not
    // passed on as one.
    const QString id = CreateLimit(WS.Kodp, WS.Region, QDate::currentDate(), groupLimit() ? QString() : ObjectId);
    // The new row is written outside the Limit data set, so it is committed and the set read again
    // before Locate can find it. CommitRetaining keeps the transaction's context open for the
    // other sets.
    DM->MainTR.CommitRetaining();
    Limit->ReQuery();
    Limit->Locate(QStringLiteral("ID"), id, {});
    ResizeAll();
}

void TNewLimitWnd::ToggleMark()
{
    const QString id = wasteText("ID");
    if (id.isEmpty())
        return;
    // removeOne reports whether the identifier was there, so an identifier stands in the list at
    // most once. The marks live in memory and not in the data set, hence the explicit repaint.
    if (!MarkedWastes.removeOne(id))
        MarkedWastes.append(id);
    WasteGrid->viewport()->update();
    UpdateActions();
}

void TNewLimitWnd::AddRow()
{
    FinishEditing();
    TKVGrid* grid = ActiveGrid();
    if (grid == LimitGrid)
        AddNewLimit();
    else if (grid == OthersGrid)
        OthersAddMenu->popup(PointUnder(ToolBar->widgetForAction(AddAct)));
    else if (grid == OwnGrid)
        OwnAddMenu->popup(PointUnder(ToolBar->widgetForAction(AddAct)));
    else
        TLimitWnd::AddRow();
}

void TNewLimitWnd::SelectRow()
{
    FinishEditing();
    if (ActiveGrid() == OthersGrid)
        OthersSelectMenu->popup(PointUnder(ToolBar->widgetForAction(SelectAct)));
    else
        TLimitWnd::SelectRow();
}

// In a group, deletion cuts the link between the master in LimitId and the current member, and the
// limit itself stays; this bypasses the Limit set, which is therefore read again. Elsewhere the
// limit is deleted through the set, and the journal entry is written first because its number,
// date and identifier come from the row about to go.
void TNewLimitWnd::DeleteCurrent()
{
    if (WS.ReadOnly || ActiveGrid() != LimitGrid) {
        TLimitWnd::DeleteCurrent();
        return;
    }
    if (!HasRows(Limit))
        return;
    FinishEditing();
    const QString limn = limitText("LIMN");
    if (groupLimit()) {
        if (Ask(QStringLiteral("Удалить лимит № ") + limn + QStringLiteral(" из группового лимита?\r\n") +
                QStringLiteral("Внимание: из  общего списка лимит при этом не удаляется.")) != QMessageBox::Yes)
            return;
        RemoveGroupMember(LimitId, CurrentLimitId());
        DM->MainTR.CommitRetaining();
        Limit->ReQuery();
        return;
    }
    if (Ask(QStringLiteral("Удалить лимит № ") + limn + QStringLiteral("?")) != QMessageBox::Yes)
        return;
    journal(QStringLiteral("Удален лимит на размещение отходов ") + limn + QStringLiteral(" от ") + limitText("LIMD1"),
            QStringLiteral("WASTE_PMAIN"), CurrentLimitId(), 1);
    Limit->Delete();
}

void TNewLimitWnd::UpdateActions()
{
    TLimitWnd::UpdateActions();
    // Both stay null until buildCard, so a call that comes while the base is still building the
    // window stops here.
    if (!LimitGrid || !MarkAct)
        return;
    const bool editable = !WS.ReadOnly;
    TKVGrid* grid = ActiveGrid();
    if (grid == LimitGrid) {
        AddAct->setEnabled(editable && LimitId.isEmpty());
        SelectAct->setEnabled(false);
        DelAct->setEnabled(editable && HasRows(Limit));
    }
    const bool marked = MarkedWastes.contains(wasteText("ID"));
    MarkAct->setText(marked ? QStringLiteral("Очистить") : QStringLiteral("Отметить"));
    MarkAct->setEnabled(grid == WasteGrid && HasRows(Wastes));
    TDataSet* placement = grid == OwnGrid ? static_cast<TDataSet*>(Own) : grid == OthersGrid ? static_cast<TDataSet*>(Others) : nullptr;
    AnalysisAct->setEnabled(placement && !CurrentText(placement, "ID_POLIG").isEmpty() && Siblings.DumpShow);
    FillProjectItem->setEnabled(editable && HasRows(Limit));
    SumFillAct->setEnabled(editable && HasRows(Limit) && Limit->FieldByName(QStringLiteral("GROUP_CNT"))->AsInteger() != 0);
    FillProjectAct->setEnabled(editable && HasRows(Limit));
    for (QAction* summary : {PrintSummaryAct, PrintSummaryReceiptAct})
        summary->setEnabled(groupLimit());
    // The first item of each menu is the one that depends on the dumpsites; an item placed before
    // it would be switched in its stead.
    for (QMenu* menu : {OthersAddMenu, OthersSelectMenu, OwnAddMenu})
        menu->actions().value(0)->setEnabled(dumpsitesLoaded());
}

void TNewLimitWnd::keyPressEvent(QKeyEvent* event)
{
    // Enter on the main keys and on the keypad moves to the next field and does not reach the base
    // class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    TLimitWnd::keyPressEvent(event);
}

void TNewLimitWnd::closeEvent(QCloseEvent* event)
{
    TLimitWnd::closeEvent(event);
    MarkedWastes.clear();
    ChosenObjects.reset();
}

void ShowNewLimitWnd(const QString& limitId, const QString& objectId)
{
    ShowInventoryWindow(new TNewLimitWnd(limitId, objectId), true);
}

void RegisterNewLimitWindows()
{
    // Missing arguments become empty strings through value(), so a call without them opens the
    // list of the enterprise's limits.
    RegisterOpener(QStringLiteral("ShowNewLimitWnd"), [](const QVariantList& args) {
        ShowNewLimitWnd(args.value(0).toString(), args.value(1).toString());
        return QString();
    });
}

}   // namespace waste
