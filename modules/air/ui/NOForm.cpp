#include "modules/air/ui/NOForm.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/DM2.h"

#include "shared/data/ModuleSettings.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/db/IBTransaction.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void AddColumn(TKVGrid* grid, const char* field, const char* title, bool readOnly)
{
    TColumn* column = grid->Columns().Add(QString::fromLatin1(field));
    column->SetTitle(QString::fromUtf8(title));
    column->SetWidth(90);
    column->SetReadOnly(readOnly);
}

void PostPending(TDataSet& dataSet)
{
    if (dataSet.State() == dsEdit || dataSet.State() == dsInsert)
        dataSet.Post();
}

void SetRow(TkvIBDataSet& table, int row, double permitted, double emitted)
{
    table.FieldByName(QStringLiteral("CA"))->SetAsInteger(row);
    table.FieldByName(QStringLiteral("C3"))->SetAsFloat(permitted);
    table.FieldByName(QStringLiteral("C4"))->SetAsFloat(emitted);
}

// The rows of section 1 and 3 for the nitrogen oxide of section 2.
void FillNitrogenOxide(double emitted, double permitted, double agreed)
{
    TkvIBDataSet& section1 = DM2->NOR1Table;
    if (section1.IsEmpty()) {
        section1.CanInsert = true;
        section1.Append();
        section1.CanInsert = false;
        section1.FieldByName(QStringLiteral("CA"))->SetAsInteger(106);
        section1.FieldByName(QStringLiteral("C1"))->SetAsString(QStringLiteral("0304"));
    } else {
        section1.Edit();
    }
    section1.FieldByName(QStringLiteral("C7"))->SetAsFloat(emitted);
    section1.FieldByName(QStringLiteral("C9"))->SetAsFloat(permitted);
    section1.FieldByName(QStringLiteral("C10"))->SetAsFloat(agreed);
    if (section1.FieldByName(QStringLiteral("C2"))->AsFloat() > emitted)
        section1.FieldByName(QStringLiteral("C2"))->SetAsFloat(emitted);
    if (section1.FieldByName(QStringLiteral("C3"))->AsFloat() > section1.FieldByName(QStringLiteral("C2"))->AsFloat())
        section1.FieldByName(QStringLiteral("C3"))->SetAsFloat(section1.FieldByName(QStringLiteral("C2"))->AsFloat());
    section1.Post();

    TkvIBDataSet& section3 = DM2->NOR3Table;
    if (section3.IsEmpty()) {
        section3.CanInsert = true;
        for (int row = 301; row <= 303; ++row) {
            section3.Append();
            SetRow(section3, row, row == 301 ? permitted + agreed : 0, row == 301 ? emitted : 0);
            section3.Post();
        }
        section3.CanInsert = false;
    } else if (section3.Locate(QStringLiteral("CA"), 301, {})) {
        section3.Edit();
        SetRow(section3, 301, permitted + agreed, emitted);
        section3.Post();
    }
    if (DM2->NOR5Table.IsEmpty()) {
        DM2->NOR5Table.Append();
        DM2->NOR5Table.FieldByName(QStringLiteral("CA"))->SetAsInteger(504);
        DM2->NOR5Table.Post();
    }
}

}   // namespace

TNOForm::TNOForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NOForm"));
    setWindowTitle(QStringLiteral("Выброс оксида азота для пересчета в диоксид азота"));
    source1_ = new TDataSource(&DM2->NOR1Table);
    source3_ = new TDataSource(&DM2->NOR3Table);
    source5_ = new TDataSource(&DM2->NOR5Table);
    auto* layout = new QVBoxLayout(this);

    auto* section1 = new QGroupBox(QStringLiteral("Раздел 1"), this);
    auto* layout1 = new QVBoxLayout(section1);
    Grid1 = new TKVGrid(section1);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    for (const char* field : {"C2", "C3", "C4", "C5", "C6"})
        AddColumn(Grid1, field, field + 1, false);
    AddColumn(Grid1, "C7", "7", true);
    AddColumn(Grid1, "C9", "8", true);
    AddColumn(Grid1, "C10", "9", true);
    Grid1->SetDataSource(source1_);
    layout1->addWidget(Grid1);
    layout->addWidget(section1);

    auto* section3 = new QGroupBox(QStringLiteral("Раздел 3"), this);
    auto* layout3 = new QVBoxLayout(section3);
    Grid3 = new TKVGrid(section3);
    Grid3->setObjectName(QStringLiteral("Grid3"));
    AddColumn(Grid3, "CB", "Б", true);
    AddColumn(Grid3, "C3", "3 Разрешенный выброс в атмосферу загрязняющих веществ, тонн (код по ОКЕИ-168)", false);
    AddColumn(Grid3, "C4", "4 Фактически выброшено в атмосферу загрязняющих веществ, тонн (код по ОКЕИ-168)", false);
    Grid3->SetDataSource(source3_);
    layout3->addWidget(Grid3);
    layout->addWidget(section3);

    auto* section5 = new QGroupBox(QStringLiteral("Раздел 5"), this);
    auto* layout5 = new QFormLayout(section5);
    EditC3 = new TDBEdit(section5);
    EditC3->SetDataSource(source5_);
    EditC3->SetDataField(QStringLiteral("C3"));
    EditC4 = new TDBEdit(section5);
    EditC4->SetDataSource(source5_);
    EditC4->SetDataField(QStringLiteral("C4"));
    layout5->addRow(QStringLiteral("3  От сжигания топлива для выработки электроэнергии"), EditC3);
    layout5->addRow(QStringLiteral("4  От других технологических процессов"), EditC4);
    layout->addWidget(section5);

    auto* buttons = new QHBoxLayout;
    AcceptButton = new QPushButton(QStringLiteral("Принять"), this);
    AcceptButton->setObjectName(QStringLiteral("AcceptButton"));
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    buttons->addStretch();
    buttons->addWidget(AcceptButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    connect(AcceptButton, &QPushButton::clicked, this, [this] {
        for (TDataSet* table : {static_cast<TDataSet*>(&DM2->NOR1Table), static_cast<TDataSet*>(&DM2->NOR3Table),
                                static_cast<TDataSet*>(&DM2->NOR5Table)})
            PostPending(*table);
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        DM2->NOR1Table.Close();
        DM2->NOR3Table.Close();
        DM2->NOR5Table.Close();
        reject();
    });
}

TNOForm::~TNOForm()
{
    delete source1_;
    delete source3_;
    delete source5_;
}

bool EditNitrogenOxide(QWidget* parent, double emitted, double permitted, double agreed)
{
    for (TkvIBDataSet* table : {&DM2->NOR1Table, &DM2->NOR3Table, &DM2->NOR5Table}) {
        table->Close();
        table->Open();
        table->FetchAll();
    }
    if (!ReadOnlyMode)
        FillNitrogenOxide(emitted, permitted, agreed);
    TNOForm form(parent);
    if (form.exec() != QDialog::Accepted) {
        DM->MainTR.RollbackRetaining();
        return false;
    }
    DM->MainTR.CommitRetaining();
    return true;
}
