#include "shared/forms/ErrorMessageBox.h"

#include "shared/data/ErrorMessage.h"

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
