#pragma once
// "Карта-схема": a window a calculation window moves its map panel into, to look at the map apart;
// closing it gives the panel back to where it was.

#include <QPointer>
#include <QWidget>

namespace heldra {

class TGlobalMapsWnd final : public QWidget
{
    Q_OBJECT

public:
    // Takes the control from its parent into this window and shows it.
    explicit TGlobalMapsWnd(QWidget* control);

    QPointer<QWidget> Control;
    QPointer<QWidget> FormerParent;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int formerIndex_ = -1;   // in the former parent's box layout
};

}   // namespace heldra
