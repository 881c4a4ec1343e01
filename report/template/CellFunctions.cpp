/*
 * Describes the cell functions by one constant table in which a function's code is simply its
 * position. Name lookups read the table after a range check, while the predicates and the result
 * kind work from code numbers written into their conditions. The picker list refers to the same
 * numbers, so table, predicates and picker have to change together. Also kept here are fixed word
 * lists, the program folder and a single design-mode flag shared by the whole program.
 */
#include "report/template/CellFunctions.h"

#include <QCoreApplication>

namespace {

// Caption lists shared by several functions. The number of parts between semicolons has to match
// the ParamCount beside it, which is typed by hand: kTurnover has five parts, so its rows say 5.
constexpr const char* kCondition = "Условие";
constexpr const char* kDatePlan = "Дата;№ плана";
constexpr const char* kBalance = "Дата;№ плана;Шифр;Уровень";
constexpr const char* kTurnover = "Начало периода;Конец периода;№ плана;Шифр;Уровень";
constexpr const char* kPeriodPlan = "Начало периода;Конец периода;№ плана";
constexpr const char* kPeriodAccount = "Начало периода;Конец периода;№ плана;Счет";

// The order is the numbering. A row inserted in the middle would shift every later code away from
// the numbers used in the predicates and the picker.
constexpr std::array<TFuncParam, FuncCount> kFunctions{{
    {"Нет", "", 0, ""},
    {"Минимум", "Min", 1, kCondition},
    {"Максимум", "Max", 1, kCondition},
    {"Среднее", "Avg", 1, kCondition},
    {"Количество", "Count", 1, kCondition},
    {"Сумма", "Sum", 1, kCondition},
    {"День", "", 0, ""},
    {"Месяц", "", 0, ""},
    {"Год", "", 1, "Кол-во цифр"},
    {"Дата прописью", "", 0, ""},
    {"Месяц прописью", "", 0, ""},
    {"Начало месяца", "", 0, ""},
    {"Начало года", "", 0, ""},
    {"Конец месяца", "", 0, ""},
    {"Конец года", "", 0, ""},
    {"Наименование", "", 1, "№ плана"},
    {"Округлить", "ROUNDSUM", 1, "Точность"},
    {"Число прописью", "", 0, ""},
    {"Сумма прописью", "", 0, ""},
    {"Целая часть", "", 0, ""},
    {"Дробная часть", "", 0, ""},
    {"Прописью", "Upper", 0, ""},
    {"Строчными", "", 0, ""},
    {"Длина", "", 0, ""},
    {"Слово", "", 1, "Номер слова"},
    {"Часы", "", 0, ""},
    {"Минуты", "", 0, ""},
    {"Секунды", "", 0, ""},
    {"День недели", "", 0, ""},
    {"Копировать", "", 2, "Индекс;Количество"},
    {"Вставить", "", 2, "Индекс;Строка"},
    {"Удалить", "", 2, "Индекс;Количество"},
    {"Счет", "Stet", 0, ""},
    {"Субсчет", "SubStet", 0, ""},
    {"СНД", "", 4, kBalance},
    {"СКД", "", 4, kBalance},
    {"ОД", "", 5, kTurnover},
    {"СНК", "", 4, kBalance},
    {"СКК", "", 4, kBalance},
    {"ОК", "", 5, kTurnover},
    {"СН", "", 4, kBalance},
    {"СК", "", 4, kBalance},
    {"ОБ", "", 4, kPeriodAccount},
    {"РСД_Субсч", "", 2, kDatePlan},
    {"РСК_Субсч", "", 2, kDatePlan},
    {"РСД_Ан", "", 2, kDatePlan},
    {"РСК_Ан", "", 2, kDatePlan},
    {"СНД_К", "", 2, kDatePlan},
    {"СКД_К", "", 2, kDatePlan},
    {"ОД_К", "", 3, kPeriodPlan},
    {"СНК_К", "", 2, kDatePlan},
    {"СКК_К", "", 2, kDatePlan},
    {"ОК_К", "", 3, kPeriodPlan},
    {"СН_К", "", 2, kDatePlan},
    {"СК_К", "", 2, kDatePlan},
    {"ОБ_К", "", 4, kPeriodAccount},
    {"Период", "", 1, "Конец периода"},
    {"Номер документа", "", 0, ""},
    {"Дата документа", "", 0, ""},
    {"Формат даты", "", 1, "Формат"},
    {"Дополнить пробелы", "", 3, "Длина;Слева;Символ"},
    {"Шрифт", "", 4, "Наименование;Размер;Стиль;Цвет"},
    {"Рамка", "", 4, "Слева;Справа;Вверху;Внизу"},
    {"Цвет", "", 1, "Цвет"},
    {"Объединить", "", 2, "Колонки;Строки"},
    {"Конец страницы", "", 1, "Есть - 1 или Нет - 0"},
    {"Ширина колонки", "", 1, "Ширина"},
    {"Высота строки", "", 1, "Высота"},
    {"Рисунок", "", 4, "Рисунок;Тип;Прозрачный(0-нет, 1- да);Растягивать(0-нет, 1- да)"},
}};

// The order is that of the picker, not of the codes. Codes 1 to 5, 15, 32 to 55, 57 and 58 are
// left out.
constexpr std::array<int, 37> kPickerCodes{0,  29, 30, 31, 60, 16, 17, 18, 19, 20, 21, 22, 23,
                                           24, 6,  7,  8,  9,  10, 11, 12, 13, 14, 25, 26, 27,
                                           28, 56, 59, 61, 62, 63, 64, 65, 66, 67, 68};

bool ValidCode(int code) { return code >= 0 && code < FuncCount; }
bool InRange(int code, int low, int high) { return code >= low && code <= high; }

bool designMode = false;

} // namespace

const std::array<TFuncParam, FuncCount>& ReportFunctionTable() { return kFunctions; }

QString GetFuncName(int code)
{
    // The check comes first because indexing the array outside its bounds is undefined.
    return ValidCode(code) ? QString::fromUtf8(kFunctions[code].Name) : QString();
}

QString GetFuncSqlName(int code)
{
    return ValidCode(code) ? QString::fromUtf8(kFunctions[code].SqlName) : QString();
}

QString GetFuncParamNames(int code)
{
    return ValidCode(code) ? QString::fromUtf8(kFunctions[code].ParamNames) : QString();
}

int FindFuncCode(const QString& name)
{
    // Starts at 1 because 0 is also the answer for no match, so the name of entry 0 and an unknown
    // name give the same result.
    for (int code = 1; code < FuncCount; ++code)
        if (name == QString::fromUtf8(kFunctions[code].Name))
            return code;
    return 0;
}

bool HasFuncParams(int code) { return ValidCode(code) && kFunctions[code].ParamCount != 0; }

bool IsSqlAggregateFunc(int code) { return InRange(code, 1, 5); }
// Not the same as having an SQL name: code 16 has one but is not included.
bool IsSqlFunc(int code) { return InRange(code, 1, 5) || code == 21 || code == 32 || code == 33; }
bool IsStringFunc(int code)
{
    return code == 15 || InRange(code, 21, 24) || InRange(code, 29, 31) || code == 60;
}
bool IsDateFunc(int code) { return InRange(code, 6, 14) || code == 28 || code == 56 || code == 59; }
bool IsTimeFunc(int code) { return InRange(code, 25, 27); }
bool IsNumberFunc(int code) { return InRange(code, 16, 20); }
bool IsFormatFunc(int code) { return InRange(code, 61, 68); }

// Integer division drops the units: 23 gives 2, a number, and anything from 0 to 9 gives 0.
int ValueKindOf(int objectKind) { return objectKind / 10; }

// The tests run in order and text is what remains. Code 23 counts as a string function yet yields
// a number, code 9 falls through to text, and code 60 keeps the item's own kind.
int FuncResultKind(int code)
{
    if (InRange(code, 0, 3) || code >= 60)
        return 0;
    if (InRange(code, 4, 8) || code == 16 || code == 19 || code == 20 || code == 23 ||
        InRange(code, 25, 28) || InRange(code, 34, 55) || code == 57)
        return vkNumber;
    if (InRange(code, 11, 14) || code == 58)
        return vkDate;
    return vkText;
}

const std::array<int, 37>& PickerFuncCodes() { return kPickerCodes; }

const std::array<QString, 7>& BuiltinVarNames()
{
    // Built on the first call and kept, so the returned reference stays valid. The position added
    // to FirstVarCode is the variable code: index 3 is 10003.
    static const std::array<QString, 7> names{
        QStringLiteral("_ДАТА"),     QStringLiteral("_ВРЕМЯ"),  QStringLiteral("_НАИМЕНОВАНИЕ"),
        QStringLiteral("_СТРАНИЦА"), QStringLiteral("РЕЗУЛЬТАТ"), QStringLiteral("_СТРОКА"),
        QStringLiteral("_ЯЧЕЙКА")};
    return names;
}

const std::array<QString, 12>& MonthNames()
{
    // Counted from 0, so a calendar month needs one subtracted: month 5 is at index 4.
    static const std::array<QString, 12> names{
        QStringLiteral("Января"),   QStringLiteral("Февраля"), QStringLiteral("Марта"),
        QStringLiteral("Апреля"),   QStringLiteral("Мая"),     QStringLiteral("Июня"),
        QStringLiteral("Июля"),     QStringLiteral("Августа"), QStringLiteral("Сентября"),
        QStringLiteral("Октября"),  QStringLiteral("Ноября"),  QStringLiteral("Декабря")};
    return names;
}

QString ProgramFolder()
{
    // Qt needs the application object to exist before it can tell this path. A root folder already
    // ends in a slash, so the check avoids doubling it.
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

bool IsDesignMode() { return designMode; }
void SetExprDesignMode(bool on) { designMode = on; }
