// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/link/dial_up_link.h"

#include "config/settings.h"
#include "core/text_rules.h"
#include "online/event_pump.h"

namespace dm {

namespace {
// Carries out the dial-up link's calls on a DialSystem. DialUp looks up the configured entry,
// dials it and stores the handle in m_handle; HangUp closes that handle and forgets it, so
// connections made elsewhere are left alone. The Direct setting bypasses the system in each of
// these calls and in IsOnline, but not in the listing of entries.
constexpr std::size_t kEntriesExamined = 50;
constexpr std::size_t kEntriesListed = 100;
constexpr int kSettleAfterHangUpMs = 1000;
} // namespace

DialUpLink::DialUpLink(const OptionSettings& options, DialSystem& system, Pause pause)
    : m_options(options), m_system(system), m_pause(std::move(pause)) {
    if (!m_pause)
        m_pause = [](int ms) { PumpEvents({}, ms); };
}

bool DialUpLink::IsOnline() {
    if (m_options.Direct)
        return true;
    if (!m_system.Available())
        return false;
    if (m_system.PartialLoad())
        return true;
    return m_system.Connected();
}

int DialUpLink::DialUp() {
    if (m_options.Direct)
        return kDialOk;
    // Trim serves only to detect a blank setting; the comparison below uses Provide as it stands.
    if (Trim(m_options.Provide).empty() || !m_system.Available())
        return kDialNoEntry;
    const auto entries = m_system.Entries();
    if (!entries)
        return kDialNoEntry;
    const std::size_t n = std::min(entries->size(), kEntriesExamined);
    for (std::size_t i = 0; i < n; ++i) {
        if ((*entries)[i] != m_options.Provide)
            continue;
        // Forgets an earlier dial, so a failed attempt leaves no old handle behind.
        m_handle.clear();
        const auto handle = m_system.Dial((*entries)[i]);
        if (!handle) {
            HangUp();
            return kDialFailed;
        }
        m_handle = *handle;
        return kDialOk;
    }
    return kDialNoEntry;
}

void DialUpLink::HangUp() {
    if (m_options.Direct)
        return;
    if (m_handle.empty())
        return;
    // Only a successful hang-up is followed by the pause, but the handle is cleared either way, so
    // a second call does nothing.
    if (m_system.HangUp(m_handle))
        m_pause(kSettleAfterHangUpMs);
    m_handle.clear();
}

void DialUpLink::FillDialEntries(std::vector<std::string>& list) {
    list.clear();
    if (!m_system.Available())
        return;
    const auto entries = m_system.Entries();
    if (!entries)
        return;
    for (std::size_t i = 0; i < entries->size() && i < kEntriesListed; ++i)
        list.push_back((*entries)[i]);
}

} // namespace dm
