#include "modules/waste/ui/limits/ConditionsWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/limits/ConditionTexts.h"
#include "modules/waste/core/limits/LimitDefaults.h"
#include "modules/waste/core/limits/LimitRows.h"
#include "shared/data/BookmarkQuery.h"
#include "shared/forms/ShowHelp.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"

#include "platform/data/DataSource.h"
#include "platform/db/IBSQL.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace waste {

TFUsl::TFUsl(const QString& limitId, int mode)
    : TVestraForm(nullptr), LimitId(limitId), Mode(mode), Column(ConditionColumn(mode))
{
    setObjectName(QStringLiteral("FUsl"));
    resize(640, 480);
    setWindowTitle(mode == ConditionsMode ? QStringLiteral("Условия размещения отходов") : QStringLiteral("Примечание..."));
    Limit = CreateWasteDataSet(this);
    Limit->Name = QStringLiteral("WASTE_PMAIN");
    Limit->SetTablename(QStringLiteral("WASTE_PMAIN"));
    Limit->OnlyDataField = true;
    Limit->AutoGen = true;
    Limit->CanEdit = Limit->CanInsert = Limit->CanDelete = !WS.ReadOnly;
    Limit->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    OpenNamed(Limit, {QStringLiteral("select ID, USL, WNOTE, LIMD1, LIMD2, LY1, LY2 from WASTE_PMAIN where ID = :pID"),
                      {{QStringLiteral("pID"), limitId}}});
    Source = new TDataSource(Limit);

    auto* layout = new QVBoxLayout(this);
    Memo = new TDBMemo(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->SetDataSource(Source);
    Memo->SetDataField(Column);
    layout->addWidget(Memo, 1);
    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const QString& text, const char* name, auto slot) {
        auto* created = new QPushButton(text, this);
        created->setObjectName(QString::fromLatin1(name));
        connect(created, &QPushButton::clicked, this, ShowingErrors(this, slot));
        buttons->addWidget(created);
        return created;
    };
    SaveDefaultButton = button(QStringLiteral("Сохранить как значение по умолчанию"), "SaveDefaultButton", [this] { SaveAsDefault(); });
    ClearButton = button(QStringLiteral("Очистить"), "ClearButton", [this] { Clear(); });
    buttons->addStretch(1);
    DefaultButton = button(mode == ConditionsMode ? QStringLiteral("Условия по умолчанию") : QStringLiteral("Примечание по умолчанию"),
                           "DefaultButton", [this] { LoadDefault(); });
    SaveButton = button(QStringLiteral("Сохранить"), "SaveButton", [this] {
        Memo->UpdateRecord();
        PostPendingEdit(Limit);
        accept();
    });
    CancelButton = button(QStringLiteral("Отмена"), "CancelButton", [this] {
        if (Limit->State() == dsEdit || Limit->State() == dsInsert)
            Limit->Cancel();
        reject();
    });
    button(QStringLiteral("Помощь"), "HelpButton", [] { ShowHelp(QStringLiteral("topwaste.chm"), QStringLiteral("rm007.htm#b05")); });
    layout->addLayout(buttons);
    auto* saveKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(saveKey, &QShortcut::activated, SaveButton, &QPushButton::click);
    for (QPushButton* guarded : {SaveButton, DefaultButton, SaveDefaultButton})
        guarded->setEnabled(!WS.ReadOnly);

    if (mode == ConditionsMode && !WS.ReadOnly && !Limit->IsEmpty() &&
        Limit->FieldByName(Column)->AsString().trimmed().isEmpty())
        LoadDefault();
}

TFUsl::~TFUsl()
{
    Memo->SetDataSource(nullptr);
    delete Source;
}

void TFUsl::storeText(const QString& text, bool post)
{
    if (Limit->IsEmpty())
        return;
    if (Limit->State() != dsEdit)
        Limit->Edit();
    Limit->FieldByName(Column)->SetAsString(text);
    if (post)
        Limit->Post();
}

void TFUsl::LoadDefault()
{
    const QString text = ReadLimitDefault(Column, ConditionsRegionKey(WS.Region));
    if (text.isEmpty()) {
        SetStandardText();
        return;
    }
    storeText(text, true);
    FillFromTemplates();
}

void TFUsl::SetStandardText()
{
    storeText(Mode == ConditionsMode ? StandardConditionsText()
                                     : StandardNoteText(DM->GetEnterpriseShortName(WS.Kodp), Limit->FieldByName(QStringLiteral("LY1"))->AsString()),
              false);
}

void TFUsl::FillFromTemplates()
{
    QStringList bookmarks;
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    DM->MainTR.EnsureStarted();
    query.SetSQL(QStringLiteral("select ID from EXPERT_BOOKNARKS where ID starting with 'WASTE_'"));
    query.ExecQuery();
    for (; !query.Eof(); query.Next())
        bookmarks.append(query.Fields(0).AsString());
    query.Close();
    if (bookmarks.isEmpty())
        return;
    const QString text = ReplaceBookmarks(Limit->FieldByName(Column)->AsString(), bookmarks, [this](const QString& bookmark) {
        return RunBookmarkQuery(DM->MainDB, DM->MainTR, bookmark,
                                {QStringLiteral("WASTE_MAINID"), LimitId, WS.Kodp, WS.Region, WS.Year, QString()});
    });
    storeText(text, true);
}

void TFUsl::SaveAsDefault()
{
    if (QMessageBox::question(this, QStringLiteral("Вопрос..."), QStringLiteral("Сохранить данное значение как значение по умолчанию?"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes)
        return;
    Memo->UpdateRecord();
    PostPendingEdit(Limit);
    SaveLimitDefault(Column, ConditionsRegionKey(WS.Region), Limit->FieldByName(Column)->AsString());
    DM->WriteJournalRecord(Mode == ConditionsMode ? QStringLiteral("Изменено значение по умолчанию для условий размещения отходов")
                                                  : QStringLiteral("Изменено значение по умолчанию для примечания"),
                           LimitJournalTask, QStringLiteral("LIM_DEF_PARAMS"), WS.Region, 0);
}

void TFUsl::Clear()
{
    if (WS.ReadOnly)
        return;
    storeText(QString(), true);
}

void ShowConditionsWnd(const QString& limitId, int mode)
{
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    auto* dialog = new TFUsl(limitId, mode);
    FreeMessageWindow();
    dialog->ShowModal();
    delete dialog;
}

}   // namespace waste
