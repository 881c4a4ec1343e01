/*
 * Holds the three data sets behind one calculation and runs the method's formulas over them. Open
 * loads the rows by the calculation id and creates the main row if there is none; afterwards the
 * setters and AddPollutant post each change at once. CalculateAll passes the main row and each
 * pollutant row to the method and stores the results, which Transfer then copies to CALC_POLLUTANT
 * and RegisterReportDataSets offers to a report. Main and Pollutants share the table HELDRA_INFO
 * and are told apart by CL05, so a new row needs the right mark to be found again.
 */
#include "modules/hazard/core/airemission/AirCalcRecords.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/airemission/RowAccess.h"

#include "shared/data/JavaReport.h"

#include "platform/text/Rounding.h"

#include <cmath>

namespace heldra {

// Rounds for display only, with halves away from zero: 7.5 hours is printed as 8. The days are
// ignored unless the basis is 1.
QString WorkingTimeText(int basis, double hours, double days)
{
    const QString wholeHours = QString::number(std::llround(hours));
    if (basis == 1)
        return wholeHours + QStringLiteral(" часов в сутки, ") + QString::number(std::llround(days))
               + QStringLiteral(" суток в год");
    return wholeHours + QStringLiteral(" часов в год");
}

// The returned function holds a reference and reads whichever row is current when it is called, so
// one function serves a whole loop, but the data set must outlive it. An unknown column also reads
// as 0, so a misspelt name raises no error.
TRowValue RowValues(TDataSet& dataSet)
{
    return [&dataSet](const char* field) -> long double {
        TField* column = dataSet.FindField(QString::fromLatin1(field));
        return column && !column->IsNull() ? column->AsFloat() : 0;
    };
}

// The method is kept by reference and must outlive this object; those from FindAirEmissionMethod
// do, being static.
TAirCalcRecords::TAirCalcRecords(const TAirEmissionMethod& method)
    : Calculation(&DM->MainDB, &DM->MainTR), Main(&DM->MainDB, &DM->MainTR), Pollutants(&DM->MainDB, &DM->MainTR),
      method_(method)
{
    Calculation.SetTablename(QStringLiteral("HELDRA_FAILURE"));
    Calculation.AutoGen = true;
    Calculation.AfterPost = CommitRetaining;
    for (TkvIBDataSet* rows : {&Main, &Pollutants}) {
        rows->SetTablename(QStringLiteral("HELDRA_INFO"));
        rows->AutoGen = true;
        // Runs for both row sets and uses the captured pointer to choose the mark. The capture of
        // this and of the member's address ties the handler to this very object.
        rows->BeforePost = [this, rows](TDataSet* dataSet) {
            if (!Field(*dataSet, "ID")->IsNull())
                return;
            Field(*dataSet, "ID")->SetAsString(DM->NewId());
            Field(*dataSet, "IDM")->SetAsString(calculationId_);
            Field(*dataSet, "PKIND")->SetAsInteger(method_.Code());
            Field(*dataSet, "CL05")->SetAsInteger(rows == &Main ? MainRowMark : PollutantRowMark);
            // This comes after the defaults applied in Open, so in a method with modes a new main
            // row starts in mode 1 whatever Defaults gave for CL01.
            if (rows == &Main && method_.HasModes())
                Field(*dataSet, "CL01")->SetAsInteger(1);
        };
        rows->AfterPost = CommitRetaining;
        rows->AfterDelete = CommitRetaining;
    }
}

void TAirCalcRecords::Open(const QString& calculationId)
{
    // Set first, because openRows filters by it and the BeforePost handler writes it into new rows
    // as IDM.
    calculationId_ = calculationId;
    Calculation.CloseAndClearSql();
    Calculation.SelectSQL().SetText(QStringLiteral("select * from HELDRA_FAILURE where ID=:pID"));
    Calculation.Params().ParamByName(QStringLiteral("pID")).SetAsString(calculationId);
    Calculation.Open();
    openRows(Pollutants, PollutantRowMark);
    openRows(Main, MainRowMark);
    if (Main.IsEmpty()) {
        Main.Append();
        if (method_.HasModes())
            Field(Main, "CL01")->SetAsInteger(1);
        Field(Main, "CL04")->SetAsInteger(1);
        // Needs Calculation to be open already, for its ADD_ID. The method's defaults follow, so a
        // default for Z1 or Z2 replaces the time taken here.
        if (method_.TakesAllocationTime())
            takeAllocationTime();
        for (const auto& [field, value] : method_.Defaults())
            Field(Main, field)->SetAsVariant(value);
        Main.Post();
    }
}

// Without an allocation source, or when its row is not found, Z1 and Z2 stay as they are.
void TAirCalcRecords::takeAllocationTime()
{
    const QString source = Field(Calculation, "ADD_ID")->AsString().trimmed();
    if (source.isEmpty())
        return;
    const auto rows = DM->GetRows(QStringLiteral("select VRS, VRG from B0101 where ID=?"), {source});
    if (rows.empty())
        return;
    Field(Main, "Z1")->SetAsInteger(rows.front().value(0).toInt());
    Field(Main, "Z2")->SetAsInteger(rows.front().value(1).toInt());
}

void TAirCalcRecords::openRows(TkvIBDataSet& rows, int mark)
{
    rows.CloseAndClearSql();
    // Ordering by length first puts identifiers made of digits in numeric order: "9" comes before
    // "10", which plain text order would reverse.
    rows.SelectSQL().SetText(
        QStringLiteral("select * from HELDRA_INFO where IDM=:pID and CL05=:pMode order by char_length(ID), ID"));
    rows.Params().ParamByName(QStringLiteral("pID")).SetAsString(calculationId_);
    rows.Params().ParamByName(QStringLiteral("pMode")).SetValue(mark);
    rows.Open();
}

int TAirCalcRecords::Mode()
{
    // Falls back to 1, the value a new main row gets, while the row is not open.
    return Main.Active() ? Field(Main, "CL01")->AsInteger() : 1;
}

int TAirCalcRecords::Basis()
{
    return Main.Active() ? Field(Main, "CL04")->AsInteger() : 1;
}

void TAirCalcRecords::SetMode(int mode)
{
    SetMainValue("CL01", mode);
}

void TAirCalcRecords::SetBasis(int basis)
{
    SetMainValue("CL04", basis);
}

// Edits already pending in the main row are kept and posted together with this value.
void TAirCalcRecords::SetMainValue(const char* field, const QVariant& value)
{
    if (!Editing(Main))
        Main.Edit();
    Field(Main, field)->SetAsVariant(value);
    Main.Post();
}

QString TAirCalcRecords::PollutantName(const QString& code)
{
    return DM->GetSqlValue(QStringLiteral("select NAMEK from KLZAV where KDZV=?"), {code});
}

QString TAirCalcRecords::SubstanceCodeOf(const QString& pollutantCode)
{
    const QString cas = DM->GetSqlValue(QStringLiteral("select CAS from KLZAV where KDZV=?"), {pollutantCode});
    // A pollutant with a blank CAS number stops here, so it is not paired with a substance whose
    // CAS is blank as well.
    if (cas.trimmed().isEmpty())
        return QString();
    // When several substances share the CAS number, the lowest KOD is taken.
    return DM->GetSqlValue(QStringLiteral("select first 1 KOD from KLSV where CAS=? order by KOD"), {cas});
}

void TAirCalcRecords::AddPollutant(const QString& code, const QString& name, const QString& substanceCode,
                                   long double molarMass, long double vapourPressure)
{
    postPending(Pollutants);
    Pollutants.Append();
    Field(Pollutants, "KATM")->SetAsString(code);
    Field(Pollutants, "ZV_NAME")->SetAsString(name);
    // Without a substance code M and P are left unset, and the method then reads them as 0 through
    // RowValues.
    if (!substanceCode.isEmpty()) {
        Field(Pollutants, "KOD")->SetAsString(substanceCode);
        Field(Pollutants, "M")->SetAsFloat(double(molarMass));
        Field(Pollutants, "P")->SetAsFloat(double(vapourPressure));
    }
    Pollutants.Post();
}

// Answers an empty list on success. Complaints end the run before the loop, so the pollutants keep
// their earlier results, though pending edits have been posted by then.
QStringList TAirCalcRecords::CalculateAll()
{
    postPending(Main);
    postPending(Pollutants);
    const TRowValue main = RowValues(Main);
    if (QStringList complaints = method_.CheckInputs(main); !complaints.isEmpty())
        return complaints;
    const TRowValue pollutant = RowValues(Pollutants);
    Pollutants.First();
    while (!Pollutants.Eof()) {
        // Remembered so that the row can be found again after the post; Next then continues from
        // it even if the post moved the cursor.
        const QString id = Field(Pollutants, "ID")->AsString();
        const TPollutantEmission emission = method_.Compute(main, pollutant);
        Pollutants.Edit();
        Field(Pollutants, "K5")->SetAsFloat(double(emission.Emission));
        Field(Pollutants, "K8")->SetAsFloat(double(emission.GramsPerSecond));
        Field(Pollutants, "K6")->SetAsFloat(double(emission.TonnesPerYear));
        Pollutants.Post();
        Pollutants.Locate(QStringLiteral("ID"), id, {});
        Pollutants.Next();
    }
    // Called after the loop because the method may need the finished results of all the
    // pollutants.
    method_.CompleteCalculation(*this);
    return {};
}

QString TAirCalcRecords::TotalText()
{
    // The sum is made by the database, so an edit not yet posted is left out. Shares of 0.25 and
    // 0.75 show as 1.000000, and no rows show as 0.000000.
    const auto rows = DM->GetRows(QStringLiteral("select sum(K1) from HELDRA_INFO where IDM=? and CL05=?"),
                                  {calculationId_, PollutantRowMark});
    const double sum = rows.empty() ? 0 : rows.front().value(0).toDouble();
    return QStringLiteral("Итого Yi, мольн. д.: ") + QString::number(sum, 'f', 6);
}

// Copies the stored results without computing them, so CalculateAll has to run first. Both
// refusals come before the delete, which leaves an earlier transfer in place.
bool TAirCalcRecords::Transfer()
{
    postPending(Pollutants);
    const QString sourceId = Field(Calculation, "IDM")->AsString();
    if (sourceId.isEmpty())
        return false;
    const QString niz = DM->GetSqlValue(QStringLiteral("select NIZ from HELDRA_AIR where ID=?"), {sourceId});
    if (niz.isEmpty() || niz == QLatin1String("0"))
        return false;
    const qlonglong id = calculationId_.toLongLong();
    DM->ExecSql(QStringLiteral("delete from CALC_POLLUTANT where ID=?"), {id});
    // The code becomes a number, so "0301" is written as 301, and the results are cut to nine
    // decimals: 0.1234567894 becomes 0.123456789.
    for (const QVariantList& row : DM->GetRows(
             QStringLiteral("select KATM, K8, K6 from HELDRA_INFO where IDM=? and CL05=?"), {calculationId_, PollutantRowMark}))
        DM->ExecSql(QStringLiteral("insert into CALC_POLLUTANT (ID, CODE, SS, SY) values (?, ?, ?, ?)"),
                    {id, qRound64(row.value(0).toDouble()), RoundHalfUp(row.value(1).toDouble(), 9),
                     RoundHalfUp(row.value(2).toDouble(), 9)});
    return true;
}

void TAirCalcRecords::SaveAll()
{
    for (TkvIBDataSet* rows : {&Main, &Pollutants, &Calculation})
        if (rows->Active() && (Editing(*rows) || rows->Modified()))
            postPending(*rows);
    // The mark is set by direct SQL and not through the Calculation data set, after its pending
    // edits are posted. The IDM of the main row is the calculation's id.
    if (Main.Active() && !Main.IsEmpty() && !Field(Main, "PKIND")->IsNull() && !Field(Main, "IDM")->IsNull())
        DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set KIND=? where ID=?"),
                    {method_.Code(), Field(Main, "IDM")->AsString()});
}

QStringList TAirCalcRecords::PrintVariables()
{
    QStringList variables{QStringLiteral("_Источник=") + Field(Calculation, "PLACE")->AsString(),
                          QStringLiteral("_НомерРасчета=") + Field(Calculation, "COUNT_NMB")->AsString()};
    if (method_.PrintsWorkingTime())
        variables << QStringLiteral("_ВремяРаботы=")
                         + WorkingTimeText(Basis(), Field(Main, "Z1")->AsFloat(), Field(Main, "Z2")->AsFloat());
    variables << QStringLiteral("PID=") + calculationId_;
    variables << method_.MethodPrintVariables(RowValues(Main));
    return variables;
}

bool TAirCalcRecords::HasPollutants()
{
    return Pollutants.Active() && !Pollutants.IsEmpty();
}

void TAirCalcRecords::RegisterReportDataSets()
{
    // Posted first so that the report does not meet a half-edited row.
    postPending(Pollutants);
    AddJavaReportDataSet(QStringLiteral("ZV"), &Pollutants);
}

// Does nothing for a closed data set or one that is not being edited, so callers need not check
// the state.
void TAirCalcRecords::postPending(TkvIBDataSet& rows)
{
    if (rows.Active() && Editing(rows))
        rows.Post();
}

}   // namespace heldra
