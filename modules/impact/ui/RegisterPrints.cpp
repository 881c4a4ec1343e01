/*
 * Fills the register's print menu according to its mode and runs the chosen print by one of two
 * routes. Prints of the modes 867, 545 and 863 build a temporary registration window, give it the
 * register's period and pass it to a print routine. Prints of mode 553 collect their parameters,
 * and for the list and the extract a memory table as well, and hand them to the Java report. Both
 * routes depend on the shared state IR for the region and the ini name, and the first also writes
 * the enterprise code there for the length of a print. The period lives in the register window, so
 * a period chosen for one print is what the next one starts from.
 */
#include "modules/impact/ui/RegisterPrints.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/core/UnifiedRegisterPrints.h"
#include "modules/impact/ui/ImpactOpeners.h"
#include "modules/impact/ui/ImpactregGnd.h"
#include "modules/impact/ui/ImpactregM.h"
#include "modules/impact/ui/RegistrationPrints.h"
#include "modules/impact/ui/SiblingLibraries.h"

#include "shared/data/JavaReport.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/Gradusnik.h"
#include "shared/forms/IntervalDlg.h"

#include "platform/files/IniFile.h"
#include "platform/text/DateTime.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

namespace impactreg {

namespace {

// A registration main window, unseen, on the enterprise and the module's region, runs the print.
void PrintThroughMainForm(TFImpactregGnd& gnd, bool currentEnterprise, const std::function<void(TFImpactregM&)>& print)
{
    // The enterprise code goes into IR before the window is built and its base opened. The inner
    // block then destroys the window before the code is changed again.
    const QString previous = IR.Factory;
    if (currentEnterprise)
        IR.Factory = gnd.CurrentCode();
    {
        TFImpactregM window;
        window.ReportBegin = gnd.PeriodBegin;
        window.ReportEnd = gnd.PeriodEnd;
        window.RFOpenBase();
        print(window);
    }
    // After a print for the current enterprise the shared code is left empty; after the others it
    // gets back the value it had on entry.
    IR.Factory = currentEnterprise ? QString() : previous;
}

// Without a filter in the register the period is asked; false when the user cancels.
bool AskPeriod(TFImpactregGnd& gnd)
{
    // With a filter set, the period already in the register window is used without asking.
    if (!gnd.FilterCondition.IsEmpty())
        return true;
    TDateTime begin = DateFromQt(gnd.PeriodBegin);
    TDateTime end = DateFromQt(gnd.PeriodEnd);
    if (SelectPeriodWithPresets(begin, end) != QDialog::Accepted)
        return false;
    // The chosen period is stored in the register window, where PrintThroughMainForm picks it up
    // and the next dialog finds its starting dates.
    gnd.PeriodBegin = DateToQt(begin);
    gnd.PeriodEnd = DateToQt(end);
    return true;
}

// The units of the enterprises the register shows, for the lists that follow its where-clause.
QStringList ShownObjects(TFImpactregGnd& gnd)
{
    // Walks every row of the register and gathers the codes that spisokallprname returns for that
    // row's enterprise. CurrentCode is read again inside the loop because it follows the row.
    QStringList codes;
    TkvIBDataSet* data = gnd.OpenData();
    if (!data->Active())
        return codes;
    const QString current = gnd.CurrentCode();
    for (data->First(); !data->Eof(); data->Next())
        for (const QVariantList& unit : DM->SelectRows(QStringLiteral("select kodp from spisokallprname(:kodp)"),
                                                       {gnd.CurrentCode()}))
            codes << unit[0].toString().trimmed();
    // The walk leaves the cursor at the end, so the row the user was on is found again by its
    // code.
    data->Locate(QStringLiteral("KODP"), current, {});
    return codes;
}

// The print runs later, when the item is triggered, so the lambda holds its own copies of the flag
// and the function. The window is also the receiver, which ends the connection when the window is
// destroyed.
void AddMainFormItem(TFImpactregGnd* window, QMenu* menu, const QString& caption, bool currentEnterprise,
                     const std::function<void(TFImpactregM&)>& print)
{
    menu->addAction(caption, window, [window, currentEnterprise, print] {
        PrintThroughMainForm(*window, currentEnterprise, print);
    });
}

// The committee of the region: the only one, or the one chosen once and kept in the ini; none when
// the region has none or nothing is chosen.
std::optional<int> ChooseCommittee(const QString& region)
{
    // A single committee is returned at once, without reading or writing the ini.
    const TCommittees found = FindCommittees(*DM, region);
    if (found.Ids.size() == 1)
        return found.Ids.first();
    if (found.Ids.isEmpty())
        return std::nullopt;
    const QString section = QStringLiteral("IMPACTREGREG");
    // The earlier choice is looked up under found.Rn, so the user is asked again only if that key
    // is blank or there is no ini name.
    if (!IR.IniFileName.isEmpty())
        if (const QString kept = TIniFile(IR.IniFileName).ReadString(section, found.Rn, QString()); !kept.isEmpty())
            return kept.toInt();
    QStringList ids;
    for (int id : found.Ids)
        ids << QString::number(id);
    // The classifier is narrowed to the committees found: ids 3 and 7 give the condition "id in
    // (3,7)".
    const QString chosen = SelectFromClassifier(QStringLiteral("komdata"), QStringLiteral("id in (%1)").arg(ids.join(u',')),
                                                QString(), false, false, true)
                               .trimmed();
    // A cancelled choice, or one outside the list, returns nothing and leaves the ini unchanged,
    // so the next print asks again.
    if (chosen.isEmpty() || !ids.contains(chosen))
        return std::nullopt;
    if (!IR.IniFileName.isEmpty())
        TIniFile(IR.IniFileName).WriteString(section, found.Rn, chosen);
    return chosen.toInt();
}

}   // namespace

// Does nothing without a current enterprise. The layout number selects both the template and the
// parameters, so the two must be given the same value.
void PrintCertificate553(TFImpactregGnd& window, int layout)
{
    const QString kodp = window.CurrentCode();
    if (kodp.isEmpty())
        return;
    const std::optional<int> committee = ChooseCommittee(IR.Region);
    // Having no committee does not stop the print: the parameters are then built with a null
    // pointer. Otherwise the pointer refers to the local optional, which outlives the call.
    const QString parameters =
        CertificateParameters(*DM, kodp, IR.Region, committee ? &*committee : nullptr, layout);
    PrintJavaTemplate(TemplatePath(CertificateTemplate(layout)), parameters, false);
}

// Checks the template first, so that a missing file is reported before the query and the row
// building begin.
void PrintRegister553(TFImpactregGnd& window, bool wholePeriod)
{
    const QString path = TemplatePath(QStringLiteral("Реестр553.jdbr"));
    if (!QFileInfo::exists(path))
        return TellMissingTemplate(path);
    TkvMemoryData table;
    // Twelve text fields: P4, P6, P7 and P10 are wide, the rest hold 50 characters.
    DefinePrintTable(table, 12, {4, 6, 7, 10}, 50);
    TFGradusnik progress(&window);
    progress.setWindowTitle(QStringLiteral("Ждите!.. Идет формирование документа"));
    progress.Label1->setText(QStringLiteral("Выборка объектов из базы..."));
    // Cancel is hidden while the objects are selected, since the flag is tested only in the loop
    // below. Processing events here lets the progress window be drawn before the query holds up
    // the thread.
    progress.CancelButton->hide();
    progress.show();
    QApplication::processEvents();
    // An empty code stands for the whole period; otherwise the list is limited to the current
    // row's enterprise.
    const QStringList objects = Register553Objects(*DM, IR.Region, window.PeriodBegin, window.PeriodEnd,
                                                   wholePeriod ? QString() : window.CurrentCode());
    progress.CancelButton->show();
    // The range can be set only now that the number of objects is known.
    progress.ProgressBar->setRange(0, static_cast<int>(objects.size()));
    progress.ProgressBar->setValue(0);
    // Rows are numbered from 1, so object 0 gets number 1. Cancelling ends the loop, but the rows
    // built so far are still printed.
    for (int i = 0; i < objects.size(); ++i) {
        AppendRows(table, {Register553Row(*DM, objects[i], i + 1)});
        progress.Step(QStringLiteral("Построение отчета..."));
        if (progress.Cancelled())
            break;
    }
    progress.close();
    table.First();
    // The data set is registered by address, so the local table has to exist until the print call
    // below has run.
    AddJavaReportDataSet(QStringLiteral("DS1"), &table);
    PrintJavaTemplate(path, Register553Parameters(*DM, IR.Region, window.PeriodBegin, window.PeriodEnd), false);
}

// Builds a table of five fields, P1 and P2 wide and the others of 20 characters, and prints it as
// DS1. Only the first two characters of the region go into the parameters.
void PrintExtract553(TFImpactregGnd& window)
{
    const QString kodp = window.CurrentCode();
    if (kodp.isEmpty())
        return;
    TkvMemoryData table;
    DefinePrintTable(table, 5, {1, 2}, 20);
    AppendRows(table, Extract553Rows(*DM, kodp));
    table.First();
    AddJavaReportDataSet(QStringLiteral("DS1"), &table);
    PrintJavaTemplate(TemplatePath(QStringLiteral("U553b.jdbr")),
                      Extract553Parameters(*DM, kodp, IR.Region.left(2), QDate::currentDate()), false);
}

// Adds the items for the window's current mode; a later change of mode does not alter a menu
// already filled. Items passed with true print for the enterprise of the row that is current at
// the click, not at the time of filling.
void FillRegisterPrintMenu(TFImpactregGnd* window, QMenu* menu)
{
    switch (window->Mode()) {
    case Mode867:
        AddMainFormItem(window, menu, QStringLiteral("Выписка из реестра по приказу №867"), true,
                        [](TFImpactregM& main) { PrintRegisterExtract(main); });
        AddMainFormItem(window, menu, QStringLiteral("Копия записи реестра по приказу №867"), true,
                        [](TFImpactregM& main) { PrintRegisterList(main, ListRegister867, true); });
        AddMainFormItem(window, menu, QStringLiteral("Список источников негативного воздействия"), true,
                        [](TFImpactregM& main) { PrintRegisterList(main, ListSources, true); });
        // The period is settled before the hidden window is made, because that window copies the
        // dates when it is created. Cancelling prints nothing.
        menu->addAction(QStringLiteral("Реестр - 867"), window, [window] {
            if (AskPeriod(*window))
                PrintThroughMainForm(*window, false,
                                     [](TFImpactregM& main) { PrintRegisterList(main, ListRegister867, false); });
        });
        break;
    case Mode545: {
        QMenu* certificate =
            menu->addMenu(QStringLiteral("Свидетельство о постановке на учет плательщика по приказу № 545"));
        AddMainFormItem(window, certificate, QStringLiteral("Стационарный объект"), true,
                        [](TFImpactregM& main) { PrintCertificate545(main, false); });
        AddMainFormItem(window, certificate, QStringLiteral("Передвижной объект"), true,
                        [](TFImpactregM& main) { PrintCertificate545(main, true); });
        menu->addAction(QStringLiteral("Реестр по приказу №545"), window, [window] {
            if (!AskPeriod(*window))
                return;
            // The list can be captured by reference because PrintThroughMainForm runs the print
            // before it returns.
            const QStringList shown = ShownObjects(*window);
            PrintThroughMainForm(*window, false,
                                 [&shown](TFImpactregM& main) { PrintRegisterList(main, ListPayers, false, shown); });
        });
        break;
    }
    case Mode863: {
        QMenu* notice = menu->addMenu(QStringLiteral("Уведомление о присвоении ИСКИ (Приказ № 863)"));
        AddMainFormItem(window, notice, QStringLiteral("без бланка"), true,
                        [](TFImpactregM& main) { PrintIskiNotice(main, false); });
        AddMainFormItem(window, notice, QStringLiteral("на бланке"), true,
                        [](TFImpactregM& main) { PrintIskiNotice(main, true); });
        // No period is asked for here: the register's dates are passed on as they stand, and
        // PrintRegisterList puts no period line on this list.
        menu->addAction(QStringLiteral("Реестр по приказу №863"), window, [window] {
            const QStringList shown = ShownObjects(*window);
            PrintThroughMainForm(*window, false,
                                 [&shown](TFImpactregM& main) { PrintRegisterList(main, ListIski, false, shown); });
        });
        break;
    }
    case Mode553: {
        QMenu* certificate = menu->addMenu(QStringLiteral("Свидетельство о постановке на учет"));
        const QString ini = IR.IniFileName;
        // Layouts 3 and 4 take their captions from the ini keys REGIONAL1 and REGIONAL2. A blank
        // key falls back to a numbered caption, so layout 3 becomes "регионального органа 1".
        for (const int layout : {3, 4}) {
            const QString name = QStringLiteral("REGIONAL%1").arg(layout - 2);
            const QString authority = ini.isEmpty() ? QString()
                                                    : TIniFile(ini).ReadString(QStringLiteral("IMPACTREG"), name, QString());
            certificate->addAction(QStringLiteral("для ") + (authority.isEmpty() ? QStringLiteral("регионального органа %1")
                                                                                       .arg(layout - 2)
                                                                                 : authority),
                                   window, [window, layout] { PrintCertificate553(*window, layout); });
        }
        certificate->addSeparator();
        // The remaining layouts have fixed captions: 0 here, then 1 and 2 for the two items below.
        certificate->addAction(QStringLiteral("для печати на бланке"), window,
                               [window] { PrintCertificate553(*window, 0); });
        menu->addAction(QStringLiteral("Свидетельство об актуализации данных"), window,
                        [window] { PrintCertificate553(*window, 1); });
        menu->addAction(QStringLiteral("Свидетельство о снятии с учета"), window,
                        [window] { PrintCertificate553(*window, 2); });
        // This item and the next are added but kept hidden, so the menu does not offer them.
        menu->addAction(QStringLiteral("Выписка из реестра по приказу №553"), window, [window] { PrintExtract553(*window); })
            ->setVisible(false);
        menu->addAction(QStringLiteral("Копия записи реестра по приказу №553"), window,
                        [window] { PrintRegister553(*window, false); })
            ->setVisible(false);
        menu->addAction(QStringLiteral("Реестр - 553"), window, [window] { PrintRegister553(*window, true); });
        break;
    }
    // This mode has no prints of its own, and the menu is left as it was passed in.
    case ModeAll:
        break;
    }
}

}   // namespace impactreg
