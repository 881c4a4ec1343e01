#include "modules/hazard/ui/mapwindow/MapCalcWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/MapStorage.h"
#include "modules/hazard/core/mapwindow/MapGeometry.h"
#include "modules/hazard/ui/HelpTopics.h"
#include "modules/hazard/ui/ImageSeveDlg.h"
#include "modules/hazard/ui/ModuleCalls.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "modules/hazard/ui/ReferenceValues.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/register/ArchivePicker.h"
#include "modules/hazard/ui/ZoneEllipse.h"
#include "modules/hazard/ui/mapwindow/MapImage.h"
#include "modules/hazard/ui/maps/GlobalMapsWnd.h"
#include "modules/hazard/ui/maps/InternetLoader.h"
#include "modules/hazard/ui/maps/SetUpStorageWnd.h"
#include "modules/hazard/ui/register/ColourLabel.h"

#include "shared/data/JavaReport.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/ChartSeries.h"
#include "platform/chart/DBChart.h"
#include "platform/data/DataSource.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/text/DateTime.h"

#include <QAction>
#include <QImageReader>
#include <QStandardPaths>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>
#include <utility>

namespace heldra {

namespace {

constexpr int CompassOpenWidth = 100;
constexpr int CompassOpenHeight = 130;

QToolButton* MenuButton(QToolBar* bar, const QString& text, QMenu* menu)
{
    auto* button = new QToolButton(bar);
    button->setText(text);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(button);
    return button;
}

}   // namespace

TMapCalcWnd::TMapCalcWnd(const TMapWindowSettings& settings, std::unique_ptr<TMapMethod> method)
    : accident_(CurrentDM()),
      AccidentId(accident_.AccidentId),
      MethodCode(accident_.MethodCode),
      HELDRA_INFO(accident_.Row),
      HELDRA_FAILURE(accident_.Header),
      ScenarioSelector(accident_.Flags),
      settings_(settings),
      method_(std::move(method))
{
    setObjectName(settings_.Name);
    setWindowTitle(settings_.Caption);
    HELDRA_ADDONS = NewDetailData(QStringLiteral("HELDRA_ADDONS"));
    DataSource = std::make_unique<TDataSource>(HELDRA_INFO.get());
    DataSourceF = std::make_unique<TDataSource>(HELDRA_FAILURE.get());
    DataSourceAdd = std::make_unique<TDataSource>(HELDRA_ADDONS.get());
    if (settings_.CuttingNeedsMap)
        DataSource->OnDataChange = [this](TDataSource*, TField*) { CuttingActUpdate(); };

    // An accident has one method row per method.
    accident_.RowDefaults = [this](TDataSet* data) {
        if (!loading_ && data->RecordCount() > 0)
            data->Cancel();
    };
    HELDRA_INFO->BeforeInsert = [this](TDataSet*) { ScrollSync = false; };
    HELDRA_INFO->AfterScroll = [this](TDataSet* data) {
        if (!ScrollSync || data->IsEmpty())
            return;
        ScrollIntoView = true;
        SelectMark(data->FieldByName(QStringLiteral("ID"))->AsString());
        ScrollIntoView = false;
    };
    buildFrame();
}

TMapCalcWnd::~TMapCalcWnd()
{
    if (detached_)
        delete detached_;
}

// ---------------------------------------------------------------------------------------------
// Building the window

QWidget* TMapCalcWnd::AddPage(const QString& title)
{
    auto* page = new QWidget(PageControl);
    new QFormLayout(page);
    PageControl->insertTab(PageControl->indexOf(MapPage) < 0 ? PageControl->count() : PageControl->indexOf(MapPage),
                           page, title);
    return page;
}

std::unique_ptr<TkvIBDataSet> TMapCalcWnd::NewDetailData(const QString& table)
{
    auto data = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    data->SetTablename(table);
    data->AutoGen = true;
    data->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("ID"))->AsString().isEmpty() && !HELDRA_INFO->IsEmpty()) {
            row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
            row->FieldByName(QStringLiteral("IDM"))->SetAsString(HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString());
        }
    };
    data->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    data->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    return data;
}

QTabWidget* TMapCalcWnd::AddInputSide(const QString& objectName)
{
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    const int at = layout->indexOf(PageControl);
    layout->removeWidget(PageControl);
    auto* splitter = new QSplitter(this);
    splitter->setObjectName(QStringLiteral("InputSplitter"));
    auto* inputs = new QTabWidget(splitter);
    inputs->setObjectName(objectName);
    inputs->setMinimumWidth(340);
    splitter->addWidget(inputs);
    splitter->addWidget(PageControl);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({500, 900});
    layout->insertWidget(at, splitter, 1);
    return inputs;
}

QWidget* TMapCalcWnd::AddInputPage(QTabWidget* inputs, const QString& title)
{
    auto* page = new QWidget(inputs);
    (new QFormLayout(page))->setRowWrapPolicy(QFormLayout::WrapAllRows);
    inputs->addTab(page, title);
    return page;
}

TMathLabel* TMapCalcWnd::AddFormula(QWidget* page, const QString& objectName, const QString& caption)
{
    auto* label = new TMathLabel(page);
    label->setObjectName(objectName);
    label->setMinimumHeight(30);
    label->setText(caption);
    static_cast<QFormLayout*>(page->layout())->addRow(label);
    return label;
}

QMenu* TMapCalcWnd::AddSubstanceMenu()
{
    auto* menu = new QMenu(this);
    connect(menu->addAction(QStringLiteral("Информация о веществе")), &QAction::triggered, this, [this] { InfotemClick(0); });
    for (QObject* owner : CalcAct->associatedObjects())
        if (auto* bar = qobject_cast<QToolBar*>(owner)) {
            auto* button = new QToolButton(bar);
            button->setObjectName(QStringLiteral("SubstanceButton"));
            button->setText(QStringLiteral("Горюч. вещ-во"));
            button->setMenu(menu);
            button->setPopupMode(QToolButton::InstantPopup);
            bar->insertWidget(CalcAct, button);
        }
    return menu;
}

TKVDBEdit* TMapCalcWnd::AddEdit(QWidget* page, const QString& objectName, const QString& label, const QString& column,
                                bool readOnly)
{
    auto* edit = new TKVDBEdit(page);
    edit->setObjectName(objectName);
    edit->SetDataField(column);
    edit->SetDataSource(DataSource.get());
    edit->setReadOnly(readOnly);
    edit->installEventFilter(this);
    static_cast<QFormLayout*>(page->layout())->addRow(label, edit);
    return edit;
}

void TMapCalcWnd::buildFrame()
{
    auto* layout = new QVBoxLayout(this);
    auto action = [this](const QString& name, const QString& text, auto body) {
        auto* act = new QAction(text, this);
        act->setObjectName(name);
        connect(act, &QAction::triggered, this, body);
        return act;
    };
    SaveAct = action(QStringLiteral("SaveAct"), QStringLiteral("Сохранить"), [this] { SaveAll(); });
    CloseAct = action(QStringLiteral("CloseAct"), QStringLiteral("Выход"), [this] {
        if (SaveAll())
            close();
    });
    CalcAct = action(QStringLiteral("CalcAct"), QStringLiteral("Расчет"), [this] { CalcActExecute(); });
    SetPointAct = action(QStringLiteral("SetPointAct"), QStringLiteral("Расположить"), [this] { SetPointActExecute(); });
    DelPointAct = action(QStringLiteral("DelPointAct"), QStringLiteral("Удалить"), [this] { DelPointActExecute(); });
    MovePointAct = action(QStringLiteral("MovePointAct"), QStringLiteral("Переместить"), [this] { MovePointActExecute(); });
    ZoomInAct = action(QStringLiteral("ZoomInAct"), QStringLiteral("Увеличить"), [this] { MActExecute(ZoomInAct); });
    ZoomOutAct = action(QStringLiteral("ZoomOutAct"), QStringLiteral("Уменьшить"), [this] { MActExecute(ZoomOutAct); });
    ZoomResetAct = action(QStringLiteral("ZoomResetAct"), QStringLiteral("Исходный"), [this] { MActExecute(ZoomResetAct); });
    LoadImageAct = action(QStringLiteral("LoadImageAct"), QStringLiteral("Загрузить карту-схему"), [this] {
        const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Загрузить карту-схему"), QString(),
                                                          QStringLiteral("Изображения (*.bmp *.jpg *.jpeg *.png)"));
        if (!path.isEmpty())
            LoadImageFile(path);
    });
    LoadFromInternetAct = action(QStringLiteral("LoadFromInternetAct"), QStringLiteral("Загрузить карту из интернет"),
                                 [this] { LoadFromInternetActExecute(); });
    CuttingAct = action(QStringLiteral("CuttingAct"), QStringLiteral("Разбить карту-схему для печати"),
                        [this] { ShowImageSlicer(MapFolderPath() + MapFileName); });
    SetUpAct = action(QStringLiteral("SetUpAct"), QStringLiteral("Настройка"), [this] { ShowMapStorageSetup(this); });
    CutMapAct = action(QStringLiteral("CutMapAct"), QStringLiteral("Отсоединить"), [this] { CutMapActExecute(); });
    CutMapAct->setToolTip(QStringLiteral("Отсоединить окно карты-схемы"));
    SaveImageAct = action(QStringLiteral("SaveImageAct"), QStringLiteral("Сохранить карту-схему"),
                          [this] { SaveImageActExecute(); });
    SaveChartAct = action(QStringLiteral("SaveChartAct"), settings_.SaveChartCaption, [this] { SaveChartActExecute(); });
    SaveChartAct->setToolTip(QStringLiteral("Сохранить выбранную диаграмму"));
    PrintAct = action(QStringLiteral("PrintAct"), settings_.Caption, [this] { PrintItemClick(); });
    HelpAct = action(QStringLiteral("HelpAct"), QStringLiteral("Помощь"),
                     [this] { openHelp(QStringLiteral("heldra_um"), settings_.HelpTopic); });
    ShowSignAct = action(QStringLiteral("ShowSignAct"), QStringLiteral("Показать схему аварии"), [this] { ShowSignActExecute(); });
    NmdAct = action(QStringLiteral("NmdAct"), QStringLiteral("Нормативная документация"),
                    [this] { openHelp(QStringLiteral("heldra"), settings_.StandardsTopic); });
    for (const auto& [act, hint] : {std::pair{SaveAct, "Сохранить результаты расчета"}, std::pair{CloseAct, "Закрыть"},
                                    std::pair{SetPointAct, "Расположить на схеме"}, std::pair{DelPointAct, "Удалить со схемы"},
                                    std::pair{MovePointAct, "Переместить по схеме"}, std::pair{ZoomResetAct, "Исходный размер"},
                                    std::pair{SaveImageAct, "Сохранить карту-схему с нанесенной на нее зоной поражения"},
                                    std::pair{SaveChartAct, "Сохранить выбранную диаграмму"}, std::pair{HelpAct, "Нормативная документация"},
                                    std::pair{ShowSignAct, "Ситуационный план"}})
        act->setToolTip(QString::fromUtf8(hint));
    if (settings_.ShockWaveFrame) {
        LoadFromInternetAct->setText(QStringLiteral("Загрузить карту из интернета"));
        LoadImageAct->setText(QStringLiteral("Загрузить карту-схему из файла"));
        SaveImageAct->setText(QStringLiteral("Сохранить карту схему"));
    }

    // The upper tool bar: the file menu, help and the close action.
    auto* upper = new QToolBar(this);
    auto* fileMenu = new QMenu(this);
    fileMenu->addActions({LoadFromInternetAct, LoadImageAct, SaveImageAct, SaveChartAct, CuttingAct, SetUpAct});
    fileMenu->addSeparator();
    fileMenu->addAction(CloseAct);
    MenuButton(upper, QStringLiteral("Файл"), fileMenu);
    auto* helpMenu = new QMenu(this);
    helpMenu->addActions({HelpAct, NmdAct});
    MenuButton(upper, QStringLiteral("Помощь"), helpMenu)->setObjectName(QStringLiteral("ToolButton11"));
    layout->addWidget(upper);

    auto* tools = new QToolBar(this);
    tools->addAction(SaveAct);
    auto* pointMenu = new QMenu(this);
    pointMenu->addActions({SetPointAct, DelPointAct, MovePointAct});
    MenuButton(tools, QStringLiteral("Место аварии"), pointMenu);
    if (settings_.SiteTools) {
        auto* zoomMenu = new QMenu(this);
        zoomMenu->addActions({ZoomInAct, ZoomOutAct, ZoomResetAct});
        MenuButton(tools, QStringLiteral("Масштаб"), zoomMenu);
        auto* infoMenu = new QMenu(this);
        infoMenu->setObjectName(QStringLiteral("InfoMenu"));
        if (!settings_.SituationPlanInfo)
            for (const auto& [text, tag] : {std::pair{"по перекачиваемому веществу", 0}, {"по трубопроводу", 1}})
                connect(infoMenu->addAction(QString::fromUtf8(text)), &QAction::triggered, this,
                        [this, tag = tag] { InfotemClick(tag); });
        infoMenu->addAction(ShowSignAct);
        if (settings_.SituationPlanInfo)
            // The plan has nothing to load for these methods yet: the question is asked and nothing follows.
            connect(infoMenu->addAction(QStringLiteral("Заполнить параметры расчета из ситуационного плана")), &QAction::triggered, this, [this] {
                QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."),
                                QStringLiteral("Загрузить карту схему и количество выброшенного\r\n(разлитого) вещества из ситуационного плана?"),
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
                box.exec();
            });
        MenuButton(tools, QStringLiteral("Доп. инф."), infoMenu);
    }
    tools->addAction(CalcAct);
    auto* printMenu = new QMenu(this);
    printMenu->addAction(PrintAct);
    MenuButton(tools, QStringLiteral("Печать"), printMenu);
    tools->addAction(CutMapAct);
    tools->addAction(CloseAct);
    layout->addWidget(tools);

    // The header of the accident.
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("HeaderPanel"));
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    for (const auto& [name, label, column] : {std::tuple{"FDATEEdit", "Дата:", "FDATE"}, {"FTIMEEdit", "Время:", "FTIME"},
                                              {"PLACEEdit", "Место аварии:", "PLACE"}, {"NOTEEdit", "Описание:", "NOTE"}}) {
        auto* caption = new QLabel(QString::fromUtf8(label), header);
        headerLayout->addWidget(caption);
        if (QLatin1String(column) == QLatin1String("FTIME"))
            TimeLabel = caption;
        auto* edit = new TKVDBEdit(header);
        edit->setObjectName(QLatin1String(name));
        edit->SetDataField(QLatin1String(column));
        edit->SetDataSource(DataSourceF.get());
        headerLayout->addWidget(edit, QLatin1String(column) == QLatin1String("NOTE") ? 3 : 1);
    }
    layout->addWidget(header);

    auto* captionPanel = new QWidget(this);
    auto* captionLayout = new QHBoxLayout(captionPanel);
    captionLayout->setContentsMargins(0, 0, 0, 0);
    captionLayout->addWidget(new QLabel(QStringLiteral("Масштаб карты-схемы, 1 см = "), captionPanel));
    auto* scale = new TKVDBEdit(captionPanel);
    scale->setObjectName(QStringLiteral("MapStepEdit"));
    scale->SetDataField(QStringLiteral("MAP_STEP"));
    scale->SetDataSource(DataSource.get());
    captionLayout->addWidget(scale);
    captionLayout->addWidget(new QLabel(QStringLiteral("км"), captionPanel));
    captionLayout->addWidget(new QLabel(QStringLiteral("Легенда:"), captionPanel));
    auto* legendMark = new QLabel(QStringLiteral("- место аварии"), captionPanel);
    legendMark->setStyleSheet(QStringLiteral("color: red"));
    captionLayout->addWidget(legendMark);
    captionLayout->addWidget(new QLabel(QStringLiteral("Шифр аварии:"), captionPanel));
    ObjectCodeLabel = new QLabel(captionPanel);
    ObjectCodeLabel->setObjectName(QStringLiteral("ObjectCodeLabel"));
    captionLayout->addWidget(ObjectCodeLabel);
    captionLayout->addWidget(new QLabel(settings_.SubstanceCaption, captionPanel));
    SubstanceLabel = new QLabel(captionPanel);
    SubstanceLabel->setObjectName(QStringLiteral("SubstanceLabel"));
    captionLayout->addWidget(SubstanceLabel, 1);
    layout->addWidget(captionPanel);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    layout->addWidget(PageControl, 1);
    MapPage = buildMapPage();
    PageControl->addTab(MapPage, QStringLiteral("Карта-схема"));

    KVGrid = new TKVGrid(this);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->SetDataSource(DataSourceAdd.get());
    KVGrid->ReadOnly = true;
    // The first column shows the colour of the row's zone.
    KVGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol == 0 && HELDRA_ADDONS->Active() && !HELDRA_ADDONS->IsEmpty())
            painter.fillRect(rect.adjusted(1, 1, -1, -1),
                             ColourOfLabel(HELDRA_ADDONS->FieldByName(QStringLiteral("VAR2"))->AsInteger()));
    };
    KVGrid->hide();
    Chart = new TDBChart(this);
    Chart->setObjectName(QStringLiteral("Chart"));
    Chart->BottomAxis.Title = QStringLiteral("Расстояние, м");
    for (int i = 0; i < 2; ++i) {
        auto* series = Chart->AddSeries<TLineSeries>();
        series->DataSource = HELDRA_ADDONS.get();
        series->XValuesSource = QStringLiteral("VAR1");
        series->Active = false;
    }
    ChartComboBox = new QComboBox(this);
    ChartComboBox->setObjectName(QStringLiteral("ChartComboBox"));
    ChartComboBox->addItems(settings_.ChartItems);
    connect(ChartComboBox, &QComboBox::activated, this, [this] { ComboBoxChange(1); });

    auto* status = new QHBoxLayout;
    StatusPanel = new QLabel(QStringLiteral("Наименование графы:"), this);
    StatusPanel->setObjectName(QStringLiteral("StatusBar"));
    HintPanel = new QLabel(this);
    HintPanel->setObjectName(QStringLiteral("HintPanel"));
    status->addWidget(StatusPanel);
    status->addWidget(HintPanel, 1);
    layout->addLayout(status);
    connect(qApp, &QApplication::focusChanged, this, [this] { CountRecActUpdate(); });
    buildFireOptions();
}

QWidget* TMapCalcWnd::buildMapPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    ScrollBox = new QScrollArea(page);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setWidgetResizable(false);
    ScrollBox->setBackgroundRole(QPalette::Base);
    ImageMap = new TMapImage(ScrollBox);
    ImageMap->setObjectName(QStringLiteral("ImageMap"));
    ImageMap->Released = [this](const QPoint& pixel) { ImageMapMouseUp(pixel); };
    ScrollBox->setWidget(ImageMap);
    layout->addWidget(ScrollBox, 1);

    // The compass floats over the map's scroll box.
    CompasPanel = new QWidget(ScrollBox->viewport());
    CompasPanel->setObjectName(QStringLiteral("CompasPanel"));
    CompasPanel->setAutoFillBackground(true);
    CompasPanel->setGeometry(3, 3, CompassOpenWidth, CompassOpenHeight);
    auto* fold = new QToolButton(CompasPanel);
    fold->setObjectName(QStringLiteral("CompasPanelBtn"));
    fold->setText(QStringLiteral("С"));
    fold->setGeometry(0, 0, 16, 16);
    connect(fold, &QToolButton::clicked, this, [this] { CompasPanelBtnClick(); });
    CompasImage = new TCompassImage(CompasPanel);
    CompasImage->setObjectName(QStringLiteral("CompasImage"));
    CompasImage->setGeometry(0, 0, 100, 100);
    CompasImage->Released = [this](const QPoint& at) { CompasPanelMouseUp(at); };
    fold->raise();
    CompasPanel->setVisible(settings_.Compass);
    auto* angleRow = new QWidget(CompasPanel);
    angleRow->setObjectName(QStringLiteral("AngleRow"));
    angleRow->setGeometry(0, 100, 100, 30);
    auto* angleLayout = new QHBoxLayout(angleRow);
    angleLayout->setContentsMargins(2, 2, 2, 2);
    if (!settings_.AngleCaption.isEmpty())
        angleLayout->addWidget(new QLabel(settings_.AngleCaption, angleRow));
    AngleEdit = new TKVDBEdit(angleRow);
    AngleEdit->setObjectName(QStringLiteral("AngleEdit"));
    AngleEdit->setToolTip(QStringLiteral("Угол поворота карты"));
    AngleEdit->SetDataField(QStringLiteral("ANGLE_DELTA"));
    AngleEdit->SetDataSource(DataSource.get());
    AngleEdit->installEventFilter(this);
    angleLayout->addWidget(AngleEdit);
    AddUpDownButtons(angleRow, angleLayout, QString());

    LegendPanel = new QWidget(page);
    LegendPanel->setObjectName(QStringLiteral("LegendPanel"));
    LegendPanel->setFixedHeight(64);
    auto* legend = new QVBoxLayout(LegendPanel);
    ZoneComboBox = new QComboBox(LegendPanel);
    ZoneComboBox->setObjectName(QStringLiteral("ZoneComboBox"));
    ZoneComboBox->addItems(settings_.ZoneItems);
    connect(ZoneComboBox, &QComboBox::activated, this, [this] { ComboBoxChange(0); });
    legend->addWidget(ZoneComboBox);
    layout->addWidget(LegendPanel);
    return page;
}

void TMapCalcWnd::MessageBox(const QString& caption, const QString& text, bool warning)
{
    QMessageBox(warning ? QMessageBox::Warning : QMessageBox::Information, caption, text, QMessageBox::Ok, this).exec();
}

void TMapCalcWnd::openHelp(const QString& book, const QString& topic)
{
    OpenModuleHelp(book, topic);
}

// ---------------------------------------------------------------------------------------------
// Opening, saving, closing

void TMapCalcWnd::OpenAccident(int methodCode, const QString& accidentId, const QString& declaredObjectId,
                               const QString& copyFromId)
{
    const bool existing = !accident_.Bind(methodCode, accidentId, copyFromId);
    SourceId = existing ? declaredObjectId : QString();
    SaveAct->setEnabled(!existing);
    SaveAct->setVisible(!existing);
    BuildPages();
    PageControl->setCurrentIndex(0);
    UpdateData();
    CloseAct->setText(existing ? QStringLiteral("Назад") : QStringLiteral("Выход"));
    SetMarks();
    ScrollSync = true;
    HELDRA_INFO->First();
    ZoneComboBox->setCurrentIndex(0);
    ChartComboBox->setCurrentIndex(0);
    PrepareCharts();
    DrowCompas();
    loading_ = false;
}

void TMapCalcWnd::UpdateData()
{
    PageControl->setCurrentIndex(0);
    accident_.OpenHeader();
    if (SaveAct->isEnabled())
        if (TField* time = HELDRA_FAILURE->FindField(QStringLiteral("FTIME")))
            time->EditMask = QStringLiteral("!90:00:00;1;_");
    if (!HELDRA_FAILURE->IsEmpty()) {
        SubstanceLabel->setText(HELDRA_FAILURE->FieldByName(QStringLiteral("ZV_NAME"))->AsString());
        const QString declared = HELDRA_FAILURE->FieldByName(QStringLiteral("ID_DECL"))->AsString();
        ObjectCodeLabel->setText(HELDRA_FAILURE->AutoGen && !declared.isEmpty()
                                     ? DM->GetSqlValue(QStringLiteral("select SHIFRA from LARNDAT where ID=?"), {declared})
                                     : HELDRA_FAILURE->FieldByName(QStringLiteral("SIGNA"))->AsString());
    }
    showHeaderTexts();
    requery();
    if (HELDRA_INFO->IsEmpty() && !ScenarioSelector.isEmpty())
        GetDefaultVals();
    else if (HELDRA_INFO->IsEmpty())
        GetDefaultTI();
    else if (const QString file = HELDRA_INFO->FieldByName(QStringLiteral("FILENAME"))->AsString(); !file.isEmpty()) {
        MapFileName = file;
        LoadImage();
    }
    ScrollSync = false;
    ScrollIntoView = false;
    Marks.clear();
}

void TMapCalcWnd::requery()
{
    accident_.OpenRow();
    HELDRA_ADDONS->Close();
    HELDRA_ADDONS->SelectSQL().SetText(settings_.DetailSelect);
    HELDRA_ADDONS->Params()[0].SetValue(HELDRA_INFO->IsEmpty() ? QString()
                                                               : HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString());
    HELDRA_ADDONS->Open();
    FormatColumns();
}

void TMapCalcWnd::GetDefaultTI()
{
    HELDRA_INFO->Insert();
    const QString declared = !SourceId.isEmpty() || HELDRA_FAILURE->IsEmpty()
                                 ? SourceId
                                 : HELDRA_FAILURE->FieldByName(QStringLiteral("ID_DECL"))->AsString();
    const QString plan = HELDRA_FAILURE->IsEmpty() ? QString() : HELDRA_FAILURE->FieldByName(QStringLiteral("SIGNS"))->AsString();
    QString picture;
    if (!plan.isEmpty()) {
        const auto rows = DM->GetRows(QStringLiteral("select PICTFILE, SCALE, PICTDEG from LARNS where KODP=? and SHIFR=?"),
                                      {CurKODP, plan});
        if (!rows.empty()) {
            picture = rows.front().value(0).toString();
            HELDRA_INFO->FieldByName(QStringLiteral("MAP_STEP"))->SetAsFloat(rows.front().value(1).toDouble());
            HELDRA_INFO->FieldByName(QStringLiteral("ANGLE_DELTA"))->SetAsFloat(rows.front().value(2).toDouble());
        }
    }
    if (!declared.isEmpty())
        DeclaredObjectDefaults(declared);
    if (!picture.isEmpty() && QFileInfo::exists(picture)) {
        const QString id = DM->NewId();
        HELDRA_INFO->FieldByName(QStringLiteral("ID"))->SetAsString(id);
        HELDRA_INFO->FieldByName(QStringLiteral("IDM"))->SetAsString(AccidentId);
        HELDRA_INFO->FieldByName(QStringLiteral("PKIND"))->SetAsInteger(MethodCode);
        const QString name = id + QLatin1Char('.') + QFileInfo(picture).suffix();
        QFile::remove(MapFolderPath() + name);
        if (QFile::copy(picture, MapFolderPath() + name)) {
            MapFileName = name;
            LoadImage();
            HELDRA_INFO->FieldByName(QStringLiteral("FILENAME"))->SetAsString(name);
        }
    }
    // The point starts in the middle of the map area.
    const QSize area = ScrollBox->viewport()->size();
    HELDRA_INFO->FieldByName(QStringLiteral("TOP_"))->SetAsInteger(MapLoaded ? PictureHeight / 2 : (area.height() + 1) / 2);
    HELDRA_INFO->FieldByName(QStringLiteral("LEFT_"))->SetAsInteger(MapLoaded ? PictureWidth / 2 : (area.width() + 1) / 2);
    if (!HELDRA_FAILURE->IsEmpty())
        if (const QString pipeline = HELDRA_FAILURE->FieldByName(QStringLiteral("ADD_ID"))->AsString(); !pipeline.isEmpty())
            PipelineObjectDefaults(pipeline);
    MethodRowDefaults();
    HELDRA_INFO->Post();
    HELDRA_ADDONS->Params()[0].SetValue(HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString());
    HELDRA_ADDONS->Close();
    HELDRA_ADDONS->Open();
}

void TMapCalcWnd::DeclaredObjectDefaults(const QString& declaredObjectId)
{
    const auto rows = DM->GetRows(QStringLiteral("select KOL from LARNDAT where ID=?"), {declaredObjectId});
    if (!rows.empty() && !rows.front().value(0).isNull())
        HELDRA_INFO->FieldByName(QStringLiteral("K3"))->SetAsFloat(rows.front().value(0).toDouble());
}

bool TMapCalcWnd::SaveAll()
{
    try {
        accident_.SaveAll([this] { AddDescriptor(); });
        return true;
    } catch (const std::exception& error) {
        QMessageBox(QMessageBox::Critical, QStringLiteral("Ошибка..."), QString::fromUtf8(error.what()), QMessageBox::Ok, this)
            .exec();
        return false;
    }
}

TCloseAnswer TMapCalcWnd::CheckMain()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."),
                    QStringLiteral("Сохранить результаты расчета в архив?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    const int answer = box.exec();
    if (answer == QMessageBox::Yes)
        return TCloseAnswer::Keep;
    if (answer != QMessageBox::No)
        return TCloseAnswer::Stay;
    HELDRA_ADDONS->Close();
    accident_.Discard();
    return TCloseAnswer::Discard;
}

void TMapCalcWnd::closeEvent(QCloseEvent* event)
{
    // Leaving through "Архив" keeps the calculation without the question.
    const bool archived = ShowArchAct && ShowArchAct->isChecked();
    if (!closing_ && !archived && SaveAct->isEnabled() && CheckMain() == TCloseAnswer::Stay) {
        event->ignore();
        return;
    }
    closing_ = true;
    if (detached_)
        detached_->close();
    TVestraForm::closeEvent(event);
}

bool TMapCalcWnd::CheckAllParam()
{
    const QStringList failed = method_->CheckAllParam(CurrentRow());
    if (failed.isEmpty())
        return true;
    MessageBox(QStringLiteral("Предупреждение..."), CheckFailureText(failed));
    return false;
}

TMethodRow TMapCalcWnd::CurrentRow() const
{
    TMethodRow row;
    row.AccidentId = AccidentId;
    row.MethodCode = MethodCode;
    if (HELDRA_INFO->Active() && !HELDRA_INFO->IsEmpty()) {
        row.Id = HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString();
        for (const QString& column : method_->Columns())
            if (TField* field = HELDRA_INFO->FindField(column))
                row.Values.insert(column, field->IsNull() ? QVariant() : QVariant(field->AsFloat()));
    }
    return row;
}

void TMapCalcWnd::StoreRow(TMethodRow& row)
{
    SaveMethodRow(row);
    const QString id = row.Id;
    requery();
    HELDRA_INFO->Locate(QStringLiteral("ID"), id, {});
}

double TMapCalcWnd::Value(const QString& column) const
{
    return accident_.Value(column);
}

void TMapCalcWnd::SetValue(const QString& column, double value)
{
    if (HELDRA_INFO->State() != dsEdit && HELDRA_INFO->State() != dsInsert)
        HELDRA_INFO->Edit();
    HELDRA_INFO->FieldByName(column)->SetAsFloat(value);
    HELDRA_INFO->Post();
}

// ---------------------------------------------------------------------------------------------
// The map, the point and the marks

void TMapCalcWnd::LoadImage()
{
    if (settings_.ObjectMap && HELDRA_INFO->Active() && !HELDRA_INFO->IsEmpty()) {
        const TExternalImage object =
            DM->GetDefaultObjectMap(HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(), AccidentId, MapFolderPath(),
                                    (PixelsPerInch > 0 ? PixelsPerInch : logicalDpiX()) / 25.4);
        if (object.FileName != QLatin1String("-1")) {
            MapFileName = object.FileName;
            if (Value(QStringLiteral("MAP_STEP")) != object.MapStep)
                SetValue(QStringLiteral("MAP_STEP"), object.MapStep);
        }
    }
    const QString path = MapFolderPath() + MapFileName;
    QImage picture;
    if (!MapFileName.isEmpty() && QFileInfo::exists(path)) {
        QImageReader reader(path);
        if (!reader.read(&picture)) {
            MessageBox(QStringLiteral("Ошибка"),
                       settings_.ShockWaveFrame ? QStringLiteral("Изображение не может быть отображено по причине\n\r") + reader.errorString()
                                                : QStringLiteral("Изображение не может быть отображено"),
                       true);
            return;
        }
        MapLoaded = true;
    }
    canvas_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    PictureWidth = canvas_.width();
    PictureHeight = canvas_.height();
    displayWidth_ = PictureWidth;
    displayHeight_ = PictureHeight;
    showCanvas();
}

void TMapCalcWnd::showCanvas()
{
    ImageMap->SetPicture(canvas_, QSize(displayWidth_, displayHeight_));
}

QSize TMapCalcWnd::MapDisplaySize() const
{
    return {displayWidth_, displayHeight_};
}

void TMapCalcWnd::LoadImageFile(const QString& path)
{
    const QString pictureError = QStringLiteral("Изображение не может быть отображено");
    if (!QDir().mkpath(MapFolderPath())) {
        MessageBox(QStringLiteral("Ошибка"),
                   settings_.NamedMapFileErrors
                       ? QStringLiteral("Каталог сохранения файлов карт-схем")
                             + QFileInfo(QDir::cleanPath(MapFolderPath())).path() + QDir::separator()
                             + QStringLiteral("Failure не обнаружен")
                       : pictureError,
                   true);
        return;
    }
    const QFileInfo chosen(path);
    if (chosen.exists() && MapFileTooLarge(chosen.size())) {
        MessageBox(QStringLiteral("Ошибка"), QStringLiteral("Размер загружаемого файла не может превышать 3 МБ"), true);
        return;
    }
    if (HELDRA_INFO->IsEmpty()) {
        HELDRA_INFO->Insert();
        HELDRA_INFO->Post();
    }
    const QString name = HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString() + QLatin1Char('.') + chosen.suffix();
    const QString target = MapFolderPath() + name;
    QFile::remove(target);
    if (!QFile::copy(path, target)) {
        MessageBox(QStringLiteral("Ошибка"), settings_.NamedMapFileErrors ? QStringLiteral("Файл не выбран") : pictureError, true);
        return;
    }
    takeMapFile(name);
}

void TMapCalcWnd::takeMapFile(const QString& name)
{
    MapFileName = name;
    LoadImage();
    HELDRA_INFO->Edit();
    HELDRA_INFO->FieldByName(QStringLiteral("FILENAME"))->SetAsString(name);
    HELDRA_INFO->Post();
}

void TMapCalcWnd::LoadFromInternetActExecute()
{
    QString name;
    LoadMapFromInternet(HELDRA_INFO.get(), name);
    if (name.isEmpty())
        return;
    takeMapFile(name);
}

void TMapCalcWnd::MActExecute(QAction* sender)
{
    if (sender == ZoomResetAct) {
        displayWidth_ = PictureWidth;
        displayHeight_ = PictureHeight;
        showCanvas();
        DelMarks();
        SetMarks();
        return;
    }
    const int sign = sender == ZoomInAct ? 1 : -1;
    displayWidth_ += sign * ZoomStep(PictureWidth);
    displayHeight_ += sign * ZoomStep(PictureHeight);
    showCanvas();
}

bool TMapCalcWnd::Placing() const
{
    return ImageMap->cursor().shape() == Qt::DragMoveCursor;
}

void TMapCalcWnd::postPending()
{
    if (HELDRA_INFO->State() == dsEdit || HELDRA_INFO->State() == dsInsert)
        HELDRA_INFO->Post();
}

void TMapCalcWnd::storePoint(int x, int y)
{
    HELDRA_INFO->Edit();
    HELDRA_INFO->FieldByName(QStringLiteral("TOP_"))->SetAsInteger(y);
    HELDRA_INFO->FieldByName(QStringLiteral("LEFT_"))->SetAsInteger(x);
    HELDRA_INFO->Post();
}

bool TMapCalcWnd::removePointAfter(const QString& question)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Запрос"), question, QMessageBox::Ok | QMessageBox::Cancel, this);
    if (box.exec() != QMessageBox::Ok)
        return false;
    storePoint(0, 0);
    DelMark(HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString());
    return true;
}

bool TMapCalcWnd::hasPoint() const
{
    return Value(QStringLiteral("TOP_")) != 0 && Value(QStringLiteral("LEFT_")) != 0;
}

void TMapCalcWnd::SetPointActExecute()
{
    if (!MapLoaded) {
        MessageBox(QStringLiteral("Предупреждение..."), QStringLiteral("Для расположения точки аварии необходимо загрузить карту-схему"),
                   true);
        return;
    }
    postPending();
    if (hasPoint()
        && !removePointAfter(QStringLiteral("Точка аварии уже имеется на карте.\rВы согласны удалить ее месторасположение и\r"
                                            "выделить ее новое месторасположение ?")))
        return;
    ImageMap->setCursor(Qt::DragMoveCursor);
}

void TMapCalcWnd::ImageMapMouseUp(const QPoint& picturePixel)
{
    if (!Placing())
        return;
    ImageMap->setCursor(Qt::PointingHandCursor);
    const QString id = HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString();
    // The point is kept in pixels of the picture, wherever the window and the scroll box stand.
    CreateMark(picturePixel.x(), picturePixel.y(), id);
    storePoint(picturePixel.x(), picturePixel.y());
    ScrollIntoView = true;
    SelectMark(id);
    ScrollIntoView = false;
    ImageMap->unsetCursor();
}

void TMapCalcWnd::DelPointActExecute()
{
    postPending();
    if (hasPoint())
        removePointAfter(QStringLiteral("Удалить месторасположение точки аварии?"));
}

void TMapCalcWnd::MovePointActExecute()
{
    postPending();
    DelPointActExecute();
    SetPointActExecute();
}

void TMapCalcWnd::CutMapActExecute()
{
    if (detached_) {
        detached_->close();
        return;
    }
    auto* window = new TGlobalMapsWnd(ScrollBox);
    window->setAttribute(Qt::WA_DeleteOnClose);
    detached_ = window;
}

void TMapCalcWnd::SetMarks()
{
    Marks.clear();
    if (!HELDRA_INFO->Active())
        return;
    HELDRA_INFO->First();
    while (!HELDRA_INFO->Eof()) {
        CreateMark(static_cast<int>(Value(QStringLiteral("LEFT_"))), static_cast<int>(Value(QStringLiteral("TOP_"))),
                   HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString());
        HELDRA_INFO->Next();
    }
    HELDRA_INFO->First();
}

void TMapCalcWnd::CreateMark(int x, int y, const QString& id)
{
    Marks.insert(id, QPoint(x, y));
    if (canvas_.isNull())
        return;
    QPainter painter(&canvas_);
    painter.setPen(Qt::red);
    painter.setBrush(Qt::red);
    painter.drawEllipse(QRect(QPoint(x - 5, y - 5), QPoint(x + 5, y + 5)));
    painter.end();
    showCanvas();
}

void TMapCalcWnd::SelectMark(const QString& id)
{
    if (!Marks.contains(id) || !ScrollIntoView || PictureWidth == 0)
        return;
    const QPoint mark = Marks.value(id);
    ScrollBox->ensureVisible(mark.x() * displayWidth_ / PictureWidth, mark.y() * displayHeight_ / std::max(PictureHeight, 1));
}

void TMapCalcWnd::DelMark(const QString& id)
{
    Marks.remove(id);
    const int h = ScrollBox->horizontalScrollBar()->value();
    const int v = ScrollBox->verticalScrollBar()->value();
    LoadImage();
    ScrollBox->horizontalScrollBar()->setValue(h);
    ScrollBox->verticalScrollBar()->setValue(v);
}

void TMapCalcWnd::DelMarks()
{
    if (Marks.isEmpty())
        return;
    Marks.clear();
    LoadImage();
}

int TMapCalcWnd::MetresToMapPixels(double metres) const
{
    return MetresToPixels(metres, Value(QStringLiteral("MAP_STEP")), PixelsPerCm(PixelsPerInch > 0 ? PixelsPerInch : logicalDpiX()));
}

// ---------------------------------------------------------------------------------------------
// Compass and zones

void TMapCalcWnd::DrowCompas()
{
    if (!HELDRA_INFO->Active())
        return;
    CompasImage->SetAngle(Value(QStringLiteral("ANGLE_DELTA")));
    if (!HELDRA_INFO->IsEmpty())
        SelectMark(HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString());
    if (settings_.CompassRedrawsZones && !loading_)
        DrowZones(true);
}

void TMapCalcWnd::AddUpDownButtons(QWidget* parent, QBoxLayout* row, const QString& suffix)
{
    for (const bool up : {true, false}) {
        auto* button = new QToolButton(parent);
        button->setObjectName((up ? QStringLiteral("UpDownUp") : QStringLiteral("UpDownDown")) + suffix);
        button->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
        connect(button, &QToolButton::clicked, this, [this, up] { UpDownClick(up); });
        row->addWidget(button);
    }
}

void TMapCalcWnd::UpDownClick(bool up)
{
    SetValue(QStringLiteral("ANGLE_DELTA"), SpinNorthAngle(Value(QStringLiteral("ANGLE_DELTA")), up, settings_.CompassStep));
    DrowCompas();
}

void TMapCalcWnd::CompasPanelMouseUp(const QPoint& at)
{
    SetValue(QStringLiteral("ANGLE_DELTA"), CompassAngleAt(at.x(), at.y()));
    DrowCompas();
}

void TMapCalcWnd::CompasPanelBtnClick()
{
    auto* row = CompasPanel->findChild<QWidget*>(QStringLiteral("AngleRow"));
    if (CompasPanel->width() == CompassOpenWidth) {
        CompasPanel->resize(17, 17);
        row->hide();
    } else {
        CompasPanel->resize(CompassOpenWidth, CompassOpenHeight);
        row->show();
    }
}

void TMapCalcWnd::DrowZones(bool redraw)
{
    if (Value(QStringLiteral("MAP_STEP")) == 0)
        return;
    if (redraw) {
        const int h = ScrollBox->horizontalScrollBar()->value();
        const int v = ScrollBox->verticalScrollBar()->value();
        LoadImage();
        SetMarks();
        ScrollBox->horizontalScrollBar()->setValue(h);
        ScrollBox->verticalScrollBar()->setValue(v);
    }
    if (canvas_.isNull())
        return;
    const int cx = static_cast<int>(Value(QStringLiteral("LEFT_")));
    const int cy = static_cast<int>(Value(QStringLiteral("TOP_")));
    const float angle = static_cast<float>((Value(QStringLiteral("ANGLE_DELTA")) - 90) * std::numbers::pi / 180);
    QImage overlay(canvas_.size(), QImage::Format_RGB32);
    overlay.fill(Qt::white);
    for (const TMapZone& zone : Zones(std::max(ZoneComboBox->currentIndex(), 0)))
        DrawZoneEllipse(overlay, zone.A, zone.B, cx, cy, angle, zone.Colour, zone.Filled);
    {
        QPainter painter(&overlay);
        DrawOverlay(painter, QPoint(cx, cy));
    }
    AndOverlay(canvas_, overlay);
    showCanvas();
}

// ---------------------------------------------------------------------------------------------
// Descriptions, pictures, printing and charts

void TMapCalcWnd::AddDescriptor()
{
    if (HELDRA_INFO->IsEmpty() || HELDRA_INFO->FieldByName(QStringLiteral("IDM"))->AsString().isEmpty())
        return;
    WriteDescriptorLines(AccidentId, method_->Descriptors(CurrentRow()));
    SetPictureFromField();
}

QImage TMapCalcWnd::printPicture() const
{
    return PictureAround(PictureRadius({Value(QStringLiteral("H")), Value(QStringLiteral("D")), Value(QStringLiteral("P")),
                                        Value(QStringLiteral("M")), Value(QStringLiteral("S1")), Value(QStringLiteral("S2"))}));
}

QImage TMapCalcWnd::PictureAround(double radiusMetres) const
{
    if (canvas_.isNull() || Value(QStringLiteral("MAP_STEP")) == 0)
        return QImage();
    const QPoint point(static_cast<int>(Value(QStringLiteral("LEFT_"))), static_cast<int>(Value(QStringLiteral("TOP_"))));
    return canvas_.copy(PictureCut(canvas_.size(), point, MetresToMapPixels(radiusMetres)));
}

QImage TMapCalcWnd::ChartPicture() const
{
    QImage picture(Chart->size().expandedTo(QSize(600, 400)), QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QSize shown = Chart->size();
    Chart->resize(picture.size());
    Chart->render(&picture);
    Chart->resize(shown);
    return picture;
}

QList<TMapZone> TMapCalcWnd::TableCircles(bool filled) const
{
    QList<TMapZone> zones;
    for (const QVariantList& row : DM->GetRows(QStringLiteral("select VAR1, VAR2 from HELDRA_ADDONS where IDM=? order by VAR1 desc"),
                                               {CurrentRow().Id})) {
        TMapZone zone;
        zone.A = zone.B = MetresToMapPixels(row.value(0).toDouble());
        zone.Colour = ColourOfLabel(row.value(1).toInt());
        zone.Filled = filled;
        zones << zone;
    }
    return zones;
}

void TMapCalcWnd::AndCircles(const QList<TMapZone>& zones)
{
    const QPoint point(static_cast<int>(Value(QStringLiteral("LEFT_"))), static_cast<int>(Value(QStringLiteral("TOP_"))));
    PaintOnMap([&](QImage& map) {
        QImage overlay(map.size(), QImage::Format_RGB32);
        overlay.fill(Qt::white);
        QPainter painter(&overlay);
        for (const TMapZone& zone : zones) {
            painter.setPen(QPen(zone.Colour, zone.Filled ? 1 : 2));
            painter.setBrush(zone.Filled ? QBrush(zone.Colour) : QBrush());
            painter.drawEllipse(point, zone.A, zone.A);
        }
        painter.end();
        AndOverlay(map, overlay);
    });
}

QImage TMapCalcWnd::DescriptorPicture() const
{
    return printPicture();
}

void TMapCalcWnd::SetPictureFromField()
{
    const QImage picture = DescriptorPicture();
    if (picture.isNull())
        return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (picture.save(&buffer, "BMP"))
        StoreDescriptorPicture(AccidentId, bytes);
    if (!settings_.PictureRowTitle.isEmpty())
        DM->ExecSql(QStringLiteral("update HELDRA_DESCR set NAME=? where IDM=? and ID=1000"),
                    {settings_.PictureRowTitle, AccidentId});
}

QString TMapCalcWnd::GetPicturePerPrint()
{
    const QImage picture = printPicture();
    // A scratch file of the temporary folder, not the module's folder, which may not be writable.
    const QString path = QDir::temp().filePath(QStringLiteral("temp.bmp"));
    return !picture.isNull() && picture.save(path, "BMP") ? path : QString();
}

void TMapCalcWnd::PrintItemClick()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    SetPictureFromField();
    PrintTemplate(settings_.PrintTemplate,
                  {QStringLiteral("PID=") + AccidentId,
                   QStringLiteral("PIDM=") + HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()});
}

void TMapCalcWnd::PrintTemplate(const QString& name, const QStringList& variables)
{
    const QString path = ProgramPath + TemplatesFolderName + name;
    if (!QFileInfo(path).isFile()) {
        QMessageBox(QMessageBox::Critical, QStringLiteral("Ошибка..."), QStringLiteral("Отсутствует шаблон ") + path,
                    QMessageBox::Ok, this)
            .exec();
        return;
    }
    try {
        AddJavaReportDataSet(QStringLiteral("HELDRA_INFO"), HELDRA_INFO.get());
        AddJavaReportDataSet(QStringLiteral("HELDRA_ADDONS"), HELDRA_ADDONS.get());
        PrintJavaReport(path, variables, false);
    } catch (const std::exception& error) {
        QMessageBox(QMessageBox::Critical, QStringLiteral("Ошибка..."), QString::fromUtf8(error.what()), QMessageBox::Ok, this)
            .exec();
    }
}

void TMapCalcWnd::SaveImageActExecute()
{
    if (canvas_.isNull())
        return;
    TImageSeveDlg dialog(this);
    if (auto* types = dialog.findChild<QGroupBox*>(QStringLiteral("RadioGroup1")))
        types->setEnabled(true);
    dialog.SetFileName(QStringLiteral("Карта-схема.jpg"));
    if (dialog.exec() == QDialog::Accepted)
        SaveMapPicture(canvas_, dialog.FileName());
}

void TMapCalcWnd::SaveChartActExecute()
{
    SaveChartPicture(this, *Chart, ChartComboBox->currentText() + QStringLiteral(".bmp"));
}

void TMapCalcWnd::PrepareCharts()
{
    ShowChart(ChartItem(std::max(ChartComboBox->currentIndex(), 0)));
}

void TMapCalcWnd::ShowChart(const TChartItem& item)
{
    Chart->Title.clear();
    Chart->Title << item.Title;
    Chart->LeftAxis.Title = item.LeftAxis;
    Chart->Series(0)->Active = false;
    Chart->Series(1)->Active = false;
    Chart->Series(0)->YValuesSource = item.Column;
    Chart->Series(0)->Active = !item.Column.isEmpty();
    Chart->Series(1)->YValuesSource = item.SecondColumn;
    Chart->Series(1)->Active = !item.SecondColumn.isEmpty();
    Chart->RefreshData();
}

void TMapCalcWnd::ComboBoxChange(int tag)
{
    if (tag == 1) {
        PrepareCharts();
        return;
    }
    auto* legend = static_cast<QVBoxLayout*>(LegendPanel->layout());
    if (ZoneComboBox->currentIndex() > 0) {
        LegendPanel->setFixedHeight(200);
        KVGrid->setParent(LegendPanel);
        legend->addWidget(KVGrid);
        KVGrid->show();
        QTimer::singleShot(0, this, [this] { ResizeColumns(); });
    } else {
        LegendPanel->setFixedHeight(64);
        KVGrid->hide();
    }
    DrowZones(true);
}

// ---------------------------------------------------------------------------------------------
// Additional information and values from elsewhere

QToolButton* TMapCalcWnd::AddMenuButton(QWidget* page, const QString& objectName,
                                        const QList<std::pair<QString, int>>& items, std::function<void(int tag)> picked)
{
    auto* button = new QToolButton(page);
    button->setObjectName(objectName);
    button->setText(QStringLiteral("..."));
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(button);
    for (const auto& [text, tag] : items)
        connect(menu->addAction(text), &QAction::triggered, this, [picked, tag = tag] { picked(tag); });
    button->setMenu(menu);
    static_cast<QFormLayout*>(page->layout())->addRow(QString(), button);
    return button;
}

void TMapCalcWnd::InfotemClick(int tag)
{
    if (tag == 0) {
        SetClassifierFactory(CurKODP);
        if (Libraries.CatShowKl)
            PickWithShowKl(Libraries.CatShowKl, QStringLiteral("KLSV_-1"), 1, 1, QString(),
                           DM->GetAccidentSubstanceCode(AccidentId).trimmed().isEmpty()
                               ? QString()
                               : DM->GetAccidentSubstanceCode(AccidentId));
        CloseClassifier();
    } else if (tag == 1 && !HELDRA_FAILURE->IsEmpty()) {
        const QString pipeline = HELDRA_FAILURE->FieldByName(QStringLiteral("ADD_ID"))->AsString();
        if (!pipeline.isEmpty())
            ShowModuleWithParams(QStringLiteral("pipes.dll"), pipeline, 2000, QStringLiteral("0"), CurKODP);
    }
}

void TMapCalcWnd::ShowSignActExecute()
{
    if (AccidentId.isEmpty())
        return;
    const QString plan = DM->GetSqlValue(QStringLiteral("select SIGNS from HELDRA_FAILURE where ID=?"), {AccidentId});
    if (Libraries.VuraSetParam)
        Libraries.VuraSetParam("FAILURE_ID", "");
    if (Libraries.VuraShowKl)
        PickWithShowKl(Libraries.VuraShowKl, QStringLiteral("LARNS"), 0, 1, CurKODP, plan);
}

void TMapCalcWnd::GetFromSpr()
{
    SetClassifierFactory(CurKODP);
    if (HELDRA_INFO->IsEmpty() || HELDRA_INFO->FieldByName(QStringLiteral("IDM"))->AsString().isEmpty())
        return;
    const std::optional<double> value = SubstanceReferenceNumber(DM->GetAccidentSubstanceCode(AccidentId),
                                                                 ReferenceConditionsCold, 541, 18);
    if (HELDRA_INFO->State() != dsEdit)
        HELDRA_INFO->Edit();
    if (value)
        StoreReferenceValue(*value);
    HELDRA_INFO->Post();
}

double TMapCalcWnd::PickFromArchive(int tag)
{
    if (HELDRA_INFO->IsEmpty())
        return 0;
    return PickValueFromArchive(HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(), AccidentId, tag, QString(),
                                QString());
}

// ---------------------------------------------------------------------------------------------
// Keys and layout

bool TMapCalcWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && qobject_cast<TKVDBEdit*>(watched)) {
            if (watched == AngleEdit || CompassEdits.contains(watched) ||
                static_cast<TKVDBEdit*>(watched)->objectName() == QLatin1String("WindDegreeEdit")) {
                if (HELDRA_INFO->State() == dsEdit)
                    HELDRA_INFO->Post();
                DrowCompas();
            }
            focusNextChild();
            return true;
        }
    }
    return TVestraForm::eventFilter(watched, event);
}

void TMapCalcWnd::CountRecActUpdate()
{
    const QWidget* focused = focusWidget();
    HintPanel->setText(focused && !qobject_cast<const TKVGrid*>(focused) ? focused->toolTip() : QString());
}

void TMapCalcWnd::ResizeColumns()
{
    TDBGridColumns& columns = KVGrid->Columns();
    if (columns.Count() < 6)
        return;
    const int client = KVGrid->viewport()->width();
    const int fixed = columns[0]->Width() + columns[1]->Width() + columns[4]->Width() + columns[5]->Width();
    // A narrow grid keeps the two columns readable rather than negative.
    columns[2]->SetWidth(std::max(40, static_cast<int>(std::lround((client - fixed - 16) / 2.0))));
    columns[3]->SetWidth(std::max(40, client - fixed - columns[2]->Width() - 20));
}

void TMapCalcWnd::StretchGridColumn(int index, int minimum, int margin, TKVGrid* grid)
{
    if (!grid)
        grid = KVGrid;
    TDBGridColumns& columns = grid->Columns();
    if (columns.Count() <= index)
        return;
    int others = 0;
    for (int i = 0; i < columns.Count(); ++i)
        if (i != index)
            others += columns[i]->Width();
    columns[index]->SetWidth(std::max(minimum, grid->viewport()->width() - others - margin));
}

void TMapCalcWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    // The map and the grid have their new sizes once the layouts have run.
    QTimer::singleShot(0, this, [this] {
        if (width() <= 900)
            CompasPanel->move(3, 3);
        else
            CompasPanel->move(ScrollBox->viewport()->width() - CompasPanel->width() - 3, 3);
        ResizeColumns();
    });
}

}   // namespace heldra
