#pragma once
// A small editor of extra values of the caller's current row in thirteen kinds: movement details,
// limits, start and end balances, emission payments, budget exemptions and measures.

#include "shared/forms/VestraForm.h"

#include <array>

class QLabel;
class TDataSource;
class TDBEdit;
class TOpenerTable;

namespace feecalc {

class TAddFieldsWnd : public TVestraForm
{
    Q_OBJECT

public:
    // Kind 0 to 12 over the caller's data source.
    TAddFieldsWnd(QWidget* owner, int kind, TDataSource* source);

    std::array<QLabel*, 4> Labels{};
    std::array<TDBEdit*, 4> Edits{};
    QLabel* OperatorNote;

protected:
    void done(int result) override;

private:
    TDataSource* source_;
};

// "ShowAddFieldsWindow"(kind, left, top, owner widget, data source), both passed as pointers.
void RegisterAddFieldsWindow(TOpenerTable& openers);

}   // namespace feecalc
