/*
 * Keeps the tables of a sectioned yearly report, filtered by year, region and enterprise, and
 * enforces the rules for editing them. The constructor gives each section common handlers:
 * BindF2tpContext fills the parameters before an open, FillKeys completes the keys before a post,
 * and the post is then committed. After an open, the attach methods add display and input rules to
 * the fields. From there an accepted amount recalculates totals in section 1 or balances columns
 * in section 2. All tables share DM's database and transaction, so DM must exist first and outlive
 * this object.
 */
#include "modules/air/core/DM2.h"

#include "modules/air/core/DM.h"

#include "shared/data/ErrorMessage.h"
#include "shared/data/ModuleSettings.h"

#include "platform/data/DatabaseError.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/db/IBTransaction.h"
#include "platform/files/IniFile.h"
#include "platform/text/Format.h"
#include "platform/text/NumberText.h"

#include <QFile>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <optional>

TDM2* DM2 = nullptr;

namespace {

constexpr double NormThreshold = 0.0001;   // a norm below it counts as none
// Rows of section 2 are numbered from this base plus their position, so the first one is 201.
constexpr int FirstSection2Row = 200;

const char* const Section1Amounts[] = {"C2", "C3", "C4", "C5", "C6", "C8"};

int RowOf(const TDataSet* dataSet)
{
    const TField* row = dataSet->FindField(QStringLiteral("CA"));
    return row ? row->AsInteger() : 0;
}

// The typed text as an amount: none for an empty text (blanks of an edit mask dropped first),
// false for a text that is no number. Both a point and a comma are decimal marks.
bool ReadAmount(const TField* field, const QString& text, std::optional<double>& value)
{
    const QString typed = StripMaskBlanks(field, text).trimmed();
    value.reset();
    if (typed.isEmpty())
        return true;
    double number = 0;
    if (!TryReadNumberText(typed, PointOrCommaNumberOptions(0), number))
        return false;
    value = number;
    return true;
}

void StoreAmount(TField* field, const std::optional<double>& value)
{
    if (value)
        field->SetAsFloat(*value);
    else
        field->Clear();
}

// Completes only keys that are still missing, so values already in the row stay. The region comes
// from the parameter the rows were selected with: a new row then belongs to the opened selection
// even if CurRegion has changed since. The cast holds only for TkvIBDataSet tables, so attach this
// to no other kind.
void FillKeys(TDataSet* dataSet)
{
    auto* ib = static_cast<TkvIBDataSet*>(dataSet);
    if (TField* kodp = ib->FindField(QStringLiteral("KODP")); kodp && kodp->AsString().isEmpty())
        kodp->SetAsString(CurKODP);
    if (TField* year = ib->FindField(QStringLiteral("YEAR_")); year && year->IsNull())
        year->SetAsInteger(CurYear);
    if (TField* reg = ib->FindField(QStringLiteral("REG")); reg && reg->IsNull()) {
        const TParam* param = ib->Params().FindParam(QStringLiteral("REG"));
        reg->SetAsString(param ? param->AsString() : CurRegion);
    }
}

// Amounts show "-" for zero; their edit text is the plain number.
void AmountText(TField* sender, QString& text, bool displayText)
{
    if (displayText)
        text = F2tpAmountText(sender);
    else
        text = sender->IsNull() ? QString() : FloatToStr(sender->AsFloat());
}

// Reads the exception being handled, so it must be called from within the handling of a failed
// post. The action is set to abort, since the user has already seen the message.
void ShowPostError(EDatabaseError&, TDataAction& action)
{
    ShowErrorMessage(DatabaseErrorText(std::current_exception(), AirNotUniqueText), QStringLiteral("Ошибка"));
    action = daAbort;
}

}   // namespace

// Sets only the parameters the statement names, so one handler serves sections and statistics
// alike. It runs before each open, so closing and reopening a table moves it to the current year,
// enterprise and region.
void BindF2tpContext(TDataSet* dataSet)
{
    auto* ib = static_cast<TIBCustomDataSet*>(dataSet);
    if (TParam* year = ib->Params().FindParam(QStringLiteral("YEAR_")))
        year->SetAsInteger(CurYear);
    if (TParam* kodp = ib->Params().FindParam(QStringLiteral("KODP")))
        kodp->SetAsString(CurKODP);
    if (TParam* reg = ib->Params().FindParam(QStringLiteral("REG")))
        reg->SetAsString(CurRegion);
}

// Rows 104 to 106 lie between the two ranges and show their norms.
bool F2tpNormCrossed(int row)
{
    return (row >= 101 && row <= 103) || (row >= 107 && row <= 109);
}

// Replaces the OnGetText of every float field, so a special text handler for such a field has to
// be set after this call. C9 and C10 get the crossing only where the data set has a CA column to
// tell the row by.
void AttachF2tpDisplay(TDataSet* dataSet)
{
    for (int i = 0; i < dataSet->FieldCount(); ++i) {
        TField* field = dataSet->Fields()[i];
        if (field->DataType() != ftFloat)
            continue;
        const bool norm = field->FieldName == QLatin1String("C9") || field->FieldName == QLatin1String("C10");
        if (norm && dataSet->FindField(QStringLiteral("CA")))
            field->OnGetText = [](TField* sender, QString& text, bool displayText) {
                // Only the displayed text is crossed out; the edit text is still the stored
                // number.
                if (displayText && F2tpNormCrossed(RowOf(sender->DataSet())))
                    text = QStringLiteral("    X    ");
                else
                    AmountText(sender, text, displayText);
            };
        else
            field->OnGetText = AmountText;
    }
}

QString F2tpAmountText(const TField* field)
{
    if (field->IsNull())
        return QString();
    const double value = field->AsFloat();
    return value == 0 ? QStringLiteral("-") : FloatToStr(value);
}

TDM2::TDM2()
    : PrTable(&DM->MainDB, &DM->MainTR), R1Table(&DM->MainDB, &DM->MainTR), R2Table(&DM->MainDB, &DM->MainTR),
      R3Table(&DM->MainDB, &DM->MainTR), R4Table(&DM->MainDB, &DM->MainTR), R5Table(&DM->MainDB, &DM->MainTR),
      NOR1Table(&DM->MainDB, &DM->MainTR), NOR3Table(&DM->MainDB, &DM->MainTR), NOR5Table(&DM->MainDB, &DM->MainTR),
      R1TableStat(&DM->MainDB, &DM->MainTR), R2TableStat(&DM->MainDB, &DM->MainTR),
      R3TableStat(&DM->MainDB, &DM->MainTR), R5TableStat(&DM->MainDB, &DM->MainTR),
      NewYearSQL(&DM->MainDB, &DM->MainTR)
{
    // Set before the tables are configured, so DM2 already points here while the rest of the
    // constructor runs.
    DM2 = this;
    PrTable.Name = QStringLiteral("PrTable");
    PrTable.SelectSQL().SetText(QStringLiteral("select * from b0002 where kod=:KODP"));
    PrTable.SetTablename(QStringLiteral("b0002"));
    PrTable.AutoGen = true;
    PrTable.OnPostError = [](TDataSet*, EDatabaseError& error, TDataAction& action) { ShowPostError(error, action); };

    // These calls assign the default handlers, so they must come before the lines below that
    // replace some of them. Run later, they would bring back the commit after a post for the
    // nitrogen-oxide tables and drop the numbering of section 2.
    setupSection(R1Table, "F2TPR1", "ca");
    setupSection(R2Table, "F2TPR2", "ca");
    setupSection(R3Table, "F2TPR3", "ca");
    setupSection(R4Table, "F2TPR4", "ca");
    setupSection(R5Table, "F2TPR5", "ca");
    setupSection(NOR1Table, "F2TPR1NO", "ca");
    setupSection(NOR3Table, "F2TPR3NO", "ca");
    setupSection(NOR5Table, "F2TPR5NO", nullptr);
    // The nitrogen-oxide rows stay uncommitted until their dialog is accepted.
    for (TkvIBDataSet* table : {&NOR1Table, &NOR3Table, &NOR5Table})
        table->AfterPost = nullptr;
    // NOR5Table is left out here, so this step does not close it to new rows, while deleting is
    // closed for all three.
    NOR1Table.CanInsert = false;
    NOR3Table.CanInsert = false;
    for (TkvIBDataSet* table : {&NOR1Table, &NOR3Table, &NOR5Table})
        table->CanDelete = false;
    setupStatistics(R1TableStat, "f2tpr1stat");
    setupStatistics(R2TableStat, "f2tpr2stat");
    setupStatistics(R3TableStat, "f2tpr3stat");
    setupStatistics(R5TableStat, "f2tpr5stat");
    NewYearSQL.SetSQL(QStringLiteral("execute procedure newyear(:YEAR_,:KODP)"));

    R1Table.AfterOpen = [this](TDataSet* dataSet) { attachSection1Rules(dataSet); };
    R1Table.AfterScroll = [this](TDataSet*) { section1RowEntered(); };
    R2Table.AfterOpen = [this](TDataSet* dataSet) { attachSection2Rules(dataSet); };
    R2Table.AfterScroll = [this](TDataSet*) { section2RowEntered(); };
    // Closes the gap a deleted row leaves: with 203 gone from 201, 202, 203, 204, 205, the rows
    // 204 and 205 become 203 and 204.
    R2Table.AfterDelete = [this](TDataSet* dataSet) {
        DM->MainTR.CommitRetaining();
        RenumberSection2(dataSet);
    };
    // A row number of 0 marks a new row that still needs its place. RenumberSection2 posts with
    // controls disabled, so its own posts do not start another numbering.
    R2Table.AfterPost = [this](TDataSet* dataSet) {
        DM->MainTR.CommitRetaining();
        if (RowOf(dataSet) == 0 && !dataSet->ControlsDisabled())
            RenumberSection2(dataSet);
    };
    // Replaces the handler from setupSection, so FillKeys has to be called here. An empty row
    // number becomes 0, the mark AfterPost looks for.
    R2Table.BeforePost = [](TDataSet* dataSet) {
        FillKeys(dataSet);
        if (TField* row = dataSet->FindField(QStringLiteral("CA")); row && row->IsNull())
            row->SetAsInteger(0);
    };
    R3Table.AfterOpen = [this](TDataSet* dataSet) { attachNumberRules(dataSet, {"C1", "C2", "C3", "C4"}, false); };
    R4Table.AfterOpen = [this](TDataSet* dataSet) { attachNumberRules(dataSet, {"C5", "C6"}, true); };
    R5Table.AfterOpen = [this](TDataSet* dataSet) { attachNumberRules(dataSet, {}, false); };

    // Comes last so that read-only mode overrides the permissions set above. section1RowEntered
    // and section2RowEntered rewrite some of these flags on each scroll and therefore test
    // ReadOnlyMode again.
    for (TkvIBDataSet* table : EditedTables())
        if (ReadOnlyMode) {
            table->CanEdit = false;
            table->CanInsert = false;
            table->CanDelete = false;
        }
    if (ReadOnlyMode) {
        PrTable.CanEdit = false;
        PrTable.CanInsert = false;
        PrTable.CanDelete = false;
    }
}

// The year is saved while the object is still whole. StoreReportYear lets no exception out, which
// a destructor depends on.
TDM2::~TDM2()
{
    StoreReportYear();
    DM2 = nullptr;
}

// Gives a table its filtered select and the handlers shared by the sections. A null order leaves
// the rows unsorted; the renumbering and the totals walk rows by position and rely on the order by
// ca.
void TDM2::setupSection(TkvIBDataSet& dataSet, const char* table, const char* order)
{
    const QString name = QString::fromLatin1(table);
    dataSet.Name = name;
    QString select = QStringLiteral("select * from %1 where year_=:YEAR_ and reg=:REG and kodp=:KODP").arg(name.toLower());
    if (order)
        select += QStringLiteral(" order by ") + QString::fromLatin1(order);
    dataSet.SelectSQL().SetText(select);
    dataSet.SetTablename(name);
    dataSet.AutoGen = true;
    dataSet.BeforeOpen = BindF2tpContext;
    dataSet.BeforePost = FillKeys;
    // Posts a row still being edited, so closing the table or switching the year does not lose
    // what was typed. The post goes through BeforePost and AfterPost as usual.
    dataSet.BeforeClose = [](TDataSet* closing) {
        if (closing->State() == dsEdit || closing->State() == dsInsert)
            closing->Post();
    };
    // Commit retaining keeps the transaction open, so the other tables on it can stay open too.
    dataSet.AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    dataSet.OnPostError = [](TDataSet*, EDatabaseError& error, TDataAction& action) { ShowPostError(error, action); };
}

// The rows come from a selectable stored procedure and serve for reading: no table name or
// generated statements are set, and EditedTables leaves these data sets out.
void TDM2::setupStatistics(TkvIBDataSet& dataSet, const char* procedure)
{
    dataSet.Name = QString::fromLatin1(procedure);
    dataSet.SelectSQL().SetText(
        QStringLiteral("select * from %1(:YEAR_,:KODP,:REG) order by ca").arg(QString::fromLatin1(procedure)));
    dataSet.BeforeOpen = BindF2tpContext;
}

// A number outside 1 to 5 is drawn to the nearest section: 0 gives the first and 9 the fifth.
TkvIBDataSet& TDM2::Section(int number)
{
    TkvIBDataSet* sections[] = {&R1Table, &R2Table, &R3Table, &R4Table, &R5Table};
    return *sections[std::clamp(number, 1, 5) - 1];
}

std::array<TkvIBDataSet*, 9> TDM2::EditedTables()
{
    return {&R1Table, &R2Table, &R3Table, &R4Table, &R5Table, &NOR1Table, &NOR3Table, &NOR5Table, &PrTable};
}

// ---- year and card ----

void TDM2::InitReportYear()
{
    // A year already set is kept. Otherwise the average year of the stored section 1 rows is used,
    // cut to a whole number, so 2003.5 gives 2003. With no rows the text is empty, cannot be read
    // as a number, and 2001 is taken.
    if (CurYear != 0)
        return;
    const QString average = DM->GetSQL(QStringLiteral("select avg(year_) from f2tpr1"));
    bool read = false;
    const int year = int(std::trunc(average.toDouble(&read)));
    SetYearPR(read && year > 0 ? year : 2001);
}

// Saving the year is a convenience: every failure is dropped, because the destructor calls this
// and must not throw. The file chosen by DetectApplicationType comes first, the general settings
// file only when none was chosen.
void TDM2::StoreReportYear()
{
    try {
        const QString file = SettingsFileName.isEmpty() ? GetIniFileName() : SettingsFileName;
        if (!QFile::exists(file))
            return;   // the suite keeps its settings elsewhere: none is made here
        TIniFile(file).WriteInteger(QStringLiteral("PARAMS"), QStringLiteral("YEAR"), CurYear);
    } catch (...) {
    }
}

// PrTable has no BeforeOpen handler, so the enterprise must be bound here by hand. The card is
// closed first because a parameter takes effect only at the next open; call this again after
// CurKODP changes.
void TDM2::RefreshFactoryCard()
{
    if (PrTable.Active())
        PrTable.Close();
    PrTable.Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
    PrTable.Open();
}

// ---- section 1 ----

void TDM2::attachSection1Rules(TDataSet* dataSet)
{
    AttachF2tpDisplay(dataSet);
    for (const char* name : Section1Amounts)
        if (TField* field = dataSet->FindField(QString::fromLatin1(name)))
            field->OnSetText = [this](TField* sender, const QString& text) {
                std::optional<double> value;
                if (!ReadAmount(sender, text, value))
                    sender->ConvertError(text, TValueKind::Number);
                // The amount is stored before the totals are built, since they are summed from the
                // stored rows.
                StoreAmount(sender, value);
                RecalcSection1Totals(sender);
            };
    for (const char* name : {"C9", "C10"})
        if (TField* field = dataSet->FindField(QString::fromLatin1(name)))
            field->OnSetText = [this](TField* sender, const QString& text) { setNormText(sender, text); };
    // Sets the locks for the row the table opens on, without waiting for a scroll.
    section1RowEntered();
}

// Rows 101 and 103 hold totals written by RecalcSection1Totals, so they are closed to typing. In
// rows 102 and 107 to 109 the amounts can be edited but the norms C9 and C10 cannot. An empty
// table leaves the flags as they were.
void TDM2::section1RowEntered()
{
    if (R1Table.IsEmpty())
        return;
    const int row = RowOf(&R1Table);
    R1Table.CanEdit = !ReadOnlyMode && row != 101 && row != 103;
    const bool normsClosed = row == 102 || (row >= 107 && row <= 109);
    for (const char* name : {"C9", "C10"})
        if (TField* field = R1Table.FindField(QString::fromLatin1(name)))
            field->ReadOnly = normsClosed;
}

// Lets a row carry a norm in C9 or C10, not in both. With 0.5 in C10, typing 3 into C9 is dropped
// without a message and the old value stays. An empty text or a zero is always stored, which is
// how a user frees the other column.
void TDM2::setNormText(TField* field, const QString& text)
{
    std::optional<double> value;
    if (!ReadAmount(field, text, value))
        field->ConvertError(text, TValueKind::Number);
    if (value && *value != 0) {
        const QString other = field->FieldName == QLatin1String("C9") ? QStringLiteral("C10") : QStringLiteral("C9");
        if (std::fabs(field->DataSet()->FieldByName(other)->AsFloat()) >= NormThreshold)
            return;
    }
    StoreAmount(field, value);
}

// Rebuilds both totals of the column just edited, going by row position: the third row is the sum
// of the fourth and later rows, and the first is that sum plus the second. With 5 in the second
// row and 10 and 20 from the fourth on, the third gets 30 and the first 35. The table must
// therefore hold its fixed rows in ca order.
void TDM2::RecalcSection1Totals(TField* field)
{
    TkvIBDataSet& table = R1Table;
    const QString column = field->FieldName;
    table.DisableControls();
    const TBookmark current = table.GetBookmark();
    const bool canEdit = table.CanEdit;
    // Brings back the user's row and the edit permission on every way out, also when a post fails;
    // without it the controls would stay disabled.
    auto restore = qScopeGuard([&] {
        table.CanEdit = canEdit;
        if (!current.isEmpty() && table.BookmarkValid(current))
            table.GotoBookmark(current);
        table.EnableControls();
    });
    table.First();
    table.Next();
    const double second = table.FieldByName(column)->AsFloat();
    table.Next();
    table.Next();
    double sum = 0;
    for (; !table.Eof(); table.Next())
        sum += table.FieldByName(column)->AsFloat();
    auto write = [&](double value) {
        // section1RowEntered closes the total rows to editing, so the permission is opened again
        // just before each write. Read-only mode still keeps it closed.
        R1Table.CanEdit = !ReadOnlyMode;
        table.Edit();
        table.FieldByName(column)->SetAsFloat(value);
        table.Post();
    };
    table.First();
    write(sum + second);
    table.Next();
    table.Next();
    write(sum);
}

// ---- section 2 ----

void TDM2::attachSection2Rules(TDataSet* dataSet)
{
    if (TField* amount = dataSet->FindField(QStringLiteral("C2")))
        amount->OnChange = [this](TField* sender) { BalanceSupplementColumns(sender); };
    // A state of 2 shows "Т", any other value "Г", and a missing one nothing.
    if (TField* state = dataSet->FindField(QStringLiteral("SOST")))
        state->OnGetText = [](TField* sender, QString& text, bool) {
            text = sender->IsNull() ? QString() : sender->AsInteger() == 2 ? QStringLiteral("Т") : QStringLiteral("Г");
        };
    AttachF2tpDisplay(dataSet);
    section2RowEntered();
}

// The first three rows, 201 to 203, are fixed; only rows numbered above 203 can be deleted.
void TDM2::section2RowEntered()
{
    R2Table.CanDelete = !ReadOnlyMode && !R2Table.IsEmpty() && RowOf(&R2Table) > 203;
}

// Gives each row the number 200 plus its position. Disabled controls mean that a numbering or
// another bulk change is under way, so the call then does nothing; this also stops the posts below
// from starting it again.
void TDM2::RenumberSection2(TDataSet* dataSet)
{
    if (dataSet->ControlsDisabled())
        return;
    dataSet->DisableControls();
    const TBookmark current = dataSet->GetBookmark();
    auto restore = qScopeGuard([&] {
        if (!current.isEmpty() && dataSet->BookmarkValid(current))
            dataSet->GotoBookmark(current);
        dataSet->EnableControls();
    });
    int position = 0;
    for (dataSet->First(); !dataSet->Eof(); dataSet->Next()) {
        ++position;
        // Rows already numbered right are skipped, which saves a post and a commit for each.
        if (RowOf(dataSet) == FirstSection2Row + position)
            continue;
        dataSet->Edit();
        dataSet->FieldByName(QStringLiteral("CA"))->SetAsInteger(FirstSection2Row + position);
        dataSet->Post();
    }
}

// Keeps C2 equal to C62 + C64 - C65 after C2 changes. With C2 = 100, C64 = 60 and C65 = 50, C62
// becomes 90. With C2 = 5, C64 = 60 and C65 = 40 the rest would be -15, so C64 falls to 45 and C62
// is 0.
void TDM2::BalanceSupplementColumns(TField* field)
{
    // Stops a nested run if the writes below raise a change event again; the guard clears the flag
    // even after an error.
    if (balancing_)
        return;
    balancing_ = true;
    auto done = qScopeGuard([this] { balancing_ = false; });
    TDataSet* dataSet = field->DataSet();
    TField* received = dataSet->FieldByName(QStringLiteral("C64"));
    TField* captured = dataSet->FieldByName(QStringLiteral("C65"));
    double withoutCleaning = field->AsFloat() - (received->AsFloat() - captured->AsFloat());
    if (withoutCleaning < 0) {
        received->SetAsFloat(std::max(0.0, received->AsFloat() + withoutCleaning));
        // Matters for a negative C2: with -5, 60 and 40, C64 falls to 35 and C65 is cut to 35 as
        // well.
        if (captured->AsFloat() > received->AsFloat())
            captured->SetAsFloat(received->AsFloat());
        withoutCleaning = 0;
    }
    dataSet->FieldByName(QStringLiteral("C62"))->SetAsFloat(withoutCleaning);
}

// ---- sections 3 and 4 ----

void TDM2::attachNumberRules(TDataSet* dataSet, std::initializer_list<const char*> fields, bool negate)
{
    for (const char* name : fields)
        if (TField* field = dataSet->FindField(QString::fromLatin1(name)))
            field->OnSetText = [negate](TField* sender, const QString& text) {
                std::optional<double> value;
                if (!ReadAmount(sender, text, value))
                    sender->ConvertError(text, TValueKind::Number);
                // Section 4 stores C5 and C6 as negative amounts whichever sign is typed: 12 and
                // -12 both give -12, and zero stays zero.
                if (value && negate && *value > 0)
                    value = -*value;
                StoreAmount(sender, value);
            };
    AttachF2tpDisplay(dataSet);
}
