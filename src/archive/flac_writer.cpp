// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/flac_writer.h"

#include <FLAC/metadata.h>
#include <FLAC/stream_encoder.h>

#include <cerrno>
#include <unistd.h>

namespace dm {

// Encodes 16-bit stereo samples into a file descriptor through libFLAC's stream interface. Open
// sets up the encoder and its metadata blocks and hands libFLAC a pointer to this state; Write
// widens the samples and feeds them in; libFLAC then calls WriteBytes, SeekTo and Tell, which find
// the descriptor through that pointer. Open must come first, since Write and Finish use the state
// without a test, and Finish must come last to complete the file. A failed write is remembered in
// the state so that Finish can tell it from an encoder error. The descriptor is borrowed and not
// closed here.
struct FlacWriter::State {
    FLAC__StreamEncoder* encoder = nullptr;
    std::vector<FLAC__StreamMetadata*> metadata;
    std::vector<FLAC__int32> buffer;
    int fd = -1;
    bool ioFailed = false;

    ~State() {
        // The encoder goes before the blocks: libFLAC keeps pointers to them, not copies, so they
        // must outlive it.
        if (encoder)
            FLAC__stream_encoder_delete(encoder);
        for (FLAC__StreamMetadata* m : metadata)
            FLAC__metadata_object_delete(m);
    }
};

namespace {

FLAC__StreamEncoderWriteStatus WriteBytes(const FLAC__StreamEncoder*, const FLAC__byte buffer[], size_t bytes, uint32_t,
                                          uint32_t, void* data) {
    auto* s = static_cast<FlacWriter::State*>(data);
    // One write may take only part of the bytes, so the loop goes on with the rest. An interrupted
    // call is repeated, while a result of 0 counts as a failure, or the loop could spin forever.
    while (bytes > 0) {
        const ssize_t n = ::write(s->fd, buffer, bytes);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            s->ioFailed = true;
            return FLAC__STREAM_ENCODER_WRITE_STATUS_FATAL_ERROR;
        }
        buffer += n;
        bytes -= size_t(n);
    }
    return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
}

// With Tell, libFLAC notes where its header blocks land; with this it goes back at the end to fill
// in the values known only then.
FLAC__StreamEncoderSeekStatus SeekTo(const FLAC__StreamEncoder*, FLAC__uint64 offset, void* data) {
    auto* s = static_cast<FlacWriter::State*>(data);
    return ::lseek(s->fd, off_t(offset), SEEK_SET) < 0 ? FLAC__STREAM_ENCODER_SEEK_STATUS_ERROR
                                                       : FLAC__STREAM_ENCODER_SEEK_STATUS_OK;
}

FLAC__StreamEncoderTellStatus Tell(const FLAC__StreamEncoder*, FLAC__uint64* offset, void* data) {
    auto* s = static_cast<FlacWriter::State*>(data);
    const off_t at = ::lseek(s->fd, 0, SEEK_CUR);
    if (at < 0)
        return FLAC__STREAM_ENCODER_TELL_STATUS_ERROR;
    *offset = FLAC__uint64(at);
    return FLAC__STREAM_ENCODER_TELL_STATUS_OK;
}

FLAC__StreamMetadata* Comments(const VorbisFields& tags) {
    FLAC__StreamMetadata* block = FLAC__metadata_object_new(FLAC__METADATA_TYPE_VORBIS_COMMENT);
    if (!block)
        return nullptr;
    for (const auto& [name, value] : tags) {
        FLAC__StreamMetadata_VorbisComment_Entry entry;
        // The pair call allocates the entry, and appending without a copy hands that memory to the
        // block, so deleting the block frees it too. libFLAC refuses an illegal field name or a
        // value that is not UTF-8, and one such tag fails the whole block.
        if (!FLAC__metadata_object_vorbiscomment_entry_from_name_value_pair(&entry, name.c_str(), value.c_str()) ||
            !FLAC__metadata_object_vorbiscomment_append_comment(block, entry, /*copy=*/false)) {
            FLAC__metadata_object_delete(block);
            return nullptr;
        }
    }
    return block;
}

FLAC__StreamMetadata* Picture(const FlacPicture& p) {
    FLAC__StreamMetadata* block = FLAC__metadata_object_new(FLAC__METADATA_TYPE_PICTURE);
    if (!block)
        return nullptr;
    block->data.picture.type = FLAC__STREAM_METADATA_PICTURE_TYPE_FRONT_COVER;
    std::string mime = p.mime;
    std::string none;
    // The `true` arguments make libFLAC copy the data, so the local strings may go when this
    // returns. The picture bytes are only read, which is why the const_cast does no harm.
    if (!FLAC__metadata_object_picture_set_mime_type(block, mime.data(), true) ||
        !FLAC__metadata_object_picture_set_description(block, reinterpret_cast<FLAC__byte*>(none.data()), true) ||
        !FLAC__metadata_object_picture_set_data(block, reinterpret_cast<FLAC__byte*>(const_cast<char*>(p.data.data())),
                                                FLAC__uint32(p.data.size()), true)) {
        FLAC__metadata_object_delete(block);
        return nullptr;
    }
    block->data.picture.width = p.width;
    block->data.picture.height = p.height;
    block->data.picture.depth = p.depth;
    return block;
}

} // namespace

FlacWriter::FlacWriter() = default;
FlacWriter::~FlacWriter() = default;

bool FlacWriter::Open(int fd, int level, uint64_t frames, const VorbisFields& tags, const FlacPicture* picture,
                      std::string& error) {
    // A second Open drops the previous encoder and its blocks here.
    m_state = std::make_unique<State>();
    State& s = *m_state;
    s.fd = fd;
    s.encoder = FLAC__stream_encoder_new();
    if (!s.encoder) {
        error = "the FLAC encoder cannot be made";
        return false;
    }
    FLAC__StreamEncoder* e = s.encoder;
    // The settings must be made before the stream is initialised, and the chain stops at the first
    // refusal. The level is clamped, so 12 becomes 8 and -1 becomes 0.
    bool ok = FLAC__stream_encoder_set_verify(e, true) && FLAC__stream_encoder_set_channels(e, 2) &&
        FLAC__stream_encoder_set_bits_per_sample(e, 16) && FLAC__stream_encoder_set_sample_rate(e, 44100) &&
        FLAC__stream_encoder_set_compression_level(e,
                                                   uint32_t(level < 0       ? 0
                                                                : level > 8 ? 8
                                                                            : level)) &&
        FLAC__stream_encoder_set_total_samples_estimate(e, frames);
    // Blocks go into the state's list as soon as they are made, so each later return leaves them
    // to its destructor. The comments are required; the picture, seek table and padding are extras
    // whose failure does not stop the rip.
    if (FLAC__StreamMetadata* c = Comments(tags))
        s.metadata.push_back(c);
    else
        ok = false;
    // A picture past FLAC's 16 MB block limit is left out, not an error.
    if (picture && !picture->data.empty() && picture->data.size() < (1u << 24) - 64) {
        if (FLAC__StreamMetadata* p = Picture(*picture))
            s.metadata.push_back(p);
    }
    if (FLAC__StreamMetadata* seek = FLAC__metadata_object_new(FLAC__METADATA_TYPE_SEEKTABLE)) {
        // One seek point is planned for every 441000 samples, ten seconds; the encoder fills in
        // the positions as it goes. A length of 0 gets no table. A table that is not used is
        // deleted here, as the state does not own it.
        if (frames > 0 &&
            FLAC__metadata_object_seektable_template_append_spaced_points_by_samples(seek, 10 * 44100, frames) &&
            FLAC__metadata_object_seektable_template_sort(seek, true))
            s.metadata.push_back(seek);
        else
            FLAC__metadata_object_delete(seek);
    }
    if (FLAC__StreamMetadata* pad = FLAC__metadata_object_new(FLAC__METADATA_TYPE_PADDING)) {
        pad->length = 4096;
        s.metadata.push_back(pad);
    }
    if (!ok || !FLAC__stream_encoder_set_metadata(e, s.metadata.data(), uint32_t(s.metadata.size()))) {
        error = "the FLAC encoder refused the settings or the tags";
        return false;
    }
    // Initialising already writes the stream header through WriteBytes, so `fd` must be ready by
    // now. The state lives on the heap, so its address stays valid for the callbacks until the
    // next Open or the writer's end.
    const FLAC__StreamEncoderInitStatus init =
        FLAC__stream_encoder_init_stream(e, WriteBytes, SeekTo, Tell, nullptr, &s);
    if (init != FLAC__STREAM_ENCODER_INIT_STATUS_OK) {
        error = std::string("the FLAC encoder cannot start: ") + FLAC__StreamEncoderInitStatusString[init];
        return false;
    }
    return true;
}

bool FlacWriter::Write(const uint8_t* le, std::size_t count) {
    State& s = *m_state;
    s.buffer.resize(count * 2);
    // `le` holds four bytes per stereo frame. The step through int16_t keeps the sign: bytes FE FF
    // become 0xFFFE, then -2, where a plain widening would give 65534.
    for (std::size_t i = 0; i < count * 2; ++i)
        s.buffer[i] = FLAC__int32(int16_t(uint16_t(le[i * 2]) | uint16_t(le[i * 2 + 1]) << 8));
    return FLAC__stream_encoder_process_interleaved(s.encoder, s.buffer.data(), uint32_t(count));
}

bool FlacWriter::Finish(std::string& error) {
    State& s = *m_state;
    const bool ok = FLAC__stream_encoder_finish(s.encoder);
    // A write failure also makes the encoder fail, so ioFailed decides the message first;
    // otherwise a full disk would show up as an encoder error.
    if (!ok || s.ioFailed) {
        const FLAC__StreamEncoderState st = FLAC__stream_encoder_get_state(s.encoder);
        error = s.ioFailed ? "the file cannot be written (disk full?)"
                           : std::string("the FLAC encoder failed: ") + FLAC__StreamEncoderStateString[st];
        return false;
    }
    return true;
}

} // namespace dm
