#pragma once
// The staffing page "Предприятие" of the brigade window: equations (1) to (22) with their formulas
// and the values of an enterprise object's parameters, the type areas with the rooms of the current
// type, the three reference tables' rows and the shifts; the shift panel under the enterprise's
// schedule, the daily panels under the daily one.

#include <QHash>
#include <QScrollArea>

#include <vector>

class QLineEdit;
class QTableWidget;

namespace brigadeplan {

class TEnterpriseStaffingPage : public QScrollArea
{
public:
    explicit TEnterpriseStaffingPage(QWidget* parent = nullptr);

    // Shows the object's parameters of the variant.
    void Load(const QString& objectId, int variant);
    QString ObjectID() const { return objectId_; }
    // The value edit of a parameter (107 S_пом ... 137 N_ЛС).
    QLineEdit* ValueEdit(int par) const;

    QTableWidget* TypeAreas = nullptr;
    QTableWidget* TypeRooms = nullptr;
    QTableWidget* RoomTypes = nullptr;
    QTableWidget* WorkTypes = nullptr;
    QTableWidget* UnitTypes = nullptr;
    QTableWidget* Shifts = nullptr;
    QWidget* ShiftPanel = nullptr;   // (19) and (20) with the shifts, schedule 0
    QWidget* DailyPanel = nullptr;   // the daily (19) and (21), schedule 1

private:
    void showRoomsOfType();

    QString objectId_;
    int variant_ = 0;
    QHash<int, QLineEdit*> edits_;
    std::vector<int> types_;   // the type k of each type area row
};

}   // namespace brigadeplan
