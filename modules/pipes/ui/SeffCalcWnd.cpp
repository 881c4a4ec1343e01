#include "modules/pipes/ui/SeffCalcWnd.h"

#include "modules/pipes/core/HoleKernels.h"
#include "modules/pipes/core/PipesRoutines.h"
#include "modules/pipes/ui/HolePictures.h"
#include "modules/pipes/ui/HoleShapeFields.h"
#include "modules/pipes/ui/ImageSelectorWnd.h"
#include "modules/pipes/ui/WindowEntries.h"

#include "shared/formula/ui/MathLabel.h"
#include "shared/forms/WaitWindow.h"

#include "platform/host/WindowHandle.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/TextRoutines.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace pipes {

namespace {

QString AreaText(double area)
{
    return FloatToStrF(area, TFloatFormat::ffFixed, 15, 9);
}

}   // namespace

TSeffCalcWnd::TSeffCalcWnd(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SeffCalcWnd"));
    setWindowTitle(QStringLiteral("Расчет Sэфф"));
    auto* grid = new QGridLayout(this);
    Picture = new QLabel(this);
    Picture->setObjectName(QStringLiteral("Picture"));
    grid->addWidget(Picture, 0, 0, 6, 1);
    grid->addWidget(new QLabel(QStringLiteral("Форма разрыва:"), this), 0, 1);
    ShapeName = new QLineEdit(this);
    ShapeName->setObjectName(QStringLiteral("ShapeName"));
    ShapeName->setReadOnly(true);
    grid->addWidget(ShapeName, 0, 2);
    SelectHoleButton = new QToolButton(this);
    SelectHoleButton->setObjectName(QStringLiteral("SelectHoleButton"));
    SelectHoleButton->setText(QStringLiteral("..."));
    connect(SelectHoleButton, &QToolButton::clicked, this, [this] {
        Kind = SelectHoleShape(SelectHoleButton->mapToGlobal(QPoint(0, SelectHoleButton->height())), 0);
        SetHole();
    });
    grid->addWidget(SelectHoleButton, 0, 3);
    const auto dimension = [&](int row, QLabel*& label, QLineEdit*& edit, const char* name) {
        label = new QLabel(this);
        grid->addWidget(label, row, 1);
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        grid->addWidget(edit, row, 2);
    };
    dimension(1, LabelA, EditA, "EditA");
    dimension(2, LabelB, EditB, "EditB");
    dimension(3, LabelC, EditC, "EditC");
    grid->addWidget(new QLabel(QStringLiteral("S, м2:"), this), 4, 1);
    AreaEdit = new QLineEdit(this);
    AreaEdit->setObjectName(QStringLiteral("AreaEdit"));
    AreaEdit->setReadOnly(true);
    grid->addWidget(AreaEdit, 4, 2);
    auto* calc = new QToolButton(this);
    calc->setObjectName(QStringLiteral("CalcButton"));
    calc->setText(QStringLiteral("="));
    calc->setToolTip(QStringLiteral("Расчет"));
    connect(calc, &QToolButton::clicked, this, &TSeffCalcWnd::Calc);
    grid->addWidget(calc, 4, 3);
    Formula = new TMathLabel(this);
    Formula->setObjectName(QStringLiteral("Formula"));
    Formula->setMinimumHeight(28);
    grid->addWidget(Formula, 5, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    connect(ok, &QPushButton::clicked, this, [this] {
        Result = AreaText(Area);
        accept();
    });
    buttons->addWidget(ok);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(cancel, &QPushButton::clicked, this, [this] {
        Result = QStringLiteral("0");
        reject();
    });
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 6, 0, 1, 4);
    SetHole();
}

void TSeffCalcWnd::SetHole()
{
    Picture->setPixmap(HolePicture(Kind));
    ShapeName->setText(GetHoleShapeName(Kind));
    ShowHoleShape({LabelA, LabelB, LabelC, EditB, EditC, Formula}, Kind, EHoleFormula::AreaWindow);
}

void TSeffCalcWnd::Calc()
{
    try {
        Area = HoleArea(Kind, ParseNumberText(EditA->text()), ParseNumberText(EditB->text()), ParseNumberText(EditC->text()));
    } catch (const EHoleAreaError& error) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Предупреждение..."), error.Message, QMessageBox::Ok, this);
        box.exec();
        return;
    }
    AreaEdit->setText(AreaText(Area));
}

QString ShowSeffCalcWindow(QPointer<QWidget>& waitForm, const QString& position)
{
    TSeffCalcWnd window(ApplicationWindow());
    window.adjustSize();
    if (position.contains(QLatin1Char(';'))) {
        window.move(StrToIntDef(ExtractDelimitedItem(position, QStringLiteral(";"), 1), 0),
                    StrToIntDef(ExtractDelimitedItem(position, QStringLiteral(";"), 2), 0));
    } else {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        window.move(screen.center() - window.rect().center());
    }
    FreeWaitForm(waitForm);
    window.exec();
    return window.Result;
}

void RegisterSeffCalcEntry()
{
    RegisterWindowEntry(QStringLiteral("ShowSeffCalcWnd"),
                        [](TWindowCall& call) { return ShowSeffCalcWindow(call.WaitForm, call.RecordId); });
}

}   // namespace pipes
