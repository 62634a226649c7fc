/*
 * Filters the driver's devices down to programming cables, judging each by its USB description.
 */
#include "jobs/CableList.h"

#include "link/UsbCable.h"

std::vector<SCableEntry> ListProgrammingCables(ICableDriver& driver) {
    std::vector<SCableEntry> cables;
    uint32_t count = 0;
    if (driver.CountDevices(count) != kCableOk) {
        return cables;
    }
    for (uint32_t index = 0; index < count; ++index) {
        std::string description;
        // A device whose description cannot be read is skipped; the rest are still listed.
        if (driver.GetDescription(index, description) == kCableOk &&
            CUsbCable::IsProgrammingCable(description)) {
            cables.push_back({index, driver.GetLocation(index), description});
        }
    }
    return cables;
}
