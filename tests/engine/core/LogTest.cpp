/*
 * Checks that logged text stays on one line: control characters and Unicode line breaks are
 * written as escapes, while tabs and other printable text pass unchanged.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace wm {
namespace {

using namespace std::string_literals;

TEST(Log, EscapesEveryCharacterThatCouldBreakOrForgeALine) {
    // The s suffix keeps the zero byte, at which a plain literal would end. A UTF-8 sequence cut
    // short passes as it is, without reading beyond the end.
    const std::pair<std::string, std::string> cases[] = {
        {"one\ntwo\r\n", "one\\ntwo\\r\\n"},
        {"id\0tail"s, "id\\0tail"},
        {"\x1b[2J\x7f\x01", "\\x1b[2J\\x7f\\x01"},
        {"next\xc2\x85line", "next\\xc2\\x85line"},
        {"line\xe2\x80\xa8paragraph\xe2\x80\xa9", "line\\xe2\\x80\\xa8paragraph\\xe2\\x80\\xa9"},
        {"\tTask3 = 1\tUndone, 名, é, \xe2\x80\x94, \\n", "\tTask3 = 1\tUndone, 名, é, \xe2\x80\x94, \\n"},
        {"cut short \xe2\x80", "cut short \xe2\x80"},
    };
    for (const auto& [text, logged] : cases) EXPECT_EQ(Log::Escaped(text), logged) << logged;

    std::vector<std::string> lines;
    const LogListener listener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Log::Info("uid:{}", "a\nforged line"s);
    Log::Warning("as it stands\n");
    EXPECT_EQ(lines, (std::vector<std::string>{"uid:a\\nforged line", "as it stands\\n"}));
}

}  // namespace
}  // namespace wm
