#pragma once
// The finished products of a group of enterprises, one row per kind: a product of the list equals
// another on its texts okp, kod34, name34, gost, namegost and nkei (gs, an empty text equal to a
// missing one) and on its numbers prmosh and ves (gnv, a missing number equal to 0); and the yearly
// output of the equal products summed by year, working days averaged.

#include <QString>
#include <QVariantMap>

class TDataSet;

// The condition on the products aliased "p" that they equal the record's product; its values go
// into Params. Without Numbers only the texts are compared (a grouped row whose prmosh and ves are a
// sum and an average).
QString SameProductCondition(TDataSet& record, QVariantMap& params, bool numbers = true);
// The yearly rows (year_, pvrg, plan_, psumm, vrg, vip, summ) of the products aliased "p" that
// the condition selects, by year.
QString ProductYearsSelect(const QString& condition);
