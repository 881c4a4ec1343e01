#pragma once
// "Задайте фильтр": the conditions the equipment list is narrowed by, each applying while its box
// is ticked: units holding hazardous materials, the production, workshop, section, type and make,
// industrial site and technological process.

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QToolButton;
class TDataSet;

namespace prodref {

class TFProdrefoF : public QDialog
{
    Q_OBJECT

public:
    explicit TFProdrefoF(QWidget* owner = nullptr);

    QCheckBox* CheckBox1;   // "Фильтр по оборудованию, в котором используются опасные вещества"
    QCheckBox* CheckBox2;   // "Код производства"
    QCheckBox* CheckBox3;   // "Номер цеха"
    QCheckBox* CheckBox4;   // "Номер участка"
    QCheckBox* CheckBox5;   // "Тип, марка оборудования"
    QCheckBox* CheckBox6;   // "№ промплощадки"
    QCheckBox* CheckBox7;   // "Код тех.процесса"
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;   // the site's number
    QLineEdit* Edit7;   // the process's code
    QString SiteId;
    QString ProcessId;
    // Called by "Принять" (true) and "Отменить" (false) before the dialog closes.
    std::function<void(bool accepted)> OnClose;

    // Whether the unit (a row of sprinv) meets every ticked condition.
    bool Accepts(TDataSet& unit) const;

private:
    QToolButton* chooser(QLineEdit* edit, QCheckBox* box, const std::function<QString()>& choose);
};

}   // namespace prodref
