#include "shared/forms/DockWinUnit.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/ObFunc.h"
#include "shared/forms/DockDrag.h"

#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QVBoxLayout>

TDockWinForm::TDockWinForm(QObject* caller, const QString& windowClass, const QString& taskText,
                           const QString& libraryName)
    : TVestraForm(caller, true), windowClass_(windowClass), libraryName_(libraryName), taskText_(taskText)
{
    setObjectName(QStringLiteral("DockWinForm"));
    SetDockSite(this);
    QVBoxLayout* content = CreateDocPanel();
    DockGrip = new TDockGrip(this, DocPanel);
    content->addWidget(DockGrip);
    MainPanel = new QWidget(DocPanel);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    content->addWidget(MainPanel, 1);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        setGeometry(area.width() / 4, area.height() / 4, area.width() / 2, area.height() / 2);
    }
}

TDockWinForm::~TDockWinForm() = default;

QWidget* TDockWinForm::callLibrary(const QString& task)
{
    if (!library_) {
        bool number = false;
        const int taskNumber = GetDelimitedField(task, 1, QLatin1Char(';')).toInt(&number);
        if (!number || taskNumber == 0)
            return nullptr;
        const QString path = ProgramPath + libraryName_;
        if (!QFileInfo::exists(PlatformLibraryName(path)) && !QFileInfo::exists(path))
            return nullptr;
        library_ = LoadLibraryFile(path);
    }
    const auto show = LibraryFunction<ShowFunc>(library_, "Show");
    if (!show) {
        FreeLibraryHandle(library_);
        library_ = nullptr;
        return nullptr;
    }
    const std::intptr_t handle =
        show(ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(), ToWin1251(DBName).constData(),
             ToWin1251(KODP()).constData(), ToWin1251(YearS()).constData(), ToWin1251(Reg()).constData(),
             ToWin1251(task).constData());
    return reinterpret_cast<QWidget*>(handle);
}

QString TDockWinForm::PanelRectText() const
{
    const QRect client = MainPanel->contentsRect();
    const QPoint at = MainPanel->mapToGlobal(client.topLeft());
    return QStringLiteral("%1,%2,%3,%4").arg(at.x()).arg(at.y()).arg(client.height()).arg(client.width());
}

QWidget* TDockWinForm::FindForeignWindow() const
{
    for (QWidget* window : TopLevelWindowsFromTop())
        if (QString::fromLatin1(window->metaObject()->className()) == windowClass_)
            return window;
    return nullptr;
}

QRect TDockWinForm::GetSiteInfo() const
{
    const QRect client = contentsRect();
    const QPoint topLeft = mapToGlobal(client.topLeft());
    return QRect(topLeft - QPoint(0, client.height() / 3), mapToGlobal(client.bottomRight()));
}

void TDockWinForm::placeForeignWindow()
{
    QWidget* foreign = FindForeignWindow();
    if (!foreign)
        return;
    const QRect client = MainPanel->contentsRect();
    foreign->setGeometry(QRect(MainPanel->mapToGlobal(client.topLeft()), client.size()));
    foreign->raise();
}

void TDockWinForm::OpenModule(const QString& data)
{
    if (data.isEmpty())
        return;
    QWidget* foreign = callLibrary(taskText_ + data + QLatin1Char(';') + PanelRectText());
    if (foreign) {
        foreign->setAttribute(Qt::WA_ShowWithoutActivating);
        foreign->setParent(this, foreign->windowFlags() | Qt::Tool);   // owned: it goes with this window
        const QRect client = MainPanel->contentsRect();
        foreign->setGeometry(QRect(MainPanel->mapToGlobal(client.topLeft()), client.size()));
        foreign->show();
    }
    data_ = data;
}

void TDockWinForm::RefreshModule(const QString& data)
{
    if (!data.isEmpty())
        data_ = data;
    if (data_.isEmpty())
        return;
    callLibrary(taskText_ + data_ + QLatin1Char(';') + PanelRectText());
}

void TDockWinForm::CloseModule()
{
    hide();
    if (Docked())
        Float();
    hide();
    callLibrary(taskText_);
}

void TDockWinForm::moveEvent(QMoveEvent* event)
{
    TVestraForm::moveEvent(event);
    placeForeignWindow();
}

void TDockWinForm::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    placeForeignWindow();
}

void TDockWinForm::closeEvent(QCloseEvent* event)
{
    CloseModule();
    TVestraForm::closeEvent(event);
}
