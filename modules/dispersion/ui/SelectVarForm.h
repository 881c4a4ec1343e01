#pragma once
// "Выбор варианта": the data variants of the program's VER table, the first one preset.

#include <QDialog>

class QComboBox;

namespace dispersion {

class TSelectVarForm : public QDialog
{
public:
    // Reads the folder's VER table; raises when it cannot be read.
    explicit TSelectVarForm(const QString& folder, QWidget* parent = nullptr);

    QComboBox* VarBox;
    // The chosen VID, 0 when the box is empty.
    int Variant() const;
};

}   // namespace dispersion
