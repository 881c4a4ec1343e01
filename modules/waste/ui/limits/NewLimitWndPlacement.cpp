// The placement side of the second-generation limit card: the placement grids with the project's
// declared amounts and the objects' free room, and the ways of choosing objects.

#include "modules/waste/ui/limits/NewLimitWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/limits/CapacityPlacement.h"
#include "modules/waste/core/limits/CapacityRows.h"
#include "modules/waste/core/limits/LimitRules.h"
#include "modules/waste/core/limits/NewLimitAmounts.h"
#include "modules/waste/core/limits/NewLimitRows.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WasteServices.h"
#include "modules/waste/ui/limits/StoreSelectorWnd.h"
#include "modules/waste/ui/registers/RegisterCommon.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/FieldClasses.h"
#include "platform/text/DateTime.h"
#include "platform/ui/DBGridColumns.h"

#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>

namespace waste {

namespace {

const QString AmountFormat = QStringLiteral("#0.000000");

void addAmountFields(TkvIBDataSet* set, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        set->AddField<TFloatField>(QString::fromLatin1(name), fkCalculated)->DisplayFormat = AmountFormat;
}

void setAmount(TDataSet* row, const char* field, double value)
{
    row->FieldByName(QString::fromLatin1(field))->SetAsFloat(value);
}

}   // namespace

void TNewLimitWnd::addCalculatedFields()
{
    addAmountFields(Wastes, {"SFACT", "KOLOTX", "KOLOTXT"});
    Wastes->OnCalcFields = [this](TDataSet* row) {
        const TDeclaredAmounts amounts = DeclaredAmounts(limitText("ID_LIMIT"), row->FieldByName(QStringLiteral("ID_WASTE"))->AsString(),
                                                         row->FieldByName(QStringLiteral("KEI"))->AsVariant());
        if (!amounts.Known)
            return;
        setAmount(row, "SFACT", amounts.Tonnes);
        if (!amounts.CubicMetres.isNull())
            setAmount(row, "KOLOTX", amounts.CubicMetres.toDouble());
        if (!amounts.Pieces.isNull())
            setAmount(row, "KOLOTXT", amounts.Pieces.toDouble());
    };
    Own->AddField<TStringField>(QStringLiteral("isEco"), fkCalculated)->Size = 15;
    Own->AfterScroll = [this](TDataSet*) { EcoLabel->setText(CurrentText(Own, "isEco")); };
    for (TkvIBDataSet* set : {Own, Others}) {
        addAmountFields(set, {"ZFACT", "ZKOLS", "FREET", "FREEM"});
        set->OnCalcFields = [this, own = set == Own](TDataSet* row) {
            const QString object = row->FieldByName(QStringLiteral("ID_POLIG"))->AsString();
            if (own) {
                const QString conformity = DM->GetSqlValue(QStringLiteral("select SPT from POLIGONS where ID = ?"), QVariantList{object}).trimmed();
                row->FieldByName(QStringLiteral("isEco"))->SetAsString(EcoConformityText(conformity.isEmpty() ? QVariant() : QVariant(conformity)));
            }
            const QString waste = wasteText("ID_WASTE");
            const TProjectPlacement declared =
                own ? ProjectOwnPlacement(limitText("ID_LIMIT"), waste, object)
                    : ProjectContractPlacement(limitText("ID_LIMIT"), waste, row->FieldByName(QStringLiteral("IDDOG"))->AsString());
            if (declared.Known) {
                setAmount(row, "ZFACT", declared.Tonnes);
                setAmount(row, "ZKOLS", declared.Quantity);
            }
            if (Wastes->IsEmpty())
                return;
            const TFreeRoom room = ObjectFreeRoom(WS.Region, object, Wastes->FieldByName(QStringLiteral("KL_OP"))->AsVariant(), wasteText("KTV"),
                                                  DateToQt(Limit->FieldByName(QStringLiteral("LIMD1"))->AsDateTime()).year());
            if (!room.Known)
                return;
            setAmount(row, "FREET", room.Tonnes);
            setAmount(row, "FREEM", room.CubicMetres);
        };
    }
}

void TNewLimitWnd::buildPlacementMenus()
{
    SetGridColumns(OthersGrid, {{"KOBR", "Код", "Код объекта размещения отхода", 40},
                                {"NKOBR", "Объект размещения", "Вид объекта размещения отхода", 100}});
    SetGridColumns(OwnGrid, {{"KOBRP", "Код", "Код объекта размещения отхода", 40},
                             {"POLIG_NAME", "Объект размещения", "Наименование объекта размещения отходов", 120}});
    for (TKVGrid* grid : {OthersGrid, OwnGrid})
        AddGridColumns(grid, {{"ZFACT", "Заявлено, т", "Заявлено в ПНООЛР, т", 85},
                              {"ZKOLS", "Заявлено", "Заявлено в ПНООЛР в единицах измерения отхода", 85},
                              {"FREET", "Свободно, т", "Свободно на объекте с учетом выданных лимитов, т", 85},
                              {"FREEM", "Свободно, м3", "Свободно на объекте с учетом выданных лимитов, м3", 85},
                              {"FACT", "Лимит, т", "Лимит на размещение отхода на объекте, т", 85},
                              {"KOLS", "Лимит", "Лимит на размещение отхода на объекте в единицах измерения отхода", 85}});
    // only the limits are typed
    for (TKVGrid* grid : {OthersGrid, OwnGrid})
        for (int i = 0; i < 6; ++i)
            grid->Column(i)->SetReadOnly(true);

    const auto menu = [this](const char* name, const std::function<void()>& direct, const std::function<void()>& byCapacity) {
        auto* created = new QMenu(this);
        created->setObjectName(QString::fromLatin1(name));
        created->addAction(QStringLiteral("без нормирования"), this, ShowingErrors(this, direct));
        created->addAction(QStringLiteral("с нормированием"), this, ShowingErrors(this, byCapacity));
        return created;
    };
    OthersAddMenu = menu("OthersAddMenu", [this] { SelectPoligon(false); }, [this] { SelectStorePlases(smOthersObjects); });
    OthersSelectMenu = menu("OthersSelectMenu", [this] { SelectPoligon(true); }, [this] { SelectStorePlases(smRepoint); });
    OwnAddMenu = menu("OwnAddMenu", [this] { GetPoligon(true); }, [this] { SelectStorePlases(smOwnObjects); });
}

void TNewLimitWnd::ApplyPlacementUnitView(const TLimitUnitView&)
{
    const TPlacementTitles titles =
        PlacementTitles(Wastes->Active() && !Wastes->IsEmpty() ? Wastes->FieldByName(QStringLiteral("KEI"))->AsVariant() : QVariant());
    for (TKVGrid* grid : {OthersGrid, OwnGrid}) {
        grid->Column(3)->SetTitle(titles.Declared);
        grid->Column(7)->SetTitle(titles.Limit);
    }
    // in tonnes a row of others keeps its figures in the unit's columns, an own row in the tonnes'
    for (const auto& [grid, first] : {std::pair{OthersGrid, 2}, std::pair{OwnGrid, 3}})
        for (const int column : {first, first + 4}) {
            grid->Column(column)->SetVisible(!titles.Tonnes);
            grid->Column(column)->SetWidth(titles.Tonnes ? 0 : 85);
        }
}

void TNewLimitWnd::SelectStorePlases(int mode)
{
    if (WS.ReadOnly || Wastes->IsEmpty() || UnitMissing())
        return;
    FinishEditing();
    WS.MainKodp.clear();
    const QString wastes = StoreSelectorWasteIds(MarkedWastes, wasteText("ID"));
    const QString object = mode == smRepoint ? CurrentText(Others, "ID_POLIG") : QString();
    const int result = ShowStoreSelectorWnd(wastes, object, CurrentLimitId(), mode);
    if (result != 0 && ChosenObjects && !ChosenObjects->isEmpty()) {
        const TPlacementPlan plan = PlanPlacement(result, mode, MarkedWastes, LimitWasteRowIds(CurrentLimitId()), wasteText("ID"));
        if (plan.Repoint)
            AddNewSuppliers(ChosenObjects->first(), true);
        else
            AddPlacementRows(CurrentLimitId(), plan, *ChosenObjects, WS.Year);
    }
    Others->ReQueryAndRelocate(QStringLiteral("ID"));
    Own->ReQueryAndRelocate(QStringLiteral("ID"));
    ResizeAll();
}

void TNewLimitWnd::SelectPoligon(bool edit)
{
    if (WS.ReadOnly || Wastes->IsEmpty() || UnitMissing())
        return;
    const QString object = PickDumpsites(QStringLiteral("POLIGONS"), 1, 1, QStringLiteral(";"), CurrentText(Others, "ID_POLIG"));
    if (object.isEmpty())
        return;
    AddNewSuppliers(object, edit);
    journal(QStringLiteral("Добавлен полигон ") + CurrentText(Others, "NAME") + QStringLiteral(" для отхода ") + wasteText("KTV") +
                QStringLiteral(" ") + wasteText("NKTV") + QStringLiteral(" для лимита ") + limitText("LIMN"),
            QStringLiteral("WASTE_SUPPLIERS"), CurrentText(Others, "ID"), 0);
}

void TNewLimitWnd::AddNewSuppliers(const QString& objectId, bool edit)
{
    if (objectId.isEmpty())
        return;
    InsertGuard = false;
    auto guard = qScopeGuard([this] { InsertGuard = true; });
    if (edit && !Others->IsEmpty())
        EditUnlessEditing(Others);
    else
        Others->Append();
    Others->FieldByName(QStringLiteral("ID_POLIG"))->SetAsString(objectId);
    for (const char* field : {"KOBR", "NAME"})
        Others->FieldByName(QString::fromLatin1(field))
            ->SetAsString(DM->GetSqlValue(QStringLiteral("select %1 from POLIGONS where ID = ?").arg(QLatin1String(field)), QVariantList{objectId}));
    Others->FieldByName(QStringLiteral("KODP_P"))
        ->SetAsString(DM->GetSqlValue(QStringLiteral("select KODP from POLIGONS where ID = ?"), QVariantList{objectId}));
    Others->Post();
}

}   // namespace waste
