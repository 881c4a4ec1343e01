// Sections III.I and IV of the permit application on the test database: the class I-II sources
// and their pollutants, the rows the source selection makes for each page, the adverse-weather
// totals, the meteorology row and the numbers of posts and financing years, and the wastes'
// calculations, facilities and yearly totals.

#include "ImpactFixture.h"

#include "modules/impact/core/PermitRegimes.h"
#include "modules/impact/core/PermitSources.h"
#include "modules/impact/core/PermitWastes.h"

using namespace impactreg;

namespace {

const QString Plant = QStringLiteral("0000001002");

// The sources and pollutants are inserted once for the whole suite and shared by its tests. Tests
// that need other rows mostly use the codes 0000009 or 0000001001, so the counts for Plant stay
// predictable.
class PermitSections : public ImpactFixture
{
protected:
    // This hides the base class's static method of the same name, so the base must be called by
    // hand, and first, because the inserts need its Database.
    static void SetUpTestSuite()
    {
        ImpactFixture::SetUpTestSuite();
        // The order matters: the pollutant rows name neither region nor pollutant name and take
        // them from the source and KLZAV rows inserted before them. Source 3's pollutants have no
        // MOS, which gives the tests a case of missing emissions.
        for (const char* statement : {
                 "insert into KLZAV (KDZV, NAMEK, KOP) values ('0703', 'Бенз/а/пирен', 1)",
                 "insert into KLZAV (KDZV, NAMEK, KOP) values ('0602', 'Бензол', 2)",
                 "insert into KLZAV (KDZV, NAMEK, KOP) values ('0301', 'Азота диоксид', 3)",
                 "insert into KLZAV (KDZV, NAMEK, KOP) values ('0337', 'Углерода оксид', 4)",
                 // source 1: classes II and III; 2: classes III and IV only; 3: class I with a shop
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, VS, DI, SK, TE) values ('0000001002', 0, 1, '46203', "
                 "'Труба', 0, 1.2, 0, 20)",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ) values ('0000001002', 0, 2, '46203', 'Дефлектор')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, NZ, NNZ, VS) values ('0000001002', 0, 3, '46203', "
                 "'Свеча', 4, 'Цех 4', 30)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KDZV, MOS) values ('0000001002', 0, 1, '0602', 4)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KDZV, MOS) values ('0000001002', 0, 1, '0301', 6)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KDZV, MOS) values ('0000001002', 0, 2, '0301', 5)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KDZV, MOS) values ('0000001002', 0, 2, '0337', 5)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KDZV) values ('0000001002', 0, 3, '0703')",
                 "insert into B0304 (KODP, YEAR_, NIZ, KDZV) values ('0000001002', 0, 3, '0602')",
             })
            Database->Exec(QString::fromUtf8(statement));
        // Committed here, the rows outlast any rollback made inside a test.
        Database->Transaction().Commit();
    }
    static TPermitScope scope() { return TPermitScope{Plant, QStringLiteral("46"), QStringLiteral("инженер"), 2024, true}; }
    static QString sql(const QString& text, const QVariantList& params = {}) { return DM->GetSQL(text, params); }
    // Returns the first column of the result as text, in the order the query gives; a null becomes
    // an empty string.
    static QStringList column(const QString& select, const QVariantMap& params)
    {
        QStringList values;
        for (const QVariantList& row : DM->SelectRows(select, params))
            values << row.value(0).toString();
        return values;
    }
    // The key carries the region stored with the source, 46203, while the scope has the shorter
    // 46.
    static TSourceKey source(int niz) { return TSourceKey{Plant, QStringLiteral("46203"), niz}; }
};

TEST_F(PermitSections, OnlySourcesOfClassOneOrTwoAreListedWithThosePollutantsAlone)
{
    // The select adds its bindings to params while its text is built. Source 2 has classes III and
    // IV alone and drops out; source 1 stays for its benzene although it also emits a class III
    // pollutant.
    QVariantMap params;
    EXPECT_EQ(column(QStringLiteral("select niz from (") + SourceListSelect(scope(), params) + QLatin1Char(')'), params),
              (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    // The pollutant rows took their source's region and their name.
    EXPECT_EQ(sql(QStringLiteral("select reg||'/'||nzv from b0304 where kodp=:k and niz=1 and kdzv='0602'"), {Plant}),
              QStringLiteral("46203/Бензол"));
    // SourcePollutantsSelect takes no scope: its kodp, reg and niz are bound from outside, here by
    // hand.
    const QVariantMap one{{QStringLiteral("kodp"), Plant}, {QStringLiteral("reg"), QStringLiteral("46203")}, {QStringLiteral("niz"), 1}};
    EXPECT_EQ(column(QStringLiteral("select kdzv from (") + SourcePollutantsSelect() + QLatin1Char(')'), one),
              QStringList{QStringLiteral("0602")});
}

TEST_F(PermitSections, ANewSourceComesWithItsPollutantsInOneCommit)
{
    AddEmissionSource(*DM, QStringLiteral("0000009"), QStringLiteral("46"),
                      {{QStringLiteral("NIZ"), 7}, {QStringLiteral("NKIZ"), QStringLiteral("Новый")}, {QStringLiteral("VS"), 12.5}},
                      {QStringLiteral("0703"), QStringLiteral("0602")});
    // The rollback would discard anything left uncommitted, so the rows found after it prove that
    // AddEmissionSource committed the source and both pollutants itself. The transaction is then
    // started again for the checks.
    DM->MainTR.Rollback();
    DM->MainTR.StartTransaction();
    EXPECT_EQ(sql(QStringLiteral("select nkiz from b0302 where kodp='0000009' and niz=7 and vs=12.5")), QStringLiteral("Новый"));
    EXPECT_EQ(sql(QStringLiteral("select count(*) from b0304 where kodp='0000009' and niz=7 and year_=0 and reg='46'")),
              QStringLiteral("2"));
}

TEST_F(PermitSections, ProductLinksAreMadeOnceInTheOrderTaken)
{
    // Source 3 is given before source 1 on purpose: the links, read by id, keep that order, while
    // ProductSourcesSelect lists the sources by number.
    LinkSourcesToProduct(*DM, QStringLiteral("77"), {source(3), source(1)});
    // Source 1 is already linked to product 77, so this call must leave two links, not three.
    LinkSourcesToProduct(*DM, QStringLiteral("77"), {source(1)});
    QVariantMap params;
    const QString links = QStringLiteral("select num from pek where nt=71 and idm='77' order by id");
    EXPECT_EQ(column(links, params), (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
    EXPECT_EQ(column(QStringLiteral("select niz from (") + ProductSourcesSelect(scope(), QStringLiteral("77"), params) + QLatin1Char(')'),
                     params),
              (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    // The next select binds a different set of values, so the map is emptied first.
    params.clear();
    // The specific figure comes from mog over the capacity: 2 / 4 = 0.5, shown as 50 after the
    // factor 100. Taken from mos it would be 4 / 4, shown as 100.
    DM->ExecQuerySQL(QStringLiteral("update b0304 set mog=2 where kodp=:k and niz=1 and kdzv='0602'"), {Plant});
    const QString pollutants = QStringLiteral("select kdzv||'='||coalesce(cast(mos as integer),'')||'/'||coalesce(cast(udel*100 as integer),'') from (");
    // Benzene comes from sources 1 and 3, and the missing mos of source 3 does not spoil the sum
    // of 4. Pollutant 0703 has no figures at all and shows blanks instead of zeros.
    EXPECT_EQ(column(pollutants + ProductPollutantsSelect(scope(), QStringLiteral("77"), 4, params) + QLatin1Char(')'), params),
              (QStringList{QStringLiteral("0602=4/50"), QStringLiteral("0703=/")}));
    params.clear();
    // A capacity of 0 leaves the specific figure empty instead of dividing by zero; the emission
    // itself is still shown.
    EXPECT_EQ(column(pollutants + ProductPollutantsSelect(scope(), QStringLiteral("77"), 0, params) + QLatin1Char(')'), params),
              (QStringList{QStringLiteral("0602=4/"), QStringLiteral("0703=/")}));
}

TEST_F(PermitSections, QuotaRowsKeepTheirNumbersAndDescribeTheSource)
{
    // The two zero arguments leave no part in the text, and the diameter is written with a decimal
    // comma.
    EXPECT_EQ(SourceDescription(QStringLiteral("Труба"), 0, 1.2, 0, 20), QStringLiteral("Труба; диаметр 1,2 м; температура 20 град.С"));
    // A quota row for benzene of source 1 is already there under number 5, with an old text in p3,
    // so the call below has a row to refresh.
    DM->ExecQuerySQL(QStringLiteral("insert into pek (id,kodp,reg,nt,year_,num,p1,p14,p4,p15,p3) values "
                                    "('q1',:k,'46',8,2024,'5','5',:k,'1','0602','старое')"),
                     {Plant});
    // The existing row is matched and rewritten: it keeps its 5, loses the old p3 and gets the
    // source's description and the pollutant's name.
    TakeSourcesIntoQuotas(*DM, scope(), {source(1), source(3)});
    EXPECT_EQ(sql(QStringLiteral("select num||'|'||coalesce(p3,'')||'|'||p5||'|'||p7 from pek where id='q1'")),
              QStringLiteral("5||Труба; диаметр 1,2 м; температура 20 град.С|Бензол"));
    // Source 3 has no rows yet, so its two pollutants continue after 5 with 6 and 7. p2 carries
    // its shop number 4.
    const QString rows = QStringLiteral("select p1||':'||p2||':'||p15 from pek where nt=8 and kodp=:k and p4='3' order by p15");
    EXPECT_EQ(column(rows, {{QStringLiteral("k"), Plant}}), (QStringList{QStringLiteral("6:4:0602"), QStringLiteral("7:4:0703")}));
    // A shop number is part of the match: a row of another shop is not the source's.
    DM->ExecQuerySQL(QStringLiteral("update pek set p2='9' where nt=8 and p4='3' and p15='0602'"));
    // With p2 changed to 9, the benzene row no longer matches shop 4 and a new row gets number 8;
    // 0703 still matches and is reused. That makes q1 plus three rows of source 3, and none for
    // source 1's class III pollutant.
    TakeSourcesIntoQuotas(*DM, scope(), {source(3)});
    EXPECT_EQ(sql(QStringLiteral("select count(*)||'/'||max(num) from pek where nt=8 and kodp=:k"), {Plant}), QStringLiteral("4/8"));
}

TEST_F(PermitSections, ContributionsMeasuresAndRegimesTakeEachSourceOnce)
{
    TakeSourcesIntoContributions(*DM, {source(1)});
    // The repeat must add nothing. The two rows found in each table are as many as source 1 has
    // pollutants, class III included.
    TakeSourcesIntoContributions(*DM, {source(1)});
    EXPECT_EQ(sql(QStringLiteral("select count(*) from b0304map where kodp=:k"), {Plant}), QStringLiteral("2"));
    EXPECT_EQ(sql(QStringLiteral("select count(*)||'/'||max(naz) from b0302max where kodp=:k and niz=1"), {Plant}),
              QStringLiteral("2/Труба"));

    // The same source twice in one list makes one measure, with a row for each of its two
    // pollutants.
    TakeSourcesIntoMeasures(*DM, {source(3), source(3)});
    EXPECT_EQ(sql(QStringLiteral("select count(*) from b0309 where kodp=:k and niz=3"), {Plant}), QStringLiteral("1"));
    EXPECT_EQ(sql(QStringLiteral("select count(*) from b0304p where kodp=:k and niz=3"), {Plant}), QStringLiteral("2"));
    const QString measure = sql(QStringLiteral("select id from b0309 where kodp=:k and niz=3"), {Plant});
    // With no financing rows the first year is the one after the work year. Once 2027 is stored
    // the answer is 2028, the year after the latest, and the gap before it is not filled.
    EXPECT_EQ(NextFinancingYear(*DM, measure, 2024), 2025);
    DM->ExecQuerySQL(QStringLiteral("insert into b0309g (id,god) values (:id,2027)"), {measure});
    EXPECT_EQ(NextFinancingYear(*DM, measure, 2024), 2028);

    // The duplicate lies within a single call here, so the check for an existing row must also see
    // rows added earlier in that call.
    TakeSourcesIntoRegime(*DM, {source(1), source(1)}, 2);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from b0302nmu where kodp=:k and rejim=2"), {Plant}), QStringLiteral("1"));
}

TEST_F(PermitSections, ARegimesEfficiencyIsItsEmissionAfterReductionOverTheTotal)
{
    // Another enterprise is used, so the sources of Plant do not enter the total.
    const TPermitScope own{QStringLiteral("0000001001"), QStringLiteral("46"), QString(), 2024, true};
    DM->ExecQuerySQL(QStringLiteral("insert into b0302 (kodp,year_,niz,reg,nkiz) values ('0000001001',0,50,'46203','Котел')"));
    DM->ExecQuerySQL(QStringLiteral("insert into b0304 (kodp,year_,niz,kdzv,mos) values ('0000001001',0,50,'0301',10)"));
    // A regime without sources gives a plain "0", unlike a calculated result, which has two
    // decimals.
    EXPECT_EQ(RegimeEfficiencyText(*DM, own, 1, QStringLiteral("20")), QStringLiteral("0"));
    DM->ExecQuerySQL(QStringLiteral("insert into b0302nmu (kodp,year_,niz,rejim,sn,reg) values ('0000001001',0,50,1,30,'46203')"));
    const double emission = SourceEmission(*DM, QStringLiteral("0000001001"), 50, QStringLiteral("46203"));
    EXPECT_EQ(emission, 10);
    // A reduction of 30 % leaves 10 * 0.7 = 7, written with nine decimals and a comma.
    EXPECT_EQ(EmissionAfterReductionText(emission, 30), QStringLiteral("7,000000000"));
    EXPECT_EQ(EnterpriseEmissionText(*DM, own), QStringLiteral("10"));
    // The regime's emission after reduction is 7, and 7 / 20 * 100 = 35. The total is the text
    // passed in, not the enterprise's own 10.
    EXPECT_EQ(RegimeEfficiencyText(*DM, own, 1, QStringLiteral("20")), QStringLiteral("35,00"));
    // An empty or zero total would be a division by zero, so the result falls back to "0".
    for (const char* total : {"", "0"})
        EXPECT_EQ(RegimeEfficiencyText(*DM, own, 1, QString::fromLatin1(total)), QStringLiteral("0"));
    // An enterprise without emissions gets an empty text, not "0".
    EXPECT_EQ(EnterpriseEmissionText(*DM, TPermitScope{QStringLiteral("0000009"), QStringLiteral("46")}), QString());
}

TEST_F(PermitSections, TheMeteorologyRowAndPostNumbersAreTheEnterprisesOwn)
{
    EnsureMeteorologyRow(*DM, QStringLiteral("0000009"), QStringLiteral("46"));
    EnsureMeteorologyRow(*DM, QStringLiteral("0000009"), QStringLiteral("46"));
    EXPECT_EQ(sql(QStringLiteral("select count(*) from metrchar where nucode='0000009'")), QStringLiteral("1"));
    EXPECT_EQ(NextPostNumber(*DM, QStringLiteral("0000009"), QStringLiteral("46")), 1);
    DM->ExecQuerySQL(QStringLiteral("insert into back_conc_post (nucode,reg,num) values ('0000009','46',4)"));
    // Post 9 lies in region 4601. The next number is still 5, after 4, so the region is compared
    // as a whole and not by its beginning.
    DM->ExecQuerySQL(QStringLiteral("insert into back_conc_post (nucode,reg,num) values ('0000009','4601',9)"));
    EXPECT_EQ(NextPostNumber(*DM, QStringLiteral("0000009"), QStringLiteral("46")), 5);
}

TEST_F(PermitSections, WastesShowTheMarkedCalculationAndFacilitiesNumberOn)
{
    // Kind 0, where no calculation has been made, opens zadez, as kind 43 does.
    const std::pair<int, const char*> kinds[] = {{35, "udpok"}, {36, "raschet1"}, {38, "raschet3"}, {41, "raschet6"},
                                                 {42, "musor"},  {0, "zadez"},     {43, "zadez"}};
    for (const auto& [kod, table] : kinds)
        EXPECT_EQ(MethodTableOfKind(kod), QString::fromLatin1(table)) << kod;
    // The quote in the id is doubled, so the value stays a single SQL literal.
    EXPECT_EQ(WasteFilter(QStringLiteral("0000009"), QStringLiteral("o'k")), QStringLiteral("kodp='0000009' and id='o''k'"));
    // The eight limits are typed text: comma and point both count as decimal marks, and a word or
    // a blank adds nothing, so 1.5 + 2.5 = 4.
    EXPECT_EQ(YearlyLimitTotal({QStringLiteral("1,5"), QStringLiteral("2.5"), QStringLiteral("много"), QString(), QString(),
                                QString(), QString(), QString()}),
              4);

    DM->ExecQuerySQL(QStringLiteral("insert into klotx (id,kodp,name) values (8801,'0000009','Лом')"));
    // Two calculations belong to one waste and m1 carries the mark, so the list must show m1 and
    // its kind, not both.
    for (const char* row : {"('m1',8801,38,'Опыт',1)", "('m2',8801,36,'Расчет',0)"})
        DM->ExecQuerySQL(QStringLiteral("insert into molistm (id,id1,kod,name,mark) values ") + QString::fromUtf8(row));
    QVariantMap params;
    const TPermitScope waste{QStringLiteral("0000009"), QStringLiteral("46"), QString(), 2024, true};
    const QString list = QStringLiteral("select idc||'/'||kod from (") + WasteListSelect(waste, params) + QLatin1Char(')');
    EXPECT_EQ(column(list, params), QStringList{QStringLiteral("m1/38")});
    // An empty id, as after a cancelled choice, must leave the mark on m1.
    MarkCurrentWasteMethod(*DM, QStringLiteral("8801"), QString());
    EXPECT_EQ(column(list, params), QStringList{QStringLiteral("m1/38")});
    // The mark moves to m2, and the waste still takes a single line in the list.
    MarkCurrentWasteMethod(*DM, QStringLiteral("8801"), QStringLiteral("m2"));
    EXPECT_EQ(column(list, params), QStringList{QStringLiteral("m2/36")});

    // The facility's number, name and owner are copied into p1, p2 and p3 of the new row, and its
    // id is kept in p14.
    DM->ExecQuerySQL(QStringLiteral("insert into klgroro (id,groro,name,owner) values (9901,'50-001','Полигон','ООО Полигон')"));
    const QString first = AddDisposalFacility(*DM, 73, QStringLiteral("8801"), QStringLiteral("0000009"), QStringLiteral("46"), QStringLiteral("9901"));
    // The same facility may be added to a waste again; it becomes a second row with the next
    // number.
    const QString second = AddDisposalFacility(*DM, 73, QStringLiteral("8801"), QStringLiteral("0000009"), QStringLiteral("46"), QStringLiteral("9901"));
    EXPECT_EQ(sql(QStringLiteral("select num||'|'||p1||'|'||p2||'|'||p3||'|'||p14 from pek where id=:id"), {first}),
              QStringLiteral("1|50-001|Полигон|ООО Полигон|9901"));
    EXPECT_EQ(sql(QStringLiteral("select num from pek where id=:id"), {second}), QStringLiteral("2"));
    EnsureLimitJustificationRow(*DM, QStringLiteral("0000009"), QStringLiteral("46"));
    EnsureLimitJustificationRow(*DM, QStringLiteral("0000009"), QStringLiteral("46"));
    EXPECT_EQ(sql(QStringLiteral("select count(*) from pek where kodp='0000009' and nt=72")), QStringLiteral("1"));
}

}   // namespace
