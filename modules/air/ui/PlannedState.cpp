#include "modules/air/ui/PlannedState.h"

#include "modules/air/core/ClassifierPickers.h"
#include "modules/air/core/DM.h"
#include "modules/air/ui/AirColumns.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/Templ.h"
#include "shared/forms/VestraForm.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/data/Field.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace {

const QStringList PlannedKinds{QStringLiteral("организов."), QStringLiteral("неорганиз."), QStringLiteral("орг. залп."),
                               QStringLiteral("неорг. залп.")};

TKVGrid* PageGrid(QWidget* parent, TDataSource* source, const char* name,
                  std::initializer_list<std::pair<const char*, const char*>> columns)
{
    auto* grid = new TKVGrid(parent);
    grid->setObjectName(QLatin1String(name));
    grid->SetDataSource(source);
    for (const auto& [field, title] : columns)
        AddGridColumn(grid, QLatin1String(field), QString::fromUtf8(title))->SetWidth(field == std::string_view("CIV") ? 50 : 160);
    return grid;
}

bool Editing(const TDataSet* dataSet)
{
    return dataSet->State() == dsEdit || dataSet->State() == dsInsert;
}

}   // namespace

TPlannedState::TPlannedState(TVestraForm* owner, QWidget* parent, const QString& releaseRowCaption)
    : QObject(owner), owner_(owner)
{
    const auto dataSet = [owner](const QString& select, const QString& table) {
        TkvIBDataSet* data = owner->CreateDataSet();
        data->SelectSQL().SetText(select);
        if (!table.isEmpty()) {
            data->SetTablename(table);
            data->AutoGen = true;
            data->PostAfterEdit = true;
        }
        return data;
    };
    B302p = dataSet(QStringLiteral("select * from b0302p where kodp=:KODP and niz=:NIZ"), QStringLiteral("B0302P"));
    B3102 = dataSet(QStringLiteral("select * from b0301p where kodp=:KODP and niz=:NIZ"), QStringLiteral("B0301P"));
    Units = dataSet(QStringLiteral("select * from b0303p where kodp=:KODP and niz=:NIZ"), QStringLiteral("B0303P"));
    B303PZV = dataSet(QStringLiteral("select * from b0303pzv where id=:ID"), QStringLiteral("B0303PZV"));
    Old302 = dataSet(QStringLiteral("select KODP, NIZ, NTIZ, VID, VR, VS, SH, DL, DI, OB, SK, TE, KN1, KN2, KK1, KK2, "
                                    "PL, REG from b0302 where year_=0 and kodp=:KODP and niz=:NIZ"),
                     QString());
    Old101 = dataSet(QStringLiteral("select nkob, civ from old101(:KODP,:NIZ)"), QString());
    OldGou = dataSet(QStringLiteral("select id, ngou from b0303 where year_=0 and kodp=:KODP and niz=:NIZ"), QString());
    B3031 = dataSet(QStringLiteral("select kdzv, nzv, kpdf from b03031 where id=:ID"), QString());
    PlannedSource = new TDataSource(B302p);
    auto* unitSource = new TDataSource(Units);
    auto* oldGouSource = new TDataSource(OldGou);
    sources_ = {PlannedSource, unitSource, oldGouSource};
    B303PZV->SetDataSource(unitSource);
    B3031->SetDataSource(oldGouSource);

    B302p->BeforePost = [this](TDataSet* d) {
        if (TField* kodp = d->FieldByName(QStringLiteral("KODP")); kodp->IsNull())
            kodp->SetAsString(kodp_);
        if (TField* niz = d->FieldByName(QStringLiteral("NIZ")); niz->IsNull())
            niz->SetAsVariant(niz_);
        if (BeforePlannedPost)
            BeforePlannedPost(d);
    };
    B302p->AfterOpen = [this](TDataSet*) { plannedOpened(); };
    B302p->AfterScroll = [this](TDataSet* d) {
        if (!d->IsEmpty())
            VidBox->setCurrentIndex(d->FieldByName(QStringLiteral("VID"))->IsNull() ? -1
                                                                                    : d->FieldByName(QStringLiteral("VID"))->AsInteger());
    };
    B3102->BeforePost = [this](TDataSet* d) {
        for (const auto& [name, value] : {std::pair{"KODP", QVariant(kodp_)}, std::pair{"NIZ", niz_}})
            if (TField* field = d->FieldByName(QLatin1String(name)); field->IsNull())
                field->SetAsVariant(value);
    };
    Units->BeforePost = [this](TDataSet* d) {
        if (TField* id = d->FieldByName(QStringLiteral("ID")); id->IsNull())
            id->SetAsString(DM->NewId());
        if (TField* kodp = d->FieldByName(QStringLiteral("KODP")); kodp->IsNull())
            kodp->SetAsString(CurKODP);
        if (TField* niz = d->FieldByName(QStringLiteral("NIZ")); niz->IsNull())
            niz->SetAsVariant(niz_);
    };
    B303PZV->BeforePost = [this](TDataSet* d) {
        if (TField* id = d->FieldByName(QStringLiteral("ID")); id->IsNull())
            id->SetAsVariant(Units->FieldByName(QStringLiteral("ID"))->AsVariant());
    };
    for (TkvIBDataSet* data : {B3102, Units, B303PZV})
        data->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    B302p->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    Old302->AfterOpen = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("VID"))->OnGetText = [](TField* field, QString& text, bool) {
            text = field->IsNull() ? QString() : PlannedKinds.value(field->AsInteger());
        };
    };

    SourcePage = new QWidget(parent);
    SourcePage->setObjectName(QStringLiteral("SourcePage"));
    GouPage = new QWidget(parent);
    GouPage->setObjectName(QStringLiteral("GouPage"));
    buildSourcePage(releaseRowCaption);
    buildGouPage();
}

TPlannedState::~TPlannedState()
{
    DetachDataControls(SourcePage);
    DetachDataControls(GouPage);
    B303PZV->SetDataSource(nullptr);
    B3031->SetDataSource(nullptr);
    for (TDataSource* source : sources_)
        delete source;
}

void TPlannedState::buildSourcePage(const QString& releaseRowCaption)
{
    auto* grid = new QGridLayout(SourcePage);
    BecomesCaption = new QLabel(QStringLiteral("Стало"), SourcePage);
    WasCaption = new QLabel(QStringLiteral("Было"), SourcePage);
    grid->addWidget(BecomesCaption, 0, 1, Qt::AlignCenter);
    grid->addWidget(WasCaption, 0, 2, Qt::AlignCenter);
    becomesWidgets_.push_back(BecomesCaption);
    wasWidgets_.push_back(WasCaption);
    auto* oldSource = new TDataSource(Old302);
    auto* oldReleaseSource = new TDataSource(Old101);
    auto* releaseSource = new TDataSource(B3102);
    sources_.insert(sources_.end(), {oldSource, oldReleaseSource, releaseSource});
    const auto pair = [this](TDataSource* source, const std::vector<const char*>& fields, bool readOnly) {
        auto* box = new QWidget(SourcePage);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        for (const char* field : fields)
            row->addWidget(BoundEdit(box, source, QLatin1String(field), readOnly, 90));
        row->addStretch(1);
        return box;
    };
    TizButton = new QToolButton(SourcePage);
    TizButton->setObjectName(QStringLiteral("TizButton"));
    TizButton->setText(QStringLiteral("..."));
    TizButton->setToolTip(QStringLiteral("Выбор типа источника"));
    VidBox = new QComboBox(SourcePage);
    VidBox->setObjectName(QStringLiteral("VidBox"));
    VidBox->addItems(PlannedKinds);
    // Vectors, not initializer lists: a list's array would end with the statement that made the table.
    const std::pair<const char*, std::vector<const char*>> rows[] = {
        {"Время, ч/год", {"VR"}},          {"Ширина сеч. / Длина сеч., м", {"SH", "DL"}},
        {"Высота, м", {"VS"}},             {"Диаметр, м", {"DI"}},
        {"Объем, м3/с / Скорость, м/с", {"OB", "SK"}}, {"Температура, °С", {"TE"}},
        {"X1   /  Y1, м", {"KN1", "KN2"}}, {"X2   /  Y2, м", {"KK1", "KK2"}},
        {"Ширина площ., м", {"PL"}},
    };
    int line = 1;
    grid->addWidget(new QLabel(QStringLiteral("Тип источника"), SourcePage), line, 0);
    QWidget* type = pair(PlannedSource, {"NTIZ"}, true);
    type->layout()->addWidget(TizButton);
    grid->addWidget(type, line, 1);
    grid->addWidget(pair(oldSource, {"NTIZ"}, true), line, 2);
    becomesWidgets_.push_back(type);
    wasWidgets_.push_back(grid->itemAtPosition(line, 2)->widget());
    ++line;
    grid->addWidget(new QLabel(QStringLiteral("Вид источника"), SourcePage), line, 0);
    grid->addWidget(VidBox, line, 1);
    grid->addWidget(pair(oldSource, {"VID"}, true), line, 2);
    becomesWidgets_.push_back(VidBox);
    wasWidgets_.push_back(grid->itemAtPosition(line, 2)->widget());
    ++line;
    for (const auto& [caption, fields] : rows) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), SourcePage), line, 0);
        QWidget* becomes = pair(PlannedSource, fields, false);
        QWidget* was = pair(oldSource, fields, true);
        grid->addWidget(becomes, line, 1);
        grid->addWidget(was, line, 2);
        becomesWidgets_.push_back(becomes);
        wasWidgets_.push_back(was);
        ++line;
    }
    grid->addWidget(new QLabel(releaseRowCaption, SourcePage), line, 0, Qt::AlignTop);
    KobButton = new QToolButton(SourcePage);
    KobButton->setObjectName(QStringLiteral("KobButton"));
    KobButton->setText(QStringLiteral("..."));
    KobButton->setToolTip(QStringLiteral("Выбор источника выделения"));
    auto* releases = new QWidget(SourcePage);
    auto* releaseRow = new QHBoxLayout(releases);
    releaseRow->setContentsMargins(0, 0, 0, 0);
    releaseRow->addWidget(PageGrid(releases, releaseSource, "ReleaseGrid", {{"NKOB", "Источник выделения"}, {"CIV", "Кол-во"}}), 1);
    releaseRow->addWidget(KobButton, 0, Qt::AlignTop);
    TKVGrid* oldReleases = PageGrid(SourcePage, oldReleaseSource, "OldReleaseGrid",
                                    {{"NKOB", "Источник выделения"}, {"CIV", "Кол-во"}});
    oldReleases->ReadOnly = true;
    grid->addWidget(releases, line, 1);
    grid->addWidget(oldReleases, line, 2);
    becomesWidgets_.push_back(releases);
    wasWidgets_.push_back(oldReleases);
    grid->setRowStretch(line, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    connect(TizButton, &QToolButton::clicked, this, ShowingErrors(SourcePage, [this] { PickType(); }));
    connect(KobButton, &QToolButton::clicked, this, ShowingErrors(SourcePage, [this] { PickReleaseSource(); }));
    connect(VidBox, qOverload<int>(&QComboBox::activated), this, ShowingErrors(SourcePage, [this] {
                if (!B302p->Active())
                    return;
                if (!Editing(B302p))
                    B302p->Edit();
                B302p->FieldByName(QStringLiteral("VID"))->SetAsInteger(VidBox->currentIndex());
                B302p->Post();
            }));
}

void TPlannedState::buildGouPage()
{
    auto* grid = new QGridLayout(GouPage);
    auto* unitPollutants = new TDataSource(B303PZV);
    TDataSource* oldUnits = sources_[2];
    auto* oldPollutants = new TDataSource(B3031);
    sources_.insert(sources_.end(), {unitPollutants, oldPollutants});
    auto* becomes = new QLabel(QStringLiteral("Стало"), GouPage);
    auto* was = new QLabel(QStringLiteral("Было"), GouPage);
    UnitGrid = PageGrid(GouPage, sources_[1], "UnitGrid", {{"NGOU", "Наименование ГОУ"}});
    UnitPollutantGrid = PageGrid(GouPage, unitPollutants, "UnitPollutantGrid",
                                 {{"KDZV", "Код ЗВ"}, {"NZV", "Наименование ЗВ"}, {"KPD", "Ст. оч. ф. %"}});
    TKVGrid* oldUnitGrid = PageGrid(GouPage, oldUnits, "OldUnitGrid", {{"NGOU", "Наименование ГОУ"}});
    TKVGrid* oldPollutantGrid = PageGrid(GouPage, oldPollutants, "OldUnitPollutantGrid",
                                         {{"KDZV", "Код ЗВ"}, {"NZV", "Наименование ЗВ"}, {"KPDF", "Ст. оч. ф. %"}});
    oldUnitGrid->ReadOnly = true;
    oldPollutantGrid->ReadOnly = true;
    grid->addWidget(becomes, 0, 0, Qt::AlignCenter);
    grid->addWidget(was, 0, 1, Qt::AlignCenter);
    grid->addWidget(UnitGrid, 1, 0);
    grid->addWidget(oldUnitGrid, 1, 1);
    grid->addWidget(UnitPollutantGrid, 2, 0);
    grid->addWidget(oldPollutantGrid, 2, 1);
    becomesWidgets_.insert(becomesWidgets_.end(), {becomes, UnitGrid, UnitPollutantGrid});
    wasWidgets_.insert(wasWidgets_.end(), {was, oldUnitGrid, oldPollutantGrid});
}

void TPlannedState::plannedOpened()
{
    for (const char* name : {"OB", "SK", "DL", "SH", "KN1", "KN2", "KK1", "KK2"})
        if (TField* field = B302p->FindField(QLatin1String(name)))
            field->OnChange = [this](TField* sender) { rules_.FieldEdited(B302p, sender->FieldName); };
    if (!B302p->IsEmpty())
        B302p->AfterScroll(B302p);
}

void TPlannedState::Open(const QString& kodp, const QVariant& niz)
{
    Close();
    kodp_ = kodp;
    niz_ = niz;
    if (niz.isNull() || !niz.isValid())
        return;
    for (TkvIBDataSet* data : {B302p, B3102, Units, Old302, Old101, OldGou}) {
        data->Params().ParamByName(QStringLiteral("KODP")).SetAsString(kodp);
        data->Params().ParamByName(QStringLiteral("NIZ")).SetValue(niz);
        data->Open();
    }
    B303PZV->Open();
    B3031->Open();
}

void TPlannedState::Close()
{
    for (TkvIBDataSet* data : {B303PZV, B3031, B302p, B3102, Units, Old302, Old101, OldGou})
        data->Close();
}

void TPlannedState::ShowChangeType(int changeType)
{
    const bool was = changeType == 1 || changeType == 3;
    const bool becomes = changeType == 1 || changeType == 2;
    for (QWidget* widget : wasWidgets_)
        widget->setVisible(was);
    for (QWidget* widget : becomesWidgets_)
        widget->setVisible(becomes);
    KobButton->setVisible(becomes);
}

void TPlannedState::ApplyReadOnly(bool readOnly)
{
    if (readOnly)
        for (TkvIBDataSet* data : {B302p, B3102, Units, B303PZV})
            ApplyReadOnlyMode(data);
    for (QWidget* widget : {static_cast<QWidget*>(TizButton), static_cast<QWidget*>(KobButton), static_cast<QWidget*>(VidBox)})
        widget->setEnabled(!readOnly);
}

void TPlannedState::PickType()
{
    QString code;
    SelectFromClassifier(QStringLiteral("KlTIZ"), B302p->Active() ? B302p->FieldByName(QStringLiteral("TIZ"))->AsString() : QString(),
                         0, code, 0, QString());
    if (code.isEmpty() || !B302p->Active())
        return;
    if (!Editing(B302p))
        B302p->Edit();
    B302p->FieldByName(QStringLiteral("TIZ"))->SetAsString(code);
    B302p->FieldByName(QStringLiteral("NTIZ"))->SetAsString(
        DM->GetSQL(QStringLiteral("select NAME from KLTIZ where TIZ=:TIZ"), {code.toInt()}));
    B302p->Post();
}

void TPlannedState::PickReleaseSource()
{
    QString code;
    SelectFromClassifier(QStringLiteral("KlOBOB"), QString(), 0, code, 1, QStringLiteral("KODP=") + SqlTextLiteral(kodp_));
    if (code.isEmpty() || !B3102->Active())
        return;
    B3102->Append();
    B3102->FieldByName(QStringLiteral("KOB"))->SetAsString(code);
    B3102->Post();
    if (ReleaseSourcesChanged)
        ReleaseSourcesChanged();
}

void TPlannedState::PickUnit()
{
    QString code;
    SelectFromClassifier(QStringLiteral("KlGOUOB"), QString(), 0, code, 0, QString());
    if (code.isEmpty() || !Units->Active())
        return;
    if (!Editing(Units))
        Units->IsEmpty() ? Units->Append() : Units->Edit();
    Units->FieldByName(QStringLiteral("KGU"))->SetAsString(code);
    Units->FieldByName(QStringLiteral("NGOU"))->SetAsString(
        DM->GetSQL(QStringLiteral("select NAME from KLGOUOB where KGU=:KGU"), {code.toInt()}));
    Units->Post();
}

void TPlannedState::PickUnitPollutant()
{
    QString code;
    SelectFromClassifier(QStringLiteral("KlZAV"), QString(), 0, code, 0, QString());
    if (code.isEmpty() || !B303PZV->Active() || Units->IsEmpty())
        return;
    if (!Editing(B303PZV))
        B303PZV->IsEmpty() ? B303PZV->Append() : B303PZV->Edit();
    B303PZV->FieldByName(QStringLiteral("KDZV"))->SetAsString(code);
    B303PZV->FieldByName(QStringLiteral("NZV"))->SetAsString(
        DM->GetSQL(QStringLiteral("select NAMEK from KLZAV where KDZV=:KDZV"), {code}));
    B303PZV->Post();
}

bool TPlannedState::HasPickerFor(const QWidget* focus) const
{
    return focus == UnitGrid || focus == UnitPollutantGrid;
}

bool TPlannedState::PickFor(const QWidget* focus)
{
    if (focus == UnitGrid)
        PickUnit();
    else if (focus == UnitPollutantGrid)
        PickUnitPollutant();
    return HasPickerFor(focus);
}

void PlaceListBesidePages(TKvForm* form, QWidget* header, QTabWidget* pages)
{
    auto* layout = static_cast<QVBoxLayout*>(form->DocPanel->layout());
    const int gridIndex = layout->indexOf(form->DBGrid);
    auto* body = new QWidget(form->DocPanel);
    auto* bodyRow = new QHBoxLayout(body);
    bodyRow->setContentsMargins(0, 0, 0, 0);
    auto* right = new QWidget(body);
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->addWidget(header);
    rightColumn->addWidget(pages, 1);
    bodyRow->addWidget(form->DBGrid);
    bodyRow->addWidget(right, 1);
    layout->insertWidget(gridIndex, body, 1);
}

TLookupList* MakeUnmarkedSourceList(TKvForm* form, const QString& markTable)
{
    TLookupList* list = MakeLookupList(
        form, form->DataSource,
        QStringLiteral("select niz, nkiz from b0302 a where a.year_=0 and a.kodp=:KODP and a.reg=:REG and not exists "
                       "(select 1 from %1 m where m.kodp=a.kodp and m.niz=a.niz) order by niz")
            .arg(markTable),
        QStringLiteral("NIZ,NIZ"), QStringLiteral("\"№ ист.\",\"Наименование источника выброса\""), QStringLiteral("NIZ;NKIZ"));
    form->DBGrid->OnSelectedList = [form, list](QObject*, TLookupList*& chosen) {
        if (ReadOnlyMode)
            return;
        auto* data = static_cast<TkvIBDataSet*>(list->DataSource()->DataSet());
        data->Close();
        data->Params().ParamByName(QStringLiteral("KODP")).SetAsString(form->GetKODP());
        data->Params().ParamByName(QStringLiteral("REG")).SetAsString(form->GetReg());
        data->Open();
        chosen = list;
    };
    return list;
}
