/*
 * Sorts the program's arguments into a start command and holds two jobs that a command can lead
 * to: rewriting an older template in place and showing a finished report. Parsing looks only at
 * the switch or the file extension and never opens the file. The conversion loads the template
 * into a designer form that it does not show and lets that form write the file back, while the
 * viewer comes from Repcore.dll, loaded for the length of one modal window.
 */
#include "report/designer/DesignerStart.h"

#include "report/designer/DesRepForm.h"
#include "report/form/ReportContainer.h"
#include "report/repcore/RepcoreExports.h"

#include "platform/host/Library.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

TStartCommand ParseCommandLine(const QStringList& arguments)
{
    TStartCommand command;
    if (arguments.isEmpty())
        return command;
    const QString first = arguments.first();
    if (first == QLatin1String("-c")) {
        command.Action = TStartCommand::Convert;
        command.FileName = arguments.value(1);
        return command;
    }
    // The upper-case copy serves only the comparison: "a.dbr" matches .DBR while FileName keeps
    // the spelling given. With another extension the command stays NewTemplate with an empty name.
    const QString upper = first.toUpper();
    if (upper.endsWith(QLatin1String(".DBR"))) {
        command.Action = TStartCommand::OpenTemplate;
        command.FileName = first;
    } else if (upper.endsWith(QLatin1String(".RPT")) || upper.endsWith(QLatin1String(".XML"))) {
        command.Action = TStartCommand::ShowReport;
        command.FileName = first;
    }
    return command;
}

bool ConvertTemplateFile(const QString& fileName)
{
    const QString caption = QStringLiteral("Ошибка");
    try {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("Файл отчета не найден"));
        const QByteArray content = file.readAll();
        // The same name is written again below, so the file is closed once its content is in
        // memory.
        file.close();
        if (!UnpackReportContent(content).startsWith("TPF"))
            return false;
        const QByteArray xml = ReportXmlFromContent(content);
        if (xml.isEmpty())
            throw Exception(OldTemplateFormMessage);
        TDesRepForm form;
        form.LoadStream(xml, -1);
        form.FileName = fileName;
        form.WriteZipReport(fileName);
        return true;
    } catch (const Exception& error) {
        QMessageBox::critical(nullptr, caption, error.Message);
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, caption, QString::fromLocal8Bit(error.what()));
    }
    return false;
}

bool ShowFinishedReport(const QString& fileName)
{
    const LibraryHandle library = LoadLibraryFrom(QString(), QStringLiteral("Repcore.dll"));
    if (!library)
        return false;
    bool shown = false;
    const auto setHandle = LibraryFunction<SetHandleRepFunc>(library, "SetHandle");
    const auto create = LibraryFunction<CreateReportIntfFunc>(library, "CreateReportIntf");
    IReportWindow* window = nullptr;
    if (setHandle)
        setHandle(QApplication::activeWindow());
    if (create)
        create(&window, nullptr);
    if (window) {
        try {
            window->LoadFile(ToWin1251(fileName).constData(), -1);
            window->ShowModal();
            shown = true;
        } catch (const Exception& error) {
            QMessageBox::critical(nullptr, QStringLiteral("Ошибка"), error.Message);
        }
        // The window belongs to code in the library, so it is freed before the library is
        // unloaded.
        window->Free();
    }
    FreeLibraryHandle(library);
    return shown;
}
