// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drive that exists only in memory, for tests and demos. Time comes from
// the injected clock, so a whole disc plays in no time under a ManualClock.
// Besides the CdDevice commands it offers what a user does to a real drive:
// put a disc in, take it out at any moment, start it playing from another
// program before ours opens the device.
#include "device/cd_device.h"
#include "device/clock.h"
#include "device/sim_disc.h"

#include <optional>
#include <string>
#include <vector>

namespace dm {

class SimDrive final : public CdDevice {
public:
    explicit SimDrive(const Clock& clock);

    // Puts a disc into the tray and closes it.
    void InsertDisc(SimDisc disc);
    // Opens the tray and takes the disc out; playback ends where it was.
    void RemoveDisc();
    // Another program plays the disc from `fromMs` to its end.
    void StartPlaying(int32_t fromMs);
    // The next Open fails with this text (empty: the unknown-error text).
    void FailOpen(std::string text);
    // Every range starts only after `ms` of reading nothing (spin-up,
    // retries): the position stands still while the mode says playing.
    void SetReadStall(int ms) { m_stallMs = ms; }
    // Replaces the drive's answer to the readiness query; nullopt restores it.
    void SetReadyReply(std::optional<std::string> reply);

    bool HasDisc() const { return m_disc.has_value(); }
    bool DoorIsOpen() const { return m_doorOpen; }

protected:
    void DoOpen() override;
    void DoClose() override;
    int DoTrackCount() override;
    int32_t DoDiscLength() override;
    int32_t DoTrackStart(int n) override;
    int32_t DoTrackLength(int n) override;
    bool DoTrackIsAudio(int n) override;
    int32_t DoAudioEnd() override;
    int32_t DoPosition() override;
    DeviceMode DoMode() override;
    void DoPlay(std::optional<int32_t> start, std::optional<int32_t> end) override;
    void DoStop() override;
    void DoPause() override;
    bool DoResume() override;
    bool DoIsReady() override;
    std::string DoReadyReply() override;
    int DoCurrentTrack() override;
    void DoCloseDoor() override;
    void DoOpenDoor() override;
    void DoSetPcmTap(PcmTap* tap) override;
    CdTextSource DoCdTextSource() override;

private:
    enum class Transport { Stopped, Playing, Paused };

    bool Ready() const { return m_disc.has_value() && !m_doorOpen; }
    // Brings the play position up to the clock, ending the range at its end.
    void Update();
    void BeginPlay(int32_t from, int32_t end);
    void EmitAudio(int64_t toSample);

    const Clock& m_clock;
    std::optional<SimDisc> m_disc;
    bool m_doorOpen = false;
    std::optional<std::string> m_failOpen;
    std::optional<std::string> m_readyReply;
    PcmTap* m_tap = nullptr;

    Transport m_transport = Transport::Stopped;
    int32_t m_position = 0; // while stopped or paused; the range start while playing
    int32_t m_end = 0; // end of the range being played
    int64_t m_startedAt = 0; // clock time of the range start (after the stall)
    int m_stallMs = 0;
    int64_t m_emitted = 0; // absolute sample up to which audio went to the tap
    std::vector<int16_t> m_pcm;
};

} // namespace dm
