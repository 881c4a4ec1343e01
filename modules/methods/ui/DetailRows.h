#pragma once
// The rows a calculation keeps in a table of their own (the materials or components of a method
// window): a grid over them with "Добавить", which appends a row and opens the picker of its key,
// "Выбор", which opens the picker, and "Удалить", which asks before deleting the current row.

#include "shared/data/kvIBDataSet.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QWidget;
class TDataSource;
class TKVGrid;

namespace methodbook {

class TDetailRows
{
public:
    // Select reads the rows of the parameter ID; Table is written.
    TDetailRows(QWidget* owner, const QString& caption, const QString& select, const QString& table,
                const std::vector<std::pair<QString, QString>>& columns);
    ~TDetailRows();
    TDetailRows(const TDetailRows&) = delete;
    TDetailRows& operator=(const TDetailRows&) = delete;

    std::unique_ptr<TkvIBDataSet> Data;
    TDataSource* Source;
    QWidget* Panel;
    TKVGrid* Grid;
    QAction *AddAct, *ChooseAct, *DelAct;

    // Opens the rows of the calculation; a row posted without ID takes it.
    void Open(std::int64_t calculationId);
    bool HasRows() const { return Data->Active() && !Data->IsEmpty(); }
    // Each post is committed and the rows read again (names the database fills in), staying on
    // the row of the key.
    void ReadAgainAfterPost(const QString& key);
    // Reads the rows again on the row of the key's current value.
    void ReadAgain(const QString& key);
    // The question DeleteCurrent asks; windows differ in its caption, text and buttons.
    QString DeleteCaption = QStringLiteral("Внимание");
    QString DeleteQuestion = QStringLiteral("Удалить запись?");
    bool DeleteCanCancel = true;
    // Asks the question and deletes the current row on "Да".
    void DeleteCurrent();
    // Posts a row being edited, as the window closes; a failure is left unreported.
    void PostPending();

private:
    QWidget* owner_;
};

}   // namespace methodbook
