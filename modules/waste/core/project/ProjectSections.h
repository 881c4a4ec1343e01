#pragma once
// The section tree of a project of waste-generation standards and disposal limits: the template
// LIMIT_SOD and each enterprise's and region's copy in LIMIT_SODF. The section codes differ by the
// guideline mode the module works in; the tree is renumbered to the mode each time it is read.

#include <QString>
#include <vector>

namespace waste {

// The project kind of every caller of this module (the KIND of the section tables).
inline constexpr int ProjectKind = 1;

// A shown section of the tree in code order.
struct TProjectSection
{
    int Code = 0;
    int Level = 0;
    QString Name;
};

// Renumbers the sections of the template and of every enterprise's copy to the guideline mode.
void RenumberSections(bool guideline2014);
// Repairs the enterprise's sections; false when the enterprise has none yet.
bool CheckTree(const QString& kodp, const QString& region, int kind);
// Copies the template's sections of the kind to the enterprise, all shown.
void CreateTaskTree(const QString& kodp, const QString& region, int kind);
// Renumbers, repairs or creates, and answers the enterprise's shown sections in code order.
std::vector<TProjectSection> PrepareTaskTree(const QString& kodp, const QString& region, int kind, bool guideline2014);

// The help topic of a section of the main window ("um31.htm" for any other).
QString SectionHelpTopic(int code);

// A project's line in the list of projects of the enterprise.
QString ProjectMenuCaption(const QString& registrationNumber, const QString& year, const QString& endYear,
                           const QString& note);

}   // namespace waste
