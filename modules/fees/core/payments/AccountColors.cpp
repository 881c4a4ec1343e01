#include "modules/fees/core/payments/AccountColors.h"

namespace feecalc {

QList<TColorDivision> AccountColorDivisions()
{
    const auto category = [](const char* code, const char* name) {
        return TColorCategory{QString::fromUtf8(code), QString::fromUtf8(name)};
    };
    return {
        {QStringLiteral("По статусу платежа"),
         {category("0", "зачисленный платеж"), category("1", "платеж, подлежащий возврату"),
          category("2", "платеж, подлежащий уточнению"), category("3", "платеж, возвращенный плательщику"),
          category("4", "недоимки прошлых лет"), category("5", "взаимозачеты"), category("6", "сторно"),
          category("7", "реструктуризированная задолженность"), category("8", "приостановлен к взысканию"),
          category("9", "отсроченный платеж"), category("10", "граф. погаш. рестр. задолженности")}},
        {QStringLiteral("По дебету и кредиту"),
         {category("1", "дебет (начисления)"), category("2", "кредит (платежи)")}},
        {QStringLiteral("По КБК"),
         {category("04811201000011000120", "платежи за негативное воздействие"),
          category("04811201000012000120", "пеня"), category("04811201000013000120", "штраф")}},
    };
}

QList<TColorCategory> AccountColorCategories(int mode)
{
    const QList<TColorDivision> divisions = AccountColorDivisions();
    return mode >= 1 && mode <= divisions.size() ? divisions.at(mode - 1).Categories : QList<TColorCategory>();
}

QString AccountColorKey(int mode, const QVariant& retrec, int dturns, const QString& kbk)
{
    switch (mode) {
    case 1: return retrec.isNull() ? QString() : retrec.toString().trimmed();
    case 2: return QString::number(dturns);
    case 3: return kbk.trimmed();
    default: return {};
    }
}

}   // namespace feecalc
