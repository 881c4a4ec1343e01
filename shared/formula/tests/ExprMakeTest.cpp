/*
 * Checks the formula parser by comparing text with text. Parsed turns a formula into a tree and
 * has Describe write that tree out in a compact notation; ErrorOf keeps only the message of the
 * EIncorrectExpr that parsing throws. The tests run sample formulas and tables of inputs through
 * these two, so a new case is mostly a new row.
 */
#include "ExprTestSupport.h"

#include "shared/formula/ExprMake.h"

#include <gtest/gtest.h>

namespace {

QString Parsed(const QString& text)
{
    // The tree is a temporary that lives until Describe has returned its text. A syntax error is
    // not caught here and fails the calling test.
    return Describe(ParseFormulaText(text).get());
}

QString ErrorOf(const QString& text)
{
    try {
        ParseFormulaText(text);
    } catch (const EIncorrectExpr& e) {
        return e.Message;
    }
    // Text that parses gives an empty string, which matches none of the expected messages, so a
    // missing error counts as a failure.
    return QString();
}

}   // namespace

TEST(ExprMake, SampleFormulas)
{
    EXPECT_EQ(Parsed(QStringLiteral("Q_h^y=[Q_h-(Q_int+Q_s)*nu*xi]*beta_h")),
              QStringLiteral("[Q_{h}^{y} = [Q_{h} − (Q_{int} + Q_{s}) {ν} {ξ}] {β}_{h}]"));
    // A trailing digit in a name becomes an index of its own, here an index within an index: K_r1
    // reads as K with index r, which has index 1.
    EXPECT_EQ(Parsed(QStringLiteral("K_r1=40*b_кр1*h_1*Root(3,!((b_кр1*h_1)/(b_кр1+2*h_1))^2)")),
              QStringLiteral("[K_{r_{1}} = 40 b_{'кр'_{1}} h_{1} "
                             "root((frac(<b_{'кр'_{1}} h_{1}>;<b_{'кр'_{1}} + 2 h_{1}>))^{2};3)]"));
    // The operator *. keeps a visible dot and // a slash on the line, where a plain * leaves only
    // a gap and / builds a fraction.
    EXPECT_EQ(Parsed(QStringLiteral("Q_В^пр=K*.S_пр*.H_пл^(3//2)*.t*String(°)//L_пл")),
              QStringLiteral("[Q_{'В'}^{'пр'} = K · S_{'пр'} · H_{'пл'}^{<3 / 2>} · t '°' / L_{'пл'}]"));
}

TEST(ExprMake, OperatorsIndicesAndNames)
{
    // Numeric factors are multiplied together and moved to the front, so a*b*2*3 gives 6 a b.
    // Later factors join the numerator and later divisors the denominator: a/b*c has a c above b,
    // a/b/c has a above b c. Text left over after a complete expression is dropped without an
    // error, which is why "a b" yields just a.
    const struct
    {
        const char* text;
        const char* tree;
    } cases[] = {
        {"(Q^2)_max", "Q_{max}^{2}"},
        {"a b", "a"},
        {"a)", "a"},
        {"h_01", "h_{1}"},
        {"K_String(01)", "K_{'01'}"},
        {"alpha+Alpha", "[{α} + {Α}]"},
        {"Beta2", "{Β}_{2}"},
        {"x_1^2", "x_{1}^{2}"},
        {"x_i^2", "x_{i}^{2}"},
        {"a^b^c", "a^{b^{c}}"},
        {"a<=b&c>=d", "[a ≤ b c ≥ d]"},
        {"a<<b<>c~~d", "[a #1 b ≠ c ≈ d]"},
        {"a+-b-+c", "[a #5 b #6 c]"},
        {"a++-b", "[a + (#5 b)]"},
        {"a*+b/+c*.d", "[a × b ÷ c · d]"},
        {"2*a", "[2 a]"},
        {"a*2", "[2 a]"},
        {"a*b*2*3", "[6 a b]"},
        {"a/b*c", "frac([a c];b)"},
        {"a/b/c", "frac(a;[b c])"},
        {"(a+b)/(c-d)", "frac(<a + b>;<c − d>)"},
        {"sin(x)", "func(fn:sin;<x>)"},
        {"sin(a+b)", "func(fn:sin;(a + b))"},
        {"f(x)", "func(f;(x))"},
        {"f1(x)", "func(f_{1};(x))"},
        {"Sin(x)^2", "func(fn:Sin^{2};<x>)"},
        {"(a*b)^2", "(a b)^{2}"},
        {"x``", "x^{strokes}"},
        {"n!", "[n '!']"},
        {"_F", "cap1(F)"},
        {"-a^2", "[− a^{2}]"},
        {"1...n", "1"},
        {"x,y", "[x {,} _ y]"},
        {"#1500", "1,5e3"},
        {"2.50", "2,5"},
        {"Sqrt(x)", "root(x;)"},
        {"Sqr(a+b)", "(a + b)^{2}"},
        {"Pow(a/b,2)", "(frac(a;b))^{2}"},
        {"Log(2,x)", "func(fn:Log_{2};x)"},
        {"Lim(x->0,f)", "func(lim([x → 0]);f)"},
        {"Abs(x)", "|x|"},
        {"Ind(x,k)", "x_{k}"},
        {"Func(F,a,b)", "func(F;(a {,} b))"},
        {"Diff(x,2)", "[_ d x^{2}]"},
        {"PDiffR(y,2)", "frac({∂}^{2};[{∂} y^{2}])"},
        {"Strokes(f,2)", "f^{strokes}"},
        {"Fact(n)", "[n '!']"},
        {"At(f,x=0)", "at(f;[x = 0])"},
        {"Line(x)+Vect(x_1)+Cap(a)+Tilde(y)+Points(x,2)", "[cap4(x) + cap1(x)_{1} + cap2(a) + cap3(y) + cap0(x)]"},
        {"StandC(a,b)", "stand(a b)"},
        {"Matrix(2,1,a,b)", "matrix(a b)"},
        {"Case(1,x>0)", "case(1 [x > 0])"},
        {"Summa(x_i,i=1,n)", "sum(x_{i};[i = 1];n)"},
        {"Summa!(a+b)", "sum((a + b);;)"},
        {"IntM(2,f,a)", "int(f;a;)"},
        {"Brackets([0,x)", "[x"},
        {"System(a,b)", "{stand(a b)"},
        {"Num(0.001234)", "1,234e-3"},
        {"Symbol(8734)", "{∞}"},
        {"Angle(AB)", "[#12 'AB']"},
        {"String(\"a\"\"b<=c\")", "'a\"b<=c'"},
        {"Inf+Plank+PLambda+Nabla", "[{∞} + {ħ} + {λ} + {Δ}]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parsed(QString::fromUtf8(c.text)), QString::fromUtf8(c.tree)) << c.text;
}

TEST(ExprMake, SyntaxErrorsNameTheExpectationAndPosition)
{
    // Positions count from 1 and may lie one past the end, as in x+ with 3. In a<=Num(x) the
    // operator takes position 2 alone, so N is at 3 and the x at 7, not 8.
    const struct
    {
        const char* text;
        const char* message;
    } cases[] = {
        {"x+", "Недопустимый символ в позиции 3"},
        {"", "Недопустимый символ в позиции 1"},
        {"Sqrt(x", "Ожидается \")\" в позиции 7"},
        {"[a", "Ожидается \"]\" в позиции 3"},
        {"Pow(a b)", "Ожидается \",\" в позиции 6"},
        {"#x", "Ожидается цифра в позиции 2"},
        {"Num(x)", "Ожидается число в позиции 5"},
        {"a<=Num(x)", "Ожидается число в позиции 7"},   // positions count translated operators once
        {"String(\"abc", "Незавершённая строка"},
        {"String(abc", "Незавершённая строка"},
        {"Brackets(", "Незавершённая строка"},
        {"Brackets(x)", "Ожидается знак открывающей скобки в позиции 10"},
        {"Brackets((x", "Ожидается знак закрывающей скобки в позиции 11"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(QString::fromUtf8(c.text)), QString::fromUtf8(c.message)) << c.text;
}
