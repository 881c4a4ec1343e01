/*
 * Supplies the criteria and categories of the payment grids' colours and passes them to the shared
 * colour dialog. PaymentColorDivisions builds the list for a mode, ShowColorSettingsWindow runs
 * the dialog on it and returns the chosen criterion's number, and SavePaymentColorSettings writes
 * that kind of number into the stored text. The colours themselves live in the module-wide list
 * behind ColorList.
 */
#include "shared/forms/SetUpColor.h"

#include "shared/forms/ColorSetupWnd.h"

#include <QComboBox>

namespace {

// Turns literal pairs of code and name into categories in the given order. The names are Cyrillic,
// so the literals must be decoded as UTF-8.
QList<TColorCategory> Categories(std::initializer_list<std::pair<const char*, const char*>> list)
{
    QList<TColorCategory> categories;
    for (const auto& [code, name] : list)
        categories.append({QString::fromUtf8(code), QString::fromUtf8(name)});
    return categories;
}

// Shared by the third criterion of both modes, so a change here affects both.
QList<TColorCategory> KbkCategories()
{
    return Categories({{"04811201000011000120", "платежи за негативное воздействие"},
                       {"04811201000012000120", "пеня"},
                       {"04811201000013000120", "штраф"}});
}

}   // namespace

// The order of the criteria is part of the contract: their position plus one is the number callers
// receive. In mode 2 the debit or credit criterion is at index 1 and so has number 2; inserting
// one before it would shift that.
QList<TColorDivision> PaymentColorDivisions(int mode)
{
    if (mode == 1)
        return {
            {QStringLiteral("Тип операции"),
             Categories({{"0", "отсутствует"},
                         {"1", "поступления"},
                         {"2", "возврат обычный"},
                         {"4", "перечислено со счета 40101 на счет бюджета субъекта или местного бюджета"},
                         {"5", "перечислено со счета 40101 на счет внебюджетного фонда"},
                         {"6", "перечислено со счета 40101 на счет 40105 ГУФК,УФК"},
                         {"13", "возврат со счета 8100000"},
                         {"14", "зачет-дебет"},
                         {"15", "зачет-кредит"},
                         {"16", "перерасчет между бюджетами"}})},
            {QStringLiteral("Тип бюджета"),
             Categories({{"0", "консолидированный бюджет"},
                         {"1", "федеральный бюджет"},
                         {"2", "бюджет субъекта РФ"},
                         {"3", "внебюджетный фонд"},
                         {"4", "местные бюджеты"}})},
            {QStringLiteral("Код бюджетной классификации"), KbkCategories()},
        };
    if (mode == 2)
        return {
            {QStringLiteral("Статус платежа"),
             Categories({{"0", "зачисленный платеж"},
                         {"1", "платеж, подлежащий возврату"},
                         {"2", "платеж, подлежащий уточнению"},
                         {"3", "платеж, возвращенный плательщику"},
                         {"4", "недоимки прошлых лет"},
                         {"5", "взаимозачеты"},
                         {"6", "сторно"},
                         {"7", "реструктуризированная задолженность"},
                         {"8", "приостановлен к взысканию"},
                         {"9", "отсроченный платеж"},
                         {"10", "график погашения рестр. задолж."}})},
            {QStringLiteral("Дебет/кредит"), Categories({{"1", "дебет (начисления)"}, {"2", "кредит (платежи)"}})},
            {QStringLiteral("Назначение платежа"), KbkCategories()},
        };
    return {};
}

int ShowColorSettingsWindow(int mode, int index)
{
    TColorSetupWnd window(PaymentColorDivisions(mode), index);
    window.ClearsList = true;
    // ColorList may be null, when there is nothing to clear.
    if (ColorList())
        ColorList()->clear();   // the first fill's step: the list waits for "Ок"
    window.ShowModal();
    // Answered tells a button from a plain close; index 0 becomes 1, which leaves 0 free to mean
    // no answer.
    return window.Answered ? window.DivisionBox->currentIndex() + 1 : 0;
}

void SavePaymentColorSettings(TIBSQL& query, int constId, int criterion)
{
    // The number after "mode=" is the criterion, not the mode: criterion 3 gives a text ending in
    // "mode=3".
    SaveColorSettings(query, constId, QStringLiteral("Color settings for Personal Account, mode=") + QString::number(criterion));
}
