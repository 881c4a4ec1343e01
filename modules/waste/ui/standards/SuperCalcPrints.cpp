// The standards window's prints: the engine forms of its print menus and the calculation pages' Java
// reports.

#include "modules/waste/ui/standards/SuperCalcWnd.h"

#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/standards/StandardsRules.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/host/DockWnd.h"

#include "platform/ui/MessageBoxes.h"

#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>

namespace waste {

namespace {

// The main print menu in order; -1 a separator.
const int MainPrintOrder[] = {14, 15, 16, 17, 21, -1, 18, 24, 19, 22, 23, -1, 20, -1, 0, 1, 8,
                              -1, 2,  -1, 3,  4,  5,  -1, 6,  -1, 7,  11};
// Tags shown while the amounts view is on; SetViewActExecute() swaps this menu with the main one.
// Tag 7 stands in both lists, so both menus share one action for it.
const int ShortPrintOrder[] = {9, 10, 7, -1, 13, 12};

}   // namespace

// PrintActs must be empty on entry: the actions are appended in tag order, so the index equals the
// tag and fill() can look them up with PrintActs[tag]. Object names run one ahead of the tag, so
// tag 9 becomes Print10Act.
void TSuperCalcWnd::buildPrintMenus()
{
    for (int tag = 0; tag <= 24; ++tag) {
        QAction* print = AddWindowAction(this, StandardsPrintCaption(tag, WS.Guideline2014),
                                         QByteArray("Print" + QByteArray::number(tag + 1) + "Act").constData(),
                                         QKeySequence(), [this, tag] { PrintActExecute(tag); });
        print->setData(tag);
        PrintActs.append(print);
    }
    const auto fill = [this](QMenu* menu, const auto& order) {
        for (const int tag : order)
            if (tag < 0)
                menu->addSeparator();
            else
                menu->addAction(PrintActs[tag]);
    };
    MainPrintMenu = new QMenu(this);
    MainPrintMenu->setObjectName(QStringLiteral("MainPrintMenu"));
    fill(MainPrintMenu, MainPrintOrder);
    ShortPrintMenu = new QMenu(this);
    ShortPrintMenu->setObjectName(QStringLiteral("ShortPrintMenu"));
    fill(ShortPrintMenu, ShortPrintOrder);
}

// Copies the project, period, year and source key into WS, chooses a template name by tag and
// passes it to ShowEngineReport(). Pending edits are posted first, before the current rows are
// read.
void TSuperCalcWnd::PrintActExecute(int tag)
{
    FinishEditing();
    const QString pid = PrintProjectId(LimitId);
    WS.ReportId = pid;
    WS.PeriodStart = Scope.PeriodStart;
    WS.PeriodEnd = Scope.PeriodEnd;
    WS.ReportYear = WS.Year;
    switch (PrintSourceKey(tag)) {
    case 1: WS.ReportMainId = CurrentText(Sources, "NZ"); break;
    case 2: WS.ReportMainId = CurrentText(Sources, "KP"); break;
    case 3: WS.ReportMainId = CurrentText(Sources, "KTP"); break;
    default: break;
    }
    QString name;
    // The question is asked only when there is a project and DataCollection is positive. "No"
    // picks the same template as an enterprise without data collection; Cancel ends the print.
    if (tag == 9 && !pid.isEmpty()) {
        if (DataCollection <= 0) {
            name = ListTemplate(false);
        } else {
            const auto answer = Ask(QStringLiteral("Печатать \"Перечень...\" с учетом подразделений (кнопка \"Да\") "
                                                   "или\r\nпо текущему ПНООЛР (кнопка \"Нет\")?"));
            if (answer == QMessageBox::Cancel)
                return;
            name = ListTemplate(answer == QMessageBox::Yes);
        }
    } else {
        name = StandardsTemplate(tag, !pid.isEmpty());
    }
    if ((tag == 12 || tag == 13) && DockWndOpen)
        return;
    if (name.isEmpty())
        return;
    // With no enterprise chosen, the current waste row lends its KODP to the shared WS for the
    // length of the report. The guard clears it again on each way out, an exception included, so
    // the window's state is not left tied to that row.
    const bool noEnterprise = WS.Kodp.isEmpty();
    if (noEnterprise)
        WS.Kodp = CurrentText(Wastes, "KODP");
    auto restore = qScopeGuard([noEnterprise] {
        if (noEnterprise)
            WS.Kodp.clear();
    });
    ShowEngineReport(name);
}

// Checks that the template exists before any report work, then hands the report the keys of the
// current waste, result and source rows as NAME=value strings.
void TSuperCalcWnd::PrintCMActExecute(int tag)
{
    FinishEditing();
    const QString name = QStringLiteral("шаблоны/") + CalculationTemplate(tag);
    const QString path = WS.ModuleFolder + name;
    if (!QFile::exists(path)) {
        QMessageBox::critical(this, QStringLiteral("Ошибка..."), QStringLiteral("Отсутствует шаблон ") + path);
        return;
    }
    const QStringList variables{QStringLiteral("PID=") + CurrentText(Wastes, "ID"),
                                QStringLiteral("IDC=") + CurrentText(Results, "ID"),
                                QStringLiteral("WA_ID=") + CurrentText(Sources, "WA_ID")};
    try {
        PrintJavaReport(name, &variables, false);
    } catch (const std::exception& error) {
        QMessageBox::critical(this, QStringLiteral("Ошибка..."), QString::fromLocal8Bit(error.what()));
    }
}

}   // namespace waste
