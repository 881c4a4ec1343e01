#pragma once
// The placement conditions (mode 1, USL) or the note (mode 2, WNOTE) of an issued limit in a memo,
// with the region's default, the built-in text and the bookmarks of stored selects replaced by their
// values for the limit.

#include "shared/forms/VestraForm.h"

class QPushButton;
class TDataSource;
class TDBMemo;
class TkvIBDataSet;

namespace waste {

class TFUsl final : public TVestraForm
{
    Q_OBJECT

public:
    TFUsl(const QString& limitId, int mode);
    ~TFUsl() override;

    const QString LimitId;
    const int Mode;
    const QString Column;   // USL or WNOTE
    TkvIBDataSet* Limit;
    TDataSource* Source;
    TDBMemo* Memo;
    QPushButton* SaveButton;
    QPushButton* CancelButton;
    QPushButton* DefaultButton;
    QPushButton* SaveDefaultButton;
    QPushButton* ClearButton;

    // The region's default (posted, then its bookmarks replaced), else the built-in text (not posted).
    void LoadDefault();
    void SetStandardText();
    void FillFromTemplates();
    void SaveAsDefault();
    void Clear();

private:
    void storeText(const QString& text, bool post);
};

// Opens the dialog for the limit; a read-only module only shows the text.
void ShowConditionsWnd(const QString& limitId, int mode);

}   // namespace waste
