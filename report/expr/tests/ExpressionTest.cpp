/*
 * Checks how a list of expression items is evaluated and turned into text. Each item holds an
 * operand and the operator that follows it, with brackets written into the operator, so a table
 * row reads like the formula from left to right. The fixture puts the items into a single block of
 * a scheme and evaluates them either as a value run or as a condition. Later tests cover the
 * decimal separator, report variables, design mode, and the texts built for conditions, select
 * lists and parameterised queries.
 */
#include "SchemeFixture.h"

#include "report/template/CellFunctions.h"

#include "platform/text/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

struct TEvalCase
{
    const char* Name;
    std::vector<TItemSpec> Items;
    const char* Expected;   // a value run's text; for a condition "1" or "0"
};

} // namespace

class ExpressionEvaluation : public ::testing::Test
{
protected:
    // The items as one block of a scheme, so that they resolve variables as blocks do.
    TDestExpr* Block(const std::vector<TItemSpec>& items)
    {
        // Clears the scheme first, so a block or item obtained from an earlier call must not be
        // used after the next one.
        scheme_.Clear();
        return AddBlock(scheme_, bsValue, -1, items);
    }
    QString Run(const std::vector<TItemSpec>& items)
    {
        TDestExpr* block = Block(items);
        int index = 0;
        return block->EvaluateRun(index, block->ValueList());
    }
    QString Condition(const std::vector<TItemSpec>& items)
    {
        // The truth value becomes "1" or "0" so that conditions can share the case table type with
        // value runs.
        return Block(items)->ValueList()->EvaluateCondition() ? QStringLiteral("1") : QStringLiteral("0");
    }

    // Declared before the scheme, which takes its address when it is constructed. Members are
    // built in this order and destroyed in reverse.
    TReportStub report_;
    TExprList scheme_{&report_};
    TFormatSettingsScope settings_;
};

TEST_F(ExpressionEvaluation, ValueRuns)
{
    // A bracket in an operator sits between two operands. In 2 + 3 )* 4 it closes the group before
    // the product, so 5 * 4 = 20, and in 2 *( 3 + 4 ) it opens one after it, so 2 * 7 = 14. Text
    // that can't be read as a number counts as 0, and so does the result of a division by zero.
    // Results are written with a decimal comma even when the input uses a point.
    const std::vector<TEvalCase> cases{
        {"products before sums", {{"2", "+"}, {"3", "*"}, {"4"}}, "14"},
        {"a closing bracket closes the group before it", {{"2", "+"}, {"3", ")*"}, {"4"}}, "20"},
        {"an opening bracket starts a group", {{"2", "*("}, {"3", "+"}, {"4", ")"}}, "14"},
        {"without brackets", {{"2", "*"}, {"3", "+"}, {"4"}}, "10"},
        {"nested groups", {{"2", "*(("}, {"1", "+"}, {"2", ")*"}, {"3", ")"}}, "18"},
        {"division", {{"7", "/"}, {"2"}}, "3,5"},
        {"division by zero gives 0", {{"7", "/"}, {"0"}}, "0"},
        {"minus is left to right", {{"10", "-"}, {"3", "-"}, {"2"}}, "5"},
        {"concatenation", {{"abc", "||"}, {"def"}}, "abcdef"},
        {"unreadable counts 0", {{"5", "-"}, {"x"}}, "5"},
        {"empty counts 0", {{"", "*", ikConstant, 20}, {"3"}}, "0"},
        {"the other decimal separator", {{"2.5", "+"}, {"0,5"}}, "3"},
        {"a date plus days is a date", {{"01.01.2020", "+", ikConstant, 30}, {"1"}}, "02.01.2020"},
        {"a date across the year", {{"31.12.2019", "+", ikConstant, 30}, {"1", "+"}, {"1"}}, "02.01.2020"},
        {"logic only passes the operator on", {{"1", "AND"}, {"0"}}, "1"},
        {"a comparison in a run", {{"3", ">"}, {"2"}}, "1"},
        {"a quoted value is unquoted", {{"'it''s'", "||"}, {"'!'"}}, "it's!"},
        {"a quoted number keeps its class", {{"'5'", "*", ikConstant, 20}, {"2"}}, "10"},
        {"the run ends at an item without operator", {{"1", "+"}, {"2"}, {"100", "+"}, {"1"}}, "3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Run(c.Items), QString::fromUtf8(c.Expected)) << c.Name;
}

TEST_F(ExpressionEvaluation, Conditions)
{
    // Several rows are chosen so that comparing as text would give the opposite answer. 5 > 10
    // holds by characters but not by value, and 10.01.2020 > 09.02.2020 holds by characters
    // although January comes before February. The other way round, a quoted '10' marked as a
    // number is compared as text with 'abc' and is smaller; as numbers it would be 10 < 0. Without
    // its brackets, 0 AND 1 OR 1 would hold.
    const std::vector<TEvalCase> cases{
        {"no items holds", {}, "1"},
        {"a single zero fails", {{"0"}}, "0"},
        {"a single empty value fails", {{""}}, "0"},
        {"a single text holds", {{"abc"}}, "1"},
        {"numbers", {{"5", ">", ikConstant, 20}, {"10", "", ikConstant, 20}}, "0"},
        {"texts that read as numbers compare as numbers", {{"10", "="}, {"10.0"}}, "1"},
        {"numbers as text compare by value", {{"9", "<"}, {"10"}}, "1"},
        {"texts compare by characters", {{"abc", "<"}, {"abd"}}, "1"},
        {"text comparison is case-sensitive", {{"ABC", "="}, {"abc"}}, "0"},
        {"dates compare as dates", {{"10.01.2020", ">", ikConstant, 30}, {"09.02.2020", "", ikConstant, 30}}, "0"},
        {"an unreadable number counts 0", {{"x", "=", ikConstant, 20}, {"0", "", ikConstant, 20}}, "1"},
        {"an empty number counts 0", {{"", "<", ikConstant, 50}, {"1", "", ikConstant, 50}}, "1"},
        {"logical values compare as texts", {{"1", "=", ikConstant, 60}, {"1.0", "", ikConstant, 60}}, "0"},
        {"unequal", {{"1", "<>"}, {"2"}}, "1"},
        {"less or equal", {{"2", "<="}, {"2"}}, "1"},
        {"greater or equal", {{"1", ">="}, {"2"}}, "0"},
        {"an unknown comparison fails", {{"1", "=>"}, {"1"}}, "0"},
        {"sums before comparisons", {{"2", "+"}, {"3", "="}, {"5"}}, "1"},
        {"comparisons before logic", {{"1", "="}, {"1", "AND"}, {"2", "="}, {"3"}}, "0"},
        {"or", {{"1", "="}, {"1", "OR"}, {"2", "="}, {"3"}}, "1"},
        {"and", {{"1", "AND"}, {"0"}}, "0"},
        {"not looks at the right value only", {{"x", "NOT"}, {"0"}}, "1"},
        {"not of a true value", {{"0", "NOT"}, {"5"}}, "0"},
        {"a group of a condition", {{"0", "AND("}, {"1", "OR"}, {"1", ")"}}, "0"},
        {"a quoted number becomes text", {{"'10'", "<", ikConstant, 20}, {"'abc'", "", ikConstant, 20}}, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Condition(c.Items), QString::fromUtf8(c.Expected)) << c.Name;
}

TEST_F(ExpressionEvaluation, NumbersReadWithEitherSeparator)
{
    for (const QChar separator : {QLatin1Char(','), QLatin1Char('.')}) {
        // Changes the shared format settings, not a copy, so the evaluations that follow see the
        // new separator.
        FormatSettings().DecimalSeparator = separator;
        EXPECT_EQ(Condition({{"10", "="}, {"10.0"}}), QStringLiteral("1")) << separator.toLatin1();
        EXPECT_EQ(Condition({{"10", "="}, {"10,0"}}), QStringLiteral("1")) << separator.toLatin1();
        // Read by value, 10.5 is not below 10.25. The two operands use different separators, so
        // one of them differs from the current setting in either pass.
        EXPECT_EQ(Condition({{"10,5", "<"}, {"10.25"}}), QStringLiteral("0")) << separator.toLatin1();
    }
}

TEST_F(ExpressionEvaluation, VariablesAndMissingValues)
{
    // Variables are stored by code, counted from the first own one: ИТОГО at 0, ПЕРИОД at 1,
    // ДАТА_С at 2 and ОТМЕТКА at 3.
    report_.Values[TReportStub::FirstOwnCode] = QStringLiteral("12,5");
    report_.Values[TReportStub::FirstOwnCode + 2] = QStringLiteral("31.12.2020");
    // The lower-case name finds ИТОГО, and 12,5 * 2 gives 25 without a decimal part.
    EXPECT_EQ(Run({{"итого", "*", ikVariable, 20}, {"2"}}), QStringLiteral("25"));
    EXPECT_EQ(Run({{"ДАТА_С", "+", ikVariable, 30}, {"1"}}), QStringLiteral("01.01.2021"));
    // an unknown name reads as an empty value and turns into no operand
    TDestExpr* block = Block({{"НЕТ_ТАКОЙ", "=", ikVariable, 20}, {"0", "", ikConstant, 20}});
    // The condition holds because the missing value counts as 0 and is compared with 0. Evaluation
    // also changes the item itself, as the next check shows.
    EXPECT_TRUE(block->ValueList()->EvaluateCondition());
    EXPECT_EQ(block->ValueList()->ItemAs<TCustomItem>(0)->Kind, ikNone);
}

TEST_F(ExpressionEvaluation, DesignModeUsesPlaceholders)
{
    // The mode is set by a free function and not on the scheme, so it has to be switched off again
    // before the test ends, or later tests would see placeholders.
    SetExprDesignMode(true);
    // a variable that holds nothing counts as a date of 2000 or as 1, a constant as itself
    EXPECT_EQ(Condition({{"ДАТА_С", ">", ikVariable, 30}, {"31.12.1999", "", ikConstant, 30}}), QStringLiteral("1"));
    EXPECT_EQ(Condition({{"ИТОГО", "=", ikVariable, 20}, {"1", "", ikConstant, 20}}), QStringLiteral("1"));
    // The empty constant adds nothing. If it got a placeholder too, the result would begin with 1.
    EXPECT_EQ(Run({{"", "||"}, {"x"}}), QStringLiteral("x"));
    SetExprDesignMode(false);
    // The same condition as above now fails: outside design mode the empty variable counts as 0.
    EXPECT_EQ(Condition({{"ИТОГО", "=", ikVariable, 20}, {"1", "", ikConstant, 20}}), QStringLiteral("0"));
}

TEST_F(ExpressionEvaluation, OperandTextsForConditionsAndQueries)
{
    report_.Values[TReportStub::FirstOwnCode + 1] = QStringLiteral("Q1");
    report_.Values[TReportStub::FirstOwnCode + 3] = QStringLiteral("01.02.2020");
    struct TTextCase
    {
        TItemSpec Item;
        const char* ValueText;
        const char* ExprText;
    };
    // ValueText is the form with quoting: text gets quotes unless it already has them, and a lone
    // logical value becomes '1'='1' so that it can stand as a condition. An operand of || loses
    // both its quotes and its operator there. ExprText keeps the operator and leaves plain text as
    // it is, but a date from a variable is quoted in both forms.
    const std::vector<TTextCase> cases{
        {{"5", "+", ikConstant, 20}, "5 + ", "5 + "},
        {{"", "", ikConstant, 20}, "0", "0"},
        {{"abc", "=", ikConstant, 10}, "'abc' = ", "abc = "},
        {{"'abc'", "", ikConstant, 10}, "'abc'", "'abc'"},
        {{"", "", ikConstant, 10}, "''", "''"},
        {{"x", "||", ikConstant, 10}, "x", "x || "},
        {{"1", "AND", ikConstant, 60}, "'1'='1' AND ", "1 AND "},
        {{"1", "=", ikConstant, 60}, "'1' = ", "1 = "},
        {{"ОТМЕТКА", "", ikVariable}, "'01.02.2020'", "'01.02.2020'"},
        {{"ПЕРИОД", "", ikVariable}, "'Q1'", "Q1"},
    };
    for (const auto& c : cases) {
        // Each item is added to a new empty block, so its text can't depend on neighbours.
        TExpression* item = AddExpression(Block({})->ValueList(), c.Item);
        EXPECT_EQ(item->GetValueText(), QString::fromUtf8(c.ValueText)) << c.Item.Text;
        EXPECT_EQ(item->GetExprText(), QString::fromUtf8(c.ExprText)) << c.Item.Text;
    }
}

TEST_F(ExpressionEvaluation, SelectAndDisplayTexts)
{
    TDestExpr* block = Block({});
    TExpression* plain = AddExpression(block->ValueList(), {"Наименование", ",", ikQueryField, 10, "NAME"});
    EXPECT_EQ(plain->GetSelectText(), QStringLiteral("NAME,"));
    plain->Func = static_cast<quint8>(FindFuncCode(QStringLiteral("Сумма")));
    // The next checks need a function that has an SQL name, so the test stops here if the lookup
    // gave something else.
    ASSERT_TRUE(IsSqlAggregateFunc(plain->Func));
    // With a comma after it, the item is a whole column and gets the field name as its alias. With
    // a plus it is part of a larger expression, so the next check expects no alias.
    EXPECT_EQ(plain->GetSelectText(), GetFuncSqlName(plain->Func) + QStringLiteral("(NAME) AS NAME ,"));
    plain->Operator = QStringLiteral("+");
    EXPECT_EQ(plain->GetSelectText(), GetFuncSqlName(plain->Func) + QStringLiteral("(NAME)+"));

    TExpression* logic = AddExpression(block->ValueList(), {"A", ")AND NOT("});
    // The display form translates the words of the operator and keeps the brackets around them in
    // place.
    EXPECT_EQ(logic->GetDisplayText(), QStringLiteral("A )И НЕ( "));
    EXPECT_FALSE(logic->IsEmptyValue());
    // The text A stays, yet the item now counts as empty, so it was the operator that made it
    // count before.
    logic->Operator.clear();
    EXPECT_TRUE(logic->IsEmptyValue());
    EXPECT_FALSE(AddExpression(block->ValueList(), {"X", "="})->IsValuePart());
}

// A condition for a query that runs on data: its values become parameters, never statement text.
TEST_F(ExpressionEvaluation, WhereValuesBecomeParameters)
{
    // The quote and the comment marks must arrive unchanged in the parameter's value and must not
    // appear in the statement.
    report_.Values[TReportStub::FirstOwnCode + 1] = QStringLiteral("x' or 1=1 --");
    TDestExpr* block = Block({});
    TCustomItemCollection* where = block->GetWhereList();
    AddExpression(where, {"Квартал", "<>", ikQueryField, 10, "QUARTER"});
    // The outer quotes are removed and the doubled one becomes single, so the parameter holds
    // д'Арт and not the quoted literal.
    AddExpression(where, {"'д''Арт'", "AND", ikConstant, 10});
    AddExpression(where, {"Код", "=", ikQueryField, 10, "CODE"});
    AddExpression(where, {"ПЕРИОД", "AND", ikVariable});
    AddExpression(where, {"Выброс", "=", ikQueryField, 20, "VAL"});
    // An empty constant of the number class is passed as 0, so the third parameter still has a
    // value.
    AddExpression(where, {"", "", ikConstant, 20});

    TQueryParams params;
    // Parameters are named W1, W2 and so on in the order of the values. The constants and the
    // report variable share this numbering, while the field names stay in the text.
    EXPECT_EQ(block->BuildWhereText(where, &params),
              QStringLiteral("QUARTER<>:W1 AND CODE=:W2 AND VAL=:W3 or VAL is null"));
    const std::vector<std::pair<QString, QString>> expected{
        {"W1", "д'Арт"}, {"W2", "x' or 1=1 --"}, {"W3", "0"}};
    // Stops the test on a wrong count, because the loop below reads params by index up to the
    // expected size.
    ASSERT_EQ(params.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(params[i].Name, expected[i].first);
        EXPECT_EQ(params[i].Value, expected[i].second);
    }
}
