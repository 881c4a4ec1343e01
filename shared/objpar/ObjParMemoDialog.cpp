#include "shared/objpar/ObjParMemoDialog.h"

#include "platform/text/Encoding.h"
#include "shared/data/SprObjPar.h"
#include "shared/data/TabUtil.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

TObjParMemoDialog::TObjParMemoDialog(QObject* caller) : TVestraForm(caller)
{
    setWindowTitle(QStringLiteral("Текстовые данные "));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar;
    LoadAction = bar->addAction(QStringLiteral("Загрузить"));
    SaveAction = bar->addAction(QStringLiteral("Сохранить"));
    ExitAction = bar->addAction(QStringLiteral("Выход"));
    Memo = new QPlainTextEdit;
    layout->addWidget(bar);
    layout->addWidget(Memo);
    SaveAction->setEnabled(false);
    connect(Memo, &QPlainTextEdit::modificationChanged, SaveAction, &QAction::setEnabled);
    connect(SaveAction, &QAction::triggered, this, [this] { Save(); });
    connect(ExitAction, &QAction::triggered, this, [this] { Leave(); });
    connect(LoadAction, &QAction::triggered, this, [this] {
        const QString file =
            QFileDialog::getOpenFileName(this, QStringLiteral("Текстовый файл"), QString(), QStringLiteral("Текстовый файл (*.txt)"));
        if (!file.isEmpty())
            LoadFile(file);
    });
}

void TObjParMemoDialog::SetUID(const QString& uid)
{
    uid_ = uid;
    openText();
}

void TObjParMemoDialog::SetIndex(int index)
{
    index_ = index;
    openText();
}

void TObjParMemoDialog::openText()
{
    if (uid_.isEmpty() || index_ == 0)
        return;
    const QVariantList key{uid_, index_};
    if (GetIntSQL(QStringLiteral("select count(*) from OBJ_PAR_MEMO where ID = :ID and IND = :IND"), 0, key) == 0)
        ExecSQL(QStringLiteral("insert into OBJ_PAR_MEMO (ID, IND) values (:ID, :IND)"), key);
    Memo->setPlainText(GetSQL(QStringLiteral("select MEMO from OBJ_PAR_MEMO where ID = :ID and IND = :IND"), key));
    Memo->document()->setModified(false);
    SaveAction->setEnabled(false);
    setWindowTitle(GetSQL(QStringLiteral("select s.NAME from OBJ_PAR p join SPROBJPAR s on s.ID = p.PARID and s.TYP = p.TYP "
                                         "where p.UID = :UID"),
                          {uid_}));
}

bool TObjParMemoDialog::LoadFile(const QString& file)
{
    if (QMessageBox::question(this, QStringLiteral("Сообщение"),
                              QStringLiteral("Загрузить данные из файла \"%1\" ?").arg(QFileInfo(file).fileName()),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    QFile read(file);
    if (!read.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = read.readAll();
    // Text files of the suite are Windows-1251 unless they read as UTF-8.
    const QString text = QString::fromUtf8(bytes);
    Memo->setPlainText(text.contains(QChar::ReplacementCharacter) ? FromWin1251(bytes) : text);
    Memo->document()->setModified(true);
    SaveAction->setEnabled(true);
    return true;
}

QString ShortTextCopy(const QString& text)
{
    QString copy = text.left(250);
    copy.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return copy;
}

void TObjParMemoDialog::Save()
{
    const QString text = Memo->toPlainText();
    ExecSQL(QStringLiteral("update OBJ_PAR_MEMO set MEMO = :MEMO where ID = :ID and IND = :IND"), {text, uid_, index_});
    const QString column = ValueColumnName(index_);
    if (!column.isEmpty())
        ExecSQL(QStringLiteral("update OBJ_PAR set %1 = :VAL where UID = :UID").arg(column), {ShortTextCopy(text), uid_});
    Memo->document()->setModified(false);
    SaveAction->setEnabled(false);
}

void TObjParMemoDialog::Leave()
{
    if (SaveAction->isEnabled()
        && QMessageBox::question(this, QString(), QStringLiteral("Данные не сохранены. Сохранить?"),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        Save();
    close();
}

void ShowParamText(const QString& uid, int index)
{
    TObjParMemoDialog dialog;
    dialog.SetUID(uid);
    dialog.SetIndex(index);
    dialog.exec();
}
