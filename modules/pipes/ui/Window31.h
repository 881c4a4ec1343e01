#pragma once
// "Расчет массы и объема разлива по методике 1996 г.": the liquid that left a damaged pipeline
// through its accident openings, per opening and summed for the record, with an explanation of every
// computed value and a printed calculation (method 61, 1061 for a calculation record).

#include "modules/pipes/ui/HoleCalcWnd.h"

#include <map>

namespace pipes {

class TWindow31 : public THoleCalcWnd
{
    Q_OBJECT

public:
    TWindow31(int methodCode, const QString& recordId, const QString& paramRowId, QWidget* parent = nullptr);

    void CalcActExecute() override;
    void PrintActExecute() override;
    // Opens the explanation of the value of the tag (1 Re_т ... 9 dэкв).
    void ExplainValue(int tag);

    TSpillPipe Pipe() const;
    TSpillLiquid Liquid() const;

    QWidget* ResultPanel = nullptr;
    std::map<int, TKVDBEdit*> ExplainedEdits;   // by tag

protected:
    QString HelpPage() const override { return QStringLiteral("p2_1.htm"); }
    void PostPending() override;
    void OpenDetails() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildBody();
};

void RegisterWindow31Entry();

}   // namespace pipes
