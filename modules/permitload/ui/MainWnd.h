#pragma once
// "Загрузка разрешений на выброс ЗВ из Excel": a sheet of permits and a sheet of their pollutants
// and sources read from workbooks into two grids, marked red where a row cannot be imported and
// green where the last import stored it, corrected by hand, then imported into the database.

#include "modules/permitload/core/PermitLoader.h"

#include <QDialog>
#include <memory>

class QAction;
class QLabel;
class QProgressBar;
class TDataSource;
class TKVGrid;
class TkvMemoryData;

namespace permitload {

class TMainWnd : public QDialog
{
    Q_OBJECT

public:
    explicit TMainWnd(QWidget* parent = nullptr);
    ~TMainWnd() override;

    TkvMemoryData* HeaderMD;   // the permits
    TkvMemoryData* ZVmd;       // the pollutants and sources
    TKVGrid* HeaderGrid;
    TKVGrid* ZVGrid;
    QProgressBar* ProgressBar;
    QLabel* StatusPanels[4];

    QAction* LoadTitleAct;
    QAction* LoadZVAct;
    QAction* SelectAct;
    QAction* DelAct;
    QAction* ImportAct;
    QAction* CloseAct;
    QAction* HelpAct;

    const TStoredRows& StoredRows() const { return stored_; }
    // The file dialog's answer; a test puts its own.
    std::function<QString()> ChooseFile;

    // Kind 0 the permits, 1 the pollutants.
    void LoadFromExel(int kind);
    void LoadFromFile(int kind, const QString& fileName);
    void SelectRegion();
    void SelectZV();
    void ImportHeaders();
    void UpdateActions();
    // Red for a row in error, green for one the last import stored.
    QColor RowColor(TkvMemoryData* table) const;

private:
    TKVGrid* makeGrid(QWidget* parent, TDataSource* source, const char* name,
                      const std::vector<std::pair<const char*, const char*>>& columns);
    TKVGrid* activeGrid() const;
    void deleteCurrent();
    void fitColumns(TKVGrid* grid, int first, int second);
    TProgress progress();

    TDataSource* headerSource_;
    TDataSource* zvSource_;
    TStoredRows stored_;
    TKVGrid* lastGrid_ = nullptr;
};

}   // namespace permitload
