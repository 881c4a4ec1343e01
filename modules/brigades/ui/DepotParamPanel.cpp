#include "modules/brigades/ui/DepotParamPanel.h"

#include "modules/brigades/core/ObjectParameters.h"
#include "modules/brigades/core/PlanKinds.h"

#include "shared/data/MDM.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ShowHelp.h"
#include "shared/objpar/ClassifierPick.h"
#include "shared/objpar/ObjParForm.h"
#include "shared/objpar/ObjParGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace brigadeplan {

namespace {

// Every parameter of the kind in task 1811 that CHECKVIEW_OBJ_PAR shows, with its value row when
// the object has one.
const QString RowsSelect = QStringLiteral(
    "select a.ID LINKID, a.TYP LINKTYP, b.ID, b.VAL, b.NEI, b.EI, b.UID, c.DEFVAL, c.KEI, c.NAME, c.PARTYPE, c.LISTSTR, "
    "c.NKEI, c.CHECKTYP, c.CHECKID, c.CHECKVAL, c.LINKID LID, c.LINKTYP LTYP, c.HELPFILE, c.HELPPATH, c.REM, c.DES "
    "from SPROBJPAR_LINK a "
    "left join OBJ_PAR b on b.PARID = a.ID and b.TYP = a.TYP and b.ID = :OBJ and b.VARIANT = :VAR and b.BLKNUM = 0 "
    "left join SPROBJPAR c on c.ID = a.ID and c.TYP = a.TYP "
    "where a.TYP = :KIND and a.TASK = 1811 and (select CHK from CHECKVIEW_OBJ_PAR(a.ID, a.TYP, :OBJ2, :VAR2)) = 1 "
    "order by a.IND, a.ID");

// Table and field names of the reference travel into the lookup only when the system tables know them.
bool isTableField(const QString& table, const QString& field)
{
    return mdm::DM->GetIntSQL(QStringLiteral("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = ? "
                                             "and trim(RDB$FIELD_NAME) = ?"),
                              0, {table.trimmed().toUpper(), field.trimmed().toUpper()}) > 0;
}

}   // namespace

TDepotParamPanel::TDepotParamPanel(TkvIBDataSet* rows, QWidget* parent) : QWidget(parent), OBJ_PAR(rows)
{
    setObjectName(QStringLiteral("ParamPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ParGrid = new TObjParGrid(this);
    ParGrid->setObjectName(QStringLiteral("ParGrid"));
    layout->addWidget(ParGrid, 1);
    ZoneGrid = new QTableWidget(0, 1, this);
    ZoneGrid->setObjectName(QStringLiteral("ZoneGrid"));
    ZoneGrid->setHorizontalHeaderLabels({QStringLiteral("Объекты зоны")});
    ZoneGrid->horizontalHeader()->setStretchLastSection(true);
    ZoneGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ZoneGrid->hide();
    layout->addWidget(ZoneGrid, 1);
    auto* remPanel = new QWidget(this);
    remPanel->setObjectName(QStringLiteral("RemPanel"));
    auto* remLayout = new QHBoxLayout(remPanel);
    remLayout->setContentsMargins(0, 0, 0, 0);
    Memo = new QPlainTextEdit(remPanel);
    Memo->setReadOnly(true);
    remLayout->addWidget(Memo, 1);
    actSprav = new QAction(QStringLiteral("?"), this);
    actSprav->setToolTip(QStringLiteral("Справочная информация"));
    actSprav->setEnabled(false);
    auto* help = new QToolButton(remPanel);
    help->setDefaultAction(actSprav);
    remLayout->addWidget(help);
    remPanel->setFixedHeight(48);
    layout->addWidget(remPanel);
    connect(actSprav, &QAction::triggered, this, [this] {
        if (!OBJ_PAR->IsEmpty())
            ShowHelp(text("HELPFILE"), text("HELPPATH"));
    });

    OBJ_PAR->Name = QStringLiteral("OBJ_PAR");
    OBJ_PAR->CanInsert = false;
    OBJ_PAR->AddField<TStringField>(QStringLiteral("DESC"), fkCalculated);
    OBJ_PAR->AddField<TStringField>(QStringLiteral("EDI"), fkCalculated);
    auto* value = OBJ_PAR->AddField<TStringField>(QStringLiteral("SVAL"), fkCalculated);
    value->Size = 250;
    value->OnSetText = [this](TField*, const QString& typed) { EnterValue(typed); };
    OBJ_PAR->OnCalcFields = [this](TDataSet*) { calcFields(); };
    OBJ_PAR->AfterScroll = [this](TDataSet*) { rowChanged(); };
    source_ = std::make_unique<TDataSource>(OBJ_PAR);

    const struct { const char* Field; const char* Title; int Width; } columns[] = {
        {"NAME", "Параметр", 250}, {"DESC", "Обозначение", 80}, {"EDI", "Ед.изм", 85}, {"SVAL", "Значение", 160}};
    for (int i = 0; i < 4; ++i) {
        TColumn* column = ParGrid->Columns().Add(QString::fromLatin1(columns[i].Field));
        column->SetTitle(QString::fromUtf8(columns[i].Title));
        column->SetWidth(columns[i].Width);
        column->SetReadOnly(i < 3);
    }
    ParGrid->SetDataSource(source_.get());
    ParGrid->SetEditingOption(true);
    ParGrid->SwapsSeparator = [this] { return number("PARTYPE") == ParInteger || number("PARTYPE") == ParReal; };
    ParGrid->OnEditButtonClick = [this](QObject*) { PickReference(); };
    ParGrid->OnGetCellParams = [this](QObject*, TField* field, QFont&, QColor&, QColor& background, bool highlighted) {
        if (highlighted || !field)
            return;
        const bool valueCell = field->FieldName == QLatin1String("SVAL");
        const int type = number("PARTYPE");
        background = palette().color(valueCell && type >= ParInteger && type <= ParText ? QPalette::Base : QPalette::Midlight);
    };
    ParGrid->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) {
        if ((shift & Qt::ControlModifier) && (shift & Qt::ShiftModifier)) {
            if (key == Qt::Key_ScrollLock) {
                key = 0;
                ShowObjParSettings(this, QStringLiteral("1811"), kind_);
                return;
            }
            if (key == Qt::Key_F11 && ToggleCoordinates) {
                key = 0;
                ToggleCoordinates();
                return;
            }
            if (key == Qt::Key_F12 && ShowLayerMask) {
                key = 0;
                ShowLayerMask();
                return;
            }
        }
        // Keys typed in the designation column are dropped.
        if (ParGrid->SelectedIndex() == 1 && key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right)
            key = 0;
    };

    // A reference or list value changes only through its picker or list: typed characters are dropped.
    ParGrid->OnKeyPress = [this](QChar& key) {
        const int type = number("PARTYPE");
        if (ParGrid->SelectedIndex() == 3 && (type == ParReference || type == ParList) && key != QLatin1Char('\r') &&
            key != QLatin1Char('\x1b'))
            key = QChar();
    };

    PickCode = [](const QString& classifier, const QString& current) {
        return SelectClassifierCode(classifier, QString(), current, QString(), nullptr, true, false);
    };
    Ask = [this](const QString& question) {
        return QMessageBox::question(this, QString(), question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
}

TDepotParamPanel::~TDepotParamPanel()
{
    ParGrid->SetDataSource(nullptr);
}

void TDepotParamPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitColumns();
}

// The name takes half of what the designation and unit leave, the value the rest.
void TDepotParamPanel::fitColumns()
{
    const int free = width() - 80 - 85 - 40;
    ParGrid->Columns()[0]->SetWidth(qMax(100, free / 2));
    ParGrid->Columns()[3]->SetWidth(qMax(100, free - free / 2));
}

QString TDepotParamPanel::text(const char* field) const
{
    const TField* found = OBJ_PAR->Active() ? OBJ_PAR->FindField(QString::fromLatin1(field)) : nullptr;
    return found ? found->AsString() : QString();
}

int TDepotParamPanel::number(const char* field, int absent) const
{
    const TField* found = OBJ_PAR->Active() ? OBJ_PAR->FindField(QString::fromLatin1(field)) : nullptr;
    return found && !found->IsNull() ? found->AsInteger() : absent;
}

void TDepotParamPanel::Open(const QString& object, int kind, const QString& objectName, int variant)
{
    object_ = object;
    kind_ = kind;
    objectName_ = objectName;
    variant_ = variant;
    const bool zone = kind == PossibleZoneKind;
    ParGrid->setVisible(!zone);
    ZoneGrid->setVisible(zone);
    if (zone) {
        const std::vector<QVariantList> members = mdm::DM->QueryRows(
            QStringLiteral("select coalesce(o.NAME, p.VAL) from OBJ_PAR p left join OBJSTR o on o.ID = p.VAL "
                           "where p.ID = ? and p.VARIANT = ? order by p.PARID"),
            {object, variant});
        ZoneGrid->setRowCount(int(members.size()));
        for (int r = 0; r < int(members.size()); ++r)
            ZoneGrid->setItem(r, 0, new QTableWidgetItem(members[r].value(0).toString()));
    }
    if (kind == RoomKind)
        FillRoomParameters(*mdm::DM, object, variant, FigureArea ? FigureArea() : 0);
    // Empty values with a default take it.
    for (const QVariantList& row : mdm::DM->QueryRows(
             QStringLiteral("select a.ID, c.DEFVAL, c.KEI from SPROBJPAR_LINK a join SPROBJPAR c on c.ID = a.ID and c.TYP = a.TYP "
                            "where a.TYP = ? and a.TASK = 1811 and c.DEFVAL is not null and not exists (select * from OBJ_PAR b "
                            "where b.PARID = a.ID and b.TYP = a.TYP and b.ID = ? and b.VARIANT = ? and b.BLKNUM = 0 and b.VAL is not null)"),
             {kind, object, variant}))
        StoreParValue(*mdm::DM, object, row.value(0).toInt(), kind, variant, row.value(1).toString(),
                      row.value(2).isNull() ? QVariant() : row.value(2));
    reopen();
}

void TDepotParamPanel::reopen()
{
    ++lock_;
    OBJ_PAR->Close();
    OBJ_PAR->SelectSQL().SetText(RowsSelect);
    const QVariantList values{object_, variant_, kind_, object_, variant_};
    const QStringList names{"OBJ", "VAR", "KIND", "OBJ2", "VAR2"};
    for (int i = 0; i < names.size(); ++i)
        OBJ_PAR->Params().ParamByName(names[i]).SetValue(values[i]);
    OBJ_PAR->DisableControls();
    OBJ_PAR->Open();
    OBJ_PAR->FetchAll();
    OBJ_PAR->EnableControls();
    --lock_;
    fitColumns();
    rowChanged();
}

void TDepotParamPanel::reopenKeeping()
{
    if (!OBJ_PAR->Active())
        return;
    const QString parId = text("LINKID");
    reopen();
    if (!parId.isEmpty())
        LocateParameter(parId.toInt());
}

void TDepotParamPanel::Close()
{
    OBJ_PAR->Close();
    object_.clear();
    Memo->clear();
    actSprav->setEnabled(false);
}

bool TDepotParamPanel::LocateParameter(int parId)
{
    return OBJ_PAR->Active() && OBJ_PAR->Locate(QStringLiteral("LINKID"), parId, {});
}

void TDepotParamPanel::calcFields()
{
    const int type = number("PARTYPE");
    const QString val = text("VAL");
    QString shown;
    switch (type) {
    case ParReference: {
        const QStringList source = text("LISTSTR").split(QLatin1Char(';'));
        if (!val.isEmpty() && source.size() >= 3 && isTableField(source[0], source[1]) && isTableField(source[0], source[2]))
            shown = mdm::DM->GetSQL(QStringLiteral("select %1 from %2 where %3 = ?")
                                        .arg(source[2].trimmed(), source[0].trimmed(), source[1].trimmed()),
                                    {val});
        break;
    }
    case ParList:
        shown = ListParText(text("LISTSTR"), val);
        break;
    default:
        shown = val;
    }
    if (shown.isEmpty() && number("LINKID") == 100)
        shown = objectName_;
    OBJ_PAR->FieldByName(QStringLiteral("SVAL"))->SetAsString(shown);
    const QString unit = text("EI").isEmpty() ? text("KEI") : text("EI");
    OBJ_PAR->FieldByName(QStringLiteral("EDI"))->SetAsString(
        unit.isEmpty() ? QString() : mdm::DM->GetSQL(QStringLiteral("select NAME from KLEI where KOD = ?"), {unit}));
    OBJ_PAR->FieldByName(QStringLiteral("DESC"))->SetAsString(text("DES"));
}

void TDepotParamPanel::rowChanged()
{
    if (lock_ > 0 || !OBJ_PAR->Active() || OBJ_PAR->IsEmpty())
        return;
    TColumn* value = ParGrid->Columns()[3];
    const int type = number("PARTYPE");
    value->PickList = type == ParList ? ListParLines(text("LISTSTR")) : QStringList();
    value->ButtonStyle = type == ParReference ? cbsEllipsis : cbsAuto;
    // An empty value linked to a parameter of the parent object takes the parent's.
    if (text("VAL").isEmpty() && !text("LID").isEmpty()) {
        const QList<QVariant> parent = [&] {
            const std::vector<QVariantList> rows = mdm::DM->QueryRows(
                QStringLiteral("select VAL, EI from OBJ_PAR where ID = (select ID1 from OBJSTR where ID = ?) and PARID = ? and TYP = ? "
                               "and VARIANT = ? and BLKNUM = 0"),
                {object_, text("LID"), text("LTYP"), variant_});
            return rows.empty() ? QVariantList() : rows.front();
        }();
        if (!parent.isEmpty() && !parent.value(0).toString().isEmpty()) {
            StoreParValue(*mdm::DM, object_, number("LINKID"), number("LINKTYP"), variant_, parent.value(0).toString(),
                          parent.value(1).isNull() ? QVariant() : parent.value(1));
            QMetaObject::invokeMethod(this, [this] { reopenKeeping(); }, Qt::QueuedConnection);
        }
    }
    actSprav->setEnabled(!text("HELPFILE").isEmpty());
    QString memo = text("REM").isEmpty() ? text("NAME") : text("REM");
    if (!text("DEFVAL").isEmpty()) {
        memo += QStringLiteral("\nЗначение по умолчанию: ") + text("DEFVAL");
        if (!text("EI").isEmpty())
            memo += QLatin1Char(' ') + mdm::DM->GetSQL(QStringLiteral("select NAME from KLEI where KOD = ?"), {text("EI")});
    }
    Memo->setPlainText(memo);
}

void TDepotParamPanel::EnterValue(const QString& typed)
{
    if (lock_ > 0 || !OBJ_PAR->Active() || OBJ_PAR->IsEmpty())
        return;
    const int type = number("PARTYPE");
    QString value;
    if (type == ParList) {
        const int index = ListParLines(text("LISTSTR")).indexOf(typed);
        value = QString::number(index);
        // An existing depot made planned loses its place on the scheme, or stays existing.
        if (kind_ == DepotKind && number("LINKID") == 2 && text("VAL") == QLatin1String("1") && index == 0) {
            if (Ask(QStringLiteral("Депо \"%1\" определено как существующее.\n При выборе его как планируемого привязка к карте "
                                   "будет удалена.\nВы уверены в изменении тип депо?").arg(objectName_)))
                mdm::DM->ExecSQL(QStringLiteral("delete from OBJKOOR where ID = ?"), {object_});
            else
                value = QStringLiteral("1");
        }
    } else {
        const std::optional<QString> stored = StoredParValue(type, typed);
        if (!stored) {
            QMessageBox::warning(this, QString(), QStringLiteral("Значение \"%1\" не является числом.").arg(typed));
            return;
        }
        value = *stored;
    }
    store(value);
}

void TDepotParamPanel::store(const QString& value)
{
    if (value != text("VAL")) {
        StoreParValue(*mdm::DM, object_, number("LINKID"), number("LINKTYP"), variant_, value);
        ObjectChanged();
    }
    // Not from inside the field's own handler: the reopen reads the rows under it.
    QMetaObject::invokeMethod(this, [this] { reopenKeeping(); }, Qt::QueuedConnection);
}

void TDepotParamPanel::ObjectChanged()
{
    if (object_.isEmpty())
        return;
    mdm::DM->ExecSQL(QStringLiteral("execute procedure FIRE_DEPO_SETOBJSTATE(?, 0, ?, 0)"), {object_, kind_});
    if (kind_ == RoomKind)
        FillRoomParameters(*mdm::DM, object_, variant_, FigureArea ? FigureArea() : 0);
}

void TDepotParamPanel::PickReference()
{
    if (number("PARTYPE") != ParReference)
        return;
    const QString table = text("LISTSTR").section(QLatin1Char(';'), 0, 0);
    const QString code = PickCode(table, text("VAL"));
    if (code.isEmpty())
        return;
    store(code);
    if ((kind_ == FireSourceKind || kind_ == InstallationKind) && table.compare(QLatin1String("SPRGORMAT"), Qt::CaseInsensitive) == 0)
        CopyMaterialParameters(*mdm::DM, object_, kind_, variant_, code);
}

}   // namespace brigadeplan
