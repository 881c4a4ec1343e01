// The shops and the consumer pages of the water-use window: the child counts that lock a shop or a
// group, the pages only the enterprise-level shop has, adding and deleting rows of each page, the
// equipment and baths taken from the inventory, the products with their product system, and the
// grey cells.

#include "modules/water/core/Baths.h"
#include "modules/water/core/WaterStructure.h"
#include "modules/water/core/WaterUseEnterprise.h"
#include "modules/water/ui/WPrM.h"
#include "modules/water/ui/PickerColumns.h"
#include "modules/water/ui/WPrS.h"
#include "modules/water/ui/WaterRecords.h"

#include "shared/data/MDM.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/KLUnit.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QDateEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace hydrouse {

namespace {


// An organisation reporting in form 2-TP discharges through no system of the enterprise.
bool ReportsIn2TP(TDataSet* organisation)
{
    return FieldText(organisation, "NAME2").trimmed().toUpper() == QStringLiteral("ДА");
}

bool IsDischargeField(const QString& name)
{
    return name == QLatin1String("ONAME") || name == QLatin1String("ONORM") || name == QLatin1String("OGNORM") ||
           name == QLatin1String("OFACT") || name == QLatin1String("OGFACT");
}

}   // namespace

void TFWPrM::refreshShopCounts()
{
    childCounts_.clear();
    if (KODP().isEmpty())
        return;
    for (const QVariantList& row :
         mdm::DM->QueryRows(QStringLiteral("select IDM, count(*) from WP_POTR where KODP = :KODP and YEAR_ = :YEAR_ and "
                                           "IDM is not null group by IDM"),
                            {KODP(), Year()}))
        childCounts_[row.value(0).toString()] = row.value(1).toInt();
}

int TFWPrM::ShopCaned()
{
    if (!HasRecords(cx))
        return 0;
    int caned = childCounts_.value(FieldText(cx, "ID"));
    const QString nz = FieldText(cx, "NZ");
    if (caned == 0 && (nz == QLatin1String("0") || nz == QLatin1String("0.00")) && cx->RecordCount() > 1)
        caned = cx->RecordCount() - 1;
    return caned;
}

void TFWPrM::cxAfterScroll()
{
    if (!HasRecords(cx))
        return;
    const bool locked = ShopCaned() > 0;
    KVGrid1->ReadOnly = locked;
    for (QToolButton* button : {ShopClassifier, ShopSupply, ShopDischarge})
        button->setEnabled(!locked);
    const bool enterprise = IsWholeEnterpriseCode(FieldText(cx, "NZ"));
    PageControl1->setTabVisible(WaterUseOrganisations, enterprise);
    PageControl1->setTabVisible(WaterUsePopulation, enterprise);
}

void TFWPrM::installPageRules()
{
    // the loss shares the database computes show with two decimals
    for (TkvIBDataSet* dataSet : QList<TkvIBDataSet*>{cx} + details_)
        dataSet->AfterOpen = [this](TDataSet* opened) {
            for (const char* name : {"FPOT", "NPOT", "PPOT"})
                if (TField* loss = opened->FindField(QLatin1String(name)))
                    loss->DisplayFormat = QStringLiteral("0.##");
            if (opened == vn)
                showBathTypes();
        };
    // a product shows its row of the finished products; its unit stands apart from the row's own
    // unit column
    const QList<std::pair<const char*, const char*>> productTexts{
        {"OKP", "OKP"}, {"GOST", "GOST"}, {"NAMEGOST", "NAMEGOST"}, {"NKEIPR", "NKEI"}, {"NKOB", "NKOB"}};
    pr->OnCalcFields = [productTexts](TDataSet* product) {
        const QString idi = FieldText(product, "IDI");
        const std::vector<QVariantList> found =
            idi.isEmpty() ? std::vector<QVariantList>{}
                          : mdm::DM->QueryRows(QStringLiteral("select OKP, GOST, NAMEGOST, NKEI, NKOB, PRMOSH from SPRPPR "
                                                              "where cast(ID as varchar(20)) = :ID"),
                                               {idi});
        const QVariantList row = found.empty() ? QVariantList{} : found.front();
        for (int i = 0; i < productTexts.size(); ++i)
            product->FieldByName(QLatin1String(productTexts[i].first))->SetAsString(row.value(i).toString());
        product->FieldByName(QStringLiteral("PRMOSH"))->SetAsVariant(row.value(5));
    };
    for (const auto& [name, size] : {std::pair{"OKP", 50}, {"GOST", 250}, {"NAMEGOST", 1000}, {"NKEIPR", 500}, {"NKOB", 200}})
        pr->AddField<TStringField>(QLatin1String(name), fkCalculated)->Size = size;
    pr->AddField<TFloatField>(QStringLiteral("PRMOSH"), fkCalculated);
    // the idle moments keep the buttons' state
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, [this] { ActionList1Update(); });
    idle->start(250);
    cx->AfterScroll = [this](TDataSet*) { cxAfterScroll(); };
    const QColor face = KVGrid1->palette().color(QPalette::Button);
    KVGrid1->OnGetCellParams = [this, face](QObject*, TField*, QFont&, QColor&, QColor& background, bool highlight) {
        if (!highlight && ShopCaned() > 0)
            background = face;
    };
    // a group with consumers is locked: read only, grey, neither picked nor deleted
    for (const auto& [tag, group] : {std::pair{1, gr}, {8, NNasg}}) {
        TKVGrid* grid = PrimaryGrids[tag];
        TkvIBDataSet* rows = group;
        const bool whole = tag == 1;
        // a group of other consumers locks whole, a population group only its name
        rows->AfterScroll = [grid, rows, whole](TDataSet*) {
            const bool locked = HasRecords(rows) && rows->FieldByName(QStringLiteral("CANED"))->AsInteger() > 0;
            if (whole)
                grid->ReadOnly = locked;
            else
                grid->Columns()[0]->SetReadOnly(locked);
        };
        const TConsumerPage& page = Pages[tag == 1 ? WaterUseConsumers : WaterUsePopulation];
        for (TKVGrid* shown : {grid, page.GroupNormGrid, page.GroupFactGrid})
            shown->OnGetCellParams = [rows, face](QObject*, TField*, QFont&, QColor&, QColor& background, bool highlight) {
                if (!highlight && rows->FieldByName(QStringLiteral("CANED"))->AsInteger() > 0)
                    background = face;
            };
    }
    DrOrg->BeforePost = [this](TDataSet*) {
        if (ReportsIn2TP(DrOrg))
            DrOrg->FieldByName(QStringLiteral("OID"))->Clear();
    };
    const auto greyDischarge = [this, face](QObject*, TField* field, QFont&, QColor&, QColor& background, bool) {
        if (field && IsDischargeField(field->FieldName.toUpper()) && ReportsIn2TP(DrOrg))
            background = face;
    };
    PrimaryGrids[10]->OnGetCellParams = greyDischarge;
    for (TKVGrid* grid : {Pages[WaterUseOrganisations].NormGrid, Pages[WaterUseOrganisations].FactGrid})
        grid->OnGetCellParams = greyDischarge;
    // the discharge of a reporting organisation is not typed here
    DrOrg->AfterScroll = [this](TDataSet*) {
        const bool reports = HasRecords(DrOrg) && ReportsIn2TP(DrOrg);
        for (TKVGrid* side : {Pages[WaterUseOrganisations].NormGrid, Pages[WaterUseOrganisations].FactGrid})
            for (int i = 0; i < side->Columns().Count(); ++i)
                if (IsDischargeField(side->Columns()[i]->FieldName().toUpper()))
                    side->Columns()[i]->SetReadOnly(reports);
    };
    TKVGrid* organisations = PrimaryGrids[10];
    organisations->OnMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        ShowingErrors(this, [this] { T10GridCellClick(); })();
    };
    organisations->OnExit = [this](QObject*) {
        if (JvDBDateEdit1 && !JvDBDateEdit1->hasFocus())
            JvDBDateEdit1->hide();
    };
    // a population consumer's actual figures are stored column by column
    Pages[WaterUsePopulation].FactGrid->OnColEnter = [this](QObject*) {
        if (NNRasp->State() == dsEdit || NNRasp->State() == dsInsert) {
            NNRasp->Post();
            NNRasp->Edit();
        }
    };
    // a post or delete changes the counts of the shops and groups above it
    for (TkvIBDataSet* dataSet : details_) {
        dataSet->AfterPost = [this](TDataSet* posted) { keepPositionAfterPost(posted); };
        dataSet->AfterDelete = [this](TDataSet* deleted) { keepPositionAfterPost(deleted); };
    }
}

void TFWPrM::keepPositionAfterPost(TDataSet* dataSet)
{
    refreshShopCounts();
    if (dataSet == pt)
        gr->ReQueryAndRelocate(QStringLiteral("ID"));
    else if (dataSet == NNRasp)
        NNasg->ReQueryAndRelocate(QStringLiteral("ID"));
    else if (auto* rows = dynamic_cast<TkvIBDataSet*>(dataSet); rows && HasRecords(rows))
        rows->ReQueryAndRelocate(QStringLiteral("ID"));
    cxAfterScroll();
}

void TFWPrM::ToolButton7Click()
{
    if (!HasRecords(cx) || KVGrid1->ReadOnly || IsWholeEnterpriseCode(FieldText(cx, "NZ")))
        return;
    ConfirmAndDelete(*cx);
    refreshShopCounts();
    cxAfterScroll();
}

TkvIBDataSet* TFWPrM::dataSetOfTag(int tag)
{
    switch (tag) {
    case 1: return gr;
    case 2: return pt;
    case 3: return ob;
    case 4: return vn;
    case 6: return pr;
    case 8: return NNasg;
    case 9: return NNRasp;
    case 10: return DrOrg;
    default: return nullptr;
    }
}

void TFWPrM::appendChild(TkvIBDataSet* dataSet, int tip, TDataSet* parent)
{
    dataSet->CanInsert = true;
    if (tip == 10)
        dataSet->Insert();
    else
        dataSet->Append();
    dataSet->FieldByName(QStringLiteral("ID"))->SetAsString(mdm::DM->NewId());
    dataSet->FieldByName(QStringLiteral("TIP"))->SetAsInteger(tip);
    dataSet->FieldByName(QStringLiteral("KODP"))->SetAsString(KODP());
    dataSet->FieldByName(QStringLiteral("REG"))->SetAsString(Reg());
    dataSet->FieldByName(QStringLiteral("IDM"))->SetAsString(FieldText(parent, "ID"));
    dataSet->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(Year());
    dataSet->FieldByName(QStringLiteral("NZ"))->SetAsString(FieldText(parent, "NZ"));
    dataSet->Post();
    dataSet->CanInsert = false;
}

void TFWPrM::actGrInputExecute(int tag)
{
    if (!HasRecords(cx))
        return;
    switch (tag) {
    case 1: appendChild(gr, 1, cx); break;
    case 2: if (HasRecords(gr)) appendChild(pt, 2, gr); break;
    case 3: AddEquipmentFromInventory(ob, 3); break;
    case 4: AddEquipmentFromInventory(vn, 4); break;
    case 6: AddProducts(); break;
    case 8: appendChild(NNasg, 8, cx); break;
    case 9: if (HasRecords(NNasg)) appendChild(NNRasp, 9, NNasg); break;
    case 10: appendChild(DrOrg, 10, cx); break;
    default: break;
    }
}

void TFWPrM::actGrDeleteExecute(int tag)
{
    TkvIBDataSet* rows = dataSetOfTag(tag);
    if (!rows || !HasRecords(rows))
        return;
    // a group with consumers stays
    if ((tag == 1 || tag == 8) && rows->FieldByName(QStringLiteral("CANED"))->AsInteger() > 0)
        return;
    ConfirmAndDelete(*rows);
}

void TFWPrM::AddEquipmentFromInventory(TkvIBDataSet* dataSet, int kind)
{
    const QString nz = FieldText(cx, "NZ");
    QStringList numbers;
    klunit::SelectProdrefCodes(KODP(), QStringLiteral("Sprinv"),
                               QStringLiteral("kodp=%1 and nz=%2").arg(SqlTextLiteral(KODP()), SqlTextLiteral(nz)),
                               QStringLiteral("nz=%1").arg(SqlTextLiteral(nz)), numbers);
    for (const QString& chosen : numbers) {
        const QString number = chosen.trimmed();
        // an inventory number is the enterprise's one consumer of its kind, whatever the year
        if (mdm::DM->GetIntSQL(QStringLiteral("select count(*) from WP_POTR where KODP = :KODP and TIP = :TIP and "
                                              "IN_ = :IN_"),
                               0, {KODP(), kind, number}) > 0)
            continue;
        dataSet->CanInsert = true;
        dataSet->Append();
        dataSet->FieldByName(QStringLiteral("ID"))->SetAsString(mdm::DM->NewId());
        dataSet->FieldByName(QStringLiteral("IDM"))->SetAsString(FieldText(cx, "ID"));
        dataSet->FieldByName(QStringLiteral("KODP"))->SetAsString(KODP());
        dataSet->FieldByName(QStringLiteral("REG"))->SetAsString(Reg());
        dataSet->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(Year());
        dataSet->FieldByName(QStringLiteral("TIP"))->SetAsInteger(kind);
        dataSet->FieldByName(QStringLiteral("NZ"))->SetAsString(nz);
        dataSet->FieldByName(QStringLiteral("IN_"))->SetAsString(number);
        if (!number.isEmpty()) {
            const std::vector<QVariantList> equipment = mdm::DM->QueryRows(
                QStringLiteral("select VRG, VRS, KOBJ, KPP from SPRINV where KODP = :KODP and IN_ = :IN_"),
                {KODP(), number});
            if (!equipment.empty())
                for (int i = 0; const char* field : {"VRG", "VRS", "KOBJ", "KPP"})
                    dataSet->FieldByName(QLatin1String(field))->SetAsVariant(equipment.front().value(i++));
        }
        dataSet->Post();
        dataSet->CanInsert = false;
    }
}

void TFWPrM::AddProducts()
{
    const QString filter = QStringLiteral("kodp=%1").arg(SqlTextLiteral(KODP()));
    QStringList products;
    klunit::SelectClassifierCodes(QStringLiteral("SPRPPR"), products, filter, filter, QString(), true, false);
    const QString shop = FieldText(cx, "ID");
    for (const QString& chosen : products) {
        const QString product = chosen.trimmed();
        if (product.isEmpty() ||
            mdm::DM->GetIntSQL(QStringLiteral("select count(*) from WP_POTR where IDI = :IDI and IDM = :IDM"), 0,
                               {product, shop}) > 0)
            continue;
        // every product row goes to the enterprise's product system, made with the first product
        QString system = mdm::DM->GetSQL(QStringLiteral("select first 1 ID from WP_SYS where KODP = :KODP and TIP = 7"),
                                         {KODP()});
        if (system.isEmpty()) {
            system = mdm::DM->NewId();
            mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS (ID, KODP, REG, TIP) values (:ID, :KODP, :REG, 7)"),
                             {system, KODP(), Reg()});
        }
        pr->CanInsert = true;
        pr->Append();
        pr->FieldByName(QStringLiteral("ID"))->SetAsString(mdm::DM->NewId());
        pr->FieldByName(QStringLiteral("IDM"))->SetAsString(shop);
        pr->FieldByName(QStringLiteral("IDI"))->SetAsString(product);
        pr->FieldByName(QStringLiteral("KODP"))->SetAsString(KODP());
        pr->FieldByName(QStringLiteral("REG"))->SetAsString(Reg());
        pr->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(Year());
        pr->FieldByName(QStringLiteral("TIP"))->SetAsInteger(6);
        pr->FieldByName(QStringLiteral("NZ"))->SetAsString(FieldText(cx, "NZ"));
        pr->FieldByName(QStringLiteral("OID"))->SetAsString(system);
        pr->Post();
        pr->CanInsert = false;
    }
}

namespace {

// A look-up of a code into the field, posted; nothing when none was chosen.
void PickCode(TDataSet* rows, const QString& classifier, const char* field, const QString& filter = QString())
{
    const QString code = klunit::SelectClassifierCode(classifier, filter, FieldText(rows, field), QString(), nullptr,
                                                      false, true);
    if (code.isEmpty())
        return;
    StartEdit(*rows);
    rows->FieldByName(QLatin1String(field))->SetAsString(code);
    rows->Post();
}

void PickSupply(TDataSet* rows)
{
    ChooseSystem(rows, QStringLiteral("PID"), QStringLiteral("PNAME"), QString(), QStringLiteral("0,1,2"));
}

void PickDischarge(TDataSet* rows, const char* kinds)
{
    ChooseSystem(rows, QStringLiteral("OID"), QStringLiteral("ONAME"), QString(), QLatin1String(kinds));
}

// A use of water of SPR_WP_USE of the type as the row's name; the group's use also into CALCID.
void PickUseOfWater(TDataSet* rows, const QString& type, bool group)
{
    const QString code = klunit::SelectClassifierCode(QStringLiteral("SPR_WP_USE"), QStringLiteral("Type=") + type,
                                                      QString(), QString(), nullptr, false, true);
    if (code.isEmpty())
        return;
    StartEdit(*rows);
    if (group)
        rows->FieldByName(QStringLiteral("CALCID"))->SetAsString(code);
    rows->FieldByName(QStringLiteral("NAME"))
        ->SetAsString(mdm::DM->GetSQL(QStringLiteral("select NAME from SPR_WP_USE where ID = :ID"), {code}));
    rows->Post();
}

}   // namespace

void TFWPrM::ToolButton8Click()
{
    if (!HasRecords(cx) || KVGrid1->ReadOnly)
        return;
    switch (KVGrid1->SelectedIndex()) {
    case 0:
    case 1: {
        if (IsWholeEnterpriseCode(FieldText(cx, "NZ")))
            return;
        const QString code = klunit::SelectClassifierCode(
            QStringLiteral("B0100"), QStringLiteral("kodp=%1 and nz<>'0' and nz<>'0.0' and nz<>'0.00'").arg(SqlTextLiteral(KODP())),
            FieldText(cx, "NZ"), QStringLiteral("KODP=") + KODP(), nullptr, true, true);
        if (code.isEmpty())
            return;
        if (ShopNumberUsedElsewhere(KODP(), FieldText(cx, "ID"), code)) {
            ShowInformation(QStringLiteral("Такой цех уже есть!"), this);
            return;
        }
        StartEdit(*cx);
        cx->FieldByName(QStringLiteral("NZ"))->SetAsString(code);
        cx->Post();
        return;
    }
    case 3: PickCode(cx, QStringLiteral("klww"), "KWI"); return;
    case 4: ToolButton13Click(); return;
    case 7: ToolButton2Click(); return;
    default: return;
    }
}

void TFWPrM::ToolButton13Click()
{
    if (HasRecords(cx) && !KVGrid1->ReadOnly)
        PickSupply(cx);
}

void TFWPrM::ToolButton2Click()
{
    if (HasRecords(cx) && !KVGrid1->ReadOnly)
        PickDischarge(cx, "3,1,2,4,5");
}

void TFWPrM::KlassBtnClick(int tag)
{
    TkvIBDataSet* rows = dataSetOfTag(tag);
    TKVGrid* grid = PrimaryGrids.value(tag);
    if (!rows || !grid || !HasRecords(rows))
        return;
    const int column = grid->SelectedIndex();
    const bool locked = (tag == 1 || tag == 8) &&
                        (grid->ReadOnly || rows->FieldByName(QStringLiteral("CANED"))->AsInteger() == 1);
    if (locked)
        return;
    // the columns of the groups, consumers and population needs
    const auto codesOfConsumers = [&](const char* dischargeKinds) {
        switch (column) {
        case 1: PickCode(rows, QStringLiteral("kleiw"), "KEI"); break;
        case 3: PickCode(rows, QStringLiteral("klww"), "KWI"); break;
        case 4: PickSupply(rows); break;
        case 5: PickDischarge(rows, dischargeKinds); break;
        default: break;
        }
    };
    switch (tag) {
    case 1: codesOfConsumers("3,1,2,4,5"); break;
    case 2: codesOfConsumers("3,1,2,5,4"); break;
    case 8:
        if (column == 0)
            PickUseOfWater(rows, QStringLiteral("0"), true);
        else
            codesOfConsumers("3,1,2,5,4");
        break;
    case 9:
        if (column == 0)
            PickUseOfWater(rows, FieldText(NNasg, "CALCID"), false);
        else
            codesOfConsumers("3,1,2,5,4");
        break;
    case 10:
        if (column == 4)
            PickCode(rows, QStringLiteral("klww"), "KWI");
        else if (column == 5)
            PickSupply(rows);
        else if (column == 6 && !ReportsIn2TP(rows))
            PickDischarge(rows, "3,1,2,4,5");
        break;
    case 3:
        if (column <= 1)
            PickEquipmentFromStructure(rows);
        else if (column == 2)
            PickCode(rows, QStringLiteral("klww"), "KWI");
        else if (column == 3)
            PickSupply(rows);
        else if (column == 4)
            PickDischarge(rows, "3,1,2,4,5");
        break;
    case 4:
        if (column == 0)
            PickEquipmentFromStructure(rows);
        else if (column == 3)
            PickCode(rows, QStringLiteral("klww"), "KWI");
        else if (column == 4)
            PickSupply(rows);
        else if (column == 5)
            PickDischarge(rows, "3,1,2,4,6,5");
        break;
    case 6:
        if (column <= 4) {
            const QString product = klunit::SelectClassifierCode(
                QStringLiteral("sprppr"), QStringLiteral("kodp=%1").arg(SqlTextLiteral(KODP())), FieldText(rows, "IDI"),
                QStringLiteral("KODP=") + KODP(), nullptr, true, true);
            if (!product.isEmpty()) {
                StartEdit(*rows);
                rows->FieldByName(QStringLiteral("IDI"))->SetAsString(product);
                rows->Post();
            }
        } else if (column == 5) {
            PickCode(rows, QStringLiteral("klww"), "KWI");
        } else if (column == 6) {
            PickSupply(rows);
        }
        break;
    default: break;
    }
}

void TFWPrM::PickEquipmentFromStructure(TkvIBDataSet* dataSet)
{
    // the start: the first structure element with the row's inventory number and codes
    QStringList conditions;
    QVariantList params{KODP()};
    for (const char* field : {"IN_", "KPP", "KTP", "KOBJ"})
        if (const QString value = FieldText(dataSet, field); !value.isEmpty()) {
            conditions << QStringLiteral("%1 = :%1").arg(QLatin1String(field));
            params << value;
        }
    const QString start = mdm::DM->GetSQL(
        QStringLiteral("select first 1 ID from GETALLSTRUCDAT(:K)") +
            (conditions.isEmpty() ? QString() : QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "))),
        params);
    const QString code = klunit::SelectProdrefCode(
        KODP(), QStringLiteral("SPRINVP"),
        QStringLiteral("kodp=%1 and nz=%2").arg(SqlTextLiteral(KODP()), SqlTextLiteral(FieldText(cx, "NZ"))), start, QString(), true);
    if (code.isEmpty())
        return;
    StartEdit(*dataSet);
    const QString id = mdm::DM->GetSQL(QStringLiteral("select first 1 ID from SPRSTRUC where KODP = :KODP and KOD = :KOD"),
                                       {KODP(), code});
    if (!id.isEmpty() && id != QLatin1String("0")) {
        const std::vector<QVariantList> element = mdm::DM->QueryRows(
            QStringLiteral("select IN_, KPP, KTP, KOBJ from GETALLSTRUCDAT(:K) where ID = :ID"), {KODP(), id});
        if (!element.empty())
            for (int i = 0; const char* field : {"IN_", "KPP", "KTP", "KOBJ"})
                dataSet->FieldByName(QLatin1String(field))->SetAsVariant(element.front().value(i++));
        const std::vector<QVariantList> times =
            mdm::DM->QueryRows(QStringLiteral("select VRG, VRS from GETSTRUCDAT(:KOD)"), {id});
        if (!times.empty()) {
            dataSet->FieldByName(QStringLiteral("VRG"))->SetAsVariant(times.front().value(0));
            dataSet->FieldByName(QStringLiteral("VRS"))->SetAsVariant(times.front().value(1));
        }
    }
    dataSet->Post();
}

void TFWPrM::ActionList1Update()
{
    const bool shops = HasRecords(cx);
    for (int tag : {3, 4, 1, 6, 10, 8})
        InputButtons[tag]->setEnabled(shops);
    InputButtons[2]->setEnabled(HasRecords(gr));
    InputButtons[9]->setEnabled(HasRecords(NNasg));
    for (int tag : {3, 4, 2, 6, 10, 9})
        DeleteButtons[tag]->setEnabled(HasRecords(dataSetOfTag(tag)));
    // a group with consumers stays
    for (int tag : {1, 8}) {
        TkvIBDataSet* groups = dataSetOfTag(tag);
        DeleteButtons[tag]->setEnabled(HasRecords(groups) && groups->FieldByName(QStringLiteral("CANED"))->AsInteger() == 0);
    }
    for (auto it = FindButtons.cbegin(); it != FindButtons.cend(); ++it)
        it.value()->setEnabled(HasRecords(dataSetOfTag(it.key())));
    // a classifier picks in a picker column of a page with rows; a population group only while it
    // has no consumers, its consumers only under a group with its use of water
    for (auto it = KlassButtons.cbegin(); it != KlassButtons.cend(); ++it) {
        TkvIBDataSet* rows = dataSetOfTag(it.key());
        bool picks = HasRecords(rows) && CurrentColumnPicks(PrimaryGrids[it.key()]);
        if (it.key() == 8)
            picks = picks && rows->FieldByName(QStringLiteral("CANED"))->AsInteger() == 0;
        if (it.key() == 9)
            picks = picks && !FieldText(NNasg, "CALCID").isEmpty();
        it.value()->setEnabled(picks);
    }
    ShopClassifier->setVisible(HasRecords(cx) && CurrentColumnPicks(KVGrid1));
    for (QToolButton* button : PollutantInputs)
        button->setEnabled(HasRecords(liv));
    PollutantDelete->setEnabled(HasRecords(liv_ZW));
    RunoffClassifier->setVisible(HasRecords(liv) && CurrentColumnPicks(KVGrid8));
}

void TFWPrM::T10GridCellClick()
{
    TKVGrid* grid = PrimaryGrids[10];
    if (!HasRecords(DrOrg) || grid->SelectedIndex() != 2) {
        if (JvDBDateEdit1)
            JvDBDateEdit1->hide();
        return;
    }
    if (!JvDBDateEdit1) {
        JvDBDateEdit1 = NewCellDateEditor(grid, QStringLiteral("JvDBDateEdit1"));
        connect(JvDBDateEdit1, &QDateEdit::dateChanged, this, ShowingErrors(this, [this] { JvDBDateEdit1Change(); }));
        connect(JvDBDateEdit1, &QDateEdit::editingFinished, this, ShowingErrors(this, [this] { JvDBDateEdit1Exit(); }));
    }
    StartEdit(*DrOrg);
    const QVariant date = DrOrg->FieldByName(QStringLiteral("DATED"))->AsVariant();
    {
        const QSignalBlocker quiet(JvDBDateEdit1);
        JvDBDateEdit1->setDate(date.isNull() ? QDate::currentDate() : date.toDate());
    }
    JvDBDateEdit1->setGeometry(grid->visualRect(grid->currentIndex()).adjusted(-1, -1, 1, 1));
    JvDBDateEdit1->show();
    JvDBDateEdit1->setFocus();
}

void TFWPrM::JvDBDateEdit1Change()
{
    if (!HasRecords(DrOrg))
        return;
    StartEdit(*DrOrg);
    DrOrg->FieldByName(QStringLiteral("DATED"))->SetAsVariant(JvDBDateEdit1->date());
    // a row being inserted keeps its typing; another is stored and read again
    if (DrOrg->State() == dsEdit)
        DrOrg->Post();
}

void TFWPrM::JvDBDateEdit1Exit()
{
    JvDBDateEdit1->hide();
    if (DrOrg->Active() && DrOrg->State() == dsEdit)
        DrOrg->Post();
}

void TFWPrM::showBathTypes()
{
    TField* tip = vn->FieldByName(QStringLiteral("TIP"));
    tip->OnGetText = [](TField* field, QString& text, bool) { text = BathTypeText(field->AsInteger()); };
    // a type of the list is stored at once; another text changes nothing
    tip->OnSetText = [this](TField* field, const QString& text) {
        for (int kind : {4, 5})
            if (text == BathTypeText(kind)) {
                field->SetAsInteger(kind);
                vn->Post();
            }
    };
}

}   // namespace hydrouse
