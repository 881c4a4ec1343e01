#pragma once
// The document frame of the Form 4-OS module opened offscreen on a small enterprise group: the head
// 100 with the workshops 101 to 103 and the single enterprise 200; the frame is looked at where the
// user would see it, instead of its modal loop.

#include "FormfourFixture.h"

#include "modules/form4/core/FormfourData.h"
#include "modules/form4/ui/DocFormUnit.h"
#include "modules/form4/ui/FormfourShow.h"

#include "modules/waste/tests/MessageBoxWatch.h"

#include <functional>

class FormfourFrameFixture : public FormfourFixture
{
protected:
    void SetUp() override
    {
        FormfourFixture::SetUp();
        formfour::InstallModuleHooks();
        CurYear = 2024;
        loadOrderRows();
        seed({"INSERT INTO B0002 (KOD, SNAZ) VALUES ('100', 'Головное')",
              "INSERT INTO B0002 (KOD, SNAZ, OWNERID) VALUES ('101', 'Цех 1', '100')",
              "INSERT INTO B0002 (KOD, SNAZ, OWNERID) VALUES ('102', 'Цех 2', '100')",
              "INSERT INTO B0002 (KOD, SNAZ, OWNERID) VALUES ('103', 'Цех 3', '100')",
              "INSERT INTO B0002 (KOD, SNAZ) VALUES ('200', 'Одиночка')",
              "INSERT INTO SPISOKKR (KODP, NGDU) VALUES ('100', '50')",
              "INSERT INTO SPISOKKR (KODP, NGDU) VALUES ('101', '5020101')",
              "INSERT INTO SPISOKKR (KODP, NGDU) VALUES ('102', '5020101')",
              "INSERT INTO SPISOKKR (KODP, NGDU) VALUES ('103', '5020101')",
              "INSERT INTO SPISOKKR (KODP, NGDU) VALUES ('200', '50')"});
    }
    void TearDown() override
    {
        formfour::DocFormShownHook = nullptr;
        FormfourFixture::TearDown();
    }
    // Opens the frame; Look sees it where the user would.
    void open(const QString& kodp, const QString& region, const std::function<void(formfour::TDocForm*)>& look,
              int task = formfour::RowLayoutTask)
    {
        bool seen = false;
        formfour::DocFormShownHook = [&](formfour::TDocForm* frame) {
            seen = true;
            look(frame);
        };
        formfour::ShowDocForm(0, kodp, region, task, 1, QString(), nullptr);
        EXPECT_TRUE(seen);
        EXPECT_EQ(formfour::CurrentDocForm(), nullptr);
    }
    MessageBoxWatch boxes;
};

