// SPDX-License-Identifier: GPL-3.0-or-later
// The MD label: the case front with eighteen rows, the spine strip and the
// disc label with its album and artist lines.
#include "printing/label_layout.h"

#include "core/sjis.h"
#include "printing/placed_elements.h"
#include "printing/text_fit.h"

namespace dm {
namespace {

constexpr int kRows = 18;

class MdBuilder {
public:
    MdBuilder(const LabelSettings& s, const LabelContent& c, const TextMetrics& m)
        : m_s(s), m_c(c), m_m(m), m_out(PlaceOrigin(s)) {}

    std::vector<LabelElement> Build() {
        m_out.Rect(0, 0, 52.0, 71.5, 1);
        const LabelFont header{m_s.music.name, m_s.music.size + 1, m_s.music.bold, m_s.music.italic};
        Fitted(1.06, 0.53, 50.27, LabelAlign::Left, header, m_c.title);
        Fitted(1.06, 3.97, 49.74, LabelAlign::Left, header, m_c.artist);
        Rows();
        if (m_s.Date)
            DateAtRight(31.0 + 19.3, 68.5, "DATE:" + m_c.date);
        m_out.Rect(0, 76.0, 59.0, 3.0, 1);
        Fitted(1.0, 76.15, 57.0, LabelAlign::Left, {m_s.title.name, 7, m_s.title.bold, m_s.title.italic},
               label_text::SpineTitle(m_s.TitleMark, m_c.title, m_c.artist));
        m_out.Rect(57.15, 54.0, 32.0, 17.46, 1);
        m_out.Line(57.15, 62.3, 31.8);
        DiscLabelLines(54.5, 58.47, m_s.title, m_c.title);
        DiscLabelLines(63.24, 67.2, m_s.artist, m_c.artist);
        return m_out.Take();
    }

private:
    // A text box as high as its text, holding as much of `s` as fits.
    void Fitted(double l, double t, double w, LabelAlign a, const LabelFont& f, const std::string& s) {
        const std::string fit = FitText(s, w, f, m_m);
        m_out.Text(l, t, w, m_m.HeightMm(fit, f), a, f, fit);
    }

    // Whole and ending at `right`: a long date format grows to the left
    // rather than losing its last digits.
    void DateAtRight(double right, double top, const std::string& s) {
        const LabelFont font{ProportionalGothicName(), 7, false, false};
        const double w = m_m.WidthMm(s, font);
        m_out.Text(right - w, top, w, m_m.HeightMm(s, font), LabelAlign::Right, font, s);
    }

    void Rows() {
        const LabelFont numberFont{FixedGothicName(), m_s.music.size, m_s.music.bold, m_s.music.italic};
        for (int r = 1; r <= kRows; ++r) {
            const double top = 7.9 + (r - 1) * 3.3;
            m_out.Line(1.0, 10.3 + (r - 1) * 3.3, 49.8);
            if (r > int(m_c.md.size()))
                continue;
            const std::string track = label_text::TrackLine(m_c.md[std::size_t(r - 1)]);
            if (m_s.Track) {
                const std::string n = label_text::Number(r);
                m_out.Text(1.0, top, 5.0, m_m.HeightMm(n, numberFont), LabelAlign::Left, numberFont, n);
                Fitted(5.8, top, 45.0, LabelAlign::Left, m_s.music, track);
            } else {
                Fitted(1.0, top, 50.0, LabelAlign::Left, m_s.music, track);
            }
        }
    }

    // One centred line when the whole text fits, else two left-aligned
    // lines: what fits, then as much of the rest as fits.
    void DiscLabelLines(double top1, double top2, const LabelFont& f, const std::string& s) {
        constexpr double left = 58.21, width = 29.9;
        const std::string first = FitText(s, width, f, m_m);
        if (first.size() == s.size()) {
            m_out.Text(left, top1, width, m_m.HeightMm(first, f), LabelAlign::Center, f, first);
            return;
        }
        m_out.Text(left, top1, width, m_m.HeightMm(first, f), LabelAlign::Left, f, first);
        Fitted(left, top2, width, LabelAlign::Left, f, s.substr(first.size()));
    }

    const LabelSettings& m_s;
    const LabelContent& m_c;
    const TextMetrics& m_m;
    PlacedElements m_out;
};

} // namespace

std::vector<LabelElement> LayoutMdLabel(const LabelSettings& s, const LabelContent& c, const TextMetrics& m) {
    return MdBuilder(s, c, m).Build();
}

} // namespace dm
