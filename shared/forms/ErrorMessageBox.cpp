#include "shared/forms/ErrorMessageBox.h"

#include "shared/data/ErrorMessage.h"
#include "shared/data/ModuleSettings.h"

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

void ShowDatabaseError(std::exception_ptr error, QWidget* parent)
{
    QString text;
    try {
        std::rethrow_exception(error);
    } catch (const EIBError& e) {
        text = GetIBErrorText(static_cast<std::int32_t>(e.IBErrorCode));
        if (text.isEmpty())
            text = e.Message;
    } catch (const EAbort&) {
        text = QStringLiteral("Операция прервана");
    } catch (const Exception& e) {
        text = e.Message;
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    }
    ShowError(text, parent);
}
