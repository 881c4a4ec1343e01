#include "modules/impact/ui/ImpactregIst.h"

#include "modules/impact/ui/ImpactWidgets.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/core/ImpactText.h"
#include "modules/impact/core/RegistrationPrintTexts.h"
#include "modules/impact/ui/ImpactOpeners.h"
#include "modules/impact/ui/ImpactRoutines.h"
#include "modules/impact/ui/SiblingLibraries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridSort.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/TextRoutines.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QResizeEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace impactreg {

namespace {

QLabel* TitleLabel(QWidget* owner, const QString& title)
{
    auto* label = new QLabel(title, owner);
    label->setObjectName(QStringLiteral("TitlePanel"));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

void AddColumns(TKVGrid* grid, std::initializer_list<std::pair<const char*, const char*>> columns)
{
    for (const auto& [field, title] : columns) {
        TColumn* column = grid->Columns().Add(QString::fromLatin1(field));
        column->SetTitle(QString::fromUtf8(title));
        column->SetWidth(120);
    }
}

const QString SourcesSelect = QStringLiteral("select * from erist(:kodp,:reg) order by priz,regn,kod");

}   // namespace

TFImpactregIst::TFImpactregIst(QWidget* parent, const QString& title)
    : QDialog(parent), TitlePanel(TitleLabel(this, title))
{
    setObjectName(QStringLiteral("FImpactregIst"));
    setWindowTitle(QStringLiteral("Перечень источников негативного воздействия на окружающую среду"));
    resize(1000, 600);
    auto* layout = new QVBoxLayout(this);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    CommonAct = ToolAction(this, ToolBar1, "CommonAct", QStringLiteral("Общие сведения"));
    AirAct = ToolAction(this, ToolBar1, "AirAct", QStringLiteral("Воздух"));
    WaterAct = ToolAction(this, ToolBar1, "WaterAct", QStringLiteral("Вода"));
    auto* waste = new QToolButton(ToolBar1);
    waste->setObjectName(QStringLiteral("WasteButton"));
    waste->setText(QStringLiteral("Отходы"));
    waste->setPopupMode(QToolButton::InstantPopup);
    auto* wasteMenu = new QMenu(waste);
    StoresAct = wasteMenu->addAction(QStringLiteral("Объекты временного хранения"));
    SitesAct = wasteMenu->addAction(QStringLiteral("Объекты конечного размещения"));
    waste->setMenu(wasteMenu);
    ToolBar1->addWidget(waste);
    OtherAct = ToolAction(this, ToolBar1, "OtherAct", QStringLiteral("Прочие"));
    CoordsAct = ToolAction(this, ToolBar1, "CoordsAct", QStringLiteral("Координаты"));
    FindAct = ToolAction(this, ToolBar1, "FindAct", QStringLiteral("Поиск источника"));
    HelpAct = ToolAction(this, ToolBar1, "HelpAct", QStringLiteral("Помощь"));
    BackAct = ToolAction(this, ToolBar1, "BackAct", QStringLiteral("Назад"));
    layout->addWidget(ToolBar1);
    layout->addWidget(TitlePanel);

    TkvIBDataSet& dr = DM->Dr;
    source_ = new TDataSource(&dr);
    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("DBGrid1"));
    AddColumns(Grid, {{"KOD", "№ ист."}, {"NAME", "Наименование источника"}, {"TIP", "Тип источника"},
                      {"VID", "Вид воздействия"}, {"MESTO", "Место выброса"}, {"XY", "Координаты"},
                      {"REGN", "№ в реестре по пр.867"}, {"DATER", "Дата внесения"}});
    Grid->Columns()[2]->PickList = {QStringLiteral("Стационарный"), QStringLiteral("Передвижной")};
    for (int i = 0; i < 6; ++i)
        Grid->Columns()[i]->SetReadOnly(true);
    Grid->ReadOnly = IR.ReadOnly;
    Grid->SetDataSource(source_);
    Grid->OnTitleClick = [this](TColumn* column) {
        for (int i = 0; i < Grid->Columns().Count(); ++i)
            if (Grid->Columns()[i] == column)
                SortByColumn(i);
    };
    layout->addWidget(Grid, 1);
    auto* place = new QHBoxLayout;
    place->addWidget(new QLabel(QStringLiteral("Местонахождение источника"), this));
    PlaceEdit = new QLineEdit(this);
    PlaceEdit->setObjectName(QStringLiteral("PlaceEdit"));
    PlaceEdit->setReadOnly(true);
    place->addWidget(PlaceEdit, 1);
    layout->addLayout(place);
    StatusBar = new QLabel(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar1"));
    layout->addWidget(StatusBar);

    DM->DrValues.clear();
    dr.Close();
    dr.SelectSQL().SetText(SourcesSelect);
    dr.CanEdit = !IR.ReadOnly;
    dr.AfterScroll = [this](TDataSet*) { showCell(); };
    Reopen();
    setWindowState(Qt::WindowMaximized);

    connect(CommonAct, &QAction::triggered, this, [] {
        SelectFromClassifier(QStringLiteral("spisok"), QStringLiteral("kod=") + SqlTextLiteral(IR.Factory), IR.Factory, true, false,
                             true);
    });
    connect(AirAct, &QAction::triggered, this, [this] {
        const bool readOnly = std::exchange(IR.ReadOnly, false);
        ShowOtherModuleTask(QStringLiteral("airguard.dll"), QStringLiteral("30200"));
        IR.ReadOnly = readOnly;
        Reopen();
    });
    connect(WaterAct, &QAction::triggered, this, [this] {
        SelectFromModule(QStringLiteral("water.dll"), QStringLiteral("WATER_OBJ_OUT"), QString(), currentSourceId(), false,
                         false);
    });
    connect(StoresAct, &QAction::triggered, this, [this] {
        SelectFromClassifier(QStringLiteral("waste_kltempstore"), QStringLiteral("kodp=") + SqlTextLiteral(IR.Factory),
                             currentSourceId(), false, false, true);
    });
    connect(SitesAct, &QAction::triggered, this, [this] {
        SelectFromModule(QStringLiteral("dumpsites.dll"), QStringLiteral("!POLIGONS"),
                         IR.Region + QLatin1Char(';') + IR.Factory, currentSourceId(), false, false);
    });
    connect(OtherAct, &QAction::triggered, this, [this] {
        const bool own = DM->Dr.Active() && !DM->Dr.IsEmpty()
                         && DM->Dr.FieldByName(QStringLiteral("TIPIST"))->AsInteger() == 5;
        {
            TFImpactregDIst others(this, TitlePanel->text(), own ? currentSourceId() : QString());
            others.exec();
        }
        Reopen();
    });
    connect(CoordsAct, &QAction::triggered, this, [] {
        TImpactTask task{0, QStringLiteral("Координаты объекта"), {}, {{QStringLiteral("ReadOnly"), IR.ReadOnly}}};
        RunOpener(QStringLiteral("TFImpactregKoor"), task);
    });
    connect(FindAct, &QAction::triggered, this, [this] { Grid->ShowFindDialog(); });
    connect(HelpAct, &QAction::triggered, this,
            [] { ShowHelpTopic(QStringLiteral("impactreg_help"), QStringLiteral("impactreg_help1.htm")); });
    connect(BackAct, &QAction::triggered, this, &QDialog::reject);
}

TFImpactregIst::~TFImpactregIst()
{
    Grid->SetDataSource(nullptr);
    delete source_;
    if (DM) {
        DM->Dr.AfterScroll = nullptr;
        DM->Dr.Close();
        DM->DrValues.clear();
    }
}

void TFImpactregIst::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FitGridColumnToWidth(*Grid, 1, 150);
}

void TFImpactregIst::Reopen()
{
    TkvIBDataSet& dr = DM->Dr;
    dr.Close();
    if (TParam* kodp = dr.Params().FindParam(QStringLiteral("kodp")))
        kodp->SetAsString(IR.Factory);
    if (TParam* reg = dr.Params().FindParam(QStringLiteral("reg")))
        reg->SetAsString(IR.Region);
    DM->MainTR.EnsureStarted();
    dr.Open();
    showCell();
}

void TFImpactregIst::SortByColumn(int column)
{
    const QString fields = column == 0                 ? QStringLiteral("tipist,kod")
                           : column == 6 || column == 7 ? QStringLiteral("priz,regn,kod")
                                                        : Grid->Columns()[column]->FieldName();
    const QString select = OrderSelectByColumn(DM->Dr.SelectSQL().Text(), fields, column + 1, sortMarker_);
    DM->Dr.Close();
    DM->Dr.SelectSQL().SetText(select);
    Reopen();
}

QString TFImpactregIst::currentSourceId() const
{
    return DM->Dr.Active() && !DM->Dr.IsEmpty() ? DM->Dr.FieldByName(QStringLiteral("ID"))->AsString() : QString();
}

void TFImpactregIst::showCell()
{
    const bool row = DM->Dr.Active() && !DM->Dr.IsEmpty();
    PlaceEdit->setText(row ? DM->Dr.FieldByName(QStringLiteral("REGNAME"))->AsString() : QString());
    const TField* field = row ? Grid->SelectedField() : nullptr;
    StatusBar->setText(field ? field->DisplayText() : QString());
}

TImpactTableWindow::TImpactTableWindow(QWidget* parent, const QString& caption, const QString& title, const QString& table,
                                       const QString& order, const QString& helpTopic)
    : QDialog(parent), TitlePanel(TitleLabel(this, title))
{
    setWindowTitle(caption);
    resize(900, 500);
    auto* layout = new QVBoxLayout(this);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    AddAct = ToolAction(this, ToolBar1, "AddAct", QStringLiteral("Добавить"));
    DeleteAct = ToolAction(this, ToolBar1, "DeleteAct", QStringLiteral("Удалить"));
    HelpAct = ToolAction(this, ToolBar1, "HelpAct", QStringLiteral("Помощь"));
    BackAct = ToolAction(this, ToolBar1, "BackAct", QStringLiteral("Назад"));
    AddAct->setVisible(!IR.ReadOnly);
    DeleteAct->setVisible(!IR.ReadOnly);
    layout->addWidget(ToolBar1);
    layout->addWidget(TitlePanel);

    Data = new TkvIBDataSet(&DM->MainDB, &DM->MainTR);
    Data->Name = table;
    Data->SetTablename(table.toUpper());
    Data->SelectSQL().SetText(QStringLiteral("select * from %1 where kodp=:kodp and reg starting with :reg order by %2")
                                  .arg(table, order));
    Data->AutoGen = true;
    Data->CanInsert = Data->CanEdit = Data->CanDelete = !IR.ReadOnly;
    Data->OnNewRecord = [this](TDataSet* d) {
        d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("KODP"))->SetAsString(IR.Factory);
        d->FieldByName(QStringLiteral("REG"))->SetAsString(IR.Region);
        NewRecord();
    };
    Data->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    source_ = new TDataSource(Data);
    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("DBGrid1"));
    Grid->ReadOnly = IR.ReadOnly;
    Grid->SetDataSource(source_);
    layout->addWidget(Grid, 1);
    if (TParam* kodp = Data->Params().FindParam(QStringLiteral("kodp")))
        kodp->SetAsString(IR.Factory);
    if (TParam* reg = Data->Params().FindParam(QStringLiteral("reg")))
        reg->SetAsString(IR.Region);
    DM->MainTR.EnsureStarted();
    Data->Open();
    setWindowState(Qt::WindowMaximized);

    connect(AddAct, &QAction::triggered, this, [this] {
        Data->Append();
        if (Data->RecordCount() == 2)
            FitColumns();
        Grid->setFocus();
    });
    connect(DeleteAct, &QAction::triggered, this, [this] {
        ConfirmAndDeleteRecord(*Data);
        if (Data->RecordCount() == 1)
            FitColumns();
    });
    connect(HelpAct, &QAction::triggered, this,
            [helpTopic] { ShowHelpTopic(QStringLiteral("impactreg_help"), helpTopic); });
    connect(BackAct, &QAction::triggered, this, &QDialog::reject);
}

TImpactTableWindow::~TImpactTableWindow()
{
    Grid->SetDataSource(nullptr);
    if (DM) {
        try {
            DM->PostAndCommit(*Data, true);
        } catch (...) {
            Data->Cancel();
        }
    }
    Data->Close();
    delete source_;
    delete Data;
}

void TImpactTableWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FitColumns();
}

TFImpactregDIst::TFImpactregDIst(QWidget* parent, const QString& title, const QString& sourceId)
    : TImpactTableWindow(parent, QStringLiteral("Прочие источники негативного воздействия на окружающую среду"), title,
                         QStringLiteral("drist"), QStringLiteral("tip,kod"), QStringLiteral("impactreg_help4.htm"))
{
    setObjectName(QStringLiteral("FImpactregDIst"));
    FindAct = new QAction(QStringLiteral("Поиск"), this);
    FindAct->setObjectName(QStringLiteral("FindAct"));
    ToolBar1->insertAction(HelpAct, FindAct);
    AddColumns(Grid, {{"KOD", "№ п/п"}, {"NAME", "Наименование источника"}, {"TIP", "Тип источника"},
                      {"VID", "Вид воздействия"}, {"MESTO", "Место выброса"}, {"XY", "Координаты"}});
    Grid->Columns()[2]->PickList = {QStringLiteral("организованный"), QStringLiteral("неорганизованный")};
    Grid->Columns()[3]->PickList = {QStringLiteral("выбросы вредных веществ в атмосферный воздух"),
                                    QStringLiteral("сброс вредных веществ в окружающую среду"),
                                    QStringLiteral("временное размещение отходов производства и потребления"),
                                    QStringLiteral("размещение отходов производства и потребления")};
    Grid->Columns()[4]->PickList = {QStringLiteral("атмосферный воздух"),
                                    QStringLiteral("атмосферный воздух населенных мест")};
    if (!sourceId.isEmpty())
        Data->Locate(QStringLiteral("ID"), sourceId, {});
    connect(FindAct, &QAction::triggered, this, [this] { Grid->ShowFindDialog(); });
}

void TFImpactregDIst::FitColumns()
{
    FitGridColumnToWidth(*Grid, 1, 150);
}

TFImpactregRaz::TFImpactregRaz(QWidget* parent, const QString& title)
    : TImpactTableWindow(parent, QStringLiteral("Перечень разрешений"), title, QStringLiteral("drrazr"),
                         QStringLiteral("datev"), QStringLiteral("impactreg_help3.htm"))
{
    setObjectName(QStringLiteral("FImpactregRaz"));
    AddColumns(Grid, {{"NAMDOK", "Наименование документа"}, {"NUMREG", "Номер разрешения"}, {"DATEV", "Дата выдачи"},
                      {"DATEEND", "Срок действия"}, {"USL", "Условие осуществления деятельности"}, {"PRIM", "Примечание"}});
}

void TFImpactregRaz::NewRecord()
{
    const QDate today = QDate::currentDate();
    Data->FieldByName(QStringLiteral("DATEV"))->SetAsVariant(today);
    Data->FieldByName(QStringLiteral("DATEEND"))->SetAsVariant(PermitEndDate(today, IR.Year));
}

void TFImpactregRaz::FitColumns()
{
    const int fixed = Grid->Columns()[1]->Width() + Grid->Columns()[2]->Width() + Grid->Columns()[3]->Width();
    const int third = std::max(150, (Grid->viewport()->width() - fixed - 16) / 3);
    Grid->Columns()[4]->SetWidth(third);
    Grid->Columns()[0]->SetWidth(third);
    Grid->Columns()[5]->SetWidth(std::max(150, Grid->viewport()->width() - fixed - 2 * third - 16));
}

}   // namespace impactreg
