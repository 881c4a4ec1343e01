/*
 * Splits a module's start string by position into THeldraTask and builds the similar string for a
 * sibling module. The first two items must be whole numbers, while the sixth and seventh fall back
 * to -1 and 0.
 */
#include "modules/hazard/core/TaskString.h"

#include "platform/text/Convert.h"
#include "platform/text/TextRoutines.h"

namespace heldra {

QString WithoutApostrophes(const QString& text)
{
    // Only the first character is tested; "'5'" becomes "5" and a lone apostrophe becomes an empty
    // text.
    return text.startsWith(QLatin1Char('\'')) ? text.mid(1, text.size() - 2) : text;
}

THeldraTask ParseTaskString(const QString& taskText)
{
    const QString text = taskText + QLatin1Char(';');
    const auto item = [&](int index) { return ExtractDelimitedItem(text, QStringLiteral(";"), index); };
    THeldraTask task;
    QString number = item(1).trimmed();
    // The letter has to go before the conversion: "P2000" gives ProjectMode and TaskNumber 2000.
    if (number.startsWith(QLatin1Char('P'), Qt::CaseInsensitive)) {
        task.ProjectMode = true;
        number.remove(0, 1);
    }
    task.TaskNumber = StrToInt(number);
    task.ApplicationType = StrToInt(item(2).trimmed());
    task.TaskFlag = item(3) == QLatin1String("1");
    task.ObjectText = WithoutApostrophes(item(4));
    task.ListText = WithoutApostrophes(item(5));
    task.Number = StrToIntDef(item(6).trimmed(), -1);
    task.RiskMode = StrToIntDef(item(7).trimmed(), 0);
    return task;
}

// Read back by ParseTaskString, projectFlag would land in ListText and moduleTask in Number.
QString SiblingTaskString(int taskNumber, int applicationType, bool taskFlag, const QString& objectText,
                          const QString& projectFlag, int moduleTask)
{
    return QString::number(taskNumber) + QLatin1Char(';') + QString::number(applicationType)
        + (taskFlag ? QStringLiteral(";1;") : QStringLiteral(";0;")) + objectText + QLatin1Char(';') + projectFlag
        + QLatin1Char(';') + QString::number(moduleTask);
}

}   // namespace heldra
