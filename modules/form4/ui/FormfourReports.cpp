#include "modules/form4/ui/FormfourReports.h"

#include "modules/form4/core/FormfourRows.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/TemplatePrint.h"

#include <memory>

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
    // the bridge lists the form's rows in the layout of its year as the data set ROWS
    std::unique_ptr<TkvIBDataSet> rows;
    if (mdm::DM) {
        rows = std::make_unique<TkvIBDataSet>(&mdm::DM->MainDB, &mdm::DM->MainTR);
        rows->SelectSQL().SetText(RowLayoutSelect(LayoutOfYear(print.Year)));
        rows->Params().ParamByName(QStringLiteral("KODP")).SetAsString(print.Kodp);
        rows->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(print.Year);
        rows->Open();
        items << mdm::TReportDataSet{QStringLiteral("ROWS"), rows.get()};
    }
    return mdm::JReportShowList(ProgramPath + TemplatesFolderName + print.Template, items);
}

}   // namespace formfour
