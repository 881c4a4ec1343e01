#pragma once
// The Form 4-OS module's own routines beside the newer modules' data module (mdm::TDM): conditions
// from code lists, the subdivision codes of the region tree, an enterprise's place in its group, the
// years that hold forms, and the layout a year is entered in.

#include "shared/nav/NavCodes.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace formfour {

inline const QString ModuleCaption = QStringLiteral("Блок \"Formfour\"");
inline const QString UnknownTaskCaption = QStringLiteral("Блок \"4OC\"");
inline constexpr int FormTask = 5002;
inline constexpr int RowLayoutTask = 5003;
inline constexpr int OldPrintTask = 9051;

// The ';'-ended items of the list as a condition on a column chosen by Kind (0 reg, 1 kod,
// 2 okato, 3 ngdu, 4 okcm); an item ending in '*' is a prefix. Empty for another kind.
TBoundCondition BuildCodeFilter(const QString& list, int kind);
// A bound condition's values in the order of its parameters, for the data module's routines.
QVariantList ConditionValues(const TBoundCondition& condition);
// The code without its trailing zeros; empty for a code of zeros only.
QString StripTrailingZeros(const QString& code);

// A region of the document frame as a tree gives it: "0" and "-1" empty; a code of 1, 3, 6 or 11
// characters gets its lost leading "0" back.
QString NormalRegion(const QString& code);

// The prefixes of a subdivision code that make its chain of region tree nodes: lengths 2, 4, 7
// and 12 as far as the code reaches, 4 left out when characters 3-4 are "00", 7 when characters
// 5-7 are "000"; the walk ends before a prefix whose value is 0.
QStringList SubdivisionPrefixes(const QString& code);

// The region tree of an enterprise's subdivisions ("<tabs>name|code|" lines, children under their
// parents): the chains of SubdivisionPrefixes of its SPISOKKR codes starting with Prefix, under
// "Российская Федерация" when Prefix is empty. A prefix without a name in KLREG adds no node; its
// codes hang under the last node that exists.
QStringList SubdivisionTreeLines(const QString& kodp, const QString& prefix);

// 0 when no enterprise names this one as its owner; else 1 when it has an owner itself, 2 when it
// heads its group.
int EnterpriseSubordination(const QString& kodp);

// The years of F04OC (of the enterprise, of all for none), each followed by a line feed; the
// current year when there is none.
QString FormYears(const QString& kodp);
// The years of F04OC up to MaxYear (of the enterprise, of all for none), ascending.
QStringList FormYearsUpTo(const QString& kodp, int maxYear);

// The editor's layout: 0 the fields of F04OC, 1 the rows of order 412, 2 those of order 399.
enum TLayoutMode { OldLayout = 0, Order412 = 1, Order399 = 2 };
// The page a year shows: before 2017 the old one, to 2019 order 412, then order 399.
TLayoutMode LayoutOfYear(int year);
// The data the editor loads for a task of the document frame and its year.
TLayoutMode ModeOfTask(int task, int year);
// The order whose rows a row layout reads.
inline int OrderOfMode(TLayoutMode mode) { return mode == Order399 ? 399 : 412; }

}   // namespace formfour
