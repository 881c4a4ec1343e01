#pragma once
// The release intensities of a liquid leak and of compressed gas or vapour through an opening of a
// tank, each a calculation of an accident without "Архив".

#include "modules/hazard/core/releases/Gost31610Formulas.h"
#include "modules/hazard/ui/releases/ReleaseWnd.h"

class TMathLabel;

namespace heldra {

class TGOST31610_1WND final : public TReleaseWnd
{
    Q_OBJECT

public:
    TGOST31610_1WND();

protected:
    bool HasArchive() const override { return false; }
    void ApplyConfiguration() override;
    QStringList CheckParams() override;
    void ComputeRow(TMethodRow& row) override;
    QList<TResultLine> ResultLines() const override;
    QString TemplateName() const override { return QStringLiteral("heldra_gost31610_1.jdbr"); }
    QStringList PrintVariables() const override;
    QString Topic(int) const override { return QStringLiteral("GOST31610.htm#anchor2722"); }
};

class TGOST31610_2WND final : public TReleaseWnd
{
    Q_OBJECT

public:
    TGOST31610_2WND();

    void CalcActExecute() override;
    // The regime of the stored CL01: its text over the formula.
    void SetLabels();
    TMathLabel* RegimeLabel = nullptr;

protected:
    bool HasArchive() const override { return false; }
    void NewRowDefaults(TDataSet* row) override;
    void ApplyConfiguration() override;
    QStringList CheckParams() override;
    void ComputeRow(TMethodRow& row) override;
    QList<TResultLine> ResultLines() const override;
    QString TemplateName() const override { return QStringLiteral("heldra_gost31610_2.jdbr"); }
    QStringList PrintVariables() const override;
    QString Topic(int) const override { return QStringLiteral("GOST31610.htm#anchor2723"); }

private:
    TGasRegime regime() const;
};

}   // namespace heldra
