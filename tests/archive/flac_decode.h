// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decodes a FLAC file with libFLAC for the tests: its samples as the
// 16-bit little-endian bytes a disc holds, its tags and its picture.
#include <FLAC/metadata.h>
#include <FLAC/stream_decoder.h>

#include <string>
#include <utility>
#include <vector>

namespace dmtest {

struct DecodedFlac {
    // Stays false until the decoder has been opened; a failure may leave the other fields partly
    // filled, so check it first.
    bool ok = false;
    std::string pcm;
    std::vector<std::pair<std::string, std::string>> tags;
    std::string pictureMime;
    std::size_t pictureBytes = 0;
    unsigned pictureWidth = 0;

    // Compares names with their case and returns the first match. A missing tag and an empty one
    // both give "", which the tests use to check that a tag is absent.
    std::string Tag(const std::string& name) const {
        for (const auto& [n, v] : tags)
            if (n == name)
                return v;
        return {};
    }
};

inline DecodedFlac DecodeFlac(const std::string& path) {
    DecodedFlac out;
    FLAC__StreamDecoder* d = FLAC__stream_decoder_new();
    // Off by default in libFLAC, and to be set before the decoder is initialised, like the
    // metadata choice below. Without that one only STREAMINFO would reach the callback, and no
    // tags or picture.
    FLAC__stream_decoder_set_md5_checking(d, true);
    FLAC__stream_decoder_set_metadata_respond_all(d);
    const auto write = [](const FLAC__StreamDecoder*, const FLAC__Frame* frame, const FLAC__int32* const buffer[],
                          void* data) {
        auto* o = static_cast<DecodedFlac*>(data);
        // libFLAC hands over one array per channel; the disc's order is left, right, left, right.
        // Two channels of 16 bits are taken for granted.
        for (unsigned i = 0; i < frame->header.blocksize; ++i)
            for (unsigned c = 0; c < 2; ++c) {
                // Through uint16_t the shift works on plain bits: -2 becomes 0xFFFE and is stored
                // as FE FF.
                const auto v = uint16_t(int16_t(buffer[c][i]));
                o->pcm += char(v & 0xFF);
                o->pcm += char(v >> 8);
            }
        return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
    };
    const auto meta = [](const FLAC__StreamDecoder*, const FLAC__StreamMetadata* m, void* data) {
        auto* o = static_cast<DecodedFlac*>(data);
        if (m->type == FLAC__METADATA_TYPE_VORBIS_COMMENT) {
            for (unsigned i = 0; i < m->data.vorbis_comment.num_comments; ++i) {
                const std::string e(reinterpret_cast<const char*>(m->data.vorbis_comment.comments[i].entry),
                                    m->data.vorbis_comment.comments[i].length);
                // Split at the first '=', so a value may contain more of them.
                const std::size_t eq = e.find('=');
                o->tags.emplace_back(e.substr(0, eq), e.substr(eq + 1));
            }
        } else if (m->type == FLAC__METADATA_TYPE_PICTURE) {
            // With several pictures in a file the last one stays.
            o->pictureMime = m->data.picture.mime_type;
            o->pictureBytes = m->data.picture.data_length;
            o->pictureWidth = m->data.picture.width;
        }
    };
    const auto error = [](const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void* data) {
        static_cast<DecodedFlac*>(data)->ok = false;
    };
    if (FLAC__stream_decoder_init_file(d, path.c_str(), write, meta, error, &out) ==
        FLAC__STREAM_DECODER_INIT_STATUS_OK) {
        // Set before decoding starts, because the error callback may clear it while the stream is
        // being processed.
        out.ok = true;
        if (!FLAC__stream_decoder_process_until_end_of_stream(d))
            out.ok = false;
        // finish() checks the MD5 of STREAMINFO against what was decoded.
        if (!FLAC__stream_decoder_finish(d))
            out.ok = false;
    }
    FLAC__stream_decoder_delete(d);
    return out;
}

} // namespace dmtest
