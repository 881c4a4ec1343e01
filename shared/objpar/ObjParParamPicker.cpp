#include "shared/objpar/ObjParParamPicker.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"
#include "shared/objpar/RefDataSets.h"

#include <QLineEdit>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

TObjParParamPicker::TObjParParamPicker(QWidget* parent)
    : QFrame(parent), params_(NewRefDataSet({}, false)), source_(std::make_unique<TDataSource>(params_.get())),
      filterTimer_(new QTimer(this))
{
    params_->CanInsert = false;
    params_->SetOnFilterRecord([this](TDataSet*, bool& accept) {
        accept = filter_.isEmpty() || params_->FieldByName(QStringLiteral("NAME"))->AsString().contains(filter_);
    });
    setFrameShape(QFrame::Panel);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    auto* bar = new QToolBar;
    SelectAction = bar->addAction(QStringLiteral("Выбрать"));
    CloseAction = bar->addAction(QStringLiteral("Закрыть"));
    Edit1 = new QLineEdit;
    bar->addWidget(Edit1);
    layout->addWidget(bar);
    KVGrid9 = NewRefGrid(source_.get());
    KVGrid9->ReadOnly = true;
    AddGridColumns(KVGrid9, {{"ID", "ID", 47}, {"NAME", "NAME", 0}});
    layout->addWidget(KVGrid9);
    filterTimer_->setSingleShot(true);
    filterTimer_->setInterval(1000);
    connect(filterTimer_, &QTimer::timeout, this, [this] {
        filter_ = Edit1->text();
        params_->SetFiltered(false);
        params_->SetFiltered(true);
    });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { filterTimer_->start(); });
    connect(SelectAction, &QAction::triggered, this, [this] { Select(); });
    connect(CloseAction, &QAction::triggered, this, &QWidget::hide);
    hide();
}

TObjParParamPicker::~TObjParParamPicker()
{
    KVGrid9->SetDataSource(nullptr);
}

void TObjParParamPicker::ShowOn(QWidget* page, int type, std::function<void(int id)> onSelect)
{
    onSelect_ = std::move(onSelect);
    ReopenRefDataSet(*params_, QStringLiteral("Select * from SPROBJPAR where Typ=:TYP order by ID"), {type});
    params_->SetFiltered(true);
    setParent(page);
    setGeometry(20, 20, 600, 500);
    raise();
    show();
}

void TObjParParamPicker::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The name column takes the rest of the grid.
    KVGrid9->Column(1)->SetWidth(std::max(50, KVGrid9->viewport()->width() - KVGrid9->Column(0)->Width() - 20));
}

void TObjParParamPicker::Select()
{
    const bool chosen = params_->Active() && !params_->IsEmpty();
    const int id = chosen ? params_->FieldByName(QStringLiteral("ID"))->AsInteger() : 0;
    hide();
    if (chosen && onSelect_)
        onSelect_(id);
}
