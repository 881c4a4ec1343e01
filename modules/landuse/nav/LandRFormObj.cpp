#include "modules/landuse/nav/LandRFormObj.h"

#include "modules/landuse/nav/RegionMapScheme.h"

#include "shared/data/kvIBDataSet.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>

namespace landuse {

namespace {

// The window the map floats in; closing it by the user switches the map off.
class TFRFD final : public QWidget
{
public:
    explicit TFRFD(std::function<void()> onUserClose) : onUserClose_(std::move(onUserClose))
    {
        setWindowTitle(QStringLiteral("Карта-схема"));
        resize(870, 640);
        (new QVBoxLayout(this))->setContentsMargins(0, 0, 0, 0);
    }
    bool Closing = false;   // set when the navigator closes the window itself

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (!Closing) {
            Closing = true;
            onUserClose_();
        }
        QWidget::closeEvent(event);
    }

private:
    std::function<void()> onUserClose_;
};

}   // namespace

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
        if (auto* frame = static_cast<TFRFD*>(floating_.data())) {
            frame->Closing = true;
            frame->close();
            frame->deleteLater();
        }
        return;
    }
    map_ = new TRegionMapScheme(Transaction, Context, TaskNumber);
    map_->OnGetColor = OnGetColor;
    map_->SetCanEdit(CanEditMap);
    auto* mapButton = window->findChild<QToolButton*>(QStringLiteral("SpeedButton13"));
    map_->OnFloat = [this, mapButton] { floatMap(mapButton); };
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

void TRFormObj::floatMap(QToolButton* mapButton)
{
    delete floating_;
    auto* frame = new TFRFD([mapButton] { mapButton->setChecked(false); });
    floating_ = frame;
    frame->layout()->addWidget(map_);
    map_->ToolButton10->setVisible(false);
    frame->show();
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
