#pragma once
// The statements of the output forms over the 2-TP (waste) reports of a region. Only annual report
// lines count (GNV(PQ) = 0). Parameters by name: pYEAR the year, pUSER the module user (its region
// row and ticks), pWINUSER the login account, pKODP the current enterprise, KTV the master waste.

#include <QString>

namespace waste {

// The current enterprise limits the forms when it is set and is not the root's "0".
bool HasSingleEnterprise(const QString& kodp);

// O.REG lies under the module user's region row; O.KODP is the enterprise or a ticked one.
QString RegionRowCondition(const QString& alias);
QString EnterpriseCondition(const QString& alias, bool singleEnterprise);

// Which enterprises the lines come from.
enum class TEnterpriseScope { Any, Ticked, Single };
TEnterpriseScope ScopeOf(const QString& kodp);   // Single or Ticked

// Wastes of the year with their generation, and their number.
QString WasteListSql(TEnterpriseScope scope);
QString WasteCountSql(TEnterpriseScope scope);
// The enterprises handling the master waste (:KTV): variant 0 from the lines, 1 from WASTE_ANALYZER;
// the order clause or "order by SNAZ".
QString WasteFactoriesSql(int variant, TEnterpriseScope scope, const QString& orderClause);
QString WasteFactoryCountSql(TEnterpriseScope scope);

// The list procedures as the forms call them, with the order clause appended.
QString Make2tpListSql(const QString& orderClause);   // pMODE: '0', '1' or a waste code
QString MakeTopListSql(int kind);
QString MakeLimitListSql(const QString& orderClause);
// The login account's totals row of the mode: VOL1 to VOL4.
QString TotalsSql();

// The dynamics: the years with reports under the region, the enterprises of those lines, and the
// procedure's rows (mode 1 by hazard class, 2 by waste) ordered by the field.
QString DynamicYearsSql();
QString DynamicFactoriesSql();
QString DynamicSql(int mode, const QString& orderField);

}   // namespace waste
