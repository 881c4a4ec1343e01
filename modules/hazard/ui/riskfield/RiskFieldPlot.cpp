#include "modules/hazard/ui/riskfield/RiskFieldPlot.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/riskfield/RiskLevels.h"
#include "modules/hazard/ui/register/ColourLabel.h"
#include "modules/hazard/ui/riskfield/RiskFieldsWnd.h"
#include "modules/hazard/ui/riskfield/RiskMapView.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/ColorPlot.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QBuffer>
#include <QColorDialog>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace heldra {

namespace {

constexpr int DefaultLevels = 10;

void PaintSwatch(QPushButton* swatch, const QColor& colour)
{
    swatch->setStyleSheet(QStringLiteral("background-color: %1").arg(colour.name()));
    swatch->setProperty("colour", colour);
}

}   // namespace

TRiskPlotPage::TRiskPlotPage(TRiskFieldsWnd& window, QWidget* parent) : QWidget(parent), window_(window)
{
    setObjectName(QStringLiteral("PlotPage"));
    FAILURE_CLCPARAMS = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    FAILURE_CLCPARAMS->SetTablename(QStringLiteral("FAILURE_CLCPARAMS"));
    FAILURE_CLCPARAMS->AutoGen = true;
    FAILURE_CLCPARAMS->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    DataSourceLegend = std::make_unique<TDataSource>(FAILURE_CLCPARAMS.get());

    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    tools->addWidget(new QLabel(QStringLiteral("Количество уровней:"), this));
    KVDBEdit6 = new TKVDBEdit(this);
    KVDBEdit6->setObjectName(QStringLiteral("KVDBEdit6"));
    KVDBEdit6->SetDataField(QStringLiteral("VAR6"));
    KVDBEdit6->SetDataSource(window.DataSourceADD.get());
    KVDBEdit6->setMaximumWidth(60);
    tools->addWidget(KVDBEdit6);
    const auto button = [this, tools](QAction*& action, const char* name, const QString& text, std::function<void()> body) {
        action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, ShowingErrors(this, std::move(body)));
        auto* tool = new QToolButton(this);
        tool->setDefaultAction(action);
        tools->addWidget(tool);
    };
    button(RecountLinesAct, "RecountLinesAct", QStringLiteral("Построить"), [this] {
        if (window_.HELDRA_ADDONS->State() == dsEdit || window_.HELDRA_ADDONS->State() == dsInsert)
            window_.HELDRA_ADDONS->Post();
        SetLevels();
        IsoLines(true, true);
    });
    tools->addWidget(new QLabel(QStringLiteral("Цвет изолиний:"), this));
    ZP01 = new QPushButton(this);
    ZP01->setObjectName(QStringLiteral("ZP01"));
    ZP01->setFixedSize(24, 20);
    PaintSwatch(ZP01, Qt::black);
    connect(ZP01, &QPushButton::clicked, this, ShowingErrors(this, [this] { ZP01Click(); }));
    tools->addWidget(ZP01);
    button(SetUpColorAct, "SetUpColorAct", QStringLiteral("Выбор цвета"), [this] { SetUpColorActExecute(); });
    button(N17, "N17", QStringLiteral("Обновить изображение"), [this] { IsoLines(true, false); });
    tools->addStretch(1);
    layout->addLayout(tools);

    auto* splitter = new QSplitter(this);
    auto* scroll = new QScrollArea(splitter);
    PColor = new TColorPlot(scroll);
    PColor->setObjectName(QStringLiteral("PColor"));
    scroll->setWidget(PColor);
    scroll->setWidgetResizable(false);
    PColor->OnPointerMove = [this](QPointF data, double value) {
        LegendLabel->setText(QString::asprintf("X (м): %4.3f;  Y (м): %4.3f;  P(a): %2.9f", window_.Binding.MetresX(data.x()),
                                               window_.Binding.MetresY(data.y()), value));
    };
    LegendGrid = new TKVGrid(splitter);
    LegendGrid->setObjectName(QStringLiteral("LegendGrid"));
    LegendGrid->SetDataSource(DataSourceLegend.get());
    LegendGrid->ReadOnly = true;
    SetGridColumns(LegendGrid, {{"COLOR", " ", "Цвет уровня", 40},
                                {"VAL06", "P(a) от", "Нижняя граница уровня P(a)", 110},
                                {"VAL07", "P(a) до", "Верхняя граница уровня P(a)", 110}});
    LegendGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol == 0 && FAILURE_CLCPARAMS->Active() && !FAILURE_CLCPARAMS->IsEmpty())
            painter.fillRect(rect, ColourOfLabel(FAILURE_CLCPARAMS->FieldByName(QStringLiteral("COLOR"))->AsInteger()));
    };
    splitter->addWidget(scroll);
    splitter->addWidget(LegendGrid);
    splitter->setStretchFactor(0, 1);
    layout->addWidget(splitter, 1);
    LegendLabel = new QLabel(this);
    LegendLabel->setObjectName(QStringLiteral("LegendLabel"));
    layout->addWidget(LegendLabel);
}

TRiskPlotPage::~TRiskPlotPage() = default;

void TRiskPlotPage::OpenLevels()
{
    FAILURE_CLCPARAMS->Close();
    FAILURE_CLCPARAMS->SelectSQL().SetText(QStringLiteral("select * from FAILURE_CLCPARAMS where IDM=:IDM order by KOD"));
    FAILURE_CLCPARAMS->Params().ParamByName(QStringLiteral("IDM")).SetAsString(window_.Site.SiteId());
    FAILURE_CLCPARAMS->Open();
    for (const char* name : {"VAL06", "VAL07"})
        if (TField* field = FAILURE_CLCPARAMS->FindField(QLatin1String(name)))
            field->DisplayFormat = QStringLiteral("#0.000000000");
}

void TRiskPlotPage::SetLevels()
{
    const QString site = window_.Site.SiteId();
    if (site.isEmpty())
        return;
    TkvIBDataSet& settings = *window_.HELDRA_ADDONS;
    // The count goes through the window's row so that its next post keeps it.
    if (!settings.IsEmpty() && settings.FieldByName(QStringLiteral("VAR6"))->AsInteger() == 0) {
        if (settings.State() != dsEdit && settings.State() != dsInsert)
            settings.Edit();
        settings.FieldByName(QStringLiteral("VAR6"))->SetAsInteger(DefaultLevels);
        settings.Post();
    }
    const TLevelsOutcome outcome = SetRiskLevels(site, CurKODP);
    if (outcome == TLevelsOutcome::ConstantField) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Предупреждение..."), ConstantFieldText, QMessageBox::Ok, this);
        box.exec();
    }
    OpenLevels();
}

void TRiskPlotPage::applyDrawType()
{
    static const TPlotDrawType kinds[] = {dtContour, dtFlat, dtInterp, dtInterpContour};
    const int index = window_.ViewComboBox->currentIndex();
    PColor->TypeImage = index >= 0 && index < 4 ? kinds[index] : dtContour;
}

void TRiskPlotPage::IsoLines(bool redraw, bool save)
{
    const QString site = window_.Site.SiteId();
    if (site.isEmpty())
        return;
    const TCalcRect area = window_.CalcRect;
    window_.InstructionLabel->setText(QStringLiteral("Построение изолиний..."));
    TRiskFieldMatrix field = ReadRiskField(site);
    window_.InstructionLabel->clear();
    window_.ProgressBar->reset();
    if (field.Empty()) {
        OverlayReady = false;
        if (redraw)
            window_.FullRedraw();
        return;
    }
    const int levels = window_.HELDRA_ADDONS->IsEmpty() ? DefaultLevels : window_.HELDRA_ADDONS->FieldByName(QStringLiteral("VAR6"))->AsInteger();
    PColor->MaxMinValGraphAuto = true;
    PColor->MaxValGraph = field.Max;
    PColor->MinValGraph = field.Min;
    PColor->GMaxMinValGraphAuto = true;
    PColor->GMaxValGraph = field.Max;
    PColor->GMinValGraph = field.Min;
    PColor->NumbCol = levels > 0 ? levels : DefaultLevels;
    const std::vector<int> colours = StoredLevelColours(site, PColor->NumbCol);
    for (int i = 0; i < int(colours.size()); ++i)
        PColor->SetUserColor(i, ColourOfLabel(colours[i]));
    PColor->ColorMap = cmUser;
    PColor->ColorImageFon = Qt::white;
    PColor->ColorContour = ZP01->property("colour").value<QColor>();
    applyDrawType();
    // One plot pixel a map pixel of the area, so that the picture lies on the map node for node.
    PColor->SetGeometry(area.Right - area.Left + 1, area.Bottom - area.Top + 1, area.Left, area.Right, area.Top, area.Bottom);
    OverlayReady = field.Max != 0;
    if (OverlayReady) {
        PColor->SetData(std::move(field.Z), std::move(field.Xs), std::move(field.Ys));
        PColor->Rebuild();
    }
    if (redraw)
        window_.FullRedraw();
    else
        LayOverlay();
    if (save && OverlayReady) {
        QByteArray bitmap;
        QBuffer buffer(&bitmap);
        buffer.open(QIODevice::WriteOnly);
        PColor->Image().save(&buffer, "BMP");
        DM->ExecSql(QStringLiteral("update OBJSTR set RX1=?, RY1=?, RX2=?, RY2=?, ISOLINES=? where ID=?"),
                    {area.Left, area.Top, area.Right, area.Bottom, bitmap, site});
    }
}

void TRiskPlotPage::LayOverlay()
{
    if (!OverlayReady)
        return;
    const QPoint at(window_.CalcRect.Left, window_.CalcRect.Top);
    const QImage image = PColor->Image();
    window_.Map->Paint([&](QPainter& painter) {
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.drawImage(at, image);
    });
}

void TRiskPlotPage::ComboBoxIsolinesChange(int index)
{
    applyDrawType();
    if (OverlayReady)
        PColor->Rebuild();
    TkvIBDataSet& settings = *window_.HELDRA_ADDONS;
    if (!settings.Active())
        return;
    if (settings.State() != dsEdit && settings.State() != dsInsert)
        settings.Edit();
    settings.FieldByName(QStringLiteral("VAR2"))->SetAsInteger(index + 1);
    settings.Post();
    window_.FullRedraw();
}

void TRiskPlotPage::SetUpColorActExecute()
{
    if (!FAILURE_CLCPARAMS->Active() || FAILURE_CLCPARAMS->IsEmpty())
        return;
    const QColor chosen =
        QColorDialog::getColor(ColourOfLabel(FAILURE_CLCPARAMS->FieldByName(QStringLiteral("COLOR"))->AsInteger()), this);
    if (!chosen.isValid())
        return;
    FAILURE_CLCPARAMS->Edit();
    FAILURE_CLCPARAMS->FieldByName(QStringLiteral("COLOR"))->SetAsInteger(LabelOfColour(chosen));
    FAILURE_CLCPARAMS->Post();
    LegendGrid->viewport()->update();
}

void TRiskPlotPage::ZP01Click()
{
    const QColor chosen = QColorDialog::getColor(ZP01->property("colour").value<QColor>(), this);
    if (chosen.isValid())
        PaintSwatch(ZP01, chosen);
}

void InstallRiskFieldPlot()
{
    TRiskFieldsWnd::SetLevels = [](TRiskFieldsWnd& window) { window.PlotPage->SetLevels(); };
    TRiskFieldsWnd::DrawIsolines = [](TRiskFieldsWnd& window, bool redraw, bool save) { window.PlotPage->IsoLines(redraw, save); };
    TRiskFieldsWnd::RedrawOverlay = [](TRiskFieldsWnd& window) { window.PlotPage->LayOverlay(); };
}

}   // namespace heldra
