/*
 * Shows a row of buttons that move through, edit and refresh a data set. A click goes to BtnClick,
 * which calls the matching data set method; the data link reports changes back to updateButtons,
 * which decides what is enabled. A button's enum value is also its index in the glyph table and in
 * buttons_, so these orders must agree.
 */
#include "platform/ui/DBNavigator.h"

#include "platform/data/DataSet.h"
#include "platform/ui/MessageBoxes.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QToolButton>

namespace {

// Pictures of the buttons as text: arrows, plus, minus, tick, cross.
const char16_t* const ButtonGlyphs[NavigateButtonCount] = {u"|◀", u"◀", u"▶", u"▶|", u"+", u"−", u"▲", u"✓", u"✕", u"↻"};

}   // namespace

class TDBNavigator::TNavDataLink : public TDataLink
{
public:
    explicit TNavDataLink(TDBNavigator* navigator) : navigator_(navigator) {}

protected:
    void ActiveChanged() override { navigator_->updateButtons(); }
    void DataSetChanged() override { navigator_->updateButtons(); }
    void EditingChanged() override { navigator_->updateButtons(); }

private:
    TDBNavigator* navigator_;
};

TDBNavigator::TDBNavigator(QWidget* parent) : QWidget(parent), link_(std::make_unique<TNavDataLink>(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < NavigateButtonCount; ++i) {
        auto* button = new QToolButton(this);
        button->setText(QString::fromUtf16(ButtonGlyphs[i]));
        button->setAutoRaise(true);
        // A click leaves the keyboard focus in the control being edited, which therefore gets no
        // focus-out event from it.
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, this,
                ShowingErrors(this, [this, i] { BtnClick(static_cast<TNavigateBtn>(i)); }));
        buttons_[i] = button;
    }
    updateButtons();
}

// Defined here because unique_ptr needs the complete TNavDataLink to delete it.
TDBNavigator::~TDBNavigator() = default;

TDataSource* TDBNavigator::DataSource() const
{
    return link_->DataSource();
}

void TDBNavigator::SetDataSource(TDataSource* source)
{
    link_->SetDataSource(source);
    updateButtons();
}

void TDBNavigator::SetVisibleButtons(std::initializer_list<TNavigateBtn> buttons)
{
    // The order of the list does not move buttons, which keep their layout order; an empty list
    // hides them all.
    for (QToolButton* button : buttons_)
        button->hide();
    for (TNavigateBtn button : buttons)
        buttons_[button]->show();
}

void TDBNavigator::SetHints(const QStringList& hints)
{
    // Hints go to the shown buttons in turn, so visibility must be set first: with only nbFirst
    // and nbLast shown, hints[1] lands on nbLast. isHidden also works before the window is on
    // screen, when isVisible would be false.
    int next = 0;
    for (QToolButton* button : buttons_)
        if (!button->isHidden() && next < hints.size())
            button->setToolTip(hints[next++]);
}

void TDBNavigator::BtnClick(TNavigateBtn button)
{
    TDataSet* dataSet = link_->Active() ? link_->DataSet() : nullptr;
    if (!dataSet)
        return;
    switch (button) {
    case nbFirst: dataSet->First(); break;
    case nbPrior: dataSet->Prior(); break;
    case nbNext: dataSet->Next(); break;
    case nbLast: dataSet->Last(); break;
    case nbInsert: dataSet->Insert(); break;
    case nbDelete:
        // With ConfirmDelete off, the test short-circuits and the record is deleted without a
        // question.
        if (!ConfirmDelete || QMessageBox::question(window(), QStringLiteral("Подтверждение"),
                                                    QStringLiteral("Удалить запись?")) == QMessageBox::Yes)
            dataSet->Delete();
        break;
    case nbEdit: dataSet->Edit(); break;
    case nbPost: dataSet->Post(); break;
    case nbCancel: dataSet->Cancel(); break;
    case nbRefresh: dataSet->Refresh(); break;
    }
}

void TDBNavigator::updateButtons()
{
    const TDataSet* dataSet = link_->Active() ? link_->DataSet() : nullptr;
    const bool browsing = dataSet && dataSet->State() == dsBrowse;
    const bool editing = dataSet && (dataSet->State() == dsEdit || dataSet->State() == dsInsert);
    const bool canModify = dataSet && dataSet->CanModify() && !link_->ReadOnly;
    // Being at both start and end counts as having no records, which turns off Delete and Edit but
    // not Insert. In dsInsert, browsing is false and editing true: Edit and Refresh go off, while
    // Post and Cancel come on if canModify holds.
    const bool empty = !dataSet || (dataSet->Bof() && dataSet->Eof());
    buttons_[nbFirst]->setEnabled(dataSet && !dataSet->Bof());
    buttons_[nbPrior]->setEnabled(dataSet && !dataSet->Bof());
    buttons_[nbNext]->setEnabled(dataSet && !dataSet->Eof());
    buttons_[nbLast]->setEnabled(dataSet && !dataSet->Eof());
    buttons_[nbInsert]->setEnabled(canModify);
    buttons_[nbDelete]->setEnabled(canModify && !empty);
    buttons_[nbEdit]->setEnabled(canModify && browsing && !empty);
    buttons_[nbPost]->setEnabled(canModify && editing);
    buttons_[nbCancel]->setEnabled(canModify && editing);
    buttons_[nbRefresh]->setEnabled(canModify && browsing);
}
