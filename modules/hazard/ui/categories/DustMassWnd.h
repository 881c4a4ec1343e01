#pragma once
// The design mass of combustible dust suspended in a room, in four pages: dust settled between
// cleanings from the dusting equipment, the part whirled up in the accident, dust thrown in from
// the apparatus, and the mass bounded by the stoichiometric concentration of the cloud. The row
// hangs under the excess-pressure calculation, or under the accident when the register opens it.

#include "modules/hazard/ui/calculators/CalculatorWnd.h"

#include <QPointer>

class QComboBox;
class QTabWidget;

namespace heldra {

class TDetailTable;

class TDustMassWnd final : public TCalculatorWnd
{
    Q_OBJECT

public:
    TDustMassWnd();
    ~TDustMassWnd() override;

    void UpdateData(int methodCode, const QString& ownerId, const QString& accidentId);
    // Steps 0 to 3: dust formation, whirled-up dust, dust from the apparatus, suspended mass.
    void CntByNmb(int step);
    // "Расчет": the page's step; on the last page every step in turn.
    void CalcActExecute();
    void ComboBoxChange(int item);
    void AddManualEquipment();
    void AddEquipmentFromReference();
    void DelActExecute();
    void DustZCntExecute();
    // The print items: "Заголовок" (0) or the page's own (1).
    void PrintItemClick(int item);
    // "Наименование" takes the width the value columns leave.
    void ResizeColumns();

    QString AccidentId;
    QString ResultId;
    QComboBox* KindBox = nullptr;
    QTabWidget* Pages = nullptr;
    QLabel* SignLabel = nullptr;
    // The owner accident's header: date, time (or the calculation number), place, description, code.
    QLabel* TimeLabel = nullptr;
    QLineEdit* TimeEdit = nullptr;
    TDetailTable* Equipment() const { return equipment_.get(); }

protected:
    void OkExecute() override;       // "Сохранить"
    void CancelExecute() override;   // "Назад"
    void SubstanceInfoExecute() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setClcMode();
    void showSign();
    void lockSettledMasses();
    void showHeader();
    // A help button at the end of the last line of the grid (Tag 1 to 6 of the dust method's topics).
    void addHelpButton(const QString& objectName, int tag, QGridLayout* grid);
    // Drops a menu of the values; the chosen one goes into the column (a negative one empties it).
    void coefficientMenu(const QString& column, std::initializer_list<std::pair<const char*, double>> items);

    std::unique_ptr<TDetailTable> equipment_;
    QGridLayout* settlingGrid_ = nullptr;
    QGridLayout* whirledGrid_ = nullptr;
    QGridLayout* apparatusGrid_ = nullptr;
    QGridLayout* massGrid_ = nullptr;
    TMathLabel* firstFormula_ = nullptr;
    TMathLabel* secondFormula_ = nullptr;
    TMathLabel* legend_ = nullptr;
    bool suppress_ = false;
    QLineEdit* dateEdit_ = nullptr;
    QLineEdit* placeEdit_ = nullptr;
    QLineEdit* noteEdit_ = nullptr;
    QLineEdit* signaEdit_ = nullptr;
};

// Answers the id of the calculation row after "Сохранить", else an empty text.
QString ShowDustMassCalc(QPointer<QWidget> waitForm, int methodCode, const QString& ownerId, const QString& accidentId);

}   // namespace heldra
