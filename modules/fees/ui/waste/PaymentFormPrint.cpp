// The print menu of the waste placement fee window: the fee reports of the current permit, one per
// territory where its rows carry several, and the declaration's sections through the Java bridge.

#include "modules/fees/ui/waste/PaymentForm.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/waste/OtxPlata.h"

#include "shared/data/FeeLaw.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"
#include "platform/text/Convert.h"
#include "platform/text/Exception.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>

namespace feecalc {

namespace {

// Templates by tag: all territories, one territory.
const QMap<int, std::pair<const char*, const char*>> PrintTemplates = {
    {1, {"waste_payment.dbr", nullptr}},         {2, {"waste_payment_lg.dbr", nullptr}},
    {3, {"waste_payment459.dbr", nullptr}},      {4, {"waste_payment459s.dbr", nullptr}},
    {5, {"waste_payment459n.dbr", "waste_payment459no.dbr"}}, {6, {"waste_payment459sn.dbr", nullptr}},
    {7, {"waste_payment182.dbr", "waste_payment182o.dbr"}},
};
// The items whose territories become sub-items.
const int TerritoryTags[] = {5, 7, 8, 9};

// The calculation and its correction print the forms of the orders № 459, № 204 and № 182 and the
// detail; the declaration's modes print its sections 3 and 3.1 instead.
bool ShowsOrderPrints(int mode)
{
    return mode == 0 || mode == 1;
}

// Tags 8 and 9 show only in modes 2 and 3, and every other tag only in modes 0 and 1, so a new
// declaration section has to be added to this test.
bool ShowsItem(int tag, int mode)
{
    return tag == 8 || tag == 9 ? !ShowsOrderPrints(mode) : ShowsOrderPrints(mode);
}

// Tells a real territory code from the empty data of an item that covers all territories. The
// empty test comes first because front() must not be called on an empty string.
bool IsTerritory(const QString& hint)
{
    return !hint.isEmpty() && hint.front().isDigit();
}

// A value that does not convert to a date gives an invalid QDate, which formats as an empty
// string.
QString PrintedDate(const TField* field)
{
    return field->AsVariant().toDate().toString(QStringLiteral("dd.MM.yyyy"));
}

}   // namespace

// Builds the fixed items once. What depends on the current permit, namely which of an item and its
// sub-menu is visible and which code the item carries, is settled by RebuildPrintMenu before each
// opening.
void TPaymentForm::buildPrintMenu()
{
    PrintMenu = new QMenu(this);
    PrintMenu->setObjectName(QStringLiteral("PrintMenu"));
    const auto item = [this](int tag, const QString& caption, bool shown) {
        QAction* action = PrintMenu->addAction(caption);
        action->setProperty("tag", tag);
        // An item added with shown false stays hidden in every mode.
        action->setVisible(shown && ShowsItem(tag, Mode));
        // The tag and data are read from the action when it is clicked, not captured here, because
        // RebuildPrintMenu changes the data after the connection is made.
        connect(action, &QAction::triggered, this, ShowingErrors(this, [this, action] {
                    PrintItemClick(action->property("tag").toInt(), action->data().toString());
                }));
        PrintItems.insert(tag, action);
        // The sub-menu is added straight after its item under the same caption, so whichever of
        // the two is visible takes the same place in the menu.
        if (std::find(std::begin(TerritoryTags), std::end(TerritoryTags), tag) != std::end(TerritoryTags)) {
            QMenu* sub = PrintMenu->addMenu(caption);
            sub->menuAction()->setVisible(false);
            PrintSubMenus.insert(tag, sub);
        }
        return action;
    };
    item(1, QStringLiteral("Расчет платы"), false)->setEnabled(false);
    item(2, QStringLiteral("Расчет платы с учетом льгот"), false)->setEnabled(false);
    PrintMenu->addSeparator();
    DetailAct = PrintMenu->addAction(QStringLiteral("Детализация расчета платы (для текущего отхода)"));
    DetailAct->setObjectName(QStringLiteral("DetailAct"));
    connect(DetailAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintWasteDetail(); }));
    PrintMenu->addSeparator();
    item(3, QStringLiteral("Расчет платы по списку отходов (форма по Приказу №459  от 23.05.06) по текущему лимиту"),
         false);
    item(4, QStringLiteral("Расчет платы по текущему отходу (форма по Приказу №459  от 23.05.06) по текущему лимиту"),
         false);
    item(5, QStringLiteral("Расчет платы по списку отходов (форма по приказу № 204 от 05.04.07) по текущему лимиту"), true);
    // Tag 7 stands before tag 6. The tag alone selects the report, so items can be moved in the
    // menu but not renumbered without changing PrintTemplates and the tag tests.
    item(7, QStringLiteral("Расчет платы по списку отходов (форма по приказу № 182 от 27.03.08) по текущему лимиту"), true);
    item(6, QStringLiteral("Расчет платы по текущему отходу (форма по приказу № 204 от 05.04.07) по текущему лимиту"),
         false);
    // the declaration's sections are those of the order in force in the module's year
    const bool order1043 = StrToIntDef(FS.Year, 2020) >= 2020;
    // A module year that is not a number counts as 2020 and gives the captions of order 1043.
    item(8, order1043 ? QStringLiteral("Раздел 3 Приказа № 1043 от 10.12.2020. \"Размещение отходов производства и "
                                       "потребления\"")
                      : QStringLiteral("Раздел 3 Приказа № 3 от 09.01.2017. \"Размещение отходов производства и "
                                       "потребления\""),
         true);
    item(9, order1043 ? QStringLiteral("Раздел 3.1 Приказа № 1043 от 10.12.2020 \"Расчет суммы платы при размещении "
                                       "твердых коммунальных отходов\"")
                      : QStringLiteral("Раздел 3.1 Приказа № 3 от 09.01.2017 \"Расчет суммы платы при размещении "
                                       "твердых коммунальных отходов\""),
         true);
    DetailAct->setVisible(ShowsOrderPrints(Mode));
}

// Decides between plain item and sub-menu by the number of distinct codes in the permit's rows for
// the year. With none the item carries empty data and prints without a territory; with one it
// carries that code; with two it is hidden and the sub-menu lists both.
void TPaymentForm::RebuildPrintMenu()
{
    QStringList codes;
    for (const QVariantList& row : DM->QueryRows(
             QStringLiteral("select distinct OKATO from WASTE_PAYMENT where IDM = :pIDM and YEAR_ = :pYEAR"),
             {Calc.PermitId, Calc.Year}))
        codes << row[0].toString();
    for (const int tag : TerritoryTags) {
        QAction* action = PrintItems.value(tag);
        QMenu* sub = PrintSubMenus.value(tag);
        // The menu is rebuilt at each opening, so without this the territories of earlier permits
        // would pile up in it.
        sub->clear();
        const bool several = codes.size() >= 2;
        const bool shown = ShowsItem(tag, Mode);
        action->setVisible(shown && !several);
        action->setData(codes.size() == 1 ? codes.front() : QString());
        sub->menuAction()->setVisible(shown && several);
        if (!several)
            continue;
        for (const QString& code : codes) {
            QAction* territory = sub->addAction(QStringLiteral("Код ОКТМО: ") + code);
            territory->setData(code);
            // The tag and code are captured by value because the click comes long after both loop
            // variables are gone.
            connect(territory, &QAction::triggered, this,
                    ShowingErrors(this, [this, tag, code] { PrintItemClick(tag, code); }));
        }
    }
}

void TPaymentForm::PrintActExecute()
{
    if (!Permits->Active() || Permits->IsEmpty())
        return;
    RebuildPrintMenu();
    // The tool bar is looked up by its object name, which must stay ToolBar. widgetForAction
    // returns null when the bar has no button for the action, and the menu then opens at the mouse
    // pointer.
    QWidget* button = findChild<QToolBar*>(QStringLiteral("ToolBar"))->widgetForAction(PrintAct);
    PrintMenu->exec(button ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos());
}

void TPaymentForm::PrintItemClick(int tag, const QString& hint)
{
    // Runs before the checks and before any field is read, so that both see the rows after pending
    // edits have been dealt with.
    postPending();
    if (Payments->IsEmpty()) {
        Show(this, QMessageBox::Warning, QStringLiteral("Внимание!"), QStringLiteral("Не выполнен расчет платы!"));
        return;
    }
    // A KECW of zero means that the coefficient has not been chosen yet.
    if (!Permits->IsEmpty() && Permits->FieldByName(QStringLiteral("KECW"))->AsFloat() == 0) {
        Show(this, QMessageBox::Warning, QStringLiteral("Внимание!"),
             QStringLiteral("Не выбран коэффициент экологической ситуации!"));
        return;
    }
    TPrintContext& print = FS.Print;
    print.PaymentSum = totalFee_;
    print.God = Calc.Year;
    // docked, the reports are those of the structure window's current row
    const QString keptKodp = FS.Kodp;
    // Set up before FS.Kodp is replaced, so the module's own nature user comes back on every way
    // out, including the early return for tags 8 and 9 and an exception.
    const auto restoreKodp = qScopeGuard([this, keptKodp] {
        if (Docked)
            FS.Kodp = keptKodp;
    });
    if (Docked) {
        // Without a host window the nature user is taken from the current calculation row.
        const TOtxPlata* host = OtxPlataWindow();
        FS.Kodp = host ? host->ListCode() : Payments->FieldByName(QStringLiteral("KODP"))->AsString();
    }
    // Has to follow the switch of FS.Kodp above, since the name is looked up by it.
    print.FactoryName = DM->GetFactoryShortName(FS.Kodp);
    print.Quarter = Calc.PeriodCode();
    // This is the default; tags 4 and 6 replace it below with the number of the current row.
    print.MaxValue = print.Quarter;
    print.AddId = Calc.PermitId;
    print.StartDate = QuarterBoundaryDate(Calc.PeriodIndex, Calc.Year, 1);
    print.EndDate = QuarterBoundaryDate(Calc.PeriodIndex, Calc.Year, 2);
    // a territory of an earlier print must not limit this one
    print.Okato.clear();
    // The permit line is left empty for a nature user that has child factories. Otherwise it joins
    // the number and both dates, as in "Рег. № 12 от 01.02.2019 действует до 01.02.2024".
    print.Permit = DM->CountChildFactories(FS.Kodp) != 0
                       ? QString()
                       : QStringLiteral("Лимиты на размещение отходов. Рег. № ")
                             + Permits->FieldByName(QStringLiteral("LIMN"))->AsString() + QStringLiteral(" от ")
                             + PrintedDate(Permits->FieldByName(QStringLiteral("LIMD1"))) + QStringLiteral(" действует до ")
                             + PrintedDate(Permits->FieldByName(QStringLiteral("LIMD2")));
    const QString year = QString::number(Calc.Year);
    // For 2021, index 0 gives "на 2021 год (прогноз)" and index 5 gives "за 2021 год"; any other
    // index puts the period box's caption before the year.
    print.PeriodText = Calc.PeriodIndex == 0   ? QStringLiteral("на ") + year + QStringLiteral(" год (прогноз)")
                       : Calc.PeriodIndex == 5 ? QStringLiteral("за ") + year + QStringLiteral(" год")
                                               : QStringLiteral("за ") + PeriodBox->itemText(Calc.PeriodIndex)
                                                     + QLatin1Char(' ') + year + QStringLiteral(" года");
    // The declaration sections leave here and never reach the template map. Okato is set first
    // because PaymentProjectVariables reads it from FS.Print.
    if (tag == 8 || tag == 9) {
        if (IsTerritory(hint))
            print.Okato = hint;
        PrintPaymentProject(tag == 8 ? 1 : 2, IsTerritory(hint) ? hint : QString());
        return;
    }
    // These two items print a single waste, so they also pass the current row's number and ID.
    if (tag == 4 || tag == 6) {
        print.MaxValue = Payments->RecNo();
        print.WasteId = Payments->FieldByName(QStringLiteral("ID"))->AsString();
    }
    // For a tag missing from the map, value() returns a pair of null pointers and nothing is
    // printed. Tag 5 with a code takes waste_payment459no.dbr and without one
    // waste_payment459n.dbr; a tag with no second template ignores the code.
    const auto templates = PrintTemplates.value(tag);
    if (templates.second && IsTerritory(hint)) {
        print.Okato = hint;
        PrintReportTemplate(QString::fromUtf8(templates.second));
    } else if (templates.first) {
        PrintReportTemplate(QString::fromUtf8(templates.first));
    }
}

// Returns NAME=value lines for the Java template. Okato and Quarter come from FS.Print, so
// PrintItemClick must have filled them before this runs.
QStringList TPaymentForm::PaymentProjectVariables(const QString& territory)
{
    QStringList lines;
    lines << QStringLiteral("KAT=") + DM->QueryFirstValue(QStringLiteral(
                                           "select first 1 L.NAME from NU_ATTR A join NU_ATTR_LIST L on L.ID = A.ID "
                                           "where A.CODE = :pKODP and A.ID between 14 and 17"),
                                                          {FS.Kodp});
    // The placement object is sought among all codes that SPISOKALLPRNAME returns for the result
    // of GETMAINPR, not only under FS.Kodp itself.
    QString sql = QStringLiteral("select first 1 NAME, GRORO, PLACE, NOTE, LIC_SER, LIC_NMB, FL1, FL2, FL3 from "
                                 "WASTE_ORO_LIST where KODP in (select KODP from SPISOKALLPRNAME((select KODP from "
                                 "GETMAINPR(:pKODP)))) and YEAR_ = :pYEAR");
    QVariantList params{FS.Kodp, Calc.Year};
    // The condition and its parameter are added together, which keeps the parameter list in step
    // with the placeholders.
    if (!territory.isEmpty()) {
        sql += QStringLiteral(" and OKTMO = :pOKTMO");
        params << territory;
    }
    const auto rows = DM->QueryRows(sql, params);
    // When no object is found, nine null values stand in for the nine selected columns. Each name
    // then still gets its line, with empty text and blank flags. A column added to the query needs
    // this count and the indexes below changed too.
    const QVariantList object = rows.empty() ? QVariantList(9) : rows.front();
    const char* const names[] = {"ORO_NAME=", "ORO_CODE=", "ORO_PLACE=", "NOTE=", "LIC_SER=", "LIC_NMB="};
    for (int i = 0; i < 6; ++i)
        lines << QLatin1String(names[i]) + object[i].toString();
    for (int i = 0; i < 3; ++i)
        lines << QStringLiteral("FL%1=").arg(i + 1) + (object[6 + i].toInt() == 1 ? QStringLiteral("V") : QStringLiteral(" "));
    bool number = false;
    // PrintPaymentProject falls back to 2019 in the same way, so the coefficient and the template
    // belong to the same year.
    int year = YearEdit->text().toInt(&number);
    if (!number)
        year = 2019;
    // EREN16 is whatever follows the first ": " of the label, or empty if the label has none.
    // OKATO is "0" when no territory was picked.
    lines << QStringLiteral("ADD_ID=") + Calc.PermitId << QStringLiteral("Ksl=") + QString::number(LawCoefficient(*DM, TFeeRegime::WasteOverLimit, year))
          << QStringLiteral("KODP=") + FS.Kodp
          << QStringLiteral("EREN16=") + RegLabel->text().section(QStringLiteral(": "), 1)
          << QStringLiteral("REG=") + Calc.Region << QStringLiteral("GOD=") + YearEdit->text()
          << QStringLiteral("OKATO=") + (FS.Print.Okato.isEmpty() ? QStringLiteral("0") : FS.Print.Okato)
          << QStringLiteral("PQ=%1").arg(FS.Print.Quarter) << QStringLiteral("YEAR_=") + YearEdit->text();
    static const char* const categories[] = {"I категория", "II категория", "III категория", "IV категория"};
    // If several of these attributes are set, the lowest ID wins.
    const int category =
        DM->QueryFirstValue(QStringLiteral("select first 1 ID from NU_ATTR where CODE = :pKODP and ID between 14 and 17 "
                                           "order by ID"),
                            {FS.Kodp})
            .toInt();
    // The range test keeps the index within the four names: ID 15 gives index 1, "II категория",
    // while a missing attribute gives 0 and adds no line.
    if (category >= 14 && category <= 17)
        lines << QStringLiteral("KAT=") + QString::fromUtf8(categories[category - 14]);
    return lines;
}

void TPaymentForm::PrintPaymentProject(int kind, const QString& territory)
{
    ShowWaitWindow();
    try {
        // The fallback code only narrows the choice of the placement object; the OKATO variable
        // still comes from FS.Print.
        const QString shown = territory.isEmpty() ? Calc.TerritoryCode : territory;
        bool number = false;
        int year = YearEdit->text().toInt(&number);
        if (!number)
            year = 2019;
        // The suffix follows the year typed in the window. Kind 2 for 2021 gives
        // waste_payment_tbo2020.jdbr, and kind 1 for 2018 gives waste_payment.jdbr.
        const QString suffix = year >= 2020 ? QStringLiteral("2020") : year == 2019 ? QStringLiteral("2019") : QString();
        const QString path = FS.ModuleFolder + QStringLiteral("шаблоны/")
                             + (kind == 1 ? QStringLiteral("waste_payment") : QStringLiteral("waste_payment_tbo")) + suffix
                             + QStringLiteral(".jdbr");
        // The template is checked before the queries are run. The wait window is taken down before
        // the message, as it is before printing below.
        if (!QFileInfo::exists(path)) {
            HideWaitWindow();
            Show(this, QMessageBox::Critical, QStringLiteral("Ошибка..."), QStringLiteral("Отсутствует шаблон ") + path);
            return;
        }
        const QStringList lines = PaymentProjectVariables(shown);
        HideWaitWindow();
        JavaPrintTemplate(path, &lines, false);
    } catch (const Exception& error) {
        // A failed query arrives here with the wait window still up; a failure in
        // JavaPrintTemplate arrives after it has already been hidden.
        HideWaitWindow();
        Show(this, QMessageBox::Critical, QStringLiteral("Ошибка..."), error.Message);
    }
}

// Needs a permit with its coefficient but no calculation rows: with none, WasteId is passed empty.
// FS.Print is shared with PrintItemClick, so each value this template depends on is set again
// here.
void TPaymentForm::PrintWasteDetail()
{
    postPending();
    // The empty test comes first so that KECW is not read from a dataset without rows.
    if (Permits->IsEmpty() || Permits->FieldByName(QStringLiteral("KECW"))->AsFloat() == 0) {
        Show(this, QMessageBox::Warning, QStringLiteral("Внимание!"),
             QStringLiteral("Не выбран коэффициент экологической ситуации!"));
        return;
    }
    FS.Print.God = Calc.Year;
    // This template gets the period's index, whereas PrintItemClick stores PeriodCode() in the
    // same field.
    FS.Print.Quarter = Calc.PeriodIndex;
    FS.Print.AddId = Calc.PermitId;
    FS.Print.WasteId = Payments->IsEmpty() ? QString() : Payments->FieldByName(QStringLiteral("ID"))->AsString();
    PrintReportTemplate(QStringLiteral("waste_payment_det.dbr"));
}

}   // namespace feecalc
