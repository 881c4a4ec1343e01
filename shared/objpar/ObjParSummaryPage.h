#pragma once
// The summary page of the parameter reference: for an object type, each of its parameters with a
// mark under every task whose parameter table lists it.

#include <QWidget>

#include <memory>

class QPlainTextEdit;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;
class TkvMemoryData;

class TObjParSummaryPage : public QWidget
{
    Q_OBJECT

public:
    explicit TObjParSummaryPage(QWidget* parent = nullptr);
    ~TObjParSummaryPage() override;

    // Reads the list of types again; the page calls it each time it is chosen.
    void Open();
    void Close();

    TkvIBDataSet* SvodType() const { return types_.get(); }
    TkvMemoryData* SprSvod() const { return rows_.get(); }
    TKVGrid* KVGrid14;   // object types
    TKVGrid* SvodGrid;   // parameters by task
    QPlainTextEdit* NameMemo;

private:
    void fillRows();
    void showName();

    std::unique_ptr<TkvIBDataSet> types_;
    std::unique_ptr<TkvMemoryData> rows_;
    std::unique_ptr<TDataSource> typesSource_, rowsSource_;
};
