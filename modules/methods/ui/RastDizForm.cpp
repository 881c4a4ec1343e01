/*
 * Runs the diesel-plant window: the input row is edited, calculated and printed from here. The
 * row's PRTEHN code steers the cleaning part, deciding which degree fields are visible, which
 * ranges they accept and which name is shown. Choosing another technology writes the code first,
 * then renews the panel and fits the degrees into the new ranges. A calculation reads its emission
 * factors by plant group and repair state and keeps its output in result_, from which the report
 * later takes its amounts and corrected factors.
 */
#include "modules/methods/ui/RastDizForm.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/MethodReport.h"

#include "platform/data/FieldClasses.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace methodbook {

namespace {

constexpr int DieselMethod = 10;
// The constructor pairs these names with its labels by position, so both lists must keep the same
// order and length.
const char* const CleaningColumns[] = {"STOTCO", "STOTNOX", "STOTCH", "STOTC", "STOTCH2O", "STOTSO2"};

// The cleaning columns each technology offers.
QStringList CleaningOf(int technology)
{
    // Decides visibility only; the permitted ranges come from SVEDPRTEHN. Technology 4, for
    // example, shows STOTNOX and STOTC and hides the other four. Code 0 and any unlisted code give
    // an empty list, which hides all six.
    switch (technology) {
    case 1:
    case 2:
    case 3: return {QStringLiteral("STOTCO"), QStringLiteral("STOTCH"), QStringLiteral("STOTC"), QStringLiteral("STOTCH2O")};
    case 4: return {QStringLiteral("STOTNOX"), QStringLiteral("STOTC")};
    case 5: return {QStringLiteral("STOTSO2")};
    case 6: return {QStringLiteral("STOTNOX")};
    case 7: return {QStringLiteral("STOTNOX"), QStringLiteral("STOTC"), QStringLiteral("STOTCH2O")};
    default: return {};
    }
}

}   // namespace

TRastDizForm::TRastDizForm(TListRastForm* list, std::int64_t calculationId)
    : TMethodRowForm(DieselMethod, list, calculationId, QStringLiteral("Расчет дизельных установок"),
                     QStringLiteral("PARDIZ"), QStringLiteral("Dizel"))
{
    auto* plant = new QGroupBox(QStringLiteral("Дизельная установка"), this);
    auto* grid = new QGridLayout(plant);
    GroupBox = new QComboBox(plant);
    GroupBox->setObjectName(QStringLiteral("GroupBox"));
    grid->addWidget(new QLabel(QStringLiteral("Группа"), plant), 0, 0);
    grid->addWidget(GroupBox, 0, 1);
    AddEdit(grid, 1, QStringLiteral("Мощность, кВт"), QStringLiteral("P"));
    AddEdit(grid, 2, QStringLiteral("Расход топлива, т"), QStringLiteral("RASH"));
    AddChoice(grid, 3, QStringLiteral("Топливо"), QStringLiteral("TOPL"), {QStringLiteral("Дизельное"), QStringLiteral("Природный газ")});
    AddChoice(grid, 4, QStringLiteral("Режим эксплуатации"), QStringLiteral("ISKAPREM"),
              {QStringLiteral("До капитального ремонта"), QStringLiteral("После капитального ремонта")});
    grid->addWidget(AddFlag(QStringLiteral("Зарубежного производства"), QStringLiteral("MADEIN")), 5, 0, 1, 2);
    TechnologyBox = new QComboBox(plant);
    TechnologyBox->setObjectName(QStringLiteral("TechnologyBox"));
    grid->addWidget(new QLabel(QStringLiteral("Использование эффективных природоохранных технологий"), plant), 6, 0);
    grid->addWidget(TechnologyBox, 6, 1);
    TechnologyName = new QLabel(plant);
    TechnologyName->setWordWrap(true);
    grid->addWidget(TechnologyName, 7, 0, 1, 2);
    Body->addWidget(plant);
    CleaningPanel = new QGroupBox(QStringLiteral("Степень очистки, %"), this);
    auto* cleaning = new QGridLayout(CleaningPanel);
    const QStringList labels = {QStringLiteral("CO"), QStringLiteral("NOx"), QStringLiteral("CH"), QStringLiteral("C"),
                                QStringLiteral("CH2O"), QStringLiteral("SO2")};
    for (int i = 0; i < 6; ++i)
        AddEdit(cleaning, i, labels[i], QLatin1String(CleaningColumns[i]));
    Body->addWidget(CleaningPanel);
    Body->addStretch();

    // The codes get 0 where they are empty, so the boxes and queries below have a definite value
    // to work with.
    OpenRow([this] { DefaultWhereEmpty({{"MADEIN", 0}, {"GRUP", 0}, {"ISKAPREM", 0}, {"TOPL", 0}, {"PRTEHN", 0}}); });
    Row->PostAfterEdit = true;
    groups_ = QueryRows(QStringLiteral("select VAL as ID, NAME from SPR01 where ID = 24 order by VAL"));
    technologies_ = QueryRows(QStringLiteral("select ID, NAMEK, NAME from NAMEPRTEHN order by ID"));
    FillBox(GroupBox, groups_, QStringLiteral("ID"), QStringLiteral("GRUP"));
    // The blank entry carries no data, which reads as 0 when it is chosen and so stands for no
    // technology.
    TechnologyBox->addItem(QString());
    for (const QVariantMap& row : technologies_)
        TechnologyBox->addItem(row.value(QStringLiteral("NAMEK")).toString(), row.value(QStringLiteral("ID")));
    // findData gives -1 for a code that is not in the list; the maximum turns that into 0, the
    // blank entry.
    TechnologyBox->setCurrentIndex(std::max(0, TechnologyBox->findData(Int(QStringLiteral("PRTEHN")))));
    RefreshControls();
    showTechnologyPanel();

    // Qt emits activated only when the user makes a choice, so filling and presetting the boxes
    // above writes nothing to the row.
    connect(GroupBox, &QComboBox::activated, this, [this](int index) {
        Guarded([&] {
            // The position in the box is used as an index into groups_, so the box must list the
            // groups in the same order and without extra entries.
            if (index >= 0 && index < static_cast<int>(groups_.size()))
                SetValue(QStringLiteral("GRUP"), groups_[index].value(QStringLiteral("ID")).toDouble());
            PostRow();
        });
    });
    connect(TechnologyBox, &QComboBox::activated, this, [this] { Guarded([this] { TechnologyChosen(); }); });
}

// Serves both the opening of the window and a change of technology. It adjusts visibility, name
// and limits from the PRTEHN stored in the row but leaves the degrees themselves alone. The ranges
// are returned so that TechnologyChosen need not query them again.
std::vector<TRastDizForm::TCleaningRange> TRastDizForm::showTechnologyPanel()
{
    const int technology = Int(QStringLiteral("PRTEHN"));
    CleaningPanel->setVisible(technology > 0);
    const QStringList shown = CleaningOf(technology);
    for (const char* column : CleaningColumns)
        ShowColumn(QLatin1String(column), shown.contains(QLatin1String(column)));
    // Stays empty when no technology has the code, which also clears the name of the previous one.
    QString name;
    for (const QVariantMap& row : technologies_)
        if (row.value(QStringLiteral("ID")).toInt() == technology)
            name = row.value(QStringLiteral("NAME")).toString();
    TechnologyName->setText(name);
    // the degrees of cleaning accept only the technology's ranges
    const std::vector<TCleaningRange> ranges = cleaningRanges();
    limitCleaningDegrees(ranges);
    return ranges;
}

std::vector<TRastDizForm::TCleaningRange> TRastDizForm::cleaningRanges() const
{
    std::vector<TCleaningRange> ranges;
    for (const QVariantMap& range : QueryRows(QStringLiteral("select ZV, PRMIN, PRMAX from SVEDPRTEHN where ID = :ID"),
                                              {Int(QStringLiteral("PRTEHN"))})) {
        // Builds the column name from the substance code: "co " becomes "STOTCO". A substance for
        // which the row has no such field is passed over, so callers can rely on the columns
        // existing.
        const QString column = QStringLiteral("STOT") + range.value(QStringLiteral("ZV")).toString().trimmed().toUpper();
        if (Row->FindField(column))
            ranges.push_back({column, range.value(QStringLiteral("PRMIN")).toInt(), range.value(QStringLiteral("PRMAX")).toInt()});
    }
    return ranges;
}

void TRastDizForm::limitCleaningDegrees(const std::vector<TCleaningRange>& ranges)
{
    // First all six fields are opened to the full integer range, then the ranges of the current
    // technology are set. Without this step, going from technology 4 to 5 would leave the old
    // limits on STOTNOX. The cast yields null for a missing or non-numeric field, which is then
    // skipped.
    for (const char* column : CleaningColumns)
        if (auto* field = dynamic_cast<TNumericField*>(Row->FindField(QLatin1String(column))))
            field->SetRange(INT32_MIN, INT32_MAX);
    for (const TCleaningRange& range : ranges)
        if (auto* field = dynamic_cast<TNumericField*>(Row->FindField(range.Column)))
            field->SetRange(range.Least, range.Largest);
}

void TRastDizForm::TechnologyChosen()
{
    // PRTEHN has to be stored first, because showTechnologyPanel and its range query read the code
    // from the row and not from the box.
    SetValue(QStringLiteral("PRTEHN"), TechnologyBox->currentData().toInt());
    // The new limits are already in force here, and each degree they cover is brought into line
    // with its Least and Largest before the row is posted.
    for (const TCleaningRange& range : showTechnologyPanel())
        SetValue(range.Column, FitCleaningDegree(Int(range.Column), range.Least, range.Largest));
    PostRow();
    RefreshControls();
}

bool TRastDizForm::CanCalculate() const
{
    // Both power and fuel consumption must be above zero; one of them alone is not enough.
    return Value(QStringLiteral("P")) > 0 && Value(QStringLiteral("RASH")) > 0;
}

void TRastDizForm::Calculate()
{
    ZVDSOpen();
    while (!ZVDS.IsEmpty())
        ZVDS.Delete();
    // The typed values must reach the row before the query and InputRow below read the group, the
    // repair state and the other inputs from it.
    TakeTypedValues();
    PostRow();
    TDieselEmissions table;
    // Collects the two factors of each substance for the group and repair state. The codes are
    // trimmed and put in upper case, so "co " is stored under "CO".
    for (const QVariantMap& row : QueryRows(QStringLiteral("select ZV, EMI, QAI from VUBRDIZ where GRUP = :G and ISKAPREM = :K"),
                                            {Int(QStringLiteral("GRUP")), Int(QStringLiteral("ISKAPREM"))}))
        table[row.value(QStringLiteral("ZV")).toString().trimmed().toUpper()] = {row.value(QStringLiteral("EMI")).toDouble(),
                                                                                   row.value(QStringLiteral("QAI")).toDouble()};
    // Kept in a member because PrintResults needs the amounts and the corrected factors after this
    // method has ended.
    result_ = CalculateDiesel(InputRow(), table, WriteZero());
    for (const TPollutantRow& row : result_.Pollutants)
        AddPollutant(row.Code, row.GramsPerSecond, row.TonnesPerYear);
}

void TRastDizForm::PrintResults()
{
    ZVDSOpen();
    PrintMethodReport([&](TMethodReport& report) {
        // The amounts come from result_ and not from the result rows, so they are those of the
        // last calculation made in this window.
        for (const TPollutantRow& row : result_.Pollutants) {
            report.Var(QStringLiteral("M%1").arg(row.Code), row.GramsPerSecond);
            report.Var(QStringLiteral("W%1").arg(row.Code), row.TonnesPerYear);
        }
        ZVDS.First();
        report.AddDataSet(Row.get(), 1);
        report.AddDataSet(&ZVDS, 2);
        report.SourceVars(*this);
        // Pairs the ending of the report variable with the key of the factor: "CO" supplies Eco,
        // per unit of power, and Gco, per unit of fuel. The endings must match the names used in
        // the template.
        const std::pair<const char*, const char*> names[] = {{"co", "CO"}, {"no", "NO"}, {"ch", "CH"}, {"c", "C"},
                                                             {"so2", "SO2"}, {"ch2o", "CH2O"}, {"b", "B"}};
        for (const auto& [suffix, substance] : names) {
            const TDieselEmission e = result_.Corrected.at(QLatin1String(substance));
            report.Var(QStringLiteral("E") + QLatin1String(suffix), e.PerPower);
            report.Var(QStringLiteral("G") + QLatin1String(suffix), e.PerFuel);
        }
        for (const QVariantMap& group : groups_)
            if (group.value(QStringLiteral("ID")).toInt() == Int(QStringLiteral("GRUP")))
                report.Var(QStringLiteral("GROUP"), group.value(QStringLiteral("NAME")).toString());
        // Without a technology neither StOt nor NameTehn is passed to the report.
        if (Int(QStringLiteral("PRTEHN")) > 0) {
            QString degrees;
            const std::pair<const char*, const char*> lines[] = {{"CO  - ", "STOTCO"}, {"CH  - ", "STOTCH"},
                                                                 {"C   - ", "STOTC"},   {"CH2O- ", "STOTCH2O"},
                                                                 {"NOx - ", "STOTNOX"}, {"SO2 - ", "STOTSO2"}};
            // Lists only degrees above zero, as whole numbers. STOTCO 40 and STOTC 50 give the
            // lines "CO  - 40" and "C   - 50". STOTSO2 gets no line break because it is the last
            // entry, so it has to stay last.
            for (const auto& [label, column] : lines)
                if (Int(QLatin1String(column)) > 0)
                    degrees += QLatin1String(label) + QString::number(Int(QLatin1String(column)))
                               + (QLatin1String(column) == QLatin1String("STOTSO2") ? QString() : QStringLiteral("\n"));
            report.Var(QStringLiteral("StOt"), degrees);
            report.Var(QStringLiteral("NameTehn"), TechnologyName->text());
        }
        report.Template(QStringLiteral("RastetDiz.dbr"));
    });
}

}   // namespace methodbook
