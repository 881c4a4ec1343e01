#include "shared/forms/TableColorsWnd.h"

#include "shared/data/ModuleData.h"
#include "shared/forms/ColorSetupWnd.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

int ShowColorSettingsWindow(TModuleData& dm, const TColorTable& table)
{
    TColorDivision rows{table.Caption, {}};
    QStringList lines;
    for (const QVariantList& row : dm.QueryRows(QStringLiteral("select %1, %2, %3 from %4 order by %1")
                                                    .arg(table.CodeField, table.NameField, table.ColorField, table.Table))) {
        const QString code = row.value(0).toString().trimmed();
        rows.Categories.append({code, row.value(1).toString()});
        lines << code + QLatin1Char('=') + row.value(2).toString().trimmed();
    }
    // the window works on the module's colour list: it lends it the table's colours meanwhile
    const bool ownList = !ColorList();
    if (ownList)
        CreateColorList();
    const QStringList kept = *ColorList();
    *ColorList() = lines;
    int answer = 0;
    {
        TColorSetupWnd window({rows}, 0);
        window.DivisionBox->hide();
        auto* caption = new QLabel(table.Caption, &window);
        caption->setObjectName(QStringLiteral("TitlePanel"));
        static_cast<QVBoxLayout*>(window.layout())->insertWidget(0, caption);
        QObject::connect(window.findChild<QPushButton*>(QStringLiteral("OkButton")), &QPushButton::clicked, [&answer] { answer = 1; });
        QObject::connect(window.findChild<QPushButton*>(QStringLiteral("CancelButton")), &QPushButton::clicked,
                         [&answer] { answer = 2; });
        window.ShowModal();
    }
    if (answer == 1) {
        for (const QString& line : *ColorList()) {
            const qsizetype cut = line.indexOf(QLatin1Char('='));
            dm.ExecQuerySQL(QStringLiteral("update %1 set %2 = ? where %3 = ?").arg(table.Table, table.ColorField, table.CodeField),
                            {line.mid(cut + 1), line.left(cut)});
        }
        dm.MainTR.CommitRetaining();
    }
    *ColorList() = kept;
    if (ownList)
        FreeColorList();
    return answer;
}
