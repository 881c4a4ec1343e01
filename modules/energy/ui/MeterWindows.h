#pragma once
// The two windows of a metering device of the object tree: its verifications (period, history in
// EQUIP_POVDATE, the next date) and its readings (EQUIP_DATA, the latest kept as a parameter). The
// device comes as "object ID|variant|value column" and its parameters live in OBJ_PAR outside blocks.

#include "shared/data/ObjParList.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace powerdoc {

// The three items of a device argument.
struct TMeterDevice
{
    QString Id;
    int Variant = 0;
    int Kind = 1;
    static TMeterDevice Parse(const QString& argument);
};

class TMeterWindowBase : public QDialog
{
    Q_OBJECT

public:
    ~TMeterWindowBase() override;

    QLabel* DeviceName = nullptr;
    TKVGrid* Grid = nullptr;
    TkvIBDataSet* Rows = nullptr;
    QPushButton* InsertButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* CloseButton = nullptr;

protected:
    TMeterWindowBase(const TMeterDevice& device, const QString& caption, const QString& closeCaption);
    // Asks the question and deletes the current row on Yes; true when it did.
    bool deleteCurrent(const QString& question);

    TMeterDevice device_;
    std::unique_ptr<TOBj_ParList> parameters_;
    TDataSource* source_ = nullptr;
};

// "Поверки учитывающих приборов".
class TCounterEquipInfo final : public TMeterWindowBase
{
    Q_OBJECT

public:
    explicit TCounterEquipInfo(const TMeterDevice& device);

    void ChangePeriod();
    void InsertVerification();
    void DeleteVerification();

    QLineEdit* PeriodEdit = nullptr;
    QLineEdit* NextDateEdit = nullptr;

protected:
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPeriod();
    void fitColumns();
};

// "Показания прибора".
class TEquipPok final : public TMeterWindowBase
{
    Q_OBJECT

public:
    explicit TEquipPok(const TMeterDevice& device);

    void InsertReading();
    void DeleteReading();

protected:
    void done(int result) override;
};

void ShowMeterVerificationWindow(const QString& deviceArgument);
void ShowMeterReadingsWindow(const QString& deviceArgument);

}   // namespace powerdoc
