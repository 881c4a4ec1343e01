#include "modules/hazard/ui/riskfield/RiskFieldsWnd.h"
#include "modules/hazard/ui/riskfield/RiskFieldCalculation.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/riskfield/RiskSources.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/riskfield/MultiRiskWnd.h"
#include "modules/hazard/ui/riskfield/RiskFieldPlot.h"
#include "modules/hazard/ui/riskfield/RiskMapView.h"
#include "modules/hazard/ui/riskfield/RiskSourcePage.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace heldra {

std::function<bool(TRiskFieldsWnd&)> TRiskFieldsWnd::GridCalculation;
std::function<bool(TRiskFieldsWnd&)> TRiskFieldsWnd::PointCalculation;
std::function<void(TRiskFieldsWnd&)> TRiskFieldsWnd::SetLevels;
std::function<void(TRiskFieldsWnd&, bool, bool)> TRiskFieldsWnd::DrawIsolines;
std::function<void(TRiskFieldsWnd&)> TRiskFieldsWnd::RedrawOverlay;

namespace {

const QString Caption = QStringLiteral("Потенциальный пожарный риск в производственных помещениях, на территории объекта и в "
                                       "селитебной зоне вблизи объекта");
constexpr int MaxQuickNodes = 50000;  // above this the isolines are asked for
const QColor TintColour(0xC0, 0xDC, 0xC0);   // 12639424, money green


}   // namespace

TRiskFieldsWnd::TRiskFieldsWnd(const TRiskFieldTarget& target, int givenMode, int scenarioNumber)
    : Site(target, RiskWorkingMode(givenMode)), Mode(RiskWorkingMode(givenMode)), TintScenarios(givenMode == 3),
      ScenarioNumberFilter(scenarioNumber)
{
    setObjectName(QStringLiteral("TRiskFieldsWnd"));
    setWindowTitle(Caption);
    Heldra.Risk.RiskCalcStopped = false;
    buildData();
    buildWindow();
}

TRiskFieldsWnd::~TRiskFieldsWnd()
{
    Heldra.Risk.Progress = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Data

int TRiskFieldsWnd::ask(const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), text, buttons, this);
    return box.exec();
}

void TRiskFieldsWnd::tell(const QString& caption, const QString& text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, this);
    box.exec();
}

QString TRiskFieldsWnd::field(TkvIBDataSet& data, const char* name)
{
    return data.Active() && !data.IsEmpty() ? data.FieldByName(QLatin1String(name))->AsString() : QString();
}


void TRiskFieldsWnd::buildData()
{
    const auto tableData = [](const QString& table, bool postAfterEdit) {
        auto data = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
        data->SetTablename(table);
        data->AutoGen = true;
        data->PostAfterEdit = postAfterEdit;
        return data;
    };
    HELDRA_FAILURE = tableData(QStringLiteral("HELDRA_FAILURE"), true);
    HELDRA_INFO = tableData(QStringLiteral("HELDRA_INFO"), true);
    HELDRA_ADDONS = tableData(QStringLiteral("HELDRA_ADDONS"), true);
    FAILURE_FIELDS = tableData(QStringLiteral("FAILURE_FIELDS"), false);

    const auto commit = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    for (TkvIBDataSet* data : {HELDRA_FAILURE.get(), HELDRA_INFO.get(), HELDRA_ADDONS.get(), FAILURE_FIELDS.get()}) {
        data->AfterPost = commit;
        data->AfterDelete = commit;
    }
    // Scenarios are made by the window's own commands, never by a key in the grid.
    HELDRA_FAILURE->BeforeInsert = [this](TDataSet*) {
        if (BlockGridInserts)
            throw EAbort();
    };
    HELDRA_FAILURE->AfterScroll = [this](TDataSet*) {
        openSources();
        if (!Busy)
            SetMarks();
        if (PageControl)
            PageControl->setCurrentIndex(0);
        updateActions();
    };
    HELDRA_INFO->AddField<TStringField>(QStringLiteral("NUM"), fkCalculated)->Size = 50;
    HELDRA_INFO->AddField<TStringField>(QStringLiteral("NAME"), fkCalculated)->Size = 250;
    HELDRA_INFO->AddField<TStringField>(QStringLiteral("CNT_MODE_STR"), fkCalculated)->Size = 250;
    HELDRA_INFO->AddField<TStringField>(QStringLiteral("MET_NAME"), fkCalculated)->Size = 1010;
    for (const QString& name : {QStringLiteral("XM"), QStringLiteral("YM")}) {
        auto* metres = HELDRA_INFO->AddField<TFloatField>(name, fkCalculated);
        metres->DisplayFormat = QStringLiteral("#0.000");
        metres->EditFormat = QStringLiteral("#0.000");
    }
    HELDRA_INFO->OnCalcFields = [this](TDataSet* row) {
        const TSourceView view = DescribeSource(row->FieldByName(QStringLiteral("FLAGS"))->AsString(),
                                                row->FieldByName(QStringLiteral("PKIND"))->AsInteger(),
                                                row->FieldByName(QStringLiteral("ADD_ID"))->AsString(), Mode, Binding);
        row->FieldByName(QStringLiteral("NUM"))->SetAsString(view.Num);
        row->FieldByName(QStringLiteral("NAME"))->SetAsString(view.Name);
        row->FieldByName(QStringLiteral("CNT_MODE_STR"))->SetAsString(view.HazardName);
        row->FieldByName(QStringLiteral("MET_NAME"))->SetAsString(view.MethodName);
        if (row->FieldByName(QStringLiteral("FLAGS"))->IsNull()) {
            row->FieldByName(QStringLiteral("XM"))->Clear();
            row->FieldByName(QStringLiteral("YM"))->Clear();
        } else {
            row->FieldByName(QStringLiteral("XM"))->SetAsFloat(view.XM);
            row->FieldByName(QStringLiteral("YM"))->SetAsFloat(view.YM);
        }
    };
    HELDRA_INFO->AfterScroll = [this](TDataSet*) {
        if (SourcePage && PageControl->currentIndex() == 1)
            SourcePage->SetIsx();
        if (MethodLabel)
            MethodLabel->setText(field(*HELDRA_INFO, "MET_NAME"));
        updateActions();
    };
    HELDRA_ADDONS->BeforePost = [this](TDataSet* row) {
        TField* id = row->FieldByName(QStringLiteral("ID"));
        if (id->AsString().isEmpty()) {
            id->SetAsString(Site.SiteId());
            row->FieldByName(QStringLiteral("IDM"))->SetAsString(DM->NewId());
        }
    };
    DataSourceF = std::make_unique<TDataSource>(HELDRA_FAILURE.get());
    DataSourceInfo = std::make_unique<TDataSource>(HELDRA_INFO.get());
    DataSourceADD = std::make_unique<TDataSource>(HELDRA_ADDONS.get());
    DataSourceFields = std::make_unique<TDataSource>(FAILURE_FIELDS.get());
    POJRISK = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    DataSourcePoints = std::make_unique<TDataSource>(POJRISK.get());
}

QString TRiskFieldsWnd::CurrentScenarioId() const
{
    return field(*HELDRA_FAILURE, "ID");
}

QString TRiskFieldsWnd::CurrentSourceId() const
{
    return field(*HELDRA_INFO, "ID");
}

void TRiskFieldsWnd::openSources()
{
    HELDRA_INFO->Close();
    HELDRA_INFO->SelectSQL().SetText(QStringLiteral("select * from HELDRA_INFO where PKIND is not null and IDM=:ID order by ID"));
    HELDRA_INFO->Params().ParamByName(QStringLiteral("ID")).SetAsString(CurrentScenarioId());
    HELDRA_INFO->Open();
    for (const auto& [name, display, edit] : {std::tuple{"WIND_DEGREE", " #0", "#0"}, std::tuple{"K1", "#0.00", ""},
                                               std::tuple{"K4", "#0.00", "#0.00"}, std::tuple{"K5", "#0.00", "#0.00"}})
        if (TField* field = HELDRA_INFO->FindField(QLatin1String(name))) {
            field->DisplayFormat = QLatin1String(display);
            field->EditFormat = QLatin1String(edit);
        }
    if (MethodLabel)
        MethodLabel->setText(field(*HELDRA_INFO, "MET_NAME"));
}

void TRiskFieldsWnd::RereadSources(const QString& id)
{
    const QString stay = id.isEmpty() ? CurrentSourceId() : id;
    openSources();
    if (!stay.isEmpty())
        HELDRA_INFO->Locate(QStringLiteral("ID"), stay, {});
    if (!Busy)
        SetMarks();
    updateActions();
}

void TRiskFieldsWnd::RereadScenarios(const QString& id)
{
    const QString stay = id.isEmpty() ? CurrentScenarioId() : id;
    const TSqlQuery query = Site.ScenarioQuery();
    HELDRA_FAILURE->Close();
    HELDRA_FAILURE->SelectSQL().SetText(query.Sql);
    // The query's marks are named in the order of its values.
    QStringList names;
    for (const QString& token : query.Sql.split(QLatin1Char(':')).mid(1))
        names << token.section(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), 0, 0);
    for (int i = 0; i < names.size() && i < query.Params.size(); ++i)
        HELDRA_FAILURE->Params().ParamByName(names[i]).SetValue(query.Params[i]);
    HELDRA_FAILURE->Open();
    if (!stay.isEmpty())
        HELDRA_FAILURE->Locate(QStringLiteral("ID"), stay, {});
    openSources();
    updateActions();
}

void TRiskFieldsWnd::openFields()
{
    FAILURE_FIELDS->Close();
    FAILURE_FIELDS->SelectSQL().SetText(CheckBox1 && CheckBox1->isChecked()
                                            ? QStringLiteral("select * from FAILURE_FIELDS where IDM=:IDM and PA>0 order by YM, XM")
                                            : QStringLiteral("select * from FAILURE_FIELDS where IDM=:IDM order by YM, XM"));
    FAILURE_FIELDS->Params().ParamByName(QStringLiteral("IDM")).SetAsString(Site.SiteId());
    FAILURE_FIELDS->Open();
    if (TField* pa = FAILURE_FIELDS->FindField(QStringLiteral("PA")))
        pa->DisplayFormat = QStringLiteral("#0.000000000");
}

void TRiskFieldsWnd::PrepareFGrid()
{
    const bool points = ComboBoxPoints->currentIndex() == 1;
    CheckBox1->setEnabled(!points);
    if (!points) {
        FGrid->SetDataSource(DataSourceFields.get());
        SetGridColumns(FGrid, {{"XM", "Расстояние по оси X от реперной точки, м", "Расстояние по оси X от реперной точки, м", 230},
                               {"YM", "Расстояние по оси Y от реперной точки, м", "Расстояние по оси Y от реперной точки, м", 230},
                               {"PA", "P(a)", "Потенциальный риск P(a), 1/год", 120}});
        return;
    }
    POJRISK->Close();
    if (LocalPoints.isEmpty()) {
        tell(QStringLiteral("Предупреждение..."), QStringLiteral("Проверьте параметры расчетных точек"));
    } else {
        QStringList marks;
        for (int i = 0; i < LocalPoints.size(); ++i)
            marks << QStringLiteral(":P%1").arg(i);
        POJRISK->SelectSQL().SetText(QStringLiteral("select P.IDROOM, P.R, O.NAME, O.OBOZN as NUM, O.NUM as ORD from POJRISK P "
                                                    "join OBJSTR O on O.ID=P.IDROOM where P.IDROOM in (%1) order by O.NUM")
                                         .arg(marks.join(QLatin1Char(','))));
        for (int i = 0; i < LocalPoints.size(); ++i)
            POJRISK->Params().ParamByName(QStringLiteral("P%1").arg(i)).SetAsString(LocalPoints[i].Id);
        POJRISK->Open();
        if (TField* risk = POJRISK->FindField(QStringLiteral("R")))
            risk->DisplayFormat = QStringLiteral("#0.000000000");
    }
    FGrid->SetDataSource(DataSourcePoints.get());
    SetGridColumns(FGrid, {{"NUM", "№ точки", "№ точки", 50},
                           {"NAME", "Расчетная точка", "Расчетная точка", 230},
                           {"R", "P(a)", "Потенциальный риск P(a), 1/год", 120}});
}

// ---------------------------------------------------------------------------------------------
// Building the window

void TRiskFieldsWnd::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("ToolBar1"));
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(tools);
    const auto action = [this, tools](QAction*& target, const char* name, const QString& text, std::function<void()> body) {
        target = new QAction(text, this);
        target->setObjectName(QLatin1String(name));
        connect(target, &QAction::triggered, this, ShowingErrors(this, std::move(body)));
        tools->addAction(target);
    };
    action(AddAct, "AddAct", QStringLiteral("Ввод"), [this] { AddActExecute(); });
    AddAct->setShortcut(Qt::Key_Insert);
    action(DelAct, "DelAct", QStringLiteral("Удалить"), [this] { DelActExecute(); });
    DelAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    action(SelectPlaceAct, "SelectPlaceAct", QStringLiteral("Выбор"), [this] { SelectPlaceActExecute(); });
    action(SelectAct, "SelectAct", QStringLiteral("Опасн. фактор"), [this] { SelectActExecute(); });
    action(SelectBDAct, "SelectBDAct", QStringLiteral("Архив расчетов"), [this] { SelectBDActExecute(); });
    action(CheckAct, "CheckAct", QStringLiteral("Включить"), [this] { CheckActExecute(); });
    action(AdvSDataAct, "AdvSDataAct", QStringLiteral("Исходные данные для расчета"), [this] { AdvSDataActExecute(); });
    tools->addSeparator();
    auto* areaMenu = new QMenu(this);
    SetAreaAct = areaMenu->addAction(QStringLiteral("Задать область расчета"));
    SetAreaAct->setObjectName(QStringLiteral("SetAreaAct"));
    connect(SetAreaAct, &QAction::triggered, this, ShowingErrors(this, [this] { SetAreaActExecute(); }));
    ShowNetAct = areaMenu->addAction(QStringLiteral("Сетка"));
    ShowNetAct->setObjectName(QStringLiteral("ShowNetAct"));
    ShowNetAct->setToolTip(QStringLiteral("Нарисовать сетку"));
    ShowNetAct->setCheckable(true);
    connect(ShowNetAct, &QAction::triggered, this, ShowingErrors(this, [this] { ShowNetActExecute(); }));
    ClearImageAct = areaMenu->addAction(QStringLiteral("Очистить область расчета"));
    ClearImageAct->setObjectName(QStringLiteral("ClearImageAct"));
    connect(ClearImageAct, &QAction::triggered, this, ShowingErrors(this, [this] { ClearImageActExecute(); }));
    auto* areaButton = new QToolButton(tools);
    areaButton->setObjectName(QStringLiteral("AreaButton"));
    areaButton->setText(QStringLiteral("Область расчета"));
    areaButton->setMenu(areaMenu);
    areaButton->setPopupMode(QToolButton::InstantPopup);
    tools->addWidget(areaButton);
    auto* qjMenu = new QMenu(this);
    Qj2Act = qjMenu->addAction(QStringLiteral("Обновить Qj"));
    connect(Qj2Act, &QAction::triggered, this, ShowingErrors(this, [this] { Qj2Click(); }));
    Qj3Act = qjMenu->addAction(QStringLiteral("Обновить Qj по всем сценариям"));
    connect(Qj3Act, &QAction::triggered, this, ShowingErrors(this, [this] { Qj3Click(); }));
    auto* qjButton = new QToolButton(tools);
    qjButton->setText(QStringLiteral("Qj"));
    qjButton->setMenu(qjMenu);
    qjButton->setPopupMode(QToolButton::InstantPopup);
    tools->addWidget(qjButton);
    action(CalcAct, "CalcAct", QStringLiteral("Расчет"), [this] { CalcActExecute(); });
    buildPrintActions(tools);
    tools->addSeparator();
    const auto menuButton = [this, tools](const QString& text, std::initializer_list<std::pair<QString, std::function<void()>>> items) {
        auto* menu = new QMenu(this);
        for (const auto& [caption, body] : items)
            connect(menu->addAction(caption), &QAction::triggered, this, ShowingErrors(this, body));
        auto* button = new QToolButton(tools);
        button->setText(text);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        tools->addWidget(button);
    };
    menuButton(QStringLiteral("Частоты"),
               {{QStringLiteral("Частоты инициирующих пожароопасные ситуации событий для некоторых типов оборудования"),
                 [this] { QSelectClick(0); }},
                {QStringLiteral("Частоты утечек из технологических трубопроводов"), [this] { QSelectClick(1); }},
                {QStringLiteral("Частоты возникновения пожаров в зданиях"), [this] { QSelectClick(2); }}});
    menuButton(QStringLiteral("Доп. инф."),
               {{QStringLiteral("Доп. инф. Qj"), [this] { AddInfoQJActExecute(); }},
                {QStringLiteral("Доп. инф."), [this] { AddInfoActExecute(); }},
                {QStringLiteral("Дополнительная информация"), [this] { GetPIActExecute(); }},
                {QStringLiteral("Заполнить параметры трубопровода"), [this] { SourcePage->GetPPActExecute(); }}});
    menuButton(QStringLiteral("Файл"), {{QStringLiteral("Сохранить карту-схему"), [this] { SavePictureActExecute(); }},
                                       {QStringLiteral("Разбить карту-схему для печати"), [this] { CuttingActExecute(); }}});
    menuButton(QStringLiteral("Помощь"), {{QStringLiteral("Помощь"), [this] { HelpActExecute(0); }},
                                         {QStringLiteral("Нормативная документация"), [this] { HelpActExecute(1); }}});
    auto* help = new QAction(this);
    help->setShortcut(Qt::Key_F1);
    connect(help, &QAction::triggered, this, ShowingErrors(this, [this] { HelpActExecute(0); }));
    addAction(help);
    action(CloseAct, "CloseAct", QStringLiteral("Выход"), [this] { close(); });
    CloseAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));

    ScenarioMenu = new QMenu(this);
    FreeScenarioAct = ScenarioMenu->addAction(QStringLiteral("Произвольный сценарий"));
    connect(FreeScenarioAct, &QAction::triggered, this, ShowingErrors(this, [this] { AddFreeScenario(); }));
    DeclaredScenarioAct = ScenarioMenu->addAction(QStringLiteral("Из справочника сценариев"));
    connect(DeclaredScenarioAct, &QAction::triggered, this, ShowingErrors(this, [this] { AddSign(); }));
    PlaceMenu = new QMenu(this);
    PlaceMenu->setObjectName(QStringLiteral("PlaceMenu"));
    FactorMenu = new QMenu(this);
    FactorMenu->setObjectName(QStringLiteral("FactorMenu"));

    HeaderLabel = new QLabel(this);
    HeaderLabel->setObjectName(QStringLiteral("StaticText"));
    HeaderLabel->setWordWrap(true);
    layout->addWidget(HeaderLabel);

    auto* splitter = new QSplitter(this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    auto* left = new QWidget(splitter);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(new QLabel(QStringLiteral("Сценарии аварий:"), left));
    DBGrid = new TKVGrid(left);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->SetDataSource(DataSourceF.get());
    SetGridColumns(DBGrid, {{"COUNT_NMB", "№ сцен.", "Номер сценария", 60},
                            {"SIGNA", "Шифр ав.", "Шифр аварии", 80},
                            {"VAL01", "Qj", "Qj - частота реализации сценария, 1/год", 90},
                            {"VAL02", "Qjk", "Qjk - условная вероятность сценария", 90}});
    DBGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& font, QColor& background, bool) {
        if (ErrorScenarioIds.contains(CurrentScenarioId()))
            font = Qt::red;
        if (TintScenarios)
            background = TintColour;
    };
    leftLayout->addWidget(DBGrid, 2);
    KVDBEdit23 = new TKVDBMemo(left);
    KVDBEdit23->setObjectName(QStringLiteral("KVDBEdit23"));
    KVDBEdit23->SetDataField(QStringLiteral("NOTE"));
    KVDBEdit23->SetDataSource(DataSourceF.get());
    KVDBEdit23->setMaximumHeight(48);
    leftLayout->addWidget(KVDBEdit23);
    leftLayout->addWidget(new QLabel(QStringLiteral("Источники опасности сценария:"), left));
    KVGrid = new TKVGrid(left);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->SetDataSource(DataSourceInfo.get());
    KVGrid->ReadOnly = true;
    SetGridColumns(KVGrid, {{"WIND_DEGREE", " ", "Включен в расчет", 22},
                            {"NUM", "№", "Обозначение объекта", 40},
                            {"NAME", "Наименование", "Наименование объекта", 150},
                            {"CNT_MODE_STR", "Опасный фактор", "Опасный фактор", 150},
                            {"XM", "Расст. по оси Х, м", "Расстояние по оси Х от реперной точки, м", 80},
                            {"YM", "Расст. по оси Y, м", "Расстояние по оси Y от реперной точки, м", 80}});
    KVGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol != 0 || !HELDRA_INFO->Active() || HELDRA_INFO->IsEmpty())
            return;
        painter.fillRect(rect, Qt::white);
        const QRect box(rect.left() + 2, rect.top() + 1, 13, 13);
        painter.setPen(Qt::black);
        painter.drawRect(box);
        if (HELDRA_INFO->FieldByName(QStringLiteral("WIND_DEGREE"))->AsFloat() >= 1) {
            painter.setPen(QPen(QColor(0, 128, 0), 2));
            painter.drawLine(box.left() + 3, box.center().y(), box.center().x(), box.bottom() - 3);
            painter.drawLine(box.center().x(), box.bottom() - 3, box.right() - 2, box.top() + 3);
        }
    };
    KVGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& font, QColor&, bool) {
        font = ErrorSourceIds.contains(CurrentSourceId()) ? QColor(Qt::red) : palette().color(QPalette::WindowText);
    };
    KVGrid->OnDblClick = [this](QObject*) { ShowingErrors(this, [this] { CheckActExecute(); })(); };
    leftLayout->addWidget(KVGrid, 2);
    MethodLabel = new QLabel(left);
    MethodLabel->setObjectName(QStringLiteral("KVDBMemo1"));
    MethodLabel->setWordWrap(true);
    leftLayout->addWidget(MethodLabel);

    PageControl = new QTabWidget(splitter);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto* mapPage = new QWidget(PageControl);
    auto* pageLayout = new QVBoxLayout(mapPage);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    MapPanel = new QWidget(mapPage);
    MapPanel->setObjectName(QStringLiteral("MapPanel"));
    pageLayout->addWidget(MapPanel);
    auto* mapLayout = new QVBoxLayout(MapPanel);
    auto* mapTools = new QHBoxLayout;
    InstructionLabel = new QLabel(MapPanel);
    InstructionLabel->setObjectName(QStringLiteral("InstructionLabel"));
    InstructionLabel->setStyleSheet(QStringLiteral("color: red"));
    const auto settingEdit = [this, mapTools](TKVDBEdit*& edit, const char* name, const QString& before, const QString& column) {
        mapTools->addWidget(new QLabel(before, MapPanel));
        edit = new TKVDBEdit(MapPanel);
        edit->setObjectName(QLatin1String(name));
        edit->SetDataField(column);
        edit->SetDataSource(DataSourceADD.get());
        edit->setMaximumWidth(90);
        edit->installEventFilter(this);
        mapTools->addWidget(edit);
        mapTools->addWidget(new QLabel(QStringLiteral("м"), MapPanel));
    };
    settingEdit(ScaleEdit, "ScaleEdit", QStringLiteral("Масштаб карты-схемы, 1 см = "), QStringLiteral("VAR1"));
    ScaleEdit->setReadOnly(true);
    settingEdit(StepEdit, "StepEdit", QStringLiteral("Произвести расчет с шагом:"), QStringLiteral("VAR3"));
    mapTools->addWidget(InstructionLabel, 1);
    CutMapAct = new QAction(QStringLiteral("Отсоединить"), this);
    CutMapAct->setObjectName(QStringLiteral("CutMapAct"));
    CutMapAct->setToolTip(QStringLiteral("Отсоединить окно карты-схемы"));
    connect(CutMapAct, &QAction::triggered, this, ShowingErrors(this, [this] { CutMapActExecute(); }));
    auto* cut = new QToolButton(MapPanel);
    cut->setDefaultAction(CutMapAct);
    mapTools->addWidget(cut);
    mapLayout->addLayout(mapTools);
    Map = new TRiskMapView(MapPanel);
    Map->MarkName = [this](const QString& key) {
        return DM->GetSqlValue(QStringLiteral("select NAME from OBJSTR where ID=? and exists (select 1 from HELDRA_INFO where FLAGS=? and IDM=?)"),
                               {key, key, CurrentScenarioId()});
    };
    Map->Pressed = [this](QPoint pixel) { return imagePressed(pixel); };
    mapLayout->addWidget(Map, 1);
    auto* legend = new QLabel(QStringLiteral("<span style='color:#008080'>●</span> - точка расчета риска &nbsp; "
                                             "<span style='color:#000080'>●</span> - наружная установка"),
                              MapPanel);
    legend->setObjectName(QStringLiteral("Legend"));
    mapLayout->addWidget(legend);
    PageControl->addTab(mapPage, QStringLiteral("Карта-схема"));
    SourcePage = new TRiskSourcePage(HELDRA_INFO.get(), DataSourceInfo.get(), PageControl);
    SourcePage->Reread = [this] { RereadSources(); };
    SourcePage->OpenCalculation = [this] { AdvSDataActExecute(); };
    SourcePage->PickFrequency = [this](int tag) { QSelectClick(tag); };
    PageControl->addTab(SourcePage, QStringLiteral("Исходные данные для расчета"));
    auto* resultPage = new QWidget(PageControl);
    auto* resultLayout = new QVBoxLayout(resultPage);
    auto* resultTools = new QHBoxLayout;
    ViewComboBox = new QComboBox(resultPage);
    ViewComboBox->setObjectName(QStringLiteral("ViewComboBox"));
    ViewComboBox->addItems({QStringLiteral("Изолинии"), QStringLiteral("Области"), QStringLiteral("Области (интерполяция)"),
                            QStringLiteral("Изолинии и области (интерполяция)")});
    resultTools->addWidget(ViewComboBox);
    ComboBoxPoints = new QComboBox(resultPage);
    ComboBoxPoints->setObjectName(QStringLiteral("ComboBoxPoints"));
    ComboBoxPoints->addItems({QStringLiteral("Значения P(a) в узлах расчетной сетки"),
                              QStringLiteral("Значения P(a) в точках расчета риска")});
    connect(ComboBoxPoints, &QComboBox::activated, this, ShowingErrors(this, [this] { PrepareFGrid(); }));
    resultTools->addWidget(ComboBoxPoints);
    CheckBox1 = new QCheckBox(QStringLiteral("Показать только точки с P(a)>0"), resultPage);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    connect(CheckBox1, &QCheckBox::toggled, this, ShowingErrors(this, [this] { openFields(); }));
    resultTools->addWidget(CheckBox1);
    auto* find = new QAction(QStringLiteral("Поиск"), this);
    find->setObjectName(QStringLiteral("FindAct"));
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(find, &QAction::triggered, this, ShowingErrors(this, [this] { FGrid->ShowFindDialog(QStringLiteral("Поиск...")); }));
    addAction(find);
    resultTools->addStretch(1);
    resultLayout->addLayout(resultTools);
    FGrid = new TKVGrid(resultPage);
    FGrid->setObjectName(QStringLiteral("FGrid"));
    FGrid->SetDataSource(DataSourceFields.get());
    FGrid->ReadOnly = true;
    PrepareFGrid();
    FGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor&, QColor& background, bool) {
        if (ComboBoxPoints->currentIndex() == 0 && FAILURE_FIELDS->Active() && !FAILURE_FIELDS->IsEmpty() && FAILURE_FIELDS->FieldByName(QStringLiteral("PA"))->AsFloat() != 0)
            background = TintColour;
    };
    resultLayout->addWidget(FGrid, 1);
    PageControl->addTab(resultPage, QStringLiteral("Потенциальный риск"));
    PlotPage = new TRiskPlotPage(*this, PageControl);
    PageControl->addTab(PlotPage, QStringLiteral("Поля потенциального риска"));
    connect(ViewComboBox, &QComboBox::activated, this, ShowingErrors(this, [this] { PlotPage->ComboBoxIsolinesChange(ViewComboBox->currentIndex()); }));
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 2)
            ResizeColumns(1);
    });
    connect(PageControl, &QTabWidget::currentChanged, this, ShowingErrors(this, [this] { PageControlChange(PageControl->currentIndex()); }));
    splitter->addWidget(left);
    splitter->addWidget(PageControl);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({520, 900});
    connect(splitter, &QSplitter::splitterMoved, this, [this] {
        ResizeColumns(0);
        ResizeColumns(2);
    });
    layout->addWidget(splitter, 1);

    auto* status = new QHBoxLayout;
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setMaximumWidth(200);
    status->addWidget(ProgressBar);
    StatusPanel1 = new QLabel(this);
    StatusPanel1->setObjectName(QStringLiteral("StatusBar"));
    status->addWidget(StatusPanel1, 1);
    StatusPanel2 = new QLabel(this);
    StatusPanel2->setObjectName(QStringLiteral("StatusBar2"));
    status->addWidget(StatusPanel2, 1);
    layout->addLayout(status);
    Heldra.Risk.Progress = [this](const QString& text) { StatusPanel2->setText(text); };
    connect(qApp, &QApplication::focusChanged, this, [this] { CountRecActUpdate(); });
    for (TKVGrid* grid : {DBGrid, KVGrid, FGrid})
        connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { CountRecActUpdate(); });
    resize(1400, 860);
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

void TRiskFieldsWnd::UpdateData()
{
    HeaderLabel->setText(DM->GetEnterpriseShortName(CurKODP) + QStringLiteral(". ") + Caption);
    HELDRA_ADDONS->Close();
    HELDRA_ADDONS->SelectSQL().SetText(QStringLiteral("select * from HELDRA_ADDONS where ID=:ID"));
    HELDRA_ADDONS->Params().ParamByName(QStringLiteral("ID")).SetAsString(Site.SiteId());
    HELDRA_ADDONS->Open();
    const int view = HELDRA_ADDONS->IsEmpty() ? 0 : HELDRA_ADDONS->FieldByName(QStringLiteral("VAR2"))->AsInteger();
    ViewComboBox->setCurrentIndex(view <= 0 ? 0 : std::min(view, 4) - 1);
    LoadImage(false);

    const bool editing = Mode == 0 || Mode == 1 || Mode == 2 || Mode == 4;
    AddAct->setVisible(editing);
    DelAct->setVisible(editing);
    if (editing)
        Site.FillFromDeclarations();
    if (Mode == 4)
        Site.CompleteDeclarationSources();
    RereadScenarios();
    openFields();
    PlotPage->OpenLevels();
    if (SetLevels && Site.StoredNodeCount() > 0 && PlotPage->FAILURE_CLCPARAMS->IsEmpty())
        SetLevels(*this);
    rebuildPlaceMenu();
    FullRedraw();
}

void TRiskFieldsWnd::DrawStoredFields()
{
    try {
        const int nodes = Site.StoredNodeCount();
        if (nodes < 1)
            return;
        if (nodes > MaxQuickNodes &&
            ask(QStringLiteral("Расчет содержит %1 точек, построение изолиний займет продолжительное время.\nПостроить изолинии?").arg(nodes),
                QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
        if (DrawIsolines)
            DrawIsolines(*this, false, false);
    } catch (...) {
        // The window opens without isolines.
    }
}

void TRiskFieldsWnd::rebuildPlaceMenu()
{
    PlaceMenu->clear();
    for (const QVariantList& row : DM->GetRows(QStringLiteral("select ID, NAME from OBJSTR where TYP in (10, 14, 13, 4) and ID1=? order by ID"),
                                               {Site.SiteId()})) {
        QAction* item = PlaceMenu->addAction(row.value(1).toString());
        item->setObjectName(QStringLiteral("N") + row.value(0).toString());
        connect(item, &QAction::triggered, this, ShowingErrors(this, [this, id = row.value(0).toString()] { PlaceItemClick(id); }));
    }
}

void TRiskFieldsWnd::closeEvent(QCloseEvent* event)
{
    try {
        // A floating map comes back before the window goes.
        if (MapPanel->window() != this)
            CutMapActExecute();
        SaveAll();
    } catch (...) {
        ShowCurrentException(this);
    }
    TVestraForm::closeEvent(event);
}

void TRiskFieldsWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    for (int which = 0; which < 3; ++which)
        ResizeColumns(which);
}

bool TRiskFieldsWnd::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in a settings edit stores it and moves on.
    if (event->type() == QEvent::KeyPress && qobject_cast<TKVDBEdit*>(watched)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ShowingErrors(this, [this] {
                if (HELDRA_ADDONS->State() == dsEdit || HELDRA_ADDONS->State() == dsInsert)
                    HELDRA_ADDONS->Post();
            })();
            focusNextChild();
            return true;
        }
    }
    return TVestraForm::eventFilter(watched, event);
}

void TRiskFieldsWnd::CountRecActUpdate()
{
    QString text;
    const QWidget* focused = focusWidget();
    if (auto* grid = qobject_cast<const TKVGrid*>(focused)) {
        const int index = grid->SelectedIndex();
        if (index >= 0 && index < grid->Columns().Count())
            text = grid->Column(index)->FullName;
    } else if (focused) {
        text = focused->toolTip();
    }
    StatusPanel1->setText(text);
}

void TRiskFieldsWnd::ResizeColumns(int which)
{
    TKVGrid* grid = which == 0 ? KVGrid : which == 1 ? FGrid : DBGrid;
    const int w = grid->viewport()->width();
    const auto width = [grid](int column) { return grid->Column(column)->Width(); };
    const auto set = [grid](int column, int value) { grid->Column(column)->SetWidth(std::max(40, value)); };
    switch (which) {
    case 0:
        set(2, (w - width(0) - width(1) - width(4) - width(5) - 11) / 2);
        set(3, w - width(0) - width(1) - width(2) - width(4) - width(5) - 18);
        break;
    case 1:
        set(2, w - width(0) - width(1) - 16);
        break;
    default:
        set(2, (w - width(0) - width(1) - 16) / 2);
        set(3, w - width(0) - width(1) - width(2) - 18);
        break;
    }
}

void TRiskFieldsWnd::SaveAll()
{
    for (TkvIBDataSet* data : {HELDRA_FAILURE.get(), HELDRA_INFO.get(), HELDRA_ADDONS.get()})
        if (data->Active() && (data->State() == dsEdit || data->State() == dsInsert))
            data->Post();
    Site.DropFieldsWithoutScenarios();
}

// ---------------------------------------------------------------------------------------------
// Calculation

void TRiskFieldsWnd::SetCalcButton(bool on)
{
    CalcAct->setText(on ? QStringLiteral("Стоп") : QStringLiteral("Расчет"));
    for (QAction* action : {AddAct, DelAct, SelectPlaceAct, SelectAct, SelectBDAct, CheckAct, AdvSDataAct, CloseAct, SetAreaAct,
                            ShowNetAct, ClearImageAct})
        action->setEnabled(!on);
    ViewComboBox->setEnabled(!on);
    if (!on)
        updateActions();
}

void TRiskFieldsWnd::CalcActExecute()
{
    if (CalcAct->text() == QStringLiteral("Стоп")) {
        Heldra.Risk.RiskCalcStopped = true;
        SetCalcButton(false);
        ClearAllResult();
        return;
    }
    Heldra.Risk.RiskCalcStopped = false;
    ErrorScenarioIds.clear();
    ErrorSourceIds.clear();
    ErrorTexts.clear();
    SetCalcButton(true);
    Busy = true;
    bool done = false;
    try {
        if (Mode == 0 || Mode == 4)
            done = GridCalculation && GridCalculation(*this);
        else if (Mode == 1 || Mode == 2)
            done = PointCalculation && PointCalculation(*this);
    } catch (...) {
        Busy = false;
        SetCalcButton(false);
        throw;
    }
    Busy = false;
    if (CalcAct->text() == QStringLiteral("Стоп"))
        SetCalcButton(false);
    openFields();
    if (done && SetLevels)
        SetLevels(*this);
    if (done && DrawIsolines)
        DrawIsolines(*this, true, true);
    DBGrid->viewport()->update();
    KVGrid->viewport()->update();
}

void TRiskFieldsWnd::ClearAllResult()
{
    ProgressBar->reset();
    Site.ClearResults();
    PlotPage->OverlayReady = false;
    openFields();
    PlotPage->OpenLevels();
    LoadImage(true);
    FullRedraw();
}

void TRiskFieldsWnd::AppendError(const QString& text, const QString& sourceId, const QString& scenarioId)
{
    ErrorTexts << text;
    if (!ErrorScenarioIds.contains(scenarioId))
        ErrorScenarioIds << scenarioId;
    if (!ErrorSourceIds.contains(sourceId))
        ErrorSourceIds << sourceId;
}

void TRiskFieldsWnd::updateActions()
{
    const bool scenario = !CurrentScenarioId().isEmpty();
    const bool source = !CurrentSourceId().isEmpty();
    CalcAct->setEnabled(Binding.Bound() && HELDRA_FAILURE->Active() && !HELDRA_FAILURE->IsEmpty() && CalcAct->text() != QStringLiteral("Стоп"));
    if (CalcAct->text() == QStringLiteral("Стоп")) {
        CalcAct->setEnabled(true);
        return;
    }
    SelectAct->setEnabled(source && HELDRA_INFO->FieldByName(QStringLiteral("PKIND"))->AsInteger() == 0);
    SelectBDAct->setEnabled(scenario && source && HELDRA_INFO->FieldByName(QStringLiteral("PKIND"))->AsInteger() != 0);
    AdvSDataAct->setEnabled(source && !field(*HELDRA_INFO, "ADD_ID").isEmpty());
    CheckAct->setEnabled(source);
    const bool included = source && HELDRA_INFO->FieldByName(QStringLiteral("WIND_DEGREE"))->AsFloat() != 0;
    CheckAct->setText(included ? QStringLiteral("Выключить") : QStringLiteral("Включить"));
}

// ---------------------------------------------------------------------------------------------
// Entry

int ShowRiskFields(QWidget* waitForm, int mode, const QString& objectList, int scenarioNumber)
{
    QPointer<QWidget> wait(waitForm);
    const TRiskFieldTarget target = ParseRiskObjectList(objectList);
    if (target.SiteId.isEmpty()) {
        FreeWaitForm(wait);
        return 0;
    }
    CreateDM();
    TRiskFieldsWnd window(target, mode, scenarioNumber);
    window.UpdateData();
    window.DrawStoredFields();
    if (window.Mode == 2) {
        window.CalcActExecute();
        FreeWaitForm(wait);
        return 0;
    }
    FreeWaitForm(wait);
    window.DBGrid->setFocus();
    window.setWindowState(Qt::WindowMaximized);
    window.exec();
    window.Map->DelMarks();
    return 0;
}

void RegisterRiskFieldEntries()
{
    InstallRiskFieldCalculation();
    InstallRiskFieldPlot();
    RegisterMultiRiskEntry();
    RegisterWindowEntry(RiskFieldsEntry, [](TWindowCall& call) {
        QWidget* wait = call.WaitForm.data();
        call.WaitForm = nullptr;
        ShowRiskFields(wait, call.Mode, call.ObjectText, call.Number);
        return QString();
    });
}

}   // namespace heldra
