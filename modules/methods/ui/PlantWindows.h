#pragma once
// The windows of the process-plant methods in the method window table: asphalt plants, paints,
// household-waste burning, treatment facilities, recycled-water blocks, smokestacks and vacuum
// systems.

namespace methodbook {

void RegisterPlantWindows();

}   // namespace methodbook
