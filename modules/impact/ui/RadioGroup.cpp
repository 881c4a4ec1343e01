/*
 * Lays the items out as radio buttons in a grid and gives each one its position in the list as its
 * id in a single button group. Reading, setting, captions and item lookup then all go through that
 * group, so no index is stored separately.
 */
#include "modules/impact/ui/RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace impactreg {

TRadioGroup::TRadioGroup(QWidget* parent, const char* name, const QString& caption, const QStringList& items,
                         int columns)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this))
{
    setObjectName(QString::fromLatin1(name));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setVerticalSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        button->setObjectName(objectName() + QStringLiteral("Item%1").arg(i));
        buttons_->addButton(button, i);
        // Items fill row by row: with 2 columns, item 3 goes to row 1, column 1. The column count
        // must not be zero.
        layout->addWidget(button, i / columns, i % columns);
    }
    // idClicked follows clicks and not setChecked, so SetItemIndex stays silent. OnClick is looked
    // up at the click, so it may be assigned after construction.
    connect(buttons_, &QButtonGroup::idClicked, this, [this](int index) {
        if (OnClick)
            OnClick(index);
    });
}

int TRadioGroup::ItemIndex() const
{
    return buttons_->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    if (QAbstractButton* button = buttons_->button(index)) {
        button->setChecked(true);
        return;
    }
    // An index without a button, such as -1, clears the choice. An exclusive group refuses to
    // uncheck its chosen button, so exclusivity is lifted for the loop and then put back.
    buttons_->setExclusive(false);
    for (QAbstractButton* button : buttons_->buttons())
        button->setChecked(false);
    buttons_->setExclusive(true);
}

QString TRadioGroup::ItemText() const
{
    const QAbstractButton* chosen = buttons_->checkedButton();
    return chosen ? chosen->text() : QString();
}

QWidget* TRadioGroup::Item(int index) const
{
    return buttons_->button(index);
}

}   // namespace impactreg
