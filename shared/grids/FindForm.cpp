/*
 * The window is built entirely in code, and OK is enabled only while there is both a search
 * procedure and some text. Clicking OK hands the text and the state of the boxes to that
 * procedure, which does the searching; the window itself only reports a miss or an error and
 * closes. The options are read straight from the widgets at that moment, so whatever hides or
 * disables a control must also leave it with the right value.
 */
#include "shared/grids/FindForm.h"

#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Returns the widget under its own type, so that creating, naming and assigning fit in one
// expression.
template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}   // namespace

TFindForm::TFindForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FindForm"));
    setWindowTitle(QStringLiteral("Поиск"));

    TextLabel = named(new QLabel(QStringLiteral("Текст для поиска"), this), "TextLabel");
    FindText = named(new QLineEdit(this), "FindText");
    TextLabel->setBuddy(FindText);

    DirectionGroup = named(new QGroupBox(QStringLiteral("Направление"), this), "DirectionGroup");
    // Radio buttons with the same parent exclude one another, so the group box as parent keeps the
    // direction independent of the starting point chosen below.
    ForwardButton = named(new QRadioButton(QStringLiteral("Вперед"), DirectionGroup), "ForwardButton");
    BackwardButton = named(new QRadioButton(QStringLiteral("Назад"), DirectionGroup), "BackwardButton");
    ForwardButton->setChecked(true);
    auto* direction = new QVBoxLayout(DirectionGroup);
    direction->addWidget(ForwardButton);
    direction->addWidget(BackwardButton);

    OriginGroup = named(new QGroupBox(QStringLiteral("Искать"), this), "OriginGroup");
    FromCurrentButton = named(new QRadioButton(QStringLiteral("С текущей позиции"), OriginGroup), "FromCurrentButton");
    FromStartButton = named(new QRadioButton(QStringLiteral("С начала"), OriginGroup), "FromStartButton");
    FromCurrentButton->setChecked(true);
    auto* origin = new QVBoxLayout(OriginGroup);
    origin->addWidget(FromCurrentButton);
    origin->addWidget(FromStartButton);

    CaseSensitiveBox = named(new QCheckBox(QStringLiteral("Учитывать регистр "), this), "CaseSensitiveBox");
    AllRecordsBox = named(new QCheckBox(QStringLiteral("Все записи"), this), "AllRecordsBox");
    AllRecordsBox->setToolTip(QStringLiteral("Показывать все найденные записи"));
    AllFieldsBox = named(new QCheckBox(QStringLiteral("По всем полям"), this), "AllFieldsBox");
    AllFieldsBox->setChecked(true);

    OkButton = named(new QPushButton(QStringLiteral("ОК"), this), "OkButton");
    OkButton->setDefault(true);
    CloseButton = named(new QPushButton(QStringLiteral("Закрыть"), this), "CloseButton");

    auto* groups = new QHBoxLayout;
    groups->addWidget(DirectionGroup);
    groups->addWidget(OriginGroup);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TextLabel);
    layout->addWidget(FindText);
    layout->addLayout(groups);
    layout->addWidget(CaseSensitiveBox);
    layout->addWidget(AllRecordsBox);
    layout->addWidget(AllFieldsBox);
    layout->addLayout(buttons);

    connect(FindText, &QLineEdit::textChanged, this, &TFindForm::updateOkButton);
    connect(AllRecordsBox, &QCheckBox::toggled, this, &TFindForm::allRecordsToggled);
    connect(OkButton, &QPushButton::clicked, this, &TFindForm::find);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    // No signal has fired yet, and with neither text nor procedure OK has to start disabled.
    updateOkButton();
}

void TFindForm::SetFindProc(TFindProc findProc)
{
    findProc_ = std::move(findProc);
    // Changing the procedure emits no widget signal, so the button is refreshed by hand; an empty
    // procedure disables it.
    updateOkButton();
}

void TFindForm::SetAllFieldsShown(bool shown)
{
    // find() reads the box whether or not it is visible, so hiding alone would still search all
    // fields. Showing it again does not restore the tick.
    if (!shown)
        AllFieldsBox->setChecked(false);
    AllFieldsBox->setVisible(shown);
}

void TFindForm::updateOkButton()
{
    OkButton->setEnabled(findProc_ && !FindText->text().isEmpty());
}

// Every record is found by walking all of them from the first, forwards.
void TFindForm::allRecordsToggled(bool checked)
{
    // The buttons are set as well as disabled because find() reads them even in a disabled group.
    // Clearing the box enables the groups again but leaves forwards and from the start selected.
    if (checked) {
        ForwardButton->setChecked(true);
        FromStartButton->setChecked(true);
    }
    DirectionGroup->setEnabled(!checked);
    OriginGroup->setEnabled(!checked);
}

void TFindForm::find()
{
    // The button's state stands for the condition in updateOkButton(): past this point the
    // procedure can be called and the text is not empty.
    if (!OkButton->isEnabled())
        return;
    const QString text = FindText->text();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const bool found = findProc_(text, CaseSensitiveBox->isChecked(), AllFieldsBox->isChecked(),
                                     AllRecordsBox->isChecked(), FromCurrentButton->isChecked(),
                                     ForwardButton->isChecked());
        // Override cursors stack, so the one set above needs its own restore on both the normal
        // and the exception path. It comes before the message, which would otherwise appear under
        // the wait cursor.
        QApplication::restoreOverrideCursor();
        if (!found)
            ShowInformation(QStringLiteral("Текст \"%1\" не найден.").arg(text), this);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        ShowCurrentException(this);   // the silent abort of a cancelled choice shows nothing
    }
    // Reached after a hit, a miss and a reported error alike.
    accept();
}
