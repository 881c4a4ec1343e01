/*
 * Builds the whole tree of reference-book menus in the constructor and hands out a submenu by
 * method number. An item stores only an opener, a function that takes the owner window, so a book
 * is created on the click and not while the menu is built. Openers come from book<> for form
 * classes, from small lambdas for books run by a free function, and from the table helper for the
 * vehicle tables. KlMenu owns the tree, and byMethod_ merely points into it.
 */
#include "modules/methods/ui/KlSprDM.h"

#include "modules/methods/ui/AVTBooks.h"
#include "modules/methods/ui/BatteryBooks.h"
#include "modules/methods/ui/BookTasks.h"
#include "modules/methods/ui/FuelBooks.h"
#include "modules/methods/ui/GalvanicBooks.h"
#include "modules/methods/ui/KlZvForm.h"
#include "modules/methods/ui/MaintenanceBooks.h"
#include "modules/methods/ui/OilBooks.h"
#include "modules/methods/ui/PaintWasteBooks.h"
#include "modules/methods/ui/PlantBooks.h"
#include "modules/methods/ui/ValveBooks.h"
#include "modules/methods/ui/VehicleTableForms.h"
#include "modules/methods/ui/WeldingBooks.h"
#include "modules/methods/ui/WoodBooks.h"

#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QMenu>

namespace methodbook {

namespace {

using TOpener = std::function<void(QWidget* owner)>;

// Copies the arguments into the opener and builds a fresh form from them at each click, with the
// owner put first: book<TSostSludgeForm>(0, 2) ends up as TSostSludgeForm(owner, 0, 2). RunBook
// receives the form as a unique_ptr and so takes over its ownership.
template <class Book, class... Args>
TOpener book(Args... args)
{
    return [args...](QWidget* owner) { RunBook(std::make_unique<Book>(owner, args...)); };
}

// The name becomes the object name by which Item finds the action. The opener is captured by value
// because it must outlive this call and last as long as the action does.
void addItem(QMenu* menu, const char* name, const QString& caption, TOpener open)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    QObject::connect(item, &QAction::triggered, item, [open] {
        // The owner is looked up at the click, since the window in use then is not known when the
        // menu is built. It is null when no window of the application is active.
        QWidget* owner = QApplication::activeWindow();
        ShowingErrors(owner, [&open, owner] { open(owner); })();
    });
}

}   // namespace

// Adds a submenu to KlMenu, which must already exist, and enters it under the given method
// numbers. Several numbers may share one menu: {4, 8} makes both lead to the same QMenu. A number
// entered a second time would lead to the later menu.
QMenu* TKlSprDM::submenu(const char* name, const QString& caption, std::initializer_list<int> methods)
{
    QMenu* menu = KlMenu->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    for (int method : methods)
        byMethod_[method] = menu;
    return menu;
}

TKlSprDM::TKlSprDM()
{
    setObjectName(QStringLiteral("KlSprDM"));
    // Created without a parent, so the destructor has to delete it. It must come before the first
    // submenu call, which adds to it.
    KlMenu = new QMenu;
    KlMenu->setObjectName(QStringLiteral("KlMenu"));
    const QString books = QStringLiteral("Справочники");

    // The variable is reused for one submenu after another, and an item goes to the one assigned
    // last. Moving an addItem line past a submenu line therefore moves the book to another method.
    QMenu* menu = submenu("KotItem", books, {11});
    addItem(menu, "HarTopItem", QStringLiteral("Характеристики топок"), book<THarTopForm>());
    addItem(menu, "HarToplItem", QStringLiteral("Характеристика топлива"), book<THarToplForm>());
    addItem(menu, "TypeToplItem", QStringLiteral("Виды топлива"), book<TVidToplForm>());
    addItem(menu, "HarGazItem", QStringLiteral("Расчетные характеристики топлива"), book<THimHarToplForm>());

    menu = submenu("TrubPItem", books, {7});
    addItem(menu, "GorItem", QStringLiteral("Горелки"), book<TGorForm>());
    addItem(menu, "TrubPToplItem", QStringLiteral("Виды топлив"), book<TTrubPToplForm>());

    menu = submenu("RezItem", books, {6});
    addItem(menu, "FizHimItem", QStringLiteral("Физико-химические свойства"), book<TFizHimForm>());
    // One form class serves three items, told apart only by the two numbers after the owner: 0, 0
    // for crude oils, 0, 2 for oil products other than petrol and 1, 0 for petrols.
    addItem(menu, "SostSludgeItem", QStringLiteral("Состав нефтей"), book<TSostSludgeForm>(0, 0));
    addItem(menu, "SostSludgePrItem", QStringLiteral("Состав нефтепродуктов (кроме бензинов)"),
            book<TSostSludgeForm>(0, 2));
    addItem(menu, "SostBenzItem", QStringLiteral("Состав бензинов"), book<TSostSludgeForm>(1, 0));
    addItem(menu, "TehRez5Item", QStringLiteral("Значения молекулярной массы паров нефтей и бензинов"),
            book<TSprTehRez3Form>());
    addItem(menu, "SprTehRez7Item", QStringLiteral("Значения опытных коэффициентов Kt"), book<TSprTehRez7Form>());
    addItem(menu, "SprTehRez9Item", QStringLiteral("Значения коэффициентов Kв"), book<TSprTehRez9Form>());

    menu = submenu("RezAzsItem", books, {3});
    // Opens the same form as KoncNPRItem in the menu of method 14. The object names have to
    // differ, because Item searches the whole tree.
    addItem(menu, "KoncNPRIntem", QStringLiteral("Концентрации ЗВ в парах нефтепродуктов"), book<TKoncNPRForm>());
    addItem(menu, "KoncNPRvbrItem", QStringLiteral("Концентрация паров нефтепродуктов в выбросах"),
            book<TKoncNPRVbrForm>());

    menu = submenu("RezNBItem", books, {14});
    addItem(menu, "KoncNPRItem", QStringLiteral("Концентрации ЗВ в парах нефтепродуктов"), book<TKoncNPRForm>());
    addItem(menu, "KoncUdVbrItem", QStringLiteral("Концентрации, удельные выбросы, коэффициенты"),
            book<TKoncUdVbrForm>());
    addItem(menu, "SprRezNB13Item", QStringLiteral("Кол-во выделяющихся паров бензинов"), book<TSprTehRez13Form>());

    menu = submenu("SeparSprItem", books, {4, 8});
    addItem(menu, "SeparItem1", QStringLiteral("Физико-химические константы газов и жидкостей"), book<TSeparSprForm>());

    menu = submenu("NasosItem", books, {5});
    addItem(menu, "NasosItem1", QStringLiteral("Типы соединений"), book<TSprTipSNasosForm>());

    menu = submenu("SprZraItem", books, {9});
    addItem(menu, "SprTipSZraItem", QStringLiteral("Типы соединений"), book<TSprTipSZraForm>());

    menu = submenu("SprDizItem", books, {10});
    addItem(menu, "SprGroupDizItem", QStringLiteral("Группы мощностей"), book<TSprGroupDizForm>());
    addItem(menu, "ProdrefTehnDizItem", QStringLiteral("Природоохранные технологии"), book<TProdrefTehnDizForm>());

    menu = submenu("SprKuznItem", books, {19});
    // The same book as HarTopItem of method 11, under an object name of its own.
    addItem(menu, "HarTopItem2", QStringLiteral("Характеристики топок"), book<THarTopForm>());
    addItem(menu, "HarToplHuznItem", QStringLiteral("Характеристика топлив"), book<THarToplKuznForm>());

    menu = submenu("SprLKItem", books, {16});
    addItem(menu, "SprLK1Item", QStringLiteral("Состав лакокрасочных материалов"), book<TSprLK1Form>());
    addItem(menu, "SprLK2Item", QStringLiteral("Выделение ЗВ при окраске"), book<TSprLK2Form>());

    menu = submenu("SprTBOItem", books, {17});
    addItem(menu, "TBOItem", QStringLiteral("Элементный состав бытовых отходов"), book<TSprTBOForm>());
    addItem(menu, "TBOToplItem", QStringLiteral("Элементный состав дополнительного топлива"), book<TSprTBOToplForm>());

    menu = submenu("AbzSprItem", books, {31});
    addItem(menu, "AbzNormItem", QStringLiteral("Нормативы естественной убыли"), book<TAbzNormUbForm>());
    addItem(menu, "AbzObItem", QStringLiteral("Асфальтосмесительные установки"), book<TAbzObSprForm>());
    addItem(menu, "HarToplAbzItem", QStringLiteral("Характеристика топлива"), book<THarToplAbzForm>());
    addItem(menu, "AbzVlItem", QStringLiteral("Влажность материала"), book<TAbzVlSprForm>());
    addItem(menu, "AbzMUItem", QStringLiteral("Местные условия"), book<TAbzMUSprForm>());
    addItem(menu, "AbzDrobItem", QStringLiteral("Камнедробильно-сортировочные установки"), book<TAbzDrobSprForm>());

    menu = submenu("TrEmkItem", books, {32});
    addItem(menu, "TrEmkItem1", QStringLiteral("Концентрации ЗВ в парах нефтепродуктов"), book<TTrEmkKoncNPRForm>());

    menu = submenu("FiltrSprItem", books, {33});
    addItem(menu, "FiltrK1Item", QStringLiteral("Значение коэффициента K1"), book<TFiltrK1SprForm>());
    addItem(menu, "FiltrKoncItem", QStringLiteral("Концентрации веществ"), book<TFiltrKoncSprForm>());

    menu = submenu("WaterObSprItem", books, {34});
    // Methods 33 and 34 share the K1 book, while their concentration books are separate forms.
    addItem(menu, "WaterObK1Item", QStringLiteral("Значение коэффициента K1"), book<TFiltrK1SprForm>());
    addItem(menu, "WaterObKoncItem", QStringLiteral("Концентрации веществ"), book<TWaterObKoncSprForm>());

    menu = submenu("SmokeItem", books, {35});
    addItem(menu, "SmokeUst", QStringLiteral("Удельные выбросы вредных веществ"), book<TSmokeUstSprForm>());
    addItem(menu, "SmokeEkvItem", QStringLiteral("Средние величины калорийных эквивалентов"), book<TSmokeEkvSprForm>());

    menu = submenu("VakuumItem", books, {36});
    addItem(menu, "VakuumItem1", QStringLiteral("Вакуумсоздающие системы"), book<TVakuumGrpSprForm>());

    menu = submenu("SvarItem", books, {12});
    // From here on many books are run by free functions that take no window, so the opener ignores
    // its owner.
    addItem(menu, "SvarUdVItem", QStringLiteral("Удельные выбросы"), [](QWidget*) { ShowWeldingEmissionFactors(); });

    menu = submenu("MexanItem", books, {13});
    addItem(menu, "MexanItem1", QStringLiteral("Удельные выбросы"), [](QWidget*) { ShowMachiningEmissionFactors(); });

    menu = submenu("DerObrItem", books, {15});
    addItem(menu, "OborandVubrItem", QStringLiteral("Оборудование и удельные выбросы"),
            [](QWidget*) { ShowWoodEquipmentEmissions(); });
    addItem(menu, "OtKleevMatItem", QStringLiteral("Отечественные клеевые материалы"), [](QWidget*) { ShowDomesticResins(); });
    addItem(menu, "SmolZarubItem", QStringLiteral("Смолы зарубежных марок"), [](QWidget*) { ShowForeignResins(); });
    addItem(menu, "Der5Item", QStringLiteral("Водные дисперсии"), [](QWidget*) { ShowWaterDispersions(); });
    addItem(menu, "Der6Item", QStringLiteral("Удельные выделения от смол, содержащих аммиак "),
            [](QWidget*) { ShowResinFormaldehydeAmmonia(); });
    addItem(menu, "PuleUlOborItem", QStringLiteral("Пылеулавливающее оборудование"),
            [](QWidget*) { SelectWoodDustCollector(1); });
    addItem(menu, "Der7Item", QStringLiteral("Виды отходов"), [](QWidget*) { ShowWoodDustKinds(); });

    menu = submenu("SprGalvItem", books, {18});
    addItem(menu, "SprGalvItem11", QStringLiteral("Удельные значения выделений ЗВ"),
            [](QWidget*) { ShowGalvanicEmissionFactors(); });
    addItem(menu, "SprGalvItem12", QStringLiteral("Значения коэффициента К6"), [](QWidget*) { ShowGalvanicK6Table(); });
    addItem(menu, "SprGalvItem13", QStringLiteral("Значения коэффициента К7"), [](QWidget*) { ShowGalvanicK7Table(); });

    menu = submenu("AvtoSprItem", books, {21});
    addItem(menu, "AvtoSprItem1", QStringLiteral("Удельные выбросы"), [](QWidget*) { ShowCarParkEmissionFactors(); });
    addItem(menu, "AvtoSprItem2", QStringLiteral("Населенные пункты и среднемесячные температуры "),
            [](QWidget*) { ShowSettlementTemperatures(); });

    menu = submenu("BattarSprItem", books, {22});
    addItem(menu, "BattarSprItem1", QStringLiteral("Удельные показатели выделения ЗВ при аккумуляторных работах"),
            [](QWidget*) { ShowBatteryEmissionFactors(); });

    menu = submenu("SprMednItem", books, {23});
    addItem(menu, "MednSprItem", QStringLiteral("Применяемые вещества и материалы"), book<TMednSprForm>());

    menu = submenu("SprIspDizItem", books, {26});
    addItem(menu, "ModelDizSprItem", QStringLiteral("Модели двигателей"), book<TIspDizSprForm>());

    // The vehicle tables: the maintenance zone offers the road-machine start, warm-up and movement
    // tables and the vehicles' warm-up and run tables; the road machines add their idling table and
    // the climate zones; the exhaust checks offer the vehicles' warm-up and idling tables.
    const auto table = [](const char* item) {
        // The table is looked up while the menu is built, and the pointer is kept until the click.
        // The item name must therefore be one that FindVehicleTable knows, and the table must live
        // as long as the menu.
        const TVehicleTable* found = FindVehicleTable(QLatin1String(item));
        return [found](QWidget* owner) { RunBook(std::make_unique<TToTrSprForm>(owner, *found)); };
    };
    // The object name and the table key are separate arguments, so one table can stand in several
    // menus under different names. The caption comes from the table itself.
    const auto addTable = [&table](QMenu* into, const char* name, const char* item) {
        addItem(into, name, QString::fromUtf8(FindVehicleTable(QLatin1String(item))->Caption), table(item));
    };
    menu = submenu("ToTrSprItem", books, {28});
    // Offers the tables whose TableNum is not 4. Here the table key also serves as the object
    // name, which is why the menus below need other names when they show one of these tables
    // again.
    for (const TVehicleTable& vehicles : VehicleTables())
        if (vehicles.TableNum != 4)
            addTable(menu, vehicles.Item, vehicles.Item);

    menu = submenu("DorMSprItem", books, {29});
    addTable(menu, "DorMItem1", "ToTrSpr1Item");
    addTable(menu, "DorMItem2", "ToTrSpr2Item");
    addTable(menu, "DorMItem3", "ToTrSpr3Item");
    // This table has its own key but gets its caption here instead of from the table, so it goes
    // through addItem.
    addItem(menu, "DorMItem4", QStringLiteral("Удельные выбросы ЗВ ДМ на холостом ходу"), table("DorMItem4"));
    addItem(menu, "N1", QStringLiteral("Населенные пункты и среднемесячные температуры"),
            [](QWidget*) { ShowSettlementTemperatures(); });

    // warm-up (odd items) and idling (even items) of each vehicle group
    const char* const warmUp[] = {"ToTrSpr21Item", "ToTrSpr24Item", "ToTrSpr27Item", "ToTrSpr210Item", "ToTrSpr213Item",
                                  "ToTrSpr216Item"};
    menu = submenu("ToksSprItem", books, {30});
    // Adds two items for each of the six groups. Group 0 gives ToksItem1, showing table
    // ToTrSpr21Item, and ToksItem2, showing the table of that same name; group 5 gives ToksItem11
    // with ToTrSpr216Item and ToksItem12. The order of warmUp thus decides which table goes with
    // which number.
    for (int group = 0; group < 6; ++group) {
        addTable(menu, qPrintable(QStringLiteral("ToksItem%1").arg(2 * group + 1)), warmUp[group]);
        // Held in a variable because its characters are passed twice, as object name and as table
        // key, and must stay valid through the call.
        const QByteArray idling = QStringLiteral("ToksItem%1").arg(2 * group + 2).toLatin1();
        addTable(menu, idling.constData(), idling.constData());
    }

    // Added directly instead of through submenu, because it belongs to no method number:
    // GetReferenceMenu cannot return it, GetClassifierMenu does.
    KlsItem = KlMenu->addMenu(QStringLiteral("Классификаторы"));
    KlsItem->setObjectName(QStringLiteral("KlsItem"));
    addItem(KlsItem, "ZVItem", QStringLiteral("Загрязняющие вещества"), book<TKlZvForm>());
}

TKlSprDM::~TKlSprDM()
{
    // Takes the submenus and their actions with it, since Qt makes them children of their menu.
    // Menus handed out earlier must not be used after this.
    delete KlMenu;
}

QMenu* TKlSprDM::GetReferenceMenu(int methodNumber)
{
    // Uses find because operator[] would add an empty entry for an unknown number.
    const auto found = byMethod_.find(methodNumber);
    return found == byMethod_.end() ? nullptr : found->second;
}

QAction* TKlSprDM::Item(const QString& name) const
{
    // findChild searches recursively, so items inside the submenus are found by name from the top
    // menu.
    return KlMenu->findChild<QAction*>(name);
}

void InstallReferenceBooks()
{
    // Only registers the maker; no menu is built until the maker is called.
    SetReferenceMenusMaker([] { return std::make_unique<TKlSprDM>(); });
}

}   // namespace methodbook
