#pragma once
// The amount of oil or an oil product spilled from a tank: its contents, or the gravity outflow
// through a ruptured pipeline plus the contents of the pipeline's sections (a table of lengths).

#include "modules/hazard/ui/releases/ReleaseWnd.h"

#include <memory>

class QComboBox;
class QPushButton;
class QStackedWidget;

namespace heldra {

class TDetailTable;

class TP500R01Wnd final : public TReleaseWnd
{
    Q_OBJECT

public:
    TP500R01Wnd();
    ~TP500R01Wnd() override;

    QComboBox* ComboBox = nullptr;
    QStackedWidget* PageControl = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* DelButton = nullptr;
    TDetailTable* Sections() const { return sections_.get(); }

    void CalcActExecute() override;
    void ComboBoxChange(int index);
    void AddActExecute();
    void DelActExecute();

protected:
    bool HasArchive() const override { return false; }
    void NewRowDefaults(TDataSet* row) override;
    void ApplyConfiguration() override;
    void ComputeRow(TMethodRow& row) override;
    QList<TResultLine> ResultLines() const override;
    QString TemplateName() const override;
    QStringList PrintVariables() const override;
    QString Topic(int tag) const override { return tag == 1 ? QStringLiteral("p500.htm#sub_19200") : QString(); }

private:
    void SetCalcVMethod();
    std::unique_ptr<TDetailTable> sections_;
};

}   // namespace heldra
