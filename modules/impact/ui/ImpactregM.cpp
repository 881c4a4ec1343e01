#include "modules/impact/ui/ImpactregM.h"

#include "modules/impact/ui/ImpactWidgets.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/core/ObjectRegistration.h"
#include "modules/impact/core/Registrations.h"
#include "modules/impact/ui/ImpactNavigator.h"
#include "modules/impact/ui/ImpactRoutines.h"
#include "modules/impact/ui/ImpactShow.h"
#include "modules/impact/ui/ImpactregFilt.h"
#include "modules/impact/ui/ImpactregIst.h"
#include "modules/impact/ui/ImpactregReg.h"
#include "modules/impact/ui/ImpactregRegi.h"
#include "modules/impact/ui/RegistrationPrints.h"
#include "modules/impact/ui/SiblingLibraries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/TextRoutines.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QResizeEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

namespace impactreg {

namespace {

const QString EnterpriseSelect = QStringLiteral(
    "select distinct d.ngdu reg,a.kod kodp,a.inn,a.okcm,a.snaz,a.pnaz,e.name namereg,(select first(1) iski from eren b "
    "where b.kodp=a.kod and b.reg starting substr(:reg,1,2)) iski from b0002 a,spisokkr d,klreg e where d.KODP=a.KOD and "
    "d.NGDU starting :reg and d.ngdu=e.kod and a.kod in (select kodp from spisokallprname(:kodp)) and not exists(select "
    "kod from b0002 b where b.ownerid=a.kod)");
// The enterprise query for one object, re-read after the ISKI code of the order-863 mode is stored.
const QString ObjectRefresh = QStringLiteral(
    "select distinct d.ngdu reg,a.kod kodp,a.inn,a.okcm,a.snaz,a.pnaz,e.name namereg,(select first(1) iski from eren b "
    "where b.kodp=a.kod and b.reg starting substr(:reg,1,2)) iski from b0002 a,spisokkr d,klreg e where d.KODP=a.KOD and "
    "d.NGDU starting :reg and d.ngdu=e.kod and a.kod=:kodp");
const QString InnListSelect = QStringLiteral(
    "select distinct * from erenproc(:reg,:inn) a where not exists(select kod from b0002 b where b.ownerid=a.kodp) "
    "order by KODP,reg");
void SetParam(TkvIBDataSet* data, const char* name, const QVariant& value)
{
    if (TParam* param = data->Params().FindParam(QString::fromLatin1(name)))
        param->SetValue(value);
}

}   // namespace

TFImpactregM::TFImpactregM(QWidget* parent) : TVestraForm(parent)
{
    setObjectName(QStringLiteral("FImpactregM"));
    setWindowTitle(QStringLiteral("Регистрация объектов негативного воздействия на окружающую среду"));
    resize(1000, 640);
    QVBoxLayout* content = CreateDocPanel();
    splitter_ = new QSplitter(Qt::Vertical, DocPanel);
    splitter_->setObjectName(QStringLiteral("Splitter1"));
    content->addWidget(splitter_, 1);

    MainPanel = new QWidget(splitter_);
    MainPanel->setObjectName(QStringLiteral("Panel1"));
    auto* main = new QVBoxLayout(MainPanel);
    main->setContentsMargins(0, 0, 0, 0);
    FileToolBar = new QToolBar(MainPanel);
    FileToolBar->setObjectName(QStringLiteral("FileToolBar"));
    HelpAct = ToolAction(this, FileToolBar, "HelpAct", QStringLiteral("Помощь"));
    FileToolBar->hide();
    main->addWidget(FileToolBar);
    ToolBar1 = new QToolBar(MainPanel);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    RegisterAct = ToolAction(this, ToolBar1, "RegisterAct", QStringLiteral("Регистрация"));
    CommonAct = ToolAction(this, ToolBar1, "CommonAct", QStringLiteral("Общие сведения"));
    ObjectAct = ToolAction(this, ToolBar1, "ObjectAct", QStringLiteral("Сведения об объекте"));
    InnListAct = ToolAction(this, ToolBar1, "InnListAct", QStringLiteral("Список объектов ИНН"));
    CancelAct = ToolAction(this, ToolBar1, "CancelAct", QStringLiteral("Отмена регистрации"));
    FindAct = ToolAction(this, ToolBar1, "FindAct", QStringLiteral("Поиск"));
    PrintButton = new QToolButton(ToolBar1);
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    PrintButton->setText(QStringLiteral("Печать"));
    PrintButton->setPopupMode(QToolButton::InstantPopup);
    QAction* printButtonAct = ToolBar1->addWidget(PrintButton);
    BackAct = ToolAction(this, ToolBar1, "BackAct", QStringLiteral("Назад"));
    BackAct->setVisible(false);
    main->addWidget(ToolBar1);
    ToolBar3 = new QToolBar(MainPanel);
    ToolBar3->setObjectName(QStringLiteral("ToolBar3"));
    ToolBar3->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* orders = new QActionGroup(this);
    Order867Act = ToolAction(this, ToolBar3, "Order867Act", QStringLiteral("Регистрация по приказу №867 (Регистрация ОНВ)"));
    Order545Act = ToolAction(this, ToolBar3, "Order545Act", QStringLiteral("Регистрация по приказу №545 (Регистрация ИНН)"));
    Order863Act = ToolAction(this, ToolBar3, "Order863Act", QStringLiteral("Регистрация по приказу №863 (Регистрация ИСКИ)"));
    for (QAction* order : {Order867Act, Order545Act, Order863Act}) {
        order->setCheckable(true);
        orders->addAction(order);
    }
    Order867Act->setChecked(true);
    main->addWidget(ToolBar3);

    createObjectData();
    Grid = new TKVGrid(MainPanel);
    Grid->setObjectName(QStringLiteral("DBGrid1"));
    Grid->ReadOnly = true;
    const struct
    {
        const char* field;
        const char* title;
        int width;
    } columns[] = {{"KODP", "Код", 85},           {"INN", "ИНН", 90},
                   {"OKCM", "ОКАТО", 90},         {"NAMEREG", "Место регистрации", 150},
                   {"SNAZ", "Наименование объекта", 200}, {"SREGNINN", "Рег.№ ИНН", 297},
                   {"SREGN", "Рег.№ объекта", 155}, {"DATER", "Дата рег.", 75},
                   {"DATEI", "Дата рег.", 75},    {"ISKI", "Код ИСКИ", 154}};
    for (const auto& c : columns) {
        TColumn* column = Grid->Columns().Add(QString::fromLatin1(c.field));
        column->SetTitle(QString::fromUtf8(c.title));
        column->SetWidth(c.width);
    }
    Grid->SetDataSource(DSSource);
    Grid->installEventFilter(this);
    Grid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor&, QColor& background, bool highlight) {
        if (!InnMode() || highlight || DS->IsEmpty())
            return;
        const QString inn = currentText("INN");
        if (inn == inn_)
            return;
        if (registeredInSeveralRegions(currentText("KODP")))
            background = Qt::red;
        else
            background = inn.isEmpty() ? QColor(Qt::cyan) : QColor(Qt::magenta);
    };
    main->addWidget(Grid, 1);
    PnazMemo = new TKVDBMemo(MainPanel);
    PnazMemo->setObjectName(QStringLiteral("DBMemo1"));
    PnazMemo->SetDataSource(DSSource);
    PnazMemo->SetDataField(QStringLiteral("PNAZ"));
    PnazMemo->setReadOnly(true);
    PnazMemo->setMaximumHeight(48);
    main->addWidget(PnazMemo);

    LegendPanel = new QWidget(MainPanel);
    LegendPanel->setObjectName(QStringLiteral("LegendPanel"));
    auto* legend = new QHBoxLayout(LegendPanel);
    legend->addWidget(new QLabel(QStringLiteral("Легенда:"), LegendPanel));
    const std::pair<QColor, const char*> colours[] = {
        {Qt::white, "правильно занесенные объекты"}, {Qt::cyan, "объекты без ИНН"},
        {Qt::magenta, "объекты с несовпадающим ИНН"}, {Qt::red, "объекты занесенные в разные субъекты РФ"}};
    for (const auto& [colour, text] : colours) {
        auto* label = new QLabel(QString::fromUtf8(text), LegendPanel);
        label->setAutoFillBackground(true);
        label->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray; padding: 2px").arg(colour.name()));
        legend->addWidget(label);
    }
    legend->addStretch();
    LegendPanel->hide();
    main->addWidget(LegendPanel);

    CardPanel = new QWidget(MainPanel);
    CardPanel->setObjectName(QStringLiteral("CardPanel"));
    auto* card = new QFormLayout(CardPanel);
    const std::pair<const char*, const char*> cardFields[] = {
        {"PNAZ", "Полное наименование объекта негативного воздействия"}, {"SREGN", "Рег.№"}, {"DATER", "Дата регистрации"}};
    for (const auto& [field, title] : cardFields) {
        auto* edit = new TKVDBEdit(CardPanel);
        edit->setObjectName(QStringLiteral("Card") + QString::fromLatin1(field));
        edit->SetDataSource(DSSource);
        edit->SetDataField(QString::fromLatin1(field));
        edit->setReadOnly(true);
        card->addRow(QString::fromUtf8(title), edit);
    }
    main->addWidget(CardPanel);

    PermitsPanel = new QWidget(splitter_);
    PermitsPanel->setObjectName(QStringLiteral("Panel2"));
    auto* permits = new QVBoxLayout(PermitsPanel);
    permits->setContentsMargins(0, 0, 0, 0);
    ToolBar2 = new QToolBar(PermitsPanel);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->addWidget(new QLabel(QStringLiteral("  Перечень разрешений  "), ToolBar2));
    AirAct = ToolAction(this, ToolBar2, "AirAct", QStringLiteral("Воздух"));
    WaterAct = ToolAction(this, ToolBar2, "WaterAct", QStringLiteral("Вода"));
    WasteAct = ToolAction(this, ToolBar2, "WasteAct", QStringLiteral("Отходы"));
    OtherAct = ToolAction(this, ToolBar2, "OtherAct", QStringLiteral("Прочие"));
    permits->addWidget(ToolBar2);
    raz = new TkvIBDataSet(&DM->MainDB, &DM->MainTR);
    raz->Name = QStringLiteral("raz");
    raz->SelectSQL().SetText(ObjectPermitsSelect());
    razSource = new TDataSource(raz);
    RazGrid = new TKVGrid(PermitsPanel);
    RazGrid->setObjectName(QStringLiteral("DBGrid2"));
    RazGrid->ReadOnly = true;
    const std::tuple<const char*, const char*, int> permitColumns[] = {
        {"VID", "Вид разрешения", 110}, {"NUMREG", "Номер", 160}, {"DATEV", "Дата выдачи", 90}, {"DATEEND", "Срок действия", 90}};
    for (const auto& [field, title, width] : permitColumns) {
        TColumn* column = RazGrid->Columns().Add(QString::fromLatin1(field));
        column->SetTitle(QString::fromUtf8(title));
        column->SetWidth(width);
    }
    RazGrid->SetDataSource(razSource);
    permits->addWidget(RazGrid, 1);

    auto* status = new QStatusBar(DocPanel);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    for (const char* text : {"Количество источников", "Воздух", "", "Вода", "", "Отходы", "", "Прочие", ""}) {
        auto* panel = new QLabel(QString::fromUtf8(text), status);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(StatusPanels.size()));
        status->addWidget(panel);
        StatusPanels << panel;
    }
    content->addWidget(status);

    // The menus of the registration and of the cancellation by order, and the prints.
    RegistrationMenu = new QMenu(this);
    CancellationMenu = new QMenu(this);
    const std::pair<TOrder, const char*> orderNames[] = {{Order867, "№867 (Регистрация ОНВ)"},
                                                         {Order545, "№545 (Регистрация ИНН)"},
                                                         {Order863, "№863 (Регистрация ИСКИ)"}};
    for (const auto& [order, name] : orderNames) {
        const TOrder chosen = order;
        RegistrationMenu->addAction(QStringLiteral("Регистрация по приказу ") + QString::fromUtf8(name), this,
                                    [this, chosen] { registerByOrder(chosen); });
        CancellationMenu->addAction(QStringLiteral("Отмена регистрации по приказу ") + QString::fromUtf8(name), this,
                                    [this, chosen] { cancelByOrder(chosen); });
    }
    PrintMenu = new QMenu(this);
    PrintMenu->setObjectName(QStringLiteral("PrintMenu"));
    ButtonPrintMenu = new QMenu(this);
    ButtonPrintMenu->setObjectName(QStringLiteral("ButtonPrintMenu"));
    FillPrintMenus(this, PrintMenu, ButtonPrintMenu);
    PrintButton->setMenu(ButtonPrintMenu);

    // Creation by the module state.
    RegisterAct->setVisible(!IR.ReadOnly);
    printButtonAct->setVisible(IR.AppType == 2);
    const QDate today = QDate::currentDate();
    ReportBegin = today.addDays(1 - today.dayOfWeek());
    ReportEnd = ReportBegin.addDays(6);
    SetOrder(Order867);

    connect(RegisterAct, &QAction::triggered, this, &TFImpactregM::RegisterObject);
    connect(CancelAct, &QAction::triggered, this, &TFImpactregM::CancelRegistration);
    connect(CommonAct, &QAction::triggered, this, &TFImpactregM::ShowCommonData);
    connect(ObjectAct, &QAction::triggered, this, &TFImpactregM::ShowObjectSources);
    connect(InnListAct, &QAction::triggered, this, &TFImpactregM::ShowInnList);
    connect(FindAct, &QAction::triggered, this, [this] { Grid->ShowFindDialog(); });
    connect(BackAct, &QAction::triggered, this, &QDialog::reject);
    connect(HelpAct, &QAction::triggered, this,
            [] { ShowHelpTopic(QStringLiteral("impactreg_help"), QStringLiteral("impactreg_help2.htm")); });
    connect(Order867Act, &QAction::triggered, this, [this] { SetOrder(Order867); });
    connect(Order545Act, &QAction::triggered, this, [this] { SetOrder(Order545); });
    connect(Order863Act, &QAction::triggered, this, [this] { SetOrder(Order863); });
    connect(AirAct, &QAction::triggered, this, [] { ShowJavaTaskForm(QStringLiteral("3471")); });
    connect(WaterAct, &QAction::triggered, this,
            [] { ShowOtherModuleTask(QStringLiteral("water.dll"), QStringLiteral("4006")); });
    connect(WasteAct, &QAction::triggered, this,
            [] { ShowOtherModuleTask(QStringLiteral("limit.dll"), QStringLiteral("50331")); });
    connect(OtherAct, &QAction::triggered, this, &TFImpactregM::ShowOtherPermits);

    DM->CurrentRegisteredObject = [window = QPointer<TFImpactregM>(this)]() -> std::optional<TRegisteredObject> {
        if (!window || !window->DS->Active() || window->DS->IsEmpty())
            return std::nullopt;
        return TRegisteredObject{window->DS->FieldByName(QStringLiteral("REGN"))->AsInteger(),
                                 window->DS->FieldByName(QStringLiteral("DATER"))->AsVariant().toDate()};
    };
}

TFImpactregM::~TFImpactregM()
{
    DS->AfterScroll = nullptr;
    Grid->SetDataSource(nullptr);
    PnazMemo->SetDataSource(nullptr);
    for (auto* edit : CardPanel->findChildren<TKVDBEdit*>())
        edit->SetDataSource(nullptr);
    RazGrid->SetDataSource(nullptr);
    DS->Close();
    raz->Close();
    delete DSSource;
    delete razSource;
    delete raz;
    if (DM)
        DM->CurrentRegisteredObject = nullptr;
}

void TFImpactregM::createObjectData()
{
    DS = CreateDataSet();
    DS->SetDatabase(&DM->MainDB);
    DS->SetTransaction(&DM->MainTR);
    DS->Name = QStringLiteral("DS");
    DS->CanInsert = DS->CanDelete = DS->CanEdit = false;
    for (const char* name : {"REGN", "TYP", "VOZDS", "VOZDP", "VODA", "OTX", "VROTX", "REGNINN"})
        DS->AddField<TIntegerField>(QLatin1String(name), fkCalculated);
    for (const char* name : {"DATER", "DATEI"})
        DS->AddField<TDateField>(QLatin1String(name), fkCalculated);
    const std::pair<const char*, int> texts[] = {{"PIPEC", 10}, {"SREGN", 60}, {"PIPECS", 25}, {"PIPECP", 25}, {"SREGNINN", 130}};
    for (const auto& [name, size] : texts)
        DS->AddField<TStringField>(QLatin1String(name), fkCalculated)->Size = size;
    DS->OnCalcFields = [this](TDataSet*) { calcFields(); };
    DS->AfterOpen = [this](TDataSet*) {
        TField* iski = DS->FieldByName(QStringLiteral("ISKI"));
        iski->OnGetText = [this](TField* field, QString& text, bool) {
            if (storingIski_) {
                text = field->AsString();
                return;
            }
            text = DM->GetSQL(QStringLiteral("select first 1 iski from eren where kodp=:kodp and reg starting with :subject"),
                              {currentText("KODP"), currentText("REG").left(2)});
        };
        iski->OnSetText = [this](TField*, const QString& text) { setIskiText(text); };
    };
    DSSource = new TDataSource(DS);
}

QString TFImpactregM::currentText(const char* field) const
{
    return DS->Active() && !DS->IsEmpty() ? DS->FieldByName(QString::fromLatin1(field))->AsString().trimmed() : QString();
}

void TFImpactregM::calcFields()
{
    const TObjectRegistrationRow row = ReadObjectRegistration(*DM, DS->FieldByName(QStringLiteral("KODP"))->AsString(),
                                                              DS->FieldByName(QStringLiteral("REG"))->AsString(),
                                                              DS->FieldByName(QStringLiteral("INN"))->AsString().trimmed(),
                                                              IR.RegionPrefix);
    const auto set = [this](const char* name, const QVariant& value) {
        TField* field = DS->FieldByName(QString::fromLatin1(name));
        if (value.isNull() || (value.typeId() == QMetaType::QDate && !value.toDate().isValid()))
            field->Clear();
        else
            field->SetAsVariant(value);
    };
    if (row.Registered) {
        set("REGN", row.Regn);
        set("DATER", row.Dater);
        set("TYP", row.Typ);
        set("PIPEC", row.Pipec);
        set("VOZDS", row.Vozds);
        set("VOZDP", row.Vozdp);
        set("VODA", row.Voda);
        set("OTX", row.Otx);
        set("VROTX", row.Vrotx);
    }
    set("SREGN", row.Sregn.isEmpty() ? QVariant() : QVariant(row.Sregn));
    if (row.PayerRegistered) {
        set("REGNINN", row.Regninn);
        set("DATEI", row.Datei);
        set("PIPECS", row.Pipecs);
        set("PIPECP", row.Pipecp);
    }
    set("SREGNINN", row.Sreginn.isEmpty() ? QVariant() : QVariant(row.Sreginn));
}

// Painting asks for every cell: each object's count of regions is read once a list opening.
bool TFImpactregM::registeredInSeveralRegions(const QString& kodp)
{
    auto known = regionCounts_.constFind(kodp);
    if (known == regionCounts_.constEnd())
        known = regionCounts_.insert(
            kodp, DM->GetSQL(QStringLiteral("select count(*) from spisokkr where kodp=:kodp"), {kodp}).toInt());
    return *known > 1;
}

void TFImpactregM::RFOpenBase()
{
    regionCounts_.clear();
    DS->AfterScroll = nullptr;
    DS->Close();
    raz->Close();
    if (RF) {
        IR.Factory = RF->Factory;
        IR.Region = RF->Region;
    }
    if (InnMode()) {
        ShowWaitWindow();
        DS->SelectSQL().SetText(InnListSelect);
        SetParam(DS, "reg", IR.Region);
        SetParam(DS, "inn", inn_);
        DM->MainTR.EnsureStarted();
        DS->Open();
        if (!DS->IsEmpty())
            DS->Locate(QStringLiteral("KODP"), IR.Factory, {});
        HideWaitWindow();
    } else if (!IR.Factory.isEmpty()) {
        DS->SelectSQL().SetText(EnterpriseSelect);
        SetParam(DS, "kodp", IR.Factory);
        SetParam(DS, "reg", IR.Region);
        DM->MainTR.EnsureStarted();
        DS->Open();
    }
    if (DS->Active() && !DS->IsEmpty()) {
        DS->AfterScroll = [this](TDataSet*) { afterScroll(); };
        afterScroll();
    }
    fitNameColumn();
}

void TFImpactregM::afterScroll()
{
    const QString kodp = currentText("KODP");
    if (!kodp.isEmpty())
        IR.Factory = kodp;
    openPermits();
    const TSourceCounts counts = CountObjectSources(*DM, IR.Factory, IR.Region);
    StatusPanels[2]->setText(QString::number(counts.Air + counts.Mobile));
    StatusPanels[4]->setText(QString::number(counts.Outlets));
    StatusPanels[6]->setText(QString::number(counts.Sites + counts.Stores));
    StatusPanels[8]->setText(QString::number(counts.Others));
}

void TFImpactregM::openPermits()
{
    raz->Close();
    raz->SelectSQL().SetText(ObjectPermitsSelect());
    SetParam(raz, "reg", IR.Region);
    SetParam(raz, "kodp", IR.Factory);
    SetParam(raz, "year", IR.Year);
    DM->MainTR.EnsureStarted();
    raz->Open();
}

void TFImpactregM::fitNameColumn()
{
    if (StatusPanels.isEmpty())
        return;
    FitGridColumnToWidth(*Grid, 4, 100);
    StatusPanels[0]->setMinimumWidth(width() < 536 ? 135 : width() - 400);
}

void TFImpactregM::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    fitNameColumn();
}

// The grid also changes size docked, where this window itself stays hidden; its viewport takes the
// new size after the grid has handled the event.
bool TFImpactregM::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Grid && event->type() == QEvent::Resize)
        QTimer::singleShot(0, this, [this] { fitNameColumn(); });
    return TVestraForm::eventFilter(watched, event);
}

void TFImpactregM::RefreshObjects()
{
    const QString kodp = currentText("KODP");
    RFOpenBase();
    if (!kodp.isEmpty() && DS->Active())
        DS->Locate(QStringLiteral("KODP"), kodp, {});
}

void TFImpactregM::SetInnMode(const QString& inn)
{
    inn_ = inn;
    LegendPanel->setVisible(InnMode());
}

void TFImpactregM::SetOrder(TOrder order)
{
    order_ = order;
    const auto column = [this](const char* field) { return Grid->FindColumnByField(QString::fromLatin1(field)); };
    const auto datesAt = [this](int index) { return static_cast<TColumn*>(Grid->Columns()[index]); };
    TColumn* dater = datesAt(7);
    TColumn* datei = datesAt(8);
    QList<std::pair<TColumn*, int>> shown;
    if (order == Order867)
        shown = {{column("SREGN"), 155}, {dater, 75}};
    else if (order == Order545)
        shown = {{column("SREGNINN"), 297}, {datei, 75}};
    else
        shown = {{column("SREGN"), 155}, {column("ISKI"), 154}};
    for (TColumn* hidden : {static_cast<TColumn*>(column("SREGNINN")), static_cast<TColumn*>(column("SREGN")), dater,
                            datei, static_cast<TColumn*>(column("ISKI"))})
        hidden->SetVisible(false);
    for (const auto& [shownColumn, width] : shown) {
        shownColumn->SetVisible(true);
        shownColumn->SetWidth(width);
    }
    const bool editing863 = order == Order863 && !IR.ReadOnly;
    const bool wasOpen = DS->Active();
    const QString kodp = currentText("KODP");
    if (wasOpen && editing863 != DS->CanEdit)
        DS->Close();
    DS->CanEdit = editing863;
    DS->ModifySQL().SetText(editing863 ? QStringLiteral("update eren set iski=:iski where kodp=:kodp and reg starting "
                                                        "substr(:reg,1,2)")
                                       : QString());
    DS->RefreshSQL().SetText(editing863 ? ObjectRefresh : QString());
    Grid->ReadOnly = !editing863;
    for (int i = 0; i < Grid->Columns().Count(); ++i)
        Grid->Columns()[i]->SetReadOnly(Grid->Columns()[i] != column("ISKI"));
    if (wasOpen && !DS->Active()) {
        DS->Open();
        DS->Locate(QStringLiteral("KODP"), kodp, {});
    }
    fitNameColumn();
}

void TFImpactregM::setIskiText(const QString& text)
{
    if (currentText("SREGN").isEmpty()) {
        QMessageBox box(QMessageBox::Warning, ModuleCaption, QStringLiteral("Сначала зарегистрируйте ОНВ!"),
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }
    DM->ExecQuerySQL(QStringLiteral("update eren set iski=:iski where kodp=:kodp and reg starting with :subject"),
                     {text.isEmpty() ? QVariant() : QVariant(text), currentText("KODP"), currentText("REG").left(2)});
    DM->MainTR.CommitRetaining();
    storingIski_ = true;
    DS->FieldByName(QStringLiteral("ISKI"))->SetAsString(text);
    storingIski_ = false;
}

void TFImpactregM::RegisterObject()
{
    registerByOrder(order_);
}

void TFImpactregM::registerByOrder(TOrder order)
{
    if (!DS->Active() || DS->IsEmpty() || IR.ReadOnly)
        return;
    IR.Factory = currentText("KODP");
    IR.RegionPrefix = currentText("REG").left(2);
    const QPoint below = ToolBar1->mapToGlobal(QPoint(0, ToolBar1->height()));
    bool registered = false;
    if (order == Order867) {
        TFImpactregReg dialog(this, true);
        dialog.move(below);
        registered = dialog.exec() == QDialog::Accepted;
    } else if (order == Order545) {
        const QString inn = currentText("INN");
        if (inn.isEmpty())
            return;
        QVariantMap values{{QStringLiteral("INN"), inn}};
        if (!DS->FieldByName(QStringLiteral("REGNINN"))->IsNull()) {
            values.insert(QStringLiteral("REGN"), DS->FieldByName(QStringLiteral("REGNINN"))->AsInteger());
            values.insert(QStringLiteral("DATER"), DS->FieldByName(QStringLiteral("DATEI"))->AsVariant());
            values.insert(QStringLiteral("PIPECS"), currentText("PIPECS"));
            values.insert(QStringLiteral("PIPECP"), currentText("PIPECP"));
        }
        TFImpactregIReg dialog(this, values, true);
        dialog.move(below);
        registered = dialog.exec() == QDialog::Accepted;
    } else {
        registered = ShowRegistration863Dialog(this, *DS);
    }
    IR.RegionPrefix = IR.Region.left(2);
    if (registered)
        RefreshObjects();
}

void TFImpactregM::CancelRegistration()
{
    cancelByOrder(order_);
}

void TFImpactregM::cancelByOrder(TOrder order)
{
    if (!DS->Active() || DS->IsEmpty())
        return;
    const QString kodp = currentText("KODP");
    const QString subject = currentText("REG").left(2);
    if (order == Order867) {
        if (DS->FieldByName(QStringLiteral("REGN"))->IsNull()
            || !ConfirmCancellation(this, QStringLiteral("Запрос на отмену регистрации ОНВ")))
            return;
        Cancel867(*DM, kodp, subject, DS->FieldByName(QStringLiteral("REGN"))->AsInteger());
    } else if (order == Order545) {
        if (DS->FieldByName(QStringLiteral("REGNINN"))->IsNull()
            || !ConfirmCancellation(this, QStringLiteral("Запрос на отмену регистрации ИНН")))
            return;
        Cancel545(*DM, currentText("INN"), subject, DS->FieldByName(QStringLiteral("REGNINN"))->AsInteger());
    } else {
        const QString iski = currentText("ISKI");
        if (iski.isEmpty() || !ConfirmCancellation(this, QStringLiteral("Запрос на отмену регистрации ОНВ")))
            return;
        Cancel863(*DM, kodp, subject, iski);
    }
    RefreshObjects();
}

void TFImpactregM::ShowCommonData()
{
    SelectFromClassifier(QStringLiteral("spisok"), QStringLiteral("kod=") + SqlTextLiteral(IR.Factory), IR.Factory, true, false,
                         true);
    ShowWaitWindow();
    RefreshObjects();
    HideWaitWindow();
}

void TFImpactregM::ShowObjectSources()
{
    if (!DS->Active() || DS->IsEmpty())
        return;
    {
        TFImpactregIst sources(this, currentText("SNAZ"));
        sources.exec();
    }
    RefreshObjects();
}

void TFImpactregM::ShowOtherPermits()
{
    if (!DS->Active() || DS->IsEmpty())
        return;
    {
        TFImpactregRaz permits(this, currentText("SNAZ"));
        permits.exec();
    }
    afterScroll();
}

void TFImpactregM::ShowInnList()
{
    const QString inn = RF && RF->DataSet() && RF->DataSet()->Active() && !RF->DataSet()->IsEmpty()
                            ? DM->GetSQL(QStringLiteral("select inn from b0002 where kod=:kod"), {RF->Factory}).trimmed()
                            : DM->GetSQL(QStringLiteral("select inn from b0002 where kod=:kod"), {IR.Factory}).trimmed();
    if (inn.isEmpty())
        return;
    {
        TFImpactregM list(this);
        list.setWindowTitle(IR.AppType == 1 ? QStringLiteral("Список объектов негативного воздействия на окружающую среду")
                                            : QStringLiteral("Регистрация объектов негативного воздействия на окружающую "
                                                             "среду"));
        list.FileToolBar->show();
        list.CardPanel->hide();
        list.InnListAct->setVisible(false);
        list.BackAct->setVisible(true);
        list.SetInnMode(inn);
        list.RFOpenBase();
        list.setWindowState(Qt::WindowMaximized);
        list.exec();
    }
    RefreshObjects();
}

void TFImpactregM::SetFilter(const QString&, const QString& factory, bool overLimit)
{
    if (!filter_)
        filter_ = new TFImpactregFilt(this);
    filter_->setWindowTitle(overLimit ? QStringLiteral("Количество предприятий>%1. Выберите природопользователей").arg(IR.MaxFetch)
                                      : QStringLiteral("Выберите природопользователей"));
    filter_->exec();
    const TBoundCondition condition = filter_->Condition();
    if (!RF)
        return;
    if (!condition.IsEmpty()) {
        RF->FilterAll = condition.Text;
        RF->FilterValues = condition.Values;
        RF->Factory = factory;
        RF->SetFilterUse(true);
    } else if (overLimit) {
        RF->CloseNavigator();
    }
}

void TFImpactregM::ExecuteDocked(const TImpactTask& task)
{
    setWindowTitle(task.Caption);
    CardPanel->hide();
    LegendPanel->hide();
    RF = CreateTaskNavigator(this, task);
    RF->DopFieldNames = {QStringLiteral("-kodp"), QStringLiteral("spisok.inn"),
                         QStringLiteral("(select  first(1) iski from eren where eren.kodp=spisok.kod and eren.reg "
                                        "starting substr(:reg,1,2)) iski")};
    RF->DopFieldCaptions = {QStringLiteral("Код предприятия (подразделения)"), QStringLiteral("ИНН"),
                            QStringLiteral("ИСКИ")};
    if (IR.AppType != 1) {
        RF->PrintMenu = PrintMenu;
        RF->MenuCaption = QStringLiteral("Печать");
    }
    RF->SetFilterUse(true);
    RF->ShowTree = true;
    RF->ShowFactory = true;
    QPointer<TFImpactregM> self(this);
    RF->OnOpenBase = [self] {
        if (self)
            self->RFOpenBase();
    };
    RF->OnResizeDockWindow = [self](QWidget* panel) {
        if (self)
            self->resize(panel->size());
    };
    RF->OnSetFilter = [self](const QString& region, const QString& factory, bool overLimit) {
        if (self)
            self->SetFilter(region, factory, overLimit);
    };
    RF->OnBeforeShow = [self](TRFormObj* sender) {
        if (self && sender->Window())
            self->ManualDock(sender->Window()->Panel70);
        if (self)
            self->splitter_->setSizes({std::max(235, self->height() / 3), std::max(1, self->height() * 2 / 3)});
        HideWaitWindow();
    };
    RF->Execute();
    delete std::exchange(filter_, nullptr);
}

void RegisterMainWindow()
{
    RegisterOpener(QStringLiteral("TFImpactregM"), [](const TImpactTask& task) {
        TFImpactregM window;
        HideWaitWindow();
        const int print = task.Values.value(QStringLiteral("Print")).toInt();
        if (print == 0) {
            window.ExecuteDocked(task);
            return QString();
        }
        window.setWindowTitle(task.Caption);
        IR.Region = task.Navigator.Region;
        IR.RegionPrefix = IR.Region.left(2);
        window.RFOpenBase();
        if (print == 5501)
            PrintCertificate545(window, false);
        else if (print == 5502)
            PrintCertificate545(window, true);
        else
            PrintRegisterExtract(window);
        return QString();
    });
}

}   // namespace impactreg
