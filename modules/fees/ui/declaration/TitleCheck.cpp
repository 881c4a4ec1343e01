#include "modules/fees/ui/declaration/TitleCheck.h"

#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/declaration/DeclarationChecks.h"
#include "modules/fees/core/declaration/TitleSheet.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/FeeWait.h"

#include <QFileInfo>
#include <exception>

namespace feecalc {

void CheckActExecute(QWidget* parent, const TTitleSheet& sheet, const QString& shortName)
{
    if (!ControlApplies(sheet.Context.YearText))
        return;
    ShowWaitWindow();
    try {
        const QString path = FS.ModuleFolder + QStringLiteral("шаблоны/title_check.jdbr");
        if (!QFileInfo::exists(path)) {
            HideWaitWindow();
            Show(parent, QMessageBox::Critical, QStringLiteral("Ошибка..."), QStringLiteral("Отсутствует шаблон ") + path);
            return;
        }
        QStringList protocol = ControlProtocol([&](const QString& line) { return sheet.Text(line); });
        if (const QStringList notes = sheet.NegativeMassNotes(); !notes.isEmpty())
            protocol << QString() << notes;
        const QStringList variables =
            ControlVariables(shortName, sheet.Context.Oktmo, sheet.Context.YearText, protocol);
        HideWaitWindow();
        JavaPrintTemplate(path, &variables, false);
    } catch (const std::exception& error) {
        HideWaitWindow();
        Show(parent, QMessageBox::Critical, QStringLiteral("Ошибка..."), QString::fromUtf8(error.what()));
    }
}

}   // namespace feecalc
