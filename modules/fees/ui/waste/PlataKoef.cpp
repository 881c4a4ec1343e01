/*
 * Edits one PLKOEF row, chosen by the year and region in FS, through three data-bound fields. The
 * constructor only wires the dataset and controls; OpenPercentages must run next, as it reads the
 * row and leaves it in edit or insert state, which Save requires. Save posts the row, which also
 * commits it, and for a longer region code writes the same shares to the row of the code's first
 * two characters. Leaving without saving cancels the pending row in done.
 */
#include "modules/fees/ui/waste/PlataKoef.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/FeeText.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeeWait.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/OpenerTable.h"

#include "platform/data/DataSource.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace feecalc {

namespace {

// A share as the statement binds it: a number with a point, none for an empty text.
QVariant ShareValue(const TField* field)
{
    // An empty share comes back as the word null. It is replaced by an invalid QVariant, because
    // bound as a string the word itself would be sent to the database.
    const QString text = SqlNumberOrNull(field->AsString(), false);
    return text == QLatin1String("null") ? QVariant() : QVariant(text);
}

}   // namespace

TFPlataKoef::TFPlataKoef(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("FPlataKoef"));
    setWindowTitle(QStringLiteral("Процентные отчисления от платы"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Процентные отчисления от платы за загрязнение окружающей среды :"), this));
    Koef = CreateDataSet();
    Koef->Name = QStringLiteral("PLKOEF");
    Koef->SetDatabase(&DM->MainDB);
    Koef->SetTransaction(&DM->MainTR);
    // Each post is committed at once, while the retained transaction lets the dataset stay open.
    Koef->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    KoefSource = new TDataSource(Koef);
    auto* grid = new QGridLayout;
    // Makes one line of the grid: caption, bound edit and percent sign. The object name comes from
    // the field, so KOEFS gives KOEFSEdit.
    const auto edit = [&](int row, const char* field, const char* caption) {
        auto* created = new TDBEdit(this);
        created->setObjectName(QLatin1String(field) + QStringLiteral("Edit"));
        created->setMaxLength(25);
        created->SetDataSource(KoefSource);
        created->SetDataField(QLatin1String(field));
        grid->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        grid->addWidget(created, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("%"), this), row, 2);
        return created;
    };
    FederalEdit = edit(0, "KOEF", "- федеральный бюджет:");
    SubjectEdit = edit(1, "KOEFS", "- бюджет субъекта РФ:");
    LocalEdit = edit(2, "KOEFM", "- местный бюджет:");
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    SaveButton = new QPushButton(QStringLiteral("Сохранить"), this);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    SaveButton->setShortcut(QKeySequence(Qt::Key_F10));
    // A disabled button ignores its shortcut too, so F10 does not save in read-only mode.
    SaveButton->setEnabled(!FS.ReadOnly);
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    buttons->addStretch();
    buttons->addWidget(SaveButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    connect(SaveButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { Save(); }));
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Run once after the constructor and before the window is shown. In read-only mode the row is just
// displayed, and a missing row is not created.
void TFPlataKoef::OpenPercentages()
{
    Koef->SetTablename(QStringLiteral("PLKOEF"));
    Koef->AutoGen = true;
    Koef->SelectSQL().SetText(QStringLiteral("select * from PLKOEF where YEAR_ = :pYEAR and REG = :pREG"));
    // The query runs in the main transaction, which therefore has to be started before Open.
    DM->MainTR.EnsureStarted();
    Koef->Params().ParamByName(QStringLiteral("pYEAR")).SetValue(FS.Year.toInt());
    Koef->Params().ParamByName(QStringLiteral("pREG")).SetValue(FS.Region);
    Koef->Open();
    if (FS.ReadOnly)
        return;
    if (Koef->IsEmpty()) {
        // The key, year and region are filled in here because the window has edits for the shares
        // only. The new row is not stored before Save; done drops it if the window is left
        // earlier.
        Koef->Insert();
        Koef->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        Koef->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(FS.Year.toInt());
        Koef->FieldByName(QStringLiteral("REG"))->SetAsString(FS.Region);
    } else {
        Koef->Edit();
    }
}

void TFPlataKoef::Save()
{
    // With no pending row there is nothing to post, and the window stays open.
    if (!(Koef->State() == dsEdit || Koef->State() == dsInsert))
        return;
    Koef->Post();
    if (FS.Year.isEmpty())
        FS.Year = QString::number(QDate::currentDate().year());
    const QString region = FS.Region;
    // A code longer than two characters is treated as a district, and its first two characters are
    // the subject: 45123 gives 45. With a two-character code the row just posted is the subject's
    // own, so nothing more is written.
    if (region.size() > 2 && region != QLatin1String("0")) {
        const QString subject = region.left(2);
        const QVariant federal = ShareValue(Koef->FieldByName(QStringLiteral("KOEF")));
        const QVariant regional = ShareValue(Koef->FieldByName(QStringLiteral("KOEFS")));
        const QVariant local = ShareValue(Koef->FieldByName(QStringLiteral("KOEFM")));
        const int year = FS.Year.toInt();
        // The count decides between adding and updating the subject's row. KIND and KECW are
        // copied from the district's row only when the subject's row is added; an existing one
        // keeps its own.
        if (DM->QueryFirstValue(QStringLiteral("select count(*) from PLKOEF where REG = :pREG and YEAR_ = :pYEAR"),
                                {subject, year})
                .toInt()
            == 0)
            DM->ExecSqlText(QStringLiteral("insert into PLKOEF (ID, YEAR_, KOEF, REG, KOEFS, KOEFM, KIND, KECW) values "
                                           "(:pID, :pYEAR, :pKOEF, :pREG, :pKOEFS, :pKOEFM, :pKIND, :pKECW)"),
                            {DM->NewId(), year, federal, subject, regional, local,
                             Koef->FieldByName(QStringLiteral("KIND"))->AsVariant(),
                             Koef->FieldByName(QStringLiteral("KECW"))->AsVariant()});
        else
            DM->ExecSqlText(QStringLiteral("update PLKOEF set KOEF = :pKOEF, KOEFS = :pKOEFS, KOEFM = :pKOEFM where REG = "
                                           ":pREG and YEAR_ = :pYEAR"),
                            {federal, regional, local, subject, year});
    }
    accept();
}

void TFPlataKoef::done(int result)
{
    // After Save the row is already posted and this does nothing; it matters when the window is
    // cancelled or closed with the row still pending.
    if (Koef->Active() && (Koef->State() == dsEdit || Koef->State() == dsInsert))
        Koef->Cancel();
    TVestraForm::done(result);
}

void RegisterPlataKoefWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowPlataKoefWindow"), [](const QVariantList&) {
        ShowWaitWindow();
        TFPlataKoef window(nullptr);
        try {
            // The row is read before exec, so a database error is reported without the window ever
            // appearing.
            window.OpenPercentages();
        } catch (const EDatabaseError& error) {
            HideWaitWindow();
            Show(nullptr, QMessageBox::Critical, QStringLiteral("Ошибка"),
                 QStringLiteral("Ошибка баз данных:\n") + error.Message);
            return QVariant(false);
        }
        // The wait window has to go before anything modal opens, here as well as before the error
        // message above.
        HideWaitWindow();
        window.exec();
        return QVariant(true);
    });
}

}   // namespace feecalc
