// Release sources and their emissions in the module's core: the rules applied before rows are
// stored and when emissions are typed, the method library's parameter text, the transfer of its
// results into a release source and into a group of like release sources, the group save, the
// database procedures the windows rely on, and the small calculations (gas-cleaning provision,
// site coordinates, norms, document numbers).

#include "AirFixture.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/EmissionNorms.h"
#include "modules/air/core/LikeSourceGroups.h"
#include "modules/air/core/MethodCall.h"
#include "modules/air/core/ReleaseSourceRules.h"
#include "modules/air/core/ResultTransfer.h"
#include "modules/air/core/SiteCoordinates.h"

#include "shared/data/Base64Coder.h"
#include "shared/data/SignificantFormat.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"
#include "platform/text/Encoding.h"
#include "platform/text/FormatSettings.h"

#include <memory>

namespace {

// A result packet of the method library: rows of (KDZV, MOS, MOG), with the method fields on the
// first row.
QByteArray ResultPacket(const std::vector<std::tuple<QString, QString, QString>>& rows, const QString& method,
                        const QString& calculation, const QString& name = QString())
{
    // The field list is fixed, while the rows are written as attributes. MOS and MOG are passed as
    // text so that a test can choose their exact spelling, such as a decimal comma.
    QByteArray text = R"(<?xml version="1.0" encoding="windows-1251" standalone="yes"?><DATAPACKET Version="2.0">)"
                      R"(<METADATA><FIELDS><FIELD attrname="KDZV" fieldtype="string" WIDTH="10"/>)"
                      R"(<FIELD attrname="MOS" fieldtype="r8"/><FIELD attrname="MOG" fieldtype="r8"/>)"
                      R"(<FIELD attrname="NUMMET" fieldtype="fixed" DECIMALS="0" WIDTH="18"/>)"
                      R"(<FIELD attrname="KODR" fieldtype="i4"/><FIELD attrname="NAMEMET" fieldtype="string" WIDTH="400"/>)"
                      R"(</FIELDS><PARAMS/></METADATA><ROWDATA>)";
    bool first = true;
    for (const auto& [code, mos, mog] : rows) {
        text += "<ROW KDZV=\"" + code.toLatin1() + "\" MOS=\"" + mos.toLatin1() + "\" MOG=\"" + mog.toLatin1() + "\"";
        // The method fields belong to the packet as a whole and are written once. A packet built
        // from no rows would therefore carry no method at all.
        if (first) {
            text += " NUMMET=\"" + calculation.toLatin1() + "\" KODR=\"" + method.toLatin1() + "\"";
            // The name is turned into Windows-1251 bytes and then Base64, which keeps Cyrillic
            // text within plain ASCII in the attribute. An empty name leaves the attribute out
            // instead of writing it empty.
            if (!name.isEmpty())
                text += " NAMEMET=\"" + Base64Encode(ToWin1251(name)) + "\"";
        }
        text += "/>";
        first = false;
    }
    return text + "</ROWDATA></DATAPACKET>";
}

// Works on the module's core without windows. The helpers build data sets over DM's single
// transaction and attach the posting rules under test, so rows appended by a test pass through the
// same functions as rows typed in a card. Everything a test writes stays uncommitted and is rolled
// back afterwards, which lets all tests start from the two sources inserted for the suite.
class ReleaseSourcesTest : public AirFixture
{
protected:
    static void SetUpTestSuite()
    {
        AirFixture::SetUpTestSuite();
        // Source 5 has OB 0 and source 6 has OB 2. Tests of the transfers pass the volume
        // themselves, matching these values.
        for (const char* statement : {
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, OB) values ('0000001', 2010, 5, '50', 'Труба', 0)",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, OB) values ('0000001', 2010, 6, '50', 'Вентиляция', 2)",
             })
            Database->Exec(QString::fromUtf8(statement));
        // Makes the rows visible to DM's transaction and keeps them out of reach of the rollback
        // after each test.
        Database->Transaction().Commit();
    }

    void SetUp() override
    {
        // The connection globals are filled from the test database before SetConnection uses them.
        // If DM is still null, the fatal check ends the set-up and the test body is not run.
        DBName = Database->Path();
        DBUser = Database->Database().UserName;
        DBPassword = Database->Database().Password;
        CurKODP = DemoEnterprise;
        SetConnection(DBUser, DBPassword, DBName);
        ASSERT_NE(DM, nullptr);
    }
    void TearDown() override
    {
        // Undoes the test's rows while DM still exists; closing the module data comes second. The
        // data sets are locals of the test body, so they are already destroyed by now. The loop
        // brings the use count to zero even if the data was opened more than once.
        DM->MainTR.RollbackRetaining();
        while (ModuleDataUseCount > 0)
            CloseModuleData();
    }

    // Returns the data set unopened, so the caller can still set parameters and handlers. An empty
    // table name is used for selects from procedures, which are either just read or given their
    // own ModifySQL.
    std::unique_ptr<TkvIBDataSet> dataSet(const QString& table, const QString& select)
    {
        auto ds = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
        ds->SetTablename(table);
        ds->AutoGen = true;
        ds->SelectSQL().SetText(select);
        return ds;
    }

    // The release sources of source Niz with the rules of the card's posts.
    std::unique_ptr<TkvIBDataSet> releaseSources(int niz)
    {
        auto ds = dataSet(QStringLiteral("B0101"),
                          QStringLiteral("select ID, KODP, YEAR_, NIZ, KOB, KOBJ, MAR1, NKOB, KOD, KODR, NUMMET, NAMEMETOD, "
                                         "VRS, VRG from B0101 where KODP = :KODP and YEAR_ = 2010 and NIZ = :NIZ order by ID"));
        ds->Params().ParamByName(QStringLiteral("KODP")).SetAsString(DemoEnterprise);
        ds->Params().ParamByName(QStringLiteral("NIZ")).SetAsInteger(niz);
        // Runs on each post. The ID is given only when it is empty, so editing a row keeps its
        // key, while enterprise, year and source number are set every time. The handler outlives
        // this call, which is why niz is copied into it.
        ds->BeforePost = [niz](TDataSet* set) {
            if (set->FieldByName(QStringLiteral("ID"))->IsNull())
                set->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
            set->FieldByName(QStringLiteral("KODP"))->SetAsString(DemoEnterprise);
            set->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(2010);
            FillReleaseSourceBeforePost(set, niz);
        };
        ds->Open();
        return ds;
    }

    // The select takes the ID of the release source that is current at this moment and does not
    // follow later moves.
    std::unique_ptr<TkvIBDataSet> pollutants(TDataSet* source, int period = -1)
    {
        auto ds = dataSet(QStringLiteral("B03011"),
                          QStringLiteral("select KODP, ID, KDZV, MOS, MOG, KONC, KV, NZV from B03011 where KODP = :KODP and "
                                         "ID = :ID and KV = :KV order by KDZV"));
        ds->Params().ParamByName(QStringLiteral("KODP")).SetAsString(DemoEnterprise);
        ds->Params().ParamByName(QStringLiteral("ID")).SetValue(source->FieldByName(QStringLiteral("ID"))->AsVariant());
        ds->Params().ParamByName(QStringLiteral("KV")).SetAsInteger(period);
        // Each post reads the release source again, so the source data set must outlive this one
        // and stay on the same row while pollutants are added.
        ds->BeforePost = [source, period](TDataSet* set) { FillPollutantBeforePost(set, source, period); };
        ds->Open();
        return ds;
    }

    // The cursor stays on the posted row, and tests rely on that when they call pollutants
    // straight afterwards.
    static void addReleaseSource(TDataSet* sources, int kob, const QString& mark)
    {
        sources->Append();
        sources->FieldByName(QStringLiteral("KOB"))->SetAsInteger(kob);
        sources->FieldByName(QStringLiteral("MAR1"))->SetAsString(mark);
        sources->Post();
    }

    // MOG and KONC are left null, so rows shows them as a dash unless a calculation fills them.
    static void addPollutant(TDataSet* set, const QString& code, double mos)
    {
        set->Append();
        set->FieldByName(QStringLiteral("KDZV"))->SetAsString(code);
        set->FieldByName(QStringLiteral("MOS"))->SetAsFloat(mos);
        set->Post();
    }

    // Pollutant code -> "MOS/MOG/KONC" of the data set's rows, nulls as "-".
    static QStringList rows(TDataSet* set)
    {
        // An example is 0402:0.2/3/100. The walk leaves the data set after its last row, so a test
        // that cares about the current row has to check it first.
        QStringList result;
        const auto text = [set](const char* name) {
            const TField* field = set->FieldByName(QLatin1String(name));
            return field->IsNull() ? QStringLiteral("-") : QString::number(field->AsFloat());
        };
        for (set->First(); !set->Eof(); set->Next())
            result << set->FieldByName(QStringLiteral("KDZV"))->AsString() + QLatin1Char(':') + text("MOS") +
                          QLatin1Char('/') + text("MOG") + QLatin1Char('/') + text("KONC");
        return result;
    }
};

TEST_F(ReleaseSourcesTest, WorkingTimeOutsideADayOrAYearBecomesTheFullDayAndYear)
{
    auto sources = releaseSources(5);
    struct Case
    {
        QVariant days, hours;
        int storedDays, storedHours;
    };
    // Days of 400, -1 and null all become 365, and hours of 30, 25 and null become 24. Zero is a
    // valid value and stays, which separates it from an empty field, and 200 days of 8 hours pass
    // unchanged.
    for (const Case& c : {Case{400, 30, 365, 24}, Case{0, 0, 0, 0}, Case{{}, {}, 365, 24}, Case{-1, 25, 365, 24},
                          Case{200, 8, 200, 8}}) {
        sources->Append();
        // An invalid QVariant stores null, which the integer setters could not express.
        sources->FieldByName(QStringLiteral("VRG"))->SetAsVariant(c.days);
        sources->FieldByName(QStringLiteral("VRS"))->SetAsVariant(c.hours);
        sources->Post();
        EXPECT_EQ(sources->FieldByName(QStringLiteral("VRG"))->AsInteger(), c.storedDays) << c.days.toString().toStdString();
        EXPECT_EQ(sources->FieldByName(QStringLiteral("VRS"))->AsInteger(), c.storedHours);
        EXPECT_EQ(sources->FieldByName(QStringLiteral("NIZ"))->AsInteger(), 5);
    }
}

TEST_F(ReleaseSourcesTest, ConcentrationAndEmissionFollowEachOtherOverTheGasVolume)
{
    auto sources = releaseSources(5);
    addReleaseSource(sources.get(), 1, QStringLiteral("М-1"));
    auto zv = pollutants(sources.get());
    zv->Append();
    zv->FieldByName(QStringLiteral("KDZV"))->SetAsString(QStringLiteral("0303"));
    // Concentration is emission × 1000 / volume, so volume 0 cannot give one and the field stays
    // empty.
    SetPollutantEmission(zv.get(), 2, 0);   // no volume: no concentration
    EXPECT_TRUE(zv->FieldByName(QStringLiteral("KONC"))->IsNull());
    // Without a volume the emission cannot be worked out from the concentration either; here it
    // becomes 0 and not null.
    SetPollutantConcentration(zv.get(), 7, QVariant());
    EXPECT_EQ(zv->FieldByName(QStringLiteral("MOS"))->AsFloat(), 0);
    // With volume 2 the emission 1 gives 1 × 1000 / 2 = 500, and in the other direction
    // concentration 5 gives 5 × 2 / 1000 = 0.01.
    SetPollutantEmission(zv.get(), 1, 2.0);
    EXPECT_DOUBLE_EQ(zv->FieldByName(QStringLiteral("KONC"))->AsFloat(), 500);
    SetPollutantConcentration(zv.get(), 5, 2.0);
    EXPECT_DOUBLE_EQ(zv->FieldByName(QStringLiteral("MOS"))->AsFloat(), 0.01);
    // The post fills the period and the ID of the release source, which the test has not set
    // itself.
    zv->Post();
    EXPECT_EQ(zv->FieldByName(QStringLiteral("KV"))->AsInteger(), -1);
    EXPECT_EQ(zv->FieldByName(QStringLiteral("ID"))->AsString(), sources->FieldByName(QStringLiteral("ID"))->AsString());
}

TEST_F(ReleaseSourcesTest, RecountGivesTonnesPerYearFromTheWorkingTime)
{
    auto sources = releaseSources(5);
    sources->Append();
    sources->FieldByName(QStringLiteral("VRS"))->SetAsInteger(8);
    sources->FieldByName(QStringLiteral("VRG"))->SetAsInteger(250);
    sources->Post();
    auto zv = pollutants(sources.get());
    addPollutant(zv.get(), QStringLiteral("0303"), 1);
    addPollutant(zv.get(), QStringLiteral("0349"), 0.5);
    zv->First();
    // Stands on the second row, because on the first one a recount that ended with First would
    // look as if it had kept the position.
    zv->Next();
    RecountYearEmissions(zv.get(), sources.get());
    EXPECT_EQ(zv->FieldByName(QStringLiteral("KDZV"))->AsString(), QStringLiteral("0349"));   // the row it was on
    // MOG is MOS × 3600 × hours × days / 1000000. For 0303 that is 1 × 3600 × 8 × 250 / 1000000 =
    // 7.2, and half the emission gives 3.6. The concentration is not touched.
    EXPECT_EQ(rows(zv.get()), (QStringList{"0303:1/7.2/-", "0349:0.5/3.6/-"}));
}

TEST_F(ReleaseSourcesTest, ParameterTextHasTheKeysInOrderJoinedByCrLf)
{
    TMethodCallKeys keys;
    keys.Calculation = 77;
    keys.Method = 12;
    keys.Enterprise = DemoEnterprise;
    keys.EnterpriseName = QStringLiteral("АО \"Демохимзавод\"");
    keys.SourceNumber = 6;
    keys.SourceName = QStringLiteral("Вентиляция");
    keys.ReleaseSourceName = QStringLiteral("Печь");
    keys.ReleaseSourceMark = QStringLiteral("П-2");
    // Year 0 is still written as -Y=0 and is not dropped as an empty value.
    keys.Year = 0;
    // CRLF stands between the keys but not after the last one. The quotes in the enterprise name
    // go through as they are, and the INN line is present though no INN was given.
    EXPECT_EQ(MethodCallText(keys), QStringLiteral("-R=77\r\n-M=12\r\n-K=0000001\r\n-INN=\r\n-N=АО \"Демохимзавод\"\r\n-I=6\r\n"
                                                   "-IN=Вентиляция\r\n-T=Печь П-2\r\n-Y=0\r\n-E=TRUE"));
    keys.WithInn = false;
    // Searching for -INN is exact enough, because the source name's key is -IN= and does not match
    // it.
    EXPECT_FALSE(MethodCallText(keys).contains(QStringLiteral("-INN")));
}

TEST_F(ReleaseSourcesTest, TransferReplacesThePollutantsAndMarksTheReleaseSource)
{
    auto sources = releaseSources(6);
    addReleaseSource(sources.get(), 1, QStringLiteral("М-1"));
    auto zv = pollutants(sources.get());
    // A row that neither packet contains, so its absence afterwards proves that the old pollutants
    // were removed.
    addPollutant(zv.get(), QStringLiteral("0410"), 9);
    // The members are the release sources, their pollutants, the filter with 0 for none, the gas
    // volume and the function that registers a method's name.
    TReleaseTransferTarget target{sources.get(), zv.get(), 0, 2.0,
                                  [](int method, const QString& name) { RegisterMethodName(*DM, method, name); }};
    TransferResultToReleaseSource(target, ResultPacket({{"0303", "1", "10"}, {"0349", "0.5", "4"}}, "41", "9001",
                                                       QStringLiteral("Методика расчета выбросов от печей")));
    // A second transfer in the same call replaces the first completely.
    TransferResultToReleaseSource(target, ResultPacket({{"0402", "0.2", "3"}}, "41", "9002",
                                                       QStringLiteral("Другое имя той же методики")));
    // Nothing is left of the first packet's two rows. The concentration is 0.2 × 1000 / 2 = 100.
    EXPECT_EQ(rows(zv.get()), QStringList{"0402:0.2/3/100"});
    // Reads the row back from the database, so the checks below see what was stored and not what
    // was left in the data set.
    sources->Refresh();
    // KOD 3 marks a calculation of the method library. KODR is the method and NUMMET the
    // calculation, here the one of the second packet.
    EXPECT_EQ(sources->FieldByName(QStringLiteral("KOD"))->AsInteger(), 3);
    EXPECT_EQ(sources->FieldByName(QStringLiteral("KODR"))->AsInteger(), 41);
    EXPECT_EQ(sources->FieldByName(QStringLiteral("NUMMET"))->AsString(), QStringLiteral("9002"));
    // The first name registered the method; the second, for a method already named, inserted nothing.
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select list(NAME) from NORMDOK where ID = 3 and KOD = 41")),
              QStringLiteral("Методика расчета выбросов от печей"));
    // The release source shows the registered name, although the last packet carried another one.
    EXPECT_EQ(sources->FieldByName(QStringLiteral("NAMEMETOD"))->AsString(),
              QStringLiteral("Методика расчета выбросов от печей"));

    // No volume: the concentrations of appended rows stay empty.
    auto still = releaseSources(5);
    addReleaseSource(still.get(), 2, QString());
    auto stillZv = pollutants(still.get());
    // Volume 0 leaves the concentration empty, and the missing name function is acceptable for a
    // packet without a name. The text 1,5 is read as 1.5 in spite of its decimal comma.
    TransferResultToReleaseSource({still.get(), stillZv.get(), 0, 0, {}}, ResultPacket({{"0303", "1,5", "2"}}, "41", "1"));
    EXPECT_EQ(rows(stillZv.get()), QStringList{"0303:1.5/2/-"});
}

TEST_F(ReleaseSourcesTest, FilteredTransferWritesOnlyThatPollutant)
{
    auto sources = releaseSources(6);
    addReleaseSource(sources.get(), 1, QString());
    auto zv = pollutants(sources.get());
    // One row matches the filter and one does not, so the test can tell a change of the filtered
    // pollutant from a change of the whole list.
    addPollutant(zv.get(), QStringLiteral("0303"), 9);
    addPollutant(zv.get(), QStringLiteral("0410"), 4);
    // A packet without the filtered pollutant clears it and adds nothing.
    TransferResultToReleaseSource({sources.get(), zv.get(), 303, {}, {}}, ResultPacket({{"0349", "1", "1"}}, "5", "1"));
    // Clearing writes zeros into the existing row and does not delete it. The 0349 of the packet
    // is ignored, and 0410 keeps its emission and its empty fields.
    EXPECT_EQ(rows(zv.get()), (QStringList{"0303:0/0/0", "0410:4/-/-"}));
    // With it, only that row takes the values (and its concentration); a missing one is appended.
    TransferResultToReleaseSource({sources.get(), zv.get(), 303, 2.0, {}},
                                  ResultPacket({{"0410", "8", "8"}, {"303", "1", "2"}}, "5", "1"));
    // The packet's code 303 matches the stored 0303, so codes are compared as numbers and the row
    // keeps its own spelling. The concentration is 1 × 1000 / 2 = 500.
    EXPECT_EQ(rows(zv.get()), (QStringList{"0303:1/2/500", "0410:4/-/-"}));
    TransferResultToReleaseSource({sources.get(), zv.get(), 349, {}, {}}, ResultPacket({{"0349", "3", "4"}}, "5", "1"));
    // 0349 was not in the list, so it is appended as the third row.
    EXPECT_EQ(rows(zv.get()).size(), 3);
}

TEST_F(ReleaseSourcesTest, GroupSaveSharesTheTotalsAmongTheReleaseSources)
{
    auto sources = releaseSources(6);
    // Four release sources alike in KOB and mark form the group. The fifth has another KOB and
    // shows that a save stays within its group.
    for (int i = 0; i < 4; ++i)
        addReleaseSource(sources.get(), 9, QStringLiteral("Г-4"));
    addReleaseSource(sources.get(), 8, QStringLiteral("другой"));
    auto groups = dataSet(QString(), QStringLiteral("select * from S0301(:KODP, 2010, 6) where KOB = 9"));
    groups->Params().ParamByName(QStringLiteral("KODP")).SetAsString(DemoEnterprise);
    groups->Open();
    // CNZ is the number of release sources in the group and the divisor for its totals.
    ASSERT_EQ(groups->FieldByName(QStringLiteral("CNZ"))->AsInteger(), 4);
    // An in-memory set takes the place of the group's pollutant list. KONC is never filled, so it
    // is null in the save.
    TkvMemoryData totals;
    totals.FieldDefs().Add(QStringLiteral("KDZV"), ftString, 10);
    for (const char* name : {"MOS", "MOG", "KONC"})
        totals.FieldDefs().Add(QLatin1String(name), ftFloat);
    totals.Open();
    totals.Append();
    totals.FieldByName(QStringLiteral("KDZV"))->SetAsString(QStringLiteral("0303"));
    totals.FieldByName(QStringLiteral("MOS"))->SetAsFloat(1);
    // A value that does not divide evenly, to show the rounding of the shares.
    totals.FieldByName(QStringLiteral("MOG"))->SetAsFloat(1.0 / 3);
    totals.Post();
    SaveLikeSourceGroup(*DM, groups.get(), &totals, -1);
    // Built here but run only at the end, where an empty result shows that the group has no
    // pollutants left.
    const QString shares = QStringLiteral(
        "select list(Z.MOS || '/' || Z.MOG || '/' || coalesce(Z.KONC, '-'), ';') from B03011 Z join B0101 R on R.ID = Z.ID "
        "where R.NIZ = 6 and R.YEAR_ = 2010 and Z.KV = -1 and R.KOB = 9");
    // Each of the four gets 1 / 4 = 0.25, and 0.3333… / 4 is stored rounded to eight decimals as
    // 0.08333333.
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select count(*) from B03011 Z join B0101 R on R.ID = Z.ID where R.NIZ = 6 "
                                        "and R.KOB = 9 and Z.MOS = 0.25 and Z.MOG = 0.08333333")),
              QStringLiteral("4"));
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select count(*) from B03011 Z join B0101 R on R.ID = Z.ID where R.KOB = 8")),
              QStringLiteral("0"));
    // The group's sums come back through S03011; without pollutants the save only clears them.
    auto sums = dataSet(QString(), QStringLiteral("select kv, kdzv, mos, mog, konc from S03011(:KODP, 2010, 6, 9, null, "
                                                  "'Г-4', null, null, -1)"));
    sums->Params().ParamByName(QStringLiteral("KODP")).SetAsString(DemoEnterprise);
    sums->Open();
    // The way back: four shares of 0.25 add up to the total of 1 that was entered.
    EXPECT_DOUBLE_EQ(sums->FieldByName(QStringLiteral("MOS"))->AsFloat(), 1);
    // The save may have moved the cursor, so the single row is made current before it is deleted.
    totals.First();
    totals.Delete();
    SaveLikeSourceGroup(*DM, groups.get(), &totals, -1);
    // Saving empty totals removes the old shares and writes none. The list over no rows is null,
    // which GetSQL gives as an empty string.
    EXPECT_EQ(DM->GetSQL(shares), QString());
}

TEST_F(ReleaseSourcesTest, GroupTransferSavesTheGroupThenAppendsThePacket)
{
    auto sources = releaseSources(6);
    addReleaseSource(sources.get(), 3, QString());
    addReleaseSource(sources.get(), 3, QString());
    auto groups = dataSet(QString(), QStringLiteral("select * from S0301(:KODP, 2010, 6) where KOB = 3"));
    groups->Params().ParamByName(QStringLiteral("KODP")).SetAsString(DemoEnterprise);
    // The rows come from a procedure, so a post needs a statement of its own. This one passes the
    // group's key with both the old and the new KOD and KODR, and the procedure applies them to
    // the release sources behind the group.
    groups->ModifySQL().SetText(QStringLiteral(
        "execute procedure updateS301KOD(:YEAR_,:KODP,:NIZ,:KOB, :KOBJ,:MAR1,:KOD,:KODR,:OLD_KOD,:OLD_KODR,:NEW_NUMMET)"));
    groups->Open();
    TkvMemoryData totals;
    totals.FieldDefs().Add(QStringLiteral("KDZV"), ftString, 10);
    for (const char* name : {"MOS", "MOG", "KONC"})
        totals.FieldDefs().Add(QLatin1String(name), ftFloat);
    totals.Open();
    QStringList calls;
    // The save function just records that it ran. It is expected exactly once, however many rows
    // the packet has.
    TransferResultToGroup({groups.get(), &totals, [&calls] { calls << QStringLiteral("save"); }},
                          ResultPacket({{"0303", "2", "4"}, {"0349", "1", "1"}}, "17", "555"));
    EXPECT_EQ(calls, QStringList{"save"});
    // The totals take the packet's figures undivided, since sharing them out is the work of a
    // later save. KONC stays empty.
    EXPECT_EQ(rows(&totals), (QStringList{"0303:2/4/-", "0349:1/1/-"}));
    // With distinct, one value means that both release sources of the group got the same method
    // and calculation.
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select list(distinct KOD || '/' || KODR || '/' || NUMMET) from B0101 "
                                        "where NIZ = 6 and KOB = 3")),
              QStringLiteral("3/17/555"));
}

TEST_F(ReleaseSourcesTest, SumsOfTheReleaseSourcesReplaceTheEmissionSourcesPollutants)
{
    auto sources = releaseSources(5);
    addReleaseSource(sources.get(), 1, QString());
    // Filled completely before the next release source is added, because its posts read the
    // current row of sources and would otherwise go to the second one.
    auto first = pollutants(sources.get(), 2);
    addPollutant(first.get(), QStringLiteral("0303"), 1);
    addPollutant(first.get(), QStringLiteral("0349"), 2);
    addReleaseSource(sources.get(), 1, QString());
    auto second = pollutants(sources.get(), 2);
    addPollutant(second.get(), QStringLiteral("0303"), 0.5);
    // The last parameter is the pollutant filter: 303 transfers that code and 0 transfers all of
    // them.
    const QString call = QStringLiteral("execute procedure B03011_TO_B0304(:YEAR_, :KODP, :NIZ, :KV, null, null, :KDZV)");
    DM->ExecQuerySQL(call, {2010, DemoEnterprise, 5, 2, 303});
    // For period 2 the sums are looked up in B0304K. The inner select is there to give list a
    // fixed order.
    const QString period = QStringLiteral("select list(KDZV || '=' || MOS, ' ') from (select KDZV, MOS from B0304K "
                                          "where NIZ = 5 and KV = 2 order by KDZV)");
    // 1 + 0.5 = 1.5, and 0349 is left out by the filter.
    EXPECT_EQ(DM->GetSQL(period), QStringLiteral("0303=1.500000000000000"));
    DM->ExecQuerySQL(call, {2010, DemoEnterprise, 5, 2, 0});
    // The second transfer replaces the first: 0303 stays 1.5 instead of growing to 3, and 0349
    // joins it with 2.
    EXPECT_EQ(DM->GetSQL(period), QStringLiteral("0303=1.500000000000000 0349=2.000000000000000"));
}

TEST_F(ReleaseSourcesTest, SmallCalculations)
{
    // Gas-cleaning provision: (unit hours, equipment hours, current) -> KOGF.
    EXPECT_EQ(GasCleaningProvision(6000, 8000, 10).toDouble(), 75);
    // With no equipment hours there is nothing to divide by, so the current value 10 is returned;
    // the case above gives 6000 / 8000 = 75 percent. Null hours with no current value give null.
    EXPECT_EQ(GasCleaningProvision(6000, 0, 10).toDouble(), 10);
    EXPECT_TRUE(GasCleaningProvision(6000, QVariant(), QVariant()).isNull());

    struct Turn
    {
        TSiteAxes axes;
        QPoint local, city;
    };
    // The origin is subtracted first: (150, 80) less (100, 50) is (50, 30). A turn of 90 degrees
    // takes (10, 0) to (0, 10) with layout 0 and to (0, -10) with layout 1. At 45 degrees the
    // result 0.707 is rounded to 1.
    for (const Turn& t : {Turn{{0, 100, 50, 0}, {150, 80}, {50, 30}}, Turn{{90, 0, 0, 1}, {10, 0}, {0, -10}},
                          Turn{{90, 0, 0, 0}, {10, 0}, {0, 10}}, Turn{{45, 0, 0, 1}, {1, 0}, {1, -1}}})
        EXPECT_EQ(ToCityCoordinates(t.local, t.axes), t.city) << t.axes.Angle << " " << t.axes.Layout;

    auto documents = dataSet(QStringLiteral("NORMDOK"), QStringLiteral("select * from normdok where id=2 order by kod"));
    documents->Open();
    documents->Append();
    // Called directly on an unposted row with 17 as the last number, so both empty numbers become
    // 18 and the ID is set to 2.
    FillNormativeDocumentBeforePost(documents.get(), 17);
    EXPECT_EQ(documents->FieldByName(QStringLiteral("NUM"))->AsInteger(), 18);
    EXPECT_EQ(documents->FieldByName(QStringLiteral("KOD"))->AsInteger(), 18);
    EXPECT_EQ(documents->FieldByName(QStringLiteral("ID"))->AsInteger(), 2);
    documents->FieldByName(QStringLiteral("NUM"))->SetAsInteger(40);   // typed values stay
    documents->FieldByName(QStringLiteral("KOD"))->Clear();
    FillNormativeDocumentBeforePost(documents.get(), 17);
    // An empty KOD follows the typed NUM 40 and not the last number plus one.
    EXPECT_EQ(documents->FieldByName(QStringLiteral("KOD"))->AsInteger(), 40);
    // Drops the appended row, which was needed only to hold the fields.
    documents->Cancel();
}

TEST_F(ReleaseSourcesTest, NormsTotalsColoursAndPrintTexts)
{
    // Here 5 is above 4 but not above 6, and the norm is not exceeded. Lowering the 6 to 4.5 in
    // the next call turns the answer. The third call has zeros in the first group, and its second
    // value, 3, is above both 1 and 2.
    EXPECT_FALSE(NormExceeded({5, 0, 4, 6, 0, 0}));
    EXPECT_TRUE(NormExceeded({5, 0, 4, 4.5, 0, 0}));
    EXPECT_TRUE(NormExceeded({0, 3, 0, 0, 1, 2}));

    TkvMemoryData norms;
    for (const char* name : {"KONC", "RSS1"})
        norms.FieldDefs().Add(QLatin1String(name), ftFloat);
    norms.Open();
    // Over no rows the totals are empty strings, not zeros.
    EXPECT_EQ(ColumnTotals(&norms, {"KONC", "RSS1"}), (QStringList{QString(), QString()}));
    for (const auto& [konc, rss1] : {std::pair{1.0, 3.0}, std::pair{2.0, 4.0}}) {
        norms.Append();
        norms.FieldByName(QStringLiteral("KONC"))->SetAsFloat(konc);
        norms.FieldByName(QStringLiteral("RSS1"))->SetAsFloat(rss1);
        norms.Post();
    }
    // The totals walk through the rows, so the test starts from a known one: the sums are 1 + 2 =
    // 3 and 3 + 4 = 7, and afterwards KONC must still read 1.
    norms.First();
    EXPECT_EQ(ColumnTotals(&norms, {"KONC", "RSS1"}), (QStringList{"3", "7"}));
    EXPECT_EQ(norms.FieldByName(QStringLiteral("KONC"))->AsFloat(), 1);   // the position is kept

    // The format settings are shared, so the separator is changed inside a scope object.
    TFormatSettingsScope settings;
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    // A very small value is printed with a four-digit exponent, while an exact zero keeps the
    // plain form.
    EXPECT_EQ(NormPrintText(0.000003), QStringLiteral("3,000E-0006"));
    EXPECT_EQ(NormPrintText(0), QStringLiteral("0,000"));
    EXPECT_EQ(NormPrintText(12.34567), QStringLiteral("12,346"));
    // Below one the digits are counted from the first significant one, so 0.0012345 gives 0,00123
    // where three decimals would have shown 0,001. A negative value takes the exponent form.
    EXPECT_EQ(NormPrintText(0.0012345), QStringLiteral("0,00123"));
    EXPECT_EQ(NormPrintText(-2), QStringLiteral("-2,000E+0000"));
    // A whole number is not padded with zeros up to three significant digits.
    EXPECT_EQ(FormatSignificant(3, 5), QStringLiteral("5"));
}

TEST_F(ReleaseSourcesTest, CorrectionCardListsChangedNewAndRemovedSourcesAndGoesWhole)
{
    // The rows with year 0 are what the 2010 sources are compared with. Source 1 exists in both,
    // source 9 just in year 0, and source 2 gets a gas-cleaning unit with one pollutant.
    for (const char* statement : {
             "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, VS) values ('0000001', 0, 1, '50', 'Котельная', 30)",
             "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, VS) values ('0000001', 0, 9, '50', 'Снесена', 10)",
             "insert into B0303 (ID, KODP, YEAR_, NIZ, NGOU) values (-5, '0000001', 2010, 2, 'Циклон')",
             "insert into B03031 (ID, KDZV, KPDF) values (-5, '0402', 80)",
         })
        DM->ExecQuerySQL(QString::fromUtf8(statement));
    DM->ExecQuerySQL(QStringLiteral("execute procedure updatekor(:D, :Y, :K, :R)"),
                     {QStringLiteral("17.12.2026"), 2010, DemoEnterprise, QStringLiteral("50")});
    // TIPIZM is 1 for a changed source, 2 for one found only in 2010 and 3 for one that is gone.
    // The result 5:2 and 6:2 comes from the two sources of the suite.
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select list(NIZ || ':' || TIPIZM, ' ') from (select NIZ, TIPIZM from B0302KOR "
                                        "order by NIZ)")),
              QStringLiteral("1:1 2:2 5:2 6:2 9:3"));
    // The gas-cleaning unit and its pollutant are copied too, and the join shows that the copies
    // still share an ID.
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select K.NGOU || '/' || P.KPDF from B0303KOR K join B03031KOR P on P.ID = K.ID")),
              QStringLiteral("Циклон/80.00000000000000"));
    // Gives one row of the card another year. The delete below goes by enterprise, date and
    // region, so this row has to disappear with the rest.
    DM->ExecQuerySQL(QStringLiteral("update B0302KOR set YEAR_ = 2011 where NIZ = 9"));
    DM->ExecQuerySQL(QStringLiteral("delete from B0302KOR where KODP = :K and DATEIZM = :D and REG = :R"),
                     {DemoEnterprise, QDate(2026, 12, 17), QStringLiteral("50")});
    // Only B0302KOR is deleted from directly. The three dependent tables must be emptied along
    // with it, and the table's name is added to the message of a failed check.
    for (const char* table : {"B0302KOR", "B0304KOR", "B0303KOR", "B03031KOR"})
        EXPECT_EQ(DM->GetSQL(QStringLiteral("select count(*) from ") + QLatin1String(table)), QStringLiteral("0")) << table;
}

}   // namespace
