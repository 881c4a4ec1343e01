#pragma once
// "Легенда": the colours the register marks its rows with, by method, by substance or by normative
// document, and the switch between these three colour modes.

#include "shared/forms/VestraForm.h"

#include <QVariant>
#include <memory>

class QAction;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace heldra {

class TMetLegendWnd final : public TVestraForm
{
    Q_OBJECT

public:
    // Locate: the row to stand on, a method ID in mode 1, else a substance name or a document.
    explicit TMetLegendWnd(const QVariant& locate, QWidget* parent = nullptr);
    ~TMetLegendWnd() override;

    int Mode = 1;
    TKVGrid* Grid = nullptr;
    QAction *SetColorAct = nullptr, *FindAct = nullptr, *ClearColorAct = nullptr, *CloseAct = nullptr;
    QAction* ModeItems[3] = {};

    // The colour for the current row; SetColorAct asks for it first.
    void SetColor(const QColor& colour);
    // Clears every colour of the mode without asking.
    void ClearColors();
    void SetMode(int mode);
    int RecordCount() const;
    QString CurrentValue() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildList();
    void fitColumns();

    QVariant locate_;
    std::unique_ptr<TkvIBDataSet> list_;
    std::unique_ptr<TDataSource> source_;
};

}   // namespace heldra
