#pragma once
// The control relations of a 2-TP (air) form: the validation that refuses a form whose enterprise
// card is incomplete or whose sections contradict each other, and the lines of the control report
// that lists every relation with both its sides. Both read the sections' data sets as they stand
// (the enterprise's tables or consolidated queries): rows by CA, section 2 by pollutant code, an
// absent row counting 0; sums are rounded to three decimals after each addition.

#include "platform/text/Exception.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TDataSet;

// A failed validation; the message is the text of the first check that failed.
class T2tpException : public Exception
{
public:
    using Exception::Exception;
};

struct TF2tpSections
{
    TDataSet* Card = nullptr;   // the enterprise card (B0002)
    TDataSet* S1 = nullptr;
    TDataSet* S2 = nullptr;
    TDataSet* S3 = nullptr;
    TDataSet* S5 = nullptr;
};

// Differences up to this pass the sum checks 5 to 7 with a warning.
inline constexpr double F2tpSumTolerance = 0.001001;

// Raises T2tpException for the first check that fails; Warn gets the text of a sum check that
// misses by no more than the tolerance. The data sets' controls are disabled meanwhile.
void ValidateF2tp(const TF2tpSections& sections, const std::function<void(const QString&)>& warn);

// One line of the control report: a heading alone (no value line) or a relation with its sides.
struct TF2tpControlLine
{
    QString Heading;
    bool HasValues = true;
    double Left = 0;
    QString Relation;   // "=" or ">="
    double Right = 0;
    bool Failed = false;
};

// The control report's lines in order. ShellTexts: the wording of the report printed without a
// window (norm columns 9,10 and 4,5).
std::vector<TF2tpControlLine> F2tpControlLines(const TF2tpSections& sections, bool shellTexts);
// The texts of the card's empty fields in the order the report inserts them (each above the one
// before). ShellTexts: the order and wording of the report printed without a window.
QStringList F2tpMissingCardTexts(TDataSet* card, bool shellTexts);
// A value of the control report as written: the number rounded to three decimals.
QString F2tpControlValueText(double value);
