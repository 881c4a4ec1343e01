// The data module and the database it reads: an object's sources with their numbers, the objects of
// a payer, the journal, the record routines and the module's texts.

#include "ImpactFixture.h"

#include "modules/impact/core/ImpactText.h"

#include "platform/data/DataSource.h"
#include "platform/text/Exception.h"

using namespace impactreg;

namespace {

using DataModuleTest = ImpactFixture;

// Turns a dataset into one line of text per record, with the fields in the order asked for. A null
// field comes out empty, and the order of records counts in the comparisons. The cursor is left at
// the end, so a caller that needs a record must move to it again.
QStringList Rows(TkvIBDataSet& dataSet, const QStringList& fields)
{
    QStringList rows;
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
        QStringList values;
        for (const QString& field : fields)
            values << dataSet.FieldByName(field)->AsString();
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

// Closes the query before setting its parameters, so the next Open runs it afresh. The test calls
// this again after its changes to see the sources as they are stored by then.
void OpenSources(TDM& dm)
{
    dm.Dr.Close();
    dm.Dr.Params().ParamByName(QStringLiteral("kodp")).SetAsString(QStringLiteral("0000001001"));
    dm.Dr.Params().ParamByName(QStringLiteral("reg")).SetAsString(QStringLiteral("46203"));
    dm.Dr.Open();
}

// The same number is typed twice on the same source, first without a registered object and then
// with one, so that object and the IR fields set with it are what separates a dropped number from
// a stored one.
TEST_F(DataModuleTest, SourcesOfAnObjectNumberedFirstAndNumberedByTyping)
{
    OpenSources(*DM);
    const QStringList fields = {QStringLiteral("tipist"), QStringLiteral("kod"), QStringLiteral("name"),
                                QStringLiteral("regn"), QStringLiteral("priz"), QStringLiteral("xy"),
                                QStringLiteral("regname")};
    // The numbered source comes first with priz 0; the other has an empty number and priz 1. The
    // last check expects priz to turn to 0 once that source has its number.
    EXPECT_EQ(Rows(DM->Dr, fields),
              (QStringList{QStringLiteral("5|1|Труба|1|0|55.6 37.9|Московская область, Балашихинский район"),
                           QStringLiteral("5|2|Площадка||1||Московская область, Балашихинский район")}));

    // Without the registration window's object, typed numbers are dropped.
    DM->Dr.Last();
    DM->Dr.FieldByName(QStringLiteral("regn"))->SetText(QStringLiteral("2"));
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select count(*) from impactreg")), QStringLiteral("1"));

    IR.Factory = QStringLiteral("0000001001");
    IR.Region = QStringLiteral("46203");
    // The date given here must turn up in the dater column of the new row. The enterprise and
    // region come from the two IR fields set above.
    DM->CurrentRegisteredObject = [] { return std::optional(TRegisteredObject{12, QDate(2023, 3, 15)}); };
    DM->Dr.FieldByName(QStringLiteral("regn"))->SetText(QStringLiteral("2"));
    DM->MainTR.CommitRetaining();
    // The row is stored under 501, although the list shows this source with kod 2. The joined text
    // also proves that no column is null, since a single null would make the whole of it null.
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select tip||'|'||kod||'|'||kodp||'|'||reg||'|'||regn||'|'||dater "
                                                  "from impactreg where kod='501'")),
              QStringLiteral("5|501|0000001001|46203|2|2023-03-15"));
    DM->PostAndCommit(DM->Dr, true);
    OpenSources(*DM);
    EXPECT_EQ(Rows(DM->Dr, {QStringLiteral("kod"), QStringLiteral("regn"), QStringLiteral("priz")}),
              (QStringList{QStringLiteral("1|1|0"), QStringLiteral("2|2|0")}));
    DM->Dr.Close();
    // The new row was committed, so it is deleted and the deletion committed, leaving only the row
    // that was there at the start.
    Database->Exec(QStringLiteral("delete from impactreg where kod='501'"));
    Database->Transaction().Commit();
}

// The shops carry no INN of their own: they are the payer's by their head and show their own
// (empty) INN, which the INN list marks.
TEST_F(DataModuleTest, ObjectsOfAPayerByTheirHeadsInn)
{
    TkvIBDataSet objects(&DM->MainDB, &DM->MainTR);
    // The "not exists" part drops an enterprise that owns others in b0002. The head 0000001, whose
    // INN is asked for, is therefore left out, and only its two shops come back.
    objects.SelectSQL().SetText(QStringLiteral(
        "select distinct * from erenproc(:reg,:inn) a where not exists(select kod from b0002 b where "
        "b.ownerid=a.kodp) order by KODP,reg"));
    objects.Params().ParamByName(QStringLiteral("reg")).SetAsString(QStringLiteral("46"));
    objects.Params().ParamByName(QStringLiteral("inn")).SetAsString(QStringLiteral("7701000001"));
    objects.Open();
    EXPECT_EQ(Rows(objects, {QStringLiteral("kodp"), QStringLiteral("inn"), QStringLiteral("namereg")}),
              (QStringList{QStringLiteral("0000001001||Балашихинский район"),
                           QStringLiteral("0000001002||Балашихинский район")}));
}

// Each record routine is tried on a dataset in the state that matters to it: closed, empty,
// filled, and last with a master that has no record.
TEST_F(DataModuleTest, JournalLeavesAndRecordRoutines)
{
    IR.AppType = 2;
    // The name goes in with 2 spaces and 70 letters, 72 characters in all, and 58 are stored: the
    // journal shortens it and does not fail on a long one.
    DM->WriteJournalRecord(QStringLiteral("Рег.№ по 867 12"), QStringLiteral("10"), QStringLiteral("EREN"),
                           QStringLiteral("12"), 1, QStringLiteral("0000001001"),
                           QStringLiteral("  ") + QString(70, QChar(u'Ц')));
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select note||'|'||task||'|'||table_name||'|'||wid||'|'||apptype||"
                                                  "'|'||action_type||'|'||kodp||'|'||char_length(snaz) from "
                                                  "rizozur_uvure where table_name='EREN'")),
              QStringLiteral("Рег.№ по 867 12|10|EREN|12|2|1|0000001001|58"));

    // A shop has no units of its own and is a leaf. The enterprise above it owns the shops and is
    // not.
    EXPECT_TRUE(DM->IsLeafEnterprise(QStringLiteral("0000001001")));
    EXPECT_FALSE(DM->IsLeafEnterprise(QStringLiteral("0000001")));

    TkvIBDataSet permits(&DM->MainDB, &DM->MainTR);
    // No permit has this code at first, so the opened dataset is empty. The row posted below
    // carries the same code, which keeps it within the query.
    permits.SelectSQL().SetText(QStringLiteral("select * from drrazr where kodp='none'"));
    permits.SetTablename(QStringLiteral("DRRAZR"));
    permits.AutoGen = true;
    DM->StartEdit(permits);   // closed: nothing
    EXPECT_FALSE(permits.Active());
    permits.Open();
    DM->StartEdit(permits);   // empty: a new record
    EXPECT_EQ(permits.State(), dsInsert);
    permits.FieldByName(QStringLiteral("id"))->SetAsString(DM->NewId());
    permits.FieldByName(QStringLiteral("kodp"))->SetAsString(QStringLiteral("none"));
    DM->PostAndCommit(permits, true);
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select count(*) from drrazr where kodp='none'")), QStringLiteral("1"));
    // Now there is a record, so the same call edits it and does not begin a second one.
    DM->StartEdit(permits);
    EXPECT_EQ(permits.State(), dsEdit);
    // Leaves the edit state before the master is attached, so that the last call does not start
    // from a half-finished edit.
    permits.Cancel();

    TkvIBDataSet master(&DM->MainDB, &DM->MainTR);
    // The master is opened without a record, so a new permit would have nothing to belong to.
    // StartEdit must stop with EAbort and not begin an insert.
    master.SelectSQL().SetText(QStringLiteral("select * from drist where kodp='none'"));
    master.Open();
    TDataSource source(&master);
    permits.SetMasterSource(&source);
    EXPECT_THROW(DM->StartEdit(permits), EAbort);
}

TEST_F(DataModuleTest, FilterTextsKeepTheModulesParametersBound)
{
    // Parameter names are matched in any letter case, and the text keeps them as typed. The second
    // :kodp adds no value of its own: three places in the text, two values in Params. Double
    // quotes become single ones, so "x" is read as a string.
    const TFilterText bound = ExpandFilterParameters(QStringLiteral("kodp=:KODP and reg starting :reg and \"x\"=:kodp"),
                                                     QStringLiteral("0000001"), QStringLiteral("46"), 2024);
    EXPECT_EQ(bound.Text, QStringLiteral("kodp=:KODP and reg starting :reg and 'x'=:kodp"));
    EXPECT_EQ(bound.Params, (QVariantList{QStringLiteral("0000001"), QStringLiteral("46")}));
    EXPECT_TRUE(bound.Error.isEmpty());
    // Two kinds of filter are refused: one with a parameter the module does not know, and one that
    // is a whole query. Each gives "-" as its text and an error that quotes the filter.
    const struct { const char* Text; const char* Error; } refused[] = {
        {"id=:ID", "Ошибка в поле фильтра: id=:ID"},
        {"SELECT * from b0002 where kod=:KODP", "Ошибка в операторе запроса: SELECT * from b0002 where kod=:KODP"},
    };
    for (const auto& c : refused) {
        const TFilterText filter = ExpandFilterParameters(QString::fromUtf8(c.Text), QString(), QStringLiteral("46"), 0);
        EXPECT_EQ(filter.Text, QStringLiteral("-"));
        EXPECT_EQ(filter.Error, QString::fromUtf8(c.Error));
    }
    // The parameters bind on the module's connection.
    const TFilterText kept = ExpandFilterParameters(QStringLiteral("kod=:kodp or ownerid=:KODP and :year_>0"),
                                                    QStringLiteral("0000001"), QString(), 2024);
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select count(*) from b0002 where ") + kept.Text, kept.Params),
              QStringLiteral("3"));
}

TEST_F(DataModuleTest, Addresses)
{
    TkvIBDataSet address(&DM->MainDB, &DM->MainTR);
    address.SelectSQL().SetText(QStringLiteral("select * from addresses where nucode='0000009'"));
    address.Open();
    // Only the house is filled in for this address, so the missing street leaves no stray comma or
    // space before it. The locality, with no parts at all, comes out empty.
    EXPECT_EQ(FormatAddressStreet(address), QStringLiteral("д. 5"));
    EXPECT_EQ(FormatAddressLocality(address), QString());
}

}   // namespace
