#pragma once
// "Сохранить": the file a map picture is saved to. The picture type is fixed to JPG, so the name the
// dialog closes with always ends in ".jpg".

#include <QDialog>

class QButtonGroup;
class TDBChart;
class QLineEdit;
class QPushButton;

namespace heldra {

// Asks for a file under the suggested name (its type chosen in the dialog, Type preset) and writes
// the chart's picture there, at the chart's size and at least 600 x 400.
void SaveChartPicture(QWidget* parent, const TDBChart& chart, const QString& suggestedName, int type = 0);

// The file name with the extension of the type: 0 ".jpg", 1 ".bmp", 2 ".wmf", 3 ".emf".
QString WithImageExtension(const QString& fileName, int type);

class TImageSeveDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TImageSeveDlg(QWidget* parent = nullptr);

    QString FileName() const;
    void SetFileName(const QString& fileName);

    QLineEdit* FileEdit;
    QButtonGroup* RadioGroup1;
    QPushButton* SaveButton;
    QPushButton* CancelButton;

protected:
    void done(int result) override;

private:
    void applyType();
};

}   // namespace heldra
