#include "modules/form4/ui/FormfourReports.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/TemplatePrint.h"

namespace formfour {

void AnswerTemplateQuery(const char* queryText, std::int32_t linkId, std::int32_t crossTab)
{
    AddTemplateQuery(queryText, linkId, crossTab, mdm::DM ? mdm::DM->ExecQuery.Database() : nullptr,
                     mdm::DM ? mdm::DM->ExecQuery.Transaction() : nullptr, FillTemplateParameter);
}

void PrintTemplate(const QString& templateName, const QStringList* variables, const QString& extraText)
{
    PrintReportTemplate(templateName, AnswerTemplateQuery, [&] {
        AddContextReportVariables(variables ? PredprName : CurKODP, variables);
        if (!extraText.isEmpty())
            AddReportVariables(ReportTextLines(extraText));
    });
}

bool RunFormPrint(const TFormPrint& print)
{
    if (!print.Java) {
        PrintTemplate(print.Template, &print.Variables);
        return true;
    }
    QList<mdm::TReportDataSet> items;
    for (const QString& line : print.Variables)
        items << mdm::TReportDataSet{line, nullptr};
    return mdm::JReportShowList(ProgramPath + TemplatesFolderName + print.Template, items);
}

}   // namespace formfour
