/*
 * Two reference-book windows assembled in their constructors on TSprKlForm, which supplies
 * DataSource, Content and the dataset and grid helpers. The first is a read-only master and detail
 * pair: the combo index is the KIND parameter of both queries, and the current material's ID is
 * the second parameter of the emissions query. KIndBoxClick reloads both levels, while the
 * AfterScroll hook reloads the emissions as the material cursor moves. The second is a single grid
 * over ISPDIZMODEL whose hooks number new rows and offer a picker for the fuel type.
 */
#include "modules/methods/ui/MaintenanceBooks.h"

#include "modules/methods/core/BookData.h"
#include "modules/methods/core/MDM.h"

#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBGridColumns.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace methodbook {

namespace {

// Zero-based position of NTIPTOP in the column list given to NewGrid below. Reordering those
// columns means changing this number too.
constexpr int FuelTypeColumn = 1;

// Indexed by the KIndBox index, so the order has to follow the combo's items.
const char* const EmissionTitles[] = {"Удельное количество, г/кг", "Удельное количество, г/c",
                                      "Удельное количество, г/c*м2"};

}   // namespace

TMednSprForm::TMednSprForm(QWidget* owner) : TSprKlForm(owner)
{
    setObjectName(QStringLiteral("MednSprForm"));
    setWindowTitle(QStringLiteral("Применяемые вещества и материалы при медницких работах"));
    Materials = NewDataSet(QStringLiteral("select * from MEDNSPR where KIND=:KIND order by ID"));
    Emissions = NewDataSet(QStringLiteral("select * from MEDNSPRZV where KIND=:KIND and ID=:ID order by KDZV"));
    // The hook reads KIndBox, which is created only further down. Materials must therefore not be
    // opened before the combo exists; the first open is the KIndBoxClick call that ends the
    // constructor.
    Materials->AfterScroll = [this](TDataSet*) {
        OpenWithParams(Emissions, {{QStringLiteral("KIND"), KIndBox->currentIndex()},
                                   {QStringLiteral("ID"), Materials->FieldByName(QStringLiteral("ID"))->AsVariant()}});
    };
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Вид работ"), this));
    KIndBox = new QComboBox(this);
    KIndBox->setObjectName(QStringLiteral("KIndBox"));
    KIndBox->addItems({QStringLiteral("Пайка паяльником с косвенным нагревом"), QStringLiteral("Пайка электропаяльником"),
                       QStringLiteral("Лужение с погружением в припой")});
    top->addWidget(KIndBox, 1);
    Content->addLayout(top);
    auto* body = new QSplitter(Qt::Vertical, this);
    DataSource->SetDataSet(Materials);
    MaterialGrid = NewGrid(body, "MaterialGrid", DataSource, {{QStringLiteral("NAME"), QStringLiteral("Вещества и материалы")}});
    EmissionGrid = NewGrid(body, "EmissionGrid", NewSource(Emissions),
                           {{QStringLiteral("KDZV"), QStringLiteral("Код ЗВ")},
                            {QStringLiteral("NZV"), QStringLiteral("Наименование ЗВ")},
                            {QStringLiteral("UDVBR"), QString::fromUtf8(EmissionTitles[0]),
                             QStringLiteral("Удельные выделения загрязняющих веществ")}});
    MaterialGrid->ReadOnly = EmissionGrid->ReadOnly = true;
    Content->addWidget(body, 1);
    // QComboBox emits activated only for a choice by the user, so the setCurrentIndex inside
    // KIndBoxClick does not call the handler again.
    connect(KIndBox, &QComboBox::activated, this, [this](int kind) { KIndBoxClick(kind); });
    KIndBoxClick(0);
}

void TMednSprForm::KIndBoxClick(int kind)
{
    // Comes before the queries are opened, because the AfterScroll hook takes KIND from the combo
    // and not from the argument.
    KIndBox->setCurrentIndex(kind);
    // Column 2 is UDVBR, whose unit depends on the kind: kind 1 gives the title in г/c. The bound
    // keeps the index within the three titles.
    EmissionGrid->Column(2)->SetTitle(QString::fromUtf8(EmissionTitles[qBound(0, kind, 2)]));
    OpenWithParams(Materials, {{QStringLiteral("KIND"), kind}});
    Materials->First();
    // Loads the first material's emissions explicitly, so the lower grid does not depend on a
    // scroll event having fired.
    OpenWithParams(Emissions, {{QStringLiteral("KIND"), kind},
                               {QStringLiteral("ID"), Materials->FieldByName(QStringLiteral("ID"))->AsVariant()}});
}

TIspDizSprForm::TIspDizSprForm(QWidget* owner) : TSprKlForm(owner)
{
    setObjectName(QStringLiteral("IspDizSprForm"));
    setWindowTitle(QStringLiteral("Объем дизельных двигателей, средней мошности и времени обкатки "));
    Models = NewDataSet(QStringLiteral("select * from ISPDIZMODEL order by ID"), QStringLiteral("ISPDIZMODEL"));
    Models->ForcedRefresh = true;
    Models->BeforePost = [](TDataSet* row) {
        // Only a row without an ID is numbered, so editing an existing model keeps its key. With a
        // highest ID of 7 the new row gets 8; in an empty table toInt gives 0 and the first row
        // gets 1.
        if (row->FieldByName(QStringLiteral("ID"))->IsNull())
            row->FieldByName(QStringLiteral("ID"))->SetAsInteger(
                DM->GetSQL(QStringLiteral("select max(id) from ispdizmodel")).toInt() + 1);
    };
    DataSource->SetDataSet(Models);
    KVGrid = NewGrid(this, "KVGrid", DataSource,
                     {{QStringLiteral("NAME"), QStringLiteral("Модель двигателя")},
                      {QStringLiteral("NTIPTOP"), QStringLiteral("Вид топлива")},
                      {QStringLiteral("OB"), QStringLiteral("Рабочий объем, л")},
                      {QStringLiteral("POWER"), QStringLiteral("Ср. мощность, л.с."), QStringLiteral("Средняя мощность обкатки, л.с.")},
                      {QStringLiteral("VR0"), QStringLiteral("Время обк. хол., мин."),
                       QStringLiteral("Время обкатки на холостом ходу, мин")},
                      {QStringLiteral("VR1"), QStringLiteral("Время обк. нагр., мин."),
                       QStringLiteral("Время обкатки под нагрузкой, мин")}});
    KVGrid->OnSelectedList = [this](QObject*, TLookupList*& list) {
        list = PickerList(DataSource, QStringLiteral("TIPTOPL,VAL"), QStringLiteral("NAME"),
                          QStringLiteral("select VAL,NAME from spr01 where id=27 and val in (0,1) order by val"),
                          QStringLiteral("Вид топлива"));
    };
    PickOnEnter(KVGrid, [this] { return KVGrid->SelectedIndex() == FuelTypeColumn; });
    Content->addWidget(KVGrid, 1);
    OnAdd = [this] { Models->Append(); };
    OnChoose = [this] { KVGrid->ShowLookupList(); };
    // The picker hook above does not look at the selected column, so this test and the one given
    // to PickOnEnter are what tie choosing to the fuel type column.
    VubEnabled = [this] { return Models->CanEdit && KVGrid->SelectedIndex() == FuelTypeColumn; };
    OpenWithParams(Models, {});
}

}   // namespace methodbook
