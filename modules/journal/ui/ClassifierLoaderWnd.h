#pragma once
// The frame of the classifier loaders: the source file chosen and read into an in-memory staging
// set shown in a grid, the staging rows written into the member's tables, a progress bar and a
// state line. Each member names its staging fields and brings its reader and writer.

#include "modules/journal/core/FormatLoading.h"
#include "modules/journal/core/WorkbookReading.h"
#include "modules/journal/ui/StagingGrid.h"

#include "shared/forms/VestraForm.h"

#include <QPointer>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class TDataSet;
class TDataSource;
class TKVGrid;
class TWorkbook;
class TWorksheet;
class TkvMemoryData;

namespace tattler {

inline const QString LoadingDataText = QStringLiteral("Подождите, идет загрузка данных...");

// What a workbook member's state line says when the workbook cannot be read.
enum class TWorkbookErrorLine
{
    ExcelConnection,   // "Ошибка подключения к Excel"
    Message,           // "Ошибка: " and the reader's message
};

class TClassifierLoaderWnd : public TVestraForm
{
    Q_OBJECT

public:
    // Caption, the header above the file, the file dialog's filter and the staging fields.
    TClassifierLoaderWnd(const QString& caption, const QString& header, const QString& fileFilter,
                         std::initializer_list<TStagingField> fields);
    ~TClassifierLoaderWnd() override;

    QLabel* HeaderLabel;
    QLineEdit* FileEdit;
    QPushButton *SelectButton, *OpenFileButton, *LoadButton, *CloseButton;
    std::unique_ptr<TkvMemoryData> Staging;
    std::unique_ptr<TDataSource> StagingSource;
    TKVGrid* KVGrid;
    QProgressBar* ProgressBar;
    QLabel* StateLabel;
    QVBoxLayout* Options;   // the member's own controls, above the grid
    QString NameField = QStringLiteral("NAME");   // the column that takes the grid's free width

    // The file dialog; a chosen file that exists is read at once.
    void SelectFile();
    // "Файл не найден" for a file that is not there; else the staging set emptied and the file read.
    void OpenFile();
    // Writes the staging rows (nothing for an empty set).
    void LoadAct();
    // A workbook member's reading: "Файл не найден" for a missing file; with rows staged already,
    // only when the user agrees to read anew; then RowReader takes the sheets' rows, the state line
    // and the progress bar following them. A workbook that cannot be read leaves the rows read so
    // far and says so on the state line. True when the whole workbook was read.
    bool LoadFromExcel(const QString& fileName, const TSheetReading& reading, TWorkbookErrorLine errorLine,
                       const std::function<void(const TWorksheet& sheet, int row)>& rowReader);
    // The same for a member whose reader takes the whole workbook, following the reading through
    // Progress().
    bool LoadWorkbook(const QString& fileName, TWorkbookErrorLine errorLine,
                      const std::function<void(const TWorkbook& book)>& reader);
    // The state line and the progress bar of a long run of the member's core routines.
    TLoaderProgress Progress();
    void FitColumns();
    void SetState(const QString& text);

protected:
    // The member's reader of the file into the staging set.
    virtual void ReadFile(const QString& fileName) = 0;
    // The member's writer: every staging row in turn.
    virtual void WriteRows() = 0;
    // Steps through the staging rows: Write gets each one with its number from 1, the progress
    // bar follows, the window answers between rows; the final state line at the end.
    void ForEachStagingRow(const std::function<void(TDataSet& row, int number, int count)>& write,
                           const QString& finalText = QStringLiteral("Загрузка классификатора завершена"));
    // Lets the window repaint and its buttons answer during a long run.
    static void ProcessMessages();
    void resizeEvent(QResizeEvent* event) override;

private:
    QString fileFilter_;
    TLoaderProgress progress_;
};

// A staging row's field as text.
QString StagingText(TDataSet& row, const char* field);
// Sets the field unless the value is null.
void SetStagingValue(TDataSet& row, const char* field, const QVariant& value);

// Centres the loader, takes over the wait window and runs it modal.
void RunLoaderWindow(TVestraForm& window, QPointer<QWidget>& wait);
// "Файл не найден" under Caption with the warning icon.
void ShowFileNotFound(QWidget* parent, const QString& caption = QStringLiteral("Внимание..."));

}   // namespace tattler
