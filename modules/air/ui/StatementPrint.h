#pragma once
// The print of a statement window: the template is looked for in the templates folder and then in
// the first templates folder that exists, the window's data sets go to the report under their
// numbers, the variables after the standard ones; the report is shown modally and freed in every
// case, errors are shown in the box "Ошибка".

#include <QString>
#include <QStringList>

#include <vector>

class TDataSet;

struct TStatementData
{
    TDataSet* data;
    int id;
};

inline const QString ReportWaitText = QStringLiteral("Формирование отчета...");

// The template's full name; raises "Файл - " + path + " не найден" when neither folder has it.
QString StatementTemplatePath(const QString& templateName);
void PrintStatement(const QString& templateName, const std::vector<TStatementData>& dataSets,
                    const QStringList& variables, const QString& waitText = ReportWaitText);
