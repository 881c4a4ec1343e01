#pragma once
// "Информация об оборудовании": one piece of a water system's equipment with its calibration
// history. A measuring device ("Измерительное") shows its kind, brand, accuracy class, period and
// dates; a pump ("Водонапорное", type "Технологическое") its kind, brand and capacity. The type is
// chosen only while the piece has none. Every change is written at once and committed on closing.

#include "modules/water/core/SystemEquipment.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QWidget;

namespace hydrouse {

class TEquipInfo : public QDialog
{
    Q_OBJECT

public:
    explicit TEquipInfo(QWidget* parent = nullptr);

    // Loads the piece and its history.
    void SetInit(const QString& equipmentId);

    QWidget* TypePanel;
    QComboBox* TypeBox;            // "Измерительное", "Технологическое"
    QStackedWidget* Pages;         // 0 "Измерительное", 1 "Водонапорное"
    QComboBox* VidBox[2];
    QComboBox* MarkaBox[2];
    QLineEdit* KlasstEdit;
    QCheckBox* CheckKlass;
    QLabel* PeriodLabel;
    QPushButton* PeriodButton;
    QLabel* NextDateLabel;
    QTableWidget* History;
    QPushButton* HistoryInsertButton;   // "Ввод"
    QPushButton* HistoryDeleteButton;   // "Удаление"
    QLineEdit* EffectEdit;
    QPushButton* OkButton;

    // The actions of the buttons, for the window's callers and tests.
    void EditPeriod();
    void InsertCalibration();
    void DeleteCalibration();

protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void showEquipment();
    void showHistory();
    void fitHeight();
    void storeText(const QString& column, const QString& text);
    void finish();

    TEquipment equipment_;
    std::vector<TCalibration> history_;
    bool loading_ = false;
    bool finished_ = false;
};

// Shows the piece modally; the caller re-reads its own list afterwards.
void ShowEquipmentInfo(const QString& equipmentId);

}   // namespace hydrouse
