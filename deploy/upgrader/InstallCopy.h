#pragma once
// Writing the distribution's Install tree into the program folder: which new files may come in (report
// templates, help and XML files always, others when MANDATORY names them or the updater lists them),
// database files never written (the installed ones hold the user's data), ini files never copied, and a newer installed file kept unless
// the user agrees.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace upgrader {

// The updater's answer: every file, the listed names, or none (asking failed).
struct TUpdaterList
{
    bool All = false;
    QStringList Names;
    bool Allows(const QString& fileName) const;
    // "all", or names separated by ";".
    static TUpdaterList Parse(const QString& answer);
};

class TInstallCopy
{
public:
    QStringList Mandatory;                  // path fragments of [MANDATORY]
    std::optional<TUpdaterList> Updater;
    // Yes to the question about overwriting a newer installed file.
    std::function<bool(const QString& question)> ConfirmReplace;
    std::function<void(const QString& file, int percent)> OnProgress;

    // The total size of the tree, for the progress.
    void MeasureInstallTree(const QString& sourceFolder);
    void InstallFolderTree(const QString& targetFolder, const QString& sourceFolder);
    // One file; in tree mode the rules on new and database files apply. True when the target was written.
    bool CopyOneFile(const QString& source, const QString& target, bool treeMode);

private:
    bool mayReplace(const QString& target, const QString& source);

    qint64 total_ = 0;
    qint64 handled_ = 0;
};

}
