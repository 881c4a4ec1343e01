// The report designer program: templates are made and changed here.

#include "report/designer/DesRepForm.h"
#include "report/designer/DesignerStart.h"

#include "platform/ui/QtTranslations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("repdesigner"));
    InstallQtTranslations();
    // mid(1) drops the program's own path.
    const TStartCommand command = ParseCommandLine(QApplication::arguments().mid(1));
    // Converting and showing a finished report end the program here, without the designer window
    // or this event loop. Any other action goes on to the form, which stays empty unless a
    // template was named.
    switch (command.Action) {
    case TStartCommand::Convert:
        ConvertTemplateFile(command.FileName);
        return 0;
    case TStartCommand::ShowReport:
        ShowFinishedReport(command.FileName);
        return 0;
    default:
        break;
    }
    TDesRepForm form;
    if (command.Action == TStartCommand::OpenTemplate)
        form.LoadTemplate(command.FileName);
    form.show();
    return app.exec();
}
