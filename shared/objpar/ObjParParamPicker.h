#pragma once
// The parameter picker of the reference pages: a panel over a page listing the parameters of the
// object type, filtered by a text in their names, whose choice goes to the page that showed it.

#include <QFrame>

#include <functional>
#include <memory>

class QAction;
class QLineEdit;
class QTimer;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

class TObjParParamPicker : public QFrame
{
    Q_OBJECT

public:
    explicit TObjParParamPicker(QWidget* parent = nullptr);
    ~TObjParParamPicker() override;

    // Lists the parameters of the type and shows the panel on the page; the chosen ID goes to onSelect.
    void ShowOn(QWidget* page, int type, std::function<void(int id)> onSelect);
    void Select();

    TkvIBDataSet* KLSPROBJPAR() const { return params_.get(); }
    TKVGrid* KVGrid9;
    QLineEdit* Edit1;   // the name filter; letter case counts
    QAction* SelectAction;
    QAction* CloseAction;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<TkvIBDataSet> params_;
    std::unique_ptr<TDataSource> source_;
    QTimer* filterTimer_;
    QString filter_;
    std::function<void(int id)> onSelect_;
};
