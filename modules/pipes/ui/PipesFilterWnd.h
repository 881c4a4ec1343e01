#pragma once
// The dialog "Отбор": the pipe type, owner enterprise and subject of the Russian Federation the
// register's top level is narrowed to. It edits the module-wide filter at once; "Отмена" closes
// without undoing a choice.

#include <QDialog>

class QLineEdit;

namespace pipes {

class TPipesFilterWnd : public QDialog
{
    Q_OBJECT

public:
    explicit TPipesFilterWnd(QWidget* parent = nullptr);

    void ShowFilterTexts();
    // Tag 0 the pipe type (catlib KLTT), 1 the owner (basicinfo), 2 the subject (catlib KLCITY).
    void SelActExecute(int tag);

    QLineEdit *TypeText = nullptr, *OwnerText = nullptr, *SubjectText = nullptr;
    int Result = 0;   // the tag of the button that closed it; 0 for the frame
};

// 0 when closed with "Ok" or by the frame, 1 with "Отмена".
int ShowPipesFilter();

}   // namespace pipes
