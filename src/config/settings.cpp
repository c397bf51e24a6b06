// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/settings.h"

#include "core/sjis.h"

namespace dm {

// Supplies the shared default font name, converted to Shift-JIS once on the first call, and a
// Settings value with four folders under a given root.
const std::string& DefaultFontName() {
    static const std::string name = Sjis("ＭＳ Ｐゴシック");
    return name;
}

Settings DefaultSettings(const std::string& dataFolder) {
    Settings s;
    s.CollectionFolder = dataFolder + "Data/";
    s.DcdbFolder = dataFolder + "Dcdb/";
    s.RecordFolder = dataFolder + "Rec/";
    s.AttachFolder = dataFolder + "Attach/";
    return s;
}

} // namespace dm
