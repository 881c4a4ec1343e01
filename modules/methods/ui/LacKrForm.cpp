/*
 * Handles one paint calculation from input to print. The constructor builds the controls, opens
 * the LACKR row, then fills the method lookup and the materials grid. Calculate stores pending
 * input first, then feeds the mode, cleaning share, duct coefficient, method figures and materials
 * to CalculatePaint. The outcome stays in result_, and PrintResults takes the shares from there,
 * not from the database.
 */
#include "modules/methods/ui/LacKrForm.h"

#include "modules/methods/core/BookData.h"
#include "modules/methods/ui/MethodReport.h"
#include "modules/methods/ui/PlantResults.h"
#include "modules/methods/ui/SprKl.h"

#include "shared/data/kvMemoryData.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBEdit.h"

#include <QGridLayout>
#include <QGroupBox>

namespace methodbook {

namespace {

constexpr int PaintMethod = 16;

}   // namespace

TLacKrForm::TLacKrForm(TListRastForm* list, std::int64_t calculationId)
    : TMethodRowForm(PaintMethod, list, calculationId,
                     QStringLiteral("Расчет выделений ЗВ от лакокрасочных материалов"), QStringLiteral("LACKR"),
                     QStringLiteral("lkm"))
{
    auto* site = new QGroupBox(QStringLiteral("Участок окраски"), this);
    auto* grid = new QGridLayout(site);
    AddEdit(grid, 0, QStringLiteral("Количество"), QStringLiteral("CIST"));
    // REJIM holds the mode as a number that the rest of the form compares with PaintPainting and
    // PaintDrying, so these entries and those constants have to stay in step.
    AddChoice(grid, 1, QStringLiteral("Режим работы"), QStringLiteral("REJIM"),
              {QStringLiteral("Окраска"), QStringLiteral("Сушка"), QStringLiteral("Окраска и сушка одновременно")});
    Method = std::make_unique<TRowLookup>(this, grid, 2, QStringLiteral("Способ окраски"), QStringLiteral("ID"),
                                          QStringLiteral("SPOKR"));
    AddEdit(grid, 3, QStringLiteral("Степень очистки воздуха газоочистным оборудованием, доли"), QStringLiteral("STOT"));
    AddEdit(grid, 4, QStringLiteral("Длина воздуховода, м"), QStringLiteral("DLVOZ"));
    Body->addWidget(site);
    Materials = std::make_unique<TDetailRows>(
        this, QStringLiteral("Лакокрасочные материалы"),
        QStringLiteral("select * from LACKRKOMP where ID = :ID order by NAMEKOMP"), QStringLiteral("lackrkomp"),
        std::vector<std::pair<QString, QString>>{{QStringLiteral("NAMEKOMP"), QStringLiteral("Наименование ЛКМ")},
                                                 {QStringLiteral("FP"), QStringLiteral("Доля летучей части, %")},
                                                 {QStringLiteral("RASKGT"), QStringLiteral("Расход ЛКМ, кг/ч")},
                                                 {QStringLiteral("RASKGG"), QStringLiteral("Расход ЛКМ, кг/год")}});
    Body->addWidget(Materials->Panel, 1);
    Materials->ReadAgainAfterPost(QStringLiteral("KOMP"));   // the name and volatile share come from the material
    // The selection moves to column 0, the name, before the picker is handed over, so a choice
    // sets the material whichever column was current.
    Materials->Grid->OnSelectedList = [this](QObject*, TLookupList*& list) {
        Materials->Grid->SetSelectedIndex(0);
        list = PickerList(Materials->Source, QStringLiteral("KOMP,ID"), QStringLiteral("NAME"),
                          QStringLiteral("select ID, MAR as NAME from METSPRLK11 order by MAR"),
                          QStringLiteral("Наименование"));
    };

    // Gives a new row a usable start: an empty mode becomes 0, and a count of 1 or less is set to
    // 1, while a count of 5 stays.
    OpenRow([this] {
        DefaultWhereEmpty({{"REJIM", 0}});
        if (Int(QStringLiteral("CIST")) <= 1)
            SetValue(QStringLiteral("CIST"), 1);
    });
    Row->PostAfterEdit = true;
    // Replaces a typed cleaning degree by what PaintCleaningShare makes of it. The comparison
    // stops the write from repeating, because nothing is written once the field equals its own
    // converted value. An empty field stays empty.
    Row->FieldByName(QStringLiteral("STOT"))->OnChange = [](TField* field) {
        const double share = PaintCleaningShare(field->AsFloat());
        if (!field->IsNull() && share != field->AsFloat())
            field->SetAsFloat(share);
    };
    // QA, QP1 and QP2 are selected along with the name because Calculate and PrintResults ask for
    // them through Method->Of.
    Method->Fill(QStringLiteral("select ID, NAME, QA, QP1, QP2 from METSPRLK2 order by ID"));
    Materials->Open(CalculationId());
    RefreshControls();
    // ChoiceChanged follows later changes of the mode; this line sets the duct field for the mode
    // the row was opened with.
    EnableColumn(QStringLiteral("DLVOZ"), Int(QStringLiteral("REJIM")) != PaintDrying);
    resize(760, 520);
}

// Only drying locks the duct length. The entered length is kept, so it is there again when the
// mode goes back to painting.
void TLacKrForm::ChoiceChanged(const QString& column)
{
    if (column == QLatin1String("REJIM"))
        EnableColumn(QStringLiteral("DLVOZ"), Int(column) != PaintDrying);
}

// Accepting and rejecting a dialog both end in done, so a material row still being edited is
// posted however the window is closed.
void TLacKrForm::done(int result)
{
    Materials->PostPending();
    TMethodRowForm::done(result);
}

bool TLacKrForm::CanCalculate() const
{
    // A SPOKR of 0 counts as no method chosen, so the IDs in METSPRLK2 have to be positive.
    return Value(QStringLiteral("SPOKR")) > 0 && Materials->HasRows();
}

// Walks the data set behind the grid, so the controls are switched off meanwhile and the cursor
// ends on the first row, not where the user left it. The caller posts a row being edited
// beforehand, as Calculate does.
std::vector<TPaintMaterial> TLacKrForm::materials() const
{
    std::vector<TPaintMaterial> list;
    TkvIBDataSet* rows = Materials->Data.get();
    rows->DisableControls();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        TPaintMaterial material;
        material.Name = rows->FieldByName(QStringLiteral("NAMEKOMP"))->AsString();
        material.Fp = rows->FieldByName(QStringLiteral("FP"))->AsFloat();
        material.PerHour = rows->FieldByName(QStringLiteral("RASKGT"))->AsFloat();
        material.PerYear = rows->FieldByName(QStringLiteral("RASKGG"))->AsFloat();
        // KOMP links the material to its components in METSPRLK12. A material without any still
        // enters the list, with Components empty.
        for (const QVariantMap& component :
             QueryRows(QStringLiteral("select KDZV, QX from METSPRLK12 where ID = :ID order by KDZV"),
                       {rows->FieldByName(QStringLiteral("KOMP"))->AsVariant()}))
            material.Components.push_back(
                {component.value(QStringLiteral("KDZV")).toInt(), component.value(QStringLiteral("QX")).toDouble()});
        list.push_back(material);
    }
    rows->First();
    rows->EnableControls();
    return list;
}

void TLacKrForm::Calculate()
{
    // The order matters: typed values go into the row, then the row and the edited material are
    // posted, and only then are the inputs read.
    TakeTypedValues();
    PostRow();
    if (IsEditing(Materials->Data.get()))
        Materials->Data->Post();
    const TPaintMethod method{Method->Of(QStringLiteral("QA")), Method->Of(QStringLiteral("QP1")),
                              Method->Of(QStringLiteral("QP2"))};
    // The callback answers -1 when the length is not listed or its KF is empty, which keeps a
    // missing entry apart from a listed coefficient of 0.
    const double duct = PaintDuctCoefficient(Int(QStringLiteral("DLVOZ")), [](int length) {
        const auto listed = QueryRows(QStringLiteral("select KF from METSPRLK3 where DL = :DL"), {length});
        const QVariant kf = listed.empty() ? QVariant() : listed.front().value(QStringLiteral("KF"));
        return kf.isNull() ? -1.0 : kf.toDouble();
    });
    SetWriteZero(false);
    // Clearing first means that a failure before the assignment below leaves no shares of an
    // earlier calculation to print. ReplaceResults gets result_ by reference while it is still
    // empty, and the callback fills that same object.
    result_ = TPaintResult();
    ReplaceResults(*this, result_, [&] {
        result_ = CalculatePaint(Int(QStringLiteral("REJIM")), Value(QStringLiteral("STOT")), duct, method, materials());
    });
}

void TLacKrForm::PrintResults()
{
    ZVDSOpen();
    // The report receives a pointer to this set, so it is declared outside the callback and lives
    // until PrintMethodReport returns.
    TkvMemoryData shares;
    PrintMethodReport([&](TMethodReport& report) {
        shares.FieldDefs().Add(QStringLiteral("KDZV"), ftInteger);
        shares.FieldDefs().Add(QStringLiteral("NZV"), ftString, 50);
        for (const char* name : {"MOS", "MOG", "QX"})
            shares.FieldDefs().Add(QLatin1String(name), ftFloat);
        shares.FieldDefs().Add(QStringLiteral("NKOMP"), ftString, 100);
        for (const char* name : {"KGT", "KGG", "FP"})
            shares.FieldDefs().Add(QLatin1String(name), ftFloat);
        shares.Open();
        for (const TPaintShare& share : result_.Shares) {
            shares.Append();
            shares.FieldByName(QStringLiteral("KDZV"))->SetAsInteger(share.Kdzv);
            // A code that the pollutant set lacks leaves the name empty, and the share is still
            // printed.
            if (ZVDS.Locate(QStringLiteral("KDZV"), share.Kdzv, {}))
                shares.FieldByName(QStringLiteral("NZV"))->SetAsString(ZVDS.FieldByName(QStringLiteral("NZV"))->AsString());
            shares.FieldByName(QStringLiteral("NKOMP"))->SetAsString(share.Material);
            // The names here must match the field definitions added above, since each value is
            // stored by name.
            const std::pair<const char*, double> values[] = {{"MOS", share.Mos}, {"MOG", share.Mog}, {"QX", share.Qx},
                                                             {"KGT", share.PerHour}, {"KGG", share.PerYear},
                                                             {"FP", share.Fp}};
            for (const auto& [name, value] : values)
                shares.FieldByName(QLatin1String(name))->SetAsFloat(value);
            shares.Post();
        }
        shares.First();
        // The Locate calls above moved the cursor, so the set goes back to its first row before
        // the report gets it.
        ZVDS.First();
        report.AddDataSet(Row.get(), 1);
        report.AddDataSet(&shares, 2);
        report.AddDataSet(&ZVDS, 3);
        report.SourceVars(*this);
        report.Var(QStringLiteral("NSPOKR"), Method->Name());
        report.Var(QStringLiteral("QA"), Method->Of(QStringLiteral("QA")));
        const int mode = Int(QStringLiteral("REJIM"));
        const double qp1 = Method->Of(QStringLiteral("QP1")), qp2 = Method->Of(QStringLiteral("QP2"));
        // Painting takes QP1, drying takes QP2 and the combined mode takes their sum: with 25 and
        // 75 the report shows 25, 75 or 100.
        const double qp = mode == PaintPainting ? qp1 : mode == PaintDrying ? qp2 : qp1 + qp2;
        report.Var(QStringLiteral("QP"), QString::number(static_cast<long long>(qp)));
        // Drying has its own template; painting and the combined mode share the other.
        report.Template(mode == PaintDrying ? QStringLiteral("RastetLacKrS.dbr") : QStringLiteral("RastetLacKr.dbr"));
    });
}

}   // namespace methodbook
