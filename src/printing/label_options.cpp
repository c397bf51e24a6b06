// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/label_options.h"

#include <algorithm>
#include <cstdlib>
#include <climits>

namespace dm {

// Supplies the choices for the label options (fonts, sizes, noise reduction, tape types) and turns
// stored or typed values into list indexes and offsets. Values that do not fit give a fallback or
// 0 rather than an error.
std::vector<std::string> LabelFontChoices(const std::vector<std::string>& installed, bool sorted) {
    std::vector<std::string> out;
    // On Windows a leading '@' marks a font's vertical-writing variant; those are left out.
    for (const auto& f : installed)
        if (!f.empty() && f[0] != '@')
            out.push_back(f);
    if (sorted)
        std::sort(out.begin(), out.end());
    return out;
}

SizeRange LabelSizeRange(LabelKind kind, LabelFontRole role) {
    if (kind == LabelKind::Cassette)
        return role == LabelFontRole::Music ? SizeRange{5, 9, 9} : SizeRange{10, 20, 14};
    return role == LabelFontRole::Music ? SizeRange{5, 8, 8} : SizeRange{6, 10, 9};
}

const std::vector<std::string>& NoiseReductionChoices() {
    static const std::vector<std::string> v = {"DOLBY B", "DOLBY C", "DOLBY HX", "dbx", "NO"};
    return v;
}

const std::vector<std::string>& TapeTypeChoices() {
    static const std::vector<std::string> v = {"NORMAL", "HIGH", "METAL"};
    return v;
}

// Tries the exact value first, then the fallback; when neither is listed the first entry is
// chosen.
int ChoiceIndex(const std::vector<std::string>& choices, const std::string& value, const std::string& fallback) {
    for (const std::string* want : {&value, &fallback}) {
        const auto it = std::find(choices.begin(), choices.end(), *want);
        if (it != choices.end())
            return int(it - choices.begin());
    }
    return 0;
}

// With sizes 10 to 20 and fallback 14, size 12 gives index 2 and size 30 gives 4.
int SizeIndex(const SizeRange& range, int size) {
    if (size >= range.first && size <= range.last)
        return size - range.first;
    return range.fallback - range.first;
}

int32_t ParseOffset(const std::string& text) {
    std::size_t b = text.find_first_not_of(" \t"), e = text.find_last_not_of(" \t");
    if (b == std::string::npos)
        return 0;
    const std::string t = text.substr(b, e - b + 1);
    std::size_t i = t[0] == '-' || t[0] == '+' ? 1 : 0;
    // Ten digits cover every int32_t and keep atoll far from overflow, which would be undefined.
    // 9999999999 passes here but becomes 0 in the range check below.
    if (i == t.size() || t.size() - i > 10)
        return 0;
    for (std::size_t k = i; k < t.size(); ++k)
        if (t[k] < '0' || t[k] > '9')
            return 0;
    const long long v = std::atoll(t.c_str());
    return v < INT32_MIN || v > INT32_MAX ? 0 : int32_t(v);
}

} // namespace dm
