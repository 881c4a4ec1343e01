/*
 * Shows the document cases of a section in an upper grid and, for the current case, its
 * enterprise, materials and measures in pages below. UpdateData opens the case list, and each move
 * to another case goes through caseMoved, which reopens the three dependent queries with the new
 * case's keys. Commands and action states depend on ActiveGrid, the grid that last had the focus,
 * and on its selected column. Keys and parent links are filled in by the BeforePost handlers, so a
 * row without an ID has not been posted yet. The constructor must keep its order: data, then
 * actions, then window, then the first load. Cases and measures use one database and transaction,
 * materials another, and the handlers commit them separately.
 */
#include "modules/docflow/ui/DocsWnd.h"

#include "modules/docflow/core/CardQueries.h"
#include "modules/docflow/core/DM.h"
#include "modules/docflow/core/Deadlines.h"
#include "modules/docflow/core/DocumentHistory.h"
#include "modules/docflow/core/PaperflowState.h"
#include "modules/docflow/core/Tasks.h"
#include "modules/docflow/ui/ActionColours.h"
#include "modules/docflow/ui/CaseJournalPrint.h"
#include "modules/docflow/ui/DocumentTemplates.h"
#include "modules/docflow/ui/GridCalendar.h"
#include "modules/docflow/ui/FilterChoice.h"
#include "modules/docflow/ui/HistoryWnd.h"
#include "modules/docflow/ui/PendingEdits.h"
#include "modules/docflow/ui/SectionPictures.h"
#include "modules/docflow/ui/DocumentStatuses.h"
#include "modules/docflow/ui/SiblingLibraries.h"

#include "shared/forms/ColumnStatusBar.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/TableColorsWnd.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace paperflow {

namespace {

// These are zero-based positions in the AddGridColumns lists of buildWindow and
// buildMaterialsPage. Moving or inserting a column there means changing these numbers too, since
// sorting, filters, classifier, legend and cell drawing compare SelectedIndex or a column index
// with them.
constexpr int ActionColumn = 5;       // «Действие» of the cases
constexpr int PersonColumn = 6;       // «Ответственное лицо»
constexpr int StatusColumn = 0;       // the materials' status picture
constexpr int RegistrationColumn = 2; // the materials' «Дата рег.»
constexpr int WorkColumn = 4;         // the materials' «Действие»
constexpr int MaterialsDeadColumn = 7;
// Stands as STATE_NAME for a case whose DOCK_KIND is empty or 0; caseCalc then asks DOCS_KINDS
// nothing.
const QString OtherDocuments = QStringLiteral("Прочие документы");

// Gives no value for an empty code, but default terms for a code that DOCS_KLWORK does not hold. A
// caller with a non-empty code may therefore dereference the result without a check, as
// materialCalc does.
std::optional<TActionTerms> ActionTerms(const QString& code)
{
    if (code.isEmpty())
        return std::nullopt;
    const std::vector<QVariantList> rows =
        DM->GetRows(QStringLiteral("select PERIOD, RED_LINE from DOCS_KLWORK where CODE=?"), {code});
    TActionTerms terms;
    if (!rows.empty()) {
        terms.Period = rows.front().value(0).toInt();
        terms.RedLine = rows.front().value(1).toInt();
    }
    return terms;
}

// Runs a query at every call. The colours are not cached, so a change made in the colour settings
// shows as soon as the grids repaint.
QString ActionColours(const QString& code)
{
    return DM->GetSqlValue(QStringLiteral("select COLOR_VAL from DOCS_KLWORK where CODE=?"), {code});
}

// A null column becomes an invalid QDateTime, which keeps "no date" apart from a real one for the
// deadline calculations.
QDateTime DateOf(TDataSet* d, const char* name)
{
    const QVariant value = d->FieldByName(QString::fromLatin1(name))->AsVariant();
    return value.isNull() ? QDateTime() : value.toDateTime();
}

// An absent value clears the field instead of writing 0, because 0 days left is a real deadline
// result and must not look the same as no deadline.
void SetNullable(TField* field, const std::optional<int>& value)
{
    if (value)
        field->SetAsInteger(*value);
    else
        field->Clear();
}

// Replaces the statement of a dataset and opens it. The old query is closed and its text cleared
// first, and the parameters are set after the new text because they belong to it. Names and Params
// of the statement are parallel lists: the value at index i goes to the name at index i, so both
// need the same length.
void Open(TkvIBDataSet& data, const TCardStatement& statement)
{
    data.Close();
    data.CloseAndClearSql();
    data.SelectSQL().SetText(statement.Sql);
    for (int i = 0; i < statement.Names.size(); ++i)
        data.Params().ParamByName(statement.Names.at(i)).SetValue(statement.Params.at(i));
    data.Open();
}

// A short memo bound to a text column of the card's data.
TDBMemo* NoteMemo(QWidget* parent, TDataSource* source, const QString& field, const QString& name)
{
    auto* memo = new TDBMemo(parent);
    memo->setObjectName(name);
    memo->SetDataSource(source);
    memo->SetDataField(field);
    memo->setMaximumHeight(48);
    return memo;
}

}   // namespace

// Builds the card for a section, or as a picker when sectionValue is at least PickerSectionBase.
// PickDocumentCase for section 3 passes 3 + PickerSectionBase, which gives Picker true and Section
// 3 here. The locateId is the case to return to after a load, and master is the dataset that a
// docked card takes its enterprise from.
TDocsWnd::TDocsWnd(int sectionValue, const QString& locateId, TkvIBDataSet* master)
    : TVestraForm(nullptr), LocateId(locateId), Master(master)
{
    setObjectName(QStringLiteral("DocsWnd"));
    setWindowTitle(QStringLiteral("Документооборот"));
    Picker = sectionValue >= PickerSectionBase;
    Section = Picker ? sectionValue - PickerSectionBase : sectionValue;
    EnsureRefusalAction(*DM);
    // The starting period is the whole year, 1 January to 31 December, of CurYear or what
    // YearOrCurrent puts in its place. ChoosePeriod writes CurYear back.
    const int year = YearOrCurrent(CurYear);
    PeriodFirst = QDate(year, 1, 1);
    PeriodLast = QDate(year, 12, 31);
    SortColumn = ReadCaseSortColumn(*DM);
    // The order matters. buildActions takes the DocsMenu of Files, which setUpData creates, and
    // buildWindow puts the actions on the bars and binds the grids to the data sources. Swapping
    // them would use null pointers.
    setUpData();
    buildActions();
    buildWindow();
    Files->CreateDocsMenu();
    FillIcons();
    setCaption();
    // A docked card opens on the general page (0), a free-standing one on the materials (1).
    PageControl->setCurrentIndex(docked() ? 0 : 1);
    if (Paperflow.ReadOnly) {
        InsertAct->setEnabled(false);
        DeleteAct->setEnabled(false);
        ClassifierAct->setEnabled(false);
    }
    SelectAct->setVisible(Picker);
    SelectAct->setEnabled(Picker);
    // The list starts on outgoing documents. The combo box already stands at 0, so this change
    // fires its signal and loads the materials once with no case, as Cases is still closed.
    // UpdateData below then loads them for the real case.
    ModeComboBox->setCurrentIndex(1);
    UpdateData(false, SortColumn);
    updateActions();
}

// Unposted edits are stored here as well, since the card can be closed by other ways than ExitAct.
// An exception must not leave a destructor, hence the catch.
TDocsWnd::~TDocsWnd()
{
    Files->CloseWord();
    try {
        SaveAll();
    } catch (...) {
        // the card goes; what could not be stored was shown when it was typed
    }
    // The data sources are members and are destroyed before the base class deletes the child
    // widgets. Without this step the grids would still point to sources that no longer exist.
    KVGrid->SetDataSource(nullptr);
    DBGrid->SetDataSource(nullptr);
    MeasuresGrid->SetDataSource(nullptr);
}

// ---- data ----

void TDocsWnd::setUpData()
{
    // In read-only mode the cases and materials get AutoGen off. The constructor also disables the
    // matching actions.
    const bool modifiable = !Paperflow.ReadOnly;
    Cases = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Cases->SetTablename(QStringLiteral("DOCS_MAIN"));
    Cases->AutoGen = modifiable;
    Cases->OnlyDataField = true;
    Cases->ForcedRefresh = true;
    Cases->Tag = 0;
    // These three columns are not in DOCS_MAIN. They are declared before the first opening and
    // filled by caseCalc for the row at hand.
    Cases->AddField<TStringField>(QStringLiteral("STATE_NAME"), fkCalculated)->Size = 200;
    Cases->AddField<TIntegerField>(QStringLiteral("DEAD_LINE"), fkCalculated);
    Cases->AddField<TIntegerField>(QStringLiteral("RED_LINE"), fkCalculated);
    Cases->OnCalcFields = [this](TDataSet* d) { caseCalc(d); };
    // A new case takes its KODP from the master row or CurKODP in BeforePost. Without an
    // enterprise there is nothing to take, so EAbort stops the insert before a row appears.
    Cases->BeforeInsert = [this](TDataSet*) {
        if (!hasEnterprise())
            throw EAbort();
    };
    // The suggested number is the record count of the current list plus one: with 12 cases listed
    // the new one gets "13". It depends on the filters and period in force, not on the highest
    // number in the table.
    Cases->OnNewRecord = [this](TDataSet* d) {
        d->FieldByName(QStringLiteral("BDATE"))->SetAsVariant(QDateTime::currentDateTime());
        d->FieldByName(QStringLiteral("NMB"))->SetAsString(QString::number(Cases->RecordCount() + 1));
    };
    // An empty ID tells a new case from an edited one. An edited case of WasteLimitSection first
    // runs its own update, built from the row's current values; an empty statement means there is
    // nothing to write. A new case skips that step, because its ID is assigned further down.
    Cases->BeforePost = [this](TDataSet* d) {
        const QString id = d->FieldByName(QStringLiteral("ID"))->AsString();
        if (d->FieldByName(QStringLiteral("DOCK_KIND"))->AsInteger() == WasteLimitSection && !id.isEmpty()) {
            const TCardStatement update = WasteLimitUpdate(id, [d](const QString& name) { return d->FieldByName(name)->AsVariant(); });
            if (!update.Sql.isEmpty())
                DM->ExecSql(update.Sql, update.Params);
        }
        if (id.isEmpty()) {   // a new case (of section 404 too: a row needs its key)
            d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
            d->FieldByName(QStringLiteral("DOCK_KIND"))->SetAsInteger(Section);
            d->FieldByName(QStringLiteral("REG"))->SetAsString(CurRegion);
            // The same choice as in hasEnterprise: a docked card uses the enterprise of the master
            // row, a free one the global CurKODP.
            d->FieldByName(QStringLiteral("KODP"))->SetAsString(docked() ? Master->FieldByName(QStringLiteral("KODP"))->AsString()
                                                                         : CurKODP);
        }
    };
    Cases->AfterPost = [](TDataSet* d) {
        DM->WriteJournalRecord(CaseJournalNote(d->FieldByName(QStringLiteral("NMB"))->AsString(),
                                               d->FieldByName(QStringLiteral("NAME"))->AsString(), false),
                               QStringLiteral("2002"), QStringLiteral("DOCS_MAIN"), d->FieldByName(QStringLiteral("ID"))->AsString(), 0);
    };
    // The journal record is written before the delete because afterwards the number, name and ID
    // of the row could no longer be read. The last argument is 1 for a deletion and 0 for a post.
    Cases->BeforeDelete = [](TDataSet* d) {
        DM->WriteJournalRecord(CaseJournalNote(d->FieldByName(QStringLiteral("NMB"))->AsString(),
                                               d->FieldByName(QStringLiteral("NAME"))->AsString(), true),
                               QStringLiteral("2002"), QStringLiteral("DOCS_MAIN"), d->FieldByName(QStringLiteral("ID"))->AsString(), 1);
    };
    // CommitRetaining stores the change but keeps the transaction context, so the open datasets of
    // the card need not be reopened.
    Cases->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    // a measure being typed belongs to the case it was begun on
    Cases->BeforeScroll = [this](TDataSet*) { PostPending(*Measures); };
    Cases->AfterScroll = [this](TDataSet*) { caseMoved(); };
    CasesSource = std::make_unique<TDataSource>(Cases.get());

    // The materials live in another database with a transaction of its own. Their handlers
    // therefore commit DataModuleDocs; a commit on DM would not store them.
    Materials = std::make_unique<TkvIBDataSet>(&DataModuleDocs->MainDB, &DataModuleDocs->MainTR);
    Materials->SetTablename(QStringLiteral("DOCS_STORAGE"));
    Materials->AutoGen = modifiable;
    Materials->ForcedRefresh = true;
    Materials->Tag = 1;
    Materials->AddField<TStringField>(QStringLiteral("WORK_NAME"), fkCalculated)->Size = 250;
    Materials->AddField<TIntegerField>(QStringLiteral("DEAD_LINE"), fkCalculated);
    Materials->OnCalcFields = [this](TDataSet* d) { materialCalc(d); };
    // A material hangs on a case through IDM. With no current case, or one not posted yet, the ID
    // is empty and the insert is stopped.
    Materials->BeforeInsert = [this](TDataSet*) {
        if (caseField("ID").isEmpty())
            throw EAbort();
    };
    Materials->OnNewRecord = [](TDataSet* d) { d->FieldByName(QStringLiteral("INDATE"))->SetAsVariant(QDateTime::currentDateTime()); };
    // Existing rows pass through untouched. A new one gets its key, the link to the current case,
    // and the type the combo box shows: with «Исходящие» chosen the index is 1, so DOCS_TYPE
    // becomes 1 and the row belongs to the list on screen.
    Materials->BeforePost = [this](TDataSet* d) {
        if (!d->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
            return;
        d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("IDM"))->SetAsString(caseField("ID"));
        d->FieldByName(QStringLiteral("REG"))->SetAsString(CurRegion);
        d->FieldByName(QStringLiteral("KODP"))->SetAsString(caseField("KODP"));
        d->FieldByName(QStringLiteral("DOCS_TYPE"))->SetAsInteger(ModeComboBox->currentIndex());
    };
    // Shared by the post and delete handlers, which keep their own copies, since this local is
    // gone when setUpData returns. The case number comes from the current case, so the material
    // being logged must belong to it.
    const auto journalMaterial = [this](TDataSet* d, bool deleting) {
        DM->WriteJournalRecord(MaterialJournalNote(d->FieldByName(QStringLiteral("NPP"))->AsString(),
                                                   d->FieldByName(QStringLiteral("DOCDESCRIPTOR"))->AsString(), caseField("NMB"),
                                                   deleting),
                               QStringLiteral("2002"), QStringLiteral("DOCS_STORAGE"), d->FieldByName(QStringLiteral("ID"))->AsString(),
                               deleting ? 1 : 0);
    };
    Materials->AfterPost = [journalMaterial](TDataSet* d) {
        journalMaterial(d, false);
        DataModuleDocs->MainTR.CommitRetaining();
    };
    // Logged before the delete, while the fields of the row can still be read.
    Materials->BeforeDelete = [journalMaterial](TDataSet* d) { journalMaterial(d, true); };
    Materials->AfterDelete = [](TDataSet*) { DataModuleDocs->MainTR.CommitRetaining(); };
    Materials->AfterScroll = [this](TDataSet*) { updateActions(); };
    MaterialsSource = std::make_unique<TDataSource>(Materials.get());
    MaterialsSource->OnDataChange = [this](TDataSource*, TField*) { UpdateFileActions(); };

    // Files works on the materials through this set of values and callbacks. The callbacks read
    // the current row when they are called, but Section is copied once, which is why ChangeSelMode
    // has to update it.
    TAttachedFilesOwner files;
    files.Window = this;
    files.Documents = Materials.get();
    files.Section = Section;
    files.CaseNumber = [this] { return caseField("NMB"); };
    // Reopening the query loses the position, so the cursor is put back on the document whose file
    // was changed.
    files.Requery = [this](const QString& id) {
        ConnectStorage(false);
        Materials->Locate(QStringLiteral("ID"), id, {});
    };
    files.ReplaceQuestion = QStringLiteral("Замениеть прикрепленный файл ");
    files.RemoveQuestion = [this] {
        return QStringLiteral("Удалить прикрепленный файл из ") + materialField("DOCDESCRIPTOR") +
               QStringLiteral("?\r\nДанная операция удалит файл только из базы, но не затронет его на других носителях информации");
    };
    Files = std::make_unique<TAttachedFiles>(files);
    connect(Files.get(), &TAttachedFiles::HandOverChanged, this, [this] { UpdateFileActions(); });

    Measures = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Measures->SetTablename(QStringLiteral("DOCS_OPERATIONS"));
    Measures->AutoGen = true;
    Measures->ForcedRefresh = true;
    Measures->Tag = 2;
    // The parameter is set by caseMoved, which reopens this query for each case.
    Measures->SelectSQL().SetText(QStringLiteral("select * from DOCS_OPERATIONS where IDM=:ID order by NMB"));
    // A new measure takes its IDM from the case that is current when it is posted. This is why
    // BeforeScroll of the cases posts it first: after the move the measure would be tied to the
    // wrong case.
    Measures->BeforePost = [this](TDataSet* d) {
        if (!d->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
            return;
        d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("IDM"))->SetAsString(caseField("ID"));
    };
    Measures->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    MeasuresSource = std::make_unique<TDataSource>(Measures.get());

    // A display-only lookup of the current case's enterprise. Editing, inserting and deleting are
    // off, so the fields on the general page cannot change the register.
    Enterprise = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Enterprise->SelectSQL().SetText(QStringLiteral("select * from b0002 where kod=:kodp"));
    Enterprise->CanEdit = Enterprise->CanInsert = Enterprise->CanDelete = false;
    Enterprise->Tag = 3;
    EnterpriseSource = std::make_unique<TDataSource>(Enterprise.get());
}

// Fills the calculated columns of one case. It runs queries for the section name and the action
// terms, so its cost grows with the number of rows calculated.
void TDocsWnd::caseCalc(TDataSet* d)
{
    const QString kind = d->FieldByName(QStringLiteral("DOCK_KIND"))->AsString();
    d->FieldByName(QStringLiteral("STATE_NAME"))
        ->SetAsString(kind.isEmpty() || kind == QLatin1String("0")
                          ? OtherDocuments
                          : DM->GetSqlValue(QStringLiteral("select NAME from DOCS_KINDS where ID=?"), {kind}));
    // A case without an action passes no terms at all, which is different from an action with zero
    // terms. The results may be absent, and the fields are then null.
    const TCaseDeadline deadline = CaseDeadline(ActionTerms(d->FieldByName(QStringLiteral("JOB_CODE"))->AsString()),
                                                DateOf(d, "BDATE"), DateOf(d, "EDATE"), QDateTime::currentDateTime());
    SetNullable(d->FieldByName(QStringLiteral("DEAD_LINE")), deadline.DeadLine);
    SetNullable(d->FieldByName(QStringLiteral("RED_LINE")), deadline.RedLine);
}

// Fills the action name and the days left for one material. MaterialWorkName turns the looked-up
// name, or an empty one, into the text to show, and a name equal to NotAssigned means that no
// deadline is counted.
void TDocsWnd::materialCalc(TDataSet* d)
{
    const QString code = d->FieldByName(QStringLiteral("WORK_CODE"))->AsString();
    const QString name =
        MaterialWorkName(code.isEmpty() ? QString()
                                        : DM->GetSqlValue(QStringLiteral("select NAME from DOCS_KLWORK where CODE=?"), {code}));
    d->FieldByName(QStringLiteral("WORK_NAME"))->SetAsString(name);
    std::optional<int> deadline;
    // The dereference relies on ActionTerms giving a value for every non-empty code. It needs
    // MaterialWorkName to keep answering NotAssigned for an empty one.
    if (name != NotAssigned)
        deadline = MaterialDeadLine(ActionTerms(code)->Period, DateOf(d, "INDATE"), QDateTime::currentDateTime());
    SetNullable(d->FieldByName(QStringLiteral("DEAD_LINE")), deadline);
}

// Gives an empty text when the dataset is closed or has no rows, so callers can test for "no
// current case" with isEmpty and need not check the dataset's state.
QString TDocsWnd::caseField(const char* name) const
{
    return Cases->Active() && !Cases->IsEmpty() ? Cases->FieldByName(QString::fromLatin1(name))->AsString() : QString();
}

// Follows the same rule as caseField, for the current material.
QString TDocsWnd::materialField(const char* name) const
{
    return Materials->Active() && !Materials->IsEmpty() ? Materials->FieldByName(QString::fromLatin1(name))->AsString()
                                                        : QString();
}

// Decides whether a case may be inserted. Docked, the master must be open, on a row, with KODP not
// null; otherwise CurKODP must be neither empty nor "0".
bool TDocsWnd::hasEnterprise() const
{
    if (docked())
        return Master->Active() && !Master->IsEmpty() && !Master->FieldByName(QStringLiteral("KODP"))->IsNull();
    return !CurKODP.isEmpty() && CurKODP != QLatin1String("0");
}

// Unlike hasEnterprise this has a fallback: a docked card whose master has no row answers with
// CurKODP.
QString TDocsWnd::caseKodp() const
{
    return docked() && Master->Active() && !Master->IsEmpty() ? Master->FieldByName(QStringLiteral("KODP"))->AsString() : CurKODP;
}

// Reloads the case list with the current mode, section, filters, period and order, then brings the
// dependent data in line through one call of caseMoved. It needs the finished window, because
// caseMoved reads the combo box and the materials grid.
void TDocsWnd::UpdateData(bool showWait, const QString& column)
{
    WithWaitWindow(showWait ? SearchingDataText : QString(), [&] {
        TCaseListRequest request;
        request.Mode = Mode;
        request.Docked = docked();
        // A docked card outside mode 1 follows the master row. Section itself is overwritten, not
        // just the request, since BeforePost gives Section to new cases.
        if (docked() && Mode != 1 && Master->Active() && !Master->IsEmpty()) {
            Section = Master->FieldByName(QStringLiteral("DOCK_KIND"))->AsInteger();
            request.MasterKodp = Master->FieldByName(QStringLiteral("KODP"))->AsVariant();
            request.MasterDockKind = Section;
        }
        request.Section = Section;
        request.Region = CurRegion;
        request.Kodp = CurKODP;
        request.Filters = &CaseFilters;
        request.PeriodItem = PeriodItem;
        request.PeriodFirst = PeriodFirst;
        request.PeriodLast = PeriodLast;
        request.SortColumn = column;
        // The sign of SortColumn holds the direction: 3 means the third column ascending, -3 the
        // same column descending.
        request.Descending = KVGrid->SortColumn < 0;
        // The handler is detached while the list opens and the cursor is moved to LocateId.
        // Otherwise the materials, measures and enterprise would be queried for rows that are only
        // passed on the way.
        Cases->AfterScroll = nullptr;
        Open(*Cases, CaseListStatement(request));
        for (const char* field : {"ZDATE", "BDATE", "EDATE"})
            Cases->FieldByName(QString::fromLatin1(field))->DisplayFormat = QStringLiteral("dd.MM.yyyy");
        // LocateId is not cleared here, so a later reload goes back to the same case.
        if (!LocateId.isEmpty())
            Cases->Locate(QStringLiteral("ID"), LocateId, {});
        Cases->AfterScroll = [this](TDataSet*) { caseMoved(); };
        caseMoved();
    });
}

// Brings everything below the case list in line with the current case: enterprise, measures,
// materials, then the action states. Each query is closed before its parameter changes and
// reopened after. With no case the keys are empty and the lists come up without rows of another
// case.
void TDocsWnd::caseMoved()
{
    Enterprise->Close();
    Enterprise->Params().ParamByName(QStringLiteral("KODP")).SetValue(caseField("KODP"));
    Enterprise->Open();
    Measures->Close();
    const QString id = caseField("ID");   // no case: no measures (an empty text is no identifier)
    Measures->Params().ParamByName(QStringLiteral("ID")).SetValue(id.isEmpty() ? QVariant() : QVariant(id));
    Measures->Open();
    for (int i = 1; i <= 8; ++i)
        Measures->FieldByName(QStringLiteral("PDATE%1").arg(i))->DisplayFormat = QStringLiteral("dd.MM.yyyy");
    ConnectStorage(false);
    updateActions();
}

// Reloads the materials of the current case for the kind chosen in the combo box. A missing case
// is passed as a null identifier, not as an empty text.
void TDocsWnd::ConnectStorage(bool showWait, const QString& order)
{
    WithWaitWindow(showWait ? SearchingDataText : QString(), [&] {
        const QString id = caseField("ID");
        // The last argument stays false for NPP. After a second click on column 4, SortColumn is
        // -5 and the order is NPP, yet the list still runs upwards by number.
        Open(*Materials, MaterialListStatement(id.isEmpty() ? QVariant() : QVariant(id), ModeComboBox->currentIndex(),
                                               MaterialFilters, order, DBGrid->SortColumn < 0 && order != QLatin1String("NPP")));
        for (const char* field : {"OUTDATE", "INDATE"})
            Materials->FieldByName(QString::fromLatin1(field))->DisplayFormat = QStringLiteral("dd.MM.yyyy");
        ResizeColumns();
    });
}

// Switches the card to another mode and section. Files keeps its own copy of the section, so that
// is updated before its menu is rebuilt. A docked card outside mode 1 then takes Section from the
// master row again in UpdateData.
void TDocsWnd::ChangeSelMode(int mode, int section)
{
    Mode = mode;
    Section = section;
    Files->Owner.Section = section;
    Files->CreateDocsMenu();
    UpdateData(true, SortColumn);
    ResizeColumns();
    // Cases can be inserted in mode 0 only, and not when the module is read-only.
    InsertAct->setEnabled(!Paperflow.ReadOnly && mode == 0);
}

// The case goes first: posting gives a new case its ID, and the rows posted after it copy that ID
// into IDM.
void TDocsWnd::SaveAll()
{
    PostPending(*Cases);
    PostPending(*Materials);
    PostPending(*Measures);
}

int TDocsWnd::currentColumn(TKVGrid* grid) const
{
    return grid->SelectedIndex();
}

// ---- commands ----

void TDocsWnd::InsertRow()
{
    // Unfinished edits are posted before the new row starts. The new row may still be refused by
    // BeforeInsert when there is no enterprise or no case to hang it on.
    SaveAll();
    if (ActiveGrid == KVGrid)
        Cases->Append();
    else if (ActiveGrid == DBGrid)
        Materials->Insert();
}

// Acts on the cases when their grid is active and on the materials otherwise. Nothing happens on a
// closed or empty list, and any answer but Yes leaves the row.
void TDocsWnd::DeleteRow()
{
    const bool cases = ActiveGrid == KVGrid;
    TkvIBDataSet& data = cases ? *Cases : *Materials;
    if (!data.Active() || data.IsEmpty())
        return;
    const QString question =
        cases ? QStringLiteral("Удалить дело № ") + caseField("NMB") + QStringLiteral(" от ") + data.FieldByName(QStringLiteral("BDATE"))->Text() +
                    QStringLiteral("?")
              : QStringLiteral("Удалить ") + materialField("DOCDESCRIPTOR") + QStringLiteral(" от ") +
                    data.FieldByName(QStringLiteral("OUTDATE"))->Text() + QStringLiteral("?");
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), question,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (box.exec() != QMessageBox::Yes)
        return;
    data.Delete();
    if (data.RecordCount() == 1)
        ResizeColumns();
}

// Items 0 to 2 limit the cases by one of three dates and ask for the period; item 3 removes the
// limit and reloads at once. The index is the position in PeriodItems and is also what the case
// query receives.
void TDocsWnd::ChoosePeriod(int item)
{
    // The items are checkable but form no action group, so the marks are cleared by hand and the
    // chosen one is set again below.
    for (QAction* action : PeriodItems)
        action->setChecked(false);
    PeriodItem = -1;
    if (item == 3) {
        PeriodItems[3]->setChecked(true);
        PeriodItem = 3;
        UpdateData(false, SortColumn);
        return;
    }
    TDateTime first = DateFromQt(PeriodFirst);
    TDateTime last = DateFromQt(PeriodLast);
    if (SelectPeriodWithPresets(first, last) != 0)
        return;
    PeriodFirst = DateToQt(first);
    PeriodLast = DateToQt(last);
    PeriodItems[item]->setChecked(true);
    PeriodItem = item;
    // The year of the period's end becomes the global year: October of one year to March of the
    // next gives the later year. A card opened afterwards starts with it.
    CurYear = PeriodLast.year();
    UpdateData(true, SortColumn);
}

// Orders the cases by a clicked title. Column 0 is a picture and column 9 is calculated, so
// neither has a stored field to order by and both are ignored.
void TDocsWnd::SortCases(int column)
{
    if (column < 1 || column > 8)
        return;
    SaveAll();
    // SortColumn counts from 1 so that the sign can carry the direction even for the first column.
    // Clicking column 2 gives 3, clicking it again -3, and a third click 3.
    KVGrid->SortColumn = KVGrid->SortColumn == column + 1 ? qint16(-(column + 1)) : qint16(column + 1);
    const QString field = KVGrid->Columns()[column]->FieldName();
    StoreCaseSortColumn(*DM, field);
    UpdateData(true, field);
}

// Works like SortCases for the materials, but every column is accepted. The status picture has no
// field, and the action name and days left are calculated, so these three order by NPP. Clicking
// column 5 sets SortColumn to 6 and orders by INDATE; the second click gives -6 and turns the
// order round.
void TDocsWnd::SortMaterials(int column)
{
    SaveAll();
    DBGrid->SortColumn = DBGrid->SortColumn == column + 1 ? qint16(-(column + 1)) : qint16(column + 1);
    const bool byNumber = column == StatusColumn || column == WorkColumn || column == MaterialsDeadColumn;
    ConnectStorage(true, byNumber ? QStringLiteral("NPP") : DBGrid->Columns()[column]->FieldName());
}

// Moves the current case to another section and posts it at once, so the BeforePost and AfterPost
// handlers run as for a manual edit. A row already being edited is posted with its other changes.
// Without a posted case nothing happens.
void TDocsWnd::SetCaseSection(int section)
{
    if (caseField("ID").isEmpty())
        return;
    if (Cases->State() != dsEdit && Cases->State() != dsInsert)
        Cases->Edit();
    Cases->FieldByName(QStringLiteral("DOCK_KIND"))->SetAsInteger(section);
    Cases->Post();
}

// Remembers the chosen case for PickDocumentCase, which reads ChosenId after the modal loop ends.
// A picker opened for a section also moves the case into it; section 0 leaves the case where it
// was.
void TDocsWnd::Pick()
{
    if (Cases->Active()) {
        ChosenId = caseField("ID");
        if (Section != 0 && !ChosenId.isEmpty())
            SetCaseSection(Section);
    }
    close();
}

// True when the selected cell has a list of values to choose from: action or person of a case,
// status or action of a material. The row must have an ID, so one that was inserted but not yet
// posted does not qualify.
bool TDocsWnd::ClassifierEnabled() const
{
    if (Paperflow.ReadOnly)
        return false;
    if (ActiveGrid == KVGrid) {
        const int column = KVGrid->SelectedIndex();
        return !caseField("ID").isEmpty() && (column == ActionColumn || column == PersonColumn);
    }
    if (ActiveGrid == DBGrid) {
        const int column = DBGrid->SelectedIndex();
        return !materialField("ID").isEmpty() && (column == StatusColumn || column == WorkColumn);
    }
    return false;
}

// Puts a value from a classifier into the selected cell and posts the row. The condition is
// checked again here because a double click in the materials grid calls this without going through
// the action's enabled state.
void TDocsWnd::RunClassifier()
{
    if (!ClassifierEnabled())
        return;
    const auto assign = [](TkvIBDataSet& data, const char* field, const QString& code) {
        if (data.State() != dsEdit && data.State() != dsInsert)
            data.Edit();
        data.FieldByName(QString::fromLatin1(field))->SetAsString(code);
        data.Post();
    };
    if (ActiveGrid == KVGrid) {
        if (KVGrid->SelectedIndex() == ActionColumn) {
            // The old name is read before the new code is assigned, since afterwards the row no
            // longer holds the old code. The history row needs both names.
            const QString oldName = ActionName(*DM, caseField("JOB_CODE"));
            const QString code = PickClassifier(QStringLiteral("DOCS_KLWORK"), 1, 1, caseField("JOB_CODE"));
            if (code.isEmpty())
                return;
            assign(*Cases, "JOB_CODE", code);
            WriteHistory(*DM, caseField("ID"), oldName, ActionName(*DM, code));
        } else {
            // A change of the responsible person is posted without a history row, unlike the
            // action and status changes.
            const QString code = PickClassifier(QStringLiteral("DOCS_PERSON"), 1, 1, caseField("PERSON_CODE"));
            if (!code.isEmpty())
                assign(*Cases, "PERSON_CODE", code);
        }
        return;
    }
    if (DBGrid->SelectedIndex() == StatusColumn) {
        const QString oldName = StatusName(*DM, materialField("WORK_MARK"));
        const QString code = PickSetUpAction(DocumentStatusSetUp(), materialField("WORK_MARK"));
        if (code.isEmpty())
            return;
        assign(*Materials, "WORK_MARK", code);
        DBGrid->viewport()->update();
        WriteHistory(*DM, materialField("ID"), oldName, StatusName(*DM, code));
        FillIcons();
        return;
    }
    const QString oldName = ActionName(*DM, materialField("WORK_CODE"));
    const QString code = PickClassifier(QStringLiteral("DOCS_KLWORK"), 1, 1, materialField("WORK_CODE"));
    if (code.isEmpty())
        return;
    assign(*Materials, "WORK_CODE", code);
    DBGrid->viewport()->update();
    WriteHistory(*DM, materialField("ID"), oldName, ActionName(*DM, code));
}

// Asks for a filter value, offering the one in the current row as the starting choice. An empty
// answer leaves the existing filters as they were. The list is not reloaded here; FilterOn does
// that.
void TDocsWnd::SetFilter(TCardFilter filter)
{
    const bool cases = FiltersCases(filter);
    // The temporary byte array lives until the end of the whole expression, so the pointer stays
    // valid for the call. It must not be kept in a variable on its own.
    const QString current = cases ? caseField(FilterColumn(filter).toLatin1().constData())
                                  : materialField(FilterColumn(filter).toLatin1().constData());
    const QString code = PickFilterCode(filter, current);
    if (!code.isEmpty())
        (cases ? CaseFilters : MaterialFilters).Set(filter, code);
}

// Derives the kind of filter from the active grid and its selected column; four combinations have
// one. The reload at the end runs for the other columns too.
void TDocsWnd::FilterOn()
{
    SaveAll();
    std::optional<TCardFilter> filter;
    if (ActiveGrid == KVGrid && KVGrid->SelectedIndex() == ActionColumn)
        filter = TCardFilter::CaseAction;
    else if (ActiveGrid == KVGrid && KVGrid->SelectedIndex() == PersonColumn)
        filter = TCardFilter::Person;
    else if (ActiveGrid == DBGrid && DBGrid->SelectedIndex() == StatusColumn)
        filter = TCardFilter::Status;
    else if (ActiveGrid == DBGrid && DBGrid->SelectedIndex() == WorkColumn)
        filter = TCardFilter::MaterialAction;
    if (filter) {
        SetFilter(*filter);
        FilterButton->setProperty("picture", 136);
    } else if (ActiveGrid == KVGrid) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Информация..."),
                        QStringLiteral("Для отбора по ответственному лицу или исх. номеру документа поместите указатель "
                                       "мыши в соответствующий столбец"),
                        QMessageBox::Ok, this);
        box.exec();
    }
    UpdateData(true, SortColumn);
    ResizeColumns();
}

// Clears the filters of the active grid and keeps those of the other one. Reloading the cases is
// enough for both lists, because caseMoved reloads the materials as well.
void TDocsWnd::FilterOff()
{
    SaveAll();
    if (ActiveGrid == KVGrid)
        CaseFilters.Clear();
    else if (ActiveGrid == DBGrid)
        MaterialFilters.Clear();
    FilterButton->setProperty("picture", 127);
    UpdateData(true, SortColumn);
    ResizeColumns();
}

// Opens the settings behind the marking of the selected column: the status set-up for the status
// picture, the action colours for the action column of either grid.
void TDocsWnd::OpenLegend()
{
    if (ActiveGrid == DBGrid && DBGrid->SelectedIndex() == StatusColumn) {
        ShowSetUpActions(DocumentStatusSetUp());
        // The status pictures are cached in StatusPictures, so they must be read again after the
        // set-up window.
        FillIcons();
    } else if ((ActiveGrid == DBGrid && DBGrid->SelectedIndex() == WorkColumn) ||
               (ActiveGrid == KVGrid && KVGrid->SelectedIndex() == ActionColumn)) {
        ShowColorSettingsWindow(*DM, {QStringLiteral("DOCS_KLWORK"), QStringLiteral("Регламентированные операции над документами"),
                                      QStringLiteral("CODE"), QStringLiteral("COLOR_VAL"), QStringLiteral("NAME")});
    }
    // Repainting is enough to show new colours, since the cell handlers query them each time.
    KVGrid->viewport()->update();
    DBGrid->viewport()->update();
}

void TDocsWnd::ShowHistory()
{
    const QString id = ActiveGrid == DBGrid ? materialField("ID") : caseField("ID");
    if (!id.isEmpty())
        ShowDocumentHistory(id);
}

// Pending edits are posted first so that the printed journal does not miss what has just been
// typed.
void TDocsWnd::PrintJornal()
{
    SaveAll();
    PrintCaseJournal(*this);
}

// Loads the status pictures into memory, so that painting a cell needs no query. Data that is not
// an image gives a null QImage, which the drawing handler skips. A failed query leaves the list
// empty, and the card works without pictures.
void TDocsWnd::FillIcons()
{
    StatusPictures.clear();
    try {
        for (const QVariantList& row : DM->GetRows(QStringLiteral("select ID, IMAGE from DOCS_ACTIONS order by ID")))
            StatusPictures.append({row.value(0).toString(), QImage::fromData(row.value(1).toByteArray())});
    } catch (...) {
        StatusPictures.clear();   // no pictures then
    }
}

// Builds the tail of the title from the enterprise's short name, the region and the period. An
// empty or "0" enterprise is left out, while an empty or "0" region is replaced by the whole
// federation.
QString TDocsWnd::GetNameCaption()
{
    QString caption;
    if (!CurKODP.isEmpty() && CurKODP != QLatin1String("0"))
        caption = DM->GetSqlValue(QStringLiteral("select SNAZ from B0002 where KOD=?"), {CurKODP}).trimmed();
    if (!CurRegion.isEmpty() && CurRegion != QLatin1String("0"))
        caption += QLatin1Char(' ') + DM->GetRegionFullName(CurRegion);
    else
        caption += QStringLiteral(" Российская федерация");
    return caption + QStringLiteral(", данные за ") + DescribePeriodInWords(DateFromQt(PeriodFirst), DateFromQt(PeriodLast));
}

// Section 0 keeps the general administration title; any other section takes its name from
// DOCS_KINDS.
void TDocsWnd::setCaption()
{
    QString title = QStringLiteral("Администрирование документооборота");
    QString caption = title;
    if (Section != 0) {
        title = DM->GetSqlValue(QStringLiteral("select NAME from DOCS_KINDS where ID=?"), {Section});
        caption = title + QStringLiteral(". Документооборот");
    }
    setWindowTitle(caption);
    TitlePanel->setText(title + QLatin1Char(' ') + GetNameCaption());
}

void TDocsWnd::SetUpTemplates()
{
    ShowDocumentTemplatesWindow(Section);
    // The menu is built from the section's templates, so it has to be made again after they were
    // edited.
    Files->CreateDocsMenu();
}

// Enables the file commands for the current material, and only while the materials grid is the
// active one.
void TDocsWnd::UpdateFileActions()
{
    // The data source and Files are connected to this method before buildActions creates DocsAct,
    // so a call may come too early.
    if (!DocsAct)
        return;
    const bool materials = ActiveGrid == DBGrid;   // the materials grid active or focused
    DocsAct->setEnabled(materials && Files->HasDocument());
    // A second opening is held back while Word still has the handed-over document in use.
    OpenAct->setEnabled(materials && Files->HasFile() && !Files->HandOver->WordInUse);
    ClearFileAct->setEnabled(materials && Files->HasFile());
}

// Called on focus, cell and row changes, so the actions match the selected cell. It needs the
// actions to exist, and so must not run before buildActions.
void TDocsWnd::updateActions()
{
    ClassifierAct->setEnabled(ClassifierEnabled());
    // The period limits the list of cases, so its items are offered only while the cases are
    // active.
    const bool inCases = ActiveGrid == KVGrid;
    for (QAction* action : PeriodItems)
        action->setEnabled(inCases);
    LegendAct->setEnabled(
        (ActiveGrid == DBGrid && (DBGrid->SelectedIndex() == StatusColumn || DBGrid->SelectedIndex() == WorkColumn)) ||
        (ActiveGrid == KVGrid && KVGrid->SelectedIndex() == ActionColumn));
    HistoryAct->setEnabled(!(ActiveGrid == DBGrid ? materialField("ID") : caseField("ID")).isEmpty());
}

// ---- the window ----

void TDocsWnd::buildActions()
{
    // Connects an action to a slot passed through ShowingErrors and returns the action, so that
    // creating and connecting fit into one assignment. An exception must not travel from a slot
    // into Qt's event loop.
    const auto on = [this](QAction* action, auto slot) {
        connect(action, &QAction::triggered, this, ShowingErrors(this, slot));
        return action;
    };
    // Starts hidden and hides itself again when used. The owner of the tree sets OnShowTree and
    // has to make the action visible when it hides the tree.
    OpenTreeAct = on(AddFormAction(this, "OpenTreeAct", QStringLiteral("Показать дерево")), [this] {
        OpenTreeAct->setVisible(false);
        if (OnShowTree)
            OnShowTree();
    });
    OpenTreeAct->setVisible(false);
    SelectAct = on(AddFormAction(this, "SelectAct", QStringLiteral("Выбор")), [this] { Pick(); });
    InsertAct = on(AddFormAction(this, "InsertAct", QStringLiteral("Ввод"), QString(), Qt::Key_Insert), [this] { InsertRow(); });
    ClassifierAct = on(AddFormAction(this, "ClassifierAct", QStringLiteral("Классификатор"), QStringLiteral("Выбор значения")),
                       [this] { RunClassifier(); });
    DeleteAct = on(AddFormAction(this, "DeleteAct", QStringLiteral("Удалить"), QString(), QKeySequence(Qt::CTRL | Qt::Key_Delete)),
                   [this] { DeleteRow(); });
    // A separate action for the main bar, so that showEvent can show or hide the button without
    // touching DeleteAct and its shortcut.
    DeleteButtonAct = on(AddFormAction(this, "DeleteButtonAct", QStringLiteral("Удалить")), [this] { DeleteRow(); });
    FilterOnAct = on(AddFormAction(this, "FilterOnAct", QStringLiteral("Отбор")), [this] { FilterOn(); });
    FilterOffAct = on(AddFormAction(this, "FilterOffAct", QStringLiteral("Отключить отбор")), [this] { FilterOff(); });
    FindAct = on(AddFormAction(this, "FindAct", QStringLiteral("Поиск"), QString(), QKeySequence(Qt::CTRL | Qt::Key_F)), [this] {
        (ActiveGrid == DBGrid ? DBGrid : KVGrid)->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    PrintJournalAct = on(AddFormAction(this, "PrintJournalAct", QStringLiteral("Журнал документов")), [this] { PrintJornal(); });
    InfoAct = on(AddFormAction(this, "InfoAct", QStringLiteral("Общ. свед.")), [this] { ShowNatureUser(caseKodp()); });
    HistoryAct = on(AddFormAction(this, "HistoryAct", QStringLiteral("История")), [this] { ShowHistory(); });
    LegendAct = on(AddFormAction(this, "LegendAct", QStringLiteral("Легенда"), QStringLiteral("Настройка выделения информации")),
                   [this] { OpenLegend(); });
    TemplatesAct = on(AddFormAction(this, "TemplatesAct", QStringLiteral("Настройка шаблонов документов")), [this] { SetUpTemplates(); });
    DocsAct = AddFormAction(this, "DocsAct", QStringLiteral("Документы"), QStringLiteral("Прикрепить документы"));
    DocsAct->setMenu(Files->DocsMenu);
    OpenAct = on(AddFormAction(this, "OpenAct", QStringLiteral("Открыть"), QStringLiteral("Открыть файл")), [this] { Files->OpenFile(); });
    ClearFileAct = on(AddFormAction(this, "ClearFileAct", QStringLiteral("Очистить"), QStringLiteral("Удалить прикрепленный файл")),
                      [this] { Files->RemoveFile(); });
    SwitchAct = AddFormAction(this, "SwitchAct",
                              QStringLiteral("Переключить на интерфейс \"По видам документов\""));
    SwitchAct->setEnabled(false);
    HelpAct = on(AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), QString(), Qt::Key_F1),
                 [] { OpenHelpFile(ProgramPath + QStringLiteral("help/docproc.chm"), QStringLiteral("1.htm")); });
    // If posting throws, close is not reached and the card stays open with the entry still in it.
    // The destructor would swallow the same error.
    ExitAct = on(AddFormAction(this, "ExitAct", QStringLiteral("Выход"), QString(), QKeySequence(Qt::ALT | Qt::Key_F4)), [this] {
        SaveAll();
        close();
    });
    // The order of the captions is the item number used by ChoosePeriod and the case query, and
    // the item without a limit must stay at 3. The index is taken before appending, so the first
    // item gets 0.
    for (const char* caption : {"по дате принятия заявления", "по дате принятия документа", "по дате исходящего документа",
                                "без ограничения по дате"}) {
        auto* item = new QAction(QString::fromUtf8(caption), this);
        item->setCheckable(true);
        const int index = int(PeriodItems.size());
        connect(item, &QAction::triggered, this, ShowingErrors(this, [this, index] { ChoosePeriod(index); }));
        PeriodItems.append(item);
    }
}

void TDocsWnd::buildWindow()
{
    auto* content = new QVBoxLayout(this);
    content->setContentsMargins(0, 0, 0, 0);
    SmallBar = new QToolBar(this);
    SmallBar->setObjectName(QStringLiteral("SmallBar"));
    FileMenu = AddMenuButton(this, SmallBar, QStringLiteral("Файл"));
    FileMenu->addActions({InsertAct, ClassifierAct, DeleteAct, FindAct});
    FileMenu->addMenu(PeriodMenu = new QMenu(QStringLiteral("Период"), this));
    PeriodMenu->addActions(PeriodItems);
    FileMenu->addActions({InfoAct, LegendAct, TemplatesAct, SwitchAct});
    FileMenu->addSeparator();
    FileMenu->addAction(ExitAct);
    SmallBar->addAction(HelpAct);
    SmallBar->addAction(ExitAct);
    content->addWidget(SmallBar);

    MainBar = new QToolBar(this);
    MainBar->setObjectName(QStringLiteral("MainBar"));
    MainBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    MainBar->addActions({OpenTreeAct, SelectAct, InsertAct, ClassifierAct, DeleteButtonAct});
    FilterButton = new QToolButton(MainBar);
    FilterButton->setObjectName(QStringLiteral("FilterButton"));
    FilterButton->setText(QStringLiteral("Отбор"));
    FilterButton->setProperty("picture", 127);
    auto* filterMenu = new QMenu(this);
    filterMenu->addActions({FilterOnAct, FilterOffAct});
    FilterButton->setMenu(filterMenu);
    FilterButton->setPopupMode(QToolButton::InstantPopup);
    MainBar->addWidget(FilterButton);
    auto* periodButton = new QToolButton(MainBar);
    periodButton->setObjectName(QStringLiteral("PeriodButton"));
    periodButton->setText(QStringLiteral("Период"));
    // The same menu as in «Файл», so the check marks agree in both places.
    periodButton->setMenu(PeriodMenu);
    periodButton->setPopupMode(QToolButton::InstantPopup);
    MainBar->addWidget(periodButton);
    MainBar->addAction(FindAct);
    auto* printButton = new QToolButton(MainBar);
    printButton->setObjectName(QStringLiteral("PrintButton"));
    printButton->setText(QStringLiteral("Печать"));
    auto* printMenu = new QMenu(this);
    printMenu->addAction(PrintJournalAct);
    printButton->setMenu(printMenu);
    printButton->setPopupMode(QToolButton::InstantPopup);
    MainBar->addWidget(printButton);
    MainBar->addActions({InfoAct, HistoryAct, LegendAct});
    content->addWidget(MainBar);

    TitlePanel = new QLabel(this);
    TitlePanel->setObjectName(QStringLiteral("TitlePanel"));
    content->addWidget(TitlePanel);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    auto* top = new QWidget(splitter);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    KVGrid = new TKVGrid(top);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    // The position in this list is the column index used throughout the card. The first column has
    // no field and is painted by OnDrawColumnCell.
    AddGridColumns(KVGrid, {{"", "Ст.", "", 20},
                            {"ZNUM", "№ заявления", "Заявление, номер", 75},
                            {"ZDATE", "Дата", "Дата принятия заявления", 80},
                            {"INNMB", "№ входящий", "Входящий номер", 80},
                            {"BDATE", "Дата", "Дата принятия документа", 80},
                            {"JOB_NAME", "Действие", "Производимое действие", 150},
                            {"PERSON_NAME", "Ответственное лицо", "Ответственное лицо", 150},
                            {"OUTNMB", "№ исходящий", "Исходящий номер", 80},
                            {"EDATE", "Дата", "Дата исходящего документа", 80},
                            {"DEAD_LINE", "Осталось дней", "Количество дней оставшихся на отработку регламентируемого действия", 90}});
    // Action and person are shown by name but stored as codes, so they are changed through the
    // classifier and not typed. Column 9 is calculated.
    for (int column : {ActionColumn, PersonColumn, 9})
        KVGrid->Columns()[column]->SetReadOnly(true);
    // EDATE's calendar stands two columns further left, inside the grid
    new TGridCalendar(KVGrid, {{2, 2}, {4, 4}, {8, 6}});
    KVGrid->SetDataSource(CasesSource.get());
    // The click hands over the column object, while SortCases needs its position, so the position
    // is searched for.
    KVGrid->OnTitleClick = [this](TColumn* column) {
        for (int i = 0; i < KVGrid->Columns().Count(); ++i)
            if (KVGrid->Columns()[i] == column)
                ShowingErrors(this, [this, i] { SortCases(i); })();
    };
    KVGrid->OnGetCellParams = [this](QObject*, TField*, QFont& font, QColor& fontColour, QColor& background, bool highlight) {
        if (Cases->IsEmpty() || Cases->FieldByName(QStringLiteral("JOB_CODE"))->IsNull())
            return;
        // A negative number of days left or a positive RED_LINE marks the case as overdue:
        // DEAD_LINE -2 does, and so does DEAD_LINE 1 with RED_LINE 3. Cases without an action keep
        // the default colours.
        const bool overdue = Cases->FieldByName(QStringLiteral("DEAD_LINE"))->AsInteger() < 0 ||
                             Cases->FieldByName(QStringLiteral("RED_LINE"))->AsInteger() > 0;
        ApplyActionColours(overdue, ActionColours(caseField("JOB_CODE")), highlight, font, fontColour, background);
    };
    KVGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol == 0 && !Cases->IsEmpty())
            painter.drawPixmap(rect.left() + 2, rect.top() + 1, SectionPicture(Cases->FieldByName(QStringLiteral("DOCK_KIND"))->AsInteger()));
    };
    topLayout->addWidget(KVGrid, 1);

    auto* legend = new QWidget(top);
    legend->setObjectName(QStringLiteral("LegendPanel"));
    auto* legendLayout = new QGridLayout(legend);
    legendLayout->setContentsMargins(4, 2, 4, 2);
    legendLayout->addWidget(new QLabel(QStringLiteral("Раздел:"), legend), 0, 0);
    auto* stateName = new QLabel(legend);
    stateName->setObjectName(QStringLiteral("STATE_NAMEEdit"));
    legendLayout->addWidget(stateName, 0, 1);
    StateButton = new QToolButton(legend);
    StateButton->setObjectName(QStringLiteral("StateButton"));
    StateButton->setText(QStringLiteral("..."));
    // The menu is filled from DOCS_KINDS at each click, so new sections appear without reopening
    // the card. It lives on the stack, which works because exec returns only after a choice or a
    // dismissal.
    connect(StateButton, &QToolButton::clicked, this, ShowingErrors(this, [this] {
                QMenu menu(this);
                for (const QVariantList& row : DM->GetRows(QStringLiteral("select ID, NAME from DOCS_KINDS order by ID"))) {
                    const int id = row.value(0).toInt();
                    connect(menu.addAction(row.value(1).toString()), &QAction::triggered, this,
                            ShowingErrors(this, [this, id] { SetCaseSection(id); }));
                }
                menu.exec(StateButton->mapToGlobal(QPoint(0, StateButton->height())));
            }));
    legendLayout->addWidget(StateButton, 0, 2);
    legendLayout->addWidget(new QLabel(QStringLiteral("Примечание:"), legend), 1, 0);
    legendLayout->addWidget(NoteMemo(legend, CasesSource.get(), QStringLiteral("NOTE"), QStringLiteral("NOTEMemo")), 1, 1, 1, 2);
    auto* pictures = new QGridLayout;
    int place = 0;
    for (int section : {1, 2, 3, 4, 5, 0}) {
        auto* picture = new QLabel(legend);
        picture->setPixmap(SectionPicture(section));
        // Fills two rows column by column, with a picture and a text in each pair of columns.
        // Place 3 (section 4) lands in row 1, with the picture in column 2 and its text in column
        // 3.
        pictures->addWidget(picture, place % 2, (place / 2) * 2);
        pictures->addWidget(new QLabel(SectionLegend(section), legend), place % 2, (place / 2) * 2 + 1);
        ++place;
    }
    legendLayout->addLayout(pictures, 0, 3, 2, 1);
    topLayout->addWidget(legend);
    // The label is not bound to the data, so it is refreshed both after opening and when the
    // current cell changes.
    Cases->AfterOpen = [this, stateName](TDataSet*) { stateName->setText(caseField("STATE_NAME")); };
    connect(KVGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, stateName] { stateName->setText(caseField("STATE_NAME")); });

    PageControl = new QTabWidget(splitter);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->addTab(buildGeneralPage(), QStringLiteral("Общие сведения"));
    PageControl->addTab(buildMaterialsPage(), QStringLiteral("Дополнительные материалы"));
    // the measures of a case are kept, but the card offers no way to this page
    PageControl->addTab(buildMeasuresPage(), QStringLiteral("Рассмотрение"));
    // The page is built although it is hidden, because the destructor and ResizeColumns use its
    // grid.
    PageControl->setTabVisible(2, false);
    splitter->addWidget(top);
    splitter->addWidget(PageControl);
    splitter->setStretchFactor(0, 1);
    content->addWidget(splitter, 1);

    // narrow windows cut bars and panels rather than refuse to narrow
    for (QWidget* wide : {static_cast<QWidget*>(SmallBar), static_cast<QWidget*>(MainBar), legend, static_cast<QWidget*>(TitlePanel)})
        wide->setSizePolicy(QSizePolicy::Ignored, wide->sizePolicy().verticalPolicy());
    StatusBar = NewColumnStatusBar(this, StatusPanel);
    content->addWidget(StatusBar);
    // The cases count as active until a grid receives the focus, so the commands have a target
    // from the start.
    ActiveGrid = KVGrid;
    for (TKVGrid* grid : {KVGrid, DBGrid}) {
        grid->installEventFilter(this);
        connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { updateActions(); });
    }
    resize(1000, 700);
}

// Every edit here is bound to the Enterprise query, so the page changes when caseMoved reopens
// that query for another case.
QWidget* TDocsWnd::buildGeneralPage()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    form->addRow(QStringLiteral("Полное наименование:"), BoundEdit(page, EnterpriseSource.get(), QStringLiteral("PNAZ")));
    form->addRow(QStringLiteral("Краткое наименование:"), BoundEdit(page, EnterpriseSource.get(), QStringLiteral("SNAZ")));
    auto* okopf = new QHBoxLayout;
    okopf->addWidget(BoundEdit(page, EnterpriseSource.get(), QStringLiteral("KOPF"), true, 80));
    okopf->addWidget(BoundEdit(page, EnterpriseSource.get(), QStringLiteral("ORGF")));
    form->addRow(QStringLiteral("ОКОПФ:"), okopf);
    form->addRow(QStringLiteral("ИНН:"), BoundEdit(page, EnterpriseSource.get(), QStringLiteral("INN")));
    form->addRow(QStringLiteral("КПП:"), BoundEdit(page, EnterpriseSource.get(), QStringLiteral("KPP")));
    form->addRow(QStringLiteral("ОКПО:"), BoundEdit(page, EnterpriseSource.get(), QStringLiteral("OKPO")));
    form->addRow(QStringLiteral("ОГРН:"), BoundEdit(page, EnterpriseSource.get(), QStringLiteral("REGR")));
    auto* certificate = new QGroupBox(QStringLiteral("Свидетельство о государственной регистрации"), page);
    auto* certificateForm = new QFormLayout(certificate);
    certificateForm->addRow(QStringLiteral("Дата регистрации:"), BoundEdit(certificate, EnterpriseSource.get(), QStringLiteral("DATEINN")));
    certificateForm->addRow(QStringLiteral("Бланк, серия:"), BoundEdit(certificate, EnterpriseSource.get(), QStringLiteral("SSV")));
    certificateForm->addRow(QStringLiteral("номер:"), BoundEdit(certificate, EnterpriseSource.get(), QStringLiteral("NNSV")));
    form->addRow(certificate);
    return page;
}

QWidget* TDocsWnd::buildMaterialsPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* kindLine = new QHBoxLayout;
    kindLine->addWidget(new QLabel(QStringLiteral("Вид документов:"), page));
    ModeComboBox = new QComboBox(page);
    ModeComboBox->setObjectName(QStringLiteral("ModeComboBox"));
    // The position in this list is the stored value of DOCS_TYPE and the value the materials are
    // selected by. Reordering the items would change the meaning of existing rows.
    ModeComboBox->addItems({QStringLiteral("Входящие"), QStringLiteral("Исходящие"), QStringLiteral("Прочие")});
    kindLine->addWidget(ModeComboBox);
    kindLine->addStretch(1);
    layout->addLayout(kindLine);
    DBGrid = new TKVGrid(page);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    AddGridColumns(DBGrid, {{"", "Ст.", "Статус", 20},
                            {"NPP", "№ п/п", "", 40},
                            {"OUTDATE", "Дата рег.", "", 80},
                            {"DOCDESCRIPTOR", "Наименование", "Описание документа", 200},
                            {"WORK_NAME", "Действие", "Действие над документом, согластно регламенту", 250},
                            {"INDATE", "Дата", "", 80},
                            {"INNUMBER", "№ док.", "", 50},
                            {"DEAD_LINE", "Осталось, дней", "", 90}});
    for (int column : {StatusColumn, WorkColumn, MaterialsDeadColumn})
        DBGrid->Columns()[column]->SetReadOnly(true);
    auto* fileBar = new QToolBar(page);
    fileBar->setObjectName(QStringLiteral("FileBar"));
    fileBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    fileBar->addAction(DocsAct);
    // DocsAct carries a menu and has no slot of its own, so a plain click must open the menu at
    // once.
    if (auto* button = qobject_cast<QToolButton*>(fileBar->widgetForAction(DocsAct)))
        button->setPopupMode(QToolButton::InstantPopup);
    fileBar->addActions({OpenAct, ClearFileAct});
    kindLine->addWidget(fileBar);
    new TGridCalendar(DBGrid, {{2, 2}, {5, 5}});
    DBGrid->SetDataSource(MaterialsSource.get());
    DBGrid->OnTitleClick = [this](TColumn* column) {
        for (int i = 0; i < DBGrid->Columns().Count(); ++i)
            if (DBGrid->Columns()[i] == column)
                ShowingErrors(this, [this, i] { SortMaterials(i); })();
    };
    DBGrid->OnGetCellParams = [this](QObject*, TField*, QFont& font, QColor& fontColour, QColor& background, bool highlight) {
        // Highlighted cells keep the selection colours here, whereas the case grid passes the
        // highlight on to ApplyActionColours.
        if (Materials->IsEmpty() || Materials->FieldByName(QStringLiteral("WORK_CODE"))->IsNull() || highlight)
            return;
        const bool overdue = Materials->FieldByName(QStringLiteral("DEAD_LINE"))->AsInteger() < 0;
        ApplyActionColours(overdue, ActionColours(materialField("WORK_CODE")), false, font, fontColour, background);
    };
    DBGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol != StatusColumn || Materials->IsEmpty())
            return;
        const QString mark = materialField("WORK_MARK");
        // The row's mark is matched with the cached pictures by ID. A mark without a picture, or
        // with an unreadable one, leaves the cell blank.
        for (const auto& [id, picture] : StatusPictures)
            if (id == mark && !picture.isNull())
                painter.drawImage(rect.topLeft() + QPoint(2, 1), picture);
    };
    // A double click on the status picture opens its classifier, and one on the registration date
    // opens the attached file.
    DBGrid->OnDblClick = [this](QObject*) {
        if (DBGrid->SelectedIndex() == StatusColumn)
            ShowingErrors(this, [this] { RunClassifier(); })();
        else if (DBGrid->SelectedIndex() == RegistrationColumn)
            ShowingErrors(this, [this] { Files->OpenFile(); })();
    };
    layout->addWidget(DBGrid, 1);
    layout->addWidget(new QLabel(QStringLiteral("Примечание:"), page));
    layout->addWidget(NoteMemo(page, MaterialsSource.get(), QStringLiteral("NOTE"), QStringLiteral("StorageNoteMemo")));
    // Connected after the items are added, because adding the first one already changes the index
    // and would start a load while the window is still being built.
    connect(ModeComboBox, &QComboBox::currentIndexChanged, this, [this] {
        if (Materials)
            ShowingErrors(this, [this] { ConnectStorage(true); })();
    });
    return page;
}

QWidget* TDocsWnd::buildMeasuresPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    MeasuresGrid = new TKVGrid(page);
    MeasuresGrid->setObjectName(QStringLiteral("MeasuresGrid"));
    AddGridColumns(MeasuresGrid, {{"NMB", "№", "", 30}, {"NAME", "Мероприятие", "", 200}});
    // The eight dates PDATE1 to PDATE8 follow the number and the name, so they take positions 2 to
    // 9. The loop below titles them from 2 on.
    for (int i = 1; i <= 8; ++i)
        MeasuresGrid->Columns().Add(QStringLiteral("PDATE%1").arg(i));
    for (int i = 2; i < MeasuresGrid->Columns().Count(); ++i) {
        MeasuresGrid->Columns()[i]->SetTitle(QStringLiteral("Дата"));
        MeasuresGrid->Columns()[i]->SetWidth(70);
    }
    MeasuresGrid->SetDataSource(MeasuresSource.get());
    layout->addWidget(MeasuresGrid, 1);
    layout->addWidget(NoteMemo(page, MeasuresSource.get(), QStringLiteral("NAME"), QStringLiteral("MeasureNameMemo")));
    return page;
}

void TDocsWnd::closeEvent(QCloseEvent* event)
{
    Files->CloseWord();
    TVestraForm::closeEvent(event);
}

// Keeps track of the grid the commands act on. Focus moving to a button, memo or combo box does
// not change it, so a toolbar command still works on the grid last used. The event is passed on
// and not consumed.
bool TDocsWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (watched == KVGrid || watched == DBGrid)) {
        // Set before the two updates, as both of them read ActiveGrid.
        ActiveGrid = static_cast<QWidget*>(watched);
        updateActions();
        UpdateFileActions();
    }
    return TVestraForm::eventFilter(watched, event);
}

void TDocsWnd::ResizeColumns()
{
    StretchColumn(KVGrid, PersonColumn, 22);
    StretchColumn(DBGrid, 3, 20);
    StretchColumn(MeasuresGrid, 1, 22);   // the eight dates share one width
}

void TDocsWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    // Windows up to 550 high get pages of 225, taller ones 350. Minimum and maximum are made
    // equal, so the rest of the height goes to the case list.
    PageControl->setMaximumHeight(height() <= 550 ? 225 : 350);
    PageControl->setMinimumHeight(PageControl->maximumHeight());
    ResizeColumns();
}

void TDocsWnd::showEvent(QShowEvent* event)
{
    TVestraForm::showEvent(event);
    // docked: the main window carries the title, search, status and general information
    const bool inDock = docked();
    SmallBar->setVisible(!inDock);
    TitlePanel->setVisible(!inDock);
    FindAct->setVisible(!inDock);
    StatusBar->setVisible(!inDock);
    InfoAct->setVisible(!inDock);
    // The small bar with the «Файл» menu is hidden when docked, so deleting gets its button on the
    // main bar instead.
    DeleteButtonAct->setVisible(inDock);
}

// ---- openers ----

int ShowDocumentCard(QPointer<QWidget>& wait, int section)
{
    // The card lives on the stack for the length of the modal loop, and its destructor posts what
    // is still pending.
    TDocsWnd card(section, QString());
    card.setWindowState(Qt::WindowMaximized);
    // The wait window goes once the card is loaded, and before the modal loop begins, or it would
    // stay up while the user works.
    FreeWaitForm(wait);
    card.ShowModal();
    return 0;
}

QString PickDocumentCase(QPointer<QWidget>& wait, int section, const QString& currentId)
{
    // Adding the base switches the constructor to picker mode, and currentId becomes the case the
    // list is positioned on. The section must not be negative, or the sum would fall below the
    // base and open a plain card.
    TDocsWnd card(section + PickerSectionBase, currentId);
    card.setWindowState(Qt::WindowMaximized);
    FreeWaitForm(wait);
    card.ShowModal();
    return card.ChosenId;
}

}   // namespace paperflow
