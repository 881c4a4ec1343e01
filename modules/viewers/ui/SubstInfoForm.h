#pragma once
// The window of a substance's additional information: the header (code, name, gross formula), the
// tree of parameter groups, a group's parameters in a grid of 5 or 8 columns with the full name and
// value of the selected cell, and the page of the structural formula with its drawing tools (edit
// mode only). Edits are stored when the user moves on; "Печать" prints the whole sheet.

#include "modules/viewers/core/SubstanceCard.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBTransaction.h"
#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace viewers {

class TFormulaPicture;

struct TSubstInfoArgs
{
    QString User, Password, Database, TableName;
    bool Editable = false;
    TSubstanceKey Key;
};

class TSubstInfoForm : public QDialog
{
public:
    // Connects and fills the window; raises when that fails.
    explicit TSubstInfoForm(const TSubstInfoArgs& args, QWidget* parent = nullptr);
    ~TSubstInfoForm() override;

    // Stores a pending edit of the grid or the drawing.
    void SaveCellEdit();
    void SaveSourceCell();
    void PrintSubstanceInfo();
    TSubstanceCard& Card() { return *card_; }

    QLineEdit* EditKod;
    QLineEdit* EditName;
    QLineEdit* EditForm;
    QTreeWidget* Tree;
    QStackedWidget* Pages;
    QTableWidget* Grid;
    QLabel* LabelName;
    QPlainTextEdit* MemoName;
    QLabel* LabelValue;
    QPlainTextEdit* MemoValue;
    QComboBox* ValueCombo;
    QWidget* ToolBar;
    QToolButton *BtnText, *BtnLine, *BtnAdd, *BtnErase;
    QPushButton *BtnLoad, *BtnSave, *BtnClear;
    TFormulaPicture* Picture;
    QPushButton *BtnEnter, *BtnDelete, *BtnSource, *BtnPrint, *BtnBack;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    void buildWindow();
    void fillTree();
    void nodeSelected(QTreeWidgetItem* item);
    void showGroup(const TParGroup& group);
    void cellSelected(int row, int column);
    void cellChanged(int row, int column);
    void sourceClicked();
    void toolClicked(QToolButton* button);
    void loadFragment();
    void setColumnWidths();
    int parAt(int row, int column) const;   // index in Pars, -1 for none
    bool isSourceColumn(int column) const;

    TSubstInfoArgs args_;
    TIBDatabase database_;
    TIBTransaction transaction_{&database_};
    std::unique_ptr<TSubstanceCard> card_;
    LibraryHandle catlib_ = nullptr;
    ShowISTFunc showIST_ = nullptr;
    QHash<QPair<int, int>, int> cellPars_;
    bool filling_ = false;
    int pendingRow_ = -1, pendingColumn_ = -1;
    bool drawingPending_ = false;
};

// ShowKl of the library: the window, modal, freed on return; errors while it is filled are shown.
void ShowSubstanceInfo(const TSubstInfoArgs& args);

}   // namespace viewers
