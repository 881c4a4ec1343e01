#pragma once
// The small modal dialogs of the car-park window: the month values of a group (working days,
// departures and entries per day and in the peak hour), the runs on the parking territory and the
// internal drive of an object. Their grids and edits write straight into the window's rows; they
// close with "Назад".

#include <QDialog>
#include <QStringList>
#include <vector>

class QComboBox;
class QGridLayout;
class QVBoxLayout;
class TDBEdit;
class TDataSource;
class TKVGrid;

namespace methodbook {

class TAvtDialog final : public QDialog
{
public:
    TAvtDialog(QWidget* owner, const QString& caption);

    TKVGrid* Grid = nullptr;
    QComboBox* TypeBox = nullptr;

    // The month grid: the month name and each (field, title) pair, under an optional header.
    void AddMonthGrid(TDataSource* months, const QString& header, const std::vector<std::pair<QString, QString>>& columns);
    TDBEdit* AddEdit(TDataSource* source, const QString& label, const QString& field);
    void AddLabel(const QString& text);
    QComboBox* AddChoice(const QString& label, const QStringList& items);

private:
    QVBoxLayout* body_;
    QGridLayout* edits_ = nullptr;
};

// The dialog of that class over the group's months ("TAVT_VREF", "TAVT_SREDF", "TAVT_SRED2F",
// "TAVT_MAXF", "TAVT_MAX1F", "TAVT_MAX2F"); caption empty: the class's own.
TAvtDialog* MakeMonthDialog(const QString& className, TDataSource* months, const QString& caption = QString());
// The runs from the nearest and farthest place when leaving (TAVT_PROBF) or returning (TAVT_PROB2F).
TAvtDialog* MakeRunDialog(bool returning, TDataSource* calculation);
// The internal drive of an object (TAVT_VNUTF).
TAvtDialog* MakeDriveDialog(QWidget* owner, TDataSource* object, int number, int type);

}   // namespace methodbook
