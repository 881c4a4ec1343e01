#pragma once
// A file written beside its target under a temporary name and put in the target's place by one
// rename on Commit, so a write that fails or is given up never leaves a partial file under the
// target's name. An existing target must be a writable file and passes its permissions on. Unlike
// QSaveFile it does not wait for the disk on Commit: writing many files stays as fast as writing
// them directly.

#include <QFile>
#include <QString>

class TReplacingFile : public QFile
{
public:
    explicit TReplacingFile(const QString& target);
    ~TReplacingFile() override;   // removes the temporary file unless committed

    // Creates the temporary file for writing; false with the error string set when it cannot.
    bool Open();
    // Closes the file and renames it over the target; false with the error string set.
    bool Commit();

private:
    void fail(const QString& message);

    QString target_;
};
