#include "shared/forms/DockDrag.h"

#include "shared/forms/VestraForm.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>

namespace {

const char* const DockSiteProperty = "DockSite";

// A window's own content, and what lies inside it, take no docking from it.
bool OwnContent(const QWidget* site, const TVestraForm* client)
{
    if (!client)
        return false;
    if (site == client)
        return true;
    const QWidget* content = client->DocPanel;
    return content && (site == content || content->isAncestorOf(site));
}

// Carries a site's handler; a child of the site, so it goes with it.
class TDockSiteHandlerHolder : public QObject
{
public:
    TDockSiteHandlerHolder(QWidget* site, TDockSiteHandler handler) : QObject(site), Handler(std::move(handler))
    {
        setObjectName(QStringLiteral("DockSiteHandler"));
    }
    TDockSiteHandler Handler;
};

const TDockSiteHandler* HandlerOf(const QWidget* site)
{
    auto* holder = site ? site->findChild<TDockSiteHandlerHolder*>(QStringLiteral("DockSiteHandler"), Qt::FindDirectChildrenOnly)
                        : nullptr;
    return holder ? &holder->Handler : nullptr;
}

}   // namespace

void SetDockSiteHandler(QWidget* site, TDockSiteHandler handler)
{
    delete site->findChild<TDockSiteHandlerHolder*>(QStringLiteral("DockSiteHandler"), Qt::FindDirectChildrenOnly);
    new TDockSiteHandlerHolder(site, std::move(handler));
}

void SetDockSite(QWidget* panel, bool accepts)
{
    panel->setProperty(DockSiteProperty, accepts);
}

bool IsDockSite(const QWidget* widget)
{
    return widget->property(DockSiteProperty).toBool();
}

QRect DockSiteRect(QWidget* site)
{
    if (auto* form = qobject_cast<TVestraForm*>(site))
        return form->GetSiteInfo();
    return {site->mapToGlobal(QPoint(0, 0)), site->size()};
}

QWidget* DockSiteAt(const QPoint& screenPos, const TVestraForm* client)
{
    for (QWidget* window : TopLevelWindowsFromTop()) {
        if (!window->isVisible())
            continue;
        QList<QWidget*> candidates{window};
        candidates += window->findChildren<QWidget*>();
        for (QWidget* site : candidates)
            if (IsDockSite(site) && site->isVisible() && !OwnContent(site, client) &&
                DockSiteRect(site).contains(screenPos))
                return site;
    }
    return nullptr;
}

TDockGrip::TDockGrip(TVestraForm* form, QWidget* parent) : QWidget(parent), form_(form)
{
    setObjectName(QStringLiteral("DockGrip"));
    setCursor(Qt::SizeAllCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

TDockGrip::~TDockGrip() = default;

QSize TDockGrip::sizeHint() const
{
    return {60, 8};
}

void TDockGrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int middle = height() / 2;
    for (int y : {middle - 2, middle + 1}) {
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(2, y, width() - 3, y);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(2, y + 1, width() - 3, y + 1);
    }
}

void TDockGrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !form_ || !form_->DocPanel) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressed_ = true;
    pressAt_ = event->globalPosition().toPoint();
    grabOffset_ = pressAt_ - form_->DocPanel->mapToGlobal(QPoint(0, 0));
    event->accept();
}

QRect TDockGrip::dropRect(const QPoint& screenPos, QWidget* site) const
{
    if (const TDockSiteHandler* handler = HandlerOf(site))
        return handler->Outline(screenPos);
    if (site)
        return DockSiteRect(site);
    const QSize size = form_->Docked() ? form_->DocPanel->size() : form_->size();
    return {screenPos - grabOffset_, size};
}

void TDockGrip::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_ || !form_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint at = event->globalPosition().toPoint();
    if (!dragging_ && (at - pressAt_).manhattanLength() < QApplication::startDragDistance())
        return;
    dragging_ = true;
    if (!outline_)
        outline_ = std::make_unique<QRubberBand>(QRubberBand::Rectangle);
    outline_->setGeometry(dropRect(at, DockSiteAt(at, form_)));
    outline_->show();
}

void TDockGrip::mouseReleaseEvent(QMouseEvent* event)
{
    const bool dropped = dragging_ && form_ && event->button() == Qt::LeftButton;
    endDrag();
    if (!dropped) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPoint at = event->globalPosition().toPoint();
    if (QWidget* site = DockSiteAt(at, form_)) {
        if (const TDockSiteHandler* handler = HandlerOf(site)) {
            handler->Drop(form_, at);
            return;
        }
        if (!form_->Docked() || form_->DockedPanel != site)
            form_->ManualDock(site);
        return;
    }
    if (form_->Docked())
        form_->Float();
    form_->move(at - grabOffset_);
}

void TDockGrip::endDrag()
{
    pressed_ = false;
    dragging_ = false;
    outline_.reset();
}
