#pragma once
// "Загрузка из Excel": the treasury's statement of the consolidated register (form 0512088) read
// from a workbook into a list the administrator checks, marks and completes, and the marked lines
// written into the payment ledger; and "Результаты импорта данных", where the loaders report.

#include "modules/fees/core/payments/ExcelStatement.h"

#include "shared/forms/VestraForm.h"

#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class TDataSource;
class TKVGrid;
class TkvMemoryData;

namespace feecalc {

class TExelImportWnd : public TVestraForm
{
    Q_OBJECT

public:
    TExelImportWnd(QWidget* owner, int kind);
    ~TExelImportWnd() override;

    std::unique_ptr<TkvMemoryData> Lines;
    TDataSource* LinesSource;
    TKVGrid* Grid;
    QLineEdit* FileEdit;
    QLineEdit* KbkEdit;          // "Загружать только с КБК:"
    QProgressBar* Progress;
    QLabel* CountLabel;
    QAction* ChooseFileAct;
    QAction* LoadAct;
    QAction* MarkAct;            // "Отметить" / "Снять отм."
    QAction* MarkAllAct;         // "Отметить все" / "Снять все отм."
    QAction* InsertAct;
    QAction* DeleteAct;
    QAction* FindAct;
    QAction* ImportAct;
    QAction* SkipExistingAct;    // "Не загружать уже имеющиеся платежи"
    QAction* BackAct;

    int Kind;
    int Result = 0;
    int Imported = -1;   // rows written by "Импорт"; -1 before it

    // Reads the workbook of the file box into the list (asks first when the list has lines).
    void LoadFile();
    // Asks, writes the marked lines and closes.
    void Import();
    void ToggleMark();
    void ToggleMarkAll();
    void DeleteLine();
    void SortByColumn(const QString& field);
    // The list's lines as the ledger writer takes them.
    std::vector<TStatementLine> StatementLines();

private:
    void fill(const std::vector<TStatementLine>& lines);
    void updateActions();

    QString sortField_;
    bool sortDescending_ = false;
};

// The window modally; the rows written after "Импорт", else the tag of the last toolbar action
// (0 "Назад", 1 "Загрузить", 2 "Помощь", 3 the file choice).
int ShowExcelStatementImport(int kind);

// "Результаты импорта данных": the text in a read-only memo, modally.
void ShowImportResult(const QString& text);

}   // namespace feecalc
