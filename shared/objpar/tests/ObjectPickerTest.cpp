#include "shared/objpar/ObjectPicker.h"

#include "shared/data/TabUtil.h"
#include "shared/maps/testing/SchemeDatabase.h"
#include "shared/maps/ui/NMapUnit.h"

#include <QAction>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using namespace DemoPlan;

QTreeWidgetItem* findNode(QTreeWidget* tree, const QString& key)
{
    QTreeWidgetItemIterator it(tree);
    for (; *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key)
            return *it;
    return nullptr;
}

QStringList selectedKeys(QTreeWidget* tree)
{
    QStringList keys;
    for (QTreeWidgetItem* item : tree->selectedItems())
        keys << item->data(0, Qt::UserRole).toString();
    keys.sort();
    return keys;
}

// The picker over the demo site plan of enterprise 0000001 in region 50, whose subdivision
// 0000001002 has an object of its own and 0000001003 none; the stacks (type 10) are wanted.
class ObjectPickerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new SchemeDatabase;
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into SPISOKKR (KODP, NGDU) values ('0000001002', '50')")));
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into SPISOKKR (KODP, NGDU) values ('0000001003', '50')")));
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into OBJSTR (ID, TYP, NAME, KODP) values (3100, 0, 'Цех 2', '0000001002')")));
    }
    static void TearDownTestSuite() { delete db; }
    void open(const QString& preselected, int wanted = 10)
    {
        picker = std::make_unique<TSelObjStrIDForm>();
        picker->SetWorkContext(QStringLiteral("0000001"), QStringLiteral("50"), 0);
        picker->SetPreselected(preselected);
        picker->SetWantedType(wanted);
        picker->SetAllowedTypes(QStringLiteral("1, 10,12,16"));
        picker->SchemaSync();
        picker->show();
    }
    void makeCurrent(const QString& id)
    {
        QTreeWidgetItem* node = findNode(picker->ItemTreeView, id);
        ASSERT_NE(node, nullptr) << id.toStdString();
        picker->ItemTreeView->setCurrentItem(node);
    }

    static SchemeDatabase* db;
    std::unique_ptr<TSelObjStrIDForm> picker;
};

SchemeDatabase* ObjectPickerTest::db = nullptr;

TEST_F(ObjectPickerTest, ListsTheRegionsEnterprisesWithObjectsAndOffersOnlyTheWantedType)
{
    open(QString());
    QTreeWidgetItem* owner = findNode(picker->ObjTree, QStringLiteral("0000001"));
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(picker->ObjTree->topLevelItemCount(), 1);
    QStringList subdivisions;   // the demo's workshop and 0000001002 have objects, 0000001003 none
    for (int i = 0; i < owner->childCount(); ++i)
        subdivisions << owner->child(i)->data(0, Qt::UserRole).toString();
    subdivisions.sort();
    EXPECT_EQ(subdivisions, QStringList({QStringLiteral("0000001001"), QStringLiteral("0000001002")}));
    EXPECT_EQ(picker->ObjTree->currentItem(), owner);
    EXPECT_TRUE(picker->ObjTree->isEnabled());

    // Only the allowed types are listed, under their parents.
    EXPECT_EQ(findNode(picker->ItemTreeView, Hydrant), nullptr);
    ASSERT_NE(findNode(picker->ItemTreeView, Gate), nullptr);
    EXPECT_EQ(findNode(picker->ItemTreeView, Gate)->parent(), findNode(picker->ItemTreeView, AmmoniaWorkshop));

    makeCurrent(BoilerHouse);
    EXPECT_FALSE(picker->actSelect->isEnabled());
    makeCurrent(BoilerStack);
    EXPECT_TRUE(picker->actSelect->isEnabled());
    picker->actSelect->trigger();
    EXPECT_EQ(picker->SelectedId(), BoilerStack);

    picker->ObjTree->setCurrentItem(findNode(picker->ObjTree, QStringLiteral("0000001002")));
    EXPECT_EQ(picker->ItemTreeView->topLevelItemCount(), 0);   // its only object is of a type not allowed
}

TEST_F(ObjectPickerTest, APreselectedObjectFixesTheEnterpriseAndAllowsOnlyItsChildren)
{
    open(AmmoniaWorkshop, 16);
    EXPECT_FALSE(picker->ObjTree->isEnabled());
    ASSERT_NE(picker->ItemTreeView->currentItem(), nullptr);
    EXPECT_EQ(picker->ItemTreeView->currentItem()->data(0, Qt::UserRole).toString(), AmmoniaWorkshop);
    makeCurrent(Gate);
    EXPECT_TRUE(picker->actSelect->isEnabled());

    open(AmmoniaWorkshop, 10);
    makeCurrent(BoilerStack);   // of the wanted type, but not a child of the preselected workshop
    EXPECT_FALSE(picker->actSelect->isEnabled());
}

TEST_F(ObjectPickerTest, AClickOnOverlappingObjectsOfTheSchemeSelectsBothNodes)
{
    open(QString());
    makeCurrent(Scheme);
    picker->Map->ZoomStep(2, 0);
    picker->Map->ZoomStep(1, -1);   // zoom factor 1: plan pixels are the demo's coordinates
    QTest::mouseClick(picker->Map->PlanImage, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));   // stack in the house
    EXPECT_EQ(selectedKeys(picker->ItemTreeView), QStringList({BoilerStack, BoilerHouse}));
    EXPECT_EQ(picker->ItemTreeView->currentItem(), findNode(picker->ItemTreeView, Scheme));

    picker->SelMapItem(Fence + QStringLiteral("\n9999\n"));   // neither is listed
    EXPECT_TRUE(picker->ItemTreeView->selectedItems().isEmpty());
}

}   // namespace
