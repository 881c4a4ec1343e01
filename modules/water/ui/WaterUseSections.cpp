// The sections of the water-use window: the consumers, the systems window embedded for the supply
// or the discharge systems, the surface runoff and the summary data.

#include "modules/water/ui/WPrM.h"
#include "modules/water/ui/WPrS.h"

#include "shared/data/MDM.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/Field.h"

#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <QToolButton>

namespace hydrouse {

namespace {

// The pages of the section stack: the two systems sections share one.
constexpr int StackPage[] = {0, 1, 1, 2, 3};

}   // namespace

// Switches the window to a section. The section's value indexes both SectionButtons and StackPage,
// so the enumeration, the buttons and the page list must keep the same order.
void TFWPrM::ShowSection(TSection section)
{
    for (int i = 0; i < SectionButtons.size(); ++i)
        SectionButtons[i]->setChecked(i == section);
    switch (section) {
    // Both systems sections return here because ShowSystemsPanel selects the stack page itself.
    case SupplySection: ShowSystemsPanel(QStringLiteral("0,1,2"), 0, QString()); return;
    case DischargeSection: ShowSystemsPanel(QStringLiteral("1,2,3,4"), 1, QString()); return;
    case SummarySection: checkall(); break;
    default: break;
    }
    Sections->setCurrentIndex(StackPage[section]);
    // Done after the page switch, so the grid is on the current page when it takes the focus.
    if (section == RunoffSection)
        KVGrid8->setFocus();
    else if (section == SummarySection)
        LoadSummary();
}

QString TFWPrM::SystemsTitle()
{
    // An empty region and "0" both stand for the whole country; otherwise the name is read from
    // the database.
    const QString region = Reg();
    QString title = region.isEmpty() || region == QLatin1String("0")
                        ? QStringLiteral("Российская федерация")
                        : mdm::DM->GetSQL(QStringLiteral("select NAME from FULLNAMEREG(:REG)"), {region}).trimmed();
    if (!KODP().isEmpty())
        title += QLatin1Char(' ') +
                 mdm::DM->GetSQL(QStringLiteral("select SNAZ from B0002 where KOD = :KOD"), {KODP()}).trimmed();
    if (Year() > 0)
        title += QStringLiteral("   Данные за %1 год").arg(Year());
    return title;
}

// Modes 0 and 1 show supply and discharge with the host bar; in other modes the bar is hidden and
// number picks the system to stand on.
void TFWPrM::ShowSystemsPanel(const QString& kinds, int mode, const QString& number)
{
    SystemsShown = {kinds, mode, number};
    // The window is created on first use and then reused, which is why the context, kinds and
    // title below are set again on each call.
    if (!Systems) {
        Systems = new TFWPrS(this);
        Systems->SetHostedMode({[this] { ShowSection(ConsumersSection); }, [this] { ShowSection(RunoffSection); },
                                [this] { ShowSection(SummarySection); },
                                [this] {
                                    if (RF)
                                        RF->CloseNavigator();
                                }});
    }
    Systems->SetWorkContext(KODP(), Reg(), Year());
    Systems->KindList = kinds;
    if (mode != 2)
        Systems->FillInsertKindMenu(kinds);
    SystemsTitleLabel->setText(mode != 2 ? SystemsTitle() : QString());
    Systems->ShowSystemKinds(kinds);
    Systems->HostBar->setVisible(mode < 2);
    if (mode < 2) {
        Systems->SwitchSupplyDischarge(kinds, mode == 1);
    } else {
        Systems->setWindowTitle(mode == 2 ? QStringLiteral("ЛОУ") : QStringLiteral("Системы водоснабжения"));
        // Without systems there is nothing to locate, so a page is chosen directly. Otherwise
        // number goes through toInt, so "007" looks for 7 and text that isn't a number looks for
        // 0.
        if (Systems->sys->IsEmpty())
            Systems->PageControl1->setCurrentIndex(mode == 2 ? 3 : 0);
        else
            Systems->sys->Locate(QStringLiteral("NUM"), QString::number(number.toInt()), {});
    }
    // the systems window's content works inside this window's systems panel
    if (Systems->DocPanel->parentWidget() != SystemsPanel)
        SystemsPanel->layout()->addWidget(Systems->DocPanel);
    Systems->DocPanel->show();
    Sections->setCurrentWidget(SystemsPanel);
    Systems->PageControl1Change();
}

// Destroys the embedded window; without one it does nothing, and the next ShowSystemsPanel creates
// a new one.
void TFWPrM::releaseSystems()
{
    if (!Systems)
        return;
    // Adding the panel to its own window's layout takes it back from SystemsPanel, so it is
    // deleted with its owner and not left behind here.
    Systems->layout()->addWidget(Systems->DocPanel);
    Systems->close();
    delete Systems;
    Systems = nullptr;
}

}   // namespace hydrouse
