// The print menu of the title sheet: the older forms through the report engine with the module's
// print context, the declaration's title through the Java bridge with every line of the sheet.

#include "modules/fees/ui/declaration/PaymentTitleWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/declaration/TitlePrint.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/FeeWait.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/report/ReportBinding.h"

#include "platform/text/Convert.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

namespace feecalc {

namespace {

// Hides the wait window before the message box opens. printProjectTitle comes here with the wait
// window up, PrintMultiKBK without having shown one.
void MissingTemplate(QWidget* parent, const QString& path)
{
    HideWaitWindow();
    Show(parent, QMessageBox::Critical, QStringLiteral("Ошибка..."), QStringLiteral("Отсутствует шаблон ") + path);
}

}   // namespace

// The tag is the one given to the item in buildPrintMenu. Pending edits are posted and the print
// context is filled before the switch, so the forms are built on stored values; a tag outside the
// listed ones prints nothing.
void TPaymentTitleWnd::PrintClick(int tag)
{
    bool split = DM->QueryFirstValue(QStringLiteral("select count(*) from WASTE_PAYMENT where KODP = :pKODP and OKATO is "
                                                    "not null"),
                                     {Kodp})
                     .toInt() > 0;
    // Rows with an OKATO are not enough: the first item of the box must also begin with a digit,
    // otherwise the sum form is chosen as unsplit.
    if (split && OktmoBox->count() > 0)
        split = OktmoBox->itemText(0).left(1).front().isDigit();
    SaveAll();
    const int year = StrToIntDef(YearEdit->text().trimmed(), QDate::currentDate().year());
    FS.Print.StartDate = QDate(year, 1, 1);
    FS.Print.EndDate = QDate(year, 12, 31);
    FS.Print.God = year;
    FS.Print.Quarter = std::max(0, PeriodBox->currentIndex());
    // Packs period and document kind into one number: quarter 2 gives 2 for a primary document and
    // 8 for a corrective one.
    FS.Print.MaxValue = FS.Print.Quarter + 6 * (CorrectiveRadio->isChecked() ? 1 : 0);
    // Besides returning the template name it sets FS.Print.Okato, so it has to run before the
    // report starts; as an argument of the print calls below it does.
    const auto summForm = [&](const QString& family) {
        const QString own = Sheet.GetOKATODef(Kodp);
        const TSummForm form = SummForm(family, split, OktmoBox->currentText(), own, DM->GetOktmoByOkato(own));
        FS.Print.Okato = form.Okato;
        return form.Template;
    };
    switch (tag) {
    case 0: PrintReportTemplate(QStringLiteral("Title459n.dbr")); break;
    case 3: PrintReportTemplate(QStringLiteral("Title182.dbr")); break;
    case 2: PrintReportTemplate(summForm(QStringLiteral("Summ459"))); break;
    case 1: case 4: case 5: case 6: case 7: {
        // Indexed by the tag: 1 gives kind 0, and 4, 5, 6, 7 give 1, 2, 3, 4. Entries 0, 2 and 3
        // merely fill the gaps.
        static const int kinds[] = {0, 0, 0, 0, 1, 2, 3, 4};
        PrintMultiKBK(summForm(QStringLiteral("Summ182")), kinds[tag]);
        break;
    }
    default:
        if (tag >= 100 && tag <= 104)
            printProjectTitle();
        break;
    }
}

void TPaymentTitleWnd::PrintMultiKBK(const QString& templateName, int kind)
{
    const QString path = FS.ModuleFolder + QStringLiteral("шаблоны/") + templateName;
    if (!QFile::exists(path)) {
        MissingTemplate(this, path);
        return;
    }
    PrintReportTemplate(templateName, [kind] { AddReportVariables(MultiKbkVariables(kind)); });
}

// Collects the header from the controls after syncContext, so the sheet and the header speak of
// the same year, period and OKTMO. The wait window comes down on each way out: missing template,
// success and exception.
void TPaymentTitleWnd::printProjectTitle()
{
    ShowWaitWindow();
    const QString path = FS.ModuleFolder + QStringLiteral("шаблоны/") + ProjectTitleTemplate(YearEdit->text());
    if (!QFile::exists(path)) {
        MissingTemplate(this, path);
        return;
    }
    try {
        syncContext();
        TTitleHeader header;
        header.FormType = CorrectiveRadio->isChecked() ? 1 : 0;
        header.Nkor = PaymentTitle->Active() ? PaymentTitle->FieldByName(QStringLiteral("NKOR"))->AsString() : QString();
        header.AuthorityName = AuthorityEdit->text();
        header.Oktmo = OktmoBox->currentText();
        header.Category = CategoryEdit->text();
        for (int kind = 0; kind < MethodBoxes.size(); ++kind)
            header.AdvanceMethods[kind] = MethodBoxes[kind]->currentIndex();
        const QStringList variables = ProjectTitleVariables(Sheet, header);
        HideWaitWindow();
        JavaPrintTemplate(path, &variables, false);
    } catch (...) {
        HideWaitWindow();
        throw;
    }
}

}   // namespace feecalc
