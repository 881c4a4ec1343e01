#pragma once
// The rows a page of the permit application or the declaration reads: in leaf mode the
// enterprise's own (its code and region), in group mode those of the enterprises of its group that
// the user marked in the navigator, or the enterprise itself, with a region that starts with the
// region's code. Every value is a bound parameter.

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace impactreg {

class TDM;

struct TPermitScope
{
    QString Kodp;
    QString Reg;
    QString User;   // the Windows user whose marks (zaya_factorylist) select the group's enterprises
    int Year = 0;   // the application year Y
    bool Leaf = true;
};

// The module's enterprise, region, Windows user and year (the application year) in the mode.
TPermitScope ModuleScope(bool leaf);

// The group of Kodp (:KODP) as a condition on a column holding enterprise codes (a fixed name of
// the caller): its units the user (:USERNAME) marked, or the enterprise itself (:KODP1).
QString GroupEnterpriseCondition(const QString& column);

// The condition on a column of enterprise codes (a fixed name of the caller): the enterprise in
// leaf mode, its group otherwise; its values put into Params.
QString ScopeCodeCondition(const TPermitScope& scope, const QString& column, QVariantMap& params);

// The condition on the rows of alias (its kodp, and its reg unless WithRegion is false), with its
// values put into Params.
QString ScopeCondition(const TPermitScope& scope, const QString& alias, QVariantMap& params, bool withRegion = true);

}   // namespace impactreg

namespace impactreg {

// The products of the scope (sprppr aliased "p"): its own rows by id in leaf mode, in group mode one
// row per kind (the seven texts) with summed capacity and averaged unit weight.
QString ProductListSelect(const TPermitScope& scope, QVariantMap& params);
// The classifier a column of the product or raw-material grid picks from (okp "okp_pol", kod34
// "KLOK034", nkei "kleik") and the column the code goes into; empty for other columns.
std::pair<QString, QString> ProductColumnPicker(const QString& field);

}   // namespace impactreg
