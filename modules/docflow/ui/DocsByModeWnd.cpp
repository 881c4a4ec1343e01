/*
 * Shows the registered documents of one direction and period in a grid, with the case of the
 * current document in a panel below it. Two datasets carry the data: Documents over DOCS_STORAGE
 * and Case over DOCS_MAIN, tied by the document's IDM, so that scrolling the list reopens the
 * case. Changes of direction, period and sorting all end in UpdateData, which rebuilds the query
 * and then opens the matching case. Edits wait in the datasets until SaveAll posts them, case
 * first. Two functions at the end run the window modally, one as a working window and one as a
 * picker.
 */
#include "modules/docflow/ui/DocsByModeWnd.h"

#include "modules/docflow/core/DM.h"
#include "modules/docflow/core/Deadlines.h"
#include "modules/docflow/core/DocsByMode.h"
#include "modules/docflow/core/DocumentHistory.h"
#include "modules/docflow/core/PaperflowState.h"
#include "modules/docflow/core/Tasks.h"
#include "modules/docflow/ui/ActionColours.h"
#include "modules/docflow/ui/HistoryWnd.h"
#include "modules/docflow/ui/PendingEdits.h"
#include "modules/docflow/ui/SiblingLibraries.h"

#include "shared/forms/ColumnStatusBar.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QActionGroup>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace paperflow {

namespace {

// These are positions in the column list given to AddGridColumns in buildWindow: 4 is DOCS_TN, 6
// is INNUMBER and 8 is DEAD_LINE. Adding or moving a column there means changing them too.
constexpr int NumberColumn = 6;
constexpr int ControlColumn = 8;
constexpr int StretchedColumn = 4;

}   // namespace

// A section value above 99 opens the window as a picker: PickerSectionBase is taken off to get the
// real section, and «Выбор» is shown. locateId names the document the list should stand on after
// loading.
TDocsByModeWnd::TDocsByModeWnd(int sectionValue, const QString& locateId) : TVestraForm(nullptr), LocateId(locateId)
{
    setObjectName(QStringLiteral("DocsByModeWnd"));
    setWindowTitle(QStringLiteral("Документооборот"));
    const bool picker = sectionValue > 99;
    Section = picker ? sectionValue - PickerSectionBase : sectionValue;
    // The setting may hold a column alone or a column followed by desc; UpdateData splits it. An
    // empty setting falls back to the running number.
    SortOrder = DM->GetSqlValue(QStringLiteral("select TEXT from CONST where ID=1247")).trimmed();
    if (SortOrder.isEmpty())
        SortOrder = QStringLiteral("NPP");
    const int year = YearOrCurrent(CurYear);
    // The list starts with the whole working year, from its first day to its last.
    PeriodStart = QDate(year, 1, 1);
    PeriodEnd = QDate(year, 12, 31);
    // The order matters: the editors and the attach menu made in buildWindow need the data sources
    // and Files from setUpData, and its bars take the actions made in buildActions.
    setUpData();
    buildActions();
    buildWindow();
    Files->CreateDocsMenu();
    SelectAct->setVisible(picker);
    SelectAct->setEnabled(picker);
    // Checking an action from code does not emit triggered, so neither SetDirection nor
    // ChoosePeriod runs here. The list is loaded once, by the UpdateData call below.
    Directions[1]->setChecked(true);
    RegDateAct->setChecked(true);
    FillIcons();
    UpdateData(false, SortOrder);
    if (Section != 0)
        setWindowTitle(DM->GetSqlValue(QStringLiteral("select NAME from DOCS_KINDS where ID=?"), {Section}) +
                       QStringLiteral(". Документооборот"));
    else
        setWindowTitle(QStringLiteral("Администрирование документооборота"));
    // The code "0" means no particular organisation, so the name lookup is skipped and only the
    // territory is shown. The territory part brings its own leading space.
    QString name = moduleKodp() == QLatin1String("0")
                       ? QString()
                       : DM->GetSqlValue(QStringLiteral("select SNAZ from B0002 where KOD=?"), {CurKODP}).trimmed();
    name += !CurRegion.isEmpty() && CurRegion != QLatin1String("0") ? QLatin1Char(' ') + DM->GetRegionFullName(CurRegion)
                                                                    : QStringLiteral(" Российская федерация");
    TitlePanel->setText(name + QStringLiteral(", данные за ") +
                        DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd)));
    // setUpData has already turned off AutoGen on both datasets for this mode; here the two
    // commands go as well.
    if (Paperflow.ReadOnly) {
        InsertAct->setEnabled(false);
        DeleteAct->setEnabled(false);
    }
}

// Word is closed while Files and the list still exist, then pending edits are stored. An exception
// may not leave a destructor, as that would end the program, so a failed save stops here.
TDocsByModeWnd::~TDocsByModeWnd()
{
    Files->CloseWord();
    try {
        SaveAll();
    } catch (...) {
        // what could not be stored was shown when it was typed
    }
    // The grid is a child widget and is deleted by the base class, after the window's own members.
    // Without this it would still point at a data source already destroyed.
    DBGrid->SetDataSource(nullptr);
}

// Gives the code as it is written into rows, with "0" for none. The queries test CurKODP itself
// instead, so that an empty code drops the condition rather than searching for "0".
QString TDocsByModeWnd::moduleKodp() const
{
    return CurKODP.isEmpty() ? QStringLiteral("0") : CurKODP;
}

// A closed or empty list gives an empty string, so callers can test the value without checking the
// dataset first.
QString TDocsByModeWnd::documentField(const char* name) const
{
    return Documents->Active() && !Documents->IsEmpty() ? Documents->FieldByName(QString::fromLatin1(name))->AsString() : QString();
}

// Creates the datasets, their sources and the attached-files helper, and ties their events
// together. Nothing is opened here; the first UpdateData does that. Documents has to come before
// Files, which receives a plain pointer to it.
void TDocsByModeWnd::setUpData()
{
    const bool modifiable = !Paperflow.ReadOnly;
    Documents = std::make_unique<TkvIBDataSet>(&DataModuleDocs->MainDB, &DataModuleDocs->MainTR);
    Documents->SetTablename(QStringLiteral("DOCS_STORAGE"));
    Documents->AutoGen = modifiable;
    Documents->ForcedRefresh = true;
    Documents->Tag = 1;
    // These four have no column in DOCS_STORAGE; documentCalc works them out for each row, so they
    // cannot be used for sorting in the query.
    Documents->AddField<TStringField>(QStringLiteral("WORK_NAME"), fkCalculated)->Size = 250;
    Documents->AddField<TIntegerField>(QStringLiteral("DEAD_LINE"), fkCalculated);
    Documents->AddField<TStringField>(QStringLiteral("DOCS_TN"), fkCalculated)->Size = 250;
    Documents->AddField<TStringField>(QStringLiteral("SNAME"), fkCalculated)->Size = 250;
    Documents->OnCalcFields = [this](TDataSet* d) { documentCalc(d); };
    // A new document gets two identifiers: its own ID, and IDM, the key of the case that
    // InsertDocument creates next under that same value. The date is worked out from the working
    // year and today, and the direction is the one on screen.
    Documents->OnNewRecord = [this](TDataSet* d) {
        d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("IDM"))->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("OUTDATE"))->SetAsVariant(NewDocumentDate(YearOrCurrent(CurYear), QDate::currentDate()));
        d->FieldByName(QStringLiteral("REG"))->SetAsString(CurRegion);
        d->FieldByName(QStringLiteral("DOCS_TYPE"))->SetAsInteger(DocsType);
        d->FieldByName(QStringLiteral("NPP"))->SetAsInteger(NextDocumentNumber(*DataModuleDocs));
        d->FieldByName(QStringLiteral("KODP"))->SetAsString(moduleKodp());
    };
    // Passes the document's values on to its case before the row is stored. On an insert this runs
    // before the case row exists, because InsertDocument appends the case only after posting the
    // document.
    Documents->BeforePost = [](TDataSet* d) {
        CarryDocumentToCase(*DM, d->FieldByName(QStringLiteral("IDM"))->AsVariant(),
                            [d](const QString& name) { return d->FieldByName(name)->AsVariant(); });
    };
    // The commit comes first and keeps the transaction context, so the list can go on working. The
    // journal entry reads its fields before the re-query, which may move the cursor to another
    // row.
    Documents->AfterPost = [this](TDataSet* d) {
        DataModuleDocs->MainTR.CommitRetaining();
        DM->WriteJournalRecord(QStringLiteral("Документооборот. Изменен или добавлен материал: ") +
                                   d->FieldByName(QStringLiteral("NPP"))->AsString() + QStringLiteral(" \"") +
                                   d->FieldByName(QStringLiteral("DOCDESCRIPTOR"))->AsString() + QStringLiteral("\" в деле №") +
                                   (Case->Active() && !Case->IsEmpty() ? Case->FieldByName(QStringLiteral("NMB"))->AsString() : QString()),
                               QStringLiteral("2002"), QStringLiteral("DOCS_STORAGE"), d->FieldByName(QStringLiteral("ID"))->AsString(), 0);
        // the list shows what the database now holds (its order, the case's names); back to the same
        // document by its ID, as numbers may repeat after deletions
        Documents->ReQueryAndRelocate(QStringLiteral("ID"));
    };
    Documents->AfterScroll = [this](TDataSet*) { openCase(); };
    Documents->SetOnFilterRecord([this](TDataSet* d, bool& accept) { accept = caseRowAccepted(d); });
    DocumentsSource = std::make_unique<TDataSource>(Documents.get());

    // The case is read through DM's database and transaction, not those of the document list, so
    // the two datasets are not stored by one common commit.
    Case = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Case->SetTablename(QStringLiteral("DOCS_MAIN"));
    Case->AutoGen = modifiable;
    Case->OnlyDataField = true;
    Case->ForcedRefresh = true;
    Case->Tag = 0;
    Case->AfterPost = [](TDataSet* d) {
        DM->WriteJournalRecord(QStringLiteral("Документооборот. Изменено или добавлено дело: ") +
                                   d->FieldByName(QStringLiteral("NMB"))->AsString() + QStringLiteral(" \"") +
                                   d->FieldByName(QStringLiteral("NAME"))->AsString() + QLatin1Char('"'),
                               QStringLiteral("2002"), QStringLiteral("DOCS_MAIN"), d->FieldByName(QStringLiteral("ID"))->AsString(), 0);
    };
    CaseSource = std::make_unique<TDataSource>(Case.get());

    TAttachedFilesOwner files;
    files.Window = this;
    files.Documents = Documents.get();
    files.Section = Section;
    // The helper gets functions rather than values because no case is open yet: the number is read
    // when it is needed, for whichever case is current then.
    files.CaseNumber = [this] { return caseField("NMB"); };
    files.Requery = [this](const QString& id) { returnToDocument(id); };
    files.RemoveQuestion = [] {
        return QStringLiteral("Удалить прикрепленный файл?\r\n"
                              "Данная операция удалит файл только из базы, но не затронет его на других носителях информации");
    };
    Files = std::make_unique<TAttachedFiles>(files);
    connect(Files.get(), &TAttachedFiles::HandOverChanged, this, [this] { UpdateFileActions(); });
    // A move or an edit in the list can change whether there is a file, a document or a choice to
    // act on, so both sets of actions are worked out again.
    DocumentsSource->OnDataChange = [this](TDataSource*, TField*) {
        UpdateFileActions();
        UpdateChoiceActions();
    };
    // The history action depends on the insert and edit states, which can change without the data
    // changing.
    DocumentsSource->OnStateChange = [this](TDataSource*) { UpdateChoiceActions(); };
}

// Fills the four calculated fields of one row with separate lookups: type and organisation through
// the case, the action through DOCS_KLWORK. A row without an action code skips the name query.
void TDocsByModeWnd::documentCalc(TDataSet* d)
{
    const QString idm = d->FieldByName(QStringLiteral("IDM"))->AsString();
    d->FieldByName(QStringLiteral("DOCS_TN"))->SetAsString(CaseDocumentTypeName(*DM, idm));
    d->FieldByName(QStringLiteral("SNAME"))->SetAsString(CaseOrganisationName(*DM, idm));
    const QString code = d->FieldByName(QStringLiteral("WORK_CODE"))->AsString();
    const QString name =
        MaterialWorkName(code.isEmpty() ? QString() : DM->GetSqlValue(QStringLiteral("select NAME from DOCS_KLWORK where CODE=?"), {code}));
    d->FieldByName(QStringLiteral("WORK_NAME"))->SetAsString(name);
    TField* deadLine = d->FieldByName(QStringLiteral("DEAD_LINE"));
    // Cleared before the tests, so each way out below leaves null, which the grid takes as no
    // deadline. Only documents of direction 0 with an assigned action get a day count.
    deadLine->Clear();
    if (name == NotAssigned || d->FieldByName(QStringLiteral("DOCS_TYPE"))->AsInteger() != 0)
        return;
    const QVariant registered = d->FieldByName(QStringLiteral("OUTDATE"))->AsVariant();
    const int period = DM->GetSqlValue(QStringLiteral("select PERIOD from DOCS_KLWORK where CODE=?"), {code}).toInt();
    // MaterialDeadLine may give no value, and then the field stays null. A negative count marks
    // the row as overdue in the grid.
    if (const std::optional<int> left =
            MaterialDeadLine(period, registered.isNull() ? QDateTime() : registered.toDateTime(), QDateTime::currentDateTime()))
        deadLine->SetAsInteger(*left);
}

// Reopens Case for the document under the cursor. It runs after every scroll of the list, and
// UpdateData calls it once more itself when the list has been reloaded.
void TDocsByModeWnd::openCase()
{
    Case->Close();
    Case->CloseAndClearSql();
    QString sql = QStringLiteral("select * from DOCS_MAIN where ID=:IDM");
    // The condition and its parameter depend on the same test; setting KODP without the condition
    // would name a parameter the query does not have.
    if (!CurKODP.isEmpty())
        sql += QStringLiteral(" and KODP=:KODP");
    Case->SelectSQL().SetText(sql);
    // Without a current document the parameter is null. A comparison with null matches no row, so
    // the panel is emptied instead of keeping the previous case.
    Case->Params().ParamByName(QStringLiteral("IDM")).SetValue(documentField("IDM").isEmpty() ? QVariant() : QVariant(documentField("IDM")));
    if (!CurKODP.isEmpty())
        Case->Params().ParamByName(QStringLiteral("KODP")).SetValue(CurKODP);
    Case->Open();
    // The button is recognised by its tooltip, so this text must stay the same as the one given in
    // buildWindow. A resolution can be chosen only when there is a case to hold it.
    for (QToolButton* picker : PanelPickers)
        if (picker->toolTip() == QStringLiteral("Выбор резолюции"))
            picker->setEnabled(!caseField("ID").isEmpty());
}

// Rebuilds the list from the direction, filters, period and sort order. All steps run inside
// WithWaitWindow, which gets an empty text when no wait message is wanted.
void TDocsByModeWnd::UpdateData(bool showWait, const QString& sort)
{
    WithWaitWindow(showWait ? SearchingDataText : QString(), [&] {
        TDocumentListRequest request;
        request.Direction = DocsType;
        request.Filters = &StorageFilter;
        request.ByDocumentDate = ByDocumentDate;
        request.PeriodFirst = PeriodStart;
        request.PeriodLast = PeriodEnd;
        request.Kodp = CurKODP;
        // The first word is the column and the second the direction: "outdate desc" gives OUTDATE
        // with Descending true, while "NPP" alone gives NPP ascending.
        const QString column = sort.section(QLatin1Char(' '), 0, 0).toUpper();
        request.SortColumn = column;
        request.Descending = sort.section(QLatin1Char(' '), 1, 1).compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0;
        const TCardStatement statement = DocumentListStatement(request);
        // Closing, opening and locating all move the cursor. With the handler off, no case is
        // opened for passing positions; a single openCase at the end serves the final one.
        Documents->AfterScroll = nullptr;
        Documents->Close();
        Documents->CloseAndClearSql();
        Documents->SelectSQL().SetText(statement.Sql);
        // Names and Params run in parallel: the value at position i belongs to the name at
        // position i.
        for (int i = 0; i < statement.Names.size(); ++i)
            Documents->Params().ParamByName(statement.Names.at(i)).SetValue(statement.Params.at(i));
        Documents->Open();
        for (const char* field : {"OUTDATE", "INDATE"})
            Documents->FieldByName(QString::fromLatin1(field))->DisplayFormat = QStringLiteral("dd.MM.yyyy");
        // Done while scrolling is still silent. LocateId is not cleared here, so later reloads
        // look for the same document again.
        if (!LocateId.isEmpty())
            Documents->Locate(QStringLiteral("ID"), LocateId, {});
        Documents->AfterScroll = [this](TDataSet*) { openCase(); };
        retitle();
        openCase();
    });
}

// Adapts headings, menu text, the deadline column and the register print to the direction.
// Direction 2 has no texts of its own and keeps those set last.
void TDocsByModeWnd::retitle()
{
    if (DocsType == 0) {
        DBGrid->Columns()[NumberColumn]->SetTitle(QStringLiteral("№ исх."));
        DocDateAct->setText(QStringLiteral("По дате исходящего документа"));
    } else if (DocsType == 1) {
        DBGrid->Columns()[NumberColumn]->SetTitle(QStringLiteral("№ вх."));
        DocDateAct->setText(QStringLiteral("По дате входящего документа"));
    }
    // The day count is worked out for incoming documents only, and the column is hidden for
    // direction 1. Hiding or showing it changes the free width, hence the ResizeColumns at the
    // end.
    DBGrid->Columns()[ControlColumn]->SetVisible(DocsType != 1);
    RegisterPrintAct->setEnabled(DocsType != 2);
    if (DocsType != 1)
        DBGrid->Columns()[ControlColumn]->SetWidth(90);
    ResizeColumns();
}

// The edits belong to rows of the old direction, so they are stored before UpdateData closes the
// list. The number is both the DocsType value and the index in Directions, so it must lie between
// 0 and 2.
void TDocsByModeWnd::SetDirection(int direction)
{
    SaveAll();
    DocsType = direction;
    Directions[direction]->setChecked(true);
    UpdateData(false, QStringLiteral("NPP"));
}

void TDocsByModeWnd::SortByTitle(int column)
{
    // SortColumn counts from 1 so that its sign can hold the direction even for the first column.
    // A click on OUTDATE, index 3, gives 4 and sorts ascending; a second click gives -4 and sorts
    // descending; a third returns to 4.
    const int position = column + 1;
    DBGrid->SortColumn = std::abs(DBGrid->SortColumn) == position ? qint16(-DBGrid->SortColumn) : qint16(position);
    static const QStringList Stored{QStringLiteral("NPP"), QStringLiteral("OUTDATE"), QStringLiteral("INNUMBER"),
                                    QStringLiteral("INDATE")};
    // Only stored columns can go into the query. A click on the organisation, a calculated field,
    // therefore sorts by NPP, and a second click by NPP descending.
    const QString field = DBGrid->Columns()[column]->FieldName();
    UpdateData(false, (Stored.contains(field) ? field : QStringLiteral("NPP")) +
                          (DBGrid->SortColumn < 0 ? QStringLiteral(" desc") : QString()));
}

// The case goes first: posting a document re-queries the list, and the scrolling this causes may
// reopen Case for another row. A case without an ID is skipped, as when the panel holds no case.
void TDocsByModeWnd::SaveAll()
{
    if (Case->Active() && !Case->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
        PostPending(*Case);
    PostPending(*Documents);
}

// Creates a document and its case under one identifier. The document is posted at once, while the
// case is left in insert state for the user to fill in and reaches the database with a later save.
void TDocsByModeWnd::InsertDocument()
{
    SaveAll();
    // Append runs OnNewRecord, which fills in the identifiers, number and date read below.
    Documents->Append();
    // read before the post: the re-query after it may leave the cursor elsewhere
    const QString idm = Documents->FieldByName(QStringLiteral("IDM"))->AsString();
    const QString npp = Documents->FieldByName(QStringLiteral("NPP"))->AsString();
    const QVariant registered = Documents->FieldByName(QStringLiteral("OUTDATE"))->AsVariant();
    Documents->Post();
    Case->Close();
    Case->CloseAndClearSql();
    // Opened by the remembered IDM, not through openCase, which would follow the cursor. The query
    // just prepares the dataset for Append, and the new row takes the same value as its ID.
    Case->SelectSQL().SetText(QStringLiteral("select * from DOCS_MAIN where ID=:IDM"));
    Case->Params().ParamByName(QStringLiteral("IDM")).SetValue(idm);
    Case->Open();
    Case->Append();
    Case->FieldByName(QStringLiteral("ID"))->SetAsString(idm);
    Case->FieldByName(QStringLiteral("DOCK_KIND"))->SetAsInteger(Section);
    Case->FieldByName(QStringLiteral("REG"))->SetAsString(CurRegion);
    Case->FieldByName(QStringLiteral("KODP"))->SetAsString(moduleKodp());
    Case->FieldByName(QStringLiteral("NMB"))->SetAsString(npp);
    // The case takes over the document's registration date, or the current moment if the document
    // has none.
    Case->FieldByName(QStringLiteral("BDATE"))->SetAsVariant(registered.isNull() ? QVariant(QDateTime::currentDateTime()) : registered);
}

// Removes the case first and then the document itself. Anything but «Да» in the question,
// including closing it, leaves both untouched.
void TDocsByModeWnd::DeleteDocument()
{
    if (!Documents->Active() || Documents->IsEmpty())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."),
                    QStringLiteral("Удалить ") + documentField("DOCDESCRIPTOR") + QStringLiteral(" от ") +
                        Documents->FieldByName(QStringLiteral("OUTDATE"))->Text() + QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (box.exec() != QMessageBox::Yes)
        return;
    // The number and name are needed for both journal entries and must be read before the case row
    // is gone.
    const QString idm = documentField("IDM");
    const QString caseNmb = DM->GetSqlValue(QStringLiteral("select NMB from DOCS_MAIN where ID=?"), {idm});
    const QString caseName = DM->GetSqlValue(QStringLiteral("select NAME from DOCS_MAIN where ID=?"), {idm});
    DM->WriteJournalRecord(QStringLiteral("Документооборот. Удалено дело: ") + caseNmb + QStringLiteral(" \"") + caseName + QLatin1Char('"'),
                           QStringLiteral("2002"), QStringLiteral("DOCS_MAIN"), idm, 1);
    DM->ExecSql(QStringLiteral("delete from DOCS_MAIN where ID=?"), {idm});
    DM->WriteJournalRecord(QStringLiteral("Документооборот. Удален материал: ") + documentField("NPP") + QStringLiteral(" \"") +
                               documentField("DOCDESCRIPTOR") + QStringLiteral("\" из дела №") + caseNmb,
                           QStringLiteral("2002"), QStringLiteral("DOCS_STORAGE"), documentField("ID"), 1);
    // The document goes last because the second journal entry still reads its fields from the
    // current row. After the commit openCase fills the panel for the row that is current now.
    Documents->Delete();
    DataModuleDocs->MainTR.CommitRetaining();
    openCase();
}

void TDocsByModeWnd::ChoosePeriod(bool byDocumentDate)
{
    ByDocumentDate = byDocumentDate;
    (byDocumentDate ? DocDateAct : RegDateAct)->setChecked(true);
    TDateTime first = DateFromQt(PeriodStart);
    TDateTime last = DateFromQt(PeriodEnd);
    // Zero means that a period was chosen; with any other result the dates and the list stay as
    // they are.
    if (SelectPeriodWithPresets(first, last) == 0) {
        PeriodStart = DateToQt(first);
        PeriodEnd = DateToQt(last);
        // The working year follows the end of the period, so one running from one year into the
        // next takes the later. New documents are then dated from it.
        CurYear = PeriodEnd.year();
        UpdateData(true, SortOrder);
    }
    ResizeColumns();
}

void TDocsByModeWnd::SwitchInterface()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), QStringLiteral("Переключить интерфейс?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (box.exec() != QMessageBox::Yes)
        return;
    // ShowDocsByMode returns this value to its caller. It starts at 1, so 0 says that the user
    // asked for the other interface and did not merely close the window.
    ViewResult = 0;
    close();
}

void TDocsByModeWnd::FillIcons()
{
    StatusImages.clear();
    try {
        // Each picture is kept with its action ID as text, ready for comparison with WORK_MARK
        // when the grid paints. Bytes that are not an image give a null QImage, which the painting
        // code leaves out.
        for (const QVariantList& row : DM->GetRows(QStringLiteral("select ID, IMAGE from DOCS_ACTIONS order by ID")))
            StatusImages.append({row.value(0).toString(), QImage::fromData(row.value(1).toByteArray())});
    } catch (...) {
        // Rows read before the failure are dropped too, so there is either the full set or none,
        // and the window opens in both cases.
        StatusImages.clear();   // no pictures then
    }
}

void TDocsByModeWnd::ResizeColumns()
{
    FitColumnToGrid(DBGrid, StretchedColumn, 80);
}

void TDocsByModeWnd::closeEvent(QCloseEvent* event)
{
    // The destructor calls CloseWord again, so that method has to bear a second call.
    Files->CloseWord();
    TVestraForm::closeEvent(event);
}

void TDocsByModeWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

bool TDocsByModeWnd::eventFilter(QObject* watched, QEvent* event)
{
    // Both update methods ask whether the grid has the focus, so they run whenever it gains or
    // loses it. The event is only observed and goes on to the grid as usual.
    if (watched == DBGrid && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        UpdateChoiceActions();
        UpdateFileActions();
    }
    return TVestraForm::eventFilter(watched, event);
}

void TDocsByModeWnd::UpdateChoiceActions()
{
    if (!ClassifierAct || !DBGrid)   // not built yet
        return;
    ClassifierAct->setEnabled(ClassifierEnabled());
    LegendAct->setEnabled(LegendEnabled());
    // Editing in the panel takes the focus away from the grid, so an open edit or insert keeps the
    // history available as well.
    HistoryAct->setEnabled(DBGrid->hasFocus() || Documents->State() == dsEdit || Documents->State() == dsInsert);
}

void TDocsByModeWnd::showEvent(QShowEvent* event)
{
    TVestraForm::showEvent(event);
    ResizeColumns();   // the grid has its width only now
}

void TDocsByModeWnd::buildActions()
{
    const auto on = [this](QAction* action, auto slot) {
        connect(action, &QAction::triggered, this, ShowingErrors(this, slot));
        return action;
    };
    SelectAct = on(AddFormAction(this, "SelectAct", QStringLiteral("Выбор"), QStringLiteral("Выбор документа")), [this] {
        // Set before closing, because PickDocByMode returns this field once the window has ended.
        SelectedId = documentField("ID");
        close();
    });
    InsertAct = on(AddFormAction(this, "InsertAct", QStringLiteral("Ввод"), QStringLiteral("Добавить документ"), Qt::Key_Insert),
                   [this] { InsertDocument(); });
    DeleteAct = on(AddFormAction(this, "DeleteAct", QStringLiteral("Удалить"), QStringLiteral("Удалить документ"),
                                 QKeySequence(Qt::CTRL | Qt::Key_Delete)),
                   [this] {
                       // The shortcut works across the window. The focus test keeps Ctrl+Delete
                       // pressed in an edit field from deleting the whole document.
                       if (DBGrid->hasFocus())
                           DeleteDocument();
                   });
    FindAct = on(AddFormAction(this, "FindAct", QStringLiteral("Поиск"), QString(), QKeySequence(Qt::CTRL | Qt::Key_F)),
                 [this] { DBGrid->ShowFindDialog(QStringLiteral("Поиск...")); });
    InfoAct = on(AddFormAction(this, "InfoAct", QStringLiteral("Общ. свед.")), [this] { ShowNatureUser(documentField("KODP")); });
    HistoryAct = on(AddFormAction(this, "HistoryAct", QStringLiteral("История"), QStringLiteral("Действия над документом")), [this] {
        if (!documentField("ID").isEmpty())
            ShowDocumentHistory(documentField("ID"));
    });
    SwitchAct = on(AddFormAction(this, "SwitchAct", QStringLiteral("Переключить на интерфейс \"По природопользователям\"")),
                   [this] { SwitchInterface(); });
    ExitAct = on(AddFormAction(this, "ExitAct", QStringLiteral("Выход"), QString(), QKeySequence(Qt::ALT | Qt::Key_F4)), [this] { close(); });
    TemplatesAct = on(AddFormAction(this, "TemplatesAct", QStringLiteral("Настройка шаблонов документов")), [this] { SetUpTemplates(); });
    auto* directions = new QActionGroup(this);
    // Captured by value, so each action keeps its own number: 0, 1 and 2 in the order of the
    // captions. Reordering the captions would change the DocsType they stand for.
    int direction = 0;
    for (const char* caption : {"Входящие", "Исходящие", "Прочие"}) {
        QAction* action = on(new QAction(QString::fromUtf8(caption), this), [this, direction] { SetDirection(direction); });
        action->setCheckable(true);
        directions->addAction(action);
        Directions.append(action);
        ++direction;
    }
    auto* periods = new QActionGroup(this);
    RegDateAct = on(new QAction(QStringLiteral("По дате регистрации"), this), [this] { ChoosePeriod(false); });
    DocDateAct = on(new QAction(QStringLiteral("По дате документа"), this), [this] { ChoosePeriod(true); });
    for (QAction* item : {RegDateAct, DocDateAct}) {
        item->setCheckable(true);
        periods->addAction(item);
    }
}

// Lays out two bars, the title line, the grid and the case panel, in that order from the top. The
// parts for choices, prints and files are added by their own build methods, and the order of these
// calls is the order of the buttons.
void TDocsByModeWnd::buildWindow()
{
    auto* content = new QVBoxLayout(this);
    content->setContentsMargins(0, 0, 0, 0);
    auto* smallBar = new QToolBar(this);
    QMenu* file = AddMenuButton(this, smallBar, QStringLiteral("Файл"));
    file->addActions({InsertAct, DeleteAct, FindAct, InfoAct, HistoryAct});
    file->addSeparator();
    file->addAction(TemplatesAct);
    file->addSeparator();
    file->addAction(SwitchAct);
    file->addSeparator();
    file->addAction(ExitAct);
    smallBar->addAction(ExitAct);
    content->addWidget(smallBar);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addActions({SelectAct, InsertAct});
    QMenu* period = AddMenuButton(this, bar, QStringLiteral("Период"));
    period->addActions({RegDateAct, DocDateAct});
    buildChoices(bar);
    bar->addAction(FindAct);
    buildPrints(bar);
    buildFiles(bar);
    bar->addActions({InfoAct, HistoryAct});
    bar->addSeparator();
    bar->addActions(Directions);
    content->addWidget(bar);
    // Ignoring the width hint lets the window become narrower than all the buttons in a row; the
    // bars then fold the rest away.
    for (QToolBar* wide : {smallBar, bar})
        wide->setSizePolicy(QSizePolicy::Ignored, wide->sizePolicy().verticalPolicy());
    TitlePanel = new QLabel(this);
    TitlePanel->setObjectName(QStringLiteral("TitlePanel"));
    content->addWidget(TitlePanel);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    DBGrid = new TKVGrid(splitter);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    // The first two columns have no field and are painted by OnDrawColumnCell: the status picture
    // and the paper clip. Other code addresses columns by position, including the constants at the
    // top and the read-only list below.
    AddGridColumns(DBGrid, {{"", "Ст.", "Статус", 20},
                            {"", "Д", "", 20},
                            {"NPP", "№ п/п", "Порядковый номер", 50},
                            {"OUTDATE", "Дата рег.", "Дата регистрации", 80},
                            {"DOCS_TN", "Вид документа", "Вид документа", 150},
                            {"SNAME", "Организация", "Организация", 200},
                            {"INNUMBER", "№ док.", "Номер документа", 70},
                            {"INDATE", "Дата", "Дата документа", 80},
                            {"DEAD_LINE", "Контроль", "Количество дней оставшихся на отработку регламентируемого действия", 90}});
    // The two painted columns and the three calculated ones, DOCS_TN, SNAME and DEAD_LINE, have no
    // stored value to type into.
    for (int column : {0, 1, 4, 5, 8})
        DBGrid->Columns()[column]->SetReadOnly(true);
    DBGrid->SetDataSource(DocumentsSource.get());
    DBGrid->OnGetCellParams = [this](QObject*, TField*, QFont& font, QColor& fontColour, QColor& background, bool highlight) {
        // Rows without an action keep the grid's normal colours.
        if (Documents->IsEmpty() || Documents->FieldByName(QStringLiteral("WORK_CODE"))->IsNull())
            return;
        // A null deadline is tested first, so that no deadline does not count as overdue. A count
        // of 0 is still in time; -1 is overdue.
        const bool overdue = !Documents->FieldByName(QStringLiteral("DEAD_LINE"))->IsNull() &&
                             Documents->FieldByName(QStringLiteral("DEAD_LINE"))->AsInteger() < 0;
        ApplyActionColours(overdue,
                           DM->GetSqlValue(QStringLiteral("select COLOR_VAL from DOCS_KLWORK where CODE=?"), {documentField("WORK_CODE")}),
                           highlight, font, fontColour, background);
    };
    DBGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (Documents->IsEmpty())
            return;
        if (dataCol == 0) {
            // Draws the picture whose ID equals the row's mark, two pixels in and one down from
            // the cell corner. A mark without a picture leaves the cell blank.
            for (const auto& [id, picture] : StatusImages)
                if (id == documentField("WORK_MARK") && !picture.isNull())
                    painter.drawImage(rect.topLeft() + QPoint(2, 1), picture);
        } else if (dataCol == 1 && !Documents->FieldByName(QStringLiteral("FILE_BODY"))->IsNull()) {
            painter.drawText(rect, Qt::AlignCenter, QStringLiteral("📎"));
        }
    };
    auto* casePanel = new QWidget(splitter);
    casePanel->setObjectName(QStringLiteral("CasePanel"));
    auto* form = new QFormLayout(casePanel);
    auto* note = new TDBMemo(casePanel);
    note->setObjectName(QStringLiteral("NOTEMemo"));
    note->SetDataSource(CaseSource.get());
    note->SetDataField(QStringLiteral("NOTE"));
    note->setMaximumHeight(60);
    form->addRow(QStringLiteral("Содержание документа:"),
                 pickerRow(casePanel, note, QStringLiteral("Выбор из справочника"), [this] { pickContents(); }));
    // The type and the action are shown from the document list, where they are calculated; the
    // other editors of this panel are bound to the case.
    form->addRow(QStringLiteral("Вид документа:"),
                 pickerRow(casePanel, BoundEdit(casePanel, DocumentsSource.get(), QStringLiteral("DOCS_TN")),
                           QStringLiteral("Выбор вида документа"), [this] { chooseDocumentType(); }));
    form->addRow(QStringLiteral("Действие над документом:"),
                 pickerRow(casePanel, BoundEdit(casePanel, DocumentsSource.get(), QStringLiteral("WORK_NAME")),
                           QStringLiteral("Выбор действия с документом"), [this] { pickAction(); }));
    form->addRow(QStringLiteral("Ответственное лицо:"),
                 pickerRow(casePanel, BoundEdit(casePanel, CaseSource.get(), QStringLiteral("PERSON_NAME")),
                           QStringLiteral("Выбор ответственного исполнителя"), [this] { pickPerson(); }));
    form->addRow(QStringLiteral("Принадлежность (отдел):"),
                 pickerRow(casePanel, BoundEdit(casePanel, CaseSource.get(), QStringLiteral("DEPT_NAME")),
                           QStringLiteral("Выбор отдела, подразделения"),
                           [this] { pickIntoCase(QStringLiteral("DOCS_DEPT"), caseField("DEPT_ID"), QStringLiteral("DEPT_ID")); }));
    form->addRow(QStringLiteral("Место хранения документа:"),
                 pickerRow(casePanel, BoundEdit(casePanel, CaseSource.get(), QStringLiteral("STORE_NAME")),
                           QStringLiteral("Выбрать место хранения документа"),
                           [this] { pickIntoCase(QStringLiteral("DOCS_STORAGE"), caseField("STORE_ID"), QStringLiteral("STORE_ID")); }));
    form->addRow(QStringLiteral("Резолюция:"),
                 pickerRow(casePanel, BoundEdit(casePanel, CaseSource.get(), QStringLiteral("RESOL_NAME")), QStringLiteral("Выбор резолюции"),
                           [this] { pickIntoCase(QStringLiteral("DOCS_RESOL"), caseField("RESOL_ID"), QStringLiteral("RESOL_ID")); }));
    form->addRow(QStringLiteral("Дата исполнения:"), BoundEdit(casePanel, CaseSource.get(), QStringLiteral("EXDATE"), false));
    form->addRow(QStringLiteral("Ф.И.О. адресата:"), BoundEdit(casePanel, CaseSource.get(), QStringLiteral("ORG_NAME"), false));
    // The grid reports the column object while SortByTitle needs its position, so it is searched
    // for by identity. ShowingErrors returns a callable, and the trailing brackets run it at once.
    DBGrid->OnTitleClick = [this](TColumn* column) {
        for (int i = 0; i < DBGrid->Columns().Count(); ++i)
            if (DBGrid->Columns()[i] == column)
                ShowingErrors(this, [this, i] { SortByTitle(i); })();
    };
    DBGrid->OnDblClick = [this](QObject*) {
        // A double click on the status picture opens the classifier if it is enabled, and one on
        // the file column opens the file; elsewhere it does nothing.
        if (DBGrid->SelectedIndex() == 0 && ClassifierEnabled())
            ShowingErrors(this, [this] { RunClassifier(); })();
        else if (DBGrid->SelectedIndex() == FileCol)
            ShowingErrors(this, [this] { Files->OpenFile(); })();
    };
    DBGrid->installEventFilter(this);
    // Connected after the data source is set, since a Qt view gets a new selection model along
    // with a new model and a connection to the old one would be lost.
    connect(DBGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateChoiceActions(); });
    splitter->addWidget(DBGrid);
    splitter->addWidget(casePanel);
    // Only the grid has a stretch factor, so extra height goes to the list and not to the case
    // panel.
    splitter->setStretchFactor(0, 1);
    content->addWidget(splitter, 1);
    content->addWidget(NewColumnStatusBar(this, StatusPanel));
    resize(1000, 700);
}

// Returns 0 when the user chose to switch the interface and 1 for every other way of closing.
int ShowDocsByMode(QPointer<QWidget>& wait, int section)
{
    TDocsByModeWnd window(section, QString());
    window.ViewResult = 1;
    window.setWindowState(Qt::WindowMaximized);
    // The constructor has already loaded the list, so the caller's wait form stays up during
    // loading and goes just before the window appears.
    FreeWaitForm(wait);
    window.ShowModal();
    return window.ViewResult;
}

// Expects a section value with PickerSectionBase added, or «Выбор» stays hidden. Gives the ID of
// the chosen document, or an empty string if the window was closed without a choice.
QString PickDocByMode(QPointer<QWidget>& wait, int sectionValue, const QString& currentId)
{
    TDocsByModeWnd window(sectionValue, currentId);
    window.SelectedId.clear();
    window.setWindowState(Qt::WindowMaximized);
    FreeWaitForm(wait);
    window.ShowModal();
    return window.SelectedId;
}

}   // namespace paperflow
