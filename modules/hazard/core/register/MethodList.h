#pragma once
// The method list's rules and the colour labels of the register: the ID a new method gets, the
// colour mode kept in CONST 801 (1 by method, 2 by substance, 3 by normative document), the
// legend's lists and its colours, and the colour each register row is marked with.

#include <QString>
#include <QVariant>
#include <map>
#include <optional>

namespace heldra {

// The ID a new method is offered: the number of methods + 1 when no method has it, else the
// largest ID + 1.
int ProposeMethodId();

// The text of a method type (MTYPE).
QString MethodTypeText(int mtype);

constexpr int ColourModeConst = 801;
// OUT of CONST 801; 1 when missing, not a number or 0.
int ReadColourMode();
// Replaces CONST 801 with the mode.
void StoreColourMode(int mode);

// The legend's list for a colour mode: NAME, NMD and LABEL (and ID in mode 1).
QString LegendSelect(int mode);
// The colour of a method (mode 1, Key the method ID) or of a substance name or normative document
// (modes 2 and 3): one HELDRA_COLORS row per mode and value, inserted the first time.
void StoreLegendColour(int mode, const QVariant& key, int colour);
// Clears every colour of the mode: the method labels in mode 1, the mode's HELDRA_COLORS rows else.
void ClearLegendColours(int mode);

// The colours of the register's rows for one colour mode, read once per list.
class TColourLabels
{
public:
    void Load(int mode);
    int Mode() const { return mode_; }
    // The colour of a row (its KIND, substance name and method text); none for a null KIND, a colour
    // 0 or a mode other than 1, 2 or 3.
    std::optional<int> LabelOf(std::optional<int> kind, const QString& substanceName, const QString& methodText) const;

private:
    int mode_ = 1;
    std::map<int, int> methodLabels_;
    std::map<QString, int> valueLabels_;
};

}   // namespace heldra
