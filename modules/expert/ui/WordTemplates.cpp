#include "modules/expert/ui/WordTemplates.h"

#include "modules/expert/core/DM.h"
#include "modules/expert/core/ExpertState.h"
#include "modules/expert/ui/ExpertPictures.h"
#include "modules/expert/ui/ExpertWidgets.h"
#include "modules/expert/ui/JournalledList.h"
#include "modules/expert/ui/SiblingLibraries.h"
#include "modules/expert/ui/WordHandOver.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/WaitWindow.h"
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
#include <QToolButton>
#include <QVBoxLayout>

namespace expert {

namespace {

const QString Settings = QStringLiteral("Экспертиза, настройка шаблонов. ");

QString Description(TDataSet* d)
{
    return d->FieldByName(QStringLiteral("DESCRIPTION"))->AsString();
}

}   // namespace

TTemplatesTable ExpertTemplates()
{
    return {QStringLiteral("EXPERT_TEMPLATES"), JournalTask,
            QStringLiteral("- присутствует в пункте меню \"Печать\""), QStringLiteral("help/gosexp.chm"),
            QStringLiteral("Dop_1.html")};
}

TWodrTemplatesWnd::TWodrTemplatesWnd(const TTemplatesTable& table, int mode)
    : TVestraForm(nullptr), TemplatesTable(table), Mode(mode), HandOver(std::make_unique<TDocumentHandOver>())
{
    setObjectName(QStringLiteral("WodrTemplatesWnd"));
    setWindowTitle(QStringLiteral("Шаблоны документов"));
    ChooseFile = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("Документы Word (*.docx *.doc)"));
    };
    Data = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Data->SetTablename(table.Table);
    Data->AutoGen = true;
    Data->ForcedRefresh = true;
    Data->PostAfterEdit = true;
    Data->OnNewRecord = [](TDataSet* d) { d->FieldByName(QStringLiteral("ID"))->SetAsInteger(NewTemplateId()); };
    SetJournalledListEvents(
        *Data,
        [this](TDataSet* d, int action) {
            const QString note = action ? QStringLiteral("Удален шаблон: ") : QStringLiteral("Добавлен или изменен шаблон: ");
            DM->WriteJournalRecord(Settings + note + Description(d), TemplatesTable.JournalTask, TemplatesTable.Table,
                                   d->FieldByName(QStringLiteral("ID"))->AsString(), action);
        },
        [this] { ResizeColumns(); });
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
    auto* fileMenu = new QMenu(this);
    fileMenu->addActions({AddAct, DelAct, EditSQLAct, HelpAct, CloseAct});
    auto* fileButton = new QToolButton(bar);
    fileButton->setText(QStringLiteral("Файл"));
    fileButton->setMenu(fileMenu);
    fileButton->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(fileButton);
    column->addWidget(bar);

    KVGrid = new TKVGrid(this);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    AddGridColumns(KVGrid, {{"", "", "", 20},
                            {"ID", "Код", "Код шаблона", 60},
                            {"DESCRIPTION", "Наименование", "Описание шаблона", 300}});
    KVGrid->SetDataSource(DataSource.get());
    KVGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol == 0 && MarkedTemplates && !Data->IsEmpty() && MarkedTemplates->IsMarked(currentId()))
            painter.drawPixmap(rect.left() + 2, rect.top() + 1, MarkPicture());
    };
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
    QHBoxLayout* status = ColumnNameBar(this, columnName);
    status->addWidget(new QLabel(QStringLiteral("  Всего записей:"), this));
    CountPanel = new QLabel(this);
    CountPanel->setObjectName(QStringLiteral("CountPanel"));
    status->addWidget(CountPanel);
    column->addLayout(status);
    ShowColumnNames(KVGrid, columnName);

    const bool marking = mode >= 0;
    for (QAction* action : {SelectAct, CheckAct}) {
        action->setVisible(marking);
        action->setEnabled(marking);
    }
    LegendPanel->setVisible(marking);
    if (marking)
        MarkedTemplates = std::make_unique<TTemplateMarks>(TTemplateMarks{PrintListTemplates(mode)});

    Data->SelectSQL().SetText(QStringLiteral("select * from ") + table.Table + QStringLiteral(" order by ID"));
    Data->Open();
    DataSource->OnDataChange = [this](TDataSource*, TField*) { UpdateActions(); };
    DataSource->OnStateChange = [this](TDataSource*) { UpdateActions(); };
    connect(HandOver.get(), &TDocumentHandOver::HandOverEnded, this, [this] { UpdateActions(); });
    UpdateActions();
}

TWodrTemplatesWnd::~TWodrTemplatesWnd()
{
    CloseWord();
    KVGrid->SetDataSource(nullptr);
}

QString TWodrTemplatesWnd::currentId() const
{
    return Data->FieldByName(QStringLiteral("ID"))->AsString();
}

void TWodrTemplatesWnd::UpdateActions()
{
    const bool row = Data->Active() && !Data->IsEmpty();
    const bool hasId = row && !Data->FieldByName(QStringLiteral("ID"))->IsNull();
    SelectFileAct->setEnabled(hasId);
    ShowTemplateAct->setEnabled(row && !Data->FieldByName(QStringLiteral("FILE_BODY"))->IsNull() && !HandOver->WordInUse);
    if (MarkedTemplates) {
        const bool marked = row && MarkedTemplates->IsMarked(currentId());
        CheckAct->setText(marked ? QStringLiteral("Очистить") : QStringLiteral("Отметить"));
    }
    CountPanel->setText(QString::number(Data->Active() ? Data->RecordCount() : 0));
}

void TWodrTemplatesWnd::SelectActExecute()
{
    if (!MarkedTemplates)
        return;
    WritePrintList(Mode, MarkedTemplates->Ids);
    close();
}

void TWodrTemplatesWnd::CheckActExecute()
{
    if (!MarkedTemplates || Data->IsEmpty())
        return;
    MarkedTemplates->Toggle(currentId());
    UpdateActions();
    KVGrid->viewport()->update();
}

void TWodrTemplatesWnd::AddActExecute()
{
    Data->Append();
    SelectFileActExecute();
}

void TWodrTemplatesWnd::SelectFileActExecute()
{
    if (Data->IsEmpty() && Data->State() != dsInsert)
        return;
    if (!Data->FieldByName(QStringLiteral("FILE_BODY"))->IsNull() &&
        !AskYes(this, QStringLiteral("Вы действительно хотите заменить текущий шаблон другим файлом?")))
        return;
    const QString path = ChooseFile();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    try {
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

void TWodrTemplatesWnd::ShowTemplateActExecute()
{
    if (Data->IsEmpty() || HandOver->WordInUse)
        return;
    FilledDocumentOpen = false;
    const QString id = currentId();
    HandOver->TakeBack = true;
    HandOver->StoreBack = [this, id](const QString& path) { storeBack(id, path); };
    OpenWordDocument(this, *HandOver, StoredDocumentOf(TemplatesTable.Table, QStringLiteral("FILE_BODY"), id), {},
                     QStringLiteral("Шаблон не может быть показан"));
    UpdateActions();
}

void TWodrTemplatesWnd::storeBack(const QString& id, const QString& path)
{
    if (FilledDocumentOpen)
        return;
    const QByteArray stored = PackDocumentFile(path);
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
    EditClassifierTable(QStringLiteral("EXPERT_BOOKNARKS"));
}

void TWodrTemplatesWnd::CloseWord()
{
    HandOver->End();
}

void TWodrTemplatesWnd::ResizeColumns()
{
    TDBGridColumns& columns = KVGrid->Columns();
    columns[2]->SetWidth(std::max(40, KVGrid->viewport()->width() - columns[0]->Width() - columns[1]->Width() - 16));
}

void TWodrTemplatesWnd::closeEvent(QCloseEvent* event)
{
    CloseWord();
    TVestraForm::closeEvent(event);
}

void TWodrTemplatesWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

void ShowTemplatesWindow(int mode)
{
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    TWodrTemplatesWnd window(ExpertTemplates(), mode);
    window.setWindowState(Qt::WindowMaximized);
    FreeWaitForm(wait);
    window.ShowModal();
}

}   // namespace expert
