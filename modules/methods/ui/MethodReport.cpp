/*
 * Lets a caller fill a report of the engine and shows it: PrintMethodReport opens the report,
 * wraps it in a TMethodReport for the build function and shows it modally once that returns.
 * Names, text values and template paths go to the engine as Windows-1251 bytes. MemoryTable turns
 * calculated rows into a data set that can be added to the same report.
 */
#include "modules/methods/ui/MethodReport.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvMemoryData.h"
#include "shared/data/ObFunc.h"
#include "shared/report/RepProcVestra.h"

#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/Format.h"
#include "platform/ui/DBEdit.h"

#include <QScopeGuard>

namespace methodbook {

void TMethodReport::AddDataSet(TDataSet* dataSet, int id)
{
    AddCoverDataSetToReport(report_, dataSet, id, false);
}

void TMethodReport::Var(const QString& name, const QString& value)
{
    report_.AddVar(ToWin1251(name).constData(), ToWin1251(value).constData());
}

void TMethodReport::Var(const QString& name, double value)
{
    Var(name, FloatToStr(value));
}

void TMethodReport::Vars(const QMap<QString, double>& values)
{
    for (auto it = values.begin(); it != values.end(); ++it)
        Var(it.key(), it.value());
}

void TMethodReport::SourceVars(const QWidget& window, const QString& prefix)
{
    // A window without one of these edits gives an empty text, so the three variables are defined
    // in any case.
    const auto text = [&window](const char* name) {
        auto* edit = window.findChild<TDBEdit*>(QLatin1String(name));
        return edit ? edit->text() : QString();
    };
    Var(prefix + QStringLiteral("NIZ"), text("NizEdit"));
    Var(prefix + QStringLiteral("NKIZ"), text("NizEdit1"));
    Var(prefix + QStringLiteral("NKOB"), text("IstEdit"));
}

void TMethodReport::Template(const QString& name)
{
    const QByteArray path = ToWin1251(GetTemplatesFolder() + name);
    // ClearDataSets leaves loaded_ as it is, so a template that follows a clearing is still
    // appended and does not replace the report.
    if (loaded_) {
        report_.AddFile(path.constData());
    } else {
        report_.LoadFile(path.constData(), -1);
        loaded_ = true;
    }
}

void TMethodReport::ClearDataSets()
{
    report_.ClearDataSetList();
}

std::unique_ptr<TkvMemoryData> MemoryTable(const TReportRows& rows)
{
    auto data = std::make_unique<TkvMemoryData>();
    // With columns A and B and only A in Texts, A becomes ftString of size 250 and B ftFloat of
    // size 0.
    for (const QString& column : rows.Columns)
        data->FieldDefs().Add(column, rows.Texts.count(column) ? ftString : ftFloat, rows.Texts.count(column) ? 250 : 0);
    data->Open();
    for (const QVariantMap& row : rows.Rows) {
        data->Append();
        for (const QString& column : rows.Columns)
            data->FieldByName(column)->SetAsVariant(row.value(column));
        data->Post();
    }
    data->First();
    return data;
}

void PrintMethodReport(const std::function<void(TMethodReport& report)>& build)
{
    // The guard holds this pointer by reference and so sees what OpenReportIntf assigns later. It
    // runs on leaving the function, after a handler has shown its error box.
    IReportWindow* report = nullptr;
    auto drop = qScopeGuard([&report] { DropReportIntf(report); });
    // EAbort ends the print without a message and is caught first, so that the handlers below do
    // not show it.
    try {
        report = OpenReportIntf();
        TMethodReport method(*report);
        build(method);
        report->ShowModal();
    } catch (const EAbort&) {
    } catch (const Exception& error) {
        ShowErrorBox(error.Message);
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    }
}

}   // namespace methodbook
