#include "shared/forms/FillReg.h"

#include "shared/forms/TreeNodes.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/DataSource.h"
#include "platform/db/IBTransaction.h"

#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

// The enterprise condition: an enterprise whose code begins with :PR is listed in the region or
// below it.
const QString EnterpriseListed = QStringLiteral(
    " and exists (select 1 from SPISOKKR S where S.KODP starting with :PR and S.NGDU starting with KLREG.KOD)");

// The queries of one fill: DS1 the top regions, DS2 the sub-regions of DS1's current row, which it
// follows through DataSource (its parameter KOD is DS1's KOD).
class TFillRegDM
{
public:
    explicit TFillRegDM(TIBDatabase* database) : DS1(database), DataSource(&DS1), DS2(database)
    {
        DS2.SetDataSource(&DataSource);
    }

    TkvIBDataSet DS1;
    TDataSource DataSource;
    TkvIBDataSet DS2;   // declared last: it is detached from DataSource before that goes
};

QString SubRegionSelect(bool withEnterprise)
{
    return QStringLiteral("select NAME, KOD, LEV from KLREG where KOD starting with :KOD and KOD <> :KOD "
                          "and TIP <= :TIP")
        + (withEnterprise ? EnterpriseListed : QString()) + QStringLiteral(" order by KOD");
}

// The top regions: every item of the list (the text before each ";" and after the last one) is a
// parameter of its own.
QString TopRegionSelect(int itemCount, bool withEnterprise)
{
    QStringList marks;
    for (int i = 0; i < itemCount; ++i)
        marks << QStringLiteral(":R%1").arg(i);
    return QStringLiteral("select NAME, KOD from KLREG where KOD in (") + marks.join(QStringLiteral(", "))
        + QLatin1Char(')') + (withEnterprise ? EnterpriseListed : QString()) + QStringLiteral(" order by KOD");
}

QTreeWidgetItem* AddNode(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& name, QStringList& codes,
                         const QString& code, int image)
{
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    node->setText(0, name);
    codes.append(code);
    node->setData(0, NodeStateIndexRole, codes.size() - 1);
    node->setData(0, NodeImageIndexRole, image);
    node->setData(0, NodeSelectedIndexRole, image);
    return node;
}

QString CodeOf(const QTreeWidgetItem* node, const QStringList& codes)
{
    return codes.value(node->data(0, NodeStateIndexRole).toInt());
}

}

void FillRegionTree(TIBDatabase* database, QTreeWidget* tree, QStringList& codes, const QString& enterpriseCode,
                    int leafImage, int regionImage, int rootImage, int maxType, const QString& regions,
                    const QString& rootName)
{
    TFillRegDM dm(database);
    tree->clear();
    codes.clear();
    const QSignalBlocker detached(tree);
    const TUpdateBracket bracket(tree);

    database->DefaultTransaction()->EnsureStarted();

    const bool withEnterprise = !enterpriseCode.isEmpty();
    const QStringList items = regions.split(QLatin1Char(';'));
    dm.DS1.SelectSQL().SetText(TopRegionSelect(items.size(), withEnterprise));
    for (int i = 0; i < items.size(); ++i)
        dm.DS1.Params().ParamByName(QStringLiteral("R%1").arg(i)).SetAsString(items[i]);
    dm.DS2.SelectSQL().SetText(SubRegionSelect(withEnterprise));
    dm.DS2.Params().ParamByName(QStringLiteral("TIP")).SetAsInteger(maxType);
    if (withEnterprise) {
        dm.DS1.Params().ParamByName(QStringLiteral("PR")).SetAsString(enterpriseCode);
        dm.DS2.Params().ParamByName(QStringLiteral("PR")).SetAsString(enterpriseCode);
    }

    QTreeWidgetItem* root = nullptr;
    if (!rootName.isEmpty())
        root = AddNode(tree, nullptr, rootName, codes, QString(), rootImage);
    const int offset = root ? 1 : 0;

    dm.DS1.Open();
    dm.DS2.Open();
    for (; !dm.DS1.Eof(); dm.DS1.Next()) {
        QTreeWidgetItem* last = AddNode(tree, root, dm.DS1.FieldByName(QStringLiteral("NAME"))->AsString(), codes,
                                        dm.DS1.FieldByName(QStringLiteral("KOD"))->AsString(), regionImage);
        for (; !dm.DS2.Eof(); dm.DS2.Next()) {
            const QString name = dm.DS2.FieldByName(QStringLiteral("NAME"))->AsString();
            if (name.isEmpty())
                continue;
            const QString code = dm.DS2.FieldByName(QStringLiteral("KOD"))->AsString();
            const int level = dm.DS2.FieldByName(QStringLiteral("LEV"))->AsInteger();
            // Up to the nearest node whose code begins the row's code and that lies above its level.
            QTreeWidgetItem* parent = last;
            while ((!code.startsWith(CodeOf(parent, codes)) || NodeLevel(parent) - offset >= level) && parent->parent())
                parent = parent->parent();
            last = AddNode(tree, parent, name, codes, code, leafImage);
        }
    }
    dm.DS2.Close();
    dm.DS1.Close();

    if (QTreeWidgetItem* first = tree->topLevelItem(0)) {
        first->setExpanded(true);
        tree->setCurrentItem(first);
    }
}
