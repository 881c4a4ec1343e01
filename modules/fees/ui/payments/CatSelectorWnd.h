#pragma once
// "Отбор по категории": the payer categories a balance view keeps to, or all but them. The filter
// text lists the category ids, each ended by ';', after "-;" for "Кроме выбранных" or ";" otherwise.

#include "shared/forms/VestraForm.h"

#include <memory>

class QAction;
class QCheckBox;
class QPushButton;
class TDataSource;
class TKVGrid;
class TkvMemoryData;

namespace feecalc {

class TCatSelectorWnd : public TVestraForm
{
    Q_OBJECT

public:
    TCatSelectorWnd(QWidget* owner, const QString& filter);
    ~TCatSelectorWnd() override;

    std::unique_ptr<TkvMemoryData> kvMemoryData;   // ID, NAME
    TDataSource* Source;
    TKVGrid* Grid;
    QCheckBox* ExceptBox;   // "Кроме выбранных"
    QAction* AddAct;
    QAction* DelAct;
    QPushButton* OkButton;
    QPushButton* CancelButton;

    // Empty until "Ok" builds it.
    QString Result;

    void AddCategory();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void appendRow(int id);
    void fitNameColumn();
};

// The new filter text; empty after "Отмена" or the close box.
void SelectCategoryFilter(const QString& filter, QString& result);

}   // namespace feecalc
