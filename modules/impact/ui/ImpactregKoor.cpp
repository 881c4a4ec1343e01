#include "modules/impact/ui/ImpactregKoor.h"

#include "modules/impact/ui/ImpactWidgets.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/ui/ImpactRoutines.h"

#include "shared/data/RegisterSites.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace impactreg {

std::function<void(const QString& address)> OpenWebAddress = [](const QString& address) {
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
};

namespace {

const QString PointsSelect = QStringLiteral("select * from erenkoor where kodp=:kodp order by num");

QLabel* HeaderCell(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return label;
}

double Number(TDataSet& data, const char* field)
{
    return data.FieldByName(QString::fromLatin1(field))->AsFloat();
}

}   // namespace

TFImpactregKoor::TFImpactregKoor(QWidget* parent, bool applicationWindow) : TVestraForm(parent)
{
    setObjectName(QStringLiteral("FImpactregKoor"));
    setWindowTitle(QStringLiteral("Координаты ОНВ"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(620, 360);
    QVBoxLayout* content = CreateDocPanel();
    auto* top = Named(new QToolBar(DocPanel), "ToolBar1");
    ToolButton1 = ToolAction(this, top, "ToolButton1", QStringLiteral("Назад"));
    content->addWidget(top);
    connect(ToolButton1, &QAction::triggered, this, &QWidget::close);

    GridPanel = Named(new QWidget(DocPanel), "Panel1");
    auto* panel = new QVBoxLayout(GridPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    ToolBar = Named(new QToolBar(GridPanel), "ToolBar2");
    ToolButton2 = AddBarButton(ToolBar, "ToolButton2", QStringLiteral("Ввод"));
    ToolButton3 = AddBarButton(ToolBar, "ToolButton3", QStringLiteral("Удалить"));
    editActions_ = ToolBar->actions();
    ToolButton4 = AddBarButton(ToolBar, "ToolButton4", QStringLiteral("Градусы (°)"));
    ToolButton6 = AddBarButton(ToolBar, "ToolButton6", applicationWindow ? QStringLiteral("Карта")
                                                                          : QStringLiteral("   ПКК    "));
    ToolButton6->setToolTip(QStringLiteral("Публичная кадастровая карта"));
    panel->addWidget(ToolBar);

    HeaderPanel = Named(new QWidget(GridPanel), "Panel2");
    auto* header = new QGridLayout(HeaderPanel);
    header->setSpacing(0);
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(HeaderCell(HeaderPanel, QStringLiteral("№ точки")), 0, 0, 2, 1);
    header->addWidget(HeaderCell(HeaderPanel, QStringLiteral("Широта")), 0, 1, 1, 3);
    header->addWidget(HeaderCell(HeaderPanel, QStringLiteral("Долгота")), 0, 4, 1, 3);
    header->addWidget(HeaderCell(HeaderPanel, QStringLiteral("Координаты")), 0, 7, 1, 2);
    const QString parts[] = {QStringLiteral("град"), QStringLiteral("мин"), QStringLiteral("сек")};
    for (int i = 0; i < 6; ++i)
        header->addWidget(HeaderCell(HeaderPanel, parts[i % 3]), 1, 1 + i);
    header->addWidget(HeaderCell(HeaderPanel, QStringLiteral("X, м")), 1, 7);
    header->addWidget(HeaderCell(HeaderPanel, QStringLiteral("Y, м")), 1, 8);
    panel->addWidget(HeaderPanel);

    DS = CreateDataSet();
    DS->SetDatabase(&DM->MainDB);
    DS->SetTransaction(&DM->MainTR);
    DS->Name = QStringLiteral("DS");
    DS->SetTablename(QStringLiteral("ERENKOOR"));
    DS->AutoGen = true;
    DS->SelectSQL().SetText(PointsSelect);
    DS->CanInsert = DS->CanDelete = false;
    for (const char* name : {"DSHIRG", "DDOLGG"})
        DS->AddField<TStringField>(QLatin1String(name), fkCalculated)->Size = 20;
    DS->OnCalcFields = [this](TDataSet* data) {
        const auto text = [this, data](const char* g, const char* m, const char* s) {
            const int degrees = data->FieldByName(QString::fromLatin1(g))->AsInteger();
            return decimalMode_ ? QString::number(DegreesFromParts(degrees, static_cast<int>(Number(*data, m)),
                                                                   Number(*data, s)),
                                                  'f', 6)
                                : QString::number(degrees);
        };
        data->FieldByName(QStringLiteral("DSHIRG"))->SetAsString(text("SHIRG", "SHIRM", "SHIRS"));
        data->FieldByName(QStringLiteral("DDOLGG"))->SetAsString(text("DOLGG", "DOLGM", "DOLGS"));
    };
    DS->AfterOpen = [this](TDataSet*) {
        DS->FieldByName(QStringLiteral("DSHIRG"))->OnSetText = [this](TField*, const QString& text) {
            storeTyped(true, text);
        };
        DS->FieldByName(QStringLiteral("DDOLGG"))->OnSetText = [this](TField*, const QString& text) {
            storeTyped(false, text);
        };
    };
    DSSource = new TDataSource(DS);

    KVGrid1 = Named(new TKVGrid(GridPanel), "KVGrid1");
    const std::pair<const char*, const char*> columns[] = {
        {"NUM", "№ точки"}, {"DSHIRG", "Широта, °"}, {"SHIRM", "мин"}, {"SHIRS", "сек"}, {"DDOLGG", "Долгота, °"},
        {"DOLGM", "мин"},   {"DOLGS", "сек"},         {"X", "X, м"},  {"Y", "Y, м"}};
    for (const auto& [field, title] : columns)
        AddGridColumn(KVGrid1, QString::fromLatin1(field), QString::fromUtf8(title))->SetWidth(60);
    KVGrid1->ReadOnly = IR.ReadOnly;
    KVGrid1->SetDataSource(DSSource);
    panel->addWidget(KVGrid1, 1);
    content->addWidget(GridPanel, 1);
    applyMode();
    OpenPoints(IR.Factory);

    connect(ToolButton2, &QToolButton::clicked, this, &TFImpactregKoor::AddPoint);
    connect(ToolButton3, &QToolButton::clicked, this, &TFImpactregKoor::DeletePoint);
    connect(ToolButton4, &QToolButton::clicked, this, [this] { SetDecimalMode(!decimalMode_); });
    connect(ToolButton6, &QToolButton::clicked, this, [this] {
        if (MapMenu)
            MapMenu->popup(ToolButton6->mapToGlobal(QPoint(-140, ToolButton6->height())));
        else
            OpenCadastralMap();
    });
}

TFImpactregKoor::~TFImpactregKoor()
{
    KVGrid1->SetDataSource(nullptr);
    if (DM && DS->Active()) {
        DM->PostAndCommit(*DS, true);
        DS->Close();
    }
    delete DSSource;
}

void TFImpactregKoor::SetEditButtonsVisible(bool visible)
{
    for (QAction* action : editActions_)
        action->setVisible(visible);
}

void TFImpactregKoor::OpenPoints(const QString& kodp)
{
    kodp_ = kodp;
    DS->Close();
    DS->Params().FindParam(QStringLiteral("KODP"))->SetValue(kodp);
    DS->Open();
}

void TFImpactregKoor::applyMode()
{
    HeaderPanel->setVisible(!decimalMode_);
    KVGrid1->SetOptions(decimalMode_ ? KVGrid1->Options() | dgTitles : KVGrid1->Options() & ~TGridOptions(dgTitles));
    for (int column : {2, 3, 5, 6})
        KVGrid1->Columns()[column]->SetVisible(!decimalMode_);
    for (int column : {1, 4})
        KVGrid1->Columns()[column]->SetWidth(decimalMode_ ? 99 : 40);
    ToolButton4->setText(decimalMode_ ? QStringLiteral("° ' '' ") : QStringLiteral("Градусы (°)"));
}

void TFImpactregKoor::SetDecimalMode(bool decimal)
{
    if (DS->Active())
        DM->PostAndCommit(*DS, true);
    decimalMode_ = decimal;
    applyMode();
    if (DS->Active())
        DS->ReQueryAndRelocate(QStringLiteral("NUM"));
}

void TFImpactregKoor::storeTyped(bool latitude, const QString& text)
{
    if (storing_)
        return;
    storing_ = true;
    const TCoordinateEntry entry = CoordinateEntry(ReadCoordinateText(text), decimalMode_);
    const QString prefix = latitude ? QStringLiteral("SHIR") : QStringLiteral("DOLG");
    DM->StartEdit(*DS);
    DS->FieldByName(prefix + QLatin1Char('G'))->SetAsInteger(entry.Degrees);
    if (!entry.KeepParts) {
        DS->FieldByName(prefix + QLatin1Char('M'))->SetAsInteger(entry.Minutes);
        DS->FieldByName(prefix + QLatin1Char('S'))->SetAsFloat(entry.Seconds);
    }
    DM->PostAndCommit(*DS, true);
    DS->Edit();
    storing_ = false;
}

void TFImpactregKoor::AddPoint()
{
    DM->PostAndCommit(*DS, true);
    const int num =
        DM->GetSQL(QStringLiteral("select max(num) from erenkoor where kodp=:kodp"), {kodp_}).toInt() + 1;
    DS->CanInsert = true;
    DS->Append();
    DS->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
    DS->FieldByName(QStringLiteral("KODP"))->SetAsString(kodp_);
    DS->FieldByName(QStringLiteral("NUM"))->SetAsInteger(num);
    DM->PostAndCommit(*DS, true);
    DS->CanInsert = false;
}

void TFImpactregKoor::DeletePoint()
{
    if (DS->IsEmpty())
        return;
    DS->CanDelete = true;
    ConfirmAndDeleteRecord(*DS);
    DS->CanDelete = false;
}

TGeoPoint TFImpactregKoor::ComputeObjectCentre()
{
    if (!DS->Active() || DS->IsEmpty())
        return {};
    DM->PostAndCommit(*DS, true);
    const QVariant num = DS->FieldByName(QStringLiteral("NUM"))->AsVariant();
    QList<TGeoPoint> points;
    DS->DisableControls();
    for (DS->First(); !DS->Eof(); DS->Next())
        points.append({DegreesFromParts(DS->FieldByName(QStringLiteral("SHIRG"))->AsInteger(),
                                        static_cast<int>(Number(*DS, "SHIRM")), Number(*DS, "SHIRS")),
                       DegreesFromParts(DS->FieldByName(QStringLiteral("DOLGG"))->AsInteger(),
                                        static_cast<int>(Number(*DS, "DOLGM")), Number(*DS, "DOLGS"))});
    DS->Locate(QStringLiteral("NUM"), num, {});
    DS->EnableControls();
    return ObjectCentre(points);
}

void TFImpactregKoor::LoadPointsFromLines(const QStringList& lines)
{
    if (!decimalMode_)
        SetDecimalMode(true);
    DM->PostAndCommit(*DS, true);
    DS->Close();
    DM->ExecQuerySQL(QStringLiteral("delete from erenkoor where kodp=:kodp"), {kodp_});
    DS->Open();
    for (const TLoadedPoint& point : ParseCoordinateLines(lines)) {
        const TCoordinateEntry lat = CoordinateEntry(ReadCoordinateText(point.Latitude), true);
        const TCoordinateEntry lon = CoordinateEntry(ReadCoordinateText(point.Longitude), true);
        DM->ExecQuerySQL(QStringLiteral("insert into erenkoor (id,kodp,num,shirg,shirm,shirs,dolgg,dolgm,dolgs) values "
                                        "(:id,:kodp,:num,:shirg,:shirm,:shirs,:dolgg,:dolgm,:dolgs)"),
                         {DM->NewId(), kodp_, point.Num, lat.Degrees, lat.Minutes, lat.Seconds, lon.Degrees,
                          lon.Minutes, lon.Seconds});
    }
    DM->MainTR.CommitRetaining();
    DS->ReQuery();
}

void TFImpactregKoor::OpenCadastralMap()
{
    const TGeoPoint centre = ComputeObjectCentre();
    if (centre.Latitude == 0 && centre.Longitude == 0)
        return;
    const QString host = ReadRegisterSiteHost(IR.IniFileName, CadastralMapKey);
    if (host.isEmpty()) {
        QMessageBox::information(this, windowTitle(),
                                 QStringLiteral("Адрес публичной кадастровой карты не задан в настройках "
                                                "([REGISTERS] %1).")
                                     .arg(CadastralMapKey));
        return;
    }
    OpenWebAddress(host + CadastralCentrePath(centre.Latitude, centre.Longitude));
}

}   // namespace impactreg
