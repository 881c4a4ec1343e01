#include "modules/hazard/ui/releases/ReleaseWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/ModuleCalls.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "modules/hazard/ui/ReferenceValues.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/calculators/MassCalculatorSupport.h"
#include "modules/hazard/ui/register/ArchivePicker.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/text/Encoding.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace heldra {

TReleaseWnd::TReleaseWnd(const QString& name, const QString& caption) : TAccidentWnd(name, caption) {}

TKVDBEdit* TReleaseWnd::AddInput(const QString& objectName, const QString& caption, const QString& column, bool readOnly)
{
    TKVDBEdit* edit = AddEdit(objectName, column, readOnly);
    if (QLabel* label = CaptionOfLine(edit))
        label->setText(caption);
    edit->setToolTip(caption);
    return edit;
}

QLineEdit* TReleaseWnd::AddConstant(const QString& caption, const QString& text)
{
    const int line = CalcGrid()->rowCount();
    auto* edit = new QLineEdit(text, this);
    edit->setReadOnly(true);
    edit->setBackgroundRole(QPalette::Button);
    CalcGrid()->addWidget(new QLabel(caption, this), line, 0);
    CalcGrid()->addWidget(edit, line, 1);
    return edit;
}

QToolButton* TReleaseWnd::AddButton(QWidget* edit, const QString& objectName, std::function<void()> action)
{
    int row = 0, col = 0, rowSpan = 0, colSpan = 0;
    CalcGrid()->getItemPosition(CalcGrid()->indexOf(edit), &row, &col, &rowSpan, &colSpan);
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setText(QStringLiteral("..."));
    connect(button, &QToolButton::clicked, this, ShowingErrors(this, std::move(action)));
    CalcGrid()->addWidget(button, row, 2);
    return button;
}

QToolButton* TReleaseWnd::AddMenuButton(QWidget* edit, const QString& objectName, const QList<std::pair<QString, int>>& items,
                                        std::function<void(int tag)> picked)
{
    QToolButton* button = AddButton(edit, objectName, [] {});
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(button);
    for (const auto& [text, tag] : items)
        connect(menu->addAction(text), &QAction::triggered, this, ShowingErrors(this, [picked, tag = tag] { picked(tag); }));
    button->setMenu(menu);
    return button;
}

void TReleaseWnd::AddHelpButtons(const QList<std::pair<QString, int>>& buttons)
{
    auto* row = new QHBoxLayout;
    for (const auto& [hint, tag] : buttons) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("HelpButton%1").arg(tag));
        button->setText(QStringLiteral("?"));
        button->setToolTip(hint);
        connect(button, &QToolButton::clicked, this, [this, tag = tag] { HelpActExecute(tag); });
        row->addWidget(button);
    }
    row->addStretch(1);
    FormulaPanel()->addLayout(row);
}

QLabel* TReleaseWnd::CaptionOfLine(const QWidget* edit) const
{
    int row = 0, col = 0, rowSpan = 0, colSpan = 0;
    const int index = CalcGrid()->indexOf(edit);
    if (index < 0)
        return nullptr;
    CalcGrid()->getItemPosition(index, &row, &col, &rowSpan, &colSpan);
    QLayoutItem* item = CalcGrid()->itemAtPosition(row, 0);
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

void TReleaseWnd::SetLineShown(QWidget* edit, bool shown)
{
    SetLineVisible(CalcGrid(), edit, shown);
}

void TReleaseWnd::Compute()
{
    TMethodRow row = MethodRow();
    ComputeRow(row);
    Accident().ApplyRow(row);
}

void TReleaseWnd::HelpActExecute(int tag)
{
    if (const QString topic = Topic(tag); !topic.isEmpty())
        OpenHelpTopic(QStringLiteral("heldra.chm#") + topic);
}

QString TReleaseWnd::PlainResultText(const QString& column) const
{
    const double value = Value(column);
    return value == 0 ? QStringLiteral("-") : FloatToStr(value);
}

QString TReleaseWnd::SubstanceCode() const
{
    const QString code = DM->GetAccidentSubstanceCode(AccidentId);
    return code.trimmed().isEmpty() ? QString() : code;
}

void TReleaseWnd::FillFromReference(const QString& column, const QString& conditions,
                                    std::initializer_list<std::pair<int, int>> asks, double factor)
{
    if (RowData()->IsEmpty() || AccidentId.isEmpty())
        return;
    SetClassifierFactory(CurKODP);
    std::optional<double> value;
    for (const auto& [parameter, qualifier] : asks)
        if (!value)
            value = SubstanceReferenceNumber(SubstanceCode(), conditions, parameter, qualifier);
    SetValue(column, value ? *value * factor : 0);
    PostRow();
}

void TReleaseWnd::PickInto(const QString& column, int tag, bool passPressure)
{
    if (passPressure && Libraries.VuraSetParam)
        Libraries.VuraSetParam("P", ToWin1251(FloatToStr(Value(QStringLiteral("K6"))) + QStringLiteral(";22")).constData());
    PostRow();
    const double value = PickValueFromArchive(Accident().RowId(), AccidentId, tag, QString(), QString());
    SetValue(column, value);
    PostRow();
}

}   // namespace heldra
