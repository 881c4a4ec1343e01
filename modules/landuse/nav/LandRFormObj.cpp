#include "modules/landuse/nav/LandRFormObj.h"

#include "modules/landuse/nav/RegionMapScheme.h"

#include "shared/data/kvIBDataSet.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>

namespace landuse {

void TRFormObj::PrepareWindow(TRF* window)
{
    auto* button = new QToolButton(window->Panel5);
    button->setObjectName(QStringLiteral("SpeedButton13"));
    button->setToolTip(QStringLiteral("Карта-схема"));
    button->setIcon(window->style()->standardIcon(QStyle::SP_DriveNetIcon));
    button->setAutoRaise(true);
    button->setCheckable(true);
    window->ListHeader->addWidget(button);
    connect(button, &QToolButton::toggled, window, [this, window](bool on) { switchMap(window, on); });
    window->OnRegionChanged = [this, window] {
        if (map_)
            showRegion(window);
    };
    window->OnListOpened = [this, window] {
        if (map_)
            map_->LoadPins(window->ListKeySelect(), window->ListValues());
    };
    window->OnChosen = [this, window] {
        if (map_)
            map_->SetCurrentEnterprise(window->ChosenEnterprise);
    };
    button->setChecked(ShowMap);
}

void TRFormObj::switchMap(TRF* window, bool on)
{
    if (!on) {
        delete map_;
        return;
    }
    map_ = new TRegionMapScheme(Transaction, Context, TaskNumber);
    map_->OnGetColor = OnGetColor;
    map_->SetCanEdit(CanEditMap);
    map_->CurrentEnterprise = [window] { return window->ChosenEnterprise; };
    map_->OnChooseRegion = [window](const QString& code) { window->SelectRegion(code); };
    map_->OnChooseEnterprise = [window](const QString& code) { window->SelectEnterprise(code); };
    map_->OnBack = [window] {
        if (window->DrilledDown)
            window->ActColPlantExecute();
        else if (QTreeWidgetItem* node = window->SubjView->currentItem(); node && node->parent())
            window->SubjView->setCurrentItem(node->parent());
    };
    window->ListSplitter->insertWidget(1, map_);
    window->ListSplitter->setStretchFactor(1, 2);
    if (window->Ready) {
        showRegion(window);
        map_->LoadPins(window->ListKeySelect(), window->ListValues());
        map_->SetCurrentEnterprise(window->ChosenEnterprise);
    }
}

void TRFormObj::showRegion(TRF* window)
{
    QVector<TRegionMapScheme::TChildRegion> children;
    QTreeWidgetItem* node = window->SubjView->currentItem();
    for (int i = 0; node && i < node->childCount(); ++i)
        children.append({window->RegionCodeOf(node->child(i)), node->child(i)->text(0)});
    map_->SetRegion(window->Region, children, node && node->parent());
}

}   // namespace landuse
