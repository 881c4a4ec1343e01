#include "modules/air/ui/B305Form.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/EmissionNorms.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/NavigatorDocking.h"
#include "modules/air/ui/B3052Form.h"
#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QActionGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QStringList TotalFields{"KONC", "RSS1", "RSG1", "RSS2", "RSG2", "MOS", "MOG"};

QString YearCaptionText(int period)
{
    QString text = CurKODP + QStringLiteral("  ") + PredprName;
    if (CurYear == 0)
        return text + QStringLiteral("    Проектные данные");
    if (period > 0)
        return text + QStringLiteral("    Данные за %1 квартал %2 г.").arg(period).arg(CurYear);
    if (period == -1)
        return text + QStringLiteral("    Данные за %1 г. (плановые)").arg(CurYear);
    return text + QStringLiteral("    Данные за %1 г.").arg(CurYear);
}

}   // namespace

TB305Form::TB305Form(QObject* caller, int period) : TKvForm(caller), kv_(CurYear <= 0 ? -1 : period)
{
    setObjectName(QStringLiteral("B305Form"));
    setWindowTitle(QStringLiteral("Нормативы, лимиты выбросов загрязняющих веществ"));
    // The list is read through a procedure; its norms are written back into B03051 by key.
    kvDataSet->CanInsert = false;
    kvDataSet->SelectSQL().SetText(QStringLiteral("select * from P03051(:YEAR_,:KODP,:NIZ,:KDZV,:KV)"));
    kvDataSet->ModifySQL().SetText(QStringLiteral(
        "update B03051 set RSS1 = :RSS1, RSG1 = :RSG1, RSS2 = :RSS2, RSG2 = :RSG2, KPDF = :KPDF, KLO = :KLO, KLU = :KLU, "
        "GODPDV = :GODPDV where YEAR_ = :OLD_YEAR_ and KODP = :OLD_KODP and NIZ = :OLD_NIZ and KDZV = :OLD_KDZV"));
    kvDataSet->DeleteSQL().SetText(QStringLiteral(
        "delete from B03051 where YEAR_ = :OLD_YEAR_ and KODP = :OLD_KODP and NIZ = :OLD_NIZ and KDZV = :OLD_KDZV"));
    kvDataSet->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        const bool ready = IstDS->Active() && !IstDS->IsEmpty();
        kvDataSet->Params().ParamByName(QStringLiteral("KV")).SetAsInteger(kv_);
        kvDataSet->Params().ParamByName(QStringLiteral("NIZ")).SetValue(
            bySource_ ? (ready ? IstDS->FieldByName(QStringLiteral("NIZ"))->AsVariant() : QVariant(-1)) : QVariant(0));
        kvDataSet->Params().ParamByName(QStringLiteral("KDZV")).SetValue(
            bySource_ ? QVariant(QStringLiteral("0"))
                      : (ready ? IstDS->FieldByName(QStringLiteral("KDZV"))->AsVariant() : QVariant(QStringLiteral("-1"))));
    };
    kvDataSet->AfterPost = [this](TDataSet* d) {
        AfterPost(d);
        UpdateTotals();
    };
    kvDataSet->AfterDelete = [this](TDataSet* d) {
        AfterDelete(d);
        UpdateTotals();
    };
    kvDataSet->AfterScroll = [this](TDataSet*) { UpdateGodPdv(); };

    AddGridColumn(DBGrid, QStringLiteral("NIZ"), QStringLiteral("№ источника"), QString(), true)->SetWidth(70);
    AddGridColumn(DBGrid, QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"), QString(), true)->SetWidth(70);
    AddGridColumn(DBGrid, QStringLiteral("KONC"), QStringLiteral("Концентрация, мг/м3"), QString(), true)->SetWidth(110);
    AddGridColumn(DBGrid, QStringLiteral("RSS1"), QStringLiteral("ПДВ, г/с"))->SetWidth(80);
    AddGridColumn(DBGrid, QStringLiteral("RSG1"), QStringLiteral("ПДВ, т/год"))->SetWidth(80);
    AddGridColumn(DBGrid, QStringLiteral("RSS2"), QStringLiteral("ВСВ, г/с"))->SetWidth(80);
    AddGridColumn(DBGrid, QStringLiteral("RSG2"), QStringLiteral("ВСВ, т/год"))->SetWidth(80);
    AddGridColumn(DBGrid, QStringLiteral("MOS"), QStringLiteral("Факт. выброс, г/с"), QString(), true)->SetWidth(100);
    AddGridColumn(DBGrid, QStringLiteral("MOG"), QStringLiteral("Факт. выброс, т/год"), QString(), true)->SetWidth(100);
    DBGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool) {
        if (kvDataSet->Active() && !kvDataSet->IsEmpty() && NormExceeded(NormRowOf(kvDataSet)))
            fontColor = Qt::red;
    };

    RegionDS = CreateDataSet();
    RegionDS->SelectSQL().SetText(QStringLiteral("select * from getregions(:KODP)"));
    IstDS = CreateDataSet();
    IstDS->Name = QStringLiteral("IstDS");
    istSource_ = new TDataSource(IstDS);
    IstDS->AfterScroll = [this](TDataSet*) { selectorMoved(); };
    IstDS->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        if (TParam* reg = FindQueryParam(IstDS, QStringLiteral("REG")))
            reg->SetAsString(RnBox->currentData().toString());
    };

    RnBox = new QComboBox(DocPanel);
    RnBox->setObjectName(QStringLiteral("RnBox"));
    IstGrid = new TKVGrid(DocPanel);
    IstGrid->setObjectName(QStringLiteral("IstGrid"));
    IstGrid->SetOptions(TGridOptions(dgTitles) | dgIndicator);
    IstGrid->ReadOnly = true;
    IstGrid->SetDataSource(istSource_);
    IstGrid->setFixedWidth(130);
    // Typing in the selector finds the source or pollutant (the data set's LocateByText).
    IstGrid->LocEnabled = true;

    auto* header = new QHBoxLayout;
    header->addWidget(new QLabel(QStringLiteral("Субъект РФ"), DocPanel));
    header->addWidget(RnBox, 1);
    auto* totals = new QHBoxLayout;
    TotalLabels = AddTotalLabels(totals, DocPanel, DBGrid, TotalFields);
    auto* normColumn = new QVBoxLayout;
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    const int at = layout->indexOf(DBGrid);
    layout->removeWidget(DBGrid);
    normColumn->addWidget(DBGrid, 1);
    normColumn->addLayout(totals);
    auto* edits = new QGridLayout;
    edits->addWidget(new QLabel(QStringLiteral("Наименование ЗВ"), DocPanel), 0, 0);
    edits->addWidget(BoundEdit(DocPanel, DataSource, QStringLiteral("NZV")), 0, 1, 1, 3);
    edits->addWidget(new QLabel(QStringLiteral("Степень оч. ф. %"), DocPanel), 1, 0);
    edits->addWidget(BoundEdit(DocPanel, DataSource, QStringLiteral("KPDF"), ReadOnlyMode), 1, 1);
    edits->addWidget(new QLabel(QStringLiteral("Поступает на очистку, т/год"), DocPanel), 1, 2);
    edits->addWidget(BoundEdit(DocPanel, DataSource, QStringLiteral("KLO"), ReadOnlyMode), 1, 3);
    edits->addWidget(new QLabel(QStringLiteral("Год ПДВ"), DocPanel), 2, 0);
    GodPdvEdit = BoundEdit(DocPanel, DataSource, QStringLiteral("GODPDV"), true);
    edits->addWidget(GodPdvEdit, 2, 1);
    edits->addWidget(new QLabel(QStringLiteral("Уловлено, т/год"), DocPanel), 2, 2);
    edits->addWidget(BoundEdit(DocPanel, DataSource, QStringLiteral("KLU"), ReadOnlyMode), 2, 3);
    normColumn->addLayout(edits);
    auto* body = new QHBoxLayout;
    body->addWidget(IstGrid);
    body->addLayout(normColumn, 1);
    layout->insertLayout(at, header);
    layout->insertLayout(at + 1, body, 1);

    // The window's own bar: the base's second bar is hidden while the window runs in the navigator.
    auto* normBar = new QToolBar(Panel1);
    normBar->setObjectName(QStringLiteral("NormBar"));
    Panel1->layout()->addWidget(normBar);
    const auto action = [this, normBar](const char* name, const QString& caption) {
        auto* act = new QAction(caption, this);
        act->setObjectName(QLatin1String(name));
        addAction(act);
        normBar->addAction(act);
        return act;
    };
    IstAct = action("IstAct", QStringLiteral("По источнику"));
    ZVAct = action("ZVAct", QStringLiteral("По веществу"));
    auto* selector = new QActionGroup(this);
    for (QAction* act : {IstAct, ZVAct}) {
        act->setCheckable(true);
        selector->addAction(act);
    }
    IstAct->setChecked(true);
    SvodAct = action("SvodAct", QStringLiteral("Нормативы по ЗВ"));
    FormAct = action("FormAct", QStringLiteral("Сформировать"));
    PrintAct1 = action("PrintAct1", QStringLiteral("Нормативы выбросов (по источникам выбросов)"));
    PrintAct2 = action("PrintAct2", QStringLiteral("Нормативы выбросов (по кодам ЗВ)"));
    FormAct->setEnabled(!ReadOnlyMode);
    FileItem->addAction(FormAct);
    formButton_ = normBar->widgetForAction(FormAct);
    formButton_->setVisible(false);
    connect(IstAct, &QAction::triggered, this, ShowingErrors(this, [this] { SetSelector(true); }));
    connect(ZVAct, &QAction::triggered, this, ShowingErrors(this, [this] { SetSelector(false); }));
    connect(SvodAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                const QString region = CurRegion;
                TB3052Form(this, kv_).exec();
                if (CurRegion != region)
                    if (const int index = RnBox->findData(CurRegion); index >= 0)
                        RnBox->setCurrentIndex(index);
            }));
    connect(FormAct, &QAction::triggered, this, ShowingErrors(this, [this] { FormActExecute(); }));
    connect(PrintAct1, &QAction::triggered, this, [this] {
        PrintTemplate(QStringLiteral("B305_1.dbr"), nullptr, QStringLiteral("KV=%1").arg(kv_));
    });
    connect(PrintAct2, &QAction::triggered, this, [this] {
        PrintTemplate(QStringLiteral("B305_2.dbr"), nullptr, QStringLiteral("KV=%1").arg(kv_));
    });
    connect(RnBox, &QComboBox::currentIndexChanged, this, [this] {
        SetRegion(RnBox->currentData().toString());
        ShowingErrors(this, [this] { SetSelector(bySource_); })();
    });
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, [this] {
        SvodAct->setEnabled(IstDS->Active() && !IstDS->IsEmpty());
        UpdateGodPdv();
    });
    idle->start(200);

    ShowingErrors(this, [this] { openRegions(); })();
    SetSelector(true);
    FormCreate();
    YearLabel->setText(YearCaptionText(kv_));
    UpdateTotals();
    setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(1000, 600);
}

TB305Form::~TB305Form()
{
    DetachDataControls(this);
    delete istSource_;
}

void TB305Form::openRegions()
{
    RegionDS->Open();
    RegionDS->FetchAll();
    const QSignalBlocker quiet(RnBox);
    RnBox->clear();
    for (RegionDS->First(); !RegionDS->Eof(); RegionDS->Next())
        RnBox->addItem(RegionDS->FieldByName(QStringLiteral("NAME"))->AsString(),
                       RegionDS->FieldByName(QStringLiteral("REG"))->AsString());
    if (const int index = RnBox->findData(CurRegion); !CurRegion.isEmpty() && index >= 0)
        RnBox->setCurrentIndex(index);
}

void TB305Form::SetSelector(bool bySource)
{
    bySource_ = bySource;
    const bool plan = kv_ == -1;
    QString select;
    if (bySource)
        select = plan ? QStringLiteral("select distinct a.niz,a.kodp from B0302 a where a.year_=:YEAR_ and a.kodp=:KODP "
                                       "and a.REG starting :REG order by a.niz")
                      : QStringLiteral("select distinct a.niz,a.kodp from B0316 a where a.year_=:YEAR_ and a.kodp=:KODP "
                                       "and a.kv=0 and a.REG starting :REG order by a.niz");
    else
        select = plan ? QStringLiteral("select distinct a.kdzv,a.kodp from B0304 a left join b0302 b on a.year_=b.year_ "
                                       "and a.kodp=b.kodp and a.niz=b.niz where a.year_=:YEAR_ and a.kodp=:KODP and "
                                       "b.REG starting :REG order by a.kdzv")
                      : QStringLiteral("select distinct a.kdzv,a.kodp from B0304k a left join b0302 b on a.year_=b.year_ "
                                       "and a.kodp=b.kodp and a.niz=b.niz where a.year_=:YEAR_ and a.kodp=:KODP and "
                                       "a.kv=0 and b.REG starting :REG order by a.kdzv");
    IstDS->Close();
    IstDS->SelectSQL().SetText(select);
    IstGrid->Columns().Clear();
    if (bySource)
        AddGridColumn(IstGrid, QStringLiteral("NIZ"), QStringLiteral("№ источника"),
                      QStringLiteral("Номер источника выброса"))->SetWidth(90);
    else
        AddGridColumn(IstGrid, QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"),
                      QStringLiteral("Код загрязняющего вещества"))->SetWidth(90);
    DBGrid->FindColumnByField(QStringLiteral("NIZ"))->SetVisible(!bySource);
    DBGrid->FindColumnByField(QStringLiteral("KDZV"))->SetVisible(bySource);
    IstDS->Open();
    selectorMoved();
}

void TB305Form::selectorMoved()
{
    kvDataSet->Close();
    kvDataSet->Open();
    UpdateTotals();
}

void TB305Form::UpdateTotals()
{
    const QStringList totals = ColumnTotals(kvDataSet, TotalFields);
    for (qsizetype i = 0; i < totals.size(); ++i)
        TotalLabels[i]->setText(totals[i]);
}

void TB305Form::UpdateGodPdv()
{
    const bool open = kvDataSet->Active() && !kvDataSet->IsEmpty();
    const bool temporary = open && (kvDataSet->FieldByName(QStringLiteral("RSS2"))->AsFloat() != 0 ||
                                    kvDataSet->FieldByName(QStringLiteral("RSG2"))->AsFloat() != 0);
    GodPdvEdit->setReadOnly(!temporary || ReadOnlyMode);
    GodPdvEdit->setBackgroundRole(GodPdvEdit->isReadOnly() ? QPalette::Button : QPalette::Base);
}

void TB305Form::FormActExecute()
{
    DM->ExecQuerySQL(QStringLiteral("execute procedure UPDATEB03051(:YEAR_, :KODP, :KV, :REG)"),
                     {CurYear, GetKODP(), kv_, RnBox->currentData().toString()});
    DM->MainTR.CommitRetaining();
    selectorMoved();
}

void TB305Form::DockedModeChanged(bool docked)
{
    TKvForm::DockedModeChanged(docked);
    formButton_->setVisible(docked);
}

void TB305Form::OpenEnterprise(const QString& code)
{
    SetCurrentKODP(code);
    RegionDS->Close();
    openRegions();
    SetSelector(bySource_);
    YearLabel->setText(YearCaptionText(kv_));
}

void ShowEmissionNorms()
{
    auto* norms = new TB305Form(nullptr, TaskMode >= 5 ? -1 : TaskMode);
    RunDockedInNavigator(norms, [norms](const QString& enterprise) { norms->OpenEnterprise(enterprise); });
}
