#pragma once
// The page of the rows and sections of a task's parameter table for the selected object type: the
// tasks of the group, the rows of SPROBJPAR_LINK with their captions, kinds, blocks, parameters,
// order and flags, and the section selector that filters them.

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class TDataSource;
class TKVGrid;
class TObjParForm;
class TkvIBDataSet;

class TObjParLinkPage : public QWidget
{
    Q_OBJECT

public:
    explicit TObjParLinkPage(TObjParForm* form);
    ~TObjParLinkPage() override;

    // Reads the sections and the rows of the form's current task and object type.
    void Load();
    // Adds a row of the selected section; the first row of an empty list brings the row that
    // defines the value columns ("Значение=VAL") with it.
    void AddRow();
    void DeleteRow();

    TkvIBDataSet* Rows() const { return rows_.get(); }
    TKVGrid* KVGrid1;
    QLabel* SectionLabel;
    QComboBox* ComboBox2;
    QCheckBox* ReadOnlyBox;
    QCheckBox* ShowDocBox;
    QCheckBox* VisibleBox;

private:
    void rowChanged();
    void setFlag(const char* field, bool on);
    void newRowDefaults();

    TObjParForm* form_;
    std::unique_ptr<TkvIBDataSet> rows_;
    std::unique_ptr<TDataSource> source_;
    bool sectioned_ = false;
    bool loading_ = false;
};
