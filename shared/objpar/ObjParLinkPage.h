#pragma once
// The page of the rows and sections of a task's parameter table for the selected object type: the
// tasks of the group, the rows of SPROBJPAR_LINK with their captions, kinds, blocks, parameters,
// order, display conditions and flags, the section selector that filters them, and the XML
// identifiers of each row.

#include <QWidget>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class TDBMemo;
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
    // Makes the row's parameter empty.
    void ClearParameter();
    // The parameter picker on the page; the chosen parameter becomes the row's.
    void PickParameter();
    void AddTask();
    void DeleteTask();
    void AddXmlIdent();
    void DeleteXmlIdent();

    TkvIBDataSet* Rows() const { return rows_.get(); }
    TkvIBDataSet* XMLIdent() const { return xml_.get(); }
    TKVGrid* KVGrid1;
    TKVGrid* KVGrid11;   // XML identifiers
    QAction* ClearParamAction;
    TDBMemo* NameMemo;   // the row's own caption
    QLabel* SectionLabel;
    QComboBox* ComboBox2;
    QCheckBox* ReadOnlyBox;
    QCheckBox* ShowDocBox;
    QCheckBox* VisibleBox;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rowChanged();
    void changeRowNumber(const QString& text);
    void updateNameMemo(bool withCaptionKinds);
    int rowKind() const;
    bool editing() const;
    void setFlag(const char* field, bool on);
    void newRowDefaults();

    TObjParForm* form_;
    std::unique_ptr<TkvIBDataSet> rows_, xml_;
    std::unique_ptr<TDataSource> source_, xmlSource_;
    QWidget* lowerPanel_;
    bool sectioned_ = false;
    bool loading_ = false;
};
