#include "modules/air/ui/DinNormForm.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/DynamicRationing.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/FigureFields.h"
#include "modules/air/ui/StatementPrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/MessageBoxes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

}   // namespace

TDinNormForm::TDinNormForm(QObject* owner, int prizn) : TVestraForm(owner, true), Prizn(prizn)
{
    setObjectName(QStringLiteral("DinNormForm"));
    setWindowTitle(QStringLiteral("Динамическое нормирование"));
    QVBoxLayout* layout = CreateDocPanel();

    ToolBar2 = new QToolBar(DocPanel);
    ToolBar2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    NormAct = AddFormAction(this, "NormAct", QStringLiteral("Нормировать"));
    ResultPrintAct = AddFormAction(this, "N4", QStringLiteral("Результаты нормирования"));
    QAction* help = AddFormAction(this, "HelpAct", QStringLiteral("Помошь"), QString(), QKeySequence(Qt::Key_F1));
    QAction* normDoc = AddFormAction(this, "N2", QStringLiteral("Нормативная документация"));
    CloseAct = AddFormAction(this, "CloseAct", QStringLiteral("Выход"));
    ReturnAct = AddFormAction(this, "ReturnAct", QStringLiteral("Назад"));
    ToolBar2->addAction(NormAct);
    AddMenuButton(ToolBar2, "PrintButton", QStringLiteral("Печать"), {ResultPrintAct});
    AddMenuButton(ToolBar2, "HelpButton", QStringLiteral("Помощь"), {help, normDoc});
    ToolBar2->addAction(CloseAct);
    ToolBar2->addAction(ReturnAct);
    layout->addWidget(ToolBar2);

    auto* conditionRow = new QHBoxLayout;
    conditionRow->addWidget(new QLabel(QStringLiteral("Условие нормирования Ci > "), DocPanel));
    CiEdit = new QLineEdit(QStringLiteral("1"), DocPanel);
    CiEdit->setObjectName(QStringLiteral("CiEdit"));
    CiEdit->setMaximumWidth(80);
    conditionRow->addWidget(CiEdit);
    conditionRow->addStretch(1);
    layout->addLayout(conditionRow);

    ZVDS = CreateDataSet();
    ZVDS->Name = QStringLiteral("ZVDS");
    ZVDS->SelectSQL().SetText(QStringLiteral(
        "select distinct a.kdzv, a.nzv from (b0304 a join b0302 s on s.kodp=a.kodp and s.year_=a.year_ and s.niz=a.niz) "
        "left join spisokcheck b on a.kodp=b.kodp where a.year_=0 and coalesce(s.reg,'') starting :REG and (:PRIZN=0 or "
        "b.prizn=1) and a.kdzv > '0' order by a.kdzv"));
    ZVDS->CanEdit = false;
    ZVDS->CanInsert = false;
    ZVDS->CanDelete = false;
    ZVDS->BeforeOpen = [this](TDataSet*) {
        ZVDS->Params().ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
        ZVDS->Params().ParamByName(QStringLiteral("PRIZN")).SetAsInteger(Prizn);
    };
    zvSource_ = new TDataSource(ZVDS);

    PointDS = CreateDataSet();
    PointDS->Name = QStringLiteral("PointDS");
    PointDS->SetTablename(QStringLiteral("DNPOINT"));
    PointDS->AutoGen = true;
    PointDS->OnlyDataField = true;   // the forecast is computed by the database
    PointDS->SelectSQL().SetText(
        QStringLiteral("select * from dnpoint where kdzv=:KDZV and reg starting :REG and ci>:CI order by ci desc"));
    PointDS->SetDataSource(zvSource_);
    PointDS->BeforeOpen = [this](TDataSet*) {
        PointDS->Params().ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
        PointDS->Params().ParamByName(QStringLiteral("CI")).SetAsFloat(Condition());
    };
    PointDS->AfterOpen = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("PCI"))->DisplayFormat = QStringLiteral("0.00");
        d->FieldByName(QStringLiteral("KIND"))->OnGetText = [](TField* field, QString& text, bool) {
            text = field->AsInteger() == 1   ? QStringLiteral("На границе СЗЗ")
                   : field->AsInteger() == 2 ? QStringLiteral("Жилая зона")
                                             : QString();
        };
    };
    PointDS->BeforePost = [this](TDataSet* d) {
        if (TField* id = d->FieldByName(QStringLiteral("ID")); id->IsNull())
            id->SetAsString(DM->NewId());
        if (TField* reg = d->FieldByName(QStringLiteral("REG")); reg->IsNull())
            reg->SetAsString(CurRegion);
        if (TField* kdzv = d->FieldByName(QStringLiteral("KDZV")); kdzv->IsNull())
            kdzv->SetAsVariant(ZVDS->FieldByName(QStringLiteral("KDZV"))->AsVariant());
    };
    pointSource_ = new TDataSource(PointDS);

    MosDS = CreateDataSet();
    MosDS->Name = QStringLiteral("MosDS");
    MosDS->SelectSQL().SetText(
        QStringLiteral("select mos, mog from b0304 where kodp=:KODP and niz=:NIZ and year_=:YEAR_ and kdzv=:KDZV"));

    VkladDS = CreateDataSet();
    VkladDS->Name = QStringLiteral("VkladDS");
    VkladDS->SetTablename(QStringLiteral("DNVKLAD"));
    VkladDS->AutoGen = true;
    VkladDS->SelectSQL().SetText(QStringLiteral("select * from dnvklad where idpoint=:ID order by QI desc"));
    VkladDS->SetDataSource(pointSource_);
    for (const char* name : {"MOS", "MOG", "MOSP", "SN"})
        VkladDS->AddField<TFloatField>(QLatin1String(name), fkCalculated);
    VkladDS->OnCalcFields = [this](TDataSet* d) { calcContribution(d); };
    VkladDS->BeforePost = [this](TDataSet* d) {
        if (TField* id = d->FieldByName(QStringLiteral("ID")); id->IsNull())
            id->SetAsString(DM->NewId());
        if (TField* point = d->FieldByName(QStringLiteral("IDPOINT")); point->IsNull())
            point->SetAsVariant(PointDS->FieldByName(QStringLiteral("ID"))->AsVariant());
    };
    vkladSource_ = new TDataSource(VkladDS);
    for (TkvIBDataSet* data : {PointDS, VkladDS}) {
        data->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
        data->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    }

    ResultData = new TkvMemoryData;
    ResultData->Name = QStringLiteral("ResultData");
    ResultData->FieldDefs().Add(QStringLiteral("KODP"), ftString, 18);
    ResultData->FieldDefs().Add(QStringLiteral("SNAZ"), ftString, 250);
    ResultData->FieldDefs().Add(QStringLiteral("NIZ"), ftInteger);
    ResultData->FieldDefs().Add(QStringLiteral("NKIZ"), ftString, 250);
    ResultData->FieldDefs().Add(QStringLiteral("KDZV"), ftString, 10);
    for (const char* name : {"MOSD", "MOSP", "MOGD", "MOGP"})
        ResultData->FieldDefs().Add(QLatin1String(name), ftFloat);

    auto* splitter = new QSplitter(Qt::Vertical, DocPanel);
    auto* top = new QSplitter(Qt::Horizontal, splitter);
    ZVGrid = new TKVGrid(top);
    ZVGrid->setObjectName(QStringLiteral("ZVGrid"));
    ZVGrid->ReadOnly = true;
    ZVGrid->SetDataSource(zvSource_);
    AddGridColumn(ZVGrid, QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"), QString(), true)->SetWidth(60);
    AddGridColumn(ZVGrid, QStringLiteral("NZV"), QStringLiteral("Наименование ЗВ"), QString(), true)->SetWidth(240);
    auto* pointBox = new QWidget(top);
    auto* pointLayout = new QVBoxLayout(pointBox);
    pointLayout->setContentsMargins(0, 0, 0, 0);
    pointLayout->addWidget(new QLabel(QStringLiteral("Характеристика точки"), pointBox));
    PointGrid = new TKVGrid(pointBox);
    PointGrid->setObjectName(QStringLiteral("PointGrid"));
    PointGrid->SetDataSource(pointSource_);
    AddGridColumn(PointGrid, QStringLiteral("X"), QStringLiteral("X"))->SetWidth(70);
    AddGridColumn(PointGrid, QStringLiteral("Y"), QStringLiteral("Y"))->SetWidth(70);
    AddGridColumn(PointGrid, QStringLiteral("CI"), QStringLiteral("Ci"))->SetWidth(60);
    AddGridColumn(PointGrid, QStringLiteral("KIND"), QStringLiteral("Тип точки"))->SetWidth(120);
    AddGridColumn(PointGrid, QStringLiteral("PCI"), QStringLiteral("Прогноз Ci"), QString(), true)->SetWidth(80);
    pointLayout->addWidget(PointGrid);
    auto* vkladBox = new QWidget(splitter);
    auto* vkladLayout = new QVBoxLayout(vkladBox);
    vkladLayout->setContentsMargins(0, 0, 0, 0);
    vkladLayout->addWidget(new QLabel(QStringLiteral("Вклады источника в точке"), vkladBox));
    VkladGrid = new TKVGrid(vkladBox);
    VkladGrid->setObjectName(QStringLiteral("VkladGrid"));
    VkladGrid->SetDataSource(vkladSource_);
    AddGridColumn(VkladGrid, QStringLiteral("KODP"), QStringLiteral("Код"))->SetWidth(80);
    AddGridColumn(VkladGrid, QStringLiteral("NAME"), QStringLiteral("Наименование"), QString(), true)->SetWidth(180);
    AddGridColumn(VkladGrid, QStringLiteral("NIZ"), QStringLiteral("№ ист."))->SetWidth(50);
    AddGridColumn(VkladGrid, QStringLiteral("NKIZ"), QStringLiteral("Наименование источника"))->SetWidth(180);
    AddGridColumn(VkladGrid, QStringLiteral("QI"), QStringLiteral("Qi"))->SetWidth(60);
    AddGridColumn(VkladGrid, QStringLiteral("QP"), QStringLiteral("Qp"), QString(), true)->SetWidth(60);
    AddGridColumn(VkladGrid, QStringLiteral("MOS"), QStringLiteral("Выброс до норм."), QString(), true)->SetWidth(120);
    AddGridColumn(VkladGrid, QStringLiteral("MOSP"), QStringLiteral("Выброс после норм."), QString(), true)->SetWidth(130);
    AddGridColumn(VkladGrid, QStringLiteral("SN"), QStringLiteral("Снижение, %"), QString(), true)->SetWidth(80);
    vkladLayout->addWidget(VkladGrid);
    layout->addWidget(splitter, 1);

    connect(NormAct, &QAction::triggered, this, ShowingErrors(this, [this] { NormActExecute(); }));
    connect(CiEdit, &QLineEdit::returnPressed, this, ShowingErrors(this, [this] { NormActExecute(); }));
    connect(ResultPrintAct, &QAction::triggered, this, [this] { N4Click(); });
    connect(help, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("empty"), QString()); });
    connect(normDoc, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\airnormdoc"), QString()); });
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    connect(ReturnAct, &QAction::triggered, this, &QWidget::close);

    makePickers();
    ZVDS->Open();
    PointDS->Open();
    VkladDS->Open();
}

void TDinNormForm::makePickers()
{
    KindList = MakeLookupList(this, pointSource_, QStringLiteral("select * from spr01 where id=6 and val<=2 order by val"),
                              QStringLiteral("KIND,VAL"), QStringLiteral("Тип"), QStringLiteral("NAME"));
    EnterpriseList = MakeLookupList(
        this, vkladSource_,
        QStringLiteral("select b.kod, b.snaz from b0002 b where exists (select 1 from spisokkr k where k.kodp=b.kod and "
                       "k.ngdu starting :REG) and (:PRIZN=0 or exists (select 1 from spisokcheck c where c.kodp=b.kod and "
                       "c.prizn=1)) order by b.kod"),
        QStringLiteral("KODP,KOD"), QStringLiteral("Код,Наименование"), QStringLiteral("KOD;SNAZ"));
    SourceList = MakeLookupList(this, vkladSource_,
                                QStringLiteral("select niz, nkiz from b0302 where kodp=:KODP and year_=0 and coalesce(reg,'') "
                                               "starting :REG order by niz"),
                                QStringLiteral("NIZ,NIZ"), QStringLiteral("№,Наименование"), QStringLiteral("NIZ;NKIZ"));
    const auto opened = [](TLookupList* list, const QVariantMap& params) {
        auto* data = static_cast<TkvIBDataSet*>(list->DataSource()->DataSet());
        data->Close();
        for (auto it = params.begin(); it != params.end(); ++it)
            data->Params().ParamByName(it.key()).SetValue(it.value());
        data->Open();
        return list;
    };
    PointGrid->ListOnEnter = true;
    VkladGrid->ListOnEnter = true;
    PointGrid->OnSelectedList = [this, opened](QObject*, TLookupList*& list) {
        if (PointGrid->SelectedColumn() && PointGrid->SelectedColumn()->FieldName() == QLatin1String("KIND"))
            list = opened(KindList, {});
    };
    VkladGrid->OnSelectedList = [this, opened](QObject*, TLookupList*& list) {
        const QString field = VkladGrid->SelectedColumn() ? VkladGrid->SelectedColumn()->FieldName() : QString();
        if (field == QLatin1String("KODP") || field == QLatin1String("NAME"))
            list = opened(EnterpriseList, {{QStringLiteral("REG"), CurRegion}, {QStringLiteral("PRIZN"), Prizn}});
        else if (field == QLatin1String("NIZ") || field == QLatin1String("NKIZ"))
            list = opened(SourceList, {{QStringLiteral("KODP"), VkladDS->FieldByName(QStringLiteral("KODP"))->AsString()},
                                       {QStringLiteral("REG"), CurRegion}});
    };
}

TDinNormForm::~TDinNormForm()
{
    for (TKVGrid* grid : {ZVGrid, PointGrid, VkladGrid})
        grid->SetDataSource(nullptr);
    VkladDS->SetDataSource(nullptr);
    PointDS->SetDataSource(nullptr);
    delete vkladSource_;
    delete pointSource_;
    delete zvSource_;
    delete ResultData;
}

double TDinNormForm::Condition() const
{
    return ParseRationCondition(CiEdit->text());
}

void TDinNormForm::calcContribution(TDataSet* data)
{
    MosDS->Close();
    MosDS->Params().ParamByName(QStringLiteral("KODP")).SetAsString(data->FieldByName(QStringLiteral("KODP"))->AsString());
    MosDS->Params().ParamByName(QStringLiteral("NIZ")).SetAsInteger(data->FieldByName(QStringLiteral("NIZ"))->AsInteger());
    MosDS->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
    MosDS->Params().ParamByName(QStringLiteral("KDZV")).SetAsString(ZVDS->FieldByName(QStringLiteral("KDZV"))->AsString());
    MosDS->Open();
    const bool found = !MosDS->IsEmpty();
    SetFieldFigure(data->FieldByName(QStringLiteral("MOS")), found ? FieldFigure(MosDS->FieldByName(QStringLiteral("MOS"))) : std::nullopt);
    SetFieldFigure(data->FieldByName(QStringLiteral("MOG")), found ? FieldFigure(MosDS->FieldByName(QStringLiteral("MOG"))) : std::nullopt);
    const double qi = data->FieldByName(QStringLiteral("QI"))->AsFloat();
    const auto qp = FieldFigure(data->FieldByName(QStringLiteral("QP")));
    const double mos = data->FieldByName(QStringLiteral("MOS"))->AsFloat();
    SetFieldFigure(data->FieldByName(QStringLiteral("MOSP")), PermittedEmission(qi, qp, mos));
    SetFieldFigure(data->FieldByName(QStringLiteral("SN")), ReductionPercent(qi, qp));
}

void TDinNormForm::OpenPoints()
{
    PointDS->Close();
    PointDS->Open();
}

void TDinNormForm::NormActExecute()
{
    const double condition = Condition();
    if (condition <= 0) {
        QMessageBox::warning(this, QStringLiteral("Внимание"), NoRationConditionText);
        CiEdit->setFocus();
        return;
    }
    OpenPoints();
    VkladDS->DisableControls();
    std::vector<TRationPoint> points;
    std::vector<std::vector<QVariant>> ids;
    for (PointDS->First(); !PointDS->Eof(); PointDS->Next()) {
        TRationPoint point;
        point.id = PointDS->FieldByName(QStringLiteral("ID"))->AsVariant();
        point.ci = PointDS->FieldByName(QStringLiteral("CI"))->AsFloat();
        ids.emplace_back();
        for (VkladDS->First(); !VkladDS->Eof(); VkladDS->Next()) {
            point.contributions.push_back({VkladDS->FieldByName(QStringLiteral("KODP"))->AsString(),
                                           VkladDS->FieldByName(QStringLiteral("NIZ"))->AsInteger(),
                                           VkladDS->FieldByName(QStringLiteral("QI"))->AsFloat(),
                                           FieldFigure(VkladDS->FieldByName(QStringLiteral("QP")))});
            ids.back().push_back(VkladDS->FieldByName(QStringLiteral("ID"))->AsVariant());
        }
        points.push_back(std::move(point));
    }
    TDynamicRationing rationing(condition);
    rationing.Run(points);
    for (std::size_t p = 0; p < points.size(); ++p)
        for (std::size_t c = 0; c < points[p].contributions.size(); ++c) {
            const auto qp = points[p].contributions[c].qp;
            DM->ExecSQL(QStringLiteral("update dnvklad set qp=:QP where id=:ID"),
                        {qp ? QVariant(*qp) : QVariant(), ids[p][c]});
        }
    OpenPoints();
    PointDS->First();
    VkladDS->EnableControls();
    VkladDS->First();
}

void TDinNormForm::fillResults()
{
    std::vector<TRationResultRow> rows;
    for (ZVDS->First(); !ZVDS->Eof(); ZVDS->Next())
        for (PointDS->First(); !PointDS->Eof(); PointDS->Next())
            for (VkladDS->First(); !VkladDS->Eof(); VkladDS->Next()) {
                TRationResultRow row;
                row.kodp = VkladDS->FieldByName(QStringLiteral("KODP"))->AsString();
                row.snaz = VkladDS->FieldByName(QStringLiteral("NAME"))->AsString();
                row.niz = VkladDS->FieldByName(QStringLiteral("NIZ"))->AsInteger();
                row.nkiz = VkladDS->FieldByName(QStringLiteral("NKIZ"))->AsString();
                row.kdzv = ZVDS->FieldByName(QStringLiteral("KDZV"))->AsString();
                row.mosd = VkladDS->FieldByName(QStringLiteral("MOS"))->AsFloat();
                row.mogd = VkladDS->FieldByName(QStringLiteral("MOG"))->AsFloat();
                row.mosp = FieldFigure(VkladDS->FieldByName(QStringLiteral("MOSP")));
                if (VkladDS->FieldByName(QStringLiteral("QP"))->IsNull() || !(row.mosd > 0))
                    continue;
                KeepSmallestPermitted(rows, row);
            }
    ZVDS->First();
    if (ResultData->Active())
        ResultData->EmptyTable();
    else
        ResultData->Open();
    for (const TRationResultRow& row : rows) {
        ResultData->Append();
        ResultData->FieldByName(QStringLiteral("KODP"))->SetAsString(row.kodp);
        ResultData->FieldByName(QStringLiteral("SNAZ"))->SetAsString(row.snaz);
        ResultData->FieldByName(QStringLiteral("NIZ"))->SetAsInteger(row.niz);
        ResultData->FieldByName(QStringLiteral("NKIZ"))->SetAsString(row.nkiz);
        ResultData->FieldByName(QStringLiteral("KDZV"))->SetAsString(row.kdzv);
        ResultData->FieldByName(QStringLiteral("MOSD"))->SetAsFloat(row.mosd);
        SetFieldFigure(ResultData->FieldByName(QStringLiteral("MOSP")), row.mosp);
        ResultData->FieldByName(QStringLiteral("MOGD"))->SetAsFloat(row.mogd);
        ResultData->FieldByName(QStringLiteral("MOGP"))->SetAsFloat(row.mogp);
        ResultData->Post();
    }
    ResultData->First();
}

void TDinNormForm::N4Click()
{
    try {
        StatementTemplatePath(QStringLiteral("dinnorm.dbr"));
        fillResults();
    } catch (...) {
        ShowCurrentException(this);
        return;
    }
    PrintStatement(QStringLiteral("dinnorm.dbr"), {{ResultData, 1}}, {}, QStringLiteral("Подождите, идет обработка данных..."));
}

void TDinNormForm::DockedModeChanged(bool docked)
{
    ReturnAct->setVisible(!docked);
}
