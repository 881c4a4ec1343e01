#pragma once
// "Ввод координат": the latitude and longitude of one row of a table that keeps them as two signed
// decimal-degree columns, edited as degrees, minutes and seconds or as decimal degrees, and stored
// with the form used (0 degrees-minutes-seconds, 1 decimal degrees) in a mode column.

#include "shared/forms/VestraForm.h"

class QDoubleSpinBox;
class QRadioButton;
class QSpinBox;
class QTabWidget;

// Degrees, minutes and seconds of a decimal value, seconds rounded to three decimals and a whole
// 60 carried into the minutes (and 60 minutes into the degrees).
struct TDmsValue
{
    int Degrees = 0, Minutes = 0;
    double Seconds = 0;
};
TDmsValue DecimalToDms(double value);
double DmsToDecimal(const TDmsValue& value);

class TInputCoordinat : public TVestraForm
{
    Q_OBJECT

public:
    explicit TInputCoordinat(QObject* caller = nullptr);

    // The row: table and column names (checked against the table's own columns) and the key
    // column's value (bound). Raises EFilterConditionError for a name the table does not have.
    void SetTarget(const QString& table, const QString& latitudeField, const QString& longitudeField,
                   const QString& keyField, const QVariant& keyValue, const QString& modeField);
    void LoadCoordinates();
    // "Сохранить": writes both values and the page's index, commits.
    void SaveCoordinates();
    // The decimal edits from the degree edits, and back.
    void DmsToDecimalEdits();
    void DecimalToDmsEdits();

    QTabWidget* Pages;   // "Градусы,минуты, секунды", "Десятичные градусы"
    QSpinBox* LatDegrees;
    QSpinBox* LatMinutes;
    QDoubleSpinBox* LatSeconds;
    QSpinBox* LonDegrees;
    QSpinBox* LonMinutes;
    QDoubleSpinBox* LonSeconds;
    QDoubleSpinBox* LatDecimal;
    QDoubleSpinBox* LonDecimal;
    QRadioButton* North[2];   // "с.ш." on each page
    QRadioButton* South[2];   // "ю.ш."
    QRadioButton* East[2];    // "в.д."
    QRadioButton* West[2];    // "з.д."

private:
    QString table_, latitude_, longitude_, key_, mode_;
    QVariant keyValue_;
};

// Edits the row's coordinates modally; the caller re-reads its data afterwards. False when the
// names do not fit the table (nothing is shown then).
bool EditCoordinates(const QString& table, const QString& latitudeField, const QString& longitudeField,
                     const QString& keyField, const QVariant& keyValue, const QString& modeField);
