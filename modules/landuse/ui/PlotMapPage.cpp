#include "modules/landuse/ui/PlotMapPage.h"

#include "modules/landuse/core/LandSelections.h"
#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/core/ZemGraf.h"
#include "modules/landuse/ui/LandMapPanel.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QVBoxLayout>

namespace landuse {

TPlotMapPage::TPlotMapPage(QWidget* parent, int kind, bool readOnly) : QWidget(parent), Kind(kind), readOnly_(readOnly)
{
    setObjectName(QStringLiteral("MapPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Map = new TLandMapPanel(this, QStringLiteral("PlotMap"), QStringLiteral("Привязать поз."));
    layout->addWidget(Map);
    Maps = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Maps->SetTablename(QStringLiteral("ZEMKART"));
    Maps->AutoGen = !readOnly;
    Maps->ForcedRefresh = true;
    Maps->CanInsert = false;
    Maps->OnNewRecord = [this](TDataSet* row) {
        row->FieldByName(QStringLiteral("ID"))->SetAsVariant(DM->NewId().toLongLong());
        row->FieldByName(QStringLiteral("KODP"))->SetAsString(kodp_);
        row->FieldByName(QStringLiteral("REG"))->SetAsString(reg_);
        row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(year_);
        row->FieldByName(QStringLiteral("TYP"))->SetAsInteger(Kind);
        if (project_)
            row->FieldByName(QStringLiteral("ID1"))->SetAsVariant(*project_);
    };
    MapSource.SetDataSet(Maps.get());
    Map->LoadAct->setVisible(!readOnly);
    Map->PlaceAct->setVisible(!readOnly);
    connect(Map->LoadAct, &QAction::triggered, this, ShowingErrors(this, [this] { LoadPicture(); }));
    connect(Map->BindAct, &QAction::triggered, this, ShowingErrors(this, [this] { BindMap(); }));
    connect(Map->ExternalAct, &QAction::triggered, this, ShowingErrors(this, [this] { Map->RunExternal(*Maps); }));
    connect(Map->PlaceAct, &QAction::triggered, this, [this] {
        if (HasRows(*Maps) && Map->Graf().ImageVisible)
            Map->Graf().PickMode = true;
    });
    Map->OnPick = [this](QPoint at) {
        if (markSource_ && HasRows(*markSource_))
            Map->Graf().StorePoint(*markSource_, QStringLiteral("XLIST"), QStringLiteral("YLIST"), at.x(), at.y());
        Map->Graf().PickMode = false;
    };
}

TPlotMapPage::~TPlotMapPage()
{
    Close();
}

void TPlotMapPage::SetMarkSource(TDataSet* source)
{
    if (source == markSource_)
        return;
    ShowMark(false);
    markSource_ = source;
    ShowMark(true);
}

void TPlotMapPage::Open(const QString& kodp, const QString& reg, int year, std::optional<qlonglong> project, bool loadPicture)
{
    Close();
    kodp_ = kodp;
    reg_ = reg;
    year_ = year;
    project_ = project;
    Map->Reset();
    Map->Graf().OnPictureLoaded = [this] { ShowMark(true); };
    if (project)
        OpenSelection(*Maps, QStringLiteral("select a.* from ZEMKART a where a.ID1 = :PROJECT and a.TYP = :TYP order by a.ID"),
                      {{QStringLiteral("PROJECT"), *project}, {QStringLiteral("TYP"), Kind}});
    else
        OpenSelection(*Maps,
                      QStringLiteral("select a.* from ZEMKART a where a.KODP = :KODP and a.REG = :REG and a.ID1 is null "
                                     "and a.TYP = :TYP order by a.ID"),
                      {{QStringLiteral("KODP"), kodp}, {QStringLiteral("REG"), reg}, {QStringLiteral("TYP"), Kind}});
    if (loadPicture)
        Map->ShowMap(Maps.get());
}

void TPlotMapPage::Close()
{
    if (DM && Maps->Active())
        DM->PostAndCommit(*Maps, true);
    Maps->Close();
}

void TPlotMapPage::ShowMark(bool show)
{
    if (!markSource_ || !HasRows(*markSource_) || markSource_->FieldByName(QStringLiteral("XLIST"))->IsNull())
        return;
    const int x = markSource_->FieldByName(QStringLiteral("XLIST"))->AsInteger();
    const int y = markSource_->FieldByName(QStringLiteral("YLIST"))->AsInteger();
    if (show)
        Map->Graf().ShowPointMark(x, y);
    else if (Map->Graf().MarkDrawn())
        Map->Graf().HidePointMark(x, y);
}

void TPlotMapPage::ensureMapRow()
{
    if (!Maps->Active() || HasRows(*Maps))
        return;
    Maps->CanInsert = true;
    Maps->Append();
    DM->PostAndCommit(*Maps, true);
    Maps->CanInsert = false;
}

void TPlotMapPage::LoadPicture()
{
    ensureMapRow();
    Map->ImportInto(*Maps);
}

void TPlotMapPage::BindMap()
{
    ensureMapRow();
    Map->Bind(*Maps);
}

}   // namespace landuse
