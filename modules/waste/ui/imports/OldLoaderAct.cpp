#include "modules/waste/ui/imports/OldLoaderAct.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/ui/imports/ActionButton.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/forms/MessageForm.h"
#include "shared/forms/ShowHelp.h"

#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace waste {

namespace {

const char* const SectionCaptions[6] = {
    "Состав и физико-химическая характеристика отходов",
    "Сбор,переработка,обезвреживание,захоронение отходов",
    "Характеристика технологии производства и технологического оборудования",
    "Материально-сырьевой баланс. Движение сырья, материалов",
    "Материальный баланс технологических процессов",
    "Характеристика мест временного хранения (накопления) отходов",
};

}   // namespace

TOldLoaderAct::TOldLoaderAct(const QString& project) : TVestraForm(nullptr), Project(project)
{
    setObjectName(QStringLiteral("OldLoaderAct"));
    setWindowTitle(QStringLiteral("Импорт данных из ПНООЛП версии 3.6"));
    ChooseFile = [this](const QString& initialFile) {
        return QFileDialog::getOpenFileName(this, QString(), initialFile, QStringLiteral("Архив (TableList.inf *.zlb *.vestra)"));
    };
    buildWindow();
    updateActions();
}

void TOldLoaderAct::buildWindow()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    FolderAct = action(QStringLiteral("..."), "FolderAct", QKeySequence(), [this] { FolderActExecute(); });
    ExpAct = action(QStringLiteral("Импорт"), "ExpAct", QKeySequence(), [this] { ExpActExecute(); });
    CloseAct = action(QStringLiteral("Отмена"), "CloseAct", QKeySequence(Qt::ALT | Qt::Key_F4), [this] { close(); });
    HelpAct = action(QStringLiteral("Помощь"), "HelpAct", QKeySequence(Qt::Key_F1),
                     [] { ShowHelp(QStringLiteral("ud_waste_limit.chm"), QStringLiteral("loadpr.htm")); });

    auto* column = new QVBoxLayout(this);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(new QLabel(QStringLiteral("Каталог"), this));
    FolderEdit = new QLineEdit(this);
    FolderEdit->setObjectName(QStringLiteral("FolderEdit"));
    pathRow->addWidget(FolderEdit, 1);
    pathRow->addWidget(ActionButton(this, FolderAct));
    column->addLayout(pathRow);
    connect(FolderEdit, &QLineEdit::textEdited, this, [this] {
        modified_ = true;
        updateActions();
    });
    connect(FolderEdit, &QLineEdit::editingFinished, this, ShowingErrors(this, [this] { UpdateTableList(); }));

    PackageLabel = new QLabel(this);
    PackageLabel->setObjectName(QStringLiteral("PackageLabel"));
    column->addWidget(PackageLabel);

    auto* group = new QGroupBox(QStringLiteral("Копировать разделы ПНООЛР:"), this);
    auto* sections = new QVBoxLayout(group);
    for (int i = 0; i < 6; ++i) {
        Sections[i] = new QCheckBox(QString::fromUtf8(SectionCaptions[i]), group);
        Sections[i]->setObjectName(QStringLiteral("Section%1").arg(i + 1));
        Sections[i]->setChecked(true);
        sections->addWidget(Sections[i]);
    }
    Sections[0]->setEnabled(false);
    for (int i : {1, 2})
        connect(Sections[i], &QCheckBox::clicked, this, [this] { SectionClicked(); });
    column->addWidget(group);

    Log = new QPlainTextEdit(this);
    Log->setObjectName(QStringLiteral("Log"));
    Log->setReadOnly(true);
    Log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    column->addWidget(Log, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QAction* item : {ExpAct, CloseAct, HelpAct})
        buttons->addWidget(ActionButton(this, item));
    column->addLayout(buttons);
    resize(640, 520);
}

bool TOldLoaderAct::ImportAllowed() const
{
    return !FolderEdit->text().trimmed().isEmpty() && !Package.Lines().Value(QStringLiteral("Table1")).isEmpty() &&
           !Package.EnterpriseMark && !Done;
}

void TOldLoaderAct::updateActions()
{
    ExpAct->setEnabled(ImportAllowed());
}

void TOldLoaderAct::UpdateTableList()
{
    if (!modified_)
        return;
    modified_ = false;
    const auto showLabel = [this] {
        PackageLabel->setText((Package.Code != 56 && Package.Code != 1) || Package.EnterpriseMark
                                  ? QStringLiteral("Загрузить можно только данные из ПНООЛР по ") +
                                        DM->GetEnterpriseShortName(WS.Kodp)
                                  : QStringLiteral("ПНООЛР: ") + Package.Lines().Value(QStringLiteral("Caption")));
        updateActions();
    };
    try {
        Package.Read(FolderEdit->text(), WS.Kodp);
    } catch (...) {
        showLabel();
        throw;
    }
    showLabel();
}

void TOldLoaderAct::FolderActExecute()
{
    QString initial = FolderEdit->text();
    if (!initial.isEmpty()) {
        if (!initial.endsWith(QLatin1Char('\\')) && !initial.endsWith(QLatin1Char('/')))
            initial += QLatin1Char('/');
        initial += QStringLiteral("TableList.inf");
    }
    const QString chosen = ChooseFile(initial);
    if (chosen.isEmpty())
        return;
    FolderEdit->setText(chosen);
    modified_ = true;
    UpdateTableList();
}

void TOldLoaderAct::SectionClicked()
{
    const bool any = Sections[1]->isChecked() || Sections[2]->isChecked();
    for (int i = 3; i < 6; ++i) {
        Sections[i]->setEnabled(any);
        if (!any)
            Sections[i]->setChecked(false);
    }
}

void TOldLoaderAct::ExpActExecute()
{
    if (!ImportAllowed())
        return;
    Log->clear();
    CloseAct->setText(QStringLiteral("Закрыть"));
    TOldSections sections{};
    for (int i = 0; i < 6; ++i)
        sections[i] = i == 0 || (Sections[i]->isEnabled() && Sections[i]->isChecked());
    const TOldImportScope scope{Project, WS.Kodp, WS.Region};
    Done = true;
    updateActions();
    const TOldImportResult result =
        ImportOldPackage(Package, sections, scope, [this](const QString& line) { Log->appendPlainText(line); });
    const QString note = result.Loaded ? QStringLiteral("Загружен ПНООЛР версии 3.6 ") + FolderEdit->text()
                                       : QStringLiteral("Не загружен ПНООЛР версии 3.6 ") + FolderEdit->text() +
                                             QStringLiteral(": ") + result.Error;
    DM->WriteJournalRecord(note.left(2000), QStringLiteral("5033"), QStringLiteral("LIM_TIT"), QString(), 4);
    if (!result.Loaded)
        ShowError(QStringLiteral("Импорт не выполнен, данные проекта не изменены.\n") + result.Error, this);
}

void ShowOldLoader(const QString& project)
{
    static bool open = false;
    if (open)
        return;
    open = true;
    const auto closed = qScopeGuard([] { open = false; });
    TOldLoaderAct window(project);
    FreeMessageWindow();
    window.exec();
}

void RegisterOldLoaderWindows()
{
    RegisterOpener(QStringLiteral("ShowOldLoader"), [](const QVariantList& args) {
        ShowOldLoader(args.value(0).toString());
        return QString();
    });
}

}   // namespace waste
