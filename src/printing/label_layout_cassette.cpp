// SPDX-License-Identifier: GPL-3.0-or-later
// The cassette card: two sides of twelve rows above the fold lines, the
// tape-info items and the spine title between the folds.
#include "printing/label_layout.h"

#include "core/sjis.h"
#include "printing/placed_elements.h"
#include "printing/text_fit.h"

namespace dm {
namespace {

// Lays out one cassette card: outline, side headings, ruled rows, folds, info items and spine
// title. Build runs the steps in a fixed order, and each element goes through the Rect, Line and
// Text wrappers into m_out, which starts from the origin of the label's place and hands over the
// finished list in Take. The slim flag, set once from CaseType, selects the card height, the folds
// and the positions that depend on them.
constexpr int kRowsPerSide = 12;
constexpr double kWidth = 102.0;

struct Side {
    const char* heading; // UTF-8 of the full-width letter
    double headingLeft;
    double rowLeft; // underline, number, or the line without numbers
};

// Keeps references to the settings, content and metrics, so all three must outlive it;
// LayoutCassetteLabel uses it only as a temporary within one call.
class CassetteBuilder {
public:
    CassetteBuilder(const LabelSettings& s, const LabelContent& c, const TextMetrics& m)
        : m_s(s), m_c(c), m_m(m), m_slim(s.CaseType == 1), m_out(PlaceOrigin(s)) {}

    std::vector<LabelElement> Build() {
        Rect(0, 0, kWidth, m_slim ? 74.0 : 91.0, 2);
        const Side a{"Ａ", 3.0, 1.0}, b{"Ｂ", 53.0, 51.5};
        Heading(a);
        Heading(b);
        Rows(a, m_c.sideA, 1);
        // Numbering continues from the full length of side A, including rows past the twelfth that
        // are not printed: with 14 rows there, side B starts at 15.
        Rows(b, m_c.sideB, int(m_c.sideA.size()) + 1);
        const double fold = m_slim ? 64.5 : 66.6;
        Line(0, fold, kWidth);
        if (!m_slim)
            Line(0, 79.4, kWidth);
        InfoItems();
        SpineTitle(fold);
        return m_out.Take();
    }

private:
    void Rect(double l, double t, double w, double h, int pen) { m_out.Rect(l, t, w, h, pen); }
    void Line(double l, double t, double w) { m_out.Line(l, t, w); }
    void Text(double l, double t, double w, double h, LabelAlign a, const LabelFont& f, std::string s) {
        m_out.Text(l, t, w, h, a, f, std::move(s));
    }

    void Heading(const Side& side) {
        const LabelFont font{FixedGothicName(), 14, true, false};
        const std::string s = Sjis(side.heading);
        Text(side.headingLeft, 1.06, m_m.WidthMm(s, font), m_m.HeightMm(s, font), LabelAlign::Left, font, s);
    }

    void Rows(const Side& side, const std::vector<TrackRow>& list, int firstNumber) {
        // Numbers follow the music font's size and style but use a fixed-pitch face, so the padded
        // "%2d." strings line up.
        const LabelFont numberFont{FixedGothicName(), m_s.music.size, m_s.music.bold, m_s.music.italic};
        for (int r = 1; r <= kRowsPerSide; ++r) {
            const double top = 8.0 + (r - 1) * 4.5;
            // Ruled before the check for a missing row, so unused rows still print as empty lines.
            // Row 12 is ruled at 10.8 + 11 * 4.5 = 60.3, just above the info items at 61.7 or
            // 63.8; a thirteenth would run into them.
            Line(side.rowLeft, 10.8 + (r - 1) * 4.5, 49.0);
            if (r > int(list.size()))
                continue;
            const std::string track = label_text::TrackLine(list[std::size_t(r - 1)]);
            if (m_s.Track) {
                Text(side.rowLeft, top, 4.5, 3.44, LabelAlign::Left, numberFont,
                     label_text::Number(firstNumber + r - 1));
                Text(side.rowLeft + 4.8, top, 44.5, 3.44, LabelAlign::Left, m_s.music,
                     FitText(track, 44.5, m_s.music, m_m));
            } else {
                Text(side.rowLeft, top, 49.0, 3.44, LabelAlign::Left, m_s.music, FitText(track, 49.0, m_s.music, m_m));
            }
        }
    }

    // From right to left: each item ends 3 mm before the one printed
    // after it in reading order, the rightmost at 100 mm.
    void InfoItems() {
        const LabelFont font{ProportionalGothicName(), 7, false, false};
        const double top = m_slim ? 61.7 : 63.8;
        double right = 100.0;
        // Moves `right` only for an item that is printed, so one switched off leaves no gap. A
        // date 20 mm wide starts at 80, and the next item then ends at 77.
        auto item = [&](bool on, const std::string& s) {
            if (!on)
                return;
            const double w = m_m.WidthMm(s, font);
            Text(right - w, top, w, m_m.HeightMm(s, font), LabelAlign::Right, font, s);
            right -= w + 3.0;
        };
        item(m_s.Date, "DATE:" + m_c.date);
        item(m_s.NRCheck, "N.R.:" + m_s.NRType);
        item(m_s.TapeCheck, "TapeType:" + m_s.TapeType);
    }

    // Centred in the band of height S below the first fold line.
    void SpineTitle(double fold) {
        // The band runs from the first fold to the second (66.6 + 12.8 = 79.4), or on the slim
        // card to 73.7, just inside its 74.0 edge.
        const double band = m_slim ? 9.2 : 12.8;
        const std::string s =
            FitText(label_text::SpineTitle(m_s.TitleMark, m_c.title, m_c.artist), 98.69, m_s.title, m_m);
        // Measured on the fitted text. A height of 4 on the normal card gives a top of 66.6 + 4.4
        // + 0.5 = 71.5.
        const double h = m_m.HeightMm(s, m_s.title);
        Text(2.12, fold + (band - h) / 2 + 0.5, 98.69, h, LabelAlign::Left, m_s.title, s);
    }

    const LabelSettings& m_s;
    const LabelContent& m_c;
    const TextMetrics& m_m;
    const bool m_slim;
    PlacedElements m_out;
};

} // namespace

std::vector<LabelElement> LayoutCassetteLabel(const LabelSettings& s, const LabelContent& c, const TextMetrics& m) {
    return CassetteBuilder(s, c, m).Build();
}

} // namespace dm
