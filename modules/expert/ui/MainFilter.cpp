#include "modules/expert/ui/MainFilter.h"

#include "modules/expert/core/CaseRegister.h"
#include "modules/expert/ui/SiblingLibraries.h"

#include "platform/ui/MessageBoxes.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/ShowHelp.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace expert {

TFilterWnd::TFilterWnd() : TVestraForm(nullptr)
{
    setObjectName(QStringLiteral("FilterWnd"));
    setWindowTitle(QStringLiteral("Правила отбора"));
    auto* grid = new QGridLayout(this);
    const auto clearButton = [this](int tag) {
        auto* x = new QPushButton(QStringLiteral("X"), this);
        x->setObjectName(QStringLiteral("ClearButton%1").arg(tag));
        QFont bold = x->font();
        bold.setBold(true);
        x->setFont(bold);
        x->setFixedWidth(28);
        connect(x, &QPushButton::clicked, this, [this, tag] { ClearRule(tag); });
        ClearButtons.append(x);
        return x;
    };
    const auto list = [&](int row, const QString& caption, const char* name, const QStringList& items) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->addItems(items);
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(box, row, 1);
        return box;
    };
    ConclusionBox = list(0, QStringLiteral("Заключение ГЭЭ:"), "ConclusionBox",
                         {QStringLiteral("Положительное"), QStringLiteral("Отрицательное")});
    CompletenessBox = list(1, QStringLiteral("Комплектность материалов:"), "CompletenessBox",
                           {QStringLiteral("Да"), QStringLiteral("Нет")});
    MaterialsBox = list(2, QStringLiteral("Материалы:"), "MaterialsBox", {QStringLiteral("Приняты"), QStringLiteral("Возвращены")});
    PaymentBox = list(3, QStringLiteral("Оплата ГЭЭ:"), "PaymentBox",
                      {QStringLiteral("Оплачена полностью"), QStringLiteral("Оплачена частично"), QStringLiteral("Не оплачена")});
    // tags in the order of the original handler: 0 conclusion, 1 completeness, 2 payment, 3 materials, 4 OKATO
    QPushButton* x0 = clearButton(0);
    QPushButton* x1 = clearButton(1);
    QPushButton* x2 = clearButton(2);
    QPushButton* x3 = clearButton(3);
    grid->addWidget(x0, 0, 2);
    grid->addWidget(x1, 1, 2);
    grid->addWidget(x3, 2, 2);
    grid->addWidget(x2, 3, 2);
    grid->addWidget(new QLabel(QStringLiteral("ОКАТО:"), this), 4, 0);
    auto* okato = new QHBoxLayout;
    OkatoEdit = new QLineEdit(this);
    OkatoEdit->setObjectName(QStringLiteral("OkatoEdit"));
    okato->addWidget(OkatoEdit, 1);
    auto* pick = new QPushButton(QStringLiteral("..."), this);
    pick->setObjectName(QStringLiteral("Sel01Button"));
    pick->setFixedWidth(28);
    connect(pick, &QPushButton::clicked, this, ShowingErrors(this, [this] { PickOkato(); }));
    okato->addWidget(pick);
    grid->addLayout(okato, 4, 1);
    grid->addWidget(clearButton(4), 4, 2);
    auto* buttons = new QHBoxLayout;
    auto* help = new QPushButton(QStringLiteral("Помощь"), this);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(ok, &QPushButton::clicked, this, [this] { Finish(1); });
    connect(cancel, &QPushButton::clicked, this, [this] { Finish(0); });
    connect(help, &QPushButton::clicked, this,
            [] { OpenHelpFile(ProgramPath + QStringLiteral("help/gosexp.chm"), QStringLiteral("main.html")); });
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 5, 0, 1, 3);
    setFixedSize(sizeHint().expandedTo(QSize(460, 0)));

    ConclusionBox->setCurrentIndex(CurrentFilter.Conclusion);
    CompletenessBox->setCurrentIndex(CurrentFilter.Completeness);
    MaterialsBox->setCurrentIndex(CurrentFilter.Materials);
    PaymentBox->setCurrentIndex(CurrentFilter.Payment);
    OkatoEdit->setText(CurrentFilter.Okato);
    ConclusionChanged();
    connect(ConclusionBox, &QComboBox::currentIndexChanged, this, [this] { ConclusionChanged(); });
}

void TFilterWnd::ConclusionChanged()
{
    const bool positive = ConclusionBox->currentIndex() == 0;
    if (positive) {
        CompletenessBox->setCurrentIndex(0);
        PaymentBox->setCurrentIndex(0);
        MaterialsBox->setCurrentIndex(0);
    }
    for (QWidget* w : {static_cast<QWidget*>(CompletenessBox), static_cast<QWidget*>(PaymentBox),
                       static_cast<QWidget*>(MaterialsBox), static_cast<QWidget*>(ClearButtons[1]),
                       static_cast<QWidget*>(ClearButtons[2]), static_cast<QWidget*>(ClearButtons[3])})
        w->setEnabled(!positive);
}

void TFilterWnd::ClearRule(int tag)
{
    switch (tag) {
    case 0:
        ConclusionBox->setCurrentIndex(-1);
        ConclusionChanged();
        break;
    case 1:
        CompletenessBox->setCurrentIndex(-1);
        break;
    case 2:
        PaymentBox->setCurrentIndex(-1);
        break;
    case 3:
        MaterialsBox->setCurrentIndex(-1);
        break;
    default:
        OkatoEdit->clear();
    }
}

void TFilterWnd::PickOkato()
{
    const QString code = PickClassifier(QStringLiteral("klokato"), 0, QString());
    if (!code.isEmpty())
        OkatoEdit->setText(code);
}

void TFilterWnd::Finish(int result)
{
    Result = result;
    CurrentFilter.Conclusion = ConclusionBox->currentIndex();
    CurrentFilter.Completeness = CompletenessBox->currentIndex();
    CurrentFilter.Materials = MaterialsBox->currentIndex();
    CurrentFilter.Payment = PaymentBox->currentIndex();
    CurrentFilter.Okato = OkatoEdit->text().trimmed();
    close();
}

int ShowFilterWindow(int)
{
    TFilterWnd window;
    window.ShowModal();
    return window.Result;
}

}   // namespace expert
