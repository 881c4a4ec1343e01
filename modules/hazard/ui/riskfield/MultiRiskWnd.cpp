/*
 * Drives the risk calculation along a pipeline: TPipelineSectionRisk is given RunSectionMethod,
 * which picks the scenario run by calculation kind, and calls back into the window with each
 * finished section. The window then paints ten coloured bands on both sides of the section's line
 * and stores the picture in the map's OBJSTR row. The whole run is one blocking call made from
 * ShowMultiRisk. Progress texts and the stop request travel through the shared Heldra.Risk state:
 * the button and the close event only raise RiskCalcStopped there.
 */
#include "modules/hazard/ui/riskfield/MultiRiskWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/riskfield/PipelineSectionRisk.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/contamination/FailureMapWnd.h"
#include "modules/hazard/ui/explosion/BlastMapWnd.h"
#include "modules/hazard/ui/explosion/MassAndRadiusCalcV2Wnd.h"
#include "modules/hazard/ui/explosion/MassAndRadiusCalcV3Wnd.h"
#include "modules/hazard/ui/explosion/WaveOfPressureMapWnd.h"
#include "modules/hazard/ui/fire/FireRiskRuns.h"
#include "modules/hazard/ui/mapwindow/TorchlightPipeWnd.h"
#include "modules/hazard/ui/pipeline/AirWavePipeWnd.h"
#include "modules/hazard/ui/pipeline/DeltaPPipeWnd.h"
#include "modules/hazard/ui/pipeline/HRPipeWnd.h"
#include "modules/hazard/ui/pipeline/TorchlightPipeC2Wnd.h"
#include "modules/hazard/ui/zones/DangerZonesMapWnd.h"

#include "shared/data/ModuleSettings.h"

#include <QAction>
#include <QBuffer>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace heldra {

namespace {

bool KindIn(int kind, std::initializer_list<int> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The table holds red in the low byte and blue in the third, so 0x0080FF becomes red 255, green
// 128, blue 0. The band must be a valid index of SectionBandColours.
QColor BandColour(int band)
{
    const int c = SectionBandColours[band];
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

}   // namespace

// The kind lists do not overlap, so the order of the branches does not matter. The runs get no
// wait window, and the section's id stands where CalcExternalQ passes a source's FLAGS. True means
// that the kind has a run; the run's own result is not passed on.
bool RunSectionMethod(int kind, const QString& id, const QString& section)
{
    if (KindIn(kind, {1, 85, 1001, 1005, 1085}))
        CalcBlastMapRiskField(nullptr, id, section, 1);
    else if (KindIn(kind, {9, 22, 23, 72, 1009, 1022, 1023, 1072}))
        CalcHeatRadiationRiskField(nullptr, kind, id, section, 1);
    else if (KindIn(kind, {10, 24, 25, 76, 1010, 1024, 1025, 1076}))
        CalcFireBallRiskField(nullptr, kind, id, section, 1);
    else if (KindIn(kind, {11, 14, 105, 1011, 1105}))
        CalcDangerZonesRiskFieldEntry(nullptr, id, section);
    else if (KindIn(kind, {12, 1012}))
        CalcTorchlightRiskField(nullptr, kind, id, section, 1);
    else if (KindIn(kind, {20, 21, 1020, 1021}))
        CalcWaveOfPressureRiskField(nullptr, kind, id, section, 1);
    else if (KindIn(kind, {98, 1098}))
        CalcDeltaPPipeRiskField(nullptr, id, section, 1);
    else if (KindIn(kind, {100, 1100}))
        CalcTorchlightPipeRiskField(nullptr, id, section, 1);
    else if (KindIn(kind, {102, 1102}))
        CalcTorchlightPipeC2RiskField(nullptr, id, section, 1);
    else if (KindIn(kind, {103, 1103}))
        CalcAirWavePipeRiskField(nullptr, id, section, 1);
    else if (KindIn(kind, {104, 1104}))
        CalcHRPipeRiskField(nullptr, id, section, 1);
    else if (KindIn(kind, {108, 1108}))
        CalcMassAndRadiusV2RiskField(nullptr, id, section, 1);
    else if (KindIn(kind, {138, 1138}))
        CalcMassAndRadiusV3RiskField(nullptr, id, section, 1);
    else if (kind == 1000)
        CalcContaminationRiskField(nullptr, id, section);
    else
        return false;
    return true;
}

TMultiRiskWnd::TMultiRiskWnd(const QString& pipelineId) : pipelineId_(pipelineId)
{
    setObjectName(QStringLiteral("TMultiRiskWnd"));
    setWindowTitle(QStringLiteral("Расчет потенциального риска по отрезкам трубопровода"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Расчет по отрезкам:"), this);
    layout->addWidget(Label1);
    ProgressBar = new QProgressBar(this);
    layout->addWidget(ProgressBar);
    CountProgressLabel = new QLabel(this);
    CountProgressLabel->setObjectName(QStringLiteral("CountProgressLabel"));
    layout->addWidget(CountProgressLabel);
    CloseAct = new QAction(QStringLiteral("Прервать"), this);
    CloseAct->setObjectName(QStringLiteral("CloseAct"));
    CloseAct->setToolTip(QStringLiteral("Прервать расчет"));
    connect(CloseAct, &QAction::triggered, this, [] { Heldra.Risk.RiskCalcStopped = true; });
    auto* button = new QToolButton(this);
    button->setDefaultAction(CloseAct);
    layout->addWidget(button, 0, Qt::AlignRight);
    resize(520, 140);
}

TMultiRiskWnd::~TMultiRiskWnd()
{
    // The shared function captures this window, so it must be cleared before the labels it writes
    // to are gone.
    Heldra.Risk.Progress = nullptr;
}

void TMultiRiskWnd::closeEvent(QCloseEvent* event)
{
    // Closing while the run goes on stops it; the entry frees the window.
    if (running_) {
        Heldra.Risk.RiskCalcStopped = true;
        // The window has to outlive the run, because StartCount and the progress function keep
        // writing to its labels and bar.
        event->ignore();
        return;
    }
    TVestraForm::closeEvent(event);
}

void TMultiRiskWnd::StartCount()
{
    running_ = true;
    TPipelineSectionRisk risk(pipelineId_, CurKODP, RunSectionMethod);
    const auto say = [this](const QString& text) {
        CountProgressLabel->setText(text);
        // setText only schedules a paint; repaint draws the text at once, while the calculation
        // still holds the thread.
        CountProgressLabel->repaint();
    };
    risk.Progress = say;
    // The same function goes to the section object and to the shared state, so texts from either
    // source land in the one label.
    Heldra.Risk.Progress = say;
    const QStringList sections = risk.Sections();
    ProgressBar->setRange(0, int(sections.size()));
    int done = 0;
    risk.StartCount([&](const QString& section) {
        // The bands are drawn inside the callback because DrowZones asks the risk object for the
        // name, map, ends and length of its current section.
        DrowZones(risk, section);
        ProgressBar->setValue(++done);
    });
    // Cleared before the final texts, so that from here on a close event goes to the base form
    // instead of being refused.
    running_ = false;
    CloseAct->setText(QStringLiteral("Выход"));
    Label1->setText(QStringLiteral("Расчет по отрезкам завершен"));
    CloseAct->trigger();
}

void TMultiRiskWnd::DrowZones(TPipelineSectionRisk& risk, const QString& section)
{
    CountProgressLabel->setText(QStringLiteral("Построение полей потенциального риска для отрезка ") + risk.SectionName());
    const double dmax = risk.MaxDistance(section);
    // Without a distance there is nothing to lay out, and the overlay already stored for the map
    // stays as it is.
    if (dmax == 0)
        return;
    risk.SetLevels(section, risk.MapId(), dmax);
    const auto rows = DM->GetRows(QStringLiteral("select MAP, MX from OBJSTR where ID=?"), {risk.MapId()});
    QImage map;
    // The map picture is loaded only for its size: the overlay must have the same pixel dimensions
    // for the section's coordinates to fit it.
    if (rows.empty() || !map.loadFromData(rows.front().value(0).toByteArray()))
        return;
    QStringList messages;
    const double s = risk.LengthMetres();
    if (s < 0)
        messages << QStringLiteral("Ошибка привязки карты. Расстояние по оси Х отрицательное число %1.").arg(rows.front().value(1).toString());
    QImage bands(map.size(), QImage::Format_RGB32);
    bands.fill(Qt::white);
    // A zero length would divide by zero below, so nothing is painted or stored. A negative one is
    // reported but still drawn.
    if (s != 0) {
        const QPointF a = risk.Start(), b = risk.End();
        // Turns dmax into pixels by the scale along X; a vertical section has no X extent and uses
        // Y instead. With 200 pixels for 1000 metres and a dmax of 500, t is 100.
        double t = (b.x() - a.x()) * dmax / s;
        if (t == 0)
            t = (b.y() - a.y()) * dmax / s;
        // Ten bands of 2u pixels each must cover t, hence the 20: t = 100 gives u = 5 and bands 10
        // pixels wide. Below about half a band unit u rounds to 0 and the bands have no width.
        const int u = int(std::nearbyint(t / 20));
        if (u == 0)
            messages << QStringLiteral("Масштаб карты слишком мал. Для отображения изолиний выберите больший масштаб");
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        const int ox = length > 0 ? int(2 * u * (b.x() - a.x()) / length) : 0;
        const int oy = length > 0 ? int(2 * u * (b.y() - a.y()) / length) : 0;
        // The section's direction turned by a right angle, one band long. A section running right
        // with u = 5 has ox = 10 and oy = 0, so the side is (0, -10). A negative u only swaps the
        // two sides, which are both painted.
        const QPointF side(oy, -ox);
        QPainter painter(&bands);
        QPointF a1 = a, b1 = b, a2 = a, b2 = b;
        for (int band = 0; band < 10; ++band) {
            painter.setPen(BandColour(band));
            painter.setBrush(BandColour(band));
            painter.drawPolygon(QPolygonF{a1, a1 + side, b1 + side, b1});
            painter.drawPolygon(QPolygonF{a2, a2 - side, b2 - side, b2});
            // Both pairs of corners move outwards by one band, so the next colour starts where
            // this one ended.
            a1 += side, b1 += side, a2 -= side, b2 -= side;
        }
        painter.end();
        QByteArray bitmap;
        QBuffer buffer(&bitmap);
        buffer.open(QIODevice::WriteOnly);
        bands.save(&buffer, "BMP");
        // RX2 and RY2 take the overlay's full size, so the stored rectangle covers the whole
        // picture from the corner 0, 0.
        DM->ExecSql(QStringLiteral("update OBJSTR set RX1=0, RY1=0, RX2=?, RY2=?, ISOLINES=? where ID=?"),
                    {bands.width(), bands.height(), bitmap, risk.MapId()});
    }
    // Shown only after the overlay is stored, all messages in one box; with HideMessageBoxes set
    // they are dropped and the run goes on without waiting for an answer.
    if (!messages.isEmpty() && !Heldra.Risk.HideMessageBoxes) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка..."), messages.join(QLatin1Char('\n')), QMessageBox::Ok, this);
        box.exec();
    }
}

int ShowMultiRisk(QWidget* waitForm, int, const QString& pipelineId, const QString&)
{
    QPointer<QWidget> wait(waitForm);
    FreeWaitForm(wait);
    CreateDM();
    // A finished run leaves this flag raised, because StartCount triggers CloseAct at its end, so
    // it is lowered before the next one starts.
    Heldra.Risk.RiskCalcStopped = false;
    TMultiRiskWnd window(pipelineId);
    window.show();
    window.raise();
    // Returns only when the run has ended, which is why the window can live on the stack.
    window.StartCount();
    return 0;
}

void RegisterMultiRiskEntry()
{
    RegisterWindowEntry(MultiRiskEntry, [](TWindowCall& call) {
        QWidget* wait = call.WaitForm.data();
        // The wait window is handed over to ShowMultiRisk, which frees it, so the call must not
        // keep a pointer to it.
        call.WaitForm = nullptr;
        ShowMultiRisk(wait, call.Mode, call.ObjectText, QString());
        return QString();
    });
}

}   // namespace heldra
