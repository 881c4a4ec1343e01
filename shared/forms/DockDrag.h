#pragma once
// Docking by dragging with the mouse. A panel that takes docked windows is marked as a dock site; a
// window's grip, pressed and dragged, outlines the rectangle the site under the cursor offers, or the
// window's own rectangle at the cursor where no site is. Let go over a site, the window's content
// docks into it; let go elsewhere, docked content floats into a window of its own there, and a
// floating window moves there.

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QRubberBand;
class TVestraForm;

// Marks a panel, which lays out what docks into it, as a dock site (or no longer one).
void SetDockSite(QWidget* panel, bool accepts = true);
bool IsDockSite(const QWidget* widget);
// The rectangle on the screen a site offers to a window dragged over it.
QRect DockSiteRect(QWidget* site);
// The visible dock site whose rectangle holds the point on the screen, the one of the topmost window
// where several do; none where none does. A window is no site for its own content.
QWidget* DockSiteAt(const QPoint& screenPos, const TVestraForm* client);

// A site that places a dropped window itself, by where in it the cursor is: Outline gives the screen
// rectangle shown while the cursor is at the point, Drop docks the window for the point (both points
// on the screen). A site without one takes the window whole.
struct TDockSiteHandler
{
    std::function<QRect(const QPoint&)> Outline;
    std::function<void(TVestraForm*, const QPoint&)> Drop;
};
void SetDockSiteHandler(QWidget* site, TDockSiteHandler handler);

// The strip by which the user drags a window: it goes into the window's DocPanel, so it travels
// with the content when the content docks.
class TDockGrip : public QWidget
{
    Q_OBJECT

public:
    TDockGrip(TVestraForm* form, QWidget* parent);
    ~TDockGrip() override;

    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the window would go with the cursor at the point: the site's rectangle over a site,
    // else the window's frame moved with the cursor.
    QRect dropRect(const QPoint& screenPos, QWidget* site) const;
    void endDrag();

    QPointer<TVestraForm> form_;
    QPoint pressAt_;       // on the screen
    QPoint grabOffset_;    // of the cursor from the content's top-left corner
    bool pressed_ = false;
    bool dragging_ = false;
    std::unique_ptr<QRubberBand> outline_;
};
