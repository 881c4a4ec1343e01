#include "shared/forms/ErrorMessageBox.h"

#include "shared/data/ErrorMessage.h"

#include <QApplication>
#include <QMessageBox>

void InstallErrorMessageBox()
{
    SetErrorMessageHandler([](const QString& text, const QString& caption) {
        QMessageBox::critical(QApplication::activeWindow(), caption, text);
    });
}
