#pragma once
// The filter window of the subdivisions window ("Выборка природопользователей"): conditions on the
// enterprise's codes, name and level, applied to the list it shows; every entered value travels as
// a statement parameter.

#include "shared/nav/NavCodes.h"

#include <QWidget>
#include <functional>
#include <map>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

class TFiltrForm : public QWidget
{
    Q_OBJECT

public:
    // selectTemplate: a select with one "%s" where the condition goes (the default when empty).
    TFiltrForm(QWidget* owner, const QString& selectTemplate, TkvIBDataSet* dataSet);
    ~TFiltrForm() override;

    QLineEdit* CodeEdit = nullptr;
    QLineEdit* InnEdit = nullptr;
    QLineEdit* OGRNEdit = nullptr;
    QLineEdit* OKPOEdit = nullptr;
    QLineEdit* OkvedEdit = nullptr;
    QLineEdit* NameEdit = nullptr;
    QComboBox* StatusBox = nullptr;
    QComboBox* HideBox = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* ClearButton = nullptr;
    TKVGrid* KVGrid1 = nullptr;
    QLabel* CountLabel = nullptr;   // the status bar's last panel
    TDataSource* DataSource = nullptr;

    QString SelectTemplate() const { return template_; }
    // The conditions joined by "and": with code the enterprise itself (itself) or its subdivisions.
    TBoundCondition BuildCondition(const QString& code, bool itself) const;
    TBoundCondition BuildSelect(const QString& code, bool itself) const;
    TBoundCondition BuildCount(const QString& code) const;
    // Counts, shows the number in the status bar and returns it.
    int Count(const QString& code);
    void Apply();

    // The window's handlers by the names its controls are bound to; false for a name it lacks.
    bool CallHandler(const QString& name);
    void OkButtonClick();
    void ClearButtonClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    using THandler = std::function<void(TFiltrForm&)>;
    static const std::map<QString, THandler>& handlers();

    QString template_;
    TkvIBDataSet* dataSet_;
};

// Opens data set with the statement and its values (the transaction is started when needed).
void OpenBound(TkvIBDataSet& dataSet, const TBoundCondition& statement);
