// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small ws/2 answers in the service's shape, for the tests, and the TOC of
// the server's own test disc (IeldkVfIh1wep_M8CMuDvA0nQ7Q-, 9 tracks).
#include "core/disc_id.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace dmtest {

// Builds the JSON answers the tests feed to the lookup code, from the inside out: credits and
// tracks go into media, media into a release, and releases into an answer as compact bytes. The
// frame positions here are the common source: DiscAnswer sends them as offsets, and LengthsOf
// turns them into the track lengths of AerialRelease, so the two agree. Everything is inline
// because several test sources include this header.
inline const std::vector<int32_t> kAerialOffsets = {150, 6614, 32287, 54041, 61236, 88129, 92729, 115276, 153877};
// The frame where the last track ends. The ninth track thus runs 189343 - 153877 = 35466 frames,
// or 472880 ms at 75 frames a second.
inline constexpr int32_t kAerialLeadOut = 189343;
inline const char* const kAerialDiscId = "IeldkVfIh1wep_M8CMuDvA0nQ7Q-";

// The drive's millisecond TOC of a disc given in frames.
inline dm::Toc TocFromFrames(const std::vector<int32_t>& offsets, int32_t leadOut) {
    dm::Toc toc;
    // Adding 37, half of 75 rounded down, before dividing rounds to the nearest millisecond: frame
    // 6614 is 88186.67 ms and gives 88187. The product is taken in 64 bits so that large frame
    // numbers cannot overflow.
    const auto ms = [](int64_t f) { return int32_t((f * 1000 + 37) / 75); };
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        toc.starts.push_back(ms(offsets[i]));
        const int32_t end = i + 1 < offsets.size() ? offsets[i + 1] : leadOut;
        // Taking the difference of two rounded positions makes each start plus its length land
        // exactly on the next start. The first track is 88187 - 2000 = 86187 ms.
        toc.lengths.push_back(ms(end) - ms(offsets[i]));
    }
    // Counted from the first track, not from frame 0, and the offsets must not be empty because
    // front() needs an element.
    toc.discLength = ms(leadOut) - ms(offsets.front());
    return toc;
}

// Track lengths in ms of a frame TOC.
inline std::vector<int> LengthsOf(const std::vector<int32_t>& offsets, int32_t leadOut) {
    // These lengths are cut, not rounded: the first track's 6464 frames are 86186.67 ms and give
    // 86186, one less than TocFromFrames finds.
    std::vector<int> out;
    for (std::size_t i = 0; i < offsets.size(); ++i)
        out.push_back(int(int64_t((i + 1 < offsets.size() ? offsets[i + 1] : leadOut) - offsets[i]) * 1000 / 75));
    return out;
}

inline QJsonArray Credit(const std::vector<std::pair<QString, QString>>& nameAndJoin, const QString& sortName = {}) {
    // A sort name that is passed in goes to every artist of the credit, so it suits credits with
    // one artist.
    QJsonArray a;
    for (const auto& [name, join] : nameAndJoin)
        a.append(
            QJsonObject{{"name", name},
                        {"joinphrase", join},
                        {"artist", QJsonObject{{"name", name}, {"sort-name", sortName.isEmpty() ? name : sortName}}}});
    return a;
}

// Tracks titled "<prefix> 1", "<prefix> 2", … with the given lengths.
inline QJsonArray Tracks(const QString& prefix, const std::vector<int>& lengths) {
    // The recording has the fixed title "rec", which shows up in a test if the recording's title
    // is read in place of the track's.
    QJsonArray a;
    for (std::size_t i = 0; i < lengths.size(); ++i)
        a.append(QJsonObject{{"position", int(i + 1)},
                             {"title", QString(prefix + " " + QString::number(i + 1))},
                             {"length", lengths[i]},
                             {"recording", QJsonObject{{"title", "rec"}, {"length", lengths[i]}}}});
    return a;
}

inline QJsonObject Medium(int position, const QString& format, const QJsonArray& tracks,
                          const QStringList& discIds = {}) {
    // Without disc IDs the list is present but empty, so such a medium can be matched only by its
    // tracks.
    QJsonArray discs;
    for (const QString& id : discIds)
        discs.append(QJsonObject{{"id", id}});
    return QJsonObject{{"position", position}, {"format", format}, {"title", ""},
                       {"discs", discs},       {"tracks", tracks}, {"track-count", tracks.size()}};
}

inline QJsonObject Release(const QString& id, const QString& title, const QJsonArray& credit, const QString& date,
                           const QString& country, const QJsonArray& media, const QString& label = {},
                           const QJsonArray& genres = {}) {
    QJsonObject r{{"id", id},
                  {"title", title},
                  {"artist-credit", credit},
                  {"date", date},
                  {"media", media},
                  {"genres", genres},
                  {"release-group", QJsonObject{{"id", "rg"}, {"genres", QJsonArray{}}}}};
    // An empty country is sent as a JSON null under a key that stays present, whereas a missing
    // label leaves out its key altogether.
    r.insert("country", country.isEmpty() ? QJsonValue() : QJsonValue(country));
    if (!label.isEmpty())
        r.insert("label-info",
                 QJsonArray{QJsonObject{{"catalog-number", "X-1"}, {"label", QJsonObject{{"name", label}}}}});
    return r;
}

inline QByteArray DiscAnswer(const QString& id, const QJsonArray& releases) {
    // The offsets and the sector count are those of the constants above, whatever id is passed.
    QJsonArray offsets;
    for (int32_t o : kAerialOffsets)
        offsets.append(o);
    return QJsonDocument(QJsonObject{{"id", id},
                                     {"sectors", kAerialLeadOut},
                                     {"offset-count", offsets.size()},
                                     {"offsets", offsets},
                                     {"releases", releases}})
        .toJson(QJsonDocument::Compact);
}

inline QByteArray FuzzyAnswer(const QJsonArray& releases) {
    // No id, sectors or offsets at the top level: this is what sets it apart from a disc answer.
    return QJsonDocument(QJsonObject{{"release-count", releases.size()}, {"release-offset", 0}, {"releases", releases}})
        .toJson(QJsonDocument::Compact);
}

// The server's test release: two media, this disc on the second.
inline QJsonObject AerialRelease(const QString& id = "f205627f-b70a-409d-adbe-66289b614e80") {
    // The second medium has both the disc ID and the real lengths. The first has seven tracks and
    // no ID, so it fits by neither way.
    const std::vector<int> lengths = LengthsOf(kAerialOffsets, kAerialLeadOut);
    return Release(id, "Aerial", Credit({{"Kate Bush", ""}}, "Bush, Kate"), "2007-11-06", "GB",
                   QJsonArray{Medium(1, "CD", Tracks("Sea", {200000, 210000, 220000, 230000, 240000, 250000, 260000})),
                              Medium(2, "CD", Tracks("Sky", lengths), {kAerialDiscId})},
                   "EMI", QJsonArray{QJsonObject{{"name", "art pop"}, {"count", 3}}});
}

} // namespace dmtest
