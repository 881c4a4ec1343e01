#include "modules/hazard/ui/calculators/CalculatorWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/ui/ModuleCalls.h"
#include "modules/hazard/ui/ReferenceValues.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/register/ArchivePicker.h"

#include "shared/data/JavaReport.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace heldra {

namespace {

void ErrorBox(QWidget* parent, const QString& text)
{
    QMessageBox(QMessageBox::Critical, QStringLiteral("Ошибка..."), text, QMessageBox::Ok, parent).exec();
}

}   // namespace

TCalculatorWnd::TCalculatorWnd(const QString& name, const QString& caption)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* column = new QVBoxLayout(this);
    top_ = new QVBoxLayout;
    column->addLayout(top_);
    formulas_ = new QVBoxLayout;
    column->addLayout(formulas_);
    inputs_ = new QGridLayout;
    inputs_->setColumnStretch(1, 1);
    column->addLayout(inputs_);
    column->addStretch(1);
    buttons_ = new QHBoxLayout;
    column->addLayout(buttons_);

    CalcButton = AddButton(QStringLiteral("CalcAct"), QStringLiteral("Расчет"), {});
    CalcButton->setToolTip(QStringLiteral("Расчет"));
    PrintButton = AddButton(QStringLiteral("PrintAct"), QStringLiteral("Печать"), {});
    PrintButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    NMDButton = AddButton(QStringLiteral("NMDAct"), QStringLiteral("Методика расчета"), {});
    NMDButton->setToolTip(QStringLiteral("Методика расчета"));
    buttons_->addStretch(1);
    OkButton = new QPushButton(QStringLiteral("Ok"), this);
    OkButton->setObjectName(QStringLiteral("OkAct"));
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    CancelButton->setObjectName(QStringLiteral("CancelAct"));
    buttons_->addWidget(OkButton);
    buttons_->addWidget(CancelButton);
    connect(OkButton, &QPushButton::clicked, this, [this] { OkExecute(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelExecute(); });
    own_ = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    ownSource_ = std::make_unique<TDataSource>(own_.get());
    const auto commit = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    own_->AfterPost = commit;
    own_->AfterDelete = commit;
    own_->BeforePost = [this](TDataSet* data) {
        TField* id = data->FieldByName(QStringLiteral("ID"));
        if (!id->AsString().isEmpty())
            return;
        id->SetAsString(DM->NewId());
        data->FieldByName(QStringLiteral("IDM"))->SetAsString(OwnerId);
        data->FieldByName(QStringLiteral("PKIND"))->SetAsInteger(MethodCode);
        NewRowDefaults(data);
    };
}

TCalculatorWnd::~TCalculatorWnd()
{
    // The controls are freed after the data sets: they let go of them first.
    for (TKVDBEdit* edit : findChildren<TKVDBEdit*>())
        edit->SetDataSource(nullptr);
    for (TKVGrid* grid : findChildren<TKVGrid*>())
        grid->SetDataSource(nullptr);
    own_->Close();
}

double TCalculatorWnd::Execute()
{
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Loading = false;
    exec();
    return Result;
}

void TCalculatorWnd::ExecMaximised()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    Loading = false;
    exec();
}

// ---- binding ----

void TCalculatorWnd::BindRowById(const QString& infoId, const QString& ownerId, int methodCode)
{
    MethodCode = methodCode;
    const TBoundRow row = BindCalculationRow(infoId, ownerId, methodCode);
    InfoId = row.InfoId;
    OwnerId = row.OwnerId;
    NoDescriptor = row.NoDescriptor;
    BindOwnRow(QStringLiteral("select * from HELDRA_INFO where ID=:ID"), {InfoId});
}

bool TCalculatorWnd::BindOwnRow(const QString& select, const QVariantList& params, bool createWhenEmpty)
{
    own_->CloseAndClearSql();
    own_->SetTablename(QStringLiteral("HELDRA_INFO"));
    own_->AutoGen = true;
    own_->SelectSQL().SetText(select);
    for (int i = 0; i < params.size(); ++i)
        own_->Params()[i].SetValue(params[i]);
    own_->Open();
    BindSource(ownSource_.get());
    if (!own_->IsEmpty() || !createWhenEmpty)
        return false;
    own_->Edit();
    own_->Post();
    return true;
}

void TCalculatorWnd::BindSource(TDataSource* source)
{
    source_ = source;
    for (TKVDBEdit* edit : findChildren<TKVDBEdit*>())
        edit->SetDataSource(source);
    if (!source)
        DisableInputs();
}

TDataSet* TCalculatorWnd::Data() const
{
    return source_ ? source_->DataSet() : nullptr;
}

bool TCalculatorWnd::HasRow() const
{
    return Data() && Data()->Active() && !Data()->IsEmpty();
}

double TCalculatorWnd::Value(const QString& column) const
{
    TField* field = Data() && Data()->Active() ? Data()->FindField(column) : nullptr;
    return field && !field->IsNull() ? field->AsFloat() : 0;
}

QString TCalculatorWnd::Text(const QString& column) const
{
    TField* field = Data() && Data()->Active() ? Data()->FindField(column) : nullptr;
    return field ? field->AsString() : QString();
}

void TCalculatorWnd::EditRow()
{
    if (Data())
        Data()->Edit();
}

void TCalculatorWnd::SetValue(const QString& column, double value)
{
    EditRow();
    Data()->FieldByName(column)->SetAsFloat(value);
}

void TCalculatorWnd::ClearValue(const QString& column)
{
    EditRow();
    Data()->FieldByName(column)->Clear();
}

void TCalculatorWnd::PostRow()
{
    TDataSet* data = Data();
    if (data && (data->State() == dsEdit || data->State() == dsInsert))
        data->Post();
}

void TCalculatorWnd::SetFormat(const QStringList& columns, const QString& format)
{
    if (!Data() || !Data()->Active())
        return;
    for (const QString& column : columns)
        if (TField* field = Data()->FindField(column)) {
            field->DisplayFormat = format;
            field->EditFormat = format;
        }
}

// ---- building the window ----

TKVDBEdit* TCalculatorWnd::AddEdit(const QString& objectName, const QString& label, const QString& column,
                                   const QString& unit, bool readOnly, QGridLayout* grid)
{
    if (!grid)
        grid = inputs_;
    const int row = grid->rowCount();
    auto* caption = new QLabel(label, this);
    auto* edit = new TKVDBEdit(this);
    edit->setObjectName(objectName);
    edit->SetDataField(column);
    edit->SetDataSource(source_);
    edit->setReadOnly(readOnly);
    if (readOnly)
        edit->setFocusPolicy(Qt::NoFocus);
    edit->installEventFilter(this);
    caption->setBuddy(edit);
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
    if (!unit.isEmpty())
        grid->addWidget(new QLabel(unit, this), row, 2);
    return edit;
}

QLabel* TCalculatorWnd::CaptionOf(const QWidget* edit) const
{
    for (QLabel* label : findChildren<QLabel*>())
        if (label->buddy() == edit)
            return label;
    return nullptr;
}

void TCalculatorWnd::BindEdit(TKVDBEdit* edit, const QString& column)
{
    edit->SetDataField(column);
}

TMathLabel* TCalculatorWnd::AddFormula(const QString& objectName, const QString& caption)
{
    auto* label = new TMathLabel(this);
    label->setObjectName(objectName);
    label->setText(caption);
    formulas_->addWidget(label);
    return label;
}

QToolButton* TCalculatorWnd::AddLineButton(const QString& objectName, const QString& text, std::function<void()> action,
                                           QGridLayout* grid)
{
    if (!grid)
        grid = inputs_;
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setText(text);
    grid->addWidget(button, std::max(grid->rowCount() - 1, 0), 3);
    // A tool button takes no focus: what is being typed goes into its field first.
    connect(button, &QToolButton::clicked, this, ShowingErrors(this, [this, action = std::move(action)] {
                if (auto* typing = qobject_cast<TKVDBEdit*>(focusWidget()))
                    typing->UpdateRecord();
                action();
            }));
    return button;
}

QLineEdit* TCalculatorWnd::AddConstant(const QString& label, const QString& value, const QString& unit, QGridLayout* grid)
{
    if (!grid)
        grid = inputs_;
    auto* edit = new QLineEdit(value, this);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(label, this), row, 0);
    grid->addWidget(edit, row, 1);
    if (!unit.isEmpty())
        grid->addWidget(new QLabel(unit, this), row, 2);
    return edit;
}

QPushButton* TCalculatorWnd::AddButton(const QString& objectName, const QString& text, std::function<void()> action)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    const int at = OkButton ? buttons_->indexOf(OkButton) - 1 : buttons_->count();
    buttons_->insertWidget(std::max(at, 0), button);
    if (action)
        connect(button, &QPushButton::clicked, this, ShowingErrors(this, std::move(action)));
    return button;
}

void TCalculatorWnd::HidePrintButton()
{
    PrintButton->hide();
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this), &QShortcut::activated, PrintButton, &QPushButton::click);
}

void TCalculatorWnd::DisableInputs()
{
    CalcButton->setEnabled(false);
    for (TKVDBEdit* edit : findChildren<TKVDBEdit*>())
        edit->setEnabled(false);
}

void TCalculatorWnd::AddSubstanceLine(const QString& label, bool withFormula)
{
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(label, this));
    ZV_Edit = new QLineEdit(this);
    ZV_Edit->setObjectName(QStringLiteral("ZV_Edit"));
    ZV_Edit->setReadOnly(true);
    ZV_Edit->setFocusPolicy(Qt::NoFocus);
    line->addWidget(ZV_Edit, 1);
    ZVButton = new QToolButton(this);
    ZVButton->setObjectName(QStringLiteral("ZVButton"));
    ZVButton->setText(QStringLiteral("..."));
    line->addWidget(ZVButton);
    ZVPopupMenu = new QMenu(this);
    ZVPopupMenu->setObjectName(QStringLiteral("ZVPopupMenu"));
    QAction* info = ZVPopupMenu->addAction(QStringLiteral("Сведения"));
    info->setObjectName(QStringLiteral("ZVInfoItem"));
    connect(info, &QAction::triggered, this, ShowingErrors(this, [this] { SubstanceInfoExecute(); }));
    fillAction_ = ZVPopupMenu->addAction(QStringLiteral("Заполнить параметры из справочника"));
    fillAction_->setObjectName(QStringLiteral("ZVFillItem"));
    fillAction_->setVisible(HasReferenceData());
    connect(fillAction_, &QAction::triggered, this, ShowingErrors(this, [this] { ReferenceFillExecute(); }));
    connect(ZVButton, &QToolButton::clicked, this,
            [this] { ZVPopupMenu->popup(ZVButton->mapToGlobal(QPoint(0, ZVButton->height()))); });
    top_->addLayout(line);
    if (!withFormula)
        return;
    auto* formulaLine = new QHBoxLayout;
    formulaLine->addWidget(new QLabel(QStringLiteral("Формула:"), this));
    FormulaEdit = new QLineEdit(this);
    FormulaEdit->setObjectName(QStringLiteral("Edit4"));
    FormulaEdit->setReadOnly(true);
    FormulaEdit->setFocusPolicy(Qt::NoFocus);
    formulaLine->addWidget(FormulaEdit, 1);
    top_->addLayout(formulaLine);
}

void TCalculatorWnd::SetReferenceFillText(const QString& text)
{
    if (fillAction_)
        fillAction_->setText(text);
}

QToolButton* TCalculatorWnd::AddDocumentsButton(const QString& objectName)
{
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setText(QStringLiteral("?"));
    auto* menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("NMDPopupMenu"));
    const struct { const char* Text; const char* Topic; } documents[] = {
        {"Методические указания по определению выбросов загрязняющих веществ...", "P199.htm#i2512872"},
        {"НПБ 105-95. Пособие по применению НПБ 105-95 ", "NPB105.htm#b01"},
        {"Константы уравнения Антуана", "antuan.htm"},
        {"Пожаровзрывоопасность веществ и материалов и средства их тушения. Справочник, 2016", ""},
    };
    for (const auto& document : documents) {
        const QString topic = QString::fromUtf8(document.Topic);
        connect(menu->addAction(QString::fromUtf8(document.Text)), &QAction::triggered, this,
                [this, topic] { OpenHelp(topic); });
    }
    connect(button, &QToolButton::clicked, this, [button, menu] { menu->popup(button->mapToGlobal(QPoint(0, button->height()))); });
    return button;
}

// ---- closing ----

void TCalculatorWnd::OkExecute()
{
    Heldra.ModuleChanged = true;
    finish();
}

void TCalculatorWnd::CancelExecute()
{
    if (CancelValue)
        Result = *CancelValue;
    finish();
}

void TCalculatorWnd::finish()
{
    closing_ = true;
    done(QDialog::Accepted);
}

void TCalculatorWnd::reject()
{
    if (!closing_) {
        closing_ = true;
        CloseBoxExecute();
    }
    QDialog::reject();
}

// Enter in a data edit moves on; elsewhere it keeps the dialog's usual meaning.
bool TCalculatorWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (EnterMovesFocus && event->type() == QEvent::KeyPress && qobject_cast<TKVDBEdit*>(watched)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            try {
                static_cast<TKVDBEdit*>(watched)->UpdateRecord();
                focusNextChild();
            } catch (...) {   // a value the field refuses: said, and the edit keeps the focus
                ShowCurrentException(this);
            }
            return true;
        }
    }
    return TVestraForm::eventFilter(watched, event);
}

void TCalculatorWnd::keyPressEvent(QKeyEvent* event)
{
    if (EnterMovesFocusEverywhere && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- services ----

bool TCalculatorWnd::CheckInputs(const QStringList& missing, const QString& heading, const QString& caption)
{
    if (missing.isEmpty())
        return true;
    QMessageBox(QMessageBox::Warning, caption, heading + QStringLiteral("\r\n") + missing.join(QStringLiteral("\r\n")),
                QMessageBox::Ok, this)
        .exec();
    return false;
}

bool TCalculatorWnd::WarnMissing(const QStringList& lines)
{
    return CheckInputs(lines, QStringLiteral("Необходимо указать:"), QStringLiteral("Предупреждение..."));
}

bool TCalculatorWnd::ExitDroppingRows()
{
    QMessageBox question(QMessageBox::Question, QStringLiteral("Вопрос..."), QStringLiteral("Выйти без сохранения результата расчета?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (question.exec() != QMessageBox::Yes)
        return false;
    own_->Close();
    DM->ExecSql(QStringLiteral("delete from HELDRA_INFO where IDM=? and PKIND=?"), {OwnerId, MethodCode});
    DM->MainTR.CommitRetaining();
    closing_ = true;
    QDialog::reject();
    return true;
}

QGridLayout* TCalculatorWnd::AddInputPage(QTabWidget* pages, const QString& title)
{
    auto* page = new QWidget(pages);
    auto* column = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
    column->addStretch(1);
    pages->addTab(page, title);
    return grid;
}

void TCalculatorWnd::PrintCalculation(const QString& templateName, const QStringList& variables)
{
    const QString path = ProgramPath + TemplatesFolderName + templateName;
    if (templateName.isEmpty() || !QFileInfo(path).isFile()) {
        ErrorBox(this, QStringLiteral("Отсутствует шаблон ") + path);
        return;
    }
    try {
        if (Data())
            AddJavaReportDataSet(QStringLiteral("HELDRA_INFO"), Data());
        PrintJavaReport(path, variables, false);
    } catch (const Exception& error) {
        ErrorBox(this, error.Message);
    } catch (const std::exception& error) {
        ErrorBox(this, QString::fromUtf8(error.what()));
    }
}

void TCalculatorWnd::PrintShownResult(const QString& result, const QString& unit)
{
    PrintCalculation(QStringLiteral("heldra_calc40416.jdbr"),
                     PrintVariables(MethodCode, InfoId, OwnerId,
                                    {QStringLiteral("_Расчет=") + windowTitle(), QStringLiteral("_Результат=") + result,
                                     QStringLiteral("_Единица=") + unit}));
}

void TCalculatorWnd::OpenHelp(const QString& topic)
{
    if (!topic.isEmpty())
        OpenHelpTopic(QStringLiteral("heldra.chm#") + topic);
}

void TCalculatorWnd::ShowSubstanceInfo(const QString& code)
{
    if (Libraries.CatSetFactory)
        Libraries.CatSetFactory(ToWin1251(CurKODP).constData());
    unsigned char position[ShortStringSize];
    ToShortString(code.left(255), position);
    unsigned char answer[ShortStringSize] = {};
    Libraries.CatShowKl(answer, ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(),
                        ToWin1251(DBName).constData(), "KLSV_-1", 1, 1, "", position);
    if (Libraries.CatCloseKl)
        Libraries.CatCloseKl();
}

bool TCalculatorWnd::HasReferenceData()
{
    return static_cast<bool>(Libraries.CatGetKlSVPar);
}

std::optional<double> TCalculatorWnd::ReferenceNumber(const QString& code, const QString& conditions, int parameter,
                                                      int qualifier)
{
    return SubstanceReferenceNumber(code, conditions, parameter, qualifier);
}

double TCalculatorWnd::ReferenceNumberOf(const QString& code, const QString& conditions,
                                         std::initializer_list<std::pair<int, int>> parameters, double factor)
{
    for (const auto& [parameter, qualifier] : parameters)
        if (const auto value = ReferenceNumber(code, conditions, parameter, qualifier))
            return *value * factor;
    return 0;
}

QString TCalculatorWnd::ReferenceFormula(const QString& code, const QString& conditions)
{
    if (!HasReferenceData())
        return QString();
    QByteArray buffer;
    return AskSubstanceReference(code, conditions, 904, 26, buffer) == 0 ? FromWin1251(buffer.constData()) : QString();
}

void TCalculatorWnd::FillMolarMass(const QString& code, const QString& column)
{
    if (!Loading && HasReferenceData()) {
        SetValue(column, ReferenceNumberOf(code, ReferenceConditionsCold, {{401, 26}, {104, 26}}, 1000));
        PostRow();
    }
    if (FormulaEdit)
        FormulaEdit->setText(ReferenceFormula(code, ReferenceConditionsCold));
}

double TCalculatorWnd::PickFromArchive(int tag, const QString& kod, const QString& zvSign)
{
    const QString rowId = Text(QStringLiteral("ID"));
    return PickValueFromArchive(rowId, Text(QStringLiteral("IDM")), tag, kod, zvSign);
}

void TCalculatorWnd::PickValueInto(const QString& column, int tag, const QString& kod, const QString& zvSign)
{
    if (!HasRow())
        return;
    const double value = PickFromArchive(tag, kod, zvSign);
    SetValue(column, value);
    PostRow();
}

}   // namespace heldra
