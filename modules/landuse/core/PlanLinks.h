#pragma once
// The links of a general-plan item (ZEMEXPRIV) to objects of other modules: the kinds of object
// and the name a link shows of its object.

#include <QString>

namespace landuse {

class TDM;

enum TPlanLinkKind {
    plEquipment = 0,     // workshop, section, production or equipment of the production reference
    plWaterSource = 2,
    plOutlet = 3,
    plTemporaryStorage = 4,
    plDisposalObject = 5,
};

inline const QString ObjectNotFoundText = QStringLiteral("Объект не найден");

// "Тип объекта" of the kind; empty for a kind the window does not add.
QString PlanLinkKindText(int kind);
// The name of object Id2 of the kind, read anew ("Объект не найден" when it is gone); empty for a
// kind the window does not add. Water objects are those of enterprise Kodp.
QString PlanLinkObjectName(TDM& dm, int kind, const QString& id2, const QString& kodp);

}   // namespace landuse
