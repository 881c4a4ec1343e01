/*
 * Supplies the parts that scenario windows share: the scenario list, its variants, the object tree
 * and the links between tree and map scheme. Deleting and copying a scenario both finish in
 * LocateScenario, which repositions the list. While a list is reopened or moved its AfterScroll is
 * detached, then attached again and the window's callback called once by hand, so the window
 * reloads once per operation. Tree helpers find nodes by object ID and expect TFireObjNode items.
 */
#include "modules/brigades/ui/PlanWindowParts.h"

#include "modules/brigades/core/PlanKinds.h"
#include "modules/brigades/core/PlanTreeRules.h"
#include "modules/brigades/core/ScenarioStore.h"
#include "modules/brigades/ui/AskDeletion.h"
#include "modules/brigades/ui/FireObjNode.h"

#include "shared/data/MDM.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/KVGrid.h"
#include "shared/maps/MapLayer.h"
#include "shared/maps/ui/NMapUnit.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"

#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItemIterator>

namespace brigadeplan {

TDataSource* SetUpScenarioList(TkvIBDataSet* list, TKVGrid* grid)
{
    list->Name = QStringLiteral("CalcList");
    list->SetTablename(QStringLiteral("FIRE_DEPO_CALCLIST"));
    list->AutoGen = true;
    list->CanInsert = false;
    list->ForcedRefresh = true;
    // Each post is committed at once, while the retaining commit keeps the transaction context
    // open.
    list->AfterPost = [](TDataSet*) { mdm::DM->MainTR.CommitRetaining(); };
    auto* source = new TDataSource(list);
    grid->SetDataSource(source);
    AddGridColumn(grid, QStringLiteral("NUM"), QStringLiteral("Сценарий"));
    AddGridColumn(grid, QStringLiteral("AUTOR"), QStringLiteral("Разработчик"));
    AddGridColumn(grid, QStringLiteral("REM"), QStringLiteral("Описание"));
    return source;
}

// Returns true only after the delete has been executed, false for an empty ID or a declined
// question. The question takes its number from the list's current row while the delete uses the
// given ID, so the list must stand on that scenario.
bool DeleteAskedScenario(QWidget* parent, TkvIBDataSet* list, const QString& scenario,
                         const std::function<void()>& scrolled)
{
    if (scenario.isEmpty())
        return false;
    const QString num = list->FieldByName(QStringLiteral("NUM"))->AsString();
    if (!AskDeletion(parent, QStringLiteral("Вы уверены в удалении сценария \"%1\" ?").arg(num)))
        return false;
    list->AfterScroll = nullptr;
    mdm::DM->ExecSQL(QStringLiteral("delete from FIRE_DEPO_CALCLIST where ID = ?"), {scenario});
    // The empty ID skips the search, so the list stays on the row that Open made current.
    LocateScenario(list, QString(), true, scrolled);
    return true;
}

void CopyScenarioWaiting(TkvIBDataSet* list, const QString& scenario, int variant,
                         const std::function<void()>& scrolled)
{
    if (scenario.isEmpty())
        return;
    const int wait = ShowWaitWindow(QStringLiteral("Копирование объекта..."));
    const QString id = CopyScenario(*mdm::DM, scenario, variant);
    LocateScenario(list, id, true, scrolled);
    // Closed last, so the wait window also covers the loading that the callback does for the copy.
    FreeWaitWindow(wait);
}

// Moves to the given scenario and reports it once. If the ID is empty or not found, a list that
// was not reopened goes to its first row, and a reopened one stays where Open left it. The
// callback runs in every case, even for an empty list, so it must cope with having no current row.
void LocateScenario(TkvIBDataSet* list, const QString& id, bool reopen, const std::function<void()>& scrolled)
{
    list->AfterScroll = nullptr;
    if (reopen) {
        list->Close();
        list->Open();
    }
    if (id.isEmpty() || !list->Locate(QStringLiteral("ID"), id, {})) {
        if (!reopen)
            list->First();
    }
    // Attached only after the positioning, otherwise Open and Locate could fire it too. The lambda
    // keeps its own copy of the callback, which outlives the caller's argument.
    list->AfterScroll = [scrolled](TDataSet*) { scrolled(); };
    scrolled();
}

void OpenScenarioVariants(TkvIBDataSet* variants, const QString& scenario, const std::function<void()>& scrolled)
{
    variants->Close();
    variants->SelectSQL().SetText(QStringLiteral("select * from FIRE_DEPO_CALC_VAR where CALCID = :CALCID order by VARIANT"));
    // The parameter belongs to the query text, so it is set after the text and before opening.
    variants->Params().ParamByName(QStringLiteral("CALCID")).SetAsString(scenario);
    variants->AfterScroll = nullptr;
    variants->Open();
    // A scenario without variants gets one here, and the query is reopened to see the new row.
    if (variants->IsEmpty()) {
        const int variant = InsertVariant(*mdm::DM, scenario);
        variants->Close();
        variants->Open();
        variants->Locate(QStringLiteral("VARIANT"), variant, {});
    }
    variants->AfterScroll = [scrolled](TDataSet*) { scrolled(); };
    scrolled();
}

// Gives "0" when the dataset is closed, has no rows or holds a null VARIANT, so callers always get
// a number-like text.
QString CurrentVariantOf(TkvIBDataSet* variants)
{
    return variants->Active() && !variants->IsEmpty() && !variants->FieldByName(QStringLiteral("VARIANT"))->IsNull()
               ? variants->FieldByName(QStringLiteral("VARIANT"))->AsString()
               : QStringLiteral("0");
}

// An invalid colour, returned for other kinds, a null scheme or an object without a layer, tells
// the name delegate to keep the tree's own colour.
QColor ZoneLayerColor(const TMapForm* scheme, const TFireObj& obj)
{
    if (obj.Kind != BuildingZoneKind || !scheme)
        return {};
    const tMapLayer* layer = scheme->FindLayer(obj.ID, false);
    return layer ? layer->Params.MainColor : QColor();
}

void KeepSelectionVisible(QTreeWidget* tree)
{
    QPalette colors = tree->palette();
    // Only the Inactive group changes: when the window is not active, the selected row stays
    // visible as light gray with ordinary text.
    colors.setColor(QPalette::Inactive, QPalette::Highlight, QColor(Qt::lightGray));
    colors.setColor(QPalette::Inactive, QPalette::HighlightedText, colors.color(QPalette::Active, QPalette::WindowText));
    tree->setPalette(colors);
}

TFireObjNode* FindFireObjNode(const QTreeWidget* tree, const QString& id)
{
    // The iterator needs a non-const tree, hence the cast; the walk changes nothing and stops at
    // the first match.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
        if (static_cast<TFireObjNode*>(*it)->Obj.ID == id)
            return static_cast<TFireObjNode*>(*it);
    return nullptr;
}

// The lock is above zero exactly while a whole-tree fold runs, so handlers that check it can tell
// this from a single node's fold. The actions hold it by reference, so it must live as long as
// they do.
void AddTreeFoldActions(QToolBar* bar, QTreeWidget* tree, int& lock)
{
    bar->addAction(QStringLiteral("+"), tree, [tree, &lock] {
        ++lock;
        tree->expandAll();
        --lock;
    })->setToolTip(QStringLiteral("Развернуть дерево"));
    bar->addAction(QStringLiteral("−"), tree, [tree, &lock] {
        ++lock;
        tree->collapseAll();
        --lock;
    })->setToolTip(QStringLiteral("Свернуть дерево"));
}

void FollowScheme(TMapForm* scheme, QTreeWidget* tree, const std::function<int()>& variant)
{
    scheme->OnObjectPick = [scheme, tree](const QString& ids) {
        // The IDs come separated by newlines and only the first is followed: "12\n15" selects
        // object 12. An ID with no node leaves the tree as it is.
        if (TFireObjNode* node = FindFireObjNode(tree, ids.section(QLatin1Char('\n'), 0, 0))) {
            tree->setCurrentItem(node);
            node->setExpanded(true);
            scheme->ScrollToObject(node->Obj.ID);
        }
    };
    scheme->OnEditDone = [tree, variant](const QString&) {
        auto* node = static_cast<TFireObjNode*>(tree->currentItem());
        if (!node)
            return;
        // Name and point count are reread because the node's text is built from both. The variant
        // is asked for at this moment, so a later switch of variant is respected.
        node->Obj.Name = mdm::DM->GetSQL(QStringLiteral("select NAME from OBJSTR where ID = ?"), {node->Obj.ID});
        node->Obj.PointCount = mdm::DM->GetIntSQL(QStringLiteral("select count(*) from OBJKOOR where ID = ?"), 0, {node->Obj.ID});
        node->setText(0, PlanNodeText(node->Obj.Name, node->Obj.Kind, node->Obj.PointCount,
                                      !IsExistingDepot(*mdm::DM, node->Obj.ID, variant())));
    };
}

QToolButton* AddBrigadeHelpButton(QToolBar* bar, QObject* owner, const QString& instructionTopic, const QString& normTopic)
{
    QToolButton* help = AddBarButton(bar, "HelpButton", QStringLiteral("Помощь"));
    // Given the button as parent because setMenu does not take ownership.
    auto* menu = new QMenu(help);
    menu->addAction(QStringLiteral("Инструкция пользователя"), owner,
                    [instructionTopic] { ShowHelp(QStringLiteral("Brigadeplan.chm"), instructionTopic); });
    menu->addAction(QStringLiteral("Нормативная документация"), owner,
                    [normTopic] { ShowHelp(QStringLiteral("Brigadeplan_Norm.chm"), normTopic); });
    help->setMenu(menu);
    // A click opens the menu directly, as the button has no action of its own.
    help->setPopupMode(QToolButton::InstantPopup);
    return help;
}

}   // namespace brigadeplan
