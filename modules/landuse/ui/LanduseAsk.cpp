#include "modules/landuse/ui/LanduseAsk.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace landuse {

TFLanduseAsk::TFLanduseAsk(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("FLanduseAsk"));
    setWindowTitle(QStringLiteral("Укажите, что переносить"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    const auto box = [&](const char* name, const char* text) {
        auto* check = new QCheckBox(QString::fromUtf8(text), this);
        check->setObjectName(QLatin1String(name));
        check->setChecked(true);
        check->setLayoutDirection(Qt::RightToLeft);   // the text on the left side
        layout->addWidget(check);
        return check;
    };
    CheckBox1 = box("CheckBox1", "данные генплана");
    CheckBox3 = box("CheckBox3", "данные стройгенплана");
    CheckBox2 = box("CheckBox2", "данные о землеотводе");
    CheckBox4 = box("CheckBox4", "данные об использовании с/х ресурсов");
    CheckBox5 = box("CheckBox5", "данные по загрязнению и деградации");
    CheckBox6 = box("CheckBox6", "данные по рекультивации и улучшению земель");
    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Выполнить"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Отменить"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

TTransferChoices TFLanduseAsk::Choices() const
{
    return {CheckBox1->isChecked(), CheckBox3->isChecked(), CheckBox2->isChecked(),
            CheckBox4->isChecked(), CheckBox5->isChecked(), CheckBox6->isChecked()};
}

std::optional<TTransferChoices> AskTransferChoices(QWidget* owner)
{
    TFLanduseAsk dialog(owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choices();
}

}   // namespace landuse
