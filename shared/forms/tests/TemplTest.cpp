// The base data-entry form over a real database: new rows get their keys, changes are committed,
// a lost connection comes back at the same record, read-only mode locks editing, docking hides
// the header.

#include "FormsTestSupport.h"

#include "shared/grids/KVGrid.h"

#include "platform/data/DataSet.h"
#include "platform/db/IBSQL.h"
#include "platform/ui/testing/ModalWindows.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/Reopen.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QTimer>

namespace {

// Opens the sample form over the module test database and sends it real key presses. The QPointer
// turns null when the form frees itself, which the closing test relies on.
class KvFormTest : public ModuleDatabase
{
public:
    // Key presses go to the focused widget, so the window must be active and the grid focused
    // before a test types. UpdateActions is called directly to bring the actions up to date
    // without waiting for the application to do it.
    TSampleForm* openForm()
    {
        form = new TSampleForm();
        form->showNormal();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        form->DBGrid->setFocus();
        form->UpdateActions();
        return form;
    }
    void TearDown() override
    {
        // The form goes before the database it works on. Deleting a null pointer is harmless if
        // the form has already freed itself.
        delete form.data();
        ModuleDatabase::TearDown();
    }
    static void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    QString stored(const QString& select) { return db.FirstValue(select); }

    QPointer<TSampleForm> form;
};

TEST_F(KvFormTest, InsertsARowWhoseIdAndEnterpriseTheFormFills)
{
    openForm();
    EXPECT_EQ(form->kvDataSet->RecordCount(), 2);
    EXPECT_EQ(form->StatusPanels[3]->text(), "2");
    ASSERT_TRUE(form->AddAct->isEnabled());
    key(Qt::Key_Insert);
    EXPECT_EQ(form->kvDataSet->State(), dsInsert);
    form->DBGrid->SetSelectedIndex(3);   // ID, KODP, YEAR_, NAME
    for (const QChar ch : QStringLiteral("Насосная")) {
        // Cyrillic letters are sent as events carrying their own text, because QTest's character
        // helpers work in Latin-1. The focus widget is looked up for each letter, so typing
        // follows the focus if an editor takes it.
        QKeyEvent press(QEvent::KeyPress, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
    key(Qt::Key_Return);
    key(Qt::Key_Up);   // leaving the new record posts it
    EXPECT_EQ(form->kvDataSet->State(), dsBrowse);
    EXPECT_TRUE(form->Modified());

    // Committed: another attachment sees the row with its keys.
    const QString id = stored("select ID from SAMPLE_ROWS where NAME = 'Насосная'");
    EXPECT_GT(id.toLongLong(), 0);
    EXPECT_EQ(stored("select KODP || '/' || YEAR_ from SAMPLE_ROWS where NAME = 'Насосная'"), "1001/2024");

    // "Повтор" copies every field but ID; the copy gets an ID of its own.
    form->kvDataSet->First();
    // Moving to the first record can change which actions are allowed, and a shortcut does nothing
    // while its action is disabled.
    form->UpdateActions();
    key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(form->kvDataSet->FieldByName("NAME")->AsString(), QStringLiteral("Котельная"));
    form->kvDataSet->Post();
    // Two distinct IDs mean that the source row and its copy do not share a key.
    EXPECT_EQ(stored("select count(distinct ID) from SAMPLE_ROWS where NAME = 'Котельная'"), "2");

    // Deleting asks first.
    form->UpdateActions();
    TMessageBoxSeen seen;
    // The answer is arranged before the key press, since the question box blocks until it is
    // closed.
    WhenModal([&seen](QWidget* box) {
        seen.Text = static_cast<QMessageBox*>(box)->text();
        static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
    });
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(seen.Text, QStringLiteral("Удалить запись?"));
    // Two rows at the start, one inserted and one copied make four; the deletion leaves three.
    EXPECT_EQ(form->kvDataSet->RecordCount(), 3);
}

TEST_F(KvFormTest, ALostConnectionReopensAtTheSameRecordAndTheChangeIsStored)
{
    openForm();
    form->kvDataSet->Last();
    {
        // The attachment looks up its own number, then a second connection deletes that number
        // from mon$attachments, which makes Firebird end the first one. The block closes the
        // second connection before the form is used again.
        TIBSQL attachment(&db.Database());
        attachment.SetSQL(QStringLiteral("select current_connection from rdb$database"));
        attachment.ExecQuery();
        const QString id = attachment.Fields(0).AsString();
        attachment.Close();
        std::unique_ptr<TempConnection> admin = db.Connect();
        TIBSQL end(&admin->Database);
        end.SetSQL(QStringLiteral("delete from mon$attachments where mon$attachment_id = :ID"));
        end.ParamByName(QStringLiteral("ID")).SetAsString(id);
        end.ExecQuery();
        admin->Transaction.Commit();
    }
    TMessageBoxSeen error;
    bool reconnectShown = false;
    WhenModal([&](QWidget* box) {
        error.Text = static_cast<QMessageBox*>(box)->text();
        // The handler for the reconnect window is set from within the first one, before the error
        // box closes. Set earlier, it could meet the error box instead. Interval 0 spares the test
        // the wait for the window's timer.
        WhenModal([&](QWidget* window) {
            reconnectShown = qobject_cast<TReOpenForm*>(window) != nullptr;
            if (auto* reopen = qobject_cast<TReOpenForm*>(window))
                reopen->Timer1->setInterval(0);
        });
        box->close();
    });
    form->kvDataSet->Edit();
    form->kvDataSet->FieldByName("NAME")->SetAsString(QStringLiteral("Склад №2"));
    form->kvDataSet->Post();
    EXPECT_FALSE(error.Text.isEmpty());
    EXPECT_TRUE(reconnectShown);
    EXPECT_TRUE(db.Database().TestConnected());
    // The cursor is back on the last record, 102, and the new name is stored without the test
    // entering it again.
    EXPECT_EQ(form->kvDataSet->FieldByName("ID")->AsInteger(), 102);
    EXPECT_EQ(form->kvDataSet->State(), dsBrowse);
    EXPECT_EQ(stored("select NAME from SAMPLE_ROWS where ID = 102"), QStringLiteral("Склад №2"));
}

TEST_F(KvFormTest, ReadOnlyModeLocksEditingAndAStatusBarTagStopsTheCount)
{
    // Set before the form is built, so the form starts in this mode.
    ReadOnlyMode = true;
    openForm();
    EXPECT_FALSE(form->AddAct->isEnabled());
    EXPECT_FALSE(form->DelAct->isEnabled());
    EXPECT_FALSE(form->CopyAct->isEnabled());
    EXPECT_TRUE(form->DBGrid->ReadOnly);
    EXPECT_FALSE(form->DBGrid->Options() & dgEditing);
    EXPECT_FALSE(form->kvDataSet->CanInsert || form->kvDataSet->CanEdit || form->kvDataSet->CanDelete);
    delete form.data();

    ReadOnlyMode = false;
    form = new TSampleForm();
    // Without the tag this panel shows the record count, as in the insert test. It is cleared
    // first, so text found afterwards could only come from UpdateActions.
    SetControlTag(form->StatusBar, 1);
    form->StatusPanels[3]->clear();
    form->UpdateActions();
    EXPECT_TRUE(form->StatusPanels[3]->text().isEmpty());
}

TEST_F(KvFormTest, ClosedWhileRunByExecTheWindowIsLeftToItsCallerElseItFreesItself)
{
    form = new TSampleForm();
    // Queued before exec, which blocks until the form closes.
    QTimer::singleShot(0, form, [this] {
        form->CloseAct->trigger();
        // Any pending deleteLater is carried out at once, so a form that had asked to be freed
        // would be gone by the check below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    form->exec();
    ASSERT_TRUE(form);   // a caller may hold it on its stack
    delete form.data();

    openForm()->CloseAct->trigger();
    // No event loop is running here to carry out the deferred deletion, so it is dispatched by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
}

TEST_F(KvFormTest, DockedModeHidesTheHeader)
{
    openForm();
    form->WMDockedMode(true);
    // isHidden reports the widget's own hidden flag, so it does not depend on whether the parent
    // window is on screen.
    EXPECT_TRUE(form->YearLabel->isHidden());
    EXPECT_TRUE(form->ToolBar2->isHidden());
    EXPECT_FALSE(form->ReturnAct->isVisible());
    form->WMDockedMode(false);
    EXPECT_FALSE(form->YearLabel->isHidden());
}

}   // namespace
