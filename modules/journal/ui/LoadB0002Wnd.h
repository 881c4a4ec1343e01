#pragma once
// "Загрузка списка природопользователей": a list of nature users read from an XML data packet and
// shown; once read, "Загрузить" adds the enterprises the register lacks.

#include "shared/forms/VestraForm.h"

#include <QPointer>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TDataSource;
class TKVGrid;
class TkvMemoryData;

namespace tattler {

class TLoadB0002wnd : public TVestraForm
{
    Q_OBJECT

public:
    TLoadB0002wnd();
    ~TLoadB0002wnd() override;

    QLineEdit* FileEdit;
    QPushButton *OpenContrButton, *LoadToTableButton, *CloseButton;
    QLabel* CountLabel;
    std::unique_ptr<TkvMemoryData> Staging;
    std::unique_ptr<TDataSource> StagingSource;
    TKVGrid* KVGrid;

    // Reads the packet file into the list; a missing file reads nothing.
    void ReadFile(const QString& fileName);
    // Adds the read list's new enterprises to B0002 and their regions to SPISOKKR.
    void LoadToTableAct();
};

void ShowLoadB0002Window(QPointer<QWidget>& wait);

}   // namespace tattler
