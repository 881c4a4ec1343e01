/*
 * Builds the report form's dialogs in code: report properties, cell text, report description,
 * sizes with units, search and the e-mail message. The properties dialog and the cell editor write
 * to the grid themselves, through Apply and ApplyText. The search dialog passes its choices to the
 * OnFind callback, and the others hold values for the caller to read after they close. Where a
 * change of value would start a handler, the constructor sets the first value before it connects
 * the signal. The unit last used for sizes is shared by all size dialogs.
 */
#include "report/form/RepDialogs.h"

#include "report/form/CustomRepForm.h"
#include "report/form/DesGridReport.h"

#include "platform/text/Convert.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/Format.h"
#include "platform/text/Rounding.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Hands back the pointer in its own type, so a widget can be created, named and stored in a typed
// field in one expression.
template <class T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The box is created without a parent. It gets one, and with it an owner that deletes it, when it
// is added to a layout that belongs to a widget, so a box made here must always be added to one.
// An empty hint means no tooltip.
QCheckBox* CheckBox(const char* name, const QString& caption, const QString& hint = {})
{
    auto* box = Named(new QCheckBox(caption), name);
    box->setToolTip(hint);
    return box;
}

// A group of exclusive choices, numbered from 0 in the order given.
QButtonGroup* ChoiceGroup(QWidget* parent, const char* name, const QString& title, const QStringList& items,
                          QVBoxLayout* into)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(parent);
    group->setObjectName(QLatin1String(name));
    // The position is given as the id because QButtonGroup otherwise hands out negative ids,
    // starting at -2. This way checkedId can be stored in a setting as it is, which also means
    // that the order of the items has to follow the values of that setting.
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        group->addButton(button, i);
        layout->addWidget(button);
    }
    into->addWidget(box);
    return group;
}

// Rounds to hundredths and always shows two decimals, so 12.3 appears as 12.30.
QString Decimal2(double value)
{
    return FormatFloat(QStringLiteral("0.00"), RoundTo(value, -2));
}

QPushButton* DialogButton(QDialogButtonBox* box, const QString& caption, QDialogButtonBox::ButtonRole role)
{
    return box->addButton(caption, role);
}

}   // namespace

// ---- report properties ----

TReportPropForm::TReportPropForm(TCustomRepForm& form, TCustomReportGrid& grid, bool templateGrid)
    : QDialog(&form), form_(form), grid_(grid)
{
    setObjectName(QStringLiteral("ReportPropForm"));
    setWindowTitle(QStringLiteral("Свойства отчета"));
    // The dialog deletes itself on closing, so it has to be created with new, and its pointer must
    // not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    Tabs = new QTabWidget(this);
    layout->addWidget(Tabs);

    auto* general = new QWidget;
    auto* generalLayout = new QVBoxLayout(general);
    auto* names = new QFormLayout;
    // A report without a name shows the title of the sheet here, and after OK that text becomes
    // the name of the report as well.
    CaptionEdit = Named(new QLineEdit(form.ReportName.isEmpty() ? grid.ReportTitle : form.ReportName), "CaptionEdit");
    TitleEdit = Named(new QLineEdit(grid.ReportTitle), "TitleEdit");
    names->addRow(QStringLiteral("Заголовок отчета"), CaptionEdit);
    names->addRow(QStringLiteral("Заголовок страницы"), TitleEdit);
    // With a single sheet the caption serves as the title of both report and sheet: this row is
    // hidden, and Apply then takes the sheet title from CaptionEdit.
    const bool severalSheets = form.SheetCount() > 1;
    names->setRowVisible(TitleEdit, severalSheets);
    generalLayout->addLayout(names);
    ReadOnlyBox = CheckBox("ReadOnlyBox", QStringLiteral("Только чтение"));
    IgnoreRowBox = CheckBox("IgnoreRowBox", QStringLiteral("Печать текста"),
                            QStringLiteral("Печатает сплошной текст из первого столбца без разделения на строки"));
    NotPrintSheetBox = CheckBox("NotPrintSheetBox", QStringLiteral("Не выводить на принтер"),
                                QStringLiteral("Пропускает раздел при выводе на принтер"));
    generalLayout->addWidget(ReadOnlyBox);
    generalLayout->addWidget(IgnoreRowBox);
    generalLayout->addWidget(NotPrintSheetBox);
    // Apply stores the position of the chosen item as PrintTarget, and UpdateFileNameEnabled
    // compares it with ptTextFile, so the items cannot be reordered without changing those values.
    PrintSelGroup = ChoiceGroup(this, "PrintSelGroup", QStringLiteral("Печать"),
                                {QStringLiteral("Печать Windows"), QStringLiteral("Печать DOS"),
                                 QStringLiteral("Запись в текстовый файл")},
                                generalLayout);
    ImmPrintCheck = ChoiceGroup(this, "ImmPrintCheck", QStringLiteral("Вывод"),
                                {QStringLiteral("Редактор"), QStringLiteral("Просмотр"), QStringLiteral("Печать")},
                                generalLayout);
    auto* fileRow = new QHBoxLayout;
    NameFileEdit = Named(new QLineEdit(grid.PrintFileName), "NameFileEdit");
    NameFileButton = Named(new QToolButton, "NameFileButton");
    NameFileButton->setText(QStringLiteral("..."));
    fileRow->addWidget(new QLabel(QStringLiteral("Имя файла")));
    fileRow->addWidget(NameFileEdit);
    fileRow->addWidget(NameFileButton);
    generalLayout->addLayout(fileRow);
    AnsiOEMGroup = ChoiceGroup(this, "AnsiOEMGroup", QStringLiteral("Кодировка"),
                               {QStringLiteral("Windows"), QStringLiteral("DOS")}, generalLayout);
    Tabs->addTab(general, QStringLiteral("Общие"));

    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    auto* margins = new QFormLayout;
    // Loads one margin by its page value index; Apply writes the edits back under the same
    // indices. The lambda captures by reference and is called in this constructor and nowhere
    // else.
    const auto marginEdit = [&](const char* name, int index) {
        return Named(new QLineEdit(Decimal2(static_cast<double>(grid.Page.GetPageValue(index)))), name);
    };
    LeftEdit = marginEdit("LeftEdit", TRepPage::pvLeftMargin);
    RightEdit = marginEdit("RightEdit", TRepPage::pvRightMargin);
    TopEdit = marginEdit("TopEdit", TRepPage::pvTopMargin);
    BottomEdit = marginEdit("BottomEdit", TRepPage::pvBottomMargin);
    margins->addRow(QStringLiteral("Слева"), LeftEdit);
    margins->addRow(QStringLiteral("Справа"), RightEdit);
    margins->addRow(QStringLiteral("Сверху"), TopEdit);
    margins->addRow(QStringLiteral("Снизу"), BottomEdit);
    auto* marginBox = new QGroupBox(QStringLiteral("Отступ"));
    marginBox->setLayout(margins);
    pageLayout->addWidget(marginBox);
    GroupPageBox = CheckBox("GroupPageBox", QStringLiteral("Печать группы на одной странице"));
    DivRowBox = CheckBox("DivRowBox", QStringLiteral("Разрывать строки"));
    NotEndPageBox = CheckBox("NotEndPageBox", QStringLiteral("Отменить разметку страниц"));
    HeadInVisibleBox = CheckBox("HeadInVisibleBox", QStringLiteral("Скрыть заголовки"));
    StretchPageBox = CheckBox("StretchPageBox", QStringLiteral("Выровнять по ширине страницы"));
    for (QCheckBox* box : {GroupPageBox, DivRowBox, NotEndPageBox, HeadInVisibleBox, StretchPageBox})
        pageLayout->addWidget(box);
    GroupPageBox->setEnabled(false);   // a designer option
    // Null when the grid is not a TDesGridReport. The settings that such a grid lacks then start
    // unchecked or at the first choice, and Apply leaves them out.
    auto* desGrid = dynamic_cast<TDesGridReport*>(&grid);
    // The box is only hidden, not left unset: it is loaded below like the others, so Apply writes
    // the same StretchPage back and hiding the option does not reset it.
    StretchPageBox->setVisible(templateGrid && desGrid);
    Tabs->addTab(page, QStringLiteral("Страница"));

    auto* cells = new QWidget;
    auto* cellsLayout = new QVBoxLayout(cells);
    auto* spacing = new QFormLayout;
    HCellSpEdit = Named(new QLineEdit(QString::number(grid.HCellSp)), "HCellSpEdit");
    VCellSpEdit = Named(new QLineEdit(QString::number(grid.VCellSp)), "VCellSpEdit");
    spacing->addRow(QStringLiteral("Слева и справа"), HCellSpEdit);
    spacing->addRow(QStringLiteral("Сверху и снизу"), VCellSpEdit);
    auto* spacingBox = new QGroupBox(QStringLiteral("Отступ"));
    spacingBox->setLayout(spacing);
    cellsLayout->addWidget(spacingBox);
    NotChangeRowBox = CheckBox("NotChangeRowBox", QStringLiteral("Запретить операции со строками и столбцами"));
    cellsLayout->addWidget(NotChangeRowBox);
    Tabs->addTab(cells, QStringLiteral("Ячейки"));

    auto* buttons = new QDialogButtonBox(this);
    OkButton = DialogButton(buttons, QStringLiteral("ОК"), QDialogButtonBox::AcceptRole);
    DialogButton(buttons, QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);

    ReadOnlyBox->setChecked(grid.ReadOnly());
    IgnoreRowBox->setChecked(grid.PIR);
    NotPrintSheetBox->setChecked(grid.NotPrint);
    // QButtonGroup returns null for an id it does not have, so a stored value is first brought
    // into the range 0 to 2: 7 selects the third button and -1 the first.
    PrintSelGroup->button(qBound(0, grid.PrintTarget, 2))->setChecked(true);
    ImmPrintCheck->button(desGrid ? qBound(0, desGrid->PrintImmediate, 2) : 0)->setChecked(true);
    AnsiOEMGroup->button(grid.OEM ? 1 : 0)->setChecked(true);
    DivRowBox->setChecked(desGrid && desGrid->DivRow);
    NotEndPageBox->setChecked(grid.NotEndPage);
    // One box stands for both headers, so it is ticked only when both are hidden, and Apply hides
    // or shows the two together.
    HeadInVisibleBox->setChecked(grid.HeaderRowHidden() && grid.HeaderColumnHidden());
    StretchPageBox->setChecked(desGrid && desGrid->StretchPage);
    NotChangeRowBox->setChecked(grid.NotChangeRow);
    // Needed once by hand, after the print target is selected: idClicked is sent for a user's
    // click and not for setChecked.
    UpdateFileNameEnabled();

    connect(PrintSelGroup, &QButtonGroup::idClicked, this, [this] { UpdateFileNameEnabled(); });
    connect(NameFileButton, &QToolButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getSaveFileName(this, QString(), NameFileEdit->text());
        if (!chosen.isEmpty())
            NameFileEdit->setText(chosen);
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // An exception must not travel out through Qt's event handling. Caught here, it also skips
        // accept, so the dialog stays open with the typed values and the user can correct them.
        try {
            Apply();
            accept();
        } catch (const Exception& error) {
            QMessageBox::critical(this, QStringLiteral("Ошибка"), error.Message);
        }
    });
}

// The file name can be edited just for output to a text file. A disabled edit keeps its text, and
// Apply stores that text for the other targets too, so the name is there again when the target is
// switched back.
void TReportPropForm::UpdateFileNameEnabled()
{
    const bool toFile = PrintSelGroup->checkedId() == TCustomReportGrid::ptTextFile;
    NameFileEdit->setEnabled(toFile);
    NameFileButton->setEnabled(toFile);
}

// The counterpart of the loading in the constructor: each value is read from the widget, id or
// index it was loaded into, so a new setting needs a line in both places. It runs when OK is
// pressed; Cancel does not come here.
void TReportPropForm::Apply()
{
    const bool titleShown = form_.SheetCount() > 1;
    grid_.ReportTitle = titleShown ? TitleEdit->text() : CaptionEdit->text();
    form_.ReportName = CaptionEdit->text();
    // Spaces around a number are cut off before it is converted, here and for the cell spacing
    // below.
    grid_.Page.SetPageValue(TRepPage::pvLeftMargin, StrToFloat(LeftEdit->text().trimmed()));
    grid_.Page.SetPageValue(TRepPage::pvRightMargin, StrToFloat(RightEdit->text().trimmed()));
    grid_.Page.SetPageValue(TRepPage::pvTopMargin, StrToFloat(TopEdit->text().trimmed()));
    grid_.Page.SetPageValue(TRepPage::pvBottomMargin, StrToFloat(BottomEdit->text().trimmed()));
    grid_.PrintTarget = PrintSelGroup->checkedId();
    grid_.OEM = AnsiOEMGroup->checkedId() == 1;
    grid_.PrintFileName = NameFileEdit->text();
    auto* desGrid = dynamic_cast<TDesGridReport*>(&grid_);
    if (desGrid) {
        desGrid->PrintImmediate = ImmPrintCheck->checkedId();
        desGrid->DivRow = DivRowBox->isChecked();
        desGrid->StretchPage = StretchPageBox->isChecked();
    }
    grid_.SetReadOnly(ReadOnlyBox->isChecked());
    grid_.PIR = IgnoreRowBox->isChecked();
    grid_.NotEndPage = NotEndPageBox->isChecked();
    grid_.HCellSp = static_cast<qint16>(StrToInt(HCellSpEdit->text().trimmed()));
    grid_.VCellSp = static_cast<qint16>(StrToInt(VCellSpEdit->text().trimmed()));
    grid_.NotChangeRow = NotChangeRowBox->isChecked();
    // Shown again, the headers take the default sizes, not the ones they had.
    const bool hide = HeadInVisibleBox->isChecked();
    grid_.HideHeaderRow(hide);
    grid_.HideHeaderColumn(hide);
    grid_.NotPrint = NotPrintSheetBox->isChecked();
}

// ---- cell editor ----

TEditForm::TEditForm(TCustomRepForm* owner) : QDialog(owner), owner_(owner)
{
    setObjectName(QStringLiteral("EditForm"));
    setWindowTitle(QStringLiteral("Редактор"));
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    OkButton = Named(new QPushButton(QStringLiteral("ОК")), "OkButton");
    OkButton->setToolTip(QStringLiteral("Закрыть"));
    OkButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    CancelButton = Named(new QPushButton(QStringLiteral("Отмена")), "CancelButton");
    RefreshButton = Named(new QPushButton(QStringLiteral("Обновить")), "RefreshButton");
    for (QPushButton* button : {OkButton, CancelButton, RefreshButton}) {
        // No button may become the default one, so Enter goes on making line breaks in the text.
        // Ctrl+Enter is the key for OK.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    CellMemo = Named(new QPlainTextEdit(this), "CellMemo");
    // Tab puts a tab character into the text and does not move the focus.
    CellMemo->setTabChangesFocus(false);
    layout->addWidget(CellMemo);
    // OK writes the text and closes, while "Обновить" writes it and leaves the dialog open, so the
    // result can be seen in the grid. Cancel closes without writing.
    connect(OkButton, &QPushButton::clicked, this, [this] {
        ApplyText();
        accept();
    });
    connect(RefreshButton, &QPushButton::clicked, this, &TEditForm::ApplyText);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Fills the editor from the current cell and runs it modally. The form's last grid is looked up
// only while no grid is set; if there is still none, the answer is Rejected and no dialog is
// shown.
int TEditForm::Execute()
{
    if (!grid_ && owner_)
        grid_ = owner_->LastGrid();
    if (!grid_)
        return Rejected;
    // The current cell may lie inside a larger area, whose text is read from its top left cell.
    // The position is kept in col_ and row_, so ApplyText writes to the same cell that was read,
    // whatever the grid's current cell is by then.
    const QRect area = grid_->CellArea(grid_->CurrentCol, grid_->CurrentRow);
    col_ = area.left();
    row_ = area.top();
    CellMemo->setPlainText(grid_->GetCellText(col_, row_));
    setWindowTitle(QStringLiteral("Ячейка (%1:%2)").arg(col_).arg(row_));
    return exec();
}

void TEditForm::ApplyText()
{
    if (!grid_)
        return;
    QString text = CellMemo->toPlainText();
    // Line breaks inside a cell are stored as a bare line feed.
    text.remove(QLatin1Char('\r'));
    // An open editor in the grid is closed before the old text is read for the undo record.
    grid_->CloseCellEditor();
    // This has to come before SetCellText, since it saves the text that is about to be replaced.
    // Each call adds a record, so "Обновить" followed by OK leaves two of them.
    grid_->AddUndoRecord(grid_->FindCellProp(col_, row_), col_, grid_->GetCellText(col_, row_), row_);
    grid_->SetCellText(col_, row_, text);
    // The row can be fitted only once the new text is in the cell.
    grid_->FitRowHeightIfWrapped(col_, row_);
    grid_->Modify = true;
    grid_->Repaint();
}

// ---- description editor ----

TEditDopInfForm::TEditDopInfForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("EditDopInfForm"));
    setWindowTitle(QStringLiteral("Описание отчета"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    layout->addWidget(bar);
    RichEdit = Named(new QTextEdit(this), "RichEdit");
    // Pasted text loses its formatting, which fits Text and SaveToFile, as both handle plain text
    // alone.
    RichEdit->setAcceptRichText(false);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(16);
    RichEdit->setFont(font);
    layout->addWidget(RichEdit);
    SaveAct = bar->addAction(QStringLiteral("Сохранить"));
    SaveAct->setToolTip(QStringLiteral("Сохранить в файл"));
    OpenAct = bar->addAction(QStringLiteral("Открыть"));
    OpenAct->setToolTip(QStringLiteral("Открыть файл"));
    WriteAct = bar->addAction(QStringLiteral("Записать"));
    // Where this key reaches the program, it accepts the dialog and does not count as a cancel.
    WriteAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    DosAct = bar->addAction(QStringLiteral("Текст DOS"));
    DosAct->setCheckable(true);
    connect(WriteAct, &QAction::triggered, this, &QDialog::accept);
    connect(SaveAct, &QAction::triggered, this, [this] {
        const QString chosen = QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("Текст (*.txt)"));
        // The extension is added only when it is missing in any letter case: notes becomes
        // notes.txt, and NOTES.TXT stays. An empty name means the file dialog was cancelled.
        if (!chosen.isEmpty())
            SaveToFile(chosen.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) ? chosen : chosen + QStringLiteral(".txt"));
    });
    connect(OpenAct, &QAction::triggered, this, [this] {
        const QStringList chosen = QFileDialog::getOpenFileNames(this, QString(), QString(),
                                                                 QStringLiteral("Текст (*.txt *.TXT);;Все файлы (*)"));
        if (!chosen.isEmpty())
            OpenFiles(chosen);
    });
    connect(RichEdit, &QTextEdit::textChanged, this, &TEditDopInfForm::UpdateActions);
    UpdateActions();
}

QString TEditDopInfForm::Text() const
{
    return RichEdit->toPlainText();
}

void TEditDopInfForm::SetText(const QString& text)
{
    RichEdit->setPlainText(text);
}

// Replaces the whole text with the contents of the files, joined in the given order with nothing
// put between them. A file that cannot be opened is skipped, and the rest are still read.
void TEditDopInfForm::OpenFiles(const QStringList& fileNames)
{
    QString text;
    for (const QString& fileName : fileNames) {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        // The "Текст DOS" switch is read at the moment of loading, so toggling it later does not
        // decode the shown text again.
        text += DosAct->isChecked() ? FromCp866(bytes) : FromWin1251(bytes);
    }
    SetText(text);
}

bool TEditDopInfForm::SaveToFile(const QString& fileName) const
{
    QFile file(fileName);
    // Opening for writing empties an existing file. write returns -1 on failure and otherwise the
    // number of bytes, so an empty text, with 0 bytes, still counts as saved.
    return file.open(QIODevice::WriteOnly) && file.write(ToWin1251(Text())) >= 0;
}

void TEditDopInfForm::UpdateActions()
{
    const bool hasLines = !RichEdit->document()->isEmpty();
    SaveAct->setEnabled(hasLines);
    OpenAct->setEnabled(hasLines);
}

// ---- size dialog ----

int& TEditSizeForm::LastUnit()
{
    static int unit = unMm;
    return unit;
}

TEditSizeForm::TEditSizeForm(QWidget* owner, const QString& caption) : QDialog(owner), unit_(LastUnit())
{
    setObjectName(QStringLiteral("EditSizeForm"));
    setWindowTitle(caption.isEmpty() ? QStringLiteral("Значение") : caption);
    // Pixels are converted with the resolution of the owner's screen, rounded to a whole number;
    // without an owner it is taken as 96 per inch.
    const QScreen* screen = owner ? owner->screen() : nullptr;
    PixelsPerInch = screen ? qRound(screen->logicalDotsPerInch()) : 96;
    auto* layout = new QFormLayout(this);
    ValueEdit = Named(new QLineEdit(this), "ValueEdit");
    UnitBox = Named(new QComboBox(this), "UnitBox");
    // The index in this list is used directly as the unit, so the order must match the unit
    // constants.
    UnitBox->addItems({QStringLiteral("ММ"), QStringLiteral("Дюйм"), QStringLiteral("Пиксел")});
    UnitBox->setCurrentIndex(unit_);
    layout->addRow(QStringLiteral("Значение"), ValueEdit);
    layout->addRow(QStringLiteral("Ед. изм."), UnitBox);
    auto* buttons = new QDialogButtonBox(this);
    SaveButton = DialogButton(buttons, QStringLiteral("Сохранить"), QDialogButtonBox::AcceptRole);
    SaveButton->setDefault(true);
    DialogButton(buttons, QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        LastUnit() = unit_;
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected after the first unit is selected, so the starting selection converts nothing.
    // While the handler runs, unit_ still names the old unit, the one the typed number is in.
    connect(UnitBox, &QComboBox::currentIndexChanged, this, [this](int unit) {
        if (!ValueEdit->text().trimmed().isEmpty()) {
            double value = 0;
            if (TryStrToFloat(ValueEdit->text().trimmed(), value)) {
                // Tenths of a millimetre are the common measure, 254 of them to an inch. At 96
                // pixels per inch 25.4 mm is 254 tenths or 96 pixels, and it is rewritten as 1.00
                // inch. Text that is not a number stays as it was typed.
                const double tenths = unit_ == unMm ? value * 10 : unit_ == unInch ? value * 254
                                                                                    : value * 254 / PixelsPerInch;
                ValueEdit->setText(FormatValue(tenths * PixelsPerInch / 254, unit));
            }
        }
        // Must follow the conversion above, which needs the old unit.
        unit_ = unit;
        LastUnit() = unit;
    });
}

QString TEditSizeForm::FormatValue(double pixels, int unit) const
{
    const double tenths = pixels * 254 / PixelsPerInch;
    switch (unit) {
    case unMm:
        return FormatFloat(QStringLiteral("0.0"), RoundTo(tenths / 10, -1));
    case unInch:
        return FormatFloat(QStringLiteral("0.00"), RoundTo(tenths / 254, -2));
    default:
        return QString::number(Round(tenths / (254.0 / PixelsPerInch)));
    }
}

// The reverse of FormatValue, reading the text in the current unit. At 96 pixels per inch 10 mm is
// 100 tenths, which is 37.8 and gives 38 pixels. An empty text counts as 0, and text that is not a
// number throws an Exception.
int TEditSizeForm::ValuePixels() const
{
    const QString text = ValueEdit->text().trimmed();
    if (text.isEmpty())
        return 0;
    double value = 0;
    if (!TryStrToFloat(text, value))
        throw Exception(QStringLiteral("Неверное значение"));
    const double tenths = unit_ == unMm ? value * 10 : unit_ == unInch ? value * 254 : value * 254 / PixelsPerInch;
    return static_cast<int>(Round(tenths / (254.0 / PixelsPerInch)));
}

// Takes and returns pixels. Cancel gives -1, which a caller must tell apart from the 0 of an empty
// field. The text is converted after the dialog has closed, so the Exception for a bad number goes
// to the caller.
int InputSize(QWidget* owner, int value, const QString& caption)
{
    TEditSizeForm dialog(owner, caption);
    // The new dialog took its unit from LastUnit too, so the number shown and the selected unit
    // agree.
    dialog.ValueEdit->setText(dialog.FormatValue(value, TEditSizeForm::LastUnit()));
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    return dialog.ValuePixels();
}

// ---- find ----

TFindStrForm::TFindStrForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FindStrForm"));
    setWindowTitle(QStringLiteral("Поиск"));
    auto* layout = new QVBoxLayout(this);
    auto* textRow = new QFormLayout;
    FindEdit = Named(new QLineEdit(this), "FindEdit");
    textRow->addRow(QStringLiteral("Текст для поиска"), FindEdit);
    layout->addLayout(textRow);
    auto* direction = new QGroupBox(QStringLiteral("Направление"), this);
    auto* directionLayout = new QHBoxLayout(direction);
    ForwardButton = Named(new QRadioButton(QStringLiteral("Вперед")), "ForwardButton");
    BackwardButton = Named(new QRadioButton(QStringLiteral("Назад")), "BackwardButton");
    directionLayout->addWidget(ForwardButton);
    directionLayout->addWidget(BackwardButton);
    // Radio buttons exclude each other within their own group box, so direction and origin each
    // need a default.
    ForwardButton->setChecked(true);
    auto* origin = new QGroupBox(QStringLiteral("Искать"), this);
    auto* originLayout = new QHBoxLayout(origin);
    FromCurrentButton = Named(new QRadioButton(QStringLiteral("С текущей позиции")), "FromCurrentButton");
    FromStartButton = Named(new QRadioButton(QStringLiteral("С начала")), "FromStartButton");
    originLayout->addWidget(FromCurrentButton);
    originLayout->addWidget(FromStartButton);
    FromCurrentButton->setChecked(true);
    layout->addWidget(direction);
    layout->addWidget(origin);
    MatchCaseBox = CheckBox("MatchCaseBox", QStringLiteral("Учитывать регистр "));
    WholeWordBox = CheckBox("WholeWordBox", QStringLiteral("Слово целиком"));
    // The option is not offered, and Find passes false in its place.
    WholeWordBox->hide();
    AllRecordsBox = CheckBox("AllRecordsBox", QStringLiteral("Все записи"), QStringLiteral("Показывать все найденные записи"));
    layout->addWidget(MatchCaseBox);
    layout->addWidget(WholeWordBox);
    layout->addWidget(AllRecordsBox);
    auto* buttons = new QDialogButtonBox(this);
    OkButton = DialogButton(buttons, QStringLiteral("ОК"), QDialogButtonBox::AcceptRole);
    OkButton->setDefault(true);
    CloseButton = DialogButton(buttons, QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TFindStrForm::Find);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(FindEdit, &QLineEdit::textChanged, this, &TFindStrForm::UpdateOk);
    UpdateOk();
}

// OK needs both a callback and a text. This runs from the constructor and on text changes, so a
// callback assigned before typing takes effect with the first character.
void TFindStrForm::UpdateOk()
{
    OkButton->setEnabled(OnFind && !FindEdit->text().isEmpty());
}

// Runs one search and closes the dialog, whether or not something was found. The check repeats the
// one in UpdateOk, so OnFind is not called when it is unset or the text is empty.
void TFindStrForm::Find()
{
    if (!OnFind || FindEdit->text().isEmpty())
        return;
    // Hidden first, so the dialog does not cover the place the search moves to. The message below
    // therefore belongs to the parent window and not to this dialog.
    hide();
    const QString text = FindEdit->text();
    // The arguments are, in order, text, match case, whole word, all records, from the current
    // position and forward. A false answer means nothing was found.
    if (!OnFind(text, MatchCaseBox->isChecked(), false, AllRecordsBox->isChecked(), FromCurrentButton->isChecked(),
                ForwardButton->isChecked()))
        QMessageBox::information(parentWidget(), QStringLiteral("Информация"),
                                 QStringLiteral("Текст \"%1\" не найден.").arg(text));
    accept();
}

// ---- e-mail ----

TInitMessageForm::TInitMessageForm(QWidget* owner) : QDialog(owner)
{
    // The dialog sends nothing itself: the caller sets address, subject and body, runs it and, if
    // it was accepted, reads them back.
    setObjectName(QStringLiteral("InitMessageForm"));
    setWindowTitle(QStringLiteral("Отправка отчета по E-mail"));
    auto* layout = new QFormLayout(this);
    EMailEdit = Named(new QLineEdit(this), "EMailEdit");
    SubjectEdit = Named(new QLineEdit(this), "SubjectEdit");
    BodyMemo = Named(new QPlainTextEdit(this), "BodyMemo");
    // Long lines scroll sideways, so the line breaks on screen are those in the text.
    BodyMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addRow(QStringLiteral("E-mail:"), EMailEdit);
    layout->addRow(QStringLiteral("Тема:"), SubjectEdit);
    layout->addRow(QStringLiteral("Сообщение:"), BodyMemo);
    auto* buttons = new QDialogButtonBox(this);
    OkButton = DialogButton(buttons, QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    DialogButton(buttons, QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The texts are handed over as typed, with no trimming and no check of the address.
QString TInitMessageForm::Address() const { return EMailEdit->text(); }
void TInitMessageForm::SetAddress(const QString& address) { EMailEdit->setText(address); }
QString TInitMessageForm::Subject() const { return SubjectEdit->text(); }
void TInitMessageForm::SetSubject(const QString& subject) { SubjectEdit->setText(subject); }
QString TInitMessageForm::Body() const { return BodyMemo->toPlainText(); }
void TInitMessageForm::SetBody(const QString& body) { BodyMemo->setPlainText(body); }
