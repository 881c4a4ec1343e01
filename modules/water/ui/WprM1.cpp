#include "modules/water/ui/WprM1.h"

#include "modules/water/core/NullableNumbers.h"
#include "modules/water/core/WaterUseRecalc.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace hydrouse {

TWprM1::TWprM1(TDataSource* equipment, QWidget* parent) : QDialog(parent), equipment_(equipment)
{
    setObjectName(QStringLiteral("WprM1"));
    setWindowTitle(QStringLiteral("Пересчет водопотребления/водоотведения"));
    auto* layout = new QGridLayout(this);
    const auto text = [&](const char* field, const QString& caption, int row) {
        layout->addWidget(new QLabel(caption, this), row, 0);
        auto* shown = new QLabel(equipment->DataSet()->FieldByName(QLatin1String(field))->AsString(), this);
        layout->addWidget(shown, row, 1, 1, 4);
    };
    text("NOB", QStringLiteral("Оборудование"), 0);
    text("IN_", QStringLiteral("Инвентарный\nномер"), 1);
    const auto edit = [&](const char* field, const QString& caption, int row, int column, int tag) {
        layout->addWidget(new QLabel(caption, this), row, column);
        auto* box = new TDBEdit(this);
        box->setObjectName(QLatin1String(field));
        box->SetDataSource(equipment);
        box->SetDataField(QLatin1String(field));
        layout->addWidget(box, row + 1, column);
        if (tag) {
            auto* button = new QPushButton(QStringLiteral("Пересчет"), this);
            button->setObjectName(QStringLiteral("Recalc%1").arg(tag));
            connect(button, &QPushButton::clicked, this, ShowingErrors(this, [this, tag] { Recalculate(tag); }));
            layout->addWidget(button, row + 2, column);
        }
        return box;
    };
    Fact = edit("FACT", QStringLiteral("Расход\nл/ч"), 2, 0, RecalcFromHourly);
    Vrs = edit("VRS", QStringLiteral("Время\nработы\nч/с"), 2, 1, 0);
    PFact = edit("PFACT", QStringLiteral("Водопотребление\nм3/сут"), 2, 2, RecalcFromDaily);
    Vrg = edit("VRG", QStringLiteral("Время\nработы\nдн/год"), 2, 3, 0);
    PGFact = edit("PGFACT", QStringLiteral("Водопотребление\nтыс.м3/год"), 2, 4, RecalcFromAnnual);
    OFact = edit("OFACT", QStringLiteral("Водоотведение\nм3/сут"), 5, 2, RecalcDischargeFromDaily);
    OGFact = edit("OGFACT", QStringLiteral("Водоотведение\nтыс.м3/год"), 5, 4, RecalcDischargeFromAnnual);
}

void TWprM1::Recalculate(int tag)
{
    TDataSet& row = *equipment_->DataSet();
    if (row.State() != dsEdit && row.State() != dsInsert)
        row.Edit();
    for (TDBEdit* box : {Fact, Vrs, PFact, Vrg, PGFact, OFact, OGFact})
        box->UpdateRecord();
    // only the actual side: the permitted operands stay out, and only the actual columns go back
    TWaterUseRow figures;
    for (const auto& [norm, fact] : FactFromNormColumns)
        figures[QLatin1String(fact)] = OptionalNumber(row.FieldByName(QLatin1String(fact))->AsVariant());
    RecalculateWaterUse(WaterUseEquipment, tag, figures);
    for (const auto& [norm, fact] : FactFromNormColumns)
        row.FieldByName(QLatin1String(fact))->SetAsVariant(NullableNumber(figures.value(QLatin1String(fact))));
}

}   // namespace hydrouse
