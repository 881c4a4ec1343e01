#include "shared/nav/SvedPodr.h"
#include "shared/nav/filtr.h"

#include "NavTestSupport.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ModuleDM.h"
#include "shared/grids/FindForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/testing/ModalWindows.h"
#include "platform/ui/testing/TypeText.h"

#include <QAction>
#include <QCloseEvent>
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

namespace {

// A data form that may refuse to close and counts the calls of its help.
class TRefusingForm : public THostForm
{
public:
    TRefusingForm()
    {
        auto* help = new QAction(this);
        help->setObjectName(QStringLiteral("HelpAct"));
        connect(help, &QAction::triggered, this, [this] { ++HelpCalls; });
    }
    bool MayClose = false;
    int HelpCalls = 0;

protected:
    void closeEvent(QCloseEvent* event) override { event->setAccepted(MayClose); }
};

}   // namespace

TEST_F(SubdivisionsTest, TheDockedFormAnswersForHelpAndForClosing)
{
    auto* form = new TRefusingForm;
    TSvedPodrForm window(nullptr, true);
    window.DockDataForm(form);
    window.show();

    window.findChild<QAction*>(QStringLiteral("Help1Item"))->trigger();
    EXPECT_EQ(form->HelpCalls, 1);

    QTest::mouseClick(window.CloseButton, Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
    form->MayClose = true;
    QTest::mouseClick(window.CloseButton, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(SubdivisionsTest, SearchFindsSubdivisionsByName)
{
    TSvedPodrForm window(nullptr, true);
    window.show();
    QTest::mouseClick(window.PodrButton, Qt::LeftButton);
    ASSERT_EQ(CurKODP, QStringLiteral("0000001001"));

    // Typed into the grid: the row whose name begins with the text.
    window.activateWindow();
    window.KVGrid1->setFocus();
    TypeText(window.KVGrid1, QStringLiteral("Цех к"));
    EXPECT_EQ(CurKODP, QStringLiteral("0000001002"));

    // The search window over the names.
    window.kvDataSet->First();
    QString caption;
    WhenModal([&](QWidget* dialog) {
        auto* find = qobject_cast<TFindForm*>(dialog);
        ASSERT_TRUE(find);
        caption = find->windowTitle();
        find->FindText->setText(QStringLiteral("кислот"));
        find->OkButton->click();
    });
    QTest::mouseClick(window.FindButton, Qt::LeftButton);
    EXPECT_EQ(caption, QStringLiteral("Поиск по наименованию"));
    EXPECT_EQ(CurKODP, QStringLiteral("0000001002"));
}

TEST_F(SubdivisionsTest, TheSummaryRunsForTheRootEnterpriseAndRestoresTheChoice)
{
    TSvedPodrForm window(nullptr, true);
    EXPECT_FALSE(window.SummButton->isEnabled());
    QStringList seen;
    window.SetCallSumAct([&] {
        seen << CurKODP << PredprName;
        EXPECT_TRUE(window.SummButton->isChecked());
    });
    QTest::mouseClick(window.PodrButton, Qt::LeftButton);
    const QString workshopName = PredprName;
    QTest::mouseClick(window.SummButton, Qt::LeftButton);
    EXPECT_EQ(seen.value(0), QStringLiteral("0000001"));
    EXPECT_NE(seen.value(1), workshopName);
    EXPECT_EQ(CurKODP, QStringLiteral("0000001001"));
    EXPECT_EQ(PredprName, workshopName);
    EXPECT_FALSE(window.SummButton->isChecked());

    // A failing summary gives the choice back too.
    window.SetCallSumAct([] { throw std::runtime_error("отказ"); });
    EXPECT_THROW(window.SummActExecute(), std::runtime_error);
    EXPECT_EQ(CurKODP, QStringLiteral("0000001001"));
}
