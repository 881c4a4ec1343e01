// The data module over the test database: the deletion journal, the copy of a record, the leaf test
// and the emissions of a piece of equipment.

#include "ProdrefFixture.h"

#include "platform/data/Field.h"

using namespace prodref;

// These tests drive the data module through DM and MS, the enterprise in MS.Factory being what its
// calls work for. Each test sets up its rows with ExecSQL or opens a TkvIBDataSet, calls one data
// module function, then reads the tables back or checks the open dataset. The tests that store
// rows delete what they added and commit, while the record copy is cancelled and rolled back, so
// that later tests find the database as it was.
class DataModuleTest : public ProdrefFixture
{
};

TEST_F(DataModuleTest, DeletionWritesItsJournalNote)
{
    // The enterprise set here comes back as kodp in the journal rows, so it has to be set before
    // the first deletion.
    MS.Factory = QStringLiteral("0000001001");
    DM->ExecSQL(QStringLiteral("insert into sprinv (kodp,in_) values ('0000001001','И-9')"));
    DM->ExecSQL(QStringLiteral("insert into prodref (kodp,kp) values ('0000001001','99')"));
    DM->ExecSQL(QStringLiteral("insert into sprppry (id,id1,year_) values (999,101,1999)"));
    const struct
    {
        const char* table;
        const char* select;
        const char* note;
    } cases[] = {{"sprinv", "select * from sprinv where in_='И-9'", "Удалена запись инв.№ И-9"},
                 {"prodref", "select * from prodref where kp='99'", "Удалена запись с кодом 99"},
                 {"sprppry", "select * from sprppry where id=999", ""}};
    for (const auto& c : cases) {
        // A fresh dataset for each table, since the table name, the select and the cursor belong
        // to one case.
        TkvIBDataSet data(&DM->MainDB, &DM->MainTR);
        data.SetTablename(QString::fromLatin1(c.table));
        data.AutoGen = true;
    data.OnlyDataField = true;
        data.OnlyDataField = true;
        data.SelectSQL().SetText(QString::fromUtf8(c.select));
        data.Open();
        ASSERT_FALSE(data.IsEmpty()) << c.table;
        DM->DeleteRecordLogged(data);
        EXPECT_TRUE(data.IsEmpty()) << c.table;
        // The journal holds the table name in upper case, hence toUpper: "sprinv" is looked up as
        // SPRINV. Exactly one row per table is expected, so leftovers from an earlier deletion
        // would fail the size check.
        const std::vector<QVariantList> rows = DM->QueryRows(
            QStringLiteral("select note,task,action_type,kodp from rizozur_uvure where table_name=:t"),
            {QString::fromLatin1(c.table).toUpper()});
        ASSERT_EQ(rows.size(), 1u) << c.table;
        EXPECT_EQ(rows[0][0].toString(), QString::fromUtf8(c.note));
        EXPECT_EQ(rows[0][1].toString(), QStringLiteral("50"));
        EXPECT_EQ(rows[0][2].toInt(), 1);
        EXPECT_EQ(rows[0][3].toString(), QStringLiteral("0000001001"));
    }
    // The three source rows are already gone through DeleteRecordLogged; only the journal is left
    // to empty before the commit.
    DM->ExecSQL(QStringLiteral("delete from rizozur_uvure"));
    DM->MainTR.Commit();
}

TEST_F(DataModuleTest, AppendCopyOfRecordKeepsTheNewIdAndEnterprise)
{
    MS.Factory = QStringLiteral("0000001002");
    TkvIBDataSet data(&DM->MainDB, &DM->MainTR);
    data.SetTablename(QStringLiteral("sprppr"));
    data.AutoGen = true;
    data.OnlyDataField = true;
    data.SelectSQL().SetText(QStringLiteral("select * from sprppr where id=101"));
    // The handler fills in a new id and the current enterprise. The checks below prove that
    // copying the fields of record 101 does not write over these two, while okp and namegost do
    // come from it.
    data.OnNewRecord = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("id"))->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("kodp"))->SetAsString(MS.Factory);
    };
    data.Open();
    DM->AppendCopyOfRecord(data);
    EXPECT_NE(data.FieldByName(QStringLiteral("id"))->AsString(), QStringLiteral("101"));
    EXPECT_EQ(data.FieldByName(QStringLiteral("kodp"))->AsString(), QStringLiteral("0000001002"));
    EXPECT_EQ(data.FieldByName(QStringLiteral("okp"))->AsString(), QStringLiteral("214110"));
    EXPECT_EQ(data.FieldByName(QStringLiteral("namegost"))->AsString(), QStringLiteral("Аммиак"));
    // Nothing of the copy is kept: the pending record is dropped first, then the transaction is
    // rolled back.
    data.Cancel();
    DM->MainTR.Rollback();
}

TEST_F(DataModuleTest, LeafEnterprises)
{
    // Three cases: no enterprise, the seven-digit code of a group and the ten-digit code of an
    // enterprise under it. Only the last counts as a leaf.
    MS.Factory.clear();
    EXPECT_FALSE(DM->CurrentEnterpriseIsLeaf());
    MS.Factory = QStringLiteral("0000001");
    EXPECT_FALSE(DM->CurrentEnterpriseIsLeaf());
    MS.Factory = QStringLiteral("0000001001");
    EXPECT_TRUE(DM->CurrentEnterpriseIsLeaf());
}

TEST_F(DataModuleTest, EquipmentEmissionsSumTheSourcesTimesTheirCount)
{
    MS.Factory = QStringLiteral("0000001001");
    // A stale row for И-1, substance 123 with amount 9. After the fill the one row left is
    // substance 301 with 2.0, so the fill replaces the old emissions and does not add to them.
    DM->ExecSQL(QStringLiteral("insert into sprvibin (id,kodp,in_,kdzv,kolt) values (900,'0000001001','И-1',123,9)"));
    TkvIBDataSet emissions(&DM->MainDB, &DM->MainTR);
    emissions.SetTablename(QStringLiteral("sprvibin"));
    emissions.AutoGen = true;
    emissions.SelectSQL().SetText(QStringLiteral("select * from sprvibin where kodp='0000001001' and in_='И-1'"));
    emissions.Open();
    DM->FillEquipmentEmissions(emissions, QStringLiteral("И-1"), 2024);
    const std::vector<QVariantList> rows =
        DM->QueryRows(QStringLiteral("select kdzv,kolt from sprvibin where in_=:in_"), {QStringLiteral("И-1")});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toInt(), 301);
    EXPECT_DOUBLE_EQ(rows[0][1].toDouble(), 2.0);
    DM->FillEquipmentEmissions(emissions, QStringLiteral("И-2"), 2024);   // no sources: nothing stored
    EXPECT_TRUE(DM->QueryRows(QStringLiteral("select id from sprvibin where in_='И-2'")).empty());
    DM->ExecSQL(QStringLiteral("delete from sprvibin"));
    DM->MainTR.Commit();
}

// A production code is unique within its enterprise only: the waste steps name theirs by it.
TEST_F(DataModuleTest, WasteStepsNameTheProductionOfTheirEnterprise)
{
    DM->ExecSQL(QStringLiteral("insert into prodref (kodp,kp,name) values ('0000001002','10','Аммиак цеха 2')"));
    DM->ExecSQL(QStringLiteral("insert into waste_techno (id,kodp,kp) values (901,'0000001002','10')"));
    // The insert gave waste_techno only kodp and kp; nkp is worked out by the database from that
    // pair.
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select nkp from waste_techno where id=901")), QStringLiteral("Аммиак цеха 2"));
    DM->ExecSQL(QStringLiteral("delete from waste_techno"));
    // Both parts of the key are needed: a delete by kp alone would also take production 10 of
    // other enterprises.
    DM->ExecSQL(QStringLiteral("delete from prodref where kodp='0000001002' and kp='10'"));
    DM->MainTR.Commit();
}
