// The results of a calculation per pollutant: adding emissions with the method's rounding, and the
// data packet sent to the caller.

#include "MethodsFixture.h"

#include "modules/methods/core/CalcResults.h"

#include "shared/data/DSToXML.h"

namespace methods_results {

// Runs TCalcResults against the test database and checks both of its outlets. AddPollutant writes
// sums to CALC_POLLUTANT, which Stored reads back by SQL; Packet and SendData turn the rows into
// XML, which Receive catches. The capture fields are static because Receive is passed as a plain
// function pointer and has no object to write to, so SetUp clears them before every test.
class CalcResultsTest : public MethodsDatabase
{
public:
    void SetUp() override
    {
        MethodsDatabase::SetUp();
        results = std::make_unique<TCalcResults>(&DM->MainDB, &DM->MainTR);
        results->CalculationId = 5000000001;
        results->MethodCode = 11;
        results->Open();
        sent.clear();
        sentMethod = 0;
    }
    void TearDown() override
    {
        // results holds pointers into DM, so it goes before the base fixture is torn down.
        results.reset();
        MethodsDatabase::TearDown();
    }

    QString Stored(int code, const char* column)
    {
        // A column name can't be bound as a parameter, so it goes into the text. The ID repeats
        // the CalculationId of SetUp and must change with it.
        return Value(QStringLiteral("select cast(%1 as varchar(30)) from CALC_POLLUTANT where ID = 5000000001 and CODE = %2")
                         .arg(QLatin1String(column))
                         .arg(code));
    }

    static void Receive(std::int32_t method, const char* packet)
    {
        sentMethod = method;
        // The assignment copies the bytes, so sent doesn't depend on the sender's buffer.
        sent = packet;
    }

    std::unique_ptr<TCalcResults> results;
    static inline QByteArray sent;
    static inline int sentMethod = 0;
};

TEST_F(CalcResultsTest, SumsAreRoundedTo8DecimalsExceptBenzpyrene)
{
    // Rounding happens with each addition: the first 0.000000014 becomes 0.00000001 and two end at
    // 0.00000002, where one rounding at the end would give 0.00000003. Code 703 keeps the full
    // 0.000000028.
    for (int code : {301, 703}) {
        EXPECT_TRUE(results->AddPollutant(code, 0.000000014, 1.5));
        EXPECT_TRUE(results->AddPollutant(code, 0.000000014, 0.25));
    }
    EXPECT_DOUBLE_EQ(Stored(301, "SS").toDouble(), 0.00000002);
    EXPECT_DOUBLE_EQ(Stored(703, "SS").toDouble(), 0.000000028);
    EXPECT_DOUBLE_EQ(Stored(301, "SY").toDouble(), 1.75);
}

TEST_F(CalcResultsTest, ZeroEmissionsAreWrittenUnlessTheWindowSaysNo)
{
    EXPECT_TRUE(results->AddPollutant(337, 0, 0));
    EXPECT_EQ(Stored(337, "SS").toDouble(), 0.0);
    results->WriteZero = false;
    // A negative amount counts as nothing to write too, so 0 with -1 leaves no row.
    EXPECT_FALSE(results->AddPollutant(330, 0, -1));
    EXPECT_EQ(Stored(330, "SS"), "<none>");
}

TEST_F(CalcResultsTest, ThePacketCarriesOneRowPerPollutantWithTheCalculationAndMethod)
{
    results->AddPollutant(301, 0.5, 1.25);
    results->AddPollutant(304, 0.000001, 2);
    results->AddPollutant(337, 3, 0);
    const QByteArray packet = results->Packet();
    EXPECT_TRUE(packet.startsWith(
        "<?xml version=\"1.0\" encoding=\"windows-1251\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"NUMMET\" fieldtype=\"fixed\" DECIMALS=\"0\" WIDTH=\"18\"></FIELD>"
        "<FIELD attrname=\"KODR\" fieldtype=\"i4\"></FIELD><FIELD attrname=\"KDZV\" fieldtype=\"i4\"></FIELD>"
        "<FIELD attrname=\"MOS\" fieldtype=\"r8\"></FIELD><FIELD attrname=\"MOG\" fieldtype=\"r8\"></FIELD>"
        "</FIELDS><PARAMS/></METADATA><ROWDATA>"))
        << packet.constData();
    EXPECT_TRUE(packet.contains("<ROW NUMMET=\"5000000001\" KODR=\"11\" KDZV=\"301\" MOS=\"0.5\" MOG=\"1.25\" />"))
        << packet.constData();
    EXPECT_EQ(packet.count("<ROW "), 3);
    EXPECT_EQ(packet.count("NUMMET=\"5000000001\" KODR=\"11\""), 3);

    TDataPacket reader;
    reader.OpenText(packet);
    EXPECT_EQ(reader.FieldCount(), 5);
}

TEST_F(CalcResultsTest, SendingNeedsTheAskedMethodACallbackAndTheFlag)
{
    results->AddPollutant(301, 1, 1);
    struct Case
    {
        int requested;
        bool callback;
        bool enabled;
        bool can;
    };
    for (const Case& c : {Case{11, true, true, true}, Case{0, true, true, false}, Case{11, false, true, false},
                          Case{11, true, false, false}}) {
        results->RequestedMethod = c.requested;
        ResultCallback = c.callback ? Receive : nullptr;
        SendEnabled = c.enabled;
        EXPECT_EQ(results->CanSendData(), c.can) << c.requested << c.callback << c.enabled;
    }

    ResultCallback = Receive;
    // The last case left SendEnabled false and the packet still goes out: CanSendData weighs the
    // flag, SendData doesn't ask it again.
    results->SendData();
    EXPECT_EQ(sentMethod, 11);
    EXPECT_EQ(sent.count("<ROW "), 1);
    EXPECT_FALSE(results->ZVDS.Active());   // closed after a transfer
}

TEST_F(CalcResultsTest, ACalculationWithoutRowsSendsNothing)
{
    ResultCallback = Receive;
    results->SendData();
    // Still 0, so the callback wasn't called, not even with an empty packet.
    EXPECT_EQ(sentMethod, 0);
    EXPECT_TRUE(results->Packet().isEmpty());
}

}   // namespace methods_results
