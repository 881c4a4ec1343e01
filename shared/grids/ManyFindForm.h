#pragma once
// The list of the records a search found (caption "Результаты поиска"): the records, at most the
// first 1000, in the grid's visible columns with its titles and widths. "Выбор" or a double click
// chooses the current one, "Отмена" chooses none.

#include "platform/data/DataSetTypes.h"

#include <QDialog>
#include <memory>
#include <vector>

class QPushButton;
class TDataSource;
class TDBGrid;
class TkvMemoryData;

class TManyFindForm : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxRows = 1000;

    // Reads the records of the bookmarks from the grid's data set, which is left on the last one.
    TManyFindForm(QWidget* owner, const std::vector<TBookmark>& bookmarks, TDBGrid* grid);
    ~TManyFindForm() override;

    // The bookmark of the record chosen (the list's current one).
    TBookmark ChosenBookmark() const;

    TDBGrid* DBGrid1;
    QPushButton* SelectButton;   // "Выбор"
    QPushButton* CancelButton;   // "Отмена"

private:
    void fillRows(TDBGrid* grid);

    std::vector<TBookmark> bookmarks_;
    std::unique_ptr<TkvMemoryData> rows_;
    std::unique_ptr<TDataSource> source_;
};
