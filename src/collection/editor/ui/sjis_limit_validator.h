// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a line edit's text within an input limit counted in Shift-JIS
// bytes: typing or pasting past it is cut at a whole character, and
// characters that Shift-JIS cannot hold are left out.
#include <QValidator>

#include <cstddef>

namespace dm {

class SjisLimitValidator : public QValidator {
    Q_OBJECT
public:
    SjisLimitValidator(std::size_t maxBytes, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    std::size_t m_maxBytes;
};

} // namespace dm
