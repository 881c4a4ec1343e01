#include "modules/hazard/ui/calculators/AccidentWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/ModuleCalls.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "shared/forms/WaitWindow.h"

#include "shared/data/JavaReport.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTime>
#include <QVBoxLayout>

namespace heldra {

TAccidentWnd::TAccidentWnd(const QString& name, const QString& caption)
    : AccidentId(accident_.AccidentId), MethodCode(accident_.MethodCode), accident_(CurrentDM())
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);

    headerSource_ = std::make_unique<TDataSource>(accident_.Header.get());
    rowSource_ = std::make_unique<TDataSource>(accident_.Row.get());
    accident_.RowDefaults = [this](TDataSet* data) { NewRowDefaults(data); };

    auto* column = new QVBoxLayout(this);
    column_ = column;
    auto* tools = new QHBoxLayout;
    const auto button = [this, tools](const char* objectName, const QString& text, std::function<void()> action) {
        auto* pushButton = new QPushButton(text, this);
        pushButton->setObjectName(QString::fromLatin1(objectName));
        pushButton->setAutoDefault(false);
        tools->addWidget(pushButton);
        connect(pushButton, &QPushButton::clicked, this, ShowingErrors(this, std::move(action)));
        return pushButton;
    };
    SaveButton = button("SaveAct", QStringLiteral("Сохранить"), [this] { SaveAll(); });
    SaveButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    InfoButton = button("ShowBlastMatAct", QStringLiteral("Инф. о вещ-ве"), [this] { ShowBlastMatActExecute(); });
    CalcButton = button("CalcAct", QStringLiteral("Расчет"), [this] { CalcActExecute(); });
    PrintButton = button("PrintAct", QStringLiteral("Печать"), [this] { PrintActExecute(); });
    ArchButton = button("ShowArchAct", QStringLiteral("Архив"), [this] { ShowArchActExecute(); });
    HelpButton = button("HelpAct", QStringLiteral("Помощь"), [this] { HelpActExecute(0); });
    NMDButton = button("NMDAct", QStringLiteral("Нормативная документация"), [this] { HelpActExecute(1); });
    tools->addStretch(1);
    CloseButton = button("CloseAct", QStringLiteral("Выход"), [this] { CloseActExecute(); });
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, HelpButton, &QPushButton::click);
    column->addLayout(tools);

    auto* headerGrid = new QGridLayout;
    const auto headerLine = [this, headerGrid](int row, int col, const QString& label, QWidget* edit) {
        auto* caption = new QLabel(label, this);
        caption->setBuddy(edit);
        headerGrid->addWidget(caption, row, col);
        headerGrid->addWidget(edit, row, col + 1);
        return caption;
    };
    SignaEdit = new QLineEdit(this);
    SignaEdit->setObjectName(QStringLiteral("SignaEdit"));
    SignaEdit->setReadOnly(true);
    headerLine(0, 0, QStringLiteral("Шифр аварии:"), SignaEdit);
    Sel01Button = new QPushButton(QStringLiteral("..."), this);
    Sel01Button->setObjectName(QStringLiteral("Sel01Act"));
    Sel01Button->setToolTip(QStringLiteral("Шифр аварии"));
    headerGrid->addWidget(Sel01Button, 0, 2);
    SubstanceEdit = new QLineEdit(this);
    SubstanceEdit->setObjectName(QStringLiteral("ZV_Edit"));
    SubstanceEdit->setReadOnly(true);
    headerLine(1, 0, QStringLiteral("Вещество:"), SubstanceEdit);
    Sel02Button = new QPushButton(QStringLiteral("..."), this);
    Sel02Button->setObjectName(QStringLiteral("Sel02Act"));
    Sel02Button->setToolTip(QStringLiteral("Сжатый газ"));
    headerGrid->addWidget(Sel02Button, 1, 2);
    connect(Sel01Button, &QPushButton::clicked, this, ShowingErrors(this, [this] { Sel01ActExecute(); }));
    connect(Sel02Button, &QPushButton::clicked, this, ShowingErrors(this, [this] { Sel02ActExecute(); }));
    const auto headerEdit = [this](const char* objectName, const QString& field) {
        auto* edit = new TKVDBEdit(this);
        edit->setObjectName(QString::fromLatin1(objectName));
        edit->SetDataField(field);
        edit->SetDataSource(headerSource_.get());
        return edit;
    };
    DateEdit = headerEdit("DateEdit", QStringLiteral("FDATE"));
    headerLine(0, 3, QStringLiteral("Дата:"), DateEdit);
    TimeEdit = headerEdit("TimeEdit", QStringLiteral("FTIME"));
    TimeLabel = headerLine(1, 3, QStringLiteral("Время"), TimeEdit);
    PlaceEdit = headerEdit("PlaceEdit", QStringLiteral("PLACE"));
    headerLine(2, 0, QStringLiteral("Место аварии:"), PlaceEdit);
    NoteEdit = new TKVDBMemo(this);
    NoteEdit->setObjectName(QStringLiteral("NoteEdit"));
    NoteEdit->SetDataField(QStringLiteral("NOTE"));
    NoteEdit->SetDataSource(headerSource_.get());
    NoteEdit->setMaximumHeight(60);
    headerLine(3, 0, QStringLiteral("Описание:"), NoteEdit);
    headerGrid->setColumnStretch(1, 1);
    column->addLayout(headerGrid);

    formulas_ = new QVBoxLayout;
    column->addLayout(formulas_);
    calc_ = new QGridLayout;
    calc_->setColumnStretch(0, 1);
    column->addLayout(calc_);
    column->addStretch(1);
    auto* status = new QHBoxLayout;
    status->addWidget(new QLabel(QStringLiteral("Наименование графы:"), this));
    HintPanel = new QLabel(this);
    HintPanel->setObjectName(QStringLiteral("HintPanel"));
    status->addWidget(HintPanel, 1);
    column->addLayout(status);
    // The hint of the focused control; of a grid, the long name of its current column.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || !isAncestorOf(now))
            return;
        const auto* grid = qobject_cast<const TKVGrid*>(now);
        const int column = grid ? grid->SelectedIndex() : -1;
        HintPanel->setText(column >= 0 && column < grid->Columns().Count() ? grid->Column(column)->FullName : now->toolTip());
    });
}

TAccidentWnd::~TAccidentWnd()
{
    for (TKVDBEdit* edit : findChildren<TKVDBEdit*>())
        edit->SetDataSource(nullptr);
    NoteEdit->SetDataSource(nullptr);
}

void TAccidentWnd::NewRowDefaults(TDataSet* row)
{
    row->FieldByName(QStringLiteral("CL01"))->SetAsFloat(1);
}

void TAccidentWnd::HelpActExecute(int tag)
{
    OpenHelpTopic(tag == 0 ? QStringLiteral("heldra_um.chm#") + HelpTopic() : QStringLiteral("heldra.chm#") + DocumentTopic());
}

void TAccidentWnd::SetBody(QWidget* body)
{
    const int stretch = column_->count() - 2;   // the stretch before the status line
    column_->insertWidget(stretch, body, 1);
    column_->setStretch(stretch + 1, 0);
}

TKVDBEdit* TAccidentWnd::AddEdit(const QString& objectName, const QString& column, bool readOnly)
{
    const int line = calc_->rowCount();
    auto* caption = new QLabel(this);
    caption->setWordWrap(true);
    auto* edit = new TKVDBEdit(this);
    edit->setObjectName(objectName);
    edit->SetDataField(column);
    edit->SetDataSource(rowSource_.get());
    edit->setReadOnly(readOnly);
    edit->setBackgroundRole(readOnly ? QPalette::Button : QPalette::Base);
    edit->installEventFilter(this);
    caption->setBuddy(edit);
    calc_->addWidget(caption, line, 0);
    calc_->addWidget(edit, line, 1);
    return edit;
}

// ---- opening ----

QString TAccidentWnd::Run(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString& copyFromId)
{
    MethodCode = methodCode;
    openAccident(accidentId, copyFromId);
    setWindowState(windowState() | Qt::WindowMaximized);
    FreeWaitForm(waitForm);
    if (Heldra.PrintMode) {
        PrintActExecute();
    } else {
        raise();
        exec();
    }
    return ResultText();
}

QString TAccidentWnd::ResultText() const
{
    if (!ArchiveChosen)
        return AccidentId;
    return AccidentId + QStringLiteral(";%1;%2").arg(MethodCode).arg(MethodCode > 1000 ? 1000 + ArchiveMode() : ArchiveMode());
}

void TAccidentWnd::openAccident(const QString& accidentId, const QString& copyFromId)
{
    NewAccident = accident_.Bind(MethodCode, accidentId, copyFromId);
    const bool pickers = NewAccident && copyFromId.isEmpty();
    Sel01Button->setVisible(pickers);
    Sel02Button->setVisible(pickers);
    ArchButton->setVisible(NewAccident && HasArchive());
    SaveButton->setVisible(NewAccident && HasArchive());
    if (MethodCode > 1000) {
        TimeLabel->setText(QStringLiteral("№ расч."));
        TimeEdit->SetDataField(QStringLiteral("COUNT_NMB"));
    }
    UpdateData();
    CloseButton->setText(NewAccident ? QStringLiteral("Выход") : QStringLiteral("Назад"));
    for (TKVDBEdit* edit : {DateEdit, TimeEdit, PlaceEdit}) {
        edit->setReadOnly(!NewAccident);
        edit->setBackgroundRole(NewAccident ? QPalette::Base : QPalette::Button);
    }
    NoteEdit->setReadOnly(!NewAccident);
    NoteEdit->viewport()->setBackgroundRole(NewAccident ? QPalette::Base : QPalette::Button);
}

void TAccidentWnd::UpdateData()
{
    TkvIBDataSet* row = accident_.Row.get();
    accident_.OpenRow();
    if (row->IsEmpty() && !AccidentId.isEmpty()) {
        row->Insert();
        if (PostsNewRow())
            row->Post();
    }

    accident_.OpenHeader();
    if (NewAccident) {
        if (TField* time = accident_.Header->FindField(QStringLiteral("FTIME")); time && MethodCode <= 1000)
            time->EditMask = QStringLiteral("!90:00:00;1;_");
    } else if (PostsRowOfObject()
               && !DM->GetSqlValue(QStringLiteral("select ADD_ID from HELDRA_FAILURE where ID=?"), {AccidentId}).isEmpty()) {
        row->Edit();
        row->Post();
    }
    showHeaderNames();
    ApplyConfiguration();
}

void TAccidentWnd::showHeaderNames()
{
    const auto rows = DM->GetRows(QStringLiteral("select f.ZV_NAME, f.SIGNA, l.SHIFRA from HELDRA_FAILURE f "
                                                 "left join LARNDAT l on l.ID=f.ID_DECL where f.ID=?"),
                                  {AccidentId});
    if (rows.empty())
        return;
    SubstanceEdit->setText(rows.front().value(0).toString());
    const QString declared = rows.front().value(2).toString();
    SignaEdit->setText(NewAccident && !declared.isEmpty() ? declared : rows.front().value(1).toString());
}

// ---- actions ----

void TAccidentWnd::SaveAll()
{
    for (TKVDBEdit* edit : findChildren<TKVDBEdit*>())
        if (edit->hasFocus())
            edit->UpdateRecord();
    accident_.SaveAll([this] { AddDescriptor(); });
}

void TAccidentWnd::CalcActExecute()
{
    SaveAll();
    if (const QStringList lines = CheckParams(); !lines.isEmpty()) {
        WarnNotCalculated(lines);
        if (DescribesRefusals())
            AddDescriptor();
        return;
    }
    accident_.Row->Edit();
    Compute();
    PostRow();
    AddDescriptor();
}

void TAccidentWnd::WarnNotCalculated(const QStringList& lines)
{
    QMessageBox(QMessageBox::Warning, QStringLiteral("Предупреждение..."),
                QStringLiteral("Расчет не выполнен:\r\n") + lines.join(QStringLiteral("\r\n")), QMessageBox::Ok, this)
        .exec();
}

QList<TResultLine> TAccidentWnd::ResultLines() const
{
    const double result = Value(ResultColumn());
    return {{1, DescriptorName(), DescriptorUnit(), 255, result == 0 ? QStringLiteral("-") : FloatToStr(result)}};
}

void TAccidentWnd::AddDescriptor()
{
    const QString owner = accident_.Row->FieldByName(QStringLiteral("IDM"))->AsString();
    if (owner.isEmpty())
        return;
    WriteResultLines(*DM, owner, ResultLines());
}

void TAccidentWnd::PrintActExecute()
{
    if (accident_.RowId().isEmpty())
        return;
    if (PostsBeforePrint())
        PostRow();
    const QString path = ProgramPath + TemplatesFolderName + TemplateName();
    const auto error = [this](const QString& text) {
        QMessageBox(QMessageBox::Critical, QStringLiteral("Ошибка..."), text, QMessageBox::Ok, this).exec();
    };
    if (!QFileInfo(path).isFile()) {
        error(QStringLiteral("Отсутствует шаблон ") + path);
        return;
    }
    try {
        AddJavaReportDataSet(QStringLiteral("HELDRA_INFO"), PrintData());
        PrintJavaReport(path, PrintVariables(), false);
    } catch (const Exception& e) {
        error(e.Message);
    } catch (const std::exception& e) {
        error(QString::fromUtf8(e.what()));
    }
}

TDataSet* TAccidentWnd::PrintData()
{
    return accident_.Row.get();
}

void TAccidentWnd::ShowArchActExecute()
{
    ArchiveChosen = true;
    SaveAll();
    leaving_ = true;
    accept();
}

void TAccidentWnd::CloseActExecute()
{
    SaveAll();
    close();
}

void TAccidentWnd::ShowBlastMatActExecute()
{
    if (accident_.RowId().isEmpty())
        return;
    const QString code = DM->GetAccidentSubstanceCode(AccidentId);
    if (Libraries.CatSetFactory)
        Libraries.CatSetFactory(ToWin1251(CurKODP).constData());
    unsigned char position[ShortStringSize];
    ToShortString(code, position);
    unsigned char answer[ShortStringSize] = {};
    Libraries.CatShowKl(answer, ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(),
                        ToWin1251(DBName).constData(), "KLSV_-1", 1, 1, "", position);
    if (Libraries.CatCloseKl)
        Libraries.CatCloseKl();
}

bool PickAccidentDeclaration(TDataSet& header)
{
    if (Libraries.VuraSetParam)
        Libraries.VuraSetParam("FAILURE_ID", "");
    unsigned char position[ShortStringSize];
    ToShortString(header.FieldByName(QStringLiteral("ID_DECL"))->AsString(), position);
    unsigned char answer[ShortStringSize] = {};
    Libraries.VuraShowKl(answer, ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(),
                         ToWin1251(DBName).constData(), "LARNDAT", 0, 1, ToWin1251(CurKODP).constData(), position);
    const QString chosen = FromShortString(answer).section(QLatin1Char(';'), 0, 0).trimmed();
    if (chosen.isEmpty())
        return false;
    const auto rows = DM->GetRows(QStringLiteral("select SHIFRA, SHIFRS, PRIZ_OV, KOD_OV from LARNDAT where ID=?"), {chosen});
    if (rows.empty())
        return false;
    const QVariantList& scenario = rows.front();
    header.Edit();
    header.FieldByName(QStringLiteral("ID_DECL"))->SetAsString(chosen);
    header.FieldByName(QStringLiteral("SIGNA"))->SetAsString(scenario.value(0).toString());
    header.FieldByName(QStringLiteral("SIGNS"))->SetAsString(scenario.value(1).toString());
    const QString common = scenario.value(2).toString().trimmed();
    header.FieldByName(QStringLiteral("ZV_SIGN"))
        ->SetAsString(!common.isEmpty() && common != QLatin1String("0") ? QStringLiteral(" ") : QStringLiteral("*"));
    header.FieldByName(QStringLiteral("KOD"))->SetAsString(scenario.value(3).toString());
    header.Post();
    header.Refresh();
    return true;
}

bool PickAccidentSubstance(TDataSet& header)
{
    if (!Libraries.WasteShowKl)
        return false;
    const QString kod = header.FieldByName(QStringLiteral("KOD"))->AsString();
    const QString current = kod.isEmpty() ? QString() : header.FieldByName(QStringLiteral("ZV_SIGN"))->AsString() + kod;
    unsigned char position[ShortStringSize];
    ToShortString(current, position);
    unsigned char answer[ShortStringSize] = {};
    Libraries.WasteShowKl(answer, ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(),
                          ToWin1251(DBName).constData(), "KLSV", 1, 1, ToWin1251(CurKODP).constData(), position);
    QString chosen = FromShortString(answer);
    if (chosen.isEmpty())
        return false;
    if (chosen.contains(QLatin1Char(';')))
        chosen = chosen.section(QLatin1Char(';'), 0, 0);
    const bool own = chosen.startsWith(QLatin1Char('*'));
    header.Edit();
    header.FieldByName(QStringLiteral("ZV_SIGN"))->SetAsString(own ? QStringLiteral("*") : QStringLiteral(" "));
    header.FieldByName(QStringLiteral("KOD"))->SetAsString(own ? chosen.mid(1) : chosen);
    header.Post();
    header.Refresh();
    return true;
}

void TAccidentWnd::Sel01ActExecute()
{
    if (PickAccidentDeclaration(*accident_.Header))
        showHeaderNames();
}

void TAccidentWnd::Sel02ActExecute()
{
    if (PickAccidentSubstance(*accident_.Header))
        showHeaderNames();
}

// ---- closing ----

bool TAccidentWnd::confirmClose()
{
    if (!NewAccident || ArchiveChosen || !HasArchive())
        return true;
    QMessageBox question(QMessageBox::Question, QStringLiteral("Вопрос..."), QStringLiteral("Сохранить результаты расчета в архив?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    const int answer = question.exec();
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::No)
        accident_.Discard();
    return true;
}

void TAccidentWnd::closeEvent(QCloseEvent* event)
{
    if (!leaving_ && !confirmClose()) {
        event->ignore();
        return;
    }
    leaving_ = true;
    TVestraForm::closeEvent(event);
}

void TAccidentWnd::reject()
{
    if (!leaving_ && !confirmClose())
        return;
    leaving_ = true;
    TVestraForm::reject();
}

// Enter in a data edit moves on.
bool TAccidentWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<TKVDBEdit*>(watched)) {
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

}   // namespace heldra
