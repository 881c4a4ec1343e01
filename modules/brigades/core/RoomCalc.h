#pragma once
// The necessary evacuation time of the rooms of a building: for every room two levels below it the
// critical fire duration of each fire source (given by the user, or by the integral method over the
// room's work places and the hazardous gases), the room's time τнб = 0,8 · τкр, and the building's
// most fire-dangerous room.

namespace brigadeplan {

class TCalcRow;
struct TDepotCalcContext;

// Fills the rooms of the building row and leaves in it RoomKr, RoomKrName, Taunb (min), TaunbS (s),
// FireKR, FireShema and FireShemaName of the most fire-dangerous room when a room qualified; the
// caller sets Taunb -1 and RoomKr empty before.
void CalcRooms(const TDepotCalcContext& context, TCalcRow& build);

}   // namespace brigadeplan
