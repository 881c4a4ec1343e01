#pragma once
// Formula text parser: turns a one-line formula text such as "Q_h^y=[Q_h-(Q_int+Q_s)*nu*xi]*beta_h"
// into a tree of formula elements.

#include "platform/text/Exception.h"
#include "shared/formula/ExprDraw.h"

#include <QString>
#include <utility>

// A syntax error; the message names what was expected and the 1-based position in the working text.
class EIncorrectExpr : public Exception
{
public:
    using Exception::Exception;
};

class TExprBuilder
{
public:
    TExprBuilder() = default;

    // Checks and builds the tree of a formula text; the caller owns the result.
    TExprPtr Parse(const QString& text);
    TExprPtr Build(const QString& text);

    bool FuncNameDigitIndices = true;   // trailing digits of a function name become its lower index
    bool IdentDigitIndices = true;      // trailing digits of an identifier become its lower index
    bool PostfixOperators = true;       // "!", "^", "_" and "`" after an atom

private:
    // An element or a chain of sibling elements, with the flag the levels pass up (1: a compound that
    // needs brackets as a power's base; 3: begins with a unary sign).
    struct TPart
    {
        TExprPtr first;
        int flag = 0;
    };

    QChar Cur() const;
    bool AtEnd() const { return pos_ >= text_.size(); }
    [[noreturn]] void Fail(const QString& what) const;
    void Expect(QChar c);
    void RequireComma();
    bool OptionalComma();
    void SkipBlanks();

    TPart List(int mode, bool commas);
    TPart Comparison();
    TPart Sum();
    TPart Product();
    TPart Atom();
    TPart Primary();
    TPart Postfix(TPart atom);
    TPart Number(bool exponentForm);
    double ScanNumber();
    TPart Identifier();
    TPart FunctionCall(const QString& name);
    TPart Keyword(const QString& name, const QString& upper, bool forced, bool& found);

    TExprPtr Arg(int mode) { return List(mode, false).first; }
    TExprPtr Items();                   // items (mode 1) separated by ","
    // [, n]: the optional degree of a derivative fraction, read twice from the same text.
    std::pair<TExprPtr, TExprPtr> OptionalDegreeTwice();
    QString ReadNumberText(bool real);
    int ReadInteger();
    double ReadReal();
    QString ReadText();
    int ReadBracketKind(const QString& kinds, const QString& error);

    QString text_;
    int pos_ = 1;                       // 1-based position in text_
    bool postfix_ = true;               // postfix operators active for the atom being read
};

// Parses a formula text with a temporary parser; raises EIncorrectExpr for a bad text.
TExprPtr ParseFormulaText(const QString& text);
