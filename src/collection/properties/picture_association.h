// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture association's rules apart from its dialog: which paths are
// JPEG pictures, the questions and warnings of "OK", and the copy to the
// album's picture file. The copy goes to a temporary name first, so a
// failed copy leaves an earlier picture as it was.
#include "desktop/message_box.h"

#include <string>

namespace dm {

// The last four characters, upper-cased, are ".JPG".
bool IsJpgPath(const std::string& path);

enum class PictureStep {
    Refused, // nothing chosen or not a .JPG: warned, the dialog stays
    KeptOld, // "いいえ" to the overwrite question: the dialog stays
    CopyFailed, // error shown, the dialog stays, nothing changed
    Copied, // the target holds the chosen picture
};

class PictureAssociation {
public:
    explicit PictureAssociation(MessageBox& messages) : m_messages(messages) {}

    // "OK" with `chosen` (may be empty) and the album's picture file
    // `target` (collection folder + FileName + ".JPG"; empty when the
    // album has no usable file name).
    PictureStep Apply(const std::string& chosen, const std::string& target);

    // The error shown when the copied picture cannot be read back.
    void ReportUnreadable();

private:
    MessageBox& m_messages;
};

} // namespace dm
