/*
 * Edits the title-page fields of one project's LIM_TIT row, fills some of them from database
 * tables and prints the page through one of three report templates. The constructor builds the
 * actions and the form, then opens the row, adding one if none exists and writing is allowed. The
 * field editors share one data source, so FillIn and the user change the same row. Print posts
 * pending edits first and may shorten the shared WS.Region, but only for the length of the report.
 */
#include "modules/waste/ui/project/TitleFormWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/WastePrint.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QFormLayout>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QToolBar>

namespace waste {

TTitleFormWnd* TTitleFormWnd::CreateForProject(QObject* owner, const QString& projectId)
{
    return new TTitleFormWnd(owner, projectId);
}

// DataSource is constructed from LIM_TIT, which works because the class declares LIM_TIT first and
// members are initialised in declaration order. Swapping the two declarations would pass an
// uninitialised pointer.
TTitleFormWnd::TTitleFormWnd(QObject* owner, const QString& projectId)
    : TProjectSectionWnd(owner, projectId, QStringLiteral("Титульный лист")),
      LIM_TIT(CreateWasteDataSet(this)),
      DataSource(new TDataSource(LIM_TIT))
{
    setObjectName(QStringLiteral("TitleFormWnd"));
    setMinimumSize(500, 360);
    HelpTopic = QStringLiteral("um01.htm");
    TrackProjectRow(LIM_TIT, QStringLiteral("Изменены реквизиты титульного листа ПНООЛР от "));

    // The template name is captured by value, since the handler runs long after the constructor's
    // local strings are gone.
    const auto printAction = [this](const QString& caption, const QString& templateName) {
        auto* action = new QAction(caption, this);
        connect(action, &QAction::triggered, this, ShowingErrors(this, [this, templateName] { Print(templateName); }));
        return action;
    };
    PrintAct = printAction(QStringLiteral("Титульный лист (приказ № 115)"), QStringLiteral("Лимиты_ТитЛист.dbr"));
    PrintAct->setObjectName(QStringLiteral("PrintAct"));
    NewPrintAct = printAction(QStringLiteral("Титульный лист (приказ № 703)"), QStringLiteral("Лимиты_ТитЛист703.dbr"));
    NewPrintAct->setObjectName(QStringLiteral("NewPrintAct"));
    NewPrintAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // Adding the action to the window itself ties Ctrl+P to the window and not just to the menus
    // that list it.
    addAction(NewPrintAct);
    Print2014Act =
        printAction(QStringLiteral("Титульный лист (приказ № 349)"), QStringLiteral("Лимиты_ТитЛист2014.dbr"));
    Print2014Act->setObjectName(QStringLiteral("Print2014Act"));
    Print2014Act->setVisible(WS.Guideline2014);
    PrintAct->setEnabled(WS.AppType == 1);
    FillInAct = new QAction(QStringLiteral("Заполнить"), this);
    FillInAct->setObjectName(QStringLiteral("FillInAct"));
    FillInAct->setEnabled(!WS.ReadOnly);
    connect(FillInAct, &QAction::triggered, this, ShowingErrors(this, [this] {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."),
                        QStringLiteral("Заполнить титульный лист данными из \"Общих сведений о природопользователе\"?"),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
        if (box.exec() == QMessageBox::Ok)
            FillIn();
    }));

    QMenu* file = AddMenuButton(this, FileToolBar, QStringLiteral("Файл"));
    file->addAction(PrintAct);
    file->addAction(NewPrintAct);
    file->addSeparator();
    file->addAction(CloseAct);
    FileToolBar->addAction(HelpAct);
    QMenu* print = AddMenuButton(this, ToolBar, QStringLiteral("Печать"));
    print->addAction(NewPrintAct);
    print->addAction(Print2014Act);
    ToolBar->addAction(FillInAct);
    AddCloseButton();

    auto* form = new QFormLayout;
    Body->addLayout(form);
    Body->addStretch(1);
    AddFieldEdit(form, DataSource, QStringLiteral("Наименование юридического лица:"), QStringLiteral("PNAZ"))
        ->setReadOnly(true);
    AddFieldEdit(form, DataSource, QStringLiteral("Код ОКПО:"), QStringLiteral("OKPO"));
    AddFieldEdit(form, DataSource, QStringLiteral("Должность руководителя:"), QStringLiteral("DOLJR"));
    AddFieldEdit(form, DataSource, QStringLiteral("Руководитель:"), QStringLiteral("FIOR"));
    AddFieldEdit(form, DataSource, QStringLiteral("Место расположения (город, поселок):"), QStringLiteral("REGION"));
    AddFieldEdit(form, DataSource, QStringLiteral("Год:"), QStringLiteral("YEAR_"));
    AddFieldEdit(form, DataSource, QStringLiteral("Примечание:"), QStringLiteral("NOTE"));

    OpenProjectRow(LIM_TIT, QStringLiteral("ID, OKPO, DOLJR, FIOR, PNAZ, REGION, GOD, KODP, YEAR_, REG, NOTE"));
    // A project without a row gets one at once, so that the editors have something to write to.
    // Its OKPO starts as the first 8 characters of the enterprise code: "1234567890" gives
    // "12345678", and a shorter code is taken whole. In read-only mode the form stays empty.
    if (LIM_TIT->IsEmpty() && !WS.ReadOnly) {
        LIM_TIT->Insert();
        LIM_TIT->FieldByName(QStringLiteral("OKPO"))->SetAsString(WS.Kodp.left(8));
        LIM_TIT->Post();
    }
}

TTitleFormWnd::~TTitleFormWnd() = default;

void TTitleFormWnd::FillIn()
{
    LIM_TIT->Edit();
    LIM_TIT->FieldByName(QStringLiteral("OKPO"))
        ->SetAsString(DM->GetSqlValue(QStringLiteral("select OKPO from B0002 where KOD = ?"), QVariantList{WS.Kodp}));
    const QString official = QStringLiteral(" from SPRDOLJ where KODP = ? and KODD = 1");
    const QString name = DM->GetSqlValue(QStringLiteral("select FIO") + official, QVariantList{WS.Kodp}).trimmed();
    // The name decides the source of both values. If SPRDOLJ has an official with KODD 1 and a
    // non-blank name, position and name come from there; otherwise both come from B0002, so one
    // person's post is never paired with another's name.
    const bool named = !name.isEmpty();
    const QString position = named ? DM->GetSqlValue(QStringLiteral("select NDOLJ") + official, QVariantList{WS.Kodp})
                                   : DM->GetSqlValue(QStringLiteral("select DOLJR from B0002 where KOD = ?"), QVariantList{WS.Kodp});
    const QString head =
        named ? name : DM->GetSqlValue(QStringLiteral("select FIOR from B0002 where KOD = ?"), QVariantList{WS.Kodp});
    LIM_TIT->FieldByName(QStringLiteral("DOLJR"))->SetAsString(position);
    LIM_TIT->FieldByName(QStringLiteral("FIOR"))->SetAsString(head);
    LIM_TIT->Post();
}

void TTitleFormWnd::Print(const QString& templateName)
{
    // Typed but unposted values must reach the row before the report is made.
    FinishEditing();
    WS.ReportId = LIM_TIT->FieldByName(QStringLiteral("ID"))->AsString();
    const QString region = WS.Region;
    // The region is restored on each way out of the method, including an exception from the query
    // or the report.
    auto restore = qScopeGuard([region] { WS.Region = region; });
    const QString fullCode =
        DM->GetSqlValue(QStringLiteral("select ID from KOMDATAD where KOD = 1 and REG = ?"), QVariantList{WS.Region});
    // Without a KOMDATAD row for this region, or with ID "0", just the first two characters are
    // printed: "45286" becomes "45".
    if (fullCode.isEmpty() || fullCode == QLatin1String("0"))
        WS.Region = WS.Region.left(2);
    ShowEngineReport(templateName);
}

void TTitleFormWnd::FinishEditing()
{
    PostPendingEdit(LIM_TIT);
}

}   // namespace waste
