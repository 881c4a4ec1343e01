/*
 * Edits the measures kept for each waste on tabbed pages, one for accidents and two alternative
 * ones for reducing environmental impact. The current tab drives everything: UpdateData takes the
 * legend, the heading and both lists from it, and StampNewRow, BuildFillMenu and Print also ask
 * for it. PeriodMode, read from Scope, decides which impact page is visible. Changing the tab or
 * the period, or filling from the technical report, leads back to UpdateData. The page builders
 * bind their controls to the measure source of the base window, so changes of row reach the
 * controls by themselves.
 */
#include "modules/waste/ui/measures/DeToxInfoWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/measures/MeasureSql.h"
#include "modules/waste/ui/host/DockWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

namespace waste {

namespace {

const QString ImpactCaption =
    QStringLiteral("Сведения о мероприятиях, направленных на снижение влияния отходов на состояние окружающей среды");
const QString AntiAccidentCaption = QStringLiteral("Сведения о противоаварийных мероприятиях");
// The order is part of the stored data: the position plus one is saved in EFFECT and the text in
// NKEFFECT. Moving an entry would change the meaning of rows already saved.
const char* const Effects[] = {"Снижение количества образования отходов", "Снижение степени опасности",
                               "Уменьшение воздействия на окружающую среду"};

}   // namespace

// While the dock window is open the project is dropped and an empty id goes to the base. Type 1
// leaves only the impact measures, type 2 only the anti-accident ones; other values keep both
// pages.
TDeToxInfoWnd::TDeToxInfoWnd(QObject* owner, const QString& projectId, int type)
    : TMarkedWasteWnd(owner, DockWndOpen ? QString() : projectId, ImpactCaption)
{
    setObjectName(QStringLiteral("DeToxInfoWnd"));
    setWindowTitle(ImpactCaption);
    setMinimumWidth(600);
    HelpTopic = PeriodMode() ? QStringLiteral("um25.htm") : QStringLiteral("um18.htm");

    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar->addAction(CheckAct);
    FillMenu = AddMenuButton(this, ToolBar, QStringLiteral("Заполнить"));
    ToolBar->actions().constLast()->setVisible(!WS.ReadOnly);
    TechReportAct = new QAction(QStringLiteral("из \"Технического отчета...\""), this);
    TechReportAct->setObjectName(QStringLiteral("TechReportAct"));
    connect(TechReportAct, &QAction::triggered, this, ShowingErrors(this, [this] { FillFromTechnicalReport(); }));
    ProjectMenu = new QMenu(QStringLiteral("из другого ПНООЛР"), this);
    // The menu depends on the current page and on the period mode, so it is built again each time
    // it opens.
    connect(FillMenu, &QMenu::aboutToShow, this, ShowingErrors(this, [this] { BuildFillMenu(); }));
    // Removes the handlers already connected to the action; without this a click would run them as
    // well as ChangePeriod.
    disconnect(PeriodAct, &QAction::triggered, nullptr, nullptr);
    connect(PeriodAct, &QAction::triggered, this, ShowingErrors(this, [this] { ChangePeriod(); }));
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { Print(); }));

    QAction* normAct = AddWindowAction(this, QStringLiteral("Нормативные документы"), "NormAct", QKeySequence(),
                                       [] { ShowHelp(QStringLiteral("waste.chm"), QStringLiteral("115.htm")); });
    // The help action is taken over in the same way, because the help file depends on AppType.
    disconnect(HelpAct, &QAction::triggered, nullptr, nullptr);
    connect(HelpAct, &QAction::triggered, this, [this] {
        if (WS.AppType != 1)
            ShowHelp(QStringLiteral("topwaste.chm"), QStringLiteral("rm010.htm"));
        else
            ShowHelp(QStringLiteral("ud_waste_limit.chm"), HelpTopic);
    });
    BuildFileMenu({CheckAct, PeriodAct, FindAct, PrintAct, normAct});
    for (QAction* tool : {PeriodAct, FindAct, PrintAct})
        ToolBar->addAction(tool);
    AddCloseButton();

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // The pages are addressed by index through ImpactPage, AntiAccidentPage and PeriodImpactPage,
    // so the order of these three calls must agree with those constants.
    PageControl->addTab(buildImpactPage(), QStringLiteral("Мероприятия по снижению влияния отходов на окружающую среду"));
    PageControl->addTab(buildAntiAccidentPage(), QStringLiteral("Противоаварийные мероприятия"));
    PageControl->addTab(buildPeriodPage(), QStringLiteral("Мероприятия по снижению влияния отходов на окружающую среду"));
    // The first and third tabs have the same caption, but only one of them is visible: the third
    // in period mode, the first otherwise.
    PageControl->setTabVisible(ImpactPage, !PeriodMode());
    PageControl->setTabVisible(PeriodImpactPage, PeriodMode());
    RightLayout->addWidget(PageControl, 1);

    if (HostMode())
        MoveToolsToHost({PeriodAct, FindAct, PrintAct});
    // Extends the handler already set on WASTE_SV instead of replacing it. The old one is copied
    // into the lambda before the assignment and is called without a test, so it must have been set
    // by then.
    WASTE_SV->AfterScroll = [this, previous = WASTE_SV->AfterScroll](TDataSet* set) {
        previous(set);
        const QSignalBlocker blocker(EffectBox);
        // EFFECT counts from 1 and the box from 0: 2 selects index 1, while 0 gives -1, which
        // clears the selection, as an empty set does.
        EffectBox->setCurrentIndex(WASTE_SV->Active() && !WASTE_SV->IsEmpty()
                                       ? WASTE_SV->FieldByName(QStringLiteral("EFFECT"))->AsInteger() - 1
                                       : -1);
    };

    // The page is chosen before currentChanged is connected, so the lists are opened once by the
    // call below and not a second time by the signal.
    PageControl->setCurrentIndex(AntiAccidentPage);
    UpdateData();
    connect(PageControl, &QTabWidget::currentChanged, this, ShowingErrors(this, [this] {
        UpdateData();
        ResizeAll();
    }));
    // For type 1, leaving the anti-accident page fires currentChanged, which reopens the lists for
    // the measures page. Type 2 stays on the page already loaded and needs no reload.
    if (type == 1 || type == 2) {
        PageControl->setTabVisible(type == 1 ? AntiAccidentPage : MeasuresPage(), false);
        PageControl->tabBar()->hide();
        setWindowTitle(type == 1 ? ImpactCaption : AntiAccidentCaption);
        PageControl->setCurrentIndex(type == 1 ? MeasuresPage() : AntiAccidentPage);
    }
}

TDeToxInfoWnd::~TDeToxInfoWnd() = default;

bool TDeToxInfoWnd::PeriodMode() const
{
    return Scope.PeriodEnabled();
}

// The impact page that is visible in the present mode; the other one is a hidden tab.
int TDeToxInfoWnd::MeasuresPage() const
{
    return PeriodMode() ? PeriodImpactPage : ImpactPage;
}

// The page is made without a parent because addTab takes ownership of it.
QWidget* TDeToxInfoWnd::buildImpactPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* group = new QGroupBox(QStringLiteral("Мероприятие"), page);
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("Наименование:"), NewMeasureMemo(group, "MEROPR"));
    form->addRow(QStringLiteral("Ожидаемая\r\nэффективность:"), NewFieldEdit(group, MeasureSource, "NKEFFECT", WS.ReadOnly));
    form->addRow(QStringLiteral("Начало выполнения:"), NewFieldEdit(group, MeasureSource, "DBEGIN", WS.ReadOnly));
    form->addRow(QStringLiteral("Срок выполнения:"), NewFieldEdit(group, MeasureSource, "SRVNEDR", WS.ReadOnly));
    form->addRow(QStringLiteral("Стоимость мероприятия,\r\nтыс. руб.:"), NewFieldEdit(group, MeasureSource, "COSTP", WS.ReadOnly));
    layout->addWidget(group, 1);
    layout->addStretch(2);
    return page;
}

QWidget* TDeToxInfoWnd::buildAntiAccidentPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    form->addRow(QStringLiteral("Возможные аварийные\r\nситуации:"), NewMeasureMemo(page, "SV1"));
    form->addRow(QStringLiteral("Противо- \r\nаварийные мероприятия"), NewMeasureMemo(page, "SV"));
    form->addRow(QStringLiteral("Меры по ликвидации\r\nаварий:"), NewMeasureMemo(page, "SV2"));
    return page;
}

QWidget* TDeToxInfoWnd::buildPeriodPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    const auto edit = [page, this](const char* field) {
        TDBEdit* created = NewFieldEdit(page, MeasureSource, field, WS.ReadOnly);
        // The impact page already has controls for several of these fields, so the suffix 2 keeps
        // the object names apart within the window.
        created->setObjectName(created->objectName() + QLatin1Char('2'));
        return created;
    };
    TDBMemo* measure = NewMeasureMemo(page, "MEROPR");
    measure->setObjectName(QStringLiteral("MEROPRMemo2"));
    form->addRow(QStringLiteral("Наименование\r\nмероприятия:"), measure);
    form->addRow(QStringLiteral("Начало выполнения:"), edit("DBEGIN"));
    form->addRow(QStringLiteral("Срок\r\nвнедрения:"), edit("SRVNEDR"));
    form->addRow(QStringLiteral("Полный объем затрат по сметной стоимости, тыс. руб.:"), edit("COSTP"));
    form->addRow(QStringLiteral("Фактически израсходовано, тыс. руб.:"), edit("COSTF"));
    EffectBox = new QComboBox(page);
    EffectBox->setObjectName(QStringLiteral("EffectBox"));
    for (const char* effect : Effects)
        EffectBox->addItem(QString::fromUtf8(effect));
    EffectBox->setEnabled(!WS.ReadOnly);
    // The activated signal comes only from a choice by the user. The setCurrentIndex call made
    // after scrolling does not raise it, so moving between rows never writes to the data.
    connect(EffectBox, &QComboBox::activated, this, ShowingErrors(this, [this] {
        // Without a current waste there is nothing to attach a measure to.
        if (!Wastes->Active() || Wastes->IsEmpty() || EffectBox->currentIndex() < 0)
            return;
        EditUnlessEditing(WASTE_SV);
        // The number restores the selection in this box; the text is what the impact page shows in
        // its NKEFFECT field.
        WASTE_SV->FieldByName(QStringLiteral("EFFECT"))->SetAsInteger(EffectBox->currentIndex() + 1);
        WASTE_SV->FieldByName(QStringLiteral("NKEFFECT"))->SetAsString(EffectBox->currentText());
        WASTE_SV->Post();
    }));
    form->addRow(QStringLiteral("Ожидаемая\r\nэффективность:"), EffectBox);
    form->addRow(new QLabel(QStringLiteral("Уменьшение количества отхода после проведения мероприятия:"), page));
    form->addRow(QStringLiteral("ожидаемое\r\n(расчетное) т/год:"), edit("DOWNB"));
    form->addRow(QStringLiteral("фактическое\r\nт/год:"), edit("DOWNA"));
    form->addRow(new QLabel(QStringLiteral("Класс опасности отхода:"), page));
    form->addRow(QStringLiteral("до проведения\r\nмероприятия:"), edit("KL_OPB"));
    form->addRow(QStringLiteral("после проведения мероприятия:"), edit("KL_OPA"));
    return page;
}

// Everything is chosen by the current tab, so a caller that switches tabs must do so before
// calling this.
void TDeToxInfoWnd::UpdateData()
{
    const int page = PageControl->currentIndex();
    const TMeasurePageTexts texts = MeasurePageTexts(page);
    SetLegend(texts.Unmarked, texts.Marked);
    showHeading();
    OpenLists(MeasureWasteList(Scope, page), MeasureRows(Scope, page));
}

void TDeToxInfoWnd::showHeading()
{
    QString heading = MeasurePageTexts(PageControl->currentIndex()).Heading;
    if (PeriodMode())
        heading += QStringLiteral(", данные за ") + DescribePeriodInWords(DateFromQt(Scope.PeriodStart), DateFromQt(Scope.PeriodEnd));
    SetHeading(heading);
}

void TDeToxInfoWnd::StampNewRow(TDataSet* row)
{
    // The mode comes from the current tab, so the new row belongs to the kind of measure being
    // shown.
    StampMeasureRow(row, DM->NewId(), CurrentText(Wastes, "ID_WASTE"), MeasureMode(PageControl->currentIndex()),
                    ProjectId, Scope.Year);
}

void TDeToxInfoWnd::BuildFillMenu()
{
    const int page = PageControl->currentIndex();
    // This deletes the actions the menu owns. TechReportAct and ProjectMenu belong to the window,
    // so they survive and can be added again.
    FillMenu->clear();
    if (PeriodMode()) {
        const QString question = page == AntiAccidentPage
                                     ? QStringLiteral("Заполнить сведения о противоаварийных мероприятиях при обращении "
                                                      "с опасными отходами из ПНООЛР\r\n")
                                     : QStringLiteral("Заполнить сведения о мероприятиях, направленных на снижение "
                                                      "влияния отходов на состояние окружающей среды из ПНООЛР\r\n");
        FillProjects = FillProjectMenu(FillMenu, question, 0, page == AntiAccidentPage ? 4 : 3);
        // The project items get a prefix here because they stand beside the technical report item
        // in one menu; outside period mode they have a submenu of their own.
        for (QAction* item : FillMenu->actions())
            if (item->text().startsWith(QStringLiteral("Разработан: ")))
                item->setText(QStringLiteral("ПНООЛР. ") + item->text());
        // With no project items value(0) is null, and insertAction then appends, so the technical
        // report item is present either way.
        FillMenu->insertAction(FillMenu->actions().value(0), TechReportAct);
        return;
    }
    FillMenu->addAction(TechReportAct);
    FillMenu->addMenu(ProjectMenu);
    FillProjects = FillProjectMenu(ProjectMenu, QStringLiteral("Заполнить \"Сведения о мероприятиях...\" из ПНООЛР\r\n"), 2600);
}

void TDeToxInfoWnd::FillFromTechnicalReport()
{
    if (Ask(QStringLiteral("Заполнить \"Сведения о мероприятиях...\" из соответствующего блока в \"Техническом отчете\"?")) !=
        QMessageBox::Yes)
        return;
    // AskPeriod writes its answer into Scope, but only the year is wanted here. The window's own
    // bounds are kept and put back, so the lists still show the same period afterwards.
    const QDate start = Scope.PeriodStart;
    const QDate end = Scope.PeriodEnd;
    if (!AskPeriod())
        return;
    const int year = Scope.PeriodEnd.year();
    Scope.PeriodStart = start;
    Scope.PeriodEnd = end;
    FillMeasuresFromTechnicalReport(WS.Kodp, WS.Region, year);
    UpdateData();
    ResizeAll();
}

void TDeToxInfoWnd::ChangePeriod()
{
    if (!AskPeriod())
        return;
    // The year of the period's end becomes the working year for the whole module: a period from
    // November 2023 to March 2024 gives 2024.
    WS.Year = Scope.PeriodEnd.year();
    Scope.Year = WS.Year;
    // Keeps the tab switch from running UpdateData and ResizeAll through currentChanged, as both
    // are called explicitly below.
    const QSignalBlocker blocker(PageControl);
    PageControl->setCurrentIndex(AntiAccidentPage);
    UpdateData();
    ResizeAll();
    // The host window gets the new bounds before its caption is asked for, so that the caption can
    // reflect them.
    if (DockWnd && HostMode()) {
        DockWnd->PeriodStart = Scope.PeriodStart;
        DockWnd->PeriodEnd = Scope.PeriodEnd;
        DockWnd->PanelName->setText(DockWnd->GetNameCaption());
    }
}

void TDeToxInfoWnd::Print()
{
    // Each kind of measure has two reports, one for a project and one for a period.
    const bool project = !ProjectId.isEmpty();
    if (PageControl->currentIndex() == AntiAccidentPage)
        PrintMeasures(project ? QStringLiteral("Лимиты_Авария703.dbr") : QStringLiteral("Лимиты_АварияПер.dbr"));
    else
        PrintMeasures(project ? QStringLiteral("Лимиты_Мероприятия703.dbr") : QStringLiteral("Лимиты_МероприятияПер703.dbr"));
}

void ShowDeToxInfoWnd(const QString& projectId, int type)
{
    ShowInventoryWindow(new TDeToxInfoWnd(nullptr, projectId, type), true);
}

}   // namespace waste
