#pragma once
// Answers the next small calculator of an air-emission window in a window test.

#include "modules/hazard/ui/airemission/ValueCalcDialog.h"

#include "shared/grids/KVGrid.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <map>

// Fills the calculator's edits, presses "Расчет" and then the named button, noting the result text.
inline void Answer(std::map<QString, double> values, const char* button, QString* resultText = nullptr,
                   int* mode = nullptr)
{
    WhenModal([values = std::move(values), button, resultText, mode](QWidget* window) {
        auto* dialog = qobject_cast<heldra::TValueCalcDialog*>(window);
        ASSERT_TRUE(dialog);
        if (mode)
            *mode = dialog->ModeList ? dialog->ModeList->currentIndex() + 1 : 0;
        for (const auto& [role, value] : values) {
            TKVDBEdit* edit = dialog->EditOf(role);
            ASSERT_TRUE(edit) << role.toStdString();
            edit->DataSource()->DataSet()->Edit();
            edit->Field()->SetAsFloat(value);
        }
        if (!values.empty())
            dialog->CalcAct->trigger();
        if (resultText)
            *resultText = dialog->ResultEdit->text().replace(QLatin1Char(','), QLatin1Char('.'));
        dialog->findChild<QAction*>(QString::fromLatin1(button))->trigger();
    });
}

