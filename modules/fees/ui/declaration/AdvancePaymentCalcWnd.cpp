#include "modules/fees/ui/declaration/AdvancePaymentCalcWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/declaration/AdvanceBases.h"
#include "modules/fees/ui/FeeDataSets.h"
#include "modules/fees/ui/FeeOpeners.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/payments/PaymentWindowParts.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/OpenerTable.h"
#include "shared/forms/ShowHelp.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace feecalc {

namespace {

const char* const StoredColumns[] = {"VAL141", "VAL142", "VAL143", "VAL144", "VAL175"};

QStringList MethodItems(int kind)
{
    const QString quarter = QStringLiteral("одна четвертая часть суммы платы");
    const QString second = kind <= 2   ? quarter + QStringLiteral(", определенная по НДВ, ВРВ")
                           : kind == 3 ? quarter + QStringLiteral(", определенная по НДС, ВРС")
                                       : quarter + QStringLiteral(", определенная по лимитам на размещение отходов");
    return {QStringLiteral("одна четвертая часть суммы платы за негативное воздействие на окружающую среду"), second,
            QStringLiteral("по данным производственного экологического контроля")};
}

}   // namespace

TAdvancePaymentCalcWnd::TAdvancePaymentCalcWnd(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("AdvancePaymentCalcWnd"));
    setWindowTitle(QStringLiteral("Расчет суммы авансовых платежей"));
    Advance = FeeTableSet(this, "PAYMENT_ADVANCE");
    const auto newId = Advance->BeforePost;
    Advance->BeforePost = [this, newId](TDataSet* set) {
        if (set->FieldByName(QStringLiteral("ID"))->AsString().isEmpty()) {
            set->FieldByName(QStringLiteral("REG"))->SetAsString(FS.Region);
            set->FieldByName(QStringLiteral("KODP"))->SetAsString(FS.Kodp);
            set->FieldByName(QStringLiteral("YEAR_"))->SetAsString(YearEdit->text().trimmed());
        }
        newId(set);
    };
    Advance->PostAfterEdit = true;
    source_ = new TDataSource(Advance);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);
    QAction* nmdAct = AddFormAction(this, "NMDAct", QStringLiteral("Нормативная документация"));
    QAction* closeAct = AddFormAction(this, "CloseAct", QStringLiteral("Выход"), {}, QKeySequence(Qt::ALT | Qt::Key_F4));
    bar->addAction(nmdAct);
    bar->addAction(closeAct);
    connect(nmdAct, &QAction::triggered, this, [] {
        OpenHelpFile(FS.ModuleFolder + QStringLiteral("help/payment_nmd.chm"), QStringLiteral("p255.htm#B007"));
    });
    connect(closeAct, &QAction::triggered, this, &QWidget::close);

    auto* methods = new QGroupBox(QStringLiteral("Способ исчисления авансового платежа"), this);
    auto* methodGrid = new QGridLayout(methods);
    methodGrid->addWidget(new QLabel(QStringLiteral("Расчет авансовых платежей за:"), methods), 0, 0);
    YearEdit = new QLineEdit(FS.Year, methods);
    YearEdit->setObjectName(QStringLiteral("YearEdit"));
    YearEdit->setInputMask(QStringLiteral("9999"));
    YearEdit->setMaximumWidth(50);
    methodGrid->addWidget(YearEdit, 0, 1, Qt::AlignLeft);
    const char* const labels[] = {"авансовый платеж за выбросы", "авансовый платежза выбросы ПНГ",
                                  "авансовый платеж за сбросы",
                                  "авансовый платеж за размещение отходов\n производства и потребления",
                                  "авансовый платеж за размещение ТКО"};
    for (int kind = 1; kind <= 5; ++kind) {
        methodGrid->addWidget(new QLabel(QString::fromUtf8(labels[kind - 1]), methods), kind, 0);
        auto* box = new QComboBox(methods);
        box->setObjectName(QStringLiteral("MethodBox%1").arg(kind));
        box->addItems(MethodItems(kind));
        MethodBoxes << box;
        methodGrid->addWidget(box, kind, 1);
        connect(box, &QComboBox::currentIndexChanged, this, [this, kind](int item) {
            if (!reading_)
                ShowingErrors(this, [this, kind, item] { ComboBoxChange(kind, item); })();
        });
    }
    layout->addWidget(methods);
    CaptionLabel = new QLabel(QStringLiteral("Выбранный способ исчисления авансового платежа"), this);
    CaptionLabel->setObjectName(QStringLiteral("CaptionLabel"));
    layout->addWidget(CaptionLabel);

    auto* sums = new QGroupBox(QStringLiteral("Суммы авансовых платежей:, руб."), this);
    auto* grid = new QGridLayout(sums);
    for (int q = 1; q <= 3; ++q)
        grid->addWidget(new QLabel(QStringLiteral("%1 квартал").arg(q), sums), 0, 3 * q - 2, 1, 3, Qt::AlignCenter);
    const char* const rows[] = {"За выбросы", "За выбросы ПНГ", "За сбросы загрязняющих веществ", "За размещение отходов",
                                "За размещение ТКО"};
    for (int kind = 1; kind <= 5; ++kind) {
        grid->addWidget(new QLabel(QString::fromUtf8(rows[kind - 1]), sums), kind, 0);
        QList<QLineEdit*> bases;
        for (int q = 1; q <= 3; ++q) {
            TDBEdit* stored = BoundEdit(sums, source_, QStringLiteral("%1_%2").arg(QLatin1String(StoredColumns[kind - 1])).arg(q),
                                        false, 90);
            grid->addWidget(stored, kind, 3 * q - 2);
            auto* base = new QLineEdit(sums);
            base->setObjectName(QStringLiteral("Base%1%2").arg(kind).arg(q));
            base->setReadOnly(true);
            base->setMaximumWidth(100);
            bases << base;
            grid->addWidget(base, kind, 3 * q - 1);
            auto* button = new QToolButton(sums);
            button->setText(QStringLiteral("..."));
            button->setToolTip(QStringLiteral("Расчет"));
            const int tag = 10 * kind + q;
            button->setObjectName(QStringLiteral("CalcButton%1").arg(tag));
            CalcButtons << button;
            grid->addWidget(button, kind, 3 * q);
            connect(button, &QToolButton::clicked, this,
                    ShowingErrors(this, [this, tag] { GetAdvancePaymentClick(tag); }));
        }
        BaseEdits << bases;
    }
    layout->addWidget(sums);
    layout->addStretch(1);
    AddHintStatusBar(this, layout);
    connect(YearEdit, &QLineEdit::editingFinished, this, ShowingErrors(this, [this] {
                FS.Year = YearEdit->text().trimmed();
                UpdateData();
            }));
}

TAdvancePaymentCalcWnd::~TAdvancePaymentCalcWnd()
{
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    delete source_;
}

void TAdvancePaymentCalcWnd::UpdateData()
{
    Advance->CloseAndClearSql();
    Advance->SelectSQL().SetText(QStringLiteral("select * from PAYMENT_ADVANCE where YEAR_ = :pYEAR and KODP = :pKODP"));
    Advance->Params()[0].SetValue(YearEdit->text().trimmed());
    Advance->Params()[1].SetValue(FS.Kodp);
    DM->MainTR.EnsureStarted();
    Advance->Open();
    reading_ = true;
    for (int kind = 1; kind <= 5; ++kind) {
        const int stored = Advance->IsEmpty() ? 0 : Advance->FieldByName(QStringLiteral("VAL0%1").arg(kind))->AsInteger();
        MethodBoxes[kind - 1]->setCurrentIndex(std::clamp(stored + 1, 0, 2));
    }
    reading_ = false;
    for (int kind = 1; kind <= 5; ++kind)
        if (MethodBoxes[kind - 1]->currentIndex() <= 1)
            SetReperValue(kind);
}

void TAdvancePaymentCalcWnd::SetReperValue(int kind)
{
    const double base = AdvanceBase(kind, YearEdit->text(), FS.Kodp, FS.Region);
    for (QLineEdit* edit : BaseEdits[kind - 1])
        edit->setText(QString::number(base, 'f', 2));
}

void TAdvancePaymentCalcWnd::ComboBoxChange(int kind, int item)
{
    if (Advance->IsEmpty())
        Advance->Insert();
    else if (Advance->State() != dsEdit && Advance->State() != dsInsert)
        Advance->Edit();
    Advance->FieldByName(QStringLiteral("VAL0%1").arg(kind))->SetAsInteger(item - 1);
    Advance->Post();
    if (item <= 1)
        SetReperValue(kind);
}

void TAdvancePaymentCalcWnd::GetAdvancePaymentClick(int tag)
{
    const int kind = tag / 10, quarter = tag % 10;
    if (MethodBoxes[kind - 1]->currentIndex() <= 1) {
        RunFeeOpener(QStringLiteral("ShowPaymentTitleWindow"), {1});
        return;
    }
    const QString variant = QString::number(FS.AppType);
    const auto other = [&](const QString& task, const QString& library) {
        ShowOtherModuleTask(FS.ConnectUser, FS.ConnectPassword, FS.ConnectDatabase, FS.Kodp, FS.Year, FS.Region, task,
                            library);
    };
    switch (kind) {
    case 1: other(QStringLiteral("3195%1;").arg(quarter) + variant, QStringLiteral("emissionfee.dll")); break;
    case 2: other(QStringLiteral("3196%1;").arg(quarter) + variant, QStringLiteral("emissionfee.dll")); break;
    case 3: other(QStringLiteral("4015;") + variant, QStringLiteral("water.dll")); break;
    default: RunFeeOpener(QStringLiteral("ShowPaymentWindow"), {40 + quarter}); break;
    }
}

void TAdvancePaymentCalcWnd::SaveAll()
{
    if (Advance->Active())
        Advance->CheckBrowseMode();
}

void TAdvancePaymentCalcWnd::closeEvent(QCloseEvent* event)
{
    ShowingErrors(this, [this] { SaveAll(); })();
    TVestraForm::closeEvent(event);
}

int ShowAdvancePaymentCalcWindow()
{
    ShowWaitWindow();
    TAdvancePaymentCalcWnd window(nullptr);
    FS.Year = QString::number(ShellYear());
    window.YearEdit->setText(FS.Year);
    window.CaptionLabel->setText(DM->GetDataCaption());
    window.UpdateData();
    window.setWindowState(Qt::WindowMaximized);
    HideWaitWindow();
    window.exec();
    return 1;
}

void RegisterAdvancePaymentCalcWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowAdvancePaymentCalcWindow"),
                     [](const QVariantList&) { return QVariant(ShowAdvancePaymentCalcWindow()); });
}

}   // namespace feecalc
