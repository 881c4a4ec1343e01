#include "modules/water/core/HydroTasks.h"

#include "platform/text/Convert.h"

#include <array>

namespace hydrouse {

namespace {

const QChar Separator = QLatin1Char(';');

bool IsOneOf(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

}   // namespace

THydroTask ParseHydroTask(const QString& task)
{
    THydroTask parsed;
    const qsizetype first = task.indexOf(Separator);
    parsed.Number = StrToInt(first < 0 ? task : task.left(first));
    if (first < 0)
        return parsed;
    const QString remainder = task.mid(first + 1);
    if (remainder.isEmpty())
        return parsed;
    const qsizetype second = remainder.indexOf(Separator);
    if (second < 0) {
        parsed.Variant = StrToInt(remainder);
        return parsed;
    }
    parsed.Variant = StrToInt(remainder.left(second));
    const QString afterVariant = remainder.mid(second + 1);
    const qsizetype third = afterVariant.indexOf(Separator);
    if (third < 0) {
        parsed.ReadOnly = StrToIntDef(afterVariant, 0) == 1;
        return parsed;
    }
    parsed.ReadOnly = StrToInt(afterVariant.left(third)) == 1;
    parsed.Rest = afterVariant.mid(third + 1);
    return parsed;
}

QStringList HydroTaskNumbers(const QString& task, const QString& kodp, int& variant)
{
    const qsizetype first = task.indexOf(Separator);
    if (first < 0)
        return {};
    StrToInt(task.left(first));
    const QString variantText = task.mid(first + 1).section(Separator, 0, 0);
    variant = variantText.isEmpty() ? 1 : StrToInt(variantText);
    QStringList numbers;
    if (variant == 2)
        numbers = {"1", "2", "5", "4201", "510", "11"};
    else {
        numbers = {"1", "2", "5", "11", "12", "4201", "510", "511", "530", "531", "540", "541"};
        if (kodp.isEmpty())
            numbers.removeAll(QStringLiteral("4201"));
    }
    return numbers << "404" << "4040" << "4042";
}

TPassportPrint PassportPrintOfTask(int task)
{
    static const std::array<const char*, 21> templates{
        "Pvx_Titl.dbr", "Pvx_Text.dbr", "pvx_isp.dbr", "pvx_sved.dbr", "Pvx_Ist.dbr", "Pvx_321.dbr",  "Pvx_322.dbr",
        "Pvx_33.dbr",   "Pvx_34.dbr",   "Pvx_42.dbr",  "Pvx_43.dbr",   "Pvx_44.dbr",  "Pvx_45.dbr",   "Pvx_46.dbr",
        "Pvx_471.dbr",  "Pvx_472.dbr",  "Pvx_51.dbr",  "",             "Pvx_522.dbr", "Pvx_Text.dbr", "Pvx_31.dbr"};
    if (task < 201 || task > 221)
        return {};
    TPassportPrint print{QString::fromLatin1(templates[std::size_t(task - 201)]), QString()};
    if (task == 202 || task == 220)
        print.Variable = QStringLiteral("TITUL=Содержание");
    return print;
}

THydroWindow WindowOfTask(const THydroTask& task, const QString& kodp, const QString& region, int year)
{
    const int n = task.Number;
    const int readOnly = task.ReadOnly ? 1 : 0;
    switch (n) {
    case 1:
        return {"ShowWaterUse", {}};
    case 2:
        return {"ShowProductNorms", {}};
    case 3:
    case 4:
        // the water-use window prepared, its system picked, then the window docked
        return {"PickSystemForWaterUse", {n == 3 ? "3" : "0", n == 3 ? 2 : 3, task.Rest, kodp, region, year}};
    case 5:
        return {"ShowPrMain", {kodp, region, year}};
    case 511:
        return {"ShowJournals903", {n, task.Variant, readOnly, task.Rest}};
    case 530:
        return {"PrintJournalForm", {n, QStringLiteral("\\Шаблоны\\Water_Form3.1.jdbr")}};
    case 531:
        return {"PrintJournalForm", {n, QStringLiteral("\\Шаблоны\\Water_Form3.2.jdbr")}};
    case 540:
        return {"PrintJournalForm", {n, QStringLiteral("\\Шаблоны\\JUW903_3.1.jdbr")}};
    case 541:
        return {"PrintJournalForm", {n, QStringLiteral("\\Шаблоны\\JUW903_3.2.jdbr")}};
    case 258:
        return {"PrintProductNormTable", {n, 6513}};
    case 4041:
        return {"PrintBaths", {n}};
    case 4201:
        return {"ShowWaterPassport", {year}};
    default:
        break;
    }
    if (IsOneOf(n, {11, 12, 14, 111, 112, 121, 500, 510, 512, 513}))
        return {"ShowJournals205",
                {n, task.Variant, readOnly, task.Rest, n == 11 ? Journals205Caption : QString()}};
    if (n >= 201 && n <= 221) {
        const TPassportPrint print = PassportPrintOfTask(n);
        if (print.Template.isEmpty())
            return {};
        // the variable before the file name, so that no two Latin words stand side by side
        return {"PrintWaterUseTable", {n, print.Variable, print.Template}};
    }
    if ((n >= 251 && n <= 257) || n == 259 || n == 260)
        return {"PrintEcoPassportTable", {n, n + 6255}};
    if (IsOneOf(n, {404, 4040, 4042}))
        return {"ShowBaths", {n}};
    return {};
}

}   // namespace hydrouse
