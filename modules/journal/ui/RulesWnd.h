#pragma once
// "Настройка формата загрузки": the load formats of one kind, created, named and deleted in the
// grid, and the columns of the current one's rule row on the pages of the kind; every change is
// stored at once. "Выбор" makes the current format the result.

#include "modules/journal/core/LoadFormats.h"

#include "shared/forms/VestraForm.h"

#include <QHash>
#include <QPointer>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;

namespace tattler {

class TRulesWnd : public TVestraForm
{
    Q_OBJECT

public:
    TRulesWnd(TFormatKind kind, const QString& currentId);

    TFormatKind Kind;
    QLabel* HeaderLabel;
    QComboBox* ModeBox;   // "Тип:", kind 1 only
    QTableWidget* FormatGrid;
    QTabWidget* Pages;
    QPushButton *InsertButton, *DeleteButton, *ChooseButton, *BackButton;
    QString ChosenId = QStringLiteral("-1");

    // The column edit of a rule field on a page ("COL07", "WORKSHEET" ...); null when none shows it.
    QSpinBox* FieldEdit(int page, const QString& field) const;
    // The format on the current grid row; -1 without one.
    int CurrentFormat() const;

    void InsertFormat();
    void DeleteFormat();
    void SetMode();

private:
    void fillGrid(int selectId);
    void showRules();
    QList<QHash<QString, QSpinBox*>> edits_;   // by page
    bool filling_ = false;
};

// Opens the window on the formats of the kind, positioned on CurrentFormatId; the chosen ID, or
// "-1" when the window was left otherwise.
QString ChooseLoadFormat(const QString& currentFormatId, TFormatKind kind);

}   // namespace tattler
