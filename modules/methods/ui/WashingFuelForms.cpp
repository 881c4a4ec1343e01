/*
 * Builds the input windows of two maintenance calculations, the washing of parts and the work on
 * fuel equipment, and carries their results to the books and the print. Both constructors first
 * add the fields, bound to columns of the calculation's row, then open that row with its defaults
 * and put checks on the days and hours. A calculation reads the row through InputRow and hands its
 * output to Book. The washing window looks its printed coefficient up afresh, while the fuel
 * window prints from the Result that its last calculation left.
 */
#include "modules/methods/ui/WashingFuelForms.h"

#include "modules/methods/ui/MethodReport.h"


#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>

namespace methodbook {

TMoykaForm::TMoykaForm(TListRastForm* list, std::int64_t calculationId)
    : TMaintenanceForm(25, list, calculationId, QStringLiteral("Мойка деталей, узлов и агрегатов"), QStringLiteral("MOYKA"),
                       QStringLiteral("Moyka"))
{
    auto* panel = new QGroupBox(this);
    auto* layout = new QGridLayout(panel);
    KindBox = AddChoice(layout, 0, QStringLiteral("Вид выполняемых работ"), QStringLiteral("VID"),
                        {QStringLiteral("Мойка и расконсервация деталей"),
                         QStringLiteral("Мойка деталей в растворах СМС, содержащих соду")});
    AddEdit(layout, 1, QStringLiteral("Количество ванн"), QStringLiteral("COUNTIST"));
    AddEdit(layout, 2, QStringLiteral("Площадь зеркала моечной ванны, м2"), QStringLiteral("PL"));
    AddEdit(layout, 3, QStringLiteral("Число дней работы моечной ванны в год"), QStringLiteral("DAYYEAR"));
    AddEdit(layout, 4, QStringLiteral("Время мойки в день, ч"), QStringLiteral("VR"));
    Body->addWidget(panel);
    Body->addStretch(1);
    // VID 0 is the first kind of work in the box, and one bath is assumed. The area, days and
    // hours get no default here, so they have to be entered.
    OpenRow([this] { DefaultWhereEmpty({{"VID", 0}, {"COUNTIST", 1}}); });
    CheckDaysAndHours({"DAYYEAR"}, {"VR"});
    RefreshControls();
}

// Zero or a negative number in one of the four amounts is enough to refuse the calculation. VID is
// not looked at, since it has a default.
bool TMoykaForm::CanCalculate() const
{
    for (const char* column : {"COUNTIST", "DAYYEAR", "VR", "PL"})
        if (Value(QLatin1String(column)) <= 0)
            return false;
    return true;
}

void TMoykaForm::Calculate()
{
    StartCalculation();
    Book(CalculateWashing(InputRow()));
}

void TMoykaForm::PrintResults()
{
    Print([this](TMethodReport& report) {
        // The coefficient is taken by the index now shown in the box, so the items of KindBox must
        // keep the order of the kinds that WashingKind knows.
        report.Var(QStringLiteral("UdVbr"), WashingKind(KindBox->currentIndex()).PerSquareMetre);
        report.Template(QStringLiteral("RastetMoyka.dbr"));
    });
}

TToplForm::TToplForm(TListRastForm* list, std::int64_t calculationId)
    : TMaintenanceForm(27, list, calculationId, QStringLiteral("Испытание и ремонт топливной аппаратуры"),
                       QStringLiteral("TOPL"), QStringLiteral("topl"))
{
    AddKinds(FuelEquipmentKindFlags, {QStringLiteral("Мойка деталей топливной аппаратуры"),
                                      QStringLiteral("Испытание дизельной топливной аппаратуры"),
                                      QStringLiteral("Проверка форсунок")});
    KindText(0, QStringLiteral("Удельное выделение керосина, г/с * м2"), QStringLiteral("0,0433 "));
    KindEdit(0, QStringLiteral("Площадь зеркала моечной ванны, м2"), QStringLiteral("PL"));
    KindEdit(0, QStringLiteral("Число дней работы моечной ванны в год"), QStringLiteral("DAYYEAR1"));
    KindEdit(0, QStringLiteral("Среднее \"чистое\" время мойки в день, ч"), QStringLiteral("VR1"));
    const QString specifics[] = {QStringLiteral("317"), QStringLiteral("788")};
    // Kinds count from 0 but their columns from 1: kind 1 takes specifics[0], 317, and the columns
    // COUNTDIZD2, COUNTDIZ2 and VR2, while kind 2 takes 788 and the columns ending in 3.
    for (int kind = 1; kind <= 2; ++kind) {
        KindText(kind, QStringLiteral("Удельное выделение углеводородов, г/кг"), specifics[kind - 1]);
        KindEdit(kind, QStringLiteral("Расход дизельного топлива в день, кг"), QStringLiteral("COUNTDIZD%1").arg(kind + 1));
        KindEdit(kind, QStringLiteral("Расход дизельного топлива в год, кг"), QStringLiteral("COUNTDIZ%1").arg(kind + 1));
        KindEdit(kind, QStringLiteral("\"Чистое время\" испытания и проверки в день, ч"), QStringLiteral("VR%1").arg(kind + 1));
    }
    Body->addStretch(1);
    OpenRow([this] { DefaultWhereEmpty({{"ISMOYKA", 1}, {"ISDIZ", 1}, {"ISFORS", 1}}); });
    CheckDaysAndHours({"DAYYEAR1"}, {"VR1", "VR2", "VR3"});
    ShowKinds();
    // An empty input gives Result a defined content before the first Calculate, because
    // PrintResults reads it without a check.
    Result = CalculateFuelEquipment({});
}

void TToplForm::Calculate()
{
    StartCalculation();
    Result = CalculateFuelEquipment(InputRow());
    Book(Result);
}

void TToplForm::PrintResults()
{
    Print([this](TMethodReport& report) {
        report.Vars(Result.Print);
        // One section for each checked kind, then the closing one whatever is checked: kinds 0 and
        // 2 give RastetTopl1.dbr, RastetTopl3.dbr and RastetToplZv.dbr.
        for (int kind = 0; kind < 3; ++kind)
            if (KindChecked(kind))
                report.Template(QStringLiteral("RastetTopl%1.dbr").arg(kind + 1));
        report.Template(QStringLiteral("RastetToplZv.dbr"));
    });
}

}   // namespace methodbook
