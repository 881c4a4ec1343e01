#pragma once
// The site map: a picture of the site loaded from an image file with marks on it for the storage
// sites of a project or of the enterprise, or for the numbered points of one storage site, and the
// lists of what the marks stand for and which wastes lie there. Marks are placed with the mouse,
// removed and moved; the picture zooms in tenths of its own size.

#include "modules/waste/core/movement/SiteMapPicture.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include <QMap>

class QLabel;
class QScrollArea;
class QSplitter;

namespace waste {

class TMapsWnd final : public TProjectSectionWnd
{
    Q_OBJECT

public:
    // Owner: the project (kind 0), nothing (kind 1) or the storage site (kind 2).
    TMapsWnd(QObject* owner, const QString& mapOwner, TMapKind kind);
    ~TMapsWnd() override;

    TMapKind Kind;
    QString MapOwner;
    QString PictureName;
    TMapZoom Zoom;
    TkvIBDataSet* Rows;     // the sites or the points
    TkvIBDataSet* Wastes;
    QWidget* ListPanel;     // the list of sites or points with its caption
    TKVGrid* RowGrid;
    TKVGrid* WasteGrid;
    QScrollArea* Scroll;
    QLabel* Picture;
    QMap<QString, QLabel*> Marks;   // by the row's ID
    QAction* PlaceAct;
    QAction* RemoveAct;
    QAction* MoveAct;
    QAction* InsertPointAct;
    QAction* DeletePointAct;
    QAction* LoadAct;
    QAction* ZoomInAct;
    QAction* ZoomOutAct;
    QAction* ZoomResetAct;
    bool Placing = false;

    bool PictureLoaded() const;
    void LoadPicture();
    // Copies the file into the picture folder under the owner's name and keeps it as the picture.
    void LoadPictureFrom(const QString& fileName);
    void StartPlacing();
    // The mouse released at that point of the picture as displayed.
    void PlaceAt(const QPoint& displayed);
    void RemovePosition(bool ask);
    void FinishEditing() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createMarks();
    void showMark(const QString& id, const QPoint& stored);
    void removeMark(const QString& id);
    void applyZoom();
    QString rowText(const char* field) const;

    QPixmap own_;
    QSplitter* splitter_ = nullptr;   // the picture and the list
};

void RegisterMapWindows();

}   // namespace waste
