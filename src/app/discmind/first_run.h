// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first start on this machine for this user: a marker file in the
// config folder, written once the first start has made its shortcut and
// association.
#include <string>

namespace dm {

class FirstRunMarker {
public:
    // DiscMindConfigFolder() + "FirstRun.done".
    static std::string DefaultPath();

    explicit FirstRunMarker(std::string path) : m_path(std::move(path)) {}
    bool IsFirstRun() const;
    bool MarkDone() const;

    // The desktop shortcut of the first start could not be made (no desktop
    // folder yet): it is made at a later start. Kept beside the marker.
    bool ShortcutPending() const;
    void SetShortcutPending(bool pending) const;

private:
    std::string m_path;
};

} // namespace dm
