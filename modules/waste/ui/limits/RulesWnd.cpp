/*
 * Asks whether a group's summary limit should be printed and, if so, prepares the rows and prints
 * them. PrintGroupSummary drives it: ConfirmSummaryPrint shows the dialog or skips it by the
 * setting in WS, then the listed limits become rows for FillGroupSummaryRows, whose master is
 * handed to the report. The report call takes just the template name, so period, id and enterprise
 * are put into WS before it.
 */
#include "modules/waste/ui/limits/RulesWnd.h"

#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/limits/GroupSummary.h"
#include "modules/waste/core/limits/LimitDocuments.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace waste {

TRulesWnd::TRulesWnd() : TVestraForm(nullptr)
{
    setObjectName(QStringLiteral("RulesWnd"));
    setWindowTitle(QStringLiteral("Печать суммарного лимита на размещение отходов по выбранным промплощадкам"));
    resize(380, 145);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(QStringLiteral("Печатать лимит на размещение отходов как сумму лимитов перечисленных в таблице?\r\n"
                                           "Шапка лимита, условия размещения отходов, примечание и подписи ответственных лиц "
                                           "будут заполнены из соответствующих разделов"),
                            this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* markLine = new QHBoxLayout;
    markLine->addWidget(new QLabel(QStringLiteral("лимита отмеченного символом"), this));
    // the summation sign that marks the group's own limit in the list of limits
    auto* mark = new QLabel(QStringLiteral("∑"), this);
    mark->setObjectName(QStringLiteral("SumMark"));
    QFont bold = mark->font();
    bold.setBold(true);
    mark->setFont(bold);
    mark->setStyleSheet(QStringLiteral("color: #0066cc"));
    markLine->addWidget(mark);
    markLine->addStretch(1);
    layout->addLayout(markLine);
    DontShowBox = new QCheckBox(QStringLiteral("больше не показывать это сообщение"), this);
    DontShowBox->setObjectName(QStringLiteral("DontShowBox"));
    layout->addWidget(DontShowBox);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OkButton = new QPushButton(QStringLiteral("&Ok"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    // Both handlers set Result before closing, because ShowRulesWnd reads it as soon as the modal
    // loop ends. A tick lowers the code by two: "&Ok" gives 2 or 0, "Отмена" 3 or 1.
    connect(OkButton, &QPushButton::clicked, this, [this] {
        Result = DontShowBox->isChecked() ? 0 : 2;
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        Result = DontShowBox->isChecked() ? 1 : 3;
        reject();
    });
}

int ShowRulesWnd()
{
    TRulesWnd dialog;
    dialog.ShowModal();
    return dialog.Result;
}

bool ConfirmSummaryPrint()
{
    // With the question switched off the print goes ahead without a dialog.
    if (!WS.ShowLimitQuestion)
        return true;
    const TSummaryPrintDecision decision = SummaryPrintDecision(ShowRulesWnd());
    // Stored whatever the decision on printing, so a refusal can also change whether the question
    // comes up next time.
    WS.ShowLimitQuestion = decision.AskAgain;
    return decision.Print;
}

QString PrintGroupSummary(TDataSet* limits, const QDate& periodStart, const QString& templateName)
{
    // Set before the question, so the new period stays in WS even when the print is declined.
    WS.PeriodStart = periodStart;
    if (!ConfirmSummaryPrint())
        return {};
    QList<TGroupLimitRow> rows;
    // The three columns are read separately and joined by position, so they must list the limits
    // in the same order and number. A GROUP_CNT text that is not a whole number becomes 0.
    const QStringList ids = ColumnTexts(limits, QStringLiteral("ID"));
    const QStringList enterprises = ColumnTexts(limits, QStringLiteral("KODP"));
    const QStringList counts = ColumnTexts(limits, QStringLiteral("GROUP_CNT"));
    for (qsizetype row = 0; row < ids.size(); ++row)
        rows.append({ids[row], enterprises[row], counts[row].toInt()});
    const TGroupMaster master = FillGroupSummaryRows(rows);
    WS.ReportId = master.Id;
    const QString mainEnterprise = WS.MainKodp;
    // Puts the enterprise back on leaving the function, also when the report throws. The guard
    // refers to mainEnterprise, which therefore has to be declared before it; ReportId and
    // PeriodStart are not restored.
    const auto restore = qScopeGuard([&mainEnterprise] { WS.MainKodp = mainEnterprise; });
    WS.MainKodp = master.Kodp;
    ShowEngineReport(templateName);
    return master.Id;
}

}   // namespace waste
