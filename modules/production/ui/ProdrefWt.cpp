#include "modules/production/ui/ProdrefWt.h"

#include "modules/production/core/DM.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <stdexcept>

namespace prodref {

TFProdrefWt::TFProdrefWt(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FProdrefWt"));
    setWindowTitle(QStringLiteral("Вычисление веса"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);   // no close button
    auto* layout = new QFormLayout(this);
    const auto addRow = [&](QLabel*& label, TKVDBEdit*& edit, const char* name, const QString& caption,
                            const QString& field) {
        label = new QLabel(caption, this);
        edit = new TKVDBEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->SetDataField(field);
        layout->addRow(label, edit);
    };
    addRow(Label1, KVDBEdit1, "KVDBEdit1", QStringLiteral("Вес единицы, т"), QStringLiteral("ves"));
    addRow(Label2, KVDBEdit2, "KVDBEdit2", QStringLiteral("Количество"), QStringLiteral("kols"));
    addRow(Label3, KVDBEdit3, "KVDBEdit3", QStringLiteral("Вес, т"), QStringLiteral("kolt"));
    for (TKVDBEdit* grey : {KVDBEdit1, KVDBEdit3}) {
        grey->setEnabled(false);
        grey->setStyleSheet(QStringLiteral("background: #c0c0c0"));
    }
    BitBtn1 = new QPushButton(QStringLiteral("Выход"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false);
    layout->addRow(BitBtn1);
    KVDBEdit2->installEventFilter(this);
    // A post error shows in the error box and the dialog stays open.
    connect(BitBtn1, &QPushButton::clicked, this, ShowingErrors(this, [this] { BitBtn1Click(); }));
}

void TFProdrefWt::SetDataSource(TDataSource* source, const QString& countField, const QString& weightField)
{
    if (!source || !dynamic_cast<TkvIBDataSet*>(source->DataSet()))
        throw std::invalid_argument("TFProdrefWt: the data source's data set is not a TkvIBDataSet");
    KVDBEdit2->SetDataField(countField);
    KVDBEdit3->SetDataField(weightField);
    for (TKVDBEdit* edit : {KVDBEdit1, KVDBEdit2, KVDBEdit3})
        edit->SetDataSource(source);
}

void TFProdrefWt::BitBtn1Click()
{
    TDataSet& row = *KVDBEdit2->DataSource()->DataSet();
    KVDBEdit2->UpdateRecord();
    TDM::StartEdit(row);
    KVDBEdit3->Field()->SetAsFloat(KVDBEdit1->Field()->AsFloat() * KVDBEdit2->Field()->AsFloat());
    row.Post();
    TDM::StartEdit(row);
    accept();
}

bool TFProdrefWt::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == KVDBEdit2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            ShowingErrors(this, [this] { BitBtn1Click(); })();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}   // namespace prodref
