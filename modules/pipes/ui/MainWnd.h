#pragma once
// The pipeline register "Характеристики трубопроводов": the enterprise's pipelines, their sections and
// the segments of a section in table B3009, one level at a time in a grid, with the pipeline's
// general data, the structure tree of the current row, the row's characteristics and the route
// profile. Browses (mode 0) or picks a row (mode 1).

#include <QDialog>
#include <QPointer>
#include <map>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class TDataSource;
class TKVDBEdit;
class TKVGrid;
class TkvIBDataSet;

namespace pipes {

class TMainWnd : public QDialog
{
    Q_OBJECT

public:
    explicit TMainWnd(int mode, QWidget* parent = nullptr);
    ~TMainWnd() override;

    // Re-reads the list: the level of Id (the pipelines when empty) under the caller's condition.
    void OpenLevel(const QString& id, const QString& condition);
    // A new pipeline of the chosen type (mode 0) or the current one takes it (mode 1).
    void ChoosePipeType(int mode);
    void DrawProfile();
    // The registration data of the row's pipeline, or of the row itself for a pipeline.
    void ShowOwnerPipeline(const QString& id);
    // The captions of FLENGTH, Z1, Z2, FBEGIN and FEND red while their value is missing.
    void MarkMissingValues();
    // Flag 0 widens the name and place columns to the grid; other flags do nothing.
    void FitColumns(int flag);
    void PostPending();
    // The direct parent's length := the sum of its children's; the list keeps the row.
    void UpdateParentLength();
    void GetReg();
    // An item of the add menu: tag 0 a pipeline, 1 to 3 a section or segment under the current row.
    void AddClick(int tag);
    // Sets the add menu's items from the current row and shows it under "Ввод".
    void ShowAddMenu();
    void ChooseSubstance();
    void DeleteRow();
    void SelectValue();
    void Expand();
    void Collapse();
    void GetValue();
    void OpenFilter();
    void ClearFilter();

    QString CurrentId() const;
    bool GridFocused() const;

    QString OpenedId;   // the row whose level is open; empty at the top
    QString ChosenId;

    std::unique_ptr<TkvIBDataSet> B3009, TopPipeline;
    TKVGrid* KVGrid = nullptr;
    QTreeWidget* SubjView = nullptr;
    QSplitter* Splitter = nullptr;   // the upper panel above the lower part
    QScrollArea* ProfileBox = nullptr;
    QPointer<QWidget> ProfileImage;
    QLabel* ScaleCaption = nullptr;
    TKVDBEdit* ScaleEdit = nullptr;
    QCheckBox* NoScaleBox = nullptr;
    QTabWidget *GeneralPages = nullptr, *SectionPages = nullptr;
    QMenu* AddMenu = nullptr;
    QAction *AddItem1 = nullptr, *AddItem2 = nullptr;
    QToolButton* AddButton = nullptr;
    QLabel* StatusColumn = nullptr;
    QLabel* StatusCount = nullptr;
    QAction *CloseAct = nullptr, *HelpAct = nullptr, *AboutAct = nullptr, *AddAct = nullptr, *DelAct = nullptr,
            *FindAct = nullptr, *SelectAct = nullptr, *ExpandAct = nullptr, *CollapceAct = nullptr,
            *GetValueAct = nullptr, *UpAct = nullptr, *DownAct = nullptr, *Sel01Act = nullptr, *FilterAct = nullptr,
            *FilterOffAct = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildActions();
    void buildWindow();
    QWidget* buildGeneralPage();
    QWidget* buildSectionPage();
    QWidget* buildProfilePanel();
    TKVDBEdit* dataEdit(QWidget* parent, TDataSource* source, const QString& field);
    void afterScroll();
    void updateActions();
    void updateStatus();
    void noScaleClicked(bool checked);
    QString fieldText(const QString& name) const;
    int currentKr() const;

    int mode_ = 0;
    bool blockInserts_ = true;   // rows come only through the add menu and the type picker
    std::unique_ptr<TDataSource> source_, ownerSource_;
    std::map<QString, QLabel*> valueCaptions_;
    std::vector<TKVDBEdit*> ownerEdits_;
    TKVDBEdit* lengthEdit_ = nullptr;
};

// The opener: at most one register at a time (a second call returns at once, leaving the wait
// window to the caller). Answers the row chosen with "Выбор" in picker mode, else an empty text.
QString ShowPipelineRegister(QPointer<QWidget>& waitForm, int mode, const QString& condition, const QString& id);

void RegisterPipelineRegisterEntry();

}   // namespace pipes
