#pragma once
// A group box of radio buttons read and set by the item's index (-1: none chosen); a click on an
// item, the chosen one included, runs OnClick with its index. Setting the index runs nothing.

#include <QGroupBox>
#include <QStringList>
#include <functional>

class QButtonGroup;

namespace impactreg {

class TRadioGroup : public QGroupBox
{
public:
    TRadioGroup(QWidget* parent, const char* name, const QString& caption, const QStringList& items,
                int columns = 1);

    int ItemIndex() const;
    void SetItemIndex(int index);
    // The chosen item's caption; empty when none is chosen.
    QString ItemText() const;
    // The item's button (tests click it).
    QWidget* Item(int index) const;
    std::function<void(int index)> OnClick;

private:
    QButtonGroup* buttons_;
};

}   // namespace impactreg
