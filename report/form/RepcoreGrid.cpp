/*
 * Finishes loading a saved report sheet and builds one from the template; without a template,
 * building does nothing.
 */
#include "report/form/RepcoreGrid.h"

#include "report/form/DesGridReport.h"
#include "report/form/ReportBuilder.h"

QString TRepcoreGrid::GetSectionName() const
{
    return QStringLiteral("ReportGrid");
}

bool TRepcoreGrid::EndElement(ISAXDocument& document, const QString& name, const QString& text)
{
    if (TCustomReportGrid::EndElement(document, name, text))
        return true;
    if (name != GetSectionName())
        return false;
    // The base class has declined this name, so it is the section's own closing tag.
    RebuildSpans();
    document.PopHandler();
    return true;
}

void TRepcoreGrid::BuildReport(int origin)
{
    if (Template)
        TReportBuilder(*Template, *this).Build(origin);
}
