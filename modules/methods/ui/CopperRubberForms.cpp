/*
 * Runs two maintenance windows that each split the work into three kinds, switched on by check
 * boxes. The constructors build the panels, open the stored row and then show the kinds; Calculate
 * passes the row to the calculation, keeps the answer in Result and books it. Printing reads
 * Result again and goes through KindTemplates, which both windows share. The copper window also
 * loads material lists from the database, the rubber window needs none.
 */
#include "modules/methods/ui/CopperRubberForms.h"

#include "modules/methods/ui/MethodReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace methodbook {

namespace {

// Kinds of work print after their first template only when checked; the pollutants always.
void KindTemplates(TMethodReport& report, const TMaintenanceForm& window, const TKindsResult& result,
                   const std::function<TkvMemoryData*(int kind)>& table, const QString& prefix)
{
    // The tables of all checked kinds are added before the first template is run. Each goes in
    // under the Id of its own result, not under its loop index.
    for (int kind = 0; kind < 3; ++kind)
        if (window.KindChecked(kind))
            report.AddDataSet(table(kind), result.Kinds[kind].Id);
    // Template numbers start at one: with the prefix RastetMedn, kind 1 prints RastetMedn2.dbr,
    // and the pollutants close the report with RastetMednZv.dbr.
    for (int kind = 0; kind < 3; ++kind)
        if (window.KindChecked(kind))
            report.Template(QStringLiteral("%1%2.dbr").arg(prefix).arg(kind + 1));
    report.Template(prefix + QStringLiteral("Zv.dbr"));
}

}   // namespace

TMednForm::TMednForm(TListRastForm* list, std::int64_t calculationId)
    : TMaintenanceForm(23, list, calculationId, QStringLiteral("Медницкие работы"), QStringLiteral("MEDN"),
                       QStringLiteral("Medn"))
{
    // The position of a caption is its kind number, which must agree with CopperKindFlags, the
    // panels, the ZV columns and the kind values of the database tables.
    AddKinds(CopperKindFlags, {QStringLiteral("Пайка паяльником с косвенным нагревом"), QStringLiteral("Пайка электропаяльником"),
                               QStringLiteral("Лужение с погружением в припой")});
    for (int kind = 0; kind < 3; ++kind) {
        QGridLayout* layout = KindLayout(kind);
        auto* box = new QComboBox(KindPanels[kind]);
        box->setObjectName(QStringLiteral("ZV%1Box").arg(kind + 1));
        layout->addWidget(new QLabel(QStringLiteral("Применяемые вещества и материалы"), KindPanels[kind]), 0, 0);
        layout->addWidget(box, 0, 1);
        MaterialBoxes[kind] = box;
        // The activated signal comes only from a choice by the user, so filling the box from code
        // does not write to the row. The loop variable is captured by value, which gives each box
        // its own kind.
        connect(box, &QComboBox::activated, this, [this, kind](int index) {
            // The box index is used directly as an index into materials_, so the range is checked
            // first; an index of -1 changes nothing.
            if (index >= 0 && index < static_cast<int>(materials_[kind].size()))
                Guarded([&] {
                    // The row keeps the ID of the material, not its position: a choice in the
                    // second box goes to ZV2.
                    SetValue(QStringLiteral("ZV%1").arg(kind + 1), materials_[kind][index].value(QStringLiteral("ID")).toDouble());
                    PostRow();
                });
        });
    }
    KindEdit(0, QStringLiteral("Масса израсходованного припоя за год, кг"), QStringLiteral("MPRIP"));
    KindEdit(0, QStringLiteral("Количество паек в год"), QStringLiteral("COUNTP1"));
    KindEdit(0, QStringLiteral("Время \"чистой\" пайки в день, ч"), QStringLiteral("VR1"));
    KindEdit(1, QStringLiteral("Количество паек в год"), QStringLiteral("COUNTP2"));
    KindEdit(1, QStringLiteral("Время \"чистой\" пайки в день, ч"), QStringLiteral("VR2"));
    KindEdit(1, QStringLiteral("Количество оборудования"), QStringLiteral("COUNTIST2"));
    KindEdit(2, QStringLiteral("Площадь зеркала ванны, м2"), QStringLiteral("PLV"));
    KindEdit(2, QStringLiteral("Число дней работы ванны в год"), QStringLiteral("DAYYEAR"));
    KindEdit(2, QStringLiteral("Время нахождения ванны в рабочем состоянии в день, ч"), QStringLiteral("VR3"));
    Body->addStretch(1);
    OpenRow([] {});
    CheckDaysAndHours({"DAYYEAR"}, {"VR1", "VR2", "VR3"});
    ShowKinds();
    // Only the lists of checked kinds are read at opening; the others wait until ChoiceChanged
    // sees their box checked.
    for (int kind = 0; kind < 3; ++kind)
        if (KindChecked(kind))
            loadMaterials(kind);
}

void TMednForm::loadMaterials(int kind)
{
    // The same rows fill both materials_ and the box. Changing one without the other would make a
    // choice store the wrong ID.
    materials_[kind] = QueryRows(QStringLiteral("select id, name from mednspr where kind=:KIND order by id"), {kind});
    FillBox(MaterialBoxes[kind], materials_[kind], QStringLiteral("ID"), QStringLiteral("ZV%1").arg(kind + 1));
}

void TMednForm::ChoiceChanged(const QString& column)
{
    // Reacts to the flag column of a kind, and only when the box has just been checked; clearing
    // it leaves the loaded list in place.
    for (int kind = 0; kind < 3; ++kind)
        if (column == QLatin1String(CopperKindFlags[kind]) && KindChecked(kind))
            loadMaterials(kind);
}

void TMednForm::Calculate()
{
    StartCalculation();
    const TInputRow row = InputRow();
    // An unchecked kind keeps an empty list here, but its place in the array stays, so the index
    // is still the kind number.
    std::array<std::vector<QVariantMap>, 3> pollutants;
    for (int kind = 0; kind < 3; ++kind)
        if (KindChecked(kind))
            pollutants[kind] = QueryRows(QStringLiteral("select * from mednsprzv where kind=:KIND and id=:ID"),
                                         {kind, row(QStringLiteral("ZV%1").arg(kind + 1))});
    Result = CalculateCopperWorks(row, pollutants);
    Book(Result);
}

void TMednForm::PrintResults()
{
    Print([this](TMethodReport& report) {
        for (int kind = 0; kind < 3; ++kind) {
            QString name;
            // Finds the name of the stored material in the loaded list. For an unchecked kind, or
            // an ID not in the list, the name stays empty and MAT1 to MAT3 are still all set.
            for (const QVariantMap& material : materials_[kind])
                if (KindChecked(kind) && material.value(QStringLiteral("ID")).toDouble() == Value(QStringLiteral("ZV%1").arg(kind + 1)))
                    name = material.value(QStringLiteral("NAME")).toString();
            report.Var(QStringLiteral("MAT%1").arg(kind + 1), name);
        }
        KindTemplates(report, *this, Result, [this](int kind) { return Table(Result.Kinds[kind]); },
                      QStringLiteral("RastetMedn"));
    });
}

TRezinaForm::TRezinaForm(TListRastForm* list, std::int64_t calculationId)
    : TMaintenanceForm(24, list, calculationId, QStringLiteral("Ремонт резинотехнических изделий"), QStringLiteral("REZINA"),
                       QStringLiteral("Rezina"))
{
    AddKinds(RubberKindFlags, {QStringLiteral("Шероховка"), QStringLiteral("Приготовление и нанесение клея"),
                               QStringLiteral("Вулканизация")});
    KindBoxes[0]->setToolTip(QStringLiteral("Обработка местных повреждений"));
    // KindText is given no column: the figure is text on the panel, and editing it here does not
    // change what CalculateRubberRepair receives.
    KindText(0, QStringLiteral("Удельное выделение пыли, г/с"), QStringLiteral("0,0226 "));
    KindEdit(0, QStringLiteral("Количество работающих станков"), QStringLiteral("COUNTST1"));
    KindEdit(0, QStringLiteral("Число дней работы станка в год"), QStringLiteral("DAYYEAR1"));
    KindEdit(0, QStringLiteral("Среднее \"чистое\" время работы в день, ч"), QStringLiteral("VR1"));
    KindText(1, QStringLiteral("Удельное выделение бензина, г/кг"), QStringLiteral("900 "));
    KindEdit(1, QStringLiteral("Количество израсходованных материалов в год, кг"), QStringLiteral("COUNTMAT2"));
    KindEdit(1, QStringLiteral("Количество израсходованных материалов в день, кг"), QStringLiteral("COUNTMATD2"));
    KindEdit(1, QStringLiteral("Время на приготовление, нанесение и сушку клея в день, ч"), QStringLiteral("VR2"));
    KindText(2, QStringLiteral("Удельное выделение ангидрида сернистого, г/кг"), QStringLiteral("0,0054  "));
    KindText(2, QStringLiteral("Удельное выделение углерода оксид , г/кг"), QStringLiteral("0,0018  "));
    KindEdit(2, QStringLiteral("Количество вулканизационных станков"), QStringLiteral("COUNTST3"));
    KindEdit(2, QStringLiteral("Число дней работы станка в год"), QStringLiteral("DAYYEAR3"));
    KindEdit(2, QStringLiteral("Время вулканизации на одном станке в день, ч"), QStringLiteral("VR3"));
    KindEdit(2, QStringLiteral("Количество израсходованных материалов в год, кг"), QStringLiteral("COUNTMAT3"));
    Body->addStretch(1);
    // Empty flags and machine counts are set to 1 before ShowKinds runs, so a new row starts with
    // all three kinds on and one machine in each count.
    OpenRow([this] { DefaultWhereEmpty({{"ISSHER", 1}, {"ISKLEY", 1}, {"ISVULK", 1}, {"COUNTST1", 1}, {"COUNTST3", 1}}); });
    CheckDaysAndHours({"DAYYEAR1", "DAYYEAR3"}, {"VR1", "VR2", "VR3"});
    ShowKinds();
}

void TRezinaForm::Calculate()
{
    StartCalculation();
    Result = CalculateRubberRepair(InputRow());
    Book(Result);
}

void TRezinaForm::PrintResults()
{
    Print([this](TMethodReport& report) {
        KindTemplates(report, *this, Result, [this](int kind) { return Table(Result.Kinds[kind]); },
                      QStringLiteral("RastetRezina"));
    });
}

}   // namespace methodbook
