#include "modules/fees/ui/waste/ONVListWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/ui/FeeWait.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/OpenerTable.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace feecalc {

namespace {

const char* const Columns[] = {"NVOS_CODE", "OBJ_NAME", "OKTMO", "INN", "OGRN",
                               "KAT_OF_OBG", "KAT_OF_RISK", "REG_LEV", "DATE_START"};

}   // namespace

TONVListWnd::TONVListWnd(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("ONVListWnd"));
    setWindowTitle(QStringLiteral("Справочник ОНВ"));
    List = CreateDataSet();
    List->Name = QStringLiteral("NVOS_objects_list");
    List->SetDatabase(&DM->MainDB);
    List->SetTransaction(&DM->MainTR);
    List->SetTablename(QStringLiteral("NVOS_objects_list"));
    List->AutoGen = true;
    List->PostAfterEdit = true;
    List->OnNewRecord = [](TDataSet* set) {
        if (set->FieldByName(QStringLiteral("ID"))->IsNull())
            set->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
    };
    List->AfterPost = List->AfterDelete = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        if (List->RecordCount() < 2)
            ResizeColumns(0);
    };
    ListSource = new TDataSource(List);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);
    ChooseAct = AddFormAction(this, "ChooseAct", QStringLiteral("Выбор"), QStringLiteral("Выбор объекта НВОС"));
    CloseAct = AddFormAction(this, "CloseAct", QStringLiteral("Выход"), QString(), QKeySequence(Qt::ALT | Qt::Key_F4));
    bar->addAction(ChooseAct);
    bar->addAction(CloseAct);
    connect(ChooseAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                SaveAll();
                ChosenId = List->IsEmpty() ? QString() : List->FieldByName(QStringLiteral("ID"))->AsString();
                close();
            }));
    connect(CloseAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                SaveAll();
                close();
            }));

    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    AddGridColumns(Grid, {
        {"NVOS_CODE", "Код объекта НВОС", "Код объекта НВОС", 120},
        {"OBJ_NAME", "Наименование объекта НВОС", "Наименование объекта НВОС", 200},
        {"OKTMO", "ОКТМО", "ОКТМО", 70},
        {"INN", "ИНН", "ИНН эксплуатирующей организации", 70},
        {"OGRN", "ОГРН", "ОГРН эксплуатирующей организации", 90},
        {"KAT_OF_OBG", "Кат. об. НВОС", "Категория объекта НВОС", 80},
        {"KAT_OF_RISK", "Кат. риска", "Категория риска", 80},
        {"REG_LEV", "Уровень реестра", "Уровень реестра", 90},
        {"DATE_START", "Дата ввода", "Дата ввода в эксплуатацию", 80},
    });
    Grid->SetDataSource(ListSource);
    Grid->OnTitleClick = [this](TColumn* column) {
        for (int i = 0; i < Grid->Columns().Count(); ++i)
            if (Grid->Columns()[i] == column)
                ShowingErrors(this, [this, i] { TitleClick(i); })();
    };
    layout->addWidget(Grid, 1);

    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    auto* caption = new QLabel(QStringLiteral("Наименование графы:"), status);
    caption->setMinimumWidth(130);
    auto* columnName = new QLineEdit(status);
    columnName->setReadOnly(true);
    columnName->setMinimumWidth(300);
    status->addWidget(caption);
    status->addWidget(columnName, 1);
    Grid->SetColumnLabel(columnName);
    layout->addWidget(status);
}

TONVListWnd::~TONVListWnd()
{
    Grid->SetDataSource(nullptr);
    delete ListSource;
}

void TONVListWnd::UpdateData(const QString& orderField)
{
    List->Close();
    // the field is one of the grid's columns, never text from data
    QString field = QStringLiteral("NVOS_CODE");
    for (const char* column : Columns)
        if (orderField.compare(QLatin1String(column), Qt::CaseInsensitive) == 0)
            field = QLatin1String(column);
    List->SelectSQL().SetText(QStringLiteral("select * from NVOS_OBJECTS_LIST order by ") + field +
                              (SortState < 0 ? QStringLiteral(" desc") : QString()));
    DM->MainTR.EnsureStarted();
    List->Open();
}

void TONVListWnd::TitleClick(int columnIndex)
{
    SortState = columnIndex + 1 == SortState ? -SortState : columnIndex + 1;
    UpdateData(Grid->Columns()[columnIndex]->FieldName());
}

void TONVListWnd::ResizeColumns(int kind)
{
    if (kind != 0 || Grid->Columns().Count() < 8)
        return;
    int others = Grid->Columns()[0]->Width();
    for (int i = 2; i <= 7; ++i)
        others += Grid->Columns()[i]->Width();
    Grid->Columns()[1]->SetWidth(std::max(40, Grid->viewport()->width() - others - 20));
}

void TONVListWnd::SaveAll()
{
    if (List->State() == dsEdit || List->State() == dsInsert)
        List->Post();
}

void TONVListWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns(0);
}

QString ShowONVListWindow(int, const QString&)
{
    ShowWaitWindow();
    TONVListWnd window(nullptr);
    window.UpdateData(QStringLiteral("NVOS_CODE"));
    window.setWindowState(Qt::WindowMaximized);
    HideWaitWindow();
    window.raise();
    window.exec();
    return window.ChosenId;
}

void RegisterONVListWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowONVListWindow"), [](const QVariantList& args) {
        return QVariant(ShowONVListWindow(args.value(0).toInt(), args.value(1).toString()));
    });
}

}   // namespace feecalc
