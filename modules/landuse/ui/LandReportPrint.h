#pragma once
// The land-use window's reports: the one procedure every report prints by (pending edits posted,
// the report's table of text fields built, registered with the engine as link 1 with its
// variables, the template of the templates folder loaded and the report shown modally), and the
// menus of the window's "Печать": the summary reports, or in project mode the project's plan reports.

#include "modules/landuse/core/LandReports.h"

#include <QObject>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace landuse {

class TFLanduseMn;

// Without the engine nothing happens; any error while the report is built, loaded or shown ends in
// "Отсутствует файл шаблона: " and the template's path, the report form released.
void PrintLandReport(TFLanduseMn& window, const QString& templateName, const std::function<TLandReport()>& build);
// The same over another window (or none), no edits posted.
void PrintLandReport(QWidget* parent, const QString& templateName, const std::function<TLandReport()>& build);

class TLandReportMenus : public QObject
{
    Q_OBJECT

public:
    explicit TLandReportMenus(TFLanduseMn& window);

    QAction* ToolButton38 = nullptr;   // "Печать" of the page bar
    QMenu* PopupMenu2 = nullptr;       // the summary reports
    QMenu* PopupMenu3 = nullptr;       // the project's plan reports
    // The menu "Печать" opens: the plan reports in project mode.
    QMenu* ShownMenu() const;
    // The groups of the summary reports added to Menu, in their order: land use, by purpose,
    // allotment, temporary buildings, contamination, reclamation, passport.
    QList<QMenu*> AddSummaryGroups(QMenu* menu);

    void N5Click();    // land use, the year
    void N6Click();    // land use, five years
    void N8Click();    // by purpose, the year
    void N9Click();    // by purpose, five years
    void N10Click();   // land allotment, the year
    void N11Click();   // land allotment, a period
    void N13Click();   // temporary buildings by purpose, the year
    void N14Click();   // temporary buildings by purpose, five years
    void N20Click();   // contaminated plots, the year
    void N22Click();   // contaminated plots, five years
    void N16Click();   // reclamation
    void N17Click();   // topsoil
    void N18Click();   // improvement measures
    void N21Click();   // the form 2-TP (reclamation)
    void N711Click();  // the passport's tables 7.1 to 7.4
    void N721Click();
    void N731Click();
    void N741Click();
    void N23Click();   // the project's land use
    void N24Click();   // its general-plan items by purpose
    void N25Click();   // the land it acquires
    void N26Click();   // its construction items by purpose
    void N27Click();   // the planned state of its contamination plots
    void N28Click();   // its reclamation plan
    void N29Click();   // its topsoil
    void N30Click();   // its improvement measures

private:
    TLandReportScope scope() const;
    qlonglong project() const;
    QAction* item(QMenu* menu, const QString& caption, const char* name, void (TLandReportMenus::*handler)());
    TFLanduseMn& window_;
};

}   // namespace landuse
