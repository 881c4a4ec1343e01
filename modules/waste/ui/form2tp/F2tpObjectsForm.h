#pragma once
// "Сведения об объектах размещения отходов": the disposal objects of the 2-TP (waste) reports of
// the working year summed per nature user over the regions the user chose (WASTE_SELECTOR MODE 3),
// with the number of nature users. Docked by the report lists and by the dock window.

#include "shared/forms/VestraForm.h"

class QLineEdit;
class QPlainTextEdit;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace waste {

class TF2tpObjectsForm final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TF2tpObjectsForm(QObject* owner);
    ~TF2tpObjectsForm() override;

    TkvIBDataSet* Objects;
    TDataSource* ObjectsSource;
    TKVGrid* Grid;
    QPlainTextEdit* NameMemo;
    QPlainTextEdit* AddressMemo;
    QLineEdit* CountEdit;

    void UpdateTable(bool showWait);
    void ResizeColumns();
    // The docked host moved to another enterprise: the sums cover the chosen regions, not it.
    Q_INVOKABLE void HostRowChanged() {}

protected:
    void resizeEvent(QResizeEvent* event) override;
};

void RegisterF2tpObjectsWindows();

}   // namespace waste
