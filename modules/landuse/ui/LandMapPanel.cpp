#include "modules/landuse/ui/LandMapPanel.h"

#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/ui/ZemGrafView.h"
#include "modules/landuse/ui/ZemMap.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <QAction>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace landuse {

namespace {

TProgramStarter& programStarter()
{
    static TProgramStarter starter;
    return starter;
}

QString MapText(TDataSet& maps, const char* field)
{
    return maps.Active() && !maps.IsEmpty() ? maps.FieldByName(QLatin1String(field))->AsString() : QString();
}

}   // namespace

void SetProgramStarter(TProgramStarter starter)
{
    programStarter() = std::move(starter);
}

TLandMapPanel::TLandMapPanel(QWidget* parent, const QString& name, const QString& placeText) : QWidget(parent)
{
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Bar = new QToolBar(this);
    Bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    LoadAct = Bar->addAction(QStringLiteral("Загрузить карту"));
    LoadAct->setObjectName(QStringLiteral("LoadAct"));
    PlaceAct = Bar->addAction(placeText);
    PlaceAct->setObjectName(QStringLiteral("PlaceAct"));
    BindAct = Bar->addAction(QStringLiteral("Привязать карту"));
    BindAct->setObjectName(QStringLiteral("BindAct"));
    ExternalAct = Bar->addAction(QStringLiteral("Открыть внешнюю карту"));
    ExternalAct->setObjectName(QStringLiteral("ExternalAct"));
    layout->addWidget(Bar);
    auto* grid = new QGridLayout;
    auto* host = new QWidget(this);
    host->setObjectName(QStringLiteral("MapHost"));
    host->setMinimumSize(200, 150);
    Image = new QLabel(host);
    Image->setObjectName(QStringLiteral("MapImage"));
    auto* horz = new QScrollBar(Qt::Horizontal, this);
    auto* vert = new QScrollBar(Qt::Vertical, this);
    grid->addWidget(host, 0, 0);
    grid->addWidget(vert, 0, 1);
    grid->addWidget(horz, 1, 0);
    layout->addLayout(grid, 1);
    View = new TZemGrafView(host, Image, horz, vert);
    View->setParent(this);
    Image->installEventFilter(this);
}

TZemGraf& TLandMapPanel::Graf() const
{
    return View->Graf;
}

bool TLandMapPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image && event->type() == QEvent::MouseButtonRelease && Graf().PickMode && OnPick)
        OnPick(static_cast<QMouseEvent*>(event)->position().toPoint());
    return QWidget::eventFilter(watched, event);
}

void TLandMapPanel::ShowMap(TDataSet* maps)
{
    Graf().LoadPicture(maps ? MapText(*maps, "NFILE") : QString());
}

void TLandMapPanel::ImportInto(TDataSet& maps)
{
    if (!maps.Active() || maps.IsEmpty())
        return;
    const QString before = Graf().PicturePath;
    View->ImportPicture();
    if (Graf().PicturePath.isEmpty() || Graf().PicturePath == before)
        return;
    TModuleData::StartEdit(maps);
    maps.FieldByName(QStringLiteral("NFILE"))->SetAsString(QFileInfo(Graf().PicturePath).fileName());
    DM->PostAndCommit(maps, true);
}

void TLandMapPanel::Bind(TDataSet& maps)
{
    if (!maps.Active() || maps.IsEmpty())
        return;
    TFZemMap dialog(window());
    dialog.DS.SetDataSet(&maps);
    dialog.exec();
}

void TLandMapPanel::RunExternal(TDataSet& maps)
{
    const QStringList parts = QProcess::splitCommand(MapText(maps, "VKART"));
    if (parts.isEmpty())
        return;
    const QString program = parts.constFirst();
    const QStringList arguments = parts.mid(1);
    if (programStarter())
        programStarter()(program, arguments);
    else
        QProcess::startDetached(program, arguments);   // a failure to start is not reported
}

}   // namespace landuse
