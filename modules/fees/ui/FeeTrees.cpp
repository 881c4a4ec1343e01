#include "modules/fees/ui/FeeTrees.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/FeeTrees.h"

#include "shared/forms/DTree.h"
#include "shared/forms/TreeNodes.h"

#include "platform/ui/MessageBoxes.h"

#include <QBuffer>
#include <QCheckBox>
#include <QLabel>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <functional>

namespace feecalc {

namespace {

constexpr int GroupImage = 43;
constexpr int DistrictImage = 111;
constexpr int RegionImage = 112;
constexpr int PlainImage = 146;

void Load(TDataTree* tree, const TTreeText& text, QStringList& codes,
          const std::function<int(const QTreeWidgetItem*)>& imageOf)
{
    TUpdateBracket bracket(tree);
    tree->clear();
    QByteArray lines = text.Lines.join(QLatin1Char('\n')).toUtf8();
    QBuffer buffer(&lines);
    buffer.open(QIODevice::ReadOnly);
    tree->LoadFromStream(buffer);
    codes = text.Codes;
    int position = -text.RootLines;
    for (QTreeWidgetItemIterator it(tree); *it; ++it, ++position) {
        const int image = imageOf(*it);
        (*it)->setData(0, NodeImageIndexRole, image);
        (*it)->setData(0, NodeSelectedIndexRole, image);
        (*it)->setData(0, NodeStateIndexRole, position);
    }
    tree->sortItems(0, Qt::AscendingOrder);
    if (QTreeWidgetItem* first = tree->topLevelItem(0)) {
        tree->setCurrentItem(first);
        first->setExpanded(true);
    }
}

}   // namespace

void FillRegionFactoryTree(TDataTree* tree, QStringList& codes)
{
    if (!DM)
        return;
    Load(tree, FactoryTreeText(), codes,
         [](const QTreeWidgetItem* node) { return node->childCount() > 0 ? GroupImage : PlainImage; });
}

void FillRegionTreeView(TDataTree* tree, QStringList& codes)
{
    if (!DM)
        return;
    Load(tree, RegionTreeText(), codes, [](const QTreeWidgetItem* node) {
        if (node->childCount() > 0)
            return GroupImage;
        return NodeLevel(node) == 3 ? DistrictImage : RegionImage;
    });
}

void FillOkatoTreeView(TDataTree* tree, QStringList& codes)
{
    if (!DM)
        return;
    Load(tree, OkatoTreeText(codes), codes, [](const QTreeWidgetItem*) { return PlainImage; });
}

void FillOktmoTreeView(TDataTree* tree, QStringList& codes)
{
    if (!DM)
        return;
    Load(tree, OktmoTreeText(codes), codes, [](const QTreeWidgetItem*) { return PlainImage; });
}

QWidget* KindLegend(QWidget* parent, QList<QCheckBox*>& boxes, const std::function<void()>& repaint)
{
    auto* legend = new QWidget(parent);
    legend->setObjectName(QStringLiteral("Legend"));
    auto* layout = new QVBoxLayout(legend);
    layout->addWidget(new QLabel(QStringLiteral("Выделить:"), legend));
    for (const char* caption : {"плата за загрязнение атмосферного воздуха", "плата за сжигание ПНГ",
                                "плата за загрязнение водной среды", "плата за размещение отходов"}) {
        auto* box = new QCheckBox(QString::fromUtf8(caption), legend);
        boxes << box;
        layout->addWidget(box);
        QObject::connect(box, &QCheckBox::toggled, legend, repaint);
    }
    return legend;
}

void FillTerritoryTree(TDataTree* tree, QStringList& codes)
{
    if (IsChosen(FS.Region) && FS.Region.size() > 7)
        return;
    if (FS.RegionFromOkato)
        FillOkatoTreeView(tree, codes);
    else
        FillRegionTreeView(tree, codes);
}

void ChooseTreeNodesFromFirstClick(QWidget* window, TDataTree* tree, const std::function<void(int index)>& chosen)
{
    auto armed = std::make_shared<bool>(false);
    QObject::connect(tree, &QTreeWidget::itemClicked, window, [window, tree, chosen, armed] {
        if (*armed)
            return;
        *armed = true;
        const auto choose = ShowingErrors(window, [tree, chosen] {
            if (const QTreeWidgetItem* node = tree->currentItem())
                chosen(TDataTree::StateIndex(node));
        });
        QObject::connect(tree, &QTreeWidget::currentItemChanged, window, choose);
        choose();
    });
}

}   // namespace feecalc
