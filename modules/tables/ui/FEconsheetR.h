#pragma once
// "Сведения о разработчике экопаспорта": the developer of the enterprise's passport for the region
// (b0000), filled from the enterprise's card and its official of position 7.

#include <QDialog>
#include <memory>

class TDataSource;
class TkvIBDataSet;

namespace tables {

class TFEconsheetR : public QDialog
{
    Q_OBJECT

public:
    TFEconsheetR(const QString& kodp, const QString& region, QWidget* owner);
    ~TFEconsheetR() override;

    std::unique_ptr<TkvIBDataSet> DS;
    std::unique_ptr<TDataSource> DataSource;

    void Fill();   // "Заполнить"
    void Save();   // "Сохранить"

protected:
    void done(int result) override;

private:
    QString kodp_;
};

}   // namespace tables
