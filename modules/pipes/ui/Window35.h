#pragma once
// "Определение вида аварии и расчет максимального объема разлива": a rupture or a puncture by the
// largest accident opening's share of the pipe's cross-section, and the largest possible spill
// volume and mass (method 60, 1060 for a calculation record), written as the record's descriptors.

#include "modules/pipes/ui/HoleCalcWnd.h"

namespace pipes {

class TWindow35 : public THoleCalcWnd
{
    Q_OBJECT

public:
    TWindow35(int methodCode, const QString& recordId, const QString& paramRowId, QWidget* parent = nullptr);

    void CalcActExecute() override;
    void PrintActExecute() override;
    // Flags the largest opening and computes the type and the spill; false when it cannot.
    bool SetMaxHole();

    TKVDBEdit* DensityEdit = nullptr;

protected:
    QString SectionColumns() const override;
    void PostPending() override;
    QList<TResultLine> DescriptorLines() const override;
    void OpenDetails() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildBody();
    void updateActions();
};

void RegisterWindow35Entry();

}   // namespace pipes
