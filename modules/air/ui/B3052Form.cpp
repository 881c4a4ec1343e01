#include "modules/air/ui/B3052Form.h"

#include "modules/air/core/EmissionNorms.h"
#include "modules/air/ui/AirColumns.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QStringList SummedFields{"RSS1", "RSG1", "RSS2", "RSG2", "MOS", "MOG"};

}   // namespace

TB3052Form::TB3052Form(QObject* caller, int period) : TKvForm(caller), kv_(period), region_(CurRegion)
{
    setObjectName(QStringLiteral("B3052Form"));
    setWindowTitle(QStringLiteral("Нормативы выбросов по загрязняющим веществам"));
    // The sums are read only: the list's statement would store its row with an empty KLT.
    kvDataSet->CanEdit = kvDataSet->CanInsert = kvDataSet->CanDelete = false;
    kvDataSet->SelectSQL().SetText(QStringLiteral("select  * from SUMP03051(:YEAR_,:KODP,:KV,:REG)"));
    kvDataSet->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        kvDataSet->Params().ParamByName(QStringLiteral("KV")).SetAsInteger(kv_);
        kvDataSet->Params().ParamByName(QStringLiteral("REG")).SetAsString(region_);
    };
    DBGrid->ReadOnly = true;
    AddGridColumn(DBGrid, QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"))->SetWidth(70);
    AddGridColumn(DBGrid, QStringLiteral("RSS1"), QStringLiteral("ПДВ, г/с"))->SetWidth(80);
    AddGridColumn(DBGrid, QStringLiteral("RSG1"), QStringLiteral("ПДВ, т/год"))->SetWidth(80);
    AddGridColumn(DBGrid, QStringLiteral("RSS2"), QStringLiteral("ВСВ, г/с"))->SetWidth(80);
    AddGridColumn(DBGrid, QStringLiteral("RSG2"), QStringLiteral("ВСВ, т/год"))->SetWidth(80);
    AddGridColumn(DBGrid, QStringLiteral("MOS"), QStringLiteral("Выброс, г/c"))->SetWidth(80);
    AddGridColumn(DBGrid, QStringLiteral("MOG"), QStringLiteral("Выброс, т/год"))->SetWidth(80);
    DBGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool) {
        if (kvDataSet->Active() && !kvDataSet->IsEmpty() && NormExceeded(NormRowOf(kvDataSet)))
            fontColor = Qt::red;
    };
    AddAct->setVisible(false);
    CopyAct->setVisible(false);
    DelAct->setVisible(false);

    KLTDataSet = CreateDataSet();
    KLTDataSet->Name = QStringLiteral("KLTDataSet");
    KLTDataSet->SetTablename(QStringLiteral("B0305"));
    KLTDataSet->AutoGen = true;
    KLTDataSet->SelectSQL().SetText(QStringLiteral(
        "select * from b0305 where year_=:YEAR_ and kv=:KV and kodp=:KODP and reg=:REG and kdzv=:KDZV"));
    KLTDataSet->SetDataSource(DataSource);
    KLTDataSet->BeforeOpen = [this](TDataSet*) {
        KLTDataSet->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
        KLTDataSet->Params().ParamByName(QStringLiteral("KV")).SetAsInteger(kv_);
        KLTDataSet->Params().ParamByName(QStringLiteral("KODP")).SetAsString(GetKODP());
        KLTDataSet->Params().ParamByName(QStringLiteral("REG")).SetAsString(region_);
    };
    KLTDataSet->BeforeEdit = [this](TDataSet*) {
        if (!kltEditable())
            throw EAbort();
    };
    KLTDataSet->BeforeInsert = KLTDataSet->BeforeEdit;
    KLTDataSet->BeforePost = [this](TDataSet* d) {
        const auto fill = [d](const char* name, const QVariant& value) {
            if (TField* field = d->FieldByName(QLatin1String(name)); field->IsNull())
                field->SetAsVariant(value);
        };
        fill("YEAR_", CurYear);
        fill("KV", kv_);
        fill("KODP", GetKODP());
        fill("REG", region_);
        fill("KDZV", kvDataSet->FieldByName(QStringLiteral("KDZV"))->AsVariant());
    };
    KLTDataSet->AfterPost = [this](TDataSet* d) { AfterPost(d); };
    kltSource_ = new TDataSource(KLTDataSet);

    RegionDS = CreateDataSet();
    RegionDS->SelectSQL().SetText(QStringLiteral("select * from getregions(:KODP)"));
    RnBox = new QComboBox(DocPanel);
    RnBox->setObjectName(QStringLiteral("RnBox"));

    auto* totals = new QHBoxLayout;
    TotalLabels = AddTotalLabels(totals, DocPanel, DBGrid, SummedFields);
    auto* panel = new QGridLayout;
    panel->addWidget(new QLabel(QStringLiteral("Наименование ЗВ"), DocPanel), 0, 0);
    panel->addWidget(BoundEdit(DocPanel, DataSource, QStringLiteral("NZV")), 0, 1, 1, 3);
    panel->addWidget(new QLabel(QStringLiteral("Поступает на очистку, т/год"), DocPanel), 1, 0);
    panel->addWidget(BoundEdit(DocPanel, DataSource, QStringLiteral("KLO")), 1, 1);
    panel->addWidget(new QLabel(QStringLiteral("Уловлено, т/год"), DocPanel), 1, 2);
    panel->addWidget(BoundEdit(DocPanel, DataSource, QStringLiteral("KLU")), 1, 3);
    panel->addWidget(new QLabel(QStringLiteral("Превышение лимита, т/год"), DocPanel), 2, 0);
    panel->addWidget(BoundEdit(DocPanel, DataSource, QStringLiteral("LIMG")), 2, 1);
    panel->addWidget(new QLabel(QStringLiteral("Утилизировано, т/год"), DocPanel), 2, 2);
    KLTEdit = BoundEdit(DocPanel, kltSource_, QStringLiteral("KLT"), false);
    KLTEdit->installEventFilter(this);
    panel->addWidget(KLTEdit, 2, 3);
    auto* header = new QHBoxLayout;
    header->addWidget(new QLabel(QStringLiteral("Субъект РФ"), DocPanel));
    header->addWidget(RnBox, 1);
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    layout->insertLayout(layout->indexOf(DBGrid), header);
    layout->insertLayout(layout->indexOf(DBGrid) + 1, totals);
    layout->insertLayout(layout->indexOf(DBGrid) + 2, panel);

    kvDataSet->AfterOpen = [this](TDataSet*) { UpdateTotals(); };
    ShowingErrors(this, [this] {
        RegionDS->Open();
        RegionDS->FetchAll();
        const QSignalBlocker quiet(RnBox);
        RnBox->addItem(QString(), QString());
        for (RegionDS->First(); !RegionDS->Eof(); RegionDS->Next())
            RnBox->addItem(RegionDS->FieldByName(QStringLiteral("NAME"))->AsString(),
                           RegionDS->FieldByName(QStringLiteral("REG"))->AsString());
        const int index = RnBox->findData(region_);
        RnBox->setCurrentIndex(index >= 0 ? index : 0);
    })();
    connect(RnBox, &QComboBox::activated, this,
            [this] { ShowingErrors(this, [this] { SetWindowRegion(RnBox->currentData().toString()); })(); });
    FormCreate();
    ShowingErrors(this, [this] { KLTDataSet->Open(); })();
    setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(760, 520);
}

TB3052Form::~TB3052Form()
{
    DetachDataControls(this);
    KLTDataSet->SetDataSource(nullptr);
    delete kltSource_;
}

void TB3052Form::SetWindowRegion(const QString& region)
{
    region_ = region;
    kvDataSet->Close();
    kvDataSet->Open();
    KLTDataSet->Close();
    KLTDataSet->Open();
}

void TB3052Form::UpdateTotals()
{
    const QStringList totals = ColumnTotals(kvDataSet, SummedFields);
    for (qsizetype i = 0; i < totals.size(); ++i)
        TotalLabels[i]->setText(totals[i]);
}

bool TB3052Form::kltEditable() const
{
    return !ReadOnlyMode && kvDataSet->Active() && !kvDataSet->IsEmpty() &&
           !kvDataSet->FieldByName(QStringLiteral("KDZV"))->IsNull();
}

void TB3052Form::ClearKLT()
{
    if (!kltEditable())
        return;
    if (KLTDataSet->IsEmpty())
        KLTDataSet->Append();
    else
        KLTDataSet->Edit();
    KLTDataSet->FieldByName(QStringLiteral("KLT"))->Clear();
    KLTDataSet->Post();
}

bool TB3052Form::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == KLTEdit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && !ReadOnlyMode) {
        ShowingErrors(this, [this] { ClearKLT(); })();
        return true;
    }
    return TKvForm::eventFilter(watched, event);
}

void TB3052Form::closeEvent(QCloseEvent* event)
{
    SetRegion(region_);
    TKvForm::closeEvent(event);
}
