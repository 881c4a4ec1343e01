#pragma once
// The registers of the enterprise's water objects that the water-use windows pick from:
// "water_obj_ist" (the water objects of intake, class 0) and "water_obj_out" (of discharge, class 1).
// A row is a water object or one of its metering devices (WATER_OBJ_EQUIP), the device's well with
// it. A row's code is "id;well;device": the water object's ID, the well (empty for none) and the
// device number (empty for the water object itself). The register mode (the setting "REESTRMODE")
// 3100 offers the water objects alone; the other modes offer their devices too.

#include "outside/catlib/ClassifierTable.h"

class TIBDatabase;

bool IsWaterObjectRegister(const QString& name);

// Reads the register's rows: the water objects of its class that meet the conditions and the filter
// (as ReadClassifier does over WATER_OBJ), in number order, each followed by its devices. Its first
// column, CODE, is the key. A filter that does not read raises EFilterConditionError.
void ReadWaterObjectRegister(TIBDatabase& database, const QString& name, const TClassifierConditions& conditions,
                             const QString& mode, const QString& filter, TClassifierRows& reg);

// A position as a register code: a water object's ID alone ("31") stands for its own row ("31;;").
QString WaterObjectCode(const QString& position);
