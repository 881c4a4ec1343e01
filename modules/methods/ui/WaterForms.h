#pragma once
// The windows of the treatment facilities and the recycled-water blocks of a refinery: the kind of
// the object on a page of its own, the coverage stored as a multiple of 5 %, the calculation split
// by the composition of the object and the print with that composition.

#include "modules/methods/core/WaterTreatmentCalc.h"
#include "modules/methods/ui/MethodRowForm.h"
#include "modules/methods/ui/RowLookup.h"

#include <QStringList>
#include <functional>
#include <memory>

class QComboBox;
class QGridLayout;

namespace methodbook {

class TMethodReport;

// What the two windows share: the pages of the kinds, the coverage rule and the print.
class TWaterMethodForm : public TMethodRowForm
{
public:
    // Kinds are the items of the kind box, above the pages.
    TWaterMethodForm(int method, TListRastForm* list, std::int64_t calculationId, const QString& caption,
                     const QString& table, const QString& helpFile, const QStringList& kinds);

    QGridLayout* Top;    // the kind box and what stands beside it
    QComboBox* VidBox;   // the kind of the object

    const TWaterResult& LastResult() const { return result_; }

protected:
    // The row opened with its defaults, the coverage rule and the kind's page shown.
    void OpenWaterRow();
    void ChoiceChanged(const QString& column) override;
    virtual void KindShown() {}
    // The composition rows of the calculation (KDZV, KONC) and the joined list the print shows.
    virtual QString CompositionFilter() const = 0;
    virtual QVariantList CompositionKey() const = 0;
    std::vector<TWaterShare> Composition() const;
    void PrintWater(const QString& templateName, const std::function<void(TMethodReport&)>& vars);

    TWaterResult result_;
};

class TFiltrationForm final : public TWaterMethodForm
{
public:
    TFiltrationForm(TListRastForm* list, std::int64_t calculationId);

    QComboBox* TipBox;    // oil traps: three systems
    QComboBox* TipBox2;   // treatment objects: two systems
    std::unique_ptr<TRowLookup> Object;   // OBJ

    // Reopens the objects of the system and keeps OBJ on one of them.
    void RefreshObjects();

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override;
    void KindShown() override;
    QString CompositionFilter() const override;
    QVariantList CompositionKey() const override;
};

class TWaterObForm final : public TWaterMethodForm
{
public:
    TWaterObForm(TListRastForm* list, std::int64_t calculationId);

    std::unique_ptr<TRowLookup> System;   // TIP

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override;
    QString CompositionFilter() const override;
    QVariantList CompositionKey() const override;
};

}   // namespace methodbook
