#pragma once
// Lets the error messages of code without windows (ShowErrorMessage) appear as message boxes.
// A module's windows install it once before they open.

void InstallErrorMessageBox();

#include "platform/data/DataSet.h"

#include <QString>
#include <exception>
#include <functional>

class QWidget;

// The error box of a failed database operation (DatabaseErrorText); NotUniqueText words a value
// that is not unique, the suite's wording (NotUniqueFieldText) when empty.
void ShowDatabaseError(std::exception_ptr error, QWidget* parent = nullptr, const QString& notUniqueText = QString());
// The box of a connection that failed: "Ошибка баз данных:", a line break and the error's message,
// captioned "Ошибка", on top of all windows.
void ShowConnectionError(std::exception_ptr error);
// An OnPostError handler: a post that another row's key refuses shows NotUniqueText and leaves the
// row in edit, for the user to correct (or Refused, when given, to deal with it after the box); other
// errors go to Fallback, or on as they came.
TDataSetErrorEvent DuplicateKeyPostHandler(QWidget* parent, const QString& notUniqueText, TDataSetErrorEvent fallback = {},
                                           std::function<void()> refused = {});
