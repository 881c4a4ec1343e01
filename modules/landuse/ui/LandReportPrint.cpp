#include "modules/landuse/ui/LandReportPrint.h"

#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/core/LanduseProject.h"
#include "modules/landuse/core/LanduseState.h"
#include "modules/landuse/ui/Landuse2tpPrint.h"
#include "modules/landuse/ui/PassportPrint.h"
#include "modules/landuse/ui/LanduseMn.h"
#include "modules/landuse/ui/WindowRoutines.h"
#include "modules/landuse/ui/ZemPer.h"

#include "shared/data/kvMemoryData.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/DataSetTypes.h"
#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QCursor>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QToolBar>
#include <memory>
#include <vector>

namespace landuse {

namespace {

constexpr int ReportLink = 1;
constexpr int MaximizedWindow = 2;

const QString PurposeTitle = QStringLiteral("Использование земельных ресурсов по назначению в ");
const QString TemporaryTitle = QStringLiteral("Распределение земли под временные здания и сооружения по назначению");

void FillReportTable(TkvMemoryData& table, const TLandReport& report, int link)
{
    for (int i = 0; i < report.Sizes.size(); ++i)
        table.FieldDefs().Add(QStringLiteral("P%1").arg(i + 1), ftString, report.Sizes[i]);
    table.Open();
    for (const QStringList& row : report.Rows) {
        table.Append();
        for (int i = 0; i < row.size(); ++i)
            if (!row[i].isEmpty())
                table.Fields()[i]->SetAsString(row[i]);
        table.Post();
    }
    table.First();
    AddReportDataSet(&table, link, false);
}

}   // namespace

void PrintLandReport(TFLanduseMn& window, const QString& templateName, const std::function<TLandReport()>& build)
{
    window.PostAll();
    PrintLandReport(static_cast<QWidget*>(&window), templateName, build);
}

void PrintLandReport(QWidget* parent, const QString& templateName, const std::function<TLandReport()>& build)
{
    if (!ReportLibraryHandle && !LoadReportLibrary(LS.ModuleFolder + QLatin1Char('/')))
        return;
    if (NewReportForm() == 0)
        return;
    const QString path = LS.ModuleFolder + QStringLiteral("/шаблоны/") + templateName;
    std::vector<std::unique_ptr<TkvMemoryData>> tables;
    bool shown = false;
    try {
        const TLandReport report = build();
        AddReportVariables(report.Variables);
        if (!report.TemplateOnly) {
            tables.push_back(std::make_unique<TkvMemoryData>());
            FillReportTable(*tables.back(), report, ReportLink);
            for (const TLandReport& linked : report.Linked) {
                tables.push_back(std::make_unique<TkvMemoryData>());
                FillReportTable(*tables.back(), linked, ReportLink + int(tables.size()) - 1);
            }
        }
        // the engine would tell of a missing file itself and show an empty report
        if (QFileInfo::exists(path)) {
            LoadReportTemplateFile(path, -1);
            OpenReportWindow(true, MaximizedWindow);
            shown = true;
        }
    } catch (...) {
    }
    if (!shown)
        ClearReportDataSets();
    ReleaseReportForm(true);
    if (!shown) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Сообщение"), QStringLiteral("Отсутствует файл шаблона: ") + path,
                        QMessageBox::Ok, parent);
        box.exec();
    }
    for (const auto& table : tables)
        table->Close();
}

TLandReportMenus::TLandReportMenus(TFLanduseMn& window) : QObject(&window), window_(window)
{
    PopupMenu2 = new QMenu(&window);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    AddSummaryGroups(PopupMenu2);

    PopupMenu3 = new QMenu(&window);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    item(PopupMenu3, QStringLiteral("Использование земельных ресурсов"), "N23", &TLandReportMenus::N23Click);
    item(PopupMenu3, QStringLiteral("Использование земельных ресурсов по назначению"), "N24", &TLandReportMenus::N24Click);
    item(PopupMenu3, QStringLiteral("Распределение земель, отчуждаемых для строительства и эксплуатации"), "N25",
         &TLandReportMenus::N25Click);
    item(PopupMenu3, QStringLiteral("Распределение земли под временные здания и сооружения по назначению"), "N26",
         &TLandReportMenus::N26Click);
    item(PopupMenu3, QStringLiteral("Планируемое состояние участков загрязнения, деградации и захламления"), "N27",
         &TLandReportMenus::N27Click);
    item(PopupMenu3, QStringLiteral("План рекультивации нарушенных земель"), "N28", &TLandReportMenus::N28Click);
    item(PopupMenu3, QStringLiteral("Снятие и использование плодородного слоя почвы"), "N29", &TLandReportMenus::N29Click);
    item(PopupMenu3, QStringLiteral("Мероприятия по улучшению земельных участков"), "N30", &TLandReportMenus::N30Click);

    ToolButton38 = AddBarAction(&window, window.ToolBar17, QStringLiteral("Печать"), "ToolButton38");
    connect(ToolButton38, &QAction::triggered, this, [this] { ShownMenu()->exec(QCursor::pos()); });
}

QList<QMenu*> TLandReportMenus::AddSummaryGroups(QMenu* menu)
{
    QList<QMenu*> groups;
    const auto group = [menu, &groups](const QString& caption) { return groups.emplace_back(menu->addMenu(caption)); };
    QMenu* use = group(QStringLiteral("Использование земельных ресурсов"));
    item(use, QStringLiteral("за текущий год"), "N5", &TLandReportMenus::N5Click);
    item(use, QStringLiteral("за последние пять лет"), "N6", &TLandReportMenus::N6Click);
    QMenu* purpose = group(QStringLiteral("Использование земельных ресурсов по назначению"));
    item(purpose, QStringLiteral("за текущий год"), "N8", &TLandReportMenus::N8Click);
    item(purpose, QStringLiteral("за последние пять лет"), "N9", &TLandReportMenus::N9Click);
    QMenu* allotment = group(QStringLiteral("Распределение земель, отчуждаемых для строительства и эксплуатации"));
    item(allotment, QStringLiteral("в текущем году"), "N10", &TLandReportMenus::N10Click);
    item(allotment, QStringLiteral("за период"), "N11", &TLandReportMenus::N11Click);
    QMenu* temporary = group(QStringLiteral("Распределение земли под временные здания и сооружения по назначению"));
    item(temporary, QStringLiteral("в текущем году"), "N13", &TLandReportMenus::N13Click);
    item(temporary, QStringLiteral("за последние пять лет"), "N14", &TLandReportMenus::N14Click);
    QMenu* contamination = group(QStringLiteral("Состояние участков загрязнения, деградации и захламления"));
    item(contamination, QStringLiteral("за текущий год"), "N20", &TLandReportMenus::N20Click);
    item(contamination, QStringLiteral("за последние пять лет"), "N22", &TLandReportMenus::N22Click);
    QMenu* reclamation = group(QStringLiteral("Рекультивация и улучшение нарушенных земель"));
    item(reclamation, QStringLiteral("Сведения о рекультивации нарушенных земель"), "N16", &TLandReportMenus::N16Click);
    item(reclamation, QStringLiteral("Снятие и использование плодородного слоя почвы"), "N17", &TLandReportMenus::N17Click);
    item(reclamation, QStringLiteral("Мероприятия по улучшению земельных участков"), "N18", &TLandReportMenus::N18Click);
    item(reclamation, QStringLiteral("2ТП (Рекультивация)"), "N21", &TLandReportMenus::N21Click);
    QMenu* passport = group(QStringLiteral("Экологический паспорт"));
    item(passport, QStringLiteral("Таблица 7.1 - Сведения о землепользовании"), "N711", &TLandReportMenus::N711Click);
    item(passport, QStringLiteral("Таблица 7.2 - Использование земельных ресурсов"), "N721", &TLandReportMenus::N721Click);
    item(passport, QStringLiteral("Таблица 7.3 - Рекультивация нарушенных земель"), "N731", &TLandReportMenus::N731Click);
    item(passport, QStringLiteral("Таблица 7.4 - Статус и состояние охраняемых территорий"), "N741", &TLandReportMenus::N741Click);
    return groups;
}

QMenu* TLandReportMenus::ShownMenu() const
{
    return window_.ProjectMode() ? PopupMenu3 : PopupMenu2;
}

QAction* TLandReportMenus::item(QMenu* menu, const QString& caption, const char* name, void (TLandReportMenus::*handler)())
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, ShowingErrors(&window_, [this, handler] { (this->*handler)(); }));
    return action;
}

TLandReportScope TLandReportMenus::scope() const
{
    return {window_.KODP, window_.REG, window_.Y};
}

qlonglong TLandReportMenus::project() const
{
    return window_.Project ? window_.Project->ProjectId() : 0;
}

void TLandReportMenus::N5Click()
{
    PrintLandReport(window_, QStringLiteral("LANDUSE_T1.dbr"), [this] {
        TLandReport bare;
        bare.TemplateOnly = true;
        return window_.Task == ProjectTask ? bare : LandUseReport(*DM, scope());
    });
}

void TLandReportMenus::N6Click()
{
    PrintLandReport(window_, QStringLiteral("LANDUSE_T1Y.dbr"), [this] {
        TLandReport bare;
        bare.TemplateOnly = true;
        return window_.Task == ProjectTask ? bare : LandUseYearsReport(*DM, scope());
    });
}

void TLandReportMenus::N8Click()
{
    PrintLandReport(window_, QStringLiteral("LANDUSE_T2.dbr"),
                    [this] { return PurposeReport(*DM, scope(), TPlanSheets::Genplan, PurposeTitle); });
}

void TLandReportMenus::N9Click()
{
    PrintLandReport(window_, QStringLiteral("LANDUSE_T2Y.dbr"),
                    [this] { return PurposeYearsReport(*DM, scope(), TPlanSheets::Genplan, PurposeTitle); });
}

void TLandReportMenus::N10Click()
{
    PrintLandReport(window_, QStringLiteral("LANDUSE_T3.dbr"), [this] { return AllotmentReport(*DM, scope(), std::nullopt); });
}

void TLandReportMenus::N11Click()
{
    TFZemPer dialog(&window_);
    dialog.PresetYears(window_.Y);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TAllotmentPeriod period{dialog.StartYear(), dialog.EndYear()};
    PrintLandReport(window_, QStringLiteral("LANDUSE_T3.dbr"), [this, period] { return AllotmentReport(*DM, scope(), period); });
}

void TLandReportMenus::N13Click()
{
    PrintLandReport(window_, QStringLiteral("LANDUSE_T2.dbr"),
                    [this] { return PurposeReport(*DM, scope(), TPlanSheets::Construction, TemporaryTitle); });
}

void TLandReportMenus::N14Click()
{
    PrintLandReport(window_, QStringLiteral("LANDUSE_T2Y.dbr"),
                    [this] { return PurposeYearsReport(*DM, scope(), TPlanSheets::Construction, TemporaryTitle); });
}

void TLandReportMenus::N20Click()
{
    PrintLandReport(window_, QStringLiteral("LANDUSE_T7.dbr"), [this] { return ContaminationReport(*DM, scope()); });
}

void TLandReportMenus::N22Click()
{
    PrintLandReport(window_, QStringLiteral("LANDUSE_T7Y.dbr"), [this] { return ContaminationYearsReport(*DM, scope()); });
}

void TLandReportMenus::N16Click()
{
    PrintLandReport(window_, QStringLiteral("LANDUSE_T4.dbr"), [this] { return ReclamationReport(*DM, scope()); });
}

void TLandReportMenus::N17Click()
{
    PrintLandReport(window_, QStringLiteral("LANDUSE_T5.dbr"), [this] { return TopsoilReport(*DM, scope()); });
}

void TLandReportMenus::N18Click()
{
    PrintLandReport(window_, QStringLiteral("LANDUSE_T6.dbr"), [this] { return MeasuresReport(*DM, scope()); });
}

void TLandReportMenus::N21Click()
{
    window_.PostAll();
    PrintReclamation2tp(window_, {window_.KODP, window_.REG, window_.Y, window_.Leaf, window_.Scope().Marks});
}

void TLandReportMenus::N711Click()
{
    window_.PostAll();
    PrintPassportTable(&window_, 1, scope());
}

void TLandReportMenus::N721Click()
{
    window_.PostAll();
    PrintPassportTable(&window_, 2, scope());
}

void TLandReportMenus::N731Click()
{
    window_.PostAll();
    PrintPassportTable(&window_, 3, scope());
}

void TLandReportMenus::N741Click()
{
    PrintPassportTable(&window_, 4, scope());
}

void TLandReportMenus::N23Click()
{
    PrintLandReport(window_, QStringLiteral("LANDUSE_PT1.dbr"), [this] { return ProjectLandUseReport(*DM, project()); });
}

void TLandReportMenus::N24Click()
{
    PrintLandReport(window_, QStringLiteral("LANDUSE_PT2.dbr"),
                    [this] { return ProjectPurposeReport(*DM, project(), TPlanSheets::Genplan); });
}

void TLandReportMenus::N25Click()
{
    PrintLandReport(window_, QStringLiteral("LANDUSE_PT3.dbr"), [this] { return ProjectAcquiredLandReport(*DM, project()); });
}

void TLandReportMenus::N26Click()
{
    PrintLandReport(window_, QStringLiteral("LANDUSE_PT2.dbr"),
                    [this] { return ProjectPurposeReport(*DM, project(), TPlanSheets::Construction); });
}

void TLandReportMenus::N27Click()
{
    PrintLandReport(window_, QStringLiteral("LANDUSE_PT7.dbr"), [this] { return ProjectContaminationReport(*DM, project()); });
}

void TLandReportMenus::N28Click()
{
    PrintLandReport(window_, QStringLiteral("LANDUSE_PT4.dbr"),
                    [this] { return ProjectReclamationReport(*DM, project(), window_.Y); });
}

void TLandReportMenus::N29Click()
{
    PrintLandReport(window_, QStringLiteral("LANDUSE_PT5.dbr"), [this] { return ProjectTopsoilReport(*DM, project()); });
}

void TLandReportMenus::N30Click()
{
    PrintLandReport(window_, QStringLiteral("LANDUSE_PT6.dbr"), [this] { return ProjectMeasuresReport(*DM, project()); });
}

}   // namespace landuse
