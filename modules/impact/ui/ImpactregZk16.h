#pragma once
// The dialog "Ввод нового источника выбросов": a new stationary source with its number (proposed),
// name, type, geometry, gas-air mixture and coordinates, and then the pollutants of hazard class I or
// II it emits, chosen from the classifier. The dialog writes nothing: the caller stores its values.

#include "shared/forms/VestraForm.h"

#include <QStringList>
#include <QVariantMap>
#include <memory>

class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;

namespace impactreg {

class TFImpactregZk16 : public TVestraForm
{
    Q_OBJECT

public:
    explicit TFImpactregZk16(QWidget* parent = nullptr);

    // The b0302 columns of the source: niz, nkiz, tiz (type's position from 1) and each number
    // that is not zero (a zero leaves its column empty).
    QVariantMap SourceValues() const;

    QLineEdit *Edit1, *Edit2;
    QComboBox* ComboBox1;
    QLineEdit *JvFloatEdit21, *JvFloatEdit22, *JvFloatEdit23, *JvFloatEdit24, *JvFloatEdit25, *JvFloatEdit26,
        *JvFloatEdit27, *JvFloatEdit28, *JvFloatEdit29, *JvFloatEdit210, *JvFloatEdit211;
    QPushButton *OkButton, *CancelButton;
    QMenu* MapMenu;   // "Карты Yandex", "Карты Google", "Кадастровая карта"
};

// Shows the dialog for the module's enterprise and region with the next source number until the
// user cancels or chooses at least one pollutant of class I or II; the codes (klzav kdzv), empty
// when cancelled. Dialog keeps the dialog for the caller to read.
QStringList ShowNewEmissionSourceDialog(std::unique_ptr<TFImpactregZk16>& dialog);

}   // namespace impactreg
