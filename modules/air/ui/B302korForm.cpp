#include "modules/air/ui/B302korForm.h"

#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/DateKorForm.h"
#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString YearCaption = QStringLiteral("Данные за отчетный год (план)");
const QString ProjectCaption = QStringLiteral("Проектные данные");

}   // namespace

TB302korForm::TB302korForm(QObject* caller) : TKvForm(caller)
{
    setObjectName(QStringLiteral("B302korForm"));
    setWindowTitle(QStringLiteral("Изменение параметров выбросов ЗВ"));
    setMinimumSize(620, 460);
    kvDataSet->CanEdit = kvDataSet->CanInsert = kvDataSet->CanDelete = false;
    kvDataSet->SelectSQL().SetText(QStringLiteral(
        "select * from b0302kor \nwhere year_=:YEAR_ and kodp=:KODP and DATEIZM=:DATEIZM and \nREG=:REG\norder by niz"));
    kvDataSet->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        kvDataSet->Params().ParamByName(QStringLiteral("DATEIZM")).SetValue(CorrectionCardDate);
    };
    kvDataSet->AfterScroll = [this](TDataSet*) { ApplyChangeType(); };
    DBGrid->ReadOnly = true;
    AddGridColumn(DBGrid, QStringLiteral("NIZ"), QStringLiteral("№ ист."))->SetWidth(60);
    DBGrid->setMaximumWidth(90);
    AddAct->setVisible(false);
    DelAct->setVisible(false);
    CopyAct->setVisible(false);
    disconnect(HelpAct, &QAction::triggered, this, nullptr);
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\corr"), QString()); });

    RegionDS = CreateDataSet();
    RegionDS->SelectSQL().SetText(QStringLiteral("select * from getregions(:KODP)"));
    RnBox = new QComboBox(DocPanel);
    RnBox->setObjectName(QStringLiteral("RnBox"));

    auto* header = new QWidget(DocPanel);
    header->setObjectName(QStringLiteral("HeaderPanel"));
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->addWidget(new QLabel(QStringLiteral("Субъект РФ "), header), 0, 0);
    grid->addWidget(RnBox, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Источник выброса"), header), 1, 0);
    grid->addWidget(BoundEdit(header, DataSource, QStringLiteral("NIZ"), true, 60), 1, 1);
    grid->addWidget(BoundEdit(header, DataSource, QStringLiteral("NKIZ")), 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Тип изменений"), header), 2, 0);
    grid->addWidget(BoundEdit(header, DataSource, QStringLiteral("TIPIZM"), true, 60), 2, 1);
    grid->addWidget(BoundEdit(header, DataSource, QStringLiteral("NIZM")), 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("Дата изменения"), header), 3, 0);
    grid->addWidget(BoundEdit(header, DataSource, QStringLiteral("DATEIZM"), true, 100), 3, 1);

    ProjectSource = detail(QStringLiteral("select * from b0302 where year_=0 and kodp=:KODP and niz=:NIZ"), DataSource);
    ZVKor = detail(QStringLiteral("select kdzv, nzv, mos, mog from b0304kor where id=:ID order by kdzv"), DataSource);
    ProjectZV = detail(QStringLiteral("select mos, mog, kdzv, nzv from b0304 where year_=0 and kodp=:KODP and niz=:NIZ "
                                      "and kv=-1 order by kdzv"),
                       DataSource);
    GouKor = detail(QStringLiteral("select * from b0303kor where idr=:ID"), DataSource);
    GouZVKor = detail(QStringLiteral("select kdzv, nzv, kpdf from b03031kor where id=:ID order by kdzv"), sources_.back());
    ProjectGou = detail(QStringLiteral("select ngou, id from b0303 where year_=0 and kodp=:KODP and niz=:NIZ"), DataSource);
    ProjectGouZV = detail(QStringLiteral("select kdzv, nzv, kpdf from b03031 where id=:ID order by kdzv"), sources_.back());
    TDataSource* project = sources_[0];
    TDataSource* zvKor = sources_[1];
    TDataSource* projectZV = sources_[2];
    TDataSource* gouKor = sources_[3];
    TDataSource* gouZVKor = sources_[4];
    TDataSource* projectGou = sources_[5];
    TDataSource* projectGouZV = sources_[6];

    PageControl = new QTabWidget(DocPanel);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->addTab(sidePage(parametersSide(DataSource, YearCaption), parametersSide(project, ProjectCaption)),
                        QStringLiteral("Характеристики источника"));
    PageControl->addTab(sidePage(gridSide(YearCaption, {{zvKor, "ZV"}}), gridSide(ProjectCaption, {{projectZV, "ZV"}})),
                        QStringLiteral("Выбросы ЗВ"));
    PageControl->addTab(sidePage(gridSide(YearCaption, {{gouKor, "GOU"}, {gouZVKor, "GOUZV"}}),
                                 gridSide(ProjectCaption, {{projectGou, "GOU"}, {projectGouZV, "GOUZV"}})),
                        QStringLiteral("ГОУ"));
    pageOpened_.assign(3, false);
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int index) {
        ShowingErrors(this, [this, index] { openPage(index); })();
    });

    auto* body = new QHBoxLayout;
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    const int at = layout->indexOf(DBGrid);
    layout->removeWidget(DBGrid);
    body->addWidget(DBGrid);
    body->addWidget(PageControl, 1);
    layout->insertWidget(at, header);
    layout->insertLayout(at + 1, body, 1);

    PrintAct = new QAction(QStringLiteral("Печать"), this);
    PrintAct->setObjectName(QStringLiteral("PrintAct"));
    addAction(PrintAct);
    ToolBar2->addAction(PrintAct);
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintActExecute(); }));

    RegionDS->Open();
    for (RegionDS->First(); !RegionDS->Eof(); RegionDS->Next())
        RnBox->addItem(RegionDS->FieldByName(QStringLiteral("NAME"))->AsString(),
                       RegionDS->FieldByName(QStringLiteral("REG"))->AsString());
    if (const int index = RnBox->findData(CurRegion); !CurRegion.isEmpty() && index >= 0)
        RnBox->setCurrentIndex(index);
    connect(RnBox, &QComboBox::currentIndexChanged, this, [this] {
        SetRegion(RnBox->currentData().toString());
        ShowingErrors(this, [this] {
            kvDataSet->Close();
            kvDataSet->Open();
        })();
    });
    FormCreate();
    ShowingErrors(this, [this] { ProjectSource->Open(); })();
    pageOpened_[0] = true;
    PageControl->setCurrentIndex(0);
    ApplyChangeType();
    setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(820, 540);
}

TB302korForm::~TB302korForm()
{
    DetachDataControls(this);
    for (TDataSource* source : sources_) {
        source->DataSet()->SetDataSource(nullptr);
        delete source;
    }
}

TkvIBDataSet* TB302korForm::detail(const QString& select, TDataSource* master)
{
    TkvIBDataSet* dataSet = CreateDataSet();
    dataSet->CanEdit = dataSet->CanInsert = dataSet->CanDelete = false;
    dataSet->SelectSQL().SetText(select);
    dataSet->SetDataSource(master);
    sources_.push_back(new TDataSource(dataSet));
    return dataSet;
}

QWidget* TB302korForm::sidePage(QWidget* yearSide, QWidget* projectSide)
{
    auto* page = new QWidget(PageControl);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(yearSide, 1);
    layout->addWidget(projectSide, 1);
    yearSides_.push_back(static_cast<QGroupBox*>(yearSide));
    projectSides_.push_back(static_cast<QGroupBox*>(projectSide));
    return page;
}

QWidget* TB302korForm::parametersSide(TDataSource* source, const QString& caption)
{
    auto* side = new QGroupBox(caption);
    side->setObjectName(caption == YearCaption ? QStringLiteral("YearParameters") : QStringLiteral("ProjectParameters"));
    auto* grid = new QGridLayout(side);
    const std::pair<const char*, std::vector<const char*>> rows[] = {
        {"Тип источника", {"NTIZ"}},     {"Время (ч/год)", {"VR"}},      {"Высота. (м)", {"VS"}},
        {"Диаметр (м)", {"DI"}},         {"Температура (град)", {"TE"}}, {"X1   /  Y1 (м)", {"KN1", "KN2"}},
        {"X2   /  Y2 (м)", {"KK1", "KK2"}}, {"Ширина площ. (м)", {"PL"}}, {"Объем (м3/с)", {"OB"}},
    };
    int row = 0;
    for (const auto& [label, fields] : rows) {
        grid->addWidget(new QLabel(QString::fromUtf8(label), side), row, 0);
        int column = 1;
        for (const char* field : fields)
            grid->addWidget(BoundEdit(side, source, QLatin1String(field)), row, column++, 1, fields.size() == 1 ? 2 : 1);
        ++row;
    }
    grid->setRowStretch(row, 1);
    return side;
}

QWidget* TB302korForm::gridSide(const QString& caption,
                                std::initializer_list<std::pair<TDataSource*, const char*>> grids)
{
    auto* side = new QGroupBox(caption);
    auto* layout = new QVBoxLayout(side);
    for (const auto& [source, kind] : grids) {
        auto* grid = new TKVGrid(side);
        grid->setObjectName(QLatin1String(kind) + (caption == YearCaption ? QStringLiteral("YearGrid")
                                                                           : QStringLiteral("ProjectGrid")));
        grid->SetOptions(TGridOptions(dgTitles) | dgIndicator);
        grid->ReadOnly = true;
        grid->SetDataSource(source);
        const QString what = QLatin1String(kind);
        if (what == QLatin1String("ZV")) {
            AddGridColumn(grid, QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"))->SetWidth(60);
            AddGridColumn(grid, QStringLiteral("MOS"), QStringLiteral("Выброс, г/сек"))->SetWidth(90);
            AddGridColumn(grid, QStringLiteral("MOG"), QStringLiteral("Выброс, т/год"))->SetWidth(90);
            layout->addWidget(BoundEdit(side, source, QStringLiteral("NZV")));
        } else if (what == QLatin1String("GOU")) {
            AddGridColumn(grid, QStringLiteral("NGOU"), QStringLiteral("ГОУ"))->SetWidth(240);
        } else {
            AddGridColumn(grid, QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"))->SetWidth(60);
            AddGridColumn(grid, QStringLiteral("KPDF"), QStringLiteral("КПД"))->SetWidth(60);
            AddGridColumn(grid, QStringLiteral("NZV"), QStringLiteral("Наименование"))->SetWidth(160);
        }
        layout->addWidget(grid, 1);
    }
    return side;
}

void TB302korForm::openPage(int index)
{
    if (index < 0 || index >= static_cast<int>(pageOpened_.size()) || pageOpened_[index])
        return;
    pageOpened_[index] = true;
    if (index == 1) {
        ProjectZV->Open();
        ZVKor->Open();
    } else if (index == 2) {
        GouKor->Open();
        GouZVKor->Open();
        ProjectGou->Open();
        ProjectGouZV->Open();
    }
}

bool TB302korForm::YearSideVisible() const
{
    const int kind = kvDataSet->Active() ? kvDataSet->FieldByName(QStringLiteral("TIPIZM"))->AsInteger() : 0;
    return kind == 1 || kind == 2;
}

bool TB302korForm::ProjectSideVisible() const
{
    const int kind = kvDataSet->Active() ? kvDataSet->FieldByName(QStringLiteral("TIPIZM"))->AsInteger() : 0;
    return kind == 1 || kind == 3;
}

void TB302korForm::ApplyChangeType()
{
    for (QGroupBox* side : yearSides_)
        side->setVisible(YearSideVisible());
    for (QGroupBox* side : projectSides_)
        side->setVisible(ProjectSideVisible());
}

void TB302korForm::PrintActExecute()
{
    PrintTemplate(QStringLiteral("B302kor.dbr"), nullptr,
                  QStringLiteral("DATEIZM=") + CorrectionCardDate.toString(QStringLiteral("dd.MM.yyyy")));
}
