#pragma once
// "Укажите данные для выгрузки": what the 2-TP (reclamation) export needs besides its figures, the
// territorial body that receives the report (stored in the enterprise card DS1 of the data module,
// which the caller has opened on the enterprise's b0002 row) and the position and name of the person
// responsible.

#include "platform/data/DataSource.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QToolButton;
class TDBEdit;

namespace landuse {

class TFLanduseVig : public QDialog
{
    Q_OBJECT

public:
    explicit TFLanduseVig(QWidget* parent = nullptr);

    TDataSource DDS1;
    TDBEdit* KVDBEdit7;          // the card's namerpn, read only
    QToolButton* SpeedButton1;   // chooses the territorial body
    QLineEdit* Edit1;            // "Должность ответственного за составление:"
    QLineEdit* Edit2;            // "ФИО ответственного за составление:"
    QToolButton* SpeedButton2;   // chooses the official
    QPushButton* Button1;        // "Принять"
    QPushButton* Button2;        // "Отменить"

    void SpeedButton1Click();
    void SpeedButton2Click();
};

}   // namespace landuse
