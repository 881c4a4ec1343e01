// The application window's "Печать заявки": the chosen part of the application as paragraphs of
// HTML handed to the Java report "Заявка.jdbr" of the module's templates.

#include "modules/impact/ui/ImpactregZ.h"

#include "modules/impact/core/ApplicationParagraphs.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/ui/ImpactregKoor.h"
#include "modules/impact/ui/RadioGroup.h"
#include "modules/impact/ui/RegistrationPrints.h"

#include "shared/data/JavaReport.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>

namespace impactreg {

namespace {

// Gives the caption of the selected button, or an empty string when the index is negative or the
// item is not a button, so callers need no check of their own.
QString ChosenItem(const TRadioGroup* group)
{
    const int index = group->ItemIndex();
    const auto* button = index < 0 ? nullptr : qobject_cast<const QAbstractButton*>(group->Item(index));
    return button ? button->text() : QString();
}

}   // namespace

void TFImpactregZ::fillPrintMenu()
{
    // The tag is captured by value because the click arrives long after this helper has returned.
    // The same number goes through N3Click to the document builder.
    const auto item = [this](QMenu* menu, const QString& caption, int tag) {
        connect(menu->addAction(caption), &QAction::triggered, this, [this, tag] { N3Click(tag); });
    };
    item(N3, QStringLiteral("весь документ"), WholeApplication);
    item(N3, QStringLiteral("титульный лист"), TitlePart);
    item(N3, QStringLiteral("сведения об объекте"), ObjectPart);
    // The submenu title has no handler of its own, so printing the whole section needs the
    // separate "полностью" entry.
    QMenu* impact = N3->addMenu(QStringLiteral("сведения о воздействии объекта на окружающую среду"));
    item(impact, QStringLiteral("полностью"), ImpactPart);
    item(impact, QStringLiteral("сведения о стационарных источниках выбросов"), SourcesPart);
    item(impact, QStringLiteral("сведения о количестве и составе выбросов"), EmissionsPart);
    item(impact, QStringLiteral("сведения о выпусках и сбросах сточных вод"), OutletsPart);
    item(impact, QStringLiteral("сведения о размещении отходов"), WastesPart);
    item(N3, QStringLiteral("сведения о разрешительных документах"), PermitsPart);
    item(N3, QStringLiteral("сведения о мерах по охране окружающей среды"), MeasuresPart);
}

void TFImpactregZ::N3Click(int tag)
{
    if (!DS1->Active())
        return;
    // This has to precede the loop over the points below, which reads the coordinate fields.
    // Nothing here switches the mode back after printing.
    if ((tag == WholeApplication || tag == ObjectPart) && !Koor->DecimalMode())
        Koor->SetDecimalMode(true);
    TApplicationSources sources;
    // The kind travels as a list position, -1 if nothing is selected, while the category travels
    // as its visible text. Reordering the items of ComboBox2 therefore changes what is passed on.
    sources.Kind = ComboBox2->currentIndex();
    sources.Category = ComboBox1->currentText();
    sources.CategoryGrounds = Memo1->toPlainText();
    sources.TerritoryType = ChosenItem(RadioGroup4);
    sources.Supervision = ChosenItem(RadioGroup5);
    sources.CirculatingWater = CheckBox5->isChecked();
    // The points are collected for every part, in dataset order, and the loop leaves the cursor at
    // the end.
    for (Koor->DS->First(); !Koor->DS->Eof(); Koor->DS->Next())
        sources.Points.append({Koor->DS->FieldByName(QStringLiteral("NUM"))->AsString(),
                               Koor->DS->FieldByName(QStringLiteral("DSHIRG"))->AsString(),
                               Koor->DS->FieldByName(QStringLiteral("DDOLGG"))->AsString()});
    sources.DS1 = DS1, sources.DS2 = DS2, sources.DS4 = DS4, sources.DS5 = DS5, sources.DS6 = DS6, sources.DS7 = DS7;
    sources.DS8 = DS8, sources.DS9 = DS9, sources.DS10 = DS10, sources.DS11 = DS11, sources.DS12 = DS12;
    sources.DS13 = DS13, sources.DS14 = DS14, sources.DS15 = DS15, sources.DS16 = DS16, sources.DS17 = DS17;
    sources.DS18 = DS18, sources.DS18a = DS18a, sources.DS19 = DS19, sources.DS20 = DS20, sources.DS21 = DS21;
    sources.DS22 = DS22;
    sources.AnyPermitMarked = !MarkedPermits.isEmpty();
    // Passed as a function, unlike the flag above, so the answer is worked out at each call and
    // not fixed here.
    sources.PermitMarked = [this] { return IndexOfMarkedPermit() >= 0; };
    sources.OutletControls = [this] {
        return TOutletControls{CheckBox7->isChecked(), ChosenItem(RadioGroup8), ChosenItem(RadioGroup9)};
    };
    // The medium is kept in a member because the filter handlers run after this call, when the
    // reference may be gone. Both datasets read that one member, so they always filter by the same
    // medium. An empty medium turns filtering off but leaves the handlers installed.
    sources.FilterMeans = [this](const QString& medium) {
        PrintMedium = medium;
        for (TkvIBDataSet* means : {DS12, DS13}) {
            means->SetOnFilterRecord([this](TDataSet* data, bool& accept) {
                accept = MeansOfMedium(data->FieldByName(QStringLiteral("P2"))->AsString(), PrintMedium);
            });
            means->SetFiltered(!medium.isEmpty());
        }
    };
    const TApplicationDocument document = BuildApplicationDocument(sources, tag);

    TkvMemoryData paragraphs;
    // The stored text includes the HTML wrapper, which takes 26 of these 2000 characters.
    paragraphs.FieldDefs().Add(QStringLiteral("P1"), ftString, 2000);
    paragraphs.Open();
    for (const QString& paragraph : document.Paragraphs) {
        paragraphs.Append();
        // Each paragraph becomes one row holding a complete HTML document. Index 0 is P1, the only
        // field.
        paragraphs.Fields()[0]->SetAsString(QStringLiteral("<html><body>") + paragraph + QStringLiteral("</body></html>"));
        paragraphs.Post();
    }
    // Appending leaves the cursor on the last row, so it is moved back to the first before the
    // handover.
    paragraphs.First();
    // "DS1" here is the name given to the report, not the window's DS1. The rows live in a local
    // object handed over by address, so printing must happen before this method returns.
    AddJavaReportDataSet(QStringLiteral("DS1"), &paragraphs);
    PrintJavaTemplate(TemplatePath(QStringLiteral("Заявка.jdbr")), document.Parameters, false);
}

}   // namespace impactreg
