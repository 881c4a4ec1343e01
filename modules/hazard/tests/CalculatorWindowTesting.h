#pragma once
// What the calculator window tests share: handling the calculator that opens modally and a
// caller's calculation row open for editing.

#include "modules/hazard/core/DM.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/ui/testing/ModalWindows.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QWidget>
#include <functional>
#include <memory>

// Runs Handle on the calculator of class Window that opens next.
template <class Window>
void WhenCalculator(std::function<void(Window&)> handle)
{
    WhenModal([handle](QWidget* window) {
        auto* calculator = qobject_cast<Window*>(window);
        ASSERT_NE(calculator, nullptr) << window->metaObject()->className();
        handle(*calculator);
    });
}

// Answers the next question box with the button and keeps its text.
inline void WhenAsked(QMessageBox::StandardButton answer, QString* text = nullptr)
{
    WhenModal([answer, text](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        ASSERT_NE(box, nullptr);
        if (text)
            *text = box->text();
        box->button(answer)->click();
    });
}

// The calculation row with the id, open for editing.
inline std::unique_ptr<TkvIBDataSet> CallerRow(const QString& id)
{
    auto row = std::make_unique<TkvIBDataSet>(&heldra::DM->MainDB, &heldra::DM->MainTR);
    row->SetTablename(QStringLiteral("HELDRA_INFO"));
    row->AutoGen = true;
    row->SelectSQL().SetText(QStringLiteral("select * from HELDRA_INFO where ID=:ID"));
    row->Params().ParamByName(QStringLiteral("ID")).SetAsString(id);
    row->Open();
    return row;
}
