/*
 * Keeps two data sets on the shared database and transaction of DM: emission sources of one method
 * and the calculations that belong to them. Open stores the method code and fills both; the
 * handlers set in the constructor then give new rows their keys and defaults whenever a row is
 * posted. The remaining methods work on the current row of either set, so Open has to come first.
 * In HELDRA_AIR the column YEAR_ holds the method code, whereas in B0101 and B0302 it is compared
 * with the current year.
 */
#include "modules/hazard/core/airemission/AirCalcList.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/airemission/RowAccess.h"

#include "shared/data/ModuleSettings.h"

#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"

namespace heldra {

namespace {


}   // namespace

// Undoes the coding of AirMethodMenu, which adds 999 to an identifier: code 1004 gives 1005, which
// is at least 1000, so the result is 1004 - 999 = 5. A small code is one less than its identifier,
// so 5 gives 6.
int AirMethodId(int methodCode)
{
    const int id = methodCode + 1;
    return id >= 1000 ? methodCode - 999 : id;
}

QString AirMethodCaption(int methodCode)
{
    const int id = AirMethodId(methodCode);
    // Code 999 ends here, since 1000 passes the test above and 999 - 999 is 0.
    if (id <= 0)
        return QStringLiteral("Расчетная методика");
    return DM->GetSqlValue(QStringLiteral("select GS(NAME) || ' (' || GS(NMD) || ')' from HELDRA_METODICS where ID=?"),
                           {id});
}

std::vector<TAirMethodItem> AirMethodMenu()
{
    std::vector<TAirMethodItem> items;
    for (const QVariantList& row : DM->GetRows(QStringLiteral("select MET_ID from HELDRA_QGROUP where GROUPN=7"))) {
        // The added semicolon closes the last identifier. The first empty item ends the loop, so
        // "3;;7" yields only 3, while an item that is not a number is skipped and "3;x;7" yields 3
        // and 7.
        const QString list = row.value(0).toString() + QLatin1Char(';');
        for (int i = 1;; ++i) {
            const QString item = ExtractDelimitedItem(list, QStringLiteral(";"), i);
            if (item.isEmpty())
                break;
            bool number = false;
            const int id = item.trimmed().toInt(&number);
            if (!number)
                continue;
            items.push_back({DM->GetSqlValue(QStringLiteral("select NAME from HELDRA_METODICS where ID=?"), {id}), id + 999});
        }
    }
    return items;
}

TAirCalcList::TAirCalcList() : Sources(&DM->MainDB, &DM->MainTR), Calculations(&DM->MainDB, &DM->MainTR)
{
    Sources.SetTablename(QStringLiteral("HELDRA_AIR"));
    Sources.AutoGen = true;
    // An empty ID marks a new row; a row that already has one is posted with its fields as they
    // are. NIZ must be set before the post, because the inventory name is looked up by it.
    Sources.BeforePost = [this](TDataSet* dataSet) {
        if (!Field(*dataSet, "ID")->IsNull())
            return;
        Field(*dataSet, "ID")->SetAsString(DM->NewId());
        Field(*dataSet, "KODP")->SetAsString(CurKODP);
        Field(*dataSet, "REG")->SetAsString(CurRegion);
        Field(*dataSet, "YEAR_")->SetAsInteger(methodCode_);
        Field(*dataSet, "NKIZ")->SetAsString(inventoryName(Field(*dataSet, "NIZ")->AsVariant()));
    };
    Sources.AfterPost = CommitRetaining;
    Sources.AfterDelete = CommitRetaining;

    Calculations.SetTablename(QStringLiteral("HELDRA_FAILURE"));
    Calculations.AutoGen = true;
    // A calculation takes its IDM from the current source, so without a source that has an ID the
    // insert is aborted before a row exists.
    Calculations.BeforeInsert = [this](TDataSet*) {
        if (!Sources.Active() || Sources.IsEmpty() || Field(Sources, "ID")->IsNull())
            throw EAbort();
    };
    Calculations.BeforePost = [this](TDataSet* dataSet) {
        if (!Field(*dataSet, "ID")->IsNull())
            return;
        Field(*dataSet, "ID")->SetAsString(DM->NewId());
        // This link is what TAirCalcRecords::Transfer later follows to find the source number.
        Field(*dataSet, "IDM")->SetAsString(Field(Sources, "ID")->AsString());
        Field(*dataSet, "KODP")->SetAsString(CurKODP);
        Field(*dataSet, "REG")->SetAsString(CurRegion);
    };
    Calculations.AfterPost = CommitRetaining;
    Calculations.AfterDelete = CommitRetaining;
}

void TAirCalcList::Open(int methodCode, const QString& calculationId, const QString& sourceNumber)
{
    // Stored before the queries because the BeforePost handler writes methodCode_ into a source
    // row that may be appended below.
    methodCode_ = methodCode;
    calculationId_ = calculationId;
    sourceNumber_ = sourceNumber;
    const bool bySource = !sourceNumber.isEmpty();

    Sources.CloseAndClearSql();
    // REG is matched as a prefix, so rows of longer codes beginning with CurRegion are listed too.
    Sources.SelectSQL().SetText(
        QStringLiteral("select * from HELDRA_AIR where KODP=:pKODP and REG starting with :pREG and YEAR_=:pCODE")
        + (bySource ? QStringLiteral(" and NIZ=:pNIZ") : QString()) + QStringLiteral(" order by NIZ"));
    Sources.Params().ParamByName(QStringLiteral("pKODP")).SetAsString(CurKODP);
    Sources.Params().ParamByName(QStringLiteral("pREG")).SetAsString(CurRegion);
    Sources.Params().ParamByName(QStringLiteral("pCODE")).SetValue(methodCode);
    if (bySource)
        Sources.Params().ParamByName(QStringLiteral("pNIZ")).SetValue(sourceNumber.toInt());
    Sources.Open();
    // Only NIZ is filled in here; the post runs the BeforePost handler, which adds the ID,
    // enterprise, region, method code and name.
    if (bySource && Sources.IsEmpty()) {
        Sources.Append();
        Field(Sources, "NIZ")->SetAsInteger(sourceNumber.toInt());
        Sources.Post();
    }

    Calculations.CloseAndClearSql();
    // A calculation id outweighs the source number for this list, though the sources above are
    // still narrowed by that number.
    if (!calculationId.isEmpty()) {
        Calculations.SelectSQL().SetText(QStringLiteral("select * from HELDRA_FAILURE where ID=:pID"));
        Calculations.Params().ParamByName(QStringLiteral("pID")).SetAsString(calculationId);
    } else {
        // ADD_ID is compared as text, hence the cast of the B0101 identifier.
        Calculations.SelectSQL().SetText(
            QStringLiteral("select * from HELDRA_FAILURE where ADD_ID in (select cast(ID as varchar(40)) from B0101 "
                           "where KODP=:pKODP")
            + (bySource ? QStringLiteral(" and NIZ=:pNIZ") : QString()) + QStringLiteral(") order by COUNT_NMB"));
        Calculations.Params().ParamByName(QStringLiteral("pKODP")).SetAsString(CurKODP);
        if (bySource)
            Calculations.Params().ParamByName(QStringLiteral("pNIZ")).SetValue(sourceNumber.toInt());
    }
    Calculations.Open();
}

bool TAirCalcList::HasCalculation(const QString& calculationId) const
{
    return !calculationId.isEmpty()
           && !DM->GetSqlValue(QStringLiteral("select ID from HELDRA_FAILURE where ID=?"), {calculationId}).isEmpty();
}

std::vector<TAllocationSource> TAirCalcList::AllocationSources()
{
    std::vector<TAllocationSource> sources;
    if (!Sources.Active() || Sources.IsEmpty())
        return sources;
    // Besides the enterprise and the year, the NIZ of the current source row decides what is
    // offered, so moving in Sources changes the answer.
    const auto rows = DM->GetRows(
        QStringLiteral("select ID, IN_, NKOB from B0101 where KODP=? and YEAR_=? and NIZ=? order by ID"),
        {CurKODP, CurYear, Field(Sources, "NIZ")->AsInteger()});
    for (const QVariantList& row : rows)
        sources.push_back({row.value(0).toString(), row.value(1).toString() + QLatin1Char(' ') + row.value(2).toString()});
    return sources;
}

// An empty id, a closed list or an empty list leaves everything unchanged. PLACE is read from
// B0101 again instead of being copied from the caption, and it is the text that the print later
// shows as the source.
void TAirCalcList::SetAllocationSource(const TAllocationSource& source)
{
    if (source.Id.isEmpty() || !Calculations.Active() || Calculations.IsEmpty())
        return;
    Calculations.Edit();
    Field(Calculations, "ADD_ID")->SetAsString(source.Id);
    Field(Calculations, "PLACE")->SetAsString(
        DM->GetSqlValue(QStringLiteral("select IN_ || ' ' || NKOB from B0101 where ID=?"), {source.Id.toLongLong()}));
    Calculations.Post();
}

// The two year conditions differ in meaning: the first is the inventory year, the second the
// method code.
QString TAirCalcList::FreeSourcesSql() const
{
    return QStringLiteral(
        "select NIZ, NKIZ from B0302 b where b.KODP=? and b.YEAR_=? and not exists (select 1 from HELDRA_AIR a "
        "where a.KODP=b.KODP and a.YEAR_=? and a.NIZ=b.NIZ) order by NIZ");
}

QVariantList TAirCalcList::FreeSourcesParams() const
{
    // The order must follow the question marks of FreeSourcesSql.
    return {CurKODP, CurYear, methodCode_};
}

void TAirCalcList::TakeSourceName()
{
    if (!Sources.Active() || Sources.IsEmpty())
        return;
    // A row still being inserted or edited is kept in that state, so the number just picked is
    // posted together with the name.
    if (!Editing(Sources))
        Sources.Edit();
    Field(Sources, "NKIZ")->SetAsString(inventoryName(Field(Sources, "NIZ")->AsVariant()));
    Sources.Post();
}

QString TAirCalcList::inventoryName(const QVariant& niz) const
{
    return DM->GetSqlValue(QStringLiteral("select NKIZ from B0302 where KODP=? and YEAR_=? and NIZ=?"),
                           {CurKODP, CurYear, niz});
}

}   // namespace heldra
