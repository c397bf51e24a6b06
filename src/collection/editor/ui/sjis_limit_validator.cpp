// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/editor/ui/sjis_limit_validator.h"

#include "collection/editor/sjis_input.h"
#include "core/sjis.h"

#include <limits>

namespace dm {

namespace {

std::string Fit(const QString& text, std::size_t maxBytes) {
    const QByteArray utf8 = text.toUtf8();
    return FitSjisInput(std::string_view(utf8.constData(), std::size_t(utf8.size())), maxBytes);
}

} // namespace

SjisLimitValidator::SjisLimitValidator(std::size_t maxBytes, QObject* parent)
    : QValidator(parent), m_maxBytes(maxBytes) {}

// What was just typed or pasted sits right before the cursor; when the text
// is too long, that is what gets cut, as an edit with a length limit does.
QValidator::State SjisLimitValidator::validate(QString& input, int& pos) const {
    pos = std::clamp(pos, 0, int(input.size()));
    const std::string suffix = Fit(input.mid(pos), std::numeric_limits<std::size_t>::max());
    const std::size_t suffixBytes = Sjis(suffix).size();
    std::string fitted;
    if (suffixBytes <= m_maxBytes) {
        const std::string prefix = Fit(input.left(pos), m_maxBytes - suffixBytes);
        fitted = prefix + suffix;
        pos = int(QString::fromUtf8(prefix.data(), qsizetype(prefix.size())).size());
    } else {
        fitted = Fit(input, m_maxBytes);
        pos = std::min(pos, int(QString::fromUtf8(fitted.data(), qsizetype(fitted.size())).size()));
    }
    const QString result = QString::fromUtf8(fitted.data(), qsizetype(fitted.size()));
    if (result != input)
        input = result;
    return Acceptable;
}

} // namespace dm
