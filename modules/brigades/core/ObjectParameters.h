#pragma once
// The parameter values of the fire-depot window's objects: what a typed text stores for each value
// type, the room values derived from the scheme figure, and the properties a chosen combustible
// material copies into a fire source or installation.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace mdm {
class TDM;
}

namespace brigadeplan {

// SPROBJPAR.PARTYPE of the grid.
enum TParType
{
    ParInteger = 1,
    ParReal = 2,
    ParText = 3,
    ParReference = 5,   // a key of the table that LISTSTR names
    ParList = 6,        // the index of a line of LISTSTR
};

// The text stored for a typed value of the type: integers lose their blanks and points, reals their
// blanks with "," read as "." and a "0" after a closing "."; empty for a text without digits.
// Nothing when the text is no number of that type.
std::optional<QString> StoredParValue(int parType, const QString& typed);

// Stores the value (null when empty) and, when given, the unit of the object's parameter in the
// variant's single-value block, creating the row when missing.
void StoreParValue(mdm::TDM& dm, const QString& object, int parId, int kind, int variant, const QString& value,
                   const QVariant& unit = {});

// A value rounded to one decimal, halves to even ("20.2" for 20.25).
QString OneDecimalText(double value);

// The parameters of a room (kind 23) that the window fills when they are empty or 0: height (3),
// volume (7, height x area) and floor area (19, the figure's area when 19 is empty). FigureArea is
// the area of the room's figure on the scheme (0 without one).
void FillRoomParameters(mdm::TDM& dm, const QString& room, int variant, double figureArea);

// The fire properties of the combustible material Code (SPRGORMAT) in the parameters 5, 6, 7, 13,
// 16, 17, 18 and 19 of a fire source or installation, rows created where missing.
void CopyMaterialParameters(mdm::TDM& dm, const QString& object, int kind, int variant, const QString& code);

// The choices of a list parameter: the lines of its LISTSTR.
QStringList ListParLines(const QString& listStr);
// The value shown for a list parameter: its line, empty for none, or the text that asks for a new
// choice when the stored index is no line.
QString ListParText(const QString& listStr, const QString& value);

}   // namespace brigadeplan
