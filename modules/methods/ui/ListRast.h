#pragma once
// The calculation lists: the list of one method's calculations by emission source
// (TListMetForm) and the list of the calculations a caller named (TMetListForm), on one base.

#include "shared/data/kvIBDataSet.h"

#include <QDialog>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPainter;
class QToolButton;
class QStatusBar;
class QToolBar;
class QVBoxLayout;
class TDataSource;
class TKVGrid;
class TLookupList;

namespace methodbook {

class TListRastForm : public QDialog
{
public:
    explicit TListRastForm(QWidget* owner);
    ~TListRastForm() override;

    QStatusBar* StatusBar;
    QLabel* CountLabel;     // the number of calculations, in the status bar's last panel
    QLabel* PredprLabel;
    QToolBar* ToolBar2;
    std::unique_ptr<TkvIBDataSet> kvDataSet;
    TDataSource* DataSource;
    std::unique_ptr<TkvIBDataSet> NizDS;
    TDataSource* NizSource;
    QAction* VuborAct;
    QAction* CloseAct;
    QAction* ExpAct;    // the export of the method data
    QAction* ImpAct;    // the import of method data
    QAction* HelpAct;   // the help file HelpName

    int SourceNumber = 0;
    int MethodNumber = 0;

    // "<code>  <name>" of the current enterprise.
    virtual void ShowTitle();
    // Enables the actions for the current rows (the window does it while idle).
    virtual void UpdateActions();

protected:
    // The last column of each grid takes the width that is left.
    virtual void FitColumns() {}
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Commits retaining after a data set posted or deleted.
    static void CommitAfterChange(TDataSet* dataSet);
    // Runs the action's work, showing a failure in an error box.
    void Guarded(const std::function<void()>& work);
    QAction* NewAction(const char* name, const QString& caption, const QString& hint = QString());
    QVBoxLayout* content_;
    QString HelpName;
};

class TListMetForm : public TListRastForm
{
public:
    // The calculations of the method for the enterprise; a source number above 0 shows that source
    // only, creating its row ("-IN" names it) when the method has none.
    TListMetForm(QWidget* owner, int methodNumber, int sourceNumber);

    TKVGrid* NizGrid;
    QWidget* NizPanel;
    QLabel* NizLabel;
    QLabel* NizNameLabel;
    QLabel* TitleText;
    QLabel* ZadezMemo;
    TKVGrid* KVGrid;
    QAction* AddAct;
    QAction* DelAct;
    QAction* CopyAct;
    QAction* VubIstAct;
    QAction* PrnAct;          // "Печать": the method's summary print, where it has one
    QToolButton* KlButton;    // "Справочники": the reference books of the method
    QToolButton* KlsButton;   // "Классификаторы"
    QToolButton* ServiceButton;

    void ShowTitle() override;
    void UpdateActions() override;
    void FitColumns() override;
    // Whether the air module's sources can be chosen (B0302 exists, not read only).
    bool SourceChoice() const { return sourceChoice_; }

    void AddActExecute();
    void DelActExecute();
    void CopyActExecute();
    void VuborActExecute();
    void PrnActExecute();
    // Opens the choice list of the focused grid: the air module's emission sources not yet in the
    // method's list, or the sources of release of the current source for the name.
    void VubIstActExecute();
    // Marks the current calculation, or takes its mark away, and stores it.
    void ToggleMark();

private:
    void ensureSourceRow();
    TLookupList* choiceList(QObject* grid);
    void drawMark(QPainter& painter, const QRect& rect, int dataCol);
    bool sourceChoice_ = false;
};

class TMetListForm : public TListRastForm
{
public:
    // The calculations "-R" of the parameter text names; one identifier of an accident record
    // without its calculation creates that calculation.
    TMetListForm(QWidget* owner, const QString& params);

    TKVGrid* KVGrid;
    QLabel* NameMetLabel;

    void UpdateActions() override;
    void VuborActExecute();

protected:
    void FitColumns() override;
    void showEvent(QShowEvent* event) override;

private:
    void openGiven();
};

}   // namespace methodbook
