/*
 * Parses a formula's text into a tree of drawable elements by recursive descent. Written operators
 * are first replaced by single character codes, so the parser can tell them apart by the current
 * character. List calls Comparison, which leads through Sum and Product to Atom; Atom reads a
 * primary and its postfix operators, and brackets or function arguments lead back to List. These
 * levels share the text, the position and the postfix switch. They return elements linked as
 * siblings together with a flag that helps the caller decide on brackets. Syntax errors leave the
 * parser as exceptions.
 */
#include "shared/formula/ExprMake.h"

#include "shared/formula/ExprCompound.h"
#include "shared/formula/ExprGroupOps.h"
#include "shared/formula/ExprStructures.h"
#include "shared/formula/ExprSymbols.h"

#include <QHash>
#include <QScopedValueRollback>
#include <algorithm>
#include <array>

namespace {

// Written operators and the single character codes they become before parsing.
struct TOperatorCode
{
    const char16_t* written;
    char16_t code;
};
// The ampersand must stay the first entry, because UntranslateOperators skips exactly that one.
// The other codes run from 1 to 20, and the switches in Comparison, Sum, Product and Primary
// depend on their values. No spelling is the beginning of another, so the order of the rest does
// not affect matching.
const std::array<TOperatorCode, 21> OperatorCodes = {{
    {u" & ", u'&'}, {u"!(", 17}, {u"**", 19}, {u"*+", 12}, {u"*.", 18}, {u"+-", 8},  {u"-+", 9},
    {u"->", 6},     {u"...", 13}, {u"/+", 11}, {u"//", 16}, {u"<<", 5},  {u"<=", 3},  {u"<>", 1},
    {u"<~", 15},    {u"==", 10}, {u"=~", 20}, {u">=", 2},  {u">>", 4},  {u">~", 14}, {u"~~", 7},
}};

QString TranslateOperators(const QString& text)
{
    QString result;
    result.reserve(text.size());
    // The scan runs left to right and a match consumes its whole spelling, so "<<=" becomes code 5
    // followed by a plain "=".
    for (qsizetype i = 0; i < text.size();) {
        bool matched = false;
        for (const TOperatorCode& op : OperatorCodes) {
            const QStringView written(op.written);
            if (QStringView(text).mid(i).startsWith(written)) {
                result.append(QChar(op.code));
                i += written.size();
                matched = true;
                break;
            }
        }
        if (!matched)
            result.append(text[i++]);
    }
    return result;
}

// Texts keep the operators as they were written.
QString UntranslateOperators(const QString& text)
{
    QString result;
    for (QChar c : text) {
        // Starting at the second entry leaves an ampersand as a single character; the first entry
        // would give it blanks on both sides.
        const auto op = std::find_if(OperatorCodes.begin() + 1, OperatorCodes.end(),
                                     [c](const TOperatorCode& o) { return o.code == c.unicode(); });
        if (op != OperatorCodes.end())
            result.append(QString::fromUtf16(op->written));
        else
            result.append(c);
    }
    return result;
}

bool IsLatin(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool IsIdentStart(QChar c)
{
    // Ё and ё lie outside the code range from А to я and need their own tests.
    return IsLatin(c) || (c >= u'А' && c <= u'я') || c == u'Ё' || c == u'ё';
}

bool IsIdentChar(QChar c)
{
    return IsIdentStart(c) || (c >= u'0' && c <= u'9');
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Removes the trailing digits of a name (which starts with a letter) and returns them.
QString CutTrailingDigits(QString& name)
{
    qsizetype end = name.size();
    // The first character is never cut, so the name cannot become empty: "x12" gives "x" and "12",
    // "x1y2" gives "x1y" and "2".
    while (end > 1 && IsDigit(name[end - 1]))
        --end;
    const QString digits = name.mid(end);
    name.truncate(end);
    return digits;
}

// Capital Greek letters by name; a name starting with a small Latin letter gives the small letter.
int GreekCode(const QString& upper)
{
    // Unicode assigns no letter to 930, hence the step from 929 to 931. The result 0 marks a name
    // that is not in the table.
    static const QHash<QString, int> letters = {
        {QStringLiteral("ALPHA"), 913}, {QStringLiteral("BETA"), 914},    {QStringLiteral("GAMMA"), 915},
        {QStringLiteral("DELTA"), 916}, {QStringLiteral("EPSILON"), 917}, {QStringLiteral("ZETA"), 918},
        {QStringLiteral("ETA"), 919},   {QStringLiteral("THETA"), 920},   {QStringLiteral("IOTA"), 921},
        {QStringLiteral("KAPPA"), 922}, {QStringLiteral("LAMBDA"), 923},  {QStringLiteral("MU"), 924},
        {QStringLiteral("NU"), 925},    {QStringLiteral("XI"), 926},      {QStringLiteral("OMICRON"), 927},
        {QStringLiteral("PI"), 928},    {QStringLiteral("RHO"), 929},     {QStringLiteral("SIGMA"), 931},
        {QStringLiteral("TAU"), 932},   {QStringLiteral("UPSILON"), 933}, {QStringLiteral("PHI"), 934},
        {QStringLiteral("CHI"), 935},   {QStringLiteral("PSI"), 936},     {QStringLiteral("OMEGA"), 937},
    };
    return letters.value(upper, 0);
}

// The Greek letter element of a name, or nothing when the name is no Greek letter.
TExprPtr GreekLetter(const QString& name, const QString& upper)
{
    if (upper == QLatin1String("PLAMBDA"))
        return std::make_unique<TExprLambda>();
    if (upper == QLatin1String("NABLA"))
        return std::make_unique<TExprNabla>();
    // The small letters stand 32 codes after the capitals: "Alpha" gives 913 and "alpha" 945. Only
    // the case of the first character counts, and the name must not be empty.
    if (const int code = GreekCode(upper))
        return std::make_unique<TExprExtSymbol>(code + (name.front() >= u'a' && name.front() <= u'z' ? 32 : 0));
    return nullptr;
}

TExprPtr Siblings(TExprPtr first, TExprPtr second)
{
    if (!first)
        return second;
    // The first part may itself be a chain, so the second goes behind its last element, which has
    // no next element that SetNext could free. A null second part changes nothing.
    first->Last()->SetNext(std::move(second));
    return first;
}

template <class... Rest>
TExprPtr Siblings(TExprPtr first, TExprPtr second, Rest... rest)
{
    // The list is folded from the left. Once two arguments remain, the plain overload is preferred
    // to this template, which ends the recursion.
    return Siblings(Siblings(std::move(first), std::move(second)), std::move(rest)...);
}

// The element an identifier stands for: a Greek letter, a named sign or constant, or a variable
// (Latin names, italic) or upright text (other names).
TExprPtr NamedElement(const QString& name)
{
    const QString upper = name.toUpper();
    if (TExprPtr letter = GreekLetter(name, upper))
        return letter;
    if (upper == QLatin1String("INF"))
        return std::make_unique<TExprExtSymbol>(8734);
    if (upper == QLatin1String("PLANK"))
        return std::make_unique<TExprPlank>();
    // The base element has no width or height and paints nothing, so NIL fills a place without
    // showing.
    if (upper == QLatin1String("NIL"))
        return std::make_unique<TExprClass>();
    if (upper == QLatin1String("COMMA"))
        return std::make_unique<TExprComma>();
    // This name yields two siblings, the text and a space, so a caller that needs one element has
    // to pass the result through Single.
    if (upper == QLatin1String("CONST"))
        return Siblings(std::make_unique<TExprSimple>(name), std::make_unique<TExprSpace>(3));
    if (upper == QLatin1String("ASTERIX"))
        return std::make_unique<TExprAsterix>();
    if (upper == QLatin1String("MINUS"))
        return std::make_unique<TExprExtSymbol>(8722);
    if (upper == QLatin1String("PARALLEL"))
        return std::make_unique<TExprSign>(10);
    if (upper == QLatin1String("PERPENDICULAR"))
        return std::make_unique<TExprSign>(11);
    if (upper == QLatin1String("ANGLE"))
        return std::make_unique<TExprSign>(12);
    if (upper == QLatin1String("EMPTY"))
        return std::make_unique<TExprEmpty>();
    if (IsLatin(name.front()))
        return std::make_unique<TExprVar>(name);
    return std::make_unique<TExprSimple>(name);
}

// One element for a place that holds a single element: several siblings become a chain.
TExprPtr Single(TExprPtr e)
{
    if (e && e->Next())
        return std::make_unique<TExprChain>(std::move(e));
    return e;
}

TExprPtr NumberElement(double value)
{
    return std::make_unique<TExprNumber>(value, false);
}

// Attaches a lower (1) or upper (2) index: to a function's name, into an index element that lacks
// it, or as a new index element.
TExprPtr AttachIndex(TExprPtr a, TExprPtr index, int which)
{
    a = Single(std::move(a));
    index = Single(std::move(index));
    // A function takes the index at its name, so phi(x)^2 shows the 2 between phi and the
    // argument. When the name already holds an index of this kind, no branch here returns, and the
    // whole call becomes the base of a new index at the end.
    if (auto* func = dynamic_cast<TExprCommonFunc*>(a.get())) {
        auto* part = dynamic_cast<TExprIndex*>(func->Son());
        if (part && !part->Twin(which)) {
            part->SetTwin(which, std::move(index));
            return a;
        }
        if (!part) {
            // The name is cut out first because it lives on as the base of the index element that
            // replaces it.
            TExprPtr name = func->CutSon();
            func->SetSon(which == 1 ? std::make_unique<TExprIndex>(std::move(name), std::move(index), nullptr)
                                    : std::make_unique<TExprIndex>(std::move(name), nullptr, std::move(index)));
            return a;
        }
    }
    // This is how x_1^2 becomes one element with the 1 below and the 2 above instead of an index
    // nested in another. A place already taken is not overwritten.
    if (auto* indexed = dynamic_cast<TExprIndex*>(a.get()); indexed && !indexed->Twin(which)) {
        indexed->SetTwin(which, std::move(index));
        return a;
    }
    if (which == 1)
        return std::make_unique<TExprIndex>(std::move(a), std::move(index), nullptr);
    return std::make_unique<TExprIndex>(std::move(a), nullptr, std::move(index));
}

// Sets a mark above: on a function's name, on the base of an index without upper index, or around.
TExprPtr Accent(TExprPtr a, int kind, int count)
{
    a = Single(std::move(a));
    if (auto* func = dynamic_cast<TExprCommonFunc*>(a.get())) {
        // The recursion walks inwards: a mark on phi1(x) passes from the call to its indexed name
        // and from there to phi itself. An index element with an upper index ends the walk, and
        // the mark then spans base and indices together.
        func->SetSon(Accent(func->CutSon(), kind, count));
        return a;
    }
    if (auto* indexed = dynamic_cast<TExprIndex*>(a.get()); indexed && !indexed->Twin(2)) {
        indexed->SetSon(Accent(indexed->CutSon(), kind, count));
        return a;
    }
    return std::make_unique<TExprCap>(std::move(a), kind, count);
}

// Round brackets that must show: an argument's are forced, anything else is put in round brackets.
TExprPtr ForceRound(TExprPtr e)
{
    // Only a lone argument can be switched over. With siblings behind it, its own brackets would
    // not enclose them, so the whole sequence is wrapped instead.
    if (auto* argument = dynamic_cast<TExprArgument*>(e.get()); argument && !e->Next()) {
        argument->ForceBrackets();
        return e;
    }
    return std::make_unique<TExprRound>(std::move(e));
}

// A compound atom gets round brackets before a postfix operator applies to it as a whole.
TExprPtr BracketCompound(TExprPtr atom)
{
    // Siblings can come from an earlier postfix operator: in x!^2 the x and its "!" are two
    // elements, and the brackets show that the power applies to both.
    if (atom->Next())
        return std::make_unique<TExprRound>(std::move(atom));
    auto* chain = dynamic_cast<TExprChain*>(atom.get());
    if (!chain || !chain->Son() || !chain->Son()->Next())
        return atom;
    if (auto* bracketed = dynamic_cast<TExprBracketed*>(chain)) {
        // For (a+b)^2 the atom is already a bracketed kind of element. If its brackets are hidden
        // they are made to show, and if they show already no second pair is added.
        if (!bracketed->BracketsShown())
            return ForceRound(std::move(atom));
        return atom;
    }
    return std::make_unique<TExprRound>(std::move(atom));
}

// An index or exponent read in brackets drops them.
TExprPtr WithoutArgumentBrackets(TExprPtr e)
{
    // The raised or lowered position already groups its content, so x^(a+b) needs no brackets.
    // With siblings behind the argument the brackets enclose only a part and have to stay.
    if (auto* argument = dynamic_cast<TExprArgument*>(e.get()); argument && !e->Next())
        argument->RemoveBrackets();
    return e;
}

// A fraction's numerator or denominator drops round brackets on both sides.
TExprPtr FractionPart(TExprPtr e)
{
    e = Single(std::move(e));
    // Both bits must be set: 16 says that brackets are shown, 8 that they are round on both sides.
    // The fraction bar does their grouping, as in (a+b)/(c+d), while square, curly or mixed
    // brackets are kept. The part must not be null.
    if ((e->JoinFlags() & 24) == 24)
        if (auto* bracketed = dynamic_cast<TExprBracketed*>(e.get()))
            bracketed->RemoveBrackets();
    return e;
}

int Flags(const TExprClass* e)
{
    return e->JoinFlags();
}

// Multiplies the factor r into the product l (both sibling chains): side by side where the flags
// allow, numbers merged, otherwise joined by a middle dot.
TExprPtr MultiplyInto(TExprPtr l, TExprPtr r)
{
    // An empty product is null, as Product's denominator is before its first factor.
    if (!l)
        return r;
    // The raw pointers stay usable through the moves below, because a move hands over ownership
    // and leaves the elements where they are.
    TExprClass* lastL = l->Last();
    TExprClass* lastR = r->Last();
    if ((Flags(lastL) & 2) && (Flags(r.get()) & 1)) {
        lastL->SetNext(std::move(r));
        return l;
    }
    // The reverse order is tried next. If l has flag 1 and r flag 2, the test above fails and this
    // one holds, so r goes in front: factors can appear in another order than they were written.
    if ((Flags(lastR) & 2) && (Flags(l.get()) & 1)) {
        lastR->SetNext(std::move(l));
        return r;
    }
    auto* numberL = dynamic_cast<TExprNumber*>(l.get());
    auto* numberR = dynamic_cast<TExprNumber*>(lastR);
    // The first element of l merges with the last of r. For l = 2 x and r = 3, the 3 becomes 6 and
    // takes over the x, and the old 2 is freed together with l.
    if (numberL && numberR) {
        numberR->SetNumber(numberR->Value() * numberL->Value());
        lastR->SetNext(l->CutNext());
        return r;
    }
    if ((Flags(r.get()) & 1) && (Flags(lastR) & 2)) {
        // The last try before a dot is a gap inside l whose neighbours both allow r between them.
        // The tail must be cut off before SetNext runs, because SetNext frees whatever still
        // follows e.
        for (TExprClass* e = l.get(); e->Next(); e = e->Next()) {
            if ((Flags(e) & 2) && (Flags(e->Next()) & 1)) {
                lastR->SetNext(e->CutNext());
                e->SetNext(std::move(r));
                return l;
            }
        }
    }
    lastL->SetNext(Siblings(std::make_unique<TExprSign>(183), std::move(r)));
    return l;
}

}   // namespace

// --- reading ---

QChar TExprBuilder::Cur() const
{
    // Positions count from 1. Outside the text the result is the null character, which is no
    // digit, letter, blank or operator code, so scans of numbers and names stop there.
    return pos_ >= 1 && pos_ <= text_.size() ? text_[pos_ - 1] : QChar();
}

void TExprBuilder::Fail(const QString& what) const
{
    // The messages end right before the position, which counts characters of the translated text.
    // Control does not come back from here, and Primary relies on that: its last statement is a
    // call of Fail.
    throw EIncorrectExpr(what + QString::number(pos_));
}

void TExprBuilder::Expect(QChar c)
{
    if (Cur() != c)
        Fail(QStringLiteral("Ожидается \"") + c + QStringLiteral("\" в позиции "));
    ++pos_;
}

void TExprBuilder::SkipBlanks()
{
    while (Cur() == u' ')
        ++pos_;
}

void TExprBuilder::RequireComma()
{
    Expect(u',');
    SkipBlanks();
}

bool TExprBuilder::OptionalComma()
{
    // Without a comma the position stays where it was, so the caller can still expect the closing
    // bracket there.
    if (Cur() != u',')
        return false;
    ++pos_;
    SkipBlanks();
    return true;
}

TExprPtr TExprBuilder::Parse(const QString& text)
{
    // Elements own their children, so a syntax error frees whatever was built before it: one pass
    // both checks and builds.
    return Build(text);
}

TExprPtr TExprBuilder::Build(const QString& text)
{
    // The added blank puts a character behind the formula that belongs to no number, name or
    // operator. ReadText takes reaching it in an unquoted text as a sign that the closing bracket
    // is missing.
    text_ = TranslateOperators(text) + QLatin1Char(' ');
    pos_ = 1;
    return List(1, true).first;
}

TExprPtr ParseFormulaText(const QString& text)
{
    TExprBuilder builder;
    return builder.Parse(text);
}

// --- levels ---

TExprBuilder::TPart TExprBuilder::List(int mode, bool commas)
{
    // Postfix operators apply again inside brackets, also within an index.
    QScopedValueRollback<bool> postfix(postfix_, PostfixOperators);
    TPart first = Comparison();
    TExprPtr items = std::move(first.first);
    for (;;) {
        if (Cur() == u'&') {
            ++pos_;
            items = Siblings(std::move(items), Comparison().first);
        } else if (commas && Cur() == u',') {
            ++pos_;
            items = Siblings(std::move(items), std::make_unique<TExprComma>(), std::make_unique<TExprSpace>(7));
            SkipBlanks();
            items = Siblings(std::move(items), Comparison().first);
        } else {
            break;
        }
    }
    // This counts elements, not list items: a+b is a single Comparison but three siblings, and so
    // counts as several. It has to be read before the items are moved away below.
    const bool several = items->Next() != nullptr;
    // The mode selects the wrapper: 0 bare siblings, 1 a plain chain, 2 round brackets in any
    // case, 3 an argument, 4 a base for an index or power, 5 bars, 6 square brackets and anything
    // else curly ones. In modes 1 and 3 a single element passes unwrapped and keeps its flag, so
    // (x) gives the same element as x.
    switch (mode) {
    case 0:
        return {std::move(items), several ? 0 : first.flag};
    case 1:
        if (several)
            return {std::make_unique<TExprChain>(std::move(items)), 0};
        return {std::move(items), first.flag};
    case 2:
        return {std::make_unique<TExprRound>(std::move(items)), 0};
    case 3:
        if (several)
            return {std::make_unique<TExprArgument>(std::move(items)), 0};
        return {std::move(items), first.flag};
    case 4:
        if (several)
            return {std::make_unique<TExprBase>(std::move(items)), 0};
        // A single element can still be compound: a/b is one ratio with flag 1, and as a base it
        // needs round brackets to show what the index or power applies to.
        if (first.flag == 1)
            return {std::make_unique<TExprBracketed>(std::move(items), 1, 1), 0};
        return {std::move(items), first.flag};
    case 5:
        return {std::make_unique<TExprBracketed>(std::move(items), 4, 4), 0};
    case 6:
        return {std::make_unique<TExprBracketed>(std::move(items), 2, 2), 0};
    default:
        return {std::make_unique<TExprBracketed>(std::move(items), 3, 3), 0};
    }
}

// The flag describes the part just read: 1 stands for a sum, comparison, fraction or power, 3 for
// a leading plus, "+-" or "-+", and 0 for the rest. List looks for 1 when it builds a base, and
// Sum looks for 3 in a right operand.
TExprBuilder::TPart TExprBuilder::Comparison()
{
    TPart part = Sum();
    bool several = false;
    for (;;) {
        // Zero means that no comparison follows and ends the loop. A translated code is mapped to
        // the number TExprSign takes, for example 3, written "<=", to the Unicode character 8804.
        int code = 0;
        switch (Cur().unicode()) {
        case 1: code = 8800; break;
        case 2: code = 8805; break;
        case 3: code = 8804; break;
        case 4: code = 2; break;
        case 5: code = 1; break;
        case 6: code = 8594; break;
        case 7: code = 8776; break;
        case 10: code = 8801; break;
        case 14: code = 4; break;
        case 15: code = 3; break;
        case 20: code = 7; break;
        case u'<': case u'=': case u'>': case u'~': code = Cur().unicode(); break;
        default: break;
        }
        if (!code)
            break;
        ++pos_;
        // Comparisons are not nested: a<b<c becomes five siblings in the written order.
        part.first = Siblings(std::move(part.first), std::make_unique<TExprSign>(code), Sum().first);
        several = true;
    }
    if (several)
        part.flag = 1;
    return part;
}

TExprBuilder::TPart TExprBuilder::Sum()
{
    TPart part = Product();
    bool several = false;
    for (;;) {
        int code = 0;
        switch (Cur().unicode()) {
        case 8: code = 5; break;
        case 9: code = 6; break;
        case u'+': code = 43; break;
        case u'-': code = 8722; break;
        default: break;
        }
        if (!code)
            break;
        ++pos_;
        TPart right = Product();
        // Two signs in a row would be hard to read, so a++b is shown as a+(+b).
        if (right.flag == 3)   // an operand that begins with a unary sign
            right.first = std::make_unique<TExprRound>(std::move(right.first));
        part.first = Siblings(std::move(part.first), std::make_unique<TExprSign>(code), std::move(right.first));
        several = true;
    }
    if (several)
        part.flag = 1;
    return part;
}

TExprBuilder::TPart TExprBuilder::Product()
{
    TPart first = Atom();
    TExprPtr numerator = std::move(first.first);
    TExprPtr denominator;
    bool single = true;
    // Numerator and denominator grow side by side, and one ratio is built at the end. Each "/"
    // sends just the next atom below the bar, so a/b/c gives a over b and c, while a/b*c gives a
    // and c over b.
    for (;;) {
        const char16_t c = Cur().unicode();
        if (c == 11 || c == 12 || c == 16 || c == 18) {
            ++pos_;
            // These four operators show a sign exactly where it was written: "/+" a division sign,
            // "*+" a cross, "//" a slash and "*." a dot. Plain "*" may drop the sign and reorder
            // the factors instead.
            const int sign = c == 11 ? 247 : c == 12 ? 215 : c == 16 ? 47 : 183;
            numerator = Siblings(std::move(numerator), std::make_unique<TExprSign>(sign), Atom().first);
        } else if (c == 19) {
            ++pos_;
            // Here the factors are set side by side without asking their join flags.
            numerator = Siblings(std::move(numerator), Atom().first);
        } else if (c == u'*') {
            ++pos_;
            numerator = MultiplyInto(std::move(numerator), Atom().first);
        } else if (c == u'/') {
            ++pos_;
            denominator = MultiplyInto(std::move(denominator), Atom().first);
        } else {
            break;
        }
        single = false;
    }
    if (!denominator)
        return {std::move(numerator), single ? first.flag : 0};
    return {std::make_unique<TExprRatio>(FractionPart(std::move(numerator)), FractionPart(std::move(denominator))), 1};
}

TExprBuilder::TPart TExprBuilder::Atom()
{
    TPart atom = Primary();
    // The switch is off while an unbracketed lower index is read, and the operators that follow
    // are then left to the enclosing Postfix call.
    return postfix_ ? Postfix(std::move(atom)) : std::move(atom);
}

TExprBuilder::TPart TExprBuilder::Primary()
{
    const QChar c = Cur();
    switch (c.unicode()) {
    case 8:
    case 9:
    case u'+': {
        ++pos_;
        const int code = c == QChar(8) ? 5 : c == QChar(9) ? 6 : 43;
        // The operand is read as a whole atom, so in +x^2 the power belongs to x and the sign goes
        // in front of the result. Flag 3 lets Sum recognise the leading sign.
        return {Siblings(std::make_unique<TExprSign>(code), Atom().first), 3};
    }
    case u'-':
        ++pos_;
        return {Siblings(std::make_unique<TExprSign>(8722), Atom().first), 0};
    case 13:
        ++pos_;
        return {std::make_unique<TExprExtSymbol>(8230), 0};
    case 17: {
        ++pos_;
        // The code for "!(" already includes the opening bracket, so only the closing one is
        // expected. Mode 2 shows the brackets even around a single element.
        TPart list = List(2, true);
        Expect(u')');
        return {std::move(list.first), 0};
    }
    case u'(': {
        ++pos_;
        // Commas are off, so (a,b) stops at the comma and Expect reports it. The flag is passed
        // on, unlike for the other brackets, so (a/b) still counts as a fraction outside.
        TPart list = List(3, false);
        Expect(u')');
        return list;
    }
    case u'[':
    case u'{':
    case u'|': {
        ++pos_;
        const int mode = c == u'[' ? 6 : c == u'{' ? 7 : 5;
        TPart list = List(mode, true);
        // A bar closes with the same character that opens it. Where an operand is due it starts a
        // nested pair; after an operand it matches no operator, so the inner list ends there.
        Expect(c == u'[' ? u']' : c == u'{' ? u'}' : u'|');
        return {std::move(list.first), 0};
    }
    case u'#':
        ++pos_;
        if (!IsDigit(Cur()))
            Fail(QStringLiteral("Ожидается цифра в позиции "));
        return Number(true);
    case u'_': {
        ++pos_;
        return {Accent(Atom().first, 1, 1), 0};
    }
    default:
        break;
    }
    if (IsDigit(c))
        return Number(false);
    if (IsIdentStart(c))
        return Identifier();
    Fail(QStringLiteral("Недопустимый символ в позиции "));
}

TExprBuilder::TPart TExprBuilder::Postfix(TPart atom)
{
    for (;;) {
        const QChar c = Cur();
        if (c != u'!' && c != u'^' && c != u'_' && c != u'`')
            return atom;
        // Each operator applies to all that has been built so far, so the brackets are checked
        // again on every round. An atom without a postfix operator has already been returned
        // untouched.
        atom.first = BracketCompound(std::move(atom.first));
        ++pos_;
        if (c == u'!') {
            atom.first = Siblings(std::move(atom.first), std::make_unique<TExprSimple>(QStringLiteral("!")));
        } else if (c == u'^') {
            // The exponent takes its own postfix operators along, so x^2^3 raises x to 2^3.
            TExprPtr exponent = WithoutArgumentBrackets(Atom().first);
            atom.first = AttachIndex(std::move(atom.first), std::move(exponent), 2);
            atom.flag = 1;
        } else if (c == u'_') {
            TExprPtr index;
            {
                // With the switch off, the index in x_1^2 is just the 1, and the power goes to x.
                // List sets the switch anew inside brackets, as in x_(n^2). The rollback also
                // restores it when Atom throws.
                QScopedValueRollback<bool> noPostfix(postfix_, false);
                index = WithoutArgumentBrackets(Atom().first);
            }
            atom.first = AttachIndex(std::move(atom.first), std::move(index), 1);
        } else {
            // The first stroke has already been consumed, so the count starts at 1 and x``` gives
            // 3. Strokes take the upper place: a following ^2 finds it occupied and forms a new
            // index around the stroked element.
            int count = 1;
            while (Cur() == u'`') {
                ++count;
                ++pos_;
            }
            atom.first = AttachIndex(std::move(atom.first), std::make_unique<TExprStrokes>(count), 2);
        }
    }
}

// The longest prefix that reads as a real number: digits, a decimal point, an exponent with sign.
double TExprBuilder::ScanNumber()
{
    const int start = pos_;
    auto at = [this](int i) { return i >= 1 && i <= text_.size() ? text_[i - 1] : QChar(); };
    while (IsDigit(Cur()))
        ++pos_;
    if (Cur() == u'.') {
        ++pos_;
        while (IsDigit(Cur()))
            ++pos_;
    }
    if (Cur() == u'E' || Cur() == u'e') {
        // The exponent is looked at ahead of the position and accepted only if a digit follows:
        // "2e3" reads as 2000, while "2e" and "2e+" read as 2 and leave the letter for the caller.
        int p = pos_ + 1;
        if (at(p) == u'+' || at(p) == u'-')
            ++p;
        if (IsDigit(at(p))) {
            while (IsDigit(at(p)))
                ++p;
            pos_ = p;
        }
    }
    return text_.mid(start - 1, pos_ - start).toDouble();
}

TExprBuilder::TPart TExprBuilder::Number(bool exponentForm)
{
    return {std::make_unique<TExprNumber>(ScanNumber(), exponentForm), 0};
}

TExprBuilder::TPart TExprBuilder::Identifier()
{
    const int start = pos_;
    while (IsIdentChar(Cur()))
        ++pos_;
    QString name = text_.mid(start - 1, pos_ - start);
    // The name still has its digits here, so FunctionCall compares it with the keywords exactly as
    // it was written.
    if (Cur() == u'(' || Cur() == QChar(17))
        return FunctionCall(name);
    const QString digits = IdentDigitIndices ? CutTrailingDigits(name) : QString();
    TExprPtr element = NamedElement(name);
    // x12 becomes x with the lower index 12. The digits go through a number, so x01 gets the index
    // 1.
    if (!digits.isEmpty())
        element = AttachIndex(std::move(element), NumberElement(digits.toDouble()), 1);
    return {std::move(element), 0};
}

TExprBuilder::TPart TExprBuilder::FunctionCall(const QString& written)
{
    const bool forced = Cur() == QChar(17);
    ++pos_;
    bool found = false;
    // A keyword reads its own arguments and the closing bracket. For any other name Keyword
    // consumes nothing, so the arguments below are read from the same position.
    TPart keyword = Keyword(written, written.toUpper(), forced, found);
    if (found)
        return keyword;

    TExprPtr arguments = List(0, true).first;
    Expect(u')');
    auto argument = std::make_unique<TExprArgument>(std::move(arguments));
    // Writing f!(x) instead of f(x) demands brackets that the argument might otherwise leave out.
    if (forced)
        argument->ForceBrackets();
    QString name = written;
    const QString digits = FuncNameDigitIndices ? CutTrailingDigits(name) : QString();
    TExprPtr call;
    // A Greek name such as phi becomes a symbol in front of the argument; other names are written
    // as text.
    if (TExprPtr letter = GreekLetter(name, name.toUpper()))
        call = std::make_unique<TExprCommonFunc>(std::move(letter), std::move(argument));
    else
        call = std::make_unique<TExprFunc>(name, std::move(argument));
    if (!digits.isEmpty())
        call = AttachIndex(std::move(call), NumberElement(digits.toDouble()), 1);
    return {std::move(call), 0};
}

// --- function keywords ---

TExprPtr TExprBuilder::Items()
{
    // Unlike in List, commas only separate here and leave no sign behind; the items become plain
    // siblings.
    TExprPtr items = Arg(1);
    while (Cur() == u',') {
        ++pos_;
        SkipBlanks();
        items = Siblings(std::move(items), Arg(1));
    }
    return items;
}

std::pair<TExprPtr, TExprPtr> TExprBuilder::OptionalDegreeTwice()
{
    if (!OptionalComma())
        return {};
    const int start = pos_;
    TExprPtr first = Arg(1);
    // An element has one owner, but the degree appears both above and below the fraction bar. The
    // same text is therefore read twice, and the second reading leaves the position behind it.
    // Without a comma both results are null.
    pos_ = start;
    TExprPtr second = Arg(1);
    return {std::move(first), std::move(second)};
}

// A number written at the position, with an optional sign; real numbers may have a fraction and an
// exponent.
QString TExprBuilder::ReadNumberText(bool real)
{
    const int start = pos_;
    if (Cur() == u'-' || Cur() == u'+')
        ++pos_;
    if (!IsDigit(Cur())) {
        // The position goes back so that the message points at the start of the number and not
        // behind its sign.
        pos_ = start;
        Fail(QStringLiteral("Ожидается число в позиции "));
    }
    if (real)
        ScanNumber();
    else
        while (IsDigit(Cur()))
            ++pos_;
    return text_.mid(start - 1, pos_ - start);
}

int TExprBuilder::ReadInteger()
{
    const int start = pos_;
    bool ok = false;
    const int value = ReadNumberText(false).toInt(&ok);
    // Digits alone do not make a valid integer: 99999999999 passes the scan but does not fit an
    // int, and is reported at its first character.
    if (!ok) {
        pos_ = start;
        Fail(QStringLiteral("Ожидается число в позиции "));
    }
    return value;
}

double TExprBuilder::ReadReal()
{
    return ReadNumberText(true).toDouble();
}

// A text in double quotes (a doubled quote stands for one), or the raw characters up to ")".
QString TExprBuilder::ReadText()
{
    QString result;
    if (Cur() == u'"') {
        ++pos_;
        for (;;) {
            if (pos_ > text_.size())
                throw EIncorrectExpr(QStringLiteral("Незавершённая строка"));
            // A quote ends the text unless another one follows directly; then the second is
            // appended, so "a""b" reads as a"b.
            if (Cur() == u'"') {
                ++pos_;
                if (Cur() != u'"')
                    break;
            }
            result.append(Cur());
            ++pos_;
        }
    } else {
        while (Cur() != u')') {
            if (pos_ >= text_.size())
                throw EIncorrectExpr(QStringLiteral("Незавершённая строка"));
            result.append(Cur());
            ++pos_;
        }
    }
    // The formula was translated as a whole, texts included, so "a<=b" arrives with code 3 in the
    // middle and gets its two characters back here.
    return UntranslateOperators(result);
}

int TExprBuilder::ReadBracketKind(const QString& kinds, const QString& error)
{
    if (AtEnd())
        throw EIncorrectExpr(QStringLiteral("Незавершённая строка"));
    // kinds lists the characters of the kinds 1 to 4; "0" stands for no bracket.
    const qsizetype kind = Cur() == u'0' ? 0 : kinds.indexOf(Cur()) + 1;
    // An unknown character gives indexOf -1 and so kind 0, the same as a written "0"; only the
    // character itself tells the error from "no bracket".
    if (Cur() != u'0' && kind == 0)
        Fail(error);
    ++pos_;
    return int(kind);
}

TExprBuilder::TPart TExprBuilder::Keyword(const QString& name, const QString& upper, bool forced, bool& found)
{
    found = true;
    auto d = [&](bool partial) -> TExprPtr {
        if (partial)
            return std::make_unique<TExprExtSymbol>(8706);
        return std::make_unique<TExprVar>(QStringLiteral("d"));
    };
    auto withUpper = [](TExprPtr e, TExprPtr degree) {
        // A missing degree is null and leaves the element without an upper index.
        return degree ? AttachIndex(std::move(e), std::move(degree), 2) : std::move(e);
    };
    TPart result;
    if (upper == QLatin1String("SQRT")) {
        TExprPtr x = Single(Arg(1));
        result.first = std::make_unique<TExprRoot>(std::move(x), nullptr);
    } else if (upper == QLatin1String("SQR")) {
        // Flag 1 marks the result as a power, so it is bracketed when it becomes a base itself.
        result = {AttachIndex(Arg(4), NumberElement(2), 2), 1};
    } else if (upper == QLatin1String("LOG")) {
        TExprPtr base = Arg(1);
        RequireComma();
        TExprPtr x = Single(Arg(3));
        // The base of the logarithm becomes the lower index of the function's name, so the forced
        // brackets go around x alone.
        if (forced)
            x = ForceRound(std::move(x));
        auto log = std::make_unique<TExprIndex>(std::make_unique<TExprFuncName>(name), Single(std::move(base)), nullptr);
        result.first = std::make_unique<TExprCommonFunc>(std::move(log), std::move(x));
    } else if (upper == QLatin1String("ABS")) {
        result.first = Arg(5);
    } else if (upper == QLatin1String("POW")) {
        TExprPtr x = Arg(4);
        RequireComma();
        result = {AttachIndex(std::move(x), Arg(1), 2), 1};
    } else if (upper == QLatin1String("ROOT")) {
        TExprPtr degree = Single(Arg(1));
        RequireComma();
        TExprPtr x = Single(Arg(1));
        result.first = std::make_unique<TExprRoot>(std::move(x), std::move(degree));
    } else if (upper == QLatin1String("IND")) {
        TExprPtr x = Arg(4);
        RequireComma();
        result.first = AttachIndex(std::move(x), Arg(1), 1);
    } else if (upper == QLatin1String("LIM")) {
        TExprPtr limit = Single(Arg(1));
        RequireComma();
        TExprPtr x = Single(Arg(3));
        if (forced)
            limit = ForceRound(std::move(limit));
        result = {std::make_unique<TExprCommonFunc>(std::make_unique<TExprLim>(std::move(limit)), std::move(x)), 1};
    } else if (upper == QLatin1String("FUNC")) {
        TExprPtr f = Single(Arg(1));
        RequireComma();
        TExprPtr arguments = List(0, false).first;
        while (Cur() == u',') {
            ++pos_;
            SkipBlanks();
            arguments = Siblings(std::move(arguments), std::make_unique<TExprComma>(), List(0, false).first);
        }
        auto argument = std::make_unique<TExprArgument>(std::move(arguments));
        if (forced)
            argument->ForceBrackets();
        result.first = std::make_unique<TExprCommonFunc>(std::move(f), std::move(argument));
    } else if (upper == QLatin1String("SPACE")) {
        result.first = std::make_unique<TExprSpace>(ReadInteger());
    } else if (upper == QLatin1String("DIFF") || upper == QLatin1String("PDIFF")) {
        TExprPtr x = Arg(4);
        TExprPtr degree = OptionalComma() ? Arg(1) : nullptr;
        // Here the degree belongs to the variable: DIFF(x,2) shows d x^2. The N forms below put it
        // on the d instead, so DIFFN(x,2) shows d^2 x. A leading P in the name selects the partial
        // sign.
        result.first = Siblings(std::make_unique<TExprSpace>(4), d(upper.startsWith(u'P')),
                                withUpper(std::move(x), std::move(degree)));
    } else if (upper == QLatin1String("DIFFN") || upper == QLatin1String("PDIFFN")) {
        TExprPtr x = Arg(4);
        TExprPtr degree = OptionalComma() ? Arg(4) : nullptr;
        result.first = Siblings(std::make_unique<TExprSpace>(4), withUpper(d(upper.startsWith(u'P')), std::move(degree)),
                                std::move(x));
    } else if (upper == QLatin1String("DIFFR") || upper == QLatin1String("PDIFFR")) {
        const bool partial = upper.startsWith(u'P');
        TExprPtr x = Arg(4);
        auto [top, bottom] = OptionalDegreeTwice();
        // DIFFR(x,2) shows d^2 over d x^2, with one copy of the degree on each side of the bar.
        // The RF forms also put the function f behind the upper d.
        result.first = std::make_unique<TExprRatio>(
            withUpper(d(partial), std::move(top)),
            std::make_unique<TExprChain>(Siblings(d(partial), withUpper(std::move(x), std::move(bottom)))));
    } else if (upper == QLatin1String("DIFFRF") || upper == QLatin1String("PDIFFRF")) {
        const bool partial = upper.startsWith(u'P');
        TExprPtr f = Arg(4);
        RequireComma();
        TExprPtr x = Arg(4);
        auto [top, bottom] = OptionalDegreeTwice();
        result.first = std::make_unique<TExprRatio>(
            std::make_unique<TExprChain>(Siblings(withUpper(d(partial), std::move(top)), std::move(f))),
            std::make_unique<TExprChain>(Siblings(d(partial), withUpper(std::move(x), std::move(bottom)))));
    } else if (upper == QLatin1String("STRING")) {
        result.first = std::make_unique<TExprSimple>(ReadText());
    } else if (upper == QLatin1String("STROKES")) {
        TExprPtr x = Arg(4);
        const int count = OptionalComma() ? ReadInteger() : 1;
        result = {AttachIndex(std::move(x), std::make_unique<TExprStrokes>(count), 2), 1};
    } else if (upper == QLatin1String("FACT")) {
        result = {Siblings(Arg(4), std::make_unique<TExprSimple>(QStringLiteral("!"))), 1};
    } else if (upper == QLatin1String("AT")) {
        TExprPtr f = Single(Arg(3));
        RequireComma();
        result.first = std::make_unique<TExprAtValue>(std::move(f), Single(Arg(1)));
    } else if (upper == QLatin1String("LINE") || upper == QLatin1String("VECT") || upper == QLatin1String("CAP")
               || upper == QLatin1String("TILDE")) {
        const int kind = upper == QLatin1String("LINE") ? 4 : upper == QLatin1String("VECT") ? 1
            : upper == QLatin1String("CAP")             ? 2 : 3;
        result.first = Accent(Arg(1), kind, 1);
    } else if (upper == QLatin1String("POINTS")) {
        TExprPtr x = Arg(1);
        const int count = OptionalComma() ? ReadInteger() : 1;
        result.first = Accent(std::move(x), 0, count);
    } else if (upper == QLatin1String("STANDL") || upper == QLatin1String("STANDC") || upper == QLatin1String("STANDR")) {
        const int alignment = upper.endsWith(u'L') ? 0 : upper.endsWith(u'C') ? 1 : 2;
        result.first = std::make_unique<TExprStand>(Items(), alignment);
    } else if (upper == QLatin1String("MATRIX")) {
        // The number of columns comes before the number of rows, and the cells follow as one list.
        const int columns = ReadInteger();
        RequireComma();
        const int rows = ReadInteger();
        RequireComma();
        result.first = std::make_unique<TExprMatrix>(Items(), columns, rows);
    } else if (upper == QLatin1String("SUMMA") || upper == QLatin1String("PROD") || upper == QLatin1String("CIRC")
               || upper == QLatin1String("INT") || upper == QLatin1String("INTM")) {
        int multiplicity = 1;
        // Only INTM carries a count, written ahead of the operand; INT keeps 1. A count of 0 or
        // below is passed on and selects the form with an ellipsis.
        if (upper == QLatin1String("INTM")) {
            multiplicity = ReadInteger();
            RequireComma();
        }
        TExprPtr f = Single(Arg(3));
        TExprPtr lower, higher;
        if (OptionalComma()) {
            lower = Single(Arg(1));
            // The limits are positional: an upper one can only follow a lower one, and each may be
            // left out from the end.
            if (OptionalComma())
                higher = Single(Arg(1));
        }
        if (forced)
            f = ForceRound(std::move(f));
        if (upper == QLatin1String("SUMMA"))
            result.first = std::make_unique<TExprSumma>(std::move(f), std::move(lower), std::move(higher));
        else if (upper == QLatin1String("PROD"))
            result.first = std::make_unique<TExprProd>(std::move(f), std::move(lower), std::move(higher));
        else if (upper == QLatin1String("CIRC"))
            result.first = std::make_unique<TExprCirc>(std::move(f), std::move(lower), std::move(higher));
        else
            result.first = std::make_unique<TExprIntegral>(std::move(f), std::move(lower), std::move(higher), multiplicity);
    } else if (upper == QLatin1String("CASE")) {
        result.first = std::make_unique<TExprCase>(Items());
    } else if (upper == QLatin1String("COMMA")) {
        result.first = Siblings(std::make_unique<TExprComma>(), std::make_unique<TExprSpace>(ReadInteger()));
    } else if (upper == QLatin1String("BRACKETS")) {
        // The two bracket characters stand next to each other without a comma: BRACKETS([),x)
        // gives 2 on the left and 1 on the right, which is a half-open interval.
        const int left = ReadBracketKind(QStringLiteral("([{|"), QStringLiteral("Ожидается знак открывающей скобки в позиции "));
        const int right = ReadBracketKind(QStringLiteral(")]}|"), QStringLiteral("Ожидается знак закрывающей скобки в позиции "));
        RequireComma();
        result.first = std::make_unique<TExprBracketed>(Arg(1), left, right);
    } else if (upper == QLatin1String("SYSTEM")) {
        // A left-aligned stack with a curly bracket on the left, kind 3, and none on the right,
        // kind 0.
        result.first = std::make_unique<TExprBracketed>(std::make_unique<TExprStand>(Items(), 0), 3, 0);
    } else if (upper == QLatin1String("NUM")) {
        const double value = ReadReal();
        int precision = 4, digits = 4, threshold = 2;
        // The optional numbers nest, so each can be given only together with those before it;
        // whatever is left out keeps its default.
        if (OptionalComma()) {
            precision = ReadInteger();
            if (OptionalComma()) {
                digits = ReadInteger();
                if (OptionalComma())
                    threshold = ReadInteger();
            }
        }
        result.first = std::make_unique<TExprExpNumber>(value, precision, digits, threshold);
    } else if (upper == QLatin1String("SYMBOL")) {
        result.first = std::make_unique<TExprExtSymbol>(ReadInteger());
    } else if (upper == QLatin1String("ANGLE")) {
        result.first = Siblings(std::make_unique<TExprSign>(12), std::make_unique<TExprSimple>(ReadText()));
    } else {
        found = false;
        return {};
    }
    // All keywords share this closing bracket, whether the call was opened with "(" or "!(". An
    // extra argument is reported here, because a comma stands where the bracket is expected.
    Expect(u')');
    return result;
}
