#include "modules/ecopassport/ui/tables/FuelTableWnd.h"

#include "modules/ecopassport/core/tables/EnergyTables.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace naturecard {

namespace {

TConsumerTableSpec Spec53()
{
    return {"wT53", QStringLiteral("Расход котельно-печного топлива, таблица 5.3"), QStringLiteral("TABLE53"),
            QStringLiteral("PASP_T53.dbr"), true, true, {{1, {0}, 14}}};
}

const QList<TStretchRule> FuelColumns{{1, {0, 2, 3}, 19}};

}   // namespace

TwT53::TwT53(QWidget* parent) : TConsumerTableWnd(Spec53(), parent)
{
    SetGridColumns(DBGrid, {{"NZ", "Номер цеха", "Номер цеха", 60},
                            {"NPOTR", "Наименование потребителя", "Наименование потребителя", 150}});
    fuels_ = MakeDetailList(QStringLiteral("TABLE53L1"), DataSource, FuelSelect(), QStringLiteral("ID53"));
    FuelsDataSet = fuels_.get();
    FuelsDataSet->PostAfterEdit = true;
    FuelsSource = new TDataSource(FuelsDataSet);

    auto* halves = new QSplitter(this);
    halves->addWidget(DBGrid);
    auto* right = new QWidget(halves);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(new QLabel(QStringLiteral("Топливо"), right));
    KVGrid = new TKVGrid(right);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->SetOptions(TGridOptions(dgEditing) | dgTitles | dgIndicator | dgTabs);
    KVGrid->SetDataSource(FuelsSource);
    SetGridColumns(KVGrid, {{"KOKP", "Код по ОКП", "Код по ОКП", 100},
                            {"NOKP", "Наименование", "Наименование по ОКП", 100},
                            {"MAR", "Марка", "Марка", 50},
                            {"MSR", "Месторождение", "Месторождение", 90}});
    for (const int column : {0, 1}) {
        KVGrid->Column(column)->SetReadOnly(true);
        KVGrid->Column(column)->SetColor(QColor(0, 255, 255));
    }
    KVGrid->OnDblClick = [this](QObject*) { ShowingErrors(this, [this] { KVGridDblClick(); })(); };
    ShowHandOverColumns(KVGrid, {0, 1});
    StretchColumnsOnResize(KVGrid, FuelColumns);
    rightLayout->addWidget(KVGrid, 1);

    auto* fuel = new QWidget(right);
    auto* fuelLayout = new QGridLayout(fuel);
    fuelLayout->addWidget(new QLabel(QStringLiteral("Тип прибора,\r\nмарка:"), fuel), 0, 0);
    TDBMemo* meter = BoundMemo(fuel, FuelsSource, QStringLiteral("PTYPE"), false, 48);
    meter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    fuelLayout->addWidget(meter, 0, 1, 1, 3);
    fuelLayout->addWidget(new QLabel(QStringLiteral("Количество, шт:"), fuel), 1, 0);
    fuelLayout->addWidget(BoundEdit(fuel, FuelsSource, QStringLiteral("PCOL"), false, 80), 1, 1);
    auto* use = new QGroupBox(QStringLiteral("Расход"), fuel);
    auto* useLayout = new QGridLayout(use);
    useLayout->addWidget(new QLabel(QStringLiteral("Значение:"), use), 0, 0);
    TDBEdit* value = BoundEdit(use, FuelsSource, QStringLiteral("RASX"), false);
    value->setToolTip(QStringLiteral("Расход топлива"));
    useLayout->addWidget(value, 0, 1);
    useLayout->addWidget(new QLabel(QStringLiteral("ед. изм.:"), use), 0, 2);
    TDBEdit* unit = BoundEdit(use, FuelsSource, QStringLiteral("NEI"));
    unit->setToolTip(QStringLiteral("Наименование единицы измерения"));
    SetBaseColour(unit, unit->palette().color(QPalette::Button));
    useLayout->addWidget(unit, 0, 3);
    BitBtn4 = new QToolButton(use);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn4->setText(QStringLiteral("..."));
    connect(BitBtn4, &QToolButton::clicked, this, ShowingErrors(this, [this] { BitBtn4Click(); }));
    useLayout->addWidget(BitBtn4, 0, 4);
    useLayout->addWidget(new QLabel(QStringLiteral("Переводной коэффициент в условные\r\nединицы:"), use), 1, 0, 1, 3);
    useLayout->addWidget(BoundEdit(use, FuelsSource, QStringLiteral("KYE"), false), 1, 3);
    useLayout->addWidget(new QLabel(QStringLiteral(" Расход топлива, условные единицы:"), use), 2, 0, 1, 3);
    TDBEdit* conventional = BoundEdit(use, FuelsSource, QStringLiteral("RYE"));
    SetBaseColour(conventional, QColor(0, 255, 0));
    useLayout->addWidget(conventional, 2, 3);
    fuelLayout->addWidget(use, 2, 0, 1, 4);
    rightLayout->addWidget(fuel);
    halves->addWidget(right);
    halves->setStretchFactor(1, 1);
    AddContent(halves, 1);

    kvDataSet->AfterScroll = [this](TDataSet*) { StretchColumns(KVGrid, FuelColumns); };
    FuelsDataSet->Open();
}

TwT53::~TwT53()
{
    DetachDataControls(this);
    kvDataSet->AfterScroll = nullptr;
    FuelsDataSet->SetDataSource(nullptr);
    delete FuelsSource;
}

bool TwT53::consumerSaved() const
{
    return RowSaved(kvDataSet);
}

void TwT53::AddActExecute()
{
    if (ReadOnlyMode)
        return;
    const int grid = FocusedControl({DBGrid, KVGrid});
    if (grid == 0)
        kvDataSet->Append();
    else if (grid == 1 && consumerSaved())
        FuelsDataSet->Append();
}

void TwT53::DelActExecuteAsking()
{
    const int grid = FocusedControl({DBGrid, KVGrid});
    if (grid == 0)
        DeleteCurrentAsking(this, kvDataSet, QStringLiteral("NPOTR"));
    else if (grid == 1)
        DeleteCurrentAsking(this, FuelsDataSet, QStringLiteral("NOKP"));
}

void TwT53::KVGridDblClick()
{
    if (!ReadOnlyMode && KVGrid->SelectedIndex() <= 1 && consumerSaved())
        StoreClassifierCode(FuelsDataSet, QStringLiteral("KOKP"), QStringLiteral("okp_pol"), 0, FuelCodeFilter());
}

void TwT53::BitBtn4Click()
{
    if (!ReadOnlyMode && consumerSaved())
        StoreClassifierCode(FuelsDataSet, QStringLiteral("KEI"), QStringLiteral("kleik"));
}

void TwT53::PostPendingRows()
{
    PostPending(kvDataSet);
    PostPending(FuelsDataSet);
}

}   // namespace naturecard
