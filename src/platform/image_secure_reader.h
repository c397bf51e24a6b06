// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ImageSecureReader: a CUE/BIN disc image read for archiving. An image has
// no drive to verify: its sectors are read as they are, and a sector the
// file does not hold is an error, never silence.
#include "device/secure_reader.h"

#include <cdio/cdio.h>

#include <memory>
#include <string>

namespace dm {

class ImageSecureReader final : public SecureReader {
public:
    // nullptr with `error` set when the image cannot be opened or is unsound.
    static std::unique_ptr<ImageSecureReader> Open(const std::string& cuePath, std::string& error);
    ~ImageSecureReader() override;

    const DiscLayout& Layout() const override { return m_layout; }
    std::string SourceText() const override { return "image " + m_path; }
    std::string ModeText() const override { return "disc image, every sector read as stored (no drive to verify)"; }
    std::string Isrc(int n) const override;
    SecureRead Read(int32_t lsn, int count, uint8_t* out) override;

private:
    ImageSecureReader(std::string path, CdIo_t* cdio, DiscLayout layout)
        : m_path(std::move(path)), m_cdio(cdio), m_layout(std::move(layout)) {}

    std::string m_path;
    CdIo_t* m_cdio;
    DiscLayout m_layout;
};

} // namespace dm
