// The object structure: getallstrucdat, the tree with its conditions and picker texts, editing with
// the equipment links, the strips' sums, the copy of quantities and the tree derived from the
// equipment list.

#include "StructureFixture.h"

#include "modules/production/core/ObjectStructure.h"

using namespace prodref;

// Checks the in-memory structure tree against the SPRSTRUC rows it is built from. Build loads Tree
// for enterprise K; the editing functions then take DM and Tree together and change both, so a
// test can look at either without rebuilding. Changes made by direct SQL reach the tree only
// through a new Build. Functions address nodes by index, which shifts as nodes are added or
// removed, so Item finds the current index from the lasting id.
class ObjectStructureTest : public StructureFixture
{
protected:
    TStructureTree Tree;

    void Build(bool hazardous = false) { Tree.Build(*DM, K, hazardous); }
    int Item(const char* id) const { return Tree.IndexOfId(QLatin1String(id)); }
    QStringList Texts() const
    {
        // The level becomes leading spaces, none for the root, so one list of strings checks order
        // and nesting together.
        QStringList texts;
        for (const TStructureItem& item : Tree.Items)
            texts << QString(item.Level, QLatin1Char(' ')) + item.Text;
        return texts;
    }
    QStringList Rows(const QString& sql, const QVariantList& params = {})
    {
        QStringList rows;
        for (const QVariantList& row : DM->QueryRows(sql, params)) {
            QStringList values;
            // Null is spelled out to keep it apart from an empty string, which leaves nothing
            // between the bars.
            for (const QVariant& value : row)
                values << (value.isNull() ? QStringLiteral("null") : value.toString());
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }
};

TEST_F(ObjectStructureTest, GetAllStrucDatGivesTheCodesOfEachPath)
{
    // A row carries the codes of the nodes on its path, and a kind the path lacks stays null: unit
    // 12 has a site, a production and a workshop above it, but no section.
    EXPECT_EQ(Rows(QStringLiteral("select kodp,idpp,kpp,kobj,nz,kuch,ktp,in_,kto from getallstrucdat(?) where in_='12'"),
                   {K}),
              QStringList{"0000009|9001|101|null|3|null|null|12|null"});
    // The procedure gives the process as 55, while picker texts and the IDKTP link of a unit hold
    // 9101 for the same node.
    EXPECT_EQ(Rows(QStringLiteral("select ktp,in_ from getallstrucdat(?) where ktp is not null"), {K}),
              QStringList{"55|null"});
    // One less than the items of the tree, because the root stands for the enterprise and has no
    // row.
    EXPECT_EQ(Rows(QStringLiteral("select count(*) from getallstrucdat(?)"), {K}), QStringList{"6"});
}

TEST_F(ObjectStructureTest, TreeShowsTheNodesInDisplayOrderWithTheirRecordsNames)
{
    Build();
    EXPECT_EQ(Texts(), (QStringList{"Комбинат", " Площадка 1", "  Производство аммиака", "   Цех синтеза",
                                    "    Колонна К-1 Инв.№ 12", "    Насос Н-2 Инв.№ 13", "   Синтез"}));
    // The root's entry is a bare "*"; other nodes give their kind and id.
    EXPECT_EQ(Tree.Entry(0), QStringLiteral("*"));
    EXPECT_EQ(Tree.Entry(Item("9204")), QStringLiteral("6 9204"));
    // Direct children only: indexes 4 and 5 are the units inside the workshop at 3 and are
    // skipped.
    EXPECT_EQ(Tree.Children(Item("9202")), (QList<int>{3, 6}));
    EXPECT_EQ(EquipmentBelow(*DM, Tree, Item("9203")), (QStringList{"12", "13"}));
    EXPECT_EQ(EquipmentBelow(*DM, Tree, Item("9206")), QStringList{});
    EXPECT_EQ(EquipmentBelow(*DM, Tree, 0), (QStringList{"12", "13"}));
    // The hazardous filter keeps nodes with a hazardous raw material and the nodes above them.
    Build(true);
    // No raw material is hazardous yet, so only the root is left.
    EXPECT_EQ(Tree.Count(), 1);
    Database->Exec(QStringLiteral("update SPRPSR set KOD_OV='4' where ID=9301"));
    Database->Transaction().Commit();
    Build(true);
    // Raw material 9301 is used by units 12 and 13. That keeps both units, their workshop, the
    // production, the site and the root, while the process 9206 drops out.
    EXPECT_EQ(Tree.Count(), 6);
    EXPECT_EQ(Tree.IndexOfId(QStringLiteral("9206")), -1);
    // An enterprise without structure is the root alone.
    Tree.Build(*DM, QStringLiteral("0000008"), false);
    EXPECT_EQ(Texts(), QStringList{"Соседи"});
}

TEST_F(ObjectStructureTest, PickerTextNamesThePathAndTheMarksThatFit)
{
    Build();
    const int unit = Item("9204");
    const QString path = QStringLiteral("ID='9204';TYP=6;KODP='0000009';IN_='12';NZ='3';KPP='101';NPL='9001'");
    EXPECT_EQ(PickerText(Tree, unit, {}, {}), path);
    EXPECT_EQ(PickerText(Tree, Item("9206"), {}, {}),
              QStringLiteral("ID='9206';TYP=5;KODP='0000009';KTP='9101';KPP='101';NPL='9001'"));
    // The marks sit on the unit and on the workshop above it, and the unit's text collects both
    // into IDS.
    const TRowMarks raw{{QStringLiteral("9204"), {QStringLiteral("9311")}}, {QStringLiteral("9203"), {QStringLiteral("9312")}}};
    const TRowMarks products{{QStringLiteral("9204"), {QStringLiteral("9411")}}};
    EXPECT_EQ(PickerText(Tree, unit, raw, products), path + QStringLiteral(";IDS=('9311';'9312');IDP=('9411')"));
    // IDS that would pass 255 characters is left out, IDP still fits.
    const TRowMarks many{{QStringLiteral("9204"), QStringList(40, QStringLiteral("9311"))}};
    // Forty quoted ids of six characters with their commas make 279 characters, past the limit on
    // their own. IDS is dropped whole, not cut short, and the shorter IDP is still tried.
    const QString text = PickerText(Tree, unit, many, products);
    EXPECT_EQ(text, path + QStringLiteral(";IDP=('9411')"));
    // Close to the limit: the path takes 67 characters and 25 ids add 181, giving 248. The 13
    // characters of IDP would make 261, so it has to stay out.
    EXPECT_LE(PickerText(Tree, unit, {{QStringLiteral("9204"), QStringList(25, QStringLiteral("9311"))}}, products).size(),
              255);
}

TEST_F(ObjectStructureTest, AddedNodesTakeTheirParentAndTheNumberOfSiblingsBefore)
{
    Build();
    const int site = AddStructureNode(*DM, Tree, 0, nkSite, QStringLiteral("9001"), QStringLiteral("Площадка"));
    EXPECT_EQ(site, Tree.Count() - 1);
    // The root has no row, so a top node's IDP is null. NUM is 1 because one site was there
    // before.
    EXPECT_EQ(Rows(QStringLiteral("select idp,num,typ,kod from sprstruc where id=?"), {Tree.Items[site].Id}),
              QStringList{"null|1|0|9001"});
    const int workshop = AddStructureNode(*DM, Tree, Item("9202"), nkWorkshop, QStringLiteral("4"), QString());
    // The production already had two children, hence NUM 2 below. The insertion pushes the new
    // site from index 7 to 8, so the index kept in site no longer points to it.
    EXPECT_EQ(workshop, 7);   // after the process, before the new site
    EXPECT_EQ(Rows(QStringLiteral("select idp,num from sprstruc where id=?"), {Tree.Items[workshop].Id}),
              QStringList{"9202|2"});
    EXPECT_EQ(Tree.Items[Tree.Count() - 1].Parent, 0);   // the site, moved down by the workshop
    EXPECT_EQ(Tree.Items[workshop].Level, 3);
    // A workshop below a workshop is refused by the path's kinds.
    EXPECT_TRUE(Tree.PathHoldsKind(Item("9204"), nkWorkshop));
    // The check looks along the path of the node, and no workshop lies between the process and the
    // root.
    EXPECT_FALSE(Tree.PathHoldsKind(Item("9206"), nkWorkshop));
}

TEST_F(ObjectStructureTest, EquipmentOfferedFitsTheBranchAndIsNotPlacedYet)
{
    Build();
    // The offer is only a condition with its bound values, so it is placed into a query here and
    // the values are passed in their own order.
    const auto offered = [&](int item) {
        const TBoundSql offer = EquipmentOffer(*DM, K, BranchCodes(Tree, item));
        return Rows(QStringLiteral("select in_ from sprinv where ") + offer.Text + QStringLiteral(" order by in_"),
                    offer.Values);
    };
    // Under the production without a workshop: units with no workshop only.
    EXPECT_EQ(offered(Item("9206")), QStringList{"14"});
    // Under workshop 3 units 12 and 13 are placed already.
    EXPECT_EQ(offered(Item("9203")), QStringList{"14"});
    // With no workshop, unit 14 was offered in both branches. Once it belongs to workshop 3 it
    // still fits there but not under the process, whose branch has no workshop.
    Database->Exec(QStringLiteral("update SPRINV set NZ='3' where KODP='0000009' and IN_='14'"));
    Database->Transaction().Commit();
    EXPECT_EQ(offered(Item("9203")), QStringList{"14"});
    EXPECT_EQ(offered(Item("9206")), QStringList{});
    // Re-pointing unit 12 (of section 1, a kind the branch lacks) offers the free units of the workshop.
    const TBoundSql repoint = RepointOffer(*DM, K, BranchCodes(Tree, Item("9204")), QStringLiteral("12"));
    EXPECT_EQ(Rows(QStringLiteral("select in_ from sprinv where ") + repoint.Text + QStringLiteral(" order by in_"),
                   repoint.Values),
              QStringList{"14"});

    // The node must exist first, because the links are taken from its path. The path supplies the
    // production, process and site; it has no workshop, so unit 15 keeps its own NZ of 4.
    const int unit = AddStructureNode(*DM, Tree, Item("9206"), nkEquipment, QStringLiteral("15"), QString());
    WriteEquipmentLinks(*DM, K, QStringLiteral("15"), BranchCodes(Tree, unit), true);
    EXPECT_EQ(Rows(QStringLiteral("select nz,kobj,kpp,idktp,idpp from sprinv where kodp=? and in_='15'"), {K}),
              QStringList{"4|null|101|9101|9001"});
}

TEST_F(ObjectStructureTest, DeletingAWorkshopFreesItsUnitsAndRenumbersTheSiblings)
{
    Build();
    // The workshop goes with its two units, 7 - 3 = 4 items. In the equipment list those units
    // lose production, workshop and section but keep the site. The query below does not filter by
    // enterprise, so it also shows that unit 12 of 0000008 is untouched.
    DeleteStructureNode(*DM, Tree, Item("9203"));
    EXPECT_EQ(Tree.Count(), 4);
    EXPECT_EQ(Rows(QStringLiteral("select count(*) from sprstruc where id in (9203,9204,9205)")), QStringList{"0"});
    EXPECT_EQ(Rows(QStringLiteral("select kodp,kpp,nz,kobj,idpp from sprinv where in_ in ('12','13') order by kodp,in_")),
              (QStringList{"0000008|101|3|1|null", "0000009|null|null|null|9001", "0000009|null|null|null|9001"}));
    // The process was second under the production and moves up to 0.
    EXPECT_EQ(Rows(QStringLiteral("select num from sprstruc where id=9206")), QStringList{"0"});
    DeleteStructureNode(*DM, Tree, Item("9201"));
    EXPECT_EQ(Tree.Count(), 1);
    EXPECT_EQ(Rows(QStringLiteral("select count(*) from sprstruc where kodp=?"), {K}), QStringList{"0"});
}

TEST_F(ObjectStructureTest, MovingUpAFirstChildExchangesKindAndCodeWithTheParent)
{
    Build();
    const int workshop = Item("9203"), production = Item("9202");
    // Only kind, code and text change places; ids, parents and indexes stay. Node 9202 becomes
    // workshop 3, and its child 9203 becomes production 101.
    ExchangeStructureNodes(*DM, Tree, workshop, production);
    EXPECT_EQ(Rows(QStringLiteral("select id,typ,kod,idp from sprstruc where id in (9202,9203) order by id")),
              (QStringList{"9202|3|3|9201", "9203|1|101|9202"}));
    EXPECT_EQ(Tree.Items[production].Text, QStringLiteral("Цех синтеза"));
    EXPECT_EQ(Tree.Items[workshop].Kind, nkProduction);
    // Index production now holds the workshop, so it is given a workshop code.
    RepointStructureNode(*DM, Tree, production, QStringLiteral("4"), QStringLiteral("Цех грануляции"));
    EXPECT_EQ(Value(QStringLiteral("select kod from sprstruc where id=9202")), QStringLiteral("4"));
}

TEST_F(ObjectStructureTest, StripsSumTheEquipmentBelowANode)
{
    Build();
    // Both units lie below the workshop, so the workshop and the root must give the same sums.
    for (int item : {Item("9203"), 0}) {
        const TBoundSql raw = RawMaterialSums(Tree, item, 2019);
        EXPECT_EQ(Rows(QStringLiteral("select ids,kolt,kols,kolty,agr,press,templ from (") + raw.Text +
                           QStringLiteral(")"),
                       raw.Values),
                  QStringList{"9301|3|10|30||5|20"});
        const TBoundSql products = ProductSums(Tree, item, 2019);
        EXPECT_EQ(Rows(QStringLiteral("select id2,kolt from (") + products.Text + QStringLiteral(")"), products.Values),
                  QStringList{"9401|100"});
    }
    // A node with no equipment below it must still give a query that runs, with no rows.
    const TBoundSql none = RawMaterialSums(Tree, Item("9206"), 2019);
    EXPECT_EQ(Rows(none.Text, none.Values), QStringList{});
    EXPECT_EQ(Value(QStringLiteral("select kodp from sprpprs where id=9411")), K);   // filled by the database
    EXPECT_EQ(UnitsUsing(*DM, false, QStringLiteral("9301")), (QStringList{"12", "13"}));
    // The flag chooses between raw materials (false) and products (true).
    EXPECT_EQ(UnitsUsing(*DM, true, QStringLiteral("9401")), QStringList{"12"});
    EXPECT_EQ(EquipmentNodeId(*DM, K, QStringLiteral("13")), QStringLiteral("9205"));
}

TEST_F(ObjectStructureTest, CopyingAYearOverwritesEveryRowMissingOnesWithZero)
{
    CopyQuantities(*DM, K, 2019, 0);
    EXPECT_EQ(Rows(QStringLiteral("select id,kolt,kols from sprrsy where year_=0 order by id")),
              (QStringList{"9311|30|40", "9312|0|0", "9411|100|0"}));
    // Year 0 has rows now, yet it is not reported among the years.
    EXPECT_EQ(QuantityYears(*DM), QList<int>{2019});
}

TEST_F(ObjectStructureTest, DerivedTreeFollowsTheLevelsOfTheEquipmentList)
{
    // The old structure is deleted first so that each derivation starts from no rows, and the tree
    // is then rebuilt to show the new ones.
    const auto derive = [&](const QList<TDerivedLevel>& levels) {
        DeleteStructure(*DM, K);
        DeriveStructure(*DM, K, levels);
        Build();
        return Texts();
    };
    Database->Exec(QStringLiteral("update SPRINV set KOBJ=2, KPP='101', IDPP=9001 where KODP='0000009' and IN_='14'"));
    // No production has the code 999, so that level is left out for unit 15 and its workshop hangs
    // directly under the site.
    Database->Exec(QStringLiteral("update SPRINV set KPP='999', IDPP=9001, KOBJ=1 where KODP='0000009' and IN_='15'"));
    Database->Transaction().Commit();
    // 12 and 13 share site, production and workshop in two sections; 14 has no workshop (an empty
    // code comes first); 15 an unknown production.
    EXPECT_EQ(derive(DefaultDerivedLevels()),
              (QStringList{"Комбинат", " Площадка 1", "  Производство аммиака", "   Участок 2", "    Котел  Инв.№ 14",
                           "   Цех синтеза", "    Участок 1", "     Колонна К-1 Инв.№ 12", "    Участок 2",
                           "     Насос Н-2 Инв.№ 13", "  Цех грануляции", "   Участок 1", "    Сушилка  Инв.№ 15"}));
    // NUM runs through the whole derived tree here: twelve nodes below the root give 12. Counted
    // among siblings, as for nodes added by hand, it would not pass 1.
    EXPECT_EQ(Value(QStringLiteral("select max(num) from sprstruc where kodp=?"), {K}), QStringLiteral("12"));
    // Workshop-first columns make the workshops the top nodes.
    const QStringList top = derive(DerivedLevelsOfFields({"IN_", "nz", "NAMEPP", "kpp", "kobj", "ktp"}));
    // Exactly one leading space marks a node directly below the root.
    QStringList topLevel;
    for (const QString& text : top)
        if (text.startsWith(QLatin1Char(' ')) && !text.startsWith(QStringLiteral("  ")))
            topLevel << text.trimmed();
    EXPECT_EQ(topLevel, (QStringList{"Площадка 1", "Цех синтеза", "Цех грануляции"}));   // 14 has no workshop
    EXPECT_TRUE(HasStructure(*DM, K));
    DeleteStructure(*DM, K);
    EXPECT_FALSE(HasStructure(*DM, K));
}
