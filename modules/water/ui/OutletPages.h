#pragma once
// The bodies of the outlet page (the discharge water object of the register the outlet is, with
// its texts) and of the utilization page (the enterprise the water goes to), and the choice of a
// water object's number in the register.

#include <QWidget>

class QLabel;
class QToolButton;
class TDataSource;

namespace hydrouse {

class TFWPrS;

// Picks a water object in the register (class digit 0 for "water_obj_ist", else 1) and gives its
// number when no other system of the enterprise of the kind has it; empty otherwise.
QString ChooseWaterObjectNumber(TFWPrS* window, const QString& registerName, const QString& ownId,
                                const QString& currentNumber, int kind, const QString& params);

class TOutletSection : public QWidget
{
    Q_OBJECT

public:
    TOutletSection(TFWPrS* window, QWidget* parent = nullptr);

    void ShowSystem();
    // The button beside the outlet's number: a new outlet without systems, else another object.
    void ChooseObject();

    QToolButton* ChooseButton;
    QLabel* ObjectName;
    QLabel* Code;
    QLabel* Quality;
    QLabel* OutletKindLabel;
    QLabel* OutletKind;
    QLabel* TerritoryLabel;
    QLabel* Territory;
    QLabel* Kind;
    QLabel* Capacity;

private:
    TFWPrS* window_;
};

class TUtilizationSection : public QWidget
{
    Q_OBJECT

public:
    TUtilizationSection(TFWPrS* window, TDataSource* systemSource, QWidget* parent = nullptr);

    void ShowSystem();
    // The receiving enterprise by its code in the register of enterprises: its name and address.
    void StoreEnterprise(const QString& code);

    QToolButton* ChooseButton;
    QLabel* Capacity;

private:
    TFWPrS* window_;
};

// The capacity text of a system's primary row.
QString PrimaryCapacityText(const QString& systemId, int year);

}   // namespace hydrouse
