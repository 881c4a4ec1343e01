#pragma once
// Shows inside one of a window's panels a window that another module library creates: the library
// is loaded on first use, its Show export gets the task text with the data to show and the screen
// rectangle of the panel, and the window it returns is kept over the panel while this window moves
// and changes size. Show with the bare task text closes it again.

#include "shared/forms/VestraForm.h"

#include "platform/host/Library.h"

#include <QPointer>

class TDockGrip;

class TDockWinForm : public TVestraForm
{
    Q_OBJECT

public:
    // WindowClass: the class name of the library's window; TaskText: the base task ("3;1;0;").
    TDockWinForm(QObject* caller, const QString& windowClass, const QString& taskText, const QString& libraryName);
    ~TDockWinForm() override;

    QWidget* MainPanel;
    TDockGrip* DockGrip;   // drags the window into a host's panel and out again

    void OpenModule(const QString& data);
    void RefreshModule(const QString& data);
    void CloseModule();
    // "X,Y,height,width" of the panel's client area on the screen.
    QString PanelRectText() const;
    // The first top-level window of the stored class; none without one.
    QWidget* FindForeignWindow() const;
    // From a third of the client height above the client area down to its bottom-right corner.
    QRect GetSiteInfo() const override;

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The library's answer to the task, or none while the library or its Show is missing.
    QWidget* callLibrary(const QString& task);
    void placeForeignWindow();

    LibraryHandle library_ = nullptr;
    QString data_;
    QString windowClass_;
    QString libraryName_;
    QString taskText_;
};
