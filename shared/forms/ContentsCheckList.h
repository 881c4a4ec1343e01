#pragma once
// The check list of a contents set-up (a waste project's, an ecological passport's): lines indented by
// blanks; a tick changed by the user keeps the levels consistent (shared/data/ContentsLevels).

#include <QObject>

class QListWidget;

class TContentsCheckList : public QObject
{
public:
    explicit TContentsCheckList(QListWidget* list);

    void SetChecked(int index, bool checked);   // as the user's click: the levels follow
    void SetAllChecked(bool checked);

private:
    void applyLevels(int index);

    QListWidget* list_;
    bool applying_ = false;
};
