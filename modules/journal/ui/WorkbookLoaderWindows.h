#pragma once
// The workbook loaders of the waste and commodity classifiers, on the loader frame: the federal
// waste catalogue with the regional one built from it (task 6017), OKPD 2, TN VED, the goods list
// and the collection rates (6022, 6024, 6025), OK 013-2014 (6026) and the TN VED / OKPD 2 recoding
// (6027).

#include "modules/journal/core/CommodityClassifiers.h"
#include "modules/journal/core/CommodityRecoding.h"
#include "modules/journal/ui/ClassifierLoaderWnd.h"

class QCheckBox;
class QComboBox;

namespace tattler {

// "Загрузка ФККО".
class TLoadFKKOWnd : public TClassifierLoaderWnd
{
    Q_OBJECT

public:
    TLoadFKKOWnd();

    QCheckBox* OnlyMissingBox;    // "Только отсутствующие в базе"
    QLineEdit* StartEdit;         // "Начать РККО с №:"
    QLineEdit* HeadingEdit;       // the name of the heading row
    QPushButton *DoRKKOButton, *LikeFKKOButton, *PrintButton;

    void DoRKKOAct();
    void LikeFKKOAct();
    void PrintAct();

protected:
    void ReadFile(const QString& fileName) override;
    void WriteRows() override;
};

// The commodity classifiers: one window for OKPD 2, TN VED, the goods list and the collection
// rates by its mode; OK 013-2014 has the OKPD 2 grid under its own caption.
class TLoadOKDP2Wnd : public TClassifierLoaderWnd
{
    Q_OBJECT

public:
    explicit TLoadOKDP2Wnd(TCommodityClassifier classifier);

    TCommodityClassifier Classifier;

protected:
    void ReadFile(const QString& fileName) override;
    void WriteRows() override;
};

// "Загрузка перекодировки ТН ВЭД и ОКДП 2".
class TLoadConvWnd : public TClassifierLoaderWnd
{
    Q_OBJECT

public:
    TLoadConvWnd();

    QComboBox* DirectionBox;   // "ТН ВЭД -> ОКПД 2", "ОКПД 2 -> ТН ВЭД"
    TRecodingDirection Direction() const;

protected:
    void ReadFile(const QString& fileName) override;
    void WriteRows() override;
};

void ShowFkkoLoaderWindow(QPointer<QWidget>& wait);
void ShowCommodityLoaderWindow(QPointer<QWidget>& wait, TCommodityClassifier classifier);
void ShowRecodingLoaderWindow(QPointer<QWidget>& wait);

}   // namespace tattler
