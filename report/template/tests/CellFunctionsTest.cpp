/*
 * Pins the contents of the report function table, where a function is known by its integer code.
 * The tests compare names, SQL names, parameters, predicate sets and result kinds with values
 * written out here, so a change to the table or a predicate has to be repeated here. Some rows are
 * checked in detail, while totals over the table catch changes in the others.
 */
#include "report/template/CellFunctions.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(CellFunctions, TableHoldsAllFunctionsWithTheirNames)
{
    // ASSERT, because rows up to code 68 are indexed below and a shorter table must end the test
    // here.
    ASSERT_EQ(ReportFunctionTable().size(), 69u);
    // every name is unique, so a name finds its own code again
    for (int code = 1; code < FuncCount; ++code)
        EXPECT_EQ(FindFuncCode(GetFuncName(code)), code) << code;
    // Code 0 is both the entry with this name and the answer for an unknown name, so 0 alone does
    // not tell the two apart.
    EXPECT_EQ(FindFuncCode(QStringLiteral("Нет")), 0);
    EXPECT_EQ(FindFuncCode(QStringLiteral("Неизвестная")), 0);

    struct Row { int code; const char* name; const char* sql; int params; const char* paramNames; };
    const Row rows[] = {
        {0, "Нет", "", 0, ""},
        {5, "Сумма", "Sum", 1, "Условие"},
        {8, "Год", "", 1, "Кол-во цифр"},
        {16, "Округлить", "ROUNDSUM", 1, "Точность"},
        {21, "Прописью", "Upper", 0, ""},
        {30, "Вставить", "", 2, "Индекс;Строка"},
        {33, "Субсчет", "SubStet", 0, ""},
        {36, "ОД", "", 5, "Начало периода;Конец периода;№ плана;Шифр;Уровень"},
        {55, "ОБ_К", "", 4, "Начало периода;Конец периода;№ плана;Счет"},
        {65, "Конец страницы", "", 1, "Есть - 1 или Нет - 0"},
        {68, "Рисунок", "", 4, "Рисунок;Тип;Прозрачный(0-нет, 1- да);Растягивать(0-нет, 1- да)"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(GetFuncName(row.code), QString::fromUtf8(row.name));
        EXPECT_EQ(GetFuncSqlName(row.code), QString::fromUtf8(row.sql));
        EXPECT_EQ(ReportFunctionTable()[row.code].ParamCount, row.params);
        EXPECT_EQ(GetFuncParamNames(row.code), QString::fromUtf8(row.paramNames));
        EXPECT_EQ(HasFuncParams(row.code), row.params != 0);
    }
    // These totals also cover codes that are not in rows: one more parameter on code 40, say,
    // would make paramTotal 107.
    QSet<int> withSqlName;
    int paramTotal = 0;
    for (int code = 0; code < FuncCount; ++code) {
        if (!GetFuncSqlName(code).isEmpty())
            withSqlName << code;
        paramTotal += ReportFunctionTable()[code].ParamCount;
    }
    EXPECT_EQ(withSqlName, QSet<int>({1, 2, 3, 4, 5, 16, 21, 32, 33}));
    EXPECT_EQ(paramTotal, 106);
    // Codes outside the table get an empty name and false.
    EXPECT_EQ(GetFuncName(69), "");
    EXPECT_FALSE(HasFuncParams(-1));
}

TEST(CellFunctions, PredicatesAnswerForTheirCodes)
{
    struct Predicate { const char* name; bool (*test)(int); QSet<int> codes; };
    const Predicate predicates[] = {
        {"aggregate", IsSqlAggregateFunc, {1, 2, 3, 4, 5}},
        {"query", IsSqlFunc, {1, 2, 3, 4, 5, 21, 32, 33}},
        {"string", IsStringFunc, {15, 21, 22, 23, 24, 29, 30, 31, 60}},
        {"date", IsDateFunc, {6, 7, 8, 9, 10, 11, 12, 13, 14, 28, 56, 59}},
        {"time", IsTimeFunc, {25, 26, 27}},
        {"number", IsNumberFunc, {16, 17, 18, 19, 20}},
        {"format", IsFormatFunc, {61, 62, 63, 64, 65, 66, 67, 68}},
    };
    for (const Predicate& predicate : predicates) {
        QSet<int> codes;
        // The range starts at -1 and includes FuncCount, so a predicate that answers true just
        // outside the valid codes adds an unexpected code and fails.
        for (int code = -1; code <= FuncCount; ++code)
            if (predicate.test(code))
                codes << code;
        EXPECT_EQ(codes, predicate.codes) << predicate.name;
    }
}

TEST(CellFunctions, ResultKindsAndPicker)
{
    // 9 and 56 are in the date set above but give vkText, while 11 gives vkDate: the result kind
    // does not follow from the predicate.
    const std::pair<int, int> kinds[] = {{0, 0},  {3, 0},        {4, vkNumber}, {9, vkText},
                                         {11, vkDate}, {16, vkNumber}, {34, vkNumber}, {56, vkText},
                                         {57, vkNumber}, {58, vkDate},  {60, 0},     {68, 0}};
    for (const auto& [code, kind] : kinds)
        EXPECT_EQ(FuncResultKind(code), kind) << code;
    EXPECT_EQ(ValueKindOf(30), vkDate);

    const auto& picker = PickerFuncCodes();
    EXPECT_EQ(picker.front(), 0);
    // A set drops repeats, so 37 counts distinct codes.
    EXPECT_EQ(QSet<int>(picker.begin(), picker.end()).size(), 37);
    EXPECT_EQ(picker[4], 60);
    EXPECT_EQ(picker[36], 68);
}

TEST(CellFunctions, SharedConstants)
{
    EXPECT_EQ(BuiltinVarNames()[4], QStringLiteral("РЕЗУЛЬТАТ"));
    EXPECT_EQ(BuiltinVarNames()[6], QStringLiteral("_ЯЧЕЙКА"));
    EXPECT_EQ(MonthNames()[0], QStringLiteral("Января"));
    EXPECT_EQ(MonthNames()[11], QStringLiteral("Декабря"));
    EXPECT_TRUE(ProgramFolder().endsWith('/'));
    EXPECT_FALSE(IsDesignMode());
}
