/*
 * Keeps a table of document templates in a grid and lets the user add, replace, open, mark and
 * delete them. The data set's events number new rows, journal changes and commit them, so the
 * action methods only edit and post. Opening passes a template's bytes to the hand-over object,
 * which later calls storeBack with the path of the saved file. Marks live in the MARK column when
 * the table has a Kind; otherwise they are kept in memory until the print list is written.
 * UpdateActions brings buttons and the count into line after data, hand-over and mark changes.
 */
#include "shared/forms/WordTemplates.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/RaisingModuleData.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ColumnStatusBar.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/QuestionBoxes.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/WaitWindow.h"
#include "shared/forms/WordHandOver.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/office/DocumentHandOver.h"
#include "platform/office/StoredDocument.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString Settings = QStringLiteral("Экспертиза, настройка шаблонов. ");

QString Description(TDataSet* d)
{
    return d->FieldByName(QStringLiteral("DESCRIPTION"))->AsString();
}

// A template marked for a menu: a green tick.
QPixmap MarkPicture()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 140, 0), 2.5));
    painter.drawPolyline(QPolygonF({QPointF(3, 8), QPointF(7, 12), QPointF(13, 4)}));
    return picture;
}

}   // namespace

// removeAll answers how many entries it took out, so zero means the template was not marked and it
// is appended. With 3 and 5 marked, toggling 3 leaves 5; toggling 3 again gives 5, 3.
void TTemplateMarks::Toggle(const QString& id)
{
    if (!Ids.removeAll(id))
        Ids << id;
}

// Builds in dependency order: data set and its events, actions, grid and panels, then the
// statement and its opening. The table description is copied into a member, which the lambdas use
// after the constructor's argument may be gone.
TWodrTemplatesWnd::TWodrTemplatesWnd(const TTemplatesTable& table, int mode)
    : TVestraForm(nullptr), TemplatesTable(table), Mode(mode), HandOver(std::make_unique<TDocumentHandOver>())
{
    setObjectName(QStringLiteral("WodrTemplatesWnd"));
    setWindowTitle(QStringLiteral("Шаблоны документов"));
    ChooseFile = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("Документы Word (*.docx *.doc)"));
    };
    Data = std::make_unique<TkvIBDataSet>(&table.Data->MainDB, &table.Data->MainTR);
    Data->SetTablename(table.Table);
    Data->AutoGen = true;
    Data->ForcedRefresh = true;
    Data->PostAfterEdit = true;
    Data->OnNewRecord = [this](TDataSet* d) {
        // One above the highest, so that a deleted template's number is never given twice.
        QString sql = QStringLiteral("select coalesce(max(ID), 0) + 1 from ") + TemplatesTable.Table;
        QVariantList params;
        if (TemplatesTable.Kind) {
            // Within a section the numbers run on their own, so two sections may both hold an ID
            // 1. Any search by ID in the table must therefore name KIND too, as storedTemplate
            // does. In an empty section max is NULL and coalesce makes the first ID 1.
            sql += QStringLiteral(" where KIND=?");
            params << *TemplatesTable.Kind;
            d->FieldByName(QStringLiteral("KIND"))->SetAsInteger(*TemplatesTable.Kind);
        }
        d->FieldByName(QStringLiteral("ID"))->SetAsInteger(TemplatesTable.Data->GetSqlValue(sql, params).toInt());
    };
    // Runs for every post: a new file, a changed description, a MARK and a template stored back.
    // Each is journalled and committed at once, so a posted change does not wait for the window to
    // close. The retaining commit keeps the transaction's context for the open data set.
    Data->AfterPost = [this](TDataSet* d) {
        journal(d, 0);
        TemplatesTable.Data->MainTR.CommitRetaining();
        if (d->RecordCount() == 2)
            ResizeColumns();
    };
    // Journalled before the deletion, because the note and the record ID are read from the current
    // row, which is no longer there in AfterDelete.
    Data->BeforeDelete = [this](TDataSet* d) { journal(d, 1); };
    Data->AfterDelete = [this](TDataSet* d) {
        TemplatesTable.Data->MainTR.CommitRetaining();
        if (d->RecordCount() == 1)
            ResizeColumns();
    };
    DataSource = std::make_unique<TDataSource>(Data.get());

    const auto on = [this](QAction* action, auto slot) {
        connect(action, &QAction::triggered, this, ShowingErrors(this, slot));
        return action;
    };
    SelectAct = on(AddFormAction(this, "SelectAct", QStringLiteral("Выбор")), [this] { SelectActExecute(); });
    CheckAct = on(AddFormAction(this, "CheckAct", QStringLiteral("Отметить")), [this] { CheckActExecute(); });
    AddAct = on(AddFormAction(this, "AddAct", QStringLiteral("Ввод")), [this] { AddActExecute(); });
    AddAct->setShortcut(Qt::Key_Insert);
    SelectFileAct = on(AddFormAction(this, "SelectFileAct", QStringLiteral("Выбор файла")), [this] { SelectFileActExecute(); });
    ShowTemplateAct = on(AddFormAction(this, "ShowTemplateAct", QStringLiteral("Открыть")), [this] { ShowTemplateActExecute(); });
    FindAct = on(AddFormAction(this, "FindAct", QStringLiteral("Поиск")), [this] { KVGrid->ShowFindDialog(QStringLiteral("Поиск...")); });
    FindAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    CloseAct = on(AddFormAction(this, "CloseAct", QStringLiteral("Назад")), [this] {
        // Text typed into a row and not yet posted is kept when the user leaves by this action.
        if (Data->State() == dsEdit || Data->State() == dsInsert)
            Data->Post();
        close();
    });
    CloseAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    DelAct = on(AddFormAction(this, "DelAct", QStringLiteral("Удалить")), [this] { DelActExecute(); });
    DelAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    EditSQLAct = on(AddFormAction(this, "EditSQLAct", QStringLiteral("SQL запросы")), [this] { EditSQLActExecute(); });
    HelpAct = on(AddFormAction(this, "HelpAct", QStringLiteral("Помощь")), [this] {
        OpenHelpFile(ProgramPath + TemplatesTable.HelpFile, TemplatesTable.HelpTopic);
    });
    HelpAct->setShortcut(Qt::Key_F1);

    auto* column = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addActions({SelectAct, CheckAct, AddAct, SelectFileAct, ShowTemplateAct, FindAct, CloseAct});
    AddMenuButton(this, bar, QStringLiteral("Файл"))->addActions({AddAct, DelAct, EditSQLAct, HelpAct, CloseAct});
    column->addWidget(bar);

    KVGrid = new TKVGrid(this);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    AddGridColumns(KVGrid, {{"", "", "", 20},
                            {"ID", "Код", "Код шаблона", 60},
                            {"DESCRIPTION", "Наименование", "Описание шаблона", 300}});
    KVGrid->SetDataSource(DataSource.get());
    // Column 0 has no field and holds just the tick. CurrentMarked reads the data set's current
    // row, so the tick is right only while the data set stands on the row being painted.
    KVGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol == 0 && !Data->IsEmpty() && CurrentMarked())
            painter.drawPixmap(rect.left() + 2, rect.top() + 1, MarkPicture());
    };
    // SelectAct is enabled for a print list only, so a double click marks there and does nothing
    // in a section's window, where marking goes through CheckAct.
    KVGrid->OnDblClick = [this](QObject*) {
        if (SelectAct->isEnabled())
            ShowingErrors(this, [this] { CheckActExecute(); })();
    };
    column->addWidget(KVGrid, 1);

    LegendPanel = new QWidget(this);
    LegendPanel->setObjectName(QStringLiteral("LegendPanel"));
    auto* legend = new QHBoxLayout(LegendPanel);
    legend->addWidget(new QLabel(QStringLiteral("Легенда:"), LegendPanel));
    auto* icon = new QLabel(LegendPanel);
    icon->setPixmap(MarkPicture());
    legend->addWidget(icon);
    legend->addWidget(new QLabel(table.Legend, LegendPanel));
    legend->addStretch(1);
    column->addWidget(LegendPanel);

    QLabel* columnName = nullptr;
    column->addWidget(NewColumnStatusBar(this, columnName, &CountPanel));

    // The section's templates mark themselves in MARK and make no print list.
    const bool printList = !table.Kind && mode >= 0;
    // Three cases: without Kind and with a mode of 0 or more, selecting, marking and the legend
    // are all shown; with Kind, marking and the legend are shown whatever the mode; without Kind
    // and with mode -1, all three are hidden and the window only maintains templates.
    SelectAct->setVisible(printList);
    SelectAct->setEnabled(printList);
    CheckAct->setVisible(printList || table.Kind);
    CheckAct->setEnabled(printList || table.Kind);
    LegendPanel->setVisible(printList || table.Kind);
    // A working copy of the print list. Ticks change this copy alone, and SelectActExecute writes
    // it; leaving the window in another way drops the changes. In the other cases the pointer
    // stays null, which the methods test.
    if (printList)
        MarkedTemplates = std::make_unique<TTemplateMarks>(TTemplateMarks{table.ReadPrintList(mode)});

    Data->SelectSQL().SetText(QStringLiteral("select * from ") + table.Table +
                              (table.Kind ? QStringLiteral(" where KIND=:KIND order by ID") : QStringLiteral(" order by ID")));
    // The section's number has to be set before Open, which runs the statement with it.
    if (table.Kind)
        Data->Params().ParamByName(QStringLiteral("KIND")).SetValue(*table.Kind);
    Data->Open();
    // Attached after the opening, when the actions and CountPanel that UpdateActions touches
    // exist. The direct call below sets the first state, since the events of the opening itself
    // were not listened to.
    DataSource->OnDataChange = [this](TDataSource*, TField*) { UpdateActions(); };
    DataSource->OnStateChange = [this](TDataSource*) { UpdateActions(); };
    // Opening is disabled while a document is handed over, and the end of a hand-over need not
    // change any data, so it has to refresh the buttons itself.
    connect(HandOver.get(), &TDocumentHandOver::HandOverEnded, this, [this] { UpdateActions(); });
    UpdateActions();
}

// The hand-over ends first, because it may still call storeBack, which needs the data set. The
// grid is then detached: it is a child widget, deleted by the base class after the members, and
// would otherwise outlive its data source.
TWodrTemplatesWnd::~TWodrTemplatesWnd()
{
    CloseWord();
    KVGrid->SetDataSource(nullptr);
}

QString TWodrTemplatesWnd::currentId() const
{
    return Data->FieldByName(QStringLiteral("ID"))->AsString();
}

bool TWodrTemplatesWnd::CurrentMarked() const
{
    // Only the value 1 counts as marked. Without Kind and without a print list the answer is false
    // for every row.
    if (TemplatesTable.Kind)
        return Data->FieldByName(QStringLiteral("MARK"))->AsInteger() == 1;
    return MarkedTemplates && MarkedTemplates->IsMarked(currentId());
}

// Expects d to stand on the row concerned. Additions and changes share action 0 and one note;
// deletion is action 1.
void TWodrTemplatesWnd::journal(TDataSet* d, int action)
{
    const QString note = action ? QStringLiteral("Удален шаблон: ") : QStringLiteral("Добавлен или изменен шаблон: ");
    TemplatesTable.WriteJournal(Settings + note + Description(d), TemplatesTable.JournalTask, TemplatesTable.Table,
                                d->FieldByName(QStringLiteral("ID"))->AsString(), action);
}

void TWodrTemplatesWnd::UpdateActions()
{
    const bool row = Data->Active() && !Data->IsEmpty();
    const bool hasId = row && !Data->FieldByName(QStringLiteral("ID"))->IsNull();
    SelectFileAct->setEnabled(hasId);
    // Needs a stored file and no hand-over in progress, so one window has at most one template
    // open at a time.
    ShowTemplateAct->setEnabled(row && !Data->FieldByName(QStringLiteral("FILE_BODY"))->IsNull() && !HandOver->WordInUse);
    // The caption names what the next click will do to the current row.
    if (CheckAct->isVisible() || MarkedTemplates)
        CheckAct->setText(row && CurrentMarked() ? QStringLiteral("Очистить") : QStringLiteral("Отметить"));
    CountPanel->setText(QString::number(Data->Active() ? Data->RecordCount() : 0));
}

void TWodrTemplatesWnd::SelectActExecute()
{
    if (!MarkedTemplates)
        return;
    TemplatesTable.WritePrintList(Mode, MarkedTemplates->Ids);
    close();
}

void TWodrTemplatesWnd::CheckActExecute()
{
    if (Data->IsEmpty())
        return;
    // In a section the mark is data: 1 when set, NULL when cleared, and the post journals and
    // commits it. The state test keeps an edit already begun, which is then posted together with
    // the mark.
    if (TemplatesTable.Kind) {
        const bool marked = CurrentMarked();
        if (Data->State() != dsEdit && Data->State() != dsInsert)
            Data->Edit();
        TField* mark = Data->FieldByName(QStringLiteral("MARK"));
        if (marked)
            mark->Clear();
        else
            mark->SetAsInteger(1);
        Data->Post();
    } else if (MarkedTemplates) {
        MarkedTemplates->Toggle(currentId());
    } else {
        return;
    }
    UpdateActions();
    // A print list mark changes no record, so no data event would repaint the tick.
    KVGrid->viewport()->update();
}

// Append starts a row and OnNewRecord numbers it; the file is chosen afterwards. When the choice
// is cancelled, the row remains in the insert state without a file.
void TWodrTemplatesWnd::AddActExecute()
{
    Data->Append();
    SelectFileActExecute();
}

void TWodrTemplatesWnd::SelectFileActExecute()
{
    // The insert state is let through, since the first row of an empty table is not posted yet
    // when its file is chosen.
    if (Data->IsEmpty() && Data->State() != dsInsert)
        return;
    // A row just appended has no file, so the question comes only when a stored one would be
    // replaced.
    if (!Data->FieldByName(QStringLiteral("FILE_BODY"))->IsNull() &&
        !AskYes(this, QStringLiteral("Вы действительно хотите заменить текущий шаблон другим файлом?")))
        return;
    const QString path = ChooseFile();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    try {
        // Packed before the row is put into editing, so a file that cannot be packed leaves the
        // row as it was and only brings up the error box.
        const QByteArray stored = PackDocumentFile(path);
        if (Data->State() != dsEdit && Data->State() != dsInsert)
            Data->Edit();
        Data->FieldByName(QStringLiteral("FILE_BODY"))->SetAsBytes(stored);
        Data->Post();
    } catch (...) {
        ShowFailure(this, QStringLiteral("Шаблон не может быть добавлен\r\n") + ExceptionMessage(std::current_exception()));
    }
    UpdateActions();
}

// Reads the bytes from the table by key, not from the grid's row. For ID 7 in section 2 the
// condition is ID=? and KIND=? with 7 and 2, in that order. An empty array means that no such row
// was found or its body is empty.
QByteArray TWodrTemplatesWnd::storedTemplate(const QString& id) const
{
    QString sql = QStringLiteral("select FILE_BODY from ") + TemplatesTable.Table + QStringLiteral(" where ID=?");
    QVariantList params{id};
    if (TemplatesTable.Kind) {
        sql += QStringLiteral(" and KIND=?");
        params << *TemplatesTable.Kind;
    }
    const std::vector<QVariantList> rows = TemplatesTable.Data->GetRows(sql, params);
    return rows.empty() ? QByteArray() : rows.front().value(0).toByteArray();
}

void TWodrTemplatesWnd::ShowTemplateActExecute()
{
    if (Data->IsEmpty() || HandOver->WordInUse)
        return;
    if (TemplatesTable.TemplateOpening)
        TemplatesTable.TemplateOpening();
    // Taken by value, because the user can move to another row while the template is open;
    // storeBack must return to this one. TakeBack and StoreBack are set before the opening so that
    // the hand-over has them from its start.
    const QString id = currentId();
    HandOver->TakeBack = true;
    HandOver->StoreBack = [this, id](const QString& path) { storeBack(id, path); };
    // No text source is passed, so the template opens with its bookmarks unfilled, ready to be
    // edited as a template.
    OpenWordDocument(this, *HandOver, storedTemplate(id), {}, QStringLiteral("Шаблон не может быть показан"),
                     QStringLiteral("Подождите, открывается шаблон..."));
    UpdateActions();
}

// Runs when the hand-over returns a saved file, possibly long after the opening. An unset
// MayStoreBack counts as permission.
void TWodrTemplatesWnd::storeBack(const QString& id, const QString& path)
{
    if (TemplatesTable.MayStoreBack && !TemplatesTable.MayStoreBack())
        return;
    const QByteArray stored = PackDocumentFile(path);
    // A row under editing is posted before Locate moves away from it. If the template was deleted
    // in the meantime, Locate fails and the saved file is not stored; otherwise its row becomes
    // the current one.
    if (Data->State() == dsEdit || Data->State() == dsInsert)
        Data->Post();
    if (!Data->Locate(QStringLiteral("ID"), id, {}))
        return;
    Data->Edit();
    Data->FieldByName(QStringLiteral("FILE_BODY"))->SetAsBytes(stored);
    Data->Post();
}

void TWodrTemplatesWnd::DelActExecute()
{
    // The grid itself must have the focus, so Ctrl+Delete pressed while another widget has it
    // deletes no template.
    if (Data->IsEmpty() || !KVGrid->hasFocus())
        return;
    if (AskYes(this, QStringLiteral("Удалить ") + Description(Data.get()) + QStringLiteral("?")))
        Data->Delete();
}

void TWodrTemplatesWnd::EditSQLActExecute()
{
    if (!AskYes(this, QStringLiteral("Изменение параметров SQL-запросов может привести\r\n"
                                     "к невозможности автоматического заполнения документов,\r\n"
                                     "а так же к сбоям в работе программы\r\n"
                                     "Вы уверены что сможите правильно настроить запросы?")))
        return;
    if (TemplatesTable.EditBookmarkQueries)
        TemplatesTable.EditBookmarkQueries();
}

void TWodrTemplatesWnd::CloseWord()
{
    HandOver->End();
}

// The description column takes the width the other two leave, less 16 pixels, but at least 40. A
// viewport of 600 with columns of 20 and 60 gives 504; one of 120 would give 24, so 40 is used.
void TWodrTemplatesWnd::ResizeColumns()
{
    TDBGridColumns& columns = KVGrid->Columns();
    columns[2]->SetWidth(std::max(40, KVGrid->viewport()->width() - columns[0]->Width() - columns[1]->Width() - 16));
}

void TWodrTemplatesWnd::closeEvent(QCloseEvent* event)
{
    // Ended here while the window is still whole, so that a saved template can be stored; the
    // destructor repeats the call for a window destroyed without a close event.
    CloseWord();
    TVestraForm::closeEvent(event);
}

void TWodrTemplatesWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

void ShowTemplatesWindow(const TTemplatesTable& table, int mode)
{
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    TWodrTemplatesWnd window(table, mode);
    window.setWindowState(Qt::WindowMaximized);
    // The constructor has read the data by now. The wait window must go before ShowModal, which
    // returns only after the templates window is closed.
    FreeWaitForm(wait);
    window.ShowModal();
}
