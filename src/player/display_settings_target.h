// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window that shows the display settings (the title, list and
// collection-list fonts and colours, the background pattern). When the
// options change, every open window that is one takes them again from the
// settings at once, without anyone reaching into its widgets.
namespace dm {

class DisplaySettingsTarget {
public:
    virtual ~DisplaySettingsTarget() = default;
    virtual void ApplyDisplaySettings() = 0;
};

} // namespace dm
