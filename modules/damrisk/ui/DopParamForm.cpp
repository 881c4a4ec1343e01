/*
 * Lets the user pick densities, formulas and flow methods, each as a group of radio buttons tied
 * to one integer field of Choice. The constructor builds the pages and a tree that switches
 * between them; AddChoice makes each group and records it in choices_. FormShow then brings the
 * buttons in line with Choice, so Choice has to be filled before it runs. From there on clicks
 * write straight into Choice, and ShowRefinementDialog copies it back to the caller only on
 * acceptance.
 */
#include "modules/damrisk/ui/DopParamForm.h"

#include "shared/formula/ui/MLabel.h"

#include "platform/ui/ControlTag.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace damrisk {

namespace {

// The values from 0 up are positions in Pages and have to follow the order in which the
// constructor adds the widgets. pageNone is no position: it marks tree nodes without a page of
// their own, and TreeView1Change turns it into pageEmpty.
enum TPage { pageFineness, pageScour, pageFlow, pageDepth, pageEmpty, pageNone = -1 };

// These strings, like the ones below, are only drawn by TMLabel beside the buttons. Editing one
// changes what the user reads, not what is calculated; the choice itself travels as the button's
// tag.
const QString Formula17 = QStringLiteral("W_0=(g*.d^2*.rho)/(18*.nu)");
const QString Formula18 = QStringLiteral("W_0=d*.!((g*.rho_ж)/(11.2*sqrt(nu)))^String(1/1.5)");
const QString Formula19 = QStringLiteral("W_0=!((g*.d^1.2*.rho_ж)/(4.4*.nu^0.2))^String(1/1.8)");
const QString Formula20 = QStringLiteral("W_0=1.2*.sqrt(g*.d*.rho)");
const QString Formula16 =
    QStringLiteral("u_String(0i)=1.25*Sqrt((2*g*m/(2.6*rho_ж*n))*[!(rho_s-rho_ж)*d_э+0.044*C_гр*k])");
const QString Formula12 = QStringLiteral(
    "u_String(0i)=0.71*((nu^0.3*!(g*rho_ж)^0.35*d^0.05)/(Sqrt(String(0.0008)+(String(0.006)*(R_i)^(-0.25)))))");
const QString Formula13 = QStringLiteral(
    "u_String(0i)=1.8*(nu^0.136)*!(g*rho_ж)^0.432*d^0.292*lg!((660*R_i*nu^0.7)/(!(g*rho_ж)^0.35*d^0.24*k^1.81))");
const QString Formula14 = QStringLiteral("u_String(0i)=sqrt(g*rho_ж*d)*lg!(11.5*R_i/k)");

// Shared by all three pages, each of which pairs it with the tags 0 and 1 by position. Swapping
// the entries would swap the meaning of the stored values on every page.
const std::vector<std::pair<QString, QString>> DensityButtons = {
    {QStringLiteral("Абсолютная плотность жидкости"), QStringLiteral("rho`=rho_ж")},
    {QStringLiteral("Относительная плотность частиц грунта"), QStringLiteral("rho`=(rho_d-rho_ж)/rho_ж")}};

}   // namespace

TDopParamForm::TDopParamForm()
{
    setObjectName(QStringLiteral("DopParamForm"));
    setWindowTitle(QStringLiteral("Уточнение использования методики"));
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setFixedWidth(220);
    body->addWidget(TreeView1);
    Pages = new QStackedWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    // Fineness lands at 0, scour at 1, flow at 2, and the two blank widgets at 3 and 4. Without
    // the first blank one the empty page would move to 3, and setCurrentIndex(pageEmpty) would
    // find nothing at 4 and leave the old page showing.
    Pages->addWidget(BuildFinenessPage());
    Pages->addWidget(BuildScourPage());
    Pages->addWidget(BuildFlowPage());
    Pages->addWidget(new QWidget);   // the flow depth, never shown
    Pages->addWidget(new QWidget);
    body->addWidget(Pages, 1);

    auto* root = new QTreeWidgetItem(TreeView1, {QStringLiteral("Расчет")});
    root->setData(0, Qt::UserRole, pageNone);
    auto* breach = new QTreeWidgetItem(root, {QStringLiteral("Образование прорана")});
    breach->setData(0, Qt::UserRole, pageNone);
    (new QTreeWidgetItem(breach, {QStringLiteral("неразмывающей скорости")}))->setData(0, Qt::UserRole, pageScour);
    (new QTreeWidgetItem(breach, {QStringLiteral("гидравлической крупности")}))->setData(0, Qt::UserRole, pageFineness);
    (new QTreeWidgetItem(root, {QStringLiteral("Параметры потока")}))->setData(0, Qt::UserRole, pageFlow);
    // FormShow relies on this connection too: selecting a node there goes through TreeView1Change
    // just as a user's selection does.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) { TreeView1Change(node); });

    auto* buttons = new QHBoxLayout;
    SaveButton = new QPushButton(QStringLiteral("Сохранить"), this);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    CancelButton = new QPushButton(QStringLiteral("Отменить"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    buttons->addStretch();
    buttons->addWidget(SaveButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    // Nothing is gathered from the buttons on saving, since each click has already updated Choice.
    // Accept and reject only decide whether ShowRefinementDialog copies it back.
    connect(SaveButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 560);
}

// The page must already have a layout, because the group is appended to it; the order of the calls
// is thus the order on screen. Buttons and tags are matched by index, so tags needs at least as
// many entries as buttons.
QGroupBox* TDopParamForm::AddChoice(QWidget* page, const QString& title,
                                    const std::vector<std::pair<QString, QString>>& buttons, const std::vector<int>& tags,
                                    int TMethodRefinement::*field)
{
    auto* group = new QGroupBox(title, page);
    auto* grid = new QGridLayout(group);
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto* button = new QRadioButton(buttons[i].first, group);
        SetControlTag(button, tags[i]);
        grid->addWidget(button, int(i), 0);
        auto* formula = new TMLabel(group);
        formula->setText(buttons[i].second);
        grid->addWidget(formula, int(i), 1);
        // The signal is clicked and not toggled because setChecked() in Check does not emit
        // clicked. Several groups share one field: with FinenessFormula at 4, the group with tags
        // 1 and 2 falls back to its first button, and toggled would overwrite the 4 with 1. The
        // tag is captured by value since the vector may be gone by the time of a click.
        connect(button, &QRadioButton::clicked, this, [this, field, tag = tags[i]] { Choice.*field = tag; });
    }
    grid->setColumnStretch(1, 1);
    page->layout()->addWidget(group);
    // FormShow walks this list to preselect the buttons; a group left out of it would open with
    // nothing checked.
    choices_.emplace_back(group, field);
    return group;
}

QWidget* TDopParamForm::BuildFinenessPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("FinenessPage"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Расчет гидравлической крупности"), page));
    AddChoice(page, QStringLiteral("Используемая плотность"), DensityButtons, {0, 1}, &TMethodRefinement::FinenessDensity);
    const QString f17 = QStringLiteral("формула (17)  d<=0.1 мм"), f18 = QStringLiteral("формула (18)  0.1 мм < d < 0.6 мм"),
                  f19 = QStringLiteral("формула (19)  0.6 мм < d < 2.0 мм"), f20 = QStringLiteral("формула (20)  d >= 2.0 мм");
    // The three groups write the same field, with tags 1 to 4 standing for formulas (17) to (20).
    // Neighbouring groups overlap, so formula (18) must keep tag 2 in both the first and the
    // second. The array index is the number FormShow compares with the Fineness group.
    FinenessGroups[0] = AddChoice(page, QStringLiteral("Используемая формула (при d ~ 0.1 мм)"),
                                  {{f17, Formula17}, {f18, Formula18}}, {1, 2}, &TMethodRefinement::FinenessFormula);
    FinenessGroups[1] = AddChoice(page, QStringLiteral("Используемая формула (при d ~ 0.6 мм)"),
                                  {{f18, Formula18}, {f19, Formula19}}, {2, 3}, &TMethodRefinement::FinenessFormula);
    FinenessGroups[2] = AddChoice(page, QStringLiteral("Используемая формула (при d ~ 2.0 мм)"),
                                  {{f19, Formula19}, {f20, Formula20}}, {3, 4}, &TMethodRefinement::FinenessFormula);
    layout->addStretch();
    return page;
}

QWidget* TDopParamForm::BuildScourPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ScourPage"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Расчет неразмывающей скорости"), page));
    AddChoice(page, QStringLiteral("Используемая плотность"), DensityButtons, {0, 1}, &TMethodRefinement::ScourDensity);
    const QString f16 = QStringLiteral("формула (16)  d < 0.1 мм"), f12 = QStringLiteral("формула (12)  0.05 мм < d <0.25 мм"),
                  f13 = QStringLiteral("формула (13)  0.25 мм < d < 1,5 мм"), f14 = QStringLiteral("формула (14)  d > 1.5 мм");
    // The tags follow the grain size and not the formula numbers: 1 is (16), 2 is (12), 3 is (13)
    // and 4 is (14). As on the fineness page, one field serves all three groups and the index is
    // matched with the Scour group.
    ScourGroups[0] = AddChoice(page, QStringLiteral("Используемая формула (при 0.05 мм < d < 0.1мм)"),
                               {{f16, Formula16}, {f12, Formula12}}, {1, 2}, &TMethodRefinement::ScourFormula);
    ScourGroups[1] = AddChoice(page, QStringLiteral("Используемая формула (при d ~ 0.25 мм)"),
                               {{f12, Formula12}, {f13, Formula13}}, {2, 3}, &TMethodRefinement::ScourFormula);
    ScourGroups[2] = AddChoice(page, QStringLiteral("Используемая формула (при d ~ 1.5 мм)"),
                               {{f13, Formula13}, {f14, Formula14}}, {3, 4}, &TMethodRefinement::ScourFormula);
    layout->addStretch();
    return page;
}

QWidget* TDopParamForm::BuildFlowPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("FlowPage"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Расчет скорости потока"), page));
    // The two variants of depth, and likewise of velocity, differ only in the sign within the
    // denominator. With a Line(Chi_i) of 0.5 the depth factor is 1-0.5/2.35, about 0.787, for tag
    // 0 and 1-0.5/3.35, about 0.851, for tag 1.
    AddChoice(page, QStringLiteral("Глубина потока"),
              {{QStringLiteral("по РД 09-391-00"), QStringLiteral("h_i=h_i-1*!(1-(Line(Chi_i))/(2.85-Line(Chi_i)))")},
               {QStringLiteral("по РД 03-607-03"), QStringLiteral("h_i=h_i-1*!(1-(Line(Chi_i))/(2.85+Line(Chi_i)))")}},
              {0, 1}, &TMethodRefinement::DepthMethod);
    AddChoice(page, QStringLiteral("Скорость потока"),
              {{QStringLiteral("по РД 09-391-00"),
                QStringLiteral("u_i=(Q_п/(b_i-1*h_i-1))*!(1-(Line(Chi_i))/(3.32-Line(Chi_i)))")},
               {QStringLiteral("по РД 03-607-03"),
                QStringLiteral("u_i=(Q_п/(b_i-1*h_i-1))*!(1-(Line(Chi_i))/(3.32+Line(Chi_i)))")}},
              {0, 1}, &TMethodRefinement::VelocityMethod);
    AddChoice(page, QStringLiteral("Используемая плотность"), DensityButtons, {0, 1}, &TMethodRefinement::FlowDensity);
    layout->addStretch();
    return page;
}

// Falls back to the first button when no tag matches, so a group with buttons never opens blank; a
// group without any is left alone. The fallback is display only: Choice keeps its value until a
// click. Checking one button clears its siblings, as radio buttons of one parent exclude each
// other.
void TDopParamForm::Check(QGroupBox* group, int tag)
{
    const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>();
    QRadioButton* chosen = buttons.value(0);
    for (QRadioButton* button : buttons)
        if (ControlTag(button) == tag)
            chosen = button;
    if (chosen)
        chosen->setChecked(true);
}

void TDopParamForm::FormShow()
{
    Pages->setCurrentIndex(pageEmpty);
    TreeView1->expandAll();
    QTreeWidgetItem* breach = TreeView1->topLevelItem(0)->child(0);
    // The breach node carries pageNone, so the dialog opens on the empty page. Finding it by
    // position relies on the constructor adding it as the root's first child.
    TreeView1->setCurrentItem(breach);
    const TRefinementGroups groups = ApplyRefinementGroups(Choice);
    // At most one group of each set stays visible; a group number outside 0 to 2 matches none and
    // hides all three.
    for (int g = 0; g < 3; ++g) {
        FinenessGroups[size_t(g)]->setVisible(g == groups.Fineness);
        ScourGroups[size_t(g)]->setVisible(g == groups.Scour);
    }
    // Hidden groups are checked as well, which leaves Choice untouched because no click is
    // involved.
    for (const auto& [group, field] : choices_)
        Check(group, Choice.*field);
}

void TDopParamForm::TreeView1Change(QTreeWidgetItem* node)
{
    // The tree can report a null current item, which is treated like a node without a page.
    const int page = node ? node->data(0, Qt::UserRole).toInt() : pageNone;
    Pages->setCurrentIndex(page == pageNone ? pageEmpty : page);
}

bool ShowRefinementDialog(TMethodRefinement& choice)
{
    TDopParamForm dialog;
    dialog.Choice = choice;
    // Has to stand between filling Choice and showing the dialog: the constructor checks no button
    // and hides no group.
    dialog.FormShow();
    if (dialog.ShowModal() != QDialog::Accepted)
        return false;
    choice = dialog.Choice;
    return true;
}

}   // namespace damrisk
