#include "modules/ecopassport/ui/tables/SelectWnd.h"

#include "modules/ecopassport/core/tables/WaterTables.h"
#include "modules/ecopassport/ui/tables/ListWindowParts.h"
#include "modules/ecopassport/ui/tables/TableServices.h"
#include "modules/ecopassport/ui/tables/TableStatusBar.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ModuleDM.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QInputDialog>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

namespace naturecard {

TSprSelectorWnd::TSprSelectorWnd()
{
    setObjectName(QStringLiteral("SprSelectorWnd"));
    setWindowTitle(QStringLiteral("Источники водоснабжения"));
    setMinimumSize(640, 470);
    TModuleDM* dm = ModuleDM();
    rows_ = std::make_unique<TkvIBDataSet>(dm->MainDB, dm->MainTR);
    TABLE652 = rows_.get();
    TABLE652->CanInsert = TABLE652->CanEdit = TABLE652->CanDelete = false;
    TABLE652->BeforeOpen = BindWaterSourceContext;
    DataSource = new TDataSource(TABLE652);

    GetItAct = AddFormAction(this, "GetItAct", QStringLiteral("Выбор"), QStringLiteral("Выбор показателя"));
    OrderAct = AddFormAction(this, "OrderAct", QStringLiteral("По наимен."), QStringLiteral("Сортировка по наименованию"),
                             QKeySequence(Qt::Key_F5));
    SearchAct = AddFormAction(this, "SearchAct", QStringLiteral("Поиск"), QStringLiteral("Поиск по коду ЗВ"),
                              QKeySequence(Qt::CTRL | Qt::Key_F));
    LocateNextAct = AddFormAction(this, "LocateNextAct", QStringLiteral("Найти далее"), QString(), QKeySequence(Qt::CTRL | Qt::Key_L));
    LocateNextAct->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::Key_F3)});
    CloseAct = AddFormAction(this, "CloseAct", QStringLiteral("Выход"), QStringLiteral("Выход"), QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(GetItAct, &QAction::triggered, this, ShowingErrors(this, [this] { GetItActExecute(); }));
    connect(OrderAct, &QAction::triggered, this, ShowingErrors(this, [this] { OrderActExecute(); }));
    connect(SearchAct, &QAction::triggered, this, ShowingErrors(this, [this] { SearchActExecute(); }));
    connect(LocateNextAct, &QAction::triggered, this, ShowingErrors(this, [this] { LocateNextActExecute(); }));
    connect(CloseAct, &QAction::triggered, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* ToolBar2 = new QToolBar(this);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    QMenu* file = AddMenuButton(this, ToolBar2, QStringLiteral("Файл"));
    file->addAction(SearchAct);
    file->addAction(LocateNextAct);
    file->addSeparator();
    file->addAction(OrderAct);
    file->addSeparator();
    file->addAction(CloseAct);
    HelpAct = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), QString(), Qt::Key_F1);
    HelpAct->setEnabled(false);   // the picker has no help of its own
    ToolBar2->addAction(HelpAct);
    ToolBar2->addAction(CloseAct);
    layout->addWidget(ToolBar2);
    auto* ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    AddNavigator(ToolBar1, DataSource);
    for (QAction* action : {GetItAct, OrderAct, SearchAct})
        ToolBar1->addAction(action);
    layout->addWidget(ToolBar1);
    DBGrid = ListGrid("DBGrid", DataSource, this,
                      {{"NS", "Номер", "Номер источника водоснабжения", 60},
                       {"NA_IS", "Наименование", "Наименование источника водоснабжения", 200},
                       {"KIW", "Код", "Код источника водоснабжения", 50}},
                      true);
    layout->addWidget(DBGrid, 1);
    StretchColumnsOnResize(DBGrid, {{1, {0, 2}, 16}});   // the name takes what the number, the code and 16 leave
    StatusBar = new TTableStatusBar(this);
    StatusBar->Follow([this] { return TABLE652; });
    layout->addWidget(StatusBar);
    // Typing in the grid searches its current column.
    DBGrid->LocEnabled = true;
    DBGrid->OnIncrementLocate = [this](TField* field, const QString& text, TLocateOptions options, bool& find, bool forward,
                                       bool next) { find = TABLE652->LocateByText(field, text, next, forward, options); };
    DBGrid->OnDblClick = [this](QObject*) {
        if (GetItAct->isEnabled())
            GetItActExecute();
    };
    TABLE652->AfterOpen = [this](TDataSet*) {
        const bool rows = !TABLE652->IsEmpty();
        GetItAct->setEnabled(rows);
        SearchAct->setEnabled(rows);
        LocateNextAct->setEnabled(rows);
    };
}

TSprSelectorWnd::~TSprSelectorWnd()
{
    DBGrid->SetDataSource(nullptr);
    delete DataSource;
}

void TSprSelectorWnd::OpenBase()
{
    TABLE652->CloseAndClearSql();
    QString select = WaterSourcesSelect();
    if (OrderFlag == 1)
        select.replace(QStringLiteral("order by NS"), QStringLiteral("order by NA_IS"));
    TABLE652->SelectSQL().SetText(select);
    TABLE652->Open();
    TABLE652->FetchAll();
}

void TSprSelectorWnd::GetItActExecute()
{
    if (TABLE652->Active() && !TABLE652->IsEmpty()) {
        ChosenID = TABLE652->FieldByName(QStringLiteral("ID"))->AsString();
        accept();
    }
}

void TSprSelectorWnd::OrderActExecute()
{
    OrderFlag = OrderFlag == 0 ? 1 : 0;
    OrderAct->setText(OrderFlag == 1 ? QStringLiteral("По номеру") : QStringLiteral("По наимен."));
    OrderAct->setToolTip(OrderFlag == 1 ? QStringLiteral("Сортировка по номеру") : QStringLiteral("Сортировка по наименованию"));
    OpenBase();
}

void TSprSelectorWnd::SearchActExecute()
{
    bool ok = false;
    const QString text = QInputDialog::getText(this, QStringLiteral("Поиск"), QStringLiteral("Найти:"), QLineEdit::Normal, searched_, &ok);
    if (ok && !text.isEmpty())
        FindSource(text, false);
}

void TSprSelectorWnd::LocateNextActExecute()
{
    if (!searched_.isEmpty())
        FindSource(searched_, true);
}

bool TSprSelectorWnd::FindSource(const QString& text, bool next)
{
    searched_ = text;
    if (!TABLE652->Active() || TABLE652->IsEmpty())
        return false;
    const QString currentId = TABLE652->FieldByName(QStringLiteral("ID"))->AsString();
    QStringList ids, numbers, names;
    TABLE652->DisableControls();
    for (TABLE652->First(); !TABLE652->Eof(); TABLE652->Next()) {
        ids << TABLE652->FieldByName(QStringLiteral("ID"))->AsString();
        numbers << TABLE652->FieldByName(QStringLiteral("NS"))->AsString();
        names << TABLE652->FieldByName(QStringLiteral("NA_IS"))->AsString();
    }
    TABLE652->EnableControls();
    const int current = static_cast<int>(ids.indexOf(currentId));
    const int found = FindWaterSource(numbers, names, text, next ? current + 1 : current);
    TABLE652->Locate(QStringLiteral("ID"), found >= 0 ? ids[found] : currentId, {});
    return found >= 0;
}

void ShowSourceSearchWindow()
{
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
}

QString SelectWaterSource(const QString& currentId)
{
    TSprSelectorWnd picker;
    picker.OpenBase();
    if (!currentId.isEmpty())
        picker.TABLE652->Locate(QStringLiteral("ID"), currentId, {});
    FreeMessageWindow();
    picker.exec();
    return picker.ChosenID;
}

}   // namespace naturecard
