// The calculation windows' prints as their "Печать" prints them, for each calculation of the demo
// enterprise's accident register of the last two years, checked as a reader sees the PDF: every item
// of the menu under "Печать", or "Печать" itself where it has none; and the calculators they open
// beside a field.
// Picture: VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_print_tests

#include "CalculationWindowEntries.h"
#include "DemoFixture.h"


#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/calculators/LocalCalc24Wnd.h"
#include "modules/hazard/ui/calculators/MassCalculatorEntries.h"
#include "modules/hazard/ui/fire/FireCalculatorEntries.h"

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
            if (auto* tool = qobject_cast<QToolButton*>(button))
                menu = tool->menu();
            if (menu) {
                for (QAction* action : menu->actions())
                    if (!action->isSeparator() && !action->menu())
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

}   // namespace
