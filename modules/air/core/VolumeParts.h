#pragma once
// The parts of the volume of permissible emissions in the order of the document, and what choosing
// each does for an enterprise without and with subdivisions.

#include <QString>
#include <vector>

enum class TVolumeActionKind {
    Nothing,          // the part cannot be produced this way
    Window,           // the part's window, docked into the volume (or modal when it does not fit)
    ModalWindow,      // the part's window over the volume, always modal
    Print,            // the template printed at once
    PollutantList,    // table 3.1 printed with the template, the groups of summation after it
    SubdivisionList,  // the list of subdivisions; its print uses the template, or the part's own print
    HostForm,         // the form of that number of the Java host
};

struct TVolumeAction
{
    TVolumeActionKind kind = TVolumeActionKind::Nothing;
    QString templateName;
    int hostForm = 0;
};

struct TVolumePart
{
    int number;              // -1 for the group node
    QString text;
    int iconWithout;         // image index without subdivisions
    int iconWith;            // and with them
    bool inGroup;            // a child of the group node
    TVolumeAction without;
    TVolumeAction with;
};

inline constexpr int VolumeGroupNode = -1;
inline constexpr int VolumeTitlePage = 1;
inline constexpr int VolumeWeatherCharacteristics = 30;   // kept in the tree only in read-only mode
inline constexpr int VolumeMethods = 51;                  // "Методики расчета"

const std::vector<TVolumePart>& VolumeParts();
// The part of that number; null for none.
const TVolumePart* FindVolumePart(int number);
// What choosing the part does; nothing for an unknown number.
TVolumeAction VolumePartAction(int number, bool subdivisions);
// The text of the node: part 9 is named after the emissions for an enterprise with subdivisions.
QString VolumePartText(const TVolumePart& part, bool subdivisions);
