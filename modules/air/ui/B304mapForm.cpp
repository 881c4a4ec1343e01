#include "modules/air/ui/B304mapForm.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/DispersionRules.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/DataSetPrint.h"
#include "modules/air/ui/ModuleCalls.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ModuleDM.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QBuffer>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QScrollArea>
#include <QTimer>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString MapsSelect =
    QStringLiteral("select * from b0304map where year_=:YEAR_ and kodp=:KODP and reg=:REG order by np,kdzv");

QByteArray AsJpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 100);
    return bytes;
}

}   // namespace

QByteArray MapPictureAsJpeg(const QString& fileName)
{
    QImageReader jpeg(fileName, "JPEG");
    QImage image = jpeg.read();
    if (image.isNull()) {
        QImageReader other(fileName);
        image = other.read();
    }
    return image.isNull() ? QByteArray() : AsJpeg(image);
}

// ---- the maps ----

TB304mapForm::TB304mapForm(QObject* caller, const QString& blobField) : TKvForm(caller), blobField_(blobField)
{
    setObjectName(QStringLiteral("B304mapForm"));
    setWindowTitle(QStringLiteral("Карты рассеивания"));
    kvDataSet->SetTablename(QStringLiteral("B0304MAP"));
    kvDataSet->AutoGen = true;
    kvDataSet->PostAfterEdit = true;
    kvDataSet->SelectSQL().SetText(MapsSelect);
    kvDataSet->InsertSQL().SetText(QStringLiteral(
        "insert into b0304map(year_,kodp,kdzv,map,mapp,mkonc,reg,np) values(:YEAR_,:KODP,:KDZV,:MAP,:MAPP,:MKONC,:REG,:NP)"));
    kvDataSet->ModifySQL().SetText(QStringLiteral(
        "update b0304map set kdzv=:KDZV, map=:MAP, mapp=:MAPP, mkonc=:MKONC, np=:NP where year_=:YEAR_ and kodp=:KODP  "
        "and kdzv=:OLD_KDZV and REG=:REG and NP=:OLD_NP"));
    kvDataSet->DeleteSQL().SetText(QStringLiteral(
        "delete from b0304map where year_=:OLD_YEAR_ and kodp=:OLD_KODP  and kdzv=:OLD_KDZV and reg=:OLD_REG and np=:OLD_NP"));
    kvDataSet->BeforePost = [this](TDataSet* d) {
        FillMapRowKeys(d, GetReg());
        BeforePost(d);
    };
    kvDataSet->AfterScroll = [this](TDataSet*) { ShowMap(); };
    AddGridColumn(DBGrid, QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"))->SetWidth(60);
    AddGridColumn(DBGrid, QStringLiteral("NZV"), QStringLiteral("Наименование"), QString(), true)->SetWidth(220);
    AddGridColumn(DBGrid, QStringLiteral("NP"), QStringLiteral("№ пл."), QStringLiteral("Номер площадки"))->SetWidth(50);
    AddGridColumn(DBGrid, QStringLiteral("MKONC"), QStringLiteral("Конц."),
                  QStringLiteral("Максимальная концентрация в приземном слое в долях ПДК"))->SetWidth(70);
    DBGrid->ReadOnly = ReadOnlyMode;

    MapBox = new QScrollArea(DocPanel);
    MapBox->setObjectName(QStringLiteral("MapBox"));
    MapBox->setToolTip(QStringLiteral("Карта рассеивания"));
    MapLabel = new QLabel(MapBox);
    MapLabel->setObjectName(QStringLiteral("MapLabel"));
    MapBox->setWidget(MapLabel);
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    auto* splitter = new QSplitter(Qt::Horizontal, DocPanel);
    const int gridIndex = layout->indexOf(DBGrid);
    splitter->addWidget(DBGrid);
    splitter->addWidget(MapBox);
    layout->insertWidget(gridIndex, splitter, 1);

    OpenAct = AddFormAction(this, "OpenAct", QStringLiteral("Открыть"), QStringLiteral("Загрузить из файла"));
    SaveAct = AddFormAction(this, "SaveAct", QStringLiteral("Сохранить"), QStringLiteral("Сохранить в файл"));
    SaveToDBAct = AddFormAction(this, "SaveToDBAct", QStringLiteral("Сохранить в базе"),
                                QStringLiteral("Вставить карту в проект нормативов ПДВ"));
    for (QAction* action : {OpenAct, SaveAct, SaveToDBAct}) {
        ToolBar2->addAction(action);
        action->setVisible(!ReadOnlyMode);
    }
    connect(OpenAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                const QString file = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                                  QStringLiteral("Рисунки (*.jpg *.jpeg *.bmp *.png)"));
                if (!file.isEmpty())
                    LoadMap(file);
            }));
    connect(SaveAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                QString file = QFileDialog::getSaveFileName(
                    this, QString(), QString(), QStringLiteral("All (*.jpg *.jpeg);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)"));
                if (file.isEmpty())
                    return;
                if (!file.contains(QLatin1Char('.')))
                    file += QStringLiteral(".jpg");
                MapLabel->pixmap().save(file, "JPEG", 100);
            }));
    if (ReadOnlyMode)
        ApplyReadOnlyMode(kvDataSet);
    FormCreate();
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &TB304mapForm::UpdateMapActions);
    idle->start(200);
    UpdateMapActions();
}

void TB304mapForm::UpdateMapActions()
{
    const bool rows = kvDataSet->Active() && !kvDataSet->IsEmpty();
    OpenAct->setEnabled(rows);
    const bool picture = rows && !kvDataSet->FieldByName(blobField_)->IsNull();
    SaveAct->setEnabled(picture);
    SaveToDBAct->setEnabled(picture);
}

void TB304mapForm::LoadMap(const QString& fileName)
{
    const QByteArray jpeg = MapPictureAsJpeg(fileName);
    if (jpeg.isEmpty())
        throw Exception(QStringLiteral("Неизвестный формат рисунка: ") + fileName);
    kvDataSet->Edit();
    kvDataSet->FieldByName(blobField_)->Clear();
    kvDataSet->FieldByName(blobField_)->SetAsBytes(jpeg);
    kvDataSet->Post();
    ShowMap();
}

void TB304mapForm::ShowMap()
{
    QPixmap picture;
    if (kvDataSet->Active() && !kvDataSet->IsEmpty()) {
        const QByteArray bytes = kvDataSet->FieldByName(blobField_)->AsBytes();
        if (!bytes.isEmpty() && !picture.loadFromData(bytes, "JPEG"))
            picture.loadFromData(bytes);
    }
    MapLabel->setPixmap(picture);
    MapLabel->resize(picture.isNull() ? QSize(0, 0) : picture.size());
}

// ---- the sources of largest contribution ----

TB304maxForm::TB304maxForm(QObject* caller) : TKvForm(caller)
{
    setObjectName(QStringLiteral("B304maxForm"));
    setWindowTitle(QStringLiteral("Источники, дающие наибольший вклад в загрязнение атмосферы"));
    kvDataSet->SetTablename(QStringLiteral("B0304map"));
    kvDataSet->AutoGen = true;
    kvDataSet->PostAfterEdit = true;
    kvDataSet->SelectSQL().SetText(QStringLiteral(
        "select a.kdzv,a.np,a.year_,a.kodp,a.reg,a.nzv, a.koncgz, a.koncszz from b0304map a where a.year_=:YEAR_ and "
        "kodp=:KODP and a.reg=:REG order by kdzv, np"));
    kvDataSet->BeforePost = [this](TDataSet* d) {
        BeforePost(d);
        FillMapRowKeys(d, GetReg());
    };
    AddGridColumn(DBGrid, QStringLiteral("NP"), QStringLiteral("№ пл."))->SetWidth(50);
    AddGridColumn(DBGrid, QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"))->SetWidth(60);
    AddGridColumn(DBGrid, QStringLiteral("NZV"), QStringLiteral("Наименование"), QString(), true)->SetWidth(220);
    AddGridColumn(DBGrid, QStringLiteral("KONCGZ"), QStringLiteral("Конц. Ж.З."))->SetWidth(80);
    AddGridColumn(DBGrid, QStringLiteral("KONCSZZ"), QStringLiteral("Конц. СЗЗ"))->SetWidth(80);

    IstDS = CreateDataSet();
    IstDS->Name = QStringLiteral("IstDS");
    IstDS->SetTablename(QStringLiteral("B0302max"));
    IstDS->AutoGen = true;
    IstDS->PostAfterEdit = true;
    IstDS->SelectSQL().SetText(QStringLiteral(
        "select * from b0302max where year_=:YEAR_  and kodp=:KODP and kdzv=:KDZV and reg=:REG and np=:NP"));
    IstDS->SetDataSource(DataSource);
    // The source rows belong to the current pollutant row.
    IstDS->BeforePost = [this](TDataSet* d) {
        for (const char* key : {"KODP", "YEAR_", "KDZV", "REG", "NP"})
            d->FieldByName(QLatin1String(key))->SetAsVariant(kvDataSet->FieldByName(QLatin1String(key))->AsVariant());
    };
    IstDS->AfterPost = [this](TDataSet* d) { AfterPost(d); };
    IstDS->AfterDelete = [this](TDataSet* d) { AfterDelete(d); };
    istSource_ = new TDataSource(IstDS);
    IstGrid = new TKVGrid(DocPanel);
    IstGrid->setObjectName(QStringLiteral("IstGrid"));
    IstGrid->SetOptions(TGridOptions(dgEditing) | dgTitles | dgIndicator | dgTabs);
    IstGrid->SetDataSource(istSource_);
    IstGrid->ReadOnly = ReadOnlyMode;
    AddGridColumn(IstGrid, QStringLiteral("NIZ"), QStringLiteral("№ ист."))->SetWidth(50);
    AddGridColumn(IstGrid, QStringLiteral("NAZ"), QStringLiteral("Источник выброса"), QString(), true)->SetWidth(220);
    AddGridColumn(IstGrid, QStringLiteral("NP"), QStringLiteral("№ пл."), QString(), true)->SetWidth(50);
    AddGridColumn(IstGrid, QStringLiteral("KONCSZZ"), QStringLiteral("Конц. на СЗЗ"))->SetWidth(80);
    AddGridColumn(IstGrid, QStringLiteral("VKLAD"), QStringLiteral("Вклад, %"))->SetWidth(70);
    AddGridColumn(IstGrid, QStringLiteral("NZ"), QStringLiteral("№ цеха"), QString(), true)->SetWidth(60);
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    layout->insertWidget(layout->indexOf(DBGrid) + 1, IstGrid, 1);

    PollutantList = MakeLookupList(
        this, DataSource,
        QStringLiteral("select distinct a.kdzv, b.namek nzv from b0304 a left join klzav b on a.kdzv=b.kdzv join b0302 s on "
                       "s.kodp=a.kodp and s.year_=a.year_ and s.niz=a.niz where a.year_=0 and a.kodp=:KODP and s.reg=:REG "
                       "order by a.kdzv"),
        QStringLiteral("KDZV,KDZV"), QStringLiteral("Код,Наименование"), QStringLiteral("KDZV;NZV"));
    SourceList = MakeLookupList(
        this, istSource_,
        QStringLiteral("select distinct s.niz, s.nkiz from b0304 a join b0302 s on s.kodp=a.kodp and s.year_=a.year_ and "
                       "s.niz=a.niz where a.year_=0 and a.kodp=:KODP and s.reg=:REG and a.kdzv=:KDZV and not exists (select 1 "
                       "from b0302max m where m.year_=0 and m.kodp=a.kodp and m.kdzv=a.kdzv and m.niz=s.niz) order by s.niz"),
        QStringLiteral("NIZ,NIZ"), QStringLiteral("Ист.,Наименование"), QStringLiteral("NIZ;NKIZ"));
    const auto openList = [this](TLookupList* list) {
        auto* data = static_cast<TkvIBDataSet*>(list->DataSource()->DataSet());
        data->Close();
        data->Params().ParamByName(QStringLiteral("KODP")).SetAsString(GetKODP());
        data->Params().ParamByName(QStringLiteral("REG")).SetAsString(GetReg());
        if (TParam* kdzv = data->Params().FindParam(QStringLiteral("KDZV")))
            kdzv->SetValue(kvDataSet->FieldByName(QStringLiteral("KDZV"))->AsVariant());
        data->Open();
    };
    DBGrid->ListOnEnter = true;
    IstGrid->ListOnEnter = true;
    DBGrid->OnSelectedList = [this, openList](QObject*, TLookupList*& list) {
        if (ReadOnlyMode || DBGrid->SelectedIndex() < 1 || DBGrid->SelectedIndex() > 2)
            return;
        openList(PollutantList);
        list = PollutantList;
    };
    IstGrid->OnSelectedList = [this, openList](QObject*, TLookupList*& list) {
        if (ReadOnlyMode || IstGrid->SelectedIndex() > 1 || kvDataSet->IsEmpty())
            return;
        openList(SourceList);
        list = SourceList;
    };

    VubAct = AddFormAction(this, "VubAct", QStringLiteral("Выбор"));
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Перечень источников"));
    Print2Act = AddFormAction(this, "Print2Act", QStringLiteral("Перечень источников (проект)"));
    ToolBar2->addAction(VubAct);
    AddMenuButton(ToolBar2, "PrintButton", QStringLiteral("Печать"), {PrintAct, Print2Act});
    VubAct->setEnabled(!ReadOnlyMode);
    connect(VubAct, &QAction::triggered, this, ShowingErrors(this, [this] { VubActExecute(); }));
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintActExecute(); }));
    connect(Print2Act, &QAction::triggered, this, ShowingErrors(this, [] {
                ShowJavaTaskForm(CurKODP, CurRegion, 0, QStringLiteral("3260;%1;0").arg(ProductVariant));
            }));
    if (ReadOnlyMode) {
        ApplyReadOnlyMode(kvDataSet);
        ApplyReadOnlyMode(IstDS);
    }
    FormCreate();
    IstDS->Open();
}

TB304maxForm::~TB304maxForm()
{
    DetachDataControls(this);
    IstDS->SetDataSource(nullptr);
    delete istSource_;
}

void TB304maxForm::VubActExecute()
{
    if (ReadOnlyMode)
        return;
    if (IstGrid->hasFocus())
        IstGrid->ShowLookupList();
    else
        DBGrid->ShowLookupList();
}

void TB304maxForm::PrintActExecute()
{
    TkvIBDataSet list(&DM->MainDB, &DM->MainTR);
    list.SelectSQL().SetText(QStringLiteral(
        "select a.np, a.kdzv,a.nzv,a.koncgz,a.koncszz, b.niz,b.vklad, c.nnz from (b0304map a left join b0302max b on "
        "a.year_=b.year_ and a.kodp=b.kodp and a.kdzv=b.kdzv and a.reg=b.reg and a.np=b.np) left join b0302 c on "
        "b.kodp=c.kodp and b.year_=c.year_ and b.niz=c.niz where a.year_=:YEAR_ and a.kodp=:KODP and a.reg=:REG order by "
        "a.np, a.kdzv"));
    list.Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
    list.Params().ParamByName(QStringLiteral("KODP")).SetAsString(GetKODP());
    list.Params().ParamByName(QStringLiteral("REG")).SetAsString(GetReg());
    PrintDataSetTemplate(&list, QStringLiteral("B304max.dbr"));
}
