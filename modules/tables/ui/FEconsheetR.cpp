/*
 * Edits the single B0000 row that describes the passport's developer for one enterprise and
 * region. The constructor opens the row, adding it if needed, and binds the controls to it, so
 * what the user types goes through the data set. Filling copies values from the enterprise's card
 * and its officials; saving posts and commits. Whichever way the dialog ends, done() drops pending
 * edits and closes the data set.
 */
#include "modules/tables/ui/FEconsheetR.h"

#include "modules/tables/core/TablesDM.h"
#include "modules/tables/core/TablesState.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace tables {

TFEconsheetR::TFEconsheetR(const QString& kodp, const QString& region, QWidget* owner) : QDialog(owner), kodp_(kodp)
{
    setObjectName(QStringLiteral("FEconsheetR"));
    setWindowTitle(QStringLiteral("Сведения о разработчике экопаспорта"));
    DS = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    DS->SelectSQL().SetText(QStringLiteral("select * from b0000 where kodp = :KODP and reg = :REG"));
    DS->SetTablename(QStringLiteral("B0000"));
    DS->AutoGen = true;
    DS->CanEdit = !TS.ReadOnly;
    DS->Params().ParamByName(QStringLiteral("KODP")).SetAsString(kodp);
    DS->Params().ParamByName(QStringLiteral("REG")).SetAsString(region);
    DS->Open();
    // The bound controls need a row to edit. It is inserted by a separate statement, so the data
    // set is reopened to see it. The row is committed at once and stays even if the user cancels;
    // in read-only mode nothing is added and the form is blank.
    if (DS->IsEmpty() && !TS.ReadOnly) {
        DM->ExecQuerySQL(QStringLiteral("insert into b0000 (kodp, reg) values (:KODP, :REG)"), {kodp, region});
        DM->MainTR.CommitRetaining();
        DS->Close();
        DS->Open();
    }
    DataSource = std::make_unique<TDataSource>(DS.get());

    auto* form = new QFormLayout(this);
    const auto memo = [&](const QString& label, const char* field) {
        auto* control = new TDBMemo(this);
        control->setObjectName(QLatin1String(field));
        control->SetDataSource(DataSource.get());
        // The field name serves as the object name too, so a control can be found by its column.
        control->SetDataField(QLatin1String(field));
        control->setMaximumHeight(60);
        form->addRow(label, control);
    };
    const auto edit = [&](const QString& label, const char* field) {
        auto* control = new TDBEdit(this);
        control->setObjectName(QLatin1String(field));
        control->SetDataSource(DataSource.get());
        control->SetDataField(QLatin1String(field));
        form->addRow(label, control);
    };
    memo(QStringLiteral("Полное наименование"), "NISP");
    memo(QStringLiteral("Юридический адрес"), "ADR");
    edit(QStringLiteral("ИНН"), "INN");
    edit(QStringLiteral("Руководитель"), "FIOR");
    edit(QStringLiteral("Телефон"), "TEL");
    edit(QStringLiteral("Факс"), "FAK");
    edit(QStringLiteral("E-mail"), "EMAIL");
    edit(QStringLiteral("Ответственный исполнитель"), "FIOI");
    edit(QStringLiteral("Телефон исполнителя"), "TELI");
    auto* buttons = new QHBoxLayout;
    const auto button = [&](const QString& text, const char* name) {
        auto* push = new QPushButton(text, this);
        push->setObjectName(QLatin1String(name));
        push->setAutoDefault(false);
        buttons->addWidget(push);
        return push;
    };
    QPushButton* fill = button(QStringLiteral("Заполнить"), "FillButton");
    QPushButton* save = button(QStringLiteral("Сохранить"), "SaveButton");
    QPushButton* cancel = button(QStringLiteral("Отменить"), "CancelButton");
    fill->setEnabled(!TS.ReadOnly);
    save->setEnabled(!TS.ReadOnly);
    form->addRow(buttons);
    connect(fill, &QPushButton::clicked, this, ShowingErrors(this, [this] { Fill(); }));
    connect(save, &QPushButton::clicked, this, ShowingErrors(this, [this] { Save(); }));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The row is put into edit state from the start; Save then has a pending edit to post.
    if (!TS.ReadOnly && !DS->IsEmpty())
        DS->Edit();
}

TFEconsheetR::~TFEconsheetR() = default;

void TFEconsheetR::Fill()
{
    if (DS->IsEmpty())
        return;
    // Fields can be assigned only in edit state, and calling Edit again is needless if the row is
    // already there.
    if (DS->State() != dsEdit)
        DS->Edit();
    const std::vector<QVariantList> card = DM->QueryRows(
        QStringLiteral("select pnaz, adr, inn, fior, telr, fax, email from b0002 where kod = :KOD"), {kodp_});
    if (!card.empty()) {
        // The names pair by position with the seven selected columns, some of which are called
        // differently: telr goes to TEL and fax to FAK. Change both lists together.
        const char* const fields[] = {"NISP", "ADR", "INN", "FIOR", "TEL", "FAK", "EMAIL"};
        // An empty column in the card yields an empty string, which replaces what the user had
        // typed. If there is no card at all, these fields are left alone.
        for (int i = 0; i < 7; ++i)
            DS->FieldByName(QLatin1String(fields[i]))->SetAsString(card.front().at(i).toString());
    }
    // If several officials have kodd 7, the one with the lowest id is taken; if none has, the two
    // fields keep their text.
    const std::vector<QVariantList> official = DM->QueryRows(
        QStringLiteral("select first 1 fio, phone from sprdolj where kodp = :KODP and kodd = 7 order by id"), {kodp_});
    if (!official.empty()) {
        DS->FieldByName(QStringLiteral("FIOI"))->SetAsString(official.front().at(0).toString());
        DS->FieldByName(QStringLiteral("TELI"))->SetAsString(official.front().at(1).toString());
    }
    // Posting ends the edit state, so it is entered again for further typing. The Cancel in done()
    // then undoes only what was changed after this point.
    DS->Post();
    DS->Edit();
}

void TFEconsheetR::Save()
{
    // If posting or committing throws, accept() is not reached and the dialog stays open.
    DM->PostAndCommit(DS.get(), true);
    accept();
}

// accept() and reject() both end here, as do Escape and the window's close button, so the cleanup
// needs no other place. After Save the data is already committed, and Cancel can only drop an edit
// opened since.
void TFEconsheetR::done(int result)
{
    if (DS->State() == dsEdit || DS->State() == dsInsert)
        DS->Cancel();
    DS->Close();
    QDialog::done(result);
}

}   // namespace tables
