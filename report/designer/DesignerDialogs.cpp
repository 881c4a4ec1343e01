/*
 * Builds the designer's small modal dialogs: a masked number input, the choice of a row's kind and
 * group, and an editor for the template's source. The first two only collect values, which the
 * caller reads after the dialog is accepted. The source editor writes the report container itself
 * and stays open after saving, so its Saved flag, not the dialog result, tells that something was
 * written. Exceptions raised in its button handlers are shown there, since they must not escape
 * into Qt's event loop.
 */
#include "report/designer/DesignerDialogs.h"

#include "report/designer/DesignCommands.h"
#include "report/form/ReportContainer.h"

#include "platform/text/Encoding.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <array>

// Puts the given fields above an OK and Cancel row. The layout is installed on the dialog, which
// must not have one yet.
void LayOutFieldDialog(QDialog& dialog, QFormLayout* fields)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
}

// ---- number input ----

TInputDataForm::TInputDataForm(int initial, const QString& mask, const QString& caption, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    DataEdit = new TMaskEdit(this);
    DataEdit->setObjectName(QStringLiteral("DataEdit"));
    DataEdit->SetEditMask(mask);
    DataEdit->SetValue(QString::number(initial));
    SaveButton = new QPushButton(QStringLiteral("Сохранить"), this);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    SaveButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SaveButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DataEdit);
    layout->addLayout(buttons);
    // ValidateEdit reports bad input by throwing, which skips accept: the message appears and the
    // dialog stays open for correction.
    connect(SaveButton, &QPushButton::clicked, this, [this] {
        try {
            DataEdit->ValidateEdit();
            accept();
        } catch (...) {
            ShowCurrentException(this);
        }
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Answers -1 when the text is not a whole number, including when it is empty; outer spaces are
// ignored, so " 12 " gives 12.
int TInputDataForm::Number() const
{
    bool ok = false;
    const int number = DataEdit->Value().trimmed().toInt(&ok);
    return ok ? number : -1;
}

// Cancelling and an unreadable number both answer -1, so callers need a single test.
int InputNumber(int initial, const QString& mask, const QString& caption, QWidget* parent)
{
    TInputDataForm form(initial, mask, caption, parent);
    return form.exec() == QDialog::Accepted ? form.Number() : -1;
}

// ---- row type ----

namespace {

// The order of the entries in the type box. TypeChanged relies on it: positions 2 to 4 must remain
// the kinds that have a group.
constexpr std::array<int, 7> kTypeItemKinds{rkTitle, rkPageHeader, rkGroupHeader, rkDetail,
                                            rkGroupFooter, rkPageFooter, rkFooter};

}   // namespace

// An index outside the list, such as the -1 of a box without a selection, falls back to the report
// title.
int RowKindOfTypeItem(int index)
{
    return index >= 0 && index < static_cast<int>(kTypeItemKinds.size()) ? kTypeItemKinds[index] : rkTitle;
}

TChangeGroupRowForm::TChangeGroupRowForm(int kind, int group, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Тип строки"));
    TypeBox = new QComboBox(this);
    TypeBox->setObjectName(QStringLiteral("TypeBox"));
    for (int itemKind : kTypeItemKinds)
        TypeBox->addItem(RowKindCaption(itemKind));
    GroupEdit = new QSpinBox(this);
    GroupEdit->setObjectName(QStringLiteral("GroupEdit"));
    GroupEdit->setRange(0, 99);
    // Changed only by its arrows.
    if (auto* text = GroupEdit->findChild<QLineEdit*>())
        text->setReadOnly(true);
    // The spin box clamps to its range, so a group of 120 would show, and be returned, as 99.
    GroupEdit->setValue(group);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Тип"), TypeBox);
    form->addRow(QStringLiteral("Группа"), GroupEdit);
    LayOutFieldDialog(*this, form);
    connect(TypeBox, &QComboBox::currentIndexChanged, this, &TChangeGroupRowForm::TypeChanged);
    const auto found = std::find(kTypeItemKinds.begin(), kTypeItemKinds.end(), kind);
    // Detail, for example, is found at position 3; a kind not in the list selects the first entry,
    // the title.
    TypeBox->setCurrentIndex(found == kTypeItemKinds.end() ? 0 : static_cast<int>(found - kTypeItemKinds.begin()));
    // Called directly because the box already stands at 0 once filled: choosing 0 again emits no
    // signal, and the group field would stay enabled for a title.
    TypeChanged(TypeBox->currentIndex());
}

void TChangeGroupRowForm::TypeChanged(int index)
{
    // Only group headers, details and group totals have a group of their own.
    GroupEdit->setEnabled(index >= 2 && index <= 4);
}

int TChangeGroupRowForm::Kind() const
{
    return RowKindOfTypeItem(TypeBox->currentIndex());
}

// The value is returned even while the field is disabled. SetSelectedRowKind puts groupless kinds
// in group 0 whatever is passed.
int TChangeGroupRowForm::Group() const
{
    return GroupEdit->value();
}

// ---- template source ----

TEditXMLForm::TEditXMLForm(const QString& xml, const QString& fileName, QWidget* parent)
    : QDialog(parent), FileName(fileName)
{
    setWindowTitle(QStringLiteral("Исходный код отчета"));
    XmlMemo = new QPlainTextEdit(this);
    XmlMemo->setObjectName(QStringLiteral("XmlMemo"));
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    XmlMemo->setFont(courier);
    XmlMemo->setPlainText(xml);
    // Makes the loaded text the unmodified state, so closing asks about saving only after a real
    // edit.
    XmlMemo->document()->setModified(false);
    SaveButton = new QPushButton(QStringLiteral("Сохранить"), this);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    CloseButton = new QPushButton(QStringLiteral("Закрыть"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SaveButton);
    buttons->addWidget(CloseButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(XmlMemo);
    resize(760, 520);
    connect(SaveButton, &QPushButton::clicked, this, [this] {
        try {
            Save();
        } catch (...) {
            ShowCurrentException(this);
        }
    });
    connect(CloseButton, &QPushButton::clicked, this, &TEditXMLForm::reject);
}

// Asks for a file name only when there is none yet, then reuses it for later saves. False means
// the user backed out of the file dialog; a failed write leaves as an exception.
bool TEditXMLForm::Save()
{
    if (FileName.isEmpty()) {
        QFileDialog dialog(this);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters({QStringLiteral("Шаблон отчета (*.dbr)"), QStringLiteral("XML документ (*.xml)")});
        dialog.setDefaultSuffix(QStringLiteral("dbr"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        FileName = dialog.selectedFiles().first();
    }
    // The container whatever extension was chosen: the engine reads it by its content.
    WriteReportZip(FileName, ToWin1251(XmlMemo->toPlainText()), QStringLiteral("RepGrid"));
    // Reached only after the write succeeded. After a failure the text still counts as modified,
    // and closing asks again.
    XmlMemo->document()->setModified(false);
    Saved = true;
    return true;
}

// The close button and Escape both end here, so unsaved edits cannot be dropped without a
// question. Returning before the base call keeps the dialog open.
void TEditXMLForm::reject()
{
    if (XmlMemo->document()->isModified()) {
        const auto answer = QMessageBox::question(this, QStringLiteral("Внимание"), QStringLiteral("Сохранить изменения ?"),
                                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            return;
        if (answer == QMessageBox::Yes) {
            try {
                // Backing out of the file dialog also cancels the closing, as a failed write does
                // below, so the text is not lost.
                if (!Save())
                    return;
            } catch (...) {
                ShowCurrentException(this);
                return;
            }
        }
    }
    QDialog::reject();
}
