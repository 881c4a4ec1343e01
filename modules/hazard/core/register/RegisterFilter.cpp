/*
 * Builds the register's filter from values picked in lists. The current criterion fills AllValues
 * from the database, choosing moves values between it and ChosenValues, and each move rebuilds
 * that criterion's row in Conditions. Rows of other criteria stay, so substances and regions can
 * narrow the register together. Nothing reaches a TKindFilter until Apply.
 */
#include "modules/hazard/core/register/RegisterFilter.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/register/AccidentRecords.h"

#include "shared/data/ModuleSettings.h"

namespace heldra {

const QStringList FilterCriterionNames{QStringLiteral("Методика расчета"), QStringLiteral("Загрязняющее вещество"),
                                       QStringLiteral("Шифр аварии"), QStringLiteral("Субъект РФ")};

namespace {

// The narrowing of the archive's rows to the module's enterprise and region.
QString ArchiveNarrowing(QVariantList& params)
{
    const QString enterprise = CurKODP.trimmed();
    QStringList conditions;
    if (!enterprise.isEmpty()) {
        // Condition and value are appended together, so the order of the values matches the
        // question marks.
        conditions << QStringLiteral("KODP=?");
        params << enterprise;
    }
    if (!CurRegion.isEmpty()) {
        conditions << QStringLiteral("REG starting ?");
        params << CurRegion;
    }
    // The leading blank lets the text follow the table name directly; without conditions the query
    // stays unnarrowed.
    return conditions.isEmpty() ? QString() : QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
}

const char* ColumnOf(TFilterCriterion criterion)
{
    switch (criterion) {
    case TFilterCriterion::Method: return "KIND";
    case TFilterCriterion::Substance: return "KOD";
    case TFilterCriterion::DeclarationCode: return "ID_DECL";
    case TFilterCriterion::Region: return "REG";
    }
    return "";
}

}   // namespace

TRegisterFilter::TRegisterFilter(bool project, int section) : Project(project), Section(section)
{
    sectionNames_ << QStringLiteral("Все разделы");
    for (const QVariantList& row : DM->GetRows(QStringLiteral("select ID, NAME from HELDRA_SECTION order by ID"))) {
        sectionIds_ << row.value(0);
        sectionNames_ << row.value(1).toString();
        // The ID is already in the list, so its size is the section's place counted from 1. Place
        // 0 belongs to the entry for all sections, which has a name but no ID.
        if (row.value(0).toInt() == section)
            sectionIndex_ = int(sectionIds_.size());
    }
    fillValues();
}

QStringList TRegisterFilter::SectionNames() const
{
    return sectionNames_;
}

// The lists start afresh, but Conditions keeps what was chosen under the earlier criterion.
void TRegisterFilter::SetCriterion(TFilterCriterion criterion)
{
    criterion_ = criterion;
    fillValues();
}

void TRegisterFilter::SetSectionIndex(int index)
{
    if (!SectionEnabled())
        return;
    sectionIndex_ = index;
    fillValues();
}

void TRegisterFilter::fillValues()
{
    AllValues.clear();
    // Coming back to a criterion shows nothing as chosen although its condition still stands; the
    // next choice replaces that condition.
    ChosenValues.clear();
    QVariantList params;
    auto add = [this](const QString& name, const QVariant& value, const QVariant& pair = QVariant()) {
        // A value without a name could not be recognised in the list, so it is left out.
        if (!name.isEmpty())
            AllValues.push_back({name, value, pair});
    };
    switch (criterion_) {
    case TFilterCriterion::Method: {
        QString sql = QStringLiteral("select ID, NAME, NMD from HELDRA_METODICS where GNV(MTYPE)=0");
        // Index 0 means no narrowing by section; index 3 takes the third ID, at position 2.
        if (sectionIndex_ > 0 && sectionIndex_ <= sectionIds_.size()) {
            sql += QStringLiteral(" and SECTION=?");
            params << sectionIds_[sectionIndex_ - 1];
        }
        // The value is the KIND for the current mode and not the method ID, because the condition
        // is put on the KIND column.
        for (const QVariantList& row : DM->GetRows(sql + QStringLiteral(" order by ID"), params))
            add(row.value(1).toString() + QStringLiteral(". ") + row.value(2).toString(),
                KindOfMethodId(row.value(0).toInt(), Project));
        break;
    }
    case TFilterCriterion::Substance:
        // The same KOD can occur under different signs, so the sign goes along as the second half
        // of the value.
        for (const QVariantList& row : DM->GetRows(
                 QStringLiteral("select distinct KOD,ZV_SIGN,ZV_NAME from HELDRA_FAILURE") + ArchiveNarrowing(params), params))
            add(row.value(2).toString(), row.value(0).toString(), row.value(1).toString());
        break;
    case TFilterCriterion::DeclarationCode:
        for (const QVariantList& row : DM->GetRows(
                 QStringLiteral("select distinct ID_DECL, SIGNA from HELDRA_FAILURE") + ArchiveNarrowing(params), params))
            add(row.value(1).toString(), row.value(0).toString());
        break;
    case TFilterCriterion::Region: {
        QString sql = QStringLiteral("select distinct REG from HELDRA_FAILURE");
        // The list is narrowed by enterprise but not by CurRegion, so it can offer other regions
        // as well.
        if (!CurKODP.trimmed().isEmpty()) {
            sql += QStringLiteral(" where KODP=?");
            params << CurKODP.trimmed();
        }
        for (const QVariantList& row : DM->GetRows(sql, params))
            add(DM->GetRegionFullName(row.value(0).toString()), row.value(0).toString());
        break;
    }
    }
}

void TRegisterFilter::Choose(int index)
{
    if (index < 0 || index >= int(AllValues.size()))
        return;
    // The value is copied before it is erased from the other list. It goes to the end, so a value
    // chosen and given back does not return to its old place.
    ChosenValues.push_back(AllValues[index]);
    AllValues.erase(AllValues.begin() + index);
    rebuildCondition();
}

void TRegisterFilter::Unchoose(int index)
{
    if (index < 0 || index >= int(ChosenValues.size()))
        return;
    AllValues.push_back(ChosenValues[index]);
    ChosenValues.erase(ChosenValues.begin() + index);
    rebuildCondition();
}

void TRegisterFilter::ChooseAll()
{
    ChosenValues.insert(ChosenValues.end(), AllValues.begin(), AllValues.end());
    AllValues.clear();
    rebuildCondition();
}

void TRegisterFilter::UnchooseAll()
{
    AllValues.insert(AllValues.end(), ChosenValues.begin(), ChosenValues.end());
    ChosenValues.clear();
    rebuildCondition();
}

void TRegisterFilter::ToggleSel(int conditionIndex)
{
    // The mark is lost when the criterion's condition is rebuilt, because a new row takes its
    // place.
    if (conditionIndex >= 0 && conditionIndex < int(Conditions.size()))
        Conditions[conditionIndex].Sel = !Conditions[conditionIndex].Sel;
}

void TRegisterFilter::rebuildCondition()
{
    const int nmb = int(criterion_);
    // The old row is removed and the new one appended last, so the criterion keeps at most one
    // row, but indexes into Conditions may shift after a choice.
    std::erase_if(Conditions, [nmb](const TFilterConditionRow& row) { return row.Nmb == nmb; });
    // With nothing chosen the criterion has no row and stops narrowing the register.
    if (ChosenValues.empty())
        return;
    TFilterConditionRow row;
    row.Nmb = nmb;
    row.Condition.Column = QString::fromLatin1(ColumnOf(criterion_));
    // KOD alone would also match the same code from the other substance list, so the sign is
    // compared with it.
    if (criterion_ == TFilterCriterion::Substance)
        row.Condition.PairColumn = QStringLiteral("ZV_SIGN");
    QStringList names;
    for (const TFilterValue& value : ChosenValues) {
        names << value.Name;
        row.Condition.Values << value.Value;
        // Values and PairValues grow in step: the sign at a position belongs to the code at the
        // same position.
        if (!row.Condition.PairColumn.isEmpty())
            row.Condition.PairValues << value.Pair;
    }
    row.Name = names.join(QStringLiteral(", "));
    Conditions.push_back(row);
}

void TRegisterFilter::Apply(TKindFilter& filter) const
{
    // The filter is emptied first, so conditions it held before are dropped; without rows it is
    // left empty.
    filter.Clear();
    for (const TFilterConditionRow& row : Conditions)
        filter.Add(row.Condition);
}

}   // namespace heldra
