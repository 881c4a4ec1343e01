/*
 * Lets the user enter a latitude and a longitude for one table row, as degrees, minutes and
 * seconds or as decimal degrees. SetTarget must come first, as it fixes the table, columns and
 * key; LoadCoordinates then fills both pages and SaveCoordinates writes the row. The decimal edits
 * hold the values that are saved, and the other page is converted into them when an edit there is
 * finished. Edits hold magnitudes, while the hemisphere buttons carry the sign. EditCoordinates
 * runs this sequence as one modal call.
 */
#include "shared/forms/GKInputUnit.h"

#include "shared/data/MDM.h"
#include "shared/maps/GeoMath.h"

#include "platform/db/FilterCondition.h"
#include "platform/text/NumberText.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

// Seconds are rounded to thousandths, which can lift them to 60, so the carry goes on to minutes
// and degrees: parts of 10, 59 and 59.9996 become 11, 0 and 0. The carry counts upwards and so
// expects a value that is not negative; the dialog passes magnitudes.
TDmsValue DecimalToDms(double value)
{
    const TDegreeParts parts = DegreeParts(value);
    TDmsValue dms{parts.Degrees, parts.Minutes, std::round(parts.Seconds * 1000) / 1000};
    if (dms.Seconds >= 60) {
        dms.Seconds = 0;
        if (++dms.Minutes == 60) {
            dms.Minutes = 0;
            ++dms.Degrees;
        }
    }
    return dms;
}

double DmsToDecimal(const TDmsValue& value)
{
    // Dividing by 60.0 keeps the fraction of whole minutes: 10, 30 and 36 give 10 + 0.5 + 0.01 =
    // 10.51.
    return value.Degrees + value.Minutes / 60.0 + value.Seconds / 3600;
}

namespace {

QSpinBox* WholeEdit(QWidget* parent, const char* name, int maximum)
{
    auto* edit = new QSpinBox(parent);
    edit->setObjectName(QLatin1String(name));
    // The range starts at 0 because the sign is chosen with the hemisphere buttons.
    edit->setRange(0, maximum);
    return edit;
}

QDoubleSpinBox* DecimalEdit(QWidget* parent, const char* name, double maximum, int decimals)
{
    auto* edit = new QDoubleSpinBox(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setRange(0, maximum);
    edit->setDecimals(decimals);
    return edit;
}

}   // namespace

TInputCoordinat::TInputCoordinat(QObject* caller) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("InputCoordinat"));
    setWindowTitle(QStringLiteral("Ввод координат"));
    auto* layout = new QVBoxLayout(this);
    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    Pages->setDocumentMode(true);
    layout->addWidget(Pages);

    // The button pointers are taken by reference, so the lambda fills the dialog's own members.
    // The first button, north or east, is the default, and it is ticked before the pages are
    // connected to each other.
    const auto hemispheres = [](QGroupBox* group, QRadioButton*& first, QRadioButton*& second, const QString& a,
                                const QString& b, QGridLayout* grid, int column) {
        first = new QRadioButton(a, group);
        second = new QRadioButton(b, group);
        first->setChecked(true);
        auto* buttons = new QButtonGroup(group);
        buttons->addButton(first);
        buttons->addButton(second);
        grid->addWidget(first, 0, column);
        grid->addWidget(second, 1, column);
    };
    for (int page = 0; page < 2; ++page) {
        auto* sheet = new QWidget;
        auto* sheetLayout = new QHBoxLayout(sheet);
        for (int which = 0; which < 2; ++which) {
            const bool latitude = which == 0;
            auto* group = new QGroupBox(latitude ? QStringLiteral("Широта") : QStringLiteral("Долгота"), sheet);
            auto* grid = new QGridLayout(group);
            if (page == 0) {
                // These are references to the member pointers: the assignments below store the new
                // edits in the dialog, and one piece of code serves both latitude and longitude.
                QSpinBox*& degrees = latitude ? LatDegrees : LonDegrees;
                QSpinBox*& minutes = latitude ? LatMinutes : LonMinutes;
                QDoubleSpinBox*& seconds = latitude ? LatSeconds : LonSeconds;
                degrees = WholeEdit(group, latitude ? "LatDegrees" : "LonDegrees", latitude ? 89 : 179);
                minutes = WholeEdit(group, latitude ? "LatMinutes" : "LonMinutes", 59);
                seconds = DecimalEdit(group, latitude ? "LatSeconds" : "LonSeconds", 59.999, 3);
                grid->addWidget(degrees, 0, 0);
                grid->addWidget(new QLabel(QStringLiteral("°"), group), 0, 1);
                grid->addWidget(minutes, 0, 2);
                grid->addWidget(new QLabel(QStringLiteral("′"), group), 0, 3);
                grid->addWidget(seconds, 0, 4);
                grid->addWidget(new QLabel(QStringLiteral("″"), group), 0, 5);
                // The casts give the list one element type. editingFinished comes from the user's
                // Enter or loss of focus and not from setValue, so the two conversions do not set
                // each other off.
                for (QAbstractSpinBox* edit : {static_cast<QAbstractSpinBox*>(degrees),
                                               static_cast<QAbstractSpinBox*>(minutes),
                                               static_cast<QAbstractSpinBox*>(seconds)})
                    connect(edit, &QAbstractSpinBox::editingFinished, this, [this] { DmsToDecimalEdits(); });
            } else {
                QDoubleSpinBox*& decimal = latitude ? LatDecimal : LonDecimal;
                // Eight decimals match the precision with which SaveCoordinates formats the value.
                decimal = DecimalEdit(group, latitude ? "LatDecimal" : "LonDecimal", latitude ? 90 : 180, 8);
                grid->addWidget(decimal, 0, 0);
                connect(decimal, &QAbstractSpinBox::editingFinished, this, [this] { DecimalToDmsEdits(); });
            }
            if (latitude)
                hemispheres(group, North[page], South[page], QStringLiteral("с.ш."), QStringLiteral("ю.ш."), grid, 6);
            else
                hemispheres(group, East[page], West[page], QStringLiteral("в.д."), QStringLiteral("з.д."), grid, 6);
            sheetLayout->addWidget(group);
        }
        Pages->addTab(sheet, page == 0 ? QStringLiteral("Градусы,минуты, секунды") : QStringLiteral("Десятичные градусы"));
    }
    // the hemisphere chosen on one page is chosen on the other
    for (QRadioButton** pair : {North, South, East, West})
        for (int page = 0; page < 2; ++page)
            connect(pair[page], &QRadioButton::toggled, this, [pair, page](bool checked) {
                // Only the button being ticked is passed on; its partner is cleared by the button
                // group. The exchange ends by itself: South[0] ticks South[1], which tries to tick
                // South[0] again, and a button already ticked sends no signal.
                if (checked)
                    pair[1 - page]->setChecked(true);
            });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* save = new QPushButton(QStringLiteral("Сохранить"), this);
    save->setObjectName(QStringLiteral("SaveButton"));
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, [this] {
        SaveCoordinates();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TInputCoordinat::SetTarget(const QString& table, const QString& latitudeField, const QString& longitudeField,
                                const QString& keyField, const QVariant& keyValue, const QString& modeField)
{
    // Names of tables and columns cannot be query parameters and are put into the SQL text, so the
    // columns are checked against the table first. An empty name is passed over and means that the
    // column is not used. The checks come before the assignments, so a refused call leaves the
    // previous target in place.
    const TFilterNames names = TableFilterNames(mdm::DM->MainDB, table);
    for (const QString& column : {latitudeField, longitudeField, keyField, modeField})
        if (!column.isEmpty() && !names.IsColumn(column.toUpper()))
            throw EFilterConditionError(QStringLiteral("В таблице %1 нет поля %2").arg(table, column));
    table_ = table.toUpper();
    latitude_ = latitudeField.toUpper();
    longitude_ = longitudeField.toUpper();
    key_ = keyField.toUpper();
    mode_ = modeField.toUpper();
    keyValue_ = keyValue;
}

void TInputCoordinat::LoadCoordinates()
{
    // Without a table or a key column there is no row to read, and the edits stay as they are.
    if (table_.isEmpty() || key_.isEmpty())
        return;
    // Reads one column of the target row. A column not given, a missing row and a null all come
    // back as 0, so the dialog then opens at zero, north and east.
    const auto stored = [this](const QString& column) {
        if (column.isEmpty())
            return 0.0;
        const std::vector<QVariantList> rows = mdm::DM->QueryRows(
            QStringLiteral("select %1 from %2 where %3 = :KEY").arg(column, table_, key_), {keyValue_});
        return rows.empty() ? 0.0 : rows.front().value(0).toDouble();   // no number counts as 0
    };
    // The sign goes to the hemisphere buttons and the magnitude to the edits: a stored longitude
    // of -37.25 ticks west and shows 37.25.
    const double latitude = stored(latitude_);
    const double longitude = stored(longitude_);
    (latitude < 0 ? South : North)[0]->setChecked(true);
    (longitude < 0 ? West : East)[0]->setChecked(true);
    LatDecimal->setValue(std::abs(latitude));
    LonDecimal->setValue(std::abs(longitude));
    // Setting the decimal edits from code does not raise editingFinished, so the other page has to
    // be filled by this call.
    DecimalToDmsEdits();
}

void TInputCoordinat::DecimalToDmsEdits()
{
    // Both coordinates are converted whichever edit was finished. The hemisphere buttons need no
    // part in it, since the pages keep them equal.
    const TDmsValue latitude = DecimalToDms(LatDecimal->value());
    const TDmsValue longitude = DecimalToDms(LonDecimal->value());
    LatDegrees->setValue(latitude.Degrees);
    LatMinutes->setValue(latitude.Minutes);
    LatSeconds->setValue(latitude.Seconds);
    LonDegrees->setValue(longitude.Degrees);
    LonMinutes->setValue(longitude.Minutes);
    LonSeconds->setValue(longitude.Seconds);
}

void TInputCoordinat::DmsToDecimalEdits()
{
    // Replaces the decimal values with those typed as degrees, minutes and seconds, which is how
    // input on the first page reaches SaveCoordinates.
    LatDecimal->setValue(DmsToDecimal({LatDegrees->value(), LatMinutes->value(), LatSeconds->value()}));
    LonDecimal->setValue(DmsToDecimal({LonDegrees->value(), LonMinutes->value(), LonSeconds->value()}));
}

void TInputCoordinat::SaveCoordinates()
{
    if (table_.isEmpty() || key_.isEmpty())
        return;
    // The value is written with 8 decimals before it is stored; if the normalized text is empty,
    // the column is set to null below.
    const auto text = [](double value) {
        return NormalizeNumberTextToPoint(QString::number(value, 'f', 8), QString());
    };
    // Reading the buttons of page 0 is enough, because a choice on page 1 is mirrored there. South
    // with 12.5 is stored as -12.5.
    const QString latitude = text(South[0]->isChecked() ? -LatDecimal->value() : LatDecimal->value());
    const QString longitude = text(West[0]->isChecked() ? -LonDecimal->value() : LonDecimal->value());
    // Assignments and parameters grow side by side in the same order, so a column left out drops
    // its placeholder and its value together.
    QStringList sets;
    QVariantList params;
    if (!latitude_.isEmpty()) {
        sets << latitude_ + QStringLiteral(" = :LAT");
        params << (latitude.isEmpty() ? QVariant() : QVariant(latitude.toDouble()));
    }
    if (!longitude_.isEmpty()) {
        sets << longitude_ + QStringLiteral(" = :LON");
        params << (longitude.isEmpty() ? QVariant() : QVariant(longitude.toDouble()));
    }
    if (!mode_.isEmpty()) {
        sets << mode_ + QStringLiteral(" = :MODE_");
        // Stores the page that is open when saving: 0 for degrees, minutes and seconds, 1 for
        // decimal degrees.
        params << Pages->currentIndex();
    }
    // With no column to set, the statement would have an empty set clause.
    if (sets.isEmpty())
        return;
    // The key goes last because :KEY stands last in the statement, after however many assignments
    // were made.
    params << keyValue_;
    mdm::DM->ExecSQL(QStringLiteral("update %1 set %2 where %3 = :KEY").arg(table_, sets.join(QStringLiteral(", ")), key_),
                     params);
    // Makes the change permanent but keeps the transaction open, so data sets working in it can go
    // on.
    mdm::DM->MainTR.CommitRetaining();
}

// The result tells whether the dialog could be shown for this target, not whether the user saved:
// cancelling also gives true. False means that SetTarget refused the names, and that error is not
// passed on; errors from loading are not caught here.
bool EditCoordinates(const QString& table, const QString& latitudeField, const QString& longitudeField,
                     const QString& keyField, const QVariant& keyValue, const QString& modeField)
{
    TInputCoordinat dialog;
    try {
        dialog.SetTarget(table, latitudeField, longitudeField, keyField, keyValue, modeField);
    } catch (const EFilterConditionError&) {
        return false;
    }
    dialog.LoadCoordinates();
    dialog.exec();
    return true;
}
