// The flow lists of the material balance and of a group of like equipment: a unit's rows and those
// sent to it, the sums at a workshop, the year's quantities, the receiving unit, the energy kinds,
// the emission transfer, and the members of a group with the copy of a member's flows.

#include "StructureFixture.h"

#include "modules/production/core/MaterialFlows.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"

#include <memory>

using namespace prodref;

namespace {

// Runs the flow lists through one data set, which PrepareFlowDataSet sets up for a list, a unit or
// filter terms, and a year before each Open. Flows and their quantities live in different tables:
// a SPRRSY row belongs to a flow by ID and to a year by YEAR_, so a flow may have no quantity in
// the year shown. SetUp clears and reseeds the flow tables before each test. Changes go through
// the data set or the DM functions, and plain SQL then shows what was stored.
class MaterialFlowsTest : public StructureFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first: DM is used right below, and the seeded rows refer to units
        // 12 and 13 of its structure.
        StructureFixture::SetUp();
        for (const char* table : {"SPRDET", "SPRDETIN", "SPRENIN", "SPRVIBIN", "SPRVIPIN", "SPROTIN", "B0101"})
            DM->ExecSQL(QStringLiteral("delete from ") + QLatin1String(table));
        // The quantities are uneven on purpose. Row 9312 gets 5 for 2019, which a workshop sum has
        // to add to another unit's figure, while of the three emission outputs only 9521 has a
        // quantity, and that under year 0.
        for (const char* statement : {
                 "insert into SPRDET (ID, KODP, KOD, NAME, VES) values (9501, '0000009', 'Д-1', 'Катализатор', 0.2)",
                 // unit 12's own input part, a part unit 13 sends to 12, and 13's output to nobody
                 "insert into SPRDETIN (ID, ID1, IN_, ISIN) values (9511, 9501, '12', 1)",
                 "insert into SPRDETIN (ID, ID1, IN_, IN_TO) values (9512, 9501, '13', '12')",
                 "insert into SPRRSY (ID, YEAR_, KOLT, KOLS) values (9312, 2019, 5, 1)",
                 "insert into SPRVIBIN (ID, KODP, IN_, KDZV) values (9521, '0000009', '12', 301)",
                 "insert into SPRVIBIN (ID, KODP, IN_, KDZV) values (9522, '0000009', '12', 303)",
                 "insert into SPRVIBIN (ID, KODP, IN_, KDZV, IN_TO) values (9523, '0000009', '12', 337, '13')",
                 "insert into SPRRSY (ID, YEAR_, KOLT) values (9521, 0, 2)",
             })
            DM->ExecQuerySQL(QString::fromUtf8(statement));
        DM->MainTR.CommitRetaining();
        data_ = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    }
    void TearDown() override
    {
        // The data set was made with pointers to DM's database and transaction, so it goes before
        // the base tears down.
        data_.reset();
        StructureFixture::TearDown();
    }

    // The list's rows as "field|field…" texts.
    static QStringList Rows(TkvIBDataSet& data, std::initializer_list<const char*> fields)
    {
        // Null becomes an empty part, so "301|2|" means that IN_TO is null. The loop leaves the
        // cursor at the end.
        QStringList rows;
        for (data.First(); !data.Eof(); data.Next()) {
            QStringList values;
            for (const char* field : fields)
                values << data.FieldByName(QLatin1String(field))->AsString();
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }
    std::unique_ptr<TkvIBDataSet> data_;
    TkvIBDataSet& Data() { return *data_; }
    void OpenAtUnit(int list, const QString& unit, int year)
    {
        PrepareFlowDataSet(Data(), list, K, unit, year, {});
        Data().Open();
    }
    // A workshop has no unit number to open a list by, so it is described by the codes along its
    // path: workshop 3, production 101, site 9001.
    QList<TFilterTerm> Workshop3() const
    {
        return {{QStringLiteral("NZ"), QStringLiteral("3")}, {QStringLiteral("KPP"), QStringLiteral("101")},
                {QStringLiteral("IDPP"), QStringLiteral("9001")}};
    }
};

TEST_F(MaterialFlowsTest, AUnitListsItsOwnInputAndWhatAnotherUnitSendsItOnlyTheFirstEditable)
{
    OpenAtUnit(flPartsIn, QStringLiteral("12"), 0);
    EXPECT_EQ(Rows(Data(), {"ID", "KOD", "NAME", "IN_TO"}),
              (QStringList{QStringLiteral("9511|Д-1|Катализатор|"), QStringLiteral("9512|Д-1|Катализатор|12")}));
    // Rows left the cursor at the end, so the walk starts again. Row 9511 has no receiver and may
    // be edited; 9512 names 12 as its receiver and is read-only here, as it belongs to unit 13.
    Data().First();
    EXPECT_TRUE(FlowRowEditable(flPartsIn, true, Data().FieldByName(QStringLiteral("IN_TO"))->AsString()));
    Data().Next();
    EXPECT_FALSE(FlowRowEditable(flPartsIn, true, Data().FieldByName(QStringLiteral("IN_TO"))->AsString()));
    // With the second argument false, even a row without a receiver is not editable.
    EXPECT_FALSE(FlowRowEditable(flPartsOut, false, QString()));
    // The sender lists it among its outputs; its part rows take the enterprise of their part.
    OpenAtUnit(flPartsOut, QStringLiteral("13"), 0);
    EXPECT_EQ(Rows(Data(), {"ID", "KODP"}), QStringList{QStringLiteral("9512|0000009")});
    // Outputs 303 and 337 have no quantity row for year 0 and must still be listed, with KOLT
    // empty; a join that demanded a quantity would drop them.
    OpenAtUnit(flEmissionsOut, QStringLiteral("12"), 0);
    EXPECT_EQ(Rows(Data(), {"KDZV", "KOLT", "IN_TO"}),
              (QStringList{QStringLiteral("301|2|"), QStringLiteral("303||"), QStringLiteral("337||13")}));
}

TEST_F(MaterialFlowsTest, AtAWorkshopOneRawMaterialOfTwoUnitsShowsOnceWithTheSum)
{
    PrepareFlowDataSet(Data(), flRawMaterials, K, QString(), 2019, Workshop3());
    Data().Open();
    // Units 12 and 13 both use raw material 9301: 30 from row 9311 and 5 from row 9312 give one
    // line with 35.
    EXPECT_EQ(Rows(Data(), {"IDS", "KOLT"}), QStringList{QStringLiteral("9301|35")});
    // The root sums everything; the received part counts at the workshop, which holds both units.
    PrepareFlowDataSet(Data(), flPartsIn, K, QString(), 0, {});
    Data().Open();
    EXPECT_EQ(Rows(Data(), {"ID"}), QStringList{QStringLiteral("9511")});
    // A summed line can stand for several flow rows, so there is no single row an edit could be
    // written to.
    EXPECT_FALSE(Data().CanEdit);
}

TEST_F(MaterialFlowsTest, AYearWithoutQuantitiesShowsThemEmptyAndAnEntryWritesThatYearOnly)
{
    OpenAtUnit(flRawMaterials, QStringLiteral("12"), 2030);
    EXPECT_EQ(Rows(Data(), {"ID", "KOLT"}), QStringList{QStringLiteral("9311|")});
    Data().Edit();
    Data().FieldByName(QStringLiteral("KOLT"))->SetAsFloat(2.5);
    DM->PostAndCommit(Data(), true);
    // Multiplying by ten before the cast keeps one decimal without depending on how the database
    // prints fractions: 30 reads as 300 and 2.5 as 25. The 2019 figure must come through
    // unchanged.
    EXPECT_EQ(Value(QStringLiteral("select list(y) from (select year_||':'||cast(kolt*10 as integer) y from sprrsy "
                                   "where id=9311 order by year_)")),
              QStringLiteral("2019:300,2030:25"));
    // After the post the cursor is still on the edited row and shows the new quantity.
    EXPECT_EQ(Data().FieldByName(QStringLiteral("KOLT"))->AsFloat(), 2.5);
}

TEST_F(MaterialFlowsTest, TheReceivingUnitMustBeEquipment)
{
    // The argument has the form of the structure picker's text; the ID is taken out without its
    // quotes, and a text without an ID gives an empty string.
    EXPECT_EQ(NodeIdOfChoice(QStringLiteral("ID='9204';TYP=6;KODP='0000009';IN_='12'")), QStringLiteral("9204"));
    EXPECT_TRUE(NodeIdOfChoice(QStringLiteral("TYP=6")).isEmpty());
    // There are three outcomes: a unit for an equipment node, an error text for a node of another
    // kind (9203 is a workshop), and no value at all for an unknown id.
    EXPECT_EQ(ReceivingUnit(*DM, QStringLiteral("9205"))->Unit, QStringLiteral("13"));
    EXPECT_EQ(ReceivingUnit(*DM, QStringLiteral("9203"))->Error, QStringLiteral("Необходимо выбрать инв.№ оборудования!"));
    EXPECT_FALSE(ReceivingUnit(*DM, QStringLiteral("424242")).has_value());
    for (const auto& [kcp, offered] : {std::pair{QVariant(3), false}, {QVariant(1), true}, {QVariant(2), true},
                                       {QVariant(5), true}, {QVariant(), false}})
        EXPECT_EQ(WasteOperationHasReceiver(kcp), offered) << kcp.toString().toStdString();
    // The order has to be a permutation of 1, 2 and 3. "12" is too short and "124" holds a foreign
    // digit, so both fall back to "123".
    EXPECT_EQ(CheckedPanelOrder(QStringLiteral("321")), QStringLiteral("321"));
    EXPECT_EQ(CheckedPanelOrder(QStringLiteral("12")), QStringLiteral("123"));
    EXPECT_EQ(CheckedPanelOrder(QStringLiteral("124")), QStringLiteral("123"));
}

TEST_F(MaterialFlowsTest, EnergyStartsAsElectricityAndOnlyBoilerFuelKeepsAFuel)
{
    OpenAtUnit(flEnergyIn, QStringLiteral("12"), 2019);
    Data().CanInsert = true;
    Data().Append();
    // The key, direction, unit and enterprise are filled in by hand before the post. NAME holds
    // the energy kind as a number, where 0 is electricity.
    Data().FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
    Data().FieldByName(QStringLiteral("NAME"))->SetAsInteger(0);
    Data().FieldByName(QStringLiteral("ISIN"))->SetAsInteger(1);
    Data().FieldByName(QStringLiteral("IN_"))->SetAsString(QStringLiteral("12"));
    Data().FieldByName(QStringLiteral("KODP"))->SetAsString(K);
    DM->PostAndCommit(Data(), true);
    const QString id = Data().FieldByName(QStringLiteral("ID"))->AsString();
    EXPECT_EQ(EnergyKindText(Data().FieldByName(QStringLiteral("NAME"))->AsVariant()), QStringLiteral("Электроэнергия, кВт*ч"));
    // No quantity was entered, yet after the post there is a row with 0 for 2019, the year the
    // list was opened for.
    EXPECT_EQ(Value(QStringLiteral("select kolt from sprrsy where id=? and year_=2019"), {id}), QStringLiteral("0"));
    // The sequence is boiler fuel, then a fuel in IDT, then steam. Changing to steam must clear
    // IDT, otherwise the record would keep a fuel that no longer applies; coalesce turns the null
    // into "none" so that it can be compared.
    ASSERT_TRUE(ApplyEnergyKind(Data(), QStringLiteral("Котельное топливо, Т.у.т.")));
    Data().Edit();
    Data().FieldByName(QStringLiteral("IDT"))->SetAsInteger(2);
    DM->PostAndCommit(Data(), true);
    ASSERT_TRUE(ApplyEnergyKind(Data(), QStringLiteral("Пар, Гкал")));
    EXPECT_EQ(Value(QStringLiteral("select vid||':'||coalesce(idt, 'none') from sprenin where id=?"), {id}),
              QStringLiteral("1:none"));
    // An unknown word is refused with false, and an unknown code such as 9 has no text.
    EXPECT_FALSE(ApplyEnergyKind(Data(), QStringLiteral("Уголь")));
    EXPECT_TRUE(EnergyKindText(QVariant()).isEmpty());
    EXPECT_TRUE(EnergyKindText(9).isEmpty());
}

TEST_F(MaterialFlowsTest, TheTransferFromTheProjectYearSumsTwoSourcesIntoTheBalanceYear)
{
    // Two sources of unit 12 emit the same substance in year 0, with 2 and 3. Its code is the text
    // '0301' here, while the flow table holds such codes as plain numbers.
    for (const char* statement : {
             "insert into B0101 (ID, KODP, YEAR_, NIZ, IN_, CNT) values (9601, '0000009', 0, 1, '12', 1)",
             "insert into B0101 (ID, KODP, YEAR_, NIZ, IN_, CNT) values (9602, '0000009', 0, 2, '12', 1)",
             "insert into B03011 (KODP, ID, KV, KDZV, MOG) values ('0000009', 9601, -1, '0301', 2)",
             "insert into B03011 (KODP, ID, KV, KDZV, MOG) values ('0000009', 9602, -1, '0301', 3)",
         })
        DM->ExecQuerySQL(QString::fromUtf8(statement));
    // The transfer is given no enterprise, so it is set in the shared state first.
    MS.Factory = K;
    OpenAtUnit(flEmissionsOut, QStringLiteral("12"), 2019);
    // The last argument is the year read from; the year written is that of the opened list, 2019.
    DM->FillEquipmentEmissions(Data(), QStringLiteral("12"), 0);
    // The three seeded outputs of unit 12 are gone and one row remains with 2 + 3 = 5, so the
    // transfer replaces the unit's outputs instead of adding to them.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from sprvibin where in_='12'")), QStringLiteral("1"));
    EXPECT_EQ(Value(QStringLiteral("select cast(r.kolt as integer)||':'||r.year_ from sprvibin v join sprrsy r on "
                                   "r.id=v.id where v.in_='12'")),
              QStringLiteral("5:2019"));
    DM->ExecSQL(QStringLiteral("delete from B0101"));
}

TEST_F(MaterialFlowsTest, TemplatesGiveTheMembersNumbers)
{
    // "#" takes the first text, "$" the second and "*" a number counted from the last argument,
    // giving 12-305.1 to 12-305.3. Without "*" the three numbers would be identical, so the result
    // is empty.
    EXPECT_EQ(GeneratedInventoryNumbers(QStringLiteral("#-$.*"), QStringLiteral("12"), QStringLiteral("305"), 3, 1),
              (QStringList{QStringLiteral("12-305.1"), QStringLiteral("12-305.2"), QStringLiteral("12-305.3")}));
    EXPECT_EQ(GeneratedInventoryNumbers(QStringLiteral("*"), QString(), QString(), 2, 0),
              (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_TRUE(GeneratedInventoryNumbers(QStringLiteral("#-$"), QStringLiteral("12"), QStringLiteral("5"), 3, 0).isEmpty());
}

TEST_F(MaterialFlowsTest, ARecordJoinsAGroupOnlyWhereItsPlaceIsEmptyOrTheGroups)
{
    // Leaves unit 15 with workshop 4 and no section. It then fits section 2 of workshop 4, because
    // an empty code does not conflict, but it does not fit workshop 3.
    DM->ExecQuerySQL(QStringLiteral("update sprinv set kobj=null where kodp=? and in_='15'"), {K});
    const TGroupPlace sectionOfWorkshop4{QStringLiteral("4"), QStringLiteral("2"), {}, {}, {}, QStringLiteral("9203")};
    EXPECT_TRUE(EquipmentFitsGroup(*DM, K, QStringLiteral("15"), sectionOfWorkshop4));
    const TGroupPlace workshop3{QStringLiteral("3"), QStringLiteral("2"), {}, {}, {}, QStringLiteral("9203")};
    EXPECT_FALSE(EquipmentFitsGroup(*DM, K, QStringLiteral("15"), workshop3));
    EXPECT_FALSE(WriteMemberEquipment(*DM, K, QStringLiteral("15"), workshop3, 5, 300, 24));
    ASSERT_TRUE(WriteMemberEquipment(*DM, K, QStringLiteral("15"), sectionOfWorkshop4, 5, 300, 24));
    // The workshop was 4 already; the empty section took the group's 2, and 300 went to VRG.
    EXPECT_EQ(Value(QStringLiteral("select nz||'|'||kobj||'|'||vrg from sprinv where kodp=? and in_='15'"), {K}),
              QStringLiteral("4|2|300"));
    ASSERT_TRUE(WriteMemberEquipment(*DM, K, QStringLiteral("16"), workshop3, 5, 300, 24));
    EXPECT_EQ(Value(QStringLiteral("select kob||'|'||vrs from sprinv where kodp=? and in_='16'"), {K}), QStringLiteral("5|24"));
    // Duplicates are looked for under the group's parent, or among the top nodes.
    EXPECT_TRUE(PlacedUnderGroupParent(*DM, K, QStringLiteral("12"), workshop3));
    // Node 9203 holds units 12 and 13 but not 14.
    EXPECT_FALSE(PlacedUnderGroupParent(*DM, K, QStringLiteral("14"), workshop3));
    EXPECT_FALSE(PlacedUnderGroupParent(*DM, K, QStringLiteral("12"), TGroupPlace{}));
}

TEST_F(MaterialFlowsTest, AMemberWithThreeEmissionOutputsCopiesThemWithTheWorkingYearsQuantities)
{
    // Copies the flows of unit 12 to unit 16 for year 0. The inner join below would lose an output
    // without a quantity row, so the zeros for 303 and 337 show that the copy creates the missing
    // rows. Output 337 keeps its receiver 13, and the 20 is the quantity 2 times ten.
    CopyEquipmentFlows(*DM, K, QStringLiteral("12"), QStringLiteral("16"), QStringLiteral("9299"), 0);
    EXPECT_EQ(Value(QStringLiteral("select list(kdzv||':'||coalesce(in_to, '-')||':'||kolt) from (select v.kdzv, "
                                   "v.in_to, cast(r.kolt*10 as integer) kolt from sprvibin v join sprrsy r on r.id=v.id and r.year_=0 where "
                                   "v.in_='16' order by v.kdzv) r")),
              QStringLiteral("301:-:20,303:-:0,337:13:0"));
    // The raw-material row has 9204, the node of unit 12, in ID1, whereas the product row has
    // 9299, the node id passed to the copy.
    EXPECT_EQ(Value(QStringLiteral("select ids||':'||id1||':'||agr from sprinvps where in_='16'")),
              QStringLiteral("9301:9204:газ"));
    EXPECT_EQ(Value(QStringLiteral("select id2||':'||id1 from sprpprs where in_='16'")), QStringLiteral("9401:9299"));
    // Both of 12's part rows are listed for it, so both are copied, the received one keeping its receiver.
    EXPECT_EQ(Value(QStringLiteral("select list(coalesce(isin, 0)||':'||coalesce(in_to, '-')) from (select isin, in_to "
                                   "from sprdetin where in_='16' order by isin)")),
              QStringLiteral("0:12,1:-"));
}

}   // namespace
