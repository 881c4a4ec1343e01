/*
 * Reads object parameters through one query for the current variant; the three readers differ in
 * the mode they pass and in how they convert the returned text.
 */
#include "modules/brigades/core/DepotCalcContext.h"

#include "shared/data/MDM.h"

namespace brigadeplan {

namespace {

QString parameterValue(const TDepotCalcContext& context, const QString& object, int parId, int kind, int mode)
{
    // Without an object no query is run, and the numeric readers turn the empty text into 0.
    if (object.isEmpty())
        return {};
    return context.DM->GetSQL(QStringLiteral("Select Val from GET_OBJ_PAR(?,?,?,?,?)"),
                              {object, parId, kind, mode, context.Variant});
}

}   // namespace

QString TDepotCalcContext::ParText(const QString& object, int parId, int kind) const
{
    return parameterValue(*this, object, parId, kind, 0);
}

double TDepotCalcContext::ParFloat(const QString& object, int parId, int kind) const
{
    return parameterValue(*this, object, parId, kind, 2).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

int TDepotCalcContext::ParInt(const QString& object, int parId, int kind) const
{
    return parameterValue(*this, object, parId, kind, 1).toInt();
}

}   // namespace brigadeplan
