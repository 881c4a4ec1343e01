#include "outside/jbridge/EngineReport.h"

#include "outside/jbridge/TemplateQuery.h"

#include "report/form/DocRepForm.h"
#include "report/form/RepcoreGrid.h"

#include "shared/data/CoverDataSet.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"
#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {

// The table a data set of the template reads: its query is the table's name, or selects all of it
// ("select * from DS1").
const TBridgeTable* FindTable(const std::vector<TBridgeTable>& tables, const QString& query)
{
    static const QRegularExpression wholeTable(QStringLiteral("^select\\s+\\*\\s+from\\s+(\\w+)$"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch selected = wholeTable.match(query);
    const QString name = selected.hasMatch() ? selected.captured(1) : query;
    const auto found = std::find_if(tables.begin(), tables.end(), [&](const TBridgeTable& table) {
        return FromWin1251(table.Name).compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == tables.end() ? nullptr : &*found;
}

// The rows as an in-memory data set of text fields, each as wide as its longest value.
TkvMemoryData* MemoryTable(const TBridgeTable& table)
{
    auto* data = new TkvMemoryData;
    for (qsizetype column = 0; column < table.Fields.size(); ++column) {
        qsizetype width = 1;
        for (const QByteArrayList& row : table.Rows)
            width = std::max(width, row.value(column).size());
        data->FieldDefs().Add(FromWin1251(table.Fields[column]), ftString, static_cast<int>(width));
    }
    data->Open();
    for (const QByteArrayList& row : table.Rows) {
        data->Append();
        for (qsizetype column = 0; column < table.Fields.size(); ++column)
            data->Fields()[static_cast<int>(column)]->SetAsString(FromWin1251(row.value(column)));
        data->Post();
    }
    data->First();
    return data;
}

}   // namespace

QString JavaTemplatePath(const QString& templateName)
{
    if (QFileInfo(templateName).isAbsolute() || QFileInfo::exists(templateName))
        return templateName;
    return ProgramPath + templateName;
}

QString FindEngineTemplate(const QString& templateName)
{
    const QFileInfo javaTemplate(JavaTemplatePath(templateName));
    if (QFile file(javaTemplate.filePath()); file.open(QIODevice::ReadOnly) && file.read(512).contains("<repcore"))
        return javaTemplate.filePath();   // a layout of the engine's own format
    const QString fileName = javaTemplate.completeBaseName() + QStringLiteral(".dbr");
    for (const QString& folder : {javaTemplate.absolutePath() + QLatin1Char('/'), ProgramPath + TemplatesFolderName}) {
        const QString candidate = folder + fileName;
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}

std::unique_ptr<TDocRepForm> BuildEngineReport(const QString& templateName, const QByteArray& params,
                                               const std::vector<TBridgeTable>& tables)
{
    const QString engineTemplate = FindEngineTemplate(templateName);
    if (engineTemplate.isEmpty())
        throw Exception(QStringLiteral("Не найден шаблон отчета \"%1\" для отчета \"%2\" (искали в папке отчета и в "
                                       "папке \"шаблоны\")")
                            .arg(QFileInfo(templateName).completeBaseName() + QStringLiteral(".dbr"), templateName));
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw Exception(QStringLiteral("Отчет \"%1\" не построен: программа работает без окон").arg(templateName));

    auto report = std::make_unique<TDocRepForm>();
    const QList<QPair<QByteArray, QByteArray>> parameters = ReportParameters(params);
    for (const auto& [name, value] : parameters)
        report->AddVar(FromWin1251(name), FromWin1251(value));
    TDocRepForm* form = report.get();
    report->QueryCallback = [form, &tables, &parameters](const QString& query, int id, int) {
        if (const TBridgeTable* table = FindTable(tables, query.trimmed()))
            form->AddDataSet(std::make_unique<TCoverDataSet>(MemoryTable(*table), id, true));
        else if (IsTemplateQuery(query)) {
            // a select the host's database refuses leaves its data set out, as the modules' own
            // engine prints do, and is written to the trace; the rest of the report still prints
            try {
                form->AddDataSet(std::make_unique<TCoverDataSet>(MemoryTable(RunTemplateQuery(query, parameters)), id, true));
            } catch (const Exception& error) {
                TraceLog(QStringLiteral("Запрос шаблона не выполнен: ") + error.Message);
            }
        }
    };
    report->LoadFile(engineTemplate, -1);
    report->QueryCallback = nullptr;
    // a sheet titled by a variable's name without its "_" is left out of the print when the call
    // sets that variable to 0: one template holds the sheets its callers switch
    for (int sheet = 0; sheet < report->SheetCount(); ++sheet) {
        TRepcoreGrid* grid = report->GetSheetGrid(sheet);
        if (report->GetVar(QLatin1Char('_') + grid->ReportTitle) == QLatin1String("0"))
            grid->NotPrint = true;
    }
    return report;
}

bool PrintReportToPdf(TDocRepForm& report, const QString& fileName)
{
    report.PrintOutputFile = fileName;
    report.PrintAll();
    return QFileInfo(fileName).isFile() && QFileInfo(fileName).size() > 0;
}
