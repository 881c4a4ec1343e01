#pragma once
// "Настройка лицевого счета" (mode 0) and "Настройка отбора по ОКАТО" (modes 1 and 2): how the
// personal account and the two analyses preset their OKATO/OKTMO selection, and the personal
// account's three view switches; and the loading rules of treasury files.

#include "shared/forms/VestraForm.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QPushButton;
class QRadioButton;

namespace feecalc {

class TSetUpPAWnd : public TVestraForm
{
    Q_OBJECT

public:
    TSetUpPAWnd(QWidget* owner, int mode);

    QButtonGroup* OkatoGroup;   // "Отбор по ОКАТО/ОКТМО", ids the item index
    QCheckBox* KppBox;          // "Выключить анализ КПП"
    QCheckBox* AddInfoBox;      // "Показывать доп. информацию"
    QCheckBox* LegendBox;       // "Скрыть легенду"
    QPushButton* OkButton;
    QPushButton* CancelButton;
    QPushButton* HelpButton;

    // The tag of the button that closed the dialog: 0 "Ok" (and the close box), 1 "Отмена".
    int ClosedBy = 0;

    void ReadSettings();
    void Save();

private:
    int mode_;
};

// Shows the settings of the mode and answers the closing button's tag; "Ok" saves.
int ShowPersonalAccountSettings(int mode);

class TLoadingSetUpWnd : public TVestraForm
{
    Q_OBJECT

public:
    TLoadingSetUpWnd(QWidget* owner, int flags);

    // In the order of the bits 1, 2, 4 and 8.
    std::array<QCheckBox*, 4> RuleBoxes{};
    QPushButton* OkButton;
    QPushButton* CancelButton;
    QPushButton* HelpButton;

    // 0 until "Ok" gives the ticked boxes' bits.
    int Flags = 0;
};

// The new loading rule bits: those ticked after "Ok", 0 after "Отмена" or the close box.
int ShowLoadingRules(int flags);

}   // namespace feecalc
