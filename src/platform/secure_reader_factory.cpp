// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/secure_reader_factory.h"

#include "platform/drive_for_path.h"
#include "platform/image_secure_reader.h"
#include "platform/paranoia_secure_reader.h"

namespace dm {

// Chooses between two readers by asking IsCueImagePath about the given word, then hands back that
// reader's own result and error text unchanged.
std::unique_ptr<SecureReader> OpenSecureReader(const std::string& deviceOrImage, std::string& error) {
    if (IsCueImagePath(deviceOrImage))
        return ImageSecureReader::Open(deviceOrImage, error);
    return ParanoiaSecureReader::Open(deviceOrImage, error);
}

} // namespace dm
