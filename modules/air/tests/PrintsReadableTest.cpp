// The air module's prints as the host's "Печать" tasks run them (its Show with the task number), some
// from the window the task opens, for the demo enterprise on the demo database in the current year,
// checked as a reader sees the PDF.
// Pictures: VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/airguard_print_tests

#include "modules/air/ui/AirShow.h"

#include "shared/data/ModuleSettings.h"
#include "shared/report/testing/ReadablePrint.h"

#include "platform/db/testing/TestDatabases.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QDate>
#include <QFile>
#include <QAbstractButton>
#include <QAction>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

struct TPrintTask
{
    const char* Task;       // the Show's task text
    const char* Template;   // the template the print is made of
    const char* Action = nullptr;   // the task opens a window: its action or button of that object name or text prints
};

// Triggers the window's action or button named Name (its object name or its text) and closes it.
void PrintFromWindow(QWidget* window, const QString& name)
{
    for (QAction* action : window->findChildren<QAction*>())
        if (action->objectName() == name || action->text() == name) {
            action->trigger();
            window->close();
            return;
        }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->objectName() == name || button->text() == name) {
            button->click();
            window->close();
            return;
        }
    ADD_FAILURE() << "no " << qPrintable(name) << " in " << qPrintable(window->windowTitle());
    window->close();
}

// The tasks that print a template straight away or from the window they open, in the order of their task numbers; the variant
// digit 5 prints the year (0 a project, 1 to 4 a quarter).
const TPrintTask PrintTasks[] = {
    {"3255;2", "B304K_1.dbr"},
    {"3261;2", "2TPVP.dbr"},
    {"3275;2", "B304K_2.dbr"},
    {"3281;2", "ListIstVubr.dbr"},
    {"3295;2", "b316vbr.dbr"},
    {"3131;2", "2TPVD1.DBR", "PrintDop1Act"},
    {"3131;2", "Vubr5year_pr.dbr", "Vubr5yearAct"},
    {"3311;2", "2TPVst.DBR"},
    {"3321;2", "2TPV.DBR"},
    {"3331;2", "NormSPK.dbr"},
    {"3391;2", "Contr2TPV.dbr"},
    {"3761;2", "Graph_2tp.dbr", "Печать"},
    {"5011;2", "ListPrKot.dbr"},
    {"5021;2", "ListPr2tp_2.dbr"},
    {"5031;2", "Table31aB.DBR"},
    {"5041;2", "Table31b.DBR"},
    {"5051;2", "prvsv2.dbr"},
    {"5061;2", "ListPr2tpist.dbr"},
    {"5071;2", "ListPr.dbr", "Печать"},
    {"5081;2", "ListPr_2tp.dbr", "Печать"},
    {"5091;2", "Table31aB_kodp.dbr"},
    {"5101;2", "Table31aB_reg.dbr"},
    {"5111;2", "Table31aBsum_reg.dbr"},
    {"5121;2", "Table31aB_tu.dbr"},
    {"5201;2", "CountMeropr_kodp.dbr"},
    {"5211;2", "CountMeropr_reg.dbr"},
    {"5221;2", "CountMeropr_okved.dbr"},
    {"5231;2", "CountMeropr_tu.dbr"},
    {"5241;2", "CountMeropr.dbr"},
    {"5301;2", "CountNMeropr_kodp.dbr"},
    {"5311;2", "CountNMeropr_reg.dbr"},
    {"5321;2", "CountNMeropr_okved.dbr"},
    {"5331;2", "CountNMeropr_tu.dbr"},
    {"5341;2", "CountNMeropr.dbr"},
    {"5401;2", "Vubr5year_kodp.dbr"},
    {"5411;2", "Vubr5year_reg.dbr"},
    {"5421;2", "Vubr5year.dbr"},
    {"5431;2", "Vubr5year_okved.dbr"},
    {"5441;2", "Vubr5year_tu.dbr"},
    {"5501;2", "ListRazr_TU.dbr"},
    {"5601;2", "F2tpr3_kodp.dbr"},
    {"5611;2", "f2tpr3_reg.dbr"},
    {"5621;2", "f2tpr3_tu.dbr"},
    {"5701;2", "f2tpr5_kodp.dbr"},
    {"5711;2", "f2tpr5_reg.dbr"},
    {"5721;2", "f2tpr5_okved.dbr"},
    {"5731;2", "f2tpr5_tu.dbr"},
    {"5741;2", "f2tpr5.dbr"},
    {"5761;2", "VubrOKONH.dbr"},
    {"5771;2", "ListPr2tp.dbr"},
    {"5801;2", "ListZVKlOP_KODP.dbr"},
    {"5811;2", "ListZVKlOp_Reg.dbr"},
    {"5821;2", "ListZVKlOp_TU.dbr"},
    {"5831;2", "ListZVKlOp.dbr"},
    {"5850;2", "journalblanks.dbr"},
};

// Prints with columns left empty on purpose: their headings print, their values are not checked.
const std::map<QString, const char*> EmptyOnTheDemo = {
    {QStringLiteral("journalblanks.dbr"), "a blank journal: its date and measurement columns are filled in by hand"},
};

TEST(AirPrints, EveryPrintTaskIsReadable)
{
    QTemporaryDir folder;
    const QString database = folder.filePath(QStringLiteral("demo.fdb"));
    ASSERT_EQ(CopyDemoDatabase(database), QString());
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/air/templates")), folder.filePath(QStringLiteral("шаблоны")));
    qputenv("VESTRA_MODULE_FOLDER", QFile::encodeName(folder.path()));
    // the module's work year is the year the host starts on; the Show's year is the task's period
    CurYear = QDate::currentDate().year();
    const QString year = QString::number(CurYear);
    const auto faults = [&](const TPrintTask& print) {
        const QString name = QLatin1String(print.Template);
        const QString file = EmptyOnTheDemo.count(name) ? QString() : SourcePath(QStringLiteral("modules/air/templates/")) + name;
        return ReadablePrintFaults(
            folder.filePath(QStringLiteral("print.pdf")), file,
            [&] {
                if (print.Action)
                    WhenModal([&print](QWidget* window) { PrintFromWindow(window, QString::fromUtf8(print.Action)); });
                RunShow(QStringLiteral("SYSDBA"), QString(), database, QStringLiteral("0000001"), year, QStringLiteral("50"),
                        QLatin1String(print.Task));
            },
            name == QLatin1String("2TPV.DBR") ? QStringLiteral("print-air-2tp.png") : QString());
    };
    for (const TPrintTask& print : PrintTasks)
        EXPECT_TRUE(Readable(faults(print))) << print.Task << ' ' << print.Template;
    ReleaseAirModule();
    qunsetenv("VESTRA_MODULE_FOLDER");
}

}   // namespace
