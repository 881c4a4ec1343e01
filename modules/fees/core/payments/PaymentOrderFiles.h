#pragma once
// Payment orders and clarification notices of the treasury's electronic document system, one XML
// document a file, and the register of payment orders typed in a spreadsheet and saved as a
// ';'-separated text. Each XML loader answers the result text of its file.

#include "modules/fees/core/payments/TreasuryLoading.h"

namespace feecalc {

QString XML_LoadPP(const QString& fileName, TTreasuryLoad& load);
// ConfirmReload is asked, with the question, whether a notice loaded before is loaded again (its
// earlier rows deleted first). Rows go through the window's data set.
QString XML_LoadUF(const QString& fileName, TTreasuryLoad& load,
                   const std::function<bool(const QString& question)>& confirmReload);

// One line of the register read into columns; Day stands for a missing or unreadable date.
TArrivalRecord ReadCsvPaymentOrder(const QString& line, const QDate& day);
// Every line of the file through the window's data set; the journal row of the file, or of the
// failure, which travels on.
void LoadCsvRegister(const QString& fileName, const QDate& day, TTreasuryLoad& load);

}   // namespace feecalc
