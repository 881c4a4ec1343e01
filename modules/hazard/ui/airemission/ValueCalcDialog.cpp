#include "modules/hazard/ui/airemission/ValueCalcDialog.h"

#include "modules/hazard/core/airemission/RowAccess.h"
#include "modules/hazard/ui/airemission/WindowActions.h"

#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/text/Exception.h"
#include "platform/text/Format.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace heldra {

namespace {

void PostIfEditing(TDataSource* source)
{
    if (!source || !source->DataSet())
        return;
    if (Editing(*source->DataSet()))
        source->DataSet()->Post();
}

}   // namespace

QString TextOfMode(const QStringList& texts, int mode)
{
    if (texts.isEmpty())
        return QString();
    return texts.size() == 1 ? texts.front() : texts.value(std::max(mode, 1) - 1);
}

long double TCalcInputs::operator()(const QString& role) const
{
    TDataSource* source = dialog_.SourceOf(role);
    if (!source || !source->DataSet() || !source->DataSet()->Active())
        return 0;
    TField* field = source->DataSet()->FindField(dialog_.FieldOf(role));
    return field && !field->IsNull() ? field->AsFloat() : 0;
}

void TCalcInputs::Store(const QString& role, long double value)
{
    TDataSet* dataSet = dialog_.SourceOf(role)->DataSet();
    if (!Editing(*dataSet))
        dataSet->Edit();
    dataSet->FieldByName(dialog_.FieldOf(role))->SetAsFloat(double(value));
    dataSet->Post();
}

int TCalcInputs::Mode() const
{
    return dialog_.Mode();
}

TValueCalcDialog::TValueCalcDialog(const TCalcSpec& spec, TDataSource* main, TDataSource* substance,
                                   const TFieldMap& fields, int mode)
    : spec_(spec), main_(main), substance_(substance), fields_(fields), mode_(mode)
{
    setObjectName(spec.ObjectName);
    setWindowTitle(spec.Caption);
    if (!spec.ModeField.isEmpty() && main && main->DataSet()) {
        TField* field = main->DataSet()->FindField(spec.ModeField);
        mode_ = field && field->AsInteger() == 2 ? 2 : 1;
    }
    build();
    applyMode();
}

QString TValueCalcDialog::FieldOf(const QString& role) const
{
    const auto mapped = fields_.find(role);
    if (mapped != fields_.end())
        return mapped->second;
    for (const TCalcLine& line : spec_.Lines)
        if (line.Role == role)
            return line.DefaultField;
    return role;
}

TDataSource* TValueCalcDialog::SourceOf(const QString& role) const
{
    for (const TCalcLine& line : spec_.Lines)
        if (line.Role == role)
            return line.Row == TCalcRow::Substance ? substance_ : main_;
    return main_;
}

TKVDBEdit* TValueCalcDialog::EditOf(const QString& role) const
{
    for (const TLineWidgets& widgets : lines_)
        if (widgets.Line->Role == role)
            return widgets.Edit;
    return nullptr;
}

void TValueCalcDialog::build()
{
    auto* column = new QVBoxLayout(this);
    const auto addText = [&](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setWordWrap(true);
        column->addWidget(label);
    };
    for (const QString& text : spec_.Intro)
        addText(text);
    if (!spec_.ModeItems.isEmpty()) {
        ModeList = new QComboBox(this);
        ModeList->setObjectName(QStringLiteral("ModeList"));
        ModeList->addItems(spec_.ModeItems);
        ModeList->setCurrentIndex(mode_ - 1);
        connect(ModeList, &QComboBox::activated, this,
                [this](int index) { RunGuarded(this, [this, index] { SetMode(index + 1); }); });
        column->addWidget(ModeList);
    }
    FormulaLabel = new TMathLabel(this);
    FormulaLabel->setObjectName(QStringLiteral("MathLabel1"));
    column->addWidget(FormulaLabel);
    for (const QString& text : spec_.Notes)
        addText(text);

    auto* grid = new QGridLayout;
    column->addLayout(grid);
    TCalcInputs inputs(*this);
    for (const TCalcLine& line : spec_.Lines) {
        TLineWidgets widgets;
        widgets.Line = &line;
        const int row = grid->rowCount();
        if (!line.Symbol.isEmpty()) {
            widgets.Symbol = new TMathLabel(this);
            grid->addWidget(widgets.Symbol, row, 0);
        }
        widgets.Text = new QLabel(this);
        widgets.Text->setWordWrap(true);
        grid->addWidget(widgets.Text, row, 1);
        if (!line.Role.isEmpty()) {
            widgets.Edit = new TKVDBEdit(this);
            widgets.Edit->setObjectName(line.Role + QStringLiteral("Edit"));
            widgets.Edit->SetDataSource(line.Row == TCalcRow::Substance ? substance_ : main_);
            widgets.Edit->SetDataField(FieldOf(line.Role));
            grid->addWidget(widgets.Edit, row, 2);
        }
        if (!line.Choices.empty() || line.Pick) {
            auto* button = new QToolButton(this);
            button->setText(QStringLiteral("..."));
            button->setObjectName(line.Role + QStringLiteral("Button"));
            if (!line.Choices.empty()) {
                auto* menu = new QMenu(button);
                for (const auto& [caption, value] : line.Choices) {
                    const QString role = line.Role;
                    const double chosen = value;
                    menu->addAction(caption, this, [this, role, chosen] {
                        RunGuarded(this, [this, role, chosen] { TCalcInputs(*this).Store(role, chosen); });
                    });
                }
                button->setMenu(menu);
                button->setPopupMode(QToolButton::InstantPopup);
            } else {
                connect(button, &QToolButton::clicked, this, [this, &line] {
                    RunGuarded(this, [this, &line] {
                        TCalcInputs pickInputs(*this);
                        line.Pick(pickInputs);
                    });
                });
            }
            widgets.Button = button;
            grid->addWidget(button, row, 3);
        }
        lines_.push_back(widgets);
    }

    auto* resultRow = new QHBoxLayout;
    if (!spec_.ResultSymbol.isEmpty()) {
        auto* symbol = new TMathLabel(this);
        symbol->setText(spec_.ResultSymbol);
        resultRow->addWidget(symbol);
    }
    resultRow->addWidget(new QLabel(spec_.ResultText, this), 1);
    ResultEdit = new QLineEdit(this);
    ResultEdit->setObjectName(QStringLiteral("ResultEdit"));
    ResultEdit->setReadOnly(true);
    resultRow->addWidget(ResultEdit);
    CalcAct = new QAction(QStringLiteral("Расчет"), this);
    CalcAct->setObjectName(QStringLiteral("CalcAct"));
    connect(CalcAct, &QAction::triggered, this, [this] { RunGuarded(this, [this] { Calculate(); }); });
    auto* calcButton = new QToolButton(this);
    calcButton->setDefaultAction(CalcAct);
    resultRow->addWidget(calcButton);
    column->addLayout(resultRow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OkAct = new QAction(QStringLiteral("Ok"), this);
    OkAct->setObjectName(QStringLiteral("OkAct"));
    CancelAct = new QAction(QStringLiteral("Отмена"), this);
    CancelAct->setObjectName(QStringLiteral("CancelAct"));
    connect(OkAct, &QAction::triggered, this, &QDialog::accept);
    connect(CancelAct, &QAction::triggered, this, [this] {
        result_ = 0;
        reject();
    });
    for (QAction* action : {OkAct, CancelAct}) {
        auto* button = new QPushButton(action->text(), this);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
}

void TValueCalcDialog::SetMode(int mode)
{
    mode_ = mode;
    TDataSet* dataSet = main_ ? main_->DataSet() : nullptr;
    if (dataSet && !spec_.ModeField.isEmpty()) {
        if (!Editing(*dataSet))
            dataSet->Edit();
        dataSet->FieldByName(spec_.ModeField)->SetAsInteger(mode);
        dataSet->Post();
    }
    applyMode();
}

void TValueCalcDialog::applyMode()
{
    FormulaLabel->setText(TextOfMode(spec_.Formula, mode_));
    for (const TLineWidgets& widgets : lines_) {
        const TCalcLine& line = *widgets.Line;
        const bool shown = !line.Hidden && (line.OnlyInMode == 0 || line.OnlyInMode == mode_);
        if (widgets.Symbol) {
            widgets.Symbol->setText(TextOfMode(line.Symbol, mode_));
            widgets.Symbol->setVisible(shown);
        }
        widgets.Text->setText(TextOfMode(line.Text, mode_));
        widgets.Text->setVisible(shown);
        if (widgets.Edit) {
            widgets.Edit->setVisible(shown);
            const bool readOnly = line.ReadOnlyInMode1 && mode_ == 1;
            widgets.Edit->setReadOnly(readOnly);
            widgets.Edit->setBackgroundRole(readOnly ? QPalette::Button : QPalette::Base);
            widgets.Edit->setAutoFillBackground(readOnly);
        }
        if (widgets.Button)
            widgets.Button->setVisible(shown && (line.ChoicesOnlyInMode < 0 || line.ChoicesOnlyInMode == mode_));
    }
}

void TValueCalcDialog::Calculate()
{
    for (const TLineWidgets& widgets : lines_)
        if (widgets.Edit)
            widgets.Edit->UpdateRecord();
    PostIfEditing(main_);
    PostIfEditing(substance_);
    TCalcInputs inputs(*this);
    const TCalcOutcome outcome = spec_.Compute(inputs);
    if (!outcome.Ok()) {
        QMessageBox box(QMessageBox::Warning, outcome.WarningCaption, outcome.Warning, QMessageBox::Ok, this);
        box.exec();
        return;
    }
    result_ = double(outcome.Value);
    ResultEdit->setText(FormatFloat(QStringLiteral("0.000"), result_));
}

void TValueCalcDialog::keyPressEvent(QKeyEvent* event)
{
    if (spec_.EnterMovesFocus && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

double ShowValueCalc(const TCalcSpec& spec, TDataSource* main, TDataSource* substance, const TFieldMap& fields,
                     int mode)
{
    TValueCalcDialog dialog(spec, main, substance, fields, mode);
    dialog.exec();
    return dialog.Result();
}

}   // namespace heldra
