/*
 * Borrows a widget from its parent for as long as this window is open. The constructor notes the
 * parent and layout position, then moves the widget into its own layout; closeEvent reverses this.
 * The widget must leave before the close completes, because WA_DeleteOnClose destroys the window
 * with its children.
 */
#include "modules/hazard/ui/maps/GlobalMapsWnd.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QVBoxLayout>

namespace heldra {

TGlobalMapsWnd::TGlobalMapsWnd(QWidget* control)
    : QWidget(nullptr, Qt::Window), Control(control), FormerParent(control ? control->parentWidget() : nullptr)
{
    setObjectName(QStringLiteral("GlobalMapsWnd"));
    setWindowTitle(QStringLiteral("Карта-схема"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Read before addWidget below, which reparents the control and so takes it out of the former
    // layout.
    if (FormerParent && FormerParent->layout())
        formerIndex_ = FormerParent->layout()->indexOf(control);
    if (control) {
        resize(control->size().expandedTo(QSize(640, 480)));
        column->addWidget(control);
        control->show();
    }
    show();
}

void TGlobalMapsWnd::closeEvent(QCloseEvent* event)
{
    if (Control && FormerParent) {
        Control->setParent(FormerParent);
        if (auto* box = qobject_cast<QBoxLayout*>(FormerParent->layout()))
            box->insertWidget(formerIndex_, Control);
        else if (FormerParent->layout())
            FormerParent->layout()->addWidget(Control);
        // setParent hides a widget, so it has to be shown again.
        Control->show();
    }
    Control = nullptr;
    FormerParent = nullptr;
    QWidget::closeEvent(event);
}

}   // namespace heldra
