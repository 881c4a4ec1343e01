#include "modules/ecopassport/ui/tables/WaterSourcesWnd.h"

#include "modules/ecopassport/core/tables/WaterTables.h"
#include "modules/ecopassport/ui/tables/ListWindowParts.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace naturecard {

TwT652::TwT652(QWidget* parent) : TPassportListForm(parent)
{
    setObjectName(QStringLiteral("wT652"));
    setWindowTitle(QStringLiteral("Объем забранной воды по  типам источников водоснабжения, таблица 6.5.2"));
    setMinimumSize(640, 470);
    kvDataSet->BeforeOpen = BindWaterSourceContext;
    RequeryAfterChanges(kvDataSet, [this] { ResizeColumns(); });
    BindRowActions(this, [this] { AddActExecute(); }, [this] { DelActExecuteAsking(); });
    AddAct->setToolTip(QStringLiteral("Добавить строку"));
    DelAct->setToolTip(QStringLiteral("Удалить строку"));
    PrintAct = AddPrintAction(this, [this] { PrintActExecute(); });
    CloseAct->setToolTip(QStringLiteral("Закрыть окно"));
    SetListBars(this, {AddAct, DelAct, nullptr, PrintAct, nullptr, CloseAct}, DataSource);

    auto* halves = new QSplitter(this);
    auto* left = new QWidget(halves);
    auto* leftLayout = new QGridLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(ListCaption(QStringLiteral("Источник водоснабжения"), left), 0, 0);
    LeftGrid = ListGrid("LeftGrid", DataSource, left,
                        {{"NA_IS", "Наименование", "Наименование источника водоснабжения", 200},
                         {"KIW", "Код", "Код источника водоснабжения", 50},
                         {"NS", "Номер", "Номер источника водоснабжения", 60}});
    LeftGrid->Column(1)->SetReadOnly(true);
    LeftGrid->Column(1)->SetColor(Qt::cyan);
    ShowHandOverColumns(LeftGrid, {1});
    leftLayout->addWidget(LeftGrid, 1, 0);

    PageControl = new QTabWidget(halves);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto* first = new QWidget(PageControl);
    auto* firstLayout = new QGridLayout(first);
    firstLayout->addWidget(new QLabel(QStringLiteral("Наличие очистки,\r\n водоподготовки:"), first), 0, 0);
    ComboBox = CodeList("ComboBox", TreatmentItems(), first);
    firstLayout->addWidget(ComboBox, 0, 1);
    auto* categories = new QGroupBox(QStringLiteral("Код категории качества воды"), first);
    auto* categoryLayout = new QGridLayout(categories);
    AddFieldRow(categoryLayout, 0, 0, QStringLiteral("забранной\r\n(до очистки):"), DataSource, QStringLiteral("KKW"), true);
    BitBtn1 = PickerButton("BitBtn1", categories);
    categoryLayout->addWidget(BitBtn1, 0, 2);
    AddFieldRow(categoryLayout, 1, 0, QStringLiteral("после очистки:"), DataSource, QStringLiteral("KKW_PO"), true);
    BitBtn2 = PickerButton("BitBtn2", categories);
    categoryLayout->addWidget(BitBtn2, 1, 2);
    firstLayout->addWidget(categories, 1, 0, 1, 2);
    auto* device = new QGroupBox(QStringLiteral("Измерительные приборы"), first);
    auto* deviceLayout = new QGridLayout(device);
    deviceLayout->addWidget(new QLabel(QStringLiteral("тип, марка:"), device), 0, 0);
    auto* type = new TDBMemo(device);
    type->setObjectName(QStringLiteral("TIP"));
    type->SetDataSource(DataSource);
    type->SetDataField(QStringLiteral("TIP"));
    deviceLayout->addWidget(type, 0, 1);
    AddFieldRow(deviceLayout, 1, 0, QStringLiteral("производительность,\r\nм3/час:"), DataSource, QStringLiteral("PROIZV"));
    firstLayout->addWidget(device, 2, 0, 1, 2);
    firstLayout->setRowStretch(3, 1);
    PageControl->addTab(first, QStringLiteral("Графы 4-8"));
    auto* second = new QWidget(PageControl);
    auto* secondLayout = new QGridLayout(second);
    AddFieldRow(secondLayout, 0, 0, QStringLiteral("Забрано или получено\r\nводы за год, тыс. м3/год:"), DataSource, QStringLiteral("ZAV"),
                true);
    AddFieldRow(secondLayout, 1, 0, QStringLiteral("Лимит забора воды,\r\nтыс. м3/год:"), DataSource, QStringLiteral("LIM"));
    auto* months = new QGroupBox(QStringLiteral("в т. ч. по месяцам, тыс.м3/мес:"), second);
    auto* monthLayout = new QGridLayout(months);
    const char* names[12] = {"январь:", "февраль:", "март:",    "апрель:",  "май:",    "июнь:",
                             "июль:",   "август:",  "сентябрь:", "октябрь:", "ноябрь:", "декабрь:"};
    for (int month = 0; month < 12; ++month)
        AddFieldRow(monthLayout, month % 6, (month / 6) * 2, QString::fromUtf8(names[month]), DataSource,
                    QStringLiteral("M%1").arg(month + 1));
    secondLayout->addWidget(months, 2, 0, 1, 2);
    secondLayout->setRowStretch(3, 1);
    PageControl->addTab(second, QStringLiteral("Графы 9-22"));
    halves->setStretchFactor(1, 1);
    AddContent(halves, 1);

    LeftGrid->OnDblClick = [this](QObject*) {
        if (LeftGrid->SelectedIndex() == 1)
            ShowingErrors(this, [this] { PickKind(); })();
    };
    connect(ComboBox, qOverload<int>(&QComboBox::activated), this, ShowingErrors(this, [this] { ComboBoxChange(); }));
    connect(BitBtn1, &QToolButton::clicked, this, ShowingErrors(this, [this] { PickCategory(QStringLiteral("KKW")); }));
    connect(BitBtn2, &QToolButton::clicked, this, ShowingErrors(this, [this] { PickCategory(QStringLiteral("KKW_PO")); }));
    kvDataSet->AfterScroll = [this](TDataSet*) { ShowListCode(ComboBox, kvDataSet, QStringLiteral("OCH")); };

    kvDataSet->CloseAndClearSql();
    kvDataSet->SelectSQL().SetText(WaterSourcesSelect());
    kvDataSet->RefreshSQL().SetText(WaterSourceRefresh());
    kvDataSet->InsertSQL().SetText(WaterSourceInsert());
    kvDataSet->ModifySQL().SetText(WaterSourceUpdate());
    kvDataSet->DeleteSQL().SetText(WaterSourceDelete());
    kvDataSet->CanInsert = kvDataSet->CanEdit = kvDataSet->CanDelete = !ReadOnlyMode;
    kvDataSet->Open();
    kvDataSet->FetchAll();
    EnableWithSavedRow({DelAct}, kvDataSet);
    ShowListCode(ComboBox, kvDataSet, QStringLiteral("OCH"));
    PageControl->setCurrentIndex(0);
    setWindowState(windowState() | Qt::WindowMaximized);
}

TwT652::~TwT652()
{
    DetachDataControls(this);
}

void TwT652::AddActExecute()
{
    if (kvDataSet->CanInsert)
        kvDataSet->Append();
}

void TwT652::DelActExecuteAsking()
{
    if (kvDataSet->Active() && !kvDataSet->IsEmpty() && kvDataSet->CanDelete &&
        AskToDelete(this, kvDataSet->FieldByName(QStringLiteral("NA_IS"))->AsString()))
        kvDataSet->Delete();
}

void TwT652::ComboBoxChange()
{
    if (ReadOnlyMode || !kvDataSet->Active() || kvDataSet->IsEmpty() || ComboBox->currentIndex() < 0) {
        ShowListCode(ComboBox, kvDataSet, QStringLiteral("OCH"));
        return;
    }
    StoreRowValue(kvDataSet, QStringLiteral("OCH"), ComboBox->currentIndex() + 1);
}

void TwT652::PickKind()
{
    if (!ReadOnlyMode)
        StoreClassifierCode(kvDataSet, QStringLiteral("KIW"), QStringLiteral("kliw"));
}

void TwT652::PickCategory(const QString& field)
{
    if (!ReadOnlyMode)
        StoreClassifierCode(kvDataSet, field, QStringLiteral("klkw"));
}

void TwT652::PrintActExecute()
{
    PostPendingRows();
    PrintReportTemplate(QStringLiteral("PASP_T652.dbr"));
}

void TwT652::PostPendingRows()
{
    PostPending(kvDataSet, true);
}

void TwT652::resizeEvent(QResizeEvent* event)
{
    TPassportListForm::resizeEvent(event);
    ResizeColumns();
}

void TwT652::ResizeColumns()
{
    FitNameColumn(LeftGrid, 0);
}

}   // namespace naturecard
