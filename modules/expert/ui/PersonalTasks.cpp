#include "modules/expert/ui/PersonalTasks.h"

#include "modules/expert/core/DM.h"
#include "modules/expert/core/ExpertDocuments.h"
#include "modules/expert/core/ExpertState.h"
#include "modules/expert/ui/CaseTables.h"
#include "modules/expert/ui/ExpertTemplates.h"
#include "modules/expert/ui/ExpertWidgets.h"
#include "modules/expert/ui/JournalledList.h"
#include "modules/expert/ui/PersonList.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/WaitWindow.h"
#include "shared/forms/WordHandOver.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/office/DocumentHandOver.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

namespace expert {

namespace {

const QString TasksTable = QStringLiteral("EXPERT_PERSONAL_TASKS");

void JournalTaskRow(TDataSet* d, const QString& note, int action)
{
    DM->WriteJournalRecord(QStringLiteral("Экспертиза, задания экспертам. ") + note + FieldText(d, "NAME"), JournalTask, TasksTable,
                           d->FieldByName(QStringLiteral("ID"))->AsString(), action);
}

}   // namespace

TPersonalTasksWnd::TPersonalTasksWnd(const QString& memberId)
    : TVestraForm(nullptr), MemberId(memberId), HandOver(std::make_unique<TDocumentHandOver>())
{
    setObjectName(QStringLiteral("PersonalTasksWnd"));
    setWindowTitle(QStringLiteral("Задание эксперту на проведение ГЭЭ"));
    HandOver->TakeBack = false;   // a filled document is never stored back
    Data = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Data->ForcedRefresh = true;
    Data->OnNewRecord = [this](TDataSet* d) {
        d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("IDM"))->SetAsString(MemberId);
    };
    SetJournalledListEvents(
        *Data, [](TDataSet* d, int action) { JournalTaskRow(d, action ? QStringLiteral("Удалено : ") : QStringLiteral("Добавлено: "), action); },
        [this] { ResizeColumns(); });
    DataSource = std::make_unique<TDataSource>(Data.get());

    const auto on = [this](QAction* action, auto slot) {
        connect(action, &QAction::triggered, this, ShowingErrors(this, slot));
        return action;
    };
    AddAct = on(AddFormAction(this, "AddAct", QStringLiteral("Ввод")), [this] { Data->Append(); });
    AddAct->setShortcut(Qt::Key_Insert);
    AddInfoAct = on(AddFormAction(this, "AddInfoAct", QStringLiteral("Доп. инф.")), [this] {
        if (!SotrKod.isEmpty() && SotrKod != QLatin1String("0"))
            ShowPersonAddInfo(SotrKod);
    });
    FindAct = on(AddFormAction(this, "FindAct", QStringLiteral("Поиск")), [this] { KVGrid->ShowFindDialog(QStringLiteral("Поиск...")); });
    FindAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    PrintAct = on(AddFormAction(this, "PrintAct", QStringLiteral("Печать")),
                  [this] { PopupUnderAction(PrintMenu(), ToolBar, PrintAct); });
    PrintAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    CloseAct = on(AddFormAction(this, "CloseAct", QStringLiteral("Назад")), [this] {
        if (Data->Modified() || Data->State() == dsEdit || Data->State() == dsInsert)
            Data->Post();
        close();
    });
    CloseAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    DelAct = on(AddFormAction(this, "DelAct", QStringLiteral("Удалить")), [this] {
        if (!Data->IsEmpty() && AskYes(this, QStringLiteral("Удалить ") + FieldText(Data.get(), "NAME") + QStringLiteral("?")))
            Data->Delete();
    });
    DelAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    QAction* helpAct = on(AddFormAction(this, "HelpAct", QStringLiteral("Помощь")),
                          [] { OpenHelpFile(ProgramPath + QStringLiteral("help/gosexp.chm"), QStringLiteral("main.html")); });
    helpAct->setShortcut(Qt::Key_F1);

    auto* column = new QVBoxLayout(this);
    auto* menuBar = new QToolBar(this);
    menuBar->setObjectName(QStringLiteral("MenuBar"));
    AddMenuButton(this, menuBar, QStringLiteral("Файл"))->addActions({AddAct, DelAct, CloseAct});
    column->addWidget(menuBar);
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar->addActions({AddAct, AddInfoAct, FindAct, PrintAct, CloseAct, helpAct});
    column->addWidget(ToolBar);

    auto* member = new QFormLayout;
    const std::vector<QVariantList> rows = DM->GetRows(
        QStringLiteral("select FIO, JOB_TITLE_COM, IDM, SOTR_KOD from EXPERT_COM_CONSIST where ID=?"), {memberId});
    const QVariantList row = rows.empty() ? QVariantList() : rows.front();
    for (int i = 0; i < 2; ++i) {
        auto* edit = new QLineEdit(row.value(i).toString(), this);
        edit->setObjectName(i == 0 ? QStringLiteral("FioEdit") : QStringLiteral("JobTitleEdit"));
        edit->setReadOnly(true);
        member->addRow(i == 0 ? QStringLiteral("Эксперт:") : QStringLiteral("Должность, в комиссии:"), edit);
    }
    CaseId = row.value(2).toString();
    SotrKod = row.value(3).toString();
    column->addLayout(member);

    KVGrid = new TKVGrid(this);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    AddGridColumns(KVGrid, {{"NAME", "Наименование экспертируемого раздела, вопроса", "Наименование экспертируемого раздела, вопроса", 300},
                            {"PDATE", "Рассмотреть до:", "Рассмотреть до:", 90}});
    KVGrid->SetDataSource(DataSource.get());
    column->addWidget(KVGrid, 1);
    for (const auto& [field, caption] : {std::pair{"NAME", "Наименование экспертируемого раздела, вопроса"},
                                         std::pair{"NOTE", "Суть задания, примечание:"}}) {
        column->addWidget(new QLabel(QString::fromUtf8(caption), this));
        auto* memo = new TDBMemo(this);
        memo->setObjectName(QString::fromLatin1(field) + QStringLiteral("Memo"));
        memo->SetDataSource(DataSource.get());
        memo->SetDataField(QString::fromLatin1(field));
        memo->setMaximumHeight(80);
        column->addWidget(memo);
    }
    QLabel* columnName = nullptr;
    column->addLayout(ColumnNameBar(this, columnName));
    ShowColumnNames(KVGrid, columnName);
    UpdateTable(QStringLiteral("order by NAME"));
}

TPersonalTasksWnd::~TPersonalTasksWnd()
{
    CloseWord();
    KVGrid->SetDataSource(nullptr);
}

void TPersonalTasksWnd::UpdateTable(const QString& order)
{
    Data->CloseAndClearSql();
    Data->SetTablename(TasksTable);
    Data->AutoGen = true;
    Data->SelectSQL().SetText(QStringLiteral("select * from EXPERT_PERSONAL_TASKS where IDM=:MEMBER ") + order);
    Data->Params().ParamByName(QStringLiteral("MEMBER")).SetAsString(MemberId);
    Data->Open();
}

QMenu* TPersonalTasksWnd::PrintMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PrintMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const std::vector<TPrintItem> items = PrintList(TasksPrintMode);
    PrintTemplateIds.clear();
    for (const TPrintItem& item : items) {
        const int position = int(PrintTemplateIds.size());
        PrintTemplateIds << item.TemplateId;
        connect(menu->addAction(item.Caption), &QAction::triggered, this,
                ShowingErrors(this, [this, position, caption = item.Caption] { PrintItemClick(position, caption); }));
    }
    if (!items.empty())
        menu->addSeparator();
    connect(menu->addAction(QStringLiteral("Настройка")), &QAction::triggered, this,
            ShowingErrors(this, [] { ShowTemplatesWindow(TasksPrintMode); }));
    return menu;
}

void TPersonalTasksWnd::PrintItemClick(int position, const QString& caption)
{
    Q_UNUSED(caption)   // the editor names its window after the file
    if (HandOver->WordInUse || position < 0 || position >= PrintTemplateIds.size())
        return;
    FilledDocumentOpen = true;
    // The task row's member, empty while the member has no task.
    const QString addId = Data->IsEmpty() ? QString() : Data->FieldByName(QStringLiteral("IDM"))->AsString();
    const QString caseId = CaseId;
    OpenWordDocument(this, *HandOver,
                     StoredDocumentOf(QStringLiteral("EXPERT_TEMPLATES"), QStringLiteral("FILE_BODY"), PrintTemplateIds.at(position)),
                     [caseId, addId](const QString& bookmark) { return TasksBookmarkText(bookmark, caseId, addId); },
                     QStringLiteral("Документ не может быть показан"), OpeningTemplateText);
}

void TPersonalTasksWnd::CloseWord()
{
    HandOver->End();
}

void TPersonalTasksWnd::ResizeColumns()
{
    TDBGridColumns& columns = KVGrid->Columns();
    columns[0]->SetWidth(std::max(60, KVGrid->viewport()->width() - columns[1]->Width() - 14));
}

void TPersonalTasksWnd::closeEvent(QCloseEvent* event)
{
    CloseWord();
    TVestraForm::closeEvent(event);
}

void TPersonalTasksWnd::keyPressEvent(QKeyEvent* event)
{
    // Enter in the grid posts the task; in the memos it starts a new line
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && KVGrid->hasFocus()) {
        if (Data->State() == dsEdit || Data->State() == dsInsert)
            ShowingErrors(this, [this] { Data->Post(); })();
        return;
    }
    TVestraForm::keyPressEvent(event);
}

void TPersonalTasksWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

void ShowPersonalTasks(const QString& memberId)
{
    if (memberId.isEmpty())
        return;
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    TPersonalTasksWnd window(memberId);
    window.setWindowState(Qt::WindowMaximized);
    FreeWaitForm(wait);
    window.ShowModal();
}

}   // namespace expert
