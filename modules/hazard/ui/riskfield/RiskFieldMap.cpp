// The risk-field window's map page: loading and binding the map, the full redraw, the source marks, the
// calculation area, the grid lines, and saving, cutting and detaching the map.
#include "modules/hazard/ui/riskfield/RiskFieldsWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/riskfield/RiskMapObjects.h"
#include "modules/hazard/core/riskfield/RiskSources.h"
#include "modules/hazard/ui/ImageSeveDlg.h"
#include "modules/hazard/ui/ModuleCalls.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/maps/GlobalMapsWnd.h"
#include "modules/hazard/ui/mapwindow/MapImage.h"
#include "modules/hazard/ui/riskfield/RiskFieldPlot.h"
#include "modules/hazard/ui/riskfield/RiskMapView.h"
#include "modules/hazard/ui/riskfield/RiskSourcePage.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/DataSource.h"

#include <QAction>
#include <QLabel>
#include <QTabWidget>

namespace heldra {

namespace {

constexpr int PixelsPerInch = 96;   // the map is drawn unscaled

}   // namespace

// ---------------------------------------------------------------------------------------------
// The map

void TRiskFieldsWnd::LoadImage(bool showWait)
{
    QPointer<QWidget> wait = showWait ? BuildWaitWindow(SearchingDataText) : nullptr;
    const auto row = ReadRiskMapRow(Site.SiteId(), Site.Target().MapOwnerId);
    if (!row || row->Picture.isEmpty()) {
        Binding = TRiskMapBinding();
        CalcAct->setEnabled(false);
        Map->SetPicture({}, 0);
        FreeWaitForm(wait);
        if (showWait)
            tell(QStringLiteral("Предупреждение..."), QStringLiteral("Необходимо сделать привязку объектов к карте-схеме. Расчет невозможен"));
        return;
    }
    Binding = TRiskMapBinding(row->Binding, PixelsPerInch);
    if (HELDRA_ADDONS->State() != dsEdit && HELDRA_ADDONS->State() != dsInsert)
        HELDRA_ADDONS->Edit();
    HELDRA_ADDONS->FieldByName(QStringLiteral("VAR1"))->SetAsFloat(Binding.ScaleX);
    HELDRA_ADDONS->Post();
    Map->SetPicture(row->Picture, row->MapType);
    const auto var = [this](const char* name) { return HELDRA_ADDONS->FieldByName(QLatin1String(name))->AsInteger(); };
    CalcRect = {var("VAR8"), var("VAR9"), var("VAR10"), var("VAR11")};
    FreeWaitForm(wait);
}

void TRiskFieldsWnd::FullRedraw()
{
    Map->DelMarks();
    const int step = ShowNet && !HELDRA_ADDONS->IsEmpty() ? Binding.StepPixels(HELDRA_ADDONS->FieldByName(QStringLiteral("VAR3"))->AsFloat()) : 0;
    const TRiskMapObjects objects = ReadRiskMapObjects(Site.SiteId(), ScenarioNumberFilter, Binding);
    LocalPoints = objects.Points;
    Map->Redraw(Binding, CalcRect, step, objects);
    if (RedrawOverlay)
        RedrawOverlay(*this);
    SetMarks();
}

void TRiskFieldsWnd::SetMarks()
{
    Map->DelMarks();
    const QString scenario = CurrentScenarioId();
    if (scenario.isEmpty())
        return;
    Busy = true;
    const auto pipelineStyle = DM->GetRows(QStringLiteral("select WIDTH, COLOR from OBJNASTRI where ID=? and TYP=14"), {Site.SiteId()});
    const int width = pipelineStyle.empty() ? 1 : pipelineStyle[0].value(0).toInt();
    const int colour = pipelineStyle.empty() || pipelineStyle[0].value(1).toInt() == 0 ? 0x800000 : pipelineStyle[0].value(1).toInt();
    for (const QVariantList& row : DM->GetRows(QStringLiteral("select FLAGS, WIND_DEGREE from HELDRA_INFO where IDM=? and FLAGS is not null "
                                                              "and PKIND is not null order by ID"),
                                               {scenario})) {
        if (row.value(1).toDouble() <= 0)
            continue;
        const QString key = row.value(0).toString();
        const TSourceView view = DescribeSource(key, 0, QString(), Mode, Binding);
        if (view.Pipeline)
            Map->CreatePipeline({view.PicX, view.PicY}, {view.PicXE, view.PicYE}, width, colour, key);
        else
            Map->CreateMark(view.PicX, view.PicY, key);
    }
    Busy = false;
}

bool TRiskFieldsWnd::imagePressed(QPoint pixel)
{
    if (areaState_ == 1)
        areaTopLeft_ = pixel;
    else if (areaState_ == 2)
        areaBottomRight_ = pixel;
    else
        return false;
    SetAreaActExecute();
    return true;
}

void TRiskFieldsWnd::SetAreaActExecute()
{
    if (!Binding.Bound()) {
        tell(QStringLiteral("Предупреждение..."), QStringLiteral("Необходимо выполнить привязку карты-схемы"));
        return;
    }
    switch (areaState_) {
    case 0:
        InstructionLabel->setText(QStringLiteral("Щелчком левой кнопки мыши задайте верхний левый угол области расчета"));
        areaState_ = 1;
        return;
    case 1:
        InstructionLabel->setText(QStringLiteral("Щелчком левой кнопки мыши задайте нижний правый угол области расчета"));
        areaState_ = 2;
        return;
    default:
        break;
    }
    InstructionLabel->clear();
    areaState_ = 0;
    const TAreaCheck check = CheckCalcArea(areaTopLeft_, areaBottomRight_);
    CalcRect = check.Area;
    if (!check.Message.isEmpty())
        tell(QStringLiteral("Внимание..."), check.Message);
    storeArea();
    FullRedraw();
}

void TRiskFieldsWnd::storeArea()
{
    if (HELDRA_ADDONS->State() != dsEdit && HELDRA_ADDONS->State() != dsInsert)
        HELDRA_ADDONS->Edit();
    HELDRA_ADDONS->FieldByName(QStringLiteral("VAR8"))->SetAsInteger(CalcRect.Left);
    HELDRA_ADDONS->FieldByName(QStringLiteral("VAR9"))->SetAsInteger(CalcRect.Top);
    HELDRA_ADDONS->FieldByName(QStringLiteral("VAR10"))->SetAsInteger(CalcRect.Right);
    HELDRA_ADDONS->FieldByName(QStringLiteral("VAR11"))->SetAsInteger(CalcRect.Bottom);
    HELDRA_ADDONS->Post();
}

void TRiskFieldsWnd::ShowNetActExecute()
{
    if (!ShowNet) {
        if (!Binding.Bound())
            return;
        const double stepMetres = HELDRA_ADDONS->IsEmpty() ? 0 : HELDRA_ADDONS->FieldByName(QStringLiteral("VAR3"))->AsFloat();
        if (Binding.StepPixels(stepMetres) == 0) {
            ShowNetAct->setChecked(false);
            tell(QStringLiteral("Сообщение..."),
                 QStringLiteral("Шаг сетки при данном масштабе меньше пиксела. Отображение сетки невозможно."), QMessageBox::Information);
            return;
        }
    }
    ShowNet = !ShowNet;
    ShowNetAct->setChecked(ShowNet);
    FullRedraw();
}

void TRiskFieldsWnd::ClearImageActExecute()
{
    if (Site.SiteId().isEmpty())
        return;
    DM->ExecSql(QStringLiteral("delete from FAILURE_FIELDS where IDM=?"), {Site.SiteId()});
    DM->ExecSql(QStringLiteral("update OBJSTR set RX1=null, RY1=null, RX2=null, RY2=null, ISOLINES=null where ID=?"), {Site.SiteId()});
    PlotPage->OverlayReady = false;
    openFields();
    FullRedraw();
}

void TRiskFieldsWnd::PageControlChange(int index)
{
    if (index != 1)
        return;
    if (!HELDRA_INFO->Active() || HELDRA_INFO->IsEmpty() || HELDRA_INFO->FieldByName(QStringLiteral("PKIND"))->IsNull()) {
        PageControl->setCurrentIndex(0);
        return;
    }
    SourcePage->SetIsx();
}

void TRiskFieldsWnd::SavePictureActExecute()
{
    if (Map->Picture().isNull())
        return;
    TImageSeveDlg dialog(this);
    dialog.SetFileName(QStringLiteral("Карта-схема.jpg"));
    if (dialog.exec() == QDialog::Accepted)
        SaveMapPicture(Map->Picture(), dialog.FileName());
}

void TRiskFieldsWnd::CuttingActExecute()
{
    if (Map->Picture().isNull())
        return;
    const QString file = MapFolderPath() + Site.SiteId() + QStringLiteral(".bmp");
    Map->Picture().save(file, "BMP");
    ShowImageSlicer(file);
}

void TRiskFieldsWnd::CutMapActExecute()
{
    if (MapPanel->window() == this) {
        // A window of its own over this modal one stays usable.
        auto* floating = new TGlobalMapsWnd(MapPanel);
        floating->setParent(this, Qt::Window);
        floating->show();
        return;
    }
    // Closing the floating window gives the panel back.
    if (QWidget* floating = MapPanel->window(); floating != this)
        floating->close();
}

}   // namespace heldra
