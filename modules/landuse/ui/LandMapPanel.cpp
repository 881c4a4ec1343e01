#include "modules/landuse/ui/LandMapPanel.h"

#include "modules/landuse/core/AllowedCommands.h"
#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/ui/OutsideStarters.h"
#include "modules/landuse/ui/ZemGrafView.h"
#include "modules/landuse/ui/ZemMap.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <QAction>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace landuse {

namespace {

QString MapText(TDataSet& maps, const char* field)
{
    return maps.Active() && !maps.IsEmpty() ? maps.FieldByName(QLatin1String(field))->AsString() : QString();
}

}   // namespace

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
    host_ = new QWidget(this);
    host_->setObjectName(QStringLiteral("MapHost"));
    host_->setMinimumSize(200, 150);
    Image = new QLabel(host_);
    Image->setObjectName(QStringLiteral("MapImage"));
    horz_ = new QScrollBar(Qt::Horizontal, this);
    vert_ = new QScrollBar(Qt::Vertical, this);
    grid->addWidget(host_, 0, 0);
    grid->addWidget(vert_, 0, 1);
    grid->addWidget(horz_, 1, 0);
    layout->addLayout(grid, 1);
    Image->installEventFilter(this);
    Reset();
}

void TLandMapPanel::Reset()
{
    delete View;
    View = new TZemGrafView(host_, Image, horz_, vert_);
    View->setParent(this);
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
    const QString command = MapText(maps, "VKART").trimmed();
    const QStringList parts = QProcess::splitCommand(command);
    if (parts.isEmpty())
        return;
    if (!IsCommandAllowed(command)) {
        if (QMessageBox::question(window(), QStringLiteral("Открыть внешнюю карту"),
                                  QStringLiteral("Карта открывается программой по команде, записанной в базе данных:\n\n%1\n\n"
                                                 "Запустить эту команду? Если ответить «Да», на этом компьютере она "
                                                 "будет запускаться без вопроса.")
                                      .arg(command),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
            return;
        AllowCommand(command);
    }
    StartProgram(parts.constFirst(), parts.mid(1));
}

}   // namespace landuse
