// The 2-TP (waste) rules without a window: the line checks of both year bands, the layout of the
// amount tabs by year and section, the decoding of FKKO codes and the amount formats.

#include "modules/waste/core/form2tp/F2tpLayout.h"
#include "modules/waste/core/form2tp/F2tpRules.h"
#include "modules/waste/core/form2tp/FkkoDecoding.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <set>

using namespace waste;

namespace {

// Checks rule, layout and decoding functions that take plain values and return plain results, so
// no database or window is needed. Line builds a report line in memory and sets only the amounts a
// case is about. The line checks are compared as complete message lists, so an extra message, a
// changed order or a lost blank fails just as a missing message does. The layout tests reduce a
// layout to the set of column numbers its visible captions carry and compare that with an unbroken
// range.
TF2tpLine Line(const QString& ktv, int klop, std::initializer_list<std::pair<const char*, double>> amounts)
{
    TF2tpLine line;
    line.Ktv = ktv;
    line.Nktv = QStringLiteral("ветошь");
    line.KlOp = klop;
    for (const auto& [column, value] : amounts)
        line.Amounts.insert(QString::fromLatin1(column), value);
    return line;
}

// A 2018 line whose balance holds: 10 + 5 - 3 - 2 - 1 = 9.
TF2tpLine Balanced2018(double endotx)
{
    // The closing amount is left to the caller, so that a test can move it away from 9 and break
    // the balance without touching anything else.
    return Line(QStringLiteral("91920401603"), 3,
                {{"NALOTX", 10}, {"FACTOB", 5}, {"ISPOTX", 3}, {"TOTAL_UTIL", 2}, {"DRPRED", 1}, {"ENDOTX", endotx}});
}

TEST(F2tpRulesTest, HandedOverPartsBefore2017AreComparedWithinAHundredthOfAThousandth)
{
    // The parts add up to the argument: parts - 3 and three times 1. For 10.0002 that is 7.0002 +
    // 3 against a DRPRED of 10.
    const auto line = [](double parts) {
        return Line(QStringLiteral("91920401603"), 3,
                    {{"DRPRED", 10}, {"DRPREDISP", parts - 3}, {"DRPREDOB", 1}, {"DRPREDHR", 1}, {"DRPREDZAH", 1}});
    };
    // Half of a ten-thousandth is forgiven and two ten-thousandths are not. One mismatch then
    // yields two messages, in this order.
    EXPECT_EQ(F2tpLineMessages(2016, line(10.00005)), QStringList());
    EXPECT_EQ(F2tpLineMessages(2016, line(10.0002)),
              QStringList({QStringLiteral("Графа 7 должна быть равна сумме граф 8,9,10,11"),
                           QStringLiteral("Значение в графе 7 должно быть суммой значений граф 8-11")}));
}

TEST(F2tpRulesTest, TheBalanceFrom2017MissesByAMillionth)
{
    EXPECT_EQ(F2tpLineMessages(2018, Balanced2018(9)), QStringList());
    // The balance is held far more tightly than the sum of parts before 2017: here a millionth is
    // already too much.
    const QStringList messages = F2tpLineMessages(2018, Balanced2018(9.000001));
    // Ends the test if there is no message, since the next check reads element 0.
    ASSERT_EQ(messages.size(), 1);
    // the texts keep their doubled and trailing blanks
    EXPECT_EQ(messages[0], QStringLiteral("Гр. 18 должна быть равна гр. 1 + гр. 2 + гр. 3 - гр. 5 - гр. 6 - гр. 9 - "
                                          "гр. 11 - гр. 12 - гр. 13 - гр. 14 - гр. 15 - гр. 16 - гр. 17  "));
    TF2tpLine importing = Balanced2018(9);
    // UTIL_1 is 3 against a TOTAL_UTIL of 2, so the part exceeds its whole. No balance message
    // comes with it, which shows that UTIL_1 is not subtracted a second time.
    importing.Amounts.insert(QStringLiteral("UTIL_1"), 3);
    EXPECT_EQ(F2tpLineMessages(2018, importing), QStringList(QStringLiteral("Гр. 6 должна быть больше или равна  гр. 7 ")));
}

TEST(F2tpRulesTest, TheYearChoosesTheRuleSetAndTheBalanceTakesTheMunicipalWaste)
{
    const QString column18 = QStringLiteral("Гр. 18 должна быть равна гр. 1 + гр. 2 + гр. 3 - гр. 5 - гр. 6 - гр. 9 - "
                                            "гр. 11 - гр. 12 - гр. 13 - гр. 14 - гр. 15 - гр. 16 - гр. 17  ");
    // The line has a DRPRED of 1 and no parts, so the rules before 2017 report 1 against 0. From
    // 2017 on the same line passes, which makes the rule set in use visible.
    const QStringList before2017{QStringLiteral("Графа 7 должна быть равна сумме граф 8,9,10,11"),
                                 QStringLiteral("Значение в графе 7 должно быть суммой значений граф 8-11")};
    struct Case
    {
        int year;
        double tko, endotx;
        QStringList messages;
    };
    // The municipal waste is one more amount to subtract: with TKO 1 the balance asks for 9 - 1 =
    // 8, with 2.5 for 6.5. A closing amount of 9 then fails, although it is right when TKO is 0.
    for (const Case& c : {Case{2016, 0, 9, before2017}, Case{2017, 0, 9, {}}, Case{2017, 1, 8, {}},
                          Case{2017, 1, 9, {column18}}, Case{2024, 2.5, 6.5, {}}, Case{2024, 2.5, 9, {column18}}}) {
        TF2tpLine line = Balanced2018(c.endotx);
        line.Amounts.insert(QStringLiteral("TKO"), c.tko);
        EXPECT_EQ(F2tpLineMessages(c.year, line), c.messages) << c.year << " " << c.tko << " " << c.endotx;
    }
}

TEST(F2tpRulesTest, HazardClassAgainstTheCodesLastDigit)
{
    struct Case
    {
        const char* ktv;
        int klop;
        QStringList messages;
    };
    // The last digit 3 must agree with the class: 4 is wrong, 3 passes. With a last digit of 0
    // there is nothing to compare, and a class of 0 counts as not entered. The last row pairs a
    // final letter with class 6, which also counts as not entered.
    const Case cases[] = {
        {"9192040160013", 4, {QStringLiteral("Класс опасности указан неверно")}},
        {"9192040160010", 0, {QStringLiteral("Не введен класс опасности")}},
        {"91920401600", 0, {QStringLiteral("Не введен класс опасности")}},
        {"9192040160013", 3, {}},
        {"919204016000X", 6, {QStringLiteral("Не введен класс опасности")}},
    };
    // The class rule is the same in both year bands. The lines carry no amounts, so no sum rule
    // adds messages of its own.
    for (int year : {2016, 2018})
        for (const Case& c : cases)
            EXPECT_EQ(F2tpLineMessages(year, Line(QString::fromLatin1(c.ktv), c.klop, {})), c.messages)
                << c.ktv << " " << year;
}

TEST(F2tpRulesTest, SmallBusinessPartsAboveTheirTotalsFail)
{
    struct Case
    {
        const char* ktv;
        int klop;
        std::initializer_list<std::pair<const char*, double>> amounts;
        QStringList messages;
    };
    // Only an excess is reported: 1 + 1 under a total of 5 passes, 0.6 + 0.6 = 1.2 over a total of
    // 1 fails. An amount that is not given counts as 0, so KOLOTX6 with 0.5 and no TABLE9 fails. A
    // code ending in 0 accepts class 2 but still needs a class.
    const Case cases[] = {
        {"73310001724", 4, {{"KOLOTX", 5}, {"KOLOTX1", 1}, {"KOLOTX4", 1}}, {}},
        {"73310001724", 4, {{"KOLOTX", 1}, {"KOLOTX2", 0.6}, {"KOLOTX3", 0.6}},
         {QStringLiteral("Сумма строк 2.1-2.4 должна быть равна значению в строке 2")}},
        {"73310001724", 4, {{"OBRAZM", 1}, {"OBRAZMHR", 2}, {"DRPRED", 1}, {"DRPREDOB", 1.5}},
         {QStringLiteral("Сумма строк 5.1 и 5.2 должна быть равна значению в строке 5"),
          QStringLiteral("Сумма строк 6.1 и 6.2 должна быть равна значению в строке 6")}},
        {"73310001724", 4, {{"KOLOTX5", 1}, {"TABLE9", 2}}, {}},
        {"73310001724", 4, {{"KOLOTX6", 0.5}},
         {QStringLiteral("Сумма строк 9.1 и 9.2 должна быть равна сумме строк в таблице 9")}},
        {"73310001724", 4, {{"KOLOTX7", 3}, {"TABLE10", 2}},
         {QStringLiteral("Сумма строк 10.1 и 10.2 должна быть равна сумме строк в таблице 10")}},
        {"73310001720", 2, {}, {}},
        {"73310001720", 0, {}, {QStringLiteral("Не введен класс опасности")}},
        {"73310001724", 3, {}, {QStringLiteral("Класс опасности указан неверно")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SmallBusinessLineMessages(Line(QString::fromLatin1(c.ktv), c.klop, c.amounts)), c.messages) << c.ktv;
}

TEST(F2tpRulesTest, HeadingAndReportRow)
{
    // The two blanks before the quoted name are part of the expected text.
    EXPECT_EQ(F2tpLineHeading(Line(QStringLiteral("91920401603"), 3, {})),
              QStringLiteral("Отход 91920401603  \"ветошь\" :"));
    // Only a second value above the first is reported; equal values pass.
    EXPECT_EQ(F2tpReportRowMessage(1, 2), QStringLiteral("Графа 601 больше графы 600"));
    EXPECT_TRUE(F2tpReportRowMessage(2, 2).isEmpty());
    // A null card is allowed and gives no messages.
    EXPECT_TRUE(F2tpCardMessages(nullptr).isEmpty());
}

// The column numbers the visible amount edits carry.
std::set<int> ShownColumns(const TF2tpLayout& layout)
{
    std::set<int> columns;
    static const QRegularExpression number(QStringLiteral("^\\((\\d+)\\)"));
    for (const TF2tpEditLayout& edit : layout.Edits)
        if (edit.Visible) {
            const auto match = number.match(edit.Caption);
            // A visible edit without a number fails here without ending the loop. Its empty
            // capture then converts to 0, which no Range contains, so the comparison of the sets
            // fails too.
            EXPECT_TRUE(match.hasMatch()) << qPrintable(edit.Key);
            columns.insert(match.captured(1).toInt());
        }
    return columns;
}

// The numbers from 1 to last inclusive; compared with ShownColumns it reveals both a gap and a
// surplus column.
std::set<int> Range(int last)
{
    std::set<int> columns;
    for (int i = 1; i <= last; ++i)
        columns.insert(i);
    return columns;
}

TEST(F2tpLayoutTest, ColumnsAndTabsByYear)
{
    const TF2tpLayout y2016 = F2tpLayoutFor(2016, 1);
    EXPECT_EQ(ShownColumns(y2016), Range(15));
    EXPECT_TRUE(y2016.Edit(QStringLiteral("OBRAZM"))->Visible);
    EXPECT_TRUE(y2016.OldHeadingsVisible && y2016.SubLinesIndented && !y2016.SectionsOffered);
    EXPECT_EQ(y2016.FirstTabTitle, QStringLiteral("Графы 1 - 6"));

    const TF2tpLayout y2018 = F2tpLayoutFor(2018, 1);
    EXPECT_EQ(ShownColumns(y2018), Range(18));
    // The edit keeps its key while the field behind it changes with the year: SOTX_1 in 2018, TKO
    // in 2019. Code should look an edit up by key and take the field from the layout.
    EXPECT_EQ(y2018.Edit(QStringLiteral("SOTX1TKO"))->Field, QStringLiteral("SOTX_1"));
    EXPECT_FALSE(y2018.Edit(QStringLiteral("OBRAZM"))->Visible);
    EXPECT_FALSE(y2018.SectionsOffered);
    EXPECT_EQ(y2018.OldSecondTabTitle, QStringLiteral("Графы 11 - 18"));

    const TF2tpLayout y2019 = F2tpLayoutFor(2019, 1);
    EXPECT_EQ(y2019.Edit(QStringLiteral("SOTX1TKO"))->Field, QStringLiteral("TKO"));
    EXPECT_EQ(y2019.Edit(QStringLiteral("SOTX1TKO"))->Caption, QStringLiteral("(10) Передача ТКО региональному оператору, т"));
    EXPECT_TRUE(y2019.SectionsOffered);

    // From 18 columns in 2018 the form grows to 29, so the old second tab gives way to a new one
    // and the third section appears.
    const TF2tpLayout y2020 = F2tpLayoutFor(2020, 1);
    EXPECT_EQ(ShownColumns(y2020), Range(29));
    EXPECT_TRUE(y2020.SectionThreeVisible && y2020.NewSecondTabVisible && !y2020.OldSecondTabVisible);
    EXPECT_EQ(y2020.FirstTabTitle, QStringLiteral("Графы 1 - 14"));
    EXPECT_EQ(y2020.FinalTabTitle, QStringLiteral("Заключительная инф."));
    EXPECT_EQ(y2020.Edit(QStringLiteral("GROUP2_1"))->Field, QStringLiteral("PER_SELF"));
    EXPECT_TRUE(y2020.GroupThreeVisible);
}

TEST(F2tpLayoutTest, SectionTwoRebindsAndHides)
{
    const TF2tpLayout s2 = F2tpLayoutFor(2020, 2);
    EXPECT_EQ(s2.Edit(QStringLiteral("GROUP2_1"))->Field, QStringLiteral("OBRAZMHR"));
    EXPECT_EQ(s2.Edit(QStringLiteral("GROUP2_2"))->Field, QStringLiteral("OBRAZMZAH"));
    EXPECT_FALSE(s2.GroupThreeVisible);
    EXPECT_FALSE(s2.Edit(QStringLiteral("OBRAZMHR_20"))->Visible);
    EXPECT_FALSE(s2.Edit(QStringLiteral("DRPREDZAH_OTHER"))->Visible);
    EXPECT_EQ(s2.Edit(QStringLiteral("NALOTX"))->Caption, QStringLiteral("(1) Наличие ТКО на начало отчетного года, т"));

    // 2019 in section II changes only the captions of the first columns and of the previous year
    const TF2tpLayout y2019 = F2tpLayoutFor(2019, 2);
    const TF2tpLayout y2019one = F2tpLayoutFor(2019, 1);
    // Each edit is compared with its namesake in section I, in both directions: the three named
    // captions must differ and the others must be equal.
    for (const TF2tpEditLayout& edit : y2019.Edits) {
        const bool renamed = edit.Key == QLatin1String("NALOTX") || edit.Key == QLatin1String("FACTOB") ||
                             edit.Key == QLatin1String("ISPOTX");
        EXPECT_EQ(edit.Caption != y2019one.Edit(edit.Key)->Caption, renamed) << qPrintable(edit.Key);
    }
    EXPECT_TRUE(y2019.PreviousYearCaption.startsWith(QStringLiteral("Наличие ТКО")));
    // before 2019 the section is ignored
    EXPECT_EQ(F2tpLayoutFor(2018, 2).Edit(QStringLiteral("NALOTX"))->Caption,
              QStringLiteral("(1) Наличие отходов на начало отчетного года, т"));
}

TEST(FkkoDecodingTest, ClassStateAndProperties)
{
    // Knows three entries and answers with an empty string otherwise. A name therefore comes out
    // only if DecodeFkko asks the right table for the right number.
    const TFkkoLookup lookup = [](const QString& table, int code) -> QString {
        if (table == QLatin1String("KLASO4") && code == 60)
            return QStringLiteral("Изделия из волокон");
        if (table == QLatin1String("KLASO3") && code == 1)
            return QStringLiteral("Твердый");
        if (table == QLatin1String("KLOSO2") && code == 1)
            return QStringLiteral("Токсичность");
        return {};
    };
    // In a code of eleven digits the ninth and tenth, 60, are the state, looked up in KLASO4, and
    // the last one, 3, is the class. There is no place for properties, so both stay empty.
    const TFkkoDecoded eleven = DecodeFkko(QStringLiteral("91920401603"), lookup);
    EXPECT_EQ(eleven.HazardClass, QStringLiteral("3 "));
    EXPECT_EQ(eleven.StateCode + eleven.StateName, QStringLiteral("60 Изделия из волокон"));
    EXPECT_TRUE(eleven.PropertyCode.isEmpty() && eleven.PropertyName.isEmpty());

    // In a code of thirteen digits 01 is the state, looked up in KLASO3, the next two are the
    // properties and the last is the class, where 0 gives empty text. The state loses its leading
    // zero, "1 ", while the property code keeps its own, "01 ".
    const TFkkoDecoded none = DecodeFkko(QStringLiteral("9192040101000"), lookup);
    EXPECT_TRUE(none.HazardClass.isEmpty());
    EXPECT_EQ(none.StateCode, QStringLiteral("1 "));
    EXPECT_EQ(none.PropertyCode, QStringLiteral("00"));
    EXPECT_EQ(none.PropertyName, QStringLiteral("Опасные свойства не установлены"));
    // 99 has a fixed text just like 00; the lookup holds no entry for either.
    EXPECT_EQ(DecodeFkko(QStringLiteral("9192040101994"), lookup).PropertyName,
              QStringLiteral("Опасные свойства отсутствуют"));
    EXPECT_EQ(DecodeFkko(QStringLiteral("9192040101014"), lookup).PropertyCode, QStringLiteral("01 "));
    // Ten digits fit neither length, so no state name is given although the code ends in 01.
    EXPECT_TRUE(DecodeFkko(QStringLiteral("9192040101"), lookup).StateName.isEmpty());
}

TEST(FkkoDecodingTest, AmountFormats)
{
    // The second argument is not the number of decimals: 4 gives one place and 3 gives three. The
    // display format keeps a point even when the separator is a comma; only the edit mask takes
    // the separator over.
    EXPECT_EQ(F2tpAmountFormat(true, 4, QLatin1Char(',')).DisplayFormat, QStringLiteral("0.0"));
    EXPECT_EQ(F2tpAmountFormat(true, 4, QLatin1Char(',')).EditMask, QStringLiteral("!#############,9;1; "));
    EXPECT_EQ(F2tpAmountFormat(true, 3, QLatin1Char('.')).DisplayFormat, QStringLiteral("0.000"));
    // With the first argument false there is no display format, and the mask allows three places.
    const TAmountFormat off = F2tpAmountFormat(false, 5, QLatin1Char(','));
    EXPECT_TRUE(off.DisplayFormat.isEmpty());
    EXPECT_EQ(off.EditMask, QStringLiteral("!###########,999;1; "));
}

}   // namespace
