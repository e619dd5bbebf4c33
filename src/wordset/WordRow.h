#pragma once

#include <string>
#include <string_view>

// One row of a word list: a view of its bytes where the list keeps them,
// valid for as long as the list is held. Where a string of its own is
// wanted, it converts to one (a copy).
class WordRow : public std::string_view
{
public:
    explicit constexpr WordRow(std::string_view bytes)
        : std::string_view(bytes)
    {
    }

    operator std::string() const { return std::string(data(), size()); }
};
