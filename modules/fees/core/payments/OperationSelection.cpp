/*
 * Builds a parameterised condition from the selected values and supplies the names for the two
 * selection lists. Text and Values of the result belong together: each test names a parameter
 * whose value is added in the same step.
 */
#include "modules/fees/core/payments/OperationSelection.h"

#include <QStringList>

namespace feecalc {

// With prefix "p", AppType 1 and Kbk set, the text is "APPTYPE = :pAPPTYPE and KBK = :pKBK".
// Presence is tested, not the number, so a type of 0 still makes a condition.
TBoundCondition TOperationSelection::Bound(const QString& prefix) const
{
    TBoundCondition bound;
    QStringList tests;
    const auto add = [&](const char* column, const QVariant& value) {
        const QString name = prefix + QLatin1String(column);
        tests << QLatin1String(column) + QStringLiteral(" = :") + name;
        bound.Values.emplace_back(name, value);
    };
    if (AppType)
        add("APPTYPE", *AppType);
    if (BudgetType)
        add("BTYPE", *BudgetType);
    if (Kbk)
        add("KBK", *Kbk);
    bound.Text = tests.join(QStringLiteral(" and "));
    return bound;
}

QStringList OperationTypeNames()
{
    return {QStringLiteral("не указан"),
            QStringLiteral("поступления"),
            QStringLiteral("возврат обычный"),
            QStringLiteral("перечислено со счета 40101 на счет бюджета субъекта или местного бюджета"),
            QStringLiteral("перечислено со счета 40101 на счет внебюджетного фонда"),
            QStringLiteral("перечислено со счета 40101 насчет 40105 ГУФК,УФК"),
            QStringLiteral("возврат со счета 8100000"),
            QStringLiteral("зачет-дебет"),
            QStringLiteral("зачет-кредит"),
            QStringLiteral("перерасчет между бюджетами")};
}

// Order matters: 0 is the consolidated budget and 4 the local ones, so a name inserted between
// would shift the codes after it.
QStringList BudgetTypeNames()
{
    return {QStringLiteral("консолидированный бюджет"), QStringLiteral("федеральный бюджет"),
            QStringLiteral("бюджет субъекта РФ"), QStringLiteral("внебюджетный фонд"),
            QStringLiteral("местные бюджеты")};
}

}   // namespace feecalc
