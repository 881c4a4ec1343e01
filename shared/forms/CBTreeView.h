#pragma once
// A tree view whose nodes can carry a check box or a radio button, drawn as a state image, and whose
// text colours the window decides per node (grey for a node without data unless it says otherwise).
// A click on the state image sets the node and, by the cascade style, its descendants.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QTreeWidget>
#include <cstdint>
#include <functional>

enum TCBCascadeStyle { csNone, csFull, csLastLevel };

// Positions in the tree's image list of the pictures the tree chooses by itself.
struct TItemImageIndex
{
    int OpenFolderImageIndex = 0;    // an expanded node with children
    int CloseFolderImageIndex = 0;   // a collapsed node with children
    int LeafImageIndex = 0;          // a node without children
    int RootImageIndex = 0;          // kept for the windows, not drawn
};

class TCBTreeNode : public QTreeWidgetItem
{
public:
    static constexpr int NodeType = QTreeWidgetItem::UserType + 39;
    enum TStateImage { siNone = 0, siUnchecked = 1, siChecked = 2, siRadioOff = 3, siRadioOn = 4 };

    explicit TCBTreeNode(QTreeWidget* tree);
    explicit TCBTreeNode(QTreeWidgetItem* parent);

    bool Checked = false;
    std::uint8_t CheckType = 0;   // 0 none, 1 check box, 2 radio button
    QString Code;
    bool DataExists = false;      // drawing, when the tree asks no handler
    bool Selected = false;        // a window's mark, for instance a filter match
    bool Marked = false;

    bool IsChecked() const { return Checked; }
    // Stores the state and the state image; no event.
    void SetChecked(bool checked);
    void SetCheckType(int type);
    void SetImageIndexes(int index);
    void SetCode(const QString& code) { Code = code; }
    void SetSelected(bool flag) { Selected = flag; }

    int StateIndex() const { return stateIndex_; }
    int ImageIndex() const { return imageIndex_; }
    int SelectedIndex() const { return selectedIndex_; }
    void SetImageIndex(int index) { imageIndex_ = index; }
    void SetSelectedIndex(int index) { selectedIndex_ = index; }

    // The node as a check-box node; none for a node of another class.
    static TCBTreeNode* From(QTreeWidgetItem* item);

private:
    void setStateFromCheck();

    int stateIndex_ = siNone;
    int imageIndex_ = 0;
    int selectedIndex_ = 0;
};

int GetNodeImageIndex(const TCBTreeNode* node);

class TCBTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    using TCBTreeViewNodeCheckedChange = std::function<void(QObject* sender, TCBTreeNode* node)>;
    using TNodeDataExists = std::function<void(QTreeWidgetItem* node, bool& data)>;
    using TSetNodeShowParams = std::function<void(bool dataExists, bool selected, bool marked, QColor& color,
                                                  QColor& background, QFont& font)>;

    explicit TCBTreeView(QWidget* parent = nullptr);

    TCBCascadeStyle CascadeStyle = csNone;
    int CascadeLevels = 0;   // generations below a clicked node that follow its check state
    TCBTreeViewNodeCheckedChange OnNodeCheckedChange;
    TNodeDataExists OnNodeDataExists;
    TSetNodeShowParams onSetNodeShowParams;
    int ViewDataNodeMode = 0;   // kept for the windows
    TItemImageIndex ItemImageIndex;
    QList<QIcon> Images;        // the image list the indexes point into

    bool DefaultIcons() const { return defaultIcons_; }
    void SetDefaultIcons(bool value);

    // Nodes of the tree's class, appended at the end of the parent's children (the tree's top
    // level for none).
    TCBTreeNode* AddNode(QTreeWidgetItem* parent, const QString& text);

    virtual void ToggleNode(TCBTreeNode* node);
    void SetCheckedCascade(TCBTreeNode* node, bool checked, int levels);
    // By absolute index (pre-order over all nodes); no cascade and no event.
    bool IsItemChecked(int index) const;
    void SetItemChecked(int index, bool checked);
    QTreeWidgetItem* ItemAt(int absoluteIndex) const;

    // The image the tree shows for the node: its own, or with DefaultIcons the one its state gives.
    int ShownImageIndex(QTreeWidgetItem* item) const;
    // The text colour, background and font the node is drawn with.
    void NodeShowParams(QTreeWidgetItem* item, QColor& color, QColor& background, QFont& font) const;
    // Where the state image of the node lies, in viewport coordinates; empty for none.
    QRect StateImageRect(QTreeWidgetItem* item) const;

    static constexpr int StateImageWidth = 16;
    static constexpr int ImageWidth = 16;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool defaultIcons_ = false;
};

// A typed node text without its "(x)" marks (the mark of an object not on the scheme yet) and the
// blanks that then end it.
QString NameFromNodeText(const QString& text);
