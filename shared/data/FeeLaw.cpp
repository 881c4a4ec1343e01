#include "shared/data/FeeLaw.h"

#include "shared/data/ModuleData.h"
#include "shared/data/ModuleQueries.h"

#include "platform/text/Exception.h"

double LawCoefficient(TIBDatabase& database, TIBTransaction& transaction, TFeeRegime regime, int year)
{
    TIBSQL statement(&database, &transaction);
    RunStatement(statement, QStringLiteral("select COEFF from FEE_LAW_COEFFICIENT(:pREGIME, :pYEAR)"), {int(regime), year});
    const double coefficient = statement.Eof() || statement.Fields(0).IsNull() ? 1 : statement.Fields(0).AsDouble();
    statement.Close();
    return coefficient;
}

double LawCoefficient(TModuleData& dm, TFeeRegime regime, int year)
{
    return LawCoefficient(dm.MainDB, dm.MainTR, regime, year);
}

void RefuseNegativeEmission(std::optional<double> emission)
{
    if (emission && *emission < 0)
        throw Exception(QStringLiteral("Масса выброса не может быть отрицательной"));
}
