#pragma once
// A label for a long text such as a file path: the whole text when it fits, else elided in the
// middle, so both its start and its end stay readable; the whole text is its tool tip.

#include <QLabel>

class TElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TElidedLabel(const QString& text, QWidget* parent = nullptr);

    QString FullText() const { return fullText_; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();

    QString fullText_;
};
