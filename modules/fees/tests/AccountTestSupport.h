#pragma once
// What the payment account's window tests share: the classifier picker's answer and the account
// window as it opens on a year, without being shown.

#include "modules/fees/core/FeeState.h"
#include "modules/fees/ui/payments/PersonalAccountWnd.h"

#include "platform/text/Encoding.h"

#include <QString>
#include <cstdint>
#include <memory>

// What the classifier library's picker answers (CatShowKl).
inline QString PickedCode;

inline void AnswerPick(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                       std::uint8_t, const char*, const unsigned char*)
{
    ToShortString(PickedCode, result);
}

// The payer the account tests keep their ledger for: the fixture's enterprise 0000003 (INN
// 7701000003) in region 46, in 2020.
inline void UseAccountPayer()
{
    feecalc::FS.Kodp = QStringLiteral("0000003");
    feecalc::FS.Region = QStringLiteral("46");
    feecalc::FS.Year = QStringLiteral("2020");
}

// The account of the module's nature user over the whole year, its rows read.
inline std::unique_ptr<feecalc::TPersonalAccountWnd> OpenedAccount(int year)
{
    auto window = std::make_unique<feecalc::TPersonalAccountWnd>(nullptr, false, QString());
    window->SetYearPeriod(year);
    window->SetUpParameters(false);
    window->SetStatusFilter(feecalc::AllPayments);
    return window;
}
