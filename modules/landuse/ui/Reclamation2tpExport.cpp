#include "modules/landuse/ui/Reclamation2tpExport.h"

#include "modules/landuse/core/LandSelections.h"
#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/core/Reclamation2tpXml.h"
#include "modules/landuse/ui/Landuse2tpPrint.h"
#include "modules/landuse/ui/LanduseMn.h"
#include "modules/landuse/ui/LanduseShow.h"
#include "modules/landuse/ui/LanduseVig.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>

namespace landuse {

namespace {

void ExportReclamation(QWidget& parent, const T2tpExportCall& call, bool newFormat)
{
    const auto closeCard = qScopeGuard([&call] {
        if (call.CloseAfter)
            call.EnterpriseData.CloseAndClearSql();
    });
    const auto inform = [&parent](const QString& text) { QMessageBox::information(&parent, ModuleCaption, text); };
    const TDocRow card = TDocRow::Of(call.EnterpriseData);
    const T2tpXmlRows rows = Read2tpXmlRows(*DM, card.Text(QStringLiteral("KOD")));
    if (!rows.LegalAddress)
        return inform(QStringLiteral("Не задан юридический адрес природопользователя"));
    if (!rows.ActualAddress)
        return inform(QStringLiteral("Не задан фактический адрес природопользователя"));
    // The newer format's message has a Latin M, as the authority's program shows it.
    const TAuthorityDocumentTarget target{
        rows.ActualAddress->Text(newFormat ? QStringLiteral("OKTMO") : QStringLiteral("OKATO")), card.Text(QStringLiteral("SNAZ")),
        newFormat ? QStringLiteral("Не задано ОКТ") + QLatin1Char('M') + QStringLiteral("О") : QStringLiteral("Не задано ОКАТО"),
        call.ChooseFile};
    WriteAuthorityDocument(&parent, ModuleCaption, target, [&](TXmlPieces& pieces, const QDateTime& now) {
        T2tpXmlInput input;
        input.Card = card;
        input.LegalAddress = *rows.LegalAddress;
        input.ActualAddress = *rows.ActualAddress;
        input.ObjectAddress = rows.ObjectAddress;
        input.Head = rows.Head;
        input.Iski = rows.Iski;
        input.Attributes = rows.Attributes;
        input.Position = call.Position;
        input.FullName = call.FullName;
        input.Year = call.Scope.Year;
        input.Figures = ComputeReclamation2tpFigures(*DM, call.Scope);
        input.Now = now;
        return newFormat ? BuildReclamation10(pieces, input, inform) : BuildReclamation18(pieces, input, inform);
    });
}

}   // namespace

void ExportReclamation18(QWidget& parent, const T2tpExportCall& call)
{
    ExportReclamation(parent, call, false);
}

void ExportReclamation10(QWidget& parent, const T2tpExportCall& call)
{
    ExportReclamation(parent, call, true);
}

void XML1Click(TFLanduseMn& window, bool newFormat)
{
    window.PostAll();
    TkvIBDataSet& card = DM->DS1;
    card.SetTablename(QStringLiteral("b0002"));
    card.AutoGen = true;
    card.CanEdit = true;
    card.CloseAndClearSql();
    OpenSelection(card, QStringLiteral("select * from b0002 where kod=:KOD"), {{QStringLiteral("KOD"), window.KODP}});
    TFLanduseVig dialog(&window);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    card.CanEdit = false;
    if (!accepted)
        return card.CloseAndClearSql();
    const T2tpExportCall call{card, dialog.Edit1->text(), true, dialog.Edit2->text(),
                              {window.KODP, window.REG, window.Y, window.Leaf, window.Scope().Marks}, window.ChooseDocumentFile};
    if (newFormat)
        ExportReclamation10(window, call);
    else
        ExportReclamation18(window, call);
}

}   // namespace landuse
