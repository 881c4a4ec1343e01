#pragma once
// What the site map needs without widgets: the picture's file name per owner, the folder it lies in,
// the statements of the marked rows by kind, and the zoom that shows the picture larger or smaller
// while marks keep their positions at the picture's own size.

#include "modules/waste/core/inventory/InventoryScope.h"

#include <QPoint>
#include <QSize>
#include <QString>

namespace waste {

// 0 a project's sites, 1 the enterprise's sites, 2 the points of one storage site.
enum class TMapKind { Project = 0, Enterprise = 1, Site = 2 };

// A stored name "0", " " or an empty one names no picture.
bool MapPictureNamed(const QString& name);
// The copy's name: the kind, its owner (the enterprise and region in kind 1) and the chosen file's
// extension, so that one owner's picture never replaces another's.
QString MapPictureName(TMapKind kind, const QString& owner, const QString& kodp, const QString& region,
                       const QString& chosenFile);
// [FAILURE] IMG_FOLDER with a trailing separator, else "Failure" in the module folder.
QString MapPictureFolder(const QString& iniFolder, const QString& moduleFolder);

// The WASTE_MAPS row of the owner: select of FNAME, and the statements that replace it.
TNamedSql MapPictureSelect(TMapKind kind, const QString& owner, const QString& kodp, const QString& region);
TNamedSql MapPictureDelete(TMapKind kind, const QString& owner, const QString& kodp, const QString& region);
// The marked rows: sites (ID, KOVX, NKOVX, NAME, TOP_, LEFT_) in kinds 0 and 1, the site's points
// (WASTE_POINTS) in kind 2.
TNamedSql MapRowsSelect(TMapKind kind, const QString& owner, const QString& kodp, const QString& region);

// The picture grows or shrinks by a tenth of its own size a step; positions are kept at its own size.
class TMapZoom
{
public:
    void SetOwnSize(const QSize& size) { own_ = size; steps_ = 0; }
    void ZoomIn() { ++steps_; }
    // Never below one step above nothing.
    void ZoomOut();
    void Reset() { steps_ = 0; }
    QSize OwnSize() const { return own_; }
    QSize Displayed() const;
    QPoint ToDisplayed(const QPoint& stored) const;
    QPoint ToStored(const QPoint& displayed) const;

private:
    double factorX() const;
    double factorY() const;
    QSize own_;
    int steps_ = 0;
};

}   // namespace waste
