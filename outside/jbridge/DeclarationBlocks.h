#pragma once
// The ready-made blocks of the payment declaration that the host hands out (getMPXML). A request is
// Name=Value items separated by ';': KODP (the nature user), TASK, YEAR, PERIOD, REGION, BLOCK and
// SUFFICS (the text after each element, where "\n" stands for a line break). The answer is the
// block's XML, empty when the database keeps nothing for it (a block whose tables the suite's
// modules have not made yet is empty too). An answer that starts with "E" is an error: the rest is
// its message.

#include <QString>

class TIBDatabase;

// PERMISSION: the emission permits of the nature user in force in the year; EMISS: its objects of
// negative impact; AIRCALC and PNGCALC: the fee module's calculations.
QString DeclarationBlock(TIBDatabase& database, const QString& request);
