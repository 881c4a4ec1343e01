/*
 * Prints the sections of the waste handling justification materials and edits their title page. A
 * section code from the menu goes through ShowMainMaterialReport, which settles the project, to
 * ShowMaterialRep, which looks the code up in a table of templates and otherwise in a switch for
 * sections produced elsewhere or by hand. Project and report type reach the report engine through
 * the shared WS state, so they are set before printing. Both windows make sure the project's
 * LIM_TIT row exists before selecting it.
 */
#include "modules/waste/ui/materials/MaterialWindows.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/materials/MaterialsTitle.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/copy/SelectProjectWnd.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"

#include "platform/data/DataSource.h"
#include "platform/data/Params.h"
#include "platform/text/Encoding.h"
#include "platform/ui/DBEdit.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>
#include <memory>

namespace waste {

namespace {

// The title form now open, or null. The form's constructor sets it and its destructor clears it.
TMaterialTitleForm* TitleForm = nullptr;

// Ties a section code to the report template that prints it. Template is UTF-8 text and has to be
// decoded with fromUtf8 because of its Cyrillic names.
struct TPrintedSection
{
    int Code;
    const char* Template;
    int ReportType;   // the TTYPE set before printing; 0 keeps the previous one
};

// One template can serve several sections, told apart by ReportType: 5410, 5460, 5500, 5555 and
// 5556 share one file with types 1, 2, 12, 3 and 4. The search stops at the first match, so a code
// must occur once; the order of rows does not matter.
const TPrintedSection PrintedSections[] = {
    {5000, "Обоснование_Титульный.dbr", 0}, {5040, "Обоснование_Титульный.dbr", 0},
    {5050, "Обоснование_Содержание.dbr", 0}, {5100, "Обоснование_Аннотация.dbr", 0},
    {5155, "Обоснование_ОбщиеСведения.dbr", 0}, {5160, "Лимиты_Промплощадки.dbr", 0},
    {5165, "Лимиты_Подразделения.dbr", 0}, {5170, "Лимиты_Показатели.dbr", 0},
    {5200, "Лимиты_Процессы.dbr", 0}, {5251, "Лимиты_ФизХим.dbr", 0},
    {5255, "Лимиты_Перечень_703.dbr", 0}, {5257, "НормативыОтх6.dbr", 0},
    {5258, "НормативыОтх2.dbr", 0}, {5259, "НормативыОтх1.dbr", 0},
    {5260, "НормативыОтх8.dbr", 0}, {5261, "НормативыОтх3.dbr", 0},
    {5262, "НормативыОтх5.dbr", 0}, {5263, "НормативыОтх4.dbr", 0},
    {5264, "НормативыОтх9.dbr", 0}, {5265, "НормативыОтх10.dbr", 0},
    {5266, "НормативыОтх11.dbr", 0}, {5281, "НормативыОтх7.dbr", 0},
    {5283, "Лимиты_Баланс3.dbr", 0}, {5284, "Лимиты_Баланс4.dbr", 0},
    {5285, "Лимиты_Мероприятия.dbr", 0}, {5286, "Лимиты_Авария2.dbr", 0},
    {5310, "Обоснование_Процессы.dbr", 0}, {5320, "Лимиты_Очистные.dbr", 0},
    {5330, "Лимиты_Устройства.dbr", 0}, {5340, "Лимиты_ВрХранение.dbr", 0},
    {5345, "Лимиты_МониторингВрем.dbr", 0}, {5410, "Лимиты_Обезвр.dbr", 1},
    {5460, "Лимиты_Обезвр.dbr", 2}, {5500, "Лимиты_Обезвр.dbr", 12},
    {5555, "Лимиты_Обезвр.dbr", 3}, {5556, "Лимиты_Обезвр.dbr", 4},
    {5420, "Лимиты_ИспользованиеПер_703.dbr", 1}, {5470, "Лимиты_ИспользованиеПер_703.dbr", 2},
    {5553, "Лимиты_МониторингРазм.dbr", 1}, {5557, "Лимиты_Предложения.dbr", 0},
    {5620, "Материалы_Т1.dbr", 0}, {5630, "Материалы_Т2.dbr", 0},
    {5640, "Материалы_Т3.dbr", 0}, {5650, "Материалы_Т4.dbr", 1},
    {5660, "Материалы_Т5.dbr", 2},
};

}   // namespace

TMainMaterialWnd::TMainMaterialWnd(const QString& projectId) : TVestraForm(nullptr), ProjectId(projectId)
{
    setObjectName(QStringLiteral("MainMaterialWnd"));
    setWindowTitle(QStringLiteral("Материалы обоснования намечаемой деятельности по обращению с опасными отходами"));
    // Comes before the select so that a project without a title row gets one and the query below
    // has something to return.
    EnsureMaterialsTitleRow(projectId);
    LIM_TIT = CreateWasteDataSet(this);
    LIM_TIT->Name = QStringLiteral("LIM_TIT");
    LIM_TIT->SelectSQL().SetText(QStringLiteral("select * from LIM_TIT where ID_LIMIT = :pID"));
    LIM_TIT->Params().ParamByName(QStringLiteral("pID")).SetAsString(projectId);
    LIM_TIT->Open();
}

// Tries the template table first and the switch second, so a code listed in the table never
// reaches the switch. A code known to neither prints nothing and shows no message, though
// WS.ReportId has changed by then.
void TMainMaterialWnd::ShowMaterialRep(int sectionCode, const QString& projectId)
{
    WS.ReportId = projectId;
    for (const TPrintedSection& section : PrintedSections)
        if (section.Code == sectionCode) {
            // A zero type leaves the value of an earlier print in place: 5620 printed after 5410
            // still runs with type 1.
            if (section.ReportType)
                WS.ReportType = section.ReportType;
            ShowEngineReport(QString::fromUtf8(section.Template));
            return;
        }
    switch (sectionCode) {
    case 5252: case 5253: case 5254:
        // The sibling library numbers these three sections 282 higher: 5252 becomes 5534, 5253
        // becomes 5535 and 5254 becomes 5536.
        ShowSiblingTask(Siblings.WasteCatShow, QString::number(sectionCode + 282), false);
        return;
    case 5551: case 5552: case 5554: {
        // No single offset fits here, since 5551 maps to 5565 but 5552 to 5564, so each code is
        // translated on its own.
        const QString code = sectionCode == 5551 ? QStringLiteral("5565") : sectionCode == 5552 ? QStringLiteral("5564")
                                                                                                 : QStringLiteral("5566");
        ShowSiblingTask(Siblings.DumpShow, code, true);
        return;
    }
    case 5282:
        // The window is created by its registered name and its method called by name, so both
        // strings must match the other side exactly; the compiler checks neither. It is not shown
        // here, and a null result skips the printing. The call finishes before the pointer deletes
        // the window, as both live in this thread.
        if (std::unique_ptr<TVestraForm> scheme{CreateRegisteredWindow(QStringLiteral("TSchemeOfMotiomWnd"), {projectId})})
            QMetaObject::invokeMethod(scheme.get(), "PrintMovementTable");
        return;
    case 5350: case 5600:
        QMessageBox::information(nullptr, QStringLiteral("Сообщение"), QStringLiteral("Данный раздел формируется вручную"));
        return;
    default:
        return;
    }
}

// Unlike the printing window, this one edits the row, so its dataset gets posting and committing
// handlers, set before it is opened.
TMaterialTitleForm::TMaterialTitleForm(const QString& projectId) : TVestraForm(nullptr), ProjectId(projectId)
{
    TitleForm = this;
    setObjectName(QStringLiteral("MaterialTitleForm"));
    setWindowTitle(QStringLiteral("Титульный лист материалов обоснования"));
    EnsureMaterialsTitleRow(projectId);
    LIM_TIT = CreateWasteDataSet(this);
    LIM_TIT->Name = QStringLiteral("LIM_TIT");
    LIM_TIT->SetTablename(QStringLiteral("LIM_TIT"));
    LIM_TIT->SelectSQL().SetText(QStringLiteral("select * from LIM_TIT where ID_LIMIT = :pID"));
    LIM_TIT->Params().ParamByName(QStringLiteral("pID")).SetAsString(projectId);
    // Gives a key only to a row that has none; an existing row keeps its ID through later edits.
    LIM_TIT->BeforePost = [](TDataSet* set) {
        if (set->FieldByName(QStringLiteral("ID"))->IsNull())
            set->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
    };
    // Each post or delete is committed at once. The retaining commit keeps the transaction
    // context, so the dataset can stay open and the form go on editing.
    LIM_TIT->AfterPost = LIM_TIT->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    LIM_TIT->Open();
    DataSource = new TDataSource(LIM_TIT);

    auto* column = new QVBoxLayout(this);
    for (const char* heading : {"МАТЕРИАЛЫ", " обоснования намечаемой деятельности", "по обращению с опасными отходами"}) {
        auto* label = new QLabel(QString::fromUtf8(heading), this);
        label->setAlignment(Qt::AlignCenter);
        column->addWidget(label);
    }
    auto* approve = new QLabel(QStringLiteral("УТВЕРЖДАЮ"), this);
    approve->setAlignment(Qt::AlignRight);
    column->addWidget(approve);
    auto* form = new QFormLayout;
    const struct { const char* Field; const char* Label; bool ReadOnly; } fields[] = {
        {"YEAR_", "Год", false},
        {"REGION", "Место расположения (город, поселок)", false},
        {"PNAZ", "Природопользователь", true},
        {"OKPO", "Код ОКПО", false},
        {"FIOR", "Руководитель", false},
        {"DOLJR", "Должность руководителя", false},
        {"NOTE", "Примечание (на титульном листе не печатается, служит для идентификации материалов)", false},
    };
    for (const auto& f : fields) {
        // The edits are children of the form and outlive the destructor's body, which is why the
        // destructor has to unbind them. Each is named after its field, for example OKPOEdit.
        auto* edit = new TDBEdit(this);
        edit->setObjectName(QString::fromLatin1(f.Field) + QStringLiteral("Edit"));
        edit->SetDataSource(DataSource);
        edit->SetDataField(QString::fromLatin1(f.Field));
        // PNAZ can't be changed here in any case; with WS.ReadOnly set, the other fields are
        // locked too.
        edit->setReadOnly(f.ReadOnly || WS.ReadOnly);
        form->addRow(QString::fromUtf8(f.Label), edit);
    }
    column->addLayout(form);
    column->addStretch(1);
}

TMaterialTitleForm::~TMaterialTitleForm()
{
    // The edits are deleted by the base class, after this body. Unbinding them first keeps them
    // from referring to a data source that is already gone.
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    delete DataSource;
    // Clears the pointer only if it is still this form's, so that destroying one form does not
    // lose track of another.
    if (TitleForm == this)
        TitleForm = nullptr;
}

// Changes still in the edits are posted before the window closes, and the AfterPost handler then
// commits them.
void TMaterialTitleForm::closeEvent(QCloseEvent* event)
{
    PostPendingEdit(LIM_TIT);
    TVestraForm::closeEvent(event);
}

// The project comes from the CONST row 5514, where an empty value and "0" both count as none
// chosen. In that case the user is asked to pick one, and an empty answer ends the call without
// printing.
void ShowMainMaterialReport(int reportCode)
{
    QString project = DM->GetSqlValue(QStringLiteral("select VAL from CONST where ID = 5514"));
    if (project.isEmpty() || project == QLatin1String("0")) {
        // The wait message is taken down so that it does not stand over the warning, and put up
        // again for the project selection.
        FreeMessageWindow();
        QMessageBox::warning(nullptr, QStringLiteral("Внимание..."),
                             QStringLiteral("Выберите ПНООЛР для формирования \"Материалов...\""));
        ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
        project = ShowSelectProjectWnd(false);
        if (project.isEmpty())
            return;
    }
    // The window is not shown: it is built for its title row and dataset, and goes away once the
    // section has been printed.
    TMainMaterialWnd window(project);
    FreeMessageWindow();
    window.ShowMaterialRep(reportCode, project);
}

// projectId counts only when a new form is built. The call blocks until the form is closed;
// deleting it then resets TitleForm, so the next call starts with a fresh form.
void ShowMaterialTitleForm(const QString& projectId)
{
    auto* form = TitleForm ? TitleForm : new TMaterialTitleForm(projectId);
    form->setWindowState(Qt::WindowMaximized);
    FreeMessageWindow();
    form->ShowModal();
    delete form;
}

// Makes both entry points callable by name with loosely typed arguments. A missing argument
// becomes 0 or an empty string, and the empty result means there is nothing to hand back.
void RegisterMaterialWindows()
{
    RegisterOpener(QStringLiteral("ShowMainMaterialReport"), [](const QVariantList& args) {
        ShowMainMaterialReport(args.value(0).toInt());
        return QString();
    });
    RegisterOpener(QStringLiteral("ShowMaterialTitleForm"), [](const QVariantList& args) {
        ShowMaterialTitleForm(args.value(0).toString());
        return QString();
    });
}

}   // namespace waste
