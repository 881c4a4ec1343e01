#include "modules/fees/ui/flaring/MainPNG.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/flaring/FlareEmissions.h"
#include "modules/fees/core/flaring/FlaringFee.h"
#include "modules/fees/ui/FeeDataSets.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/SiblingLibraries.h"

#include "shared/data/FeeLaw.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/CBTreeView.h"
#include "shared/forms/ColumnStatusBar.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/OpenerTable.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/EnterPostsRow.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace feecalc {

namespace {

constexpr int LayoutEditWidth = 70;   // the flare's layout fields

// Enter in an edit of the window posts the edit's row; the window then moves on.
void PostEditOnEnter(QWidget* window, QKeyEvent* event)
{
    auto* edit = qobject_cast<TDBEdit*>(window->focusWidget());
    if (!edit || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter))
        return;
    ShowingErrors(window, [edit] {
        edit->UpdateRecord();
        TDataSet* set = edit->DataSource() ? edit->DataSource()->DataSet() : nullptr;
        if (set && set->Active() && (set->State() == dsEdit || set->State() == dsInsert))
            set->Post();
    })();
}

void EditRow(TDataSet* set)
{
    if (set->State() != dsEdit && set->State() != dsInsert)
        set->Edit();
}

}   // namespace

TMainPNGwnd::TMainPNGwnd(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("MainPNGwnd"));
    setWindowTitle(QStringLiteral("Расчет платы за сжигание попутного нефтяного газа (ПНГ). Проект ПП"));
    const auto guarded = [this](auto body) { return ShowingErrors(this, body); };

    PngMain = FeeTableSet(this, "PNG_MAIN");
    const auto committed = PngMain->AfterPost;
    PngMain->AfterPost = [this, committed](TDataSet* set) {
        committed(set);
        setLabels();
    };
    Sources = FeeTableSet(this, "PNG_SOURCE");
    Zv = FeeTableSet(this, "PNG_ZV");
    const auto zvCommitted = Zv->AfterPost;
    Zv->AfterPost = [this, zvCommitted](TDataSet* set) {
        zvCommitted(set);
        if (!recomposing_)
            ShowingErrors(this, [this] { RecalcComposition(true); })();
    };
    ZvFact = FeeTableSet(this, "PNG_ZVFACT");
    const auto keyed = ZvFact->BeforePost;
    ZvFact->BeforePost = [keyed](TDataSet* set) {
        for (const char* mass : {"V1", "V2"})
            if (!set->FieldByName(QLatin1String(mass))->IsNull())
                RefuseNegativeEmission(set->FieldByName(QLatin1String(mass))->AsFloat());
        keyed(set);
    };
    mainSource_ = new TDataSource(PngMain);
    sourceSource_ = new TDataSource(Sources);
    zvSource_ = new TDataSource(Zv);
    zvFactSource_ = new TDataSource(ZvFact);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);
    QAction* closeAct = AddFormAction(this, "CloseAct", QStringLiteral("Назад"), {}, QKeySequence(Qt::ALT | Qt::Key_F4));
    QAction* nmdAct = AddFormAction(this, "NMDAct", QStringLiteral("Нормативные документы"));
    QAction* expandAct = AddFormAction(this, "ExpandAct", QStringLiteral("Развернуть"));
    QAction* collapseAct = AddFormAction(this, "CollapseAct", QStringLiteral("Свернуть"));
    QAction* addAct = AddFormAction(this, "AddAct", QStringLiteral("Ввод"), QStringLiteral("Добавить вещество"),
                                    QKeySequence(Qt::Key_Insert));
    QAction* delAct = AddFormAction(this, "DelAct", QStringLiteral("Удалить"), QStringLiteral("Удалить вещество"),
                                    QKeySequence(Qt::CTRL | Qt::Key_Delete));
    SelectAct = AddFormAction(this, "SelectAct", QStringLiteral("Выбор"), QStringLiteral("Выбор вещества из классификатора"));
    QAction* findAct = AddFormAction(this, "FindAct", QStringLiteral("Поиск"), {}, QKeySequence(Qt::CTRL | Qt::Key_F));
    for (QAction* each : {closeAct, nmdAct, expandAct, collapseAct, addAct, delAct, SelectAct, findAct})
        bar->addAction(each);
    InfoLine = new QLabel(this);
    InfoLine->setObjectName(QStringLiteral("InfoLine"));
    layout->addWidget(InfoLine);

    auto* splitter = new QSplitter(this);
    layout->addWidget(splitter, 1);
    auto* left = new QWidget(splitter);
    left->setFixedWidth(350);
    auto* leftLayout = new QVBoxLayout(left);
    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("Период:"), left));
    PeriodBox = new QComboBox(left);
    PeriodBox->setObjectName(QStringLiteral("PeriodBox"));
    PeriodBox->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                         QStringLiteral("год")});
    period->addWidget(PeriodBox);
    period->addWidget(new QLabel(QStringLiteral("квартал:"), left));
    YearEdit = new QLineEdit(left);
    YearEdit->setObjectName(QStringLiteral("YearEdit"));
    YearEdit->setInputMask(QStringLiteral("9999"));
    YearEdit->setMaximumWidth(50);
    period->addWidget(YearEdit);
    period->addWidget(new QLabel(QStringLiteral("г."), left));
    leftLayout->addLayout(period);
    Tree = new TCBTreeView(left);
    Tree->setObjectName(QStringLiteral("Tree"));
    Tree->setHeaderHidden(true);
    leftLayout->addWidget(Tree, 1);

    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    auto* flags = new QHBoxLayout;
    CompanyBox = new QCheckBox(QStringLiteral("Юридическое лицо"), right);
    CompanyBox->setObjectName(QStringLiteral("CompanyBox"));
    MainUnionBox = new QCheckBox(QStringLiteral("Является оновным обществом"), right);
    MainUnionBox->setObjectName(QStringLiteral("MainUnionBox"));
    flags->addWidget(CompanyBox);
    flags->addWidget(MainUnionBox);
    flags->addStretch(1);
    rightLayout->addLayout(flags);
    NameLine = new QLabel(right);
    NameLine->setObjectName(QStringLiteral("NameLine"));
    NameLine->setAlignment(Qt::AlignCenter);
    rightLayout->addWidget(NameLine);
    Pages = new QStackedWidget(right);
    rightLayout->addWidget(Pages, 1);

    // the source data: the flares, then the composition and the emissions of the current one
    SourcePage = new QWidget(Pages);
    auto* sourceLayout = new QVBoxLayout(SourcePage);
    SourceGrid = new TKVGrid(SourcePage);
    SourceGrid->setObjectName(QStringLiteral("SourceGrid"));
    AddGridColumns(SourceGrid, {
        {"NIZ", "№ ист.", "Номер источника", 50},
        {"NKIZ", "Источник выброса", "Наименование источника выброса", 200},
        {"NZ", "Цех", "Цех", 60},
        {"NTIZ", "Тип источника", "Тип источника", 120},
        {"TIME_WORK", "Время, ч", "Время выброса, ч", 60},
        {"HEIGHT", "Высота, м", "Высота источника, м", 60},
        {"VPNG", "Сожжено, тыс. м3", "Объем сожженного газа, тыс. м3", 90},
        {"TOTALL", "Добыто, тыс. м3", "Объем газа, добытого на участке, тыс. м3", 90},
    });
    SourceGrid->SetDataSource(sourceSource_);
    sourceLayout->addWidget(SourceGrid, 2);
    ZLabel = new QLabel(SourcePage);
    ZLabel->setObjectName(QStringLiteral("ZLabel"));
    sourceLayout->addWidget(ZLabel);
    // the flare's layout: the "Тип установки" decides how H reads and whether the pit distance shows
    auto* layoutPanel = new QGridLayout;
    const auto flareEdit = [this](const char* field) {
        return BoundEdit(SourcePage, sourceSource_, QLatin1String(field), false, LayoutEditWidth);
    };
    const auto place = [layoutPanel](int row, int column, const QString& caption, QWidget* edit) {
        layoutPanel->addWidget(new QLabel(caption, edit->parentWidget()), row, column);
        layoutPanel->addWidget(edit, row, column + 1);
    };
    place(0, 0, QStringLiteral("Площадка №:"), flareEdit("NMB_PLACE"));
    place(0, 2, QStringLiteral("Диаметр устья, м:"), flareEdit("D"));
    place(0, 4, QStringLiteral("Объем ГВС, м3/с:"), flareEdit("V"));
    place(0, 6, QStringLiteral("Скорость, м/с:"), flareEdit("SPEED"));
    place(1, 0, QStringLiteral("X1, м:"), flareEdit("X1"));
    place(1, 2, QStringLiteral("Y1, м:"), flareEdit("Y1"));
    InstallationBox = new QComboBox(SourcePage);
    InstallationBox->setObjectName(QStringLiteral("InstallationBox"));
    InstallationBox->addItems({QStringLiteral("Высотная"), QStringLiteral("Горизонтальная")});
    place(2, 0, QStringLiteral("Тип установки:"), InstallationBox);
    place(2, 2, QStringLiteral("Диаметр сопла, м:"), flareEdit("DS"));
    HLabel = new QLabel(SourcePage);
    HLabel->setObjectName(QStringLiteral("HLabel"));
    HEdit = flareEdit("H");
    HEdit->setToolTip(QStringLiteral("Отстояние оси трубы от уровня земли (+ выше, - ниже)"));
    layoutPanel->addWidget(HLabel, 3, 2);
    layoutPanel->addWidget(HEdit, 3, 3);
    PitLabel = new QLabel(QStringLiteral("расстояние до противоположной стороны амбара, м"), SourcePage);
    PitLabel->setObjectName(QStringLiteral("PitLabel"));
    LEdit = flareEdit("L");
    layoutPanel->addWidget(PitLabel, 3, 4, 1, 3);
    layoutPanel->addWidget(LEdit, 3, 7);
    layoutPanel->setColumnStretch(8, 1);
    sourceLayout->addLayout(layoutPanel);

    // below: the gas's composition with the gas and the wet air, or the emissions
    auto* lowerTabs = new QTabWidget(SourcePage);
    lowerTabs->setObjectName(QStringLiteral("LowerTabs"));
    lowerTabs->setDocumentMode(true);
    auto* gasPage = new QWidget(lowerTabs);
    auto* gasLayout = new QHBoxLayout(gasPage);
    ZvGrid = new TKVGrid(gasPage);
    ZvGrid->setObjectName(QStringLiteral("ZvGrid"));
    AddGridColumns(ZvGrid, {{"NAMEK", "Вещество", "Наименование компонента", 150},
                            {"FORMUL", "Формула", "Химическая формула компонента", 70},
                            {"PERS", "Объем, %", "Объемная доля компонента, %", 60}});
    for (int column : {0, 1})
        ZvGrid->Column(column)->SetReadOnly(true);
    ZvGrid->SetDataSource(zvSource_);
    auto* composition = new QVBoxLayout;
    composition->addWidget(ZvGrid, 1);
    auto* totalLine = new QHBoxLayout;
    totalLine->addWidget(new QLabel(QStringLiteral("Процентный объем всех углеводородов"), gasPage));
    HydrocarbonTotal = new QLineEdit(gasPage);
    HydrocarbonTotal->setObjectName(QStringLiteral("HydrocarbonTotal"));
    HydrocarbonTotal->setReadOnly(true);
    HydrocarbonTotal->setFixedWidth(80);
    totalLine->addWidget(HydrocarbonTotal);
    totalLine->addStretch(1);
    composition->addLayout(totalLine);
    gasLayout->addLayout(composition, 1);
    auto* gas = new QFormLayout;
    const auto gasEdit = [this, gasPage](const char* field, bool readOnly = false) {
        return BoundEdit(gasPage, sourceSource_, QLatin1String(field), readOnly, 80);
    };
    gas->addRow(QStringLiteral("Плотность газа, кг/м3:"), gasEdit("P", true));
    gas->addRow(QStringLiteral("Сожжено газа, тыс. м3:"), gasEdit("VPNG"));
    gas->addRow(QStringLiteral("Расход газа, м3/с:"), gasEdit("VC"));
    gas->addRow(QStringLiteral("Скорость истечения, м/с:"), gasEdit("GSPEED"));
    gas->addRow(QStringLiteral("Добыто газа на участке, тыс. м3:"), gasEdit("TOTALL"));
    MethaneBox = new QCheckBox(QStringLiteral("Расчет по метану"), gasPage);
    MethaneBox->setObjectName(QStringLiteral("MethaneBox"));
    gas->addRow(MethaneBox);
    gas->addRow(QStringLiteral("Температура воздуха, °C:"), gasEdit("T"));
    gas->addRow(QStringLiteral("Атмосферное давление, мм рт. ст.:"), gasEdit("METEO_PMM"));
    gas->addRow(QStringLiteral("Относительная влажность, %:"), gasEdit("HISP"));
    gas->addRow(QStringLiteral("Влагосодержание, кг/кг:"), gasEdit("VSOD"));
    gas->addRow(QStringLiteral("Парциальное давление водяного пара, мм рт. ст.:"), gasEdit("METEO_PMH"));
    gasLayout->addLayout(gas);
    lowerTabs->addTab(gasPage, QStringLiteral("Исходные данные по ПНГ"));
    ZvFactGrid = new TKVGrid(lowerTabs);
    ZvFactGrid->setObjectName(QStringLiteral("ZvFactGrid"));
    AddGridColumns(ZvFactGrid, {{"KD", "Код", "Код вещества", 50}, {"NAME", "Наименование ЗВ", "Наименование вещества", 180},
                                {"KOS", "Коэф. оседания", "Коэффициент оседания", 90},
                                {"V1", "г/с", "Выброс, г/с", 70}, {"V2", "т/год", "Выброс, т/год", 70}});
    ZvFactGrid->SetDataSource(zvFactSource_);
    lowerTabs->addTab(ZvFactGrid, QStringLiteral("Вещества"));
    sourceLayout->addWidget(lowerTabs, 2);
    auto* buttons = new QHBoxLayout;
    for (const char* caption : {"Рассчитать", "Методика", "Печать", "Подробно"}) {
        auto* button = new QPushButton(QString::fromUtf8(caption), SourcePage);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, guarded([this, caption, nmdAct] {
                    const QByteArray which(caption);
                    if (which == "Методика")
                        nmdAct->trigger();
                    else if (!Sources->Active() || Sources->IsEmpty())
                        return;
                    else if (which == "Рассчитать") {
                        TFlareEmissions calc;
                        calc.Inform = calc.Warn = [this](const QString& title, const QString& text) {
                            Show(this, QMessageBox::Information, title, text);
                        };
                        calc.CalcActExecute(Sources->FieldByName(QStringLiteral("ID"))->AsString());
                        Sources->ReQueryAndRelocate(QStringLiteral("ID"));
                    } else {
                        print(which == "Подробно");
                    }
                }));
    }
    buttons->addStretch(1);
    sourceLayout->addLayout(buttons);
    Pages->addWidget(SourcePage);

    // the fee: costs, fee, coefficients and the indicators
    FeePage = new QWidget(Pages);
    auto* fee = new QFormLayout(FeePage);
    fee->addRow(QStringLiteral("Затраты на проекты полезного использования ПНГ, руб.:"),
                BoundEdit(FeePage, mainSource_, QStringLiteral("PROJECTS_COST"), false, 120));
    fee->addRow(QStringLiteral("Плата за период, в котором понесены затраты, руб.:"),
                BoundEdit(FeePage, mainSource_, QStringLiteral("PAYMENT_SUMM"), false, 120));
    ILabel = new QLabel(FeePage);
    ILabel->setObjectName(QStringLiteral("ILabel"));
    fee->addRow(ILabel);
    auto* coefficient = new QHBoxLayout;
    coefficient->addWidget(BoundEdit(FeePage, mainSource_, QStringLiteral("UPCOEFF"), true, 80));
    auto* coefficientButton = new QToolButton(FeePage);
    coefficientButton->setObjectName(QStringLiteral("GetCoeffButton"));
    coefficientButton->setText(QStringLiteral("..."));
    coefficientButton->setToolTip(QStringLiteral("Расчет повышающего коэффициента"));
    coefficient->addWidget(coefficientButton);
    coefficient->addStretch(1);
    fee->addRow(QStringLiteral("Повышающий коэффициент:"), coefficient);
    TotalCalcBox = new QCheckBox(QStringLiteral("Расчет по всему обществу"), FeePage);
    TotalCalcBox->setObjectName(QStringLiteral("TotalCalcBox"));
    HavePBox = new QCheckBox(QStringLiteral("Наличие измерительных приборов"), FeePage);
    HavePBox->setObjectName(QStringLiteral("HavePBox"));
    fee->addRow(TotalCalcBox);
    fee->addRow(HavePBox);
    fee->addRow(QStringLiteral("K:"), BoundEdit(FeePage, mainSource_, QStringLiteral("KCOEFF"), true, 60));
    // the panel keeps its place; its two indicators show for the whole company only
    TotalsPanel = new QWidget(FeePage);
    TotalsPanel->setObjectName(QStringLiteral("TotalsPanel"));
    auto* panel = new QVBoxLayout(TotalsPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    TotalsFields = new QWidget(TotalsPanel);
    TotalsFields->setObjectName(QStringLiteral("TotalsFields"));
    auto* totals = new QFormLayout(TotalsFields);
    totals->setContentsMargins(0, 0, 0, 0);
    totals->addRow(QStringLiteral("Интегральный показатель сжигания:"),
                   BoundEdit(TotalsFields, mainSource_, QStringLiteral("IPG_MAIN"), true, 80));
    totals->addRow(QStringLiteral("Показатель покрытия затрат:"),
                   BoundEdit(TotalsFields, mainSource_, QStringLiteral("IPZ_MAIN"), true, 80));
    panel->addWidget(TotalsFields);
    panel->addStretch();
    fee->addRow(TotalsPanel);
    Pages->addWidget(FeePage);

    connect(closeAct, &QAction::triggered, this, &QWidget::close);
    connect(nmdAct, &QAction::triggered, this, [] {
        OpenHelpFile(FS.ModuleFolder + QStringLiteral("help/air/fakel.chm"), QString());
    });
    connect(expandAct, &QAction::triggered, Tree, &QTreeWidget::expandAll);
    connect(collapseAct, &QAction::triggered, Tree, &QTreeWidget::collapseAll);
    connect(addAct, &QAction::triggered, this, guarded([this] {
                if (ZvFactGrid->hasFocus())
                    InsertZV(0);
                else
                    AddFlare();
            }));
    connect(delAct, &QAction::triggered, this, guarded([this] {
                if (!Sources->Active() || Sources->IsEmpty())
                    return;
                if (ZvFactGrid->hasFocus()) {
                    if (!ZvFact->IsEmpty() && AskYes(this, QStringLiteral("Удалить вещество?")))
                        ZvFact->Delete();
                    return;
                }
                if (SourceGrid->hasFocus() && AskYes(this, QStringLiteral("Внимание! При удалении источник будет удален из списка факелов и будут "
                                                "уничтожены все данные по ПНГ. Удалить источник?")))
                    Sources->Delete();
            }));
    connect(SelectAct, &QAction::triggered, this, guarded([this] {
                if (ZvFactGrid->hasFocus())
                    InsertZV(ZvFact->Active() && !ZvFact->IsEmpty() ? 1 : 0);
                else if (SourceGrid->SelectedColumn())
                    ChooseFromClassifier(SourceGrid->SelectedColumn()->FieldName().toUpper());
            }));
    connect(findAct, &QAction::triggered, this, guarded([this] {
                if (SourceGrid->hasFocus())
                    SourceGrid->ShowFindDialog(QStringLiteral("Поиск..."));
                else if (Tree->hasFocus())
                    treeSearch_.Start(Tree);
            }));
    // "Ввод" needs the flares open and one of their two grids, "Выбор" the emission grid or the
    // flare grid's workshop or type column
    const auto enableSelect = [this, addAct] {
        const bool flares = Sources->Active();
        addAct->setEnabled(flares && (SourceGrid->hasFocus() || ZvFactGrid->hasFocus()));
        const TColumn* column = SourceGrid->SelectedColumn();
        const QString field = column ? column->FieldName().toUpper() : QString();
        SelectAct->setEnabled(flares && (ZvFactGrid->hasFocus() ||
                                         (SourceGrid->hasFocus() && (field == QLatin1String("NZ") ||
                                                                     field == QLatin1String("NTIZ")))));
    };
    connect(qApp, &QApplication::focusChanged, this, enableSelect);
    connect(coefficientButton, &QToolButton::clicked, this, guarded([this] {
                if (PngMain->IsEmpty() || !RowFound)
                    return;
                if (ShowUpCoeffWindow(PngMain->FieldByName(QStringLiteral("ID"))->AsString()) == 1)
                    PngMain->ReQueryAndRelocate(QStringLiteral("ID"));
            }));
    for (QCheckBox* box : {CompanyBox, MainUnionBox, TotalCalcBox, HavePBox})
        connect(box, &QCheckBox::clicked, this, guarded([this, box] { flagChanged(box); }));
    connect(PeriodBox, &QComboBox::currentIndexChanged, this, guarded([this] {
                if (!selecting_) {
                    ShowWaitWindow();
                    ShowTree();
                    HideWaitWindow();
                }
            }));
    connect(YearEdit, &QLineEdit::editingFinished, this, guarded([this] {
                FS.Year = YearEdit->text().trimmed();
                ShowTree();
            }));
    connect(Tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { ShowingErrors(this, [this, node] { nodeSelected(node); })(); });
    Tree->OnNodeCheckedChange = [this](QObject*, TCBTreeNode* node) {
        ShowingErrors(this, [this, node] {
            SetStateFact(node->Code, QString::number(node->IsChecked() ? 2 : 1) + QStringLiteral(";0;0;0"));
        })();
    };
    Sources->AfterScroll = [this](TDataSet*) {
        const QString id = Sources->IsEmpty() ? QString() : Sources->FieldByName(QStringLiteral("ID"))->AsString();
        if (id.isEmpty() || Sources->State() == dsInsert)
            return;
        TFlareEmissions().CheckCHList(id);
        RecalcComposition(false);
        SetView();
        setLabels();
        ResizeColumns();
    };
    connect(InstallationBox, &QComboBox::activated, this, [this](int index) {
        ShowingErrors(this, [this, index] {
            writeFlare("SVAL", index + 1);
            SetView();
        })();
    });
    connect(MethaneBox, &QCheckBox::clicked, this, guarded([this] { writeFlare("CALC_BY_METAN", MethaneBox->isChecked() ? 2 : 1); }));
    layout->addWidget(NewColumnStatusBar(this, StatusPanel));
    for (TKVGrid* grid : {SourceGrid, ZvGrid, ZvFactGrid})
        RefitOnResize(grid, [this] { ResizeColumns(); });
    PostRowOnEnter(ZvGrid);   // the composition row is stored and the grid stays
    SetView();
}

TMainPNGwnd::~TMainPNGwnd()
{
    disconnect(qApp, nullptr, this, nullptr);
    Sources->AfterScroll = nullptr;
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    for (TKVGrid* grid : {SourceGrid, ZvGrid, ZvFactGrid})
        grid->SetDataSource(nullptr);
    delete mainSource_;
    delete sourceSource_;
    delete zvSource_;
    delete zvFactSource_;
}

int TMainPNGwnd::Period() const
{
    return PeriodBox->currentIndex() + 1;
}

QString TMainPNGwnd::SelectedCode() const
{
    auto* node = TCBTreeNode::From(Tree->currentItem());
    return node ? node->Code : QString();
}

void TMainPNGwnd::UpdateData()
{
    PngMain->Close();
    QString sql = QStringLiteral("select * from PNG_MAIN where YEAR_ = :pYEAR and PQ = :pPQ");
    const bool region = !FS.Region.isEmpty() && FS.Region != QLatin1String("0");
    if (region)
        sql += QStringLiteral(" and REG starting with :pREG");
    PngMain->SelectSQL().SetText(sql);
    PngMain->Params()[0].SetValue(StrToIntDef(YearEdit->text().trimmed(), 0));
    PngMain->Params()[1].SetValue(Period());
    if (region)
        PngMain->Params()[2].SetValue(FS.Region);
    DM->MainTR.EnsureStarted();
    PngMain->Open();
    RowFound = false;
    InfoLine->setText(DM->GetFactoryShortName(FS.Kodp) + QStringLiteral(". ") + DM->GetRegionFullName(FS.Region) +
                      QStringLiteral(". Данные за ") + FS.Year + QStringLiteral(" год."));
}

void TMainPNGwnd::ShowTree()
{
    UpdateData();
    Tree->clear();
    NodeCodes.clear();
    QList<TGroupRow> rows;
    const QString region = FS.Region == QLatin1String("0") ? QString() : FS.Region;
    for (const QVariantList& row : DM->QueryRows(QStringLiteral("select KODP, OWNER, NAIP from SPISOKLEVREG_NEW(:pKODP, "
                                                                "    :pREG) order by LINE_NUMBER desc"),
                                                 {FS.Kodp, region}))
        rows.append({row.value(0).toString().trimmed(), row.value(1).toString().trimmed(), row.value(2).toString()});
    // only the nature user's group: its own line first
    if (!rows.isEmpty())
        rows.first().Owner.clear();
    QList<TCBTreeNode*> parents;
    selecting_ = true;
    for (const TGroupLine& line : GroupLines(rows)) {
        parents = parents.mid(0, line.Level);
        TCBTreeNode* node = Tree->AddNode(parents.isEmpty() ? nullptr : parents.last(), line.Name);
        node->SetCheckType(1);
        node->SetCode(line.Code);
        node->DataExists = true;
        node->SetImageIndex(NodeCodes.size());
        NodeCodes << line.Code;
        QString flags;
        node->SetChecked(GetStateFact(line.Code, flags) == 2);
        parents << node;
    }
    selecting_ = false;
    if (Tree->topLevelItemCount() > 0) {
        Tree->topLevelItem(0)->setExpanded(true);
        Tree->setCurrentItem(nullptr);
        Tree->setCurrentItem(Tree->topLevelItem(0));
    }
}

int TMainPNGwnd::GetStateFact(const QString& code, QString& flags)
{
    const QString period = Period() == 5 ? FS.Year + QStringLiteral(" год")
                                         : QString::number(Period()) + QStringLiteral(" квартал ") + FS.Year +
                                               QStringLiteral(" года");
    NameLine->setText(code + QLatin1Char(' ') + DM->GetFactoryShortName(code) + QStringLiteral(". Данные за ") + period);
    if (code.isEmpty() || !PngMain->Active() || !PngMain->Locate(QStringLiteral("KODP"), code, {})) {
        RowFound = false;
        flags = QStringLiteral("1;0;0;0");
        return 1;
    }
    RowFound = true;
    TFlagText values{};
    const char* const columns[] = {"CHECKED", "ISMAINUNION", "ISCOMPANY", "ISTOTALCALC", "ISHAVEP"};
    for (int i = 0; i < 5; ++i)
        values[i] = PngMain->FieldByName(QLatin1String(columns[i]))->AsInteger();
    flags = FlagText(values);
    return values[0] > 0 ? values[0] : 1;
}

bool TMainPNGwnd::SetStateFact(const QString& code, const QString& flags)
{
    if (code.isEmpty())
        return false;
    const TFlagText values = ReadFlagText(flags);
    if (PngMain->Locate(QStringLiteral("KODP"), code, {})) {
        PngMain->Edit();
    } else {
        PngMain->Insert();
        PngMain->FieldByName(QStringLiteral("KODP"))->SetAsString(code);
        PngMain->FieldByName(QStringLiteral("REG"))->SetAsString(FS.Region);
        PngMain->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(StrToIntDef(FS.Year, 0));
        PngMain->FieldByName(QStringLiteral("PQ"))->SetAsInteger(Period());
    }
    const char* const columns[] = {"CHECKED", "ISMAINUNION", "ISCOMPANY", "ISTOTALCALC", "ISHAVEP"};
    for (int i = 0; i < 5; ++i)
        if (values[i] != 0)
            PngMain->FieldByName(QLatin1String(columns[i]))->SetAsInteger(values[i]);
    PngMain->FieldByName(QStringLiteral("KCOEFF"))
        ->SetAsFloat(KCoeffOf(PngMain->FieldByName(QStringLiteral("ISHAVEP"))->AsInteger()));
    PngMain->Post();
    PngMain->ReQueryAndRelocate(QStringLiteral("ID"));   // the database's indicators
    RowFound = true;
    return true;
}

void TMainPNGwnd::flagChanged(QCheckBox* box)
{
    const QString v = box->isChecked() ? QStringLiteral("2") : QStringLiteral("1");
    QString flags;
    if (box == CompanyBox)
        flags = QStringLiteral("0;0;") + v;
    else if (box == MainUnionBox)
        flags = QStringLiteral("0;") + v + (box->isChecked() ? QStringLiteral(";2") : QStringLiteral(";0"));
    else if (box == TotalCalcBox)
        flags = QStringLiteral("0;0;0;") + v;
    else
        flags = QStringLiteral("0;0;0;0;") + v;
    SetStateFact(SelectedCode(), flags);
    if (box == MainUnionBox && box->isChecked())
        CompanyBox->setChecked(true);
    CompanyBox->setEnabled(!MainUnionBox->isChecked());
    SetPages();
}

void TMainPNGwnd::nodeSelected(QTreeWidgetItem* item)
{
    if (selecting_ || !item)
        return;
    MainUnionBox->setVisible(item->childCount() > 0);
    QString text;
    GetStateFact(SelectedCode(), text);
    const TFlagText flags = ReadFlagText(text);
    CompanyBox->setChecked(flags[2] == 2);
    MainUnionBox->setChecked(flags[1] == 2);
    TotalCalcBox->setChecked(flags[3] == 2);
    HavePBox->setChecked(flags[4] == 2);
    CompanyBox->setEnabled(!MainUnionBox->isChecked());
    SetPages();
    ShowData();
    setLabels();
}

void TMainPNGwnd::SetPages()
{
    Pages->setVisible(!MainUnionBox->isChecked());   // a main company shows no page
    if (!MainUnionBox->isChecked())
        Pages->setCurrentWidget(CompanyBox->isChecked() ? FeePage : SourcePage);
    const bool total = TotalCalcBox->isChecked();
    TotalsFields->setVisible(total);
    TotalsPanel->setFixedHeight(total ? 74 : 31);
}

void TMainPNGwnd::ShowData()
{
    if (Sources->Active())
        Sources->CheckBrowseMode();
    Sources->Close();
    Sources->SelectSQL().SetText(QStringLiteral("select * from PNG_SOURCE where KODP = :pKODP and REG = :pREG and YEAR_ = "
                                                ":pYEAR and PQ = :pPQ order by NIZ"));
    Sources->Params()[0].SetValue(SelectedCode());
    Sources->Params()[1].SetValue(FS.Region);
    Sources->Params()[2].SetValue(StrToIntDef(YearEdit->text().trimmed(), 0));
    Sources->Params()[3].SetValue(Period());
    Sources->Open();
    const QString flare = Sources->IsEmpty() ? QStringLiteral("0") : Sources->FieldByName(QStringLiteral("ID"))->AsString();
    for (auto [set, sql] : {std::pair{Zv, "select * from PNG_ZV where IDM = :ID order by NMB"},
                            std::pair{ZvFact, "select * from PNG_ZVFACT where IDM = :ID"}}) {
        set->Close();
        set->SelectSQL().SetText(QLatin1String(sql));
        set->Params()[0].SetValue(flare);
        set->Open();
    }
}

bool TMainPNGwnd::AddFlare()
{
    if (!RowFound || !Sources->Active())
        return false;
    const QString code = PngMain->FieldByName(QStringLiteral("KODP"))->AsString();
    const int year = StrToIntDef(FS.Year, 0);
    Sources->Insert();
    Sources->FieldByName(QStringLiteral("NKIZ"))->SetAsString(QStringLiteral("Факел"));
    Sources->FieldByName(QStringLiteral("NIZ"))->SetAsInteger(NextFlareNumber(code, FS.Region, year, Period()));
    Sources->FieldByName(QStringLiteral("KODP"))->SetAsString(code);
    Sources->FieldByName(QStringLiteral("REG"))->SetAsString(FS.Region);
    Sources->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(year);
    Sources->FieldByName(QStringLiteral("PQ"))->SetAsInteger(Period());
    Sources->Post();
    ShowData();
    Sources->Last();
    return true;
}

bool TMainPNGwnd::InsertZV(int mode)
{
    if (!Sources->Active() || Sources->IsEmpty())
        return false;
    // only the pollutants the flare has not got yet (replacing one leaves out its own code too)
    QStringList present;
    ZvFact->DisableControls();
    const TBookmark here = ZvFact->GetBookmark();
    for (ZvFact->First(); !ZvFact->Eof(); ZvFact->Next())
        present << QStringLiteral("KDZV<>") + ZvFact->FieldByName(QStringLiteral("KD"))->AsString();
    ZvFact->GotoBookmark(here);
    ZvFact->EnableControls();
    const QString code = PickFromClassifier(QStringLiteral("KLZAV"), present.join(QStringLiteral(" and ")), QString(), 1, 1);
    CloseClassifier();
    if (code.isEmpty())
        return false;
    if (mode == 0) {
        ZvFact->Insert();
        ZvFact->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        ZvFact->FieldByName(QStringLiteral("IDM"))->SetAsString(Sources->FieldByName(QStringLiteral("ID"))->AsString());
    } else {
        EditRow(ZvFact);
    }
    ZvFact->FieldByName(QStringLiteral("KD"))->SetAsString(code);
    ZvFact->FieldByName(QStringLiteral("NAME"))
        ->SetAsString(DM->QueryFirstValue(QStringLiteral("select first 1 NAMEK from KLZAV where KDZV = :pKDZV"), {code}));
    ZvFact->Post();
    return true;
}

bool TMainPNGwnd::ChooseFromClassifier(const QString& field)
{
    if (!RowFound || !Sources->Active() || Sources->IsEmpty())
        return false;
    QString code;
    if (field == QLatin1String("NZ"))
        code = PickFromClassifier(QStringLiteral("B0100"),
                                  QStringLiteral("kodp=") + SqlTextLiteral(PngMain->FieldByName(QStringLiteral("KODP"))->AsString()),
                                  Sources->FieldByName(QStringLiteral("NZ"))->AsString(), 1, 1);
    else if (field == QLatin1String("NTIZ"))
        code = PickFromClassifier(QStringLiteral("KLTIZ"), QStringLiteral("tiz=1 or tiz=6"),
                                  Sources->FieldByName(QStringLiteral("TIZ"))->AsString(), 0, 1);
    else
        return false;
    CloseClassifier();
    if (code.isEmpty())
        return false;
    EditRow(Sources);
    if (field == QLatin1String("NZ")) {
        Sources->FieldByName(QStringLiteral("NZ"))->SetAsString(code);
    } else {
        Sources->FieldByName(QStringLiteral("TIZ"))->SetAsString(code);
        Sources->FieldByName(QStringLiteral("NTIZ"))
            ->SetAsString(DM->QueryFirstValue(QStringLiteral("select NAME from KLTIZ where TIZ = :pTIZ"), {code}));
    }
    Sources->Post();
    return true;
}

void TMainPNGwnd::SetView()
{
    const bool flare = Sources->Active() && !Sources->IsEmpty();
    const bool horizontal = flare && Sources->FieldByName(QStringLiteral("SVAL"))->AsInteger() == 2;
    InstallationBox->setCurrentIndex(horizontal ? 1 : 0);
    HLabel->setText(horizontal ? QStringLiteral("Отстояние от уровня земли") : QStringLiteral("Высота трубы"));
    HEdit->setFixedWidth(horizontal ? 60 : LayoutEditWidth);   // under the nozzle's field, as wide
    PitLabel->setVisible(horizontal);
    LEdit->setVisible(horizontal);
    MethaneBox->setChecked(flare && Sources->FieldByName(QStringLiteral("CALC_BY_METAN"))->AsInteger() == 2);
}

void TMainPNGwnd::RecalcComposition(bool moveOn)
{
    if (!Sources->Active() || Sources->IsEmpty())
        return;
    recomposing_ = true;
    const auto done = qScopeGuard([this] { recomposing_ = false; });
    const QVariant current =
        Zv->Active() && !Zv->IsEmpty() ? Zv->FieldByName(QStringLiteral("ID"))->AsVariant() : QVariant();
    const double total = TFlareEmissions().CalcPersents(Sources->FieldByName(QStringLiteral("ID"))->AsString());
    Zv->ReQueryAndRelocate(QStringLiteral("ID"));
    if (moveOn && current.isValid() && Zv->Locate(QStringLiteral("ID"), current, {}))
        Zv->Next();
    HydrocarbonTotal->setText(FloatToStrF(total, TFloatFormat::ffFixed, 15, 2));
    QPalette palette = QApplication::palette(HydrocarbonTotal);
    if (total > 100)
        palette.setColor(QPalette::Text, Qt::red);
    HydrocarbonTotal->setPalette(palette);
}

void TMainPNGwnd::ResizeColumns()
{
    // the source's, the component's and the pollutant's name take what the other columns leave
    FitFieldColumn(SourceGrid, QStringLiteral("NKIZ"), 4);
    FitFieldColumn(ZvGrid, QStringLiteral("NAMEK"), 4);
    FitFieldColumn(ZvFactGrid, QStringLiteral("NAME"), 4);
}

void TMainPNGwnd::writeFlare(const char* column, int value)
{
    if (!Sources->Active() || Sources->IsEmpty())
        return;
    EditRow(Sources);
    Sources->FieldByName(QLatin1String(column))->SetAsInteger(value);
    Sources->Post();
}

void TMainPNGwnd::keyPressEvent(QKeyEvent* event)
{
    PostEditOnEnter(this, event);   // the flare's or the fee's row
    TVestraForm::keyPressEvent(event);
}

void TMainPNGwnd::setLabels()
{
    if (PngMain->Active() && RowFound)
        ILabel->setText(CostCoverageText(PngMain->FieldByName(QStringLiteral("PROJECTS_COST"))->AsFloat(),
                                         PngMain->FieldByName(QStringLiteral("PAYMENT_SUMM"))->AsFloat()));
    else
        ILabel->setText(CostCoverageText(0, 0));
    if (Sources->Active() && !Sources->IsEmpty())
        ZLabel->setText(BurningText(Sources->FieldByName(QStringLiteral("VPNG"))->AsFloat(),
                                    Sources->FieldByName(QStringLiteral("TOTALL"))->AsFloat()));
    else if (Sources->Active())
        ZLabel->setText(BurningText(0, 0));
}

void TMainPNGwnd::print(bool detail)
{
    const double skzv = Sources->FieldByName(QStringLiteral("SKZV"))->AsFloat();
    const double speed = Sources->FieldByName(QStringLiteral("GSPEED"))->AsFloat();
    PrintJavaTemplateOrSay(
        this, detail ? QStringLiteral("flambeau_detail.jdbr") : QStringLiteral("flambeau.jdbr"),
        {QStringLiteral("PID=") + Sources->FieldByName(QStringLiteral("ID"))->AsString(),
         0.2 * skzv > speed
             ? QStringLiteral("IsSaja=Горение с выделением сажи, т.к. скорость истечения < 0.2 скорости звука")
             : QStringLiteral("IsSaja=Бессажевое горение, т.к. скорость истечения >= 0,2 скорости звука")});
}

void TMainPNGwnd::saveAll()
{
    for (TDataSet* set : {static_cast<TDataSet*>(PngMain), static_cast<TDataSet*>(Sources), static_cast<TDataSet*>(Zv),
                          static_cast<TDataSet*>(ZvFact)})
        if (set->Active())
            set->CheckBrowseMode();
}

void TMainPNGwnd::closeEvent(QCloseEvent* event)
{
    ShowingErrors(this, [this] { saveAll(); })();
    TVestraForm::closeEvent(event);
}

TUpCoeffWnd::TUpCoeffWnd(QWidget* owner, const QString& pngMainId) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("UpCoeffWnd"));
    setWindowTitle(QStringLiteral("Выбор повышающего коэффициента"));
    Row = FeeTableSet(this, "PNG_MAIN");
    Row->SelectSQL().SetText(QStringLiteral("select * from PNG_MAIN where ID = :pID"));
    Row->Params()[0].SetValue(pngMainId);
    DM->MainTR.EnsureStarted();
    Row->Open();
    source_ = new TDataSource(Row);
    const char* const columns[] = {"K1", "K2", "K3"};
    for (int i = 0; i < 3; ++i)
        kept_[i] = Row->FieldByName(QLatin1String(columns[i]))->AsFloat();

    auto* form = new QFormLayout(this);
    auto* k1 = new QHBoxLayout;
    k1->addWidget(BoundEdit(this, source_, QStringLiteral("K1"), false, 80));
    auto* pick = new QToolButton(this);
    pick->setText(QStringLiteral("..."));
    k1->addWidget(pick);
    form->addRow(QStringLiteral("Коеффициент, учитывающий экологический фактор (Кэф):"), k1);
    CityBox = new QCheckBox(this);
    CityBox->setObjectName(QStringLiteral("CityBox"));
    auto* k2 = new QHBoxLayout;
    k2->addWidget(CityBox);
    k2->addWidget(BoundEdit(this, source_, QStringLiteral("K2"), true, 80));
    form->addRow(QStringLiteral("Дополнительный коэффициент при выбросе ЗВ в атмосферный воздух городов (Кг):"), k2);
    ProtectedBox = new QCheckBox(this);
    ProtectedBox->setObjectName(QStringLiteral("ProtectedBox"));
    auto* k3 = new QHBoxLayout;
    k3->addWidget(ProtectedBox);
    k3->addWidget(BoundEdit(this, source_, QStringLiteral("K3"), true, 80));
    form->addRow(QStringLiteral("Коэффициент для особо охраняемых природных территорий, лечебно оздоровительных "
                                "местностей и курортов, а также для районов Крайнего Севера и приравненых к ним "
                                "местностей, Байкальской природной территории и зон экологического бедствия (Кот):"),
                 k3);
    form->addRow(QStringLiteral("Повышающий коэффициент:"), BoundEdit(this, source_, QStringLiteral("UPCOEFF"), true, 80));
    auto* buttons = new QHBoxLayout;
    auto* choose = new QPushButton(QStringLiteral("Выбрать"), this);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(choose);
    buttons->addWidget(cancel);
    form->addRow(buttons);
    CityBox->setChecked(kept_[1] > 0);
    ProtectedBox->setChecked(kept_[2] > 0);

    connect(CityBox, &QCheckBox::clicked, this, ShowingErrors(this, [this] {
                write("K2", CityBox->isChecked() ? QVariant(1.2) : QVariant());
            }));
    connect(ProtectedBox, &QCheckBox::clicked, this, ShowingErrors(this, [this] {
                write("K3", ProtectedBox->isChecked() ? QVariant(2.0) : QVariant());
            }));
    connect(pick, &QToolButton::clicked, this, ShowingErrors(this, [this] {
                const QString code = PickFromClassifier(QStringLiteral("SPRKEC"), {}, {}, 0, 1);
                CloseClassifier();
                if (!code.isEmpty())
                    SetK1(code);
            }));
    connect(choose, &QPushButton::clicked, this, ShowingErrors(this, [this] { Choose(); }));
    connect(cancel, &QPushButton::clicked, this, ShowingErrors(this, [this] { Cancel(); }));
}

TUpCoeffWnd::~TUpCoeffWnd()
{
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    delete source_;
}

void TUpCoeffWnd::write(const char* column, const QVariant& value)
{
    EditRow(Row);
    if (value.isValid())
        Row->FieldByName(QLatin1String(column))->SetAsFloat(value.toDouble());
    else
        Row->FieldByName(QLatin1String(column))->Clear();
    Row->Post();
    Row->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TUpCoeffWnd::keyPressEvent(QKeyEvent* event)
{
    PostEditOnEnter(this, event);
    TVestraForm::keyPressEvent(event);
}

void TUpCoeffWnd::closeEvent(QCloseEvent* event)
{
    ShowingErrors(this, [this] { Row->CheckBrowseMode(); })();
    TVestraForm::closeEvent(event);
}

void TUpCoeffWnd::SetK1(const QString& sprkecId)
{
    write("K1", DM->QueryFirstNumber(QStringLiteral("select KF from SPRKEC where ID = :pID"), {sprkecId}));
}

void TUpCoeffWnd::Choose()
{
    Row->CheckBrowseMode();
    Result = 1;
    close();
}

void TUpCoeffWnd::Cancel()
{
    EditRow(Row);
    const char* const columns[] = {"K1", "K2", "K3"};
    for (int i = 0; i < 3; ++i)
        Row->FieldByName(QLatin1String(columns[i]))->SetAsFloat(kept_[i]);
    Row->Post();
    Result = 0;
    close();
}

int ShowFlaringFeeWindow(int)
{
    if (FS.Kodp.isEmpty() || FS.Kodp == QLatin1String("0"))
        return -1;
    ShowWaitWindow();
    TMainPNGwnd window(nullptr);
    window.YearEdit->setText(FS.Year);
    window.ShowTree();
    window.setWindowState(Qt::WindowMaximized);
    HideWaitWindow();
    window.exec();
    return 1;
}

int ShowUpCoeffWindow(const QString& pngMainId)
{
    if (pngMainId.isEmpty())
        return 0;
    TUpCoeffWnd dialog(nullptr, pngMainId);
    dialog.exec();
    return dialog.Result;
}

void RegisterFlaringWindows(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowFlaringFeeWindow"),
                     [](const QVariantList& args) { return QVariant(ShowFlaringFeeWindow(args.value(0).toInt())); });
    openers.Register(QStringLiteral("ShowUpCoeffWindow"),
                     [](const QVariantList& args) { return QVariant(ShowUpCoeffWindow(args.value(0).toString())); });
}

}   // namespace feecalc
