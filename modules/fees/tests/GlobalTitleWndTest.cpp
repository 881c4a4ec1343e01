// The declaration analysis window's general information of the chosen nature user and its tree
// panel hidden and brought back.

#include "FeeFixture.h"

#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/declaration/GlobalTitleWnd.h"

#include "shared/forms/DTree.h"

#include "platform/text/Encoding.h"

#include <QAction>
#include <cstdint>

using namespace feecalc;

namespace {

// Replaces one entry point of a sibling library with a recorder and looks at what the window
// passes to it. The fixture installs the recorder in Siblings, triggering the window's action
// calls it, and the filter and edit flag it was given stay in these two variables for the test to
// compare. The other test follows the visibility of the tree and of the action that restores it.
QString ShownFilter;
int ShownEditFlag = -1;

void RecordGeneralInformation(unsigned char* result, const char*, const char*, const char*, const char*,
                              std::uint8_t editFlag, std::uint8_t, const char* filter, const unsigned char*)
{
    ShownFilter = FromWin1251(filter);
    ShownEditFlag = editFlag;
    // An empty C string, so that a caller reading the buffer as text meets its terminator at once.
    result[0] = 0;
}

class GlobalTitleWndTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        FS.Kodp = QStringLiteral("0000001");
        FS.Region = QStringLiteral("46");
        FS.Year = QStringLiteral("2024");
        Siblings.BasicSelectKl = RecordGeneralInformation;
    }
    // Siblings is shared beyond this fixture, so the recorder must not stay in it after the test.
    void TearDown() override { Siblings.BasicSelectKl = BasicInfoSelectStandBy; }
};

TEST_F(GlobalTitleWndTest, GeneralInformationShowsTheChosenNatureUserEditableUnlessReadOnly)
{
    TGlobalTitleWnd window(nullptr, 0);
    window.SelectedKodp = QStringLiteral("0000001001");
    window.GeneralInfoAct->trigger();
    EXPECT_EQ(ShownFilter, QStringLiteral("kod='0000001001'"));
    EXPECT_EQ(ShownEditFlag, 1);
    FS.ReadOnly = true;
    window.SelectedKodp.clear();   // none chosen: the module's nature user
    window.GeneralInfoAct->trigger();
    EXPECT_EQ(ShownFilter, QStringLiteral("kod='0000001'"));
    EXPECT_EQ(ShownEditFlag, 0);
}

TEST_F(GlobalTitleWndTest, HidingTheTreeLeavesTheButtonThatBringsItBack)
{
    TGlobalTitleWnd window(nullptr, 0);
    window.resize(1000, 600);
    window.show();
    window.HideTreeAct->trigger();
    EXPECT_FALSE(window.Tree->isVisible());
    EXPECT_TRUE(window.ShowTreeAct->isVisible());
    window.ShowTreeAct->trigger();
    EXPECT_TRUE(window.Tree->isVisible());
    EXPECT_FALSE(window.ShowTreeAct->isVisible());
}

}   // namespace
