/*
 * Turns the rows of an ending's sheet into pages of text, and notes for each page whether it
 * carried the picture tag.
 */
#include "screens/endings/EndingPages.h"

#include "story/scenario/Scenario.h"

namespace lumo {
namespace {

constexpr int mostRowsOnAPage = 6;
constexpr std::string_view pictureTag = "<Photo>";

std::string textOf(const MyUtil::Row& row)
{
    // Puts back the commas at which the cells were parted. The row must have a cell, which
    // endingPages() checks first.
    std::string joined = row.front();
    for (auto cell = std::next(row.begin()); cell != row.end(); ++cell)
        joined += "," + *cell;
    return replaceBreakMarks(joined, "\r\r");
}

EndingPage pageOf(std::string text)
{
    const std::size_t tag = text.find(pictureTag);
    const bool hasPicture = tag != std::string::npos;
    if (hasPicture)
        text.erase(tag, pictureTag.size());
    return {std::move(text), hasPicture};
}

} // namespace

std::vector<EndingPage> endingPages(const std::vector<MyUtil::Row>& masta)
{
    std::vector<EndingPage> pages;
    for (auto next = masta.begin(); next != masta.end();) {
        std::string text;
        // Eight filled rows give pages of six and two. A row without cells is used up by the page
        // that it closes, so one at the very end adds no page.
        for (int taken = 0; taken < mostRowsOnAPage && next != masta.end(); ++taken) {
            const MyUtil::Row& row = *next++;
            if (row.empty())
                break;
            text += textOf(row);
        }
        pages.push_back(pageOf(std::move(text)));
    }
    return pages;
}

} // namespace lumo
