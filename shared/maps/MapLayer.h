#pragma once
// One drawable object of an object map scheme (a point, line, strip, rectangle, polygon, icon, door
// or window with its label), or the scheme's picture itself (the base layer): its points, how it
// loads from and saves to the database, how it paints, and how the mouse hits and snaps to it.
//
// Points are held in picture pixels; screen pixels are picture pixels times the scheme's zoom
// factor, every conversion truncating toward zero.

#include "shared/maps/ObjParam.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

class QPainter;
class TMapScheme;
class tMapLayer;

// Object kinds (SPROBJTYP.TYPEOBJ).
enum TObjKind {
    okScheme = 0, okPoint = 1, okLine = 2, okArrowLine = 3, okStrip = 4, okRectangle = 5, okPolygon = 6,
    okIcon = 7, okDoor = 8, okWindow = 9
};

// The kinds' captions in the type reference editor.
QString ObjKindCaption(int kind);

class TDot
{
public:
    explicit TDot(const tMapLayer* layer) : Layer(layer) {}

    const tMapLayer* Layer;
    double XM = 0, YM = 0;   // millimetres, held divided by the zoom factor in force when set
    int Y = 0, X = 0;        // picture pixels

    // Screen pixels at the layer's zoom factor (minus the mask's corner while the mask is drawn).
    int GetX() const;
    int GetY() const;
    void SetX(int value);
    void SetY(int value);
    QPoint Screen() const { return {GetX(), GetY()}; }
    double GetXM() const;
    double GetYM() const;
    void SetXM(double value);
    void SetYM(double value);
};

class tMapLayer
{
public:
    explicit tMapLayer(TMapScheme* form);
    tMapLayer(const tMapLayer&) = delete;
    tMapLayer& operator=(const tMapLayer&) = delete;

    TMapScheme* Form;
    QImage Picture;          // the base layer's picture at full size
    int ContentKind = -1;    // -1 nothing, 0 BMP, 1 JPEG, 2 another format (not decoded), 3 points
    QString Name, Num, Obozn;
    TDot SecondRef{this}, FirstRef{this};
    int MX = 0, MY = 0;      // reference distances, millimetres
    double IMScale = 1;
    std::vector<TDot> Dots;
    int Kind = 0;
    QString ID;
    QString SchemeNumber;
    bool Selected = false;
    bool PointNumbering = false;
    bool EditView = false;
    QImage Mask;             // the object in black on white, covering MaskRect
    QRect MaskRect;
    int DragIndex = -1;
    bool ShowLabel = true;
    int LastClickX = 0, LastClickY = 0;
    int CurrentIndex = -1;
    TObjParam Params;
    bool RealCoordsMissing = false;
    QString Task;
    int TypeId = 0;
    bool Visible = false;
    bool ZoomApplies = true;
    bool Listed = false;
    bool MaskDrawing = false;
    tMapLayer* ParentLayer = nullptr;
    QString ParentId;        // OBJSTR.ID1, trimmed
    int IconIndex = 0;
    // Set by the fire-depot module for its own use; the scheme neither reads nor stores it.
    bool HostFlag = false;
    void SetHostFlag(bool value) { HostFlag = value; }

    // The zoom factor the points' accessors use: 1 while loading or saving.
    double ZoomFactor() const;

    // ---- storage ----
    void LoadDrawParams(const QString& id);
    void ReloadDrawParams();
    void LoadFromBase(const QString& id, bool withPoints);
    void SavePoints();
    void FillRealCoords(double scaleX, double scaleY);
    double GetArea() const;
    // The plan size at zoom 1: the picture's, else the largest point coordinates + 5.
    int GetPlanWidth() const;
    int GetPlanHeight() const;

    // ---- state by kind ----
    bool IsComplete() const;
    bool CanAddPoint() const;
    int MaxPoints() const;   // -1 without a maximum

    // ---- drawing ----
    void Draw();
    void DrawStyled(QImage& image);
    void DrawEditOverlay(QImage& image);
    void DrawNumberedPoints(QPainter& painter);
    void DrawObjectLabel(QPainter& painter);
    void DrawLabel(QPainter& painter, int x, int y, const QString& text);
    void UpdateHitMask();
    void CopyMaskToPlan();

    // ---- the mouse (screen pixels) ----
    bool HitTest(int x, int y) const;
    int DotAt(int x, int y) const;
    // The nearest place on the object: strict asks for one within 5 pixels.
    bool SnapToObject(int x, int y, bool strict, QPoint& point) const;
    int InsertPoint(int x, int y, int index);
    void DeletePoint(int index);
    void MovePoint(int index, int x, int y);
    void MoveDragPoint(int x, int y);

private:
    // Paints the kind's figure with the painter's pen and brush; arrow heads only when asked.
    void drawShape(QPainter& painter, bool arrows, bool fill);
    QSize planSize() const;
    int circleRadius() const { return MaskDrawing ? 10 : 5; }
    int parentRectWidth() const;
    void storePictureScale();
    void loadPicture(const QByteArray& bytes, int mapType);

    double storedScale_ = 0;   // IMSCALE as last written
};
