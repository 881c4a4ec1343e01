// The printed tables of the water-use window: the ecological passport's and the safety record's
// water tables and the water-management passport's sections, and the print menu that offers them.

#include "modules/water/core/HydroState.h"
#include "modules/water/core/WaterUseTables.h"
#include "modules/water/ui/HydroShow.h"
#include "modules/water/ui/WPrM.h"
#include "modules/water/ui/WPrN.h"
#include "modules/water/ui/WPrP.h"

#include "shared/data/kvMemoryData.h"
#include "shared/forms/FormControls.h"

#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QMenu>

namespace hydrouse {

namespace {

// One printable table of the ecological passport. Code is 65 followed by the last part of the
// table's number, so 6506 is table 6.5.6 and 6515 is table 6.5.15.
struct TEcoTable
{
    int Code;
    const char* Caption;
    // The template can't be derived from Code: 6513 prints through EP_T65_13.dbr, while its
    // neighbours use files named after the table number.
    const char* Template;   // empty: assembled by the window
};

// The order here is the order of the menu. PrintEcoPassportTable looks rows up by Code, so codes
// must stay unique; the texts are UTF-8 and are read with fromUtf8.
constexpr TEcoTable EcoTables[] = {
    {6506, "Таблица 6.5.6 Водопотребление и водоотведение по единицам оборудования", "Таблица 6.5.6.dbr"},
    {6507, "Таблица 6.5.7 Водопотребление и водоотведение для отдельных видов потребителей", "Таблица 6.5.7.dbr"},
    {6508, "Таблица 6.5.8 Данные для расчета поверхностного стока с территории предприятия", "Таблица 6.5.8.dbr"},
    {6509, "Таблица 6.5.9 Количественная и качественная характеристика поверхностного стока", "Таблица 6.5.9.dbr"},
    {6510, "Таблица 6.5.10 Показатели работы локальных очистных установок", "Таблица 6.5.10.dbr"},
    {6511, "Таблица 6.5.11 Водооборотные системы", "Таблица 6.5.11.dbr"},
    {6512, "Таблица 6.5.12 Повторные системы по использованию воды", "Таблица 6.5.12.dbr"},
    {6513, "Таблица 6.5.13 Нормы водопотребления и водоотведения на единицу продукции", "EP_T65_13.dbr"},
    {6514, "Таблица 6.5.14 Водопотребление и водоотведение по предприятию", "Таблица 6.5.14.dbr"},
    {6515, "Таблица 6.5.15 Водопотребление по источникам водоснабжения и водоотведение по выпускам сточных вод", ""},
    {6516, "Таблица 6.5.16 Водопотребление по типам источников водоснабжения", "Таблица 6.5.16.dbr"},
    {6517, "Таблица 6.5.17 - Водоотведение по типам водоприемника", "Таблица 6.5.17.dbr"},
};

// An item of the water-management passport; its tag is the section's node in the passport window.
struct TPassportItem
{
    // Handed unchanged to N6Click, which uses it to find the section's print routine.
    int Tag;
    const char* Group;   // the submenu the item stands under, empty for none
    const char* Caption;
};

// Items of one group must stand next to each other: buildPrintMenu compares a group only with the
// submenu it is filling, so a group split in two would yield two submenus with the same title.
constexpr TPassportItem PassportItems[] = {
    {4, "", "Таблица 2.1 Сведения об источниках водоснабжения"},
    {6, "Водопотребление", "Таблица 3.1 Расход воды"},
    {8, "Оборотное водоснабжение", "Таблица 3.2.1 Характеристика системы оборотного водоснабжения"},
    {9, "Оборотное водоснабжение", "Таблица 3.2.2 Характеристика оборудования в системе ОВ"},
    {10, "", "Таблица 3.3 Повторное водоснабжение"},
    {11, "", "Таблица 3.4 Использование воды в продукции"},
    {13, "Водоотведение", "Таблица 4.2 Объемы водоотведения"},
    {14, "Водоотведение", "Таблица 4.3 Расход сточных вод по выпускам"},
    {15, "Водоотведение", "Таблица 4.4 Анализ сточных вод"},
    {16, "Водоотведение", "Таблица 4.5 Расшифровка промышленно-загрязненных сточных вод"},
    {17, "Водоотведение", "Таблица 4.6 Расшифровка условно-чистых сточных вод"},
    {19, "Характеристика технологических и промывочных ванн", "Таблица 4.7.1 Характеристика технологических ванн"},
    {20, "Характеристика технологических и промывочных ванн", "Таблица 4.7.2 Характеристика промывочных ванн"},
    {22, "Очистные сооружения", "Таблица 5.1 Характеристика очистных сооружений и ЛОУ"},
    {23, "Очистные сооружения", "Таблица 5.2.1 Состав очистных сооружений и ЛОУ"},
    {24, "Очистные сооружения", "Таблица 5.2.2 Эффективность очистки очистных сооружений и ЛОУ"},
};

// Prints the assembled rows through the template; the in-memory table lives for this print only.
void PrintAssembled(const QString& templateName, const QList<TTableRow>& rows, int wideField)
{
    // A local passed to PrintTemplate by address, so the print must be done with it before this
    // function returns.
    TkvMemoryData table;
    // The fields are P1 to P11, counted from one, while wideField counts from zero: 7 gives P8 a
    // length of 1000 and leaves the others at 20, and -1 widens none. The definitions have to be
    // in place before the table is opened.
    for (int i = 0; i < 11; ++i)
        table.FieldDefs().Add(QStringLiteral("P%1").arg(i + 1), ftString, i == wideField ? 1000 : 20);
    table.Open();
    // Each assembled row becomes one posted record, its values placed by position. With no rows
    // the loop adds nothing and the template is still printed, over an empty table.
    for (const TTableRow& row : rows) {
        table.Append();
        for (int i = 0; i < 11; ++i)
            table.Fields()[i]->SetAsString(row.value(i));
        table.Post();
    }
    PrintTemplate(templateName, nullptr, QString(), &table);
}

}   // namespace

// Finds the table by its code and prints it, either straight through its template or from rows
// assembled here. A code that isn't in EcoTables prints nothing.
void TFWPrM::PrintEcoPassportTable(int code)
{
    // Runs ahead of the variant test, so its work is done even when variant 2 then ends the call
    // without a print.
    checkall();
    if (TaskVariant == 2)
        return;
    for (const TEcoTable& table : EcoTables) {
        if (table.Code != code)
            continue;
        // 6515 has no template in the list because its rows come from Table6515Rows for the
        // current enterprise and year. 6506 and 6507 pass their own number as ntab, since
        // PrintSafetyRecordTable prints the same two templates under other numbers.
        if (code == 6515)
            PrintAssembled(QStringLiteral("Таблица 6.5.15.dbr"), Table6515Rows(KODP(), Year()), -1);
        else
            PrintTemplate(QString::fromUtf8(table.Template), nullptr,
                          code == 6506 ? QStringLiteral("ntab=6.5.6")
                                       : code == 6507 ? QStringLiteral("ntab=6.5.7") : QString());
    }
}

// Prints a safety record table chosen by its number as text. A number that no branch names, such
// as 9.3.5, falls through without printing.
void TFWPrM::PrintSafetyRecordTable(const QString& number)
{
    // The norms table is printed by the norms window's own code, and this branch returns before
    // checkall and the variant test, so neither applies to it.
    if (number == QLatin1String("9.3.3")) {
        // A temporary window that is not shown here and is destroyed on return. It gets its
        // context and its enterprise before it is asked to print.
        TFWPrN norms;
        norms.SetWorkContext(KODP(), Reg(), Year());
        norms.OpenEnterprise(KODP(), Reg());
        norms.PrintNormsTable(1);
        return;
    }
    checkall();
    if (TaskVariant == 2)
        return;
    // 9.3.1 and 9.3.4 borrow the passport's templates for 6.5.6 and 6.5.7, with ntab carrying the
    // safety record's number. 9.4.3 is assembled with a wide P8, and the remaining three build the
    // file name from the number, so 9.4.1 opens Таблица 9.4.1.dbr.
    if (number == QLatin1String("9.3.1"))
        PrintTemplate(QStringLiteral("Таблица 6.5.6.dbr"), nullptr, QStringLiteral("ntab=9.3.1"));
    else if (number == QLatin1String("9.3.4"))
        PrintTemplate(QStringLiteral("Таблица 6.5.7.dbr"), nullptr, QStringLiteral("ntab=9.3.4"));
    else if (number == QLatin1String("9.4.3"))
        PrintAssembled(QStringLiteral("Таблица 9.4.3.dbr"), Table943Rows(KODP(), Year()), 7);
    else if (number == QLatin1String("9.3.2") || number == QLatin1String("9.4.1") || number == QLatin1String("9.4.2"))
        PrintTemplate(QStringLiteral("Таблица %1.dbr").arg(number));
}

// Looks up the print routine for the tag and runs it; a tag without a routine does nothing.
void TFWPrM::N6Click(int tag)
{
    // the tag is the section's node in the passport window's tree
    if (const TSectionPrintRoutine print = PassportSectionRoutine(tag))
        print();
}

// Builds the three submenus from the lists, each connected item carrying its own code, number or
// tag to the matching print method through ShowingErrors. Every call creates a new menu owned by
// the window.
void TFWPrM::buildPrintMenu()
{
    PrintMenu = new QMenu(this);
    PrintMenu->setObjectName(QStringLiteral("PrintMenu"));
    QMenu* eco = PrintMenu->addMenu(QStringLiteral("Печать форм экологического паспорта"));
    for (const TEcoTable& table : EcoTables) {
        // Copied so that the handler captures a plain value and doesn't depend on the loop
        // variable.
        const int code = table.Code;
        connect(eco->addAction(QString::fromUtf8(table.Caption)), &QAction::triggered, this,
                ShowingErrors(this, [this, code] { PrintEcoPassportTable(code); }));
    }
    QMenu* safety = PrintMenu->addMenu(QStringLiteral("Табель экологической безопасности"));
    // Only the first entry spells out std::pair; the others take their type from it, so whichever
    // entry comes first must keep it.
    for (const auto& [number, caption] :
         {std::pair{"9.3.1", "Водопотребление и водоотведение по единицам оборудования"},
          {"9.3.2", "Водопотребление и водоотведение по предприятию"},
          {"9.3.3", "Нормы водопотребления и водоотведения на единицу продукции"},
          {"9.3.4", "Водопотребление и водоотведение для отдельных видов потребителей"},
          {"9.3.5", "Водопотребление по типам источников водоснабжения"}, {"9.4.1", "Водооборотные системы"},
          {"9.4.2", "Повторные системы по использованию воды"},
          {"9.4.3", "Показатели работы локальных очистных установок"}}) {
        const QString item = QString::fromLatin1(number);
        QAction* action = safety->addAction(QStringLiteral("Таблица ") + item + QLatin1Char(' ') + QString::fromUtf8(caption));
        if (item == QLatin1String("9.3.5"))
            action->setVisible(false);   // no table behind it
        else
            connect(action, &QAction::triggered, this, ShowingErrors(this, [this, item] { PrintSafetyRecordTable(item); }));
    }
    QMenu* passport = PrintMenu->addMenu(QStringLiteral("Паспорт водного хозяйства"));
    // The submenu being filled, or null while items go directly into the passport menu.
    QMenu* group = nullptr;
    for (const TPassportItem& item : PassportItems) {
        const QString groupName = QString::fromUtf8(item.Group);
        // Tag 8 opens a submenu and tag 9 joins it because the title matches. Tag 10 has no group,
        // which resets the pointer and puts the item at the top level, and tag 13 then opens the
        // next submenu.
        if (groupName.isEmpty())
            group = nullptr;
        else if (!group || group->title() != groupName)
            group = passport->addMenu(groupName);
        const int tag = item.Tag;
        connect((group ? group : passport)->addAction(QString::fromUtf8(item.Caption)), &QAction::triggered, this,
                ShowingErrors(this, [this, tag] { N6Click(tag); }));
    }
}

}   // namespace hydrouse
