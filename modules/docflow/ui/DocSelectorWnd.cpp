/*
 * Shows the documents of one kind and period in a modal window and returns the one picked. The
 * constructor only builds the dataset, the actions and the grid; the query runs in UpdateTable,
 * which ShowDocumentSelector calls before the window is shown. Choose copies the current row into
 * Result, while leaving by other ways keeps Result's defaults, so the caller tells a choice by a
 * non-empty Id.
 */
#include "modules/docflow/ui/DocSelectorWnd.h"

#include "modules/docflow/core/DM.h"
#include "modules/docflow/core/DocsByMode.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ColumnStatusBar.h"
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
#include "platform/ui/MessageBoxes.h"

#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

namespace paperflow {

namespace {

// Counted from 0 in the column list of the constructor: NPP is 0, OUTDATE 1, DOCS_TN 2 and SNAME
// 3. A column added or moved before SNAME changes this number.
constexpr int SelectorOrganisationColumn = 3;

QString SelectorCaption(int kind)
{
    if (kind == 0)
        return QStringLiteral("Список входящих документов");
    if (kind == 1)
        return QStringLiteral("Список исходящих документов");
    // Any kind other than 0 and 1 ends up here.
    return QStringLiteral("Список прочих документов");
}

}   // namespace

TDocSelectorWnd::TDocSelectorWnd(int kind, const QString& locateId, const QDate& periodStart, const QDate& periodEnd)
    : Kind(kind), LocateId(locateId), PeriodStart(periodStart), PeriodEnd(periodEnd)
{
    setObjectName(QStringLiteral("DocSelectorWnd"));
    setWindowTitle(SelectorCaption(kind));
    Documents = std::make_unique<TkvIBDataSet>(&DataModuleDocs->MainDB, &DataModuleDocs->MainTR);
    Documents->SetTablename(QStringLiteral("DOCS_STORAGE"));
    // Both columns are calculated: the handler below derives their text from the document's IDM,
    // so they have to exist in the dataset before it runs.
    Documents->AddField<TStringField>(QStringLiteral("DOCS_TN"), fkCalculated)->Size = 250;
    Documents->AddField<TStringField>(QStringLiteral("SNAME"), fkCalculated)->Size = 250;
    Documents->OnCalcFields = [](TDataSet* d) {
        const QString idm = d->FieldByName(QStringLiteral("IDM"))->AsString();
        d->FieldByName(QStringLiteral("DOCS_TN"))->SetAsString(CaseDocumentTypeName(*DM, idm));
        d->FieldByName(QStringLiteral("SNAME"))->SetAsString(CaseOrganisationName(*DM, idm));
    };
    DocumentsSource = std::make_unique<TDataSource>(Documents.get());

    // Connects the action through ShowingErrors and returns it, so that creating and wiring fit
    // into one assignment.
    const auto on = [this](QAction* action, auto slot) {
        connect(action, &QAction::triggered, this, ShowingErrors(this, slot));
        return action;
    };
    SelectAct = on(AddFormAction(this, "SelectAct", QStringLiteral("Выбор")), [this] { Choose(); });
    PeriodAct = on(AddFormAction(this, "PeriodAct", QStringLiteral("Период")), [this] { ChoosePeriod(); });
    FindAct = on(AddFormAction(this, "FindAct", QStringLiteral("Поиск"), QString(), QKeySequence(Qt::CTRL | Qt::Key_F)),
                 [this] { DBGrid->ShowFindDialog(QStringLiteral("Поиск...")); });
    BackAct = on(AddFormAction(this, "BackAct", QStringLiteral("Назад")), [this] { reject(); });

    auto* content = new QVBoxLayout(this);
    content->setContentsMargins(0, 0, 0, 0);
    auto* smallBar = new QToolBar(this);
    QMenu* file = AddMenuButton(this, smallBar, QStringLiteral("Файл"));
    file->addActions({SelectAct, FindAct, BackAct});
    AddMenuButton(this, smallBar, QStringLiteral("Помощь"))->setEnabled(false);
    content->addWidget(smallBar);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addActions({SelectAct, PeriodAct, FindAct, BackAct});
    content->addWidget(bar);
    DBGrid = new TKVGrid(this);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    AddGridColumns(DBGrid, {{"NPP", "№ п/п", "Порядковый номер", 40},
                            {"OUTDATE", "Дата рег.", "Дата регистрации", 70},
                            {"DOCS_TN", "Вид документа", "", 250},
                            {"SNAME", "Организация", "", 250},
                            {"DOCS_PERSON", "Ответственный", "Ответственный исполнитель", 150}});
    // The list is for picking only, so no cell may be edited.
    for (int i = 0; i < DBGrid->Columns().Count(); ++i)
        DBGrid->Columns()[i]->SetReadOnly(true);
    DBGrid->SetDataSource(DocumentsSource.get());
    content->addWidget(DBGrid, 1);
    content->addWidget(NewColumnStatusBar(this, StatusPanel));
    resize(900, 600);
}

TDocSelectorWnd::~TDocSelectorWnd()
{
    // The grid is a child widget and is destroyed by the base class after this class's members.
    // Detaching it first keeps it from referring to a data source and dataset that are already
    // gone.
    DBGrid->SetDataSource(nullptr);
}

void TDocSelectorWnd::UpdateTable(bool showWait)
{
    WithWaitWindow(showWait ? SearchingDataText : QString(), [&] {
        const TCardStatement statement = DocumentSelectorStatement(Kind, PeriodStart, PeriodEnd);
        // The statement is replaced only after the set is closed, since the same dataset serves
        // each period in turn.
        Documents->Close();
        Documents->CloseAndClearSql();
        Documents->SelectSQL().SetText(statement.Sql);
        // Names and Params are parallel lists: the value at index i belongs to the name at index
        // i, so they must be of equal length.
        for (int i = 0; i < statement.Names.size(); ++i)
            Documents->Params().ParamByName(statement.Names.at(i)).SetValue(statement.Params.at(i));
        Documents->Open();
        // OUTDATE is not among the fields added in the constructor, so its format is set once the
        // set is open.
        Documents->FieldByName(QStringLiteral("OUTDATE"))->DisplayFormat = QStringLiteral("dd.MM.yyyy");
        // LocateId is not changed by this class, so after a change of period the list returns to
        // the same document if the new period holds it.
        if (!LocateId.isEmpty())
            Documents->Locate(QStringLiteral("ID"), LocateId, {});
    });
}

void TDocSelectorWnd::Choose()
{
    // With an empty list the window still closes as accepted, but Result.Id stays empty and counts
    // as no choice.
    if (Documents->Active() && !Documents->IsEmpty()) {
        Result.Id = Documents->FieldByName(QStringLiteral("ID"))->AsString();
        Result.Npp = Documents->FieldByName(QStringLiteral("NPP"))->AsInteger();
        Result.OutDate = Documents->FieldByName(QStringLiteral("OUTDATE"))->AsVariant().toDate();
    }
    accept();
}

void TDocSelectorWnd::ChoosePeriod()
{
    TDateTime first = DateFromQt(PeriodStart);
    TDateTime last = DateFromQt(PeriodEnd);
    // Zero takes the dates over; any other result leaves the period and the list as they were.
    if (SelectPeriodWithPresets(first, last) == 0) {
        PeriodStart = DateToQt(first);
        PeriodEnd = DateToQt(last);
        // The year comes from the end of the period: December 2023 to January 2024 gives 2024.
        // CurYear is not a member of this window, so the change outlives it.
        CurYear = PeriodEnd.year();
        UpdateTable(true);
    }
    ResizeColumns();
}

void TDocSelectorWnd::ResizeColumns()
{
    FitColumnToGrid(DBGrid, SelectorOrganisationColumn, 80);
}

void TDocSelectorWnd::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ResizeColumns();
}

void TDocSelectorWnd::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Fitted on showing as well as on resizing, so the widths suit the grid from the first
    // appearance.
    ResizeColumns();
}

TChosenDocument ShowDocumentSelector(int kind, const QString& locateId, const QDate& periodStart, const QDate& periodEnd)
{
    TDocSelectorWnd window(kind, locateId, periodStart, periodEnd);
    window.UpdateTable(true);
    window.setWindowState(Qt::WindowMaximized);
    window.raise();
    window.activateWindow();
    window.exec();
    // Result is copied out before the local window is destroyed; the return value of exec is not
    // needed, as an empty Id already says that nothing was picked.
    return window.Result;
}

}   // namespace paperflow
