/*
 * Edits the details of the project's executor, held in the same LIM_TIT row as the project itself.
 * The constructor hooks the data set, builds the actions and field edits, and opens the row last,
 * so the handlers and controls are ready when data arrives. Saving goes through FinishEditing,
 * which the base window calls on closing and printing calls before the report.
 */
#include "modules/waste/ui/project/SvedWnd.h"

#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/WastePrint.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/DataSource.h"
#include "platform/ui/MessageBoxes.h"

#include <QFormLayout>
#include <QMenu>
#include <QToolBar>

namespace waste {

TSvedWnd* TSvedWnd::CreateForProject(QObject* owner, const QString& projectId)
{
    return new TSvedWnd(owner, projectId);
}

TSvedWnd::TSvedWnd(QObject* owner, const QString& projectId)
    : TProjectSectionWnd(owner, projectId, QStringLiteral("Сведения об исполнителе проекта")),
      LIM_TIT(CreateWasteDataSet(this)),
      DataSource(new TDataSource(LIM_TIT))
{
    setObjectName(QStringLiteral("SvedWnd"));
    setMinimumSize(500, 360);
    HelpTopic = QStringLiteral("um02.htm");
    TrackProjectRow(LIM_TIT, QStringLiteral("Изменены реквизиты исполнителя ПНООЛР от "));

    PrintAct = new QAction(QStringLiteral("Печать"), this);
    PrintAct->setObjectName(QStringLiteral("PrintAct"));
    PrintAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // Evaluated once, while the window is built; a later change of WS.AppType does not reach an
    // open window.
    PrintAct->setEnabled(WS.AppType == 1);
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] {
        // Posting first commits the typed values through the AfterPost handler. ReportId is taken
        // afterwards, since a new row gets its ID only during that post.
        FinishEditing();
        WS.ReportId = LIM_TIT->FieldByName(QStringLiteral("ID"))->AsString();
        ShowEngineReport(QStringLiteral("Лимиты_Исполнитель.dbr"));
    }));
    QMenu* file = AddMenuButton(this, FileToolBar, QStringLiteral("Файл"));
    file->addAction(PrintAct);
    file->addSeparator();
    file->addAction(CloseAct);
    FileToolBar->addAction(HelpAct);
    ToolBar->addAction(PrintAct);
    AddCloseButton();

    auto* form = new QFormLayout;
    Body->addLayout(form);
    Body->addStretch(1);
    // Pairs of label and column, in display order. Labels are decoded as UTF-8 because they are
    // Cyrillic; column names are plain Latin. A column added here must also be added to the select
    // list below.
    const char* const fields[][2] = {
        {"Полное наименование предприятия:", "IPNAZ"}, {"Юридический адрес:", "IADR"},
        {"Код ИНН:", "IINN"},                          {"Телефон:", "ITELR"},
        {"Факс:", "IFAX"},                             {"Адрес электронной почты:", "EMAILISP"},
        {"Ответственный исполнитель:", "IRUKO"},       {"телефон:", "ITELRO"},
        {"Руководитель предприятия:", "IFIOR"},
    };
    for (const auto& field : fields)
        AddFieldEdit(form, DataSource, QString::fromUtf8(field[0]), QString::fromLatin1(field[1]));

    // KODP, YEAR_ and REG have no edit here but are selected so that FillNewProjectRow can fill
    // them and the journal note can show the year.
    OpenProjectRow(LIM_TIT, QStringLiteral("ID, IPNAZ, IADR, IINN, ITELR, IFAX, EMAILISP, IRUKO, ITELRO, IFIOR, "
                                           "KODP, YEAR_, REG"));
}

TSvedWnd::~TSvedWnd() = default;

void TSvedWnd::FinishEditing()
{
    PostPendingEdit(LIM_TIT);
}

}   // namespace waste
