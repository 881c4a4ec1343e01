// The dispatch entries of the statements' small dialogs: the lists of main polluters.

#include "modules/air/ui/StatementDialogs.h"
#include "modules/air/ui/TaskDispatch.h"

namespace {

TTaskEntry PollutersList(const QString& templateName)
{
    return [templateName](int) {
        CurrentTaskWindow = new TListOsnPrForm(nullptr, templateName);
        return true;
    };
}

}   // namespace

void AddStatementTasks(TTaskTable& table)
{
    table[507] = PollutersList(QStringLiteral("ListPr.dbr"));
    table[508] = PollutersList(QStringLiteral("ListPr_2tp.dbr"));
}
