// The table window base: "Ввод" and "Удалить" follow the data set and the summary mode, and deleting
// asks by the row's name.

#include "FormsTestSupport.h"

#include "shared/forms/ChildForm.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>

namespace {

class TSummedForm : public TChildForm
{
public:
    bool IsSummaryMode() const override { return summary_; }
    void SetSummaryMode(bool value) override { summary_ = value; }

private:
    bool summary_ = false;
};

using ChildFormTest = ModuleDatabase;

TEST_F(ChildFormTest, SummaryModeLocksTheRowsAndDeletingAsksByName)
{
    TSummedForm form;
    form.kvDataSet->SelectSQL().SetText(QStringLiteral("select * from SAMPLE_ROWS where ID = 101"));
    form.kvDataSet->SetTablename(QStringLiteral("SAMPLE_ROWS"));
    form.kvDataSet->AutoGen = true;
    form.UpdateActions();
    EXPECT_FALSE(form.AddAct->isEnabled());   // closed
    form.kvDataSet->Open();
    form.UpdateActions();
    EXPECT_TRUE(form.AddAct->isEnabled());
    EXPECT_TRUE(form.DelAct->isEnabled());

    form.ToggleSummaryMode();
    form.UpdateActions();
    EXPECT_FALSE(form.AddAct->isEnabled());
    EXPECT_FALSE(form.DelAct->isEnabled());
    QAction sum;
    sum.setCheckable(true);
    form.UpdateSummaryAction(&sum);
    EXPECT_TRUE(sum.isChecked());
    form.ToggleSummaryMode();
    form.UpdateActions();

    QString asked;
    WhenModal([&asked](QWidget* box) {
        asked = static_cast<QMessageBox*>(box)->text();
        static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
    });
    form.DelAct->trigger();
    EXPECT_EQ(asked, QStringLiteral("Удалить Котельная?"));
    form.UpdateActions();
    EXPECT_FALSE(form.DelAct->isEnabled());   // no rows left
}

}   // namespace
