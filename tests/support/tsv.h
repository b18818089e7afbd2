// SPDX-License-Identifier: MIT
// Reading the shared tables of tests/data/: lines of tab-separated cells, '#' lines
// skipped, and in the cells \uXXXX or \UXXXXXXXX for a code point, \t for a tab and
// \\ for a backslash.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace dervolis::test {

/// A cell's text with its escapes replaced.
inline std::string unescapedCell(const std::string& cell)
{
    std::string out;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\' || i + 1 == cell.size()) {
            out += cell[i];
            continue;
        }
        const char kind = cell[++i];
        if (kind == 't') {
            out += '\t';
        } else if (kind == 'u' || kind == 'U') {
            const std::size_t digits = kind == 'u' ? 4 : 8;
            const unsigned long c = std::stoul(cell.substr(i + 1, digits), nullptr, 16);
            i += digits;
            if (c < 0x80) {
                out += static_cast<char>(c);
            } else if (c < 0x800) {
                out += static_cast<char>(0xC0 | (c >> 6));
                out += static_cast<char>(0x80 | (c & 0x3F));
            } else if (c < 0x10000) {
                out += static_cast<char>(0xE0 | (c >> 12));
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (c & 0x3F));
            } else {
                out += static_cast<char>(0xF0 | (c >> 18));
                out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
        } else {
            out += kind;
        }
    }
    return out;
}

/// The rows of a table file: each row's cells as written (unescape them with unescapedCell).
inline std::vector<std::vector<std::string>> tableRows(const char* path)
{
    std::ifstream file(path);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream stream(line);
        for (std::string cell; std::getline(stream, cell, '\t');)
            cells.push_back(cell);
        if (line.back() == '\t') cells.emplace_back();
        rows.push_back(std::move(cells));
    }
    return rows;
}

} // namespace dervolis::test
