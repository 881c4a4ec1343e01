#pragma once
// The small dialogs the register windows ask a filter value with: a code, the placement criteria
// and an order of the register.

#include <QDate>
#include <QDialog>
#include <QString>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace waste {

// Kinds of the code entry: 0 waste code, 1 register number, 2 negative-impact object, 3 tax number.
class TKTV786SelectorWnd final : public QDialog
{
    Q_OBJECT

public:
    TKTV786SelectorWnd(const QString& startText, int kind, QWidget* parent = nullptr);
    QLineEdit* Edit;
};
// The edited text after "Ok"; empty after "Отмена" or closing.
QString AskRegisterCode(const QString& startText, int kind);

// Hazard classes I..V; storage, burial, both; forbidden wastes present.
using TPlacementCriteria = std::array<bool, 9>;

class TKL_OPSelectorWnd final : public QDialog
{
    Q_OBJECT

public:
    TKL_OPSelectorWnd(const TPlacementCriteria& criteria, QWidget* parent = nullptr);
    std::array<QCheckBox*, 9> Boxes{};
    TPlacementCriteria Criteria() const;
};
// The nine flags as the boxes stand and a tenth, true after "Ok".
std::array<bool, 10> AskPlacementCriteria(const TPlacementCriteria& criteria);

struct TRegisterOrderChoice
{
    QString Number;
    QDate Date;
};

class TOrderSelectorWnd final : public QDialog
{
    Q_OBJECT

public:
    explicit TOrderSelectorWnd(QWidget* parent = nullptr);
    QComboBox* Orders;
    QList<TRegisterOrderChoice> Choices;
    std::optional<TRegisterOrderChoice> Chosen() const;
};
// The chosen order; none after "Отмена", closing or over a register without orders.
std::optional<TRegisterOrderChoice> AskOrderCondition();

}   // namespace waste
