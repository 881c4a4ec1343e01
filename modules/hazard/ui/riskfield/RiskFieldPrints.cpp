// The risk-field window's prints through the Java report bridge: the field at the grid nodes, at the
// points and its legend, the risk of the current source's calculation by its method's template, and
// the protocol of the last check.
#include "modules/hazard/ui/riskfield/RiskFieldsWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/riskfield/RiskPrints.h"
#include "modules/hazard/ui/ModuleCalls.h"
#include "modules/hazard/ui/riskfield/RiskFieldPlot.h"

#include "shared/data/JavaReport.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/ui/MessageBoxes.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace heldra {

void TRiskFieldsWnd::buildPrintActions(QToolBar* tools)
{
    PrintPopupMenu = new QMenu(this);
    PrintPopupMenu->setObjectName(QStringLiteral("PrintPopupMenu"));
    for (const auto& [caption, tag] : {std::pair{QStringLiteral("Величина потенциального риска в узлах расчетной сетки"), 0},
                                       std::pair{QStringLiteral("Величина потенциального риска в точках расчета риска"), 2},
                                       std::pair{QStringLiteral("Легенда"), 1}}) {
        QAction* item = PrintPopupMenu->addAction(caption);
        connect(item, &QAction::triggered, this, ShowingErrors(this, [this, tag = tag] { PrintItemClick(tag); }));
    }
    PrintPopupMenu->addSeparator();
    PrintLocalRiskAct = PrintPopupMenu->addAction(QStringLiteral("Расчет потенциального риска по выбранной методике"));
    PrintLocalRiskAct->setObjectName(QStringLiteral("PrintLocalRiskAct"));
    connect(PrintLocalRiskAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintLocalRiskActExecute(); }));
    connect(PrintPopupMenu, &QMenu::aboutToShow, this, [this] { PrintLocalRiskAct->setEnabled(PrintLocalRiskActUpdate()); });
    PrintAct = new QAction(QStringLiteral("Печать"), this);
    PrintAct->setObjectName(QStringLiteral("PrintAct"));
    PrintAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    PrintAct->setMenu(PrintPopupMenu);
    connect(PrintAct, &QAction::triggered, this, [this] { PrintPopupMenu->popup(QCursor::pos()); });
    auto* print = new QToolButton(tools);
    print->setDefaultAction(PrintAct);
    print->setPopupMode(QToolButton::InstantPopup);
    tools->addWidget(print);
    ControlAct = new QAction(QStringLiteral("Контроль"), this);
    ControlAct->setObjectName(QStringLiteral("ControlAct"));
    connect(ControlAct, &QAction::triggered, this, ShowingErrors(this, [this] { ControlActExecute(); }));
    tools->addAction(ControlAct);
}

QString TRiskFieldsWnd::templatePath(const QString& name)
{
    const QString path = name.isEmpty() ? QString() : ProgramPath + TemplatesFolderName + name;
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        tell(QStringLiteral("Ошибка..."), QStringLiteral("Отсутствует шаблон ") + path, QMessageBox::Critical);
        return {};
    }
    return path;
}

void TRiskFieldsWnd::printTemplate(const QString& path, const QStringList& lines)
{
    try {
        PrintJavaReport(path, lines, false);
    } catch (const std::exception& error) {
        tell(QStringLiteral("Ошибка..."), QString::fromUtf8(error.what()), QMessageBox::Critical);
    }
}

void TRiskFieldsWnd::PrintItemClick(int tag)
{
    // The template is looked for before the data sets are registered: a print refused for want of
    // it must leave no registration of the data sets below, which end with this call.
    const QString path = templatePath(RiskFieldTemplate(tag));
    if (path.isEmpty())
        return;
    const bool positiveOnly = CheckBox1->isChecked();
    // The module's report parameters follow the print, for templates that read them instead of the lines.
    Heldra.ReportParentObject = Site.SiteId();
    Heldra.ReportType = QString::number(positiveOnly ? 1 : 0);
    TkvIBDataSet points(&DM->MainDB, &DM->MainTR);
    points.SelectSQL().SetText(QStringLiteral("select O.OBOZN as NUM, O.NAME, P.R from POJRISK P join OBJSTR O on O.ID=P.IDROOM "
                                              "where O.ID1=:SITE order by O.NUM, O.ID"));
    points.Params().ParamByName(QStringLiteral("SITE")).SetAsString(Site.SiteId());
    AddJavaReportDataSet(QStringLiteral("FAILURE_FIELDS"), FAILURE_FIELDS.get());
    AddJavaReportDataSet(QStringLiteral("POJRISK"), &points);
    AddJavaReportDataSet(QStringLiteral("FAILURE_CLCPARAMS"), PlotPage->FAILURE_CLCPARAMS.get());
    printTemplate(path, RiskFieldPrintLines(Site.SiteId(), positiveOnly));
}

bool TRiskFieldsWnd::PrintLocalRiskActUpdate()
{
    const QString calculation = field(*HELDRA_INFO, "ADD_ID");
    return !calculation.isEmpty()
           && LocalRiskPrintable(DM->GetSqlValue(QStringLiteral("select KIND from HELDRA_FAILURE where ID=?"), {calculation}).toInt());
}

void TRiskFieldsWnd::PrintLocalRiskActExecute()
{
    if (!HELDRA_INFO->Active() || HELDRA_INFO->IsEmpty())
        return;
    const QString calculation = field(*HELDRA_INFO, "ADD_ID");
    const QString object = field(*HELDRA_INFO, "FLAGS");
    const int kind = DM->GetSqlValue(QStringLiteral("select KIND from HELDRA_FAILURE where ID=?"), {calculation}).toInt();
    const int pipe = DM->GetSqlValue(QStringLiteral("select first 1 IS_PIPE from HELDRA_QPOINT where TI_ID=? and OS_ID=?"),
                                     {calculation, object})
                         .toInt();
    TLocalRiskOptions options;
    const auto rows = DM->GetRows(QStringLiteral("select CL01, CL02, CL03, CL04 from HELDRA_INFO where ID=?"), {calculation});
    if (!rows.empty())
        options = {rows[0].value(0).toInt(), rows[0].value(1).toInt(), rows[0].value(2).toInt(), rows[0].value(3).toInt()};
    const QString path = templatePath(LocalRiskTemplate(kind, pipe, options));
    if (path.isEmpty())
        return;
    TkvIBDataSet nodes(&DM->MainDB, &DM->MainTR);
    nodes.SelectSQL().SetText(QStringLiteral("select X, Y, RL, VAL01, PR, Q from HELDRA_QPOINT where TI_ID=:TI and OS_ID=:OS order by X, Y"));
    nodes.Params().ParamByName(QStringLiteral("TI")).SetAsString(calculation);
    nodes.Params().ParamByName(QStringLiteral("OS")).SetAsString(object);
    AddJavaReportDataSet(QStringLiteral("HELDRA_QPOINT"), &nodes);
    printTemplate(path, LocalRiskPrintLines(calculation, kind, object));
}

void TRiskFieldsWnd::ControlActExecute()
{
    if (ErrorTexts.isEmpty()) {
        tell(QStringLiteral("Информация..."), QStringLiteral("Ошибок не обнаружено, либо расчет не выполнялся"), QMessageBox::Information);
        return;
    }
    const QString path = templatePath(RiskCheckTemplate);
    if (path.isEmpty())
        return;
    InstructionLabel->setStyleSheet(QString());
    InstructionLabel->setText(QStringLiteral("Формируется протокол контроля, пожалуйста ждите..."));
    InstructionLabel->repaint();
    try {
        PrintJavaReport(path, RiskCheckPrintLines(CurKODP + QStringLiteral("    ") + PredprName, ErrorTexts), false);
    } catch (const std::exception& error) {
        tell(QStringLiteral("Ошибка..."), QString::fromUtf8(error.what()), QMessageBox::Critical);
        return;
    }
    InstructionLabel->clear();
    InstructionLabel->setStyleSheet(QStringLiteral("color: red"));
}

}   // namespace heldra
