#pragma once
// The set-up of the colours by which inventory grids tell the kinds of waste records apart: each
// kind's font and background colour, taken from and written back to the module's colour list.

#include "shared/forms/VestraForm.h"

class QComboBox;
class TDataSource;
class TKVGrid;
class TkvMemoryData;

namespace waste {

class TSetColorWnd final : public TVestraForm
{
    Q_OBJECT

public:
    TSetColorWnd(int mode, int division);
    ~TSetColorWnd() override;

    int Mode;
    TkvMemoryData* WorkTable;   // CODE, NAME, FColor ("font|background|")
    TDataSource* DataSource;
    QComboBox* DivisionBox;
    TKVGrid* Grid;

    // Fills the working table for the chosen division from the colour list.
    void FillTable();
    // "Шрифт" / "Фон" with the colour the user chose.
    void SetFontColor(const QColor& colour);
    void SetBackgroundColor(const QColor& colour);
    // "Ок": the list's lines become the table's rows; the dialog closes.
    void Apply();
};

// Runs the dialog for the mode modally; answers the chosen division plus 1 (also after "Отмена").
int ShowColorSetup(int mode, int division);

}   // namespace waste
