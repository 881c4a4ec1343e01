#pragma once
// A tree view filled from an indented text whose lines carry a caption and a data text, such as a
// region tree with region or OKATO codes. It keeps each node's data text, picks node images from the
// kind of code and finds the node whose data equals a wanted code.

#include <QIcon>
#include <QList>
#include <QPersistentModelIndex>
#include <QTreeWidget>

class QIODevice;

class TDataTree : public QTreeWidget
{
    Q_OBJECT

public:
    enum TTreeType { ttReg, ttOther };

    explicit TDataTree(QWidget* parent = nullptr);

    bool byOKATO = false;               // the codes are OKATO codes: images by depth, not code length
    TTreeType TreeType = ttOther;       // kept for the owner
    bool RegTree = false;               // a code tree: nodes keep their data texts, images follow the codes
    int RegImageIndex = -1;
    int TownImageIndex = -1;
    int VillageImageIndex = -1;
    int DefaultImageIndex = -1;
    int FolderImageIndex = -1;
    QList<QIcon> Images;                // the images the indexes refer to
    QString DefaultCode;                // the wanted code, set before loading

    // Adds the lines of the stream as nodes ("<tabs>Caption|Data|" per line), then assigns the images.
    virtual void LoadFromStream(QIODevice& stream);
    // The node whose data text equalled the wanted code in the last load, or none.
    QTreeWidgetItem* DefaultNode() const;

    static QString NodeData(const QTreeWidgetItem* node);
    static bool HasNodeData(const QTreeWidgetItem* node);
    static int StateIndex(const QTreeWidgetItem* node);
    static int ImageIndex(const QTreeWidgetItem* node);
    static int SelectedIndex(const QTreeWidgetItem* node);

private:
    void AssignImages();
    void SetImage(QTreeWidgetItem* node, int index) const;

    QPersistentModelIndex defaultNode_;
};
