// The transfers of a land-management project's data over the test database: the kinds ticked, the
// year shift, matching farm and reclamation plots by name, the contamination plots' links, the
// empty yearly rows, the earliest yearly row from the report year on, and a failure undoing it all.

#include "LanduseFixture.h"

#include "modules/landuse/core/ProjectTransfer.h"

using namespace landuse;

namespace {

// Enterprise 0000001002 of region 47 with project 60; project 61 is another of its projects.
class ProjectTransferTest : public LanduseFixture
{
public:
    static void SetUpTestSuite()
    {
        LanduseFixture::SetUpTestSuite();
        for (const char* statement : {
                 "alter sequence GEN_GENID restart with 200000",
                 // a reclamation plot named "Сбой" cannot enter the current data
                 "create trigger ZEMUCHREC_TEST_FAIL for ZEMUCHREC before insert as begin "
                 "if (new.NAME = 'Сбой' and new.ID1 is null) then new.ID = null; end",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void exec(const char* sql) { DM->ExecQuerySQL(QString::fromUtf8(sql)); }
    void execAll(std::initializer_list<const char*> statements)
    {
        for (const char* statement : statements)
            exec(statement);
    }
    QString value(const char* sql, const QVariantList& params = {}) { return DM->GetSQL(QString::fromUtf8(sql), params); }
    TTransferScope scope(qlonglong project, const char* region = "47")
    {
        return {QStringLiteral("0000001002"), QLatin1String(region), 2024, project};
    }
};

}   // namespace

TEST_F(ProjectTransferTest, OnlyTheConstructionPlanMovesItsMapsAndItems)
{
    execAll({
        "insert into ZEMKART (ID, ID1, KODP, REG, YEAR_, TYP, NLIST) values (100, 60, '0000001002', '47', 2020, 0, 'Г')",
        "insert into ZEMKART (ID, ID1, KODP, REG, YEAR_, TYP, NLIST) values (101, 60, '0000001002', '47', 2020, 1, 'С')",
        "insert into ZEMEXP (ID, ID1, NPOZ, NAME, PRIZ, YN, YK) values (102, 101, 1, 'Бытовка', 1, 2024, 2024)",
        "insert into ZEMEXP (ID, ID1, NPOZ, NAME, PRIZ, YN, YK) values (103, 101, 2, 'Снесена', 1, 2020, 2021)",
        "insert into ZEMEXPRIV (ID, ID1, ID2, TYP) values (104, 102, '5', 4)",
        "insert into ZEMKART (ID, KODP, REG, YEAR_, TYP, NLIST) values (105, '0000001002', '47', 2024, 1, 'старый')",
        "insert into ZEMKART (ID, KODP, REG, YEAR_, TYP, NLIST) values (106, '0000001002', '47', 2024, 0, 'остается')",
    });
    TTransferChoices only{false, true, false, false, false, false};
    TransferProjectToYear(*DM, scope(60), only, 0);
    EXPECT_EQ(value("select count(*) from ZEMKART where ID1 is null and REG = '47' and NLIST in ('остается', 'С')"),
              QStringLiteral("2"));
    EXPECT_EQ(value("select count(*) from ZEMKART where ID1 is null and REG = '47'"), QStringLiteral("2"));
    EXPECT_EQ(value("select list(e.NAME) || '/' || coalesce(max(e.PRIZ), -1) from ZEMEXP e join ZEMKART k on k.ID = e.ID1 "
                    "where k.ID1 is null and k.NLIST = 'С'"),
              QStringLiteral("Бытовка/-1"));
    EXPECT_EQ(value("select count(*) from ZEMEXPRIV v join ZEMEXP e on e.ID = v.ID1 where e.NAME = 'Бытовка' and v.ID <> 104"),
              QStringLiteral("1"));
}

TEST_F(ProjectTransferTest, AShiftedTransferStoresTheEarlierYearAndASecondOneMatchesByName)
{
    execAll({
        // project farm plot with 2022 figures, a reclamation plot with rows of 2022 linked to a
        // contamination plot of 2022, and a reclamation plot without a 2022 row
        "insert into ZEMUCHSX (ID, ID1, KODP, REG, NAME) values (200, 60, '0000001002', '47', 'Поле')",
        "insert into ZEMUCHSXTEK (ID, ID1, YEAR_, PLOSH, VAZOT) values (201, 200, 2022, 5000, 12.3)",
        "insert into ZEMUCHSXTEK (ID, ID1, YEAR_, PLOSH) values (202, 200, 2024, 1)",
        "insert into ZEMUCHZAG (ID, ID1, KODP, REG, YEAR_, NAME) values (210, 60, '0000001002', '47', 2022, 'Пятно')",
        "insert into ZEMMONT (ID, ID1, NT) values (211, 210, '3')",
        "insert into ZEMUCHREC (ID, ID1, KODP, REG, NAME) values (220, 60, '0000001002', '47', '1')",
        "insert into ZEMUCHRECT (ID, ID1, YEAR_, PLOSH, IDUCH) values (221, 220, 2022, 7, 210)",
        "insert into ZEMUCHRECM (ID, ID1, YEAR_, NMERI, IDUCH) values (222, 220, 2022, 'М1', 210)",
        "insert into ZEMUCHREC (ID, ID1, KODP, REG, NAME) values (230, 60, '0000001002', '47', '2')",
        // the current data already has farm plot "Поле" with a row of 2024
        "insert into ZEMUCHSX (ID, KODP, REG, NAME) values (240, '0000001002', '47', 'Поле')",
        "insert into ZEMUCHSXTEK (ID, ID1, YEAR_, PLOSH) values (241, 240, 2024, 99)",
    });
    for (int pass = 0; pass < 2; ++pass)
        TransferProjectToYear(*DM, scope(60), {}, 2);
    EXPECT_EQ(value("select count(*) from ZEMUCHSX where ID1 is null and REG = '47'"), QStringLiteral("1"));
    EXPECT_EQ(value("select list(PLOSH || ':' || VAZOT) from ZEMUCHSXTEK where ID1 = 240 and YEAR_ = 2024"),
              QStringLiteral("5000.000000000000:12.30000000000000"));
    EXPECT_EQ(value("select count(*) from ZEMUCHREC where ID1 is null and REG = '47'"), QStringLiteral("2"));
    // the contamination plot of 2022 is the year's, once; the reclamation row follows its copy
    EXPECT_EQ(value("select count(*) from ZEMUCHZAG where ID1 is null and REG = '47' and YEAR_ = 2024"), QStringLiteral("1"));
    EXPECT_EQ(value("select count(*) from ZEMMONT m join ZEMUCHZAG z on z.ID = m.ID1 where z.ID1 is null and z.REG = '47'"),
              QStringLiteral("1"));
    const QString plot = value("select ID from ZEMUCHREC where ID1 is null and REG = '47' and NAME = '1'");
    EXPECT_EQ(value("select count(*) from ZEMUCHRECT t join ZEMUCHZAG z on z.ID = t.IDUCH where t.ID1 = ? and t.YEAR_ = 2024 "
                    "and t.PLOSH = 7 and z.ID1 is null",
                    {plot}),
              QStringLiteral("1"));
    EXPECT_EQ(value("select count(*) from ZEMUCHRECT where ID1 = ?", {plot}), QStringLiteral("1"));
    EXPECT_EQ(value("select count(*) from ZEMUCHRECM where ID1 = ? and YEAR_ = 2024 and IDUCH = 210", {plot}),
              QStringLiteral("2"));   // the measures come again; their link stays
    // plot "2" had no row of 2022: an empty row of 2024
    EXPECT_EQ(value("select count(*) || ':' || coalesce(cast(max(t.PLOSH) as integer), -1) from ZEMUCHRECT t join ZEMUCHREC r on r.ID = t.ID1 "
                    "where r.ID1 is null and r.REG = '47' and r.NAME = '2' and t.YEAR_ = 2024"),
              QStringLiteral("1:-1"));

    // without the contamination plots the reclamation row arrives unlinked
    TTransferChoices noContamination;
    noContamination.Contamination = false;
    TransferProjectToYear(*DM, scope(60), noContamination, 2);
    EXPECT_EQ(value("select coalesce(IDUCH, 0) from ZEMUCHRECT where ID1 = ? and YEAR_ = 2024", {plot}), QStringLiteral("0"));
}

TEST_F(ProjectTransferTest, TheYearGoesIntoAProjectWithItsEarliestRowAndAProjectIsAddedToAnother)
{
    execAll({
        "insert into ZEMUCHSX (ID, KODP, REG, NAME) values (300, '0000001002', '48', 'Огород')",
        "insert into ZEMUCHSXTEK (ID, ID1, YEAR_, PLOSH) values (301, 300, 2023, 1)",
        "insert into ZEMUCHSXTEK (ID, ID1, YEAR_, PLOSH) values (302, 300, 2026, 26)",
        "insert into ZEMUCHSXTEK (ID, ID1, YEAR_, PLOSH) values (303, 300, 2025, 25)",
        "insert into ZEMUCHSX (ID, ID1, KODP, REG, NAME) values (310, 62, '0000001002', '48', 'Старое')",
        "insert into ZEMUCH (ID, KODP, REG, YEAR_, KADNUM) values (320, '0000001002', '48', 2024, '48:1')",
        "insert into ZEMOGR (ID, ID1, UCHN) values (321, 320, '1')",
    });
    TransferYearToProject(*DM, scope(62, "48"), {});
    EXPECT_EQ(value("select list(NAME) from ZEMUCHSX where ID1 = 62"), QStringLiteral("Огород"));
    EXPECT_EQ(value("select list(t.YEAR_ || ':' || t.PLOSH) from ZEMUCHSXTEK t join ZEMUCHSX s on s.ID = t.ID1 where s.ID1 = 62"),
              QStringLiteral("2024:25.00000000000000"));
    EXPECT_EQ(value("select count(*) from ZEMOGR o join ZEMUCH u on u.ID = o.ID1 where u.ID1 = 62 and u.YEAR_ = 2024"),
              QStringLiteral("1"));

    TransferProjectToProject(*DM, scope(63, "48"), {}, 62);
    TransferProjectToProject(*DM, scope(63, "48"), {}, 62);   // added again: nothing of 63 is replaced
    EXPECT_EQ(value("select count(*) from ZEMUCHSX where ID1 = 63"), QStringLiteral("2"));
    EXPECT_EQ(value("select count(*) from ZEMUCH where ID1 = 63"), QStringLiteral("2"));
}

TEST_F(ProjectTransferTest, AFailingStatementLeavesNothing)
{
    execAll({
        "insert into ZEMUCHSX (ID, ID1, KODP, REG, NAME) values (400, 64, '0000001002', '49', 'Поле')",
        "insert into ZEMUCHREC (ID, ID1, KODP, REG, NAME) values (401, 64, '0000001002', '49', 'Сбой')",
    });
    DM->MainTR.CommitRetaining();
    EXPECT_ANY_THROW(TransferProjectToYear(*DM, scope(64, "49"), {}, 0));
    EXPECT_EQ(value("select count(*) from ZEMUCHSX where ID1 is null and REG = '49'"), QStringLiteral("0"));
    EXPECT_EQ(value("select count(*) from ZEMUCHSXTEK t join ZEMUCHSX s on s.ID = t.ID1 where s.REG = '49'"), QStringLiteral("0"));
}
