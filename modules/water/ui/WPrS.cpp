/*
 * Maintains the water systems of an enterprise and also serves as a dialog for picking one. The
 * list dataset sys leads: moving in it runs sysAfterScroll, which turns to the page of the
 * system's kind, reopens sources for its ID and refreshes links, totals, equipment and the kind's
 * own body. One equipment panel is shared and moved to the page being shown. The work context and
 * the filters must be set before the list is opened, since OpenSystemList builds its query from
 * them. A picker leaves its answer in ChosenSystemId, which is empty when nothing was chosen.
 */
#include "modules/water/ui/WPrS.h"

#include "modules/water/core/SystemKinds.h"
#include "modules/water/core/SystemRegister.h"
#include "modules/water/core/SystemSources.h"
#include "modules/water/ui/CirculatingPage.h"
#include "modules/water/ui/EquipmentPanel.h"
#include "modules/water/ui/OutletPages.h"
#include "modules/water/ui/RepeatedUsePage.h"
#include "modules/water/ui/TreatmentPlantPage.h"
#include "modules/water/ui/WaterRecords.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/KLUnit.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Exception.h"
#include "platform/text/StringList.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace hydrouse {

namespace {

// Rows with TIP 5 never reach the list. OpenSystemList appends further conditions to this text, so
// it has to end inside the where clause, with the order by added last.
const QString SystemSelect = QStringLiteral("select * from WP_SYS where KODP = :KODP and TIP <> 5");
// Each source with its water object's name and the volume taken from it in the year (thousand m3).
const QString SourcesSelect = QStringLiteral(
    "select s.*, y.YEAR_, y.VOLUSE, "
    "(select first 1 o.NAIM from WATER_OBJ o where o.KODP = :KODP and o.KLASS = 0 and o.NUM = GNV(s.NIZ)) NAME3, "
    "(select sum(v.FACT) / 1000 from WATER_OBJ_VOLUME v where v.KODP = :KODP2 and v.MONTHID = 0 and v.N_STAT = 0 "
    "and v.YEAR_ = :YEAR2 and cast(v.ID as varchar(20)) = s.NIZ || '0') VOLGET "
    "from WP_SYS11 s left join WP_SYS11YEAR y on y.ID = s.ID and y.YEAR_ = :YEAR_ "
    "where s.ID1 = :ID1 order by s.ID");

// A button of a tool bar is shown and hidden through its action.
void ShowBarButton(QToolButton* button, bool shown)
{
    // A button does not know its action, so the bar is asked for the widget of each action until
    // they match. A button that is not on a tool bar is left as it is.
    if (auto* bar = qobject_cast<QToolBar*>(button->parentWidget()))
        for (QAction* action : bar->actions())
            if (bar->widgetForAction(action) == button)
                action->setVisible(shown);
}

// The long names of a kind list's valid codes.
QStringList LongNames(const QList<int>& kinds)
{
    QStringList names;
    for (int kind : kinds)
        names << SystemKindName(kind).Long;
    return names;
}

}   // namespace

// Builds the list on the left and the stacked pages on the right, then connects the dataset
// events. Neither sys nor sources is opened here, because the enterprise and year are set only
// after construction.
TFWPrS::TFWPrS(QObject* caller) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("FWPrS"));
    setWindowTitle(QStringLiteral("Выберите систему"));
    QVBoxLayout* layout = CreateDocPanel();

    auto* top = new QToolBar(DocPanel);
    top->setObjectName(QStringLiteral("ToolBar1"));
    FileButton = AddBarButton(top, "FileButton", QStringLiteral("Файл"));
    HelpButton = AddBarButton(top, "HelpButton", QStringLiteral("Помощь"));
    ExitButton = AddBarButton(top, "ExitButton", QStringLiteral("Выход"));
    FileButton->setEnabled(false);
    HelpButton->setEnabled(false);
    for (QAction* action : top->actions())   // a bar shows its buttons through their actions
        if (top->widgetForAction(action) == ExitButton)
            exitAction_ = action;
    // The exit button belongs to the hosted mode; SetHostedMode makes this action visible.
    exitAction_->setVisible(false);
    layout->addWidget(top);

    auto* splitter = new QSplitter(DocPanel);
    layout->addWidget(splitter, 1);

    auto* listPanel = new QWidget(splitter);
    auto* listLayout = new QVBoxLayout(listPanel);
    listLayout->setContentsMargins(0, 0, 0, 0);
    auto* listBar = new QToolBar(listPanel);
    listBar->setObjectName(QStringLiteral("ToolBar2"));
    ChooseButton = AddBarButton(listBar, "ChooseButton", QStringLiteral("Выбор"));
    InsertButton = AddBarButton(listBar, "InsertButton", QStringLiteral("Ввод"));
    DeleteButton = AddBarButton(listBar, "DeleteButton", QStringLiteral("Удалить"));
    BackButton = AddBarButton(listBar, "BackButton", QStringLiteral("Назад"));
    InsertKindMenu = new QMenu(InsertButton);
    listLayout->addWidget(listBar);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(new QLabel(QStringLiteral("Тип системы:"), listPanel));
    CB1 = new QComboBox(listPanel);
    CB1->setObjectName(QStringLiteral("CB1"));
    kindRow->addWidget(CB1, 1);
    listLayout->addLayout(kindRow);

    sys = CreateDataSet();
    sys->Name = QStringLiteral("sys");
    sys->SetTablename(QStringLiteral("WP_SYS"));
    sys->AutoGen = true;
    // A starting text only: OpenSystemList replaces it with the filtered query.
    sys->SelectSQL().SetText(SystemSelect + QStringLiteral(" order by TIP, NUM"));
    Dsys = new TDataSource(sys);
    SysGrid = new TKVGrid(listPanel);
    SysGrid->setObjectName(QStringLiteral("SysGrid"));
    SysGrid->ReadOnly = true;
    SysGrid->SetDataSource(Dsys);
    AddGridColumn(SysGrid, QStringLiteral("NAME"), QStringLiteral("№ системы"));
    listLayout->addWidget(SysGrid, 1);

    sources = CreateDataSet();
    sources->Name = QStringLiteral("sources");
    sources->SelectSQL().SetText(SourcesSelect);
    sources->SetTablename(QStringLiteral("WP_SYS11"));
    sources->AutoGen = true;
    // the used volume goes to the year's row; the source's own columns through the source row
    sources->BeforePost = [this](TDataSet* dataSet) {
        // VOLUSE comes from the joined WP_SYS11YEAR and is not a column of WP_SYS11, so posting
        // the source row alone would not keep it. It is stored under the source's ID and the
        // form's year.
        if (TField* used = dataSet->FindField(QStringLiteral("VOLUSE")); used && !used->AsString().isEmpty())
            StoreUsedVolume(FieldText(dataSet, "ID"), Year(), used->AsString());
    };
    // The totals are computed after the commit, so they already include the volume just entered.
    sources->AfterPost = [this](TDataSet*) {
        mdm::DM->MainTR.CommitRetaining();
        showSourceTotals();
    };
    sourcesSource_ = new TDataSource(sources);
    // The equipment of a supply system belongs to its current source, so moving between sources
    // has to reopen the panel.
    sources->AfterScroll = [this](TDataSet*) { openEquipment(); };

    PageControl1 = new QStackedWidget(splitter);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The position of a caption is the page index, which equals the system's TIP up to the outlet.
    // The utilization page stands one below its kind code. The last caption is empty and gives a
    // bare page.
    const QStringList captions{QStringLiteral("Источник водоснабжения"), QStringLiteral("Водооборотная система"),
                               QStringLiteral("Повторная система"),      QStringLiteral("Локальная очистная установка"),
                               QStringLiteral("Выпуск"),                 QStringLiteral("Утилизация"),
                               QString()};
    // The pages bind their editors to Dsys and sourcesSource_, so both must exist before this
    // loop. The pages must also be built in index order, as buildPage appends to lists that are
    // read by position.
    for (int i = 0; i < captions.size(); ++i)
        PageControl1->addWidget(buildPage(i, captions.at(i)));
    splitter->setStretchFactor(1, 3);
    // The single equipment panel starts on the first page; PageControl1Change moves it from host
    // to host.
    EquipPanel = new TEquipmentPanel(this, PageControl1->widget(0));

    // The last check before a system is stored. An empty number is filled in for every kind but
    // the outlet, whose number InsertSystem takes from the water-object classifier. The check
    // comes after that, so it sees the number that will really be written.
    sys->BeforePost = [this](TDataSet* dataSet) {
        const int kind = dataSet->FieldByName(QStringLiteral("TIP"))->AsInteger();
        TField* number = dataSet->FieldByName(QStringLiteral("NUM"));
        if (number->AsString().isEmpty() && kind != OutletSystem)
            number->SetAsString(NextSystemNumber(KODP(), kind));
        const QString message =
            SystemCheckMessage(FieldText(dataSet, "ID"), KODP(), kind, number->AsString());
        if (!message.isEmpty()) {
            QMessageBox box(QMessageBox::NoIcon, QString(), message, QMessageBox::Ok, this);
            box.exec();
            // The abort stops the post after the user has read the message. InsertSystem catches
            // it and drops the new row.
            throw EAbort();
        }
    };
    sys->AfterPost = [](TDataSet*) { mdm::DM->MainTR.CommitRetaining(); };
    // OpenSystemList detaches this handler while it reopens the list and then attaches it again.
    sys->AfterScroll = [this](TDataSet*) { sysAfterScroll(); };

    connect(CB1, &QComboBox::activated, this, ShowingErrors(this, [this] { CB1Change(); }));
    connect(ChooseButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { ChooseClick(); }));
    connect(BackButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { BackClick(); }));
    connect(DeleteButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { DeleteClick(); }));
    connect(ExitButton, &QToolButton::clicked, this, [this] { close(); });
    connect(InsertButton, &QToolButton::clicked, this, ShowingErrors(this, [this] {
        // With a filter the kind of the new system is already known; without one the menu filled
        // by FillInsertKindMenu asks for it.
        if (!KindFilter.isEmpty())
            InsertSystem(KindFilter.toInt());
        else
            InsertKindMenu->popup(InsertButton->mapToGlobal(QPoint(0, InsertButton->height())));
    }));
    // A double click follows the state of the Choose button, so it does nothing outside picker
    // mode or when the row may not be chosen.
    SysGrid->OnDblClick = [this](QObject*) {
        if (ChooseButton->isEnabled())
            ShowingErrors(this, [this] { ChooseClick(); })();
    };

    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().topLeft());
    setWindowState(Qt::WindowMaximized);
}

TFWPrS::~TFWPrS()
{
    delete DocPanel.data();   // the grid and edits go before their data sources
    delete Dsys;
    delete sourcesSource_;
}

// Builds the page of one kind: number, fields of the kind, links, body and a place for the
// equipment panel. Each page with a caption adds exactly three entries to linkLabels_ and one to
// equipHosts_, and showLinkNames and PageControl1Change rely on these counts.
QWidget* TFWPrS::buildPage(int index, const QString& caption)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet%1").arg(index + 1));
    auto* grid = new QGridLayout(page);
    // The bare page adds no labels and no host. It does not disturb the positions in the two lists
    // because it is built last.
    if (caption.isEmpty())
        return page;
    auto* title = new QLabel(caption, page);
    title->setStyleSheet(QStringLiteral("font-weight: bold"));
    grid->addWidget(title, 0, 0, 1, 3);
    grid->addWidget(new QLabel(index == 3 ? QStringLiteral("ЛОУ №") : QStringLiteral("№ системы"), page), 1, 0);
    grid->addWidget(BoundEdit(page, Dsys, QStringLiteral("NUM"), index == OutletSystem), 1, 1);
    // The order is that of PID, LID and OID in showLinkNames; swapping two entries would put names
    // beside the wrong captions.
    const struct
    {
        QString Caption;
        std::function<void()> Choose;
    } links[] = {{QStringLiteral("Система водоснабжения"), [this] { ChooseSupplyLink(); }},
                 {QStringLiteral("ЛОУ"), [this] { ChooseTreatmentLink(); }},
                 {index == TreatmentPlant ? QStringLiteral("Принадлежность") : QStringLiteral("Система водоотведения"),
                  [this] { ChooseDischargeLink(); }}};
    int row = 2;
    if (index == CirculatingSystem) {
        CirculatingKind = new QComboBox(page);
        CirculatingKind->setObjectName(QStringLiteral("CirculatingKind"));
        // The position in this list, 0 to 3, is the value stored in TIP1, so reordering the texts
        // would change the meaning of stored rows.
        CirculatingKind->addItems({QStringLiteral("Закрытая охлаждающая система"),
                                   QStringLiteral("Открытая охлаждающая система"),
                                   QStringLiteral("Технологическая система"), QStringLiteral("Смешанная система")});
        // the kind chosen is stored at once
        connect(CirculatingKind, &QComboBox::activated, this, ShowingErrors(this, [this] {
                    if (!sys->Active() || sys->IsEmpty())
                        return;
                    StartEdit(*sys);
                    sys->FieldByName(QStringLiteral("TIP1"))->SetAsInteger(CirculatingKind->currentIndex());
                    sys->Post();
                }));
        grid->addWidget(new QLabel(QStringLiteral("Тип"), page), row, 0);
        grid->addWidget(CirculatingKind, row, 1);
        ++row;
    }
    if (index == SupplySystem) {
        auto* quality = new QToolButton(page);
        quality->setObjectName(QStringLiteral("QualityButton"));
        quality->setText(QStringLiteral("..."));
        connect(quality, &QToolButton::clicked, this, [this] { ChooseWaterQuality(); });
        grid->addWidget(new QLabel(QStringLiteral("Категория качества воды"), page), row, 0);
        grid->addWidget(BoundEdit(page, Dsys, QStringLiteral("KKW_NAME")), row, 1);
        grid->addWidget(quality, row, 2);
        ++row;
    }
    for (int which = 0; which < 3; ++which) {   // supply, treatment plant, discharge
        const auto& link = links[which];
        auto* name = new QLabel(page);
        name->setObjectName(QStringLiteral("LinkName%1_%2").arg(index).arg(which + 1));
        name->setFrameShape(QFrame::StyledPanel);
        // Added before the test below, so a page has three entries even when it shows fewer links,
        // and showLinkNames can tell the link by the remainder of the position.
        linkLabels_ << name;
        // Circulating and repeated systems show all three links, supply systems and treatment
        // plants only the third, the outlet and utilization pages none.
        const bool shown = index == CirculatingSystem || index == RepeatedSystem ||
                           ((index == SupplySystem || index == TreatmentPlant) && which == 2);
        if (!shown)
            continue;
        grid->addWidget(new QLabel(link.Caption, page), row, 0);
        grid->addWidget(name, row, 1);
        auto* choose = new QToolButton(page);
        choose->setObjectName(QStringLiteral("LinkButton%1_%2").arg(index).arg(which + 1));
        choose->setText(QStringLiteral("..."));
        connect(choose, &QToolButton::clicked, this, link.Choose);
        grid->addWidget(choose, row, 2);
        // On a treatment plant the third link is its owner. Both its buttons are remembered so
        // that EnableOwnerChoice can switch them together.
        if (which == 2 && index == TreatmentPlant) {
            ownerButtons_ << choose;
            auto* clear = new QToolButton(page);
            clear->setObjectName(QStringLiteral("ClearOwnerButton"));
            clear->setText(QStringLiteral("X"));
            clear->setToolTip(QStringLiteral("Убрать принадлежность"));
            connect(clear, &QToolButton::clicked, this, [this] { ClearOwner(); });
            grid->addWidget(clear, row, 3);
            ownerButtons_ << clear;
        }
        // Reached only for circulating and repeated systems, since the other pages skipped the
        // second link above.
        if (which == 1) {
            auto* clear = new QToolButton(page);
            clear->setObjectName(QStringLiteral("ClearLouButton%1").arg(index));
            clear->setText(QStringLiteral("X"));
            clear->setToolTip(QStringLiteral("Убрать связь с ЛОУ"));
            connect(clear, &QToolButton::clicked, this, [this] { ClearTreatmentLink(); });
            grid->addWidget(clear, row, 3);
        }
        ++row;
    }
    // The supply page gives its stretching space to the sources grid; the other pages let a lower
    // row take it.
    if (index == SupplySystem)
        buildSourcesPanel(page, grid, row);
    else
        grid->setRowStretch(row + 1, 1);
    grid->setColumnStretch(1, 1);
    // The plant's body brings its own host for the equipment panel. That host is registered here
    // and the general one at the end is not made, which keeps one host per page.
    if (index == TreatmentPlant) {
        PlantBody = new TTreatmentPlantPage(this, Dsys, page);
        grid->addWidget(PlantBody, row + 1, 0, 1, 4);
        grid->setRowStretch(row + 1, 3);
        equipHosts_ << PlantBody->EquipHost;
        return page;
    }
    if (index == RepeatedSystem) {
        // The body gets a function for the year instead of a value, because the work context is
        // not yet set while the pages are being built.
        RepeatedBody = new TRepeatedUsePage([this] { return Year(); }, page);
        grid->addWidget(RepeatedBody, row, 0, 1, 4);
        grid->setRowStretch(row, 3);
        ++row;
    }
    if (index == OutletSystem) {
        OutletBody = new TOutletSection(this, page);
        grid->addWidget(OutletBody, row, 0, 1, 4);
        ++row;
    }
    if (index == UtilizationSystem - 1) {   // the utilization page
        UtilizationBody = new TUtilizationSection(this, Dsys, page);
        grid->addWidget(UtilizationBody, row, 0, 1, 4);
        ++row;
    }
    if (index == CirculatingSystem) {
        CirculatingBody = new TCirculatingPage(sys, [this] { return Year(); }, page);
        // The composition goes into the host before the equipment panel does, so it stays above
        // the panel that PageControl1Change later appends to the same layout.
        buildCirculatingComposition(CirculatingBody->EquipHost);
        grid->addWidget(CirculatingBody, row + 1, 0, 1, 4);
        grid->setRowStretch(row + 1, 3);
        equipHosts_ << CirculatingBody->EquipHost;
        return page;
    }
    // the equipment panel comes here while the page is shown
    auto* equipHost = new QWidget(page);
    equipHost->setObjectName(QStringLiteral("EquipHost%1").arg(index));
    auto* hostLayout = new QVBoxLayout(equipHost);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    // The position in this list must equal the page index, since PageControl1Change looks the host
    // up by it.
    equipHosts_ << equipHost;
    grid->addWidget(equipHost, row + 3, 0, 1, 4);
    grid->setRowStretch(row + 3, 1);
    return page;
}

// Builds the part only a supply page has: the sources grid with its tool bar, the totals and the
// details of the water object. The grid reads sourcesSource_, which sysAfterScroll fills for the
// current system.
void TFWPrS::buildSourcesPanel(QWidget* page, QGridLayout* grid, int row)
{
    auto* bar = new QToolBar(page);
    bar->setObjectName(QStringLiteral("SourcesBar"));
    SourceInsertButton = AddBarButton(bar, "SourceInsertButton", QStringLiteral("Ввод"));
    SourceDeleteButton = AddBarButton(bar, "SourceDeleteButton", QStringLiteral("Удалить"));
    QToolButton* intake = AddBarButton(bar, "IntakeInfoButton", QStringLiteral("Сведения о водозаборе"));
    grid->addWidget(bar, row, 0, 1, 3);
    SourcesGrid = new TKVGrid(page);
    SourcesGrid->setObjectName(QStringLiteral("SourcesGrid"));
    SourcesGrid->SetDataSource(sourcesSource_);
    AddGridColumn(SourcesGrid, QStringLiteral("NAMEIZ"), QStringLiteral("№ ист."), QString(), true)->SetWidth(80);
    AddGridColumn(SourcesGrid, QStringLiteral("NAME3"), QStringLiteral("Наименование источника"), QString(), true)
        ->SetWidth(200);
    AddGridColumn(SourcesGrid, QStringLiteral("VOLGET"), QStringLiteral("Объем воды, тыс м3/год: забранной"), QString(),
                  true)
        ->SetWidth(120);
    AddGridColumn(SourcesGrid, QStringLiteral("VOLUSE"), QStringLiteral("использованной в системе"))
        ->SetWidth(200);
    // The number and the name of the source get an ellipsis button, and both open the same intake
    // information as the tool bar button.
    for (int column : {0, 1})
        SourcesGrid->Columns()[column]->ButtonStyle = cbsEllipsis;
    SourcesGrid->OnEditButtonClick = [this](QObject*) { ShowingErrors(this, [this] { ShowIntakeInformation(); })(); };
    connect(intake, &QToolButton::clicked, this, ShowingErrors(this, [this] { ShowIntakeInformation(); }));
    grid->addWidget(SourcesGrid, row + 1, 0, 1, 4);
    grid->setRowStretch(row + 1, 1);
    SourceTotals = new QLabel(page);
    SourceTotals->setObjectName(QStringLiteral("SourceTotals"));
    SourceTotals->setAutoFillBackground(true);
    grid->addWidget(SourceTotals, row + 2, 0, 1, 4);
    auto* waterObject = new QGroupBox(page);
    waterObject->setObjectName(QStringLiteral("WaterObjectPanel"));
    auto* fields = new QFormLayout(waterObject);
    const auto readOnly = [waterObject](const char* name) {
        auto* label = new QLabel(waterObject);
        label->setObjectName(QString::fromLatin1(name));
        label->setFrameShape(QFrame::StyledPanel);
        return label;
    };
    WaterObjectKind = readOnly("WaterObjectKind");
    WaterObjectCode = readOnly("WaterObjectCode");
    WaterObjectQuality = readOnly("WaterObjectQuality");
    fields->addRow(QStringLiteral("Тип водного объекта"), WaterObjectKind);
    fields->addRow(QStringLiteral("Шифр водный объект "), WaterObjectCode);
    fields->addRow(QStringLiteral("Категория качества воды:"), WaterObjectQuality);
    grid->addWidget(waterObject, row + 3, 0, 1, 4);
    connect(SourceInsertButton, &QToolButton::clicked, this, [this] { InsertSource(); });
    connect(SourceDeleteButton, &QToolButton::clicked, this, [this] {
        ConfirmAndDelete(*sources, QStringLiteral("Вы уверены в удалении данной записи?\n"
                                                  "При удалении записи будет удалена вся сопутствующая информация."));
        // Reopens the sources and refreshes totals, water object and equipment. It also runs when
        // the user declined the question, which merely reloads the same rows.
        sysAfterScroll();
    });
}

// Lets the user pick a water object and adds it as a source of the current system. The row is made
// by AddSystemSource and not through the dataset, so sources must be reopened before the new row
// can be found in it.
void TFWPrS::InsertSource()
{
    if (!sys->Active() || sys->IsEmpty())
        return;
    const QString answer = klunit::SelectClassifierCode(
        QStringLiteral("water_obj_ist"), QString(), QString(),
        QStringLiteral("KODP=%1\r\nREG=%2\r\nREESTRMODE=3231").arg(KODP(), Reg()), nullptr, true, true);
    // Both an empty answer and 0 count as nothing chosen.
    if (answer.isEmpty() || answer == QLatin1String("0"))
        return;
    const TAddedSource added = AddSystemSource(FieldText(sys, "ID"), KODP(), answer);
    // A message means the source was not accepted as asked: it is shown and the grid is left
    // alone.
    if (!added.Message.isEmpty()) {
        QMessageBox box(QMessageBox::NoIcon, QString(), added.Message, QMessageBox::Ok, this);
        box.exec();
        return;
    }
    // Reloading comes first, because Locate searches only the rows the dataset currently holds.
    sysAfterScroll();
    if (!added.Id.isEmpty())
        sources->Locate(QStringLiteral("ID"), added.Id, {});
}

// Opens the classifier at the current source's entry. A source tied to a well is shown in another
// register mode and with a longer code than one without.
void TFWPrS::ShowIntakeInformation()
{
    if (!sources->Active() || sources->IsEmpty())
        return;
    // a source is its water object's number and the intake class digit
    QString code = FieldText(sources, "NIZ") + QLatin1Char('0');
    const QString well = FieldText(sources, "IDSKV");
    // IDSKV counts as no well both when it is empty and when it is -1. With NIZ 12 the code is
    // then 120; with IDSKV 7 and NUMIZM 3 it becomes 120;7;3.
    const bool byWell = !well.isEmpty() && well != QLatin1String("-1");
    if (byWell)
        code += QLatin1Char(';') + well + QLatin1Char(';') + FieldText(sources, "NUMIZM");
    klunit::ShowClassifierAndClose(QStringLiteral("water_obj_ist"), QString(), code,
                                   QStringLiteral("KODP=%1\r\nREG=%2\r\nREESTRMODE=%3")
                                       .arg(KODP(), Reg(), byWell ? QStringLiteral("3331") : QStringLiteral("3231")));
}

// The composition is kept in the same dataset as the sources of a supply system. For a circulating
// system its rows are equipment, shown by NAMEIZM and MARIZM, and ID1 ties them to the system in
// both cases.
void TFWPrS::buildCirculatingComposition(QWidget* host)
{
    // The host must already have a vertical box layout; the cast does not check it.
    auto* layout = static_cast<QVBoxLayout*>(host->layout());
    layout->addWidget(new QLabel(QStringLiteral("Состав водооборотной системы"), host));
    auto* bar = new QToolBar(host);
    bar->setObjectName(QStringLiteral("CompositionBar"));
    connect(AddBarButton(bar, "CompositionInsertButton", QStringLiteral("Ввод")), &QToolButton::clicked, this,
            ShowingErrors(this, [this] { InsertCompositionRow(); }));
    connect(AddBarButton(bar, "CompositionDeleteButton", QStringLiteral("Удалить")), &QToolButton::clicked, this,
            ShowingErrors(this, [this] { DeleteCompositionRow(); }));
    layout->addWidget(bar);
    CompositionGrid = new TKVGrid(host);
    CompositionGrid->setObjectName(QStringLiteral("CompositionGrid"));
    CompositionGrid->SetDataSource(sourcesSource_);
    AddGridColumn(CompositionGrid, QStringLiteral("NAMEIZM"), QStringLiteral("Наименование оборудования"))->SetWidth(250);
    AddGridColumn(CompositionGrid, QStringLiteral("MARIZM"), QStringLiteral("Характеристика оборудования"))->SetWidth(250);
    RefitOnResize(CompositionGrid, [this] { ShareGridColumns(CompositionGrid, {0, 1}); });
    layout->addWidget(CompositionGrid, 1);
}

// Adds an empty equipment row for the user to fill in. It is posted at once and read again, so it
// then stands in the grid as a stored row.
void TFWPrS::InsertCompositionRow()
{
    if (!sys->Active() || sys->IsEmpty() || !sources->Active())
        return;
    const QString id = mdm::DM->NewId();
    sources->Append();
    sources->FieldByName(QStringLiteral("ID"))->SetAsString(id);
    // The sources query selects by ID1, so without this value the new row would be gone after the
    // requery.
    sources->FieldByName(QStringLiteral("ID1"))->SetAsString(FieldText(sys, "ID"));
    sources->Post();
    sources->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TFWPrS::DeleteCompositionRow()
{
    if (sources->Active() && !sources->IsEmpty())
        ConfirmAndDelete(*sources);
}

// Shows the water taken and used by the system in the year. The figures are asked for by system ID
// and not added up from the grid, and without a system they are all zero.
void TFWPrS::showSourceTotals()
{
    if (!SourceTotals)
        return;
    const QString id = sys->Active() && !sys->IsEmpty() ? FieldText(sys, "ID") : QString();
    const double used = id.isEmpty() ? 0 : UsedVolumeTotal(id, Year());
    const double taken = id.isEmpty() ? 0 : TakenVolumeTotal(id, KODP(), Year());
    const double capacity =
        id.isEmpty() ? 0
                     : mdm::DM->GetFSQL(QStringLiteral("select PFG from GETMOSH_WP_SYS(:ID, :YEAR_, 0)"), {id, Year()});
    SourceTotals->setText(QStringLiteral("Итого по системе: забранной %1, использованной %2 тыс. м3/год")
                              .arg(QString::number(taken, 'f', 3), QString::number(used, 'f', 3)));
    // The used volume is compared with PFG of GETMOSH_WP_SYS. Only a larger value raises the flag:
    // 120.5 against 120 does, 120 against 120 does not, and neither does 0 against 0 when there is
    // no system.
    UsedTotalExceeds = used > capacity;
    QPalette palette = SourceTotals->palette();
    // The normal colour is read from the Light role, which is not altered here. Reading it from
    // Window would keep the label red once it had turned red.
    palette.setColor(QPalette::Window, UsedTotalExceeds ? QColor(Qt::red) : palette.color(QPalette::Light));
    SourceTotals->setPalette(palette);
}

void TFWPrS::showSourceWaterObject()
{
    if (!WaterObjectKind)
        return;
    const bool source = sources->Active() && !sources->IsEmpty();
    // Without a current source an empty object is used, which clears the three labels instead of
    // leaving the former source's data.
    const TSourceWaterObject object = source ? SourceWaterObject(KODP(), FieldText(sources, "NIZ")) : TSourceWaterObject{};
    WaterObjectKind->setText(object.Kind);
    WaterObjectCode->setText(object.Code);
    WaterObjectQuality->setText(object.Quality);
}

// Reopens the list with the filters in force. They add up: KindFilter 1 together with a KindList
// of 0, 1 and 2 leaves only the systems of kind 1.
void TFWPrS::OpenSystemList()
{
    // Detached so that closing and opening do not start a refresh from a dataset in between
    // states. The refresh runs once at the end, also for an empty list.
    sys->AfterScroll = nullptr;
    sys->Close();
    QString select = SystemSelect;
    QVariantList params{KODP()};
    if (!KindFilter.isEmpty())
        select += QStringLiteral(" and TIP = %1").arg(KindFilter.toInt());   // an integer
    if (const QList<int> kinds = KindListCodes(KindList); !kinds.isEmpty())
        select += QStringLiteral(" and TIP in (%1)").arg(KindListText(kinds));   // integers only
    // The parameter exists only if this clause was added, which is why the same test guards its
    // value below.
    if (!ExcludedSystemId.isEmpty())
        select += QStringLiteral(" and ID <> :EXCLUDED");
    sys->SelectSQL().SetText(select + QStringLiteral(" order by TIP, NUM"));
    sys->Params().ParamByName(QStringLiteral("KODP")).SetAsString(KODP());
    if (!ExcludedSystemId.isEmpty())
        sys->Params().ParamByName(QStringLiteral("EXCLUDED")).SetAsString(ExcludedSystemId);
    sys->Open();
    sys->AfterScroll = [this](TDataSet*) { sysAfterScroll(); };
    sysAfterScroll();
}

void TFWPrS::OpenSystemDetails()
{
    OpenSystemList();
}

// Applies the kind selector. The losses kind is a choice in itself: its system is found or made
// and the form closes with it as the answer. This can happen before a picker is ever shown, so
// callers look at ChosenSystemId before they run the dialog.
void TFWPrS::CB1Change()
{
    const int kind = KindOfSelectorText(CB1->currentText());
    if (kind == LossesSystem) {
        ChosenSystemId = EnsureLossesSystem(KODP(), Reg());
        close();
        return;
    }
    // A negative kind stands for no single kind; the filter is cleared and KindList alone limits
    // the kinds.
    KindFilter = kind < 0 ? QString() : QString::number(kind);
    // Turned here as well, because sysAfterScroll leaves the page alone when the list is empty.
    if (kind >= 0)
        PageControl1->setCurrentIndex(kind);
    OpenSystemList();
    PageControl1Change();
}

// The central refresh after any change of the current system. Methods that reopen or change the
// list call it or reach it through OpenSystemList, so the page, the sources and the equipment stay
// in step with the row.
void TFWPrS::sysAfterScroll()
{
    // The columns of a row being inserted are not filled in yet. The refresh waits for the requery
    // that InsertSystem makes after its post.
    if (sys->State() == dsInsert)
        return;
    if (sys->Active() && !sys->IsEmpty()) {
        const int kind = sys->FieldByName(QStringLiteral("TIP"))->AsInteger();
        // The upper limit turns the utilization code into its page, one below the code, and keeps
        // any other value inside the stack.
        PageControl1->setCurrentIndex(qBound(0, kind, int(UtilizationSystem) - 1));
        // The sources query names the enterprise and the year twice each, under different
        // parameters, so all five have to be set before it is opened.
        sources->Close();
        sources->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(Year());
        sources->Params().ParamByName(QStringLiteral("ID1")).SetAsString(FieldText(sys, "ID"));
        sources->Params().ParamByName(QStringLiteral("KODP")).SetAsString(KODP());
        sources->Params().ParamByName(QStringLiteral("KODP2")).SetAsString(KODP());
        sources->Params().ParamByName(QStringLiteral("YEAR2")).SetAsInteger(Year());
        sources->Open();
    }
    // From here on the steps run without a system too, so that link names, totals and equipment of
    // the former one do not stay on screen.
    showLinkNames();
    showSourceTotals();
    showSourceWaterObject();
    openEquipment();
    showKindBody();
    // Comes last, because it reads the page index set above to place the equipment panel and to
    // enable the buttons.
    PageControl1Change();
}

// Hands the current system to the body of its page. A supply system has no such body, as its
// sources are loaded by sysAfterScroll, and falls to the default.
void TFWPrS::showKindBody()
{
    if (!sys->Active() || sys->IsEmpty())
        return;
    switch (sys->FieldByName(QStringLiteral("TIP"))->AsInteger()) {
    case CirculatingSystem:
        // A TIP1 outside the four entries is brought to the nearest one, so 7 shows the last.
        // Setting the index does not write to the row: the store is connected to activated, which
        // fires only for the user's choice.
        CirculatingKind->setCurrentIndex(qBound(0, sys->FieldByName(QStringLiteral("TIP1"))->AsInteger(), 3));
        CirculatingBody->ShowSystem();
        break;
    case RepeatedSystem: RepeatedBody->ShowSystem(FieldText(sys, "ID"), KODP()); break;
    case TreatmentPlant: PlantBody->ShowSystem(); break;
    case OutletSystem: OutletBody->ShowSystem(); break;
    case UtilizationSystem: UtilizationBody->ShowSystem(); break;
    default: break;
    }
}

void TFWPrS::EnableOwnerChoice(bool enabled)
{
    // The list holds the choose and the clear button of the treatment plant page, so both are
    // locked or released at once.
    for (QToolButton* button : ownerButtons_)
        button->setEnabled(enabled);
}

void TFWPrS::ClearOwner()
{
    if (!sys->Active() || sys->IsEmpty())
        return;
    StartEdit(*sys);
    sys->FieldByName(QStringLiteral("OID"))->Clear();
    sys->Post();
    // A post only commits and does not run sysAfterScroll, so the link names and the kind's body,
    // which is given the changed owner, are shown again here.
    showLinkNames();
    showKindBody();
}

void TFWPrS::ChooseWaterQuality()
{
    if (!sys->Active() || sys->IsEmpty())
        return;
    TStringList fields;
    // The entry goes in empty and is read back after the call, which gives the name belonging to
    // the chosen code.
    fields.Add(QStringLiteral("NAME="));
    const QString code = klunit::SelectClassifierCode(QStringLiteral("klkw_2TP10"), QStringLiteral("(BIN_AND(MODE,1)<>0)"),
                                                      FieldText(sys, "KKW"), QString(), &fields, true, true);
    if (code.isEmpty() || code == QLatin1String("0"))
        return;
    StartEdit(*sys);
    sys->FieldByName(QStringLiteral("KKW"))->SetAsString(code);
    // The name is stored beside the code because the page's editor is bound to KKW_NAME and not to
    // KKW.
    sys->FieldByName(QStringLiteral("KKW_NAME"))->SetAsString(fields.Values(QStringLiteral("NAME")));
    sys->Post();
}

// Decides whose equipment the panel shows. For a supply system the owner is the current source,
// for other kinds the system itself. A supply system without sources has no owner yet, so the
// panel is opened with an empty ID and false.
void TFWPrS::openEquipment()
{
    const bool current = sys->Active() && !sys->IsEmpty() && sys->State() != dsInsert;
    const bool supply = current && sys->FieldByName(QStringLiteral("TIP"))->AsInteger() == SupplySystem;
    const bool hasSources = sources->Active() && !sources->IsEmpty();
    QString owner;
    if (current)
        owner = supply ? (hasSources ? FieldText(sources, "ID") : QString()) : FieldText(sys, "ID");
    EquipPanel->Open(owner, current && (!supply || hasSources));
}

// Brings the shared equipment panel to the current page and updates the buttons. It has to be
// called after the page is changed in code, as the stack's own change signal is not connected to
// it here.
void TFWPrS::PageControl1Change()
{
    const int page = PageControl1->currentIndex();
    // The bare last page has no host, so the panel stays where it was. It is not moved either if
    // it already stands on the right page.
    if (page >= 0 && page < equipHosts_.size() && EquipPanel->parentWidget() != equipHosts_.at(page)) {
        EquipPanel->setParent(equipHosts_.at(page));
        equipHosts_.at(page)->layout()->addWidget(EquipPanel);
        // Qt hides a widget when its parent changes, so it has to be shown again.
        EquipPanel->show();
    }
    FitColumnToGrid(SysGrid, 0, 80);
    UpdateActions();
}

void TFWPrS::showLinkNames()
{
    const bool current = sys->Active() && !sys->IsEmpty();
    // The three columns hold IDs of other WP_SYS rows. An empty ID gives an empty text without a
    // query.
    const auto nameOf = [&](const char* field) {
        const QString id = current ? FieldText(sys, field) : QString();
        return id.isEmpty() ? QString()
                            : mdm::DM->GetSQL(QStringLiteral("select NAME from WP_SYS where ID = :ID"), {id});
    };
    const QString names[3] = {nameOf("PID"), nameOf("LID"), nameOf("OID")};
    // The labels lie in threes, page after page, so the remainder tells the link: label 7 is the
    // second one of the third page, 7 % 3 = 1, and shows the name for LID. The labels of hidden
    // pages are set too.
    for (int i = 0; i < linkLabels_.size(); ++i)
        linkLabels_.at(i)->setText(names[i % 3]);
}

void TFWPrS::UpdateActions()
{
    const bool hasSystems = sys->Active() && !sys->IsEmpty();
    const int page = PageControl1->currentIndex();
    PageControl1->setEnabled(hasSystems);
    DeleteButton->setEnabled(hasSystems);
    SourceInsertButton->setEnabled(hasSystems);
    SourceDeleteButton->setEnabled(sources->Active() && !sources->IsEmpty());
    // Choosing needs picker mode and a current system, and an outlet must also have its number.
    ChooseButton->setEnabled(PickerMode && hasSystems &&
                             (page != OutletSystem || !FieldText(sys, "NUM").isEmpty()));
}

// Fills the kind selector and applies its first entry. Kinds 0, 1 and 2 give three names with the
// entry for all kinds before them; a single kind gets no such entry and becomes the filter at
// once.
void TFWPrS::ShowSystemKinds(const QString& kindList)
{
    OpenSystemDetails();
    const QStringList names = LongNames(KindListCodes(kindList));
    CB1->clear();
    CB1->addItems(names);
    if (names.size() > 1)
        CB1->insertItem(0, QStringLiteral("Все"));
    CB1->setCurrentIndex(0);
    // Setting the index in code does not emit activated, so the handler is called directly.
    CB1Change();
}

void TFWPrS::SwitchSupplyDischarge(const QString& kindList, bool discharge)
{
    // Must be set before ShowSystemKinds, which opens the list and takes KindList into its query.
    KindList = KindListText(KindListCodes(kindList));
    ShowBarButton(BackButton, false);
    FillInsertKindMenu(KindList);
    ShowSystemKinds(KindList);
    // These buttons exist only after SetHostedMode has built its bar.
    if (DischargeButton) {
        DischargeButton->setChecked(discharge);
        SupplyButton->setChecked(!discharge);
    }
    setWindowTitle(discharge ? QStringLiteral("Системы водоотведения") : QStringLiteral("Системы водопотребления"));
    // An empty list does not turn the page, so the one that suits the mode is chosen here: outlets
    // for discharge, supply for consumption.
    if (!sys->Active() || sys->IsEmpty())
        PageControl1->setCurrentIndex(discharge ? OutletSystem : SupplySystem);
}

// Prepares the form to run inside a host with its own bar of sections. It may be called again: the
// actions are replaced, while the bar is built only once.
void TFWPrS::SetHostedMode(const THostActions& actions)
{
    hostActions_ = actions;
    if (!HostBar) {
        HostBar = new QToolBar(DocPanel);
        HostBar->setObjectName(QStringLiteral("HostBar"));
        // Takes a pointer to a member, so the action is looked up at the click and a later call of
        // SetHostedMode takes effect without new connections. If the action is not set, the window
        // just closes.
        const auto runThenClose = [this](std::function<void()> THostActions::*action) {
            return [this, action] {
                if (hostActions_.*action)
                    (hostActions_.*action)();
                close();
            };
        };
        connect(AddBarButton(HostBar, "ConsumersButton", QStringLiteral("Потребители")), &QToolButton::clicked, this,
                runThenClose(&THostActions::Consumers));
        SupplyButton = AddBarButton(HostBar, "SupplyButton", QStringLiteral("Водопотребление"));
        DischargeButton = AddBarButton(HostBar, "DischargeButton", QStringLiteral("Водоотведение"));
        SupplyButton->setCheckable(true);
        DischargeButton->setCheckable(true);
        connect(SupplyButton, &QToolButton::clicked, this,
                [this] { SwitchSupplyDischarge(QStringLiteral("0,1,2"), false); });
        connect(DischargeButton, &QToolButton::clicked, this,
                [this] { SwitchSupplyDischarge(QStringLiteral("1,2,3,4"), true); });
        connect(AddBarButton(HostBar, "RunoffButton", QStringLiteral("Поверхностные стоки")), &QToolButton::clicked,
                this, runThenClose(&THostActions::SurfaceRunoff));
        connect(AddBarButton(HostBar, "SummaryButton", QStringLiteral("Сводные данные")), &QToolButton::clicked, this,
                runThenClose(&THostActions::Summary));
        DocPanel->layout()->addWidget(HostBar);
    }
    exitAction_->setVisible(true);
    ShowBarButton(ChooseButton, false);
    ShowBarButton(BackButton, false);
    // Removes the plain close connected in the constructor and, on a repeated call, the handler
    // from the time before; otherwise one click would run several of them.
    disconnect(ExitButton, nullptr, this, nullptr);
    connect(ExitButton, &QToolButton::clicked, this, [this] {
        if (hostActions_.CloseNavigator)
            hostActions_.CloseNavigator();
        close();
    });
}

void TFWPrS::FillInsertKindMenu(const QString& kindList)
{
    InsertKindMenu->clear();
    for (int kind : KindListCodes(kindList)) {
        QAction* item = InsertKindMenu->addAction(SystemKindName(kind).Long);
        item->setData(kind);
        // The kind is captured by value, so each menu entry inserts its own kind even though the
        // loop has moved on.
        connect(item, &QAction::triggered, this, ShowingErrors(this, [this, kind] {
            PageControl1->setCurrentIndex(kind);
            InsertSystem(kind);
        }));
    }
}

// Adds a system of the given kind. An outlet gets its number from the water-object classifier,
// other kinds the next number of the enterprise.
void TFWPrS::InsertSystem(int kind)
{
    QString number;
    if (kind == OutletSystem) {
        number = ChooseWaterObjectNumber(this, QStringLiteral("water_obj_out"), QString(), QString(), OutletSystem,
                                         QStringLiteral("REESTRMODE=1231"));
        // The number is settled before Append, so giving up here leaves no half-made row in the
        // dataset.
        if (number.isEmpty())
            return;
    } else {
        number = NextSystemNumber(KODP(), kind);
    }
    sys->Append();
    sys->FieldByName(QStringLiteral("ID"))->SetAsString(mdm::DM->NewId());
    sys->FieldByName(QStringLiteral("KODP"))->SetAsString(KODP());
    sys->FieldByName(QStringLiteral("REG"))->SetAsString(Reg());
    sys->FieldByName(QStringLiteral("TIP"))->SetAsInteger(kind);
    sys->FieldByName(QStringLiteral("NUM"))->SetAsString(number);
    try {
        sys->Post();
    } catch (const EAbort&) {
        // The user has already seen the reason in BeforePost. Cancel takes the dataset out of
        // insert state, in which sysAfterScroll would keep returning at once.
        sys->Cancel();
        return;
    }
    // The new row is current, so its ID is found again after the list is sorted anew. This also
    // makes up for the refresh skipped during the insert.
    reQueryKeepPosition();
}

void TFWPrS::ChooseClick()
{
    if (!sys->Active() || sys->IsEmpty())
        return;
    ChosenSystemId = FieldText(sys, "ID");
    // Only a supply system is held to PickSourceRow; it then needs a current source, returned in
    // ChosenSourceId. Other kinds are complete with the system alone.
    if (!PickSourceRow || sys->FieldByName(QStringLiteral("TIP"))->AsInteger() != SupplySystem) {
        close();
        return;
    }
    if (!sources->Active() || sources->IsEmpty()) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Предупреждение"), QStringLiteral("Нет выбранного объекта"),
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }
    ChosenSourceId = FieldText(sources, "ID");
    close();
}

// Clearing the choice is how the caller learns that nothing was picked.
void TFWPrS::BackClick()
{
    ChosenSystemId.clear();
    close();
}

void TFWPrS::DeleteClick()
{
    ConfirmAndDelete(*sys);
    // Shows whichever row is current after the question, be it a neighbour, none, or the same one
    // if the user declined.
    sysAfterScroll();
}

// Runs a second copy of this form as a dialog over the given kinds. The current system is excluded
// so that it cannot be linked to itself, and an empty result means no choice.
QString TFWPrS::pickLinkedSystem(const QList<int>& kinds)
{
    TFWPrS picker(this);
    picker.SetWorkContext(KODP(), Reg(), Year());
    picker.ExcludedSystemId = FieldText(sys, "ID");
    picker.PickerMode = true;
    picker.ShowSystemKinds(KindListText(kinds));
    if (!picker.ChosenSystemId.isEmpty())   // the losses system, chosen by the kind selector
        return picker.ChosenSystemId;
    picker.exec();
    return picker.ChosenSystemId;
}

// The supply link is an ordinary column, so it is written through sys itself. Choosing nothing
// leaves the stored link as it was.
void TFWPrS::ChooseSupplyLink()
{
    const QString id = pickLinkedSystem({SupplySystem, CirculatingSystem, RepeatedSystem});
    if (id.isEmpty())
        return;
    StartEdit(*sys);
    sys->FieldByName(QStringLiteral("PID"))->SetAsString(id);
    sys->Post();
    showLinkNames();
}

void TFWPrS::ChooseDischargeLink()
{
    const QString id = pickLinkedSystem({TreatmentPlant, CirculatingSystem, RepeatedSystem, OutletSystem, LossesSystem});
    if (id.isEmpty())
        return;
    StartEdit(*sys);
    sys->FieldByName(QStringLiteral("OID"))->SetAsString(id);
    sys->Post();
    showLinkNames();
    // On a treatment plant page OID is the owner, so the kind's body is shown again along with the
    // name.
    showKindBody();
}

// Unlike the other two links, this one is made by LinkTreatmentPlant from the two IDs and not
// through the dataset. The list is therefore read again to show the new LID. Picking the plant
// already linked changes nothing and skips the requery.
void TFWPrS::ChooseTreatmentLink()
{
    const QString id = pickLinkedSystem({TreatmentPlant});
    if (id.isEmpty() || id == FieldText(sys, "LID"))
        return;
    LinkTreatmentPlant(FieldText(sys, "ID"), id);
    reQueryKeepPosition();
}

void TFWPrS::ClearTreatmentLink()
{
    // Without a link there is nothing to undo, and the list need not be read again.
    if (FieldText(sys, "LID").isEmpty())
        return;
    UnlinkTreatmentPlant(FieldText(sys, "ID"));
    reQueryKeepPosition();
}

void TFWPrS::reQueryKeepPosition()
{
    // The ID is taken before the list closes. If the row no longer passes the filters, Locate does
    // not find it and the list stays where the reopening left it.
    const QString id = FieldText(sys, "ID");
    OpenSystemList();
    if (!id.isEmpty())
        sys->Locate(QStringLiteral("ID"), id, {});
}

// Pending edits of both datasets are posted while they are still open, since closing a dataset
// drops a row that is being edited.
void TFWPrS::CloseBase()
{
    PostAndCommit(*sources);
    PostAndCommit(*sys);
    EquipPanel->Close();
    PlantBody->CloseData();
    sources->Close();
    sys->Close();
}

void TFWPrS::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    FitColumnToGrid(SysGrid, 0, 80);
}

void TFWPrS::closeEvent(QCloseEvent* event)
{
    // Exceptions end here because a Qt event handler must not let them out; the window closes in
    // either case.
    try {
        CloseBase();
    } catch (...) {
    }
    TVestraForm::closeEvent(event);
}

// Lets the user pick a system for an ID field of another dataset. Without a choice the dataset is
// left untouched and the result is false.
bool ChooseSystem(TDataSet* dataSet, const QString& idField, const QString& nameField, const QString& ownId,
                  const QString& kindList)
{
    TFWPrS picker;
    picker.SetWorkContext(CurKODP, CurRegion, CurYear);
    picker.ExcludedSystemId = ownId;
    // The filters are set before ShowSystemKinds, since that call already opens the list with
    // them.
    picker.KindList = KindListText(KindListCodes(kindList));
    picker.PickerMode = true;
    picker.FillInsertKindMenu(picker.KindList);
    QStringList shortNames;
    for (int kind : KindListCodes(kindList))
        shortNames << SystemKindName(kind).Short;
    picker.ShowSystemKinds(picker.KindList);
    const QString current = dataSet->FieldByName(idField)->AsString();
    // The stored system is preselected only if its name matches a short name of one of the allowed
    // kinds; otherwise the list stays at its first row.
    if (KindOfSystemName(dataSet->FieldByName(nameField)->AsString(), shortNames) >= 0 && !current.isEmpty())
        picker.sys->Locate(QStringLiteral("ID"), current, {});
    // If losses are the only kind allowed, the selector has already answered with that system and
    // no dialog is needed.
    if (picker.ChosenSystemId.isEmpty())
        picker.exec();
    if (picker.ChosenSystemId.isEmpty())
        return false;
    StartEdit(*dataSet);
    // Only the ID is written; the name field is read for the preselection alone.
    dataSet->FieldByName(idField)->SetAsString(picker.ChosenSystemId);
    dataSet->Post();
    return true;
}

}   // namespace hydrouse
