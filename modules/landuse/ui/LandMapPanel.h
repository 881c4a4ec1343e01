#pragma once
// A page's map picture with its commands: "Загрузить карту", the place button ("Привязать поз." or
// "Привязать точки"), "Привязать карту" and "Открыть внешнюю карту", over the map record the page
// gives (ZEMKART: its picture NFILE and outside program VKART). A click on the picture while the
// viewer is in pick mode goes to the page.

#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>

class QAction;
class QLabel;
class QScrollBar;
class QToolBar;
class TDataSet;

namespace landuse {

class TZemGraf;
class TZemGrafView;

class TLandMapPanel : public QWidget
{
    Q_OBJECT

public:
    TLandMapPanel(QWidget* parent, const QString& name, const QString& placeText);

    QToolBar* Bar = nullptr;
    QAction* LoadAct = nullptr;       // "Загрузить карту"
    QAction* PlaceAct = nullptr;      // "Привязать поз." / "Привязать точки"
    QAction* BindAct = nullptr;       // "Привязать карту"
    QAction* ExternalAct = nullptr;   // "Открыть внешнюю карту"
    QLabel* Image = nullptr;
    TZemGrafView* View = nullptr;
    TZemGraf& Graf() const;

    // The release of a mouse button over the picture in pick mode, in picture pixels.
    std::function<void(QPoint)> OnPick;

    // A new viewer over the current enterprise's picture folder (each enterprise opened).
    void Reset();
    // The picture of the map record's NFILE; none without a record.
    void ShowMap(TDataSet* maps);
    // Asks for a picture and, when the viewer then has one, stores its file name in NFILE (posted
    // and committed).
    void ImportInto(TDataSet& maps);
    // "Привязка карты к координатам местности" on the map record, modal.
    void Bind(TDataSet& maps);
    // The record's VKART as a program and its arguments, once the user has allowed that command
    // line (asked the first time, AllowedCommands); nothing for an empty one.
    void RunExternal(TDataSet& maps);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* host_ = nullptr;
    QScrollBar *horz_ = nullptr, *vert_ = nullptr;
};

}   // namespace landuse
