/*
 * Turns failures into message boxes by two routes: a text handler registered once for code without
 * windows, and functions that are handed a caught exception. DuplicateKeyPostHandler works later
 * instead, building a closure that a data set runs when a post fails.
 */
#include "shared/forms/ErrorMessageBox.h"

#include "shared/data/ErrorMessage.h"

#include "platform/db/IBError.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

void InstallErrorMessageBox()
{
    SetErrorMessageHandler([](const QString& text, const QString& caption) {
        QMessageBox::critical(QApplication::activeWindow(), caption, text);
    });
}

void ShowDatabaseError(std::exception_ptr error, QWidget* parent, const QString& notUniqueText)
{
    ShowError(DatabaseErrorText(error, notUniqueText.isEmpty() ? NotUniqueFieldText : notUniqueText), parent);
}

void ShowConnectionError(std::exception_ptr error)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"),
                    QStringLiteral("Ошибка баз данных:\r") + ExceptionMessage(error), QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

TDataSetErrorEvent DuplicateKeyPostHandler(QWidget* parent, const QString& notUniqueText, TDataSetErrorEvent fallback,
                                           std::function<void()> refused)
{
    // The captures are copies because the closure outlives this call. The parent stays a plain
    // pointer, so that widget has to live as long as the handler can run.
    return [parent, notUniqueText, fallback, refused](TDataSet* dataSet, EDatabaseError& error, TDataAction& action) {
        // The pointer form of dynamic_cast gives null for other error types instead of throwing,
        // so they take the fallback path.
        const auto* engine = dynamic_cast<const EIBError*>(&error);
        if (!engine || !engine->IsDuplicateKey()) {
            if (fallback)
                fallback(dataSet, error, action);
            return;
        }
        ShowError(notUniqueText, parent);
        action = daAbort;
        if (refused)
            refused();
    };
}
