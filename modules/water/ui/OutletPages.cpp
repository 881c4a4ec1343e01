/*
 * Builds the bodies of two pages that work on the current record of the window's sys dataset. Each
 * section creates its widgets once in its constructor; ShowSystem then refills the plain labels,
 * which follow nothing by themselves, so it has to be called when the current record or the year
 * changes. The choose buttons open a classifier and write the picked value back with StartEdit,
 * field assignments and Post, after checking that the dataset is active and not empty.
 */
#include "modules/water/ui/OutletPages.h"

#include "modules/water/core/SystemCapacity.h"
#include "modules/water/core/SystemKinds.h"
#include "modules/water/core/WaterObjects.h"
#include "modules/water/ui/WPrS.h"
#include "modules/water/ui/WaterRecords.h"

#include "shared/data/MDM.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/KLUnit.h"

#include "platform/data/Field.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>

namespace hydrouse {

namespace {

QLabel* ValueLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFrameShape(QFrame::StyledPanel);
    return label;
}

// Gives an empty string when sys is closed or has no record, so the callers can ask for a field
// without checking the dataset first.
QString CurrentSystemValue(TFWPrS* window, const char* field)
{
    if (!window->sys->Active() || window->sys->IsEmpty())
        return {};
    return window->sys->FieldByName(QLatin1String(field))->AsString();
}

}   // namespace

// The four values go in as actual per day, actual per year, permitted per day and permitted per
// year. An empty id skips the read and formats a default TCapacity.
QString PrimaryCapacityText(const QString& systemId, int year)
{
    const TCapacity c = systemId.isEmpty() ? TCapacity{} : ReadCapacity(systemId, year, PrimaryCapacity);
    return QStringLiteral("Фактическая: %1 м3/сут, %2 тыс.м3/год; Разрешенная: %3 м3/сут, %4 тыс.м3/год")
        .arg(c.Pfs)
        .arg(c.Pfg)
        .arg(c.Pns)
        .arg(c.Png);
}

// ownId lets the check tell the system's own number from one held by another system. An empty
// result means either a cancelled choice or a refused number, and ChooseObject treats both the
// same.
QString ChooseWaterObjectNumber(TFWPrS* window, const QString& registerName, const QString& ownId,
                                const QString& currentNumber, int kind, const QString& params)
{
    // The register's codes are the number plus this digit: number 12 is passed to the picker as
    // 121 for water_obj_out and as 120 for water_obj_ist.
    const QString classDigit = registerName == QLatin1String("water_obj_ist") ? QStringLiteral("0") : QStringLiteral("1");
    const QString chosen = klunit::SelectClassifierCode(
        registerName, QStringLiteral("Not (Kiw=82 and TWG=1)"), currentNumber + classDigit,
        QStringLiteral("KODP=%1\r\nREG=%2\r\n%3").arg(window->KODP(), window->Reg(), params), nullptr, true, true);
    if (chosen.isEmpty())
        return {};
    const TChosenNumber number = CheckWaterObjectNumber(window->KODP(), chosen, kind, ownId);
    // The message is only shown; whether the choice stands depends on number.Number, which is
    // returned in either case.
    if (!number.Message.isEmpty()) {
        QMessageBox box(QMessageBox::NoIcon, QString(), number.Message, QMessageBox::Ok, window);
        box.exec();
    }
    return number.Number;
}

TOutletSection::TOutletSection(TFWPrS* window, QWidget* parent) : QWidget(parent), window_(window)
{
    setObjectName(QStringLiteral("OutletSection"));
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    auto* numberRow = new QHBoxLayout;
    ObjectName = ValueLabel(this, "OutletObjectName");
    ChooseButton = new QToolButton(this);
    ChooseButton->setObjectName(QStringLiteral("OutletChooseButton"));
    ChooseButton->setText(QStringLiteral("..."));
    ChooseButton->setToolTip(QStringLiteral("Выбрать водный объект выпуска"));
    numberRow->addWidget(ChooseButton);
    numberRow->addWidget(ObjectName, 1);
    form->addRow(QStringLiteral("№выпуска"), numberRow);
    Code = ValueLabel(this, "OutletCode");
    form->addRow(QStringLiteral("Шифр водного объекта"), Code);
    Quality = ValueLabel(this, "OutletQuality");
    form->addRow(QStringLiteral("Категория качества воды:"), Quality);
    // These two captions are kept as members, unlike the other row captions, because ShowSystem
    // hides them together with their values.
    OutletKindLabel = new QLabel(QStringLiteral("Вид выпуска"), this);
    OutletKind = ValueLabel(this, "OutletKind");
    form->addRow(OutletKindLabel, OutletKind);
    TerritoryLabel = new QLabel(QStringLiteral("Тип территории"), this);
    Territory = ValueLabel(this, "OutletTerritory");
    form->addRow(TerritoryLabel, Territory);
    Kind = ValueLabel(this, "OutletKiw");
    form->addRow(QStringLiteral("Тип выпуска"), Kind);
    Capacity = ValueLabel(this, "OutletCapacity");
    form->addRow(QStringLiteral("Мощность системы"), Capacity);
    connect(ChooseButton, &QToolButton::clicked, this, [this] { ChooseObject(); });
}

void TOutletSection::ShowSystem()
{
    const QString number = CurrentSystemValue(window_, "NUM");
    // NUM is kept without the class digit, so the outlet register's 1 is added here: 12 is looked
    // up as 121. With no number an empty code is passed, since a bare 1 would be a code of its
    // own.
    const TWaterObject object =
        ReadWaterObject(window_->KODP(), number.isEmpty() ? QString() : number + QLatin1Char('1'));
    ObjectName->setText(object.Name);
    Code->setText(object.Code);
    Quality->setText(object.QualityCode.isEmpty() ? object.QualityName
                                                  : object.QualityCode + QLatin1Char(' ') + object.QualityName);
    Kind->setText(object.KindCode.isEmpty() ? object.KindName : object.KindCode + QLatin1Char(' ') + object.KindName);
    OutletKind->setText(OutletKindText(object.Twg));
    Territory->setText(TerritoryText(object.TerrType));
    OutletKindLabel->setVisible(ShowsOutletKind(object));
    OutletKind->setVisible(ShowsOutletKind(object));
    TerritoryLabel->setVisible(ShowsTerritory(object));
    Territory->setVisible(ShowsTerritory(object));
    Capacity->setText(PrimaryCapacityText(CurrentSystemValue(window_, "ID"), window_->Year()));
}

void TOutletSection::ChooseObject()
{
    // Without a current record there is nothing to write a number to, so the button starts a new
    // outlet and the choice ends here.
    if (!window_->sys->Active() || window_->sys->IsEmpty()) {
        window_->InsertSystem(OutletSystem);
        return;
    }
    const QString number =
        ChooseWaterObjectNumber(window_, QStringLiteral("water_obj_out"), CurrentSystemValue(window_, "ID"),
                                CurrentSystemValue(window_, "NUM"), OutletSystem, QStringLiteral("REESTRMODE=3100"));
    if (number.isEmpty())
        return;
    StartEdit(*window_->sys);
    window_->sys->FieldByName(QStringLiteral("NUM"))->SetAsString(number);
    window_->sys->Post();
    // The labels are not bound to the dataset, so the texts of the new object appear only after
    // this second reading.
    ShowSystem();
}

TUtilizationSection::TUtilizationSection(TFWPrS* window, TDataSource* systemSource, QWidget* parent)
    : QWidget(parent), window_(window)
{
    setObjectName(QStringLiteral("UtilizationSection"));
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    auto* codeRow = new QHBoxLayout;
    // The three edits are bound to systemSource and get their values from it; only Capacity needs
    // ShowSystem.
    codeRow->addWidget(BoundEdit(this, systemSource, QStringLiteral("MESTO"), true), 1);
    ChooseButton = new QToolButton(this);
    ChooseButton->setObjectName(QStringLiteral("EnterpriseChooseButton"));
    ChooseButton->setText(QStringLiteral("..."));
    ChooseButton->setToolTip(QStringLiteral("Выбрать предприятие"));
    codeRow->addWidget(ChooseButton);
    form->addRow(QStringLiteral("ИНН (код) предприятия"), codeRow);
    form->addRow(QStringLiteral("Наименование предприятия"), BoundEdit(this, systemSource, QStringLiteral("NAME1"), true));
    form->addRow(QStringLiteral("Адрес предприятия"), BoundEdit(this, systemSource, QStringLiteral("NAME2"), true));
    Capacity = ValueLabel(this, "UtilizationCapacity");
    form->addRow(QStringLiteral("Мощность системы"), Capacity);
    connect(ChooseButton, &QToolButton::clicked, this, [this] {
        if (!window_->sys->Active() || window_->sys->IsEmpty())
            return;
        const QString code = klunit::SelectClassifierCode(QStringLiteral("spisok"), QString(),
                                                          CurrentSystemValue(window_, "MESTO"), QString(), nullptr,
                                                          true, true);
        // A cancelled choice and the code 0 both leave the stored enterprise unchanged.
        if (!code.isEmpty() && code != QLatin1String("0"))
            StoreEnterprise(code);
    });
}

void TUtilizationSection::ShowSystem()
{
    Capacity->setText(PrimaryCapacityText(CurrentSystemValue(window_, "ID"), window_->Year()));
}

// Copies the name and address into the system's record beside the code. A code not found in B0002
// is still stored, with both texts emptied, so that the previous enterprise's name cannot remain
// next to the new code.
void TUtilizationSection::StoreEnterprise(const QString& code)
{
    const std::vector<QVariantList> rows =
        mdm::DM->QueryRows(QStringLiteral("select PNAZ, ADR from B0002 where KOD = :KOD"), {code});
    StartEdit(*window_->sys);
    window_->sys->FieldByName(QStringLiteral("MESTO"))->SetAsString(code);
    window_->sys->FieldByName(QStringLiteral("NAME1"))->SetAsString(rows.empty() ? QString() : rows.front().value(0).toString());
    window_->sys->FieldByName(QStringLiteral("NAME2"))->SetAsString(rows.empty() ? QString() : rows.front().value(1).toString());
    window_->sys->Post();
}

}   // namespace hydrouse
