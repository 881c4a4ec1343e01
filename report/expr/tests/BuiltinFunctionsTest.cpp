/*
 * Checks the built-in report functions by their codes, and the path on which an operand's value
 * reaches them. Most tests hand rows of code, value, argument text and expected result to
 * ExpectCases, which calls ApplyFunction. The ItemValueText tests instead build operands in a
 * collection whose owner is a stub that answers for variables and fields. Reading dates and
 * numbers depends on the global FormatSettings, so a test that changes them holds a
 * TFormatSettingsScope while it runs.
 */
#include "report/expr/BuiltinFunctions.h"
#include "report/expr/RepDataIntf.h"
#include "report/template/CustomItem.h"

#include "platform/text/Exception.h"
#include "platform/text/FormatSettings.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// All texts are UTF-8. Arguments is the whole argument list as one text, commas included.
struct TFuncCase
{
    int Code;
    const char* Value;
    const char* Arguments;
    const char* Expected;
};

void ExpectCases(const std::vector<TFuncCase>& cases)
{
    // EXPECT_EQ lets the remaining rows run after a failure, and the message identifies the row by
    // its code, value and arguments.
    for (const auto& c : cases)
        EXPECT_EQ(ApplyFunction(c.Code, QString::fromUtf8(c.Value), QString::fromUtf8(c.Arguments)),
                  QString::fromUtf8(c.Expected))
            << c.Code << " of '" << c.Value << "' with '" << c.Arguments << "'";
}

} // namespace

// Numbers written with a point as decimal separator.
class PointSeparator : public ::testing::Test
{
protected:
    // The member saved_ is constructed before this body runs, so the scope is in place before the
    // separator changes.
    PointSeparator() { FormatSettings().DecimalSeparator = QLatin1Char('.'); }

private:
    TFormatSettingsScope saved_;
};

TEST(BuiltinFunctions, CodesOutsideTheGroups)
{
    // Code 0 returns the value unchanged and ignores the argument. The other codes here give an
    // empty text, neither the value nor an exception.
    ExpectCases({
        {0, "abc", "x", "abc"},
        {1, "5", "", ""}, {5, "5", "", ""},            // aggregates come from the query
        {32, "20", "", ""}, {40, "1", "", ""}, {55, "1", "", ""},
        {57, "12", "", ""}, {58, "05.05.2020", "", ""},
        {69, "x", "", ""}, {-1, "x", "", ""},
    });
}

TEST(BuiltinFunctions, DateFunctions)
{
    // Code 8 shortens the year only for the exact argument "2"; " 2" with a blank still gives
    // 2021. Code 13 knows leap years: 28.02.2023 but 29.02.2024. Code 28 counts weekdays from
    // Sunday, so Sunday 03.05.2020 is 1 and Saturday 09.05.2020 is 7. In a pattern of code 59 the
    // slash stands for the date separator, which is why "dd/mm" gives "05.05".
    ExpectCases({
        {6, "05.05.2020", "", "05"}, {6, "15.11.2020", "", "15"}, {7, "05.05.2020", "", "05"},
        {7, "15.11.2020", "", "11"},
        {8, "15.03.2021", "2", "21"}, {8, "15.03.2021", "", "2021"}, {8, "15.03.2021", " 2", "2021"},
        {9, "05.05.2020", "", "5 Мая 2020 г."}, {9, "31.12.1999", "", "31 Декабря 1999 г."},
        {10, "05.05.2020", "", "Май"},
        {11, "17.08.2021", "", "01.08.2021"},
        {12, "17.08.2021", "", "01.01.2021"},
        {13, "10.02.2023", "", "28.02.2023"}, {13, "01.02.2024", "", "29.02.2024"},
        {13, "03.04.2022", "", "30.04.2022"}, {13, "03.12.2022", "", "31.12.2022"},
        {14, "17.08.2021", "", "31.12.2021"},
        {28, "03.05.2020", "", "1"}, {28, "05.05.2020", "", "3"}, {28, "09.05.2020", "", "7"},
        {59, "05.05.2020", "'yyyy-mm'", "2020-05"}, {59, "05.05.2020", "dd/mm", "05.05"},
        {59, "05.05.2020", "", ""}, {59, "05.05.2020", "''", ""}, {59, "05.05.2020", "'", ""},
        {56, "05.05.2020", "31.12.2020", ""},
        // values that are no date
        {6, "abc", "", ""}, {9, "", "", ""}, {13, "31.02.2020", "", ""}, {8, "05.05.2020 10:30", "", ""},
    });
}

TEST(BuiltinFunctions, MonthBoundsUseTheDateSeparatorYearBoundsAPoint)
{
    TFormatSettingsScope saved;
    // Separator and short format change together because values are read by them: 10/02/2023 is a
    // date here, while 10.02.2023 gives an empty text.
    FormatSettings().DateSeparator = QLatin1Char('/');
    FormatSettings().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    ExpectCases({
        {13, "10/02/2023", "", "28/02/2023"},
        {11, "10/02/2023", "", "01/02/2023"},
        {12, "10/02/2023", "", "01.01.2023"},
        {14, "10/02/2023", "", "31.12.2023"},
        {6, "10.02.2023", "", ""},
    });
}

TEST(BuiltinFunctions, TextFunctions)
{
    // Unreadable numbers are treated differently from code to code: 24 falls back to the first
    // word, 29 to its defaults, 30 and 31 return the text unchanged. Code 60 takes width, side and
    // fill character: "5, 1, *" puts three stars before "ab". Without a readable width it pads to
    // 10, and it never shortens a longer text.
    ExpectCases({
        {15, "Котельная", "1", "Котельная"},
        {21, "абв abc ё", "", "АБВ ABC Ё"}, {22, "АБВ ABC", "", "абв abc"},
        {23, "один два", "", "8"}, {23, "", "", "0"},
        {24, "один два три", "2", "два"}, {24, "один два три", "5", ""}, {24, "один два три", "x", "один"},
        // Копировать: index and count, 0 and unreadable counting as the defaults 1 and all
        {29, "abcdef", "2, 0", "bcdef"}, {29, "abcdef", "2,3", "bcd"}, {29, "abcdef", "'3'", "cdef"},
        {29, "abcdef", "", "abcdef"}, {29, "abcdef", "x,2", "abcdef"}, {29, "abcdef", "0,2", "ab"},
        {29, "abcdef", "9,2", ""}, {29, "abcdef", "-3,2", "ab"}, {29, "abcdef", "2,3,9", "bcd"},
        // Вставить: the text after the first comma goes in unchanged
        {30, "abcdef", "3,XY", "abXYcdef"}, {30, "abc", "2, x ", "a x bc"}, {30, "abcdef", "XY", "XYabcdef"},
        {30, "abc", "9,Z", "abcZ"}, {30, "abc", "0,Z", "Zabc"}, {30, "abcdef", "z,XY", "abcdef"},
        // Удалить: numbers read without trimming
        {31, "abcdef", "2", "acdef"}, {31, "abcdef", "2,3", "aef"}, {31, "abcdef", "5,9", "abcd"},
        {31, "abcdef", "2 ,3", "abcdef"}, {31, "abcdef", "0", "abcdef"}, {31, "abcdef", "7", "abcdef"},
        {31, "abcdef", "x", "abcdef"}, {31, "abcdef", "", "abcdef"},
        // Дополнить пробелы
        {60, "ab", "5, 1, *", "***ab"}, {60, "ab", "", "ab        "}, {60, "ab", "4,0,'-'", "ab--"},
        {60, "abcdef", "3,1,*", "abcdef"}, {60, "ab", "x,1,*", "********ab"},
    });
}

TEST_F(PointSeparator, NumberFunctions)
{
    // Code 16 rounds an exact half away from zero, so 0.125 gives 0.13 and -0.5 gives -1, whereas
    // the amounts of code 18 go to the even kopeck and 0.125 gives 12. Code 19 cuts towards zero
    // and gives an empty text for 1e19, which no signed 64-bit integer can hold. Code 20 returns
    // the digits after the separator as text, trailing zeros included, and stops at 30 of them.
    ExpectCases({
        {16, "3.14159", "2", "3.14"}, {16, "3.14159", "", "3"}, {16, "3.14159", "x", "3"},
        {16, "0.125", "2", "0.13"}, {16, "-0.5", "", "-1"}, {16, "1234567.891", "1", "1234567.9"},
        {16, "12", "3", "12.000"},
        {17, "21", "", "Двадцать один "}, {17, "0.75", "", ""},
        {18, "21.05", "", "Двадцать один рубль 05 копеек"}, {18, "0.125", "", "Ноль рублей 12 копеек"},
        {18, "1.015", "", "Один рубль 02 копейки"},   // an exact half of a kopeck, to the even one
        {18, "0.5", "", "Ноль рублей 50 копеек"}, {18, "0.01499999", "", "Ноль рублей 01 копейка"},
        {19, "12.99", "", "12"}, {19, "-12.7", "", "-12"}, {19, "1e19", "", ""},
        {20, "12.50", "", "50"}, {20, "12", "", ""}, {20, "0.1234567890123456789012345678901234", "",
                                                      "123456789012345678901234567890"},
        // values that are no number
        {16, "abc", "2", ""}, {17, "", "", ""}, {18, "12,5", "", ""}, {20, "1.2.3", "", ""},
    });
}

TEST(BuiltinFunctions, NumbersReadWithThePlatformSeparator)
{
    // This test runs without the fixture and expects the comma as separator, so "3.14159" is no
    // number here. It would fail if an earlier test left the point in the global settings.
    ExpectCases({
        {16, "3,14159", "2", "3,14"}, {16, "3.14159", "2", ""},
        {20, "12,50", "", "50"},
        {18, "1000,21", "", "Одна тысяча рублей 21 копейка"},
    });
}

TEST(BuiltinFunctions, TimeFunctions)
{
    // Parts are written with two digits, and seconds absent from the value count as 00. A date
    // alone is not accepted as a time.
    ExpectCases({
        {25, "7:05:09", "", "07"}, {26, "7:05:09", "", "05"}, {27, "7:05:09", "", "09"},
        {25, "23:59", "", "23"}, {27, "23:59", "", "00"},
        {25, "abc", "", ""}, {25, "05.05.2020", "", ""}, {26, "", "", ""},
    });
}

TEST(BuiltinFunctions, ArgumentsAndPadding)
{
    // Arguments count from 1, and 0 also gives the first. The text is split at commas before
    // quotes are looked at, so "'x, y'" falls apart into x and y', the second keeping its closing
    // quote. Blanks around an argument are removed, tabs are not.
    const std::tuple<const char*, int, const char*> arguments[] = {
        {"a, b ,c", 2, "b"}, {"a, b ,c", 3, "c"}, {"a,b", 3, ""}, {"a", 0, "a"}, {"", 1, ""},
        {" 'abc' ", 1, "abc"}, {"'", 1, ""}, {"'x, y'", 1, "x"}, {"'x, y'", 2, "y'"},
        {"\tx ", 1, "\tx"},
    };
    for (const auto& [text, n, expected] : arguments)
        EXPECT_EQ(GetArgument(QString::fromUtf8(text), n), QString::fromUtf8(expected)) << text << " " << n;

    EXPECT_EQ(TrimBlanks(QStringLiteral("  a b \t ")), QStringLiteral("a b \t"));
    EXPECT_EQ(TrimBlanks(QStringLiteral("   ")), QString());
    // Width 0 means 10, hence eight zeros before "ab". The third parameter puts the filling on the
    // left. A negative width, or one the text already reaches, leaves the text alone.
    EXPECT_EQ(PadText(QStringLiteral("ab"), 0, true, QLatin1Char('0')), QStringLiteral("00000000ab"));
    EXPECT_EQ(PadText(QStringLiteral("ab"), -4, true, QLatin1Char('0')), QStringLiteral("ab"));
    EXPECT_EQ(PadText(QStringLiteral("abc"), 3, false, QLatin1Char('0')), QStringLiteral("abc"));
}

class TFieldStub : public IRepField
{
public:
    // Public, so that a test sets the value before it evaluates the operand.
    QString Value;
    QString GetFieldText() override { return Value; }
    int CopyFieldText(QString& text) override
    {
        text = Value;
        return static_cast<int>(text.size());
    }
    QString GetFieldLabel() override { return QStringLiteral("Наименование"); }
    int GetDataSetNumber() override { return 1; }
    QString GetFieldName() override { return QStringLiteral("NAME"); }
};

// The template grid: report variables, one of which fails to read, and one data-set field.
class TOwnerStub : public IDocFormOwner
{
public:
    TFieldStub Field;

    QString GetVarText(int code) override
    {
        // Code 10099 belongs to the name BAD, which is found but fails when its value is read. Any
        // name other than ИТОГ and BAD is unknown from the start, so the two kinds of failure can
        // be tested apart.
        if (code == 10099)
            throw Exception("no such line");
        return code == 10004 ? QStringLiteral("12,5") : QString();
    }
    void SetVarText(int, const QString&) override {}
    int GetVarCode(const QString& name, qint16& objectKind) override
    {
        // Set even for an unknown name; the -1 alone tells the caller that nothing was found.
        objectKind = 20;
        return name == QStringLiteral("ИТОГ") ? 10004 : name == QLatin1String("BAD") ? 10099 : -1;
    }
    IRepField* FindField(const QString& name, int) override
    {
        return name == QLatin1String("NAME") ? &Field : nullptr;
    }
};

// An operand whose parameters give their texts as their expression texts.
class TParamItem : public TCustomItem
{
public:
    using TCustomItem::TCustomItem;
    // The parameter's text goes into the argument list exactly as the test wrote it, without
    // quotes or an operator.
    QString GetExprText() const override { return Text; }
    TCustomItemCollection* CreateParams() override
    {
        // The list is made on the first call and kept, so a test can add several parameters one
        // after another.
        if (!Params())
            SetParams(std::make_unique<TCustomItemCollection>(CollectionOwner(Collection()),
                                                              TCollection::FactoryOf<TParamItem>()));
        return Params();
    }
};

class ItemValueTextTest : public ::testing::Test
{
protected:
    TCustomItem& Operand(int kind, const QString& text, int func, const QStringList& params = {},
                         const QString& field = {})
    {
        auto* item = static_cast<TCustomItem*>(items_.Add());
        item->Kind = static_cast<quint8>(kind);
        item->Text = text;
        item->Func = static_cast<quint8>(func);
        item->FieldName = field;
        for (const QString& param : params) {
            auto* list = item->CreateParams();
            static_cast<TCustomItem*>(list->Add())->Text = param;
        }
        return *item;
    }

    TOwnerStub owner_;

private:
    // Declared after owner_, whose address it takes, so the collection is destroyed before its
    // owner.
    TCustomItemCollection items_{&owner_, TCollection::FactoryOf<TParamItem>()};
};

TEST_F(ItemValueTextTest, ConstantsGiveTheirOwnText)
{
    EXPECT_EQ(ItemValueText(Operand(ikConstant, QStringLiteral("15.03.2021"), 8, {QStringLiteral("2")})),
              QStringLiteral("21"));
    EXPECT_EQ(ItemValueText(Operand(ikNone, QStringLiteral("abc"), 0)), QStringLiteral("abc"));
    // The commas are part of the parameter texts: the three join to "4,1,*", which fills "ab" to
    // four characters on the left.
    EXPECT_EQ(ItemValueText(Operand(ikConstant, QStringLiteral("ab"), 60,
                                    {QStringLiteral("4,"), QStringLiteral("1,"), QStringLiteral("*")})),
              QStringLiteral("**ab"));
}

TEST_F(ItemValueTextTest, VariablesGiveTheirValue)
{
    // The name leads to code 10004 and the text "12,5", which function 19 cuts to 12. The value
    // reads as a number only with the comma as separator.
    EXPECT_EQ(ItemValueText(Operand(ikVariable, QStringLiteral("ИТОГ"), 19)), QStringLiteral("12"));

    TCustomItem& missing = Operand(ikVariable, QStringLiteral("НЕТ"), 0);
    EXPECT_EQ(ItemValueText(missing), QString());
    // Evaluation changes the operand itself: a variable that cannot be found loses its kind and is
    // left as an item without one.
    EXPECT_EQ(missing.Kind, ikNone);

    try {
        ItemValueText(Operand(ikVariable, QStringLiteral("BAD"), 21));
        FAIL() << "no error";
    } catch (const Exception& e) {
        // The stub's own message "no such line" does not come through; the error names the
        // variable instead.
        EXPECT_EQ(e.Message, QStringLiteral("Неопределена переменная - BAD"));
    }
}

TEST_F(ItemValueTextTest, FieldsGiveTheirValueAndUnboundOnesNothing)
{
    // Function 21 changes the letters only; the number sign and the digit stay as they are.
    owner_.Field.Value = QStringLiteral("котельная №2");
    EXPECT_EQ(ItemValueText(Operand(ikQueryField, QStringLiteral("NAME"), 21, {}, QStringLiteral("NAME"))),
              QStringLiteral("КОТЕЛЬНАЯ №2"));
    // no field: no value, not even padding
    EXPECT_EQ(ItemValueText(Operand(ikQueryField, QStringLiteral("X"), 60, {}, QStringLiteral("X"))),
              QString());
}
