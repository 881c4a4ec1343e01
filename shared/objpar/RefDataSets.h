#pragma once
// What the pages of the parameter reference share: data sets on the module's connection that
// commit after every post, grids in the reference's look, and tool bars of add and delete buttons.

#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <tuple>

class QToolBar;
class QWidget;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

// A data set of the reference: forced refresh, committed (context kept) after each post.
std::unique_ptr<TkvIBDataSet> NewRefDataSet(const QString& table = {}, bool autoGen = true);
// Closes the data set, sets the select and its parameters in the order of their names, opens it.
void ReopenRefDataSet(TkvIBDataSet& dataSet, const QString& select, const QVariantList& params = {});
// A grid of the reference over the source: indicator 11 wide, no glyphs.
TKVGrid* NewRefGrid(TDataSource* source, QWidget* parent = nullptr);
// Columns of the grid: field, title and width (0 keeps the grid's).
void AddGridColumns(TKVGrid* grid, const QList<std::tuple<const char*, const char*, int>>& columns);
// A tool bar with "Добавить" and "Удалить".
QToolBar* NewAddDeleteBar(std::function<void()> add, std::function<void()> remove, QWidget* parent = nullptr);
// Yes/No with an empty caption.
bool AskYes(QWidget* parent, const QString& question);
