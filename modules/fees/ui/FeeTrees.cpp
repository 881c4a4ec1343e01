#include "modules/fees/ui/FeeTrees.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeTrees.h"

#include "shared/forms/DTree.h"
#include "shared/forms/TreeNodes.h"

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

}   // namespace feecalc
