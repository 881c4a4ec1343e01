#pragma once
// "Укажите, что переносить": the kinds of a land-management project's data a transfer moves.

#include "modules/landuse/core/ProjectTransfer.h"

#include "shared/forms/VestraForm.h"

#include <optional>

class QCheckBox;
class QPushButton;

namespace landuse {

class TFLanduseAsk : public TVestraForm
{
    Q_OBJECT

public:
    explicit TFLanduseAsk(QWidget* owner);

    QCheckBox* CheckBox1 = nullptr;   // "данные генплана"
    QCheckBox* CheckBox3 = nullptr;   // "данные стройгенплана"
    QCheckBox* CheckBox2 = nullptr;   // "данные о землеотводе"
    QCheckBox* CheckBox4 = nullptr;   // "данные об использовании с/х ресурсов"
    QCheckBox* CheckBox5 = nullptr;   // "данные по загрязнению и деградации"
    QCheckBox* CheckBox6 = nullptr;   // "данные по рекультивации и улучшению земель"
    QPushButton* Button1 = nullptr;   // "Выполнить"
    QPushButton* Button2 = nullptr;   // "Отменить"

    TTransferChoices Choices() const;
};

// The dialog shown modally: the ticked kinds after "Выполнить", none after "Отменить" or closing.
std::optional<TTransferChoices> AskTransferChoices(QWidget* owner);

}   // namespace landuse
