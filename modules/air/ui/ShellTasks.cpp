// The dispatch entries of the module's shell.

#include "modules/air/core/AirShell.h"
#include "modules/air/core/DM.h"
#include "modules/air/ui/ModuleCalls.h"
#include "modules/air/ui/TaskDispatch.h"
#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"

#include <QMessageBox>

namespace {

// Templates printed as they are, by task group.
const std::map<int, const char*> PlainTemplates{
    {501, "ListPrKot.dbr"},         {502, "ListPr2tp_2.dbr"},       {503, "Table31aB.DBR"},
    {504, "Table31b.DBR"},          {505, "prvsv2.dbr"},            {506, "ListPr2tpist.dbr"},
    {509, "Table31aB_kodp.dbr"},    {510, "Table31aB_reg.dbr"},     {511, "Table31aBsum_reg.dbr"},
    {512, "Table31aB_tu.dbr"},      {520, "CountMeropr_kodp.dbr"},  {521, "CountMeropr_reg.dbr"},
    {522, "CountMeropr_okved.dbr"}, {523, "CountMeropr_tu.dbr"},    {524, "CountMeropr.dbr"},
    {530, "CountNMeropr_kodp.dbr"}, {531, "CountNMeropr_reg.dbr"},  {532, "CountNMeropr_okved.dbr"},
    {533, "CountNMeropr_tu.dbr"},   {534, "CountNMeropr.dbr"},      {540, "Vubr5year_kodp.dbr"},
    {541, "Vubr5year_reg.dbr"},     {542, "Vubr5year.dbr"},         {543, "Vubr5year_okved.dbr"},
    {544, "Vubr5year_tu.dbr"},      {550, "ListRazr_TU.dbr"},       {560, "F2tpr3_kodp.dbr"},
    {561, "f2tpr3_reg.dbr"},        {562, "f2tpr3_tu.dbr"},         {570, "f2tpr5_kodp.dbr"},
    {571, "f2tpr5_reg.dbr"},        {572, "f2tpr5_okved.dbr"},      {573, "f2tpr5_tu.dbr"},
    {574, "f2tpr5.dbr"},            {576, "VubrOKONH.dbr"},         {577, "ListPr2tp.dbr"},
    {580, "ListZVKlOP_KODP.dbr"},   {581, "ListZVKlOp_Reg.dbr"},    {582, "ListZVKlOp_TU.dbr"},
    {583, "ListZVKlOp.dbr"},        {585, "journalblanks.dbr"},
};

// An entry for every task number of the group but one, which belongs to a window of its own.
TTaskEntry Except(int windowTask, std::function<void()> run)
{
    return [windowTask, run](int taskNumber) {
        // With windowTask 3110, task 3110 gets false and run is not called; another number, such
        // as 3111, calls run and gets true.
        if (taskNumber == windowTask)
            return false;
        run();
        return true;
    };
}

// The task number is ignored, so every task that reaches such an entry counts as handled.
TTaskEntry Always(std::function<void()> run)
{
    return [run](int) {
        run();
        return true;
    };
}

}   // namespace

// Settles ShowYear and nothing more: the entry for group 314 calls this first, then tests ShowYear
// and creates the window itself. When no year is found ShowYear stays below 1, which is how that
// entry knows to stop.
void OpenEmissionsByYearsWindow()
{
    int year = ShowYear;
    // Only a zero year is looked up in the enterprise's record; a year already set is kept.
    if (year == 0) {
        QString project;
        DM->GetQuerySQL(QStringLiteral("select GODRASPDV from B0002 where KOD = :KOD"), project, {CurKODP});
        // Empty or non-numeric text converts to 0 and so ends in the warning below.
        year = project.trimmed().toInt();
    }
    if (year < 1) {
        QMessageBox::warning(nullptr, QStringLiteral("Внимание"), QStringLiteral("Не установлен год разработки ПДВ"));
        return;
    }
    ShowYear = year;
}

// Must run before AddSourceCardTasks, which copies the entry of group 311 and wraps it. In the
// opposite order this assignment would replace the wrapper, and task 3110 would get false instead
// of the plan of measures.
void AddShellTasks(TTaskTable& table)
{
    // TaskText is read when the task runs, not when the table is filled.
    table[311] = Except(3110, [] { CallModuleShow(QStringLiteral("Emissionfee.dll"), TaskText); });
    table[325] = Except(3250, [] { PrintVariantTemplate(QStringLiteral("B304K_1.dbr")); });
    table[326] = Except(3260, [] { PrintTemplate(QStringLiteral("2TPVP.dbr"), nullptr, QString()); });
    table[327] = Always([] { PrintVariantTemplate(QStringLiteral("B304K_2.dbr")); });
    table[329] = Always([] { PrintVariantTemplate(QStringLiteral("b316vbr.dbr")); });
    for (const auto& [group, templateName] : PlainTemplates) {
        // Each entry captures its own copy of the name, so it does not depend on this loop's
        // variables.
        const QString name = QString::fromLatin1(templateName);
        table[group] = Always([name] { PrintTemplate(name, nullptr, QString()); });
    }
}
