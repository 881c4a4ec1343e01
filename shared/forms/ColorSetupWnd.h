#pragma once
// The set-up of the colours by which a module's grids tell kinds of records apart: each kind's font
// and background colour, taken from and written back to the module's colour list.

#include "shared/data/ColorSettings.h"
#include "shared/forms/VestraForm.h"

class QComboBox;
class TDataSource;
class TKVGrid;
class TkvMemoryData;

class TColorSetupWnd : public TVestraForm
{
    Q_OBJECT

public:
    // Division: the one chosen first (the first one when out of range).
    TColorSetupWnd(const QList<TColorDivision>& divisions, int division);
    ~TColorSetupWnd() override;

    QList<TColorDivision> Divisions;
    TkvMemoryData* WorkTable;   // CODE, NAME, FColor ("font|background|")
    TDataSource* DataSource;
    QComboBox* DivisionBox;
    TKVGrid* Grid;
    // The list is emptied by every fill until "Ок" writes it again, so "Отмена" leaves no colours.
    bool ClearsList = false;
    bool Answered = false;   // "Ок" or "Отмена" was pressed

    // Fills the working table with the chosen division's kinds and their colours from the list.
    void FillTable();
    // "Шрифт" / "Фон" with the colour the user chose.
    void SetFontColor(const QColor& colour);
    void SetBackgroundColor(const QColor& colour);
    // "Ок": the list's lines become the table's rows; the dialog closes.
    void Apply();
};

// Runs the dialog modally; answers the chosen division plus 1 (also after "Отмена").
int ShowColorSetup(const QList<TColorDivision>& divisions, int division);
