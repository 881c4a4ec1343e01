#pragma once
// The small modal calculators of the air-emission windows: a formula, data-aware edits bound to the
// caller's rows, "Расчет" with a read-only result, "Ok" and "Отмена". A calculator is described once
// (texts, inputs by role, formula) and shown by one dialog; the caller names which of its columns
// stand for the calculator's roles, so one calculator serves windows that keep a value in different
// columns.

#include "modules/hazard/core/airemission/EmissionFormulas.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class TDataSource;
class TKVDBEdit;
class TMathLabel;

namespace heldra {

// The caller's column for a role, where it differs from the calculator's own.
using TFieldMap = std::map<QString, QString>;

enum class TCalcRow { Main, Substance };

class TValueCalcDialog;

// What a calculator computes with: the values of its roles, and the stores some make before they
// compute.
class TCalcInputs
{
public:
    explicit TCalcInputs(TValueCalcDialog& dialog) : dialog_(dialog) {}
    long double operator()(const QString& role) const;
    // Writes the value into the role's column and posts the row.
    void Store(const QString& role, long double value);
    int Mode() const;

private:
    TValueCalcDialog& dialog_;
};

// One line of the dialog: an input (Role not empty) or a text. Texts and symbols may differ by mode:
// with several entries the entry of the mode (from 1) is taken.
struct TCalcLine
{
    QString Role;
    QString DefaultField;
    TCalcRow Row = TCalcRow::Main;
    QStringList Symbol;          // a formula caption beside the line
    QStringList Text;
    int OnlyInMode = 0;          // 0: in every mode
    bool Hidden = false;
    bool ReadOnlyInMode1 = false;
    // Values offered by a "..." menu: caption and value.
    std::vector<std::pair<QString, double>> Choices;
    int ChoicesOnlyInMode = -1;  // -1: in every mode
    // A "..." button that fills the line another way.
    std::function<void(TCalcInputs&)> Pick;
};

struct TCalcSpec
{
    QString ObjectName;
    QString Caption;
    QStringList Intro;
    QStringList Formula;         // by mode as the lines' texts
    QStringList Notes;
    std::vector<TCalcLine> Lines;
    QString ResultSymbol;
    QString ResultText;
    // A mode list written into the main row's ModeField (1 or 2); without it the mode is the
    // entry's argument.
    QStringList ModeItems;
    QString ModeField;
    bool EnterMovesFocus = false;
    std::function<TCalcOutcome(TCalcInputs&)> Compute;
};

class TValueCalcDialog : public QDialog
{
    Q_OBJECT

public:
    TValueCalcDialog(const TCalcSpec& spec, TDataSource* main, TDataSource* substance, const TFieldMap& fields,
                     int mode);

    double Result() const { return result_; }
    int Mode() const { return mode_; }
    void Calculate();
    void SetMode(int mode);
    // The caller's column of a role.
    QString FieldOf(const QString& role) const;
    TDataSource* SourceOf(const QString& role) const;
    TKVDBEdit* EditOf(const QString& role) const;

    QComboBox* ModeList = nullptr;
    TMathLabel* FormulaLabel = nullptr;
    QLineEdit* ResultEdit = nullptr;
    QAction *CalcAct = nullptr, *OkAct = nullptr, *CancelAct = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct TLineWidgets
    {
        const TCalcLine* Line = nullptr;
        TMathLabel* Symbol = nullptr;
        QLabel* Text = nullptr;
        TKVDBEdit* Edit = nullptr;
        QWidget* Button = nullptr;
    };
    void build();
    void applyMode();

    const TCalcSpec& spec_;
    TDataSource* main_;
    TDataSource* substance_;
    TFieldMap fields_;
    int mode_;
    double result_ = 0;
    std::vector<TLineWidgets> lines_;
};

// Shows the calculator modally over the caller's rows; the last computed value, 0 when nothing was
// computed or after "Отмена".
double ShowValueCalc(const TCalcSpec& spec, TDataSource* main, TDataSource* substance, const TFieldMap& fields,
                     int mode = 1);

// The text of mode Mode (from 1) of a by-mode list: its only entry, or the mode's.
QString TextOfMode(const QStringList& texts, int mode);

}   // namespace heldra
