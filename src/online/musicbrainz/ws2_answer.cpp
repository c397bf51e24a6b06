// SPDX-License-Identifier: GPL-3.0-or-later
// The service's answers look like this (trimmed; a `disc` when the ID is
// known, a bare `releases` list for a lookup by TOC):
//   {"id":"IeldkVfIh1wep_M8CMuDvA0nQ7Q-","sectors":189343,"offset-count":9,
//    "offsets":[150,6614,…],"releases":[{"id":"f205627f-…","title":"Aerial",
//    "date":"2007","country":null,"artist-credit":[{"name":"Kate Bush",
//    "joinphrase":"","artist":{"sort-name":"Bush, Kate",…}}],
//    "label-info":[{"label":{"name":"EMI"}}],"genres":[{"name":"art pop",
//    "count":3}],"media":[{"position":2,"format":"CD","title":"A Sky of Honey",
//    "discs":[{"id":"IeldkVfIh1…"}],"tracks":[{"position":1,"title":"Prelude",
//    "length":86826,"recording":{…}}]}]}]}
//   {"release-count":2,"release-offset":0,"releases":[{…},{…}]}
#include "online/musicbrainz/ws2_answer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>

namespace dm {

namespace {

// Turns the JSON body of a disc-ID lookup into plain MbAnswer values. ReadDiscIdAnswer checks that
// the body is an object with a `releases` array, then ReadRelease builds each release, using
// ReadMedium and through it ReadTrack. The readers rely on Qt's JSON conversions, where a missing
// key or a wrong type gives an empty object, an empty array or the default, so an absent field
// stays empty instead of failing the whole answer.
std::string Text(const QJsonValue& v) { return v.isString() ? v.toString().toStdString() : std::string(); }

// Names and join phrases of an artist credit, as the service prints them.
std::string JoinedCredit(const QJsonValue& credit) {
    std::string out;
    // Each join phrase follows its own name: "A" with " & ", then "B" with an empty one, give "A &
    // B". An entry without a credited name falls back to the artist's own.
    for (const QJsonValue& c : credit.toArray()) {
        const QJsonObject o = c.toObject();
        std::string name = Text(o.value("name"));
        if (name.empty())
            name = Text(o.value("artist").toObject().value("name"));
        out += name + Text(o.value("joinphrase"));
    }
    return out;
}

std::string FirstSortName(const QJsonValue& credit) {
    const QJsonArray a = credit.toArray();
    // For a credit such as "A & B" this is the sort name of A alone.
    return a.isEmpty() ? std::string() : Text(a.first().toObject().value("artist").toObject().value("sort-name"));
}

// Appends to `out`, so the genres of a release and of its group can be gathered in one list. The
// count stands first in the pair for the later sort and is 0 when missing.
void AddGenres(const QJsonValue& genres, std::vector<std::pair<int, std::string>>& out) {
    for (const QJsonValue& g : genres.toArray()) {
        const QJsonObject o = g.toObject();
        std::string name = Text(o.value("name"));
        if (!name.empty())
            out.emplace_back(o.value("count").toInt(0), std::move(name));
    }
}

int32_t LengthOf(const QJsonValue& v) {
    if (!v.isDouble())
        return -1;
    const double d = v.toDouble();
    // The range is tested before the cast, because converting a double that does not fit int32_t
    // is undefined. A day is 86400000 ms, well within it. A fraction is dropped, and 0 counts as a
    // known length.
    return d >= 0 && d < 24.0 * 3600 * 1000 ? int32_t(d) : -1;
}

MbTrack ReadTrack(const QJsonObject& t) {
    const QJsonObject rec = t.value("recording").toObject();
    MbTrack track;
    track.position = t.value("position").toInt(0);
    track.title = Text(t.value("title"));
    if (track.title.empty())
        track.title = Text(rec.value("title"));
    // The track's own credit wins as soon as the key is present, even if it turns out empty; the
    // recording's is read only when the key is absent.
    track.artistCredit =
        JoinedCredit(t.contains("artist-credit") ? t.value("artist-credit") : rec.value("artist-credit"));
    track.lengthMs = LengthOf(t.value("length"));
    // Only an unknown length (-1) is replaced by the recording's, which may be unknown as well.
    if (track.lengthMs < 0)
        track.lengthMs = LengthOf(rec.value("length"));
    return track;
}

MbMedium ReadMedium(const QJsonObject& m) {
    MbMedium medium;
    medium.position = m.value("position").toInt(0);
    medium.format = Text(m.value("format"));
    medium.title = Text(m.value("title"));
    for (const QJsonValue& d : m.value("discs").toArray()) {
        std::string id = Text(d.toObject().value("id"));
        if (!id.empty())
            medium.discIds.push_back(std::move(id));
    }
    // Entries that are not objects are skipped, so a track's index here need not match its
    // `position`.
    for (const QJsonValue& t : m.value("tracks").toArray())
        if (t.isObject())
            medium.tracks.push_back(ReadTrack(t.toObject()));
    return medium;
}

std::optional<MbRelease> ReadRelease(const QJsonObject& r) {
    MbRelease release;
    release.id = Text(r.value("id"));
    // The id is what the cover request and the stored origin refer to, so a release without one is
    // dropped.
    if (release.id.empty())
        return std::nullopt;
    release.title = Text(r.value("title"));
    release.artistCredit = JoinedCredit(r.value("artist-credit"));
    release.artistSortName = FirstSortName(r.value("artist-credit"));
    release.date = Text(r.value("date"));
    release.country = Text(r.value("country"));
    // Takes the first label that has a name: a null label followed by "EMI" gives "EMI". With no
    // named label the text stays empty.
    for (const QJsonValue& li : r.value("label-info").toArray()) {
        release.label = Text(li.toObject().value("label").toObject().value("name"));
        if (!release.label.empty())
            break;
    }
    std::vector<std::pair<int, std::string>> genres;
    AddGenres(r.value("genres"), genres);
    AddGenres(r.value("release-group").toObject().value("genres"), genres);
    // The sort is stable, so on equal counts the release's own genres stay ahead of its group's.
    // Rock 3 and pop 1 from the release with pop 5 and rock 2 from the group sort to pop 5, rock
    // 3, rock 2, pop 1.
    std::stable_sort(genres.begin(), genres.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Keeps the first of equal names, the one with the highest count; counts are not added up. The
    // example above ends as pop, rock.
    for (auto& g : genres)
        if (std::find(release.genres.begin(), release.genres.end(), g.second) == release.genres.end())
            release.genres.push_back(std::move(g.second));
    for (const QJsonValue& m : r.value("media").toArray())
        if (m.isObject())
            release.media.push_back(ReadMedium(m.toObject()));
    return release;
}

} // namespace

std::optional<MbAnswer> ReadDiscIdAnswer(std::string_view json, std::string* error) {
    QJsonParseError parseError{};
    // The size is passed along because a string_view need not end in a null character.
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(json.data(), qsizetype(json.size())), &parseError);
    // Valid JSON whose top level is an array is refused here too, with the same text.
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        if (error)
            *error = "the answer is not JSON";
        return std::nullopt;
    }
    const QJsonObject top = doc.object();
    // An empty array passes: the answer then has no releases, which Lookup reports as NotFound
    // rather than as a bad reply.
    if (!top.value("releases").isArray()) {
        if (error)
            *error = top.contains("cdstub") || top.contains("tracks") ? "the answer is a CD stub, not a release"
                                                                      : "the answer holds no releases";
        return std::nullopt;
    }
    MbAnswer answer;
    // A `disc` object carries both keys, while the bare list of a lookup by TOC has neither.
    answer.byDiscId = top.contains("id") && top.contains("offsets");
    for (const QJsonValue& r : top.value("releases").toArray())
        if (r.isObject())
            if (auto release = ReadRelease(r.toObject()))
                answer.releases.push_back(std::move(*release));
    return answer;
}

} // namespace dm
