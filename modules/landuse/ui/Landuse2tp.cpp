#include "modules/landuse/ui/Landuse2tp.h"

#include "modules/landuse/core/LandNumbering.h"
#include "modules/landuse/core/Landuse2tpStore.h"
#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/core/LanduseState.h"
#include "modules/landuse/core/ReclamationData.h"
#include "modules/landuse/nav/LandRFormObj.h"
#include "modules/landuse/core/Reclamation2tpReport.h"
#include "modules/landuse/ui/LandCodeBox.h"
#include "modules/landuse/ui/Landuse2tpPrint.h"
#include "modules/landuse/ui/LanduseShow.h"
#include "modules/landuse/ui/SiblingLibraries.h"
#include "modules/landuse/ui/WindowRoutines.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/OpenerTable.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/StringGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/files/IniFile.h"
#include "platform/gfx/FormattedText.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace landuse {

namespace {

const QColor Light3D(0xE3, 0xE3, 0xE3);
constexpr int ReclaimedRow = 4;           // line 05
constexpr int LastTypedRow = 8;           // line 09
constexpr int TypedColumn = 4;            // "Всего" of section II
constexpr int PlotColumn = 3;             // "на участке"
constexpr int UsedRow = 3;                // line 15
constexpr int StockAtEndRow = 8;          // line 20

const QString IniSection = QStringLiteral("Landuse");
const QString ModeKey = QStringLiteral("How");

TFLanduse2tp* OpenedWindow = nullptr;

// The plot's yearly fields shown in column "на участке" of section II, by line.
const char* const PlotColumnFields[Section2Rows] = {"OSTN", "SNATS", "SNATV", "ISPPS", "RECV", "PLODV", "DRV", "ULUCH", "OSTK"};

// The cell's text inside the cell less 4 pixels each side and 2 at top: wrapped when too wide,
// otherwise at the left.
void DrawCellTextWrapped(QPainter& painter, const QRect& rect, const QString& text)
{
    QRect area = rect.adjusted(4, 2, -4, -2);
    const bool wide = painter.fontMetrics().horizontalAdvance(text) > rect.width() - 8;
    DrawFormattedText(painter, text, area, wide ? dtWordBreak : dtSingleLine);
}

// Right-aligned 4 pixels from the right edge, or from the left and clipped when too wide.
void DrawCellTextAligned(QPainter& painter, const QRect& rect, const QString& text, int alignment)
{
    const bool wide = painter.fontMetrics().horizontalAdvance(text) > rect.width() - 8;
    QRect area = rect.adjusted(4, 2, -4, 0);
    painter.save();
    painter.setClipRect(rect);
    DrawFormattedText(painter, text, area, dtSingleLine | (wide ? 0 : alignment));
    painter.restore();
}

void FillCell(QPainter& painter, const QRect& rect, const QColor& color)
{
    painter.fillRect(rect, color);
}

}   // namespace

TFLanduse2tp::TFLanduse2tp(QWidget* owner, bool readOnly) : TVestraForm(owner), ReadOnly(readOnly)
{
    setObjectName(QStringLiteral("FLanduse2tp"));
    setWindowTitle(QStringLiteral("2ТП (Рекультивация)"));
    QVBoxLayout* layout = CreateDocPanel();
    auto* split = new QSplitter(Qt::Horizontal, DocPanel);
    layout->addWidget(split);

    PlotPanel = new QWidget(split);
    auto* plots = new QVBoxLayout(PlotPanel);
    plots->setContentsMargins(0, 0, 0, 0);
    ToolBar2 = NewEntryBar(this, PlotPanel, "ToolButton1", "ToolButton2", ToolButton1, ToolButton2);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setVisible(!ReadOnly);
    plots->addWidget(ToolBar2);
    KVGrid1 = new TKVGrid(PlotPanel);
    KVGrid1->setObjectName(QStringLiteral("KVGrid1"));
    KVGrid1->ReadOnly = true;
    plots->addWidget(KVGrid1, 1);
    KVDBMemo1 = new QPlainTextEdit(PlotPanel);
    KVDBMemo1->setObjectName(QStringLiteral("KVDBMemo1"));
    KVDBMemo1->setReadOnly(true);
    KVDBMemo1->setMaximumHeight(48);
    plots->addWidget(KVDBMemo1);

    auto* right = new QWidget(split);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    ToolBar17 = NewTextBar(right);
    ToolBar17->setObjectName(QStringLiteral("ToolBar17"));
    ToolButton41 = AddBarAction(this, ToolBar17, QStringLiteral("Общие сведения"), "ToolButton41");
    N1101 = AddBarAction(this, ToolBar17, QStringLiteral("Выгрузка в XML"), "N1101");
    auto* formats = new QMenu(this);
    N1101New = formats->addAction(QStringLiteral("новый формат ЛК РПН (Версия 1.0)"));
    N1101New->setObjectName(QStringLiteral("N1101New"));
    ToolButton7 = formats->addAction(QStringLiteral("старый формат ЛК РПН (Версия 1.8)"));
    ToolButton7->setObjectName(QStringLiteral("ToolButton7"));
    N1101->setMenu(formats);
    ToolButton38 = AddBarAction(this, ToolBar17, QStringLiteral("Печать"), "ToolButton38");
    ToolButton3 = AddBarAction(this, ToolBar17, QStringLiteral("Вцелом по предприятию"), "ToolButton3");
    ToolButton6 = AddBarAction(this, ToolBar17, QStringLiteral("Перенос остатков"), "ToolButton6");
    rightLayout->addWidget(ToolBar17);

    ds1 = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    ds1->SetTablename(QStringLiteral("B0002"));
    ds1->AutoGen = true;
    ds1->CanInsert = false;
    Dds = std::make_unique<TDataSource>(ds1.get());
    auto* panel1 = new QWidget(right);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto* panel1Layout = new QHBoxLayout(panel1);
    panel1Layout->setContentsMargins(0, 0, 0, 0);
    panel1Layout->addWidget(new QLabel(QStringLiteral("Заявка предоставляется:"), panel1));
    KVDBEdit7 = new TDBEdit(panel1);
    KVDBEdit7->setObjectName(QStringLiteral("KVDBEdit7"));
    KVDBEdit7->SetDataSource(Dds.get());
    KVDBEdit7->SetDataField(QStringLiteral("NAMERPN"));
    KVDBEdit7->setReadOnly(true);
    panel1Layout->addWidget(KVDBEdit7, 1);
    SpeedButton1 = new QToolButton(panel1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("..."));
    panel1Layout->addWidget(SpeedButton1);
    rightLayout->addWidget(panel1);
    auto* panel2 = new QWidget(right);
    panel2->setObjectName(QStringLiteral("Panel2"));
    auto* panel2Layout = new QHBoxLayout(panel2);
    panel2Layout->setContentsMargins(0, 0, 0, 0);
    panel2Layout->addWidget(new QLabel(QStringLiteral("Должность ответственного за составление:"), panel2));
    Edit1 = new QLineEdit(panel2);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    panel2Layout->addWidget(Edit1, 1);
    panel2Layout->addWidget(new QLabel(QStringLiteral("ФИО ответственного за составление:"), panel2));
    Edit2 = new QLineEdit(panel2);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    panel2Layout->addWidget(Edit2, 1);
    SpeedButton2 = new QToolButton(panel2);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("..."));
    panel2Layout->addWidget(SpeedButton2);
    rightLayout->addWidget(panel2);

    PageControl1 = new QTabWidget(right);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(buildSection1(PageControl1), QStringLiteral("Раздел I. Нарушение и рекультивация земель"));
    PageControl1->addTab(buildSection2(PageControl1), QStringLiteral("Раздел II. Снятие и использование плодородного слоя почвы"));
    rightLayout->addWidget(PageControl1, 1);
    split->setStretchFactor(1, 1);

    const auto on = [this](QAction* action, auto body) {
        connect(action, &QAction::triggered, this, ShowingErrors(this, body));
    };
    on(ToolButton1, [this] { ToolButton1Click(); });
    on(ToolButton2, [this] { ToolButton2Click(); });
    on(ToolButton3, [this] { ToolButton3Click(); });
    on(ToolButton6, [this] { Button1Click(); });
    on(ToolButton41, [this] { ToolButton41Click(); });
    on(ToolButton38, [this] {
        StoreSections();
        if (Print2tp)
            Print2tp(*this);
    });
    on(N1101, [this] { N1101Click(); });
    on(N1101New, [this] { N1101Click(); });
    on(ToolButton7, [this] { ToolButton7Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, ShowingErrors(this, [this] { SpeedButton1Click(); }));
    connect(SpeedButton2, &QToolButton::clicked, this, ShowingErrors(this, [this] { SpeedButton2Click(); }));
    setWindowState(Qt::WindowMaximized);
    Print2tp = [](TFLanduse2tp& window) { PrintReclamation2tp(window, window.FormScope()); };
    OpenedWindow = this;
}

T2tpExportCall TFLanduse2tp::exportCall() const
{
    return {*ds1, Edit1->text(), false, Edit2->text(), FormScope(), ChooseDocumentFile};
}

void TFLanduse2tp::N1101Click()
{
    StoreSections();
    ExportReclamation10(*this, exportCall());
}

void TFLanduse2tp::ToolButton7Click()
{
    StoreSections();
    ExportReclamation18(*this, exportCall());
}

TFLanduse2tp::~TFLanduse2tp()
{
    if (OpenedWindow == this)
        OpenedWindow = nullptr;
    if (DM)
        ShowingErrors(this, [this] { SaveAll(); })();
    Data.reset();
}

QWidget* TFLanduse2tp::buildPlotFields(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* form = new QFormLayout(page);
    const auto field = [&](const QString& label, const char* name, bool yearly, bool editable) {
        auto* edit = new TDBEdit(page);
        edit->setObjectName(QLatin1String(name) + (yearly ? QStringLiteral("YearEdit") : QStringLiteral("PlotEdit")));
        edit->SetDataField(QLatin1String(name));
        edit->setProperty("yearly", yearly);
        edit->setReadOnly(!editable || ReadOnly);
        edit->setFixedWidth(90);
        auto* caption = new QLabel(label, page);
        caption->setWordWrap(true);
        if (editable) {
            edit->installEventFilter(this);
            enterFields_ << edit;
        }
        form->addRow(caption, edit);
        return edit;
    };
    field(QStringLiteral("Год нарушения"), "YEARNAR", false, true);
    field(QStringLiteral("Нарушено, га"), "PLOSH", false, true);
    field(QStringLiteral("в т.ч. отработано"), "PLOSHOT", false, true);
    QList<QPair<int, QString>> causes;
    for (int i = 0; i < DisturbanceCauses().size(); ++i)
        causes << qMakePair(i, DisturbanceCauses().at(i));
    CauseBox = new TLandCodeBox(page, QStringLiteral("PRICHNAR"), causes, true);
    CauseBox->setObjectName(QStringLiteral("PrichnarBox"));
    CauseBox->setEnabled(!ReadOnly);
    form->addRow(QStringLiteral("Причина нарушения"), CauseBox);
    field(QStringLiteral("Наличие нарушенных земель (гектаров) на начало года - всего"), "NARNACH", true, false);
    field(QStringLiteral("в том числе отработано"), "OTNACH", true, false);
    field(QStringLiteral("За отчетный год нарушено земель - всего"), "PLOSHNAR", true, true);
    field(QStringLiteral("Отработано из общей площади нарушенных земель"), "PLOSHOT", true, true);
    field(QStringLiteral("Рекультивировано земель"), "PLOSH", true, true);
    field(QStringLiteral("Наличие нарушенных земель (гектаров) на конец года - всего"), "NARKON", true, false);
    field(QStringLiteral("в том числе отработано"), "OTKON", true, false);
    RG1 = new QGroupBox(QStringLiteral("Целевое назначение"), page);
    RG1->setObjectName(QStringLiteral("RG1"));
    auto* purposes = new QVBoxLayout(RG1);
    RG1Buttons = new QButtonGroup(RG1);
    const QStringList names = {QStringLiteral("под пашню"), QStringLiteral("под другие сельхозугодья"),
                               QStringLiteral("лесные насаждения"), QStringLiteral("водоемы и другие цели")};
    for (int i = 0; i < names.size(); ++i) {
        auto* button = new QRadioButton(names[i], RG1);
        RG1Buttons->addButton(button, i);
        purposes->addWidget(button);
    }
    connect(RG1Buttons, &QButtonGroup::idClicked, this, ShowingErrors(this, [this] { RG1Click(RG1Buttons->checkedId()); }));
    form->addRow(RG1);
    return page;
}

QWidget* TFLanduse2tp::buildSection1(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* layout = new QHBoxLayout(page);
    PageControl2 = new QStackedWidget(page);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->addWidget(buildPlotFields(PageControl2));
    SG2 = new TStringGrid(2, Section1Rows, PageControl2);
    SG2->setObjectName(QStringLiteral("SG2"));
    SG2->SetColWidth(0, 262);
    SG2->SetColWidth(1, 39);
    SG2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PageControl2->addWidget(SG2);
    PageControl2->setFixedWidth(430);
    layout->addWidget(PageControl2);
    auto* grid = new QWidget(page);
    auto* gridLayout = new QVBoxLayout(grid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    auto* headers = new QHBoxLayout;
    headers->setSpacing(0);
    QStringList titles{QStringLiteral("Всего")};
    for (const QString& header : DisturbanceCauseHeaders())
        titles << QString(header).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& title : titles) {
        auto* label = new QLabel(title, grid);
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        headers->addWidget(label);
        SG1Headers << label;
    }
    headers->addStretch();
    gridLayout->addLayout(headers);
    SG1 = new TStringGrid(Section1Columns, Section1Rows, grid);
    SG1->setObjectName(QStringLiteral("SG1"));
    gridLayout->addWidget(SG1, 1);
    layout->addWidget(grid, 1);
    SG1->OnDrawCell = [this](QPainter& painter, int column, int row, const QRect& rect, TGridDrawState state) {
        drawSG1(painter, column, row, rect, state & gdSelected);
    };
    SG1->OnSelectCell = [this](int column, int row) { ShowingErrors(this, [=] { SG1SelectCell(column, row); })(); };
    SG1->OnKeyPress = [this](int key) {
        bool handled = false;
        ShowingErrors(this, [&] { handled = SG1KeyPress(key); })();
        return handled;
    };
    SG2->OnDrawCell = [this](QPainter& painter, int column, int row, const QRect& rect, TGridDrawState) {
        FillCell(painter, rect, Light3D);
        if (column == 0)
            DrawCellTextWrapped(painter, rect, SG2->Cells(column, row));
        else
            DrawCellTextAligned(painter, rect, SG2->Cells(column, row), dtCenter);
    };
    return page;
}

QWidget* TFLanduse2tp::buildSection2(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    GroupBox15 = new QGroupBox(QStringLiteral("Инвентаризация складирования плодородного слоя"), page);
    GroupBox15->setObjectName(QStringLiteral("GroupBox15"));
    auto* inventory = new QFormLayout(GroupBox15);
    for (const auto& [label, name] : {std::pair{"Год инвентаризации", "YEARSKLAD"}, std::pair{"Было заскладировано, тыс. м3", "SKLAD"}}) {
        auto* edit = new TDBEdit(GroupBox15);
        edit->setObjectName(QLatin1String(name) + QStringLiteral("PlotEdit"));
        edit->SetDataField(QLatin1String(name));
        edit->setProperty("yearly", false);
        edit->setReadOnly(ReadOnly);
        edit->installEventFilter(this);
        enterFields_ << edit;
        inventory->addRow(QString::fromUtf8(label), edit);
    }
    layout->addWidget(GroupBox15);
    auto* headers = new QHBoxLayout;
    headers->addStretch();
    SG3PlotHeader = new QLabel(QStringLiteral("на участке"), page);
    headers->addWidget(SG3PlotHeader);
    headers->addWidget(new QLabel(QStringLiteral("Всего"), page));
    layout->addLayout(headers);
    SG3 = new TStringGrid(5, Section2Rows, page);
    SG3->setObjectName(QStringLiteral("SG3"));
    const int widths[] = {472, 39, 45, 63, 63};
    for (int column = 0; column < 5; ++column)
        SG3->SetColWidth(column, widths[column]);
    layout->addWidget(SG3, 1);
    SG3->OnDrawCell = [this](QPainter& painter, int column, int row, const QRect& rect, TGridDrawState state) {
        drawSG3(painter, column, row, rect, state & gdSelected);
    };
    SG3->OnSelectCell = [this](int column, int row) { ShowingErrors(this, [=] { SG3SelectCell(column, row); })(); };
    SG3->OnKeyPress = [this](int key) {
        bool handled = false;
        ShowingErrors(this, [&] { handled = SG3KeyPress(key); })();
        return handled;
    };
    return page;
}

void TFLanduse2tp::Execute()
{
    QPointer<TFLanduse2tp> self = this;
    RF->MenuCaption = QStringLiteral("Сервис");
    DockWindowInNavigator(this, *RF, [self] { self->RFOpenBase(); });
    RF->OnGetHasData = [self](const QString& region, const QString& factory, const QString&, bool& has) {
        if (self)
            self->RFGetHasData(region, factory, has);
    };
    RF->Execute();
}

void TFLanduse2tp::enableCommands(bool chosen)
{
    ToolBar17->setEnabled(chosen);
    for (QAction* action : ToolBar17->actions())
        action->setEnabled(chosen);
    SpeedButton1->setEnabled(chosen);
    SpeedButton2->setEnabled(chosen);
}

void TFLanduse2tp::RFOpenBase()
{
    SaveAll();
    TakeNavigatorChoice(RF, KODP, REG, Y);
    SetWorkContext(KODP, REG, Y);
    Leaf = DM->CurrentEnterpriseIsLeaf();
    KVDBMemo1->setVisible(!Leaf);

    TLandScope scope{KODP, REG, Y, std::nullopt, std::nullopt};
    if (!Leaf && RF && !RF->TableBird.isEmpty())
        scope.Marks = CheckedMarkTable(*DM, {RF->TableBird, RF->BirdFac, RF->BirdUField, LS.WindowsUser});
    KVGrid1->SetDataSource(nullptr);
    for (QWidget* edit : enterFields_)
        static_cast<TDBEdit*>(edit)->SetDataSource(nullptr);
    Data = std::make_unique<TReclamationData>(scope, ReadOnly);
    Data->EntryEnabled = !KODP.isEmpty() && EntryAllowed(Leaf, REG);
    connect(Data.get(), &TReclamationData::PlotMoving, this, ShowingErrors(this, [this] {
                RecalcSection2();
                SaveSection2();
            }));
    connect(Data.get(), &TReclamationData::PlotMoved, this, ShowingErrors(this, [this] { plotMoved(); }));
    connect(Data.get(), &TReclamationData::FiguresStored, this, ShowingErrors(this, [this] { FillReport(); }));
    connect(Data.get(), &TReclamationData::PlotsChanged, this, ShowingErrors(this, [this] {
                if (RF)
                    RF->SetHasData(KODP, !Data->uchri->IsEmpty());
            }));
    KVGrid1->SetDataSource(&Data->Duchri);
    SetGridColumns(KVGrid1, {{"NAME", "№ уч-ка рекультивации", "№ участка рекультивации", 150}});
    for (QWidget* widget : enterFields_)
        static_cast<TDBEdit*>(widget)->SetDataSource(widget->property("yearly").toBool() ? &Data->Dtuchi : &Data->Duchri);
    for (QWidget* widget : findChildren<TDBEdit*>())
        if (widget->property("yearly").isValid() && !enterFields_.contains(widget))
            static_cast<TDBEdit*>(widget)->SetDataSource(&Data->Dtuchi);
    CauseBox->SetDataSource(&Data->Duchri);

    const bool chosen = !KODP.isEmpty();
    enableCommands(chosen);
    if (chosen)
        OpenSelection(*ds1, QStringLiteral("select * from B0002 where KOD = :KOD"), {{QStringLiteral("KOD"), KODP}});
    ToolButton1->setEnabled(Leaf && EntryAllowed(Leaf, REG));
    perPlot_ = TIniFile(LS.IniFileName).ReadInteger(IniSection, ModeKey, 1) != 0;
    applyMode();
    if (chosen)
        Data->Open();
    FillReport();
    FormResize();
}

void TFLanduse2tp::applyMode()
{
    ToolButton3->setText(perPlot_ ? QStringLiteral("Вцелом по предприятию") : QStringLiteral("По участкам"));
    PageControl2->setCurrentIndex(perPlot_ ? 0 : 1);
    GroupBox15->setVisible(perPlot_);
    ToolButton6->setVisible(!perPlot_);
    SG3->SetColWidth(PlotColumn, perPlot_ ? 64 : 0);
    SG3PlotHeader->setVisible(perPlot_);
    PlotPanel->setVisible(perPlot_);
    const QStringList names1 = Section1LineNames(Y);
    for (int row = 0; row < Section1Rows; ++row) {
        SG2->SetCells(0, row, names1[row]);
        SG2->SetCells(1, row, RightAlignText(QString::number(row + 1), 2, QLatin1Char('0')));
        SG2->SetRowHeight(row, row == 0 || row == 3 || row == 9 ? 32 : 24);
        SG1->SetRowHeight(row, perPlot_ ? 24 : SG2->rowHeight(row));
    }
    const QStringList names2 = Section2LineNames(Y);
    const QStringList units = Section2Units();
    for (int row = 0; row < Section2Rows; ++row) {
        SG3->SetCells(0, row, names2[row]);
        SG3->SetCells(1, row, QString::number(row + 12));
        SG3->SetCells(2, row, units[row]);
    }
}

void TFLanduse2tp::RFGetHasData(const QString& region, const QString& factory, bool& hasData)
{
    hasData = !DM->GetSQL(QStringLiteral("select first 1 ID from ZEMUCHREC where ID1 is null and REG = ? and KODP in "
                                         "(select KODP from SPISOKALLPRNAME(?))"),
                          {region, factory})
                   .isEmpty();
}

void TFLanduse2tp::plotMoved()
{
    const bool plot = Data->HasPlot();
    KVDBMemo1->setPlainText(plot ? DM->GetEnterpriseShortName(Data->uchri->FieldByName(QStringLiteral("KODP"))->AsString())
                                 : QString());
    settingPurpose_ = true;
    const int purpose = plot ? Data->uchri->FieldByName(QStringLiteral("CELI"))->AsInteger() : -1;
    if (QAbstractButton* button = RG1Buttons->button(purpose))
        button->setChecked(true);
    else if (QAbstractButton* checked = RG1Buttons->checkedButton()) {
        RG1Buttons->setExclusive(false);
        checked->setChecked(false);
        RG1Buttons->setExclusive(true);
    }
    settingPurpose_ = false;
    FillReport();
}

TFLanduse2tp* TFLanduse2tp::Opened()
{
    return OpenedWindow;
}

T2tpScope TFLanduse2tp::FormScope() const
{
    return {KODP, REG, Y, Leaf, Data ? Data->Scope().Marks : std::nullopt};
}

std::optional<T2tpFigures> TFLanduse2tp::WholeEnterpriseFigures() const
{
    if (perPlot_)
        return std::nullopt;
    return FiguresOfCells(section1(), section2(), TypedColumn);
}

TCellTexts TFLanduse2tp::section1() const
{
    TCellTexts texts(Section1Columns, Section1Rows);
    for (int column = 0; column < Section1Columns; ++column)
        for (int row = 0; row < Section1Rows; ++row)
            texts(column, row) = SG1->Cells(column, row);
    return texts;
}

void TFLanduse2tp::showSection1(const TCellTexts& texts)
{
    for (int column = 0; column < Section1Columns; ++column)
        for (int row = 0; row < Section1Rows; ++row)
            SG1->SetCells(column, row, texts(column, row));
}

TCellTexts TFLanduse2tp::section2() const
{
    TCellTexts texts(5, Section2Rows);
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < Section2Rows; ++row)
            texts(column, row) = SG3->Cells(column, row);
    return texts;
}

void TFLanduse2tp::showSection2(const TCellTexts& texts)
{
    for (int column = PlotColumn; column <= TypedColumn; ++column)
        for (int row = 0; row < Section2Rows; ++row)
            SG3->SetCells(column, row, texts(column, row));
}

void TFLanduse2tp::FillReport()
{
    if (!Data)
        return;
    SG1->CommitEdit();
    SG3->CommitEdit();
    TCellTexts s1(Section1Columns, Section1Rows);
    TCellTexts s2 = section2();
    for (int column = 0; column < Section1Columns; ++column)
        for (int row = 0; row < Section1Rows; ++row)
            s1(column, row) = QStringLiteral("0");
    for (int column = PlotColumn; column <= TypedColumn; ++column)
        for (int row = 0; row < Section2Rows; ++row)
            s2(column, row) = QStringLiteral("0");
    const T2tpScope scope{KODP, REG, Y, Leaf, Data->Scope().Marks};
    if (!perPlot_) {
        ReadStoredSums(*DM, scope, s1, s2, TypedColumn);
    } else if (!KODP.isEmpty()) {
        const T2tpFigures figures = Compute2tpOfScope(*DM, scope);
        for (int column = 0; column < Section1Columns; ++column)
            for (int row = 0; row < Section1Rows; ++row)
                s1(column, row) = FigureText(double(figures.Section1[column][row]));
        for (int row = 0; row < Section2Rows; ++row)
            s2(TypedColumn, row) = FigureText(double(figures.Section2[row]));
    }
    if (!KODP.isEmpty() && Data->HasYearRow())
        for (int row = 0; row < Section2Rows; ++row)
            s2(PlotColumn, row) = FigureText(Data->tuchi->FieldByName(QLatin1String(PlotColumnFields[row]))->AsFloat());
    showSection1(s1);
    showSection2(s2);
}

void TFLanduse2tp::RecalcSection1Cell(int column, int row)
{
    TCellTexts texts = section1();
    landuse::RecalcSection1Cell(texts, column, row);
    showSection1(texts);
}

void TFLanduse2tp::RecalcSection1()
{
    TCellTexts texts = section1();
    landuse::RecalcSection1(texts);
    showSection1(texts);
}

bool TFLanduse2tp::RecalcSection2()
{
    if (!Leaf)
        return false;
    const int column = SG3->Col(), row = SG3->Row();
    const bool typed = !perPlot_ && column == TypedColumn && row != UsedRow && row != StockAtEndRow;
    const bool plot = perPlot_ && column == PlotColumn && row != 0 && row != UsedRow && row != StockAtEndRow;
    if (!typed && !plot)
        return false;
    SG3->CommitEdit();
    TCellTexts texts = section2();
    RecalcSection2Column(texts, column);
    showSection2(texts);
    return true;
}

void TFLanduse2tp::SaveSection1()
{
    SG1->CommitEdit();
    StoreSection1(*DM, KODP, Y, section1());
    DM->MainTR.CommitRetaining();
}

void TFLanduse2tp::SaveSection2()
{
    SG3->CommitEdit();
    const TCellTexts texts = section2();
    if (!perPlot_) {
        StoreSection2(*DM, KODP, Y, texts, TypedColumn);
    } else if (Data && Data->HasYearRow() && !ReadOnly) {
        TkvIBDataSet& row = *Data->tuchi;
        TModuleData::StartEdit(row);
        for (int line : {1, 2, 4, 5, 6, 7})
            row.FieldByName(QLatin1String(PlotColumnFields[line]))->SetAsFloat(texts.Value(PlotColumn, line));
        const auto stored = row.AfterPost;
        row.AfterPost = nullptr;   // the refill follows the store, not the post
        row.Post();
        row.AfterPost = stored;
    }
    DM->MainTR.CommitRetaining();
}

void TFLanduse2tp::StoreSections()
{
    if (KODP.isEmpty() || !Leaf || ReadOnly)
        return;
    if (!perPlot_) {
        RecalcSection1();
        SaveSection1();
    }
    RecalcSection2();
    SaveSection2();
}

void TFLanduse2tp::SaveAll()
{
    if (!DM)
        return;
    StoreSections();
    if (ds1 && ds1->Active()) {
        DM->PostAndCommit(*ds1, true);
        ds1->Close();
    }
}

void TFLanduse2tp::ToolButton1Click()
{
    if (Data && Data->IsOpen())
        Data->AddPlot();
}

void TFLanduse2tp::ToolButton2Click()
{
    if (!Data || !Data->IsOpen())
        return;
    ConfirmAndDeleteRecord(*Data->uchri);
    FillReport();
}

void TFLanduse2tp::ToolButton3Click()
{
    TIniFile ini(LS.IniFileName);
    if (perPlot_) {
        ini.WriteInteger(IniSection, ModeKey, 0);
        const T2tpScope scope = FormScope();
        for (const QString& leaf : LeafEnterprises(*DM, scope)) {
            const T2tpScope own{leaf, REG, Y, true, std::nullopt};
            const T2tpFigures figures = Compute2tpOfScope(*DM, own);
            TCellTexts s1(Section1Columns, Section1Rows), s2(TypedColumn + 1, Section2Rows);
            for (int column = 0; column < Section1Columns; ++column)
                for (int row = 0; row < Section1Rows; ++row)
                    s1.SetValue(column, row, double(figures.Section1[column][row]));
            for (int row = 0; row < Section2Rows; ++row)
                s2.SetValue(TypedColumn, row, double(figures.Section2[row]));
            RecalcSection2Column(s2, TypedColumn);
            StoreSection1(*DM, leaf, Y, s1);
            StoreSection2(*DM, leaf, Y, s2, TypedColumn);
        }
        DM->MainTR.CommitRetaining();
    } else {
        ini.WriteInteger(IniSection, ModeKey, 1);
    }
    RFOpenBase();   // stores the figures shown in the mode they were shown in, then reads the new one
}

void TFLanduse2tp::Button1Click()
{
    const T2tpScope scope = FormScope();
    for (const QString& leaf : LeafEnterprises(*DM, scope)) {
        if (!CarryOverClosingBalances(*DM, leaf, Y))
            continue;
        const T2tpScope own{leaf, REG, Y, true, std::nullopt};
        TCellTexts s1(Section1Columns, Section1Rows), s2(TypedColumn + 1, Section2Rows);
        for (int column = 0; column < Section1Columns; ++column)
            for (int row = 0; row < Section1Rows; ++row)
                s1(column, row) = QStringLiteral("0");
        ReadStoredSums(*DM, own, s1, s2, TypedColumn);
        RecalcSection2Column(s2, TypedColumn);
        landuse::RecalcSection1(s1);
        StoreSection1(*DM, leaf, Y, s1);
        StoreSection2(*DM, leaf, Y, s2, TypedColumn);
    }
    DM->MainTR.CommitRetaining();
    FillReport();   // the store of the reload keeps what was carried
    RFOpenBase();
}

void TFLanduse2tp::ToolButton41Click()
{
    // the enterprise list keys its rows by KODP, and a code is text: unquoted it would lose its
    // leading zeros
    SelectFromClassifier(QStringLiteral("SPISOK"), QStringLiteral("kodp=") + SqlTextLiteral(KODP), KODP, false,
                         !ReadOnly);
    if (ds1->Active())
        ds1->ReQueryAndRelocate(QStringLiteral("KOD"));
}

void TFLanduse2tp::SpeedButton1Click()
{
    if (!ds1->Active() || ds1->IsEmpty())
        return;
    const QString id = SelectFromClassifier(QStringLiteral("klrpn"), QString(),
                                            ds1->FieldByName(QStringLiteral("KODRPN"))->AsString(), false, true);
    if (id.isEmpty())
        return;
    TModuleData::StartEdit(*ds1);
    ds1->FieldByName(QStringLiteral("KODRPN"))
        ->SetAsString(DM->GetSQL(QStringLiteral("select RPN_CODE from KLRPN where ID = ?"), {id.toInt()}));
    DM->PostAndCommit(*ds1, true);
    ds1->Refresh();
}

void TFLanduse2tp::SpeedButton2Click()
{
    const QString id = SelectFromClassifier(QStringLiteral("sprdolj"), QStringLiteral("kodp=") + SqlTextLiteral(KODP),
                                            QString(), false, true);
    if (id.isEmpty())
        return;
    const std::vector<QVariantList> rows =
        DM->QueryRows(QStringLiteral("select NDOLJ, FIO from SPRDOLJ where ID = ?"), {id.toLongLong()});
    if (rows.empty())
        return;
    Edit1->setText(rows.front().value(0).toString());
    Edit2->setText(rows.front().value(1).toString());
}

void TFLanduse2tp::RG1Click(int purpose)
{
    if (settingPurpose_ || !Data || purpose < 0)
        return;
    Data->SetPurpose(purpose);
    if (Data->HasPlot())
        TModuleData::StartEdit(*Data->uchri);
}

void TFLanduse2tp::SG1SelectCell(int column, int row)
{
    SG1->Editing = typedMode() && !ReadOnly && column >= 1 && row <= LastTypedRow && row != ReclaimedRow;
    if (typedMode() && !ReadOnly) {
        RecalcSection1();
        SaveSection1();
    }
}

bool TFLanduse2tp::SG1KeyPress(int key)
{
    if (key != Qt::Key_Return)
        return false;
    const int column = SG1->Col(), row = SG1->Row();
    if (!typedMode() || ReadOnly || column == 0 || row == ReclaimedRow || row > LastTypedRow)
        return true;
    if (SG1->Cells(column, row).isEmpty())
        SG1->SetCells(column, row, QStringLiteral("0"));
    RecalcSection1Cell(column, row);
    SaveSection1();
    return true;
}

void TFLanduse2tp::SG3SelectCell(int column, int row)
{
    if (perPlot_)
        SG3->Editing = Leaf && !ReadOnly && Data && Data->HasYearRow() && column == PlotColumn && row != 0 &&
                       row != UsedRow && row != StockAtEndRow;
    else
        SG3->Editing = Leaf && !ReadOnly && column == TypedColumn && row != UsedRow && row != StockAtEndRow;
    if (Leaf && !ReadOnly && RecalcSection2())
        SaveSection2();
}

bool TFLanduse2tp::SG3KeyPress(int key)
{
    if (key == Qt::Key_Return && !ReadOnly && RecalcSection2())
        SaveSection2();
    return true;
}

void TFLanduse2tp::drawSG1(QPainter& painter, int column, int row, const QRect& rect, bool selected)
{
    QColor background = Light3D;
    if (typedMode()) {
        if (selected)
            background = palette().color(QPalette::Highlight);
        else if (column != 0 && row != ReclaimedRow && row <= LastTypedRow)
            background = palette().color(QPalette::Base);
    }
    FillCell(painter, rect, background);
    painter.setPen(palette().color(QPalette::Text));
    DrawCellTextAligned(painter, rect, SG1->Cells(column, row), dtRight);
}

void TFLanduse2tp::drawSG3(QPainter& painter, int column, int row, const QRect& rect, bool selected)
{
    QColor background = Light3D;
    const bool open = Leaf && (!perPlot_ || (Data && Data->HasYearRow()));
    if (open && selected) {
        background = palette().color(QPalette::Highlight);
    } else if (open) {
        const bool editable = perPlot_ ? column == PlotColumn && row != 0 && row != UsedRow && row != StockAtEndRow
                                       : column > 2 && row != UsedRow && row != StockAtEndRow;
        if (editable)
            background = palette().color(QPalette::Base);
    }
    FillCell(painter, rect, background);
    painter.setPen(palette().color(QPalette::Text));
    const QString text = SG3->Cells(column, row);
    if (column == 0)
        DrawCellTextWrapped(painter, rect, text);
    else if (column < PlotColumn)
        DrawCellTextAligned(painter, rect, text, dtCenter);
    else
        DrawCellTextAligned(painter, rect, text, dtRight);
}

void TFLanduse2tp::FormResize()
{
    const int width = SG1->viewport()->width();
    const int w = (width - 2) / Section1Columns;
    for (int column = 0; column < Section1Columns - 1; ++column)
        SG1->SetColWidth(column, w - 1);
    SG1->SetColWidth(Section1Columns - 1, std::max(width - 8 * w - 6, 20));
    for (QLabel* header : SG1Headers)
        header->setFixedWidth(std::max(w, 1));
}

void TFLanduse2tp::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    FormResize();
}

bool TFLanduse2tp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Data) {
            auto* edit = qobject_cast<TDBEdit*>(watched);
            if (edit && edit->DataSource() && edit->DataSource()->DataSet()) {
                ShowingErrors(this, [edit] {
                    TDataSet& data = *edit->DataSource()->DataSet();
                    DM->PostAndCommit(data, true);
                    if (data.Active() && !data.IsEmpty())
                        TModuleData::StartEdit(data);
                })();
                return true;
            }
        }
    }
    return TVestraForm::eventFilter(watched, event);
}

void ShowLanduse2tp()
{
    TFLanduse2tp window(nullptr, LS.ReadOnly);
    auto* navigator = new TRFormObj(&window);
    ApplyTaskNavigator(*navigator);
    navigator->TaskNumber = 7;
    window.RF = navigator;
    window.Execute();
}

void Register2tpOpener(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowLanduse2tp"), [](const QVariantList&) -> QVariant {
        ShowLanduse2tp();
        return {};
    });
}

}   // namespace landuse
