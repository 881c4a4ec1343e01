// Where a summary limit's waste is placed, without a window: the totals the database keeps from the
// placement rows of each kind, the yearly split of the placements, and the calculated fields of a
// placement row (declared amounts, free capacity, conformity, shown code and name).

#include "WasteFixture.h"

#include "modules/waste/core/limits/SummaryLimitRows.h"
#include "modules/waste/core/limits/SummaryPlacement.h"

namespace {

class SummaryPlacementCoreTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        for (const char* statement : {
                 // a conforming object with 2 thousand t (3 thousand m3) for class 3 and 1 thousand t for
                 // domestic wastes of class 4; an object without conformity
                 "insert into POLIGONS (ID, REG, KODP, NAME, KOBR, SPT, V3_1, V3_2, V6_1) values (9501, '46', '0000002', "
                 "'Полигон Юг', '3', 1, 2, 3, 1)",
                 "insert into POLIGONS (ID, REG, KODP, NAME, KOBR, SPT) values (9502, '46', '0000002', 'Карьер', '5', 0)",
                 "insert into KLOBRO (KOD, NAME) values ('7', 'Площадка')",
                 // the project 9510 declares 40 t at the object 9501 and 12 t (30 m3) through the contract 9520
                 "insert into LIM_TIT (ID, KODP, REG) values (9510, '0000001', '46')",
                 "insert into WASTE_PMAIN (ID, KODP, REG, LIMN, LIMD1, LIMD2, ID_LIMIT) values (9511, '0000001', '46', "
                 "'П-1', '2024-07-01', '2026-06-30', 9510)",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, KTV, KL_OP, NORML, NORMB) values (9512, 9511, "
                 "3, 1, 72, '40211001624', 3, 12, 9)",
                 "insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, ID_POLIG, FACT, KOLS) values (9513, 72, 9510, 2, "
                 "9501, 40, 4)",
                 "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, IDDOG) values (9514, 72, 9510, 9520)",
                 "insert into WASTE_PURPOSES (IDM, KCP, FACT, KOLOTX) values (9514, 3, 10, 25)",
                 "insert into WASTE_PURPOSES (IDM, KCP, FACT, KOLOTX) values (9514, 4, 2, 5)",
                 "insert into WASTE_PURPOSES (IDM, KCP, FACT, KOLOTX) values (9514, 1, 100, 100)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override { UseHeadEnterprise(); }
    void TearDown() override { FreeDataModule(); }

    static QString value(const QString& sql, const QVariantList& params = {}) { return DM->GetSqlValue(sql, params); }
    static QString totals()
    {
        return value("select coalesce(cast(NORMB as integer), -1) || '|' || coalesce(cast(NORMM as integer), -1) || '|' || "
                     "coalesce(cast(NORML as integer), -1) || '|' || coalesce(cast(FACTL as integer), -1) || '|' || "
                     "coalesce(cast(NORMLS as integer), -1) || '|' || coalesce(cast(FACTLS as integer), -1) "
                     "from LIMIT_PHSV where ID = 9512");
    }
};

TEST_F(SummaryPlacementCoreTest, TotalsFollowThePlacementRowsOfEachKind)
{
    // typed or filled from a project: kept while the waste has no rows of the kind
    EXPECT_EQ(totals(), "9|-1|12|-1|-1|-1");
    DM->ExecSql("insert into WASTE_TEMPSTORE (ID, IDM, ID_LIMIT, \"MODE\", VALLK_HRAN, VALL_HRAN) values (9530, 72, 9511, 1, 3, 6)");
    DM->ExecSql("insert into WASTE_TEMPSTORE (ID, IDM, ID_LIMIT, VALLK_HRAN) values (9531, 72, 9511, 50)");
    EXPECT_EQ(totals(), "9|-1|3|6|-1|-1");
    DM->ExecSql("insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, PLACE, FACT, KOLS) values (9532, 72, 9511, 3, 4, 8)");
    DM->ExecSql("insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, YEAR_, FACT) values (9533, 72, 9511, 2, 0, 7)");
    EXPECT_EQ(totals(), "9|7|3|6|4|8");
    RecountStorageTotals("72", "9511");
    EXPECT_EQ(totals(), "9|7|3|6|4|8");

    DM->ExecSql("insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, PLACE, FACT) values (9534, 72, 9511, 0, 5)");
    DM->ExecSql("update WASTE_TEMPSTORE set VALLK_HRAN = 1 where ID = 9530");
    EXPECT_EQ(totals(), "5|7|1|6|4|8");
    // the last row of a kind gone: its totals are empty
    for (const char* statement : {"delete from WASTE_SUPPLIERS where ID in (9532, 9534)", "delete from WASTE_TEMPSTORE where ID = 9530",
                                  "delete from WASTE_ACCOMODATION where ID = 9533"})
        DM->ExecSql(statement);
    EXPECT_EQ(totals(), "-1|-1|-1|-1|-1|-1");
}

TEST_F(SummaryPlacementCoreTest, YearlySplitFillsEveryPlacementByDays)
{
    DM->ExecSql("insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, YEAR_, FACT) values (9540, 72, 9511, 2, 0, 730)");
    DM->ExecSql("insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, PLACE, FACT) values (9541, 72, 9511, 0, 73)");
    DM->ExecSql("insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, PLACE, FACT) values (9542, 72, 9511, 3, 7.3)");
    // the database splits the placement by years when the end date moves to the start and back
    DM->ExecSql("update WASTE_PMAIN set LIMD2 = LIMD1 where ID = 9511");
    DM->ExecSql("update WASTE_PMAIN set LIMD2 = '2026-06-30' where ID = 9511");
    const auto split = [](const char* table, const char* id) {
        return value(QStringLiteral("select cast(round(FACT01 * 100) as integer) || '|' || cast(round(FACT02 * 100) as integer) || '|' || "
                                    "cast(round(FACT03 * 100) as integer) || '|' || coalesce(cast(FACT04 as integer), -1) from %1 where ID = %2")
                         .arg(QString::fromLatin1(table), QString::fromLatin1(id)));
    };
    EXPECT_EQ(split("WASTE_ACCOMODATION", "9540"), "18400|36500|18100|-1");
    EXPECT_EQ(split("WASTE_SUPPLIERS", "9541"), "1840|3650|1810|-1");
    EXPECT_EQ(split("WASTE_SUPPLIERS", "9542"), "184|365|181|-1");
    for (const char* statement : {"delete from WASTE_ACCOMODATION where ID = 9540", "delete from WASTE_SUPPLIERS where ID in (9541, 9542)"})
        DM->ExecSql(statement);
}

TEST_F(SummaryPlacementCoreTest, FiguresOfAPlacementRow)
{
    TPlacementRowKeys own;
    own.Kind = TPlacementKind::OwnBurial;
    own.WasteId = "72";
    own.HazardClass = 3;
    own.RkkoCode = "40211001624";
    own.ProjectId = "9510";
    own.LimitYear = 2024;
    own.Region = "46";
    own.ObjectId = "9501";
    own.KindCode = "7";
    own.KindName = "Площадка";
    own.ObjectKindCode = "3";
    own.ObjectName = "Полигон Юг";
    TPlacementFigures figures = PlacementFigures(own);
    EXPECT_EQ(figures.Eco, "Да");
    EXPECT_EQ(figures.DeclaredTonnes.toDouble(), 40);
    EXPECT_EQ(figures.DeclaredQuantity.toDouble(), 4);
    EXPECT_EQ(figures.FreeTonnes.toDouble(), 2000);
    EXPECT_EQ(figures.FreeCubicMetres.toDouble(), 3000);
    EXPECT_EQ(figures.Code + "/" + figures.Name, "3/Полигон Юг");

    // a domestic waste of class 4 reads the capacity of the class index 6
    TPlacementRowKeys domestic = own;
    domestic.HazardClass = 4;
    domestic.RkkoCode = "99100000004";
    EXPECT_EQ(PlacementFigures(domestic).FreeTonnes.toDouble(), 1000);

    // without a class nothing is read and the row's own kind is shown; an object missing from the list
    TPlacementRowKeys unread = own;
    unread.HazardClass = QVariant();
    figures = PlacementFigures(unread);
    EXPECT_TRUE(figures.FreeTonnes.isNull());
    EXPECT_EQ(figures.Code + "/" + figures.Name, "7/Площадка");
    unread.ObjectId = "9599";
    unread.HazardClass = 3;
    figures = PlacementFigures(unread);
    EXPECT_EQ(figures.Eco, "Не указано");
    EXPECT_TRUE(figures.FreeTonnes.isNull());
    EXPECT_TRUE(figures.DeclaredTonnes.isNull());
    TPlacementRowKeys nonConforming = own;
    nonConforming.ObjectId = "9502";
    EXPECT_EQ(PlacementFigures(nonConforming).Eco, "Нет");

    // objects of others: declared by the project's transfers for burial and long storage
    TPlacementRowKeys others = own;
    others.Kind = TPlacementKind::OthersBurial;
    others.ContractId = "9520";
    figures = PlacementFigures(others);
    EXPECT_EQ(figures.DeclaredTonnes.toDouble(), 12);
    EXPECT_EQ(figures.DeclaredQuantity.toDouble(), 30);
    EXPECT_TRUE(figures.Eco.isEmpty());
    others.ProjectId.clear();
    EXPECT_TRUE(PlacementFigures(others).DeclaredTonnes.isNull());
    // storage of others shows the object's capacity, not what is free after the limits
    others.Kind = TPlacementKind::OthersStorage;
    EXPECT_EQ(PlacementFigures(others).FreeTonnes.toDouble(), 2000);
    others.Kind = TPlacementKind::OwnStorage;
    EXPECT_TRUE(PlacementFigures(others).FreeTonnes.isNull());
}

TEST(SummaryPlacementTexts, NotesQuestionsAndTasks)
{
    EXPECT_EQ(LandfillAnalysisTask(2, "7", "9501"), "51112;2;7;9501");
    EXPECT_EQ(PlacementAddedNote("Полигон Юг", "402", "Ветошь", "П-1"), "Добавлен полигон Полигон Юг для отхода 402 Ветошь для лимита П-1");
    EXPECT_EQ(PlacementDeletedNote(TPlacementKind::OthersBurial, "Полигон", "402", "Ветошь", "72", "П-1"),
              "Удален полигон Полигон отхода 402 Ветошь ID_WASTE=72 из лимита П-1");
    EXPECT_EQ(PlacementDeletedNote(TPlacementKind::OwnStorage, "Склад", "402", "Ветошь", "72", "П-1"),
              "Удален объект размещения отходов Склад отхода 402 Ветошь ID_WASTE=72 из лимита П-1");
    EXPECT_EQ(PlacementDeleteQuestion(TPlacementKind::OwnBurial, "Полигон", "3"), "Удалить Полигон?");
    EXPECT_EQ(PlacementDeleteQuestion(TPlacementKind::OthersStorage, "Склад", "7"), "Удалить 7?");
}

}   // namespace
