#include "modules/air/ui/StatementPrint.h"

#include "modules/air/ui/ReportParts.h"

#include "shared/data/ModuleSettings.h"
#include "shared/report/ReportBinding.h"

#include "platform/files/FileNames.h"
#include "platform/text/Exception.h"

QString StatementTemplatePath(const QString& templateName)
{
    const QString own = GetTemplatesFolder() + templateName;
    if (FileExists(own))
        return own;
    const QString found = FindTemplatesFolder() + templateName;
    if (FileExists(found))
        return found;
    throw Exception(QStringLiteral("Файл - ") + own + QStringLiteral(" не найден"));
}

void PrintStatement(const QString& templateName, const std::vector<TStatementData>& dataSets,
                    const QStringList& variables, const QString& waitText)
{
    BuildReport(waitText, variables, [&] {
        const QString path = StatementTemplatePath(templateName);
        for (const TStatementData& data : dataSets)
            AddReportDataSet(data.data, data.id, false);
        LoadReportTemplateFile(path, -1);
    }, TReportFailure::ShowError);
}
