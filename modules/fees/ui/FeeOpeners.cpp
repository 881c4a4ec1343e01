#include "modules/fees/ui/FeeOpeners.h"

namespace feecalc {

TOpenerTable& FeeOpeners()
{
    static TOpenerTable table(QStringLiteral("Плата за негативное воздействие"));
    return table;
}

int RunFeeOpener(const QString& name, const QVariantList& args)
{
    const QVariant result = FeeOpeners().Run(name, args);
    bool number = false;
    const int value = result.toInt(&number);
    return number ? value : 1;
}

QString RunFeeChoice(const QString& name, const QVariantList& args)
{
    return FeeOpeners().Run(name, args).toString();
}

}   // namespace feecalc
