#pragma once
// The register's filter: for each criterion (method, substance, declaration code, region) the values
// found in the archive, the values the user chose, and one condition per criterion made of the chosen
// values. The conditions stay data (column and values) until the register binds them.

#include "modules/hazard/core/KindFilter.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace heldra {

enum class TFilterCriterion { Method = 0, Substance = 1, DeclarationCode = 2, Region = 3 };

// The texts of the criterion box, by index.
extern const QStringList FilterCriterionNames;

struct TFilterValue
{
    QString Name;
    QVariant Value;
    QVariant Pair;   // the sign of a substance
};

struct TFilterConditionRow
{
    int Nmb = 0;        // the criterion
    bool Sel = true;    // the check mark; only shown, every row reaches the register
    QString Name;       // the chosen names joined by ", "
    TKindCondition Condition;

    QString FilterStr() const { return ConditionText(Condition, QStringLiteral(" or ")); }
};

class TRegisterFilter
{
public:
    TRegisterFilter(bool project, int section);

    const bool Project;
    const int Section;   // the register's section; 0 lets the user choose one

    TFilterCriterion Criterion() const { return criterion_; }
    // Empties the chosen values (the conditions stay) and reads the values of the criterion.
    void SetCriterion(TFilterCriterion criterion);
    // The section box: "Все разделы", then the sections by ID; item n narrows to the n-th section.
    QStringList SectionNames() const;
    int SectionIndex() const { return sectionIndex_; }
    bool SectionEnabled() const { return Section == 0; }
    void SetSectionIndex(int index);

    std::vector<TFilterValue> AllValues, ChosenValues;
    std::vector<TFilterConditionRow> Conditions;

    // Moves between the lists; an index outside the list does nothing.
    void Choose(int index);
    void Unchoose(int index);
    void ChooseAll();
    void UnchooseAll();
    void ToggleSel(int conditionIndex);

    // "Ok": the module's kind filter receives every condition, checked or not.
    void Apply(TKindFilter& filter) const;

private:
    void fillValues();
    void rebuildCondition();

    TFilterCriterion criterion_ = TFilterCriterion::Method;
    QStringList sectionNames_;
    QVariantList sectionIds_;   // by item index of the section box less one
    int sectionIndex_ = 0;
};

}   // namespace heldra
