#include "modules/methods/ui/GalvanicBooks.h"

#include "modules/methods/core/BookData.h"
#include "modules/methods/ui/OlderGrid.h"

#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/DBMemo.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace methodbook {

namespace {

QVariant field(TDataSet* dataSet, const char* name)
{
    return dataSet->FieldByName(QLatin1String(name))->AsVariant();
}

void dashZero(TDataSet* dataSet, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        dataSet->FieldByName(QLatin1String(name))->OnGetText = [](TField* value, QString& text, bool) {
            text = value->AsFloat() == 0 ? QStringLiteral("-") : value->AsString();
        };
}

TDBMemo* newMemo(QWidget* parent, TDataSource* source, const QString& hint)
{
    auto* memo = new TDBMemo(parent);
    memo->setObjectName(QStringLiteral("MaterialMemo"));
    memo->setToolTip(hint);
    memo->SetDataSource(source);
    memo->SetDataField(QStringLiteral("NAME"));
    return memo;
}

// The coefficient books take no rows: their "Ввод " has neither a key nor a hint, and "Выход" says so.
void takeCoefficientBookActions(TOlderBookForm* book)
{
    book->AddAct2->setText(QStringLiteral("Ввод "));
    book->AddAct2->setShortcut(QKeySequence());
    book->AddAct2->setToolTip(QString());
    book->ReturnAct->setToolTip(QStringLiteral("Выход "));
}

}   // namespace

// ---- specific emissions ----

TGALV_SPRF::TGALV_SPRF(QWidget* owner)
    : TOlderBookForm(owner,
                     QStringLiteral("Удельные значения выделений ЗВ при производстве металлопокрытий гальваническим способом"),
                     110)
{
    setObjectName(QStringLiteral("GALV_SPRF"));
    Action1->setText(QStringLiteral("Источники "));
    AddAct2->setToolTip(QString());
    Types = NewDataSet(QStringLiteral("select ID, NAME from METGAL_TEX order by ID"));
    Operations = NewDataSet(QStringLiteral("select * from METGAL_TO where IDTP=:IDTP order by ID"), QStringLiteral("METGAL_TO"));
    Materials = NewDataSet(QStringLiteral("select * from METGAL_MAT where IDTP=:IDTP and IDTO=:IDTO order by ID"),
                           QStringLiteral("METGAL_MAT"));
    Emissions = NewDataSet(
        QStringLiteral("select * from METGAL_ZV where IDTP=:IDTP and IDTO=:IDTO and IDMA=:IDMA order by KDZV"),
        QStringLiteral("METGAL_ZV"));
    Operations->PostAfterEdit = Materials->PostAfterEdit = Emissions->PostAfterEdit = true;
    NumberRows(Operations, QStringLiteral("METGAL_TO"), QStringLiteral("ID"), {QStringLiteral("IDTP")},
               [this](TDataSet* row) { SetIfNull(row, "IDTP", type_); });
    NumberRows(Materials, QStringLiteral("METGAL_MAT"), QStringLiteral("ID"), {QStringLiteral("IDTP"), QStringLiteral("IDTO")},
               [this](TDataSet* row) {
                   SetIfNull(row, "IDTP", field(Operations, "IDTP"));
                   SetIfNull(row, "IDTO", field(Operations, "ID"));
               });
    Emissions->BeforePost = [this](TDataSet* row) {
        SetIfNull(row, "IDTP", field(Materials, "IDTP"));
        SetIfNull(row, "IDTO", field(Materials, "IDTO"));
        SetIfNull(row, "IDMA", field(Materials, "ID"));
    };
    MapDuplicateKey(Emissions);
    Emissions->AfterOpen = [](TDataSet* dataSet) { dashZero(dataSet, {"KOL1", "KOL2"}); };
    Operations->AfterScroll = [this](TDataSet*) {
        OpenWith(Materials, {{QStringLiteral("IDTP"), type_}, {QStringLiteral("IDTO"), field(Operations, "ID")}});
    };
    Materials->AfterScroll = [this](TDataSet*) {
        OpenWith(Emissions, {{QStringLiteral("IDTP"), type_},
                             {QStringLiteral("IDTO"), field(Materials, "IDTO")},
                             {QStringLiteral("IDMA"), field(Materials, "ID")}});
    };

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Тип технологической операции "), this));
    TypeCombo = new QComboBox(this);
    TypeCombo->setObjectName(QStringLiteral("TypeCombo"));
    TypeCombo->setToolTip(QStringLiteral("Тип технологической операции "));
    top->addWidget(TypeCombo, 1);
    Content->addLayout(top);
    auto* body = new QSplitter(Qt::Vertical, this);
    DataSource = NewSource(Operations);
    OperationGrid = NewGrid(body, "OperationGrid", DataSource,
                            {{QStringLiteral("NAME"), QStringLiteral("Технологическая операция ")}});
    OperationGrid->Column(0)->FullName = QStringLiteral("Технологическая операция");
    auto* materials = new QSplitter(Qt::Horizontal, body);
    TDataSource* materialSource = NewSource(Materials);
    MaterialGrid = NewGrid(materials, "MaterialGrid", materialSource,
                           {{QStringLiteral("NAME"), QStringLiteral("Наименование материала")},
                            {QStringLiteral("TEM"), QStringLiteral("Темпер. ")}});
    MaterialGrid->Column(1)->FullName = QStringLiteral("Температура раствора, °С");
    MaterialMemo = newMemo(materials, materialSource, QStringLiteral("Наименование материала (количество, г/л) "));
    EmissionGrid = NewGrid(nullptr, "EmissionGrid", NewSource(Emissions),
                           {{QStringLiteral("KDZV"), QStringLiteral("Код ")},
                            {QStringLiteral("NAMEZV"), QStringLiteral("Наимнование ЗВ ")},
                            {QStringLiteral("KOL1"), QStringLiteral("Аэрозоль ")},
                            {QStringLiteral("KOL2"), QStringLiteral("Газовая фаза")}});
    EmissionGrid->setToolTip(QStringLiteral("Код ЗВ"));
    EmissionGrid->Column(0)->FullName = QStringLiteral("Код загрязняющего вещества ");
    EmissionGrid->Column(1)->FullName = QStringLiteral("Наимнование загрязняющего вещества  ");
    body->addWidget(CaptionedPanel(body, QStringLiteral("Удельные выделения ЗВ, мг/(с*м2)"), EmissionGrid));
    Content->addWidget(body, 1);
    OnAdd = [this] { AppendToFocusedGrid(); };
    AddNeedsFocusedGrid = true;

    OpenWith(Types, {});
    for (; !Types->Eof(); Types->Next())
        TypeCombo->addItem(Types->FieldByName(QStringLiteral("NAME"))->AsString(),
                           Types->FieldByName(QStringLiteral("ID"))->AsInteger());
    connect(TypeCombo, &QComboBox::activated, this, [this](int index) { SelectType(TypeCombo->itemData(index).toInt()); });
    if (TypeCombo->count() > 0) {
        TypeCombo->setCurrentIndex(0);
        SelectType(TypeCombo->itemData(0).toInt());
    }
    resize(900, 640);
}

void TGALV_SPRF::SelectType(int type)
{
    type_ = type;
    OpenWith(Operations, {{QStringLiteral("IDTP"), type}});
}

// ---- K7 and K6 ----

TGALV_SPR3F::TGALV_SPR3F(QWidget* owner)
    : TOlderBookForm(owner,
                     QStringLiteral("Коэффициент K7,зависящий от скорости воздушного потока и температуры воздуха в помещении"),
                     112)
{
    setObjectName(QStringLiteral("GALV_SPR3F"));
    takeCoefficientBookActions(this);
    Values = NewDataSet(QStringLiteral("select * from METGAL_SK3 order by ID"));
    DataSource = NewSource(Values);
    std::vector<std::pair<QString, QString>> columns{{QStringLiteral("SK1"), QStringLiteral("Скорость воздушного потока, м/c")}};
    const std::pair<const char*, int> temperatures[] = {{"KF1", 10}, {"KF3", 15}, {"KF4", 20}, {"KF5", 25}, {"KF6", 30}, {"KF7", 35}};
    for (const auto& [name, degrees] : temperatures)
        columns.emplace_back(QLatin1String(name), QStringLiteral("%1°").arg(degrees));
    Grid = NewGrid(nullptr, "Grid", DataSource, columns);
    for (int i = 0; i < 6; ++i)
        Grid->Column(i + 1)->FullName =
            QStringLiteral("Значение коэффициента К7 при температуре в помещении %1 °С").arg(temperatures[i].second);
    Content->addWidget(
        ColumnHeaderPanels(this, Grid, {{QStringLiteral("Значение коэффициента К7 в зависимости от температуры"), 6}}, 1), 1);
    OpenWith(Values, {});
}

TGALV_SPR4F::TGALV_SPR4F(QWidget* owner)
    : TOlderBookForm(owner, QStringLiteral("Коэффициент K6, зависящий от площади испарения"), 114)
{
    setObjectName(QStringLiteral("GALV_SPR4F"));
    takeCoefficientBookActions(this);
    Values = NewDataSet(QStringLiteral("select * from METGAL_PL order by ID"));
    DataSource = NewSource(Values);
    Grid = NewGrid(this, "Grid", DataSource,
                   {{QStringLiteral("PL"), QStringLiteral("Площадь зеркала ванны, м2")},
                    {QStringLiteral("KF6"), QStringLiteral("Значение коэффициента К6  ")}});
    Grid->Column(1)->FullName = QStringLiteral("Значение коэффициента К6");
    Content->addWidget(Grid, 1);
    OpenWith(Values, {});
}

// ---- the solution picker ----

TGALV_SPR2F::TGALV_SPR2F(QWidget* owner, TDataSource* solutions) : QDialog(owner), solutions_(solutions)
{
    setObjectName(QStringLiteral("GALV_SPR2F"));
    setWindowTitle(QStringLiteral("Материалы по данной технологической операции"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ChooseAct = bar->addAction(QStringLiteral("Выбор"), this, [this] { accept(); });
    ChooseAct->setObjectName(QStringLiteral("ChooseAct"));
    ChooseAct->setToolTip(QStringLiteral("Выбор материала"));
    ExitAct = bar->addAction(QStringLiteral("Выход"), this, [this] { reject(); });
    ExitAct->setObjectName(QStringLiteral("ExitAct"));
    ExitAct->setToolTip(QStringLiteral("Выход "));
    layout->addWidget(bar);
    auto* body = new QSplitter(Qt::Vertical, this);
    Grid = NewOlderGrid(body, "Grid", solutions,
                        {{QStringLiteral("NAME"), QStringLiteral("Наименование материала")},
                         {QStringLiteral("TEM"), QStringLiteral("Температура,°С")}});
    Grid->Column(1)->FullName = QStringLiteral("Температура раствора, °С");
    Grid->ReadOnly = true;
    Memo = newMemo(body, solutions, QStringLiteral("Наименование материала"));
    Memo->setReadOnly(true);
    layout->addWidget(body, 1);
    auto* status = new QStatusBar(this);
    status->showMessage(QStringLiteral("Материалов: %1").arg(solutions->DataSet()->RecordCount()));
    layout->addWidget(status);
    resize(700, 420);
}

int TGALV_SPR2F::ChosenMaterialId() const
{
    TDataSet* rows = solutions_->DataSet();
    return rows->Active() && !rows->IsEmpty() ? rows->FieldByName(QStringLiteral("ID"))->AsInteger() : 0;
}

void ShowGalvanicEmissionFactors()
{
    TGALV_SPRF book(nullptr);
    book.exec();
}

void ShowGalvanicK7Table()
{
    TGALV_SPR3F book(nullptr);
    book.exec();
}

void ShowGalvanicK6Table()
{
    TGALV_SPR4F book(nullptr);
    book.exec();
}

int ChooseGalvanicSolution(TDataSource* solutions)
{
    TGALV_SPR2F picker(nullptr, solutions);
    return picker.exec() == QDialog::Accepted ? picker.ChosenMaterialId() : 0;
}

}   // namespace methodbook
