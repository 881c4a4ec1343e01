#include "modules/air/ui/Pod1Form.h"

#include "modules/air/core/AccountingJournals.h"
#include "modules/air/core/ClassifierPickers.h"
#include "modules/air/core/DM.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"
#include "shared/nav/SvedPodr.h"

#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

TKVGrid* Pod1Grid(QWidget* parent, const char* name, TDataSource* source)
{
    auto* grid = new TKVGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->SetShowGlyphs(false);
    grid->SetDataSource(source);
    return grid;
}

// The subdivisions window with the sources of the enterprise its list stands on.
class TPod1SvedPodrForm final : public TSvedPodrForm
{
public:
    TPod1SvedPodrForm() : TSvedPodrForm(nullptr, true) {}
    QPointer<TPod1Form> Sources;

protected:
    void ListRowChanged() override
    {
        if (Sources)
            ShowingErrors(this, [this] { Sources->ReopenAll(); })();
    }
};

}   // namespace

TPod1Form::TPod1Form(QObject* caller) : TKvForm(caller)
{
    setObjectName(QStringLiteral("Pod1Form"));
    setWindowTitle(QStringLiteral("ПОД-1 "));

    RnDS = CreateDataSet();
    RnDS->Name = QStringLiteral("RnDS");
    RnDS->SelectSQL().SetText(QStringLiteral("select *  from getregions(:KODP)"));
    auto* regionRow = new QWidget(DocPanel);
    auto* regionLayout = new QHBoxLayout(regionRow);
    regionLayout->setContentsMargins(4, 2, 4, 2);
    regionLayout->addWidget(new QLabel(QStringLiteral("Субъект РФ   "), regionRow));
    RnBox = new QComboBox(regionRow);
    RnBox->setObjectName(QStringLiteral("RnBox"));
    regionLayout->addWidget(RnBox, 1);

    // The source's gas cleaning (OG) is the name of its first unit.
    kvDataSet->SelectSQL().SetText(QStringLiteral(
        "select niz,np,kodp,year_,\nTIZ, VID, VR, VS, DI, DL, SH, OB, SK, TE, KN1, KN2, KK1, KK2, PL, REG, STAC, KF, NTIZ, "
        "FULLTIZ, NKIZ, SSS,\nTIPV, NTIPV, VENT, NREG, nz, nnz,\n"
        "(select first 1 g.ngou from b0303 g where g.kodp=b0302.kodp and g.year_=b0302.year_ and g.niz=b0302.niz) OG\n"
        "from b0302\nwhere kodp=:KODP and year_=:YEAR_ and REG=:REG\norder by niz,np"));
    kvDataSet->CanInsert = kvDataSet->CanEdit = kvDataSet->CanDelete = false;
    kvDataSet->AfterOpen = [](TDataSet* d) {
        if (TField* og = d->FindField(QStringLiteral("OG")))
            og->OnGetText = [](TField* sender, QString& text, bool) {
                text = sender->IsNull() || sender->AsString().isEmpty() ? QStringLiteral("Нет") : QStringLiteral("Да");
            };
        if (TField* vid = d->FindField(QStringLiteral("VID")))
            vid->OnGetText = [](TField* sender, QString& text, bool) {
                static const QStringList kinds{QStringLiteral("организов."), QStringLiteral("неорганиз."),
                                               QStringLiteral("орг. залп."), QStringLiteral("неорг. залп.")};
                const int kind = sender->IsNull() ? -1 : sender->AsInteger();
                text = kind >= 0 && kind < kinds.size() ? kinds.at(kind) : QString();
            };
    };
    DBGrid->ReadOnly = true;
    SetGridColumns(DBGrid, {{"NIZ", "№ ист.", "", 50}, {"NKIZ", "Источник выброса", "", 200}, {"NZ", "Цех", "", 50},
                            {"NP", "№ пл.", "", 45}, {"NTIZ", "Тип источника", "", 110}, {"VID", "Вид источника", "", 90},
                            {"VS", "Высота", "", 55}, {"DL", "Длина", "", 55}, {"SH", "Ширина", "", 55},
                            {"DI", "Диаметр", "", 60}, {"OG", "ГОУ", "", 40}});

    ProbDS = CreateDataSet();
    ProbDS->Name = QStringLiteral("ProbDS");
    ProbDS->SelectSQL().SetText(QStringLiteral("select *  from monprob\nwhere extract(year from daprob)=:YEAR_ and kodp=:KODP and "
                                               "nt=:NIZ and sreda=4\norder by daprob"));
    ProbDS->CanInsert = ProbDS->CanEdit = ProbDS->CanDelete = false;
    ProbDS->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        ProbDS->Params().ParamByName(QStringLiteral("NIZ")).SetValue(kvDataSet->Active() && kvDataSet->RecordCount() > 0
                                                                         ? kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsVariant()
                                                                         : QVariant(-1));
    };
    ProbDS->AfterScroll = [this](TDataSet*) { ShowingErrors(this, [this] { samplesOpened(); })(); };
    ProbSource = new TDataSource(ProbDS);

    ZVDS = CreateDataSet();
    ZVDS->Name = QStringLiteral("ZVDS");
    ZVDS->SelectSQL().SetText(QStringLiteral(
        "select z.*, cast(null as double precision) MOS, cast(null as double precision) MOG, cast(null as double precision) "
        "POST, cast(null as double precision) ULOV from pod1zv z\nwhere year_=:YEAR_ and kodp=:KODP and niz=:NIZ and "
        "numpr=:NUMPR\norder by kdzv"));
    ZVDS->ModifySQL().SetText(QStringLiteral(
        "update pod1zv set kdzv=:KDZV, zadez=:ZADEZ, koncb=:KONCB, konca=:KONCA where year_=:OLD_YEAR_ and "
        "kodp=:OLD_KODP and niz=:OLD_NIZ and numpr=:OLD_NUMPR and kdzv=:OLD_KDZV"));
    ZVDS->RefreshSQL().SetText(QStringLiteral(
        "select z.*, cast(null as double precision) MOS, cast(null as double precision) MOG, cast(null as double precision) "
        "POST, cast(null as double precision) ULOV from pod1zv z where year_=:YEAR_ and kodp=:KODP and niz=:NIZ and "
        "numpr=:NUMPR and kdzv=:KDZV"));
    ZVDS->CanInsert = ZVDS->CanDelete = false;
    ZVDS->PostAfterEdit = true;
    ZVDS->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        const bool sample = ProbDS->Active() && ProbDS->RecordCount() > 0;
        ZVDS->Params().ParamByName(QStringLiteral("NIZ")).SetValue(
            kvDataSet->Active() && kvDataSet->RecordCount() > 0 ? kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsVariant() : QVariant(-1));
        ZVDS->Params().ParamByName(QStringLiteral("NUMPR")).SetValue(
            sample ? ProbDS->FieldByName(QStringLiteral("NUMPR"))->AsVariant() : QVariant(-1));
    };
    ZVDS->AfterPost = [this](TDataSet* d) { AfterPost(d); };
    ZVDS->AfterOpen = [this](TDataSet* d) {
        const auto emissions = [this, d] {
            const auto number = [](TDataSet* set, const char* name) {
                const TField* field = set->FindField(QLatin1String(name));
                return field && !field->IsNull() ? field->AsFloat() : 0.0;
            };
            const bool sample = ProbDS->Active() && ProbDS->RecordCount() > 0;
            return SamplePollutantEmissions(sample ? number(ProbDS, "OB") : 0, sample ? number(ProbDS, "VR") : 0,
                                            number(d, "KONCB"), number(d, "KONCA"));
        };
        const struct { const char* name; double SampleEmissions::*value; } computed[] = {
            {"MOS", &SampleEmissions::mos}, {"MOG", &SampleEmissions::mog}, {"POST", &SampleEmissions::post},
            {"ULOV", &SampleEmissions::ulov}};
        for (const auto& each : computed)
            if (TField* field = d->FindField(QLatin1String(each.name))) {
                field->ReadOnly = true;
                const auto member = each.value;
                field->OnGetText = [emissions, member](TField*, QString& text, bool) {
                    text = QString::number(emissions().*member, 'g', 10);
                };
            }
        if (TField* code = d->FindField(QStringLiteral("KDZV")))
            code->OnSetText = [](TField* sender, const QString& text) {
                bool number = false;
                const int value = text.trimmed().toInt(&number);
                sender->SetAsString(number ? QString::number(value) : text.trimmed());
            };
    };
    ZVSource = new TDataSource(ZVDS);
    ApplyReadOnlyMode(ZVDS);

    ProtGrid = Pod1Grid(DocPanel, "ProtGrid", ProbSource);
    ProtGrid->ReadOnly = true;
    SetGridColumns(ProtGrid, {{"NPROB", "№ пробы", "", 80}, {"DAPROB", "Дата", "", 90}});
    PageControl1 = new QTabWidget(DocPanel);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* parameters = new QWidget(PageControl1);
    auto* labels = new QVBoxLayout(parameters);
    for (const char* text : {"Температура, °С ", "Давление, Па (кгс/м2)", "Влажность газа, г/нм3", "Скорость газа, м/с",
                             "Объем ГВС, нм3/ч", "Время работы источника, ч", "Место отбора"})
        labels->addWidget(new QLabel(QString::fromUtf8(text), parameters));
    labels->addStretch();
    PageControl1->addTab(parameters, QStringLiteral("Параметры ГВС"));
    KXAGrid = Pod1Grid(PageControl1, "KXAGrid", ZVSource);
    SetGridColumns(KXAGrid, {{"KDZV", "Код ЗВ", "", 60}, {"NZV", "Наименование ЗВ", "", 220}, {"KONCB", "Конц. до ГОУ", "", 90},
                             {"KONCA", "Конц. после ГОУ", "", 90}, {"NMETOD", "Методы определения", "", 200}});
    KXAGrid->Column(1)->SetReadOnly(true);
    KXAGrid->Column(4)->SetReadOnly(true);
    PageControl1->addTab(KXAGrid, QStringLiteral("Результаты КХА"));
    ZVGrid = Pod1Grid(PageControl1, "ZVGrid", ZVSource);
    SetGridColumns(ZVGrid, {{"KDZV", "Код ЗВ", "", 60}, {"NZV", "Наименование ЗВ", "", 220}, {"MOS", "Выброс, г/с", "", 90},
                            {"MOG", "Выброс, т/сут", "", 90}, {"POST", "На очистку, т/сут", "", 100}, {"ULOV", "Уловлено, т/сут", "", 100}});
    ZVGrid->ReadOnly = true;
    PageControl1->addTab(ZVGrid, QStringLiteral("Выбросы ЗВ"));
    for (TKVGrid* grid : {KXAGrid, ZVGrid})
        grid->ReadOnly = grid->ReadOnly || ReadOnlyMode;

    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    layout->insertWidget(layout->indexOf(DBGrid), regionRow);
    auto* lower = new QWidget(DocPanel);
    auto* lowerLayout = new QHBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addWidget(ProtGrid);
    lowerLayout->addWidget(PageControl1, 1);
    layout->insertWidget(layout->indexOf(DBGrid) + 1, lower, 1);

    MethodList = MakeLookupList(this, ZVSource, QStringLiteral("select METAN,name from klmetan order by 1"),
                                QStringLiteral("ZADEZ,METAN"), QStringLiteral("\"Код метода\",Наименование"),
                                QStringLiteral("METAN;NAME"));
    KXAGrid->OnSelectedList = [this](QObject*, TLookupList*& list) {
        if (ReadOnlyMode || KXAGrid->SelectedIndex() != 4)
            return;
        TDataSet* methods = MethodList->DataSource()->DataSet();
        if (!methods->Active())
            methods->Open();
        list = MethodList;
    };

    VubAct = new QAction(QStringLiteral("Выбор"), this);
    VubAct->setObjectName(QStringLiteral("VubAct"));
    PrintAct = new QAction(QStringLiteral("Печать"), this);
    PrintAct->setObjectName(QStringLiteral("PrintAct"));
    for (QAction* action : {VubAct, PrintAct}) {
        addAction(action);
        ToolBar2->addAction(action);
    }
    connect(VubAct, &QAction::triggered, this, ShowingErrors(this, [this] { VubActExecute(); }));
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintActExecute(); }));
    HelpAct->disconnect(this);
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\pod1"), QString()); });
    AddAct->setVisible(false);
    DelAct->setVisible(false);
    CopyAct->setVisible(false);
    connect(RnBox, &QComboBox::activated, this,
            [this](int index) { ShowingErrors(this, [this, index] { ChooseRegion(index); })(); });
    kvDataSet->AfterScroll = [this](TDataSet*) {
        ShowingErrors(this, [this] {
            ProbDS->Close();
            ProbDS->Open();
            samplesOpened();
        })();
    };
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &TPod1Form::UpdatePod1Actions);
    idle->start(200);

    fillRegions();
    FormCreate();
    ProbDS->Open();
    samplesOpened();
}

TPod1Form::~TPod1Form()
{
    DetachDataControls(this);
    delete ProbSource;
    delete ZVSource;
}

void TPod1Form::fillRegions()
{
    RnBox->clear();
    RnDS->Close();
    RnDS->Params().ParamByName(QStringLiteral("KODP")).SetAsString(GetKODP());
    RnDS->Open();
    RnDS->FetchAll();
    int current = -1;
    for (RnDS->First(); !RnDS->Eof(); RnDS->Next()) {
        const QString code = RnDS->FieldByName(QStringLiteral("REG"))->AsString();
        if (code == GetReg())
            current = RnBox->count();
        RnBox->addItem(RnDS->FieldByName(QStringLiteral("NAME"))->AsString(), code);
    }
    // A region the enterprise has no sources in gives way to its first one.
    if (current < 0 && RnBox->count() > 0) {
        current = 0;
        SetRegion(RnBox->itemData(0).toString());
    }
    RnBox->setCurrentIndex(current);
}

void TPod1Form::ChooseRegion(int index)
{
    SetRegion(RnBox->itemData(index).toString());
    kvDataSet->Close();
    kvDataSet->Open();
}

void TPod1Form::ReopenAll()
{
    ZVDS->Close();
    ProbDS->Close();
    kvDataSet->Close();
    fillRegions();
    kvDataSet->Open();
}

void TPod1Form::samplesOpened()
{
    ZVDS->Close();
    ZVDS->Open();
    ZVDS->FetchAll();
}

void TPod1Form::UpdatePod1Actions()
{
    const bool analysis = KXAGrid->hasFocus() || ZVGrid->hasFocus();
    VubAct->setEnabled(!ReadOnlyMode && analysis && ZVDS->Active() && ZVDS->RecordCount() > 0);
}

void TPod1Form::VubActExecute()
{
    if (ReadOnlyMode || !ZVDS->Active() || ZVDS->RecordCount() == 0)
        return;
    if (KXAGrid->hasFocus() && KXAGrid->SelectedIndex() == 4) {
        KXAGrid->ShowLookupList();
        return;
    }
    QString code;
    SelectFromClassifier(QStringLiteral("Klzav"), ZVDS->FieldByName(QStringLiteral("KDZV"))->AsString(), 0, code, 0, QString());
    if (code.isEmpty())
        return;
    ZVDS->Edit();
    ZVDS->FieldByName(QStringLiteral("KDZV"))->SetAsString(QString::number(code.toInt()));
    ZVDS->Post();
}

void TPod1Form::PrintActExecute()
{
    const QString niz = kvDataSet->Active() && kvDataSet->RecordCount() > 0 ? kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsString()
                                                                            : QString();
    PrintTemplate(QStringLiteral("pod1.dbr"), nullptr, QStringLiteral("NIZ=") + niz);
}

void ShowPod1Browser()
{
    TPod1SvedPodrForm browser;
    auto* sources = new TPod1Form(&browser);
    sources->CloseAct->setVisible(false);
    browser.Sources = sources;
    browser.DockDataForm(sources);
    FreeMessageWindow();
    browser.exec();
}
