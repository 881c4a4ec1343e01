#pragma once
// Properties of substances from the classifier tables KLSVPAR (the common list) and KLSVPARP (an
// enterprise's own list): a number or a text by substance, parameter code and unit code, under the
// caller's conditions ("1=216;-5" CR LF "2=402;760") or, without a value for those, under any.

#include <QString>

class TIBDatabase;

struct TSubstanceParameter
{
    bool Found = false;
    bool IsNumber = false;
    QString Text;      // the number with a point, or the text
};

// The condition lines trimmed, empty ones dropped, joined by '|': the form they are stored in.
QString NormalizedConditions(const QString& conditions);

// SubstanceCode: "*" before the code of the enterprise's own substance, else a blank or nothing.
TSubstanceParameter ReadSubstanceParameter(TIBDatabase& database, const QString& enterprise,
                                           const QString& substanceCode, const QString& conditions,
                                           int parameter, int unit);
