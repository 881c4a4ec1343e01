/*
 * Keeps an accident's header in HELDRA_FAILURE, its calculation rows in HELDRA_INFO and its result
 * lines in HELDRA_DESCR, the last two tied to the header by IDM. Bind comes first, since it
 * settles the accident and method that OpenRow, OpenHeader and the data set handlers rely on. A
 * calculation can take the row's numbers out with CurrentRow and bring its changes back with
 * ApplyRow; SaveAll then posts them. Writes are committed as they happen, so Discard undoes them
 * by deleting, not by rolling back.
 */
#include "shared/data/AccidentCalc.h"

#include "shared/data/ModuleData.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/text/Format.h"

#include <QDate>
#include <QTime>

namespace {

// The calculation columns a copied accident takes along.
const QStringList CopiedColumns = {
    QStringLiteral("FILENAME"), QStringLiteral("TOP_"), QStringLiteral("LEFT_"), QStringLiteral("WIND_DEGREE"),
    QStringLiteral("WIND_SPEED"), QStringLiteral("WIND_TEMP"), QStringLiteral("QE1"), QStringLiteral("Q0"),
    QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3"), QStringLiteral("K5"), QStringLiteral("K7"),
    QStringLiteral("KATM"), QStringLiteral("CP"), QStringLiteral("DT"), QStringLiteral("HISP"), QStringLiteral("H"),
    QStringLiteral("D"), QStringLiteral("T"), QStringLiteral("QE2"), QStringLiteral("K4"), QStringLiteral("P"),
    QStringLiteral("M"), QStringLiteral("K6"), QStringLiteral("N"), QStringLiteral("G1_1"), QStringLiteral("G1_2"),
    QStringLiteral("G2_1"), QStringLiteral("G2_2"), QStringLiteral("G1"), QStringLiteral("G2"), QStringLiteral("G"),
    QStringLiteral("GN"), QStringLiteral("V"), QStringLiteral("GMIN"), QStringLiteral("MAP_STEP"), QStringLiteral("S1"),
    QStringLiteral("S2"), QStringLiteral("SF"), QStringLiteral("PHI"), QStringLiteral("K8"), QStringLiteral("X"),
    QStringLiteral("XI"), QStringLiteral("ZI"), QStringLiteral("TG"), QStringLiteral("ANGLE_DELTA"), QStringLiteral("CL01"),
    QStringLiteral("CL02"), QStringLiteral("CL03"), QStringLiteral("METEO_INFO"), QStringLiteral("ASTATE"), QStringLiteral("TOX"),
    QStringLiteral("METEO_PMM"), QStringLiteral("METEO_PPA"), QStringLiteral("FLAGS"), QStringLiteral("TVE")};

QString CurrentTimeText()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
}

// Each statement is committed by itself, so several calls in a row are not one unit: if a later
// one fails, the earlier ones stay. The retaining commit keeps the transaction going for the data
// sets that share it.
void ExecCommitted(TModuleData& data, const QString& sql, const QVariantList& params)
{
    data.ExecQuerySQL(sql, params);
    data.ExecQuery.Close();
    data.MainTR.CommitRetaining();
}

}   // namespace

// A null column and an absent one both read as 0; IsNull tells them from a stored zero. CurrentRow
// files its values under upper-case names, so columns are asked for in that form.
double TMethodRow::Value(const QString& column) const
{
    const QVariant value = Values.value(column);
    return value.isNull() ? 0 : value.toDouble();
}

bool TMethodRow::IsNull(const QString& column) const
{
    return Values.value(column).isNull();
}

// Marks the column as changed as well. ApplyRow walks only the marked columns, so a number put
// straight into Values would not reach the data set.
void TMethodRow::Set(const QString& column, double value)
{
    Values.insert(column, value);
    Changed.insert(column);
}

// Stores a null and marks it, which ApplyRow turns into an emptied field.
void TMethodRow::Clear(const QString& column)
{
    Values.insert(column, QVariant());
    Changed.insert(column);
}

// Replaces all lines of the accident, so an empty list simply removes them. A null unit is stored
// as a database null, while an empty one stays an empty text.
void WriteResultLines(TModuleData& data, const QString& accidentId, const QList<TResultLine>& lines)
{
    ExecCommitted(data, QStringLiteral("delete from HELDRA_DESCR where IDM=?"), {accidentId});
    for (const TResultLine& line : lines)
        ExecCommitted(data, QStringLiteral("insert into HELDRA_DESCR (ID, IDM, NAME, EINAME, COLOR, VAL) values (?, ?, ?, ?, ?, ?)"),
                      {line.Number, accidentId, line.Name, line.Unit.isNull() ? QVariant() : QVariant(line.Unit), line.Colour,
                       line.Value});
}

// Only an exact zero becomes a dash; a small value that rounds to zero is still formatted as a
// number.
QString FixedResultText(double value, int decimals)
{
    return value == 0 ? QStringLiteral("-") : FloatToStrF(value, TFloatFormat::ffFixed, 12, decimals);
}

// Sets up both data sets and their handlers without opening them. The handlers read AccidentId,
// MethodCode, Flags and the like when they fire, so these can be set after construction, but must
// be in place before a record is inserted or posted.
TAccidentCalc::TAccidentCalc(TModuleData& data) : data_(data)
{
    Header = std::make_unique<TkvIBDataSet>(&data_.MainDB, &data_.MainTR);
    Header->Tag = 1;
    Header->SetTablename(QStringLiteral("HELDRA_FAILURE"));
    Header->ForcedRefresh = true;
    Row = std::make_unique<TkvIBDataSet>(&data_.MainDB, &data_.MainTR);
    Row->SetTablename(QStringLiteral("HELDRA_INFO"));
    Row->AutoGen = true;
    Row->ForcedRefresh = true;
    // Shared by both data sets, so each post and each delete is committed at once.
    const auto commit = [this](TDataSet*) { data_.MainTR.CommitRetaining(); };
    for (TkvIBDataSet* data : {Header.get(), Row.get()}) {
        data->AfterPost = commit;
        data->AfterDelete = commit;
    }
    // Only a window that made the accident writes its header.
    Header->OnNewRecord = [this](TDataSet* data) {
        if (!ownHeader_) {
            data->Cancel();
            return;
        }
        // The header takes the ID that Bind has chosen, because the rows and result lines refer to
        // it through IDM.
        data->FieldByName(QStringLiteral("ID"))->SetAsString(AccidentId);
        data->FieldByName(QStringLiteral("FDATE"))->SetAsVariant(QDate::currentDate());
        data->FieldByName(QStringLiteral("FTIME"))->SetAsString(CurrentTimeText());
        data->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
        data->FieldByName(QStringLiteral("REG"))->SetAsString(CurRegion);
    };
    Row->OnNewRecord = [this](TDataSet* data) {
        if (RowDefaults)
            RowDefaults(data);
    };
    Row->BeforePost = [this](TDataSet* data) {
        TField* id = data->FieldByName(QStringLiteral("ID"));
        // A row that already has an ID keeps its owner, method and flags; only a new one is filled
        // in here.
        if (!id->AsString().isEmpty())
            return;
        id->SetAsString(data_.NewId());
        data->FieldByName(QStringLiteral("IDM"))->SetAsString(AccidentId);
        data->FieldByName(QStringLiteral("PKIND"))->SetAsInteger(MethodCode);
        // Written under the same condition as the filter in OpenRow, so that the row is found
        // again.
        if (!Flags.isEmpty())
            data->FieldByName(QStringLiteral("FLAGS"))->SetAsString(Flags);
    };
}

// Nothing is posted here; changes to be kept must have gone through SaveAll.
TAccidentCalc::~TAccidentCalc()
{
    Row->Close();
    Header->Close();
}

// An empty accidentId means a new accident: it gets a fresh ID and this object owns its header.
// Without a copy, the header record itself is made later, by OpenHeader. The result tells whether
// the accident is new.
bool TAccidentCalc::Bind(int methodCode, const QString& accidentId, const QString& copyFromId)
{
    MethodCode = methodCode;
    const bool own = accidentId.isEmpty();
    AccidentId = own ? data_.NewId() : accidentId;
    ownHeader_ = own;
    // SaveAll reads this too: a header that is modified but no longer being edited is posted only
    // when AutoGen is set.
    Header->AutoGen = own || HeaderEditable;
    // An existing accident is never filled from another one.
    if (own && !copyFromId.isEmpty())
        copyFrom(copyFromId);
    return own;
}

bool TAccidentCalc::OwnHeader() const
{
    return ownHeader_;
}

// The copy keeps the method codes: a header of KIND 1 and rows of PKIND 1 would open empty.
void TAccidentCalc::copyFrom(const QString& sourceId)
{
    // The copy gets its own ID, the current date and time, and the bound method as KIND; the other
    // columns come from the source. The values must stand in the order of the question marks, with
    // the source's ID last.
    exec(QStringLiteral("insert into HELDRA_FAILURE (ID, FDATE, FTIME, KODP, REG, PLACE, NOTE, KOD, ID_DECL, SIGNS, SIGNA, "
                               "ZV_SIGN, KIND) select ?, ?, ?, KODP, REG, PLACE, NOTE, KOD, ID_DECL, SIGNS, SIGNA, ZV_SIGN, ? "
                               "from HELDRA_FAILURE where ID=?"),
                {AccidentId, QDate::currentDate(), CurrentTimeText(), MethodCode, sourceId});
    const QString columns = CopiedColumns.join(QStringLiteral(", "));
    // The IDs are read out completely before the first insert, so the rows added below cannot turn
    // up among the sources.
    const std::vector<QVariantList> sources = data_.QueryRows(QStringLiteral("select ID from HELDRA_INFO where IDM=?"), {sourceId});
    data_.MainTR.CommitRetaining();
    // The column list fills both places of %1, which keeps target and source columns in step. Each
    // row gets a new ID and the new owner but keeps its PKIND. Result lines are not copied.
    for (const QVariantList& source : sources)
        exec(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, %1) select ?, ?, PKIND, %1 from HELDRA_INFO where ID=?")
                        .arg(columns),
                    {data_.NewId(), AccidentId, source.value(0)});
}

// Opens the row named by GivenRowId, whatever its accident or method; without one, it looks for
// the rows of the bound accident and method. The result may be empty.
void TAccidentCalc::OpenRow()
{
    Row->CloseAndClearSql();
    Row->RefreshSQL().SetText(QStringLiteral("select * from HELDRA_INFO where ID=:ID"));
    if (!GivenRowId.isEmpty()) {
        Row->SelectSQL().SetText(QStringLiteral("select * from HELDRA_INFO where ID=:pRow"));
        Row->Params().ParamByName(QStringLiteral("pRow")).SetAsString(GivenRowId);
        Row->Open();
        return;
    }
    // With empty Flags the condition is left out altogether, so rows with any flags match. The
    // parameter is set below under the same test, as it exists only then.
    Row->SelectSQL().SetText(QStringLiteral("select * from HELDRA_INFO where IDM=:pID and PKIND=:pMode")
                             + (Flags.isEmpty() ? QString() : QStringLiteral(" and FLAGS=:pFlags")));
    Row->Params().ParamByName(QStringLiteral("pID")).SetAsString(AccidentId);
    Row->Params().ParamByName(QStringLiteral("pMode")).SetAsInteger(MethodCode);
    if (!Flags.isEmpty())
        Row->Params().ParamByName(QStringLiteral("pFlags")).SetAsString(Flags);
    Row->Open();
}

void TAccidentCalc::OpenHeader()
{
    Header->CloseAndClearSql();
    Header->SetTablename(QStringLiteral("HELDRA_FAILURE"));
    Header->SelectSQL().SetText(QStringLiteral("select * from HELDRA_FAILURE where ID=:ID"));
    Header->Params().ParamByName(QStringLiteral("ID")).SetAsString(AccidentId);
    Header->Open();
    // A new accident gets its header here: Insert fires OnNewRecord, which fills it, and Post
    // commits it. A copied accident already has one and skips this, and a missing header of
    // someone else's accident stays missing.
    if (Header->IsEmpty() && ownHeader_) {
        Header->Insert();
        Header->Post();
    }
}

bool TAccidentCalc::Editing(const TDataSet* data) const
{
    return data->Active() && (data->State() == dsEdit || data->State() == dsInsert);
}

// A closed data set, an unknown column and a null all read as 0.
double TAccidentCalc::Value(const QString& column) const
{
    TField* field = Row->Active() ? Row->FindField(column) : nullptr;
    return field && !field->IsNull() ? field->AsFloat() : 0;
}

// Starts editing only when the row isn't being edited or inserted yet. The value stays in the data
// set until PostRow or SaveAll.
void TAccidentCalc::SetValue(const QString& column, double value)
{
    if (!Editing(Row.get()))
        Row->Edit();
    Row->FieldByName(column)->SetAsFloat(value);
}

void TAccidentCalc::PostRow()
{
    if (Editing(Row.get()))
        Row->Post();
}

// Columns without a field in the row are passed over; the others use one format for showing and
// typing.
void TAccidentCalc::SetFormat(const QStringList& columns, const QString& format)
{
    for (const QString& column : columns)
        if (TField* field = Row->FindField(column)) {
            field->DisplayFormat = format;
            field->EditFormat = format;
        }
}

QString TAccidentCalc::RowId() const
{
    return Row->Active() && !Row->IsEmpty() ? Row->FieldByName(QStringLiteral("ID"))->AsString() : QString();
}

// Takes a detached copy of the numeric columns, whole numbers turned into floating point; text and
// dates are left out. Nulls are kept as nulls. Without a current row, only the accident and the
// method are filled in and Id stays empty.
TMethodRow TAccidentCalc::CurrentRow() const
{
    TMethodRow row;
    row.AccidentId = AccidentId;
    row.MethodCode = MethodCode;
    if (!Row->Active() || Row->IsEmpty())
        return row;
    row.Id = Row->FieldByName(QStringLiteral("ID"))->AsString();
    for (int i = 0; i < Row->FieldCount(); ++i) {
        TField* field = Row->Fields()[i];
        switch (field->DataType()) {
        case ftSmallint:
        case ftInteger:
        case ftLargeint:
        case ftFloat:
        case ftBCD:
            row.Values.insert(field->FieldName.toUpper(), field->IsNull() ? QVariant() : QVariant(field->AsFloat()));
            break;
        default:
            break;
        }
    }
    return row;
}

// Writes back only the columns marked as changed, nulls included, and leaves the row in editing.
// Posting is up to the caller.
void TAccidentCalc::ApplyRow(const TMethodRow& row)
{
    if (!Editing(Row.get()))
        Row->Edit();
    for (const QString& column : row.Changed) {
        TField* field = Row->FieldByName(column);
        const QVariant value = row.Values.value(column);
        if (value.isNull())
            field->Clear();
        else
            field->SetAsFloat(value.toDouble());
    }
}

// The order matters: the row is posted first, so the descriptor runs when it is already stored,
// then the header, and last the header's KIND. The descriptor is skipped when the row had nothing
// to save.
void TAccidentCalc::SaveAll(const std::function<void()>& descriptor)
{
    if (Row->Active() && (Editing(Row.get()) || Row->Modified())) {
        PostRow();
        if (descriptor)
            descriptor();
    }
    if (Header->Active() && (Editing(Header.get()) || (Header->Modified() && Header->AutoGen)))
        Header->Post();
    // A row opened by GivenRowId leaves the header's KIND as it is.
    if (!Row->Active() || Row->IsEmpty() || !GivenRowId.isEmpty())
        return;
    // The owner is taken from the row itself, and the update goes by SQL, so it works with the
    // Header data set closed.
    const QString owner = Row->FieldByName(QStringLiteral("IDM"))->AsString();
    TField* kind = Row->FieldByName(QStringLiteral("PKIND"));
    if (!owner.isEmpty() && !kind->IsNull())
        exec(QStringLiteral("update HELDRA_FAILURE set KIND=? where ID=?"), {kind->AsInteger(), owner});
}

void TAccidentCalc::exec(const QString& sql, const QVariantList& params)
{
    ExecCommitted(data_, sql, params);
}

// Cancels and closes the data sets before deleting, so no pending edit outlives its record. Result
// lines and rows go by IDM, whatever their method, and the header goes last. An accident made
// elsewhere loses its lines and rows but keeps its header.
void TAccidentCalc::Discard()
{
    if (Editing(Row.get()))
        Row->Cancel();
    Row->Close();
    exec(QStringLiteral("delete from HELDRA_DESCR where IDM=?"), {AccidentId});
    exec(QStringLiteral("delete from HELDRA_INFO where IDM=?"), {AccidentId});
    if (ownHeader_) {
        if (Editing(Header.get()))
            Header->Cancel();
        Header->Close();
        exec(QStringLiteral("delete from HELDRA_FAILURE where ID=?"), {AccidentId});
    }
}
