/*
 * Looks up list kinds in a constant table and turns the user's choices into database rows. Region,
 * ticks and years are each replaced by a delete followed by an insert, so repeated calls do not
 * pile up rows. Two user keys are in play: WS.HostUser for the region and ticks, WS.WinUser for
 * the conditions and years, and a query has to use the one its rows were written with. TTitleSort
 * and TDynamicYears keep their state in memory; the years reach the database only through Store.
 */
#include "modules/waste/core/form2tp/F2tpLists.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"

#include "shared/data/TabUtil.h"

#include <algorithm>
#include <array>

namespace waste {

namespace {

// Kinds run from 0 to 10 and go on with 28 and 29, so a kind is not an index: 28 stands at index
// 11. The size is part of the type, and a fourteenth row does not compile until it is raised.
const std::array<TListKind, 13> ListKinds{{
    {0, 5503, "Перечень предприятий, представивших отчеты по форме 2-тп(отходы)", "TOF_2tplistWnd", "ОбзорныеФормы_01.dbr"},
    {1, 5504,
     "Сведения об образовании, использовании, обезвреживании, транспортировании и размещении отдельного вида "
     "отхода в разрезе предприятий",
     "TOF_WMoveWnd", "ОбзорныеФормы_02.dbr"},
    {2, 5505, "Образование отхода по предприятиям", "TOF_f2tpWWnd", "ОбзорныеФормы_03.dbr"},
    {3, 5506, "Перечень предприятий, осуществляющих размещение отходов на собственных объектах", "TOF_TOLiast01Wnd",
     "ОбзорныеФормы_04.dbr"},
    {4, 5507, "Перечень предприятий, осуществляющих прием отходов с целью использования и обезвреживания",
     "TOF_TOLiast02Wnd", "ОбзорныеФормы_05.dbr"},
    {5, 5508, "Динамика изменения объемов образования отходов по классам опасности", "TOF_DinKLOPWnd",
     "ОбзорныеФормы_06.dbr"},
    {6, 5509, "Сведения об объектах размещения отходов", "TF2tpObjectsForm", "ОбзорныеФормы_07.dbr"},
    {7, 5510, "Динамика изменения объемов образования отходов по предприятию (по классам опасности)",
     "TOF_DinFKLOPWnd", "ОбзорныеФормы_08.dbr"},
    {8, 5511, "Динамика изменения объемов образования отходов по видам отходов", "TOF_DynWasteWnd",
     "ОбзорныеФормы_09.dbr"},
    {9, 5512, "Динамика изменения объемов образования отходов во предприятиям (по видам отходов)",
     "TOF_DynFWasteWnd", "ОбзорныеФормы_10.dbr"},
    {10, 5540, "Плановый объем образования отходов в разрезе предприятий по действующим лимитам",
     "TOF_LimitListWnd", "ОбзорныеФормы_40.dbr"},
    {28, 5531, "Анализ объема образования отходов по предприятиям", "TOF_2tplistWnd", "ОбзорныеФормы_28.dbr"},
    {29, 5532,
     "Анализ объема образовании, использовании, обезвреживании, транспортировании и размещении отдельного вида "
     "отхода в разрезе предприятий",
     "TOF_WMoveWnd", "ОбзорныеФормы_29.dbr"},
}};

bool OneOf(int kind, std::initializer_list<int> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

double VolumeValue(const QString& text)
{
    return QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

}   // namespace

// The pointer leads into the constant table, so it stays valid and the caller must not free it.
const TListKind* FindListKind(int kind)
{
    for (const TListKind& entry : ListKinds)
        if (entry.Kind == kind)
            return &entry;
    return nullptr;
}

bool IsAnalysisKind(int kind) { return kind == 28 || kind == 29; }
bool OffersSelection(int kind) { return OneOf(kind, {0, 2, 4, 10}); }
bool OffersReportOpen(int kind) { return OneOf(kind, {0, 1, 2, 6, 7, 28, 29}); }
// Works by exclusion, unlike its neighbours: a kind missing from ListKinds, such as 11, gives true
// here and false in the others.
bool OffersFactoryInfo(int kind) { return !OneOf(kind, {5, 8, 9}); }

bool ShowsRegionPanel(const QString& region)
{
    return region.isEmpty() || region == QLatin1String("0") || region.size() <= 7;
}

// Leaves year untouched on failure, so the caller's previous year survives a bad entry.
bool ParseYearText(const QString& text, int& year)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (ok)
        year = value;
    return ok;
}

// Touches only MODE 3; the conditions in the same table have lower modes and are dropped by
// ClearSelectionConditions.
void StoreRegionRow(const QString& region)
{
    DM->ExecSql(QStringLiteral("delete from WASTE_SELECTOR where MODE = 3 and PUSER = ?"), {WS.HostUser});
    DM->ExecSql(QStringLiteral("insert into WASTE_SELECTOR (ID, MODE, PUSER, VAL1) values (?, 3, ?, ?)"),
                {DM->NewId(), WS.HostUser, region.isEmpty() ? QStringLiteral("0") : region});
}

// The delete runs when ticking too, so ticking an enterprise twice still leaves one row.
void SetFactoryTicked(const QString& kodp, bool ticked)
{
    DM->ExecSql(QStringLiteral("delete from WASTE_FACTORYLIST where KODP = ? and COMPUTER = ?"), {kodp, WS.HostUser});
    if (ticked)
        DM->ExecSql(QStringLiteral("insert into WASTE_FACTORYLIST (KODP, FLAG, COMPUTER) values (?, 1, ?)"),
                    {kodp, WS.HostUser});
}

void ClearSelectionConditions()
{
    DM->ExecSql(QStringLiteral("delete from WASTE_SELECTOR where MODE < 3 and PUSER = ?"), {WS.WinUser});
}

// Equal bounds pass. A lower bound of 5 with an empty upper one does not, because 5 is compared
// with 0.
bool VolumeBoundsInOrder(const QString& lower, const QString& upper)
{
    return VolumeValue(lower) <= VolumeValue(upper);
}

// The new ID goes into IDM of each region row, which is how RegionGroupCodes finds them. An empty
// list still creates the named group.
QString SaveRegionGroup(const QString& name, const QStringList& regions)
{
    const QString id = DM->NewId();
    DM->ExecSql(QStringLiteral("insert into KLGROUPNAMES (ID, MODE, NAME) values (?, 5, ?)"), {id, name});
    for (const QString& region : regions)
        DM->ExecSql(QStringLiteral("insert into KLGROUP (IDM, KOD) values (?, ?)"), {id, region});
    return id;
}

// The query sets no order, so callers must not rely on the sequence of the codes.
QStringList RegionGroupCodes(const QString& groupId)
{
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    query.SetSQL(QStringLiteral("select KOD from KLGROUP where IDM = ?"));
    BindStatementParams(query, {groupId});
    QStringList codes;
    for (query.ExecQuery(); !query.Eof(); query.Next())
        codes << query.Fields(0).AsString().trimmed();
    return codes;
}

QString TTitleSort::Click(const QString& field)
{
    // Has to be worked out before field_ is overwritten, as it compares with the previous click.
    // Clicks on A, A, B give ascending, descending, ascending.
    descending_ = field == field_ && !descending_;
    field_ = field;
    return QStringLiteral("order by ") + field + (descending_ ? QStringLiteral(" desc") : QString());
}

bool TDynamicYears::Toggle(const QString& year)
{
    // Removal is tried before the limit is tested, so a chosen year can be dropped even when all
    // five places are taken.
    if (years_.removeAll(year) > 0)
        return true;
    if (years_.size() >= MaxYears)
        return false;
    years_.append(year);
    return true;
}

void TDynamicYears::TickAll(const QStringList& years)
{
    years_ = years.mid(0, MaxYears);
}

QStringList TDynamicYears::Sorted() const
{
    QStringList sorted = years_;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    return sorted;
}

void TDynamicYears::Store() const
{
    DM->ExecSql(QStringLiteral("delete from WASTE_DYNYEARS where PUSER = ? and MODE = 1"), {WS.WinUser});
    QVariantList values{WS.WinUser};
    const QStringList sorted = Sorted();
    // The insert has five year columns, so five values are always supplied: 2021 and 2019 become
    // 2019, 2021, null, null, null.
    for (int i = 0; i < MaxYears; ++i)
        values << (i < sorted.size() ? QVariant(sorted[i].toInt()) : QVariant());
    DM->ExecSql(QStringLiteral("insert into WASTE_DYNYEARS (PUSER, MODE, YEAR1, YEAR2, YEAR3, YEAR4, YEAR5) "
                               "values (?, 1, ?, ?, ?, ?, ?)"),
                values);
}

}   // namespace waste
