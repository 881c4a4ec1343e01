#include "modules/fees/ui/payments/PaymentPickers.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/ui/SiblingLibraries.h"

namespace feecalc {

QString PickKbkCode(const QString& start)
{
    const QString answer = PickFromClassifier(QStringLiteral("klkbk"), QString(), start);
    CloseClassifier();
    if (answer.isEmpty())
        return {};
    return DM->QueryFirstValue(QStringLiteral("select KBK from KLKBK where ID = :ID"), {answer}).trimmed();
}

}   // namespace feecalc
