// Arbitrary bytes loaded as the indented text of a tree. The first byte chooses the tree: a plain one,
// a code tree by code length or by OKATO depth, or the region tree; the rest is the text. Any input
// must end in a tree, never in a crash or a hang.

#include "shared/forms/DTree.h"
#include "shared/forms/RegTree.h"

#include "fuzz/FuzzInput.h"

#include <QApplication>
#include <QBuffer>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    QByteArray text = InputBytes(data + 1, size - 1);
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<TDataTree> tree = data[0] % 4 == 3 ? std::make_unique<TRegTree>() : std::make_unique<TDataTree>();
    tree->RegTree = data[0] % 4 != 0;
    tree->byOKATO = data[0] % 4 == 2;
    tree->DefaultCode = QStringLiteral("46");
    tree->Images = {QIcon(), QIcon()};
    tree->RegImageIndex = 0;
    tree->DefaultImageIndex = 1;
    tree->TownImageIndex = 5;
    tree->LoadFromStream(buffer);
    if (QTreeWidgetItem* node = tree->DefaultNode())
        (void)TDataTree::NodeData(node);
    tree->expandAll();
    return 0;
}
