#pragma once
// Rewrites of the update rules in the index (TableList.inf) of an incoming package, so that the
// import merges the incoming rows of the waste module and of the fee module with the local rows
// instead of replacing them. The waste module's own packages keep their lines in a fixed order and
// are addressed by line number (from 1); the fee packages by content. Each routine answers whether
// it changed the lines.

#include <QStringList>

// Waste data package: line 18 "UPDATE11=2,KODP" under "Table11=LIMIT_PHSV.xml" on line 55; in an
// index file also line 17 "UPDATE10=2,KODP" under "Table10=LIMIT_PHSV.xml" on line 53.
bool AdjustLimitIndexLines(QStringList& lines, bool indexFile);
// The report year of a 2-TP (waste) package: the value of line 8, -1 when it is not a number.
int Report2tpIndexYear(const QStringList& lines);
// 2-TP (waste) package of a known year: the o2tpr1 and o2tpr2 rules also key on YEAR_.
bool Adjust2tpIndexLines(QStringList& lines, int year);
// Fee package: WASTE_PMAIN rows by ID, WASTE_PAYMENT rows by enterprise, year and ID, and no
// WASTE_PAY_FOR_LIM packet.
bool AdjustFeeIndexLines(QStringList& lines);
