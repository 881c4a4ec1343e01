#pragma once
// A row of buttons that move and edit the data set of a data source: first, prior, next, last,
// insert, delete, edit, post, cancel and refresh. Each button is enabled as far as the data set's
// state allows, and shows its hint.

#include "platform/data/DataSource.h"

#include <QWidget>
#include <array>
#include <memory>

class QToolButton;

enum TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };
inline constexpr int NavigateButtonCount = nbRefresh + 1;

class TDBNavigator : public QWidget
{
    Q_OBJECT

public:
    explicit TDBNavigator(QWidget* parent = nullptr);
    ~TDBNavigator() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    // The buttons shown, in their fixed order.
    void SetVisibleButtons(std::initializer_list<TNavigateBtn> buttons);
    // The buttons' hints, in the order of the visible buttons.
    void SetHints(const QStringList& hints);
    bool ConfirmDelete = true;   // "Удалить запись?" before a delete

    QToolButton* Button(TNavigateBtn button) const { return buttons_[button]; }
    void BtnClick(TNavigateBtn button);

private:
    class TNavDataLink;

    void updateButtons();

    std::unique_ptr<TNavDataLink> link_;
    std::array<QToolButton*, NavigateButtonCount> buttons_{};
};
