#pragma once
// "Список возможных мест образования нефтешлама": the picker of a place where oil sludge forms or
// goes, by subject of the federation and down the group's hierarchy of units: an enterprise unit
// (mode -1), one of the group's pits (0), a technology of use (1) or of neutralisation (2). The
// pits and technologies are added or edited here through catlib.

#include <QDialog>
#include <QStringList>
#include <memory>

class QAction;
class QStackedWidget;
class QTextEdit;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace tables {

class TFsludgehlamm : public QDialog
{
    Q_OBJECT

public:
    TFsludgehlamm(QWidget* owner, int mode, const QString& leftOut, const QString& root);
    ~TFsludgehlamm() override;

    // The results: the enterprise (empty when nothing was chosen), the record of a pit or a
    // technology and the region of the subject ("0" for a subject without code).
    QString ChosenKodp, ChosenId, ChosenRegion;

    const int Mode;
    QAction* ChooseAct = nullptr;   // "Выбор"
    QAction* InfoAct = nullptr;     // "Доп.инф."
    QAction* OpenAct = nullptr;     // "Открыть"
    QAction* CloseAct = nullptr;    // "Закрыть"
    QAction* BackAct = nullptr;     // "Назад"
    QAction* HelpAct = nullptr;
    QAction* ExitAct = nullptr;
    QTreeWidget* SubjView = nullptr;
    QStringList SubjCodes;          // the nodes' region codes, by their position
    TKVGrid* KVGrid3 = nullptr;
    std::unique_ptr<TkvIBDataSet> spisok;
    QStackedWidget* Pages = nullptr;
    // The page of the mode: its data set (ambi, ispi or obzi), grid and buttons.
    std::unique_ptr<TkvIBDataSet> Page;
    TKVGrid* PageGrid = nullptr;
    QAction* PageChooseAct = nullptr;
    QAction* PageInputAct = nullptr;
    QAction* PageInfoAct = nullptr;
    QAction* PageBackAct = nullptr;

    QStringList Stack;              // the descent, the root at the bottom

    void ChooseSubject(QTreeWidgetItem* node);
    void OpenFolder();
    void CloseFolder();
    void Choose();
    void PageChoose();
    void PageInput();
    void PageInfo();
    bool CurrentIsFolder() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTree();
    void setImage(QTreeWidgetItem* node, int image);
    void openList();
    void openPage();
    void updateButtons();
    QString current(const char* field) const;
    QString pageCurrent(const char* field) const;
    // Runs the call with the module's enterprise (and region) set for catlib, restored after it.
    template <class Call>
    auto asEnterprise(const QString& kodp, bool withRegion, Call call);

    QString leftOut_, root_, region_;
    std::unique_ptr<TDataSource> listSource_, pageSource_;
    QTextEdit* pageMemo_ = nullptr;
};

}   // namespace tables
