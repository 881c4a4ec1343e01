#pragma once
// "Нормативы разработки и установления допустимых выбросов загрязняющих веществ": the sections of
// the volume as a tree; a section shows its page beside it. The title data, the developer, the
// meteorological characteristics, the background posts and concentrations and the object's map
// scheme are edited in place; the other pages are placeholders. A change not yet stored is asked
// about when another section is chosen.

#include "shared/forms/VestraForm.h"

#include <QPointer>

class QAction;
class QStackedWidget;
class QTextEdit;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class TDataSource;
class TKVGrid;
class TMapForm;
class TMapTypes;
class TRFormObj;

class TNTomPDV_Form final : public TVestraForm
{
    Q_OBJECT

public:
    static constexpr int MapPage = 8;

    explicit TNTomPDV_Form(QObject* caller = nullptr);
    ~TNTomPDV_Form() override;

    QTreeWidget* PartTree;        // "Разделы тома ПДВ"
    QStackedWidget* PageControl;  // the pages by number; their tabs are never shown
    QTextEdit* ContentsEdit;      // page 3
    TKVGrid *PostGrid, *ConcGrid;
    QWidget* MapPanel;
    QToolBar* MapToolBar;
    TkvIBDataSet *PrDS, *PDV_IS, *MetrDS, *FonPost, *FonConc;
    QAction *actPrint, *actSave, *actLoadText, *actSaveText;
    TRFormObj* RF = nullptr;
    QPointer<TMapForm> MapWindow;
    TMapTypes* MapTypes = nullptr;

    // The page a node shows; -1 for a group node.
    static int PageOf(const QTreeWidgetItem* node);
    QTreeWidgetItem* NodeOfPage(int page) const;
    int ActivePage() const;
    // The navigator opened an enterprise: its row of B0002.
    void RFOpenBase();
    void PartTreeChange(QTreeWidgetItem* node);
    // Leaving a section with unsaved changes asks to store them; answers whether to go on.
    void PartTreeChanging(int leavingPage);
    // Posts the open data sets of the page.
    void PostPage(int page);
    // The pollutant's name of a background concentration.
    static QString PollutantName(const QString& code);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* addPage(int page);
    void buildTitlePage();
    void buildMeteoPage();
    void buildBackgroundPage();
    void buildObjectPage();
    void openMap();
    void closeMap();
    QString enterprise() const;
    QString region() const;

    std::vector<TDataSource*> sources_;
    int shownPage_ = -1;
};

// The sections window docked in the enterprise navigator (the tasks of group 323 but 3230).
void OpenVolumeSectionsWindow();
