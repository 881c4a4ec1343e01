#include "modules/waste/ui/form2tp/Loader2tpWnd.h"

#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/form2tp/F2tpListDialogs.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/data/kvMemoryData.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/VestraForm.h"

#include "platform/data/FieldClasses.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>

namespace waste {

namespace {

QString Text(const TDataSet* set, const char* field)
{
    return set->FieldByName(QString::fromLatin1(field))->AsString();
}

std::unique_ptr<TkvMemoryData> PackageList()
{
    auto list = std::make_unique<TkvMemoryData>();
    const auto text = [&list](const char* name, int size) {
        list->AddField<TStringField>(QString::fromLatin1(name))->Size = size;
    };
    text("KODP", 20);
    text("OLD_KODP", 20);
    text("INN", 12);
    text("SNAZ", 150);
    text("REG", 18);
    text("OKCM", 11);
    list->AddField<TIntegerField>(QStringLiteral("YEAR_"));
    text("YEARS", 100);
    text("REGS", 100);
    list->AddField<TFloatField>(QStringLiteral("ENDOTX"));
    list->AddField<TIntegerField>(QStringLiteral("KOLOTX"));
    text("ADR", 250);
    text("FN", 700);
    list->AddField<TIntegerField>(QStringLiteral("CHECKED"));
    list->AddField<TIntegerField>(QStringLiteral("MODIFIED"));
    TReportLoaderWnd::AddCalculatedFields(*list);
    list->Open();
    return list;
}

}   // namespace

TLoader2tpWnd::TLoader2tpWnd(int mode)
    : TLoader2tpWnd(mode, PackageList())
{
}

TLoader2tpWnd::TLoader2tpWnd(int mode, std::unique_ptr<TkvMemoryData> list)
    : TReportLoaderWnd(list.get(),
                       {mode == 2 ? QStringLiteral("Загрузка отчетов субъектов малого и среднего предпринимательства")
                                  : QStringLiteral("Загрузка отчетов по форме 2-тп(отходы)"),
                        QStringLiteral("OKCM"), QStringLiteral("ОКАТО:"), QStringLiteral("Отбор по ОКАТО"),
                        QStringLiteral("установить везде ОКАТО:"), QStringLiteral("KODP")}),
      Mode(mode),
      list_(std::move(list))
{
    setObjectName(QStringLiteral("Loader2tpWnd"));
    LoadAct = AddWindowAction(this, QStringLiteral("Загрузить"), "LoadAct", QKeySequence(), [this] {
        const QString folder = ChooseFolder();
        if (!folder.isEmpty())
            LoadAllFromFolder(folder);
    });
    LoadAct->setToolTip(QStringLiteral("Загрузить отчеты"));
    buildWindow({LoadAct}, {{"CHECKED", "", "", 24},
                            {"INN", "ИНН", "ИНН", 100},
                            {"KODP", "Код", "Код природопользователя", 110},
                            {"SNAZ", "Наименование", "Наименование природопользователя", 250},
                            {"NREG", "Субъект РФ", "Субъект РФ", 160},
                            {"OKCM", "ОКАТО", "Код ОКАТО", 100},
                            {"YEAR_", "Год", "Год", 50},
                            {"ENDOTX", "Образ. отх. т.", "Образование отхода за отчетный год, т", 90},
                            {"KOLOTX", "Кол-во отходов", "Количество отходов", 90}});
}

TLoader2tpWnd::~TLoader2tpWnd()
{
    detachList();
}

void TLoader2tpWnd::showReports()
{
    ShowF2tpReportsOfFactory(Text(List, "KODP"));
}

void TLoader2tpWnd::appendReport(const TPackageReport& report)
{
    List->Append();
    const auto set = [this](const char* field, const QString& value) {
        List->FieldByName(QString::fromLatin1(field))->SetAsString(value);
    };
    set("KODP", report.Kodp);
    set("OLD_KODP", report.Kodp);
    set("INN", report.Inn);
    set("SNAZ", report.Snaz);
    set("OKCM", report.Okcm);
    set("ADR", report.Adr);
    set("FN", report.FileName);
    set("REG", report.Reg);
    set("YEARS", report.Years);
    set("REGS", report.Regs);
    List->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(report.Year);
    List->FieldByName(QStringLiteral("ENDOTX"))->SetAsFloat(report.Endotx);
    List->FieldByName(QStringLiteral("KOLOTX"))->SetAsInteger(report.Kolotx);
    List->Post();
}

void TLoader2tpWnd::LoadAllFromFolder(const QString& folder)
{
    if (!prepareForReading([this] { List->EmptyTable(); }) || !QFileInfo(folder).isDir())
        return;
    const QStringList files = PackageFiles(folder);
    Progress->setMaximum(static_cast<int>(files.size()));
    if (files.isEmpty()) {
        inform(QStringLiteral("В указанной папке нет файлов указанного вида"));
        return;
    }
    auto sorted = qScopeGuard([this] { finishReading(); });
    for (int i = 0; i < files.size(); ++i) {
        StateLabel->setText(QStringLiteral("Обрабатывается файл %1 из %2").arg(i + 1).arg(files.size()));
        Progress->setValue(i + 1);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (const auto report = ReadPackageReport(files[i]))
            appendReport(*report);
    }
}

void TLoader2tpWnd::GetAll()
{
    if (ask(QStringLiteral("Загрузить в базу данных все отмеченные отчеты в ссответствии с установленными правилами?"),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    const TLoadRules rules = Rules();
    ShowMessageWindow(QStringLiteral("Подождите, идет обработка данных..."));
    auto done = qScopeGuard([this] {
        FreeMessageWindow();
        List->First();
        updateStatus();
    });
    StateLabel->setText(QStringLiteral("Загрузка отчетов в базу данных:"));
    Progress->setMaximum(List->RecordCount());
    int loaded = 0;
    int row = 0;
    for (List->First(); !List->Eof(); List->Next()) {
        Progress->setValue(++row);
        if (List->FieldByName(QStringLiteral("CHECKED"))->AsInteger() != 1)
            continue;
        bool ok = false;
        try {
            ok = LoadOne2tp({Text(List, "KODP"), Text(List, "REG"), Text(List, "OKCM"),
                             List->FieldByName(QStringLiteral("YEAR_"))->AsInteger(), Text(List, "FN")},
                            Mode, rules);
        } catch (...) {
            ok = false;   // the report's own writes are rolled back; the run goes on
        }
        List->Edit();
        List->FieldByName(QStringLiteral("MODIFIED"))->SetAsInteger(ok ? 1 : 2);
        List->Post();
        loaded += ok ? 1 : 0;
    }
    if (!rules.KeepCards)
        for (List->First(); !List->Eof(); List->Next())
            if (List->FieldByName(QStringLiteral("CHECKED"))->AsInteger() == 1 && !Text(List, "KODP").isEmpty() &&
                List->FieldByName(QStringLiteral("MODIFIED"))->AsInteger() == 1)
                WriteFactoryNames(Text(List, "KODP"), Text(List, "SNAZ"), Text(List, "OLD_KODP"));
    List->First();
    while (!List->Eof()) {
        if (List->FieldByName(QStringLiteral("CHECKED"))->AsInteger() == 1 &&
            List->FieldByName(QStringLiteral("MODIFIED"))->AsInteger() == 1)
            List->Delete();
        else
            List->Next();
    }
    StateLabel->setText(QStringLiteral("Загрузка отчетов в базу данных окончена. Загружено %1 отчетов").arg(loaded));
}

void ShowLoader2tpWnd(int mode)
{
    TLoader2tpWnd window(mode);
    window.setWindowState(Qt::WindowMaximized);
    FreeMessageWindow();
    window.exec();
}

void RegisterLoader2tpWindows()
{
    RegisterOpener(QStringLiteral("ShowLoader2tpWnd"), [](const QVariantList& args) {
        ShowLoader2tpWnd(args.value(0).toInt());
        return QString();
    });
}

}   // namespace waste