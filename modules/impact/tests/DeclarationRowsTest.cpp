// The declaration's tables as it computes them: the emissions of valid air permits with their
// temporarily agreed masses, the discharge masses, the waste rows of placements and transfers and
// the planned figures of several limit documents, the annex bits and the print's variables.

#include "ImpactFixture.h"

#include "modules/impact/core/DeclarationQueries.h"
#include "modules/impact/core/DeclarationRows.h"

using namespace impactreg;

namespace {

// Adds a shortcut for statements written as plain literals. They hold Cyrillic names, so they are
// converted from UTF-8 before they run. The tests that use it end with a rollback, so their rows
// do not outlast them.
class DeclarationRows : public ImpactFixture
{
protected:
    static void exec(const char* statement) { DM->ExecQuerySQL(QString::fromUtf8(statement)); }
};

// The three emissions cover an agreed mass above the permitted one, one below it, and a second
// source without any. The last argument is the number of the first row, here 5.
TEST(DeclarationEmissions, AnAgreedMassAboveThePermittedOneIsTheExcess)
{
    const QList<TEmissionRow> rows = EmissionRows(
        {TPermittedEmission{QStringLiteral("1"), 1, QStringLiteral("Труба"), QStringLiteral("0303"), 0.5, 10, 12, 4,
                            QStringLiteral("Аммиак")},
         TPermittedEmission{QStringLiteral("1"), 1, QStringLiteral("Труба"), QStringLiteral("0301"), 0, 10, 8, 3,
                            QStringLiteral("Азота диоксид")},
         TPermittedEmission{QStringLiteral("1"), 2, QStringLiteral("Факел"), QStringLiteral("0301"), 0, 1, 0, 3, QString()}},
        5);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].Number, 5);
    EXPECT_EQ(rows[0].Source, QStringLiteral("Труба"));
    // The larger of the two masses is taken: 12 agreed against 10 permitted gives 12 in all, 10
    // within the permit and 12 - 10 = 2 above it.
    EXPECT_EQ(rows[0].Mogv, QStringLiteral("12.00000000000"));
    EXPECT_EQ(rows[0].Pdvn, QStringLiteral("10.00000000000"));
    EXPECT_EQ(rows[0].Pdvs, QStringLiteral("2.00000000000"));
    EXPECT_EQ(rows[0].Mos, QStringLiteral("0.50000000000"));
    EXPECT_EQ(rows[1].Source, QString());   // the same source's second row
    // Here the agreed 8 is below the permitted 10, so the total stays at 10. The excess is a plain
    // "0", without the decimals that other masses carry.
    EXPECT_EQ(rows[1].Mogv, QStringLiteral("10.00000000000"));
    EXPECT_EQ(rows[1].Pdvs, QStringLiteral("0"));
    EXPECT_EQ(rows[2].Source, QStringLiteral("Факел"));
    // The optional last argument is a text added after the source's name, with a space between
    // them.
    EXPECT_EQ(EmissionRows({TPermittedEmission{QStringLiteral("1"), 1, QStringLiteral("Труба")}}, 1,
                           QStringLiteral("Цех"))[0]
                  .Source,
              QStringLiteral("Труба Цех"));
}

TEST(DeclarationDischarges, MassesAndClassFollowThePermitStandards)
{
    // The first argument is the permitted mass. With 3 and 2 the total stays 3 and nothing is
    // above; with 2 and 5 the total is 5, of which 5 - 2 = 3 lies above.
    const TDischargeMasses within = DischargeMasses(3, 2), above = DischargeMasses(2, 5);
    EXPECT_EQ((std::tuple{within.Total, within.Within, within.Above}), (std::tuple{3.0, 3.0, 0.0}));
    EXPECT_EQ((std::tuple{above.Total, above.Within, above.Above}), (std::tuple{5.0, 2.0, 3.0}));
    // In both cases the second argument is the class returned: once over a different first one and
    // once over an empty one.
    EXPECT_EQ(DischargeClass(QStringLiteral("3"), QStringLiteral("2")), QStringLiteral("2"));
    EXPECT_EQ(DischargeClass(QString(), QStringLiteral("4")), QStringLiteral("4"));
}

TEST(DeclarationWastes, AWasteTakesARowPerPlacementAndTransfer)
{
    TWaste waste;
    waste.Code = QStringLiteral("73310001724");
    waste.Generated = 9;
    // The number 50-00001 comes twice, and its masses are added into one entry of 2. Four calls
    // therefore make three placements.
    for (const char* number : {"50-00001", "50-00002", "50-00001", "50-00003"})
        waste.Own.Add(QString::fromLatin1(number), 1, false);
    waste.Transfers.Add(QStringLiteral("7701000001"), 4, false);
    const QList<TWasteRow> rows = WasteRows(waste);
    // Placements and transfers fill the same rows side by side, so the longer list sets the count:
    // three against one gives three. The only transfer stands in the first row, and the later ones
    // have none.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].First);
    EXPECT_EQ((std::tuple{rows[0].P7, rows[0].P6, rows[0].P9, rows[0].P8}),
              (std::tuple{QStringLiteral("50-00001"), 2.0, QStringLiteral("7701000001"), 4.0}));
    EXPECT_FALSE(rows[1].First);
    EXPECT_FALSE(rows[1].HasTransfer);
    EXPECT_EQ(rows[2].P7, QStringLiteral("50-00003"));
    // A waste with neither placements nor transfers still takes one row, or it would vanish from
    // the table.
    EXPECT_EQ(WasteRows(TWaste()).size(), 1);
}

TEST(DeclarationAnnexes, BoxesSetAndClearTheirBitsAndNameTheAnnexesInOrder)
{
    int p14 = 0;
    // The second argument is the value of the bit, not its position: 1 and 4 together make 5, and
    // clearing 1 leaves 4.
    p14 = ChangeAnnexBits(p14, 1, true);
    p14 = ChangeAnnexBits(p14, 4, true);
    EXPECT_EQ(p14, 5);
    EXPECT_EQ(ChangeAnnexBits(p14, 1, false), 4);
    // An annex is numbered by its place in the list, so "В" becomes p2 right after "А". A missing
    // date keeps its name with nothing after it.
    EXPECT_EQ(DeclarationVariables(2024, QString(), QDate(2018, 3, 5), QDate(), {QStringLiteral("А"), QStringLiteral("В")}),
              QStringLiteral("godi=за 2017 - 2024~d1=\"5\" марта 2018 года~d2=~p1=А~p2=В"));
    // Empty parts are skipped with no space left behind. The fax and the e-mail carry a label, the
    // phone does not.
    EXPECT_EQ(ExecutorText(QStringLiteral("эколог"), QStringLiteral("Петров"), QString(), QStringLiteral("12"), QString()),
              QStringLiteral("эколог Петров факс: 12"));
    EXPECT_EQ(ExecutorText(QString(), QString(), QStringLiteral("5"), QString(), QStringLiteral("a@b")),
              QStringLiteral("5 e-mail: a@b"));
}

// Both permits cover the same source and pollutant, so the masses tell them apart: 10 belongs to
// the permit of 2020-2030 and 99 to the one that ended in 2015.
TEST_F(DeclarationRows, OnlyPermitsValidInTheYearGiveEmissions)
{
    exec("insert into klzav (kdzv,namek,kop) values ('0303','Аммиак',4)");
    exec("insert into b0302 (kodp,year_,niz,reg,nkiz) values ('0000001002',0,1,'46','Труба')");
    exec("insert into razrvbr (id,kodp,datebegin,dateend) values (61,'0000001002','2020-01-01','2030-12-31')");
    exec("insert into razrvbr (id,kodp,datebegin,dateend) values (62,'0000001002','2010-01-01','2015-12-31')");
    exec("insert into razrvbr_norm (id,idr,kodp,niz,kdzv,mos,mog) values (71,61,'0000001002',1,'0303',0.4,10)");
    exec("insert into razrvbr_norm (id,idr,kodp,niz,kdzv,mos,mog) values (72,62,'0000001002',1,'0303',9,99)");
    // The agreed mass is kept in a table of its own and is matched to the permit, the source and
    // the pollutant. It must arrive in the same record as the permitted 10.
    exec("insert into razrvbr_normvsv (id,idr,kodp,niz,kdzv,mog) values (73,61,'0000001002',1,'0303',12)");
    const QList<TPermittedEmission> emissions = ReadPermittedEmissions(*DM, QStringLiteral("0000001002"), 2024);
    ASSERT_EQ(emissions.size(), 1);
    EXPECT_EQ((std::tuple{emissions[0].Mog, emissions[0].Agreed, emissions[0].Klop, emissions[0].Pollutant}),
              (std::tuple{10.0, 12.0, 4, QStringLiteral("Аммиак")}));
    // 2016 falls between the end of one permit and the start of the other, so neither counts.
    EXPECT_TRUE(ReadPermittedEmissions(*DM, QStringLiteral("0000001002"), 2016).isEmpty());
    DM->MainTR.Rollback();
}

TEST_F(DeclarationRows, PlannedWasteTakesTheLargestDocumentAndPlacementsPerNumber)
{
    exec("insert into waste_pmain (id,kodp,reg,limd1,limd2) values (81,'0000001002','46','2024-01-01','2024-12-31')");
    // A document without an end date stays in force, so this one counts for 2024. The next one
    // ended in 2011, and its norm of 70 would win if the dates were not checked.
    exec("insert into waste_pmain (id,kodp,reg,limd1,limd2) values (82,'0000001002','46','2023-06-01',null)");
    exec("insert into waste_pmain (id,kodp,reg,limd1,limd2) values (83,'0000001002','46','2010-01-01','2011-12-31')");
    exec("insert into limit_phsv (id,kodp,id_limit,id_waste,ktv786,nktv786,kl_op,norm) values "
         "(91,'0000001002',81,501,'73310001724','Мусор',4,5)");
    exec("insert into limit_phsv (id,kodp,id_limit,id_waste,ktv786,nktv786,kl_op,norm) values "
         "(92,'0000001002',82,502,'73310001724','Мусор',4,7)");
    exec("insert into limit_phsv (id,kodp,id_limit,id_waste,ktv786,nktv786,kl_op,norm) values "
         "(93,'0000001002',83,503,'73310001724','Мусор',4,70)");
    // The placement refers to the waste by 501, the id_waste of its row in limit_phsv, not by that
    // row's own id 91.
    exec("insert into waste_accomodation (id,idm,id_limit,place,groro,fact) values (94,501,81,2,'50-1',3)");
    exec("insert into waste_accomodation (id,idm,id_limit,place,groro,fact) values (95,502,82,2,'50-1',2)");
    exec("insert into waste_suppliers (id,idm,id_limit,groro,fact) values (96,502,82,'7701',1.5)");
    TPermitScope scope{QStringLiteral("0000001002"), QStringLiteral("46"), QString(), 2024, true};
    const QList<TWaste> wastes = ReadPlannedWastes(*DM, scope);
    ASSERT_EQ(wastes.size(), 1);
    // The same waste stands in two valid documents with 5 and 7. The larger is taken, not the sum
    // of 12.
    EXPECT_DOUBLE_EQ(wastes[0].Generated, 7);
    ASSERT_EQ(wastes[0].Own.Entries().size(), 1);
    // The placement number 50-1 occurs in both documents with 3 and 2. It stays one entry with the
    // larger mass, not 5.
    EXPECT_DOUBLE_EQ(wastes[0].Own.Entries()[0].Total, 3);
    ASSERT_EQ(wastes[0].Transfers.Entries().size(), 1);
    EXPECT_DOUBLE_EQ(wastes[0].Transfers.Entries()[0].Total, 1.5);
    // Only planned figures were inserted, so the same scope must give no actual wastes.
    EXPECT_TRUE(ReadActualWastes(*DM, scope).isEmpty());
    DM->MainTR.Rollback();
}

}   // namespace
