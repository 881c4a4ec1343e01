#include "shared/objpar/RefDataSets.h"

#include "platform/data/DataSource.h"
#include "platform/db/IBDatabase.h"
#include "platform/db/IBTransaction.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include <QMessageBox>
#include <QToolBar>

std::unique_ptr<TkvIBDataSet> NewRefDataSet(const QString& table, bool autoGen)
{
    TIBDatabase* database = SqlDatabase();
    auto dataSet = std::make_unique<TkvIBDataSet>(database, database ? database->DefaultTransaction() : nullptr);
    if (!table.isEmpty())
        dataSet->SetTablename(table);
    dataSet->AutoGen = autoGen;
    dataSet->ForcedRefresh = true;
    dataSet->AfterPost = [](TDataSet* posted) {
        if (TIBTransaction* transaction = static_cast<TkvIBDataSet*>(posted)->Transaction())
            transaction->CommitRetaining();
    };
    return dataSet;
}

void ReopenRefDataSet(TkvIBDataSet& dataSet, const QString& select, const QVariantList& params)
{
    dataSet.Close();
    dataSet.SelectSQL().SetText(select);
    for (int i = 0; i < params.size() && i < dataSet.Params().Count(); ++i)
        dataSet.Params()[i].SetValue(params[i]);
    if (dataSet.Transaction())
        dataSet.Transaction()->EnsureStarted();
    dataSet.Open();
}

TKVGrid* NewRefGrid(TDataSource* source, QWidget* parent)
{
    auto* grid = new TKVGrid(parent);
    grid->SetShowGlyphs(false);
    grid->SetDataSource(source);
    return grid;
}

void AddGridColumns(TKVGrid* grid, const QList<std::tuple<const char*, const char*, int>>& columns)
{
    for (const auto& [field, title, width] : columns) {
        TColumn* column = grid->Columns().Add(QString::fromLatin1(field));
        column->SetTitle(QString::fromUtf8(title));
        if (width > 0)
            column->SetWidth(width);
    }
}

QToolBar* NewAddDeleteBar(std::function<void()> add, std::function<void()> remove, QWidget* parent)
{
    auto* bar = new QToolBar(parent);
    QObject::connect(bar->addAction(QStringLiteral("Добавить")), &QAction::triggered, bar, [add] { add(); });
    QObject::connect(bar->addAction(QStringLiteral("Удалить")), &QAction::triggered, bar, [remove] { remove(); });
    return bar;
}

bool AskYes(QWidget* parent, const QString& question)
{
    return QMessageBox::question(parent, QString(), question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
