#pragma once
// Reports of the 2-TP (air) built through the report engine: the printed form and its statistics
// edition ("2TPV.DBR", "2TPVst.DBR") with the continuation pages of section 2, and the control
// report ("Contr2TPV.dbr") that lists the form's control relations. The window prints the data
// sets behind its grids; the shell prints without a window through the report data module.

#include "modules/air/core/F2tpChecks.h"
#include "modules/air/core/F2tpReport.h"

#include <QString>

inline const QString F2tpFormTemplate = QStringLiteral("2TPV.DBR");
inline const QString F2tpStatisticsTemplate = QStringLiteral("2TPVst.DBR");
inline const QString F2tpControlTemplate = QStringLiteral("Contr2TPV.dbr");

// Builds the form (Kind 1: the statistics edition) and shows it modally. ShellPath: the
// variables of the form printed without a window, and the report read-only in read-only mode.
// Errors are shown in a box.
void PrintF2tpReport(const TF2tpPrintSections& sections, int kind, bool shellPath);
// The control report of the sections; ShellTexts as F2tpControlLines. Errors are shown in a box.
void PrintF2tpControlReport(const TF2tpSections& sections, bool shellTexts);

// The shell's prints of the module's enterprise, year and region without a window.
void Print2tpAirForm(int kind);
void PrintF2tpAirControlReport();
