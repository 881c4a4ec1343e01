#pragma once
// The print preview window: the pages a print engine stored, with paging, zoom, printer setup and
// printing, and opening and saving through the engine's handlers when it has them. The window frees
// itself when it closes and then tells the engine that no preview is attached any more.

#include "report/grid/ui/Preview.h"

#include <QDialog>
#include <array>

class QAction;
class QActionGroup;
class QLabel;
class QPushButton;
class QStatusBar;
class QToolBar;

class TPreviewForm : public QDialog
{
    Q_OBJECT

public:
    // Opens maximised over the engine, which must outlive the window.
    TPreviewForm(QWidget* owner, TRepPrinter* engine);

    QToolBar* ToolBar1;
    QActionGroup* ZoomGroup;   // the three zoom buttons, one of them down
    QAction* ZoomToFit;
    QAction* Mash100;
    QAction* ZoomToWidth;
    QAction* FirstPage;
    QAction* PrevPage;
    QAction* NextPage;
    QAction* LastPage;
    QAction* PrintRep;
    QAction* PrintSetup;
    QAction* OpenRep;
    QAction* SaveRep;
    QAction* HTMLAct;
    QPushButton* CloseButton;
    TPreview* RepPreview;
    QStatusBar* StatusBar1;
    std::array<QLabel*, 2> StatusPanels;

    // The buttons down and shown and the page count in the status bar, as the preview now stands.
    void UpdateActions();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* AddAction(const char* name, const QString& caption, const QString& hint, const QIcon& icon);
    void ShowCaption();
};
