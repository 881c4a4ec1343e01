#include "modules/air/ui/B302ZForm.h"

#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ModuleDM.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The regular pollutants of the source with their salvo rows; only the plan layer counts.
const QString PollutantsSelect = QStringLiteral(
    "select a.mos,a.kdzv akdzv,a.nzv,a.year_,a.kodp,a.niz, b.kdzv,b.mosz,b.countz,b.vr,b.mogz "
    "from b0304 a left join b0304z b on a.year_=b.year_ and a.kodp=b.kodp and a.niz=b.niz and a.kdzv=b.kdzv "
    "where a.year_=:YEAR_ and a.kodp=:KODP and a.NIZ=:NIZ and a.kv=-1");

}   // namespace

TB302ZForm::TB302ZForm(QObject* caller, bool groupMode) : TKvForm(caller), groupMode_(groupMode)
{
    setObjectName(QStringLiteral("B302ZForm"));
    setWindowTitle(QStringLiteral("Перечень источников залповых выбросов"));
    kvDataSet->SetTablename(QStringLiteral("b0302z"));
    kvDataSet->AutoGen = !groupMode;
    kvDataSet->PostAfterEdit = true;
    kvDataSet->SelectSQL().SetText(QStringLiteral(
        "select a.niz,b.year_,a.kodp, b.nkiz, b.np, c.name naip\n"
        "from (b0302z a left join b0302 b on a.year_=b.year_ and  a.kodp=b.kodp and a.niz= b.niz) right join "
        "spisokprname(:KODP) c on a.kodp=c.kodp \n"
        "where a.year_=:YEAR_ and a.kodp is not null and \n"
        "b.REG starting :REG \n"
        "order by b.kodp, b.np, a.niz"));
    AddGridColumn(DBGrid, QStringLiteral("NP"), QStringLiteral("№ пл."), QString(), true)->SetWidth(50);
    AddGridColumn(DBGrid, QStringLiteral("NIZ"), QStringLiteral("№ ист."), QString(), true)->SetWidth(60);
    DBGrid->ReadOnly = groupMode;

    ZVDataSet = CreateDataSet();
    ZVDataSet->Name = QStringLiteral("ZVDataSet");
    ZVDataSet->SetTablename(QStringLiteral("b0304z"));
    ZVDataSet->PostAfterEdit = true;
    ZVDataSet->CanInsert = false;
    ZVDataSet->CanDelete = false;
    ZVDataSet->SelectSQL().SetText(PollutantsSelect);
    ZVDataSet->RefreshSQL().SetText(PollutantsSelect + QStringLiteral(" and a.kdzv=:AKDZV"));
    // The first salvo value of a pollutant makes its row, later ones change it.
    ZVDataSet->ModifySQL().SetText(QStringLiteral(
        "update or insert into b0304z (year_, kodp, niz, kdzv, mosz, countz, vr, mogz) "
        "values (:YEAR_, :KODP, :NIZ, :KDZV, :MOSZ, :COUNTZ, :VR, :MOGZ) matching (year_, kodp, niz, kdzv)"));
    ZVDataSet->SetDataSource(DataSource);
    ZVDataSet->BeforePost = [](TDataSet* d) {
        if (TField* kdzv = d->FieldByName(QStringLiteral("KDZV")); kdzv->IsNull())
            kdzv->SetAsVariant(d->FieldByName(QStringLiteral("AKDZV"))->AsVariant());
    };
    ZVDataSet->AfterPost = [this](TDataSet* d) { AfterPost(d); };
    zvSource_ = new TDataSource(ZVDataSet);
    ZVGrid = new TKVGrid(DocPanel);
    ZVGrid->setObjectName(QStringLiteral("ZVGrid"));
    ZVGrid->SetOptions(TGridOptions(dgEditing) | dgTitles | dgIndicator | dgTabs);
    ZVGrid->SetDataSource(zvSource_);
    ZVGrid->ReadOnly = groupMode || ReadOnlyMode;
    AddGridColumn(ZVGrid, QStringLiteral("AKDZV"), QStringLiteral("Код ЗВ"), QString(), true)->SetWidth(60);
    AddGridColumn(ZVGrid, QStringLiteral("NZV"), QStringLiteral("Наименование ЗВ"), QString(), true)->SetWidth(240);
    AddGridColumn(ZVGrid, QStringLiteral("MOS"), QStringLiteral("По регл."))->SetWidth(80);
    AddGridColumn(ZVGrid, QStringLiteral("MOSZ"), QStringLiteral("Залп."))->SetWidth(80);
    AddGridColumn(ZVGrid, QStringLiteral("COUNTZ"), QStringLiteral("Период."))->SetWidth(70);
    AddGridColumn(ZVGrid, QStringLiteral("VR"), QStringLiteral("Время"))->SetWidth(60);
    AddGridColumn(ZVGrid, QStringLiteral("MOGZ"), QStringLiteral("Выброс, т/год"))->SetWidth(90);

    PredprPanel = new QWidget(DocPanel);
    PredprPanel->setObjectName(QStringLiteral("PredprPanel"));
    auto* predpr = new QHBoxLayout(PredprPanel);
    predpr->addWidget(new QLabel(QStringLiteral("Предприятие"), PredprPanel));
    predpr->addWidget(BoundEdit(PredprPanel, DataSource, QStringLiteral("KODP"), true, 100));
    predpr->addWidget(BoundEdit(PredprPanel, DataSource, QStringLiteral("NAIP")), 1);
    PredprPanel->setVisible(groupMode);
    auto* sourceRow = new QWidget(DocPanel);
    auto* source = new QHBoxLayout(sourceRow);
    source->addWidget(new QLabel(QStringLiteral("Источник выброса "), sourceRow));
    source->addWidget(BoundEdit(sourceRow, DataSource, QStringLiteral("NKIZ")), 1);
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    layout->insertWidget(layout->indexOf(DBGrid), PredprPanel);
    layout->insertWidget(layout->indexOf(DBGrid) + 1, sourceRow);
    layout->insertWidget(layout->indexOf(sourceRow) + 1, ZVGrid, 1);

    SourceList = MakeLookupList(this, DataSource,
                                QStringLiteral("select niz, nkiz from b0302 s where s.year_=0 and s.kodp=:KODP and s.reg "
                                               "starting :REG and not exists (select 1 from b0302z z where z.year_=0 and "
                                               "z.kodp=s.kodp and z.niz=s.niz) order by niz"),
                                QStringLiteral("NIZ,NIZ"), QStringLiteral("Ист.,Наименование"), QStringLiteral("NIZ;NKIZ"));
    DBGrid->ListOnEnter = true;
    DBGrid->OnSelectedList = [this](QObject*, TLookupList*& list) {
        if (ReadOnlyMode || groupMode_)
            return;
        auto* data = static_cast<TkvIBDataSet*>(SourceList->DataSource()->DataSet());
        data->Close();
        data->Params().ParamByName(QStringLiteral("KODP")).SetAsString(GetKODP());
        data->Params().ParamByName(QStringLiteral("REG")).SetAsString(GetReg());
        data->Open();
        list = SourceList;
    };

    VubAct = AddFormAction(this, "VubAct", QStringLiteral(" Выбор "));
    ReturnAct->setText(QStringLiteral("  Назад  "));
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Перечень источников залповых выбросов"));
    Print2Act = AddFormAction(this, "Print2Act", QStringLiteral("Перечень источников залповых выбросов (проект)"));
    ToolBar2->addAction(VubAct);
    AddMenuButton(ToolBar2, "PrintButton", QStringLiteral(" Печать "), {PrintAct, Print2Act});
    connect(VubAct, &QAction::triggered, this, ShowingErrors(this, [this] { VubActExecute(); }));
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                PrintTemplate(groupMode_ ? QStringLiteral("Table32vSV.dbr") : QStringLiteral("Table32v.dbr"), nullptr, QString());
            }));
    connect(Print2Act, &QAction::triggered, this,
            ShowingErrors(this, [] { PrintTemplate(QStringLiteral("Table32v_new.dbr"), nullptr, QString()); }));
    if (groupMode) {
        kvDataSet->CanInsert = false;
        kvDataSet->CanEdit = false;
        kvDataSet->CanDelete = false;
        ZVDataSet->CanEdit = false;
    }
    FormCreate();
    if (ReadOnlyMode)
        ApplyReadOnlyMode(ZVDataSet);
    ZVDataSet->Open();
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &TB302ZForm::UpdateSalvoActions);
    idle->start(200);
    UpdateSalvoActions();
}

TB302ZForm::~TB302ZForm()
{
    DetachDataControls(this);
    ZVDataSet->SetDataSource(nullptr);
    delete zvSource_;
}

void TB302ZForm::UpdateSalvoActions()
{
    VubAct->setEnabled(!ReadOnlyMode && !groupMode_ && DBGrid->hasFocus());
}

void TB302ZForm::VubActExecute()
{
    if (ReadOnlyMode || groupMode_)
        return;
    DBGrid->ShowLookupList();
}
