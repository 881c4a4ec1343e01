#pragma once
// The parameter text of a method call (lines of name=value, names compared without regard to case)
// and the call state the library keeps between calls: the lines of the last parse, the result
// callback and whether the method windows may send results back.

#include "platform/host/MethodExports.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace methodbook {

extern QStringList CallParams;                 // lines of the last parse
extern MethodResultCallback ResultCallback;    // of the last call; may be none
extern bool SendEnabled;                       // "-E" of the last parse

// The lines of a parameter text (any line break).
QStringList ParamLines(const QString& params);
// Whether a line names the switch.
bool HasParam(const QStringList& lines, const QString& name);
// Everything after the first "=" of the switch's line; empty when absent.
QString ParamValue(const QStringList& lines, const QString& name);
inline QString ParamValue(const QString& name) { return ParamValue(CallParams, name); }
// Replaces the switch's value, or adds its line.
void SetParamValue(QStringList& lines, const QString& name, const QString& value);

// "-M" of the text: 0 when absent or empty; a value that is no whole number raises EConvertError.
int MethodNumberOf(const QString& params);
// "-I": 0 when absent, empty or no number.
int SourceNumberParam();

// Takes over a parameter text (on an open data module): the lines replace CallParams; "-E" is
// "TRUE" in any case, or absent while a result callback is stored; the enterprise, region and
// year become the working values ("-Y" absent or empty: [DEFPARAMS] YEAR of the settings file; no
// whole number: EConvertError); an enterprise code that B0002 lacks is created with "-N" and
// "-INN". Returns "-M" as a whole number, 0 when absent or no number.
int ParseCallParams(const QString& params);

// Whether "-R" names given calculations (neither empty nor "0").
bool HasGivenCalculations();
// The identifiers of "-R" (separated by commas); a part that is no whole number raises EConvertError.
std::vector<std::int64_t> GivenCalculationIds();

}   // namespace methodbook
