#pragma once
// The card "Характеристика участка трубопровода": one row of B3009, as a rule a section or a segment,
// with the data of its pipeline, its own editable characteristics and the route profile around it,
// the row drawn in red among its siblings.

#include <QDialog>
#include <QPointer>
#include <memory>

class QTabWidget;
class QWidget;
class TDataSource;
class TKVDBEdit;
class TkvIBDataSet;

namespace pipes {

class TPipeInfoWnd : public QDialog
{
    Q_OBJECT

public:
    explicit TPipeInfoWnd(QWidget* parent = nullptr);
    ~TPipeInfoWnd() override;

    void LoadSection();
    void DrawProfile();
    void PostPending();

    QString Id;
    std::unique_ptr<TkvIBDataSet> TopPipeline, b3009;
    QTabWidget* Pages = nullptr;
    QWidget* ProfilePanel = nullptr;
    QPointer<QWidget> ProfileImage;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TKVDBEdit* dataEdit(QWidget* parent, TDataSource* source, const QString& field, int maxLength = 0);
    std::unique_ptr<TDataSource> topSource_, rowSource_;
};

// Opens the card modally; a negative coordinate centres it on the screen. An empty Id opens nothing
// and answers false.
bool ShowPipeSectionCard(const QPoint& position, const QString& id);

void RegisterPipeSectionCardEntry();

}   // namespace pipes
