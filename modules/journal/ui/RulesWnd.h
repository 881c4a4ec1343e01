#pragma once
// "Настройка формата загрузки": the load formats of one kind, created, named and deleted in the
// grid, and the columns of the current one's rule row on the pages of the kind; every change is
// stored at once. "Выбор" makes the current format the result.

#include "modules/journal/core/LoadFormats.h"

#include "shared/forms/VestraForm.h"

#include <QHash>
#include <QPointer>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace tattler {

class TRulesWnd : public TVestraForm
{
    Q_OBJECT

public:
    TRulesWnd(TFormatKind kind, const QString& currentId);
    ~TRulesWnd() override;

    TFormatKind Kind;
    QLabel* HeaderLabel;
    QComboBox* ModeBox;   // "Тип:", kind 1 only
    std::unique_ptr<TkvIBDataSet> Formats;   // the kind's formats, renamed in the grid
    std::unique_ptr<TDataSource> FormatSource;
    TKVGrid* FormatGrid;
    QTabWidget* Pages;
    QPushButton *InsertButton, *DeleteButton, *ChooseButton, *BackButton;
    QLabel* StatusPanel;   // the focused grid column's long caption or the focused control's hint
    QString ChosenId = QStringLiteral("-1");

    // The column edit of a rule field on a page ("COL07", "WORKSHEET" ...); null when none shows it.
    QSpinBox* FieldEdit(int page, const QString& field) const;
    // The format on the current grid row; -1 without one.
    int CurrentFormat() const;

    void InsertFormat();
    void DeleteFormat();
    void SetMode();

protected:
    void closeEvent(QCloseEvent* event) override;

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
