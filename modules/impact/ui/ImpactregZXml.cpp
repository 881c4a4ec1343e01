// The application window's XML documents for the authority: what they read of the window (its
// rows, the rows of every source, outlet and disposal object as the window shows them in turn, the
// state of its controls), the folder the user picks, and the file written there.

#include "modules/impact/ui/ImpactregZ.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/DataPacketNiDocument.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/core/ServiceRequestDocument.h"
#include "modules/impact/ui/ImpactShow.h"
#include "modules/impact/ui/ImpactregKoor.h"
#include "modules/impact/ui/RadioGroup.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/ui/ControlTag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPlainTextEdit>

namespace impactreg {

namespace {

QList<TDocRow> RowsOf(TDataSet* data)
{
    QList<TDocRow> rows;
    if (!data->Active())
        return rows;
    for (data->First(); !data->Eof(); data->Next())
        rows.append(TDocRow::Of(*data));
    return rows;
}

std::optional<TDocRow> CurrentRow(TDataSet* data)
{
    return data->Active() && !data->IsEmpty() ? std::optional<TDocRow>(TDocRow::Of(*data)) : std::nullopt;
}

}   // namespace

TApplicationInput TFImpactregZ::DocumentInput()
{
    TkvIBDataSet* const all[] = {DS1,  DS2,  DS3,  DS4,  DS5,  ds5a, DS6,  DS7,  DS8,   DS9,  DS1a, DS10, DS11,
                                 DS12, DS13, DS14, DS15, DS16, DS17, DS18, DS18a, DS19, DS20, DS21, DS22};
    for (TkvIBDataSet* data : all)
        DM->PostAndCommit(*data, false);
    DM->PostAndCommit(*DS1, true);

    TApplicationInput in;
    in.ObjectCode = objectCode();
    in.ApplicantCode = ApplicantCode;
    in.Region = IR.Region;
    in.Applicant = TDocRow::Of(*DS1);
    in.LegalAddress = TDocRow::Of(*DS2);
    in.ActualAddress = TDocRow::Of(*DS3);
    in.Head = TDocRow::Of(*DS4);
    in.Object = TDocRow::Of(*DS5);
    in.Register = TDocRow::Of(*ds5a);
    in.ObjectAddress = TDocRow::Of(*DS6);
    in.Application = TDocRow::Of(*DS7);
    in.Expertise = CurrentRow(DS8);
    in.Programme = CurrentRow(DS1a);
    in.Measures = RowsOf(DS9);
    in.Products = RowsOf(DS10);
    in.Technologies = RowsOf(DS11);
    in.Neutralisers = RowsOf(DS12);
    in.MeasureTools = RowsOf(DS13);

    // The documents take every permit with its kind and body: the unique-documents view is left
    // while they are read.
    const std::pair<TkvIBDataSet*, bool> permits[] = {
        {DS14, uniquePermits_}, {DS17, uniqueWaterPermits_}, {DS20, uniqueWasteDocuments_}};
    for (const auto& [data, unique] : permits)
        if (unique && data->Active())
            openPermits(data, false);
    in.AirPermits = RowsOf(DS14);
    in.WaterPermits = RowsOf(DS17);
    in.WasteDocuments = RowsOf(DS20);
    for (const auto& [data, unique] : permits)
        if (unique && data->Active())
            openPermits(data, true);

    // Each master row shows its details and sets the page's controls as it becomes current.
    if (DS15->Active())
        for (DS15->First(); !DS15->Eof(); DS15->Next())
            in.Sources.append({TDocRow::Of(*DS15), RowsOf(DS16)});
    if (DS18->Active())
        for (DS18->First(); !DS18->Eof(); DS18->Next()) {
            TDocOutlet outlet;
            outlet.Row = TDocRow::Of(*DS18);
            outlet.Section55 = TDocRow::Of(*DS18a);
            outlet.Pollutants = RowsOf(DS19);
            outlet.Operation = RadioGroup7->ItemText();
            outlet.Fishery = RadioGroup8->ItemText();
            outlet.WaterBody = RadioGroup9->ItemIndex();
            outlet.PopulatedArea = CheckBox7->isChecked();
            in.Outlets.append(outlet);
        }
    if (DS21->Active())
        for (DS21->First(); !DS21->Eof(); DS21->Next())
            in.Facilities.append({TDocRow::Of(*DS21), RowsOf(DS22), CheckBox10->isChecked(), CheckBox11->isChecked()});

    Koor->SetDecimalMode(true);
    in.Points = RowsOf(Koor->DS);
    in.MarkedPermits = MarkedPermits;

    in.Kind = ComboBox2->currentIndex();
    in.ReceiveWay = ComboBox3->currentIndex();
    in.Category = ComboBox1->currentIndex();
    in.OrgScale = RadioGroup1->ItemIndex();
    in.Operation = RadioGroup2->ItemText();
    in.OperationIndex = RadioGroup2->ItemIndex();
    in.Fishery = RadioGroup3->ItemText();
    in.TerritoryType = RadioGroup4->ItemIndex();
    in.Supervision = RadioGroup5->ItemIndex();
    in.Sea = RadioGroup6->ItemIndex();
    in.CategoryCriterion = ControlTag(Memo1);
    in.SupervisionCriterion = ControlTag(Memo2);
    in.Foreigner = CheckBox1->isChecked();
    in.SeparateUnit = CheckBox2->isChecked();
    in.Manufacturer = CheckBox3->isChecked();
    in.Importer = CheckBox4->isChecked();
    in.CircledWater = CheckBox5->isChecked();
    in.Boat = CheckBox6->isChecked();
    in.PopulatedArea = CheckBox9->isChecked();
    in.Secret = CheckBox12->isChecked();
    in.InSettlement = CheckBox13->isChecked();
    in.DrinkingWater = CheckBox14->isChecked();
    return in;
}

void TFImpactregZ::writeDocument(
    const char* territoryField, const QString& noTerritory,
    const std::function<TDocumentResult(TXmlPieces&, const TApplicationInput&, TDocumentContext&)>& build)
{
    const TAuthorityDocumentTarget target{DS3->FieldByName(QString::fromLatin1(territoryField))->AsString(),
                                          DS1->FieldByName(QStringLiteral("SNAZ"))->AsString(), noTerritory,
                                          ChooseDocumentFile};
    WriteAuthorityDocument(this, ModuleCaption, target, [&](TXmlPieces& pieces, const QDateTime& now) {
        const TApplicationInput input = DocumentInput();
        TDocumentContext context = DatabaseDocumentContext(*DM, input, IR.glUser);
        context.Now = [now] { return now; };
        context.Inform = [this](const QString& text) { QMessageBox::information(this, ModuleCaption, text); };
        context.Confirm = [this](const QString& text) {
            return QMessageBox::warning(this, QStringLiteral("Ошибка в данных"), text, QMessageBox::Ok | QMessageBox::Cancel) ==
                   QMessageBox::Ok;
        };
        return build(pieces, input, context);
    });
}

void TFImpactregZ::WriteServiceRequestDocument()
{
    writeDocument("OKTMO", QStringLiteral("Не задано ОКТМО"), BuildServiceRequest);
}

void TFImpactregZ::WriteApplicationDocument(bool longitudeFirst)
{
    writeDocument("OKATO", QStringLiteral("Не задано ОКАТО"),
                  [longitudeFirst](TXmlPieces& pieces, const TApplicationInput& input, TDocumentContext& context) {
                      return BuildDataPacketNi(pieces, input, context, {true, longitudeFirst});
                  });
}

void TFImpactregZ::WriteApplicationDocumentV16()
{
    writeDocument("OKATO", QStringLiteral("Не задано ОКАТО"),
                  [](TXmlPieces& pieces, const TApplicationInput& input, TDocumentContext& context) {
                      return BuildDataPacketNi(pieces, input, context, {false, true});
                  });
}

void TFImpactregZ::xml1Click()
{
    RunExportData({}, {}, {}, {}, {}, {}, {});
    raise();
    activateWindow();
}

}   // namespace impactreg
