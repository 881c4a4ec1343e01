#pragma once
// The frame of the passport's card tables (products 3.1, measures 9.1, the permit blocks of 8.1):
// the base data form's list beside a card of the current record's fields, Up, Down and Enter
// moving between the card's controls, printing the window's own records as the template's first
// data set, and closing that posts what was typed or drops a record the database refuses.

#include "shared/forms/Templ.h"

#include <QList>
#include <QVariant>
#include <functional>

class QGridLayout;
class QLabel;
class QScrollArea;
class TDBEdit;

namespace naturecard {

class TCardTableForm : public TKvForm
{
    Q_OBJECT

public:
    explicit TCardTableForm(QObject* caller = nullptr);

    QScrollArea* CardBox;
    QWidget* Card;
    QGridLayout* CardLayout;
    QAction* PrintAct;   // "Печать", Ctrl+P
    TkvIBDataSet* B0002;   // the enterprise's row
    QList<QLabel*> YearLabels;   // the card's five years, made by AddYearLabel
    QVariant DevelopmentYear;    // GRAZR of the enterprise, read by ReadEnterprise
    QString ShortName;           // SNAZ of the enterprise

    // A year label in the card's cell, the next of YearLabels.
    QLabel* AddYearLabel(int row, int column);
    // Reads the enterprise's row and titles the year labels from its development year.
    void ReadEnterprise();

    // A label in the card's cell.
    QLabel* AddCardLabel(const QString& text, int row, int column, int columnSpan = 1);
    // A data-aware edit of the field in the card's cell, with its hint; the keys move on from it.
    TDBEdit* AddCardEdit(const QString& field, const QString& hint, int row, int column, int columnSpan = 1);
    // A control of the card the keys move through, in the order added.
    void AddCardControl(QWidget* control);

    // Posts a pending edit or insert, prints the template with the window's records as data set 0
    // (and what AddVariables adds), then goes back to the first record.
    void PrintRecords(const QString& templateName, const std::function<void()>& addVariables = {});
    // Puts the record into edit state (an empty data set gets its first record), lets Change write
    // it and posts.
    void EditAndPost(const std::function<void()>& change);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QList<QWidget*> cardControls_;
};

}   // namespace naturecard
