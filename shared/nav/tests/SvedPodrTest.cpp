#include "shared/nav/SvedPodr.h"
#include "shared/nav/filtr.h"

#include "NavTestSupport.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ModuleDM.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// The demo enterprise as the module's current one, on the module's connection.
class SubdivisionsTest : public DemoDatabase
{
public:
    void SetUp() override
    {
        DemoDatabase::SetUp();
        dm.MainDB = &db.Database();
        dm.MainTR = &db.Transaction();
        SetModuleDM(&dm);
        SetSqlDatabase(&db.Database());
        CurKODP = QStringLiteral("0000001");
        CurRegion.clear();
        Regions = QStringLiteral("50");
    }
    void TearDown() override
    {
        SetModuleDM(nullptr);
        SetSqlDatabase(nullptr);
        CurKODP.clear();
        CurRegion.clear();
        Regions.clear();
        HostCallback = nullptr;
    }

    static QStringList Codes(TkvIBDataSet& list)
    {
        QStringList codes;
        for (list.First(); !list.Eof(); list.Next())
            codes << list.FieldByName(QStringLiteral("KODP"))->AsString();
        list.First();
        return codes;
    }

    TModuleDM dm;
};

namespace {

std::uint8_t OnlyTheHeadEnterprise(const char* code)
{
    return std::strcmp(code, "0000001") == 0;
}

}   // namespace

TEST_F(SubdivisionsTest, DescendingTwiceAndGoingUpShowsTheRootLevelAgain)
{
    HostCallback = &OnlyTheHeadEnterprise;
    TSvedPodrForm window(nullptr, true);
    EXPECT_EQ(Codes(*window.kvDataSet), QStringList{QStringLiteral("0000001")});
    EXPECT_EQ(window.CountPrPanel->text(), QStringLiteral(" Количество предприятий - 1"));
    EXPECT_TRUE(window.PodrButton->isEnabled());
    EXPECT_TRUE(window.PDVPanel->isVisibleTo(&window));

    QTest::mouseClick(window.PodrButton, Qt::LeftButton);
    EXPECT_EQ(Codes(*window.kvDataSet), (QStringList{QStringLiteral("0000001001"), QStringLiteral("0000001002")}));
    EXPECT_EQ(window.CountPrPanel->text(), QStringLiteral(" Количество предприятий - 2"));
    EXPECT_EQ(CurKODP, QStringLiteral("0000001001"));
    EXPECT_FALSE(window.PDVPanel->isVisibleTo(&window));   // the host refuses the workshop
    EXPECT_FALSE(window.PodrButton->isEnabled());          // a workshop has no subdivisions

    QTest::mouseClick(window.UpPredprButton, Qt::LeftButton);
    EXPECT_EQ(Codes(*window.kvDataSet), QStringList{QStringLiteral("0000001")});
    EXPECT_EQ(window.CountPrPanel->text(), QStringLiteral(" Количество предприятий - 1"));
    EXPECT_FALSE(window.UpPredprButton->isEnabled());
}

TEST_F(SubdivisionsTest, TheFilterNarrowsTheListOfTopLevelEnterprises)
{
    TSvedPodrForm window(nullptr, true);
    TFiltrForm* filter = window.FilterForm();
    const struct
    {
        const char* region;
        const char* code;
        const char* name;
        int status;
        QStringList expected;
    } cases[] = {
        {"", "", "", -1, {"0000001", "0000002", "0000003"}},
        {"50202", "", "", -1, {"0000002"}},
        {"", "", "тепло", -1, {"0000002"}},
        {"", "", "ЗАВОД", -1, {"0000001", "0000003"}},
        {"", "000000", "", 1, {"0000001"}},
        {"", "", "", 2, {"0000002", "0000003"}},
        {"", "0000003 ", "", -1, {"0000003"}},   // trailing blanks of the code do not count
        {"", "", "' or ''='", -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.region << "|" << c.code << "|" << c.name << "|" << c.status);
        CurRegion = QString::fromUtf8(c.region);
        filter->CodeEdit->setText(QString::fromUtf8(c.code));
        filter->NameEdit->setText(QString::fromUtf8(c.name));
        filter->StatusBox->setCurrentIndex(c.status);
        QTest::mouseClick(filter->OkButton, Qt::LeftButton);
        EXPECT_EQ(Codes(*window.kvDataSet), c.expected);
        EXPECT_EQ(filter->CountLabel->text(), QStringLiteral("  Всего записей: %1").arg(c.expected.size()));
    }
    CurRegion.clear();
    QTest::mouseClick(filter->ClearButton, Qt::LeftButton);
    EXPECT_TRUE(filter->NameEdit->text().isEmpty());
    EXPECT_EQ(Codes(*window.kvDataSet).size(), 3);
    EXPECT_FALSE(filter->CallHandler(QStringLiteral("close")));   // only the window's own handlers
}
