// The calculation windows' prints as their "Печать" prints them, for each calculation of the demo
// enterprise's accident register of the last two years, checked as a reader sees the PDF: every item
// of the menu under "Печать", or "Печать" itself where it has none; the calculators they open
// beside a field; and the windows the register holds no demo calculation of (air emissions,
// underwater releases, the risk field, the room explosion's other classes, the fire-hazard
// categories), computed in them on the demo enterprise's objects and printed.
// Picture: VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_print_tests

#include "CalculationWindowEntries.h"
#include "DemoFixture.h"
#include "PickerAnswers.h"


#include "modules/hazard/core/airemission/LeakSpillMethod.h"
#include "modules/hazard/core/categories/CategoryTexts.h"
#include "modules/hazard/core/airemission/VapourEmissionMethods.h"
#include "modules/hazard/ui/airemission/AirEmissionWnd.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/categories/ExcessPressureWnd.h"
#include "modules/hazard/ui/calculators/LocalCalc24Wnd.h"
#include "modules/hazard/ui/calculators/MassCalculatorEntries.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/categories/CategoryEntries.h"
#include "modules/hazard/ui/categories/FireHazardBildingWnd.h"
#include "modules/hazard/ui/categories/FireHazardDetWnd.h"
#include "modules/hazard/ui/releases/UnderWaterWnds.h"
#include "modules/hazard/ui/riskfield/RiskFieldsWnd.h"
#include "modules/hazard/ui/fire/FireCalculatorEntries.h"

#include "shared/data/kvMemoryData.h"
#include "shared/report/testing/ReadablePrint.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <iostream>
#include <map>
#include <set>

using namespace heldra;

namespace {

// Templates whose table the demo leaves empty: they print their headings alone.
const std::map<QString, const char*> EmptyOnTheDemo = {
    {QStringLiteral("isolines"), "the demo's pressure-wave calculation has no given pressures"},
    {QStringLiteral("FireHazardDet"), "the demo's compressor room holds methane alone: it has no fire load Q"},
};

class HazardPrints : public HazardDemoFixture
{
public:
    static void SetUpTestSuite()
    {
        HazardDemoFixture::SetUpTestSuite();
        RegisterCalculationWindowEntries();
    }

public:
    void SetUp() override
    {
        savedProgramPath = ProgramPath;
        ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    }
    void TearDown() override
    {
        ForgetModalWatches();
        ProgramPath = savedProgramPath;
    }

    // What the window's "Печать" offers: the items of its menu, else the button itself.
    static QList<std::function<void()>> PrintItems(QWidget* window)
    {
        QList<std::function<void()>> items;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->text() != QStringLiteral("Печать"))
                continue;
            QMenu* menu = nullptr;
            if (auto* tool = qobject_cast<QToolButton*>(button))   // the menu is the button's or its action's
                menu = tool->menu() ? tool->menu() : tool->defaultAction() ? tool->defaultAction()->menu<QMenu*>() : nullptr;
            if (menu) {
                emit menu->aboutToShow();   // as the menu opens, its items turn on or off
                for (QAction* action : menu->actions())
                    if (!action->isSeparator() && !action->menu() && action->isEnabled())
                        items << [action] { action->trigger(); };
            } else {
                items << [button] { button->click(); };
            }
        }
        return items;
    }

    QTemporaryDir folder;
    QString savedProgramPath;
};

// Closes the dialogs a print asks in besides the report window (what to print, where to save),
// keeping their captions: such an item prints nothing the test can read.
class TAskedDialogs : public QObject
{
public:
    explicit TAskedDialogs(QWidget* owner)
    {
        connect(&poll_, &QTimer::timeout, this, [this, owner] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == owner || modal->property("PrintOutputFile").isValid())
                return;
            const auto* box = qobject_cast<QMessageBox*>(modal);
            Captions << QStringLiteral("%1 «%2»").arg(QLatin1String(modal->metaObject()->className()),
                                                       box ? box->text() : modal->windowTitle());
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        poll_.start(50);
    }
    QStringList Captions;

private:
    QTimer poll_;
};

// Prints each item of the window's "Печать" and checks it; the templates printed join Printed. Without
// Values, or where the template's table holds no values on the demo, the columns' values are not
// checked. When an item cannot print (it asks for something first), it is told and passed over.
int CheckPrints(QWidget* window, const QString& pdf, std::set<QString>& printed, bool values, const QString& picture = {})
{
    const QList<std::function<void()>> prints = HazardPrints::PrintItems(window);
    for (int i = 0; i < prints.size(); ++i) {
        SCOPED_TRACE(i);
        QString file;
        TAskedDialogs asked(window);
        const QStringList faults = ShownPrintFaults(pdf, prints[i], file, i == 0 ? picture : QString());
        if (!asked.Captions.isEmpty()) {
            std::cout << qPrintable(window->windowTitle()) << ", item " << i << " asks "
                      << qPrintable(asked.Captions.join(QStringLiteral(", "))) << '\n';
            continue;
        }
        const QString name = QFileInfo(file).completeBaseName();
        EXPECT_TRUE(Readable(!values || EmptyOnTheDemo.count(name)
                                 ? faults.filter(QRegularExpression(QStringLiteral("^(?!.*nothing is printed under the heading)")))
                                 : faults))
            << qPrintable(file);
        EXPECT_FALSE(file.isEmpty()) << "no report shown";
        if (!file.isEmpty())
            printed.insert(name);
    }
    return static_cast<int>(prints.size());
}

void TellPrinted(const std::set<QString>& printed)
{
    QStringList names(printed.begin(), printed.end());
    std::cout << "printed " << names.size() << " templates: " << qPrintable(names.join(QLatin1Char(' '))) << '\n';
}

TEST_F(HazardPrints, EveryPrintOfTheDemoCalculationsIsReadable)
{
    TMainWnd window(0, QString(), QString());
    window.PeriodStart = QDate(QDate::currentDate().year() - 1, 1, 1);
    window.PeriodEnd = QDate(QDate::currentDate().year(), 12, 31);
    window.UpdateData(QStringLiteral("FDATE"));
    // The demo's calculations of the hazard module's own methods; the picture is the fireball's.
    const char* const accidents[] = {"900001", "900003", "900004", "900005", "900006", "900007", "900009", "900010",
                                     "900008", "900031", "900032", "900033", "900034", "900035", "900036", "900037",
                                     "900038", "900051", "900052", "900053", "900054"};
    std::set<QString> printed;
    for (const char* id : accidents) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(window.LocateId(QLatin1String(id)));
        int items = 0;
        WhenModal([&](QWidget* calculation) {
            const QString picture = QLatin1String(id) == QLatin1String("900004") ? QStringLiteral("print-hazard-fireball.png") : QString();
            items = CheckPrints(calculation, folder.filePath(QStringLiteral("print.pdf")), printed, true, picture);
            calculation->close();
        });
        window.ShowCalculation();
        EXPECT_GT(items, 0) << "no print";
    }
    TellPrinted(printed);
}

// The calculators the calculation windows open beside a field, over the demo fireball's and spill
// fire's rows, printed
// as they open (a calculator's print shows its row's values, computed or not): their layout is
// checked, not their values.
TEST_F(HazardPrints, EveryPrintOfTheCalculatorsIsReadable)
{
    const QString owner = QStringLiteral("900014");   // the fireball's calculation row
    const QString spill = QStringLiteral("900005");   // the spill fire
    const std::pair<const char*, std::function<void()>> calculators[] = {
        {"vapour pressure", [&] { ShowSaturatedVapourPressureCalc(nullptr, owner, QString()); }},
        {"heat of evaporation", [&] { ShowHeatOfEvaporationCalc(owner, 1159, QString()); }},
        {"air density", [&] { ShowAirDensityCalc(QStringLiteral("p1"), owner, 5); }},
        {"combustion heat", [&] { ShowSubstanceCombustionHeatCalc(QStringLiteral("p2"), owner, 101); }},
        {"gas mixture", [&] { ShowGasMixtureCombustionHeatCalc(QStringLiteral("p3"), owner, 103); }},
        {"liquid mixture", [&] { ShowLiquidMixtureCombustionHeatCalc(QStringLiteral("p4"), owner, 102); }},
        {"explosion pressure", [&] { ShowMaxExplosionPressureCalc(QStringLiteral("p5"), owner, 106); }},
        {"unheated liquid", [&] { ShowUnheatedLiquidEvaporationCalc(QStringLiteral("p6"), owner, 0); }},
        {"free surface", [&] { ShowFreeSurfaceEvaporationCalc(QStringLiteral("p7"), owner, 0); }},
        {"emissive power of oil products", [&] { ShowEfOilProductsCalc(spill, 9, 0, 20); }},
        {"emissive power of a liquid", [&] { ShowEfOneComponentLiquidCalc(spill, 9, 0, 20, 0.06, 30); }},
        {"burning rate of a liquid", [&] { ShowBurningRateOneComponentCalc(spill, 9, 0); }},
        {"empirical burning rate", [&] { ShowBurningRateEmpiricalCalc(spill, 9, 0); }},
        {"burning rate by GOST 12.1.044", [&] { ShowBurningRateGost12044Calc(spill, 9, 0); }},
        {"burning rate of hydrocarbons", [&] { ShowBurningRateHydrocarbonCalc(spill, 9, 0); }},
        // only the methods 215 and 1215 have a template for it
        {"burning rate of stable hydrocarbons", [&] { ShowBurningRateStableHydrocarbonCalc(spill, 215, 0); }},
    };
    std::set<QString> printed;
    for (const auto& [name, open] : calculators) {
        SCOPED_TRACE(name);
        int items = -1;
        WhenModal([&](QWidget* calculator) {
            if (auto* vapour = dynamic_cast<TLocalCalc24Wnd*>(calculator)) {
                items = 0;
                for (int mode = 0; mode < vapour->ComboBox->count(); ++mode) {   // a template for each formula
                    vapour->ComboBoxChange(mode);
                    items += CheckPrints(calculator, folder.filePath(QStringLiteral("print.pdf")), printed, false);
                }
            } else {
                items = CheckPrints(calculator, folder.filePath(QStringLiteral("print.pdf")), printed, false);
            }
            TAskedDialogs closing(calculator);   // a question on closing is declined
            calculator->close();
            if (!closing.Captions.isEmpty())
                std::cout << qPrintable(calculator->windowTitle()) << " asks on closing " << qPrintable(closing.Captions.join(QStringLiteral(", "))) << '\n';
        });
        open();
        ForgetModalWatches();
        if (items < 0)
            std::cout << name << ": no calculator opens on the demo row\n";
    }
    TellPrinted(printed);
}

// The air-emission window of each method and mode, over a calculation of the demo synthesis shop's
// stack made and computed in it as a user does: the inputs typed, methane added, "Рассчитать" and
// then "Печать".
TEST_F(HazardPrints, EveryPrintOfTheAirEmissionWindowIsReadable)
{
    using TValues = std::initializer_list<std::pair<const char*, double>>;
    struct TCase
    {
        int Method, Mode;
        TValues Main, Pollutant;
    };
    const TValues workingTime{{"CL04", 1}, {"Z1", 8}, {"Z2", 250}};
    const TValues sealed{{"SF", 0.05}, {"T", 5}, {"P", 20}, {"V", 2}};
    const TValues sealedMethane{{"K1", 1}, {"M", 16}, {"K4", 1}};
    const TCase cases[] = {
        {PressureLeakMethodCode, 0, {{"ZM", 0.05}, {"P", 10}, {"V", 2}, {"T", 20}}, sealedMethane},
        {LeakSpillMethodCode, 1, {{"SF", 2}, {"V", 3.5}}, {{"P", 100}, {"M", 16}, {"K1", 1}}},
        {LeakSpillMethodCode, 2, {{"SF", 2}, {"V", 3.5}}, {{"P", 100}, {"M", 16}, {"K1", 1}}},
        {StorageTankMethodCode, 1, {{"SF", 1000}, {"T", 20}, {"P", 1.14}, {"V", 1}}, {{"K2", 0.2}, {"K1", 1}, {"M", 16}}},
        {StorageTankMethodCode, 2, sealed, sealedMethane},
        {TankFillingMethodCode, 1, {{"SF", 500}, {"T", 15}, {"P", 1.8}, {"V", 1}}, {{"K2", 0.3}, {"K1", 1}, {"M", 16}}},
        {TankFillingMethodCode, 2, sealed, sealedMethane},
        {TankDrainingMethodCode, 1, {{"SF", 1000}, {"T", 10}}, {{"K2", 0.5}, {"K1", 1}, {"M", 16}}},
        {TankDrainingMethodCode, 2, sealed, sealedMethane},
        {BreatherMethodCode, 0, {{"T", 20}, {"D", 0.05}, {"X", 0.1}}, {{"M", 16}, {"P", 100}, {"K1", 1}, {"K7", 0.0001713}}},
    };
    std::set<QString> printed;
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Method * 10 + test.Mode);
        const QString source = DM->NewId(), calculation = DM->NewId();
        DM->ExecSql(QStringLiteral("insert into HELDRA_AIR (ID, KODP, REG, YEAR_, NIZ) values (?, '0000001', '50', ?, 2)"),
                    {source, test.Method});
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, IDM, KODP, REG, PLACE, COUNT_NMB) values (?, ?, '0000001', '50', "
                                   "'2 Вытяжная труба цеха синтеза', 1)"),
                    {calculation, source});
        int items = 0;
        WhenModal([&](QWidget* shown) {
            auto& window = dynamic_cast<TAirEmissionWnd&>(*shown);
            if (test.Mode > 0)
                emit window.ModeList->activated(test.Mode - 1);
            for (const TValues& values : {workingTime, test.Main})
                for (const auto& [field, value] : values)
                    window.Records.SetMainValue(field, value);
            window.Records.AddPollutant(QStringLiteral("0410"), QStringLiteral("Метан"), QString(), 0, 0);
            window.Records.Pollutants.Edit();
            for (const auto& [field, value] : test.Pollutant)
                window.Records.Pollutants.FieldByName(QString::fromLatin1(field))->SetAsFloat(value);
            window.Calculate();
            items = CheckPrints(&window, folder.filePath(QStringLiteral("print.pdf")), printed, true);
            window.close();
        });
        EXPECT_TRUE(ShowAirEmissionWindow(nullptr, test.Method, calculation));
        EXPECT_GT(items, 0) << "no print";
    }
    TellPrinted(printed);
}

// The underwater windows over a release at the demo's river intake, computed in them: the salvo
// release of a deep and of a shallow object, and the oil spreading.
TEST_F(HazardPrints, EveryPrintOfTheUnderwaterWindowsIsReadable)
{
    using TValues = std::initializer_list<std::pair<const char*, double>>;
    const TValues salvo{{"M", 1000}, {"K1", 0.001}, {"K3", 1000}, {"K2", 100}, {"SF", 10}, {"K6", 0.001}, {"Z2", 1}, {"WIND_DEGREE", 0.2}};
    const struct
    {
        const char* Name;
        QString (*Show)(QWidget*, int, const QString&, const QString&);
        int Method;
        TValues Inputs, More;
    } cases[] = {
        {"deep salvo", ShowUnderWater01Window, 204, salvo, {{"H", 0.1}}},
        {"shallow salvo", ShowUnderWater01Window, 204, salvo, {{"H", 0.001}}},
        {"oil", ShowUnderWater02Window, 205, {{"K3", 850}, {"K2", 1025}, {"V", 100}, {"K1", 1e-6}}, {}},
    };
    std::set<QString> printed;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        const QString accident = DM->NewId();
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG, FDATE, PLACE, KOD, ZV_SIGN, ZV_NAME) values (?, '0000001', "
                                   "'50', current_date, 'Водозабор на реке', '0777', ' ', 'Нефть')"),
                    {accident});
        int items = 0;
        WhenModal([&](QWidget* shown) {
            auto& window = dynamic_cast<TMapCalcWnd&>(*shown);
            for (const TValues& values : {test.Inputs, test.More})
                for (const auto& [field, value] : values)
                    window.SetValue(QLatin1String(field), value);
            window.CalcAct->trigger();
            items = CheckPrints(&window, folder.filePath(QStringLiteral("print.pdf")), printed, true);
            window.close();
        });
        test.Show(nullptr, test.Method, accident, QString());
        EXPECT_GT(items, 0) << "no print";
    }
    TellPrinted(printed);
}

// The risk-field window over the demo site plan, computed in it: a scenario of the propane sphere's
// fireball, its risk at the calculation points (the emission sources and the steam pipeline) and
// then over a grid of 10 m around the sphere; "Контроль" prints the check of a scenario whose
// fireball has lost its emissive power.
TEST_F(HazardPrints, EveryPrintOfTheRiskFieldIsReadable)
{
    RegisterRiskFieldEntries();
    const QString scenario = DM->NewId(), source = DM->NewId();
    DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, IDM, KODP, KIND, COUNT_NMB, VAL01) values (?, '1000', '0000001', 7777, 1, 1e-4)"),
                {scenario});
    // 10 t of propane in the ball: certain death within its radius of about 54 m.
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, FLAGS, PKIND, WIND_DEGREE, K3, V, S2, GMIN, CP) "
                               "values (?, ?, '1011', 1025, 1, 10000, 350, 60, 30, 1)"),
                {source, scenario});
    DM->ExecSql(QStringLiteral("update or insert into HELDRA_ADDONS (ID, IDM, VAR3, VAR8, VAR9, VAR10, VAR11) "
                               "values ('1000', 'A1000', 10, 50, 40, 450, 320) matching (ID)"));
    std::set<QString> printed;
    // Opens the window in the mode, computes and runs Then while it shows.
    const auto computed = [&](int mode, const std::function<void(TRiskFieldsWnd&)>& then) {
        bool shown = false;
        WhenModal([&](QWidget* window) {
            auto& risk = dynamic_cast<TRiskFieldsWnd&>(*window);
            shown = true;
            {
                TAskedDialogs asked(window);
                risk.CalcAct->trigger();
                if (!asked.Captions.isEmpty())
                    std::cout << "the calculation tells " << qPrintable(asked.Captions.join(QStringLiteral(", "))) << '\n';
            }
            then(risk);
            risk.close();
        });
        TWindowCall call;
        call.Mode = mode;
        call.ObjectText = QStringLiteral("1000");
        OpenWindowEntry(RiskFieldsEntry, call);
        EXPECT_TRUE(shown);
    };
    computed(1, [](TRiskFieldsWnd& risk) { EXPECT_TRUE(risk.ErrorTexts.isEmpty()) << qPrintable(risk.ErrorTexts.join('\n')); });
    computed(0, [&](TRiskFieldsWnd& risk) {
        EXPECT_TRUE(risk.ErrorTexts.isEmpty()) << qPrintable(risk.ErrorTexts.join('\n'));
        EXPECT_GT(CheckPrints(&risk, folder.filePath(QStringLiteral("print.pdf")), printed, true), 0);
        // The fireball is the window's own: its method has no print, which is told; the data set
        // the refused print would have read is not left to the next print ("Контроль" below).
        TAskedDialogs asked(&risk);
        risk.PrintLocalRiskActExecute();
        EXPECT_EQ(asked.Captions, QStringList{QStringLiteral("QMessageBox «Отсутствует шаблон »")});
    });
    DM->ExecSql(QStringLiteral("update HELDRA_INFO set V=0 where ID=?"), {source});
    computed(0, [&](TRiskFieldsWnd& risk) {
        EXPECT_FALSE(risk.ErrorTexts.isEmpty());
        QString file;
        EXPECT_TRUE(Readable(ShownPrintFaults(folder.filePath(QStringLiteral("print.pdf")), [&] { risk.ControlAct->trigger(); }, file)));
        printed.insert(QFileInfo(file).completeBaseName());
    });
    TellPrinted(printed);
}

// The excess pressure of a room's explosion by the heat of combustion, for the classes the demo's
// register calculations (gases, by the stoichiometric concentration) do not print: other
// substances, a dust (method 17) and materials burning with water (method 19), computed in the
// window over 2 kg in the demo synthesis shop's room of 300 m3.
TEST_F(HazardPrints, EveryPrintOfTheExcessPressureClassesIsReadable)
{
    const struct
    {
        int Method, ClassItem;   // the item of the class list, -1 where the method fixes it
    } cases[] = {{16, 1}, {17, -1}, {19, -1}};
    std::set<QString> printed;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Method);
        const QString accident = DM->NewId();
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG, FDATE, PLACE) values (?, '0000001', '50', current_date, "
                                   "'Цех синтеза')"),
                    {accident});
        int items = 0;
        WhenModal([&](QWidget* shown) {
            auto& window = dynamic_cast<TDeltaPrCalkWnd&>(*shown);
            if (test.ClassItem >= 0) {
                window.ComboBox->setCurrentIndex(test.ClassItem);
                emit window.ComboBox->activated(test.ClassItem);
            }
            for (const auto& [field, value] : {std::pair{"Q0", 1.6e7}, {"K3", 2.0}, {"METEO_PPA", 101.0}, {"WIND_DEGREE", 0.5},
                                               {"CP", 300.0}, {"H", 1.2}, {"X", 1010.0}, {"T", 293.0}, {"WIND_TEMP", 3.0}})
                window.SetValue(QLatin1String(field), value);
            window.CalcButton->click();
            items = CheckPrints(&window, folder.filePath(QStringLiteral("print.pdf")), printed, true);
            window.close();
        });
        ShowExcessPressureCalc(nullptr, test.Method, accident, QString());
        EXPECT_GT(items, 0) << "no print";
    }
    TellPrinted(printed);
}

// The fire-hazard categories of the demo ammonia shop: its compressor room takes methane with the
// excess pressure of the demo register's calculation of that room (900001) and is categorised and
// printed in its window, then the shop as a building in its own.
TEST_F(HazardPrints, EveryPrintOfTheHazardCategoriesIsReadable)
{
    const QString building = DM->NewId(), room = DM->NewId();
    DM->ExecSql(QStringLiteral("insert into OBJSTR (ID, ID1, TYP, NAME, KODP) values (?, 1820001, 1, 'Цех производства аммиака', '0000001')"),
                {building});
    DM->ExecSql(QStringLiteral("insert into OBJSTR (ID, ID1, TYP, NAME, KODP) values (?, ?, 3, 'Компрессорная', '0000001')"), {room, building});
    BindSiblingLibraries();
    std::set<QString> printed;
    QString result;
    WhenModal([&](QWidget* shown) {
        auto& window = dynamic_cast<TFireHazardDetWnd&>(*shown);
        ClassifierChooses(QStringLiteral("1"));
        window.InsertMaterial(true);
        window.ConditionMenu->actions().at(0)->trigger();   // gaseous
        RegisterPickerAnswers(QStringLiteral("900001"));
        window.ClcItemClick(0);
        UnregisterWindowEntry(AccidentRegisterPickerEntry);
        window.Addons()->Edit();
        window.Addons()->FieldByName(QStringLiteral("VAR8"))->SetAsFloat(240);   // m2
        window.Addons()->Post();
        window.CalcActExecute();
        EXPECT_EQ(window.ComboBox->currentText(), QStringLiteral("А"));
        EXPECT_GT(CheckPrints(&window, folder.filePath(QStringLiteral("print.pdf")), printed, true), 0);
        window.close();
    });
    ShowPremisesHazardCategories(nullptr, room, -1, result, PremisesObject);
    EXPECT_EQ(result, room);
    WhenModal([&](QWidget* shown) {
        auto& window = dynamic_cast<TFireHazardBildingWnd&>(*shown);
        for (window.MainMD->First(); !window.MainMD->Eof(); window.MainMD->Next())   // the room's area, m2
            if (window.MainMD->FieldByName(QStringLiteral("ID"))->AsString() == room) {
                window.MainMD->Edit();
                window.MainMD->FieldByName(QStringLiteral("S"))->SetAsFloat(240);
                window.MainMD->Post();
            }
        {
            TAskedDialogs asked(&window);
            window.CalcActExecute();
            EXPECT_TRUE(asked.Captions.isEmpty()) << qPrintable(asked.Captions.join(QStringLiteral(", ")));
        }
        EXPECT_GT(CheckPrints(&window, folder.filePath(QStringLiteral("print.pdf")), printed, true), 0);
        window.close();
    });
    ShowBuildingHazardCategories(nullptr, building, -1, BuildingObject);
    FreeSiblingLibraries();
    TellPrinted(printed);
}

}   // namespace
