#include "platform/ui/MessageBoxes.h"

#include "platform/text/Exception.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {

void showBox(QMessageBox::Icon icon, const QString& caption, const QString& text, QWidget* parent)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
    box.exec();
}

}   // namespace

void ShowInformation(const QString& text, QWidget* parent)
{
    showBox(QMessageBox::Information, QStringLiteral("Информация"), text, parent);
}

void ShowError(const QString& text, QWidget* parent)
{
    showBox(QMessageBox::Critical, QStringLiteral("Ошибка"), text, parent);
}

void ShowCurrentException(QWidget* parent)
{
    try {
        throw;
    } catch (const EAbort&) {
    } catch (const Exception& error) {
        ShowError(error.Message, parent);
    } catch (const std::exception& error) {
        ShowError(QString::fromUtf8(error.what()), parent);
    }
}
