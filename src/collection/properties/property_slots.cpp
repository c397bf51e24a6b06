// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/properties/property_slots.h"

#include <utility>

namespace dm {

// Keeps the table of open property windows, where a slot number is the vector index plus one. Add
// appends and Remove closes the gap, and both tell the holders their numbers through SetSlot;
// Clear tells them nothing. The table stores plain pointers and does not own the holders, so a
// holder must leave it before being destroyed.
int PropertySlots::Add(PropertySlotHolder& holder, const AlbumRecord& album, TrackList tracks) {
    if (Full())
        return 0;
    auto slot = std::make_unique<PropertySlot>();
    slot->holder = &holder;
    slot->album = album;
    slot->tracks = std::move(tracks);
    m_slots.push_back(std::move(slot));
    const int number = Count();
    holder.SetSlot(number);
    return number;
}

void PropertySlots::Remove(int slot) {
    if (slot < 1 || slot > Count())
        return;
    m_slots.erase(m_slots.begin() + (slot - 1));
    // Removing slot 2 of 4 leaves a count of 3; the holders that had 3 and 4 are told 2 and 3.
    for (int k = slot; k <= Count(); ++k)
        m_slots[std::size_t(k - 1)]->holder->SetSlot(k);
}

std::vector<PropertySlotHolder*> PropertySlots::Clear() {
    // Collected first, since clearing destroys the slots that hold these pointers.
    std::vector<PropertySlotHolder*> holders;
    for (const auto& s : m_slots)
        holders.push_back(s->holder);
    m_slots.clear();
    return holders;
}

const PropertySlot* PropertySlots::At(int slot) const {
    return slot >= 1 && slot <= Count() ? m_slots[std::size_t(slot - 1)].get() : nullptr;
}

PropertySlot* PropertySlots::At(int slot) {
    return slot >= 1 && slot <= Count() ? m_slots[std::size_t(slot - 1)].get() : nullptr;
}

int PropertySlots::SlotOf(const PropertySlotHolder& holder) const {
    for (int k = 1; k <= Count(); ++k)
        if (m_slots[std::size_t(k - 1)]->holder == &holder)
            return k;
    return 0;
}

} // namespace dm
