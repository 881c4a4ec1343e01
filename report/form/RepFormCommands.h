#pragma once
// The editing commands of a report form: frames and line types, alignment, fonts and colours, merging,
// digits, pictures, page breaks, sizes, rows and columns, the clipboard, undo and search, sheets, tool
// bars and the file commands. Each is an action named as in the form, with its caption and key; the
// commands act on the grid that had the focus last and follow its state in their enabling.

#include "report/grid/CellStyle.h"

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <map>

class QAction;
class QComboBox;
class QFontComboBox;
class QLineEdit;
class QMenu;
class QToolButton;
class QToolBar;
class TCellProp;
class TCustomRepForm;
class TCustomReportGrid;

class TRepFormCommands : public QObject
{
    Q_OBJECT

public:
    enum TFrame { frLeft, frRight, frTop, frBottom, frOuter, frInnerHorz, frInnerVert, frInner, frAll, frClear };

    explicit TRepFormCommands(TCustomRepForm& form);
    ~TRepFormCommands() override;

    // The action of that object name (e.g. "CopyAct"); none for an unknown name.
    QAction* Action(const QString& name) const;
    QToolBar* ToolBar(const QString& name) const;
    QFontComboBox* FontNameBox = nullptr;
    QComboBox* FontSizeBox = nullptr;
    QLineEdit* RazrEdit = nullptr;   // the current cell's digits as "0.00"
    // The viewer's buttons that repeat the last alignment and the last frame, with their menus.
    QToolButton* AlignButton = nullptr;
    QToolButton* FrameButton = nullptr;
    // The help file: help/Repcore.chm in the folder that was current when the library loaded.
    static QString HelpFile();

    // The line new frames are drawn with, shared by all report windows.
    static TLineStyle& CurrentLine();

    void BindGrid(TCustomReportGrid& grid);
    // Enabling and checking after a change of grid, cell or mode.
    void UpdateActions();
    // The viewer's captions of the frame and wrapping commands and its own commands.
    void UseViewerCaptions();

    bool FrameChecked(TFrame frame);
    void ApplyFrame(TFrame frame);
    void ApplyAlignment(int code);
    void MergeSelection();
    void ChangeDigits(int step);

private:
    QAction* Add(const char* name, const QString& caption, void (TRepFormCommands::*slot)(),
                 const QKeySequence& key = {});
    QAction* AddChecked(const char* name, const QString& caption, void (TRepFormCommands::*slot)());
    void BuildMenus();
    TCustomReportGrid* Grid() const;
    void Modified();

    void ToggleFontStyle(int bit);
    void ApplyFontName(const QString& name);
    void ApplyFontSize(const QString& text);
    void ShowHelp();
    void ChooseFont();
    void ChooseBackground();
    void ChooseLineColor();
    void ToggleCellFlag(bool (TCellProp::*get)() const, void (TCellProp::*set)(bool));
    void ApplySize(bool rows);
    void ToggleNoPrint();
    void ToggleFormula();
    void LoadPicture();
    void ToggleStretch();
    void ToggleTransparent();
    void RotateText();
    void EditCell();
    void ToggleEndPage();
    void ToggleEndPageCol();
    void RowHeights();
    void ColWidths();
    void InsertColumn();
    void DeleteRows();
    void DeleteColumns();
    void InsertRowBelow();
    void CopyRow();
    void Copy();
    void Cut();
    void Paste();
    void DeleteCells();
    void DeleteTexts();
    void Undo();
    void Find();
    void ToggleIncrementalFind();
    void NewSheet();
    void DeleteSheet();
    void PreviewSheet();
    void PrintSheet();
    void PageSetup();
    void LoadSheet();
    void SaveSheet();
    void SheetLeft();
    void SheetRight();
    void ToggleGridLines();
    void Properties();
    void Description();
    void Open();
    void Save();
    void SaveAs();
    void PrintAll();
    void Preview();
    void Refresh();
    void ExportExcel();
    void PasteExcel();
    void Email();
    void Exit();

    TCustomRepForm& form_;
    std::map<QString, QAction*> actions_;
    std::map<QString, QToolBar*> toolBars_;
    std::map<QAction*, int> alignCodes_;
    std::map<QAction*, TFrame> frames_;
    bool updating_ = false;
};
