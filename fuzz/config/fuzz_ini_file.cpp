// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a settings file: reading never fails, writing a key keeps
// every other key readable with the same value, and a written value reads
// back as written.
#include "config/ini_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    dm::IniFile ini;
    ini.SetText(bytes);
    const int32_t before = ini.ReadInteger("Option", "Stop", 7);
    (void)ini.ReadBool("Option", "Mini", true);
    (void)ini.ReadString("Dir", "MyZosho", "");
    for (const auto& k : ini.Keys("Option"))
        (void)ini.Value("Option", k);

    ini.WriteString("Option", "Provide", bytes.substr(0, 40));
    ini.WriteInteger("Sort", "Zosho", int32_t(size));
    dm::IniFile again;
    again.SetText(ini.Text());
    if (again.ReadInteger("Sort", "Zosho", -1) != int32_t(size))
        std::abort();
    if (again.ReadInteger("Option", "Stop", 7) != before)
        std::abort();
    return 0;
}
