#pragma once
// The object map scheme without its window: the layers of the scheme an object lies on, loaded
// from the database, the plan and edit images they paint, the type icons, the zoom, the current
// and the edited object, and the pictures stored for a scheme. The window (TMapForm) shows the
// images in a scroll box and turns the mouse into the calls below.

#include "shared/maps/MapLayer.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// Picture files above these sizes are refused: bitmaps, and all other formats.
constexpr qint64 MaxBitmapPictureBytes = 20971520;
constexpr qint64 MaxOtherPictureBytes = 3145728;
// Whether the picture file is above its limit (bitmaps by the extension BMP).
bool PictureFileTooLarge(const QString& fileName);
// The zoomed plan is a 24-bit image kept under this size.
constexpr double MaxPlanBytes = 62914560;

class TMapScheme
{
public:
    TMapScheme();
    virtual ~TMapScheme();
    TMapScheme(const TMapScheme&) = delete;
    TMapScheme& operator=(const TMapScheme&) = delete;

    // ---- what the layers share ----
    QString Task;
    QString SchemeNumber;       // the NUMSC in force; empty for all
    QImage PlanImage;
    QImage EditImage;           // white is see-through
    std::vector<QImage> IconList;
    QSize IconSize{16, 16};
    double GetZoom() const;
    int ZoomExponent = 1;
    bool ShowPixelCoords = false;
    int PlanWidth = 0, PlanHeight = 0;   // at zoom 1, from the last load

    // ---- messages; the window shows them in boxes ----
    std::function<void(const QString& text, const QString& caption)> ShowMessage;
    std::function<bool(const QString& text, const QString& caption)> AskYesNo;

    // ---- layers ----
    tMapLayer* BaseLayer() const { return base_.get(); }
    int LayerCount() const { return static_cast<int>(layers_.size()); }
    tMapLayer* GetLayer(int index) const;
    tMapLayer* FindLayer(const QString& id, bool baseFirst) const;
    tMapLayer* CurrentLayer() const { return current_; }
    QString CurrentId() const { return currentId_; }
    tMapLayer* EditLayer() const { return edit_; }
    QString EditId() const { return editId_; }
    bool IsEditing() const { return edit_ != nullptr; }
    bool HasBasePicture() const { return base_ && base_->ContentKind != -1; }
    // The base picture is referenced to distances on the ground.
    bool IsBaseReferenced() const { return HasBasePicture() && base_->MX > 0 && base_->MY > 0; }
    double GetScaleX() const;
    double GetScaleY() const;
    void PixelToReal(double dx, double dy, double& x, double& y) const;

    // ---- loading ----
    void SetTask(const QString& task);
    void LoadTypeIcons();
    int GetTypeIconIndex(int typeId) const;
    void OpenObject(const QString& id, int scrollTo);
    void OpenScheme(const QString& id, bool byProcedure);
    void ShowLayers(const QString& id, const QString& layers);
    void AddLayer(const QString& id, int kind);
    void RemoveLayer(const QString& id);
    void ClearMap();
    tMapLayer* AddScratchLayer();
    void SetCurrentObject(const QString& id);
    void ClearSelection();
    void UpdateParam();

    // ---- drawing and hits ----
    virtual void RedrawPlan();
    // IDs of the object layers hit at the screen point, joined by line feeds.
    QString ObjectsAt(int x, int y) const;
    QStringList HitCaptions(int x, int y) const;
    // The readout line for a screen point of the plan.
    QString ReadoutText(int x, int y, const QString& objects) const;

    // ---- zoom ----
    bool CanZoomIn() const;
    // The highest exponent the plan allows (the slider's maximum minus its offset 10).
    int ZoomLimit() const;
    void SetZoomFactor(double factor);

    // ---- editing ----
    void SetEditObject(const QString& id);
    // Leaves edit mode: the reference is saved for the base layer; an object's points are saved
    // when the user agrees and, with reread, read again from the database either way.
    void FinishEdit(bool reread = true);
    void SaveReference(int mx, int my);

    // ---- pictures ----
    // Stores the picture file for the current object after the size and type checks; false with a
    // message when refused or nothing was stored.
    bool StorePictureFile(const QString& fileName);
    // Stores the image as the current object's JPEG picture.
    bool StorePictureImage(const QImage& image);
    void ClearPicture();
    // The painted plan as a file: ".jpg" JPEG, ".bmp" bitmap, no extension ".bmp" added; other
    // extensions write nothing.
    bool SaveSchemeImage(QString fileName) const;

    std::function<void()> OnLayersChanged;   // after a load or a new current object: the window updates its actions

protected:
    void forgetLayer(const tMapLayer* layer);
    void linkParents();
    void planSizeFromBase();
    void fillMissingRealCoords();
    tMapLayer* makeLayer(const QString& id);
    void reconcile(const QList<QPair<QString, int>>& rows, const QString& openedId);
    bool storePicture(const QByteArray& bytes, int mapType);

    std::unique_ptr<tMapLayer> base_;
    std::vector<std::pair<QString, std::unique_ptr<tMapLayer>>> layers_;   // in load order
    tMapLayer* current_ = nullptr;
    QString currentId_;
    tMapLayer* edit_ = nullptr;
    QString editId_;
    std::multimap<int, int> iconMap_;   // type ID -> icon index, in the order recorded
    QList<int> iconOrder_;
};
