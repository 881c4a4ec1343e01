#include "modules/waste/ui/WasteTrees.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/form2tp/F2tpLists.h"
#include "modules/waste/core/RegionTrees.h"
#include "modules/waste/core/WasteState.h"

#include "shared/forms/DTree.h"
#include "shared/forms/TreeNodes.h"

#include <QBuffer>
#include <QMessageBox>
#include <QTreeWidgetItemIterator>
#include <functional>

using namespace waste;

namespace {

void SetImage(QTreeWidgetItem* node, int image)
{
    node->setData(0, NodeImageIndexRole, image);
    node->setData(0, NodeSelectedIndexRole, image);
}

void Load(TDataTree* tree, const QStringList& lines)
{
    tree->clear();
    QByteArray text = lines.join(QLatin1Char('\n')).toUtf8();
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    tree->LoadFromStream(buffer);
}

void SelectAndExpand(QTreeWidget* tree, QTreeWidgetItem* node)
{
    if (!node)
        return;
    tree->setCurrentItem(node);
    node->setExpanded(true);
}

// Loads the text, gives each node its position as state index and its image, sorts the tree and
// selects its first node.
void LoadKeyedTree(TDataTree* tree, const TTreeText& text, QStringList& keys,
                   const std::function<int(const QTreeWidgetItem*)>& imageOf)
{
    TUpdateBracket bracket(tree);
    Load(tree, text.Lines);
    keys = text.Keys;
    int position = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it, ++position) {
        SetImage(*it, imageOf(*it));
        (*it)->setData(0, NodeStateIndexRole, position);
    }
    tree->sortItems(0, Qt::AscendingOrder);
    SelectAndExpand(tree, tree->topLevelItem(0));
}

}   // namespace

QString NodeKey(const QTreeWidgetItem* node, const QStringList& keys)
{
    int index = node->data(0, NodeStateIndexRole).toInt();
    if (index > 100000)
        index -= 100000;
    return index >= 0 && index < keys.size() ? keys[index] : QString();
}

void FillRegionTreeView(TDataTree* tree, QStringList& keys, bool checkable)
{
    keys.clear();
    if (!DM)
        return;
    LoadKeyedTree(tree, BuildRegionTreeText(), keys, [checkable](const QTreeWidgetItem* node) {
        return node->childCount() > 0 ? ParentNodeImage : checkable ? CheckableImage : RegionLeafImage;
    });
}

void FillRegionFactoryTree(TDataTree* tree, QStringList& keys)
{
    keys.clear();
    if (!DM)
        return;
    const TTreeText text = BuildRegionFactoryTreeText();
    TUpdateBracket bracket(tree);
    Load(tree, text.Lines);
    tree->sortItems(0, Qt::AscendingOrder);
    tree->setSortingEnabled(false);
    keys = text.Keys;
    int position = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it, ++position) {
        QTreeWidgetItem* node = *it;
        SetImage(node, node->childCount() > 0 ? ParentNodeImage : CheckableImage);
        node->setData(0, NodeStateIndexRole, position);
        const QString caption = node->text(0);
        const qsizetype cut = caption.indexOf(QLatin1Char('_'));
        if (cut >= 0) {
            keys.append(caption.left(cut).trimmed());
            node->setText(0, caption.mid(cut + 1));
        }
    }
    QTreeWidgetItemIterator afterRoot(tree);
    if (*afterRoot)
        ++afterRoot;
    SelectAndExpand(tree, *afterRoot);
}

void FillOkatoTreeView(TDataTree* tree, QStringList& keys)
{
    keys.clear();
    if (!DM)
        return;
    LoadKeyedTree(tree, BuildOkatoTreeText(), keys, [](const QTreeWidgetItem* node) {
        return node->childCount() > 0 ? TerritoryParentImage : NodeLevel(node) == 3 ? RegionLeafImage : TerritoryLeafImage;
    });
}

void FillOktmoTreeView(TDataTree* tree, const QStringList& territories)
{
    if (!DM)
        return;
    const TTreeText text = BuildOktmoTreeText(territories);
    TUpdateBracket bracket(tree);
    Load(tree, text.Lines);
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem* node = *it;
        const QString caption = node->text(0);
        const qsizetype cut = caption.indexOf(QLatin1Char(';'));
        node->setData(0, NodeStateIndexRole, cut < 0 ? 0 : caption.left(qMin<qsizetype>(cut, 8)).toInt());
        if (cut >= 0)
            node->setText(0, caption.mid(cut + 1));
        SetImage(node, node->childCount() > 0 ? ParentNodeImage : MunicipalLeafImage);
    }
    tree->sortItems(0, Qt::AscendingOrder);
    SelectAndExpand(tree, tree->topLevelItem(0));
}

void FindTreeNodeByText(QTreeWidget* tree, const QString& text, bool fromTop)
{
    QTreeWidgetItemIterator it(tree);
    if (!fromTop && tree->currentItem()) {
        it = QTreeWidgetItemIterator(tree->currentItem());
        ++it;
    }
    for (; *it; ++it)
        if ((*it)->text(0).contains(text, Qt::CaseSensitive)) {
            tree->setCurrentItem(*it);
            return;
        }
    QMessageBox box(QMessageBox::Information, QStringLiteral("Результат поиска"),
                    QStringLiteral("Искомое значение не найдено"), QMessageBox::Ok, tree);
    box.exec();
}

bool ToggleFactoryTick(QTreeWidgetItem* node, const QStringList& keys, QStringList& checked)
{
    if (!node || node->childCount() > 0)
        return false;
    const int image = TDataTree::ImageIndex(node);
    if (image != CheckableImage && image != CheckedImage)
        return false;
    const bool tick = image == CheckableImage;
    const QString code = NodeKey(node, keys);
    checked.removeAll(code);
    if (tick)
        checked.append(code);
    waste::SetFactoryTicked(code, tick);
    node->setData(0, NodeImageIndexRole, tick ? CheckedImage : CheckableImage);
    node->setData(0, NodeSelectedIndexRole, tick ? CheckedImage : CheckableImage);
    return true;
}

void LoadCheckedFactories(QTreeWidget* tree, const QStringList& keys, QStringList& checked)
{
    if (keys.isEmpty() || !DM)
        return;
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    query.SetSQL(QStringLiteral("select KODP from WASTE_FACTORYLIST where COMPUTER = ? and FLAG = 1"));
    query.Prepare();
    query.Params(0).SetAsString(WS.HostUser);
    checked.clear();
    for (query.ExecQuery(); !query.Eof(); query.Next()) {
        const QString code = query.Fields(0).AsString().trimmed();
        if (keys.contains(code))
            checked.append(code);
    }
    query.Close();
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (checked.contains(NodeKey(*it, keys)))
            SetImage(*it, CheckedImage);
}

void SetAllFactoriesChecked(QStringList& checked, const QStringList& keys, QTreeWidget* tree, bool check)
{
    if (!DM)
        return;
    DM->ExecSql(QStringLiteral("delete from WASTE_FACTORYLIST where COMPUTER = ?"), {WS.HostUser});
    checked.clear();
    for (QTreeWidgetItemIterator it(tree, QTreeWidgetItemIterator::NoChildren); *it; ++it) {
        if (!check) {
            SetImage(*it, CheckableImage);
            continue;
        }
        const QString code = NodeKey(*it, keys);
        checked.append(code);
        DM->ExecSql(QStringLiteral("insert into WASTE_FACTORYLIST (KODP, FLAG, COMPUTER) values (?, 1, ?)"),
                    {code, WS.HostUser});
        SetImage(*it, CheckedImage);
    }
}
