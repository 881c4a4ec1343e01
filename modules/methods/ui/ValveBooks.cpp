/*
 * Builds the read-only reference dialogs for connection types, power groups and environmental
 * technologies. Each full constructor makes its data set, forbids changes to it, ties it to the
 * form's DataSource, lays out the grids and opens the data last. In the connection types window a
 * second list follows the current row of the first.
 */
#include "modules/methods/ui/ValveBooks.h"

#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBMemo.h"

#include <QSplitter>

namespace methodbook {

namespace {

// Nothing of these books can be changed.
void refuseChanges(TkvIBDataSet* dataSet)
{
    dataSet->CanEdit = false;
    dataSet->CanInsert = false;
    dataSet->CanDelete = false;
}

}   // namespace

QString MediumText(int tip)
{
    switch (tip) {
    case 0:
        return QStringLiteral("Парогазовые потоки");
    case 1:
        return QStringLiteral("Легкие и жидкие углеводороды");
    case 2:
        return QStringLiteral("Тяжелые углеводороды");
    default:
        return QString();
    }
}

TSprTipSZraForm::TSprTipSZraForm(QWidget* owner) : TSprTipSZraForm(owner, QString())
{
}

// The condition is pasted straight after "ID = 22", so it must be empty or start with a space and
// "and". It becomes part of the SQL text and therefore has to be a constant of the program.
TSprTipSZraForm::TSprTipSZraForm(QWidget* owner, const QString& typeCondition) : TSprKlForm(owner)
{
    setWindowTitle(QStringLiteral("Типы соединений"));
    IstInfCode = 13;
    kvDataSet = NewDataSet(QStringLiteral("select VAL, NAME from SPR01 where ID = 22%1 order by VAL").arg(typeCondition));
    refuseChanges(kvDataSet);
    DataSource->SetDataSet(kvDataSet);
    KfDS = NewDataSet(QStringLiteral("select * from METSPR6 where ID = :VAL order by TIP"));
    refuseChanges(KfDS);
    // The parameter :VAL bears the name of the master's field and takes its value from the current
    // connection type.
    KfDS->SetDataSource(DataSource);
    // The display handler belongs to the field object, so it is attached after an open, when the
    // field can be found; it has to be assigned before KfDS is opened below. A null TIP is shown
    // blank and does not pass for medium 0.
    KfDS->AfterOpen = [](TDataSet* dataSet) {
        dataSet->FieldByName(QStringLiteral("TIP"))->OnGetText = [](TField* field, QString& text, bool) {
            text = field->IsNull() ? QString() : MediumText(field->AsInteger());
        };
    };

    auto* split = new QSplitter(Qt::Vertical, this);
    KVGrid = NewGrid(split, "KVGrid", DataSource, {{QStringLiteral("NAME"), QStringLiteral("Наименование соединения")}});
    KfGrid = NewGrid(split, "KfGrid", NewSource(KfDS),
                     {{QStringLiteral("TIP"), QStringLiteral("Тип среды")},
                      {QStringLiteral("KG"), QStringLiteral("g, мг/с"), QStringLiteral("Величина утечки g, мг/с")},
                      {QStringLiteral("KX"), QStringLiteral("x"), QStringLiteral("Доля уплотнений  x")}});
    Content->addWidget(split);
    // The master opens first, so that the detail has a current VAL to select by.
    kvDataSet->Open();
    KfDS->Open();
}

void TSprTipSZraForm::FitColumns()
{
    FitFirstColumn(KVGrid);
    FitFirstColumn(KfGrid);
}

// The same window narrowed to types 5, 6 and 7 of the list.
TSprTipSNasosForm::TSprTipSNasosForm(QWidget* owner) : TSprTipSZraForm(owner, QStringLiteral(" and VAL in (5, 6, 7)"))
{
}

TSprGroupDizForm::TSprGroupDizForm(QWidget* owner) : TSprKlForm(owner)
{
    setWindowTitle(QStringLiteral("Группы мощности"));
    IstInfCode = 14;
    kvDataSet = NewDataSet(QStringLiteral("select VAL, NAME from SPR01 where ID = 24 order by VAL"));
    refuseChanges(kvDataSet);
    DataSource->SetDataSet(kvDataSet);
    KVGrid = NewGrid(this, "KVGrid", DataSource, {{QStringLiteral("NAME"), QStringLiteral("Наименование группы")}});
    Content->addWidget(KVGrid);
    kvDataSet->Open();
}

void TSprGroupDizForm::FitColumns()
{
    FitFirstColumn(KVGrid);
}

TProdrefTehnDizForm::TProdrefTehnDizForm(QWidget* owner) : TSprKlForm(owner)
{
    setWindowTitle(QStringLiteral("Природоохранные технологии"));
    IstInfCode = 15;
    // The coalesce drops null and blank names alike, and entries named "Нет" are left out too.
    kvDataSet = NewDataSet(QStringLiteral("select * from NAMEPRTEHN\n"
                                          "where coalesce(trim(NAMEK), '') <> '' and trim(NAMEK) <> 'Нет'\n"
                                          "order by ID"));
    refuseChanges(kvDataSet);
    DataSource->SetDataSet(kvDataSet);
    auto* split = new QSplitter(Qt::Vertical, this);
    KVGrid = NewGrid(split, "KVGrid", DataSource, {{QStringLiteral("NAMEK"), QStringLiteral("Наименование ")}});
    DBMemo1 = new TDBMemo(split);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    // Grid and memo share one DataSource, so the memo shows the full NAME of the row selected in
    // the grid.
    DBMemo1->SetDataSource(DataSource);
    DBMemo1->SetDataField(QStringLiteral("NAME"));
    DBMemo1->setReadOnly(true);
    Content->addWidget(split);
    kvDataSet->Open();
}

void TProdrefTehnDizForm::FitColumns()
{
    FitFirstColumn(KVGrid);
}

}   // namespace methodbook
