// SPDX-License-Identifier: GPL-3.0-or-later
// The ten property-window slots and their renumbering.
#include "collection/properties/property_slots.h"

#include <gtest/gtest.h>

using namespace dm;

namespace {

// Checks how PropertySlots hands out its ten slots, numbered from 1, and closes the gap when one
// is removed. Holder stands in for a window: it stores the number passed to SetSlot, so a test can
// compare what each holder was told with what At, SlotOf and NextSlot report.
struct Holder : PropertySlotHolder {
    void SetSlot(int s) override { slot = s; }
    int slot = 0;
};

AlbumRecord Album(uint32_t id) {
    AlbumRecord a = EmptyAlbum();
    a.DiscID = id;
    return a;
}

} // namespace

TEST(PropertySlots, TenSlotsThenFullUntilOneIsFreed) {
    PropertySlots slots;
    Holder h[11];
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(slots.Add(h[k], Album(uint32_t(k)), {}), k + 1);
    EXPECT_TRUE(slots.Full());
    // NextSlot is the count plus one, so with ten taken it gives 11, which is no usable slot.
    EXPECT_EQ(slots.NextSlot(), 11);
    // A refused Add returns 0 and leaves the holder's own number untouched.
    EXPECT_EQ(slots.Add(h[10], Album(10), {}), 0);
    EXPECT_EQ(h[10].slot, 0);
    slots.Remove(4);
    // Removing slot 4 moves 5 to 10 down, so the newcomer gets 10, not 4.
    EXPECT_EQ(slots.Add(h[10], Album(10), {}), 10);
}

TEST(PropertySlots, ClosingSlotTwoOfFourMovesTheLaterOnesDown) {
    PropertySlots slots;
    Holder h[4];
    for (int k = 0; k < 4; ++k) {
        // Holder k gets k + 1 tracks and disc 0x100 + k, so a mix-up after the move would show.
        TrackList tracks(std::size_t(k + 1), EmptyTrack());
        slots.Add(h[k], Album(0x100u + uint32_t(k)), tracks);
    }
    slots.Remove(2);
    EXPECT_EQ(slots.Count(), 3);
    EXPECT_EQ(slots.NextSlot(), 4);
    EXPECT_EQ(h[0].slot, 1);
    EXPECT_EQ(h[2].slot, 2);
    EXPECT_EQ(h[3].slot, 3);
    // Each slot keeps its own window, album and tracks.
    ASSERT_NE(slots.At(2), nullptr);
    EXPECT_EQ(slots.At(2)->holder, &h[2]);
    EXPECT_EQ(uint32_t(slots.At(2)->album.DiscID), 0x102u);
    EXPECT_EQ(slots.At(2)->tracks.size(), 3u);
    EXPECT_EQ(uint32_t(slots.At(3)->album.DiscID), 0x103u);
    EXPECT_EQ(slots.At(4), nullptr);
    // 0 means the holder has no slot any more.
    EXPECT_EQ(slots.SlotOf(h[1]), 0);
    EXPECT_EQ(slots.SlotOf(h[3]), 3);
}

TEST(PropertySlots, RemovingOutOfRangeChangesNothingAndClearResets) {
    PropertySlots slots;
    Holder a, b;
    slots.Add(a, Album(1), {});
    slots.Add(b, Album(2), {});
    slots.Remove(0);
    // With two slots taken, 3 is the first number past the end.
    slots.Remove(3);
    EXPECT_EQ(slots.Count(), 2);
    const auto holders = slots.Clear();
    ASSERT_EQ(holders.size(), 2u);
    EXPECT_EQ(holders[0], &a);
    EXPECT_EQ(slots.NextSlot(), 1);
}
