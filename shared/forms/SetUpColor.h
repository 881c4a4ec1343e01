#pragma once
// The colour set-up of the payment grids: the criteria of mode 1 (operation type, budget type,
// budget code) and of mode 2 (payment status, debit or credit, purpose) with their categories, in
// the colour dialog over the module-wide colour list, kept in a CONST row per calling window.

#include "shared/data/ColorSettings.h"

class TIBSQL;

// The criteria of the mode; none for a mode other than 1 and 2.
QList<TColorDivision> PaymentColorDivisions(int mode);

// Shows the dialog with the criterion at Index chosen (the first one when out of range) and answers
// the chosen criterion's number, index + 1; 0 when the dialog was closed without a button. The
// colour list is empty afterwards unless "Ок" wrote it.
int ShowColorSettingsWindow(int mode, int index);

// Stores the colour list with TEXT "Color settings for Personal Account, mode=" and the criterion;
// nothing without a list or with an empty one.
void SavePaymentColorSettings(TIBSQL& query, int constId, int criterion);
