#pragma once
// The help topics: the keyword each help command asks for and the page of the help
// folder that answers it.

#include <array>
#include <string_view>

struct HelpTopic {
    std::string_view keyword;
    std::string_view page;
};

inline constexpr std::string_view kHelpContents = "index.html";

inline constexpr std::array<HelpTopic, 10> kHelpTopics{{
    {"ファイル", "file.html"},
    {"占う", "uranau.html"},
    {"過去の情報１", "kako1.html"},
    {"過去の情報２", "kako2.html"},
    {"過去の情報３", "kako3.html"},
    {"オプション", "option.html"},
    {"ウィンドウ", "window.html"},
    {"作者から一言", "sakusha.html"},
    {"よくある質問ＦＡＱ", "faq.html"},
    {"ナンバーズとは", "numbers.html"},
}};

// The page of the keyword; the contents page for a keyword without a topic.
constexpr std::string_view helpPage(std::string_view keyword) {
    for (const HelpTopic& topic : kHelpTopics)
        if (topic.keyword == keyword)
            return topic.page;
    return kHelpContents;
}
