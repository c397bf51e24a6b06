// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numbered slots of the album property windows: at most ten windows,
// each with its own copy of the album header and the track array it owns.
// Closing one moves every later slot down by one, so slot numbers stay
// 1..count without gaps; each moved holder is told its new number.
#include "core/records.h"

#include <memory>
#include <vector>

namespace dm {

// The window of a slot; it learns its slot number (its tag) from here.
class PropertySlotHolder {
public:
    virtual ~PropertySlotHolder() = default;
    virtual void SetSlot(int slot) = 0;
};

struct PropertySlot {
    PropertySlotHolder* holder = nullptr;
    AlbumRecord album{};
    TrackList tracks;
};

class PropertySlots {
public:
    static constexpr int kMaxSlots = 10;

    // The counter: the slot the next window gets (11 when all are taken).
    int NextSlot() const { return int(m_slots.size()) + 1; }
    int Count() const { return int(m_slots.size()); }
    bool Full() const { return Count() >= kMaxSlots; }

    // Takes the next slot for `holder`; 0 when all ten are in use.
    int Add(PropertySlotHolder& holder, const AlbumRecord& album, TrackList tracks);
    // Frees slot `slot` (1-based) and renumbers the later ones.
    void Remove(int slot);
    // Frees every slot; returns their holders in slot order.
    std::vector<PropertySlotHolder*> Clear();

    // Nothing for a slot not in use.
    const PropertySlot* At(int slot) const;
    PropertySlot* At(int slot);
    // 0 when the holder has no slot.
    int SlotOf(const PropertySlotHolder& holder) const;

private:
    std::vector<std::unique_ptr<PropertySlot>> m_slots;
};

} // namespace dm
