#pragma once
// The plain routines the pipelines module's windows share: its settings, number texts typed with a
// point or a comma, hole shape and angle names, padded numbers, the hours between two moments and
// the condition over the regions the installation serves.

#include <QDate>
#include <QString>
#include <QStringList>

namespace pipes {

// ---- settings ----
// The module folder's tarvik.ini for the second product variant, else its vestra.ini.
QString PipesSettingsFileName();
// [FAILURE] IMG_FOLDER into ImageFolder; a file that cannot be read leaves what was read so far.
void ReadPipesSettings();
// Writes ImageFolder and makes [FAILURE] LIBARRAY exist; errors are ignored.
void WritePipesSettings();
// [DBPARAMS] REGIONS of the module folder's vestra.ini, closed by ";" unless empty.
QString LoadRegionsSetting();
// "(reg starting '45') or (reg starting '74')" for "45;74" with Kind 0, "kod" for Kind 1, nothing
// for other kinds. Only items of digits enter the text; others are skipped.
QString BuildStartingCondition(const QString& list, int kind);

// ---- numbers ----
// "12,5" and "12.5" read 12.5, a leading minus is kept, blanks may group thousands and a letter
// ends the number ("15 м3" is 15); whatever does not read (a second mark: "1.2.3") gives 0.
double ParseNumberText(const QString& text);
// The digits with "," and "." both as "."; empty when nothing is left.
QString NormalizeNumberText(const QString& text);
// The value's shortest text with the user's decimal separator, padded with Pad in front (PadLeft)
// or behind up to Width characters.
QString FormatPaddedFloat(int width, bool padLeft, const QString& pad, double value);
// The hours between two moments, whichever comes first; an hour above 23 or a minute above 59 raises
// EConvertError.
double HoursBetween(int hour1, int minute1, int hour2, const QDate& date1, const QDate& date2, int minute2);

// ---- names ----
// 0 "Круг" ... 7 "Овал"; any other code "Не указан".
QString GetHoleShapeName(int code);
// 1 "a(рад) = 0" ... 9 "a(рад) = 3,140"; any other code "Не указан".
QString GetHoleAngleName(int code);

// ---- Java reports ----
// The parameter text of a Java report: "~" before each line of the module's own variables (the
// region's full name as "_Регион", "_Район" and "_РегионРайон" when a region is current, then
// "_Предприятие", "_Год", "KODP", "YEAR_" and "REG" from the module settings), then of the caller's.
QString JavaReportParams(const QString& regionFullName, const QStringList& variables);

}   // namespace pipes
