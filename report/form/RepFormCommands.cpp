#include "report/form/RepFormCommands.h"

#include "report/form/DesGridReport.h"
#include "report/form/DocRepForm.h"
#include "report/form/ExcelExchange.h"
#include "report/form/RepDialogs.h"
#include "report/form/RepcoreGrid.h"
#include "report/grid/ui/RotateForm.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontComboBox>
#include <QLineEdit>
#include <QUrl>
#include <QFileDialog>
#include <QFontDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <functional>

namespace {

// One side of one cell that a frame command draws.
struct TFrameSide
{
    int Col;
    int Row;
    int Side;   // 0 left, 1 top, 2 right, 3 bottom
};

std::vector<TFrameSide> FrameSides(const TGridRect& s, TRepFormCommands::TFrame frame)
{
    std::vector<TFrameSide> sides;
    const auto left = [&] { for (int row = s.Top; row <= s.Bottom; ++row) sides.push_back({s.Left, row, 0}); };
    const auto right = [&] { for (int row = s.Top; row <= s.Bottom; ++row) sides.push_back({s.Right, row, 2}); };
    const auto top = [&] { for (int col = s.Left; col <= s.Right; ++col) sides.push_back({col, s.Top, 1}); };
    const auto bottom = [&] { for (int col = s.Left; col <= s.Right; ++col) sides.push_back({col, s.Bottom, 3}); };
    const auto innerHorz = [&] {
        for (int row = s.Top; row < s.Bottom; ++row)
            for (int col = s.Left; col <= s.Right; ++col)
                sides.push_back({col, row, 3});
    };
    const auto innerVert = [&] {
        for (int row = s.Top; row <= s.Bottom; ++row)
            for (int col = s.Left; col < s.Right; ++col)
                sides.push_back({col, row, 2});
    };
    switch (frame) {
    case TRepFormCommands::frLeft: left(); break;
    case TRepFormCommands::frRight: right(); break;
    case TRepFormCommands::frTop: top(); break;
    case TRepFormCommands::frBottom: bottom(); break;
    case TRepFormCommands::frOuter: left(); right(); top(); bottom(); break;
    case TRepFormCommands::frInnerHorz: innerHorz(); break;
    case TRepFormCommands::frInnerVert: innerVert(); break;
    case TRepFormCommands::frInner: innerHorz(); innerVert(); break;
    case TRepFormCommands::frAll:
    case TRepFormCommands::frClear:
        left(); right(); top(); bottom(); innerHorz(); innerVert();
        break;
    }
    return sides;
}

bool HasLine(TRepGridModel& grid, const TFrameSide& side)
{
    const TLineStyle* line = nullptr;
    switch (side.Side) {
    case 0: line = grid.LeftBorderOf(side.Col, side.Row); break;
    case 1: line = grid.TopBorderOf(side.Col, side.Row); break;
    case 2: line = grid.RightBorderOf(side.Col, side.Row); break;
    default: line = grid.BottomBorderOf(side.Col, side.Row); break;
    }
    return line && line->Width > 0;
}

void SetSide(TRepGridModel& grid, const TFrameSide& side, const TLineStyle* line)
{
    switch (side.Side) {
    case 0: grid.SetLeftBorder(side.Col, side.Row, line); break;
    case 1: grid.SetTopBorder(side.Col, side.Row, line); break;
    case 2: grid.SetRightBorder(side.Col, side.Row, line); break;
    default: grid.SetBottomBorder(side.Col, side.Row, line); break;
    }
}

// Runs the visit for every data cell of the grid's selection.
void ForSelection(TCustomReportGrid& grid, const std::function<void(int col, int row)>& visit)
{
    const TGridRect s = grid.GetSelectionRect();
    for (int row = s.Top; row <= s.Bottom; ++row)
        for (int col = s.Left; col <= s.Right; ++col)
            visit(col, row);
}

// Taken when the library loads.
const QString startFolder = QDir::currentPath();

int CellFlags(TCustomReportGrid& grid)
{
    const TCellProp* cell = grid.FindCellProp(grid.CurrentCol, grid.CurrentRow);
    return cell ? cell->GetAlignment() : tfNoClip;
}

}   // namespace

TRepFormCommands::TRepFormCommands(TCustomRepForm& form) : QObject(&form), form_(form)
{
    // Frames.
    const std::pair<const char*, QString> frameNames[] = {
        {"LeftFrameAct", QStringLiteral("Слева")},   {"RightFrameAct", QStringLiteral("Справа")},
        {"TopFrameAct", QStringLiteral("Вверху")},   {"BottomFrameAct", QStringLiteral("Внизу")},
        {"OuterFrameAct", QStringLiteral("Внешние")}, {"InnerHorzFrameAct", QStringLiteral("Внутри горизонтальные ")},
        {"InnerVertFrameAct", QStringLiteral("Внутри вертикальные")}, {"InnerFrameAct", QStringLiteral("Внутри")},
        {"AllFrameAct", QStringLiteral("Все")},       {"ClearFrameAct", QStringLiteral("Очистить")}};
    for (int frame = frLeft; frame <= frClear; ++frame) {
        auto* action = new QAction(frameNames[frame].second, &form);
        action->setObjectName(QLatin1String(frameNames[frame].first));
        action->setCheckable(true);
        actions_[action->objectName()] = action;
        frames_[action] = static_cast<TFrame>(frame);
        connect(action, &QAction::triggered, this, [this, frame] { ApplyFrame(static_cast<TFrame>(frame)); });
    }
    // Alignment.
    const std::tuple<const char*, QString, int> alignments[] = {
        {"AlignLeftAct", QStringLiteral("Влево"), 0},        {"AlignCenterAct", QStringLiteral("По центру"), 1},
        {"AlignRightAct", QStringLiteral("Вправо"), 2},      {"AlignJustifyAct", QStringLiteral("По ширине"), 10},
        {"AlignTopAct", QStringLiteral("Вверх"), 3},         {"AlignVCenterAct", QStringLiteral("Вертикально по центру"), 4},
        {"AlignBottomAct", QStringLiteral("Вниз"), 5},       {"WordWrapAct", QStringLiteral("Переносить по словам"), 6},
        {"NoClipAct", QStringLiteral("Не отсекать по границе"), 7}};
    for (const auto& [name, caption, code] : alignments) {
        auto* action = new QAction(caption, &form);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        actions_[action->objectName()] = action;
        alignCodes_[action] = code;
        connect(action, &QAction::triggered, this, [this, action, code = code] {
            // The two switches turn their flag off when it is on.
            int applied = code;
            if (code == 6 || code == 7)
                applied = action->isChecked() ? code : code + 2;
            ApplyAlignment(applied);
        });
    }
    AddChecked("BoldAct", QStringLiteral("Жирный "), nullptr);
    AddChecked("ItalicAct", QStringLiteral("Наклонный "), nullptr);
    AddChecked("UnderlineAct", QStringLiteral("Подчеркнутый "), nullptr);
    AddChecked("StrikeOutAct", QStringLiteral("Зачеркнутый"), nullptr);
    const char* styleNames[] = {"BoldAct", "ItalicAct", "UnderlineAct", "StrikeOutAct"};
    for (int bit = 0; bit < 4; ++bit)
        connect(actions_[QLatin1String(styleNames[bit])], &QAction::triggered, this, [this, bit] { ToggleFontStyle(bit); });
    Add("FontAct", QStringLiteral("Шрифт..."), &TRepFormCommands::ChooseFont);
    Add("BackColorAct", QStringLiteral("Цвет фона..."), &TRepFormCommands::ChooseBackground);
    Add("LineColorAct", QStringLiteral("Цвет рамки..."), &TRepFormCommands::ChooseLineColor);
    AddChecked("MergeAct", QStringLiteral("Объединить ячейки"), &TRepFormCommands::MergeSelection);
    connect(Add("IncDigitsAct", QStringLiteral("Увеличить разрядность"), nullptr), &QAction::triggered, this,
            [this] { ChangeDigits(1); });
    connect(Add("DecDigitsAct", QStringLiteral("Уменьшить разрядность"), nullptr), &QAction::triggered, this,
            [this] { ChangeDigits(-1); });
    AddChecked("NoPrintAct", QStringLiteral("Не выводить на печать"), &TRepFormCommands::ToggleNoPrint);
    AddChecked("FormulaAct", QStringLiteral("Формула"), &TRepFormCommands::ToggleFormula);
    Add("PictureAct", QStringLiteral("Загрузить..."), &TRepFormCommands::LoadPicture);
    AddChecked("StretchAct", QStringLiteral("Растягивать"), &TRepFormCommands::ToggleStretch);
    AddChecked("TransparentAct", QStringLiteral("Прозрачный"), &TRepFormCommands::ToggleTransparent);
    Add("RotateAct", QStringLiteral("Ориентация..."), &TRepFormCommands::RotateText);
    Add("EditorAct", QStringLiteral("Редактор"), &TRepFormCommands::EditCell, QKeySequence(Qt::CTRL | Qt::Key_Return));
    AddChecked("EndPageAct", QStringLiteral("Конец страницы"), &TRepFormCommands::ToggleEndPage);
    AddChecked("EndPageColAct", QStringLiteral("Конец страницы по горизонтали"), &TRepFormCommands::ToggleEndPageCol);
    Add("RowHeightAct", QStringLiteral("Высота строк"), &TRepFormCommands::RowHeights);
    Add("ColWidthAct", QStringLiteral("Ширина столбцов"), &TRepFormCommands::ColWidths);
    Add("InsColAct", QStringLiteral("Вставить столбец"), &TRepFormCommands::InsertColumn);
    Add("DelRowAct", QStringLiteral("Удалить строку"), &TRepFormCommands::DeleteRows);
    Add("DelColAct", QStringLiteral("Удалить столбец"), &TRepFormCommands::DeleteColumns);
    Add("InsRowAct", QStringLiteral("Вставить строку"), &TRepFormCommands::InsertRowBelow);
    Add("CopyRowAct", QStringLiteral("Копировать строку"), &TRepFormCommands::CopyRow);
    Add("CopyAct", QStringLiteral("Копировать"), &TRepFormCommands::Copy, QKeySequence(Qt::CTRL | Qt::Key_Insert));
    Add("CutAct", QStringLiteral("Вырезать"), &TRepFormCommands::Cut, QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    Add("PasteAct", QStringLiteral("Вставить"), &TRepFormCommands::Paste, QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    Add("DeleteAct", QStringLiteral("Удалить"), &TRepFormCommands::DeleteCells, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Add("DeleteTextAct", QStringLiteral("Удалить текст"), &TRepFormCommands::DeleteTexts);
    Add("UndoAct", QStringLiteral("Отмена"), &TRepFormCommands::Undo, QKeySequence(Qt::ALT | Qt::Key_Backspace));
    Add("FindAct", QStringLiteral("Поиск..."), &TRepFormCommands::Find, QKeySequence(Qt::CTRL | Qt::Key_F));
    AddChecked("IncFindAct", QStringLiteral("Инкр. поиск"), &TRepFormCommands::ToggleIncrementalFind);
    Add("ExcelPasteAct", QStringLiteral("Вставить из Excel..."), &TRepFormCommands::PasteExcel);
    Add("ExcelExportAct", QStringLiteral("Экспорт в Excel"), &TRepFormCommands::ExportExcel);
    Add("NewSheetAct", QStringLiteral("Новый"), &TRepFormCommands::NewSheet);
    Add("DeleteSheetAct", QStringLiteral("Удалить"), &TRepFormCommands::DeleteSheet);
    Add("PreviewSheetAct", QStringLiteral("Просмотр"), &TRepFormCommands::PreviewSheet);
    Add("PrintSheetAct", QStringLiteral("Печать..."), &TRepFormCommands::PrintSheet);
    Add("PageSetupSheetAct", QStringLiteral("Настройка страницы..."), &TRepFormCommands::PageSetup);
    Add("LoadSheetAct", QStringLiteral("Загрузить..."), &TRepFormCommands::LoadSheet);
    Add("SaveSheetAct", QStringLiteral("Сохранить..."), &TRepFormCommands::SaveSheet);
    Add("SheetLeftAct", QStringLiteral("Влево"), &TRepFormCommands::SheetLeft);
    Add("SheetRightAct", QStringLiteral("Вправо"), &TRepFormCommands::SheetRight);
    AddChecked("GridLinesAct", QStringLiteral("Линии"), &TRepFormCommands::ToggleGridLines);
    Add("PropertiesAct", QStringLiteral("Свойства"), &TRepFormCommands::Properties);
    Add("DescriptionAct", QStringLiteral("Описание..."), &TRepFormCommands::Description);
    Add("OpenAct", QStringLiteral("Открыть"), &TRepFormCommands::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    Add("SaveAct", QStringLiteral("Сохранить"), &TRepFormCommands::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
    Add("SaveAsAct", QStringLiteral("Сохранить как..."), &TRepFormCommands::SaveAs);
    Add("PrintAct", QStringLiteral("Печать"), &TRepFormCommands::PrintAll, QKeySequence(Qt::CTRL | Qt::Key_P));
    Add("PreviewAct", QStringLiteral("Предварительный просмотр"), &TRepFormCommands::Preview);
    Add("PageSetupAct", QStringLiteral("Настройка страницы"), &TRepFormCommands::PageSetup);
    Add("RefreshAct", QStringLiteral("Обновить"), &TRepFormCommands::Refresh);
    // Without a picture of its own the command would be a blank item: it shows its hint.
    Add("EmailAct", QStringLiteral("Отправить по Email"), &TRepFormCommands::Email)
        ->setToolTip(QStringLiteral("Отправить по Email"));
    Add("ExitAct", QStringLiteral("Выход"), &TRepFormCommands::Exit, QKeySequence(Qt::ALT | Qt::Key_F4));
    Add("HelpAct", QStringLiteral("Помощь"), &TRepFormCommands::ShowHelp, QKeySequence(Qt::Key_F1));

    // Line types: solid 1, dotted, dashed, dash-dot, dash-dot-dot, solid 2 to 5.
    const std::pair<int, int> lineTypes[] = {{0, 1}, {2, 1}, {1, 1}, {3, 1}, {4, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}};
    for (int i = 0; i < 9; ++i) {
        auto* action = new QAction(QStringLiteral("Тип линии %1").arg(i + 1), &form);
        action->setObjectName(QStringLiteral("LineType%1Act").arg(i + 1));
        actions_[action->objectName()] = action;
        const auto [pen, width] = lineTypes[i];
        connect(action, &QAction::triggered, this, [pen = pen, width = width] {
            CurrentLine().Style = static_cast<quint8>(pen);
            CurrentLine().Width = static_cast<qint16>(width);
        });
    }
    BuildMenus();
}

TRepFormCommands::~TRepFormCommands() = default;

TLineStyle& TRepFormCommands::CurrentLine()
{
    static TLineStyle line(1);
    return line;
}

QAction* TRepFormCommands::Add(const char* name, const QString& caption, void (TRepFormCommands::*slot)(),
                               const QKeySequence& key)
{
    auto* action = new QAction(caption, &form_);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    form_.addAction(action);
    actions_[action->objectName()] = action;
    if (slot)
        connect(action, &QAction::triggered, this, [this, slot] {
            (this->*slot)();
            UpdateActions();
        });
    return action;
}

QAction* TRepFormCommands::AddChecked(const char* name, const QString& caption, void (TRepFormCommands::*slot)())
{
    QAction* action = Add(name, caption, slot);
    action->setCheckable(true);
    return action;
}

QAction* TRepFormCommands::Action(const QString& name) const
{
    const auto found = actions_.find(name);
    return found == actions_.end() ? nullptr : found->second;
}

QToolBar* TRepFormCommands::ToolBar(const QString& name) const
{
    const auto found = toolBars_.find(name);
    return found == toolBars_.end() ? nullptr : found->second;
}

void TRepFormCommands::BuildMenus()
{
    const auto bar = [this](const char* name, const QString& title, const QStringList& actions) {
        QToolBar* toolBar = form_.addToolBar(title);
        toolBar->setObjectName(QLatin1String(name));
        for (const QString& action : actions)
            toolBar->addAction(actions_[action]);
        toolBars_[toolBar->objectName()] = toolBar;
        return toolBar;
    };
    bar("PrintBar", QStringLiteral("Печать"), {"PrintAct", "PreviewAct", "PageSetupAct", "RefreshAct", "EmailAct"});
    bar("ColorFontBar", QStringLiteral("Шрифт и цвет"),
        {"FontAct", "BoldAct", "ItalicAct", "UnderlineAct", "BackColorAct", "IncDigitsAct", "DecDigitsAct"});
    QToolBar* fontBar = ToolBar(QStringLiteral("ColorFontBar"));
    FontNameBox = new QFontComboBox(fontBar);
    FontNameBox->setObjectName(QStringLiteral("FontNameBox"));
    FontNameBox->setMaximumWidth(170);
    FontNameBox->setFocusPolicy(Qt::ClickFocus);
    FontSizeBox = new QComboBox(fontBar);
    FontSizeBox->setObjectName(QStringLiteral("FontSizeBox"));
    FontSizeBox->setEditable(true);
    FontSizeBox->setFocusPolicy(Qt::ClickFocus);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        FontSizeBox->addItem(QString::number(size));
    RazrEdit = new QLineEdit(fontBar);
    RazrEdit->setObjectName(QStringLiteral("RazrEdit"));
    RazrEdit->setReadOnly(true);
    RazrEdit->setMaximumWidth(80);
    fontBar->insertWidget(fontBar->actions().first(), FontNameBox);
    fontBar->insertWidget(fontBar->actions().at(1), FontSizeBox);
    fontBar->addWidget(RazrEdit);
    connect(FontNameBox, &QComboBox::activated, this, [this] { ApplyFontName(FontNameBox->currentFont().family()); });
    connect(FontSizeBox, &QComboBox::activated, this, [this] { ApplyFontSize(FontSizeBox->currentText()); });
    connect(FontSizeBox->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { ApplyFontSize(FontSizeBox->currentText()); });
    bar("LineBar", QStringLiteral("Тип линий"),
        {"LineType1Act", "LineType2Act", "LineType3Act", "LineType6Act", "LineColorAct"})->hide();
    bar("ColRowBar", QStringLiteral("Строки и столбцы"),
        {"InsRowAct", "CopyRowAct", "InsColAct", "DelRowAct", "DelColAct"});
    bar("EditBar", QStringLiteral("Редактирование"), {"CopyAct", "CutAct", "PasteAct", "DeleteAct", "UndoAct", "FindAct"});
    QToolBar* frameBar = bar("FrameBar", QStringLiteral("Рамка"), {});
    const auto dropDown = [&](const char* name, const char* menuName, const QStringList& items, QAction* first) {
        auto* button = new QToolButton(frameBar);
        button->setObjectName(QLatin1String(name));
        auto* menu = new QMenu(button);
        menu->setObjectName(QLatin1String(menuName));
        for (const QString& item : items)
            menu->addAction(actions_[item]);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
        button->setDefaultAction(first);
        frameBar->addWidget(button);
        // The button repeats the command last chosen from its menu.
        connect(menu, &QMenu::triggered, button, &QToolButton::setDefaultAction);
        return button;
    };
    AlignButton = dropDown("AlignButton", "AlignMenu",
                           {"AlignLeftAct", "AlignRightAct", "AlignCenterAct", "AlignJustifyAct", "AlignTopAct",
                            "AlignBottomAct", "AlignVCenterAct", "WordWrapAct", "NoClipAct"},
                           actions_[QStringLiteral("AlignLeftAct")]);
    FrameButton = dropDown("FrameButton", "FrameMenu",
                           {"OuterFrameAct", "LeftFrameAct", "RightFrameAct", "TopFrameAct", "BottomFrameAct",
                            "InnerHorzFrameAct", "InnerVertFrameAct", "AllFrameAct", "ClearFrameAct"},
                           actions_[QStringLiteral("OuterFrameAct")]);
    frameBar->addAction(actions_[QStringLiteral("BackColorAct")]);

    const auto menu = [this](const QString& title, const QStringList& actions) {
        QMenu* m = form_.menuBar()->addMenu(title);
        for (const QString& action : actions)
            if (action.isEmpty())
                m->addSeparator();
            else
                m->addAction(actions_[action]);
        return m;
    };
    menu(QStringLiteral("Файл"), {"OpenAct", "SaveAct", "SaveAsAct", "", "PrintAct", "PreviewAct", "PageSetupAct",
                                  "", "ExcelExportAct", "RefreshAct", "EmailAct", "", "ExitAct"});
    menu(QStringLiteral("Вставить"), {"InsRowAct", "CopyRowAct", "InsColAct", "PictureAct"});
    menu(QStringLiteral("Удалить"), {"DelRowAct", "DelColAct", "DeleteAct", "DeleteTextAct"});
    QMenu* settings = menu(QStringLiteral("Настройка"), {"PropertiesAct", "DescriptionAct", "GridLinesAct"});
    for (const auto& [name, toolBar] : toolBars_) {
        QAction* toggle = toolBar->toggleViewAction();
        settings->addAction(toggle);
    }
    QMenu* edit = menu(QStringLiteral("Правка"),
                       {"UndoAct", "", "CopyAct", "CutAct", "PasteAct", "ExcelPasteAct", "", "FindAct", "IncFindAct", "",
                        "EditorAct",
                        "MergeAct", "NoPrintAct", "FormulaAct", "RotateAct", "EndPageAct", "EndPageColAct",
                        "RowHeightAct", "ColWidthAct", "FontAct", "BackColorAct", "StretchAct", "TransparentAct"});
    QMenu* borders = edit->addMenu(QStringLiteral("Границы"));
    for (const auto& [action, frame] : frames_)
        borders->addAction(action);
    QMenu* align = edit->addMenu(QStringLiteral("Выравнивание"));
    for (const auto& [action, code] : alignCodes_)
        align->addAction(action);
    menu(QStringLiteral("Раздел"), {"NewSheetAct", "DeleteSheetAct", "", "PreviewSheetAct", "PrintSheetAct",
                                    "PageSetupSheetAct", "", "LoadSheetAct", "SaveSheetAct", "", "SheetLeftAct",
                                    "SheetRightAct"});
    menu(QStringLiteral("Помощь"), {"HelpAct"});
}

void TRepFormCommands::UseViewerCaptions()
{
    const std::pair<const char*, QString> captions[] = {
        {"TopFrameAct", QStringLiteral("Верх")},           {"BottomFrameAct", QStringLiteral("Низ")},
        {"OuterFrameAct", QStringLiteral("Вокруг")},       {"InnerHorzFrameAct", QStringLiteral("Гор. по средине")},
        {"InnerVertFrameAct", QStringLiteral("Верт. по средине")}, {"ClearFrameAct", QStringLiteral("Без рамки")},
        {"WordWrapAct", QStringLiteral("Перенос по словам")}, {"NoClipAct", QStringLiteral("Не отсекать")}};
    for (const auto& [name, caption] : captions)
        actions_[QLatin1String(name)]->setText(caption);
    actions_[QStringLiteral("PrintAct")]->setToolTip(QStringLiteral("Печать"));
    actions_[QStringLiteral("PageSetupAct")]->setToolTip(QStringLiteral("Настройка принтера"));
}

void TRepFormCommands::BindGrid(TCustomReportGrid& grid)
{
    const QStringList gridMenu{"CopyAct", "CutAct", "PasteAct", "DeleteAct", "MergeAct", "EditorAct", "FontAct",
                               "BackColorAct", "InsRowAct", "CopyRowAct", "DelRowAct"};
    for (const QString& name : gridMenu)
        grid.addAction(actions_[name]);
    grid.OnClick = [this] { UpdateActions(); };
}

TCustomReportGrid* TRepFormCommands::Grid() const
{
    return form_.LastGrid();
}

void TRepFormCommands::Modified()
{
    if (TCustomReportGrid* grid = Grid()) {
        grid->Modify = true;
        grid->Repaint();
    }
}

void TRepFormCommands::UpdateActions()
{
    TCustomReportGrid* grid = Grid();
    if (!grid || updating_)
        return;
    updating_ = true;
    const bool readOnly = grid->ReadOnly();
    const bool rowsChangeable = !readOnly && !grid->NotChangeRow;
    const auto enable = [this](const char* name, bool on) { actions_[QLatin1String(name)]->setEnabled(on); };
    const auto check = [this](const char* name, bool on) { actions_[QLatin1String(name)]->setChecked(on); };
    for (const char* name : {"DeleteAct", "PasteAct", "ExcelPasteAct", "EditorAct", "MergeAct", "CutAct", "FontAct",
                             "BackColorAct", "BoldAct", "ItalicAct", "UnderlineAct", "StrikeOutAct"})
        enable(name, !readOnly);
    enable("InsColAct", rowsChangeable);
    enable("InsRowAct", rowsChangeable);
    enable("CopyRowAct", rowsChangeable);
    enable("DelRowAct", rowsChangeable && grid->RowCount() > 2);
    enable("DelColAct", rowsChangeable && grid->ColCount() > 2);
    enable("CopyAct", true);
    enable("UndoAct", !grid->UndoListEmpty());
    const int sheets = form_.SheetCount();
    const int active = form_.ActiveSheet();
    for (const char* name : {"DeleteSheetAct", "PreviewSheetAct", "PrintSheetAct", "PageSetupSheetAct",
                             "LoadSheetAct", "SaveSheetAct"})
        enable(name, sheets > 1);
    enable("SheetLeftAct", sheets > 1 && active > 0);
    enable("SheetRightAct", sheets > 1 && active < sheets - 1);
    const bool windowsPrinter = grid->PrintTarget == TCustomReportGrid::ptWindows;
    enable("PreviewAct", windowsPrinter);
    enable("PageSetupAct", windowsPrinter);
    auto* viewer = qobject_cast<TDocRepForm*>(&form_);
    enable("RefreshAct", viewer && viewer->RefreshCallback());
    for (const char* name : {"LineBar", "FrameBar", "ColorFontBar", "ColRowBar"})
        if (QToolBar* bar = ToolBar(QLatin1String(name)); bar && viewer)
            bar->setVisible(!readOnly && (QLatin1String(name) != QLatin1String("LineBar")));

    const int flags = CellFlags(*grid);
    for (const auto& [action, code] : alignCodes_) {
        bool on = false;
        switch (code) {
        case 0: on = !(flags & (tfCenter | tfRight | tfJustify)); break;
        case 1: on = flags & tfCenter; break;
        case 2: on = flags & tfRight; break;
        case 10: on = flags & tfJustify; break;
        case 3: on = !(flags & (tfVCenter | tfBottom)); break;
        case 4: on = flags & tfVCenter; break;
        case 5: on = flags & tfBottom; break;
        case 6: on = flags & tfWordBreak; break;
        case 7: on = flags & tfNoClip; break;
        }
        action->setChecked(on);
    }
    for (const auto& [action, frame] : frames_)
        action->setChecked(FrameChecked(frame));
    const TCellProp* cell = grid->FindCellProp(grid->CurrentCol, grid->CurrentRow);
    const bool hasPicture = cell && cell->Picture() && cell->Picture()->HasGraphic();
    enable("StretchAct", hasPicture);
    enable("TransparentAct", hasPicture);
    check("StretchAct", cell && cell->GetStretch());
    check("TransparentAct", hasPicture && cell->GetTransparent());
    check("NoPrintAct", cell && cell->GetNoPrint());
    check("FormulaAct", cell && cell->GetFormula());
    const TRowType* rowType = grid->Rows().FindRowType(grid->CurrentRow);
    check("EndPageAct", rowType && rowType->EndPage);
    check("EndPageColAct", grid->GetColPageBreak(grid->CurrentCol - 1));
    check("IncFindAct", grid->Find());
    check("GridLinesAct", grid->Options() & goVertLine);
    const TGridRect s = grid->GetSelectionRect();
    const QRect merged = grid->CellArea(s.Left, s.Top);
    const TCellProp* topLeft = grid->FindCellProp(s.Left, s.Top);
    check("MergeAct", topLeft && topLeft->HasSpan() && merged.right() == s.Right && merged.bottom() == s.Bottom);
    bool bold = true, italic = true, underline = true, strike = true;
    ForSelection(*grid, [&](int col, int row) {
        const TRepFont cellFont = grid->GetCellFont(col, row);
        bold &= cellFont.Bold;
        italic &= cellFont.Italic;
        underline &= cellFont.Underline;
        strike &= cellFont.StrikeOut;
    });
    // The boxes show the current cell while they are not being used.
    const TRepFont cellFont = grid->GetCellFont(grid->CurrentCol, grid->CurrentRow);
    if (FontNameBox && !FontNameBox->hasFocus())
        FontNameBox->setCurrentFont(QFont(cellFont.Name));
    if (FontSizeBox && !FontSizeBox->hasFocus()) {
        const QString size = QStringLiteral("%1").arg(cellFont.Size(), 2);
        if (FontSizeBox->findText(size.trimmed()) < 0)
            FontSizeBox->addItem(size.trimmed());
        FontSizeBox->setCurrentText(size.trimmed());
    }
    if (RazrEdit) {
        const TCellProp* digitsCell = grid->FindCellProp(grid->CurrentCol, grid->CurrentRow);
        const int digits = digitsCell ? digitsCell->GetRound() : -1;
        RazrEdit->setText(digits < 0 ? QString() : QStringLiteral("0.") + QString(digits, QLatin1Char('0')));
    }
    check("BoldAct", bold);
    check("ItalicAct", italic);
    check("UnderlineAct", underline);
    check("StrikeOutAct", strike);
    updating_ = false;
}

// ---- frames and alignment ----

bool TRepFormCommands::FrameChecked(TFrame frame)
{
    TCustomReportGrid* grid = Grid();
    if (!grid)
        return false;
    const std::vector<TFrameSide> sides = FrameSides(grid->GetSelectionRect(), frame);
    if (frame == frClear)
        return std::none_of(sides.begin(), sides.end(), [&](const TFrameSide& side) { return HasLine(*grid, side); });
    return !sides.empty() &&
           std::all_of(sides.begin(), sides.end(), [&](const TFrameSide& side) { return HasLine(*grid, side); });
}

void TRepFormCommands::ApplyFrame(TFrame frame)
{
    TCustomReportGrid* grid = Grid();
    if (!grid)
        return;
    const bool remove = frame == frClear || FrameChecked(frame);
    static const TLineStyle noLine(0);
    const TLineStyle* line = remove ? &noLine : &CurrentLine();
    for (const TFrameSide& side : FrameSides(grid->GetSelectionRect(), frame))
        SetSide(*grid, side, line);
    Modified();
    UpdateActions();
}

void TRepFormCommands::ApplyAlignment(int code)
{
    TCustomReportGrid* grid = Grid();
    if (!grid)
        return;
    ForSelection(*grid, [&](int col, int row) {
        if (TCellProp* cell = grid->GetMergedCellProp(col, row))
            cell->ApplyAlignmentKind(code);
    });
    Modified();
    UpdateActions();
}

// ---- fonts and colours ----

void TRepFormCommands::ToggleFontStyle(int bit)
{
    TCustomReportGrid* grid = Grid();
    const char* names[] = {"BoldAct", "ItalicAct", "UnderlineAct", "StrikeOutAct"};
    // The action shows the state after the click: set when it became checked.
    const bool on = actions_[QLatin1String(names[bit])]->isChecked();
    ForSelection(*grid, [&](int col, int row) {
        TRepFont font = grid->GetCellFont(col, row);
        (bit == 0 ? font.Bold : bit == 1 ? font.Italic : bit == 2 ? font.Underline : font.StrikeOut) = on;
        grid->SetCellFont(col, row, font);
    });
    Modified();
    UpdateActions();
}

void TRepFormCommands::ApplyFontName(const QString& name)
{
    TCustomReportGrid* grid = Grid();
    if (!grid || grid->ReadOnly() || name.isEmpty())
        return;
    ForSelection(*grid, [&](int col, int row) {
        TRepFont font = grid->GetCellFont(col, row);
        font.Name = name;
        grid->SetCellFont(col, row, font);
    });
    Modified();
}

void TRepFormCommands::ApplyFontSize(const QString& text)
{
    TCustomReportGrid* grid = Grid();
    bool ok = false;
    const int size = text.trimmed().toInt(&ok);
    if (!grid || grid->ReadOnly() || !ok || size <= 0)
        return;
    ForSelection(*grid, [&](int col, int row) {
        TRepFont font = grid->GetCellFont(col, row);
        font.SetSize(size);
        grid->SetCellFont(col, row, font);
    });
    Modified();
}

void TRepFormCommands::ChooseFont()
{
    TCustomReportGrid* grid = Grid();
    bool ok = false;
    const TRepFont current = grid->GetCellFont(grid->CurrentCol, grid->CurrentRow);
    const QFont chosen = QFontDialog::getFont(&ok, current.ToQFont(), &form_);
    if (!ok)
        return;
    TRepFont font = current;
    font.Name = chosen.family();
    font.SetSize(chosen.pointSize() > 0 ? chosen.pointSize() : current.Size());
    font.Bold = chosen.bold();
    font.Italic = chosen.italic();
    font.Underline = chosen.underline();
    font.StrikeOut = chosen.strikeOut();
    ForSelection(*grid, [&](int col, int row) { grid->SetCellFont(col, row, font); });
    Modified();
}

void TRepFormCommands::ChooseBackground()
{
    TCustomReportGrid* grid = Grid();
    const TCellProp* cell = grid->FindCellProp(grid->CurrentCol, grid->CurrentRow);
    const QColor chosen = QColorDialog::getColor(ColorToQColor(cell ? cell->GetColor() : clWindow), &form_);
    if (!chosen.isValid())
        return;
    const TColor color = chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16);
    ForSelection(*grid, [&](int col, int row) {
        if (TCellProp* target = grid->GetMergedCellProp(col, row))
            target->SetColor(color);
    });
    Modified();
}

void TRepFormCommands::ChooseLineColor()
{
    const QColor chosen = QColorDialog::getColor(ColorToQColor(CurrentLine().Color), &form_);
    if (chosen.isValid())
        CurrentLine().Color = chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16);
}

// ---- cells ----

void TRepFormCommands::MergeSelection()
{
    TCustomReportGrid* grid = Grid();
    if (!grid || grid->ReadOnly())
        return;
    const TGridRect s = grid->GetSelectionRect();
    const QRect merged = grid->CellArea(s.Left, s.Top);
    if (s.Right > merged.right() || s.Bottom > merged.bottom())
        grid->MergeCells(s.Left, s.Top, s.Right - s.Left, s.Bottom - s.Top);
    else
        grid->MergeCells(s.Left, s.Top, 0, 0);
    grid->GoToCell(s.Left, s.Top, true);
    Modified();
}

void TRepFormCommands::ChangeDigits(int step)
{
    TCustomReportGrid* grid = Grid();
    if (!grid)
        return;
    ForSelection(*grid, [&](int col, int row) {
        TCellProp* cell = grid->GetMergedCellProp(col, row);
        if (!cell)
            return;
        const int digits = cell->GetRound() < 0 ? step : cell->GetRound() + step;
        cell->SetRound(static_cast<qint8>(qBound(-1, digits, 15)));
    });
    Modified();
    UpdateActions();
}

void TRepFormCommands::ToggleNoPrint() { ToggleCellFlag(&TCellProp::GetNoPrint, &TCellProp::SetNoPrint); }
void TRepFormCommands::ToggleFormula() { ToggleCellFlag(&TCellProp::GetFormula, &TCellProp::SetFormula); }

// Every selected cell takes the opposite of the top-left cell's flag.
void TRepFormCommands::ToggleCellFlag(bool (TCellProp::*get)() const, void (TCellProp::*set)(bool))
{
    TCustomReportGrid* grid = Grid();
    const TGridRect s = grid->GetSelectionRect();
    const bool on = !(grid->GetCellProp(s.Left, s.Top)->*get)();
    ForSelection(*grid, [&](int col, int row) { (grid->GetCellProp(col, row)->*set)(on); });
    Modified();
}

void TRepFormCommands::LoadPicture()
{
    TCustomReportGrid* grid = Grid();
    const QString chosen = QFileDialog::getOpenFileName(
        &form_, QString(), QString(), QStringLiteral("Рисунки (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf)"));
    if (chosen.isEmpty())
        return;
    grid->GetCellProp(grid->CurrentCol, grid->CurrentRow)->LoadPicture(chosen);
    Modified();
}

void TRepFormCommands::ToggleStretch()
{
    TCellProp* cell = Grid()->GetCellProp(Grid()->CurrentCol, Grid()->CurrentRow);
    cell->SetStretch(!cell->GetStretch());
    Modified();
}

void TRepFormCommands::ToggleTransparent()
{
    TCellProp* cell = Grid()->GetCellProp(Grid()->CurrentCol, Grid()->CurrentRow);
    cell->SetTransparent(!cell->GetTransparent());
    Modified();
}

void TRepFormCommands::RotateText()
{
    TCustomReportGrid* grid = Grid();
    const TGridRect s = grid->GetSelectionRect();
    TRotateForm dialog(&form_);
    dialog.SetTextAngle(grid->GetCellProp(s.Left, s.Top)->GetAngle());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int angle = dialog.GetTextAngle();
    ForSelection(*grid, [&](int col, int row) { grid->GetCellProp(col, row)->SetAngle(static_cast<qint16>(angle)); });
    Modified();
}

void TRepFormCommands::EditCell()
{
    TEditForm* editor = form_.CellEditor();
    editor->SetGrid(Grid());
    editor->Execute();
}

void TRepFormCommands::ToggleEndPage()
{
    TRowType* rowType = Grid()->GetRowType(Grid()->CurrentRow);
    rowType->EndPage = !rowType->EndPage;
    Modified();
}

void TRepFormCommands::ToggleEndPageCol()
{
    TCustomReportGrid* grid = Grid();
    grid->SetColPageBreak(grid->CurrentCol - 1, !grid->GetColPageBreak(grid->CurrentCol - 1));
    Modified();
}

void TRepFormCommands::RowHeights() { ApplySize(true); }
void TRepFormCommands::ColWidths() { ApplySize(false); }

// The size dialog with the current row's height (column's width); a result above 0 goes to the
// selected rows (columns).
void TRepFormCommands::ApplySize(bool rows)
{
    TCustomReportGrid* grid = Grid();
    const int current = rows ? grid->GetRowHeight(grid->CurrentRow) : grid->GetColWidth(grid->CurrentCol);
    const int size = InputSize(&form_, current, rows ? QStringLiteral("Высота строк") : QStringLiteral("Ширина столбцов"));
    if (size <= 0)
        return;
    const TGridRect s = grid->GetSelectionRect();
    for (int index = rows ? s.Top : s.Left; index <= (rows ? s.Bottom : s.Right); ++index)
        rows ? grid->SetRowHeight(index, size) : grid->SetColWidth(index, size);
    Modified();
}

// ---- rows, columns and the clipboard ----

void TRepFormCommands::InsertColumn()
{
    Grid()->InsertColumnAfterCurrent();
    Modified();
}

void TRepFormCommands::DeleteRows()
{
    if (Grid()->RowCount() > 2)
        Grid()->DeleteSelectedRows();
    Modified();
}

void TRepFormCommands::DeleteColumns()
{
    if (Grid()->ColCount() > 2)
        Grid()->DeleteSelectedColumns();
    Modified();
}

void TRepFormCommands::InsertRowBelow()
{
    Grid()->InsertRowCopy(Grid()->CurrentRow + 1, Grid()->CurrentRow, false);
}

void TRepFormCommands::CopyRow()
{
    Grid()->InsertRowCopy(Grid()->CurrentRow + 1, Grid()->CurrentRow, true);
}

// While a cell is being edited, the clipboard commands are the editor's.
void TRepFormCommands::Copy()
{
    if (Grid()->EditorShown())
        Grid()->CopyToClipboard();
    else
        form_.CopyFragment(*Grid());
}

void TRepFormCommands::Cut()
{
    if (Grid()->EditorShown()) {
        Grid()->CutToClipboard();
    } else {
        form_.CopyFragment(*Grid());
        Grid()->DeleteSelection();
    }
    Modified();
}

void TRepFormCommands::Paste()
{
    if (Grid()->EditorShown())
        Grid()->PasteFromClipboard();
    else
        form_.PasteClipboard(*Grid());
    Modified();
}

void TRepFormCommands::DeleteCells()
{
    Grid()->DeleteSelection();
    Modified();
}

void TRepFormCommands::DeleteTexts()
{
    Grid()->ClearSelectionText();
    Modified();
}

void TRepFormCommands::Undo()
{
    Grid()->UndoLastEdit();
    Grid()->Repaint();
}

void TRepFormCommands::Find()
{
    TFindStrForm* find = form_.FindForm();
    find->show();
    find->raise();
}

void TRepFormCommands::ToggleIncrementalFind()
{
    Grid()->SetFind(!Grid()->Find());
}

// ---- sheets ----

void TRepFormCommands::NewSheet()
{
    form_.SetActiveSheet(form_.AddSheet());
    Modified();
}

void TRepFormCommands::DeleteSheet()
{
    form_.DeleteSheet(form_.ActiveSheet());
    Modified();
}

void TRepFormCommands::PreviewSheet() { form_.PreviewActiveSheet(); }
void TRepFormCommands::PrintSheet() { form_.PrintActiveSheet(true); }
void TRepFormCommands::PageSetup() { form_.PageSetupActiveSheet(); }
void TRepFormCommands::LoadSheet() { form_.OpenDocument(QString(), form_.ActiveSheet()); }
void TRepFormCommands::SaveSheet() { form_.SaveDocument(QString(), true); }

void TRepFormCommands::SheetLeft()
{
    form_.MoveSheet(form_.ActiveSheet(), form_.ActiveSheet() - 1);
    Modified();
}

void TRepFormCommands::SheetRight()
{
    form_.MoveSheet(form_.ActiveSheet(), form_.ActiveSheet() + 1);
    Modified();
}

// ---- window ----

void TRepFormCommands::ToggleGridLines()
{
    TCustomReportGrid* grid = Grid();
    const bool on = !(grid->Options() & goVertLine);
    grid->SetOptions(on ? (grid->Options() | goVertLine | goHorzLine) : (grid->Options() & ~(goVertLine | goHorzLine)));
    grid->Repaint();
}

void TRepFormCommands::Properties()
{
    auto* dialog = new TReportPropForm(form_, *form_.GetActiveGrid());
    if (dialog->exec() == QDialog::Accepted) {
        form_.SetModified(true);
        form_.UpdateCaptions();
        form_.GetActiveGrid()->Repaint();
    }
}

void TRepFormCommands::Description()
{
    TEditDopInfForm dialog(&form_);
    dialog.SetText(form_.GetActiveGrid()->DopInf);
    if (dialog.exec() == QDialog::Accepted)
        form_.GetActiveGrid()->DopInf = dialog.Text();
}

void TRepFormCommands::Open() { form_.OpenDocument(QString(), -1); }
void TRepFormCommands::Save() { form_.SaveDocument(form_.FileName, false); }
void TRepFormCommands::SaveAs() { form_.SaveDocument(QString(), false); }
void TRepFormCommands::PrintAll() { form_.PrintAll(); }
void TRepFormCommands::Preview() { form_.PreviewActiveSheet(); }

void TRepFormCommands::Refresh()
{
    if (auto* viewer = qobject_cast<TDocRepForm*>(&form_))
        viewer->Refresh();
}

void TRepFormCommands::ExportExcel()
{
    ExportToExcel(form_);
}

void TRepFormCommands::PasteExcel()
{
    if (TCustomReportGrid* grid = Grid())
        PasteFromExcel(*grid);
}

void TRepFormCommands::Email()
{
    if (auto* viewer = qobject_cast<TDocRepForm*>(&form_))
        viewer->SendByMail();
}

void TRepFormCommands::Exit() { form_.close(); }

QString TRepFormCommands::HelpFile()
{
    return startFolder + QStringLiteral("/help/Repcore.chm");
}

void TRepFormCommands::ShowHelp()
{
    if (QFileInfo::exists(HelpFile()))
        QDesktopServices::openUrl(QUrl::fromLocalFile(HelpFile()));
}
