#include "shared/forms/TitlePanel.h"

#include <QLabel>
#include <QResizeEvent>

TTitlePanel::TTitlePanel(QWidget* parent) : QFrame(parent), label_(new QLabel(this))
{
    label_->setObjectName(QStringLiteral("TitleLabel"));
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    label_->setAttribute(Qt::WA_TranslucentBackground);
    label_->setGeometry(rect());
}

QString TTitlePanel::Caption() const
{
    return label_->text();
}

void TTitlePanel::SetCaption(const QString& caption)
{
    label_->setText(caption);
}

Qt::Alignment TTitlePanel::LabelAlignment() const
{
    return label_->alignment() & Qt::AlignHorizontal_Mask;
}

void TTitlePanel::SetLabelAlignment(Qt::Alignment alignment)
{
    label_->setAlignment((alignment & Qt::AlignHorizontal_Mask) | LabelLayout());
}

Qt::Alignment TTitlePanel::LabelLayout() const
{
    return label_->alignment() & Qt::AlignVertical_Mask;
}

void TTitlePanel::SetLabelLayout(Qt::Alignment layout)
{
    label_->setAlignment(LabelAlignment() | (layout & Qt::AlignVertical_Mask));
}

bool TTitlePanel::LabelWordWrap() const
{
    return label_->wordWrap();
}

void TTitlePanel::SetLabelWordWrap(bool wrap)
{
    label_->setWordWrap(wrap);
}

void TTitlePanel::SetControlAlignment(TControlAlignment alignment)
{
    controlAlignment_ = alignment;
    ArrangeControls();
}

void TTitlePanel::SetControlLayout(TControlLayout layout)
{
    controlLayout_ = layout;
    ArrangeControls();
}

void TTitlePanel::ArrangeControls()
{
    label_->setGeometry(rect());
    for (QObject* object : children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child == label_)
            continue;
        int left = child->x();
        int top = child->y();
        switch (controlAlignment_) {
        case TControlAlignment::tcaLeftJustify: left = 2; break;
        case TControlAlignment::tcaRightJustify: left = width() - child->width() - 2; break;
        case TControlAlignment::tcaCenter: left = (width() - child->width()) / 2; break;
        case TControlAlignment::tcaNone: break;
        }
        switch (controlLayout_) {
        case TControlLayout::tclTop: top = 2; break;
        case TControlLayout::tclCenter: top = (height() - child->height()) / 2; break;
        case TControlLayout::tclBottom: top = height() - child->height() - 2; break;
        case TControlLayout::tclNone: break;
        }
        child->move(left, top);
    }
}

void TTitlePanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    ArrangeControls();
}
