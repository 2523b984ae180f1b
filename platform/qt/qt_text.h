#pragma once
// The one conversion of the program's UTF-8 texts for Qt.

#include <QString>

#include <string_view>

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
