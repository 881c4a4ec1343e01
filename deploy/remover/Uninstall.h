#pragma once
// The removal of an installation: the files that install.log lists (database files only when asked),
// the folders that become empty, the setup's own files, the product's desktop and menu entries, and
// at last the remover's own file.

#include <QSet>
#include <QString>
#include <functional>

namespace remover {

// Where the product's shortcuts lie: the desktop and the applications menu.
struct TShortcutFolders
{
    QString Desktop;
    QString Programs;
    static TShortcutFolders OfUser();
};

class TUninstall
{
public:
    explicit TUninstall(const QString& programFolder);

    QString ProgramFolder() const { return folder_; }
    // [DEFPARAMS] PRNAME of install.ini; empty when missing.
    QString ProductName() const;

    bool DeleteDatabases = true;
    // The file being deleted and the percent done.
    std::function<void(const QString& file, int percent)> OnProgress;

    // False (and nothing removed) when install.log is missing.
    bool Run(const TShortcutFolders& shortcuts);
    // The product's desktop and menu entries ("<PRNAME>.desktop"; the menu folder "Корвеко" goes when
    // empty); nothing for an empty name.
    static void RemoveShortcuts(const QString& productName, const TShortcutFolders& folders);
    // The remover's own file, then its folder when that is empty.
    static void DeleteSelf(const QString& ownPath);

private:
    void deleteListedFiles(const QString& folder);

    QString folder_;
    QSet<QString> listed_;   // case-folded full paths
    int lines_ = 0;
    int deleted_ = 0;
};

}
