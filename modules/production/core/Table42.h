#pragma once
// Table 4.2 of the enterprise's productions, processes and equipment: one row per place of the
// object structure (the GOST form with the operations, the modified form without them, each unit
// once per place) with the kind and model of its equipment, whether it is an emission source, a
// water consumer or a waste generator, and its working time.

#include <QList>
#include <QStringList>

namespace prodref {

class TDM;

// The report fields P1 to P20 of each row, as texts. Year is the module's working year (the
// lookups use it, 0 included); the codes of the kinds of equipment follow it, or CurrentYear when
// it is 0: OKP before 2015, OKPD2 from then on.
QList<QStringList> Table42Rows(TDM& dm, const QString& enterprise, bool gost, int year, int currentYear);

// The fields of 1000 characters; the others hold 20.
inline const QList<int> Table42WideFields = {2, 4, 6, 8, 9, 10, 20};
constexpr int Table42FieldCount = 25;

}   // namespace prodref
